#include "lib/Utils/LogMasking.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrl>

#include <atomic>
#include <cctype>
#include <cstring>

namespace {
const char kMask[] = "****";

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether the escape whose backslash is at `at` stands for a quote: \" or \u0022.
bool IsEscapedQuote(const QByteArray& text, int at)
{
    if (at + 1 >= text.size())
        return false;
    if (text[at + 1] == '"')
        return true;
    return text[at + 1] == 'u' && at + 6 <= text.size() && text.mid(at + 2, 4) == "0022";
}

// End (one past) of the JSON string token starting at the quote at `from`; the text
// end when it is cut. `escapedQuote`, when given, tells whether the string holds a quote
// of its own (\" or \u0022), the mark of a JSON text carried as a string.
int StringEnd(const QByteArray& text, int from, bool* escapedQuote = nullptr)
{
    for (int i = from + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            if (escapedQuote && !*escapedQuote && IsEscapedQuote(text, i))
                *escapedQuote = true;
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// The four hex digits at `at` as a UTF-16 unit, or -1.
int HexUnit(const QByteArray& text, int at)
{
    if (at + 4 > text.size())
        return -1;
    for (int i = at; i < at + 4; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return -1;
    return text.mid(at, 4).toInt(nullptr, 16);
}

// Whether the JSON string token [from, to) ends with its closing quote: a cut text may end
// inside the string, even just after an escaped quote.
bool IsClosedString(const QByteArray& text, int from, int to)
{
    if (to - from < 2 || text[to - 1] != '"')
        return false;
    int backslashes = 0;
    for (int i = to - 2; i > from && text[i] == '\\'; --i)
        ++backslashes;
    return backslashes % 2 == 0;
}

// The one-letter escapes of JSON strings and the characters they stand for.
const char kEscapeLetters[] = "bfnrt\"\\/";
const char kEscapedChars[] = "\b\f\n\r\t\"\\/";

// The content of the JSON string token [from, to) (quotes included, the closing one may be
// missing when the text is cut) with its escapes read, as UTF-8.
QByteArray UnescapeJsonString(const QByteArray& text, int from, int to)
{
    const int end = IsClosedString(text, from, to) ? to - 1 : to;
    QByteArray out;
    out.reserve(end - from);
    for (int i = from + 1; i < end; ++i) {
        const char c = text[i];
        if (c != '\\' || i + 1 >= end) {
            out.append(c);
            continue;
        }
        const char e = text[++i];
        const char* letter = e != 'u' ? std::strchr(kEscapeLetters, e) : nullptr;
        const int unit = e == 'u' ? HexUnit(text, i + 1) : -1;
        if (letter && e != '\0') {
            out.append(kEscapedChars[letter - kEscapeLetters]);
        } else if (unit < 0) {
            // Not an escape JSON knows: kept as written.
            out.append('\\');
            out.append(e);
        } else {
            i += 4;
            QString units{QChar(ushort(unit))};
            // A character past the first plane comes as two escaped halves.
            const bool pair =
                QChar::isHighSurrogate(uint(unit)) && i + 2 < end && text[i + 1] == '\\' && text[i + 2] == 'u';
            const int low = pair ? HexUnit(text, i + 3) : -1;
            if (low >= 0 && QChar::isLowSurrogate(uint(low))) {
                units.append(QChar(ushort(low)));
                i += 6;
            }
            out.append(units.toUtf8());
        }
    }
    return out;
}

// `text` as the content of a JSON string (without its quotes).
QByteArray EscapeJsonString(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        const char* escaped = c != '\0' && c != '/' ? std::strchr(kEscapedChars, c) : nullptr;
        if (escaped) {
            out.append('\\');
            out.append(kEscapeLetters[escaped - kEscapedChars]);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out.append("\\u00");
            out.append(QByteArray::number(int(c), 16).rightJustified(2, '0'));
        } else {
            out.append(c);
        }
    }
    return out;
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

// A request may carry a JSON text as a string value (a list of cardholders or a door
// controller as "arrayJson"), a forwarded call carries that request as JSON again, and
// either may travel percent-encoded, once or twice: strings and encoded values are
// looked into this many levels deep, each JSON text in a string and each decoding one
// level.
constexpr int kNestedLevels = 6;

QByteArray MaskJsonMembers(const QByteArray& text, int depth);
QByteArray MaskPairs(const QByteArray& text, int depth);
QByteArray MaskEncodedValue(const QByteArray& value, int depth);

// A text read out of a string or a decoded value: JSON members and name=value pairs, and
// the text decoded once more when it is itself percent-encoded.
QByteArray MaskInnerText(const QByteArray& text, int depth)
{
    const QByteArray masked = MaskPairs(MaskJsonMembers(text, depth), depth);
    return masked.contains('%') ? MaskEncodedValue(masked, depth) : masked;
}

// Whether a JSON string token may carry a text of its own: a JSON text (it holds an
// escaped quote) or a percent-encoded one.
bool MayCarryText(const QByteArray& text, int from, int to, bool escapedQuote)
{
    if (escapedQuote)
        return true;
    for (int i = from + 1; i < to; ++i) {
        if (text[i] == '%' || text[i] == '+')
            return true;
    }
    return false;
}

// A JSON string token [from, to) that carries a text of its own is looked into with its
// escapes read; when that text held a secret, the token is shown masked and escaped
// again, else as it stands.
QByteArray MaskStringToken(const QByteArray& text, int from, int to, int depth)
{
    const QByteArray token = text.mid(from, to - from);
    if (depth >= kNestedLevels)
        return token;
    const QByteArray inner = UnescapeJsonString(text, from, to);
    const QByteArray masked = MaskInnerText(inner, depth + 1);
    if (masked == inner)
        return token;
    return '"' + EscapeJsonString(masked) + (IsClosedString(text, from, to) ? "\"" : "");
}

// The name of the JSON string token [from, to), its escapes read when it has any: a name
// may be written with \u escapes ("\u0070asswd").
QString MemberName(const QByteArray& text, int from, int to)
{
    const QByteArray raw = text.mid(from + 1, to - from - 2);
    return QString::fromUtf8(raw.contains('\\') ? UnescapeJsonString(text, from, to) : raw);
}

// JSON members: "name" : value, where the name is secret; a string that carries a text
// of its own is looked into as well.
QByteArray MaskJsonMembers(const QByteArray& text, int depth)
{
    QByteArray out;
    out.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out.append(text[i++]);
            continue;
        }
        bool nested = false;
        const int end = StringEnd(text, i, &nested);
        int colon = end;
        while (colon < text.size() && IsSpace(text[colon]))
            ++colon;
        if (colon >= text.size() || text[colon] != ':' || end - i < 2) {
            if (MayCarryText(text, i, end, nested))
                out.append(MaskStringToken(text, i, end, depth));
            else
                out.append(text.constData() + i, end - i);
            i = end;
            continue;
        }
        out.append(text.constData() + i, end - i);
        const QString name = MemberName(text, i, end);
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
    return c == '&' || c == ';' || c == '?' || c == '#' || IsSpace(c);
}

// A value that travels percent-encoded (a forwarded call's "webAPI" JSON, a JSON
// query value), as a form writes it ("+" for a blank) and maybe encoded twice, is looked
// into decoded; when it held a secret it is shown masked and encoded again, else as it
// stands.
QByteArray MaskEncodedValue(const QByteArray& value, int depth)
{
    const bool plus = value.contains('+');
    if (depth >= kNestedLevels || (!value.contains('%') && !plus))
        return value;
    QByteArray formText = value;
    if (plus)
        formText.replace('+', ' ');
    const QByteArray decoded = QByteArray::fromPercentEncoding(formText);
    if (decoded == value)
        return value;
    const QByteArray masked = MaskInnerText(decoded, depth + 1);
    if (masked == decoded)
        return value;
    if (!plus)
        return masked.toPercentEncoding("*");
    return masked.toPercentEncoding("* ").replace(' ', '+');
}

// Form and query pairs: name=value, where the (percent-decoded) name is secret.
QByteArray MaskPairs(const QByteArray& text, int depth)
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
        if (eq < text.size() && text[eq] == '=' && eq > i) {
            int end = eq + 1;
            while (end < text.size() && !IsPairBreak(text[end]))
                ++end;
            out.append(text.constData() + i, eq + 1 - i);
            out.append(MaskEncodedValue(text.mid(eq + 1, end - eq - 1), depth));
            i = end;
            if (i < text.size())
                out.append(text[i++]);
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

bool IsHostChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c == '~' || c == '%' || c == '[' || c == ']' || c == ':';
}

// Where the user-info of the address whose authority starts at `from` ends (its
// '@'), or -1. A password may hold '@', '/', '?', ':' and '#' typed by hand: the
// user-info ends at the last '@' before `to` that is followed by a host (and port)
// ending the address or starting its path, query or fragment.
int UserInfoEnd(const QByteArray& text, int from, int to)
{
    for (int at = text.lastIndexOf('@', to - 1); at >= from; at = at > 0 ? text.lastIndexOf('@', at - 1) : -1) {
        int end = at + 1;
        while (end < to && IsHostChar(text[end]))
            ++end;
        if (end > at + 1 &&
            (end == to || text[end] == '/' || text[end] == '?' || text[end] == '#' || text[end] == '\\'))
            return at;
    }
    return -1;
}

// Masks the password of the user-info of the address whose authority starts at
// `from` and which ends at `to` (moved with the text). Returns where the rest of the
// address starts: after the mask, or `from` when there was no password.
int MaskUserInfo(QByteArray& text, int from, int& to)
{
    const int at = UserInfoEnd(text, from, to);
    const int colon = at < 0 ? -1 : text.indexOf(':', from);
    if (colon < 0 || colon >= at)
        return from;
    text.replace(colon + 1, at - colon - 1, kMask);
    to += int(sizeof(kMask)) - 1 - (at - colon - 1);
    return colon + int(sizeof(kMask));
}

// Addresses with a user-info anywhere in a text (a camera address inside a JSON
// value): each one's password is masked. An address ends at a quote, a blank or a
// angle bracket.
QByteArray MaskAddressesInText(QByteArray text)
{
    int search = 0;
    for (int mark = text.indexOf("://", search); mark >= 0; mark = text.indexOf("://", search)) {
        const int from = mark + 3;
        search = from;
        if (mark == 0 || !std::isalpha(static_cast<unsigned char>(text[mark - 1])))
            continue;
        int to = from;
        while (to < text.size() && text[to] != '"' && text[to] != '<' && text[to] != '>' && !IsSpace(text[to]))
            ++to;
        MaskUserInfo(text, from, to);
        search = to;
    }
    return text;
}

// Header lines ("Authorization: Basic ...", "Cookie: id=...") whose name is secret.
QByteArray MaskHeaderLines(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    int start = 0;
    while (start < text.size()) {
        int end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        int name = start;
        while (name < end && (text[name] == ' ' || text[name] == '\t'))
            ++name;
        int nameEnd = name;
        while (nameEnd < end && (std::isalnum(static_cast<unsigned char>(text[nameEnd])) || text[nameEnd] == '-' ||
                                 text[nameEnd] == '_'))
            ++nameEnd;
        int colon = nameEnd;
        while (colon < end && text[colon] == ' ')
            ++colon;
        if (nameEnd > name && colon < end && text[colon] == ':' &&
            IsSecretName(QString::fromLatin1(text.constData() + name, nameEnd - name))) {
            int valueEnd = end;
            while (valueEnd > colon + 1 && (text[valueEnd - 1] == '\n' || text[valueEnd - 1] == '\r'))
                --valueEnd;
            out.append(text.constData() + start, colon + 1 - start);
            out.append(valueEnd > colon + 1 ? QByteArray(" ") + kMask : QByteArray());
            out.append(text.constData() + valueEnd, end - valueEnd);
        } else {
            out.append(text.constData() + start, end - start);
        }
        start = end;
    }
    return out;
}
} // namespace

bool IsSecretName(const QString& name)
{
    const QString lower = name.toLower();
    static const char* const parts[] = {"pass", "pwd", "key", "token", "secret", "session", "cookie", "authorization"};
    for (const char* part : parts) {
        if (lower.contains(QLatin1String(part)))
            return true;
    }
    if (lower.endsWith(QLatin1String("sid")))
        return true;
    // Whole names only: "pin" and "code" are parts of many names that are no secret
    // ("min_pin_length", an error's "code").
    static const char* const names[] = {
        // The one-time password of a login, of a forwarded login ("otpCode") and of an
        // archive source's login.
        "otp_code", "otpcode",
        // The trusted-device token that skips the one-time password: the login's "did" and
        // "device_id", the login history's "DeviceId", an archive task's "didCode".
        "did", "device_id", "deviceid", "didcode",
        // A cardholder's credentials, in cardholder records, retrieved card scans and imports;
        // an import's rows ("cardHolderData") hold them by position.
        "pin", "card_num", "card_raw", "facility_code", "cardholderdata"};
    for (const char* secret : names) {
        if (lower == QLatin1String(secret))
            return true;
    }
    return false;
}

namespace {
std::atomic<qint64> g_masked{0};

QByteArray MaskWhole(const QByteArray& body)
{
    g_masked += body.size();
    return MaskPairs(MaskHeaderLines(MaskAddressesInText(MaskJsonMembers(body, 0))), 0);
}
} // namespace

QByteArray MaskBodyForLog(const QByteArray& body)
{
    // Only the start of a long body is masked: the line keeps kLogBodyBytes, and masking only
    // shortens, so a start a few times that long fills the line (a reply of 63 MB cost a
    // second at every poll, masked whole for 4 KB of it). A start that masks to less than
    // the line (long secrets made short) is taken longer, up to the whole body, so the line
    // never ends inside a secret that the masking of a cut start could not see whole.
    QByteArray masked;
    bool partial = false;
    for (qint64 taken = 8 * kLogBodyBytes;; taken *= 8) {
        if (taken >= body.size()) {
            masked = MaskWhole(body);
            partial = false;
            break;
        }
        masked = MaskWhole(body.left(int(taken)));
        partial = true;
        if (masked.size() > kLogBodyBytes)
            break;
    }
    if (masked.size() > kLogBodyBytes) {
        // The note tells the size of what the line stands for: the masked body, or the body
        // where only its start was masked.
        const int full = partial ? body.size() : masked.size();
        masked.truncate(kLogBodyBytes);
        masked += "...(" + QByteArray::number(full) + " bytes)";
    }
    return masked;
}

qint64 LogBytesMasked()
{
    return g_masked.load();
}

QString MaskUrlSecrets(const QString& url)
{
    QByteArray out = url.toUtf8();
    const int scheme = out.indexOf("://");
    int rest = 0;
    if (scheme >= 0) {
        int end = out.size();
        rest = MaskUserInfo(out, scheme + 3, end);
    }
    // Query and fragment: JSON text and name=value pairs, percent-encoded ones looked into.
    int tail = rest;
    while (tail < out.size() && out[tail] != '?' && out[tail] != '#')
        ++tail;
    if (tail >= out.size())
        return QString::fromUtf8(out);
    return QString::fromUtf8(out.left(tail) + MaskPairs(MaskJsonMembers(out.mid(tail), 0), 0));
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
