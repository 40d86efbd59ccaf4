/*
 * Paints the five log columns and records where a description's link was drawn. PaintItem draws
 * the icon and the centred texts itself and hands column 4 to DrawDescription, which places the
 * text before, in and after the segment from left to right in the width that remains.
 * StoreLinkRect then writes the link's rectangle into the model, so painting has a side effect: a
 * cell's rectangle is only as current as its last paint.
 */
#include "main/app/Log/LogDelegate.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/app/Log/LogListRules.h"

#include <QPainter>
#include <QPixmap>

namespace {
const QColor kSegmentColour(0x36, 0x43, 0x4D);
const QColor kLinkColour(0x00, 0x79, 0xBC);
constexpr int kDescIndent = 7;
} // namespace

LogDelegate::LogDelegate(QTableView* view, QObject* parent) : UlvoGridDelegate(view, parent) {}

void LogDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter || index.column() < 0 || index.column() > 4)
        return;
    PainterStyleGuard guard(painter, 50, 12, QColor());
    QString text = index.data(Qt::DisplayRole).toString();
    switch (index.column()) {
    case 0: {
        QPixmap icon(GetStatusIndicatorIconPath(text.toInt()));
        if (icon.isNull())
            return;
        // The pixmap is drawn at its size divided by the scale: 32 pixels at scale 2 take up 16.
        // The lower bound of 1 prevents a division by zero.
        const int scale = qMax(1, GetImageScale());
        const QSize size(qRound(double(icon.width()) / scale), qRound(double(icon.height()) / scale));
        QRect target(QPoint(0, 0), size);
        target.moveCenter(rect.center());
        painter->drawPixmap(target, icon);
        return;
    }
    case 3:
        // Only the user column gets this fallback; an empty time or server stays blank.
        if (text.isEmpty())
            text = QStringLiteral("SYSTEM");
        Q_FALLTHROUGH();
    case 1:
    case 2:
        painter->drawText(
            rect, Qt::AlignCenter,
            painter->fontMetrics().elidedText(TextForWidth(text, rect.width()), Qt::ElideRight, rect.width()));
        return;
    default:
        DrawDescription(painter, text, rect, index);
        return;
    }
}

void LogDelegate::DrawDescription(QPainter* painter, const QString& text, QRect rect, const QModelIndex& index) const
{
    // Translating moves both edges, so the right one now lies 7 px outside the cell and the widths
    // below subtract the indent again. A cell from 0 to 199 becomes 7 to 206, which leaves 200 - 7
    // = 193 px for text.
    rect.translate(kDescIndent, 0);
    const LogDescription parts = SplitLogDescription(text);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (!parts.hasSegment) {
        // Clears a rectangle left from an earlier paint, when the cell may have held a text with a
        // link.
        StoreLinkRect(index, QRect());
        painter->drawText(rect, flags,
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width() - kDescIndent));
        return;
    }
    // The three pieces share the column: the one that reaches its edge ends in "…" like any
    // other row's text, and the pieces after it are not drawn.
    const int right = rect.right() - kDescIndent;
    // Captures rect by reference, so the result shrinks as each drawn piece moves the left edge.
    // QRect::right() is the last pixel inside, hence the + 1: from 7 to 199 there are 193 px.
    const auto room = [&rect, right] { return right - rect.left() + 1; };
    const auto fits = [painter, &room](const QString& piece) {
        return painter->fontMetrics().horizontalAdvance(piece) <= room();
    };
    if (!parts.before.isEmpty()) {
        if (!fits(parts.before)) {
            // The segment is not reached here, so there is no link to press.
            StoreLinkRect(index, QRect());
            painter->drawText(rect, flags, painter->fontMetrics().elidedText(parts.before, Qt::ElideRight, room()));
            return;
        }
        painter->drawText(rect, flags, parts.before);
        rect.setLeft(rect.left() + painter->fontMetrics().horizontalAdvance(parts.before));
    }
    QRect link;
    bool cut = false;
    if (!parts.segment.isEmpty()) {
        // The saved state keeps the underline and the pen colour from spilling over into the text
        // after the segment.
        painter->save();
        if (parts.link) {
            SetPainterFontUnderline(painter, true);
            painter->setPen(kLinkColour);
        } else {
            painter->setPen(kSegmentColour);
        }
        cut = !fits(parts.segment);
        const QString shown =
            cut ? painter->fontMetrics().elidedText(parts.segment, Qt::ElideRight, room()) : parts.segment;
        const int width = painter->fontMetrics().horizontalAdvance(shown);
        painter->drawText(rect, flags, shown);
        painter->restore();
        // Spans the width of the text as drawn, shortened or not, and the full row height. A
        // segment that is not a link leaves the rectangle null, which clears the stored one.
        if (parts.link)
            link = QRect(rect.left(), rect.top(), width, rect.height());
        rect.setLeft(rect.left() + width);
    }
    StoreLinkRect(index, link);
    if (!cut)
        painter->drawText(rect, flags, painter->fontMetrics().elidedText(parts.after, Qt::ElideRight, room()));
}

// Writes only when the value differs. A model normally announces setData with dataChanged, which
// repaints the cell, so an unconditional write from inside painting could repaint without end. The
// const_cast is needed because an index hands out its model as const.
void LogDelegate::StoreLinkRect(const QModelIndex& index, const QRect& rect) const
{
    QAbstractItemModel* model = const_cast<QAbstractItemModel*>(index.model());
    if (!model)
        return;
    const QVariant stored = index.data(ROLE_HYPERLINK_RECT);
    if (rect.isNull()) {
        if (stored.isValid())
            model->setData(index, QVariant(), ROLE_HYPERLINK_RECT);
        return;
    }
    if (!stored.isValid() || stored.toRect() != rect)
        model->setData(index, rect, ROLE_HYPERLINK_RECT);
}
