#include "lib/Tools/UlvoTextHelpers.h"

QString EscapeMenuAmpersands(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}
