/*
 * Edits which doors an access rule covers, as a tick list in a DoorApplyPicker. SetData reads the
 * rule's door ids from field 263 and asks for the door list, ListDoorCallback builds a row per
 * door and ticks the rule's own, and GetData writes the ids back in the same comma form.
 * m_committed is the state that IsDirty compares with, and m_unlisted holds the rule's doors that
 * have no row, so that a save does not lose them. SigListDone tells when the list has arrived or
 * failed.
 */
#include "main/app/Door/AccessRule/DoorAccessRuleEditDoor.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorApplyPicker.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMargins>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const int kMarginsRole = ROLE_CELL_MARGINS;
const int kDoorIdRole = 257;
} // namespace

DoorAccessRuleEditDoor::DoorAccessRuleEditDoor(QWidget* parent) : QWidget(parent)
{
    m_pPicker = new DoorApplyPicker({GetText(3490), GetText(3631), GetText(393), GetText(3376), GetText(485)}, this);
    m_pPicker->SetPreviewShowsTickedOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pPicker);
}

QStandardItemModel* DoorAccessRuleEditDoor::GetModel() const
{
    return m_pPicker->GetModel();
}

UlvoProxyModel* DoorAccessRuleEditDoor::GetProxy() const
{
    return m_pPicker->GetProxy();
}

UlvoFilterTextBar* DoorAccessRuleEditDoor::GetFilterBox() const
{
    return m_pPicker->GetFilterBox();
}

UlvoTickButton* DoorAccessRuleEditDoor::GetEditEntry() const
{
    return m_pPicker->GetEditEntry();
}

UlvoTickButton* DoorAccessRuleEditDoor::GetPreviewEntry() const
{
    return m_pPicker->GetPreviewEntry();
}

void DoorAccessRuleEditDoor::SetData(const DoorAccessRuleData& data)
{
    m_committed.clear();
    for (const QString& part : data.value(263).toString().split(QLatin1Char(',')))
        m_committed.insert(part.toInt());
    // An empty text splits into one empty part, and toInt() gives 0 for that and for anything that
    // is no number, so 0 never counts as a door: "3,,x,7" leaves 3 and 7.
    m_committed.remove(0);
    // Until the list arrives no row stands for these doors, so all of them count as unlisted and
    // GetData() still returns them.
    m_unlisted = m_committed;
    m_blListing = true;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("ListDoor"), 1, GetHbIdByWidget(this),
               Json::Value(),
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorAccessRuleEditDoor>(this, &DoorAccessRuleEditDoor::ListDoorCallback)));
}

void DoorAccessRuleEditDoor::ListDoorCallback(bool ok, const Json::Value& data)
{
    m_blListing = false;
    // A failed list keeps the rule's doors (and the rows shown) and says so: read as "no
    // doors" it would drop every door from the rule at the next save.
    if (!ok || !data.isArray() || data.isNull()) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Failed to list the doors of access rules");
        UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        m_pPicker->ShowTableOrHint();
        emit SigListDone(false, GetErrorMsg(data));
        return;
    }
    GetModel()->removeRows(0, GetModel()->rowCount());
    QSet<int> listed;
    for (const Json::Value& door : data) {
        const auto getter = DoorController::Door::MakeGetter(door);
        const int id = getter(DoorController::Door::ROLE_ID).toInt();
        listed.insert(id);
        auto* name = new QStandardItem(getter(DoorController::Door::ROLE_NAME).toString());
        name->setData(id, kDoorIdRole);
        name->setData(int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        name->setData(QVariant::fromValue(QMargins(4, 0, 0, 0)), kMarginsRole);
        name->setEditable(false);
        auto* apply = new QStandardItem;
        // The tick is a bool in the display role of column 1, where GetCheckedDoorIds() reads it
        // together with the id set on the same cell.
        apply->setData(m_committed.contains(id), Qt::DisplayRole);
        apply->setData(id, kDoorIdRole);
        apply->setEditable(false);
        GetModel()->appendRow({name, apply});
    }
    // With rule doors 3, 7, 9 and listed doors 3, 7, 8, this leaves 9. Rows 3 and 7 are ticked, so
    // RuleDoorIds() again gives 3, 7, 9. It must be set before Commit(), which takes that union as
    // the clean state.
    m_unlisted = m_committed - listed;
    Commit();
    m_pPicker->ShowTableOrHint();
    emit SigListDone(true, QString());
}

QSet<int> DoorAccessRuleEditDoor::GetCheckedDoorIds() const
{
    QSet<int> ids;
    for (int row = 0; row < GetModel()->rowCount(); ++row) {
        const QModelIndex cell = GetModel()->index(row, 1);
        if (cell.data(Qt::DisplayRole).toBool())
            ids.insert(cell.data(kDoorIdRole).toInt());
    }
    return ids;
}

QSet<int> DoorAccessRuleEditDoor::RuleDoorIds() const
{
    return GetCheckedDoorIds() | m_unlisted;
}

DoorAccessRulePageData DoorAccessRuleEditDoor::GetData() const
{
    QList<int> ids = RuleDoorIds().values();
    // A QSet has no fixed order; sorting makes the same doors always give the same text, such as
    // "3,7,9".
    std::sort(ids.begin(), ids.end());
    QStringList parts;
    for (int id : ids)
        parts << QString::number(id);
    return {{263, parts.join(QLatin1Char(','))}};
}

bool DoorAccessRuleEditDoor::Validate()
{
    // Doors without a row count too, so a rule whose only doors are missing from the list still
    // passes.
    if (!RuleDoorIds().isEmpty())
        return true;
    UlvoMsgWidget::ShowMsgBox(this, GetText(3647), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    return false;
}

bool DoorAccessRuleEditDoor::IsDirty()
{
    // Compares sets, so ticking a door and unticking it again leaves the page clean.
    return RuleDoorIds() != m_committed;
}

bool DoorAccessRuleEditDoor::IsDefault()
{
    return RuleDoorIds().isEmpty();
}

void DoorAccessRuleEditDoor::Commit()
{
    m_committed = RuleDoorIds();
}

void DoorAccessRuleEditDoor::SlotToggleEdit(bool blEdit)
{
    m_pPicker->SlotToggleEdit(blEdit);
}

bool DoorAccessRuleEditDoor::IsHintShown() const
{
    return m_pPicker->IsHintShown();
}
