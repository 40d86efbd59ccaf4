#include "lib/Utils/SessionToken.h"

bool IsSessionToken(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaxSessionTokenLength)
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
                           u == '.' || u == '_' || u == '~' || u == '+' || u == '/' || u == '=';
        if (!plain)
            return false;
    }
    return true;
}

bool IsPlainCookie(const QString& cookie)
{
    const int eq = cookie.indexOf(QLatin1Char('='));
    if (eq <= 0 || cookie.size() > 4096)
        return false;
    for (int i = 0; i < cookie.size(); ++i) {
        const ushort u = cookie.at(i).unicode();
        const bool nameChar =
            (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
        const bool valueChar = u > 0x20 && u < 0x7f && u != '"' && u != ',' && u != ';' && u != '\\';
        if (i < eq ? !nameChar : (i > eq && !valueChar))
            return false;
    }
    return true;
}
