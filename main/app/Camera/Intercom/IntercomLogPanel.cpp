/*
 * Runs the side panel's three flows: reading the door's state, reading the log, and operating the
 * door. SetCamera starts the first two; a log reply and a pushed message both end in UpdateLog,
 * which puts the entries into the model and lets the newest one set the checked button. A button
 * press shows its state at once, and DoorControlDone takes it back on refusal. Each flow has its
 * own request id, 0 while nothing is pending, so that a new request or the destructor can abort
 * the old one.
 */
#include "main/app/Camera/Intercom/IntercomLogPanel.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Camera/Intercom/IntercomApp.h"
#include "main/app/Camera/Intercom/IntercomListDelegate.h"
#include "main/app/Camera/Intercom/IntercomLogItem.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/DoorView/DoorViewLogInfoBar.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QStandardItemModel>

namespace {
const QString kIntercomApi = QStringLiteral("ULVO.Tarnwatch.Camera.Intercom");
// Advanced privileges of lock, unlock and access.
const int kOperationPrivs[] = {45, 46, 47};
}

IntercomLogPanel::IntercomLogPanel(QWidget* parent, int kind) : QWidget(parent), m_Kind(kind)
{
    setStyleSheet(QStringLiteral("IntercomLogPanel{background-color: #EEEEEE;}"));
    setFixedWidth(kCollapsedWidth);
    m_RetryTimer.setSingleShot(true);
    m_RetryTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_RetryTimer, &QTimer::timeout, this, &IntercomLogPanel::LoadLog);
    m_Frame.Build(this);
    // clicked is used rather than toggled because Qt does not emit clicked for setChecked, so
    // showing a state that way sends no operation to the door.
    for (int op = 0; op < 3; ++op)
        connect(m_Frame.Buttons[op], &QAbstractButton::clicked, this, &IntercomLogPanel::SlotOperation);
    m_pDelegate = new IntercomListDelegate(m_Frame.ListView, 1);
    m_pDelegate->SetPanel(this);
    m_Frame.ListView->SetListDelegate(m_pDelegate);
    m_pDelegate->SetListView(m_Frame.ListView);
    connect(m_Frame.ListView, &UlvoListView::SigPlay, this, &IntercomLogPanel::SlotPlayRec);
    connect(m_Frame.ListView, &QAbstractItemView::doubleClicked, this, &IntercomLogPanel::SlotPlayRec);
    connect(m_Frame.LogButton, &QAbstractButton::clicked, this, &IntercomLogPanel::SlotOpenLogWindow);
    // The toggle only emits a signal; the width changes when SetExpanded is called.
    connect(m_Frame.ExpandButton, &QAbstractButton::toggled, this, &IntercomLogPanel::SigExpandPanel);
    m_Frame.InfoBar->SetText(GetTextByKey(QStringLiteral("camera_intercom_acs_log")), QString());
    SetExpanded(false);
}

IntercomLogPanel::~IntercomLogPanel()
{
    // The callbacks are bound to this panel, so pending requests are dropped before it is gone.
    Abort(m_LogReqId);
    Abort(m_ControlReqId);
    Abort(m_StatusReqId);
}

QAbstractButton* IntercomLogPanel::GetDoorButton(int operation) const
{
    return operation >= 0 && operation < 3 ? m_Frame.Buttons[operation] : nullptr;
}

QAbstractButton* IntercomLogPanel::GetLogButton() const
{
    return m_Frame.LogButton;
}

void IntercomLogPanel::Abort(int& reqId)
{
    if (reqId != 0)
        AbortReq(reqId);
    reqId = 0;
}

void IntercomLogPanel::UpdatePrivileges()
{
    for (int op = 0; op < 3; ++op)
        m_Frame.Buttons[op]->setEnabled(HasAdvancedPriv(kOperationPrivs[op]));
}

void IntercomLogPanel::SetCamera(int serverId, int cameraId, const QString& name)
{
    m_ServerId = serverId;
    m_CameraId = cameraId;
    m_Name = name;
    // A new camera starts with a fresh failure count, so its first retry is not delayed by the
    // failures of the one before.
    m_LogFailures = 0;
    // Pushed entries count from now on, also while the first log load is still failing.
    if (!m_blPushConnected && m_CameraId > 0) {
        // Connected once for the panel's life: after a change of camera the same connection
        // serves, since IsOwnEntry compares with the current ids.
        m_blPushConnected = true;
        connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this,
                &IntercomLogPanel::SlotWebSocketUpdate, Qt::UniqueConnection);
    }
    LoadDoorStatus();
    // LoadLog returns at once without this flag, so it is set first. It stays set through failed
    // loads and is cleared by the first successful one.
    m_blLogWanted = true;
    LoadLog();
}

void IntercomLogPanel::SlotOpenLogWindow()
{
    OpenIntercomApp(GetParentBaseWin(this), m_ServerId, m_CameraId, m_Name);
}

void IntercomLogPanel::SlotPlayRec()
{
    PlaySelectedIntercomEntry(this, m_ServerId, m_Frame.ListView->selectionModel());
}

void IntercomLogPanel::SetDoorStatus(int operation)
{
    m_DoorStatus = operation;
    m_Frame.SetChecked(operation);
}

void IntercomLogPanel::SetExpanded(bool expanded)
{
    m_Frame.SetExpanded(expanded);
    setFixedWidth(expanded ? kExpandedWidth : kCollapsedWidth);
}

void IntercomLogPanel::LoadDoorStatus()
{
    if (m_CameraId <= 0)
        return;
    Abort(m_StatusReqId);
    Json::Value params(Json::objectValue);
    params["cameraId"] = m_CameraId;
    m_StatusReqId = SendWebApi(kIntercomApi, QStringLiteral("GetDoorSts"), 1, m_ServerId, params,
                               MakeCustomCallback(this, &IntercomLogPanel::LoadDoorStatusDone));
}

void IntercomLogPanel::LoadDoorStatusDone(bool success, const Json::Value& data)
{
    m_StatusReqId = 0;
    // 1 locked, 2 unlocked, 3 access: the button of that operation; anything else none.
    if (success)
        SetDoorStatus(qBound(-1, GetJsonIntInRange(data, "status", -1) - 1, 2));
}

void IntercomLogPanel::LoadLog()
{
    // A retry may still be waiting when SetCamera calls in; left running, it could abort and
    // repeat the request sent below.
    m_RetryTimer.stop();
    if (!m_blLogWanted || m_CameraId <= 0)
        return;
    Json::Value params(Json::objectValue);
    params["start"] = 0;
    params["limit"] = kMaxRows;
    params["cameraId"] = m_CameraId;
    Abort(m_LogReqId);
    m_LogReqId = SendWebApi(kIntercomApi, QStringLiteral("EnumLog"), 1, m_ServerId, params,
                            MakeCustomCallback(this, &IntercomLogPanel::LoadLogDone));
}

void IntercomLogPanel::LoadLogDone(bool success, const Json::Value& data)
{
    // Zeroed before anything else: the immediate retry below calls LoadLog, whose Abort would
    // otherwise act on the request that has just ended.
    m_LogReqId = 0;
    if (!success) {
        // A server that keeps failing is not asked again at once forever: the first retry
        // goes at once, later ones back off while the failures last.
        const int delay = LogPanelRetryDelayMs(++m_LogFailures);
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_NOTICE, "Intercom log failed [%d] times; next in [%d] ms",
                 m_LogFailures, delay);
        if (delay == 0)
            LoadLog();
        else
            m_RetryTimer.start(delay);
        return;
    }
    m_LogFailures = 0;
    m_blLogWanted = false;
    UpdateLog(data);
}

void IntercomLogPanel::SlotOperation()
{
    const int operation = m_Frame.Group->checkedId();
    if (operation == -1) {
        SetDoorStatus(-1);
        return;
    }
    // The initial log load goes on: the door's log is still wanted after a press.
    m_PreviousStatus = m_DoorStatus;
    // The press is shown before the server has answered; m_PressedOperation lets DoorControlDone
    // tell whether the display still stands as the press left it.
    SetDoorStatus(operation);
    m_PressedOperation = operation;
    Json::Value params(Json::objectValue);
    params["operation"] = operation;
    params["cameraId"] = m_CameraId;
    Abort(m_ControlReqId);
    m_ControlReqId = SendWebApi(kIntercomApi, QStringLiteral("DoorControl"), 1, m_ServerId, params,
                                MakeCustomCallback(this, &IntercomLogPanel::DoorControlDone));
}

// With lock (0) shown and unlock (1) pressed, a refusal finds 1 and puts back 0. If a pushed
// access entry has set 2 in between, 2 stays and only the message appears.
void IntercomLogPanel::DoorControlDone(bool success, const Json::Value& data)
{
    // On success the buttons follow the door again through the pushed entries; a refused
    // operation puts back the state shown before the press and says why.
    m_ControlReqId = 0;
    if (success)
        return;
    // Unless an entry has told the door's state meanwhile.
    if (m_DoorStatus == m_PressedOperation)
        SetDoorStatus(m_PreviousStatus);
    ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void IntercomLogPanel::SlotWebSocketUpdate(WEBSOCKET_MSG_CMD CmdType, const Json::Value& jsonData)
{
    if (CmdType != WEBSOCKET_MSG_INTERCOM_LOG_UPDATE)
        return;
    JsonTryConvert(DebugLogger::LIVEVIEW, "intercom log", [&] { UpdateLog(jsonData); });
}

// A missing camera_id reads as 0 and a missing hbId as -1, so an entry lacking either does not
// match once SetCamera has set a positive camera id and a server id of 0 or more.
bool IntercomLogPanel::IsOwnEntry(const Json::Value& entry) const
{
    return GetJsonIntInRange(entry, "camera_id", 0) == m_CameraId && GetJsonIntInRange(entry, "hbId", -1) == m_ServerId;
}

// Reads the time and id roles, so FillIntercomLogItem has to run on the item first. With rows at
// times 30, 20 and 10, a time of 25 gives row 1; a time of 5 meets no older row and gives 3, the
// row count, which appends.
int IntercomLogPanel::FindInsertRow(const QStandardItem* item) const
{
    // Newest first; equal times by descending id. A push walks up to 100 rows for each of its
    // entries: a row's id is read only once its time equals the entry's.
    const qint64 time = item->data(kIntercomTimeRole).toLongLong();
    const qint64 id = item->data(kIntercomIdRole).toLongLong();
    QStandardItemModel* model = m_Frame.Model;
    const int rows = model->rowCount();
    bool tie = false;
    int row = 0;
    for (; row < rows; ++row) {
        const QStandardItem* other = model->item(row);
        if (!tie) {
            const qint64 otherTime = other->data(kIntercomTimeRole).toLongLong();
            if (otherTime < time)
                break;
            if (otherTime != time)
                continue;
        }
        if (other->data(kIntercomIdRole).toLongLong() < id)
            break;
        tie = true;
    }
    return row;
}

void IntercomLogPanel::UpdateLog(const Json::Value& json)
{
    QStandardItemModel* model = m_Frame.Model;
    Json::Value entries;
    bool checkOwner = false;
    if (json.isObject() && json.isMember("intercomlog")) {
        entries = json["intercomlog"];
        checkOwner = true;
    } else if (json.isObject() && json.isMember("data")) {
        entries = json["data"];
        // A reply is the whole list, so the old rows go first; otherwise each reload would add the
        // same entries again.
        model->removeRows(0, model->rowCount());
    } else {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "jsonData root error.");
        return;
    }
    if (entries.isArray()) {
        for (const Json::Value& entry : entries) {
            if (!entry.isObject() || (checkOwner && !IsOwnEntry(entry)))
                continue;
            auto* item = new QStandardItem;
            FillIntercomLogItem(item, entry);
            const int row = FindInsertRow(item);
            model->insertRow(row, item);
            // An entry that lands lower is older news and must not move the buttons. Doorbell (4)
            // and REX (5) entries leave the state alone even on top.
            if (row == 0) {
                // The newest entry tells the door's state: lock (1, 6), unlock (2, 7), access (3).
                switch (item->data(kIntercomTypeRole).toInt()) {
                case 1:
                case 6:
                    SetDoorStatus(LogPanelFrame::OP_LOCK);
                    break;
                case 2:
                case 7:
                    SetDoorStatus(LogPanelFrame::OP_UNLOCK);
                    break;
                case 3:
                    SetDoorStatus(LogPanelFrame::OP_ACCESS);
                    break;
                default:
                    break;
                }
            }
            // At 101 rows the last one is removed. In a full list an entry older than all others
            // is inserted and deleted again here, so item must not be used past this point.
            if (model->rowCount() > kMaxRows)
                model->removeRow(model->rowCount() - 1);
        }
    }
    m_Frame.Stack->setCurrentIndex(model->rowCount() > 0 ? 1 : 0);
}

void IntercomLogPanel::paintEvent(QPaintEvent*)
{
    // A QWidget subclass does not paint its style sheet background by itself; this call draws the
    // colour set in the constructor.
    DrawStyledBackground(this);
}

void IntercomLogPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_Frame.PlaceShadows();
}

QAbstractItemView* IntercomLogPanel::GetListView() const
{
    return m_Frame.ListView;
}
