#include "main/app/Transaction/Device/TransPreviewHtml.h"
#include "main/app/Transaction/Device/TransControlText.h"
#include "main/desktop/CoreTables/ServerDataTables.h"
#include "main/misc/Debug/DebugLogger.h"

namespace TransPreviewHtml {

const char* const kHitColour = "#19A1FF";
const char* const kBodyColour = "#505962";
const char* const kOtherColour = "#ABABAB";

namespace {
QString Font(const char* colour, const QString& html)
{
    return QStringLiteral("<font color=%1>%2</font>").arg(QLatin1String(colour), html);
}

// The end hit of a transaction in the text after its begin hit: the cancel hit when it comes
// first, else the complete hit (which wins a tie). Hits at or after `limit` count as none.
bool ChooseEnd(const QString& rest, const TransParsingRule& rule, int limit, int& pos, int& length)
{
    int c = -1, cl = -1, d = -1, dl = -1;
    TransParsingRule::FindPattern(rest, rule.GetCancel(), c, cl);
    TransParsingRule::FindPattern(rest, rule.GetComplete(), d, dl);
    if (c >= limit)
        c = -1;
    if (d >= limit)
        d = -1;
    if (c < 0 && d < 0)
        return false;
    if (c >= 0 && (d < 0 || c < d)) {
        pos = c;
        length = cl;
    } else {
        pos = d;
        length = dl;
    }
    return true;
}
// How far past the next transaction's start an end hit may begin and still count: none may
// (hits at or after that start count as none), so the search needs only the text before it
// plus the longest plain pattern, for a hit that starts before and runs into it.
int EndPatternReach(const TransParsingRule& rule)
{
    const TransPatternMatch cancel = rule.GetCancel();
    const TransPatternMatch complete = rule.GetComplete();
    if (cancel.isRegExp || complete.isRegExp)
        return 1 << 30;
    return qMax(cancel.pattern.size(), complete.pattern.size());
}
} // namespace

QString ColourControlChars(const QString& text, const QString& colour)
{
    // Ordinary characters are copied in runs; only markup and control characters take the
    // per-character form, so a long capture costs about one pass over it.
    QString html;
    html.reserve(text.size() + text.size() / 8 + 16);
    const QChar* data = text.constData();
    const int size = text.size();
    int runStart = 0;
    for (int i = 0; i < size; ++i) {
        const ushort u = data[i].unicode();
        if (u >= 0x20 && u != 0x7F && u != '<' && u != '>' && u != '&')
            continue;
        html.append(data + runStart, i - runStart);
        if (u < 0x20 || u == 0x7F) {
            static const QMap<QChar, QString>& names = PosControlCharNames();
            html += QLatin1String("<font color=") + colour + QLatin1Char('>') + names.value(data[i]) +
                    QLatin1String("</font>");
        } else {
            html += ColourControlChar(data[i], colour);
        }
        runStart = i + 1;
    }
    html.append(data + runStart, size - runStart);
    return html;
}

QList<Segment> RawSegments(const QString& raw, const TransParsingRule& rule, int i)
{
    const int length = raw.size();
    int nb = -1, nbl = -1;
    TransParsingRule::FindPattern(raw, rule.GetBegin(), nb, nbl, i + 1);
    if (nb < 0)
        nb = length;
    int b = -1, bl = -1;
    TransParsingRule::FindPattern(raw, rule.GetBegin(), b, bl, i);
    if (b < 0 || i < 0)
        return {{0, length, RENDER_OTHER}};
    QList<Segment> segments{{0, b, RENDER_OTHER}, {b, bl, RENDER_HIT}};
    const int f = b + bl;
    int p = -1, l = -1;
    // Only the text up to the next transaction can hold this one's end.
    if (!ChooseEnd(raw.mid(f, qMax(0, nb - f) + EndPatternReach(rule)), rule, nb - f, p, l)) {
        segments << Segment{f, qMax(0, nb - f), RENDER_BODY} << Segment{nb, length - nb, RENDER_OTHER};
        return segments;
    }
    segments << Segment{f, p, RENDER_BODY} << Segment{f + p, l, RENDER_HIT}
             << Segment{f + p + l, length - f - p - l, RENDER_OTHER};
    return segments;
}

QString RenderStringColor(const QString& text, const QList<Segment>& segments)
{
    QString html;
    for (const Segment& segment : segments) {
        const QString part = text.mid(segment.start, segment.length);
        switch (segment.status) {
        case RENDER_HIT:
            html += Font(kHitColour, ColourControlChars(part, QLatin1String(kHitColour)));
            break;
        case RENDER_BODY:
            html += Font(kBodyColour, ColourControlChars(part, QLatin1String(kOtherColour)));
            break;
        case RENDER_OTHER:
            html += Font(kOtherColour, ColourControlChars(part, QLatin1String(kOtherColour)));
            break;
        default:
            ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "unknown render status [%d]", segment.status);
            break;
        }
    }
    return html;
}

QString RenderRawView(const QString& raw, const TransParsingRule& rule, int i)
{
    return RenderStringColor(raw, RawSegments(raw, rule, i));
}

QString RenderPlainRawView(const QString& raw)
{
    return Font(kBodyColour, ColourControlChars(raw, QLatin1String(kOtherColour)));
}

QString FilteredHtml(const QString& text, const TransParsingRule& rule)
{
    QString head;
    QString body = text;
    QString tail;
    int b = -1, bl = -1;
    TransParsingRule::FindPattern(text, rule.GetBegin(), b, bl);
    if (b >= 0) {
        head = text.left(b + bl);
        body = text.mid(b + bl);
        int p = -1, l = -1;
        if (ChooseEnd(text, rule, text.size() + 1, p, l)) {
            tail = text.mid(p, l);
            body = p >= b + bl ? text.mid(b + bl, p - b - bl) : QString();
        }
    }
    const QString grey = QLatin1String(kOtherColour);
    QStringList lines;
    for (const QString& piece : rule.FilterPieces(body))
        lines << ColourControlChars(piece, grey);
    return Font(kBodyColour,
                ColourControlChars(head, grey) + lines.join(QLatin1String("<br>")) + ColourControlChars(tail, grey));
}

QString CounterText(int current, int count)
{
    return count <= 0 ? QStringLiteral("--/--") : QStringLiteral("%1/%2").arg(current + 1).arg(count);
}

} // namespace TransPreviewHtml
