// What a big or hostile reply costs the windows that read it: each list family asks its own
// call of the local test server, whose "grow" script rule answers it with 100,000 rows made
// from the site's few. For each: the largest gap of the GUI thread while the reply arrives and
// is shown (a 1 ms timer on that thread notes when it runs), the time from the request to the
// window's end of loading, the rows it shows and the peak resident memory during it; beside the
// reference of the same run: a plain jsoncpp parse of the same reply body plus a plain
// QStandardItemModel fill of every row it holds, on the GUI thread, as a window that reads
// the whole reply would pay; and, SIGTERM being sent all along, the longest one waited for
// the GUI thread's loop to handle it. Then 1,000 camera pushes in one second into an open camera
// window, and the List, CountByCategory and GetSnapshot requests they cause; and the same
// storm of each push kind into each window that acts on it, beside one push (BenchPushStorms).
// Then the lists of the apps: System > Information with 100,000 USB devices (and with the most
// a recorder has), a door controller holding 100,000 id points (its list's load and poll), the
// I/O module list of 9,999 modules (open, a reload of the same modules, a reload with one input
// changed) and the history filter's module field over them, and 999 recording servers in the
// CMS window.
// Then the bounds of the reply counter: a list no call bounds past the default bound, and the
// home-mode, camera extra settings, I/O module and POS device stores past theirs (and at them).
// Last, the desktop's own (BenchDesktopBig): task-queue messages, the desktop document (also one
// of millions of shortcuts in groups), a storm of door-bell calls, a message of a 63 MB text and
// 32 icons of huge maps.
//   bench_big_replies [rows] [family...]   (default 100000 rows, every family: cameras logs
//                                           users cms pos logincameras sitecameras ports interfaces pushes
//                                           storms sysinfo door iomodules cms999 bounds taskqueue desktop
//                                           desktopgroups doorbell longtext hugeicons)
// Goals (printed): a page of 50 within 100 ms of GUI time, every other family's gap under
// 200 ms, a 100,000-device POS merge within 1 s. Nothing is asserted.
#include "BenchWait.h"
#include "BenchLogin.h"
#include "BenchMemory.h"
#include "BenchDesktopBig.h"
#include "BenchPushStorms.h"
#include "BenchTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "gui/Category/UlvoAutoUpdate.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/app/CMS/CMSWidget.h"
#include "main/app/CMS/List/CMSServerWidget.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Door/ControllerTab/DoorControllerListTab.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModuleHistoryFilter.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/IOModule/IOModulePortSelectPanel.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "main/app/IOModule/IOModulePortSetting.h"
#include "main/app/Log/LogListWidget.h"
#include "main/app/Log/LogWidget.h"
#include "main/app/System/NetSettingHelper.h"
#include "main/app/System/SysInfoFormat.h"
#include "main/app/System/SysInfoWidget.h"
#include "main/app/User/UserController.h"
#include "main/app/User/UserEnumReply.h"
#include "main/desktop/TerminationSignals.h"
#include "main/misc/Debug/DebugLogger.h"
#include "resources/gui/UlvoGuiResources.h"
#include "resources/translations/TranslationResources.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/support/UlvoLoopProbes.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QStandardItemModel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include <unistd.h>

namespace {
// The rows of a page of the camera and log windows.
constexpr int kPageRows = 50;
UlvoSignalProbe* g_signals = nullptr;
BenchTestServer* g_server = nullptr;
int g_rows = 100000;
// The time from the request to the last byte of the latest FetchBody: the fetch of the plain
// reference printed after it.
double g_lastFetchMs = 0;
// When the server began the answer of the window's own request that the latest FetchBody
// asked again (ms since the epoch; 0 when it saw none), and when that fetch ended: a row
// whose reference was fetched before its run (a poll, a reload) has no such answer.
double g_windowAnsweredMs = 0;
double g_lastFetchEndMs = 0;

bool WaitUntil(const std::function<bool()>& done, int ms)
{
    return WaitProcessingEvents(done, ms);
}

void Settle(int ms)
{
    SettleProcessingEvents(ms);
}

// A rule growing the list at member of api's method answer to rows rows (-1: the run's rows).
QJsonObject Grow(const char* api, const char* method, const char* member, const char* total = nullptr,
                 const QJsonObject& where = {}, int rows = -1)
{
    QJsonObject grow{{"member", member}, {"rows", rows < 0 ? g_rows : rows}};
    if (total)
        grow["total"] = total;
    QJsonObject rule{{"api", api}, {"method", method}, {"grow", grow}};
    if (!where.isEmpty())
        rule["where"] = where;
    return rule;
}

QJsonArray Requests();

// The version and parameters of the last request of api and method in the server's log, when
// there is one: the plain reference then asks what the window asked and gets the same body
// (the rows the grow rule repeats hold what the request asked for, streams and all).
bool LastRequest(const char* api, const char* method, int* version, QJsonObject* params)
{
    const QJsonArray requests = Requests();
    for (int i = requests.size() - 1; i >= 0; --i) {
        QJsonObject record = requests.at(i).toObject();
        if (record.value(QStringLiteral("api")).toString() != QLatin1String(api) ||
            record.value(QStringLiteral("api_method")).toString() != QLatin1String(method)) {
            record = record.value(QStringLiteral("inner")).toObject();
            if (record.value(QStringLiteral("api")).toString() != QLatin1String(api) ||
                record.value(QStringLiteral("api_method")).toString() != QLatin1String(method))
                continue;
        }
        g_windowAnsweredMs = record.value(QStringLiteral("answered_at")).toDouble() * 1000.0;
        *version = record.value(QStringLiteral("version")).toInt(*version);
        *params = record.value(QStringLiteral("params")).toObject();
        for (const char* own : {"api", "method", "version"})
            params->remove(QLatin1String(own));
        return true;
    }
    return false;
}

// The grown reply's body as the server sends it, fetched past the client's request road, with
// the parameters of the window's own request of that call when the server saw one.
QByteArray FetchBody(const char* api, const char* method, int version, QJsonObject params)
{
    g_windowAnsweredMs = 0;
    LastRequest(api, method, &version, &params);
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("api"), QString::fromLatin1(api));
    form.addQueryItem(QStringLiteral("method"), QString::fromLatin1(method));
    form.addQueryItem(QStringLiteral("version"), QString::number(version));
    for (auto it = params.begin(); it != params.end(); ++it) {
        const QJsonValue v = it.value();
        const QString text =
            v.isString()   ? v.toString()
            : v.isBool()   ? QString::fromLatin1(v.toBool() ? "true" : "false")
            : v.isObject() ? QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact))
            : v.isArray()  ? QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact))
                           : QString::number(v.toDouble(), 'g', 15);
        form.addQueryItem(it.key(), text);
    }
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/webapi/entry.cgi").arg(g_server->Port())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QElapsedTimer timer;
    timer.start();
    QNetworkReply* reply = manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    WaitUntil([reply] { return reply->isFinished(); }, 120000);
    g_lastFetchMs = timer.nsecsElapsed() / 1e6;
    g_lastFetchEndMs = double(QDateTime::currentMSecsSinceEpoch());
    const QByteArray body = reply->readAll();
    delete reply;
    return body;
}

// The reference: a plain parse of the body and one plain row per element of the list at
// the member path, on this (the GUI) thread.
double PlainParseAndFillMs(const QByteArray& body, const std::vector<const char*>& path, int* rows = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    Json::Value reply;
    Parse(body.toStdString(), reply, false);
    const Json::Value* list = &reply["data"];
    for (const char* step : path)
        list = &(*list)[step];
    QStandardItemModel model;
    QList<QStandardItem*> items;
    for (const Json::Value& element : *list) {
        auto* item = new QStandardItem(
            QString::fromStdString(element["name"].isString() ? element["name"].asString() : std::string()));
        item->setData(element["id"].isInt() ? element["id"].asInt() : 0, Qt::UserRole + 1);
        items.append(item);
    }
    model.invisibleRootItem()->appendRows(items);
    if (rows)
        *rows = model.rowCount();
    return timer.nsecsElapsed() / 1e6;
}

struct Run
{
    double gapMs = 0;
    double totalMs = 0;
    int rows = 0;
    bool finished = false;
    double peakMiB = 0;  // the process's peak during the load (before the reference runs)
    double signalMs = 0; // the longest a SIGTERM waited for the GUI thread during the load
    double doneMs = 0;   // when the load ended, ms since the epoch
};

// Starts the load, waits for its end (at most two minutes) with the gap probe running.
Run Measure(const std::function<void()>& start, const std::function<bool()>& done, const std::function<int()>& rows)
{
    UlvoGapProbe probe;
    Run run;
    QElapsedTimer timer;
    ResetPeakMemory();
    probe.Start();
    g_signals->Start();
    timer.start();
    start();
    run.finished = WaitUntil(done, 120000);
    run.totalMs = timer.nsecsElapsed() / 1e6;
    run.doneMs = double(QDateTime::currentMSecsSinceEpoch());
    run.gapMs = probe.LargestMs();
    run.signalMs = g_signals->StopLargestMs();
    run.rows = rows();
    run.peakMiB = PeakResidentMiB();
    return run;
}

// The load (request to the window showing the page) is judged beside a plain fetch of the
// same body (request to last byte) with its parse and fill; the time from the server's start
// of the answer to the window's last request of that call until the window shows it is the
// wait an operator sees once the data is there (the answer's last byte follows its start by
// the time the body takes on loopback, so this is an upper bound).
// refusal: the reply is past what the window accepts, so the figure is its time to refuse it
// (printed as "refused" beside the rows it shows, which should be none).
void Print(const char* family, const Run& run, double plainMs, int plainRows, double goalMs, bool refusal = false)
{
    const double plainFetchMs = g_lastFetchMs + plainMs;
    const QByteArray afterReply = g_windowAnsweredMs > 0 && g_lastFetchEndMs >= run.doneMs
                                      ? QByteArray::number(std::max(0.0, run.doneMs - g_windowAnsweredMs), 'f', 1)
                                      : "-";
    std::printf("%-28s gap %8.1f ms  load %8.1f ms  rows %6d%s%s   plain parse+fill %8.1f ms (%d rows)   ratio %.3f   "
                "goal gap <= %.0f ms: %s   plain fetch+parse+fill %8.1f ms   load ratio %.3f (goal <= 1.2)   "
                "shown %s ms after its answer began   peak %.0f MiB   SIGTERM waited %.1f ms\n",
                family, run.gapMs, run.totalMs, run.rows, run.finished ? "" : " (not finished)",
                refusal ? " (refused)" : "", plainMs, plainRows, run.gapMs / plainMs, goalMs,
                run.finished && run.gapMs <= goalMs ? "met" : "not met", plainFetchMs, run.totalMs / plainFetchMs,
                afterReply.constData(), run.peakMiB, run.signalMs);
    std::fflush(stdout);
}

void CloseMessageBoxes()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("UlvoMsgWidget"))
            w->close();
    QCoreApplication::processEvents();
}

void Reset()
{
    CloseMessageBoxes();
    g_server->Control(QStringLiteral("reset"), QJsonObject());
    g_server->Control(QStringLiteral("global-stores"), QJsonObject());
}

int Count(const QJsonArray& requests, const char* method, const char* param = nullptr)
{
    int n = 0;
    for (const QJsonValue& r : requests) {
        const QJsonObject o = r.toObject();
        if (o["api_method"].toString() == QLatin1String(method) &&
            (!param || o["params"].toObject().contains(QLatin1String(param))))
            ++n;
    }
    return n;
}

QJsonArray Requests()
{
    // The request log is a GET: asked through a manager of its own.
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = manager.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/__test__/requests").arg(g_server->Port()))));
    WaitUntil([reply] { return reply->isFinished(); }, 20000);
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    delete reply;
    return doc.array();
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
    return window;
}

// A family's reply past its bound (the run's rows, refused), then one at its bound (shown).
void PastAndAtBound(void (*family)(int), int bound)
{
    family(g_rows);
    family(bound);
}

// The window is open on the site's own page; the figure is its next page, answered with
// replyRows rows: past the page (refused while it arrives) or the page itself.
void CameraPage(int replyRows)
{
    Reset();
    g_server->Control(QStringLiteral("camera-list"), QJsonObject());
    std::unique_ptr<CamListWidget> window = OpenCameraWindow();
    WaitUntil([&] { return window->GetModel()->rowCount() > 0 && window->GetLoadingFlags() == 0; }, 60000);
    Settle(500);
    // Only the page call grows; the filter panel's own List stays the site's.
    g_server->Control(QStringLiteral("script"), Grow("ULVO.Tarnwatch.Camera", "List", "cameras", "total",
                                                     QJsonObject{{"blFromCamList", true}}, replyRows));
    bool refilled = false;
    QObject::connect(window->GetModel(), &QAbstractItemModel::rowsInserted, [&] { refilled = true; });
    // A reply past what a page of 50 fills is refused while it arrives: the load then ends
    // without rows. A page is shown once its rows are in (the snapshots its cells ask for
    // next come on their own).
    const bool refusal = replyRows > kPageRows;
    bool seenLoading = false;
    const Run run = Measure([&] { window->SlotRefresh(); },
                            [&] {
                                if (!refusal)
                                    return refilled && window->GetModel()->rowCount() >= replyRows;
                                const bool loading = window->GetLoadingFlags() != 0;
                                seenLoading = seenLoading || loading;
                                return (refilled || seenLoading) && !loading;
                            },
                            [&] { return window->GetModel()->rowCount(); });
    int rows = 0;
    const double plain = PlainParseAndFillMs(
        FetchBody("ULVO.Tarnwatch.Camera", "List", 8,
                  QJsonObject{{"blFromCamList", true}, {"start", 0}, {"limit", 50}, {"sortInfo", "id,asc"}}),
        {"cameras"}, &rows);
    Print(refusal ? "camera page of 50" : "camera page of 50 at bound", run, plain, rows, 100, refusal);
}

void Cameras()
{
    PastAndAtBound(CameraPage, kPageRows);
}

void LogPage(int replyRows)
{
    Reset();
    const QPair<const char*, const char*> handlers[] = {{"CountByCategory", "log_count"}, {"List", "log_list"}};
    for (const auto& handler : handlers)
        g_server->Control(
            QStringLiteral("fixture"),
            QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", handler.first}, {"handler", handler.second}});
    QJsonArray records;
    for (int i = 1; i <= 60; ++i)
        records.append(QJsonObject{{"id", i},
                                   {"time", 1700000000 + i * 60},
                                   {"type", 1 + i % 3},
                                   {"desc", QStringLiteral("User [admin] logged in from [10.0.0.%1].").arg(i)},
                                   {"hbId", 0},
                                   {"user_name", "admin"}});
    g_server->Control(QStringLiteral("log-store"), QJsonObject{{"records", records}});
    auto window = std::make_unique<LogWidget>(Json::Value(Json::objectValue));
    window->resize(940, 515);
    window->show();
    LogListWidget* list = window->GetList();
    WaitUntil([&] { return list->GetModel()->rowCount() > 0; }, 60000);
    Settle(500);
    g_server->Control(QStringLiteral("script"), Grow("ULVO.Tarnwatch.Log", "List", "log", nullptr, {}, replyRows));
    bool refilled = false;
    QObject::connect(list->GetModel(), &QAbstractItemModel::rowsInserted, [&] { refilled = true; });
    // A reply past what a page of 50 fills is refused while it arrives: that ends the load too.
    const Run run = Measure([&] { list->Reload(); },
                            [&] {
                                return (refilled && list->GetModel()->rowCount() >= 50) ||
                                       (list->GetStore()->IsLoadFailed() && !list->GetStore()->IsLoading());
                            },
                            [&] { return list->GetModel()->rowCount(); });
    int rows = 0;
    const double plain = PlainParseAndFillMs(
        FetchBody("ULVO.Tarnwatch.Log", "List", 1, QJsonObject{{"offset", 0}, {"limit", 50}}), {"log"}, &rows);
    const bool refusal = replyRows > kPageRows;
    Print(refusal ? "log page of 50" : "log page of 50 at bound", run, plain, rows, 100, refusal);
}

void Logs()
{
    PastAndAtBound(LogPage, kPageRows);
}

void UserList(int replyRows)
{
    Reset();
    g_server->Control(QStringLiteral("fixture"),
                      QJsonObject{{"api", "ULVO.Tarnwatch.UserPrivilege"}, {"method", "Enum"}, {"handler", "up_call"}});
    QJsonArray users;
    for (int i = 0; i < 20; ++i)
        users.append(QJsonObject{{"name", QStringLiteral("user%1").arg(i)}, {"privProfileId", 1 + i % 2}});
    g_server->Control(QStringLiteral("user-privilege"), QJsonObject{{"users", users}});
    g_server->Control(QStringLiteral("script"),
                      Grow("ULVO.Tarnwatch.UserPrivilege", "Enum", "Account", "total", {}, replyRows));
    UserController controller(nullptr, 0);
    bool ended = false;
    QObject::connect(&controller, &UserController::SigDoneLoading, [&] { ended = true; });
    QObject::connect(&controller, &UserController::SigFailLoading, [&] { ended = true; });
    const Run run = Measure([&] { controller.Load(false); }, [&] { return ended; },
                            [&] { return controller.GetUserModel()->rowCount(); });
    int rows = 0;
    const double plain =
        PlainParseAndFillMs(FetchBody("ULVO.Tarnwatch.UserPrivilege", "Enum", 1, QJsonObject()), {"Account"}, &rows);
    const bool refusal = replyRows > kMaxUsers;
    Print(refusal ? "users" : "users at bound", run, plain, rows, 200, refusal);
}

void Users()
{
    PastAndAtBound(UserList, kMaxUsers);
}

void CmsServerList(int listed, const char* family)
{
    Reset();
    QJsonObject rule =
        Grow("ULVO.Tarnwatch.CMS.SlavehbList", "Load", "slavehb", "total", QJsonObject{{"slaveMode", 0}});
    rule["grow"] = QJsonObject{{"member", "slavehb"}, {"rows", listed}, {"total", "total"}};
    g_server->Control(QStringLiteral("script"), rule);
    std::unique_ptr<CMSServerWidget> widget;
    const Run run = Measure(
        [&] {
            widget = std::make_unique<CMSServerWidget>(nullptr);
            widget->resize(900, 600);
            widget->show();
        },
        [&] { return widget->GetReloadTimer()->isActive(); }, [&] { return widget->GetModel()->rowCount(); });
    widget->GetReloadTimer()->stop();
    int rows = 0;
    const double plain = PlainParseAndFillMs(
        FetchBody("ULVO.Tarnwatch.CMS.SlavehbList", "Load", 1, QJsonObject{{"slaveMode", 0}}), {"slavehb"}, &rows);
    Print(family, run, plain, rows, 200, listed > kMaxRecServers);
}

void CmsServers()
{
    CmsServerList(g_rows, "CMS recording servers");
}

void PosDevices()
{
    Reset();
    g_server->Control(QStringLiteral("script"), Grow("ULVO.Tarnwatch.Transactions.Device", "Enum", "data"));
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    const Run run = Measure([&] { sources->SlotUpdateDevList(); },
                            [&] { return sources->GetAllServers().posDevices.size() >= g_rows; },
                            [&] { return int(sources->GetAllServers().posDevices.size()); });
    int rows = 0;
    const double plain =
        PlainParseAndFillMs(FetchBody("ULVO.Tarnwatch.Transactions.Device", "Enum", 1, QJsonObject()), {"data"}, &rows);
    Print("POS devices (store, merge)", run, plain, rows, 200);
}

// The login's camera list of a big site: 60,000 cameras and 40,000 deleted ones in "delcam",
// listed newest first, so that each deleted camera is placed among the others.
void LoginCameraList()
{
    Reset();
    // A login starts from empty lists: the POS devices an earlier row left (100,000 of them,
    // merged again by the same reload) must not be counted here.
    GlobalStore::GetSrcList()->Clear();
    const int deleted = g_rows * 2 / 5;
    QJsonArray cameras;
    QJsonArray delcam;
    for (int i = 0; i < g_rows - deleted; ++i)
        cameras.append(QJsonObject{{"id", i + 1},
                                   {"ownerHbId", i % 4},
                                   {"camIdOnRecServer", i + 1},
                                   {"name", QStringLiteral("Camera %1").arg(i + 1)},
                                   {"isStatusUnrecognized", false}});
    for (int i = deleted; i > 0; --i)
        delcam.append(QJsonObject{{"id", g_rows + i},
                                  {"ownerHbId", i % 4},
                                  {"camIdOnRecServer", g_rows + i},
                                  {"name", QStringLiteral("Old camera %1").arg(i)},
                                  {"deleted", true},
                                  {"isStatusUnrecognized", false}});
    const QJsonObject reply{{"success", true},
                            {"data", QJsonObject{{"cameras", cameras}, {"delcam", delcam}, {"total", g_rows}}}};
    g_server->Control(QStringLiteral("script"),
                      QJsonObject{{"api", "ULVO.Tarnwatch.Camera"}, {"method", "List"}, {"reply", reply}});
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    const Run run = Measure(
        [&] { sources->SlotUpdateDevList(); },
        [&] { return sources->GetAllServers().deletedCameras.size() >= deleted; },
        [&] { return int(sources->GetAllServers().cameras.size() + sources->GetAllServers().deletedCameras.size()); });
    // The reference: a plain parse and fill of the same reply, both lists.
    const QByteArray body = FetchBody("ULVO.Tarnwatch.Camera", "List", 8,
                                      QJsonObject{{"basic", true}, {"streamInfo", true}, {"fisheye", true}});
    int liveRows = 0;
    int deletedRows = 0;
    const double plain =
        PlainParseAndFillMs(body, {"cameras"}, &liveRows) + PlainParseAndFillMs(body, {"delcam"}, &deletedRows);
    Print("login camera list (store)", run, plain, liveRows + deletedRows, 200);
}

// The login's camera list of the seeded site's servers grown to the row count: each camera as
// a site lists it (streams, ports, fisheye data), the reply of tens of megabytes a big site has.
void SiteCameraList()
{
    Reset();
    GlobalStore::GetSrcList()->Clear();
    QJsonObject grow = Grow("ULVO.Tarnwatch.Camera", "List", "cameras", "total");
    QJsonObject rows = grow["grow"].toObject();
    rows["ids"] = QJsonArray{"id", "camIdOnRecServer"};
    grow["grow"] = rows;
    g_server->Control(QStringLiteral("script"), grow);
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    bool loaded = false;
    QObject context;
    QObject::connect(sources, &UlvoSrcList::SigDeviceLoaded, &context, [&loaded] { loaded = true; });
    const Run run = Measure(
        [&] { sources->SlotUpdateDevList(); }, [&] { return loaded; },
        [&] { return int(sources->GetAllServers().cameras.size() + sources->GetAllServers().deletedCameras.size()); });
    const QByteArray body = FetchBody("ULVO.Tarnwatch.Camera", "List", 8,
                                      QJsonObject{{"basic", true}, {"streamInfo", true}, {"fisheye", true}});
    int liveRows = 0;
    const double plain = PlainParseAndFillMs(body, {"cameras"}, &liveRows);
    std::printf("(the site's camera list reply: %.1f MB)\n", body.size() / 1e6);
    Print("site camera list (store)", run, plain, liveRows, 200);
    sources->Clear();
}

void IOPortList(int replyRows)
{
    Reset();
    QJsonArray ports;
    for (int i = 0; i < 4; ++i)
        ports.append(QJsonObject{{"idx", i},
                                 {"name", QStringLiteral("IO Port %1").arg(i + 1)},
                                 {"io_type", i % 2},
                                 {"normal_state", 0},
                                 {"current_state", 0},
                                 {"keep_setting", false}});
    g_server->Control(QStringLiteral("fixture"),
                      QJsonObject{{"api", "ULVO.Tarnwatch.IOModule"},
                                  {"method", "EnumPort"},
                                  {"reply", QJsonObject{{"success", true}, {"data", ports}}}});
    g_server->Control(QStringLiteral("fixture"),
                      QJsonObject{{"api", "ULVO.Tarnwatch.IOModule"},
                                  {"method", "PollingDI"},
                                  {"reply", QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 400}}}}}});
    g_server->Control(QStringLiteral("script"),
                      Grow("ULVO.Tarnwatch.IOModule", "EnumPort", "", nullptr, {}, replyRows));
    QObject owner;
    auto* capSource = new IOModuleGlobalInfo(&owner);
    IOModulePortSetting ports12(capSource, 0, 12, 0);
    bool ended = false;
    QObject::connect(&ports12, &IOModulePortSetting::SigLoadPortSettingFinished, [&] { ended = true; });
    Json::Value params(Json::objectValue);
    params["Id"] = 12;
    const Run run = Measure([&] { ports12.LoadPorts(params); }, [&] { return ended; },
                            [&] { return int(ports12.GetPanels().size()); });
    int rows = 0;
    const double plain =
        PlainParseAndFillMs(FetchBody("ULVO.Tarnwatch.IOModule", "EnumPort", 1, QJsonObject()), {}, &rows);
    const bool refusal = replyRows > kMaxIOModulePorts;
    Print(refusal ? "I/O module ports" : "I/O module ports at bound", run, plain, rows, 200, refusal);
}

void IOPorts()
{
    PastAndAtBound(IOPortList, kMaxIOModulePorts);
}

void InterfaceList(int replyRows)
{
    Reset();
    const QJsonObject lan{{"id", "eth0"},      {"name", "LAN 1"},         {"type", "lan"},
                          {"ip", "127.0.0.9"}, {"mask", "255.255.255.0"}, {"status", "connected"}};
    g_server->Control(QStringLiteral("fixture"),
                      QJsonObject{{"api", "ULVO.Core.Network.Ethernet"},
                                  {"method", "list"},
                                  {"reply", QJsonObject{{"success", true}, {"data", QJsonArray{lan}}}}});
    g_server->Control(QStringLiteral("fixture"),
                      QJsonObject{{"api", "ULVO.Core.Network.Bond"},
                                  {"method", "list"},
                                  {"reply", QJsonObject{{"success", true}, {"data", QJsonArray()}}}});
    g_server->Control(QStringLiteral("script"), Grow("ULVO.Core.Network.Ethernet", "list", "", nullptr, {}, replyRows));
    QStandardItemModel model;
    HollexNetSettingHelper helper(nullptr, &model);
    bool ended = false;
    QObject::connect(&helper, &NetSettingHelper::SigLoadNetworkDone, [&] { ended = true; });
    // A refused list ends the load with an error box instead of the done signal.
    const auto boxShown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("UlvoMsgWidget"))
                return true;
        return false;
    };
    const Run run = Measure([&] { helper.SlotLoadNetWork(); }, [&] { return ended || boxShown(); },
                            [&] { return model.rowCount(); });
    int rows = 0;
    const double plain =
        PlainParseAndFillMs(FetchBody("ULVO.Core.Network.Ethernet", "list", 1, QJsonObject()), {}, &rows);
    const bool refusal = replyRows > int(kMaxNetInterfaces);
    Print(refusal ? "network interfaces" : "network interfaces at bound", run, plain, rows, 200, refusal);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("UlvoMsgWidget"))
            w->close();
}

void Interfaces()
{
    PastAndAtBound(InterfaceList, int(kMaxNetInterfaces));
}

// The reference of a list nested in the reply: a plain parse of the body and one plain row
// per element of the list at reply["data"] and the steps (member names, or indexes for lists).
double PlainParseAndFillNestedMs(const QByteArray& body, const QStringList& steps, int* rows)
{
    QElapsedTimer timer;
    timer.start();
    Json::Value reply;
    Parse(body.toStdString(), reply, false);
    const Json::Value* list = &reply["data"];
    for (const QString& step : steps) {
        bool index = false;
        const int at = step.toInt(&index);
        list = index && list->isArray() ? &(*list)[Json::ArrayIndex(at)] : &(*list)[step.toStdString()];
    }
    QStandardItemModel model;
    QList<QStandardItem*> items;
    for (const Json::Value& element : *list) {
        auto* item = new QStandardItem(QString::number(element["id"].isInt() ? element["id"].asInt() : 0));
        items.append(item);
    }
    model.invisibleRootItem()->appendRows(items);
    *rows = model.rowCount();
    return timer.nsecsElapsed() / 1e6;
}

// System > Information answered with 100,000 USB devices, and with the most a recorder has.
void SystemInformation()
{
    for (const int devices : {g_rows, int(kMaxExternalDevices)}) {
        Reset();
        g_server->Control(QStringLiteral("fixture"),
                          QJsonObject{{"api", "ULVO.Tarnwatch.System"}, {"method", "Info"}, {"handler", "sys_info"}});
        QJsonObject rule = Grow("ULVO.Tarnwatch.System", "Info", "usb_dev");
        rule["grow"] = QJsonObject{{"member", "usb_dev"}, {"rows", devices}};
        g_server->Control(QStringLiteral("script"), rule);
        std::unique_ptr<SysInfoWidget> tab;
        bool ended = false;
        const Run run = Measure(
            [&] {
                tab = std::make_unique<SysInfoWidget>(nullptr);
                QObject::connect(tab.get(), &SysInfoWidget::SigUnmask, [&] { ended = true; });
                tab->resize(900, 600);
                tab->show();
                tab->InitTab();
            },
            [&] { return ended; }, [&] { return tab->GetModel(SysInfoWidget::PANEL_DEVICES)->rowCount(); });
        int rows = 0;
        const double plain =
            PlainParseAndFillMs(FetchBody("ULVO.Tarnwatch.System", "Info", 1, QJsonObject()), {"usb_dev"}, &rows);
        const bool refusal = devices > int(kMaxExternalDevices);
        Print(devices == g_rows ? "System information" : "System information at bound", run, plain, rows, 200, refusal);
        tab.reset();
        CloseMessageBoxes();
    }
}

// One door controller whose record holds idPoints id points: the list's load and its poll.
void DoorControllerList(int idPoints)
{
    Reset();
    const char* kDoorApi = "ULVO.Tarnwatch.AxisAcsCtrler";
    for (const auto& route : {std::make_pair("Enum", "door_enum"), std::make_pair("CountByCategory", "door_count")})
        g_server->Control(QStringLiteral("fixture"),
                          QJsonObject{{"api", kDoorApi}, {"method", route.first}, {"handler", route.second}});
    QJsonArray points;
    for (int i = 0; i < 4; ++i)
        points.append(QJsonObject{{"id", i + 1}, {"type", i % 2}, {"direction", i / 2}, {"door_token", "t10"}});
    const QJsonObject controller{
        {"id", 1},           {"name", "Entrance"},
        {"status", 0},       {"door", QJsonArray{QJsonObject{{"id", 10}, {"name", "Door 1"}, {"token", "t10"}}}},
        {"idpoint", points}, {"update_time", 5000}};
    g_server->Control(QStringLiteral("door-site"), QJsonObject{{"controllers", QJsonArray{controller}}});
    QJsonObject grow{{"api", kDoorApi}, {"method", "Enum"}};
    grow["grow"] = QJsonObject{{"member", "data.0.idpoint"}, {"rows", idPoints}};
    g_server->Control(QStringLiteral("script"), grow);
    DoorControllerListTab tab(nullptr);
    tab.resize(900, 600);
    tab.show();
    const Run load = Measure([&] { tab.Refresh(); }, [&] { return tab.GetPendingFlags() == 0; },
                             [&] { return tab.GetModel()->rowCount(); });
    int rows = 0;
    const double plain =
        PlainParseAndFillNestedMs(FetchBody(kDoorApi, "Enum", 1, QJsonObject()), {"data", "0", "idpoint"}, &rows);
    const bool refusal = idPoints > int(DoorController::kMaxIdPoints);
    Print(refusal ? "door controller id points" : "door controller id points at bound", load, plain, rows, 200,
          refusal);
    CloseMessageBoxes();
    UlvoAutoUpdate* poll = tab.GetCategory()->GetAutoUpdate();
    const Run polled = Measure([&] { poll->SlotAutoUpdate(); }, [&] { return poll->GetRequestId() == 0; },
                               [&] { return tab.GetModel()->rowCount(); });
    Print(refusal ? "door controller poll" : "door controller poll at bound", polled, plain, rows, 200, refusal);
    CloseMessageBoxes();
}

// One door controller whose record holds 100,000 id points, then the most a controller has.
void DoorIdPoints()
{
    PastAndAtBound(DoorControllerList, int(DoorController::kMaxIdPoints));
}

// The I/O module list with the most modules a site holds: its first load, a reload that
// brings the same modules, and one in which one module's input changed.
void IOModules()
{
    Reset();
    const int modules = qMin(g_rows, kMaxIOModules - 1);
    const char* kIOModuleApi = "ULVO.Tarnwatch.IOModule";
    for (const auto& route : {std::make_pair("Enum", "iom_enum"), std::make_pair("CountByCategory", "iom_count"),
                              std::make_pair("EnumVendorModel", "iom_vendors")})
        g_server->Control(QStringLiteral("fixture"),
                          QJsonObject{{"api", kIOModuleApi}, {"method", route.first}, {"handler", route.second}});
    QJsonArray list;
    for (int i = 0; i < modules; ++i)
        list.append(QJsonObject{{"name", QStringLiteral("IO %1").arg(i + 1)},
                                {"hostname", QStringLiteral("10.1.%1.%2").arg(i / 250).arg(i % 250 + 1)},
                                {"vendor", i % 3 ? "AXIS" : "Advantech"},
                                {"model", i % 3 ? "P8221" : "ADAM-6050"}});
    g_server->Control(QStringLiteral("iomodule-store"), QJsonObject{{"modules", list}});
    auto widget = std::make_unique<IOModuleListWidget>(nullptr);
    widget->resize(1100, 700);
    int loads = 0;
    QObject::connect(widget.get(), &IOModuleListWidget::SigUnmask, [&] { ++loads; });
    const auto shown = [&] { return widget->GetModel()->rowCount(); };
    const Run open = Measure([&] { widget->show(); }, [&] { return loads > 0 && shown() == modules; }, shown);
    int rows = 0;
    const double plain = PlainParseAndFillMs(FetchBody(kIOModuleApi, "Enum", 1, QJsonObject()), {"modules"}, &rows);
    Print("I/O module list, open", open, plain, rows, 200);
    widget->GetRefreshTimer()->stop();
    const auto reload = [&](const char* family) {
        const int before = loads;
        const Run run = Measure([&] { widget->SilentRefresh(); }, [&] { return loads > before; }, shown);
        widget->GetRefreshTimer()->stop();
        Print(family, run, plain, rows, 200);
    };
    reload("I/O module list, same reload");
    g_server->Control(QStringLiteral("iomodule-input"), QJsonObject{{"id", modules / 2}, {"idx", 0}, {"state", 1}});
    reload("I/O module list, one changed");
    widget.reset();
    // The history filter's module field over the same modules, as the login's store has them,
    // all on the logged-in server.
    Reset();
    const QJsonObject local{{"id", 1},          {"owner_hb_id", 0},       {"id_on_rec_server", 1},
                            {"name", "IO 1"},   {"hostname", "10.2.0.1"}, {"port", 502},
                            {"vendor", "AXIS"}, {"model", "P8221"}};
    g_server->Control(
        QStringLiteral("fixture"),
        QJsonObject{{"api", kIOModuleApi},
                    {"method", "Enum"},
                    {"reply", QJsonObject{{"success", true},
                                          {"data", QJsonObject{{"modules", QJsonArray{local}}, {"total", 1}}}}}});
    QJsonObject storeRule = Grow(kIOModuleApi, "Enum", "modules", "total");
    storeRule["grow"] = QJsonObject{{"member", "modules"}, {"rows", modules}, {"total", "total"}};
    g_server->Control(QStringLiteral("script"), storeRule);
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    sources->SlotUpdateDevList();
    WaitUntil([&] { return sources->GetAllServers().ioModules.size() >= modules; }, 60000);
    Settle(500);
    std::unique_ptr<IOModuleHistoryFilter> filter;
    const Run built =
        Measure([&] { filter = std::make_unique<IOModuleHistoryFilter>(nullptr, nullptr); },
                [&] { return filter != nullptr; }, [&] { return int(sources->GetAllServers().ioModules.size()); });
    Print("I/O module history filter", built, plain, rows, 200);
    std::printf("  (its module field offers %d modules)\n", filter->GetPortPanel()->GetDeviceField()->GetOptionCount());
    // Its close: the filter goes with its fields and their menus.
    const Run closed = Measure([&] { filter.reset(); }, [&] { return filter == nullptr; }, [&] { return modules; });
    Print("I/O module history filter, close", closed, plain, rows, 200);
    // The login's store back to the site's few modules.
    Reset();
    sources->SlotUpdateDevList();
    WaitUntil([&] { return sources->GetAllServers().ioModules.size() < modules; }, 60000);
}

// 999 recording servers, one fewer than the bound: the server list widget alone, the login's
// server store, and the whole CMS window of a central host opened over them.
void CmsServersAtBound()
{
    CmsServerList(999, "CMS 999 recording servers");
    Reset();
    QJsonObject rule{{"api", "ULVO.Tarnwatch.CMS.SlavehbList"}, {"method", "Load"}};
    rule["grow"] = QJsonObject{{"member", "slavehb"}, {"rows", 999}, {"total", "total"}};
    g_server->Control(QStringLiteral("script"), rule);
    Json::Value host(Json::objectValue);
    host["central_enable"] = true;
    host["central_mode"] = 1;
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(host);
    UlvoServerList* servers = GlobalStore::GetServerList();
    bool loaded = false;
    const QMetaObject::Connection done =
        QObject::connect(servers, &UlvoServerList::SigServerLoadDone, [&] { loaded = true; });
    const Run store = Measure([&] { servers->SlotLoadSlaveHB(); }, [&] { return loaded; },
                              [&] { return int(servers->GetServerList(-1).size()); });
    int rows = 0;
    const double plain = PlainParseAndFillMs(
        FetchBody("ULVO.Tarnwatch.CMS.SlavehbList", "Load", 1, QJsonObject{{"slaveMode", -1}}), {"slavehb"}, &rows);
    Print("CMS 999 servers, store", store, plain, rows, 200);
    // Loaded when the list takes its mask off with the rows of the entry it shows: a site with
    // failed-over servers opens on its Failed Over entry, so the rows are those of that entry.
    std::unique_ptr<CMSWidget> window;
    bool unmasked = false;
    const auto shownEntry = [&] {
        CMSServerWidget* list = window ? window->GetServerWidget() : nullptr;
        return list ? list->GetCategory()->GetSelectedEntryJson() : Json::Value();
    };
    const Run open = Measure(
        [&] {
            window = std::make_unique<CMSWidget>(Json::Value());
            if (CMSServerWidget* list = window->GetServerWidget())
                QObject::connect(list, &CMSServerWidget::SigUnmaskAll, window.get(), [&] { unmasked = true; });
            window->resize(1100, 700);
            window->show();
        },
        [&] {
            const Json::Value entry = shownEntry();
            return unmasked && entry.isObject() && entry["count"].isInt() &&
                   window->GetServerWidget()->GetModel()->rowCount() == entry["count"].asInt();
        },
        [&] { return window->GetServerWidget() ? window->GetServerWidget()->GetModel()->rowCount() : 0; });
    Print("CMS 999 servers, window", open, plain, rows, 200);
    std::printf("  (it opens on its entry \"%s\" of %d servers)\n", shownEntry()["entry"].asString().c_str(),
                int(servers->GetServerList(-1).size()));
    window.reset();
    CMSInfo::Instance()->Clear();
    SetCmsRole(nullptr);
    Reset();
    // The login's store back to the site's own servers: the connection above hears its end.
    loaded = false;
    servers->SlotLoadSlaveHB();
    WaitUntil([&] { return loaded; }, 60000);
    QObject::disconnect(done);
}

// The end of a load whose store hears only a failure: the line its reply handler logs, in a log
// written to a folder of the run's own.
class FailureLog
{
public:
    FailureLog()
    {
        DebugLogger::Instance()->SetPath(m_dir.path());
        DebugLogger::Instance()->SetEnable(true);
    }
    ~FailureLog() { DebugLogger::Instance()->SetEnable(false); }
    bool Has(const char* text) const
    {
        DebugLogger::Instance()->FlushNow();
        QFile file(m_dir.path() + QStringLiteral("/tarnc.log"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
    }

private:
    QTemporaryDir m_dir;
};

// The receiver of a plain call: whether it was answered, and how.
class ReplyCatcher : public QObject
{
public:
    void Done(bool ok, const Json::Value& data)
    {
        answered = true;
        refused = !ok && IsRefusedLongReply(data);
    }
    bool answered = false;
    bool refused = false;
};

// A list inside a record inside a list that no call bounds, of the run's rows: refused at the
// default bound while it arrives.
void DefaultBoundList()
{
    Reset();
    const QJsonObject record{{"id", 1}, {"items", QJsonArray{QJsonObject{{"id", 1}, {"name", "Item"}}}}};
    g_server->Control(
        QStringLiteral("fixture"),
        QJsonObject{{"api", "ULVO.Bench.Rows"},
                    {"method", "List"},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"rows", QJsonArray{record}}}}}}});
    g_server->Control(QStringLiteral("script"), Grow("ULVO.Bench.Rows", "List", "rows.0.items"));
    ReplyCatcher catcher;
    const Run run = Measure(
        [&] {
            SendWebApi(QStringLiteral("ULVO.Bench.Rows"), QStringLiteral("List"), 1, 0, Json::Value(),
                       MakeCustomCallback(&catcher, &ReplyCatcher::Done));
        },
        [&] { return catcher.answered; }, [] { return 0; });
    int rows = 0;
    const QByteArray body = FetchBody("ULVO.Bench.Rows", "List", 1, QJsonObject());
    const double plain = PlainParseAndFillNestedMs(body, {"rows", "0", "items"}, &rows);
    std::printf("(bounds) the undeclared list's reply: %.1f MB%s\n", body.size() / 1e6,
                catcher.refused ? "" : " (not refused)");
    Print("(bounds) undeclared list", run, plain, rows, 200, true);
}

// The home-mode store's record with entries notification entries: past the most a record lists
// (refused while it arrives), or at it.
void HomeModeRecord(int entries)
{
    Reset();
    QJsonArray events;
    for (int i = 0; i < entries; ++i)
        events.append(QJsonObject{{"eventGroupType", 1 + i % 9}, {"eventType", i % 79}, {"filter", i % 8}});
    const QJsonObject record{{"on", false}, {"geo_mobiles", QJsonArray()}, {"notify_event_list", events}};
    g_server->Control(QStringLiteral("script"),
                      QJsonObject{{"api", "ULVO.Tarnwatch.HomeMode"},
                                  {"method", "GetInfo"},
                                  {"reply", QJsonObject{{"success", true}, {"data", record}}}});
    HomeModeInfo* home = GlobalStore::GetHomeModeInfo();
    home->Clear();
    bool ended = false;
    QObject context;
    QObject::connect(home, &HomeModeInfo::SigInfoUpdated, &context, [&ended] { ended = true; });
    QObject::connect(home, &HomeModeInfo::SigInfoFailed, &context, [&ended] { ended = true; });
    const Run run = Measure([&] { home->Load(0); }, [&] { return ended; },
                            [&] { return int(home->GetInfo(0)["notify_event_list"].size()); });
    int rows = 0;
    const QByteArray body = FetchBody("ULVO.Tarnwatch.HomeMode", "GetInfo", 1, QJsonObject{{"need_mobiles", true}});
    const double plain = PlainParseAndFillMs(body, {"notify_event_list"}, &rows);
    const bool refusal = entries > 1000;
    std::printf("(bounds) the home-mode record's reply of %d entries: %.1f MB\n", entries, body.size() / 1e6);
    Print(refusal ? "(bounds) home-mode store" : "(bounds) home-mode store at bound", run, plain, rows, 200, refusal);
    home->Clear();
}

// The layout editor's camera tree over the site's cameras, its remote cameras' extra settings
// grown at member to the run's rows: one camera's fisheye regions (past the bound of a reply's
// list, refused while they arrive) or the cameras of a server (a big site's, each read once).
void CamExtraSettings(const char* member, bool refusal)
{
    Reset();
    g_server->Control(QStringLiteral("script"), Grow("ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad", member));
    std::unique_ptr<UlvoSrcTreeWidget> tree;
    bool ended = false;
    QObject context;
    const Run run = Measure(
        [&] {
            tree = std::make_unique<UlvoSrcTreeWidget>(nullptr, 3, 0, 0);
            QObject::connect(tree.get(), &UlvoSrcTreeWidget::SigWebApiFinish, &context, [&ended] { ended = true; });
            tree->StartLoad();
        },
        [&] { return ended; },
        [&] {
            int views = 0;
            for (QTreeWidgetItem* item : tree->GetCollectedItems())
                views += item->childCount();
            return views;
        });
    int rows = 0;
    const QByteArray body = FetchBody("ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad", 1, QJsonObject());
    const double plain = PlainParseAndFillNestedMs(
        body, refusal ? QStringList{"feRegion", "0", "0", "feRegionList"} : QStringList{"feRegion", "0"}, &rows);
    std::printf("(bounds) the camera extra settings' reply: %.1f MB\n", body.size() / 1e6);
    Print(refusal ? "(bounds) camera extra settings, one camera's regions"
                  : "(bounds) camera extra settings, a site's cameras",
          run, plain, rows, 200, refusal);
    tree.reset();
    CloseMessageBoxes();
}

// The login's I/O module store answered with the run's rows of modules: past the most a site
// holds, refused while they arrive.
void IOModuleStore()
{
    Reset();
    g_server->Control(QStringLiteral("script"), Grow("ULVO.Tarnwatch.IOModule", "Enum", "modules"));
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    bool loaded = false;
    QObject context;
    QObject::connect(sources, &UlvoSrcList::SigDeviceLoaded, &context, [&loaded] { loaded = true; });
    const Run run = Measure([&] { sources->SlotUpdateDevList(); }, [&] { return loaded; },
                            [&] { return int(sources->GetAllServers().ioModules.size()); });
    int rows = 0;
    const QByteArray body = FetchBody("ULVO.Tarnwatch.IOModule", "Enum", 1, QJsonObject());
    const double plain = PlainParseAndFillMs(body, {"modules"}, &rows);
    std::printf("(bounds) the I/O module store's reply: %.1f MB\n", body.size() / 1e6);
    Print("(bounds) I/O module store", run, plain, rows, 200, true);
}

// The login's POS device store answered with one device more than a site holds: refused while
// the reply arrives, the store's devices kept.
void PosDeviceStorePastBound()
{
    Reset();
    g_server->Control(QStringLiteral("script"),
                      Grow("ULVO.Tarnwatch.Transactions.Device", "Enum", "data", nullptr, {}, kMaxPosDevices + 1));
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    const FailureLog log;
    const Run run = Measure([&] { sources->SlotUpdateDevList(); }, [&] { return log.Has("Load POS info failed"); },
                            [&] { return int(sources->GetAllServers().posDevices.size()); });
    int rows = 0;
    const QByteArray body = FetchBody("ULVO.Tarnwatch.Transactions.Device", "Enum", 1, QJsonObject());
    const double plain = PlainParseAndFillMs(body, {"data"}, &rows);
    std::printf("(bounds) the POS device store's reply past its bound: %.1f MB\n", body.size() / 1e6);
    Print("(bounds) POS device store past bound", run, plain, rows, 200, true);
}

// The bounds of the reply counter at work: the default bound, and the four stores that bound
// their lists while the reply arrives.
void Bounds()
{
    DefaultBoundList();
    HomeModeRecord(g_rows);
    HomeModeRecord(1000);
    CamExtraSettings("feRegion.0.0.feRegionList", true);
    CamExtraSettings("feRegion.0", false);
    IOModuleStore();
    PosDeviceStorePastBound();
}

// 1,000 camera pushes in one second, each for a camera that is not on the page in the
// status view (the case that reloads), and the requests the window sends for them.
void CameraPushes()
{
    Reset();
    g_server->Control(QStringLiteral("camera-list"), QJsonObject());
    std::unique_ptr<CamListWidget> window = OpenCameraWindow();
    WaitUntil([&] { return window->GetModel()->rowCount() > 0 && window->GetLoadingFlags() == 0; }, 60000);
    Settle(1000);
    g_server->Control(QStringLiteral("reset"), QJsonObject());
    g_server->Control(QStringLiteral("global-stores"), QJsonObject());
    g_server->Control(QStringLiteral("camera-list"), QJsonObject());
    UlvoGapProbe probe;
    probe.Start();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 1000; ++i) {
        Json::Value camera(Json::objectValue);
        camera["id"] = 2900 + i % 100;
        camera["camStatus"] = i % 2 ? 1 : 3;
        camera["update_time"] = 2000000000 + i;
        // As the push channel hands it over: the source list reads it and tells the window.
        Json::Value push(Json::objectValue);
        push["camUpdate"]["camRecord"]["updData"]["data"]["cameras"].append(camera);
        WebSocketNotifier::Instance()->DispatchMessage(push);
        while (clock.elapsed() < (i + 1))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    Settle(2000);
    const double gap = probe.LargestMs();
    const QJsonArray requests = Requests();
    std::printf("%-28s List %d  CountByCategory %d  GetSnapshot %d   (a request per push would be 1000 each)   "
                "gap %.1f ms\n",
                "1,000 camera pushes in 1 s", Count(requests, "List", "blFromCamList"),
                Count(requests, "CountByCategory"), Count(requests, "GetSnapshot"), gap);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        g_rows = qMax(1, QString::fromLocal8Bit(argv[1]).toInt());
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    InitGuiResources();
    InitTranslationResources();
    BenchTestServer server;
    g_server = &server;
    UlvoSignalProbe signalProbe([&app](std::function<void()> handled) { QuitOnTerminationSignals(&app, handled); });
    g_signals = &signalProbe;
    if (StartBenchLogin(server) == 0)
        return 1;
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
    std::printf("replies of %d rows; the GUI thread's largest gap while each arrives and is shown\n", g_rows);
    const std::pair<const char*, void (*)()> families[] = {{"cameras", Cameras},
                                                           {"logs", Logs},
                                                           {"users", Users},
                                                           {"cms", CmsServers},
                                                           {"pos", PosDevices},
                                                           {"logincameras", LoginCameraList},
                                                           {"sitecameras", SiteCameraList},
                                                           {"ports", IOPorts},
                                                           {"interfaces", Interfaces},
                                                           {"pushes", CameraPushes},
                                                           {"sysinfo", SystemInformation},
                                                           {"door", DoorIdPoints},
                                                           {"iomodules", IOModules},
                                                           {"cms999", CmsServersAtBound},
                                                           {"bounds", Bounds}};
    for (const auto& family : families)
        if (only.isEmpty() || only.contains(QLatin1String(family.first)))
            family.second();
    if (only.isEmpty() || only.contains(QLatin1String("storms"))) {
        Reset();
        // The call pop-up's parent.
        TestDesktopHost host(QSize(1600, 900));
        RunPushStorms(server, signalProbe, g_rows);
    }
    const std::pair<const char*, void (*)(BenchTestServer&, UlvoSignalProbe&)> desktopFamilies[] = {
        {"taskqueue", RunTaskQueueMessages},
        {"desktop", RunDesktopDocuments},
        {"desktopgroups", RunGroupedDesktopDocuments},
        {"doorbell", RunDoorBellStorm},
        {"longtext", RunLongTextMessage},
        {"hugeicons", RunHugeIcons}};
    for (const auto& family : desktopFamilies) {
        if (!only.isEmpty() && !only.contains(QLatin1String(family.first)))
            continue;
        Reset();
        TestDesktopHost host(QSize(1600, 900));
        family.second(server, signalProbe);
    }
    AbortAllReq();
    return 0;
}
