/*
 * Gives the camera tests one process-wide server, a login to it, fixtures read from disk, and
 * waits that keep the event loop turning. A test calls Reset before it scripts replies or sends
 * requests, then waits on a condition and reads the server's log through Requests or LastParams.
 * The server and the global camera list outlive a single test, so what one test installs is seen
 * by the next unless it is replaced.
 */
#include "CameraTestSupport.h"

#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "tests/lib/Network/NetworkTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QStandardItemModel>

namespace CameraTest {

UlvoTestServer& Server()
{
    static UlvoTestServer server;
    return server;
}

bool Start()
{
    // Only a successful start is remembered, so a later call tries again after a failure, while
    // the login is renewed on every successful call.
    static bool started = false;
    if (!started)
        started = Server().Start();
    if (started)
        NetworkTestSupport::LoginTo(Server());
    return started;
}

bool Reset(const QJsonObject& model)
{
    if (!Start() || !Server().Reset())
        return false;
    NetworkTestSupport::LoginTo(Server());
    return !Server().Control(QStringLiteral("camera-model"), model).isNull();
}

std::unique_ptr<CamListWidget> OpenCameraWindow()
{
    auto window = std::make_unique<CamListWidget>(Json::Value());
    Json::Value init(Json::objectValue);
    init["blSkipNonRecFilter"] = true;
    window->SetInitParam(init);
    window->resize(1100, 700);
    window->show();
    window->Activate();
    // The condition needs at least one row: with no cameras installed it stays false until the
    // default 15 seconds have passed, and the window is returned after that.
    WaitFor([&] { return window->GetModel()->rowCount() > 0 && window->GetLoadingFlags() == 0; });
    return window;
}

QString SourcePath(const QString& relative)
{
    return QString::fromLocal8Bit(qgetenv("ULVO_SOURCE_DIR")) + QLatin1Char('/') + relative;
}

Json::Value Parse(const QByteArray& text)
{
    // The call below needs its leading ::, since a plain Parse would find this namespace's own
    // function first.
    Json::Value value;
    ::Parse(text.toStdString(), value, false);
    return value;
}

QByteArray Compact(const Json::Value& value)
{
    return QByteArray::fromStdString(JsonToString(value, true));
}

QString CapText(const QString& name)
{
    QFile file(SourcePath(QStringLiteral("tests/server/camcap/%1.json").arg(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

Json::Value Cap(const QString& name)
{
    return Parse(CapText(name).toUtf8());
}

Json::Value CapReply(const Json::Value& cap)
{
    Json::Value reply(Json::objectValue);
    reply["result"] = 0;
    reply["camCap"].append(cap);
    return reply;
}

QJsonArray Requests(const QString& api, const QString& method)
{
    return Server().Requests(api, method);
}

QJsonObject LastParams(const QString& api, const QString& method)
{
    const QJsonArray calls = Requests(api, method);
    // These are the record's outer params, also for a forwarded request.
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

void InstallCameras(const char* cameras)
{
    GlobalStore::GetSrcList()->UpdateCamList(Parse(QByteArray("{\"cameras\": ") + cameras + "}"), true);
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds without
    // running any events, and one met in the last slice still counts.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void Settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace CameraTest
