// The login's store loads against the local test server's generated state (7 servers,
// 3,000 cameras, 40 I/O modules, 60 POS devices, 100 groups, 12 mounts, 40 layouts), in
// the login's order: wall time to the last done signal and resident-memory growth, beside
// a plain JSON parse of the same reply bodies in the same run. Also the group-and-mount
// rebuild and a 100-camera camUpdate push. Then a big site's look-ups: each of 100,000
// cameras of 8 servers looked up by (server, id on it), by (server, id) and by id, as a window
// that shows a site's devices does, beside a plain hash of the same keys. Last, the big site's
// camera list read from its text with and without a name to cut (BenchListTextCut.cpp).
#include "BenchLogin.h"
#include "BenchTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoMulticastStreamInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSessionData.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/GlobalStore/UlvoUserInfo.h"
#include "lib/Json/UlvoJson.h"
#include "dupfromtq/src/jsonutils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPair>
#include <QTimer>
#include <cstdio>
#include <utility>
#include <unistd.h>

namespace {
long ResidentKb()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = file.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

QByteArray Post(QNetworkAccessManager& nam, int port, const QString& path, const QByteArray& body)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = nam.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray data = reply->readAll();
    reply->deleteLater();
    return data;
}

// Runs the login's loads and returns the wall time in ms to the last done signal.
double LoadInLoginOrder()
{
    int outstanding = 7;
    QEventLoop loop;
    auto done = [&] {
        if (--outstanding == 0)
            loop.quit();
    };
    QList<QMetaObject::Connection> links;
    links << QObject::connect(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone, done);
    links << QObject::connect(GlobalStore::GetSrcList(), &UlvoSrcList::SigDeviceLoaded, done);
    links << QObject::connect(GlobalStore::GetSrcList(), &UlvoSrcList::SigGrpMntListLoaded, done);
    links << QObject::connect(GlobalStore::GetLayoutInfo(), &UlvoLayoutInfo::SigLoadLayoutFinished, done);
    links << QObject::connect(GlobalStore::GetSessionData(), &UlvoSessionData::SigLoadInfoDone, done);
    links << QObject::connect(GlobalStore::GetUserInfo(), &UlvoUserInfo::SigLoadUserInfoDone, done);
    links << QObject::connect(GlobalStore::GetTqInfo(), &UlvoTqInfo::SigLoadTqInfoDone, [&] {
        done();
        GlobalStore::GetUserInfo()->SlotLoadUserInfo();
        GlobalStore::GetServerList()->SlotLoadSlaveHB();
        GlobalStore::GetSrcList()->SlotForceUpdateSrcList();
        GlobalStore::GetMulticastStreamInfo()->SetActive(true);
        GlobalStore::GetLayoutInfo()->FetchLayoutList({0, 1}, FETCH_REASON_LOGIN, {}, 0);
        GlobalStore::GetSessionData()->Load();
    });
    QElapsedTimer timer;
    timer.start();
    GlobalStore::GetTqInfo()->Load();
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    for (const auto& link : links)
        QObject::disconnect(link);
    return outstanding == 0 ? ms : -1;
}
// The look-ups of a window that shows each camera of a 100,000-camera site (rounds of them,
// the store's index built by the first), beside a plain hash of the same keys, built and read
// in the same run; in ms per round of all cameras.
struct LookupFigures
{
    double storeMs = 0;
    double plainMs = 0;
    double firstMs = 0;      // the first round: the store's indexes built
    double plainFirstMs = 0; // the plain hashes built
};

LookupFigures BigSiteLookups()
{
    constexpr int kCameras = 100000;
    constexpr int kServers = 8;
    constexpr int kRounds = 5;
    Json::Value data(Json::objectValue);
    Json::Value& cameras = data["cameras"];
    std::vector<std::pair<int, int>> keys;
    for (int id = 1; id <= kCameras; ++id) {
        Json::Value camera(Json::objectValue);
        camera["id"] = id;
        camera["ownerHbId"] = id % kServers;
        camera["camIdOnRecServer"] = id / kServers + 1;
        camera["name"] = "Camera " + std::to_string(id);
        camera["isStatusUnrecognized"] = false;
        cameras.append(camera);
        keys.push_back({id % kServers, id % kServers == 0 ? id : id / kServers + 1});
    }
    data["delcam"] = Json::Value(Json::arrayValue);
    UlvoSrcList* store = GlobalStore::GetSrcList();
    store->UpdateCamList(data, true);
    LookupFigures figures;
    qint64 found = 0;
    QElapsedTimer timer;
    for (int round = 0; round < kRounds; ++round) {
        timer.restart();
        for (int i = 0; i < kCameras; ++i) {
            const int id = store->GetCamIdByRecServerId(keys[size_t(i)].first, keys[size_t(i)].second);
            found += store->GetRecServerCamId(keys[size_t(i)].first, id) + store->GetCam(id).id;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        if (round == 0)
            figures.firstMs = ms;
        figures.storeMs = round == 1 ? ms : round > 1 ? qMin(figures.storeMs, ms) : figures.storeMs;
    }
    // The plain side: the same three look-ups through hashes built in the first round.
    const RecServerSrc& all = store->GetAllServers();
    QHash<QPair<int, int>, int> onServer;
    QHash<QPair<int, int>, int> byId;
    QHash<int, int> atId;
    for (int round = 0; round < kRounds; ++round) {
        timer.restart();
        if (round == 0) {
            onServer.reserve(all.cameras.size());
            byId.reserve(all.cameras.size());
            atId.reserve(all.cameras.size());
            for (int i = 0; i < all.cameras.size(); ++i) {
                const SrcItemInfo& camera = all.cameras.at(i);
                onServer.insert(qMakePair(camera.ownerHbId, camera.ownerHbId == 0 ? camera.id : camera.idOnRecServer),
                                i);
                byId.insert(qMakePair(camera.ownerHbId, camera.id), i);
                atId.insert(camera.id, i);
            }
        }
        for (int i = 0; i < kCameras; ++i) {
            const int at = onServer.value(qMakePair(keys[size_t(i)].first, keys[size_t(i)].second), -1);
            const SrcItemInfo camera = at >= 0 ? all.cameras.at(at) : SrcItemInfo();
            const int back = byId.value(qMakePair(camera.ownerHbId, camera.id), -1);
            found += (back >= 0 ? all.cameras.at(back).idOnRecServer : 0) + all.cameras.at(atId.value(camera.id)).id;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        if (round == 0)
            figures.plainFirstMs = ms;
        figures.plainMs = round == 1 ? ms : round > 1 ? qMin(figures.plainMs, ms) : figures.plainMs;
    }
    store->Clear();
    return found > 0 ? figures : LookupFigures();
}
} // namespace

void RunListTextCutBench();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchTestServer server;
    const int port = StartBenchLogin(server);
    if (port == 0)
        return 1;

    // The generated state and the entries of the stores' calls; then the reply bodies the
    // stores read, for the plain parse beside them.
    QNetworkAccessManager nam;
    Post(nam, port, QStringLiteral("/__test__/global-stores"), "{}");
    const QByteArray stateText = Post(nam, port, QStringLiteral("/__test__/global-stores-state"), "{}");
    Json::Value state;
    Parse(stateText.toStdString(), state, false);
    std::vector<std::string> bodies;
    for (const std::string& name : state.getMemberNames()) {
        Json::Value reply(Json::objectValue);
        reply["success"] = true;
        reply["data"] = state[name];
        bodies.push_back(JsonToString(reply, true));
    }

    const long rssBefore = ResidentKb();
    const double loadMs = LoadInLoginOrder();
    const long rssAfter = ResidentKb();
    GlobalStore::GetMulticastStreamInfo()->SetActive(false);

    QElapsedTimer timer;
    timer.start();
    std::vector<Json::Value> parsed(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i)
        Parse(bodies[i], parsed[i], false);
    const double parseMs = timer.nsecsElapsed() / 1e6;
    long parsedKb = 0;
    for (const std::string& body : bodies)
        parsedKb += long(body.size() / 1024);

    // The group-and-mount rebuild, on the generated reply.
    const Json::Value grpmnt = state["grpmnt"];
    constexpr int kRebuilds = 20;
    timer.restart();
    for (int i = 0; i < kRebuilds; ++i)
        GlobalStore::GetSrcList()->RebuildGroupsAndMounts(grpmnt);
    const double rebuildMs = timer.nsecsElapsed() / 1e6 / kRebuilds;
    timer.restart();
    for (int i = 0; i < kRebuilds; ++i) {
        Json::Value copy;
        Parse(JsonToString(grpmnt, true), copy, false);
    }
    const double grpParseMs = timer.nsecsElapsed() / 1e6 / kRebuilds;

    // A camUpdate push naming 100 known cameras.
    Json::Value push(Json::objectValue);
    Json::Value& cams = push["camRecord"]["updData"]["data"]["cameras"];
    cams = Json::Value(Json::arrayValue);
    const Json::Value& all = state["cameras"]["cameras"];
    for (Json::ArrayIndex i = 0; i < 100 && i < all.size(); ++i)
        cams.append(all[i * 29 % all.size()]);
    const std::string pushText = JsonToString(push, true);
    constexpr int kPushes = 50;
    timer.restart();
    for (int i = 0; i < kPushes; ++i)
        GlobalStore::GetSrcList()->SlotWebSocketUpdate(WEBSOCKET_MSG_CAM_UPDATE, push);
    const double pushMs = timer.nsecsElapsed() / 1e6 / kPushes;
    timer.restart();
    for (int i = 0; i < kPushes; ++i) {
        Json::Value copy;
        Parse(pushText, copy, false);
    }
    const double pushParseMs = timer.nsecsElapsed() / 1e6 / kPushes;

    std::printf("global stores, login-order load of the generated state (%ld KiB of reply data)\n", parsedKb);
    std::printf("  load to the last done signal:   %9.1f ms   (goal: under 1000 ms)\n", loadMs);
    std::printf("  plain parse of the same bodies: %9.1f ms\n", parseMs);
    std::printf("  ratio load / parse:             %9.2f\n", parseMs > 0 ? loadMs / parseMs : 0.0);
    std::printf("  resident memory growth:         %9ld KiB  (bodies: %ld KiB; ratio %.2f)\n", rssAfter - rssBefore,
                parsedKb, parsedKb > 0 ? double(rssAfter - rssBefore) / parsedKb : 0.0);
    std::printf("group-and-mount rebuild:          %9.3f ms   plain parse %9.3f ms   ratio %.2f\n", rebuildMs,
                grpParseMs, grpParseMs > 0 ? rebuildMs / grpParseMs : 0.0);
    std::printf("100-camera camUpdate push:        %9.3f ms   plain parse %9.3f ms   ratio %.2f\n", pushMs, pushParseMs,
                pushParseMs > 0 ? pushMs / pushParseMs : 0.0);
    const LookupFigures lookups = BigSiteLookups();
    std::printf(
        "100,000-camera look-ups by server: %9.3f ms   plain hash %9.3f ms   ratio %.2f   (goal: under 200 ms)\n",
        lookups.storeMs, lookups.plainMs, lookups.plainMs > 0 ? lookups.storeMs / lookups.plainMs : 0.0);
    std::printf(
        "  the first, indexes built:        %9.3f ms   plain hash %9.3f ms   ratio %.2f   (goal: under 200 ms)\n",
        lookups.firstMs, lookups.plainFirstMs, lookups.plainFirstMs > 0 ? lookups.firstMs / lookups.plainFirstMs : 0.0);
    RunListTextCutBench();
    return loadMs < 0 ? 1 : 0;
}
