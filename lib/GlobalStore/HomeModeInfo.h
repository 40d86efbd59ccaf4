#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebSocket/WebSocketMsgCmd.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <functional>

class UlvoCoalescedRun;
class UlvoWordWrapCheckBox;

// The home-mode information of each recording server asked for (id 0: the logged-in
// server), loaded on first request, reloaded when a server announces a home-mode change,
// (a burst of announcements once per quarter second, each reload waiting for the ones
// under way), and the switch, confirmed by the user unless they turned the question off until
// sign-out. At most one request of each kind per server; a newer one replaces the older,
// whose reply is then dropped. GUI thread.
class HomeModeInfo : public QObject
{
    Q_OBJECT
public:
    explicit HomeModeInfo(QObject* parent = nullptr);

    // The stored information, or null while it is being loaded (SigInfoUpdated or
    // SigInfoFailed follows). After a failure the next call asks again.
    Json::Value GetInfo(int HbId);
    void Load(int HbId);
    void Switch(int HbId, bool On);
    // Forgets the information and the confirmation choice; drops the requests under way.
    void Clear();
    bool IsAskBeforeSwitch() const { return m_askBeforeSwitch; }
    // Reloads the home-mode announcements have made so far.
    int GetPushReloads() const;

    // The server ids of the open Home Mode app windows; the desktop installs it. Until
    // then a home-mode change reloads server 0 only.
    using OpenServerIdsHook = std::function<QList<int>()>;
    static void SetOpenServerIdsHook(OpenServerIdsHook hook);

    void LoadCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void SwitchCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    void SigInfoUpdated(int HbId);
    // The server's reply to a load was an error: what waits for the record can say so
    // instead of waiting on.
    void SigInfoFailed(int HbId, const QString& reason);
    // The control that started a switch is to show this state again.
    void SigRevertSwitch(int HbId, bool blOn);

private slots:
    void SlotSwitchByMsgWidget();
    void SlotRevertSwitch();
    void SlotWebSocketUpdate(WEBSOCKET_MSG_CMD Cmd, const Json::Value& jsonData);

private:
    void DoSwitch(int HbId, bool On);
    void ReloadAnnounced();
    bool IsLoading() const;
    int Send(const QString& method, int hbId, const Json::Value& params, bool on, const UlvoNetworkCallbackPtr& cb);

    bool m_askBeforeSwitch = true;
    QMap<int, int> m_switchReqIds;
    QMap<int, int> m_infoReqIds;
    QMap<int, Json::Value> m_infos;
    QPointer<UlvoWordWrapCheckBox> m_noHintCheckBox;
    UlvoCoalescedRun* m_pushReload;
};
