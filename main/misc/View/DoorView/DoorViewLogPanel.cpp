#include "main/misc/View/DoorView/DoorViewLogPanel.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/app/Door/DoorLogPlay.h"
#include "main/app/Door/DoorTexts.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/DoorView/BreathingLight.h"
#include "main/misc/View/DoorView/DoorViewLogInfoBar.h"
#include "main/misc/View/DoorView/DoorViewLogListDelegate.h"
#include "main/misc/View/DoorView/DoorViewLogWin.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString kDoorApi = QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler");
const char* const kButtonIcons[] = {"icon_btn_lock", "icon_btn_unlock", "icon_btn_door"};
// The events the panel lists.
const char* const kMonitoredEvents = "1,2,3,4,30,33,34,51,52,53";
constexpr int kMonitorLimit = 100;
constexpr int kFirstRetryBackoffMs = 1000;
constexpr int kMaxRetryBackoffMs = 30000;

int IntOf(const Json::Value& object, const char* name, int fallback)
{
    return GetJsonInt(object, name, fallback);
}

// The request as the server got it: a redirected call carries it inside.
const Json::Value& InnerRequest(const Json::Value& request)
{
    return request.isMember("webAPI") ? request["webAPI"] : request;
}

int ExpectedStatus(int operation)
{
    switch (operation) {
    case DoorViewLogPanel::OP_LOCK: return 0x8;
    case DoorViewLogPanel::OP_UNLOCK: return 0x40;
    case DoorViewLogPanel::OP_ACCESS: return 0x20;
    default: return 0;
    }
}

UlvoFlatButton* MakeBottomButton(QWidget* parent, const char* icon, bool checkable)
{
    auto* button = new UlvoFlatButton(parent);
    button->setObjectName(QStringLiteral("LogPanelBottomBtn_") + QLatin1String(icon));
    button->setFixedSize(30, 30);
    button->setCheckable(checkable);
    return button;
}
} // namespace

DoorViewLogPanel::DoorViewLogPanel(QWidget* parent, int kind) : QWidget(parent), m_Kind(kind)
{
    setFixedWidth(kCollapsedWidth);
    m_RetryTimer.setSingleShot(true);
    // A coarse timer may fire 5 % early; the back-off waits at least its full time.
    m_RetryTimer.setTimerType(Qt::PreciseTimer);

    m_pTopShadow = new QWidget(this);
    m_pTopShadow->setObjectName(QStringLiteral("TopShadow"));
    m_pTopShadow->setFixedHeight(4);
    m_pRightShadow = new QWidget(this);
    m_pRightShadow->setObjectName(QStringLiteral("LogPanelShadowRight"));
    m_pRightShadow->setFixedWidth(4);
    for (QWidget* shadow : {m_pTopShadow, m_pRightShadow})
        shadow->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_pBottomBar = new QWidget(this);
    m_pBottomBar->setObjectName(QStringLiteral("LogPanelBottomBar"));
    m_pBottomBar->setFixedHeight(32);
    auto* bottom = new QHBoxLayout(m_pBottomBar);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(false);
    for (int op = 0; op < 3; ++op) {
        m_pButtons[op] = MakeBottomButton(m_pBottomBar, kButtonIcons[op], true);
        m_pGroup->addButton(m_pButtons[op], op);
        connect(m_pButtons[op], &QAbstractButton::clicked, this, &DoorViewLogPanel::SlotOperation);
    }
    m_pLogButton = MakeBottomButton(m_pBottomBar, "icon_btn_log", false);
    connect(m_pLogButton, &QAbstractButton::clicked, this, &DoorViewLogPanel::SlotOpenLogWindow);
    QAbstractButton* order[] = {m_pButtons[OP_LOCK], m_pButtons[OP_UNLOCK], m_pButtons[OP_ACCESS], m_pLogButton};
    for (int i = 0; i < 4; ++i) {
        bottom->addWidget(order[i], 1);
        if (i < 3) {
            m_pSeparators[i] = new QWidget(m_pBottomBar);
            m_pSeparators[i]->setObjectName(QStringLiteral("LogPanelBottomBtnSeperator"));
            m_pSeparators[i]->setFixedWidth(2);
            bottom->addWidget(m_pSeparators[i]);
        }
    }

    m_pListView = new UlvoListView(this);
    m_pDelegate = new DoorViewLogListDelegate(m_pListView, true);
    m_pDelegate->SetListView(m_pListView);
    m_pListView->setItemDelegate(m_pDelegate);
    m_pModel = new QStandardItemModel(m_pListView);
    m_pListView->setModel(m_pModel);
    connect(m_pListView, &UlvoListView::SigPlay, this, &DoorViewLogPanel::SlotPlayRec);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &DoorViewLogPanel::SlotPlayRec);
    m_pEmptyPanel = new UlvoListEmptyPanel(this);
    m_pEmptyPanel->SetText(GetTextByKey(QStringLiteral("smartsearch_no_item_list")));
    m_pStack = new QStackedWidget(this);
    m_pStack->addWidget(m_pEmptyPanel);
    m_pStack->addWidget(m_pListView);

    m_pInfoBar = new DoorViewLogInfoBar(this);
    m_pLight = new BreathingLight(this);
    m_pExpandButton = new UlvoFlatButton(this);
    m_pExpandButton->setObjectName(QStringLiteral("LogPanelExpandBtn"));
    m_pExpandButton->setCheckable(true);
    m_pExpandButton->setFixedSize(23, 23);
    m_pInfoBar->AddWidget(m_pExpandButton, false);
    m_pInfoBar->AddWidget(m_pLight, true);
    connect(m_pExpandButton, &QAbstractButton::toggled, this, &DoorViewLogPanel::SigExpandPanel);

    // A failed door command says why until the next command.
    m_pErrorLabel = new QLabel(this);
    m_pErrorLabel->setObjectName(QStringLiteral("LogPanelErrorText"));
    m_pErrorLabel->setWordWrap(true);
    m_pErrorLabel->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pInfoBar, 0);
    layout->addWidget(m_pStack, 1);
    layout->addWidget(m_pErrorLabel, 0);
    layout->addWidget(m_pBottomBar, 0);

    m_pExpandButton->setChecked(false);
    m_pInfoBar->SetTextVisible(false);
    m_pEmptyPanel->hide();
    UpdateButtonVisibility();
    m_pExpandButton->setAttribute(Qt::WA_UnderMouse, false);
}

DoorViewLogPanel::~DoorViewLogPanel()
{
    AbortMonitor();
    AbortControl();
}

QAbstractButton* DoorViewLogPanel::GetDoorButton(int operation) const
{
    return operation >= 0 && operation < 3 ? m_pButtons[operation] : nullptr;
}

QAbstractButton* DoorViewLogPanel::GetLogButton() const
{
    return m_pLogButton;
}

QWidget* DoorViewLogPanel::GetSeparator(int index) const
{
    return index >= 0 && index < 3 ? m_pSeparators[index] : nullptr;
}

QString DoorViewLogPanel::GetCommandError() const
{
    return m_pErrorLabel->isHidden() ? QString() : m_pErrorLabel->text();
}

int DoorViewLogPanel::MonitorRetryDelayMs(int failuresInRow)
{
    if (failuresInRow <= 1)
        return 0;
    int delay = kFirstRetryBackoffMs;
    for (int i = 2; i < failuresInRow && delay < kMaxRetryBackoffMs; ++i)
        delay *= 2;
    return std::min(delay, kMaxRetryBackoffMs);
}

void DoorViewLogPanel::SetDoor(int hbId, int doorId)
{
    m_HbId = hbId;
    m_DoorId = doorId;
    m_blMonitorOn = true;
    m_MonitorFailures = 0;
    m_RetryTimer.stop();
    RequestMonitor(0, 0, 0);
}

void DoorViewLogPanel::EnableLock(int operationPriv)
{
    for (int op = 0; op < 3; ++op)
        m_pButtons[op]->setEnabled(operationPriv & (2 << op));
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_INFO, "Operation Priv = [%d] ", operationPriv);
}

void DoorViewLogPanel::SetExpanded(bool expanded)
{
    if (m_pExpandButton->isChecked() != expanded)
        m_pExpandButton->setChecked(expanded);
    m_pInfoBar->SetTextVisible(expanded);
    m_pEmptyPanel->setVisible(expanded);
    UpdateButtonVisibility();
    setFixedWidth(expanded ? kExpandedWidth : kCollapsedWidth);
    m_pExpandButton->setAttribute(Qt::WA_UnderMouse, false);
}

void DoorViewLogPanel::RequestMonitor(int update, int prevLogId, int prevStatus)
{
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
    AbortMonitor();
    m_MonitorReqId = SendWebApi(kDoorApi, QStringLiteral("Monitor"), 1, m_HbId, params,
                                MakeCustomCallback(this, &DoorViewLogPanel::MonitorCallback));
}

void DoorViewLogPanel::MonitorCallback(bool success, const Json::Value& data, const Json::Value& sent,
                                       DestructiblePtr)
{
    m_MonitorReqId = 0;
    const Json::Value& request = InnerRequest(sent);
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
    m_RetryTimer.disconnect(this);
    connect(&m_RetryTimer, &QTimer::timeout, this,
            [this, update, prevLogId, prevStatus] { RequestMonitor(update, prevLogId, prevStatus); });
    m_RetryTimer.start(delay);
}

void DoorViewLogPanel::UpdateStatus(const Json::Value& status, int& prevStatus)
{
    if (!status.isArray() || status.empty())
        return;
    const Json::Value& first = status[0];
    const QString name = QString::fromStdString(GetJsonString(first, "name", ""));
    prevStatus = IntOf(first, "status", 0);
    m_LastStatus = prevStatus;
    if (name != m_pInfoBar->GetText()) {
        m_pInfoBar->SetText(name, QString());
        m_pInfoBar->SetTextVisible(m_pExpandButton->isChecked());
    }
    UpdateButtons(prevStatus);
    m_blOperationAllowed = m_pLight->SetStatus(prevStatus);
}

void DoorViewLogPanel::UpdateLog(const Json::Value& log, int& update, int& prevLogId)
{
    const Json::Value& records = log["data"];
    if (!records.isArray() || records.empty())
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const Json::Value& record : records) {
        m_pModel->appendRow(ToDoorLogItem(record));
        update = std::max(update, IntOf(record, "update_time", 0));
        prevLogId = std::max(prevLogId, IntOf(record, "id", 0));
    }
    m_pModel->setSortRole(kDoorLogTimeRole);
    m_pModel->sort(0, Qt::DescendingOrder);
    m_pStack->setCurrentIndex(m_pModel->rowCount() > 0 ? 1 : 0);
}

void DoorViewLogPanel::UpdateButtons(int status)
{
    if (status & 0x20)
        SetButtonsChecked(OP_ACCESS);
    else if (status & 0x98)
        SetButtonsChecked(OP_LOCK);
    else if (status & 0x140)
        SetButtonsChecked(OP_UNLOCK);
    else
        UncheckButtons();
}

void DoorViewLogPanel::SetButtonsChecked(int operation)
{
    m_pGroup->setExclusive(operation != -1);
    for (int op = 0; op < 3; ++op)
        m_pButtons[op]->setChecked(op == operation);
    UpdateButtonVisibility();
}

void DoorViewLogPanel::UncheckButtons()
{
    m_pGroup->setExclusive(false);
    for (QAbstractButton* button : m_pButtons)
        button->setChecked(false);
    UpdateButtonVisibility();
}

void DoorViewLogPanel::UpdateButtonVisibility()
{
    const bool expanded = m_pExpandButton->isChecked();
    const bool locked = m_pButtons[OP_LOCK]->isChecked();
    m_pButtons[OP_UNLOCK]->setVisible(expanded || locked);
    m_pButtons[OP_LOCK]->setVisible(expanded || !locked);
    m_pLogButton->setVisible(expanded);
    m_pSeparators[0]->setVisible(m_pButtons[OP_LOCK]->isVisibleTo(this));
    m_pSeparators[1]->setVisible(m_pButtons[OP_UNLOCK]->isVisibleTo(this));
    m_pSeparators[2]->setVisible(m_pLogButton->isVisibleTo(this));
    m_pButtons[OP_ACCESS]->setVisible(true);
}

void DoorViewLogPanel::SlotOperation()
{
    const int operation = m_pGroup->checkedId();
    if (!m_blOperationAllowed || operation == -1) {
        UncheckButtons();
        return;
    }
    m_blMonitorOn = false;
    m_RetryTimer.stop();
    AbortMonitor();
    SetButtonsChecked(operation);
    m_pErrorLabel->hide();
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
    OpenDoorLogWindow(GetParentBaseWin(this), m_pInfoBar->GetText(), m_HbId, m_DoorId);
}

void DoorViewLogPanel::SlotPlayRec()
{
    PlaySelectedDoorLogRow(this, m_HbId, m_pListView->selectionModel());
}

void DoorViewLogPanel::OperationCallback(bool success, const Json::Value& data, const Json::Value& sent,
                                         DestructiblePtr)
{
    const Json::Value& request = InnerRequest(sent);
    const int serial = IntOf(request, "cmdSerial", -1);
    const int operation = IntOf(request, "operation", -1);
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
    QWidget::resizeEvent(event);
    m_pRightShadow->setGeometry(0, m_pInfoBar->height(), 4, height());
    m_pRightShadow->raise();
    m_pTopShadow->setGeometry(0, m_pBottomBar->y() - 4, width(), 4);
    m_pTopShadow->raise();
}
