/*
 * Translates control characters to and from names through the table of PosControlCharNames, which
 * holds the names escaped for HTML.
 */
#include "main/app/Transaction/Device/TransControlText.h"
#include "main/desktop/CoreTables/ServerDataTables.h"

QString ToVisibleChar(QChar c)
{
    const auto& names = PosControlCharNames();
    const auto it = names.constFind(c);
    if (it == names.constEnd())
        return QString(c);
    QString name = it.value();
    // Plain text needs the brackets back: "&lt;CR&gt;" becomes "<CR>". The replacement works on a
    // copy, leaving the shared table unchanged.
    return name.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
}

QString ToVisibleText(const QString& text)
{
    QString visible;
    visible.reserve(text.size());
    for (const QChar c : text)
        visible += ToVisibleChar(c);
    return visible;
}

QString FromVisibleText(const QString& text)
{
    return PosNamesToText(text);
}

QString ColourControlChar(QChar c, const QString& colour)
{
    const auto& names = PosControlCharNames();
    const auto it = names.constFind(c);
    // The name goes in unchanged, since escaping it twice would display the entities.
    if (it != names.constEnd())
        return QStringLiteral("<font color=%1>%2</font>").arg(colour, it.value());
    return PosTextToRichText(QString(c));
}
