#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/WebSocket/WebSocketMsgCmd.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>

#include <memory>

class UlvoAutoUpdateDelegate;
class UlvoCategory;
class UlvoWebApiStore;

// Keeps a list page and its category counts current. In timer mode it polls the store's
// list call 10 s after each load or reply, telling the server the record stamps it has and
// the deletion stamp it has seen, and hands the reply to the page and the counts to the
// panel. In web-socket mode it only relays push messages to the page. A child of its
// category panel, which owns it. GUI thread only; a poll's reply is bounded as the page's
// own loads are and read on the network thread (PollRead), and the page walks only that.
class UlvoAutoUpdate : public QObject
{
    Q_OBJECT
public:
    static const int kPollIntervalMs = 10000;

    UlvoAutoUpdate(UlvoAutoUpdateDelegate* updateDelegate, UlvoCategory* category,
                   QSharedPointer<UlvoWebApiStore> store, bool webSocketMode);
    ~UlvoAutoUpdate() override;

    bool IsAllComponentsExist() const;
    bool IsRunning() const { return m_blRunning; }
    bool IsWebSocketMode() const { return m_blWebSocketMode; }
    int GetAuActionTimestamp() const { return m_nAuActionTimestamp; }
    int GetRequestId() const { return m_nRequestId; }
    QTimer* GetTimer() { return &m_timer; }

    void Callback(bool ok, const Json::Value& reply);

public slots:
    void SlotStartAutoUpdate(bool blDirectUpdate = false);
    void SlotStopAutoUpdate();
    void SlotAutoUpdate();
    void SlotTerminateUpdate();
    void SlotWebSocketUpdate(WEBSOCKET_MSG_CMD CmdType, const Json::Value& jsonData);

private:
    // What the reply reader of the outstanding poll read on the network thread; the GUI
    // thread looks at it only once that reply has been handed over.
    struct PollRead;

    void AbortRequest();

    bool m_blWebSocketMode;
    QTimer m_timer;
    UlvoAutoUpdateDelegate* m_pUpdateDelegate;
    QPointer<UlvoCategory> m_pCategory;
    QSharedPointer<UlvoWebApiStore> m_store;
    int m_nRequestId = 0;
    Json::Value m_schema;
    int m_nAuActionTimestamp = 0;
    bool m_blRunning = false;
    std::shared_ptr<PollRead> m_pollRead;
};
