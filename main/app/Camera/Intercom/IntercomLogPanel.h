#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebSocket/WebSocketMsgCmd.h"
#include "main/misc/View/DoorView/LogPanelFrame.h"

#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QAbstractItemView;
class QStandardItem;
class QStandardItemModel;
class IntercomListDelegate;

// The side panel beside an intercom camera's video: the door as three buttons (lock,
// unlock, access) that also operate it, and the camera's latest log entries (at most 100,
// newest first), kept current by pushed entries. Collapsed 76 px wide, expanded 250 px.
// Nothing is asked before SetCamera. GUI thread.
class IntercomLogPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCollapsedWidth = 76;
    static constexpr int kExpandedWidth = 250;
    static constexpr int kMaxRows = 100;

    IntercomLogPanel(QWidget* parent, int kind);
    ~IntercomLogPanel() override;

    // Enables lock, unlock and access from the user's advanced privileges 45, 46 and 47.
    void UpdatePrivileges();
    // Keeps the camera and asks for the door's state and the camera's log.
    void SetCamera(int serverId, int cameraId, const QString& name);
    void SetExpanded(bool expanded);
    // Merges an EnumLog reply ("data": replaces the rows) or a pushed message
    // ("intercomlog": only this camera's entries) into the list.
    void UpdateLog(const Json::Value& json);

    QAbstractButton* GetDoorButton(int operation) const;
    QAbstractButton* GetLogButton() const;
    QStandardItemModel* GetModel() const { return m_Frame.Model; }
    IntercomListDelegate* GetDelegate() const { return m_pDelegate; }
    QAbstractItemView* GetListView() const;
    // The door button shown checked: 0 lock, 1 unlock, 2 access, -1 none.
    int GetDoorStatus() const { return m_DoorStatus; }
    int GetServerId() const { return m_ServerId; }
    int GetCameraId() const { return m_CameraId; }

signals:
    void SigExpandPanel(bool blExpand);

public slots:
    void SlotOperation();
    // Opens the intercom app on the camera's whole log.
    void SlotOpenLogWindow();
    // Plays the recording around the one selected entry.
    void SlotPlayRec();
    void SlotWebSocketUpdate(WEBSOCKET_MSG_CMD CmdType, const Json::Value& jsonData);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadDoorStatus();
    void LoadDoorStatusDone(bool success, const Json::Value& data);
    void LoadLog();
    void LoadLogDone(bool success, const Json::Value& data);
    void DoorControlDone(bool success, const Json::Value& data);
    void SetDoorStatus(int operation);
    bool IsOwnEntry(const Json::Value& entry) const;
    int FindInsertRow(const QStandardItem* item) const;
    void Abort(int& reqId);

    int m_Kind;
    int m_ServerId = 0;
    int m_CameraId = -1;
    QString m_Name;
    int m_LogReqId = 0;
    int m_ControlReqId = 0;
    int m_StatusReqId = 0;
    bool m_blLogWanted = false;
    bool m_blPushConnected = false;
    int m_LogFailures = 0;
    int m_DoorStatus = -1;
    int m_PreviousStatus = -1;
    int m_PressedOperation = -1;
    IntercomListDelegate* m_pDelegate = nullptr;
    QTimer m_RetryTimer;
    LogPanelFrame m_Frame;
};
