/*
 * Runs a door's panel on two server calls that take turns. SetDoor opens a Monitor request;
 * MonitorCallback passes the answer to the light, the buttons and the event list, then asks again
 * from the update, prevLogId and prevStatus values that UpdateStatus and UpdateLog have moved on.
 * Those three values live in the request itself and come back with it, so no member holds them.
 * SlotOperation halts this loop and sends DoorControl, and OperationCallback restarts it whether
 * the command worked or failed. Each call has a request id member, where 0 means nothing is open.
 */
#include "main/misc/View/DoorView/DoorViewLogPanel.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "main/app/Door/Texts/DoorTexts.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/DoorView/BreathingLight.h"
#include "main/misc/View/DoorView/DoorViewLogInfoBar.h"
#include "main/misc/View/DoorView/DoorViewLogListDelegate.h"
#include "main/misc/View/DoorView/DoorViewLogWin.h"
#include "main/misc/View/DoorView/LogPanelFrame.h"

#include <QButtonGroup>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString kDoorApi = QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler");
// The events the panel lists.
const char* const kMonitoredEvents = "1,2,3,4,30,33,34,51,52,53";
constexpr int kMonitorLimit = 100;

int IntOf(const Json::Value& object, const char* name, int fallback)
{
    return GetJsonIntInRange(object, name, fallback);
}

// The request as the server got it: a redirected call carries it inside.
const Json::Value& InnerRequest(const Json::Value& request)
{
    return request.isMember("webAPI") ? request["webAPI"] : request;
}

// The status a successful command is taken to lead to, used as prevStatus when monitoring resumes.
// Each value falls in the mask by which UpdateButtons picks the same button: 0x8 is in 0x98, 0x40
// is in 0x140 and 0x20 stands alone. An unknown operation gives 0, which checks no button.
int ExpectedStatus(int operation)
{
    switch (operation) {
    case DoorViewLogPanel::OP_LOCK:
        return 0x8;
    case DoorViewLogPanel::OP_UNLOCK:
        return 0x40;
    case DoorViewLogPanel::OP_ACCESS:
        return 0x20;
    default:
        return 0;
    }
}

} // namespace

DoorViewLogPanel::DoorViewLogPanel(QWidget* parent, int kind) : QWidget(parent), m_Kind(kind)
{
    setFixedWidth(kCollapsedWidth);
    m_RetryTimer.setSingleShot(true);
    // A coarse timer may fire 5 % early; the back-off waits at least its full time.
    m_RetryTimer.setTimerType(Qt::PreciseTimer);

    // Build creates the widgets that the connections below dereference, so it has to come first.
    QVBoxLayout* layout = m_Frame.Build(this);
    // Connected to clicked, not toggled: SetChecked changes the check marks from code after each
    // status, and that must not send a door command.
    for (int op = 0; op < 3; ++op)
        connect(m_Frame.Buttons[op], &QAbstractButton::clicked, this, &DoorViewLogPanel::SlotOperation);
    connect(m_Frame.LogButton, &QAbstractButton::clicked, this, &DoorViewLogPanel::SlotOpenLogWindow);
    // The toggle is only passed on as a signal; the width changes in SetExpanded.
    connect(m_Frame.ExpandButton, &QAbstractButton::toggled, this, &DoorViewLogPanel::SigExpandPanel);
    m_pDelegate = new DoorViewLogListDelegate(m_Frame.ListView, true);
    m_pDelegate->SetListView(m_Frame.ListView);
    m_Frame.ListView->setItemDelegate(m_pDelegate);
    connect(m_Frame.ListView, &UlvoListView::SigPlay, this, &DoorViewLogPanel::SlotPlayRec);
    connect(m_Frame.ListView, &QAbstractItemView::doubleClicked, this, &DoorViewLogPanel::SlotPlayRec);

    // A failed door command says why until the next command.
    m_pErrorLabel = new QLabel(this);
    m_pErrorLabel->setObjectName(QStringLiteral("LogPanelErrorText"));
    m_pErrorLabel->setWordWrap(true);
    m_pErrorLabel->hide();
    // Build filled the layout with the info bar at 0, the stack at 1 and the bottom bar at 2, so
    // index 2 puts the label between the events and the buttons.
    layout->insertWidget(2, m_pErrorLabel, 0);
}

DoorViewLogPanel::~DoorViewLogPanel()
{
    // Both requests carry callbacks bound to this panel, so they are ended before it goes away.
    AbortMonitor();
    AbortControl();
}

QAbstractButton* DoorViewLogPanel::GetDoorButton(int operation) const
{
    return operation >= 0 && operation < 3 ? m_Frame.Buttons[operation] : nullptr;
}

QAbstractButton* DoorViewLogPanel::GetLogButton() const
{
    return m_Frame.LogButton;
}

QWidget* DoorViewLogPanel::GetSeparator(int index) const
{
    return index >= 0 && index < 3 ? m_Frame.Separators[index] : nullptr;
}

QString DoorViewLogPanel::GetCommandError() const
{
    // isHidden tests the label's own hide flag, so the text is also reported while the panel
    // itself is not on screen; isVisible would be false then.
    return m_pErrorLabel->isHidden() ? QString() : m_pErrorLabel->text();
}

int DoorViewLogPanel::MonitorRetryDelayMs(int failuresInRow)
{
    return LogPanelRetryDelayMs(failuresInRow);
}

// Starts over for a door: all three positions go back to 0 and the failure count is cleared, so a
// back-off earned by the previous door does not delay this one.
void DoorViewLogPanel::SetDoor(int hbId, int doorId)
{
    m_HbId = hbId;
    m_DoorId = doorId;
    m_blMonitorOn = true;
    m_MonitorFailures = 0;
    m_RetryTimer.stop();
    RequestMonitor(0, 0, 0);
}

// Bit 2 << op enables button op: 2 for lock, 4 for unlock, 8 for access. A value of 6 enables lock
// and unlock and disables access.
void DoorViewLogPanel::EnableLock(int operationPriv)
{
    for (int op = 0; op < 3; ++op)
        m_Frame.Buttons[op]->setEnabled(operationPriv & (2 << op));
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_INFO, "Operation Priv = [%d] ", operationPriv);
}

void DoorViewLogPanel::SetExpanded(bool expanded)
{
    m_Frame.SetExpanded(expanded);
    setFixedWidth(expanded ? kExpandedWidth : kCollapsedWidth);
}

void DoorViewLogPanel::RequestMonitor(int update, int prevLogId, int prevStatus)
{
    // Whoever asks first wins: a pending retry is dropped, so it cannot later replace this request
    // with older positions.
    m_RetryTimer.stop();
    if (!m_blMonitorOn || m_DoorId < 1)
        return;
    Json::Value params(Json::objectValue);
    params["doorIds"] = std::to_string(m_DoorId);
    params["update"] = update;
    params["prevStatus"] = prevStatus;
    params["prevLogId"] = prevLogId;
    params["limit"] = kMonitorLimit;
    params["eventTypes"] = kMonitoredEvents;
    // Keeps at most one Monitor request open, since m_MonitorReqId can name only one.
    AbortMonitor();
    m_MonitorReqId = SendWebApi(kDoorApi, QStringLiteral("Monitor"), 1, m_HbId, params,
                                MakeCustomCallback(this, &DoorViewLogPanel::MonitorCallback));
}

void DoorViewLogPanel::MonitorCallback(bool success, const Json::Value& data, const Json::Value& sent, DestructiblePtr)
{
    // Cleared before RequestMonitor runs, or AbortMonitor there would try to abort a request that
    // has already been answered.
    m_MonitorReqId = 0;
    const Json::Value& request = InnerRequest(sent);
    // The positions are read back from the answered request. The two update methods take them by
    // reference and change them only if the answer has news, so an answer without status or log
    // repeats the same question.
    int update = IntOf(request, "update", 0);
    int prevLogId = IntOf(request, "prevLogId", 0);
    int prevStatus = IntOf(request, "prevStatus", 0);
    if (success) {
        m_MonitorFailures = 0;
        UpdateStatus(data["status"], prevStatus);
        UpdateLog(data["log"], update, prevLogId);
        if (data.isMember("door_priv"))
            EnableLock(IntOf(data["door_priv"][0], "operation_priv", 0));
        RequestMonitor(update, prevLogId, prevStatus);
        return;
    }
    // A server that keeps failing is not asked again at once forever: the first retry
    // goes at once, later ones back off while the failures last.
    ++m_MonitorFailures;
    const int delay = MonitorRetryDelayMs(m_MonitorFailures);
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_NOTICE, "Door monitor failed [%d] times; next in [%d] ms",
             m_MonitorFailures, delay);
    if (delay == 0) {
        RequestMonitor(update, prevLogId, prevStatus);
        return;
    }
    // Each failure connects a new lambda with its own positions. Without the disconnect, one
    // timeout would run the lambdas of all earlier failures as well.
    m_RetryTimer.disconnect(this);
    connect(&m_RetryTimer, &QTimer::timeout, this,
            [this, update, prevLogId, prevStatus] { RequestMonitor(update, prevLogId, prevStatus); });
    m_RetryTimer.start(delay);
}

// Takes the first entry of the status array; a missing or empty array leaves the light, the
// buttons and prevStatus as they were. m_blOperationAllowed starts out false and is set only here,
// so clicks are refused until a first status has arrived.
void DoorViewLogPanel::UpdateStatus(const Json::Value& status, int& prevStatus)
{
    if (!status.isArray() || status.empty())
        return;
    const Json::Value& first = status[0];
    const QString name = QString::fromStdString(GetJsonString(first, "name", ""));
    prevStatus = IntOf(first, "status", 0);
    m_LastStatus = prevStatus;
    if (name != m_Frame.InfoBar->GetText()) {
        m_Frame.InfoBar->SetText(name, QString());
        m_Frame.InfoBar->SetTextVisible(m_Frame.ExpandButton->isChecked());
    }
    UpdateButtons(prevStatus);
    m_blOperationAllowed = m_Frame.Light->SetStatus(prevStatus);
}

// A filled answer replaces all rows; an empty one returns early and keeps the events already
// shown.
void DoorViewLogPanel::UpdateLog(const Json::Value& log, int& update, int& prevLogId)
{
    const Json::Value& records = log["data"];
    if (!records.isArray() || records.empty())
        return;
    m_Frame.Model->removeRows(0, m_Frame.Model->rowCount());
    for (const Json::Value& record : records) {
        m_Frame.Model->appendRow(ToDoorLogItem(record));
        // The maximum is taken over the old position and every record, so the order of the records
        // does not matter and the position never moves back. With update at 500 and records at 510
        // and 480 it ends at 510.
        update = std::max(update, IntOf(record, "update_time", 0));
        prevLogId = std::max(prevLogId, IntOf(record, "id", 0));
    }
    // The model sorts by its sort role, so the role must be the time before sort runs; descending
    // order puts the newest event on top.
    m_Frame.Model->setSortRole(kDoorLogTimeRole);
    m_Frame.Model->sort(0, Qt::DescendingOrder);
    m_Frame.Stack->setCurrentIndex(m_Frame.Model->rowCount() > 0 ? 1 : 0);
}

// The order of the tests decides when several bits are set: 0x60 holds both 0x20 and 0x40 and
// checks access, not unlock.
void DoorViewLogPanel::UpdateButtons(int status)
{
    if (status & 0x20)
        m_Frame.SetChecked(OP_ACCESS);
    else if (status & 0x98)
        m_Frame.SetChecked(OP_LOCK);
    else if (status & 0x140)
        m_Frame.SetChecked(OP_UNLOCK);
    else
        m_Frame.SetChecked(-1);
}

void DoorViewLogPanel::SlotOperation()
{
    const int operation = m_Frame.Group->checkedId();
    // A click before a status allows commands, or one that leaves no button checked, clears the
    // check marks and sends nothing. The monitor loop keeps running in this case.
    if (!m_blOperationAllowed || operation == -1) {
        m_Frame.SetChecked(-1);
        return;
    }
    // Monitoring stops before the command goes out. Otherwise a status answer arriving in between
    // would move the check mark away from the button just pressed.
    m_blMonitorOn = false;
    m_RetryTimer.stop();
    AbortMonitor();
    m_Frame.SetChecked(operation);
    m_pErrorLabel->hide();
    // The serial travels with the command and comes back with its answer. After commands 4 and 5,
    // a late answer to 4 no longer matches m_CmdSerial and is ignored.
    ++m_CmdSerial;
    AbortControl();
    Json::Value params(Json::objectValue);
    params["doorId"] = m_DoorId;
    params["operation"] = operation;
    params["cmdSerial"] = m_CmdSerial;
    m_ControlReqId = SendWebApi(kDoorApi, QStringLiteral("DoorControl"), 1, m_HbId, params,
                                MakeCustomCallback(this, &DoorViewLogPanel::OperationCallback));
}

void DoorViewLogPanel::SlotOpenLogWindow()
{
    OpenDoorLogWindow(GetParentBaseWin(this), m_Frame.InfoBar->GetText(), m_HbId, m_DoorId);
}

void DoorViewLogPanel::SlotPlayRec()
{
    PlaySelectedDoorLogRow(this, m_HbId, m_Frame.ListView->selectionModel());
}

void DoorViewLogPanel::OperationCallback(bool success, const Json::Value& data, const Json::Value& sent,
                                         DestructiblePtr)
{
    const Json::Value& request = InnerRequest(sent);
    const int serial = IntOf(request, "cmdSerial", -1);
    const int operation = IntOf(request, "operation", -1);
    // This test comes before m_ControlReqId is cleared; an outdated answer would otherwise erase
    // the id of the newer command still under way.
    if (serial != m_CmdSerial)
        return;
    m_ControlReqId = 0;
    int prevStatus = ExpectedStatus(operation);
    if (!success) {
        // The door did not move: resume from what the server last reported, show that
        // state again and say why the command failed.
        prevStatus = m_LastStatus;
        UpdateButtons(m_LastStatus);
        m_pErrorLabel->setText(GetErrorMsg(data));
        m_pErrorLabel->show();
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_NOTICE, "Door command [%d] failed: %s", operation,
                 m_pErrorLabel->text().toUtf8().constData());
    }
    m_blMonitorOn = true;
    m_MonitorFailures = 0;
    RequestMonitor(0, 0, prevStatus);
}

void DoorViewLogPanel::AbortMonitor()
{
    if (m_MonitorReqId != 0)
        AbortReq(m_MonitorReqId);
    m_MonitorReqId = 0;
}

void DoorViewLogPanel::AbortControl()
{
    if (m_ControlReqId != 0)
        AbortReq(m_ControlReqId);
    m_ControlReqId = 0;
}

void DoorViewLogPanel::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}

void DoorViewLogPanel::resizeEvent(QResizeEvent* event)
{
    // Qt has the layout place the children before this handler runs, so PlaceShadows reads the new
    // positions of the bars.
    QWidget::resizeEvent(event);
    m_Frame.PlaceShadows();
}
