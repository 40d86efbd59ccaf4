/*
 * Builds the settings panel of one door: its name, the camera paired with it and one weekly
 * schedule section for each direction, plus the wizard page that hosts the panel. LoadCameraLists
 * files cameras under the data value of a server box entry, and choosing a server rebuilds the
 * camera box from that map. The saved server and camera ids are kept apart from the boxes, so they
 * outlive a cleared selection while pairing is off. LoadDoor fills everything from the door and id
 * point lists and then commits, which sets the state that IsDirty compares with. The getters hand
 * the edited values to whoever saves them, since nothing here sends a request.
 */
#include "main/app/Door/ControllerTab/DoorControllerEditDoor.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QGridLayout>
#include <QSignalBlocker>

#include <vector>

namespace {
// Schedule types of the legend, in legend order.
const int kLegendTypes[][2] = {{1, 3623}, {2, 361}, {3, 362}, {4, 3389}, {0, 3390}};
// Shared by the legend's first selection, the picker's active type and the fill of a fresh grid,
// so what is highlighted matches what a new schedule holds.
const int kDefaultScheduleType = 2;

// Returns the first schedule entry of the door for this direction. An index out of range or a door
// without entries gives an empty map, because QList::value and QVariant::toMap fall back to empty
// values. An entry lacking "direction" reads as 0 and so matches direction 0.
QVariantMap ScheduleEntry(const QVariantList& doors, int doorIndex, int direction)
{
    const QVariantMap door = doors.value(doorIndex).toMap();
    for (const QVariant& entry : door.value(QStringLiteral("auth_profile_schedule")).toList()) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("direction")).toInt() == direction)
            return map;
    }
    return QVariantMap();
}

// Reads a comma-separated id list and drops what is not a number: "1, 4,,x" gives 1 and 4. Order
// and duplicates are kept, and an empty text gives an empty list.
QList<int> ParseIds(const QString& text)
{
    QList<int> ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

QGridLayout* MakeSectionGrid(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    return grid;
}
} // namespace

DoorScheduleLegend::DoorScheduleLegend(QWidget* parent) : StandardScheduleLegend(parent, 3)
{
    // The first number of each pair is the schedule type that the legend reports, the second is
    // the id of its text.
    QList<QPair<int, QString>> items;
    for (const auto& entry : kLegendTypes)
        items << qMakePair(entry[0], GetText(entry[1]));
    SetItems(items, false);
}

DoorScheduleFieldSet::DoorScheduleFieldSet(QWidget* parent, int direction)
    : UlvoFieldSet(parent), m_nDirection(direction)
{
    m_pContent = new QWidget(GetContentArea());
    auto* grid = MakeSectionGrid(m_pContent);
    m_pLegend = new DoorScheduleLegend(m_pContent);
    m_pLegend->SlotScheduleTypeChanged(kDefaultScheduleType);

    m_pIdentifiers = new UlvoMultiSelectField(m_pContent);
    m_pIdentifiers->setFixedWidth(287);
    m_pIdentifiers->AddSelectAll(350, 350);
    m_pIdentifiers->AddClearAll(3433, 3433);
    m_pIdentifiers->AddSeparator();
    const QString pin = GetText(3623);
    const QString combined = QStringLiteral("%1 + %2");
    // The position in this array is the id stored in "custom_auth", so reordering or inserting an
    // option changes the meaning of schedules already saved. For example, id 4 is text 361
    // combined with the PIN, and choosing options 1 and 4 is saved as "1,4". New options belong at
    // the end, with the loop bound raised to match.
    const QString options[] = {pin,
                               GetText(361),
                               GetText(362),
                               GetText(442),
                               combined.arg(GetText(361), pin),
                               combined.arg(GetText(362), pin),
                               combined.arg(GetText(442), pin)};
    for (int id = 0; id < 7; ++id)
        m_pIdentifiers->AddOption(id, options[id], options[id]);
    m_pIdentifiers->EndAddOptions();

    m_pPicker = new SchedulePicker(m_pContent);
    // One row per day and one cell per half hour, each holding the default type, so the picker has
    // a full grid even if no stored schedule is loaded later.
    ScheduleGrid defaults;
    for (int day = 0; day < SchedulePicker::DAYS; ++day) {
        QList<int> row;
        for (int half = 0; half < SchedulePicker::HALF_HOURS; ++half)
            row << kDefaultScheduleType;
        defaults << row;
    }
    m_pPicker->SetSchedule(defaults);
    // The legend was given its type before the connect below, so its signal cannot have reached
    // the picker, which has to be told directly.
    m_pPicker->SlotSelectorChange(kDefaultScheduleType);
    connect(m_pLegend, &AbstractScheduleLegend::SigScheduleTypeChanged, m_pPicker, &SchedulePicker::SlotSelectorChange);

    auto* label = new UlvoWordWrapLabel(GetText(949), m_pContent);
    grid->addWidget(m_pLegend, 0, 0, 1, 3);
    grid->addWidget(label, 1, 0);
    grid->addWidget(m_pIdentifiers, 1, 1, Qt::AlignTop);
    grid->addWidget(m_pPicker, 2, 0, 1, 3);
    grid->setColumnMinimumWidth(0, 170);
    grid->setColumnStretch(2, 1);
    SetContentWidget(m_pContent);
    SetTitle(GetText(direction == 0 ? 354 : 355));
    SetInfoTip(GetText(517));
    m_pMask = new UlvoLoadingMask(m_pContent);
    m_pMask->EnabledSizeTracking();
    m_pMask->Hide();
    // Animation is off just around the collapse, so the section starts folded instead of visibly
    // closing.
    SetAnimated(false);
    SetCollapsed(true);
    SetAnimated(true);

    // Both members have to be registered before the commit, which then takes the defaults set
    // above as the unchanged state.
    AddRevertable(m_pIdentifiers);
    AddRevertable(m_pPicker);
    UlvoRevertableGroup::Commit();
}

// QWidget::isEnabled is also false while an ancestor is disabled, so the answer tells whether the
// direction has a reader only while the surrounding panel is enabled.
bool DoorScheduleFieldSet::IsContentEnabled() const
{
    return m_pContent->isEnabled();
}

// Without a reader in this direction the content is disabled and masked, and the method returns
// before touching or committing any values; GetAuthProfileSchedule then leaves the section out.
// With a reader, an entry lacking "schedule" keeps the current grid and identifiers, and that
// state is committed.
void DoorScheduleFieldSet::LoadSchedule(const QVariantList& doors, const QVariantList& idPoints, int doorIndex)
{
    const QVariantMap entry = ScheduleEntry(doors, doorIndex, m_nDirection);
    const QString customAuth = entry.value(QStringLiteral("custom_auth")).toString();
    if (!DoorController::Door::HasReaderIdPoint(doors, idPoints, doorIndex, m_nDirection)) {
        m_pContent->setEnabled(false);
        m_pMask->Show(false);
        return;
    }
    m_pContent->setEnabled(true);
    if (entry.contains(QStringLiteral("schedule"))) {
        m_pPicker->SetScheduleString(entry.value(QStringLiteral("schedule")).toString());
        m_pIdentifiers->SetSelectedIds(ParseIds(customAuth));
    }
    m_pMask->Hide();
    UlvoRevertableGroup::Commit();
}

// Produces the same three keys that LoadSchedule and ScheduleEntry read, so a change to a key or
// format must be made on both sides. No selected identifiers gives an empty "custom_auth".
Json::Value DoorScheduleFieldSet::ToJson() const
{
    QStringList ids;
    for (int id : m_pIdentifiers->GetSelectedIds())
        ids << QString::number(id);
    Json::Value json(Json::objectValue);
    json["schedule"] = m_pPicker->GetScheduleString().toStdString();
    json["direction"] = m_nDirection;
    json["custom_auth"] = ids.join(QLatin1Char(',')).toStdString();
    return json;
}

DoorControllerEditDoor::DoorControllerEditDoor(int serverId, QWidget* parent)
    : ScrollAreaPanel(parent, 0, true), m_nServerId(serverId)
{
    auto* general = new UlvoFieldSet(GetContentWidget());
    auto* content = new QWidget(general->GetContentArea());
    auto* grid = MakeSectionGrid(content);
    m_pName = new UlvoLineEdit(content, 1, false, -1);
    m_pPair = new UlvoCheckBox(GetText(522), content);
    m_pPair->setChecked(true);
    m_pServerBox = new UlvoComboBox(content);
    m_pServerBox->setFixedWidth(280);
    // QComboBox uses index -1 for no selection; registering it as illegal makes an empty choice
    // fail validation.
    m_pServerBox->AddIllegalIndex(-1, false);
    m_pCameraBox = new UlvoComboBox(content);
    m_pCameraBox->setFixedWidth(280);
    m_pCameraBox->AddIllegalIndex(-1, false);
    grid->addWidget(new UlvoLabel(GetText(3431) + QStringLiteral(":"), content), 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(m_pPair, 1, 0, 1, 2);
    auto* serverLabel = new UlvoLabel(GetText(3685) + QStringLiteral(":"), content);
    grid->addWidget(serverLabel, 2, 0);
    grid->addWidget(m_pServerBox, 2, 1);
    grid->addWidget(new UlvoLabel(GetText(3377) + QStringLiteral(":"), content), 3, 0);
    grid->addWidget(m_pCameraBox, 3, 1);
    grid->setColumnMinimumWidth(0, 245);
    grid->setColumnMinimumWidth(1, 280);
    grid->setColumnStretch(2, 1);
    // The server choice matters only where the logged-in server hosts a central management
    // group; elsewhere the hidden box holds the logged-in server alone.
    const bool showServer = m_nServerId == 0 && IsCmsHostMode();
    serverLabel->setVisible(showServer);
    m_pServerBox->setVisible(showServer);
    general->SetContentWidget(content);
    general->SetTitle(GetText(3520));

    // The second argument is the direction written to and looked up in the schedule entries: 0 for
    // entry, 1 for exit.
    m_pEntry = new DoorScheduleFieldSet(GetContentWidget(), 0);
    m_pExit = new DoorScheduleFieldSet(GetContentWidget(), 1);
    AddWidget(general);
    AddWidget(m_pEntry);
    AddWidget(m_pExit);
    AddStretch(1);

    for (UlvoRevertable* member :
         std::initializer_list<UlvoRevertable*>{m_pName, m_pPair, m_pServerBox, m_pCameraBox, m_pEntry, m_pExit})
        AddRevertable(member);
    // Connected after the box was ticked above, so the slot does not run while the server and
    // camera boxes are still empty.
    connect(m_pPair, &QAbstractButton::toggled, this, &DoorControllerEditDoor::SlotPairCamChkChanged);
    connect(m_pServerBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DoorControllerEditDoor::SlotUpdateCameraComboBox);
    LoadCameraLists();
}

// Fills the server box and the camera map, whose keys are the data values of that box. For a
// nonzero server id the box has a single entry with data 0, so that server's cameras are filed
// under 0 too, not under their server's id. Deleted cameras are skipped, and without a source list
// the map stays empty.
void DoorControllerEditDoor::LoadCameraLists()
{
    m_cameras.clear();
    {
        // Adding the first item to an empty combo box moves its index from -1 to 0. Blocking the
        // signal keeps the camera box from being rebuilt before the map is filled; the call at the
        // end does it once.
        const QSignalBlocker blocker(m_pServerBox);
        m_pServerBox->clear();
        m_pServerBox->AddItem(GetRecServerName(0), 0);
    }
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (m_nServerId != 0) {
        if (sources)
            for (const SrcItemInfo& camera : sources->GetRecServerSrc(m_nServerId).cameras)
                if (!camera.deleted)
                    m_cameras[0] << qMakePair(camera.idOnRecServer, camera.name);
    } else {
        std::vector<int> ids;
        if (UlvoServerList* servers = GlobalStore::GetServerList())
            servers->GetServerIds(ids, true, 0);
        {
            const QSignalBlocker blocker(m_pServerBox);
            for (int id : ids)
                if (id != 0)
                    m_pServerBox->AddItem(GetRecServerName(id), id);
        }
        // A controller of the logged-in server names its camera by the id the logged-in server
        // gives it across the group (the door log adds the id on the recording server apart),
        // so every camera is filed by that id under its owner, as the controller list reads it.
        if (sources) {
            for (const SrcItemInfo& camera : sources->GetLocalServerSrc().cameras)
                if (!camera.deleted)
                    m_cameras[0] << qMakePair(camera.id, camera.name);
            for (int id : ids)
                if (id != 0)
                    for (const SrcItemInfo& camera : sources->GetRecServerSrc(id).cameras)
                        if (!camera.deleted)
                            m_cameras[id] << qMakePair(camera.id, camera.name);
        }
    }
    SlotUpdateCameraComboBox();
}

// Rebuilds the camera box for the selected server and picks its first camera, or index -1 if there
// is none. Any earlier camera choice is lost, so a particular camera must be selected after the
// server, as LoadDoor does.
void DoorControllerEditDoor::SlotUpdateCameraComboBox()
{
    const QVariant serverId = m_pServerBox->GetCurrentData();
    const QSignalBlocker blocker(m_pCameraBox);
    m_pCameraBox->clear();
    if (serverId.isValid())
        for (const auto& camera : m_cameras.value(serverId.toInt()))
            m_pCameraBox->AddItem(camera.second, camera.first);
    m_pCameraBox->SetPlaceholderText(GetText(1107));
    m_pCameraBox->setCurrentIndex(m_pCameraBox->count() > 0 ? 0 : -1);
    m_pCameraBox->Validate();
}

// An id missing from the box is marked illegal with an explanatory text. The signal is blocked and
// the camera box refreshed by hand, so it is rebuilt exactly once even when the index did not
// change.
void DoorControllerEditDoor::SelectServer(int id)
{
    {
        const QSignalBlocker blocker(m_pServerBox);
        if (m_pServerBox->SetCurrentByData(id, -1) < 0) {
            m_pServerBox->SetPlaceholderText(GetText(930));
            m_pServerBox->SetLegalWithToolTip(false, GetText(930));
        } else {
            m_pServerBox->Validate();
        }
    }
    SlotUpdateCameraComboBox();
}

// A missing camera is treated differently for new and stored doors. If camera 7 is not among three
// listed ones, a new door falls back to the first of them, while a stored door shows text 930 and
// an illegal box, so the lost camera is not silently replaced. A new door becomes illegal only
// when the list is empty.
void DoorControllerEditDoor::SelectCamera(int id)
{
    const QSignalBlocker blocker(m_pCameraBox);
    int index = m_pCameraBox->SetCurrentByData(id, -1);
    if (index < 0 && m_blNewDoor && m_pCameraBox->count() > 0) {
        m_pCameraBox->setCurrentIndex(0);
        index = 0;
    }
    if (index < 0) {
        const QString text = GetText(m_blNewDoor ? 1107 : 930);
        m_pCameraBox->SetPlaceholderText(text);
        m_pCameraBox->SetLegalWithToolTip(false, text);
    } else {
        m_pCameraBox->Validate();
    }
}

// Ticking restores the saved server first and then the saved camera, because selecting the server
// rebuilds the camera list. Unticking clears both boxes but marks them legal, so an unused pairing
// shows no error; the saved ids stay untouched for the next tick.
void DoorControllerEditDoor::SlotPairCamChkChanged()
{
    const bool checked = m_pPair->isChecked();
    m_pServerBox->setEnabled(checked);
    m_pCameraBox->setEnabled(checked);
    if (checked) {
        SelectServer(m_nSavedCamHbId);
        SelectCamera(m_nSavedCamId);
        return;
    }
    for (UlvoComboBox* box : {m_pServerBox, m_pCameraBox}) {
        const QSignalBlocker blocker(box);
        box->ClearSelection();
        box->SetPlaceholderText(QStringLiteral("--"));
        box->SetLegalWithToolTip(true, QString());
    }
}

void DoorControllerEditDoor::SetPairCamChecked(bool checked)
{
    if (m_pPair->isChecked() == checked)
        return;
    {
        const QSignalBlocker blocker(m_pPair);
        m_pPair->setChecked(checked);
    }
    SlotPairCamChkChanged();
}

// The saved ids are set before SetPairCamChecked, because a change of the tick runs the slot that
// selects by them. A door without an id has no stored pairing, so whatever the boxes currently
// show becomes its saved choice. The commit comes last so that the loaded values count as
// unchanged.
void DoorControllerEditDoor::LoadDoor(const QVariantList& doors, const QVariantList& idPoints, int doorIndex)
{
    using namespace DoorController;
    m_pName->setText(Door::GetName(doors, doorIndex));
    if (Door::HasId(doors, doorIndex)) {
        m_blNewDoor = false;
        m_nSavedCamHbId = Door::GetCamHbId(doors, doorIndex);
        m_nSavedCamId = Door::GetCamId(doors, doorIndex);
        SelectServer(m_nSavedCamHbId);
        SelectCamera(m_nSavedCamId);
        SetPairCamChecked(Door::IsCamEnabled(doors, doorIndex));
    } else {
        m_blNewDoor = true;
        m_nSavedCamHbId = m_pServerBox->CurrentDataToInt();
        m_nSavedCamId = m_pCameraBox->CurrentDataToInt();
    }
    m_pEntry->LoadSchedule(doors, idPoints, doorIndex);
    m_pExit->LoadSchedule(doors, idPoints, doorIndex);
    Commit();
}

void DoorControllerEditDoor::LoadDoorFromIndex(const QModelIndex& controller, int doorIndex)
{
    LoadDoor(DoorController::GetDoors(controller), DoorController::GetIdPoints(controller), doorIndex);
}

void DoorControllerEditDoor::ResetDoor()
{
    m_pName->setText(QString());
    // Setting a ticked box to ticked emits no toggled signal, so the slot is called by hand in
    // that case; otherwise setChecked triggers it.
    if (m_pPair->isChecked())
        SlotPairCamChkChanged();
    else
        m_pPair->setChecked(true);
    // The server goes first, since a change of its index rebuilds the camera box. This method does
    // not commit or change the saved ids.
    if (m_pServerBox->count() > 0)
        m_pServerBox->setCurrentIndex(0);
    if (m_pCameraBox->count() > 0)
        m_pCameraBox->setCurrentIndex(0);
    m_pEntry->ResetToDefault();
    m_pExit->ResetToDefault();
}

QString DoorControllerEditDoor::GetName() const
{
    return m_pName->text();
}

bool DoorControllerEditDoor::GetEnableCam() const
{
    return m_pPair->isChecked();
}

// While pairing is off the boxes are cleared, so the saved id is returned instead. With server 3
// and camera 12 saved, unticking still yields 3 here and 12 from GetCamId, and just GetEnableCam
// turns false.
int DoorControllerEditDoor::GetCamHbId() const
{
    return m_pPair->isChecked() ? m_pServerBox->CurrentDataToInt() : m_nSavedCamHbId;
}

int DoorControllerEditDoor::GetCamId() const
{
    return m_pPair->isChecked() ? m_pCameraBox->CurrentDataToInt() : m_nSavedCamId;
}

// Lists the entry section before the exit section and skips those without a reader. If both are
// skipped the result is a null Json::Value, not an empty array, because append is what turns it
// into an array.
Json::Value DoorControllerEditDoor::GetAuthProfileSchedule() const
{
    Json::Value schedules;
    for (DoorScheduleFieldSet* set : {m_pEntry, m_pExit})
        if (set->IsContentEnabled())
            schedules.append(set->ToJson());
    return schedules;
}

bool DoorControllerEditDoor::AreBoxesLegal() const
{
    return m_pServerBox->IsLegal() && m_pCameraBox->IsLegal();
}

// Takes the boxes' ids over as the saved ones only while pairing is on and both selections are
// legal. Otherwise a cleared box or a camera that could not be found would overwrite the stored
// pairing.
void DoorControllerEditDoor::Commit()
{
    UlvoRevertableGroup::Commit();
    if (m_pPair->isChecked() && AreBoxesLegal()) {
        m_nSavedCamId = m_pCameraBox->CurrentDataToInt();
        m_nSavedCamHbId = m_pServerBox->CurrentDataToInt();
    }
}

// With pairing off the two boxes are left out, because clearing them is not an edit of the
// pairing. Unticking itself still counts, since the check box remains among the members compared.
bool DoorControllerEditDoor::IsDirty()
{
    if (m_pPair->isChecked())
        return UlvoRevertableGroup::IsDirty();
    bool dirty = false;
    // The member is asked before the accumulated flag is tested, so IsDirty runs on each compared
    // member even after one was found dirty.
    for (UlvoRevertable* member : Members())
        if (member != m_pServerBox && member != m_pCameraBox)
            dirty = member->IsDirty() || dirty;
    return dirty;
}

// All three fields are validated before the results are combined, so an illegal name does not keep
// the boxes from being checked. The boxes' results count only while pairing is on.
bool DoorControllerEditDoor::Validate()
{
    const bool nameLegal = m_pName->Validate() == LINE_EDIT_OK;
    m_pServerBox->Validate();
    m_pCameraBox->Validate();
    return nameLegal && (!m_pPair->isChecked() || AreBoxesLegal());
}

DoorControllerDoorPage::DoorControllerDoorPage(int serverId, int doorIndex, int nextId)
    : m_nDoorIndex(doorIndex), m_nNextId(nextId)
{
    // The door index counts from 0 and the title from 1, so index 0 shows as door 1.
    SetTitle(GetText(418).replace(QLatin1String("{0}"), QString::number(doorIndex + 1)));
    m_pEditDoor = new DoorControllerEditDoor(serverId, this);
    SetPageContent(m_pEditDoor);
}

// A name already present means the page was filled before, so a repeated call keeps what the user
// entered. An empty name is taken as not loaded yet, and the door is read from the wizard's
// "ctrler" and "doors" fields, which must be set by then.
void DoorControllerDoorPage::InitializePage()
{
    if (!m_pEditDoor->GetName().isEmpty())
        return;
    const QVariantList idPoints = Field(QStringLiteral("ctrler")).toMap().value(QStringLiteral("idpoint")).toList();
    const QVariantList doors = Field(QStringLiteral("doors")).toList();
    m_pEditDoor->LoadDoor(doors, idPoints, m_nDoorIndex);
}
