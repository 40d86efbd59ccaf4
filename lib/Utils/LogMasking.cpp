#include "lib/Utils/LogMasking.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrl>

namespace {
const char kMask[] = "****";

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// End (one past) of the JSON string token starting at the quote at `from`; the text
// end when it is cut.
int StringEnd(const QByteArray& text, int from)
{
    for (int i = from + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// End (one past) of the JSON value starting at `from`: a string, a balanced object
// or array (strings inside skipped), or a bare run up to the next separator.
int ValueEnd(const QByteArray& text, int from)
{
    if (from >= text.size())
        return from;
    const char first = text[from];
    if (first == '"')
        return StringEnd(text, from);
    if (first == '{' || first == '[') {
        int depth = 0;
        for (int i = from; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                i = StringEnd(text, i) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0)
                    return i + 1;
            }
        }
        return text.size();
    }
    int i = from;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !IsSpace(text[i]))
        ++i;
    return i;
}

// JSON members: "name" : value, where the name is secret.
QByteArray MaskJsonMembers(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out.append(text[i++]);
            continue;
        }
        const int end = StringEnd(text, i);
        out.append(text.constData() + i, end - i);
        int colon = end;
        while (colon < text.size() && IsSpace(text[colon]))
            ++colon;
        if (colon >= text.size() || text[colon] != ':' || end - i < 2) {
            i = end;
            continue;
        }
        const QString name = QString::fromUtf8(text.constData() + i + 1, end - i - 2);
        int value = colon + 1;
        while (value < text.size() && IsSpace(text[value]))
            ++value;
        out.append(text.constData() + end, value - end);
        if (!IsSecretName(name)) {
            i = value;
            continue;
        }
        const bool quoted = value < text.size() && text[value] == '"';
        out.append(quoted ? QByteArray("\"") + kMask + '"' : QByteArray(kMask));
        i = ValueEnd(text, value);
    }
    return out;
}

bool IsPairBreak(char c)
{
    return c == '&' || c == ';' || c == '?' || IsSpace(c);
}

// Form and query pairs: name=value, where the (percent-decoded) name is secret.
QByteArray MaskPairs(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        // At the start of a would-be name.
        int eq = i;
        while (eq < text.size() && text[eq] != '=' && !IsPairBreak(text[eq]) && text[eq] != '"')
            ++eq;
        if (eq < text.size() && text[eq] == '=' && eq > i &&
            IsSecretName(QString::fromUtf8(QByteArray::fromPercentEncoding(text.mid(i, eq - i))))) {
            int end = eq + 1;
            while (end < text.size() && text[end] != '&' && text[end] != ';' && !IsSpace(text[end]))
                ++end;
            out.append(text.constData() + i, eq + 1 - i);
            out.append(kMask);
            i = end;
            continue;
        }
        // Copy up to and including the next break, then look for a name again.
        int next = i;
        while (next < text.size() && !IsPairBreak(text[next]))
            ++next;
        if (next < text.size())
            ++next;
        out.append(text.constData() + i, next - i);
        i = next;
    }
    return out;
}
}  // namespace

bool IsSecretName(const QString& name)
{
    const QString lower = name.toLower();
    static const char* const parts[] = {"pass", "pwd", "key", "token", "secret", "session", "cookie"};
    for (const char* part : parts) {
        if (lower.contains(QLatin1String(part)))
            return true;
    }
    return lower.endsWith(QLatin1String("sid")) || lower == QLatin1String("otp_code");
}

QByteArray MaskBodyForLog(const QByteArray& body)
{
    QByteArray masked = MaskPairs(MaskJsonMembers(body));
    if (masked.size() > kLogBodyBytes) {
        const int full = masked.size();
        masked.truncate(kLogBodyBytes);
        masked += "...(" + QByteArray::number(full) + " bytes)";
    }
    return masked;
}

QString MaskUrlSecrets(const QString& url)
{
    QString out = url;
    const int scheme = out.indexOf(QLatin1String("://"));
    const int authority = scheme >= 0 ? scheme + 3 : 0;
    // The user-info may hold '@', '/', ':' and '#' in a password typed by hand; its
    // end is the last '@' before the query, its password starts at its first ':'.
    int queryStart = out.indexOf(QLatin1Char('?'), authority);
    const int searchEnd = queryStart >= 0 ? queryStart : out.size();
    const int at = out.lastIndexOf(QLatin1Char('@'), searchEnd - 1);
    if (scheme >= 0 && at >= authority) {
        const int colon = out.indexOf(QLatin1Char(':'), authority);
        if (colon >= 0 && colon < at) {
            out.replace(colon + 1, at - colon - 1, QLatin1String(kMask));
            queryStart = out.indexOf(QLatin1Char('?'), colon);
        }
    }
    if (queryStart < 0)
        return out;
    return out.left(queryStart) + QString::fromUtf8(MaskPairs(out.mid(queryStart).toUtf8()));
}

QByteArray MaskUrlForLog(const QUrl& url)
{
    return MaskUrlSecrets(url.toString()).toUtf8();
}

QByteArray UrlWithoutQueryForLog(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toUtf8();
}

QByteArray ReplyErrorTextForLog(const QNetworkReply* reply)
{
    if (!reply)
        return QByteArray();
    QString text = reply->errorString();
    const QUrl url = reply->url();
    const QString bare = QString::fromUtf8(UrlWithoutQueryForLog(url));
    for (const QString& form : {url.toString(), url.toDisplayString(), QString::fromUtf8(url.toEncoded()),
                                url.toString(QUrl::FullyDecoded)}) {
        if (!form.isEmpty())
            text.replace(form, bare);
    }
    // Whatever form of the address the text holds, no query survives.
    static const QRegularExpression query(QStringLiteral("\\?\\S*"));
    text.replace(query, QString());
    return text.toUtf8();
}
