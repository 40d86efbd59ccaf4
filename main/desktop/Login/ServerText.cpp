#include "main/desktop/Login/ServerText.h"

namespace {

int ParsePort(const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    return ok && port > 0 && port <= 65535 ? port : 0;
}

} // namespace

ServerText ParseServerText(const QString& input)
{
    ServerText out;
    QString text = input.trimmed();
    const int schemeEnd = text.indexOf(QLatin1String("://"));
    if (schemeEnd > 0) {
        const QString scheme = text.left(schemeEnd).toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            out.HasScheme = true;
            out.Https = scheme == QLatin1String("https");
            text = text.mid(schemeEnd + 3);
            const int pathStart = text.indexOf(QLatin1Char('/'));
            if (pathStart >= 0)
                text.truncate(pathStart);
        }
    }

    QString portText;
    if (text.startsWith(QLatin1Char('['))) {
        const int close = text.indexOf(QLatin1Char(']'));
        if (close > 0) {
            out.Host = text.mid(1, close - 1);
            if (text.mid(close + 1).startsWith(QLatin1Char(':')))
                portText = text.mid(close + 2);
        } else {
            out.Host = text;
        }
    } else if (text.count(QLatin1Char(':')) > 1) {
        out.Host = text; // a bare IPv6 address carries no port
    } else {
        const int colon = text.indexOf(QLatin1Char(':'));
        out.Host = colon < 0 ? text : text.left(colon);
        if (colon >= 0)
            portText = text.mid(colon + 1);
    }
    out.Port = ParsePort(portText);

    const bool v6 = out.Host.contains(QLatin1Char(':'));
    if (out.Port > 0)
        out.Address = (v6 ? QLatin1Char('[') + out.Host + QLatin1Char(']') : out.Host) + QLatin1Char(':') +
                      QString::number(out.Port);
    else
        out.Address = out.Host;
    return out;
}
