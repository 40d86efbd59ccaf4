/*
 * Draws table header sections with an optional check icon, an elided title and a sort arrow, and
 * lets a click on the icon set a whole column. Painting runs from paintSection through
 * PaintSectionContent, which stores where the pieces landed in the model's header data;
 * mousePressEvent later reads the icon's place back from there. ToggleCheckAll pushes a state from
 * the header down to the cells, while dataChanged leads to UpdateHeaderChecks, which derives the
 * header's state from the cells. A property on the header keeps the second direction quiet while
 * the first one runs.
 */
#include "main/app/Camera/Attributes/CamBatchSearchHeaderView.h"

#include "gui/Window/Host/UlvoScaleInfo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSortFilterProxyModel>

namespace {
// Painting writes header data; unchanged values are left alone so no repaint follows.
void SetHeader(QAbstractItemModel* model, int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (model->headerData(section, orientation, role) != value)
        model->setHeaderData(section, orientation, value, role);
}
} // namespace

namespace {
// Set on the header while a click on its box writes the whole column.
const char* const kTogglingAll = "ulvoTogglingAll";
} // namespace

CamBatchSearchHeaderView::CamBatchSearchHeaderView(Qt::Orientation orientation, QWidget* parent, int modelType)
    : UlvoHeaderView(orientation, parent), m_nModelType(modelType)
{
    setSortIndicatorShown(false);
}

// The mark is stored in the header's current model, so the model has to be set first; without a
// header or a model nothing happens.
void CamBatchSearchHeaderView::SetHeaderSectionCheckable(QHeaderView* header, int section)
{
    if (header && header->model())
        header->model()->setHeaderData(section, header->orientation(), true, HEADER_ROLE_CHECKABLE);
}

// Walks the tree depth first, so children are written before their parent row's own cell.
void CamBatchSearchHeaderView::SetCheckRecursive(QAbstractItemModel* model, int column, const QModelIndex& parent,
                                                 int state)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        // Children are looked up under column 0, whichever column is being written. A row whose
        // own cell is skipped below has had its children written by then.
        const QModelIndex first = model->index(row, 0, parent);
        SetCheckRecursive(model, column, first, state);
        const QModelIndex cell = model->index(row, column, parent);
        if (!(cell.flags() & Qt::ItemIsEditable))
            continue;
        model->setData(cell, state, Qt::CheckStateRole);
        // A sort proxy orders its rows by the sort role, so the state is written under that role
        // too.
        if (auto* proxy = qobject_cast<QSortFilterProxyModel*>(model))
            model->setData(cell, state, proxy->sortRole());
    }
}

void CamBatchSearchHeaderView::ToggleCheckAll(QHeaderView* header, int section)
{
    QAbstractItemModel* model = header ? header->model() : nullptr;
    if (!model)
        return;
    const int rows = model->rowCount();
    const int current = model->headerData(section, header->orientation(), Qt::CheckStateRole).toInt();
    // Qt::Checked is 2 and a missing state reads as 0. With 5 rows, a current 0 or 1 becomes 2 and
    // a 2 becomes 0; with no rows the result is 0 whatever was there.
    const int state = current != Qt::Checked && rows > 0 ? Qt::Checked : Qt::Unchecked;
    // Every cell gets the same state and the header's own is set last: no recount per cell.
    header->setProperty(kTogglingAll, true);
    SetCheckRecursive(model, section, QModelIndex(), state);
    header->setProperty(kTogglingAll, false);
    model->setHeaderData(section, header->orientation(), state, Qt::CheckStateRole);
}

// Stops at the first unchecked cell. Cells without ItemIsUserCheckable do not count, and a partly
// checked one passes because only Unchecked fails. With no rows the answer is true, so
// UpdateHeaderChecks tests the row count itself.
bool CamBatchSearchHeaderView::IsAllChecked(const QAbstractItemModel* model, int column, const QModelIndex& parent)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex cell = model->index(row, column, parent);
        if ((cell.flags() & Qt::ItemIsUserCheckable) && cell.data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
            return false;
        if (!IsAllChecked(model, column, model->index(row, 0, parent)))
            return false;
    }
    return true;
}

void CamBatchSearchHeaderView::UpdateHeaderChecks(QHeaderView* header, const QModelIndex&, const QModelIndex&)
{
    QAbstractItemModel* model = header ? header->model() : nullptr;
    if (!model)
        return;
    for (int section = 0; section < header->count(); ++section) {
        // A hidden section keeps its last state until the first update after it is shown again.
        if (!model->headerData(section, header->orientation(), HEADER_ROLE_CHECKABLE).toBool() ||
            header->isSectionHidden(section))
            continue;
        const int state =
            model->rowCount() > 0 && IsAllChecked(model, section, QModelIndex()) ? Qt::Checked : Qt::Unchecked;
        // An unset state also reads as 0, the value of Qt::Unchecked, so the validity test makes
        // sure that a first Unchecked is still written.
        if (model->headerData(section, header->orientation(), Qt::CheckStateRole).toInt() != state ||
            !model->headerData(section, header->orientation(), Qt::CheckStateRole).isValid())
            model->setHeaderData(section, header->orientation(), state, Qt::CheckStateRole);
    }
}

// A property that was never set reads as false, so a header whose box has not been clicked yet
// gives false, as does a null one.
bool CamBatchSearchHeaderView::IsTogglingAll(const QHeaderView* header)
{
    return header && header->property(kTogglingAll).toBool();
}

void CamBatchSearchHeaderView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                           const QVector<int>& roles)
{
    UlvoHeaderView::dataChanged(topLeft, bottomRight, roles);
    // The base class still gets the change; only the recount is left out, which could otherwise
    // walk the whole tree 100 times for 100 written cells.
    if (!IsTogglingAll(this))
        UpdateHeaderChecks(this, topLeft, bottomRight);
}

void CamBatchSearchHeaderView::mousePressEvent(QMouseEvent* event)
{
    const int section = logicalIndexAt(event->pos());
    QAbstractItemModel* m = model();
    if (m && section >= 0) {
        const bool checkable = m->headerData(section, orientation(), HEADER_ROLE_CHECKABLE).toBool();
        const bool empty = m->headerData(section, orientation(), Qt::DisplayRole).toString().isEmpty();
        const QRect icon = m->headerData(section, orientation(), HEADER_ROLE_ICON_RECT).toRect();
        // A titled section takes the click only on the icon as last painted, an untitled one
        // anywhere. The stored rectangle and the event position share the viewport's coordinates.
        // A null rectangle means no icon was drawn, so the press goes on to the base class.
        if (checkable && (empty || (!icon.isNull() && icon.contains(event->pos())))) {
            ToggleCheckAll(this, section);
            return;
        }
    }
    UlvoHeaderView::mousePressEvent(event);
}

bool CamBatchSearchHeaderView::HasSectionCheckIcon(int section, const QSize& available) const
{
    const QVariant decoration = model()->headerData(section, orientation(), Qt::DecorationRole);
    const QSize icon = iconSize();
    // The 6 px are the gap after the icon: a 16 px icon needs 22 px of width, and with 21 px it is
    // left out rather than clipped.
    return !decoration.isNull() && decoration.canConvert<QIcon>() && icon.width() > 0 && icon.height() > 0 &&
           available.width() >= icon.width() + 6 && available.height() >= icon.height();
}

// Shares out the room by priority: arrow, then icon, then text. Of 100 px, the arrow takes 12 and
// a 16 px icon 22, gaps included, which leaves the text at most 66. The three out pointers must
// not be null.
QSize CamBatchSearchHeaderView::CalcSectionContentSize(const QSize& available, int section, bool* arrow, bool* icon,
                                                       QString* text) const
{
    QSize room = available;
    *arrow = isSortIndicatorShown() && sortIndicatorSection() == section;
    if (*arrow)
        room.rwidth() -= 12;
    *icon = HasSectionCheckIcon(section, room);
    if (*icon)
        room.rwidth() -= iconSize().width() + 6;
    const QString full = model()->headerData(section, orientation(), Qt::DisplayRole).toString();
    *text = fontMetrics().elidedText(full, Qt::ElideRight, qMax(0, room.width()));
    QSize size = fontMetrics().size(Qt::TextSingleLine, *text);
    // A title without width gives up its line height too, so an icon alone sets the height.
    if (size.width() == 0) {
        size = QSize(0, 0);
        text->clear();
    }
    int parts = text->isEmpty() ? 0 : 1;
    if (*icon) {
        size = QSize(size.width() + iconSize().width(), qMax(size.height(), iconSize().height()));
        ++parts;
    }
    if (*arrow) {
        size = QSize(size.width() + 6, qMax(size.height(), 6));
        ++parts;
    }
    // Gaps lie only between pieces: 66 px of text, 16 of icon and 6 of arrow make 88, and two gaps
    // bring that to 100.
    size.rwidth() += 6 * qMax(0, parts - 1);
    return size;
}

void CamBatchSearchHeaderView::PaintSectionContent(QPainter* painter, const QRect& rect, int section) const
{
    QAbstractItemModel* m = model();
    const QRect inner = rect.adjusted(12, 0, -12, 0);
    bool arrow = false;
    bool icon = false;
    QString text;
    const QSize size = CalcSectionContentSize(inner.size(), section, &arrow, &icon, &text);
    const QVariant alignValue = m->headerData(section, orientation(), Qt::TextAlignmentRole);
    const int alignment = alignValue.isValid() ? alignValue.toInt() : int(Qt::AlignCenter);
    // Centred unless the alignment says otherwise: 40 px of content in 100 px of room starts 30 px
    // in.
    int x = inner.left() + (inner.width() - size.width()) / 2;
    // QRect::right() is left + width - 1, hence the + 1 when aligning to the right edge; bottom()
    // works the same way.
    if (alignment & Qt::AlignLeft)
        x = inner.left();
    else if (alignment & Qt::AlignRight)
        x = inner.right() - size.width() + 1;
    int y = inner.top() + (inner.height() - size.height()) / 2;
    if (alignment & Qt::AlignTop)
        y = inner.top();
    else if (alignment & Qt::AlignBottom)
        y = inner.bottom() - size.height() + 1;
    QRect content(x, y, size.width(), size.height());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (arrow) {
        const QRect arrowRect(content.right() - 5, content.top() + (content.height() - 6) / 2, 6, 6);
        painter->drawPixmap(arrowRect, GetSortArrow(sortIndicatorOrder()));
        SetHeader(m, section, orientation(), arrowRect, HEADER_ROLE_ARROW_RECT);
        // Takes off the arrow and its gap, 6 + 6 px, so the text cannot run under the arrow.
        content.setRight(content.right() - 12);
    } else {
        SetHeader(m, section, orientation(), QRect(), HEADER_ROLE_ARROW_RECT);
    }
    if (icon) {
        const QSize is = iconSize();
        const int scale = GetImageScale();
        const bool checked = m->headerData(section, orientation(), Qt::CheckStateRole).toInt() == Qt::Checked;
        // The pixmap is fetched at the scaled size and drawn into the unscaled rectangle: at scale
        // 2 a 16 px icon is asked for at 32 px. The check state picks the icon's On or Off image.
        const QPixmap pixmap = m->headerData(section, orientation(), Qt::DecorationRole)
                                   .value<QIcon>()
                                   .pixmap(is * scale, QIcon::Normal, checked ? QIcon::On : QIcon::Off);
        const QRect iconRect(content.left(), content.top() + (content.height() - is.height()) / 2, is.width(),
                             is.height());
        painter->drawPixmap(iconRect, pixmap);
        SetHeader(m, section, orientation(), iconRect, HEADER_ROLE_ICON_RECT);
        content.setLeft(content.left() + is.width() + 6);
    } else {
        // Without this the place from an earlier, wider paint would stay, and mousePressEvent
        // would go on taking clicks there.
        SetHeader(m, section, orientation(), QRect(), HEADER_ROLE_ICON_RECT);
    }
    const QString full = m->headerData(section, orientation(), Qt::DisplayRole).toString();
    SetHeader(m, section, orientation(), text != full, HEADER_ROLE_ELIDED);
    if (!text.isEmpty()) {
        painter->drawText(content, alignValue.isValid() ? alignment : int(Qt::AlignCenter), text);
        SetHeader(m, section, orientation(), content, HEADER_ROLE_LABEL_RECT);
    }
    painter->restore();
}

void CamBatchSearchHeaderView::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    if (!model())
        return;
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(GetLinePen());
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    QRect inner = rect.adjusted(0, 1, 0, -1);
    // A section draws its own left edge unless it comes first on screen. The visual index decides,
    // so this still holds after sections are moved.
    if (visualIndex(section) != 0) {
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
        inner.setLeft(inner.left() + 1);
    }
    painter->setPen(QColor(0x36, 0x43, 0x4D));
    PaintSectionContent(painter, inner, section);
    painter->restore();
    // PaintSectionContent has just refreshed this role, so the tool tip has to be set after it. A
    // title that fits again gets an empty tip.
    const bool elided = model()->headerData(section, orientation(), HEADER_ROLE_ELIDED).toBool();
    if (orientation() == Qt::Horizontal)
        SetHeader(model(), section, orientation(),
                  elided ? model()->headerData(section, orientation(), Qt::DisplayRole).toString() : QString(),
                  Qt::ToolTipRole);
}
