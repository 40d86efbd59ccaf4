#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/Base/JsonRpcClient.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

// Holds the reply function of one "GetHelpIndexTree" or "SearchOnline" call while the
// web-API request that answers it runs; passes on [success, data] and deletes itself.
class WebApiCallbackExecutor : public QObject
{
    Q_OBJECT
public:
    using Reply = std::function<void(const Json::Value& result)>;
    explicit WebApiCallbackExecutor(Reply reply) : m_reply(std::move(reply)) {}
    void Execute(bool success, const Json::Value& data);

private:
    Reply m_reply;
};

// The client process's side of the help process: finds or starts it, connects over the
// local JSON-RPC channel, raises its window and shows pages there, hands it the server
// information and answers its requests for the online contents and search. One per main
// dialog; GUI thread.
class HelpInstanceMgr
{
public:
    // Starts a help process and returns its id (0 or less when none started).
    using Starter = std::function<qint64()>;
    // Ends a help process this manager started, by its id.
    using Terminator = std::function<void(qint64 processId)>;
    // Sends one "ULVO.Tarnwatch.Help" request; done gets the reply.
    using WebApiSender = std::function<void(const QString& method, const Json::Value& params,
                                            std::function<void(bool, const Json::Value&)> done)>;

    HelpInstanceMgr(Starter starter, Terminator terminator, WebApiSender sender = WebApiSender());
    ~HelpInstanceMgr();
    HelpInstanceMgr(const HelpInstanceMgr&) = delete;
    HelpInstanceMgr& operator=(const HelpInstanceMgr&) = delete;

    void LocateHelp(bool create, std::function<void(JsonRpcClient*)> callback);
    void OpenHelp();
    void OpenHelpPage(const QString& pageId);

    bool IsCreated() const { return m_blCreated; }
    qint64 GetHelpProcessId() const { return m_nHelpProcessId; }
    JsonRpcClient* GetClient() const { return m_pClient; }
    // A connection try is under way (it ends connected, or given up after its attempts).
    // Once none is and there is no client, only the next LocateHelp tries again.
    bool IsConnecting() const { return m_nConnecting > 0; }

    // The parameters of the two requests made for the help process.
    static Json::Value TreeListParams();
    static Json::Value SearchParams(const Json::Value& query);

private:
    void StartHelpProcess();
    void ConnectToHelp(bool create, bool secondAttempt, std::function<void(JsonRpcClient*)> callback);
    void AttachClient(JsonRpcClient* client);
    void SendTqInfo(JsonRpcClient* client);
    void ForwardRequest(const QString& method, const Json::Value& params,
                        std::function<void(const Json::Value&)> reply);

    Starter m_starter;
    Terminator m_terminator;
    WebApiSender m_sender;
    QPointer<JsonRpcClient> m_pClient;
    bool m_blCreated = false;
    qint64 m_nHelpProcessId = 0;
    int m_nConnecting = 0;
    // Cleared by the destructor: connection tries that end later find it and drop their
    // handlers.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
