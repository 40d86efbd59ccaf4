/*
 * Edits a site's camera groups, with the list on the left and the chosen group's name, description
 * and cameras on the right. Each show loads the groups; a list row carries its group's position in
 * them, and choosing the row copies that group into the fields. curIndex tells what is edited: a
 * position, kCreating for a new group, or -1 for nothing, and IsChanged compares the fields with
 * it. Switching rows, adding and closing first ask about unsaved edits. A successful save or
 * delete loads the list again, and the window is masked while it waits.
 */
#include "main/app/Camera/Groups/CamGroupWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "main/app/Camera/Picker/CamGroupCamSelectWidget.h"
#include "main/app/Camera/Picker/SelectedCamListWidget.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kApi = QStringLiteral("ULVO.Tarnwatch.Camera.Group");
// Differs from -1, which means that nothing is chosen. It serves both as curIndex and as the
// validator's group id.
constexpr int kCreating = -2;
constexpr int kNameInputType = 1;
constexpr int kDescMaxLength = 60;
constexpr int kAppliedMs = 5000;
// Gives the reply readers something to refer to when a reply is not an object. Both sides of their
// conditional are then lvalues, so the result is a reference; a temporary there would copy the
// whole list.
const Json::Value kNull;

// The id of the group to select once the list is loaded (-1: none).
class CamGroupIdHolder : public Destructible
{
public:
    explicit CamGroupIdHolder(int id) : groupId(id) {}
    int groupId;
};

// One look-up per member: a group list carries thousands of cameras.
const Json::Value* Member(const Json::Value& object, const char* key)
{
    // The const operator[] gives a null value for a missing key, so callers handle a missing
    // member and one of the wrong type by the same test. The pointer is into object and lives no
    // longer than it.
    return object.isObject() ? &object[key] : nullptr;
}

int IntMember(const Json::Value& object, const char* key, int defaultValue)
{
    const Json::Value* value = Member(object, key);
    return value ? IntInRange(*value, defaultValue) : defaultValue;
}

QString TextMember(const Json::Value& object, const char* key)
{
    const Json::Value* value = Member(object, key);
    return value && value->isString() ? QString::fromStdString(value->asString()) : QString();
}

// Server names by id, looked up once per load.
using ServerNames = QHash<int, QString>;

// A missing id reads as -1, and a missing camList gives a group without cameras; the group is
// listed either way.
CamGroupInfo GroupOf(const Json::Value& element, ServerNames& serverNames)
{
    CamGroupInfo group;
    group.id = IntMember(element, "id", -1);
    group.name = TextMember(element, "name");
    group.desc = TextMember(element, "desc");
    const Json::Value* cams = Member(element, "camList");
    if (!cams || !cams->isArray())
        return group;
    group.cams.reserve(int(cams->size()));
    for (const Json::Value& camera : *cams) {
        // Filled in place: the record is large, and a copy per camera shows in a long list.
        group.cams.append(SrcItemInfo());
        SrcItemInfo& cam = group.cams.last();
        cam.id = IntMember(camera, "id", -1);
        cam.idOnRecServer = IntMember(camera, "camIdOnRecServer", -1);
        cam.ownerHbId = IntMember(camera, "hbId", -1);
        cam.name = TextMember(camera, "name");
        // With 3000 cameras on four servers, GetRecServerName runs four times. insert returns an
        // iterator to the new entry, so name can be read after both paths.
        auto name = serverNames.find(cam.ownerHbId);
        if (name == serverNames.end())
            name = serverNames.insert(cam.ownerHbId, GetRecServerName(cam.ownerHbId));
        cam.auxText = *name;
    }
    return group;
}

// What the change test compares of a camera, sorted by (server, id) so that the order the
// cameras were chosen in does not count.
struct CamFields
{
    // Used for sorting only. The comparison leaves it out because id and ownerHbId hold the same
    // two numbers.
    std::pair<int, int> key;
    int id;
    int idOnRecServer;
    int ownerHbId;
    QString name;
    QString server;
    bool operator==(const CamFields& o) const
    {
        return id == o.id && idOnRecServer == o.idOnRecServer && ownerHbId == o.ownerHbId && name == o.name &&
               server == o.server;
    }
};

CamFields FieldsOf(int id, int idOnRecServer, int ownerHbId, const QString& name, const QString& server)
{
    return {{ownerHbId, id}, id, idOnRecServer, ownerHbId, name, server};
}

std::vector<CamFields> Sorted(std::vector<CamFields> cams)
{
    // Stable, so entries with the same server and id keep the order they came in.
    std::stable_sort(cams.begin(), cams.end(), [](const CamFields& a, const CamFields& b) { return a.key < b.key; });
    return cams;
}

// The loaded group's side of the comparison. auxText holds the server name that GroupOf put there
// and stands against ROLE_SERVER_NAME on the picker's side.
std::vector<CamFields> FieldsOf(const QList<SrcItemInfo>& cams)
{
    std::vector<CamFields> fields;
    fields.reserve(size_t(cams.size()));
    for (const SrcItemInfo& cam : cams)
        fields.push_back(FieldsOf(cam.id, cam.idOnRecServer, cam.ownerHbId, cam.name, cam.auxText));
    return Sorted(std::move(fields));
}

// The picker's rows in list order, read from its list without building whole source records.
std::vector<CamFields> RowFieldsOf(CamGroupCamSelectWidget* picker)
{
    std::vector<CamFields> fields;
    QStandardItemModel* model = GetViewSourceModel(picker->GetSelectedList()->GetListView());
    // A list without a source model counts as having no rows.
    const int rows = model ? model->rowCount() : 0;
    fields.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0);
        fields.push_back(FieldsOf(index.data(SelectedCamListWidget::ROLE_CAM_ID).toInt(),
                                  index.data(SelectedCamListWidget::ROLE_CAM_ID_ON_SERVER).toInt(),
                                  index.data(SelectedCamListWidget::ROLE_HB_ID).toInt(), index.data().toString(),
                                  index.data(SelectedCamListWidget::ROLE_SERVER_NAME).toString()));
    }
    // Returned unsorted on purpose: SameCameras tries the order as it is before it pays for
    // sorting.
    return fields;
}

// The rows hold the group's cameras, in any order.
bool SameCameras(std::vector<CamFields> rows, const QList<SrcItemInfo>& cams)
{
    // Besides being the cheapest test, this makes indexing rows by the group's positions valid in
    // the loop below.
    if (rows.size() != size_t(cams.size()))
        return false;
    // Most often the rows are the group's cameras in the group's order: no sorting needed.
    bool inOrder = true;
    for (int i = 0; inOrder && i < cams.size(); ++i) {
        const SrcItemInfo& cam = cams.at(i);
        inOrder = rows[size_t(i)] == FieldsOf(cam.id, cam.idOnRecServer, cam.ownerHbId, cam.name, cam.auxText);
    }
    // Say the group holds cameras 4 and 7 of one server and the rows show 7, then 4. The pass in
    // order fails, both sides sort to 4, 7, and the cameras count as the same. The rows are moved
    // from only when that pass has failed, after their last use.
    return inOrder || Sorted(std::move(rows)) == FieldsOf(cams);
}
} // namespace

// The list is not copied: the pointer leads to the window's own groups, so names are checked
// against the latest load.
CamGroupNameValidator::CamGroupNameValidator(QWidget* parent, const QList<CamGroupInfo>* groups)
    : UlvoLineEditValidator(parent), groups(groups)
{
}

bool CamGroupNameValidator::Validate(const QString& input, QString& errorText)
{
    // Without a list, or with no group chosen, there is nothing to compare with and every name
    // passes.
    if (!groups || groupId == -1)
        return true;
    for (const CamGroupInfo& group : *groups) {
        if (group.name != input)
            continue;
        // A stored group may keep its own name, while a new one clashes with any. If group 7 is
        // called Yard, Yard is accepted while group 7 is edited and refused for group 9 or for a
        // new group. The comparison is exact, so yard and Yard are different names.
        if (groupId == kCreating || group.id != groupId) {
            errorText = GetTextByKey(QStringLiteral("tq_common_common_name_repetition"));
            return false;
        }
    }
    return true;
}

CamGroupWidget::CamGroupWidget() : UlvoBaseWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(WIN_FLAG_MAXIMIZE);
    setMinimumSize(944, 526);
    // Must come before the connections and Retranslate, which use the widgets it creates.
    BuildUI();
    connect(bottomBar->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &CamGroupWidget::SlotConfirmClose);
    connect(bottomBar->GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &CamGroupWidget::SlotSave);
    // The window's own close click takes the same way as the Close button, so unsaved edits are
    // asked about in both cases.
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &CamGroupWidget::SlotConfirmClose);
    connect(groupPanel, &UlvoAddDelGridPanel::SigPressed, this, &CamGroupWidget::SlotSwitchCamGrpItem);
    connect(groupPanel, &UlvoAddDelGridPanel::SigAddBtnClicked, this, &CamGroupWidget::SlotConfirmAddGroup);
    connect(groupPanel, &UlvoAddDelGridPanel::SigDelBtnClicked, this, &CamGroupWidget::SlotConfirmDelGroup);
    Retranslate();
}

CamGroupWidget::~CamGroupWidget()
{
    // The name field still validates when it loses the focus while the window goes.
    validator->ForgetGroups();
}

// The new label is handed back through the reference, since its text is set later by Retranslate.
// The field moves from the parent it was made with into the row.
QWidget* CamGroupWidget::MakeFieldRow(QLabel*& label, UlvoLineEdit* field, int bottomMargin)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, bottomMargin);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label = new QLabel(row);
    label->setFixedWidth(185);
    label->setStyleSheet(QStringLiteral("color: #36434D; font-size: 12px;"));
    field->setParent(row);
    field->setFixedWidth(320);
    field->setAcceptDrops(false);
    layout->addWidget(label);
    layout->addWidget(field);
    return row;
}

void CamGroupWidget::BuildUI()
{
    auto* content = new QWidget(GetContentWidget());
    GetContentWidget()->layout()->addWidget(content);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(12, 0, 14, 0);
    layout->setSpacing(0);

    groupPanel = new UlvoAddDelGridPanel(content, false, false, UlvoAddDelGridPanel::DefaultSortOptions());
    groupPanel->setFixedWidth(218);
    groupPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    groupPanel->SetSelectionMode(QAbstractItemView::ExtendedSelection);
    // An item view's mouse events arrive at its viewport, so the filter is installed there; on the
    // view itself it would not see the presses. eventFilter compares against this pointer.
    groupViewport = groupPanel->GetListView()->viewport();
    groupViewport->installEventFilter(this);
    layout->addWidget(groupPanel);
    layout->addSpacing(5);
    auto* divider = new QWidget(content);
    divider->setObjectName(QStringLiteral("DividerShadowLeft"));
    divider->setFixedWidth(4);
    layout->addWidget(divider);

    auto* right = new QWidget(content);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(10, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    nameEdit = new UlvoLineEdit(right, kNameInputType, false, -1);
    descEdit = new UlvoLineEdit(right, kNameInputType, true, kDescMaxLength);
    validator = new CamGroupNameValidator(nameEdit, &groups);
    nameEdit->AddValidator(validator);
    column->addWidget(MakeFieldRow(nameLabel, nameEdit, 4));
    column->addWidget(MakeFieldRow(descLabel, descEdit, 8));
    picker = new CamGroupCamSelectWidget(right);
    picker->setMinimumSize(669, 371);
    column->addWidget(picker, 1);
    column->addSpacing(3);
    bottomBar = new UlvoBottomBar(right);
    bottomBar->setFixedHeight(44);
    bottomBar->AddRight(BOTTOM_BAR_CLOSE);
    bottomBar->AddRight(BOTTOM_BAR_SAVE);
    column->addWidget(bottomBar);
    layout->addWidget(right, 1);
}

void CamGroupWidget::Retranslate()
{
    SetTitle(GetTextByKey(QStringLiteral("camera_group_camera_group_edit_dlg_title")));
    nameLabel->setText(GetTextByKey(QStringLiteral("tq_common_common_name")) + QLatin1Char(':'));
    descLabel->setText(GetTextByKey(QStringLiteral("tq_common_common_description")) + QLatin1Char(':'));
    groupPanel->Retranslate();
    bottomBar->RetranslateButtons();
    picker->Retranslate();
}

// An empty list switches the fields and Save off, and adding a group switches them on again. Close
// is left alone, so the window can be left in either state.
void CamGroupWidget::SetEditable(bool editable)
{
    nameEdit->setEnabled(editable);
    descEdit->setEnabled(editable);
    picker->SetEditable(editable);
    bottomBar->GetButton(BOTTOM_BAR_SAVE)->setEnabled(editable);
}

void CamGroupWidget::showEvent(QShowEvent* event)
{
    // Loads the list anew at each show, with no particular group to select.
    LoadCamGroup(true, -1);
    UlvoBaseWindow::showEvent(event);
}

void CamGroupWidget::LoadCamGroup(bool blMask, int GroupId)
{
    // SaveDone passes false, because the mask and the status that SlotSave put up are still there.
    if (blMask) {
        SlotMask(false);
        bottomBar->ShowStatusByCode(STATUS_LOADING);
    }
    Json::Value params(Json::objectValue);
    params["privCamType"] = 3;
    params["blGetSortInfo"] = true;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &CamGroupWidget::LoadCamGroupDone);
    // A site's groups, and a group's members, grow with its cameras.
    const std::string each = ReplyListBound::kEachElement;
    // The two paths follow the nesting that FillGroups reads: the list of groups, then camList
    // within each group.
    callback->SetReplyListBounds({{{"data", "data"}, kSiteListBound, "camera groups"},
                                  {{"data", "data", each, "camList"}, kSiteListBound, "camera group members"}});
    // The id to select travels with the request and comes back as the reply's context, so each
    // reply brings its own id and the window need not remember it.
    SendWebApi(kApi, QStringLiteral("Enum"), 1, 0, params, DestructiblePtr(new CamGroupIdHolder(GroupId)), callback);
}

void CamGroupWidget::LoadCamGroupDone(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr context)
{
    // A context that is missing or of another type gives a null holder, and the list is then left
    // as it was.
    auto* holder = dynamic_cast<CamGroupIdHolder*>(context.data());
    if (ok && holder) {
        FillGroups(data, holder->groupId);
    } else {
        CAM_LOG(LOG_ERROR, "blApiSuccess = %d, pCamGroupIdHolder = %p", ok ? 1 : 0, static_cast<void*>(holder));
    }
    // An id of -1 belongs to a plain load, whose loading status is simply removed. Another id is
    // passed only by SaveDone, so the message that the setting was applied is shown, for 5000 ms.
    if (!holder || holder->groupId == -1)
        bottomBar->ClearStatusAfter(0);
    else
        bottomBar->ShowSuccessStatus(GetTextByKey(QStringLiteral("tq_common_setting_applied")), kAppliedMs);
    SlotUnmask();
}

void CamGroupWidget::FillGroups(const Json::Value& data, int groupId)
{
    // The rows go before the groups, because each row holds a position in that list.
    groupPanel->ClearItems();
    nameEdit->setText(QString());
    descEdit->setText(QString());
    picker->ClearSelectedCams();
    groups.clear();
    const Json::Value& list = data.isObject() ? data["data"] : kNull;
    const int count = list.isArray() ? int(list.size()) : 0;
    if (count > 0) {
        SetEditable(true);
        ServerNames serverNames;
        const QColor text(QStringLiteral("#36434D"));
        QList<QStandardItem*> rows;
        rows.reserve(count);
        groups.reserve(count);
        for (int i = 0; i < count; ++i) {
            groups.append(GroupOf(list[i], serverNames));
            const CamGroupInfo& group = groups.last();
            auto* item = new QStandardItem(group.name);
            item->setToolTip(group.name);
            item->setSizeHint(QSize(0, 36));
            item->setForeground(text);
            // The position in groups stays with the item when the list is sorted, whereas the row
            // number does not. A group at position 2 may be shown in row 0 and still opens
            // groups.at(2). The next role holds the server's id, used to find the group again and
            // to delete it.
            item->setData(i, Qt::UserRole);
            item->setData(group.id, Qt::UserRole + 1);
            item->setEditable(false);
            // Collected for the single insertion below. appendRows passes the items to the model;
            // without a model nothing would own them, so they are deleted there.
            rows.append(item);
        }
        // One insertion for the whole list: row by row, the sorted list re-sorts after each one.
        if (QStandardItemModel* model = GetViewSourceModel(groupPanel->GetListView()))
            model->invisibleRootItem()->appendRows(rows);
        else
            qDeleteAll(rows);
        // Sorted before the search, since the row that is found must be the final one.
        groupPanel->Resort();
        const QModelIndex wanted = groupPanel->FindIndexByData(groupId, Qt::UserRole + 1);
        // The list was replaced: whatever row is chosen is switched to.
        curIndex = -1;
        // An id that is not in the list falls back to the first row.
        groupPanel->SelectRow(wanted.isValid() ? wanted.row() : 0);
    } else {
        curIndex = -1;
        SetEditable(false);
        groupPanel->SetButtonsEnabled(true, false);
    }
}

void CamGroupWidget::SlotSwitchCamGrpItem(QModelIndex index)
{
    if (!index.isValid()) {
        CAM_LOG(LOG_ERROR, "ModelIndex is invalid.");
        return;
    }
    const int position = index.data(Qt::UserRole).toInt();
    // Pressing the row that is already edited returns here, so typed text is not overwritten. A
    // caller that wants the same position read again must first set curIndex to something else, as
    // FillGroups does with -1.
    if (position < 0 || position >= groups.size() || position == curIndex)
        return;
    curIndex = position;
    const CamGroupInfo& group = groups.at(position);
    // A field already shown as legal needs no reset of its look (a style sheet repolish).
    if (!nameEdit->IsLegal())
        nameEdit->ResetToDefault();
    if (!descEdit->IsLegal())
        descEdit->SetLegal(true);
    // A refusal of the group left behind says nothing about this one.
    bottomBar->ClearStatusAfter(0);
    nameEdit->setText(group.name);
    nameEdit->Commit();
    descEdit->setText(group.desc);
    picker->SetSelectedCams(group.cams);
    validator->SetGroupId(group.id);
}

bool CamGroupWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The press is caught before the view handles it, while the edited group is still the current
    // row. A double click comes as its own event type and would change the row too.
    if (watched == groupViewport &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        UlvoAddDelListView* view = groupPanel->GetListView();
        const QModelIndex index = view->indexAt(mouse->pos());
        // IsChanged stands last because it may read every camera row, and the tests before it
        // spare most presses that work. A pendingRow that is set means a question is already open,
        // so no second one is asked.
        if (mouse->button() == Qt::LeftButton && index.isValid() && index.row() != view->currentIndex().row() &&
            pendingRow < 0 && IsChanged()) {
            pendingRow = index.row();
            AskLostChange(SLOT(SlotLostChange()), SLOT(SlotKeepChange()));
            // Swallows the press, so the selection stays put until the question is answered.
            return true;
        }
    }
    return UlvoBaseWindow::eventFilter(watched, event);
}

void CamGroupWidget::AskLostChange(const char* yesSlot, const char* noSlot)
{
    // The slots come as SLOT() strings, so one helper serves switching, adding and closing. Such
    // names are resolved at run time: a renamed slot still compiles but is no longer called.
    UlvoMsgWidget* box = ShowMsgBox(this, GetTextByKey(QStringLiteral("tq_common_confirm_lostchange")),
                                    MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (!box)
        return;
    // Without a noSlot, the answer No has no effect on the edits or on curIndex.
    connect(box, SIGNAL(SigYesClicked()), this, yesSlot);
    if (noSlot)
        connect(box, SIGNAL(SigNoClicked()), this, noSlot);
}

void CamGroupWidget::SlotLostChange()
{
    const int row = pendingRow;
    // Reset before the row is selected, so the filter can ask again at the next press.
    pendingRow = -1;
    if (row >= 0)
        groupPanel->SelectRow(row);
}

void CamGroupWidget::SlotKeepChange()
{
    // The list never saw the press and still shows the edited group, so only the mark has to go.
    pendingRow = -1;
}

void CamGroupWidget::SlotConfirmAddGroup()
{
    if (IsChanged())
        AskLostChange(SLOT(SlotAddGroup()));
    else
        SlotAddGroup();
}

void CamGroupWidget::SlotAddGroup()
{
    SetEditable(true);
    groupPanel->ClearCurrent();
    nameEdit->setText(QString());
    descEdit->setText(QString());
    picker->ClearSelectedCams();
    nameEdit->setFocus();
    // Takes away a refusal left by the group shown before. The empty name of a new group is judged
    // when Save validates it.
    nameEdit->SetLegal(true);
    descEdit->SetLegal(true);
    bottomBar->ClearStatusAfter(0);
    // From here IsChanged compares with empty fields instead of a stored group. As no list
    // position equals kCreating, pressing the row of the group shown before opens it again.
    curIndex = kCreating;
    validator->SetGroupId(kCreating);
}

void CamGroupWidget::SlotSave()
{
    // The description is checked too: the server must not get one its field refuses.
    if (nameEdit->Validate() != 0 || descEdit->Validate() != 0) {
        // The focus goes to the name if that is the refused field, otherwise to the description.
        bottomBar->ShowWarningByCode(STATUS_FORM_INVALID, 0);
        (nameEdit->IsLegal() ? descEdit : nameEdit)->setFocus();
        return;
    }
    // Also stops a Save while no group is chosen, since IsChanged is false for a curIndex of -1.
    if (!IsChanged()) {
        bottomBar->ShowWarningByCode(STATUS_NOTHING_CHANGED, 0);
        return;
    }
    SlotMask(false);
    bottomBar->ShowStatusByCode(STATUS_SAVING);
    Json::Value group(Json::objectValue);
    // kCreating fails the range test, so a new group is sent with id -1.
    group["id"] = curIndex >= 0 && curIndex < groups.size() ? groups.at(curIndex).id : -1;
    group["name"] = nameEdit->text().toStdString();
    group["desc"] = descEdit->text().toStdString();
    group["camList"] = Json::Value(Json::arrayValue);
    // The complete camera list is sent, not the difference from the stored one.
    for (const SrcItemInfo& cam : picker->GetSelectedCams()) {
        Json::Value camera(Json::objectValue);
        camera["id"] = cam.id;
        camera["hbId"] = cam.ownerHbId;
        camera["camIdOnRecServer"] = cam.idOnRecServer;
        camera["hbName"] = cam.auxText.toStdString();
        camera["name"] = cam.name.toStdString();
        group["camList"].append(camera);
    }
    Json::Value params(Json::objectValue);
    params["groupList"].append(group);
    // With curIndex at -1, IsChanged is false while the request runs, so edits already on their
    // way are not asked about. savingIndex keeps the position, or kCreating, for a save that
    // fails.
    savingIndex = curIndex;
    curIndex = -1;
    SendWebApi(kApi, QStringLiteral("Save"), 1, 0, params, MakeCustomCallback(this, &CamGroupWidget::SaveDone));
}

void CamGroupWidget::SaveDone(bool ok, const Json::Value& data)
{
    if (ok) {
        const Json::Value& saved = data.isObject() ? data["groupList"] : kNull;
        // A new group was sent as -1, so the id to select is taken from the reply. A reply without
        // a usable id gives -1, and the reload then selects the first row.
        const int id = saved.isArray() && !saved.empty() ? IntMember(saved[0], "id", -1) : -1;
        // The mask is left up across the reload; LoadCamGroupDone takes it away.
        LoadCamGroup(false, id);
        return;
    }
    // The edits stand: the group being saved is still the one edited, so a further Save
    // sends them again.
    curIndex = savingIndex;
    ShowErrorMsgBox(this, data);
    SlotUnmask();
    bottomBar->ClearStatusAfter(0);
}

void CamGroupWidget::SlotConfirmDelGroup()
{
    nameEdit->clearFocus();
    UlvoMsgWidget* box = ShowMsgBox(this, GetTextByKey(QStringLiteral("camera_group_camera_group_confirm_delete")),
                                    MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &CamGroupWidget::SlotDelGroup);
}

void CamGroupWidget::SlotDelGroup()
{
    // All selected groups go in one request. An empty selection is only logged, before the mask is
    // put up.
    const QModelIndexList selected = groupPanel->GetSelectedIndexes();
    if (selected.isEmpty()) {
        CAM_LOG(LOG_WARN, "IndexList is empty.");
        return;
    }
    SlotMask(false);
    bottomBar->ShowStatusByCode(STATUS_LOADING);
    QStringList ids;
    for (const QModelIndex& index : selected) {
        if (index.isValid())
            ids.append(QString::number(index.data(Qt::UserRole + 1).toInt()));
    }
    Json::Value params(Json::objectValue);
    // Groups 3 and 8 are sent as "3,8". These are the server's ids from the items, not row
    // numbers, which change with sorting.
    params["id"] = ids.join(QLatin1Char(',')).toStdString();
    SendWebApi(kApi, QStringLiteral("Delete"), 1, 0, params, MakeCustomCallback(this, &CamGroupWidget::DeleteDone));
}

void CamGroupWidget::DeleteDone(bool ok, const Json::Value& data)
{
    bottomBar->ClearStatusAfter(0);
    // The mask is lifted for both outcomes, so an error box does not leave the window blocked.
    // After a success, LoadCamGroup puts it up again for the reload.
    SlotUnmask();
    if (!ok) {
        ShowErrorMsgBox(this, data);
        return;
    }
    // The group on the right may be one of those deleted, so nothing counts as edited until the
    // new list selects a row.
    curIndex = -1;
    LoadCamGroup(true, -1);
}

void CamGroupWidget::SlotConfirmClose()
{
    if (IsChanged())
        AskLostChange(SLOT(SlotClose()));
    else
        SlotClose();
}

void CamGroupWidget::SlotClose()
{
    // Also deletes the window, through the WA_DeleteOnClose set in the constructor.
    close();
}

bool CamGroupWidget::IsChanged() const
{
    // A new group has nothing stored to compare with: a name, a description or a single camera is
    // enough to count as a change.
    if (curIndex == kCreating) {
        QStandardItemModel* model = GetViewSourceModel(picker->GetSelectedList()->GetListView());
        return !nameEdit->text().isEmpty() || !descEdit->text().isEmpty() || (model && model->rowCount() > 0);
    }
    // Covers no group chosen, a save under way and a list being replaced; in these states there is
    // nothing to ask about.
    if (curIndex < 0 || curIndex >= groups.size())
        return false;
    const CamGroupInfo& group = groups.at(curIndex);
    // The two texts are compared first, as this is far cheaper than reading all the camera rows.
    if (nameEdit->text() != group.name || descEdit->text() != group.desc)
        return true;
    return !SameCameras(RowFieldsOf(picker), group.cams);
}
