/*
 * Draws one table cell per paint call: a background band, then one kind of content, then the line
 * below the row. The hover row is kept as a row of the innermost source model, and paint maps its
 * index down to the same model before comparing, so sorting or filtering doesn't move the band to
 * another record. Content is read through the index the view passed in, while icons and check
 * boxes are looked up at the mapped position. Plain text painting can also write the size of the
 * drawn text back to the view's model, so painting is not free of side effects there.
 */
#include "gui/Grid/UlvoTableDelegate.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QMargins>
#include <QMovie>
#include <QPainter>
#include <QStandardItemModel>
#include <QTextDocument>

UlvoTableDelegate::UlvoTableDelegate(QObject* parent) : QStyledItemDelegate(parent), m_gridPen(GridColor::RowLine, 1) {}

void UlvoTableDelegate::SetTableView(QWidget* table)
{
    // Logging doesn't stop the assignment: a null table, like a widget that is not an item view,
    // leaves the pointer null, and DrawCellText then skips recording the text size.
    if (!table)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "pTable is null");
    m_pTableView = qobject_cast<QAbstractItemView*>(table);
}

// The signal carries the old row and the new one, so a receiver can repaint both. It is emitted
// even when the row has not changed.
void UlvoTableDelegate::SetHoverRow(const QModelIndex& index)
{
    // Rows are compared with the item model's rows, whatever proxies sort or filter above it.
    const int row = index.isValid() ? MapToInnermostSource(index).row() : -1;
    const int old = m_nHoverRow;
    m_nHoverRow = row;
    emit SigHoverRowChanged(old, row);
}

void UlvoTableDelegate::ClearHoverRow()
{
    const int old = m_nHoverRow;
    // -1 can't match the row of a valid index, so paint draws no hover band until SetHoverRow is
    // called again.
    m_nHoverRow = -1;
    emit SigHoverRowChanged(old, -1);
}

void UlvoTableDelegate::SetCheckBoxPreview(bool preview)
{
    m_checkBoxHelper.SetPreviewMode(preview);
}

bool UlvoTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    // The helper sees the event before the base class; what it reports is not used, and the base
    // class's answer is returned to the view.
    m_checkBoxHelper.EditorEvent(event, model, option, index);
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void UlvoTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The address of src is handed to the lookup, and from then on its row and column address the
    // item model. index stays in the view's model, so the two are not interchangeable below.
    QModelIndex src = index;
    QStandardItemModel* items = SourceItemModel(&src);
    if (!items) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Connect convert model to QStandardItemModel");
        // The early exit has to undo the save above, or the painter's state stack would be left
        // unbalanced for the next cell.
        painter->restore();
        return;
    }
    // Selection wins over hover, so a selected row keeps its colour under the mouse.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, GridColor::Selected);
    else if (src.row() == m_nHoverRow)
        painter->fillRect(option.rect, GridColor::Hover);

    // item() returns null for a position that was never filled, hence the test. The order of the
    // branches sets the precedence: an icon hides a check box, a check box hides an animation, and
    // text appears when none of them applies.
    const QStandardItem* item = items->item(src.row(), src.column());
    const QVariant movie = index.data(ROLE_ANIMATION);
    if (item && !item->icon().isNull()) {
        DrawCellIcon(painter, option, item->icon());
    } else if (m_checkBoxHelper.IsCheckBoxColumn(src.model(), src.column())) {
        m_checkBoxHelper.Paint(painter, option.rect, src);
    } else if (movie.isValid() && !movie.isNull()) {
        DrawMovieFrame(painter, option.rect, movie);
    } else {
        QRect rect = option.rect;
        // Margins are taken off before the picture is placed, and DrawDecorationPixmap then moves
        // the left edge of rect, so plain text starts to the right of both.
        const QVariant margins = index.data(ROLE_CELL_MARGINS);
        if (margins.canConvert<QMargins>())
            rect = rect.marginsRemoved(margins.value<QMargins>());
        const QVariant decoration = index.data(Qt::DecorationRole);
        if (decoration.canConvert<QPixmap>() && !decoration.value<QPixmap>().isNull())
            DrawDecorationPixmap(painter, rect, index);
        if (index.data(ROLE_HTML_TEXT).toBool())
            DrawRichText(painter, option, index);
        else
            DrawCellText(painter, rect, index);
    }
    // Drawn last, so neither the band nor the content covers it. It runs from x = 0, not from the
    // cell's own left edge.
    painter->setPen(m_gridPen);
    painter->drawLine(QPoint(0, option.rect.bottom()), option.rect.bottomRight());
    painter->restore();
}

void UlvoTableDelegate::DrawCellIcon(QPainter* painter, const QStyleOptionViewItem& option, const QIcon& icon) const
{
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        return;
    PainterStyleGuard guard(painter, QFont::Normal, 12, QColor());
    const QPixmap pixmap = icon.pixmap(sizes.first(), QIcon::Normal, QIcon::Off);
    const QSize size = GridImageSize(pixmap);
    const QRect& cell = option.rect;
    // Half pixels round up here: a 16 x 16 picture in a cell of 100 x 29 is placed at 42, 7.
    const QPoint offset(qRound((cell.width() - size.width()) / 2.0), qRound((cell.height() - size.height()) / 2.0));
    painter->drawPixmap(QRect(cell.topLeft() + offset, size), pixmap);
}

// rect is changed for the caller. A picture 16 wide in a rect starting at x = 10 moves the left
// edge to 29, which leaves a gap of 3 before the text.
void UlvoTableDelegate::DrawDecorationPixmap(QPainter* painter, QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, QFont::Normal, 12, QColor());
    const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
    const QSize size = GridImageSize(pixmap);
    painter->drawPixmap(QRect(QPoint(rect.left(), rect.top() + (rect.height() - size.height()) / 2), size), pixmap);
    rect.setLeft(rect.left() + size.width() + 3);
}

// The font is set before anything is measured, since both the elision and the recorded size depend
// on it. A cell without an alignment is centred both ways, and one without a valid colour keeps
// the pen already set.
void UlvoTableDelegate::DrawCellText(QPainter* painter, QRect rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, QFont::Normal, 12, QColor());
    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant align = index.data(Qt::TextAlignmentRole);
    const int flags = align.isValid() ? align.toInt() : int(Qt::AlignHCenter | Qt::AlignVCenter);
    const QColor colour = index.data(Qt::ForegroundRole).value<QColor>();
    if (colour.isValid())
        painter->setPen(colour);
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.canConvert<QFont>() ? font.value<QFont>() : QFont());
    // Moving only the top edge up by 2 makes the rect 2 higher, so vertically centred text rises
    // by 1 pixel.
    if (flags & Qt::AlignVCenter)
        rect.setTop(rect.top() - 2);
    // The inset has to come before the elision below, which cuts the text to the remaining width.
    if (flags & Qt::AlignLeft)
        rect.setLeft(rect.left() + 3);
    const QString shown =
        painter->fontMetrics().elidedText(TextForWidth(text, rect.width()), Qt::ElideRight, rect.width());
    if (index.data(ROLE_UNDERLINE).toBool())
        SetPainterFontUnderline(painter, true);
    // The rect starts at 0, 0 and so records a size, not a place in the cell. It measures the
    // elided text, so the part cut off doesn't count. index.model() is const, so the write goes
    // through the view's model with an index made by it.
    if (index.data(ROLE_RECORD_TEXT_RECT).toBool() && m_pTableView && m_pTableView->model()) {
        const QFontMetrics metrics = painter->fontMetrics();
        const QModelIndex viewIndex = m_pTableView->model()->index(index.row(), index.column(), index.parent());
        m_pTableView->model()->setData(viewIndex, QRect(0, 0, metrics.horizontalAdvance(shown), metrics.height()),
                                       ROLE_HYPERLINK_RECT);
    }
    painter->drawText(rect, flags, shown);
}

void UlvoTableDelegate::DrawRichText(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QTextDocument document;
    document.setDefaultFont(option.font);
    QTextOption textOption;
    // ManualWrap breaks lines only where the text itself has a break.
    textOption.setWrapMode(option.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                            : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    document.setDefaultTextOption(textOption);
    document.setHtml(index.data(Qt::DisplayRole).toString());
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    context.palette = option.palette;
    // The document draws from its own origin, so the painter is moved to the cell, 4 pixels in and
    // 3 down, and put back afterwards.
    painter->save();
    painter->translate(option.rect.topLeft() + QPoint(4, 3));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

// Frames are shrunk but never enlarged: a 32 x 32 frame in a cell of 100 x 29 is drawn at 29 x 29,
// centred. A movie without a current frame draws nothing.
void UlvoTableDelegate::DrawMovieFrame(QPainter* painter, const QRect& rect, const QVariant& value) const
{
    auto* movie = value.value<QMovie*>();
    if (!movie)
        return;
    QPixmap pixmap = movie->currentPixmap();
    if (pixmap.isNull())
        return;
    QSize size = GridImageSize(pixmap);
    if (rect.width() < size.width() || rect.height() < size.height()) {
        pixmap = pixmap.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        size = pixmap.size();
    }
    painter->drawPixmap(CenterSizeInRect(rect, size), pixmap);
}
