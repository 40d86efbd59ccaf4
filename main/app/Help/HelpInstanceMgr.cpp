/*
 * Connects the client process to a separate help process and keeps one RPC client for it. Requests
 * go through LocateHelp, which uses the present connection or tries a new one, starting the
 * process if asked. Once connected, AttachClient registers the methods the help process may call
 * back and sends it the server information, and only then does the caller's callback run. Those
 * calls are forwarded to the web API and answered as [success, data]. Late callbacks check a
 * shared flag that the destructor clears.
 */
#include "main/app/Help/HelpInstanceMgr.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/Base/JsonRpcAddressFile.h"
#include "lib/Network/Base/JsonRpcClient.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoVersions.h"
#include "main/app/Help/Search/HelpPageInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QTcpSocket>

namespace {
const char kHelpApi[] = "ULVO.Tarnwatch.Help";

// Built anew for each request, so a change of language or server shows in the next one.
Json::Value CommonHelpParams()
{
    Json::Value params(Json::objectValue);
    params["lang"] = GetHelpLanguage().toStdString();
    params["tarn"] = GetClientVersionWithBuild(false).toStdString();
    params["mode"] = "hollex";
    params["major_ver"] = GetClientVersion(false).toStdString();
    params["unique"] = GetServerUnique().toStdString();
    params["tarnclient"] = true;
    return params;
}

void SendHelpWebApi(const QString& method, const Json::Value& params,
                    std::function<void(bool, const Json::Value&)> done)
{
    // The executor lives on the heap until the answer comes and then deletes itself in Execute.
    // Its array is unpacked here into the two arguments of done.
    auto* executor =
        new WebApiCallbackExecutor([done](const Json::Value& result) { done(result[0].asBool(), result[1]); });
    SendWebApi(QLatin1String(kHelpApi), method, 1, 0, params,
               MakeCustomCallback(executor, &WebApiCallbackExecutor::Execute));
}
} // namespace

void WebApiCallbackExecutor::Execute(bool success, const Json::Value& data)
{
    Json::Value result(Json::arrayValue);
    result.append(success);
    result.append(data);
    if (m_reply)
        m_reply(result);
    // Deferred, because the object is still inside its own call.
    deleteLater();
}

// An empty sender selects the real web API; a given one takes its place for the contents and
// search requests alike.
HelpInstanceMgr::HelpInstanceMgr(Starter starter, Terminator terminator, WebApiSender sender)
    : m_starter(std::move(starter)), m_terminator(std::move(terminator)),
      m_sender(sender ? std::move(sender) : WebApiSender(&SendHelpWebApi))
{
}

HelpInstanceMgr::~HelpInstanceMgr()
{
    if (!m_pClient && m_blCreated && m_nHelpProcessId > 0 && m_terminator) {
        // A process of ours that is still starting cannot be asked to "Terminate", and no
        // event loop runs again to reach it later: left alone it would open its window after
        // the client has gone.
        *m_alive = false;
        m_terminator(m_nHelpProcessId);
        return;
    }
    // With create false no help process is started merely to be ended.
    LocateHelp(false, [](JsonRpcClient* client) {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_DEBUG, "Try to terminate help process");
        // The reply may arrive after the manager is gone, so the lambda holds a guarded client and
        // no pointer to the manager.
        QPointer<JsonRpcClient> guarded = client;
        client->Call("Terminate", [guarded](const Json::Value&) {
            if (!guarded)
                return;
            if (auto* socket = guarded->findChild<QTcpSocket*>())
                socket->disconnectFromHost();
            guarded->deleteLater();
        });
        // At exit no event loop may run again: the request leaves now.
        if (auto* socket = client->findChild<QTcpSocket*>())
            socket->flush();
    });
    *m_alive = false;
}

Json::Value HelpInstanceMgr::TreeListParams()
{
    Json::Value params = CommonHelpParams();
    params["offline"] = false;
    params["node"] = "source";
    return params;
}

Json::Value HelpInstanceMgr::SearchParams(const Json::Value& query)
{
    Json::Value params = CommonHelpParams();
    params["query"] = query;
    return params;
}

// The callback runs at once when a client is present, otherwise after connecting. If no connection
// comes about it is not called at all, so callers must not count on it.
void HelpInstanceMgr::LocateHelp(bool create, std::function<void(JsonRpcClient*)> callback)
{
    if (m_pClient) {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_DEBUG, "Already connected to help process. Return it directly.");
        callback(m_pClient);
        return;
    }
    // The flag stays set after the first start; a process that has since ended is replaced through
    // the failed first try in ConnectToHelp.
    if (create && !m_blCreated) {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_DEBUG, "Haven't created help process. Create one");
        StartHelpProcess();
    }
    ConnectToHelp(create, false, std::move(callback));
}

void HelpInstanceMgr::StartHelpProcess()
{
    // No starter counts as id 0. The created flag is set even then, so it means that a start was
    // tried, not that a process runs.
    m_nHelpProcessId = m_starter ? m_starter() : 0;
    m_blCreated = true;
    if (m_nHelpProcessId > 0)
        JsonRpcAddress::MarkServerStarting(QString::number(m_nHelpProcessId));
}

// Makes at most two tries: if the first fails and create is set, a new process is started and
// tried once. secondAttempt ends the recursion.
void HelpInstanceMgr::ConnectToHelp(bool create, bool secondAttempt, std::function<void(JsonRpcClient*)> callback)
{
    std::weak_ptr<bool> alive = m_alive;
    // A count rather than a flag, since several LocateHelp calls can be waiting at the same time.
    ++m_nConnecting;
    JsonRpcAddress::ConnectToServer(
        QString::number(m_nHelpProcessId), [this, alive, create, secondAttempt, callback](JsonRpcClient* client) {
            // Must come before any use of a member, as the manager may have been destroyed while
            // the try was under way.
            const auto flag = alive.lock();
            if (!flag || !*flag) {
                // The manager is gone: nobody waits for this connection.
                if (client)
                    client->deleteLater();
                return;
            }
            --m_nConnecting;
            // Attached before the callback, so that the server information is sent ahead of the
            // caller's own requests.
            AttachClient(client);
            if (client) {
                ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_DEBUG,
                         secondAttempt ? "Connected to newly created help process." : "Connected to help process.");
                callback(client);
                return;
            }
            if (secondAttempt) {
                ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_DEBUG, "Failed to connected to help process. Abort.");
                return;
            }
            if (!create)
                return;
            ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_DEBUG, "Failed to connect to help process. Create a new one.");
            // A process that was started and never answered would stay for good beside the
            // new one: it is ended first.
            if (m_nHelpProcessId > 0 && m_terminator)
                m_terminator(m_nHelpProcessId);
            // This overwrites the process id, so the old process has to be ended before it.
            StartHelpProcess();
            ConnectToHelp(create, true, callback);
        });
}

void HelpInstanceMgr::AttachClient(JsonRpcClient* client)
{
    m_pClient = client;
    if (!client)
        return;
    // The client can outlive the manager, hence the flag check inside each handler.
    client->RegisterDeferredMethod(
        QStringLiteral("GetHelpIndexTree"),
        [this, alive = std::weak_ptr<bool>(m_alive)](const Json::Value&, JsonRpcClient::ReplyFunction reply) {
            const auto flag = alive.lock();
            if (flag && *flag)
                ForwardRequest(QStringLiteral("GetTreeList"), TreeListParams(), reply);
        });
    client->RegisterDeferredMethod(
        QStringLiteral("SearchOnline"),
        [this, alive = std::weak_ptr<bool>(m_alive)](const Json::Value& args, JsonRpcClient::ReplyFunction reply) {
            const auto flag = alive.lock();
            // A call without arguments searches for the empty string.
            const Json::Value query = args.isArray() && args.size() > 0 ? args[0] : Json::Value("");
            if (flag && *flag)
                ForwardRequest(QStringLiteral("GetSearchResult"), SearchParams(query), reply);
        });
    if (UlvoTqInfo* info = GlobalStore::GetTqInfo()) {
        // The client is the context object, so the connection ends with it.
        QObject::connect(info, &UlvoTqInfo::SigTqInfoChanged, client, [this, client] { SendTqInfo(client); });
    }
    SendTqInfo(client);
}

void HelpInstanceMgr::ForwardRequest(const QString& method, const Json::Value& params,
                                     std::function<void(const Json::Value&)> reply)
{
    // Captures only the reply function, so an answer may arrive after the manager has gone.
    m_sender(method, params, [reply](bool success, const Json::Value& data) {
        Json::Value result(Json::arrayValue);
        result.append(success);
        result.append(data);
        reply(result);
    });
}

void HelpInstanceMgr::SendTqInfo(JsonRpcClient* client)
{
    UlvoTqInfo* info = GlobalStore::GetTqInfo();
    const Json::Value map = FromQVariant(info ? info->GetInfoMap() : QVariantMap());
    Json::Value args(Json::arrayValue);
    // Without any information an empty object is sent, so the argument is an object in every case.
    args.append(map.isObject() ? map : Json::Value(Json::objectValue));
    client->CallWithArgs("SetTqInfo", JsonRpcClient::Callback(), args);
}

void HelpInstanceMgr::OpenHelp()
{
    LocateHelp(true, [](JsonRpcClient* client) { client->Call("RaiseWindow", JsonRpcClient::Callback()); });
}

void HelpInstanceMgr::OpenHelpPage(const QString& pageId)
{
    // The page id is captured by value, because the connection may come long after this call
    // returns.
    LocateHelp(true, [pageId](JsonRpcClient* client) {
        client->Call("RaiseWindow", JsonRpcClient::Callback());
        client->Call("LoadPageById", JsonRpcClient::Callback(), pageId);
    });
}
