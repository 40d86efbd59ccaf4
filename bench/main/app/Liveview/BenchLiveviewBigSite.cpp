// The live view at a big site's sizes, each against the local test server answering with
// replies made for the case:
//  - the layout store's login fetch (List, LayoutLoad, CamExtraSettingsLoad of the live view
//    and the timeline) and a live-view window opened on it (its layout box and the analytics
//    settings of every camera merged into the layouts), for 1,000 layouts of 16 channels on
//    20,000 cameras, 6 layouts on 100,000 cameras and 10,000 layouts on 20,000 cameras; then
//    the window's destruction and the store's Clear (the exit's teardown);
//  - the alert management list (Live View > Alert > Management) on GetCamSetting of 100,000 rows;
//  - the alert list's e-map sources on an Emap List of 100,000 e-maps.
// For each: the largest gap of the GUI thread (a 1 ms timer on it), the longest a SIGTERM
// waited for the GUI thread's loop (sent all along), the time to the end, the teardown and
// the peak resident memory; beside the reference of the same run, a plain jsoncpp parse of
// the same reply bodies (and, for the list, a plain QStandardItemModel fill of its rows),
// and the ratio of the gap to it. Goals (printed): no gap over 200 ms, SIGTERM within 1 s, a
// teardown under 1 s. Nothing is asserted.
//  - 6 layouts of 16 group channels of 5,000 cameras each (the members carried in the layout
//    list), at the user's log level and at DEBUG3, and one layout of 19,999 channels;
//   bench_liveview_bigsite [case...]   (layouts1000 cams100000 layouts10000 groups6 groups6debug3
//                                       channels19999 alertlist emaps)
#include "BenchWait.h"
#include "BenchMemory.h"
#include "BenchTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/Json/JsonReader.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Liveview/AlertControl/AlertController.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/desktop/FreedMemory/FreedMemory.h"
#include "main/desktop/TerminationSignals.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Fetcher/ViewLayoutFetcher.h"
#include "media/common_lib/src/DeviceStatusRecords.h"
#include "media/src/ChannelInfo.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/support/UlvoLoopProbes.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kChannels = 16;
UlvoSignalProbe* g_signals = nullptr;

bool WaitUntil(const std::function<bool()>& done, int ms)
{
    return WaitProcessingEvents(done, ms);
}

void Settle(int ms)
{
    SettleProcessingEvents(ms);
}

std::string Num(long long n)
{
    return std::to_string(n);
}

// One fixture entry answering api and method with {"success": true, "data": <data>}.
std::string Entry(const char* api, const char* method, const std::string& data)
{
    return std::string("{\"api\": \"") + api + "\", \"method\": \"" + method +
           "\", \"reply\": {\"success\": true, \"data\": " + data + "}}";
}

struct Bodies
{
    std::vector<std::string> data; // the data of each reply, for the reference parse
    std::string fixtures;          // the fixture file
};

// The channel of layout l at cell c, and its detail (what a camera's record holds).
std::string Channel(int cam, int cell)
{
    return "{\"itemType\": 0, \"id\": " + Num(cam) + ", \"idOnHost\": " + Num(cam) + ", \"hbId\": " + Num(cam % 4) +
           ", \"regionId\": 0, \"archId\": 0, \"mountId\": -1, \"location\": " + Num(cell) + ", \"stmFisheyeType\": 0}";
}

std::string Detail(int cam)
{
    return "{\"itemType\": 0, \"id\": " + Num(cam) + ", \"idOnHost\": " + Num(cam) + ", \"hbId\": " + Num(cam % 4) +
           ", \"regionId\": 0, \"archId\": 0, \"mountId\": -1, \"location\": 99, \"stmFisheyeType\": 0, \"name\": "
           "\"Cam " +
           Num(cam) + "\", \"camName\": \"Cam " + Num(cam) +
           "\", \"vendor\": \"Axan\", \"model\": \"M420\", \"ip\": \"10.0." + Num(cam / 250 % 250) + "." +
           Num(cam % 250) +
           "\", \"port\": 80, \"status\": 1, \"camStatus\": 1, \"enableInstPlay\": true, \"videoType\": 3, "
           "\"deviceType\": 1, \"privilege\": 3, \"camRecStorageStatus\": 0, \"blPtz\": false, \"folder\": \"cam" +
           Num(cam) + "\"}";
}

Bodies SiteBodies(int cameras, int layouts)
{
    std::string list = "{\"layout\": [";
    std::string details = "{\"layout\": [";
    for (int l = 0; l < layouts; ++l) {
        std::string channels, cams;
        for (int c = 0; c < kChannels; ++c) {
            const int cam = int((long long)(l)*kChannels + c) % cameras + 1;
            channels += (c ? ", " : "") + Channel(cam, c);
            cams += (c ? ", " : "") + Detail(cam);
        }
        list += (l ? ", " : "") + std::string("{\"id\": ") + Num(l + 1) + ", \"type\": 16, \"name\": \"Layout " +
                Num(l + 1) + "\", \"isDefault\": " + (l == 0 ? "true" : "false") +
                ", \"camGrpId\": -1, \"Channels\": [" + channels + "]}";
        details += (l ? ", " : "") + std::string("{\"id\": ") + Num(l + 1) + ", \"cameraList\": [" + cams + "]}";
    }
    list += "]}";
    details += "]}";
    // Presets and patrols of every tenth camera, by server.
    std::string preset = "{", patrol = "{";
    for (int hb = 0; hb < 4; ++hb) {
        std::string p, q;
        for (int cam = 1; cam <= cameras; ++cam) {
            if (cam % 4 != hb || cam % 10 != 0)
                continue;
            p += (p.empty() ? "" : ", ") + std::string("{\"id\": ") + Num(cam) +
                 ", \"presetList\": [{\"id\": 1, \"name\": \"Door\"}, {\"id\": 2, \"name\": \"Gate\"}]}";
            q += (q.empty() ? "" : ", ") + std::string("{\"id\": ") + Num(cam) +
                 ", \"patrolList\": [{\"id\": 1, \"name\": \"Round\"}]}";
        }
        preset += (hb ? ", " : "") + std::string("\"") + Num(hb) + "\": [" + p + "]";
        patrol += (hb ? ", " : "") + std::string("\"") + Num(hb) + "\": [" + q + "]";
    }
    const std::string extra = "{\"feRegion\": {\"0\": []}, \"preset\": " + preset + "}, \"patrol\": " + patrol + "}}";
    std::string analytics = "{\"cameras\": [";
    for (int cam = 1; cam <= cameras; ++cam)
        analytics += (cam > 1 ? ", " : "") + std::string("{\"id\": ") + Num(cam) +
                     ", \"analyticsType\": " + Num(cam % 5) + ", \"analyticsFrame\": true, \"analyticsRegion\": \"\"}";
    analytics += "]}";
    Bodies b;
    b.data = {list, details, extra, analytics};
    b.fixtures = "{\"entries\": [" + Entry("ULVO.Tarnwatch.Layout", "List", list) + ", " +
                 Entry("ULVO.Tarnwatch.Layout", "LayoutLoad", details) + ", " +
                 Entry("ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad", extra) + ", " +
                 Entry("ULVO.Tarnwatch.Camera", "List", analytics) + ", " +
                 Entry("ULVO.Tarnwatch.Layout", "LayoutLoadDefault", "{\"sortInfo\": \"name,asc\"}") + "]}";
    return b;
}

// Layouts of group channels: each of the layouts' cells shows a camera group of members
// cameras, the group's members carried in the channel ("grpCamList"), as the layout list
// holds them.
Bodies GroupBodies(int layouts, int cells, int members)
{
    std::string list = "{\"layout\": [";
    std::string details = "{\"layout\": [";
    for (int l = 0; l < layouts; ++l) {
        std::string channels;
        for (int c = 0; c < cells; ++c) {
            std::string group;
            for (int m = 0; m < members; ++m) {
                const int cam = (l * cells + c) * members + m + 1;
                group += (m ? ", " : "") + std::string("{\"itemType\": 0, \"id\": ") + Num(cam) +
                         ", \"idOnHost\": " + Num(cam) + ", \"hbId\": " + Num(cam % 4) + ", \"name\": \"Cam " +
                         Num(cam) + "\", \"videoType\": 3}";
            }
            channels += (c ? ", " : "") + std::string("{\"itemType\": 3, \"id\": ") + Num(l * cells + c + 1) +
                        ", \"hbId\": 0, \"location\": " + Num(c) + ", \"name\": \"Group " + Num(l * cells + c + 1) +
                        "\", \"grpCamList\": [" + group + "]}";
        }
        list += (l ? ", " : "") + std::string("{\"id\": ") + Num(l + 1) + ", \"type\": 16, \"name\": \"Layout " +
                Num(l + 1) + "\", \"isDefault\": " + (l == 0 ? "true" : "false") +
                ", \"camGrpId\": -1, \"interval\": 10, \"Channels\": [" + channels + "]}";
        details += (l ? ", " : "") + std::string("{\"id\": ") + Num(l + 1) + ", \"cameraList\": []}";
    }
    list += "]}";
    details += "]}";
    const std::string extra = "{\"feRegion\": {\"0\": []}, \"preset\": {}, \"patrol\": {}}";
    Bodies b;
    b.data = {list, details, extra};
    b.fixtures = "{\"entries\": [" + Entry("ULVO.Tarnwatch.Layout", "List", list) + ", " +
                 Entry("ULVO.Tarnwatch.Layout", "LayoutLoad", details) + ", " +
                 Entry("ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad", extra) + ", " +
                 Entry("ULVO.Tarnwatch.Camera", "List", "{\"cameras\": []}") + ", " +
                 Entry("ULVO.Tarnwatch.Layout", "LayoutLoadDefault", "{\"sortInfo\": \"name,asc\"}") + "]}";
    return b;
}

Bodies AlertListBodies(int rows)
{
    std::string data = "[";
    const int events[] = {1, 2, 4, 8};
    for (int r = 0; r < rows; ++r) {
        const int device = r / 4 + 1;
        data +=
            (r ? ", " : "") + std::string("{\"camIdOnHost\": ") + Num(device) + ", \"eventId\": " + Num(events[r % 4]) +
            ", \"checked\": " + (r % 3 ? "true" : "false") + ", \"camName\": \"Cam " + Num(device) +
            "\", \"camStatus\": 1, \"hbId\": 0, \"deleted\": false, \"enabled\": true, \"detType\": 0, \"devType\": 1}";
    }
    data += "]";
    Bodies b;
    b.data = {data};
    b.fixtures = "{\"entries\": [" + Entry("ULVO.Tarnwatch.Alert.Setting", "GetCamSetting", data) + "]}";
    return b;
}

Bodies EmapBodies(int emaps)
{
    std::string data = "{\"emap\": [";
    for (int e = 0; e < emaps; ++e) {
        std::string items;
        for (int i = 0; i < 3; ++i) {
            const int cam = (e * 3 + i) % 100000 + 1;
            items += (i ? ", " : "") + std::string("{\"uniqueId\": ") + Num(cam) + ", \"id\": " + Num(cam) +
                     ", \"name\": \"Cam " + Num(cam) + "\", \"hbId\": " + Num(cam % 4) + ", \"type\": 0}";
        }
        data += (e ? ", " : "") + std::string("{\"id\": ") + Num(e + 1) + ", \"name\": \"Map " + Num(e + 1) +
                "\", \"item\": [" + items + "]}";
    }
    data += "]}";
    Bodies b;
    b.data = {data};
    b.fixtures = "{\"entries\": [" + Entry("ULVO.Tarnwatch.Emap", "List", data) + "]}";
    return b;
}

// A test server answering with the case's fixtures only.
struct CaseServer
{
    explicit CaseServer(const Bodies& bodies)
    {
        QFile file(dir.filePath(QStringLiteral("case.json")));
        if (file.open(QIODevice::WriteOnly))
            file.write(bodies.fixtures.data(), qint64(bodies.fixtures.size()));
        file.close();
        server.reset(new BenchTestServer({QStringLiteral("--fixtures"), dir.path()}));
        port = server->Start();
        if (port)
            GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), port, QStringLiteral("bench"),
                                                      QString(), false);
    }
    QTemporaryDir dir;
    std::unique_ptr<BenchTestServer> server;
    int port = 0;
};

double ParseMs(const Bodies& bodies)
{
    QElapsedTimer timer;
    timer.start();
    for (const std::string& text : bodies.data) {
        Json::Value value;
        Json::Reader().parse(text, value, false);
    }
    return timer.nsecsElapsed() / 1e6;
}

struct Figures
{
    double gapMs = 0;
    double signalMs = 0;
    double totalMs = 0;
    double teardownMs = 0;
    double peakMiB = 0;
    bool finished = false;
};

// Runs start until done (at most ten minutes) with the gap and SIGTERM probes running.
Figures Measure(const std::function<void()>& start, const std::function<bool()>& done)
{
    Figures f;
    UlvoGapProbe probe;
    ResetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    probe.Start();
    g_signals->Start();
    start();
    f.finished = WaitUntil(done, 600000);
    f.totalMs = timer.nsecsElapsed() / 1e6;
    f.gapMs = probe.LargestMs();
    f.signalMs = g_signals->StopLargestMs();
    f.peakMiB = PeakResidentMiB();
    return f;
}

double Timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

void Print(const char* name, const Figures& f, double referenceMs)
{
    std::printf("  %-44s %s in %.0f ms   peak %.0f MiB\n", name, f.finished ? "done" : "NOT DONE", f.totalMs,
                f.peakMiB);
    std::printf("  %-44s ours %9.1f ms  reference %9.1f ms  ratio %.2f (goal: gap <= 200 ms)\n",
                "  largest GUI gap vs plain parse", f.gapMs, referenceMs,
                referenceMs > 0 ? f.gapMs / referenceMs : 0.0);
    std::printf("  %-44s %.1f ms (goal <= 1000 ms)\n", "  longest SIGTERM wait", f.signalMs);
    std::printf("  %-44s %.1f ms (goal <= 1000 ms)\n", "  teardown", f.teardownMs);
    std::fflush(stdout);
}

// The login's fetch of bodies and a live-view window opened on it, showing its first layout.
void RunLayouts(const Bodies& bodies)
{
    CaseServer site(bodies);
    if (!site.port) {
        std::printf("  test server did not start\n");
        return;
    }
    const double reference = ParseMs(bodies);
    UlvoLayoutInfo* info = GlobalStore::GetLayoutInfo();
    LiveviewWidget* window = nullptr;
    bool loaded = false;
    QObject context;
    QObject::connect(info, &UlvoLayoutInfo::SigLoadLayoutFinished, &context, [&] { loaded = true; });
    Figures f = Measure(
        [&] {
            info->FetchLayoutList({0, 1}, FETCH_REASON_LOGIN, {}, 0);
        },
        [&] {
            if (!loaded)
                return false;
            if (!window) {
                window = new LiveviewWidget(Json::Value());
                window->setAttribute(Qt::WA_DeleteOnClose, false);
                window->resize(1920, 1080);
                window->ReloadLayoutList(true);
                window->show();
                window->Activate();
            }
            // A list refused for its length ends the case once the window shows it so.
            const ViewLayoutFetcher* fetcher = info->GetFetcher(0);
            if (fetcher && fetcher->IsListTooLong())
                return true;
            const Json::Value& list = window->GetLayoutList();
            const Json::Value& channel = list.isArray() && list.size() > 0 ? list[0u]["Channels"][0u] : Json::Value();
            // A group channel's cameras take no analytics settings: its layout is shown once its
            // first cell holds the group.
            if (channel.isObject() && channel["itemType"].asInt() == ChannelInfo::ITEM_GROUP)
                return window->GetViewLayout().GetLayoutConf().channels.value(0).ItemType == ChannelInfo::ITEM_GROUP;
            return channel.isMember("analyticsType");
        });
    const int shown = window ? int(window->GetLayoutList().size()) : 0;
    f.teardownMs = Timed([&] {
        delete window;
        info->Clear();
    });
    std::printf("  %d layouts in the window\n", shown);
    Print("login fetch, window opened", f, reference);
}

void RunSite(const char* name, int cameras, int layouts)
{
    std::printf("\n%s: %d layouts of %d channels on %d cameras\n", name, layouts, kChannels, cameras);
    RunLayouts(SiteBodies(cameras, layouts));
}

// Layouts of group channels, at the user's log level and with the layout lines all written.
void RunGroups(const char* name, int layouts, int cells, int members, bool debug3)
{
    std::printf("\n%s: %d layouts of %d group channels of %d cameras each%s\n", name, layouts, cells, members,
                debug3 ? ", every layout line logged (DEBUG3)" : "");
    QTemporaryDir logs;
    DebugLogger* logger = DebugLogger::Instance();
    if (debug3) {
        logger->SetPath(logs.path());
        logger->SetEnable(true);
        logger->SetLevel(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3);
    }
    RunLayouts(GroupBodies(layouts, cells, members));
    if (debug3) {
        logger->FlushNow();
        logger->SetLevel(DebugLogger::GENERAL, DebugLogger::LOG_WARN);
        logger->SetEnable(false);
        std::printf("  log written: %.1f MiB\n",
                    QFileInfo(logs.filePath(QStringLiteral("tarnc.log"))).size() / (1024.0 * 1024.0));
    }
}

void RunAlertList(int rows)
{
    std::printf("\nalert management list: GetCamSetting of %d rows\n", rows);
    const Bodies bodies = AlertListBodies(rows);
    CaseServer site(bodies);
    if (!site.port) {
        std::printf("  test server did not start\n");
        return;
    }
    QElapsedTimer plain;
    plain.start();
    {
        Json::Value value;
        Json::Reader().parse(bodies.data[0], value, false);
        QStandardItemModel model(0, 2);
        QList<QStandardItem*> items;
        for (const Json::Value& row : value)
            items.append(new QStandardItem(QString::fromStdString(row["camName"].asString())));
        model.invisibleRootItem()->appendRows(items);
    }
    const double reference = plain.nsecsElapsed() / 1e6;
    auto* page = new LiveviewAlertSettingsWidget(nullptr);
    page->resize(1000, 700);
    page->show();
    bool unmasked = false;
    QObject::connect(page, &LiveviewAlertSettingsWidget::SigUnmask, page, [&] { unmasked = true; });
    Figures f = Measure([&] { page->Load(); }, [&] { return unmasked; });
    std::printf("  %d rows in the list\n", page->GetModel()->rowCount());
    f.teardownMs = Timed([&] { delete page; });
    Print("list opened", f, reference);
}

void RunEmaps(int emaps)
{
    std::printf("\nalert list's e-map sources: Emap List of %d e-maps\n", emaps);
    const Bodies bodies = EmapBodies(emaps);
    CaseServer site(bodies);
    if (!site.port) {
        std::printf("  test server did not start\n");
        return;
    }
    const double reference = ParseMs(bodies);
    auto* controller = new AlertController(nullptr);
    bool ready = false;
    QObject::connect(controller, &AlertController::SigEmapDataReady, controller, [&] { ready = true; });
    Json::Value layout(Json::objectValue);
    for (int e = 0; e < 4; ++e) {
        Json::Value channel(Json::objectValue);
        channel["itemType"] = 1;
        channel["id"] = emaps / 4 * e + 1;
        layout["Channels"].append(channel);
    }
    int sources = 0;
    Figures f = Measure([&] { controller->SetLayout(layout); },
                        [&] {
                            if (!ready)
                                return false;
                            sources = controller->GetSourceItems(0).size();
                            return true;
                        });
    std::printf("  %d cameras of the layout's e-maps, e-maps ready: %d\n", sources, int(controller->IsEmapReady()));
    f.teardownMs = Timed([&] { delete controller; });
    Print("e-map list read", f, reference);
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
    // The allocator as the client's own start sets it.
    KeepLargeBlocksOutOfTheArenas();
    FreeSmallBlocksAsTheyGo();
    QApplication app(argc, argv);
    InitGuiTest();
    RegisterDeviceStatusMetaTypes();
    TestDesktopHost host(QSize(1920, 1080));
    UlvoSignalProbe signalProbe([&app](std::function<void()> handled) { QuitOnTerminationSignals(&app, handled); });
    g_signals = &signalProbe;
    QStringList cases = app.arguments().mid(1);
    if (cases.isEmpty())
        cases = QStringList{"layouts1000",   "cams100000",    "layouts10000", "groups6",
                            "groups6debug3", "channels19999", "alertlist",    "emaps"};
    for (const QString& name : cases) {
        if (name == QLatin1String("layouts1000"))
            RunSite("layouts1000", 20000, 1000);
        else if (name == QLatin1String("cams100000"))
            RunSite("cams100000", 100000, 6);
        else if (name == QLatin1String("layouts10000"))
            RunSite("layouts10000", 20000, 10000);
        else if (name == QLatin1String("groups6"))
            RunGroups("groups6", 6, kChannels, 5000, false);
        else if (name == QLatin1String("groups6debug3"))
            RunGroups("groups6debug3", 6, kChannels, 5000, true);
        else if (name == QLatin1String("channels19999"))
            RunGroups("channels19999", 1, 19999, 1, false);
        else if (name == QLatin1String("alertlist"))
            RunAlertList(100000);
        else if (name == QLatin1String("emaps"))
            RunEmaps(100000);
        Settle(200);
    }
    std::printf("\npeak memory %.1f MiB\n", PeakResidentMiB());
    return 0;
}
