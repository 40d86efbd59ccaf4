#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include <QTimer>
#include <QWidget>

class BreathingLight;
class DoorViewLogListDelegate;
class DoorViewLogInfoBar;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QStackedWidget;
class QStandardItemModel;
class UlvoFlatButton;
class UlvoListEmptyPanel;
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
    BreathingLight* GetLight() const { return m_pLight; }
    DoorViewLogInfoBar* GetInfoBar() const { return m_pInfoBar; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoListView* GetListView() const { return m_pListView; }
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
    void SetButtonsChecked(int operation);
    void UncheckButtons();
    void UpdateButtonVisibility();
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

    UlvoListView* m_pListView;
    DoorViewLogListDelegate* m_pDelegate;
    QStandardItemModel* m_pModel;
    UlvoListEmptyPanel* m_pEmptyPanel;
    QStackedWidget* m_pStack;
    QWidget* m_pBottomBar;
    UlvoFlatButton* m_pButtons[3];
    UlvoFlatButton* m_pLogButton;
    QWidget* m_pSeparators[3];
    QButtonGroup* m_pGroup;
    DoorViewLogInfoBar* m_pInfoBar;
    UlvoFlatButton* m_pExpandButton;
    BreathingLight* m_pLight;
    QLabel* m_pErrorLabel;
    QWidget* m_pTopShadow;
    QWidget* m_pRightShadow;
};
