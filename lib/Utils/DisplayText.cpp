#include "lib/Utils/DisplayText.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace {
const QChar kEllipsis(0x2026);

// The cuts not yet logged. A reply is read within one turn of the event loop (or, off the
// GUI thread, before its rows are handed over), so the cuts counted until the main thread's
// event loop runs again are logged in one line: one per reply, however many rows it cut.
struct PendingCuts
{
    QMutex lock;
    int count = 0;
    int longest = 0;
    int keptTo = 0;
    QByteArray first;
};

PendingCuts& Pending()
{
    static PendingCuts pending;
    return pending;
}

void LogPendingCuts()
{
    PendingCuts& pending = Pending();
    QMutexLocker locker(&pending.lock);
    if (pending.count == 0)
        return;
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN,
             "Cut %d display text(s) of a server reply to what a window shows: the first a %s, the longest %d long, "
             "kept to %d characters",
             pending.count, pending.first.constData(), pending.longest, pending.keptTo);
    pending.count = 0;
    pending.longest = 0;
    pending.first.clear();
}

void NoteCut(const char* what, int length, int maxChars)
{
    if (!what)
        return;
    PendingCuts& pending = Pending();
    bool post = false;
    {
        QMutexLocker locker(&pending.lock);
        post = pending.count == 0;
        if (post) {
            pending.first = what;
            pending.keptTo = maxChars;
        }
        ++pending.count;
        pending.longest = std::max(pending.longest, length);
    }
    if (!post)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (app)
        QMetaObject::invokeMethod(
            app, [] { LogPendingCuts(); }, Qt::QueuedConnection);
    else
        LogPendingCuts();
}

// Where a cut that keeps at most `keep` units of text may fall: not after the first half of
// a surrogate pair, and, when the units around it allow telling, not inside a character
// made of a base and combining marks.
int CutPosition(const QString& text, int keep)
{
    constexpr int kAround = 32;
    const int from = std::max(0, keep - kAround);
    const QString around = text.mid(from, std::min(text.size(), keep + kAround) - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
    finder.setPosition(keep - from);
    if (!finder.isAtBoundary()) {
        const int previous = finder.toPreviousBoundary();
        if (previous > 0)
            return from + previous;
    }
    if (keep > 0 && text.at(keep).isLowSurrogate() && text.at(keep - 1).isHighSurrogate())
        return keep - 1;
    return keep;
}

QString Cut(const QString& text, int maxChars)
{
    if (maxChars <= 1)
        return maxChars == 1 ? QString(kEllipsis) : QString();
    QString cut = text.left(CutPosition(text, maxChars - 1));
    cut.append(kEllipsis);
    return cut;
}
} // namespace

QString CutDisplayText(const QString& text, int maxChars, const char* what)
{
    if (text.size() <= maxChars)
        return text;
    NoteCut(what, text.size(), maxChars);
    return Cut(text, maxChars);
}

QString CutDisplayText(const std::string& utf8, int maxChars, const char* what)
{
    // A UTF-8 sequence never gives more UTF-16 units than it has bytes, and four bytes give at
    // least one unit: a text of at most maxChars bytes is never cut, and 4 * (maxChars + 1)
    // bytes (ended on a sequence's start) show whether it must be.
    if (maxChars < 0 || utf8.size() <= size_t(maxChars))
        return QString::fromStdString(utf8);
    size_t prefix = std::min(utf8.size(), 4 * (size_t(maxChars) + 1));
    while (prefix < utf8.size() && prefix > 0 && (static_cast<unsigned char>(utf8[prefix]) & 0xC0) == 0x80)
        --prefix;
    const QString start = QString::fromUtf8(utf8.data(), int(prefix));
    if (start.size() <= maxChars)
        return start;
    const int length =
        utf8.size() > size_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(utf8.size());
    NoteCut(what, prefix == utf8.size() ? start.size() : length, maxChars);
    return Cut(start, maxChars);
}
