#pragma once
#include "main/desktop/TaskQueue/TaskQueueMsgInfo.h"

#include <QWidget>

class QLabel;

// One message of the task-queue window: its group title, text and time. The time
// follows a change of the calendar date. GUI thread.
class TaskBasePanel : public QWidget
{
    Q_OBJECT
public:
    TaskBasePanel(const TaskQueueMsgInfo& info, QWidget* parent);

    TaskQueueMsgInfo GetTaskInfo() const { return m_info; }
    void SetTaskKey(const QString& key) { m_info.key = key; }
    // Sets the read state; nothing is redrawn.
    void SetRead(bool read) { m_info.hasRead = read; }
    QString GetTimeText() const;

public slots:
    void SlotUpateTimeText();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TaskQueueMsgInfo m_info;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
};
