#include "lib/Utils/SettingsConversions.h"

#include <QHash>
#include <QStringList>

#include <limits>

QString InstallerLangToLoginLang(const QString& installerLangId)
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("1033"), QStringLiteral("enu")}, {QStringLiteral("2052"), QStringLiteral("chs")},
        {QStringLiteral("1028"), QStringLiteral("cht")}, {QStringLiteral("1029"), QStringLiteral("csy")},
        {QStringLiteral("1030"), QStringLiteral("dan")}, {QStringLiteral("1031"), QStringLiteral("ger")},
        {QStringLiteral("1034"), QStringLiteral("spn")}, {QStringLiteral("1036"), QStringLiteral("fre")},
        {QStringLiteral("1038"), QStringLiteral("hun")}, {QStringLiteral("1040"), QStringLiteral("ita")},
        {QStringLiteral("1041"), QStringLiteral("jpn")}, {QStringLiteral("1042"), QStringLiteral("krn")},
        {QStringLiteral("1043"), QStringLiteral("nld")}, {QStringLiteral("1044"), QStringLiteral("nor")},
        {QStringLiteral("1045"), QStringLiteral("plk")}, {QStringLiteral("1046"), QStringLiteral("ptb")},
        {QStringLiteral("2070"), QStringLiteral("ptg")}, {QStringLiteral("1049"), QStringLiteral("rus")},
        {QStringLiteral("1053"), QStringLiteral("sve")}, {QStringLiteral("1055"), QStringLiteral("trk")},
    };
    return table.value(installerLangId);
}

QString RectToString(const QRect& rect)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(rect.isNull() ? 0 : rect.x())
        .arg(rect.isNull() ? 0 : rect.y())
        .arg(rect.isNull() ? 0 : rect.width())
        .arg(rect.isNull() ? 0 : rect.height());
}

QRect StringToRect(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return QRect();
    int values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = parts[i].toInt(); // an unparsable part counts 0
    if (values[2] <= 0 || values[3] <= 0)
        return QRect();
    // A rectangle whose far edge lies beyond the int range has no QRect.
    if (qint64(values[0]) + values[2] - 1 > std::numeric_limits<int>::max() ||
        qint64(values[1]) + values[3] - 1 > std::numeric_limits<int>::max())
        return QRect();
    return QRect(values[0], values[1], values[2], values[3]);
}
