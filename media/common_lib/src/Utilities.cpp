/*
 * Percent-encodes text for web addresses and holds two process-wide debug values.
 * EncodeQueryValues walks the query pair by pair and passes just the values to UrlEncode. The
 * debug values are separate atomics, so each can be read without a lock, but the two are not read
 * as one consistent pair.
 */
#include "media/common_lib/src/Utilities.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include <atomic>

QString UrlEncode(const QString& text)
{
    QString out;
    out.reserve(text.size() * 3);
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const ushort code = ch.unicode();
        if (code > 0xFF) {
            // Beyond Latin-1: the character's UTF-8 bytes, each percent-encoded.
            const int len = ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
            for (const char byte : text.mid(i, len).toUtf8())
                out.append(QString::asprintf("%%%.2x", unsigned(uchar(byte))));
            // Skips the second half of a surrogate pair, which was encoded together with the
            // first.
            i += len - 1;
            continue;
        }
        // A space becomes %20, and a percent sign becomes %25, so text that is already encoded
        // must not be passed again.
        const bool keep = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
                          (code >= '0' && code <= '9') || code == '(' || code == ')' || code == '-' || code == '.' ||
                          code == '_' || code == '~';
        if (keep)
            out.append(QChar(code));
        else
            out.append(QString::asprintf("%%%.2x", code));
    }
    return out;
}

QString EncodeQueryValues(const QString& path)
{
    const int question = path.indexOf(QLatin1Char('?'));
    if (question < 0)
        return path;
    QString out = path.left(question + 1);
    int pos = question + 1;
    while (pos < path.size()) {
        // After the first pair pos stands on the '&', so the search starts one past it. "/a?x=1
        // 2&y=b/c" becomes "/a?x=1%202&y=b%2fc"; a further '=' inside a value is encoded as %3d.
        const int eq = path.indexOf(QLatin1Char('='), pos + (pos > question + 1 ? 1 : 0));
        if (eq < 0) {
            out.append(path.mid(pos));
            break;
        }
        out.append(path.mid(pos, eq - pos + 1));
        int amp = path.indexOf(QLatin1Char('&'), eq + 1);
        if (amp < 0)
            amp = path.size();
        out.append(UrlEncode(path.mid(eq + 1, amp - eq - 1)));
        pos = amp;
    }
    return out;
}

namespace {
std::atomic<QWidget*> g_DebugWidget{nullptr};
std::atomic<int> g_DebugFpsInterval{1};
} // namespace

ULVO_REGISTER_HOOK("SetDebugWidget", [] { return g_DebugWidget.load() != nullptr; });

void SetDebugWidget(QWidget* widget)
{
    g_DebugWidget = widget;
}

QWidget* GetDebugWidget()
{
    return g_DebugWidget;
}

void SetDebugFpsInterval(int seconds)
{
    g_DebugFpsInterval = qMax(1, seconds);
}

int GetDebugFpsInterval()
{
    return g_DebugFpsInterval;
}
