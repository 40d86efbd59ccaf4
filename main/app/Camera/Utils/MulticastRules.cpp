#include "main/app/Camera/Utils/MulticastRules.h"

#include "main/misc/Debug/DebugLogger.h"

namespace {
bool ParseDecimal(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok;
}
} // namespace

bool IsValidMulticastGroupAddress(const QString& text)
{
    // Every part must be there: "224..1.1.1" is not an address.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        const int number = part.toInt();
        if (number > 255)
            return false;
        value = (value << 8) | quint32(number);
    }
    return value >= 0xE0000100u && value <= 0xEFFFFFFFu;
}

bool IsValidMulticastPort(const QString& text)
{
    int value = 0;
    if (!ParseDecimal(text, value))
        return false;
    if (value < 10000 || value > 65535) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Port out of range '%d'", value);
        return false;
    }
    if (value % 2 != 0) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Port not even '%d'", value);
        return false;
    }
    return true;
}
