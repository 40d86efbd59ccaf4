/*
 * Serves the help window to the client process over RPC. The constructor builds a table of named
 * methods and publishes it with the server under the process id. Each handler reads its first
 * argument if it needs one, acts on the window and returns a null value as its reply.
 */
#include "main/app/Help/HelpRpcServer.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/Base/JsonRpcAddressFile.h"
#include "lib/Network/Base/JsonRpcServer.h"
#include "main/app/Help/HelpAppWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// A missing argument becomes a null value, so handlers check the type instead of the count.
Json::Value FirstArg(const Json::Value& args)
{
    return args.isArray() && args.size() > 0 ? args[0] : Json::Value();
}
} // namespace

QString HelpRpcServer::ServerKey()
{
    return QString::number(QCoreApplication::applicationPid());
}

HelpRpcServer::HelpRpcServer(HelpAppWidget* parent) : QObject(parent), m_pServer(new JsonRpcServer(parent))
{
    connect(m_pServer, &JsonRpcServer::SigConnected, this, &HelpRpcServer::SigConnected);
    // The handlers hold a guarded pointer, so a call that arrives after the window is destroyed
    // does not touch it.
    QPointer<HelpAppWidget> widget = parent;
    const QList<QPair<QString, JsonRpcClient::Method>> methods = {
        {QStringLiteral("LoadPageById"),
         [widget](const Json::Value& args) {
             ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_INFO, "LoadPageById");
             const Json::Value id = FirstArg(args);
             // An id that is not a string is ignored, yet the call is still answered.
             if (widget && id.isString())
                 widget->LoadPageById(QString::fromStdString(id.asString()));
             return Json::Value();
         }},
        {QStringLiteral("RaiseWindow"),
         [widget](const Json::Value&) {
             ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_INFO, "RaiseWindow");
             if (widget)
                 widget->RaiseHelpWindow();
             return Json::Value();
         }},
        {QStringLiteral("SetTqInfo"),
         [widget](const Json::Value& args) {
             const QVariantMap info = ToQVariant(FirstArg(args)).toMap();
             if (UlvoTqInfo* store = GlobalStore::GetTqInfo())
                 store->SetInfo(info);
             // Read back from the store after the update. A missing "userPriv" counts as 0 and
             // turns online help off.
             const int userPriv = GlobalStore::GetTqInfo() ? GlobalStore::GetTqInfo()->GetInt("userPriv", 0) : 0;
             if (widget)
                 widget->SetOnlineAllowed(userPriv != 0);
             return Json::Value();
         }},
        {QStringLiteral("Terminate"),
         [widget](const Json::Value&) {
             ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_INFO, "Terminate");
             if (widget)
                 widget->TerminateHelpProcess();
             return Json::Value();
         }},
    };
    // Published last, when the signal is already connected and the methods are complete, so an
    // early connection misses neither.
    JsonRpcAddress::PublishServer(ServerKey(), m_pServer, methods);
}
