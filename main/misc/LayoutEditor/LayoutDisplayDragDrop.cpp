// The drag-and-drop grid display: drops from the source list, swaps, drags out, and the
// placement of dropped items (doors and intercoms take a block of cells).
#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Widget/UlvoDragExec.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QSet>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cmath>

namespace {
// These format names connect the start of a drag with its handlers: FillDragMimeData writes the
// first two, and the drag and drop handlers test for them. A change on one side alone would make
// drops go unnoticed.
const char kScopeFormat[] = "DragScopeId";
const char kFromDisplay[] = "DragFromLayoutDisplay";
const char kFromSrcList[] = "DragFromSrcList";

int ColumnInt(const QTreeWidgetItem* item, int column)
{
    return item->data(column, Qt::EditRole).toInt();
}

QString ColumnText(const QTreeWidgetItem* item, int column)
{
    return item->data(column, Qt::EditRole).toString();
}

// Wraps QRect so that it can be kept in a QSet, which needs a qHash overload. The one below is
// found because it stands in the same namespace as this type.
struct RectKey
{
    QRect r;
    bool operator==(const RectKey& o) const { return r == o.r; }
};
inline uint qHash(const RectKey& k)
{
    // The shifts make the order of the values count, so swapping x and y usually gives another
    // hash. A collision costs just an extra comparison.
    return ::qHash(k.r.x()) ^ (::qHash(k.r.y()) << 1) ^ (::qHash(k.r.width()) << 2) ^ (::qHash(k.r.height()) << 3);
}
} // namespace

void FillDragMimeData(QMimeData* mime, const QString& text, const QByteArray& scopeId, const UlvoSrcKey& key)
{
    mime->setText(text);
    mime->setData(QLatin1String(kScopeFormat), scopeId);
    // The presence of this format marks the drag as coming from a display; its data is empty.
    mime->setData(QLatin1String(kFromDisplay), QByteArray());
    mime->setData(QStringLiteral("ItemType"), QByteArray::number(key.itemType));
    mime->setData(QStringLiteral("ItemHbId"), QByteArray::number(key.hbId));
    mime->setData(QStringLiteral("ItemId"), QByteArray::number(key.itemId));
    mime->setData(QStringLiteral("ItemSubId"), QByteArray::number(key.subId));
    mime->setData(QStringLiteral("ItemArchId"), QByteArray::number(key.archId));
}

// Runs the drag to its end before returning, so callers can set state beforehand and have finish
// clean up after the drop. The display counts as the target when the drop landed on it or on one
// of its child widgets; a drag without a target reports false. The QDrag takes ownership of the
// mime data.
void RunLayoutDisplayDrag(QWidget* display, QMimeData* mime, int itemCount,
                          const std::function<void(Qt::DropAction result, bool ontoDisplay)>& finish)
{
    auto* drag = new QDrag(display);
    drag->setMimeData(mime);
    QPixmap blank(1, 1);
    // The transparent pixel stands in for Qt's own drag picture, since the drag labels show what
    // is being moved.
    blank.fill(Qt::transparent);
    drag->setPixmap(blank);
    drag->setDragCursor(GetAppCursor(CURSOR_POINTING_HAND).pixmap(), Qt::MoveAction);
    UlvoDragLabels* labels = GetDragLabels();
    labels->StartDragLabel(itemCount);
    const Qt::DropAction result = ExecDrag(drag, Qt::MoveAction);
    QObject* target = drag->target();
    finish(result, target && (target == display || display->isAncestorOf(qobject_cast<QWidget*>(target))));
    labels->DeleteDragItem();
}

// Both this grid and the overlay use this as their entry check. The label state changes only for a
// drag that is let in.
bool AcceptScopedDragEnter(QDragEnterEvent* event, const QByteArray& scopeId)
{
    if (event->mimeData()->data(QLatin1String(kScopeFormat)) != scopeId) {
        event->ignore();
        return false;
    }
    event->acceptProposedAction();
    GetDragLabels()->SetDragItemState(1);
    return true;
}

DragDropLayoutDisplayWidget::DragDropLayoutDisplayWidget(QWidget* parent, LayoutEditForm* form,
                                                         LayoutEditStatusInfo* status)
    : LayoutDisplayBaseWidget(parent, form, status)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAcceptDrops(true);
    // Connects the full set of cells once, including those not in use, so that a layout type with
    // more cells needs no new connections. SlotPress drops presses from cells that are not in use.
    for (int i = 0; i < kCellCount; ++i)
        connect(GetCell(i), &LayoutGridLabel::SigPressed, this, &DragDropLayoutDisplayWidget::SlotPress);
}

bool DragDropLayoutDisplayWidget::IsPreviewOn() const
{
    return GetEditStatus() && GetEditStatus()->IsPreviewOn();
}

// Either code is enough. Such an item gets a block from FindBigItemBlock instead of a single cell.
bool DragDropLayoutDisplayWidget::IsBigItem(int itemType, int deviceType)
{
    return itemType == 2 || deviceType == 128;
}

QList<QTreeWidgetItem*> DragDropLayoutDisplayWidget::SelectedSourceItems() const
{
    return GetForm() && GetForm()->GetSrcList() ? GetForm()->GetSrcList()->GetSelectedItems()
                                                : QList<QTreeWidgetItem*>();
}

// Starts a drag when the pressed cell is in use, has a tooltip and holds a channel; otherwise the
// press does nothing.
void DragDropLayoutDisplayWidget::SlotPress()
{
    auto* cell = qobject_cast<LayoutGridLabel*>(sender());
    int index = -1;
    for (int i = 0; i < GetCellsInUse(); ++i)
        if (GetCell(i) == cell)
            index = i;
    // The index test has to come first: if the sender is not one of the cells, the pointer may be
    // null and must not be read.
    if (index < 0 || cell->toolTip().isEmpty() || !GetEditStatus())
        return;
    // Stored before the drag because dragMoveEvent and dropEvent of this same widget read it while
    // RunLayoutDisplayDrag is still running.
    m_nDragSrcLocation = index;
    const int channel = FindChnByLocation(index);
    if (channel < 0)
        return;
    const UlvoSrcKey key = ChnElementToSrcKey(GetEditStatus()->GetLayout().channels[channel]);
    auto* mime = new QMimeData;
    FillDragMimeData(mime, cell->GetGridText(), m_dragScopeId, key);
    RunLayoutDisplayDrag(this, mime, 1,
                         [this](Qt::DropAction result, bool ontoThis) { FinishCellDrag(result, ontoThis); });
}

// Removes the channel only when the item was moved to another place. A drop back onto this grid
// has already been dealt with by DropFromSelf, so doing it here too would lose the item.
void DragDropLayoutDisplayWidget::FinishCellDrag(Qt::DropAction result, bool ontoThisDisplay)
{
    if (result != Qt::MoveAction || ontoThisDisplay || !GetEditStatus())
        return;
    // Looked up by location again, because positions in the channel list may have changed while
    // the drag was running.
    const int channel = FindChnByLocation(m_nDragSrcLocation);
    if (channel >= 0)
        GetEditStatus()->GetLayout().channels.removeAt(channel);
    emit GetEditStatus()->SigUpdateUi();
    m_nDragSrcLocation = -1;
}

void DragDropLayoutDisplayWidget::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptScopedDragEnter(event, m_dragScopeId);
}

// Previews the drop with the same GetDropPlacements that DropFromSrcList uses. Items from the
// source list may replace occupied cells only if the target cell already holds a channel; an item
// dragged within the grid may always do so.
void DragDropLayoutDisplayWidget::dragMoveEvent(QDragMoveEvent* event)
{
    GetDragLabels()->MoveDragItem(this, event->pos());
    const LayoutEditStatusInfo* status = GetEditStatus();
    if (status && status->GetLayout().type != -2) {
        const QMimeData* mime = event->mimeData();
        const int target = GetCellIndexAt(event->pos());
        QList<DropPlacement> placements;
        if (target >= 0 && mime->hasFormat(QLatin1String(kFromDisplay))) {
            const int channel = FindChnByLocation(m_nDragSrcLocation);
            if (channel >= 0) {
                const ChnElement& e = status->GetLayout().channels[channel];
                placements = GetDropPlacements(target, {qMakePair(e.itemType, e.deviceType)}, true);
            }
        } else if (target >= 0 && mime->hasFormat(QLatin1String(kFromSrcList))) {
            QList<QPair<int, int>> items;
            for (const QTreeWidgetItem* item : SelectedSourceItems())
                items.append(
                    qMakePair(SrcKindToItemType(ColumnInt(item, SRC_COL_TYPE)), ColumnInt(item, SRC_COL_DEVICE_TYPE)));
            placements = GetDropPlacements(target, items, FindChnByLocation(target) >= 0);
        }
        // No target cell, or an unknown drag format, leaves the list empty, and that clears the
        // earlier highlight.
        HighlightDropCells(placements);
    }
    event->accept();
}

void DragDropLayoutDisplayWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    HighlightDropCells({});
    event->accept();
}

// For a drag that began in this grid, this runs before RunLayoutDisplayDrag returns. The source
// location is therefore still valid for DropFromSelf and is reset once the drop is done.
void DragDropLayoutDisplayWidget::dropEvent(QDropEvent* event)
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Drop event");
    const QMimeData* mime = event->mimeData();
    const LayoutEditStatusInfo* status = GetEditStatus();
    if (mime->hasFormat(QLatin1String(kFromDisplay))) {
        if (status && status->GetLayout().type != -2)
            DropFromSelf(event);
    } else if (mime->hasFormat(QLatin1String(kFromSrcList))) {
        DropFromSrcList(event);
    }
    HighlightDropCells({});
    m_nDragSrcLocation = -1;
}

void DragDropLayoutDisplayWidget::resizeEvent(QResizeEvent* event)
{
    UpdateLayoutAndText();
    LayoutDisplayBaseWidget::resizeEvent(event);
}

// Returns one placement per item in the same order, with found left false where there was no room.
// Blocks are placed first because they are harder to fit, and single cells then take what follows.
// In a 4 by 4 grid numbered row by row, a camera and a door dropped on cell 0 put the door on
// cells 0, 1, 4 and 5, and the camera in cell 2 if that is free.
QList<DropPlacement> DragDropLayoutDisplayWidget::GetDropPlacements(int target, const QList<QPair<int, int>>& items,
                                                                    bool replace) const
{
    QList<DropPlacement> placements;
    for (int i = 0; i < items.size(); ++i)
        placements.append(DropPlacement());
    int next = target;
    QRect occupied;
    for (int i = 0; i < items.size(); ++i) {
        if (!IsBigItem(items[i].first, items[i].second))
            continue;
        placements[i] = FindBigItemBlock(next, occupied);
        if (placements[i].found) {
            // A block can reach back before the target and so report a lower cell; qMax keeps the
            // search from moving backwards.
            next = qMax(next, placements[i].cell + 1);
            // The union is one bounding rectangle, so cells lying between two blocks are left out
            // for the remaining items as well.
            occupied = occupied.united(placements[i].rect);
        }
    }
    for (int i = 0; i < items.size(); ++i) {
        if (IsBigItem(items[i].first, items[i].second))
            continue;
        const int cell = FindNextFreeCell(next, replace, occupied);
        // The search only moves forward, so once one item finds no cell the later ones would not
        // either.
        if (cell < 0)
            break;
        placements[i] = {true, cell, GetCell(cell)->geometry()};
        next = cell + 1;
    }
    return placements;
}

// Cells with empty geometry were hidden by a merge and are passed over. With replace set, occupied
// cells count as free for the whole run of items, not just for the first.
int DragDropLayoutDisplayWidget::FindNextFreeCell(int start, bool replace, const QRect& occupied) const
{
    for (int i = qMax(0, start); i < GetCellsInUse(); ++i) {
        const LayoutGridLabel* cell = GetCell(i);
        const QRect g = cell->geometry();
        if (g.isEmpty() || g.intersects(occupied))
            continue;
        if (cell->GetGridText().isEmpty() || replace)
            return i;
    }
    return -1;
}

// Finds room for a block of about half the grid in each direction, as near to the anchor cell as
// possible. In a 3 by 3 grid of 300 by 300 pixels the block is 200 by 200. Anchor 4 takes cells 4,
// 5, 7 and 8. Anchor 8 has no room to its right or below, so the block shifts left and up onto the
// same cells and reports cell 4.
DropPlacement DragDropLayoutDisplayWidget::FindBigItemBlock(int anchor, const QRect& occupied) const
{
    const LayoutEditStatusInfo* status = GetEditStatus();
    int rows = 0;
    int columns = 0;
    if (!status || anchor < 0 || anchor >= GetCellsInUse() || !GetGridSize(status->GetLayout().type, rows, columns))
        return DropPlacement();
    const int cellWidth = width() / columns;
    const int cellHeight = height() / rows;
    if (cellWidth <= 0 || cellHeight <= 0)
        return DropPlacement();
    // Halves are rounded up: 5 columns give 3, 4 give 2, and 1 stays 1, so a block has at least
    // one cell.
    const int blockColumns = (columns + 1) / 2;
    const int blockRows = (rows + 1) / 2;
    const int blockWidth = blockColumns * cellWidth;
    const int blockHeight = blockRows * cellHeight;
    const QRect anchorGeometry = GetCell(anchor)->geometry();
    // A merged cell that is already large enough is used as it is, and no neighbour has to give
    // way.
    if (anchorGeometry.width() >= blockWidth && anchorGeometry.height() >= blockHeight)
        return {true, anchor, anchorGeometry};

    QList<QRect> candidates;
    // These are the shifts that keep the anchor cell inside the block, written relative to that
    // cell's top left corner.
    for (int i = 0; i < blockColumns; ++i)
        for (int j = 0; j < blockRows; ++j)
            candidates.append(QRect(-i * cellWidth, -j * cellHeight, blockWidth, blockHeight));
    const QPoint centre(cellWidth / 2, cellHeight / 2);
    const auto distance = [&centre](const QRect& r) {
        const qint64 dx = (r.left() + r.right()) / 2 - centre.x();
        const qint64 dy = (r.top() + r.bottom()) / 2 - centre.y();
        return dx * dx + dy * dy;
    };
    // The nearest centre comes first. With 100-pixel cells and a 2 by 2 block, the unshifted one
    // scores 4802, a shift in one direction 4901 and a shift in both 5000. On a tie the lower
    // block goes first, then the one further right, so shifting left is tried before shifting up.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const QRect& a, const QRect& b) {
        const qint64 da = distance(a);
        const qint64 db = distance(b);
        if (da != db)
            return da < db;
        if (a.y() != b.y())
            return a.y() > b.y();
        return a.x() > b.x();
    });

    // Neighbouring anchors produce the same rectangles; remembering them in their form before
    // growing avoids testing one twice.
    QSet<RectKey> tried;
    // When nothing fits around the anchor, the cells after it are tried in turn. Cells before it
    // do not serve as anchors, though a block may still reach over them.
    for (int g = anchor; g < GetCellsInUse(); ++g) {
        const QPoint origin = GetCell(g)->geometry().topLeft();
        for (const QRect& candidate : qAsConst(candidates)) {
            QRect block = candidate.translated(origin);
            if (!rect().contains(block))
                continue;
            if (tried.contains({block}))
                continue;
            tried.insert({block});
            // A merged cell must not be cut, so the block grows to take in each cell it overlaps
            // only in part. That growth can cut another cell, so the pass repeats until none is
            // cut.
            for (bool grew = true; grew;) {
                grew = false;
                for (int i = 0; i < GetCellsInUse(); ++i) {
                    const QRect cell = GetCell(i)->geometry();
                    if (!cell.isEmpty() && cell.intersects(block) && !block.contains(cell)) {
                        block = block.united(cell);
                        grew = true;
                    }
                }
            }
            if (block.intersects(occupied))
                continue;
            // Reports the lowest visible cell in the block. ApplyPlacements depends on this,
            // because it hides overlapped cells with higher indexes only.
            for (int i = 0; i < GetCellsInUse(); ++i)
                if (!GetCell(i)->geometry().isEmpty() && GetCell(i)->geometry().intersects(block))
                    return {true, i, block};
        }
    }
    return DropPlacement();
}

// Gives the chosen cell the placement's rectangle and hides the later cells it covers, removing
// their channels. A channel in the chosen cell itself stays, for the caller to replace. For a
// single-cell item the rectangle is the cell's own geometry, so nothing is hidden.
void DragDropLayoutDisplayWidget::ApplyPlacements(const QList<DropPlacement>& placements)
{
    LayoutEditStatusInfo* status = GetEditStatus();
    if (!status)
        return;
    LayoutData& layout = status->GetLayout();
    for (const DropPlacement& p : placements) {
        if (!p.found || p.cell < 0 || p.cell >= GetCellsInUse())
            continue;
        LayoutGridLabel* cell = GetCell(p.cell);
        cell->setFixedSize(p.rect.size());
        cell->move(p.rect.topLeft());
        for (int i = p.cell + 1; i < GetCellsInUse(); ++i) {
            LayoutGridLabel* other = GetCell(i);
            if (other->geometry().isEmpty() || !other->geometry().intersects(p.rect))
                continue;
            other->setFixedSize(0, 0);
            other->hide();
            const int channel = FindChnByLocation(i);
            if (channel >= 0)
                layout.channels.removeAt(channel);
        }
    }
    // Read from the cells after the last change, so the stored rectangles match what is on screen.
    GetPosListFromCells(layout.customRects, false, QSize());
}

// Fills the columns shared by the item types first; the switch then corrects those whose meaning
// depends on the type.
ChnElement DragDropLayoutDisplayWidget::CreateChnElement(const QTreeWidgetItem* item, int location)
{
    ChnElement e;
    const int kind = ColumnInt(item, SRC_COL_TYPE);
    e.itemType = SrcKindToItemType(kind);
    e.serverId = ColumnInt(item, SRC_COL_HBID);
    e.serverName = GetRecServerName(e.serverId);
    e.location = location;
    e.id = ColumnInt(item, SRC_COL_ID);
    e.recId = ColumnInt(item, SRC_COL_ID_ON_SERVER);
    e.deviceType = ColumnInt(item, SRC_COL_DEVICE_TYPE);
    e.mountName = ColumnText(item, SRC_COL_PARENT_NAME);
    e.name = ColumnText(item, SRC_COL_NAME);
    e.regionType = -1;
    switch (e.itemType) {
    case 0:
        e.status = ColumnInt(item, SRC_COL_STATUS);
        // The sub id column has two readings. With id 7 and sub id 3, kind 6 gives id 3 and
        // mountId 7, while the other kinds keep id 7 and store 3 as regionId.
        if (kind == 6) {
            e.id = ColumnInt(item, SRC_COL_SUB_ID);
            e.mountId = ColumnInt(item, SRC_COL_ID);
            e.status = 1;
        } else {
            e.regionId = ColumnInt(item, SRC_COL_SUB_ID);
            e.archId = ColumnInt(item, SRC_COL_ARCH_ID);
            // A region's row has its own name in the name column and the camera's in the parent
            // column, so the two are sorted out here.
            if (e.regionId > 0) {
                e.name = ColumnText(item, SRC_COL_PARENT_NAME);
                e.regionName = ColumnText(item, SRC_COL_NAME);
                e.regionType = ColumnInt(item, SRC_COL_REGION_TYPE);
            }
        }
        break;
    case 2:
        e.status = ColumnInt(item, SRC_COL_STATUS);
        e.rawId = ColumnInt(item, SRC_COL_DOOR_CAM_ID);
        e.rawServerId = ColumnInt(item, SRC_COL_DOOR_CAM_HBID);
        break;
    case 5:
        e.status = ColumnInt(item, SRC_COL_STATUS);
        e.rawId = ColumnInt(item, SRC_COL_PAIRED_CAM);
        // The paired camera's server is read from the item's own server column, unlike case 2,
        // which has a separate column for it.
        e.rawServerId = ColumnInt(item, SRC_COL_HBID);
        break;
    default:
        e.status = 1;
        break;
    }
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Element.Type(%d)", e.itemType);
    if (e.itemType == 3) {
        const JsonValuePtr group = item->data(SRC_COL_CAM_LIST, Qt::EditRole).value<JsonValuePtr>();
        const int size = group ? int(group->size()) : 0;
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "pGrpData->size(%d)", size);
        // A missing list or a value that is not an array leaves groupCams empty.
        if (group && group->isArray()) {
            for (Json::ArrayIndex i = 0; i < group->size(); ++i) {
                const Json::Value& cam = (*group)[i];
                ChnElement c;
                c.serverId = IntInRange(cam["hbId"], 0);
                c.id = IntInRange(cam["id"], 0);
                const int onServer = IntInRange(cam["camIdOnRecServer"], 0);
                // With hbId 3, id 40 and camIdOnRecServer 8, recId is 8. With hbId 0 there is no
                // separate server id to use, so recId is 40.
                c.recId = c.serverId != 0 ? onServer : c.id;
                c.status = IntInRange(cam["status"], 0);
                c.itemType = 0;
                e.groupCams.append(c);
            }
        }
    }
    return e;
}

// Places the selected items from the target cell on and stores a channel for each one that found
// room; the others are left out. Without a target cell or a selection it returns early and the
// event is not accepted.
void DragDropLayoutDisplayWidget::DropFromSrcList(QDropEvent* event)
{
    LayoutEditStatusInfo* status = GetEditStatus();
    const int target = GetCellIndexAt(event);
    const QList<QTreeWidgetItem*> items = SelectedSourceItems();
    if (!status || target < 0 || items.isEmpty())
        return;
    const bool replace = FindChnByLocation(target) >= 0;
    QList<QPair<int, int>> kinds;
    for (const QTreeWidgetItem* item : items)
        kinds.append(qMakePair(SrcKindToItemType(ColumnInt(item, SRC_COL_TYPE)), ColumnInt(item, SRC_COL_DEVICE_TYPE)));
    const QList<DropPlacement> placements = GetDropPlacements(target, kinds, replace);
    // Has to run before the elements are stored: it removes the channels of covered cells, so the
    // lookups below see the list as it is after that.
    ApplyPlacements(placements);
    LayoutData& layout = status->GetLayout();
    for (int i = 0; i < items.size(); ++i) {
        if (!placements[i].found)
            continue;
        const ChnElement element = CreateChnElement(items[i], placements[i].cell);
        // Looked up afresh for each item, since the list grows in this loop. A channel already in
        // the cell is overwritten, which keeps one channel per location.
        const int existing = FindChnByLocation(placements[i].cell);
        if (existing >= 0)
            layout.channels[existing] = element;
        else
            layout.channels.append(element);
        if (status->IsPreviewOn())
            RequestChnPreview(element);
    }
    UpdateLayoutAndText();
    emit status->SigUpdateUi();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Swaps two cells: dragging from 2 to 5 sends the channel at 2 to 5 and the one at 5, if there is
// one, to 2. A drop on the starting cell changes nothing but is still accepted.
void DragDropLayoutDisplayWidget::DropFromSelf(QDropEvent* event)
{
    LayoutEditStatusInfo* status = GetEditStatus();
    const int target = GetCellIndexAt(event);
    if (status && target >= 0 && target != m_nDragSrcLocation) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "LocalDrop: move item from [%d] to [%d]", m_nDragSrcLocation,
                 target);
        LayoutData& layout = status->GetLayout();
        const LayoutData before = layout;
        // Both channels are found before either is moved. After the first change two channels
        // share the target location, and a lookup could return the wrong one.
        const int moved = FindChnByLocation(m_nDragSrcLocation);
        const int displaced = FindChnByLocation(target);
        if (moved >= 0)
            layout.channels[moved].location = target;
        if (displaced >= 0)
            layout.channels[displaced].location = m_nDragSrcLocation;
        bool placed = true;
        // RelocateBigItem takes a channel out and appends it, which shifts the list, so both calls
        // look up their index by location instead of reusing the ones above.
        if (moved >= 0)
            placed = RelocateBigItem(FindChnByLocation(target));
        if (placed && displaced >= 0)
            placed = RelocateBigItem(FindChnByLocation(m_nDragSrcLocation));
        // A door or intercom that finds no block where it lands would be saved at no cell:
        // the swap is undone instead.
        if (!placed)
            layout = before;
        // A relocation may have resized cells before the swap was undone. Restoring the data does
        // not touch the widgets, so the display is refreshed in both cases.
        UpdateLayoutAndText();
        emit status->SigUpdateUi();
    }
    event->accept();
}

// Returns false only when a big item finds no block. A bad index or an item that fits in one cell
// needs no move and counts as success.
bool DragDropLayoutDisplayWidget::RelocateBigItem(int channelIndex)
{
    LayoutEditStatusInfo* status = GetEditStatus();
    if (!status || channelIndex < 0 || channelIndex >= status->GetLayout().channels.size())
        return true;
    LayoutData& layout = status->GetLayout();
    if (!IsBigItem(layout.channels[channelIndex].itemType, layout.channels[channelIndex].deviceType))
        return true;
    const DropPlacement placement = FindBigItemBlock(layout.channels[channelIndex].location, QRect());
    if (!placement.found)
        return false;
    // The channel is taken out first, because ApplyPlacements removes the channels of covered
    // cells. An item dropped on cell 8 whose block starts at cell 4 would otherwise be deleted
    // along with cell 8. It is put back at the block's own cell afterwards.
    ChnElement channel = layout.channels.takeAt(channelIndex);
    ApplyPlacements({placement});
    channel.location = placement.cell;
    layout.channels.append(channel);
    return true;
}

void DragDropLayoutDisplayWidget::HighlightDropCells(const QList<DropPlacement>& placements)
{
    // Clears the full set of cells, so a mark on a cell that has since gone out of use does not
    // remain.
    for (int i = 0; i < kCellCount; ++i)
        GetCell(i)->SetDropTarget(false);
    for (const DropPlacement& p : placements) {
        if (!p.found || p.cell < 0 || p.cell >= GetCellsInUse())
            continue;
        // Equal sizes mean the item fits the cell as it stands. Otherwise the cells its block
        // would cover are marked, starting at the placement's cell because that is the lowest one
        // in the block.
        if (p.rect.size() == GetCell(p.cell)->size()) {
            GetCell(p.cell)->SetDropTarget(true);
            continue;
        }
        for (int i = p.cell; i < GetCellsInUse(); ++i)
            if (GetCell(i)->geometry().intersects(p.rect))
                GetCell(i)->SetDropTarget(true);
    }
}
