#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/View/DoorView/LogPanelFrame.h"
#include <QTimer>
#include <QWidget>

class BreathingLight;
class DoorViewLogListDelegate;
class DoorViewLogInfoBar;
class QAbstractButton;
class QLabel;
class QStandardItemModel;
class UlvoListView;

// The narrow panel beside a door's video: the door's name and state light, its recent
// events and the lock, unlock and access buttons. While a door is set it keeps one
// long-poll "Monitor" request open; a door command pauses it until the answer to the
// latest command comes back. GUI thread.
class DoorViewLogPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCollapsedWidth = 76;
    static constexpr int kExpandedWidth = 250;
    enum Operation { OP_LOCK = 0, OP_UNLOCK = 1, OP_ACCESS = 2 };

    DoorViewLogPanel(QWidget* parent, int kind);
    ~DoorViewLogPanel() override;

    void SetDoor(int hbId, int doorId);
    void EnableLock(int operationPriv);
    void SetExpanded(bool expanded);

    // For the owner and tests.
    QAbstractButton* GetDoorButton(int operation) const;
    QAbstractButton* GetLogButton() const;
    QWidget* GetSeparator(int index) const;
    BreathingLight* GetLight() const { return m_Frame.Light; }
    DoorViewLogInfoBar* GetInfoBar() const { return m_Frame.InfoBar; }
    QStandardItemModel* GetModel() const { return m_Frame.Model; }
    UlvoListView* GetListView() const { return m_Frame.ListView; }
    int GetServerId() const { return m_HbId; }
    int GetDoorId() const { return m_DoorId; }
    bool IsOperationAllowed() const { return m_blOperationAllowed; }
    int GetCommandSerial() const { return m_CmdSerial; }
    // The error text of the last failed door command, shown until the next command.
    QString GetCommandError() const;
    // The wait before the next "Monitor" after a failed one: 0 for the first failure,
    // then 1 s doubling up to 30 s while failures last.
    static int MonitorRetryDelayMs(int failuresInRow);

signals:
    void SigExpandPanel(bool blExpand);

public slots:
    void SlotOperation();
    void SlotOpenLogWindow();
    void SlotPlayRec();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RequestMonitor(int update, int prevLogId, int prevStatus);
    void MonitorCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void OperationCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void UpdateStatus(const Json::Value& status, int& prevStatus);
    void UpdateLog(const Json::Value& log, int& update, int& prevLogId);
    void UpdateButtons(int status);
    void AbortMonitor();
    void AbortControl();

    int m_Kind;
    int m_HbId = 0;
    int m_DoorId = -1;
    int m_CmdSerial = 0;
    int m_MonitorReqId = 0;
    int m_ControlReqId = 0;
    bool m_blMonitorOn = false;
    bool m_blOperationAllowed = false;
    // The last status the server reported: a failed command resumes from it.
    int m_LastStatus = 0;
    int m_MonitorFailures = 0;
    QTimer m_RetryTimer;

    LogPanelFrame m_Frame;
    DoorViewLogListDelegate* m_pDelegate;
    QLabel* m_pErrorLabel;
};
