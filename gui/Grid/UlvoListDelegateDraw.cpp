// The list delegate's text drawing (elided, multi-line, static, HTML, with suffixes), the
// texts remembered per font for redrawing, the schedules and the thumbnail frame.
#include "gui/Grid/UlvoListDelegate.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoListToolTips.h"
#include "gui/Grid/UlvoScheduleDelegate.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/DisplayText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QPaintDevice>
#include <QPainter>
#include <QStaticText>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <vector>

namespace {
const QColor kThumbFrame(0xB1, 0xBF, 0xC1);

// The text as elidedText(text, Qt::ElideRight, width) gives it, from its advance already
// measured: a text narrower than the room comes back whole without a second layout. (Texts
// with length variants, '\x9c', go to elidedText, which picks the variant.)
QString ElideRightMeasured(const QFontMetrics& metrics, const QString& text, int advance, int width)
{
    if (advance < width && !text.contains(QChar(0x9c)))
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

// Short texts drawn on row after row in one font (a status, a link): each measurement and
// each drawText is a new text layout. The font and the device's resolution fix both the
// width and the shaped glyphs, so each text keeps its width and, once drawn, its laid-out
// line. Kept per thread, emptied when it outgrows its bounds.
struct ShortText
{
    int width = 0;
    std::shared_ptr<QTextLayout> layout;
};

ShortText& RememberedText(const QFont& font, int dpi, const QString& text)
{
    struct FontTexts
    {
        QFont font;
        int dpi;
        QHash<QString, ShortText> texts;
    };
    constexpr int kFonts = 16;
    constexpr int kTextsPerFont = 256;
    thread_local std::vector<FontTexts> remembered;
    auto entry = std::find_if(remembered.begin(), remembered.end(),
                              [&](const FontTexts& e) { return e.dpi == dpi && e.font == font; });
    if (entry == remembered.end()) {
        if (int(remembered.size()) >= kFonts)
            remembered.clear();
        remembered.push_back({font, dpi, {}});
        entry = remembered.end() - 1;
    }
    const auto known = entry->texts.find(text);
    if (known != entry->texts.end())
        return known.value();
    if (entry->texts.size() >= kTextsPerFont)
        entry->texts.clear();
    ShortText& added = entry->texts[text];
    added.width = QFontMetrics(font).horizontalAdvance(text);
    return added;
}

int RememberedAdvance(const QFont& font, int dpi, const QString& text)
{
    return RememberedText(font, dpi, text).width;
}

// A single line laid out as drawText lays it out, for drawing it again at another place.
std::shared_ptr<QTextLayout> LayOutLine(const QString& text, const QFont& font)
{
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

// Draws a laid-out line where drawText(rect, alignment | Qt::AlignVCenter) puts the same text:
// its line box centred in the rectangle's height, at the left or right edge. False, with
// nothing drawn, where drawText would do more than that: a text wider or taller than the
// rectangle (which drawText clips), other alignments, length variants.
bool DrawLaidOutLine(QPainter* painter, const QRect& rect, int alignment, const QTextLayout& layout)
{
    if (layout.lineCount() != 1 || layout.text().contains(QChar(0x9c)))
        return false;
    const int horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight)
        return false;
    const QTextLine line = layout.lineAt(0);
    const qreal width = line.naturalTextWidth();
    const qreal height = line.height();
    if (width > rect.width() || height > rect.height() || line.horizontalAdvance() > rect.width())
        return false;
    const qreal x = horizontal == Qt::AlignRight ? rect.x() + rect.width() - width : rect.x();
    layout.draw(painter, QPointF(x, rect.y() + (rect.height() - height) / 2));
    return true;
}

int DeviceDpi(const QPainter* painter)
{
    return painter->device() ? painter->device()->logicalDpiY() : 0;
}

// One painter for the weekly schedules of every list, made on first use.
UlvoScheduleDelegate& SharedSchedule()
{
    static UlvoScheduleDelegate* schedule = new UlvoScheduleDelegate;
    return *schedule;
}
} // namespace

QPair<int, QString> UlvoListDelegate::DrawElidedText(QPainter* painter, const QRect& rect, const QString& fullText,
                                                     int alignment) const
{
    const QFontMetrics metrics = painter->fontMetrics();
    const QString text = TextForWidth(fullText, rect.width());
    const int advance = metrics.horizontalAdvance(text);
    const QString shown = ElideRightMeasured(metrics, text, advance, rect.width());
    painter->drawText(rect, alignment | Qt::AlignVCenter, shown);
    return qMakePair(shown.size() == text.size() ? advance : metrics.horizontalAdvance(shown), shown);
}

void UlvoListDelegate::DrawTextLines(QPainter* painter, QRect rect, const QStringList& lines, int spacing,
                                     int alignment) const
{
    for (const QString& line : lines) {
        DrawElidedText(painter, rect, line, alignment);
        rect.translate(0, rect.height() + spacing);
    }
}

QString UlvoListDelegate::DrawStaticTextLine(QPainter* painter, const QRect& rect, const QString& fullText,
                                             int alignment) const
{
    const QString text = TextForWidth(fullText, rect.width());
    QStaticText line(text);
    QTextOption option;
    option.setAlignment(Qt::Alignment(alignment));
    option.setWrapMode(QTextOption::NoWrap);
    line.setTextOption(option);
    line.setTextWidth(rect.width());
    painter->drawStaticText(rect.topLeft() + QPoint(0, 7), line);
    return painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
}

void UlvoListDelegate::DrawStaticTextLines(QPainter* painter, QRect rect, const QStringList& lines, int spacing,
                                           int alignment) const
{
    for (const QString& line : lines) {
        DrawStaticTextLine(painter, rect, line, alignment);
        rect.translate(0, rect.height() + spacing);
    }
}

int UlvoListDelegate::DrawHtmlText(QPainter* painter, const QPoint& topLeft, int width, const QString& html) const
{
    QStaticText text(QStringLiteral("<div style=\"line-height:28px\">") + html + QStringLiteral("</div>"));
    text.setTextFormat(Qt::RichText);
    text.setTextWidth(width);
    painter->drawStaticText(topLeft + QPoint(0, 2), text);
    const QFontMetrics metrics = painter->fontMetrics();
    const QString plain = QTextDocumentFragment::fromHtml(html).toPlainText();
    const int height = metrics
                           .boundingRect(QRect(0, 0, width, 1 << 24),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere, plain)
                           .height();
    const int lines = (height + metrics.leading()) / (metrics.height() + metrics.leading());
    return lines * 28;
}

void UlvoListDelegate::DrawSchedule(QPainter* painter, const QPoint& topLeft, const QString& schedule,
                                    bool customize) const
{
    UlvoScheduleDelegate& shared = SharedSchedule();
    shared.SetCustomizeMode(customize);
    shared.Paint(painter, topLeft, schedule);
}

void UlvoListDelegate::DrawTextWithSuffix(QPainter* painter, const QRect& rect, const QMap<int, TextPart>& parts,
                                          bool suffixBold, bool* elided, int* endX, int* mainWidth) const
{
    if (!parts.contains(0)) {
        if (elided)
            *elided = false;
        return;
    }
    PainterStyleGuard guard(painter, QFont::Normal, 12, QColor());
    const TextPart main = parts.value(0);
    TextPart suffix;
    int suffixWidth = 0;
    QFont suffixFont = painter->font();
    if (parts.contains(1)) {
        suffixFont.setWeight(suffixBold ? QFont::Bold : QFont::Normal);
        suffixFont.setPixelSize(12);
        suffix = parts.value(1);
        suffix.text = TextForWidth(suffix.text, rect.width());
        suffixWidth = RememberedAdvance(suffixFont, DeviceDpi(painter), QStringLiteral(" - ") + suffix.text);
    }
    SetPainterFont(painter, QFont::Bold, 12);
    painter->setPen(main.color);
    if (parts.contains(2))
        SetPainterFontUnderline(painter, true);
    const QRect mainRect = rect.adjusted(0, 0, -suffixWidth, 0);
    // The main text is laid out once, for its width and for drawing it when it fits; a
    // measuring layout and a drawing one only when it has to be elided.
    const QFontMetrics metrics = painter->fontMetrics();
    const QString text = TextForWidth(main.text, mainRect.width());
    const bool variants = text.contains(QChar(0x9c));
    std::shared_ptr<QTextLayout> layout;
    int fullWidth = 0;
    if (variants) {
        fullWidth = metrics.horizontalAdvance(text);
    } else {
        layout = LayOutLine(text, painter->font());
        fullWidth = layout->lineCount() == 1 ? qRound(layout->lineAt(0).horizontalAdvance()) : 0;
    }
    const QString shown = ElideRightMeasured(metrics, text, fullWidth, mainRect.width());
    if (!layout || shown.size() != text.size() || !DrawLaidOutLine(painter, mainRect, Qt::AlignLeft, *layout))
        painter->drawText(mainRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    SetPainterFontUnderline(painter, false);
    const int drawnWidth = qMin(fullWidth, mainRect.width());
    QRect suffixRect = rect;
    if (suffixWidth > 0) {
        suffixRect.setLeft(rect.left() + drawnWidth);
        painter->setFont(suffixFont);
        painter->setPen(GridColor::Text);
        DrawShortText(painter, suffixRect, Qt::AlignLeft, QStringLiteral(" - "));
        painter->setPen(suffix.color);
        DrawShortText(painter, suffixRect, Qt::AlignLeft, QStringLiteral("   ") + suffix.text);
    }
    if (elided)
        *elided = shown != main.text;
    if (endX)
        *endX = suffixRect.left() + suffixWidth;
    // The main text's width as drawn (bold), whatever the suffix's weight.
    if (mainWidth)
        *mainWidth = drawnWidth;
}

int UlvoListDelegate::ShortTextAdvance(QPainter* painter, const QString& text) const
{
    return RememberedAdvance(painter->font(), DeviceDpi(painter), text);
}

void UlvoListDelegate::DrawShortText(QPainter* painter, const QRect& rect, int alignment, const QString& text) const
{
    ShortText& known = RememberedText(painter->font(), DeviceDpi(painter), text);
    if (!known.layout)
        known.layout = LayOutLine(text, painter->font());
    if (!DrawLaidOutLine(painter, rect, alignment, *known.layout))
        painter->drawText(rect, alignment | Qt::AlignVCenter, text);
}

void UlvoListDelegate::DrawThumbnailFrame(QPainter* painter, const QRect& rect) const
{
    DrawGridFrame(painter, rect, kThumbFrame);
}

void UlvoListDelegate::DrawBottomLine(QPainter* painter, const QPoint& a, const QPoint& b) const
{
    DrawGridLine(painter, a, b, GridColor::RowLine);
}

QRect UlvoListDelegate::GetStatusIconRect(const QRect& rect, const QModelIndex&, bool large) const
{
    const int bottom = rect.top() + rect.height();
    return large ? QRect(rect.left() + 3, bottom - 23, 20, 20) : QRect(rect.left() + 2, bottom - 18, 16, 16);
}
