// The cardholder tab's row actions (button states, delete, block, unblock) and the server
// processes it follows (the fetch from the controllers, imports and batch edits).
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindow.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditor.h"
#include "main/app/Door/CardholderTab/DoorCardholderListTab.h"
#include "main/app/Door/CardholderTab/DoorCardholderWizard.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/Tables/DoorAccessTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QTimer>

namespace {
const char* const kCardholderApi = "ULVO.Tarnwatch.AxisAcsCtrler";
// The error of a controller the server could not reach.
const int kHolderCtrlerUnreachable = 415;

QString HolderActionText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

qint64 ReadHolderInt64(const Json::Value& value, qint64 fallback)
{
    if (value.isIntegral())
        return NumberInInt64Range(value, fallback);
    if (value.isString()) {
        bool ok = false;
        const qint64 number = QString::fromStdString(value.asString()).toLongLong(&ok);
        return ok ? number : fallback;
    }
    return fallback;
}

int HolderErrorCode(const Json::Value& reply)
{
    return reply.isObject() ? GetJsonIntInRange(reply["error"], "code", 0) : 0;
}
} // namespace

UlvoMsgWidget* DoorCardholderListTab::GetProgressBox(qint64 pid) const
{
    return m_progressBoxes.value(pid).data();
}

UlvoMsgWidget* DoorCardholderListTab::GetLastMessage() const
{
    return m_pLastMessage.data();
}

// ---- row actions ----

void DoorCardholderListTab::SlotUpdateButtonStatus()
{
    const QModelIndexList rows = m_pListView->selectionModel()->selectedIndexes();
    bool anyBlocked = false;
    bool anyUnblocked = false;
    for (const QModelIndex& row : rows) {
        if (row.data(DoorCardholder::ROLE_BLOCKED).toBool())
            anyBlocked = true;
        else
            anyUnblocked = true;
    }
    const bool blockPriv = HasAdvancedPriv(kBlockPriv);
    m_pDelete->setEnabled(HasAdvancedPriv(kAddDeletePriv) && !rows.isEmpty());
    m_pEditItem->setEnabled(HasAdvancedPriv(kEditPriv) && rows.size() == 1);
    m_pBlockItem->setEnabled(blockPriv && anyUnblocked);
    m_pUnblockItem->setEnabled(blockPriv && anyBlocked);
    m_pBlockMenu->setEnabled(blockPriv && (anyUnblocked || anyBlocked));
    // A batch edit copies the one chosen cardholder to others of its category.
    m_pEditBatchItem->setEnabled(HasAdvancedPriv(kEditPriv) && rows.size() == 1 && SelectedEntryCount(-1) > 1);
}

Json::Value DoorCardholderListTab::CollectSelectedIds(bool blocked) const
{
    Json::Value ids(Json::arrayValue);
    for (const QModelIndex& row : m_pListView->selectionModel()->selectedIndexes())
        if (row.data(DoorCardholder::ROLE_BLOCKED).toBool() == blocked)
            ids.append(row.data(DoorCardholder::ROLE_ID).toInt());
    return ids;
}

Json::Value DoorCardholderListTab::CollectSelectedRecords() const
{
    const std::string idKey = DoorCardholderRoleKeys().at(DoorCardholder::ROLE_ID);
    Json::Value records(Json::arrayValue);
    for (const QModelIndex& row : m_pListView->selectionModel()->selectedIndexes()) {
        Json::Value record(Json::objectValue);
        record[idKey] = row.data(DoorCardholder::ROLE_ID).toInt();
        records.append(record);
    }
    return records;
}

void DoorCardholderListTab::ShowMessage(const QString& text, int iconKind, int buttonSet)
{
    m_pLastMessage = UlvoMsgWidget::ShowMsgBox(this, text, iconKind, buttonSet, true);
}

void DoorCardholderListTab::SlotDelete()
{
    if (!HasAdvancedPriv(kAddDeletePriv))
        return;
    const Json::Value records = CollectSelectedRecords();
    if (records.empty())
        return;
    ShowMessage(HolderActionText("tq_common_confirm_delete"), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO);
    if (m_pLastMessage) {
        m_pLastMessage->SetConfirmsRisk();
        connect(m_pLastMessage, &UlvoMsgWidget::SigYesClicked, this, [this, records] { DeleteCardholders(records); });
    }
}

void DoorCardholderListTab::DeleteCardholders(const Json::Value& records)
{
    emit SigMask();
    Json::Value params(Json::objectValue);
    params["arrayJson"] = JsonToString(records, true);
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Delete cardholders %s", params["arrayJson"].asString().c_str());
    SendWebApi(QLatin1String(kCardholderApi), QStringLiteral("DelCardHolder"), 1, GetServerId(), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorCardholderListTab>(this, &DoorCardholderListTab::OnOperationDone)));
}

void DoorCardholderListTab::SlotBlock()
{
    if (!HasAdvancedPriv(kBlockPriv))
        return;
    const Json::Value ids = CollectSelectedIds(false);
    if (ids.empty())
        return;
    ShowMessage(HolderActionText("axis_access_controller_block_cardholder_tips"), MSG_ICON_QUESTION,
                MSG_BUTTONS_YES_NO);
    if (m_pLastMessage)
        connect(m_pLastMessage, &UlvoMsgWidget::SigYesClicked, this, [this, ids] { BlockCardholders(ids); });
}

void DoorCardholderListTab::SlotUnblock()
{
    if (!HasAdvancedPriv(kBlockPriv))
        return;
    const Json::Value ids = CollectSelectedIds(true);
    if (!ids.empty())
        BlockCardholders(ids);
}

void DoorCardholderListTab::BlockCardholders(const Json::Value& ids)
{
    emit SigMask();
    Json::Value params(Json::objectValue);
    params["arrayJson"] = JsonToString(ids, true);
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Block or unblock cardholders %s",
             params["arrayJson"].asString().c_str());
    SendWebApi(QLatin1String(kCardholderApi), QStringLiteral("BlockCardHolder"), 1, GetServerId(), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorCardholderListTab>(this, &DoorCardholderListTab::OnOperationDone)));
}

void DoorCardholderListTab::OnOperationDone(bool ok, const Json::Value& data)
{
    if (ok) {
        SlotRefresh();
        return;
    }
    emit SigUnmask();
    ShowMessage(GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK);
}

DoorCardholderEditor* DoorCardholderListTab::GetEditor() const
{
    return m_pEditor.data();
}

DoorCardholderWizard* DoorCardholderListTab::GetWizard() const
{
    return m_pWizard.data();
}

void DoorCardholderListTab::SlotAdd()
{
    if (!HasAdvancedPriv(kAddDeletePriv))
        return;
    auto* wizard = new DoorCardholderWizard;
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(wizard);
    else
        wizard->show();
    wizard->SetParentAppWin(GetParentAppWin(this));
    connect(wizard, &UlvoWizard::SigFinished, this, &DoorCardholderListTab::SlotRefresh);
    connect(wizard, &DoorCardholderWizard::SigRefresh, this, &DoorCardholderListTab::SlotRefresh);
    m_pWizard = wizard;
}

void DoorCardholderListTab::SlotEdit()
{
    if (!HasAdvancedPriv(kEditPriv))
        return;
    const QModelIndexList rows = m_pListView->selectionModel()->selectedIndexes();
    if (rows.size() != 1)
        return;
    auto* editor = new DoorCardholderEditor;
    editor->SetParentAppWin(GetParentAppWin(this));
    editor->LoadCardholder(rows.first());
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(editor);
    else
        editor->show();
    connect(editor, &DoorCardholderEditor::SigSaved, this, &DoorCardholderListTab::SlotRefresh);
    connect(editor, &DoorCardholderEditor::SigRefresh, this, &DoorCardholderListTab::SlotRefresh);
    m_pEditor = editor;
}

// ---- server processes ----

void DoorCardholderListTab::Schedule(int ms, std::function<void()> fn)
{
    if (m_scheduler)
        m_scheduler(ms, std::move(fn));
    else
        QTimer::singleShot(ms, this, std::move(fn));
}

void DoorCardholderListTab::SlotRetrieveFromCtrl()
{
    if (!HasAdvancedPriv(kImportPriv))
        return;
    SendWebApi(QLatin1String(kCardholderApi), QStringLiteral("Enum"), 1, GetServerId(), Json::Value(),
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorCardholderListTab>(this, &DoorCardholderListTab::OnEnumCtrlers)));
}

void DoorCardholderListTab::OnEnumCtrlers(bool ok, const Json::Value& data)
{
    bool allReachable = ok;
    const std::string statusKey = DoorControllerRoleKeys().at(DoorController::ROLE_STATUS);
    const Json::Value& list = ok && data.isObject() ? data["data"] : Json::Value();
    if (list.isArray())
        for (const Json::Value& ctrler : list)
            if (!ctrler.isObject() || !ctrler[statusKey].isInt() || ctrler[statusKey].asInt64() != 0)
                allReachable = false;
    if (allReachable) {
        SyncAllCardholders();
        return;
    }
    ShowMessage(HolderActionText("axis_access_controller_retrieve_cardholder_confirm_msg"), MSG_ICON_QUESTION,
                MSG_BUTTONS_YES_NO);
    if (m_pLastMessage)
        connect(m_pLastMessage, &UlvoMsgWidget::SigYesClicked, this, &DoorCardholderListTab::SyncAllCardholders);
}

void DoorCardholderListTab::SyncAllCardholders()
{
    SendWebApi(
        QLatin1String(kCardholderApi), QStringLiteral("SyncAllCtrlerCardHolder"), 1, GetServerId(), Json::Value(),
        UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorCardholderListTab>(this, &DoorCardholderListTab::OnSync)));
}

void DoorCardholderListTab::OnSync(bool ok, const Json::Value& data)
{
    if (ok) {
        const qint64 pid = ReadHolderInt64(data.isObject() ? data["pid"] : Json::Value(), -1);
        StartProgress(pid, HolderActionText("tq_common_msg_waiting"));
        return;
    }
    ShowMessage(HolderErrorCode(data) == kHolderCtrlerUnreachable
                    ? HolderActionText("axis_access_controller_conn_err_msg")
                    : HolderActionText("tq_common_error_system"),
                MSG_ICON_NONE, MSG_BUTTONS_OK);
}

void DoorCardholderListTab::StartProgress(qint64 pid, const QString& text)
{
    PollProgress(pid);
    // A box per process: with one shared box, a second process would take over the first
    // one's box and the first one's end would close the second one's.
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_NONE, true, false, 2);
    m_progressBoxes.insert(pid, box);
}

void DoorCardholderListTab::PollProgress(qint64 pid)
{
    Json::Value params(Json::objectValue);
    params["pid"] = Json::Int64(pid);
    SendWebApi(QLatin1String(kCardholderApi), QStringLiteral("GetActProgress"), 1, GetServerId(), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorCardholderListTab>(this, &DoorCardholderListTab::OnProgress)));
}

void DoorCardholderListTab::OnProgress(bool ok, const Json::Value& data, const Json::Value& request)
{
    const qint64 pid = ReadHolderInt64(request.isObject() ? request["pid"] : Json::Value(), -1);
    if (!ok) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Progress of process %lld failed", pid);
        CloseProgressBox(pid);
        ShowMessage(HolderActionText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK);
        return;
    }
    const Json::Value& value = data.isObject() ? data["progress"] : Json::Value();
    const int progress = IntInRange(value, 0);
    emit SigUpdateProgress(progress);
    if (UlvoMsgWidget* box = m_progressBoxes.value(pid).data())
        box->SlotUpdateProgress(progress);
    // A server that jumps past 100 is done as well; waiting for exactly 100 would poll it
    // for ever.
    if (progress >= 100)
        Schedule(FINISH_MS, [this, pid] { FinishProgress(pid); });
    else
        Schedule(POLL_MS, [this, pid] { PollProgress(pid); });
}

void DoorCardholderListTab::CloseProgressBox(qint64 pid)
{
    if (UlvoMsgWidget* box = m_progressBoxes.take(pid).data())
        box->close();
}

void DoorCardholderListTab::FinishProgress(qint64 pid)
{
    CloseProgressBox(pid);
    Json::Value params(Json::objectValue);
    params["pid"] = Json::Int64(pid);
    SendWebApi(QLatin1String(kCardholderApi), QStringLiteral("ActProgressDone"), 1, GetServerId(), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorCardholderListTab>(this, &DoorCardholderListTab::OnProgressDone)));
}

void DoorCardholderListTab::OnProgressDone(bool)
{
    SlotRefresh();
}
