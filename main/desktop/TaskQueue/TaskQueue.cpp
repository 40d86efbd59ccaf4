/*
 * Builds the message column and keeps its panels in step with the server's List replies. Each
 * reply is compared with the listed panels by key: known ones may turn read, absent ones go, new
 * ones are put in by time and id. The layout gives the visible order, while m_panels, m_order and
 * m_unreadKeys are looked up by the same key, so panels are added through RegisterPanel and taken
 * out through RemovePanel. Showing the column sends a request that marks the messages read, and
 * its answer clears the unread set and the badge. Clearing empties the column and then asks the
 * manager for a new list.
 */
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/LogMasking.h"
#include "main/desktop/TaskQueue/TaskQueueAllWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/desktop/TaskQueue/IntercomAnimatedPanel.h"
#include "main/desktop/TaskQueue/IntercomCallPopups.h"
#include "main/desktop/TaskQueue/TaskBasePanel.h"
#include "main/desktop/TaskQueue/TaskQueueAnimatedPanel.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueListReply.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/desktop/TaskQueue/TaskQueueText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPair>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <atomic>
#include <vector>

namespace {

std::atomic<TaskQueue*> g_instance{nullptr};
QMutex g_instanceMutex;

constexpr int kWidth = 322;
constexpr int kListWidth = 290;
constexpr int kStandaloneTop = 36;
static_assert(TaskQueue::kMaxPanels == int(TaskQueueListReply::kShownMessages), "the poll keeps what the column lists");

const JsonValidator& Validator()
{
    static const JsonValidator validator;
    return validator;
}

QString Param(const Json::Value& message, const char* name)
{
    return QString::fromStdString(GetJsonString(message, name, ""));
}

} // namespace

// A popup is raised only while the column is hidden; an open column suppresses it. Instance()
// builds the column if there is none yet, so this belongs on the GUI thread.
void TaskQueueMsgInfo::ShowPopup() const
{
    TaskQueue* window = TaskQueue::Instance();
    if (window && window->isVisible())
        return;
    new TaskQueueAnimatedPanel(GetGrpTypeText(grpType), text, 0);
}

TaskQueue* TaskQueue::Instance()
{
    return GetOrCreateUnderLock(g_instance, g_instanceMutex, [] { return new TaskQueue(GetHostDesktopArea()); });
}

TaskQueue::TaskQueue(QWidget* parent) : QWidget(parent), m_rule(TaskQueueListReply::Rule())
{
    // The leading dot limits the rule to objects whose class is exactly QWidget, so labels,
    // buttons and other subclasses inside are not restyled by it.
    setStyleSheet(QStringLiteral(".QWidget{background-color: #EEEEEE; border: 0px;}"));
    setFixedWidth(kWidth);
    if (parent)
        resize(kWidth, parent->height());
    setProperty("StickTo", true);

    m_frame = new QWidget(this);
    m_frame->setStyleSheet(QStringLiteral(".QWidget{background-color: #EEEEEE; border: 0px;}"));
    m_frame->setFixedWidth(kWidth);
    m_frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto* header = new QWidget(m_frame);
    header->setFixedSize(kListWidth, 37);
    header->setStyleSheet(QStringLiteral("QWidget{background-color: #EEEEEE; border-bottom: 1px; border-color: "
                                         "#D4D4D4; border-style: solid;}"));
    m_title = new QLabel(header);
    m_title->setStyleSheet(QStringLiteral("QLabel{font-size: 13px; font-weight: bold; color: #36434D;}"));
    m_title->setAlignment(Qt::AlignCenter);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(m_title);

    m_scroll = new QScrollArea(m_frame);
    m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_container = new QWidget;
    m_container->setFixedWidth(kListWidth);
    m_container->setStyleSheet(QStringLiteral("QWidget{background-color: #EEEEEE; border: 0px;}"));
    m_listLayout = new QVBoxLayout(m_container);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    m_listLayout->setAlignment(Qt::AlignTop);
    // The container's size limits follow the layout's. The scroll area is not set to resize its
    // widget, so the container keeps its own size and adjustSize has to be called after panels
    // come or go.
    m_listLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    // The scroll area takes ownership of the container, which was made without a parent.
    m_scroll->setWidget(m_container);
    new UlvoFloatScrollBar(m_scroll->verticalScrollBar(), m_scroll, m_scroll->viewport(), QPoint(0, 0), false);

    m_emptyLabel = new QLabel(m_frame);
    m_emptyLabel->setFixedWidth(kListWidth);
    m_emptyLabel->setStyleSheet(QStringLiteral("QLabel{color: #ABABAB; background-color: transparent; border: 0px;}"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);

    auto* listArea = new QWidget(m_frame);
    m_stack = new QStackedLayout(listArea);
    m_stack->addWidget(m_scroll);
    m_stack->addWidget(m_emptyLabel);
    m_stack->setCurrentWidget(m_emptyLabel);

    auto* footer = new QWidget(m_frame);
    footer->setFixedSize(kListWidth, 48);
    footer->setStyleSheet(QStringLiteral(".QWidget{background-color: #EEEEEE; border-top: 4px; border-image: "
                                         "url(:/TaskQueue/images/shadow_footbar.png);}"));
    m_showAllButton = new UlvoBlueButton(footer);
    m_clearAllButton = new UlvoButton(footer);
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(6, 12, 6, 8);
    footerLayout->setSpacing(0);
    footerLayout->addWidget(m_showAllButton);
    footerLayout->addStretch();
    footerLayout->addWidget(m_clearAllButton);

    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(16, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(header);
    frameLayout->addWidget(listArea);
    frameLayout->addWidget(footer);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_frame);

    // The shadow strip is in no layout: it is placed by hand and lies over the frame because it is
    // created after it.
    m_topShadow = new QWidget(this);
    m_topShadow->setGeometry(0, 0, kWidth, 4);
    m_topShadow->setStyleSheet(
        ScalePath(QStringLiteral("QWidget{border-image:url(:/TaskBar/images/%x/Desktop/taskbar_shadow.png);}")));
    new UlvoWidgetShadow(this);

    m_callPopups = new IntercomCallPopups(this);

    Retranslate();
    connect(m_showAllButton, &QAbstractButton::clicked, this, &TaskQueue::SlotShowAll);
    connect(m_clearAllButton, &QAbstractButton::clicked, this, &TaskQueue::SlotClearAll);
    TaskQueueMgr* mgr = TaskQueueMgr::Instance();
    // Signal to signal: once the column has been cleared, the manager's own signal is raised to
    // ask for the list again.
    connect(this, &TaskQueue::SigAfterClearAll, mgr, &TaskQueueMgr::SigForceToQueryTaskQueueList);
    connect(mgr, &TaskQueueMgr::SigGetTaskQueueMsg, this, &TaskQueue::SlotCheckUpdateDone);
    hide();
}

// The column can be deleted with its parent, so the shared pointer is reset here and does not
// outlive the object. The compare-and-exchange resets it only if it still points to this column.
TaskQueue::~TaskQueue()
{
    TaskQueue* self = this;
    g_instance.compare_exchange_strong(self, nullptr);
}

void TaskQueue::SetTaskBarButton(QAbstractButton* button)
{
    m_button = button;
    // The clicked signal carries the button's checked state, so a checkable button opens the
    // column when it becomes checked and closes it when it becomes unchecked.
    if (button)
        connect(button, &QAbstractButton::clicked, this, &QWidget::setVisible);
}

void TaskQueue::Retranslate()
{
    m_title->setText(GetTextByKey(QStringLiteral("tq_common_messages")));
    m_showAllButton->setText(GetTextByKey(QStringLiteral("notification_show_all")));
    m_clearAllButton->setText(GetTextByKey(QStringLiteral("taskqueue_clear_all")));
    m_emptyLabel->setText(GetTextByKey(QStringLiteral("taskqueue_empty_text")));
}

void TaskQueue::Abort()
{
    hide();
}

// Walks the layout and not m_panels, because the map is sorted by key text while the layout holds
// the order on the screen.
QStringList TaskQueue::GetKeys() const
{
    QStringList keys;
    for (int i = 0; i < m_listLayout->count(); ++i) {
        if (auto* panel = qobject_cast<TaskBasePanel*>(m_listLayout->itemAt(i)->widget()))
            keys.append(panel->GetTaskInfo().key);
    }
    return keys;
}

bool TaskQueue::IsEmptyLabelShown() const
{
    return m_stack->currentWidget() == m_emptyLabel;
}

bool TaskQueue::IsAdmin() const
{
    const UlvoStoreAccess* access = GetStoreAccess();
    return access && access->IsAdminUser();
}

QString TaskQueue::MessageText(const Json::Value& message) const
{
    QString text;
    if (GetCmsRole()->IsHost()) {
        // The id stays 0 when the value cannot be converted, so a malformed server id still gives
        // a message text.
        int hbId = 0;
        JsonTryConvert(DebugLogger::TASKQUEUE, "message server", [&] { hbId = message["hbId"].asInt(); });
        text = QStringLiteral("[%1] ").arg(GetRecServerName(hbId));
    }
    return text + MakeMessageText(Param(message, "logKey"), Param(message, "param1"), Param(message, "param2"),
                                  Param(message, "param3"));
}

// Takes a List reply in a fixed order: validate, update known panels, remove absent ones, insert
// new ones, trim, then report. A reply that fails the rule leaves the column as it was. A null
// reply is validated as JSON null.
void TaskQueue::SlotCheckUpdateDone(JsonValuePtr jsonResp, JsonValuePtr jsonParam)
{
    static const Json::Value none;
    const Json::Value& data = jsonResp ? *jsonResp : none;
    if (Validator().Validate(m_rule, data) != 0) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_ERROR, "Failed to validate categ data: [%s], jsonParam: [%s]",
                 MaskedJsonText(data).constData(), jsonParam ? MaskedJsonText(*jsonParam).constData() : "null");
        return;
    }
    // Only the messages the column lists are looked at further: a reply of thousands costs
    // the panels it shows, and a message older than all of them is never built to be dropped.
    const Json::Value& messages = data["msgqueue"];
    const std::vector<TaskQueueListReply::MessageOrder> newest =
        TaskQueueListReply::Newest(messages, Json::ArrayIndex(kMaxPanels));
    QSet<QString> present;
    std::vector<TaskQueueListReply::MessageOrder> fresh;
    for (const TaskQueueListReply::MessageOrder& order : newest) {
        const Json::Value& message = messages[order.index];
        // The key is the time followed by the id: time 1700000000 and id 42 give "170000000042".
        // It must be built the same way as info.key below, or each reply would replace the panels
        // instead of recognising them.
        const QString key = QString::number(order.time) + QString::number(order.id);
        // New panels are inserted only after this loop, so m_panels cannot reveal a message that
        // stands twice in one reply. The set does, and the second copy is not added.
        const bool known = present.contains(key);
        present.insert(key);
        if (TaskBasePanel* panel = m_panels.value(key)) {
            // The state moves only from unread to read. A reply that still says unread does not
            // bring back a message already marked read here.
            if (!panel->GetTaskInfo().hasRead && message["hasRead"].asBool()) {
                panel->SetRead(true);
                m_unreadKeys.remove(key);
            }
        } else if (!known) {
            fresh.push_back(order);
        }
    }
    // keys() returns a separate list, so RemovePanel can change the map during the loop. A panel
    // put in by AddTaskPanel goes too, unless the reply contains its key.
    for (const QString& key : m_panels.keys()) {
        if (!present.contains(key))
            RemovePanel(key);
    }
    // The new panels join with the list's layout off: each one shown would otherwise lay the
    // whole list out again. It is laid out once below.
    m_listLayout->setEnabled(false);
    for (const TaskQueueListReply::MessageOrder& order : fresh) {
        const Json::Value& message = messages[order.index];
        TaskQueueMsgInfo info;
        info.grpType = GetJsonIntInRange(message, "grpType", 0);
        info.text = MessageText(message);
        info.time = int(order.time);
        info.key = QString::number(order.time) + QString::number(order.id);
        info.hasRead = message["hasRead"].asBool();
        // Newest on top: by time, then by id, compared as numbers.
        const QPair<qint64, qint64> key(order.time, order.id);
        // The index is the number of listed messages that belong above the new one. With (200,7),
        // (100,9) and (100,3) listed, a new (100,5) counts the first two and gets index 2. m_order
        // already includes the panels inserted earlier in this loop.
        int index = 0;
        for (const QPair<qint64, qint64>& other : qAsConst(m_order))
            index += (other.first > key.first || (other.first == key.first && other.second >= key.second));
        InsertPanel(info, index, order.time, order.id);
    }
    m_listLayout->setEnabled(true);
    // Takes panels from the bottom, where the oldest are. RemovePanel takes the widget out of the
    // layout at once, so the count falls with each pass; the break ends the loop if the last item
    // is not a panel.
    while (m_listLayout->count() > kMaxPanels) {
        auto* panel = qobject_cast<TaskBasePanel*>(m_listLayout->itemAt(m_listLayout->count() - 1)->widget());
        if (!panel)
            break;
        RemovePanel(panel->GetTaskInfo().key);
    }
    // With the column open, the unread messages count as seen and the badge is set when the
    // marking is answered. With it hidden, the badge gets the new number now.
    if (isVisible())
        MarkRead();
    else
        emit SigUpdateTaskQueueBadge(m_unreadKeys.size());
    UpdateListArea();
    // Sent for newly listed messages whether or not they are read, and after the list area is up
    // to date, so that a receiver finds the new panels in place.
    if (!fresh.empty())
        emit SigNewTask();
}

QString UniqueTaskKey(const QString& key, const std::function<bool(const QString&)>& taken)
{
    if (!taken(key))
        return key;
    // Every candidate is made from the plain key, and the search starts at 1 each time.
    for (qint64 n = 1;; ++n) {
        const QString candidate = key + QStringLiteral("-%1").arg(n, 4, 10, QLatin1Char('0'));
        if (!taken(candidate))
            return candidate;
    }
}

// The key returned by RegisterPanel can differ from info.key, so m_order and the lookup below use
// the returned one. The caller turns the list's layout off first and on again after the last
// panel.
void TaskQueue::InsertPanel(const TaskQueueMsgInfo& info, int index, qint64 time, qint64 id)
{
    const QString key = RegisterPanel(info, index);
    m_order.insert(key, qMakePair(time, id));
    // Shown now, while the list's layout is off, rather than one by one from the event loop.
    m_panels.value(key)->show();
}

// Leaves no entry in m_order, so the positions of messages from a later reply are counted without
// this panel.
void TaskQueue::AddTaskPanel(const TaskQueueMsgInfo& info, int position)
{
    RegisterPanel(info, position);
    m_container->adjustSize();
}

// Enters a new panel in the layout, in m_panels and, if unread, in m_unreadKeys, and returns the
// key it ended up with. The container owns the panel.
QString TaskQueue::RegisterPanel(const TaskQueueMsgInfo& info, int position)
{
    // A negative index would put the panel at the end of the box layout, not at the top.
    auto* panel = new TaskBasePanel(info, m_container);
    m_listLayout->insertWidget(qMax(0, position), panel, 0, Qt::Alignment());
    // Panels without a key of their own make one from the current second, so two can meet.
    const QString plain = panel->GetTaskInfo().key;
    const QString key = UniqueTaskKey(plain, [this](const QString& k) { return m_panels.contains(k); });
    // The panel must carry the same key as its map entry: GetKeys and the trimming loop read the
    // key from the panel and use it to find the entry.
    if (key != plain)
        panel->SetTaskKey(key);
    m_panels.insert(key, panel);
    if (!panel->GetTaskInfo().hasRead)
        m_unreadKeys.insert(key);
    return key;
}

// Undoes RegisterPanel and InsertPanel for one key; an unknown key does no harm. The panel is
// hidden at once but deleted later from the event loop, so it is still valid for code further up
// the call stack.
void TaskQueue::RemovePanel(const QString& key)
{
    TaskBasePanel* panel = m_panels.take(key);
    m_order.remove(key);
    m_unreadKeys.remove(key);
    if (!panel)
        return;
    m_listLayout->removeWidget(panel);
    panel->hide();
    panel->deleteLater();
}

void TaskQueue::UpdateListArea()
{
    m_stack->setCurrentWidget(m_listLayout->count() > 0 ? static_cast<QWidget*>(m_scroll) : m_emptyLabel);
    m_container->adjustSize();
}

// Sends the List request with isReading set to true, which marks the messages read on the server.
// Nothing is sent when no listed message is unread.
void TaskQueue::MarkRead()
{
    if (m_unreadKeys.isEmpty())
        return;
    Json::Value params(Json::objectValue);
    params["isReading"] = true;
    params["nonRecMode"] = false;
    // An earlier marking still under way is given up, so m_readRequestId can stand for the one
    // request that counts.
    if (m_readRequestId > 0)
        AbortReq(m_readRequestId);
    // The marking's answer is a List reply like the poll's, bounded and read the same way.
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &TaskQueue::SetEventReadCallback);
    TaskQueueListReply::BoundListReply(callback);
    m_readRequestId =
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.TaskQueue"), QStringLiteral("List"), 1, 0, params, callback);
}

void TaskQueue::SetEventReadCallback(bool success, const Json::Value&)
{
    // Reset on success and on failure, so that MarkRead does not try to abort a request that has
    // ended. After a failure the unread keys stay, and the next show, or the next reply while the
    // column is open, tries again.
    m_readRequestId = 0;
    if (!success) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_WARN, "Failed to set event read to true");
        return;
    }
    m_unreadKeys.clear();
    emit SigUpdateTaskQueueBadge(0);
}

void TaskQueue::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Places the column at the parent's right edge at each show, as the parent may have been
    // resized. In a 1920 by 1080 parent it stands at x = 1598; its height is 1080 from the top, or
    // 1044 from y = 36 in the standalone application.
    if (QWidget* parent = parentWidget()) {
        if (IsHostStandaloneApp()) {
            resize(width(), parent->height() - kStandaloneTop);
            move(parent->width() - width(), kStandaloneTop);
            m_topShadow->hide();
        } else {
            resize(width(), parent->height());
            move(parent->width() - width(), 0);
            m_topShadow->show();
        }
    }
    m_clearAllButton->setEnabled(IsAdmin());
    raise();
    MarkRead();
}

void TaskQueue::HandleGlobalEvent(QWidget* target, QEvent* event)
{
    if (!event || event->type() != QEvent::MouseButtonRelease || !m_button || !m_button->isChecked())
        return;
    // A release on the button itself is left alone: the button toggles on its own, and a second
    // click from here would toggle it back.
    if (target == m_button.data())
        return;
    const QPoint cursor = static_cast<QMouseEvent*>(event)->globalPos();
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    // Clicking the button, rather than hiding the column, unchecks it too, and its clicked signal
    // then hides the column. The position is compared in global coordinates because the target can
    // be any widget.
    if (!area.contains(cursor))
        m_button->click();
}

// setChecked does not emit clicked, so the column has to be hidden here as well.
void TaskQueue::UncheckButtonAndHide()
{
    if (m_button)
        m_button->setChecked(false);
    hide();
}

ULVO_REGISTER_SEAM("TaskQueue::SetShowAllHook");

// An installed hook replaces everything below it. Otherwise a window already found under the
// desktop area is raised again, and a new one is built only if there is none.
void TaskQueue::SlotShowAll(bool)
{
    UncheckButtonAndHide();
    if (m_showAll) {
        m_showAll(this);
        return;
    }
    QWidget* area = GetHostDesktopArea();
    if (!area)
        return;
    if (auto* existing = area->findChild<TaskQueueAllWidget*>()) {
        existing->show();
        existing->raise();
        return;
    }
    auto* window = new TaskQueueAllWidget;
    // The all-messages window shares this column's clear request and is told of its result and of
    // new messages. The connections are made before Load.
    connect(window, &TaskQueueAllWidget::SigClickClearAll, this, &TaskQueue::SlotClearAll);
    connect(this, &TaskQueue::SigAfterClearAll, window, &TaskQueueAllWidget::SlotRefreshMessage);
    connect(this, &TaskQueue::SigNewTask, window, &TaskQueueAllWidget::SlotGotNewTask);
    window->SetStickToWin(area);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
    window->Load();
}

void TaskQueue::SlotClearAll(bool)
{
    UncheckButtonAndHide();
    // Checked here as well as on the button, because the all-messages window reaches this slot
    // without the column's button.
    if (!IsAdmin())
        return;
    Json::Value params(Json::objectValue);
    params["isReading"] = false;
    params["nonRecMode"] = false;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.TaskQueue"), QStringLiteral("Clear"), 1, 0, params,
               MakeCustomCallback(this, &TaskQueue::ClearCallback));
}

void TaskQueue::ClearCallback(bool, const Json::Value&)
{
    // Whatever the result: the next List reply rebuilds what the server still holds.
    TaskQueueMgr::Instance()->AbortPendingRequests();
    for (const QString& key : m_panels.keys())
        RemovePanel(key);
    UpdateListArea();
    emit SigAfterClearAll();
}

// The column is not created for notices of other types or without a calling camera, because
// Instance() is called only when there are calls to show.
void TaskQueue::HandlePushMessage(WEBSOCKET_MSG_CMD type, const Json::Value& data)
{
    if (type != WEBSOCKET_MSG_INTERCOM_LOG_UPDATE)
        return;
    const QList<QPair<int, int>> cams = GetIntercomCallingCams(data);
    if (!cams.isEmpty())
        Instance()->m_callPopups->TakeCalls(cams);
}
