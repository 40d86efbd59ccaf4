#pragma once
#include "lib/GlobalStore/TransactionOsd/TransParsingRule.h"

#include <QList>
#include <QString>

// The HTML of the captured text preview: the raw view with one transaction's hits, body and
// the rest in their colours, and the filtered view as the overlay will show the transaction.
// Device text is always escaped before it is coloured, so it never becomes markup.
namespace TransPreviewHtml {

// Render statuses of a segment of the raw text.
enum RENDER_STATUS {
    RENDER_HIT = 0,
    RENDER_BODY = 1,
    RENDER_OTHER = 2,
};

struct Segment
{
    int start = 0;
    int length = 0;
    int status = RENDER_OTHER;
    bool operator==(const Segment& o) const { return start == o.start && length == o.length && status == o.status; }
};

extern const char* const kHitColour;
extern const char* const kBodyColour;
extern const char* const kOtherColour;

// Every character escaped; control characters as their names in the colour.
QString ColourControlChars(const QString& text, const QString& colour);
// The segments of transaction i over the whole raw text.
QList<Segment> RawSegments(const QString& raw, const TransParsingRule& rule, int i);
QString RenderStringColor(const QString& text, const QList<Segment>& segments);
QString RenderRawView(const QString& raw, const TransParsingRule& rule, int i);
// The raw view without transactions: all of the text in the body colour.
QString RenderPlainRawView(const QString& raw);
// One transaction (or the whole text without transactions) after the display filter: head
// (up to its begin hit), filtered body, tail (its end hit); text after the end is not shown.
QString FilteredHtml(const QString& text, const TransParsingRule& rule);
// "i/n", or "--/--" without transactions.
QString CounterText(int current, int count);

} // namespace TransPreviewHtml
