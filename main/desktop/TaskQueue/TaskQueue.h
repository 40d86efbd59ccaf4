#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/WebSocket/WebSocketMsgCmd.h"
#include "main/desktop/TaskQueue/TaskQueueMsgInfo.h"

#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>

class IntercomCallPopups;
class QAbstractButton;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class TaskBasePanel;
class UlvoBlueButton;
class UlvoButton;

// The first of key, key-0001, key-0002, ... (key-10000 and on past 9999) that is not taken.
QString UniqueTaskKey(const QString& key, const std::function<bool(const QString&)>& taken);

// The Messages column at the right edge of the desktop: the server's messages from
// the task-queue poll, newest first, at most 101; the number of unread ones goes to
// the message button's badge, and showing the column marks them read on the server.
// One per process, parented to the desktop area; GUI thread only.
class TaskQueue : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxPanels = 101;

    static TaskQueue* Instance();

    void SetTaskBarButton(QAbstractButton* button);
    void Retranslate();
    // Every event of the application, from the main window's filter: a click outside
    // the column closes it.
    void HandleGlobalEvent(QWidget* target, QEvent* event);
    // Every push notice; only intercom call updates raise panels (IntercomCallPopups).
    static void HandlePushMessage(WEBSOCKET_MSG_CMD type, const Json::Value& data);
    IntercomCallPopups* GetCallPopups() const { return m_callPopups; }
    // Hides the column (the desktop's abort of pop-ups).
    void Abort();

    // What opens the all-messages view; the desktop installs it.
    using ShowAllHook = std::function<void(TaskQueue* window)>;
    void SetShowAllHook(ShowAllHook hook) { m_showAll = std::move(hook); }

    // Lists a message's panel at the position (a negative one is the top) and registers it
    // under the panel's own key, made unique with "-0001", "-0002"... when it is taken.
    void AddTaskPanel(const TaskQueueMsgInfo& info, int position);

    // The keys of the listed messages, top first; the unread ones.
    QStringList GetKeys() const;
    QSet<QString> GetUnreadKeys() const { return m_unreadKeys; }
    TaskBasePanel* GetPanel(const QString& key) const { return m_panels.value(key); }
    bool IsEmptyLabelShown() const;

signals:
    void SigAfterClearAll();
    void SigUpdateTaskQueueBadge(int NewNotifyCnt);
    void SigNewTask();

public slots:
    void SlotShowAll(bool checked = false);
    void SlotClearAll(bool checked = false);
    void SlotCheckUpdateDone(JsonValuePtr jsonResp, JsonValuePtr jsonParam);

protected:
    void showEvent(QShowEvent* event) override;

private:
    explicit TaskQueue(QWidget* parent);
    ~TaskQueue() override;

    void InsertPanel(const TaskQueueMsgInfo& info, int index, qint64 time, qint64 id);
    QString RegisterPanel(const TaskQueueMsgInfo& info, int position);
    void RemovePanel(const QString& key);
    void MarkRead();
    void SetEventReadCallback(bool success, const Json::Value& data);
    void ClearCallback(bool success, const Json::Value& data);
    void UpdateListArea();
    QString MessageText(const Json::Value& message) const;
    bool IsAdmin() const;
    void UncheckButtonAndHide();

    QWidget* m_frame = nullptr;
    QPointer<QAbstractButton> m_button;
    QLabel* m_title = nullptr;
    QStackedLayout* m_stack = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_container = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    UlvoBlueButton* m_showAllButton = nullptr;
    UlvoButton* m_clearAllButton = nullptr;
    QWidget* m_topShadow = nullptr;
    QLabel* m_emptyLabel = nullptr;
    Json::Value m_rule;
    QMap<QString, TaskBasePanel*> m_panels;
    // Order of the listed messages: time, then id, as numbers (newest on top).
    QMap<QString, QPair<qint64, qint64>> m_order;
    QSet<QString> m_unreadKeys;
    int m_readRequestId = 0;
    ShowAllHook m_showAll;
    IntercomCallPopups* m_callPopups = nullptr;
};
