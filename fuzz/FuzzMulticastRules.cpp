// Feeds each input to the multicast tab's address and port rules: whatever the text, they
// answer, and an accepted address is four parts of 0 to 255 starting 224 to 239, an accepted
// port an even number from 10000 to 65534.
#include "main/app/Camera/Utils/MulticastRules.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (IsValidMulticastGroupAddress(text)) {
        const QStringList parts = text.split(QLatin1Char('.'));
        if (parts.size() != 4)
            abort();
        const int first = parts.first().toInt();
        if (first < 224 || first > 239)
            abort();
        for (const QString& part : parts) {
            bool ok = false;
            const int value = part.toInt(&ok);
            if (!ok || value < 0 || value > 255)
                abort();
        }
    }
    if (IsValidMulticastPort(text)) {
        const int port = text.toInt();
        if (port < 10000 || port > 65534 || port % 2 != 0)
            abort();
    }
    return 0;
}
