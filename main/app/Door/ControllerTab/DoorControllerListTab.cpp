#include "main/app/Door/ControllerTab/DoorControllerListTab.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/Element/StandardListViewDelegate.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/Door/ControllerTab/DoorControllerAddWizard.h"
#include "main/app/Door/ControllerTab/DoorControllerEditor.h"
#include "main/app/Door/ControllerTab/DoorControllerListItems.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/Tables/DoorAccessTables.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <set>

namespace {
const char* const kCtrlerApi = "ULVO.Tarnwatch.AxisAcsCtrler";
const char* const kCtrlerAddLink = "#CONTROLLER_ADD";
const char* const kStatusKey = "status";
const Json::Value kNoCtrlerValue;

QString CtrlerText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

int CtrlerTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

Json::Value StatusCountRule()
{
    Json::Value status(Json::objectValue);
    status["type"] = "object";
    for (const char* entry : {"-1", "0", "1", "2", "4"})
        status[entry] = "int";
    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    rule["required"][kStatusKey] = status;
    return rule;
}
} // namespace

DoorControllerListTab::DoorControllerListTab(QWidget* parent) : DoorAppTabWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pBar = new UlvoButtonBar(this);
    SetLayoutLeftMargin(m_pBar, 12);
    m_pAdd = new UlvoShadowButton(m_pBar);
    m_pDelete = new UlvoShadowButton(m_pBar);
    m_pEdit = new UlvoShadowButton(m_pBar);
    m_pEnableMenu = new UlvoMenuButton(m_pBar);
    m_pEnableItem = new QPushButton(m_pEnableMenu);
    m_pDisableItem = new QPushButton(m_pEnableMenu);
    m_pEnableMenu->InitMenu({m_pEnableItem, m_pDisableItem});
    m_pAdd->setText(CtrlerText("tq_common_common_add"));
    m_pDelete->setText(CtrlerText("tq_common_common_delete"));
    m_pEdit->setText(CtrlerText("tq_common_common_edit"));
    m_pEnableMenu->setText(CtrlerText("tq_common_common_enable"));
    m_pEnableItem->setText(CtrlerText("tq_common_common_enable"));
    m_pDisableItem->setText(CtrlerText("tq_common_common_disable"));
    m_pBar->AddLeft(m_pAdd);
    m_pBar->AddLeft(m_pDelete);
    m_pBar->AddLeft(m_pEdit);
    m_pBar->AddLeft(m_pEnableMenu);
    m_pAdd->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    m_pDelete->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    m_pEdit->setEnabled(HasAdvancedPriv(kEditPriv));
    for (QWidget* widget : {static_cast<QWidget*>(m_pEnableMenu), static_cast<QWidget*>(m_pEnableItem),
                            static_cast<QWidget*>(m_pDisableItem)})
        widget->setEnabled(HasAdvancedPriv(kEnablePriv));

    SetupStore();
    auto* stackHost = new QWidget(this);
    m_pCategory = new UlvoCategory(stackHost);
    m_pPage = new UlvoCategoryPage(m_pCategory, false, true);
    m_pCategory->AddContentWidget(m_pPage);
    m_pCategory->SetEntryTextIds({{QLatin1String(kStatusKey),
                                   {{"-1", CtrlerTextId("tq_common_categ_all_status")},
                                    {"0", CtrlerTextId("axis_access_controller_normal")},
                                    {"1", CtrlerTextId("axis_access_controller_disconnect")},
                                    {"2", CtrlerTextId("tq_common_status_disabled")},
                                    {"4", CtrlerTextId("camera_conn_status_others")}}}});
    m_pCategory->SetTreeMode(1);
    m_pCategory->SetStore(m_store);
    m_pCategory->SetDelegate(this);
    m_pCategory->EnableAutoUpdate(this, false);

    m_pListView = new UlvoMultiSelectListView(m_pPage);
    m_pListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pModel = new QStandardItemModel(this);
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setFilterRole(DoorController::ROLE_STATUS);
    m_pListView->setModel(m_pProxy);
    m_pListView->SetSelectionKeyRole(DoorController::ROLE_ID);
    CreateListDelegate();
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, [this] { SlotEdit(); });
    m_pPage->AddContentWidget(m_pListView);
    m_pPage->SetPageBarVisible(false);
    m_pPage->SetHintTextId(CtrlerTextId("tq_common_no_item_category_tip"));

    m_pHint = new UlvoHintPanel(stackHost);
    QString hint = CtrlerText("axis_access_controller_no_controller_item_tip");
    hint.replace(QLatin1String("{0}"),
                 QStringLiteral("<a href=\"%1\" style=\"color: #0079BC\">").arg(QLatin1String(kCtrlerAddLink)));
    hint.replace(QLatin1String("{1}"), QLatin1String("</a>"));
    m_pHint->SetHint(hint, 1);
    m_pStack = new QStackedLayout(stackHost);
    m_pStack->addWidget(m_pHint);
    m_pStack->addWidget(m_pCategory);
    m_pStack->setCurrentIndex(1);
    layout->addWidget(m_pBar);
    layout->addWidget(stackHost, 1);

    m_pListView->SetContextMenu(new UlvoContextMenu(m_pListView));
    m_pListView->AddContextMenuItem(CtrlerTextId("tq_common_common_edit"), m_pEdit);
    m_pListView->AddContextMenuItem(CtrlerTextId("tq_common_common_enable"), m_pEnableItem);
    m_pListView->AddContextMenuItem(CtrlerTextId("tq_common_common_disable"), m_pDisableItem);
    m_pListView->AddContextMenuItem(CtrlerTextId("tq_common_common_delete"), m_pDelete);

    connect(m_pCategory, &UlvoCategory::SigLoad, this, &DoorControllerListTab::OnCategoryLoaded);
    connect(m_pCategory, &UlvoCategory::SigEntrySelected, this, &DoorControllerListTab::SlotApplyStatusFilter);
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, [this] { SlotRefresh(); });
    connect(m_pListView, &UlvoListView::SigSelected, this, &DoorControllerListTab::SlotUpdateButtonStatus);
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DoorControllerListTab::SlotUpdateButtonStatus);
    connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, [this](const QString&) { SlotCheckAdd(); });
    connect(m_pAdd, &QPushButton::clicked, this, &DoorControllerListTab::SlotCheckAdd);
    connect(m_pDelete, &QPushButton::clicked, this, &DoorControllerListTab::SlotDeletePrompt);
    connect(m_pEdit, &QPushButton::clicked, this, &DoorControllerListTab::SlotEdit);
    connect(m_pEnableItem, &QPushButton::clicked, this, &DoorControllerListTab::SlotEnable);
    connect(m_pDisableItem, &QPushButton::clicked, this, &DoorControllerListTab::SlotDisable);
    SlotUpdateButtonStatus();
}

int DoorControllerListTab::GetServerId() const
{
    return GetHbIdByWidget(const_cast<DoorControllerListTab*>(this));
}

void DoorControllerListTab::SetupStore()
{
    m_store.reset(new UlvoWebApiStore);
    m_store->SetServerId(GetServerId());
    m_store->SetApi(QLatin1String(kCtrlerApi), QStringLiteral("Enum"), 1);
    m_store->SetParams(Json::Value());
    std::set<std::string> members;
    for (const auto& entry : DoorControllerRoleKeys())
        members.insert(entry.second);
    members.insert("update_time");
    m_store->SetOptionalFieldNames(members);
    m_store->SetMaxRecords(kMaxDoorControllers);
    m_store->SetReplyCheck(&DoorController::RefuseOversizedControllers);
    m_store->SetReplyListBounds(DoorController::ReplyListBounds());
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &DoorControllerListTab::OnStoreLoaded);
}

void DoorControllerListTab::CreateListDelegate()
{
    StandardListViewDelegateBuilder builder;
    builder.SetSpec(QSharedPointer<UlvoListViewSpec>(new DoorControllerListSpec));
    StandardListViewDelegate* delegate = builder.CreateDelegate(m_pListView);
    auto* signalsOf = new DoorControllerListSignals(delegate);
    delegate->AddSignal(signalsOf);
    connect(signalsOf, &DoorControllerListSignals::SigEditDoor, this, &DoorControllerListTab::SlotEditDoor);
    connect(signalsOf, &DoorControllerListSignals::SigPlayDoor, this, &DoorControllerListTab::SlotPlayDoor);
    m_pListView->setItemDelegate(delegate);
}

void DoorControllerListTab::Refresh()
{
    SlotRefresh();
}

void DoorControllerListTab::SlotRefresh()
{
    emit SigMask();
    m_nPending = PENDING_COUNT | PENDING_LIST;
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategory"));
    m_pCategory->SetCategoryKey(QLatin1String(kStatusKey));
    m_pCategory->ReloadSelected(false);
}

void DoorControllerListTab::OnCategoryLoaded()
{
    m_nPending &= ~PENDING_COUNT;
    if ((m_nPending & PENDING_LIST) && !m_store->IsLoading()) {
        // The counts did not come, so the category asks for no list: what is shown stays.
        m_nPending &= ~PENDING_LIST;
        ShowLoadFailure(false);
        emit SigUnmask();
        return;
    }
    if (m_nPending == 0)
        FinishLoad();
}

void DoorControllerListTab::ShowLoadFailure(bool refused)
{
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Failed to load the door controllers%s",
             refused ? ": the list is longer than a server holds" : "");
    if (!m_pLastMessage)
        ShowMessage(CtrlerText(refused ? "tq_common_common_list_too_long" : "tq_common_error_system"), MSG_ICON_NONE,
                    MSG_BUTTONS_OK);
}

UlvoWebApiStoreCallback* DoorControllerListTab::CreateStoreCallback()
{
    auto* callback = new UlvoWebApiStoreCallback;
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this,
            [this](const RecordPtrList&, bool ok) { m_blListFailed = !ok; });
    return callback;
}

void DoorControllerListTab::OnStoreLoaded(const UlvoWebApiStore*, const RecordPtrList& records)
{
    if (m_blListFailed) {
        // A failed load is no empty site: the controllers shown stay, and the operator hears
        // that the list could not be read.
        m_blListFailed = false;
        ShowLoadFailure(m_store->IsLoadRefused());
        m_nPending &= ~PENDING_LIST;
        if (m_nPending == 0)
            emit SigUnmask();
        return;
    }
    m_pModel->clear();
    m_idRows.clear();
    for (const RecordPtr& record : records) {
        if (!record)
            continue;
        QStandardItem* item = DoorController::CreateItem(record->data);
        m_idRows.insert(item->data(DoorController::ROLE_ID).toInt(), m_pModel->rowCount());
        m_pModel->appendRow(item);
    }
    m_nPending &= ~PENDING_LIST;
    if (m_nPending == 0)
        FinishLoad();
    m_pListView->RestoreSelection();
}

void DoorControllerListTab::FinishLoad()
{
    SlotApplyStatusFilter();
    const int count = m_pCategory->GetFirstEntryCount();
    m_pStack->setCurrentIndex(count == 0 ? 0 : 1);
    emit SigHasController(count > 0);
    emit SigUnmask();
}

bool DoorControllerListTab::IsHintShown() const
{
    return m_pStack->currentIndex() == 0;
}

QString DoorControllerListTab::StatusFilterPattern(int entry)
{
    // Anchored: the proxy accepts a row when the expression matches anywhere in the text, and
    // an unanchored "1" would take in the statuses 10, 11 and so on.
    switch (entry) {
    case -1:
        return QStringLiteral(".*");
    case 4:
        return QStringLiteral("^(?:[3-9]|[1-9][0-9]+)$");
    default:
        return QStringLiteral("^%1$").arg(entry);
    }
}

void DoorControllerListTab::SlotApplyStatusFilter()
{
    const Json::Value entry = m_pCategory->GetSelectedEntryJson();
    const Json::Value& entryText = entry.isObject() ? entry["entry"] : kNoCtrlerValue;
    const int number = QString::fromStdString(entryText.isString() ? entryText.asString() : std::string()).toInt();
    const Json::Value& countValue = entry.isObject() ? entry["count"] : kNoCtrlerValue;
    const int count = NumberInIntRange(countValue, 0);
    m_pProxy->setFilterRole(DoorController::ROLE_STATUS);
    m_pProxy->setFilterRegularExpression(QRegularExpression(StatusFilterPattern(number)));
    m_pPage->SetTotalCount(count);
    m_pPage->ShowHint(count == 0);
    SlotUpdateButtonStatus();
}

void DoorControllerListTab::SlotUpdateButtonStatus()
{
    bool anyDisabled = false;
    bool anyOther = false;
    const QModelIndexList rows = m_pListView->selectionModel()->selectedRows(0);
    for (const QModelIndex& row : rows) {
        if (DoorController::GetStatus(row) == DoorController::DISABLED)
            anyDisabled = true;
        else
            anyOther = true;
    }
    const bool enablePriv = HasAdvancedPriv(kEnablePriv);
    m_pDelete->setEnabled(HasAdvancedPriv(kAddDeletePriv) && !rows.isEmpty());
    m_pEdit->setEnabled(HasAdvancedPriv(kEditPriv) && rows.size() == 1);
    m_pEnableItem->setEnabled(enablePriv && anyDisabled);
    m_pDisableItem->setEnabled(enablePriv && anyOther);
    m_pEnableMenu->setEnabled(enablePriv && !rows.isEmpty());
}

QString DoorControllerListTab::GetSelectedIdsText() const
{
    QStringList ids;
    for (const QModelIndex& index : m_pListView->selectionModel()->selectedIndexes())
        ids << QString::number(DoorController::GetId(index));
    return QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']');
}

UlvoMsgWidget* DoorControllerListTab::GetLastMessage() const
{
    return m_pLastMessage.data();
}

void DoorControllerListTab::ShowMessage(const QString& text, int iconKind, int buttonSet)
{
    m_pLastMessage = UlvoMsgWidget::ShowMsgBox(this, text, iconKind, buttonSet, true);
}

void DoorControllerListTab::SlotCheckAdd()
{
    AddController();
}

void DoorControllerListTab::SlotDeletePrompt()
{
    ShowMessage(CtrlerText("axis_access_controller_controller_del_warning"), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO);
    if (m_pLastMessage) {
        m_pLastMessage->SetConfirmsRisk();
        connect(m_pLastMessage, &UlvoMsgWidget::SigYesClicked, this, &DoorControllerListTab::SlotDeleteConfirmed);
    }
}

void DoorControllerListTab::SlotDeleteConfirmed()
{
    emit SigMask();
    const QString ids = GetSelectedIdsText();
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Delete door controller %s", qPrintable(ids));
    Json::Value params(Json::objectValue);
    params["ids"] = ids.toStdString();
    SendWebApi(QLatin1String(kCtrlerApi), QStringLiteral("Delete"), 1, GetServerId(), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorControllerListTab>(this, &DoorControllerListTab::OnOperationDone)));
}

void DoorControllerListTab::SlotEnable()
{
    const QString ids = GetSelectedIdsText();
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Enable door controller %s", qPrintable(ids));
    EnableControllers(true, ids);
}

void DoorControllerListTab::SlotDisable()
{
    const QString ids = GetSelectedIdsText();
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Disable door controller %s", qPrintable(ids));
    EnableControllers(false, ids);
}

void DoorControllerListTab::EnableControllers(bool blEnable, const QString& idsText)
{
    emit SigMask();
    Json::Value params(Json::objectValue);
    params["arrayJson"] = idsText.toStdString();
    params["blEnable"] = blEnable;
    SendWebApi(QLatin1String(kCtrlerApi), QStringLiteral("EnableCtrler"), 1, GetServerId(), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorControllerListTab>(this, &DoorControllerListTab::OnOperationDone)));
}

void DoorControllerListTab::OnOperationDone(bool ok, const Json::Value&)
{
    if (!ok)
        ShowMessage(CtrlerText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK);
    SlotRefresh();
}

void DoorControllerListTab::SlotEdit()
{
    if (!HasAdvancedPriv(kEditPriv))
        return;
    const QModelIndexList rows = m_pListView->selectionModel()->selectedIndexes();
    if (rows.size() != 1) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Can only edit one controller at a time");
        return;
    }
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Editing controller Id: %d",
             DoorController::GetId(rows.first()));
    OpenEditor(rows.first(), -1);
}

void DoorControllerListTab::SlotEditDoor(const QModelIndex& Index, int DoorIndex)
{
    if (!HasAdvancedPriv(kEditPriv) || !Index.isValid())
        return;
    OpenEditor(Index, DoorIndex);
}

void DoorControllerListTab::SlotPlayDoor(const QModelIndex& Index, int DoorIndex)
{
    const int doorId = DoorController::Door::GetId(Index, DoorIndex);
    const int camId =
        DoorController::Door::IsCamEnabled(Index, DoorIndex) ? DoorController::Door::GetCamId(Index, DoorIndex) : 0;
    const QString camName = DoorCameraName(GetServerId(), camId);
    if (camId > 0 && camName.isEmpty()) {
        ShowMessage(CtrlerText("tq_privilege_no_permission_play_video"), MSG_ICON_NONE, MSG_BUTTONS_OK);
        return;
    }
    OpenDoorPreviewPlayer(GetParentAppWin(this), GetServerId(), doorId, camId, camName);
}

// ---- category and auto update ----

Json::Value DoorControllerListTab::MakeFilterParam(const Json::Value&)
{
    return Json::Value();
}

Json::Value DoorControllerListTab::GetCategorySchema()
{
    return StatusCountRule();
}

Json::Value DoorControllerListTab::GetDefaultFilter()
{
    Json::Value counts(Json::objectValue);
    for (const char* entry : {"-1", "0", "1", "2", "4"})
        counts[kStatusKey][entry] = 0;
    return counts;
}

std::function<bool(const std::string&, const std::string&)> DoorControllerListTab::GetEntrySortFunc()
{
    return [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).toInt() < QString::fromStdString(b).toInt();
    };
}

Json::Value DoorControllerListTab::GetUpdateSchema()
{
    return DoorPollReplyRule(StatusCountRule());
}

bool DoorControllerListTab::IsRecordInCategory(const Json::Value& record, const Json::Value& entry) const
{
    const Json::Value& statusValue = record.isObject() ? record[kStatusKey] : kNoCtrlerValue;
    const int status = NumberInIntRange(statusValue, -1);
    const Json::Value& entryValue = entry.isObject() ? entry["entry"] : kNoCtrlerValue;
    const QString key = entryValue.isString() ? QString::fromStdString(entryValue.asString()) : QStringLiteral("-1");
    if (key == QLatin1String("-1"))
        return true;
    if (key == QLatin1String("4"))
        return status != 0 && status != 1 && status != 2;
    return status == key.toInt();
}

void DoorControllerListTab::SetRecordTimestamp(int key, int time)
{
    if (!m_timestamps.contains(key) || m_timestamps.value(key) < time)
        m_timestamps.insert(key, time);
}

void DoorControllerListTab::UpdateRecord(const Json::Value& reply)
{
    const Json::Value entry = m_pCategory->GetSelectedEntryJson();
    bool refresh = false;
    const Json::Value& records = reply.isObject() ? reply["data"] : kNoCtrlerValue;
    if (records.isArray()) {
        for (const Json::Value& record : records) {
            const int id = DoorController::GetId(record);
            const int newest = m_timestamps.value(0, 0);
            const Json::Value& timeValue = record.isObject() ? record["update_time"] : kNoCtrlerValue;
            const int time = NumberInIntRange(timeValue, 0);
            const bool inCategory = IsRecordInCategory(record, entry);
            const bool shown = m_idRows.contains(id);
            const bool leaves = shown && !inCategory;
            const bool fresh = inCategory && newest < time;
            if (shown)
                m_pModel->setItem(m_idRows.value(id), DoorController::CreateItem(record));
            SetRecordTimestamp(0, time);
            if (leaves || fresh) {
                refresh = true;
                break;
            }
        }
    }
    const Json::Value& deleted =
        reply.isObject() && reply["auInfo"].isObject() && reply["auInfo"]["deleteByRecordId"].isObject()
            ? reply["auInfo"]["deleteByRecordId"]["data"]
            : kNoCtrlerValue;
    if (deleted.isArray() && !deleted.empty()) {
        m_timestamps.clear();
        SilentRefresh();
    } else if (refresh) {
        SilentRefresh();
    }
}

void DoorControllerListTab::SilentRefresh()
{
    m_pListView->SetSelectionKeyRole(DoorController::ROLE_ID);
    m_pListView->SaveSelection();
    m_pCategory->ReloadSelected(true);
}

void DoorControllerListTab::AddController()
{
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Add door controller");
    auto* wizard = new DoorControllerAddWizard;
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    OpenDesktopWinOver(wizard, this);
    connect(wizard, &DoorControllerAddWizard::SigControllerAdded, this, &DoorControllerListTab::SlotRefresh);
    wizard->SetParentAppWin(GetParentAppWin(this));
}

void DoorControllerListTab::OpenEditor(const QModelIndex& index, int door)
{
    if (!DoorController::IsEditable(index)) {
        ShowMessage(CtrlerText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK);
        return;
    }
    auto* editor = new DoorControllerEditor;
    editor->SetParentAppWin(GetParentAppWin(this));
    editor->SetController(index);
    if (door >= 0)
        editor->SwitchToDoorTab(door);
    OpenDesktopWinOver(editor, this);
    connect(editor, &DoorControllerEditor::SigControllerModified, this, &DoorControllerListTab::SlotRefresh);
}
