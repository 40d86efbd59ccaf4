/*
 * Sets up the wallpaper grid and paints its cells and the picker's category rows. The grid fixes
 * the cell size, and the delegates work out their positions from the rectangle they are given and
 * take image and text from the model's roles. Both delegates share the two highlight colours, and
 * selection wins over hovering.
 */
#include "main/desktop/Options/ImageGridView.h"
#include "gui/Window/Host/UlvoScaleInfo.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace {
const QColor kSelected(QStringLiteral("#D5E5EE"));
const QColor kHovered(QStringLiteral("#DFEBF2"));
} // namespace

ImageGridView::ImageGridView(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new ImageGridViewDelegate(this));
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The scroll bar has a context menu of its own, so it needs the same policy as the grid.
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::NoFocus);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
}

ImageGridViewDelegate::ImageGridViewDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ImageGridViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
    // The last row may have cells without an item, such as two after six images in fours; these
    // get no highlight either.
    if (pixmap.isNull())
        return;
    // Leaves a gap to the next cell: of 146 x 170, 138 x 164 are painted.
    const QRect cell = option.rect.adjusted(0, 0, -8, -6);
    painter->save();
    if (option.state & QStyle::State_Selected)
        painter->fillRect(cell, kSelected);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(cell, kHovered);
    const QPixmap shown = pixmap.scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Centred across, with the lower edge at a fixed height above the name. In a cell at 0, 0 an
    // image of 120 x 80 lands at x 9, y 48, and one of 120 x 120 at x 9, y 8.
    const QPoint topLeft(cell.left() + (cell.width() - shown.width()) / 2, cell.bottom() - 35 - shown.height());
    painter->drawPixmap(topLeft, shown);
    painter->setPen(QColor(QStringLiteral("#36434D")));
    painter->drawText(QRect(cell.left() + 9, cell.bottom() - 24, 120, 16), Qt::AlignCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

ImageCategListDelegate::ImageCategListDelegate(QObject* parent) : UlvoAddDelListViewDelegate(parent) {}

void ImageCategListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    painter->save();
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, kSelected);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, kHovered);
    const QString name = index.row() == 0 ? QStringLiteral("my_images") : QStringLiteral("default_wallpaper");
    const QPixmap icon(ScalePath(QStringLiteral(":/Options/images/%x/ImageSelector/icon_indicator_%1.png")).arg(name));
    // Scaled to device pixels, 32 x 32 at a ratio of 2, so that it stays sharp in its 16 x 16
    // place.
    if (!icon.isNull())
        painter->drawPixmap(QRect(option.rect.left() + 8, option.rect.top() + 6, 16, 16),
                            icon.scaled(16 * icon.devicePixelRatio(), 16 * icon.devicePixelRatio(), Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
    // The icon ends at 24 and the text starts 10 after it; a row 176 wide leaves 134 for the text.
    const QRect textRect = option.rect.adjusted(34, 0, -8, 0);
    const QString text =
        option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}
