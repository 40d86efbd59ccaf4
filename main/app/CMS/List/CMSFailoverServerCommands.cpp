// The commands of the failover-server list: the rules that enable them, the
// confirmations, the requests and the busy marks of the rows.
#include "main/app/CMS/List/CMSFailoverServerWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/FailoverStatus.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/List/CMSConfirmWins.h"
#include "main/app/CMS/List/ReplaceServWin.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardItemModel>

namespace {
// The first API takes Enable, Disable and Delete for a list of ids; the second takes
// StopRecovering, ReplaceServer and ManualRestore, which concern one failover server at a time.
const char* kFailoverCmdListApi = "ULVO.Tarnwatch.CMS.SlavehbList";
const char* kFailoverCmdApi = "ULVO.Tarnwatch.CMS.Failover";

CmsFailoverRow RowFromIndex(const QModelIndex& index)
{
    CmsFailoverRow row;
    row.enabled = index.data(CMS_ROLE_ENABLE).toBool();
    // Any flag set makes the row busy, whichever command set it.
    row.busy = index.data(CMS_ROLE_STATUS_FLAGS).toInt() > 0;
    row.failoverStatus = index.data(CMS_ROLE_FAILOVER_STATUS).toInt();
    return row;
}
} // namespace

// Works on plain row values, without the model or the buttons. Example: an idle enabled row
// selected with a busy disabled one gives disable and enableMenu, but not enableItem, and nothing
// that needs a single row.
CmsFailoverCommandStates ComputeFailoverCommandStates(const QList<CmsFailoverRow>& selected)
{
    CmsFailoverCommandStates s;
    bool enabledSel = false, disabledSel = false;
    for (const CmsFailoverRow& r : selected) {
        // A busy row counts neither as enabled nor as disabled, so a selection of busy rows alone
        // leaves the whole enable menu off.
        if (r.busy)
            continue;
        enabledSel = enabledSel || r.enabled;
        disabledSel = disabledSel || !r.enabled;
    }
    // The size is that of the full selection, busy rows included: two rows of which one is busy do
    // not count as a single one.
    const bool single = selected.size() == 1 && !selected.first().busy;
    const int fs = single ? selected.first().failoverStatus : 0;
    s.disable = enabledSel;
    s.enableItem = disabledSel;
    s.enableMenu = enabledSel || disabledSel;
    // Delete is the exception to the busy rule: any selection allows it, busy rows too.
    s.remove = !selected.isEmpty();
    s.edit = single;
    s.advanced = single && IsFailedOverStatus(fs);
    // Stop-recover and replace test different status values, so they are never enabled together.
    s.stopRecover = single && fs == 2;
    s.replace = single && (fs == 1 || fs == 4);
    return s;
}

// Each result is a separate bit, so marks of several commands can be combined on one row. Every
// method not named here, such as StopRecovering or ReplaceServer, shares the value 32.
int GetFailoverActionFlag(const QString& method)
{
    if (method == QLatin1String("Delete"))
        return 4;
    if (method == QLatin1String("Enable"))
        return 1;
    if (method == QLatin1String("Disable"))
        return 2;
    return 32;
}

// Recomputes all command states from the current selection. The senders call it after marking rows
// busy, because a mark changes the row's data but not the selection.
void CMSFailoverServerWidget::SlotSelected()
{
    QList<CmsFailoverRow> selected;
    for (const QModelIndex& index : SelectedRows())
        selected.append(RowFromIndex(index));
    m_states = ComputeFailoverCommandStates(selected);
    m_pDisableItem->setEnabled(m_states.disable);
    m_pEnableItem->setEnabled(m_states.enableItem);
    m_pEnableMenu->setEnabled(m_states.enableMenu);
    m_pDeleteBtn->setEnabled(m_states.remove);
    m_pEditBtn->setEnabled(m_states.edit);
    m_pAdvancedMenu->setEnabled(m_states.advanced);
    m_pStopRecoverItem->setEnabled(m_states.stopRecover);
    m_pReplaceItem->setEnabled(m_states.replace);
}

void CMSFailoverServerWidget::MarkSelectedBusy(const QString& method)
{
    const int flag = GetFailoverActionFlag(method);
    for (const QModelIndex& index : SelectedRows()) {
        // The new bit is added to those already set: a row holding 1 that gets Disable's 2 ends up
        // with 3.
        const int value = flag | index.data(CMS_ROLE_STATUS_FLAGS).toInt();
        m_pModel->setData(index, value, CMS_ROLE_STATUS_FLAGS);
        SetRecordFlags(index.data(CMS_ROLE_ID).toInt(), value);
    }
}

// Sends one request for the whole selection, busy rows included, with the ids joined by commas,
// such as "3,7". The selection is read when this runs, which after a question means when it has
// been answered.
void CMSFailoverServerWidget::SendSlavehbListAction(const QString& method)
{
    QStringList ids;
    for (const QModelIndex& index : SelectedRows())
        ids << QString::number(index.data(CMS_ROLE_ID).toInt());
    Json::Value params(Json::objectValue);
    params["slavehblist"] = ids.join(QLatin1Char(',')).toStdString();
    // Marked before sending, so the rows already count as busy while the request is under way.
    MarkSelectedBusy(method);
    SendWebApi(QString::fromLatin1(kFailoverCmdListApi), method, 1, 0, params,
               MakeCustomCallback(this, &CMSFailoverServerWidget::CmsWebApiCallback));
    SlotSelected();
}

// Shared by the list commands and StopRecovering, which differ in nothing once the reply is there.
void CMSFailoverServerWidget::CmsWebApiCallback(bool blSuccess, const Json::Value& reply)
{
    CommandDone(blSuccess, reply, "Failed to update status");
}

// Chooses how much to ask. One failed-over row in the selection is enough for the question that
// warns of deleted data, and this comes before alwaysAsk is looked at. Otherwise the action is
// sent at once or after a plain Yes/No.
void CMSFailoverServerWidget::ConfirmListAction(const char* titleKey, const QString& method, bool alwaysAsk)
{
    if (IsAnyRowFailedOver(SelectedRows())) {
        OpenConfirm(TranslateTextKey(titleKey), TranslateTextKey("failover_confirm_stop_failover"),
                    TranslateTextKey("failover_confirm_stop_failover_will_delete_data"),
                    [this, method] { SendSlavehbListAction(method); });
        return;
    }
    if (!alwaysAsk) {
        SendSlavehbListAction(method);
        return;
    }
    // This text speaks of deletion whatever the method and title are, so alwaysAsk suits only
    // Delete as it stands.
    UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("tq_centralized_msg_confirm_delete"), MSG_ICON_QUESTION,
                                    MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, [this, method] { SendSlavehbListAction(method); });
}

// Enabling is sent without a question, even when a selected row is failed over.
void CMSFailoverServerWidget::SlotEnable()
{
    SendSlavehbListAction(QStringLiteral("Enable"));
}

// Asks only when a selected row is failed over.
void CMSFailoverServerWidget::SlotDisable()
{
    ConfirmListAction("tq_common_disable_server", QStringLiteral("Disable"), false);
}

void CMSFailoverServerWidget::SlotDelete()
{
    ConfirmListAction("tq_common_delete_server", QStringLiteral("Delete"), true);
}

// Only asks; StopRecovering does the sending once the question is confirmed.
void CMSFailoverServerWidget::SlotStopRecover()
{
    if (SelectedRows().size() != 1)
        return;
    OpenConfirm(TranslateTextKey("failover_stop_recover"), QString(),
                TranslateTextKey("failover_confirm_stop_failover_will_delete_data"), [this] { StopRecovering(); });
}

void CMSFailoverServerWidget::StopRecovering()
{
    // The selection is read again because it may have changed while the question was open. Unless
    // exactly one row is selected now, nothing is sent.
    const QModelIndexList rows = SelectedRows();
    if (rows.size() != 1)
        return;
    Json::Value params(Json::objectValue);
    params["HbId"] = rows.first().data(CMS_ROLE_ID).toInt();
    MarkSelectedBusy(QStringLiteral("StopRecovering"));
    SendWebApi(QString::fromLatin1(kFailoverCmdApi), QStringLiteral("StopRecovering"), 1, 0, params,
               MakeCustomCallback(this, &CMSFailoverServerWidget::CmsWebApiCallback));
    SlotSelected();
}

void CMSFailoverServerWidget::SlotReplaceServ()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.size() != 1)
        return;
    // The two counts given to the window come from the paired server, while the id given first is
    // the failover server's own.
    const int pairId = rows.first().data(CMS_ROLE_FAILOVER_PAIR_ID).toInt();
    RecServerInfo pair;
    GlobalStore::GetServerList()->GetServer(pairId, pair);
    auto* win = new ReplaceServWin(rows.first().data(CMS_ROLE_ID).toInt(), QString::number(pair.curr_dev_num),
                                   QString::number(pair.max_cam_num));
    // The window only picks the target; the request is built and sent by ReplaceServer.
    connect(win, &ReplaceServWin::SigConfirmReplace, this, &CMSFailoverServerWidget::ReplaceServer);
    // The window stays, masked, until the reply: a refused replacement is told there.
    connect(this, &CMSFailoverServerWidget::SigWebapiBack, win, &QWidget::close);
    OpenDesktopWin(win, this);
}

// Takes the chosen target from the window and reads the failover server from the selection once
// more, so both ids are known only here.
void CMSFailoverServerWidget::ReplaceServer(int target)
{
    const QModelIndexList rows = SelectedRows();
    if (rows.size() != 1) {
        // The selection changed under the open window: nothing is sent, and the window,
        // masked by its OK, must not wait for a reply that never comes.
        emit SigWebapiBack();
        return;
    }
    const int pairId = rows.first().data(CMS_ROLE_FAILOVER_PAIR_ID).toInt();
    Json::Value params(Json::objectValue);
    params["failoverHbId"] = rows.first().data(CMS_ROLE_ID).toInt();
    params["targetHbId"] = target;
    MarkSelectedBusy(QStringLiteral("ReplaceServer"));
    // MarkSelectedBusy reaches only this list's rows. CMSWidget connects this signal to the
    // recording-server list, which learns in this way that the pair and the target are involved.
    emit SigUpdateSelectedStatus({pairId, target});
    SendWebApi(QString::fromLatin1(kFailoverCmdApi), QStringLiteral("ReplaceServer"), 1, 0, params,
               MakeCustomCallback(this, &CMSFailoverServerWidget::ReplaceCallback));
    SlotSelected();
}

void CMSFailoverServerWidget::ReplaceCallback(bool blSuccess, const Json::Value& reply)
{
    // Emitted first and for either outcome, so the replace window closes before an error message
    // opens.
    emit SigWebapiBack();
    if (blSuccess)
        return;
    // A refused replacement leaves both servers as they were; say so and drop the busy marks.
    ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_ERROR, "Failed to replace server");
    ShowMsgBox(this, GetText(GetReplyErrorTextId(reply)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    ReloadFailoverServers();
}

void CMSFailoverServerWidget::SlotStopFailoverByLink(QString strHbId, int role)
{
    // Links of the related and source roles are handled by CMSWidget::SlotManualSelectServerItem
    // instead.
    if (role != CMS_ROLE_LINK_STOP_FAILOVER)
        return;
    const int hbId = strHbId.toInt();
    // The id is captured by value, so the answer applies to the server whose link was clicked,
    // even if another row is selected by then.
    OpenConfirm(TranslateTextKey("failover_stop_failover"), TranslateTextKey("failover_stop_failover_alert"),
                TranslateTextKey("tq_common_act_cant_revert_confirm"), [this, hbId] { ManualRestore(hbId); });
}

void CMSFailoverServerWidget::ManualRestore(int hbId)
{
    Json::Value params(Json::objectValue);
    params["HbId"] = hbId;
    // The link names its own server: that row is marked busy, whatever else is selected.
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        if (index.data(CMS_ROLE_ID).toInt() == hbId) {
            // The same bit GetFailoverActionFlag gives to methods it does not name, added to the
            // row's other flags: 0 becomes 32 and 1 becomes 33.
            const int value = 32 | index.data(CMS_ROLE_STATUS_FLAGS).toInt();
            m_pModel->setData(index, value, CMS_ROLE_STATUS_FLAGS);
            SetRecordFlags(hbId, value);
        }
    }
    SendWebApi(QString::fromLatin1(kFailoverCmdApi), QStringLiteral("ManualRestore"), 1, 0, params,
               MakeCustomCallback(this, &CMSFailoverServerWidget::RestoreCallback));
    // The row just marked may also be the selected one, and its commands then have to be disabled.
    SlotSelected();
}

// Differs from CmsWebApiCallback only in the failure text it hands on.
void CMSFailoverServerWidget::RestoreCallback(bool blSuccess, const Json::Value& reply)
{
    CommandDone(blSuccess, reply, "Failed to stop failover");
}
