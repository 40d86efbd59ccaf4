/*
 * Lists cameras and camera groups, with the regions of a fisheye as rows below it, and folds them
 * on a click. The roles set by AddDevice and FormatItem drive the rest: they decide icon,
 * indentation, parent row and what a fold takes along. Folded rows leave the list and wait in
 * HiddenItems under their heading item. While rows are appended, NoteRow remembers the latest
 * possible parents, which spares a walk up the list for each new row.
 */
#include "gui/ComboBox/SrcCombo/CamTreeComboBox.h"

#include "gui/ComboBox/SrcCombo/CamTreeRows.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"

#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <cmath>

namespace {
// Leading spaces keep the row text clear of the icon and arrow, which the delegate paints over the
// left edge of the row.
const QString kFive = QStringLiteral("     ");
const QString kSeven = QStringLiteral("       ");
const QString kNine = QStringLiteral("         ");
const int kArrowAreaWidth = 24;

UlvoDevInfo DevOf(const QModelIndex& index)
{
    return index.data(Qt::UserRole).value<UlvoDevInfo>();
}

bool IsSeparatorItem(const QListWidgetItem* item)
{
    return item && item->data(UlvoTreeComboBox::SeparatorRole).toBool();
}

// Centres vertically only; x is the offset from the row's left edge. A 32 pixel high image at
// scale 2 is drawn 16 high, and in a 24 high row it starts 4 below the top.
void DrawCentred(QPainter* painter, const QRect& row, int x, const QString& path)
{
    const QPixmap pixmap(ScalePath(path));
    if (pixmap.isNull())
        return;
    const int scale = qMax(1, GetImageScale());
    const QSize size(int(std::lround(double(pixmap.width()) / scale)),
                     int(std::lround(double(pixmap.height()) / scale)));
    // Saved and restored so that the render hint does not carry over to what is painted next.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRect(QPoint(row.left() + x, row.top() + (row.height() - size.height()) / 2), size), pixmap);
    painter->restore();
}
} // namespace

QString CamTreeComboBoxDelgate::GetDeviceIconPath(const QModelIndex& index, bool hovered)
{
    const UlvoDevInfo dev = DevOf(index);
    if (dev.mountId > 0 && index.data(CamTreeComboBox::GroupRowRole).toBool())
        return GetTreeIconPath(QStringLiteral("mount"), hovered ? QStringLiteral("hover") : QStringLiteral("normal"));
    if (dev.stmFisheyeType != 0) {
        const int regionType = index.data(CamTreeComboBox::RegionTypeRole).toInt();
        // -1 marks the fisheye's own row. AddDevice sets it explicitly, because an unset role
        // would read as 0 and pass for a region type.
        if (regionType != -1)
            return GetFisheyeIconPath(dev.camStatus, regionType, hovered);
        return GetCameraIconPath(dev.camStatus, 8, hovered);
    }
    return GetCameraIconPath(dev.camStatus, dev.deviceType, hovered);
}

bool CamTreeComboBoxDelgate::HasArrow(const QModelIndex& index)
{
    return index.data(CamTreeComboBox::GroupRowRole).toBool() || index.data(CamTreeComboBox::HasRegionsRole).toBool();
}

int CamTreeComboBoxDelgate::IconX(const QModelIndex& index)
{
    // The arrow is drawn from x 4, so the icon of a foldable row has to start further right than
    // the 8 of a plain row.
    if (HasArrow(index))
        return 22;
    return index.data(CamTreeComboBox::MemberRowRole).toBool() ? 26 : 8;
}

void CamTreeComboBoxDelgate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // The base class paints background and text first; drawn earlier, the icons would be covered.
    QStyledItemDelegate::paint(painter, option, index);
    const bool hovered =
        option.state.testFlag(QStyle::State_MouseOver) || index.data(CamTreeComboBox::HoverMarkRole).toBool();
    DrawCentred(painter, option.rect, IconX(index), GetDeviceIconPath(index, hovered));
    if (HasArrow(index)) {
        const bool collapsed = index.data(UlvoTreeComboBox::CollapsedRole).toBool();
        const QString arrow = collapsed ? QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_right_%1.png")
                                        : QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_down_%1.png");
        // arg fills in %1 only; the %x stays in the path that is passed to ScalePath.
        DrawCentred(painter, option.rect, 4, arrow.arg(hovered ? QStringLiteral("hover") : QStringLiteral("normal")));
    }
}

CamTreeComboBox::CamTreeComboBox(QWidget* parent, QWidget* popupParent) : UlvoTreeComboBox(parent, popupParent)
{
    // The view does not own its delegate; the box as parent deletes it.
    GetList()->setItemDelegate(new CamTreeComboBoxDelgate(this));
}

void CamTreeComboBox::AddDevice(const UlvoDevInfo& dev, bool isMember, bool enabled)
{
    QListWidget* list = GetList();
    const QList<CamTreeRow> rows = BuildCamTreeRows(dev);
    const QVariant value = QVariant::fromValue(dev);
    // Done before the row is added, when count() is still the index the new row will get. It uses
    // the caller's isMember, which is replaced below for a fisheye.
    if (GetCommittedIndex() == -1 && isMember)
        SetCommittedIndex(list->count());

    auto* item = new QListWidgetItem(kFive + dev.name);
    item->setToolTip(rows.first().toolTip);
    item->setData(Qt::UserRole, value);
    item->setData(MemberRowRole, false);
    if (dev.stmFisheyeType != 0) {
        const bool hasRegions = rows.size() > 1;
        item->setData(HasRegionsRole, hasRegions);
        item->setData(RegionTypeRole, -1);
        // A fisheye with regions becomes a heading, one without becomes a plain row, whatever the
        // caller passed.
        isMember = !hasRegions;
    }
    // The item must be in the list before FormatItem, which fetches it by row, and must already
    // have HasRegionsRole, which FormatItem reads.
    list->addItem(item);
    FormatItem(list->count() - 1, dev.name, isMember);
    UpdateItem(list->count() - 1, enabled, false);

    // Row 0 is the device itself, added above. The regions carry the same device value, so only
    // RegionTypeRole tells them apart.
    for (int i = 1; i < rows.size(); ++i) {
        auto* region = new QListWidgetItem(kFive + rows[i].name);
        region->setToolTip(rows[i].toolTip);
        region->setData(Qt::UserRole, value);
        region->setData(MemberRowRole, true);
        region->setData(RegionTypeRole, rows[i].regionType);
        list->addItem(region);
        FormatItem(list->count() - 1, rows[i].name, true);
        UpdateItem(list->count() - 1, enabled, false);
    }
}

void CamTreeComboBox::FormatItem(int row, const QString& text, bool isMember)
{
    if (!IsTreeStyle())
        return;
    QListWidget* list = GetList();
    QListWidgetItem* item = list->item(row);
    if (!item)
        return;
    // Only for the last row can the noted parents be used; reformatting an earlier row walks up
    // the list instead.
    const bool appended = row == list->count() - 1;
    if (!isMember) {
        QFont bold = list->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setText(kNine + text);
        // A fisheye heading is not marked as a group: it folds by its arrow only, and it is a
        // parent for its regions only.
        if (!item->data(HasRegionsRole).toBool())
            item->setData(GroupRowRole, true);
    } else if (!IsCollapsible()) {
        item->setText(kSeven + text);
    } else if (appended ? GroupOfAppendedRow(row, item->data(MemberRowRole).toBool()) : GetGroupItem(item)) {
        item->setText(kNine + text);
        // ToggleGroupAt folds the unbroken run of rows with this role below a heading.
        item->setData(MemberRowRole, true);
    } else {
        item->setText(kFive + text);
    }
    // Comes last because NoteRow reads the roles set above, and because a row must not be found as
    // its own parent.
    if (appended)
        NoteRow(row);
}

// With a group in row 0 and a fisheye with regions in row 1, a region appended as row 2 gets row
// 1, and a plain camera appended as row 3 gets row 0.
QListWidgetItem* CamTreeComboBox::GroupOfAppendedRow(int row, bool member)
{
    // m_nNotedRows is the number of rows examined from the top, so it equals the new row's index
    // when all rows above were noted in turn.
    if (m_nNotedRows != row) {
        // Rows came otherwise than by appends: note the rows above it once.
        m_nNotedRows = 0;
        m_nLastGroupRow = -1;
        m_nLastGroupOrRegionsRow = -1;
        while (m_nNotedRows < row)
            NoteRow(m_nNotedRows);
    }
    const int group = member ? m_nLastGroupOrRegionsRow : m_nLastGroupRow;
    return group >= 0 ? GetList()->item(group) : nullptr;
}

void CamTreeComboBox::NoteRow(int row)
{
    // Rows are noted strictly in order; one that is out of turn is left for the recount in
    // GroupOfAppendedRow.
    if (m_nNotedRows != row)
        return;
    m_nNotedRows = row + 1;
    QListWidgetItem* item = GetList()->item(row);
    // The same rows GetGroupItem stops at.
    if (!item || IsSeparatorItem(item))
        return;
    if (item->data(GroupRowRole).toBool()) {
        m_nLastGroupRow = row;
        m_nLastGroupOrRegionsRow = row;
    } else if (item->data(HasRegionsRole).toBool()) {
        m_nLastGroupOrRegionsRow = row;
    }
}

QListWidgetItem* CamTreeComboBox::GetGroupItem(QListWidgetItem* item) const
{
    QListWidget* list = GetList();
    const bool member = item && item->data(MemberRowRole).toBool();
    // Starts at the item itself, so a group row returns itself. An item that is not in the list,
    // such as a folded one, has row -1 and gets null.
    for (int row = list->row(item); row >= 0; --row) {
        QListWidgetItem* candidate = list->item(row);
        if (IsSeparatorItem(candidate))
            continue;
        if (member && candidate->data(HasRegionsRole).toBool())
            return candidate;
        if (candidate->data(GroupRowRole).toBool())
            return candidate;
    }
    return nullptr;
}

void CamTreeComboBox::ToggleGroupAt(const QPoint& globalPos)
{
    QListWidget* list = GetList();
    // An earlier toggle may have left the signals blocked; a click that folds nothing must leave
    // them on.
    list->blockSignals(false);
    const QPoint pos = list->viewport()->mapFromGlobal(globalPos);
    QListWidgetItem* group = list->itemAt(pos);
    if (!IsPopupVisible() || !group || IsSeparatorItem(group))
        return;
    const bool groupRow = group->data(GroupRowRole).toBool();
    const bool fisheye = group->data(HasRegionsRole).toBool();
    if (!groupRow && !fisheye)
        return;
    // A group row folds wherever it is clicked, a fisheye only on its arrow: x 10 folds it, x 24
    // does not.
    if (!groupRow && pos.x() >= kArrowAreaWidth)
        return;
    // Still blocked on return, so listeners hear neither the row changes nor what follows, until
    // SlotUnBlockListWidgetSignal or the next toggle.
    list->blockSignals(true);
    const int row = list->row(group);
    auto& hidden = HiddenItems();
    if (group->data(CollapsedRole).toBool()) {
        const QList<QListWidgetItem*> held = hidden.take(group);
        // Put back in their old order: below a heading in row 4, three held rows become rows 5, 6
        // and 7.
        for (int i = 0; i < held.size(); ++i)
            list->insertItem(row + 1 + i, held.at(i));
        group->setData(CollapsedRole, false);
    } else {
        QList<QListWidgetItem*>& held = hidden[group];
        // Taking a row moves the next one up, so row + 1 is read each time. takeItem gives up
        // ownership, and the held list is then what keeps the items reachable.
        while (QListWidgetItem* next = list->item(row + 1)) {
            if (!next->data(MemberRowRole).toBool())
                break;
            held.append(list->takeItem(row + 1));
        }
        group->setData(CollapsedRole, true);
    }
    UpdatePopupGeometry();
}

void CamTreeComboBox::SlotUnBlockListWidgetSignal()
{
    GetList()->blockSignals(false);
}

void CamTreeComboBox::OnQEvent(QObject* target, QEvent* event)
{
    UlvoTreeComboBox::OnQEvent(target, event);
    auto* list = qobject_cast<QListWidget*>(target);
    if (!list || !event || !list->currentItem())
        return;
    // When the popup shows, the current row is painted as hovered; once the mouse enters, the mark
    // goes and the real hover state takes over.
    if (event->type() == QEvent::Enter)
        list->currentItem()->setData(HoverMarkRole, false);
    else if (event->type() == QEvent::Show)
        list->currentItem()->setData(HoverMarkRole, true);
}

int CamTreeComboBox::FindData(const QVariant& value) const
{
    if (value.userType() != qMetaTypeId<UlvoDevInfo>())
        return -1;
    const UlvoDevInfo wanted = value.value<UlvoDevInfo>();
    QListWidget* list = GetList();
    for (int row = 0; row < list->count(); ++row) {
        const QVariant data = list->item(row)->data(Qt::UserRole);
        if (data.userType() != qMetaTypeId<UlvoDevInfo>())
            continue;
        const UlvoDevInfo dev = data.value<UlvoDevInfo>();
        // These three ids identify a device; name and status may differ. A fisheye's own row is
        // met before its regions, and folded rows are not searched.
        if (dev.camIdOnRecServer == wanted.camIdOnRecServer && dev.ownerHbId == wanted.ownerHbId &&
            dev.mountId == wanted.mountId)
            return row;
    }
    return -1;
}

UlvoDevInfo CamTreeComboBox::CurrentDev() const
{
    const QVariant data = CurrentData();
    // Without a current device this is a default-constructed one, so callers need no null check.
    return data.userType() == qMetaTypeId<UlvoDevInfo>() ? data.value<UlvoDevInfo>() : UlvoDevInfo();
}

int CamTreeComboBox::GetCurrentRegionType() const
{
    if (CurrentDev().stmFisheyeType == 0)
        return -1;
    QListWidgetItem* item = GetList()->item(CurrentIndex());
    // -1 stands for the whole fisheye, and also for a camera that is not a fisheye or no current
    // row.
    return item ? item->data(RegionTypeRole).toInt() : -1;
}

QString CamTreeComboBox::GetCurrentCamName() const
{
    QListWidgetItem* item = GetList()->item(CurrentIndex());
    if (!item)
        return QString();
    // Taken from the tool tip because the row text is indented and the stored device of a region
    // row is the whole fisheye.
    return CamNameFromToolTip(item->toolTip(), CurrentDev().camStatus);
}

FisheyeMultiViewInfo CamTreeComboBox::CreateMultiViewInfo() const
{
    FisheyeMultiViewInfo info;
    // With nothing selected this works on a default device and region type -1.
    FillMultiViewInfo(CurrentDev(), GetCurrentRegionType(), info);
    return info;
}
