/*
 * Splits media addresses into their parts and supplies small helpers for text, time, formatting
 * and rate logging. ParseUrl has ParseRaw cut the address as bytes, then converts the pieces to
 * QString and fills in defaults. On the way the user name and password pass through DecodeUrlPart,
 * which ends in EnsureUTF8; host and path stay percent-encoded. The text helpers keep no state
 * between calls, while RateLogCounter guards its window with its own mutex.
 */
#include "media/src/MediaUtils.h"
#include "media/src/FfmpegCodecMap.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QDateTime>
#include <QRegularExpression>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
struct RawUrl
{
    QByteArray protocol, username, password, host, path, option;
    // Stays 0 when the address has no port or one that atoi cannot read.
    int port = 0;
    int secondPort = 0;
};

bool IsSchemeChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '.';
}

int ToInt(const QByteArray& text)
{
    return std::atoi(text.constData());
}

// Expects a fresh RawUrl, since parts absent from the address are not written. An optionChar of 0
// leaves any query inside the path.
void ParseRaw(RawUrl* raw, const QByteArray& address, char optionChar)
{
    QByteArray rest = address;
    const int colonSlash = rest.indexOf(":/");
    if (colonSlash >= 0) {
        // A ":/" ends a scheme only if every character before it may belong to one, so a ":/"
        // further along, inside a path or query, is not mistaken for it.
        bool scheme = true;
        for (int i = 0; i < colonSlash; ++i) {
            if (!IsSchemeChar(rest.at(i))) {
                scheme = false;
                break;
            }
        }
        if (scheme) {
            raw->protocol = rest.left(colonSlash);
            const bool doubleSlash = colonSlash + 2 < rest.size() && rest.at(colonSlash + 2) == '/';
            // After "://" the host follows. A single slash is kept as the start of the path, so
            // "file:/a" yields no host and the path "/a".
            rest = rest.mid(doubleSlash ? colonSlash + 3 : colonSlash + 1);
        }
    }
    const int firstSlash = rest.indexOf('/');
    const int at = rest.indexOf('@');
    // An '@' behind the first slash belongs to the path, not to credentials.
    if (at >= 0 && (firstSlash < 0 || at < firstSlash)) {
        const QByteArray userInfo = rest.left(at);
        const int colon = userInfo.indexOf(':');
        raw->username = colon >= 0 ? userInfo.left(colon) : userInfo;
        raw->password = colon >= 0 ? userInfo.mid(colon + 1) : QByteArray();
        // Decoding comes after the split, so an encoded ':' or '@' (%3A, %40) inside a name or
        // password is not taken for a separator.
        DecodeUrlPart(&raw->username);
        DecodeUrlPart(&raw->password);
        rest = rest.mid(at + 1);
    }
    if (!rest.startsWith('/')) {
        const int slash = rest.indexOf('/');
        QByteArray host = slash >= 0 ? rest.left(slash) : rest;
        int searchFrom = 0;
        bool portAllowed = true;
        // The colons within a bracketed IPv6 host are no port separators, so the search starts at
        // the closing bracket. Without that bracket the whole text is the host and no port is
        // read.
        if (host.startsWith('[')) {
            const int close = host.indexOf(']');
            if (close < 0)
                portAllowed = false;
            else
                searchFrom = close;
        }
        if (portAllowed) {
            const int colon = host.indexOf(':', searchFrom);
            if (colon >= 0) {
                QByteArray ports = host.mid(colon + 1);
                host = host.left(colon);
                // Two ports may follow the host: "h:554:8000" gives port 554 and secondPort 8000.
                const int second = ports.indexOf(':');
                if (second >= 0) {
                    raw->secondPort = ToInt(ports.mid(second + 1));
                    ports = ports.left(second);
                }
                raw->port = ToInt(ports);
            }
        }
        raw->host = host;
    }
    const int pathStart = rest.indexOf('/');
    if (pathStart >= 0) {
        raw->path = rest.mid(pathStart);
        if (optionChar != 0) {
            const int opt = raw->path.indexOf(optionChar);
            if (opt >= 0) {
                raw->option = raw->path.mid(opt + 1);
                raw->path = raw->path.left(opt);
            }
        }
    }
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// Decodes in place. Returns false for null, or when a '%' lacks its two digits: the text from that
// '%' on is then kept undecoded, as in "ab%4".
bool DecodeUrlPart(QByteArray* text)
{
    if (!text)
        return false;
    QByteArray out;
    out.reserve(text->size());
    bool ok = true;
    int i = 0;
    for (; i < text->size(); ++i) {
        const char c = text->at(i);
        if (c == '%') {
            if (i + 2 >= text->size()) {
                ok = false;
                break;
            }
            const int hi = HexValue(text->at(i + 1));
            const int lo = HexValue(text->at(i + 2));
            // A character that is no hex digit counts as 0; "%41" gives (4 << 4) | 1 = 0x41, 'A'.
            out.append(static_cast<char>(((hi < 0 ? 0 : hi) << 4) | (lo < 0 ? 0 : lo)));
            i += 2;
        } else if (c == '+') {
            out.append(' ');
        } else if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7F) {
            out.append(c);
        } else {
            out.append('?');
        }
    }
    if (!ok)
        out.append(text->mid(i));
    *text = out;
    // Percent escapes can produce any byte, so the result may not be valid UTF-8 until this has
    // run.
    EnsureUTF8(text, '?');
    return ok;
}

// With a replacement, bad bytes are overwritten in place and the result is true even if some were;
// with 0 the text is only checked, and the first bad byte returns false.
bool EnsureUTF8(QByteArray* text, char replacement)
{
    if (!text)
        return false;
    // Smallest value allowed for each sequence length; a lower one is an overlong form, such as C0
    // 80 for 0.
    static const uint32_t kMinValue[7] = {0, 0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000};
    int i = 0;
    const int n = text->size();
    while (i < n) {
        const uint8_t lead = static_cast<uint8_t>(text->at(i));
        // The lead byte's leading one bits give the sequence length. A single one bit marks a
        // stray continuation byte, which leaves length at 0 and so is invalid.
        int ones = 0;
        while (ones < 8 && (lead & (0x80 >> ones)))
            ++ones;
        int length = 0;
        if (ones == 0)
            length = 1;
        else if (ones >= 2 && ones <= 6)
            length = ones;
        bool valid = length > 0 && i + length <= n;
        if (valid && length > 1) {
            // Keeps the lead's payload bits: for C3 A9, 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 =
            // 0xE9.
            uint32_t value = lead & (0xFFu >> (ones + 1));
            for (int k = 1; k < length; ++k) {
                const uint8_t c = static_cast<uint8_t>(text->at(i + k));
                if ((c & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                value = (value << 6) | (c & 0x3F);
            }
            if (valid && value < kMinValue[length])
                valid = false;
        }
        if (!valid) {
            if (replacement == 0)
                return false;
            (*text)[i] = replacement;
            // Moves on by one byte only, so a valid sequence right after the bad byte is still
            // recognised.
            ++i;
            continue;
        }
        i += length;
    }
    return true;
}

void ParseUrl(UrlInfo* info, const QString& url, bool extractSid)
{
    if (!info)
        return;
    RawUrl raw;
    ParseRaw(&raw, url.toUtf8(), 0);
    *info = UrlInfo();
    info->protocol = QString::fromUtf8(raw.protocol);
    info->username = QString::fromUtf8(raw.username);
    info->password = QString::fromUtf8(raw.password);
    info->host = QString::fromUtf8(raw.host);
    info->path = QString::fromUtf8(raw.path);
    info->option = QString();
    // A missing, zero or unreadable port becomes 80, whereas secondPort stays 0.
    info->port = raw.port > 0 ? raw.port : 80;
    info->secondPort = raw.secondPort;
    info->secure = info->protocol == QLatin1String("https");
    if (extractSid) {
        // The path still holds the query here, so "/a?x=1&_sid=abc&y=2" becomes "/a?x=1&y=2" with
        // the cookie "id=abc".
        static const QRegularExpression kSid(QStringLiteral("_sid=(.[^&]*)&?"));
        const QRegularExpressionMatch m = kSid.match(info->path);
        if (m.hasMatch()) {
            QString value = m.captured(1);
            value.remove(QLatin1Char('"'));
            info->cookie = QStringLiteral("id=") + value;
            info->path.remove(m.capturedStart(0), m.capturedLength(0));
        }
    }
}

bool IsHttpUrl(const QString& protocol)
{
    return protocol == QLatin1String("http") || protocol == QLatin1String("https");
}

QByteArray Trim(const QByteArray& text, const char* characters)
{
    if (!characters)
        return text;
    int start = 0;
    int end = text.size();
    // strchr also finds the terminator of the set, so without the '\0' test zero bytes in the text
    // would be trimmed too.
    while (start < end && std::strchr(characters, text.at(start)) && text.at(start) != '\0')
        ++start;
    while (end > start && std::strchr(characters, text.at(end - 1)) && text.at(end - 1) != '\0')
        --end;
    return text.mid(start, end - start);
}

int64_t GetCurrentMSecs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The caller owns the result and releases it with free. Failure returns -1, with the result null
// if both pointers were given.
int FormatAlloc(char** result, const char* format, ...)
{
    if (!result || !format)
        return -1;
    *result = nullptr;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (n < 0)
        return -1;
    // vsnprintf reports the untruncated length: an output of 2000 characters is cut to 1023, and
    // that is the length returned.
    const size_t length = n < static_cast<int>(sizeof(buffer)) ? static_cast<size_t>(n) : sizeof(buffer) - 1;
    char* out = static_cast<char*>(std::malloc(length + 1));
    if (!out)
        return -1;
    std::memcpy(out, buffer, length);
    out[length] = '\0';
    *result = out;
    return static_cast<int>(length);
}

void InitMediaEngine()
{
    RegisterFfmpegCodecs();
}

// No timer is involved: a window closes on the first tick at or after its end, so a rate is logged
// only while ticks keep coming. The format must take one double.
void RateLogCounter::Tick()
{
    QMutexLocker lock(&m_Mutex);
    const int64_t now = GetCurrentMSecs();
    if (m_Start == 0)
        m_Start = now;
    ++m_Count;
    // Whole seconds of the window, as the rate is logged per second.
    const int64_t elapsedSec = (now - m_Start) / 1000;
    // The second test avoids a division by zero when the window is shorter than a second. 50 ticks
    // over 2000 ms log 25.0.
    if (now - m_Start >= m_WindowMs && elapsedSec > 0) {
        ULVO_LOG(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG, m_Format,
                 static_cast<double>(m_Count) / static_cast<double>(elapsedSec));
        m_Count = 0;
        m_Start = now;
    }
}
