/*
 * Adapts UI texts for display and maps log levels to text ids, resolved through GetText at each
 * call.
 */
#include "lib/Tools/UlvoTextHelpers.h"

#include "lib/Text/TextLookup.h"

namespace {
const int kTextLogInformation = 3872; // tq_log_log_information
const int kTextLogWarning = 3881;     // tq_log_log_warning
const int kTextLogError = 3871;       // tq_log_log_error
} // namespace

QString EscapeMenuAmpersands(const QString& text)
{
    QString escaped = text;
    // Pass the raw text, and only once: "R&D" becomes "R&&D", but a second pass would make it
    // "R&&&&D".
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}

QString GetTextWithColon(int textId)
{
    return GetText(textId) + QLatin1Char(':');
}

QString GetLogLevelText(int level)
{
    switch (level) {
    case 1:
        return GetText(kTextLogInformation);
    case 2:
        return GetText(kTextLogWarning);
    case 3:
        return GetText(kTextLogError);
    default:
        return QString();
    }
}
