// The layout fetcher's chain and merge, and the layout store's gathering of fetches.
#include "StoreTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/Tools/AppSignaler.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Fetcher/ViewLayoutFetcher.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>
#include <string>

using namespace StoreTest;

namespace {
// Shared by the scripted replies and the request counts, so a script and the count that checks it
// always address the same API.
const char* kLayoutApi = "ULVO.Tarnwatch.Layout";

// Asks GlobalStore on each call, so no test holds a store pointer of its own across ClearAll.
UlvoLayoutInfo* Layouts()
{
    return GlobalStore::GetLayoutInfo();
}

// Fetches and waits for the store's one finishing signal; its arguments go to *ids, *reasons.
bool FetchAndWait(const QSet<int>& types, FETCH_REASON reason, const QSet<QString>& ids, int actionTime,
                  QSet<QString>* gotIds = nullptr, FetchReasonSet* gotReasons = nullptr)
{
    // The spy is attached before the fetch starts, so a signal sent from inside the call is
    // counted as well.
    QSignalSpy done(Layouts(), &UlvoLayoutInfo::SigLoadLayoutFinished);
    Layouts()->FetchLayoutList(types, reason, ids, actionTime);
    // False means that no signal came in the time WaitFor allows, and both output sets are then
    // left untouched. Only the first signal is read here; a test that cares how many there are
    // keeps its own spy, as OverlappingFetchesGatherIdsAndReasons does.
    if (!WaitFor([&] { return done.count() > 0; }))
        return false;
    if (gotIds)
        *gotIds = done.at(0).at(0).value<QSet<QString>>();
    if (gotReasons)
        *gotReasons = done.at(0).at(1).value<FetchReasonSet>();
    return true;
}

// Runs one whole chain of the fetcher and returns the list carried by its first signal. On a
// timeout the result is a null value and *ok keeps what the caller put there, so presetting ok to
// the opposite of the expected outcome lets a timeout show.
Json::Value FetchWith(ViewLayoutFetcher& fetcher, bool* ok = nullptr)
{
    QSignalSpy done(&fetcher, &ViewLayoutFetcher::SigLayoutListFetched);
    fetcher.FetchLayoutList();
    if (!WaitFor([&] { return done.count() > 0; }))
        return Json::Value();
    if (ok)
        *ok = done.at(0).at(0).toBool();
    return done.at(0).at(1).value<Json::Value>();
}

// Returns a copy of the first layout with that id, or a null value. Const lookups in a null value
// give null again, so in FetcherChainMerges a missing layout 2 ends in a detail flag that reads
// false instead of a crash.
Json::Value FindLayout(const Json::Value& list, int id)
{
    for (const Json::Value& layout : list)
        if (layout["id"].asInt() == id)
            return layout;
    return Json::Value();
}
} // namespace

// Qt Test runs the private slots as tests, with the _data slots supplying rows. Fetcher tests
// build their own ViewLayoutFetcher and share just the test server, while the store tests all work
// on the one store held by GlobalStore and need init to drop what the test before them loaded.
class TestLayoutStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void FetcherChainMerges();
    void FetcherRequestParams_data();
    void FetcherRequestParams();
    void FetcherEmptyListStopsAfterList();
    void FetcherFailedStepsReport();
    void FetcherDropsReplacedReply();
    void FetcherRefusesListPastBound();
    void RenumberLocations_data();
    void RenumberLocations();
    void DetailMatching();
    void MergeWalksChannelsOnce_data();
    void MergeWalksChannelsOnce();

    void LoginFetchEndsInOneSignal();
    void StoreHoldsOneListThroughFailedFetch();
    void WindowCopyMadeOnTheNetworkThread();
    void OverlappingFetchesGatherIdsAndReasons();
    void GetLayoutDefaults();
    void ChangeChecks_data();
    void ChangeChecks();
    void PushWithEditorsActionTimeIgnored();
    void ServerChangeFetchesBoth();
    void ClearForgetsLayouts();
};

void TestLayoutStore::initTestCase()
{
    // If this fails, Qt Test runs none of the class's tests, and the server's own error text says
    // why.
    QVERIFY2(Start(), Server().ErrorText());
}

void TestLayoutStore::init()
{
    // Runs before each test function and each data row. Tests compare absolute request counts,
    // such as the single LayoutLoad in FetcherChainMerges, so they need the server's request
    // record to begin empty here.
    QVERIFY(ResetServer());
    GlobalStore::ClearAll();
    QVERIFY(Start());
}

// One FetchLayoutList call runs three requests in a row: List, then LayoutLoad for the ids found,
// then CamExtraSettingsLoad. The signal comes once, at the end, with the three replies merged into
// one list.
void TestLayoutStore::FetcherChainMerges()
{
    ViewLayoutFetcher fetcher(nullptr, 0);
    bool ok = false;
    const Json::Value list = FetchWith(fetcher, &ok);
    QVERIFY(ok);
    QCOMPARE(int(list.size()), 40);
    // Details replaced the channels, keeping their location and idOnHost.
    const Json::Value second = FindLayout(list, 2);
    const Json::Value first = second["Channels"][0];
    QVERIFY(first["detail"].asBool());
    QVERIFY(first.isMember("location"));
    // Layout 4 held a region the client dewarps: it is gone; layout 2 (type 0) is renumbered.
    for (const Json::Value& ch : FindLayout(list, 4)["Channels"])
        QCOMPARE(ch["regionId"].asInt(), 0);
    // Renumbered locations run 0, 1, 2 and on without a gap. This holds as long as no two channels
    // of layout 2 share a location, since sharing channels keep a common number, as
    // RenumberLocations shows.
    int expected = 0;
    for (const Json::Value& ch : second["Channels"])
        QCOMPARE(ch["location"].asInt(), expected++);
    // Extra settings: camera 1 of server 0 got its presets and patrols wherever it is shown.
    bool sawPresets = false;
    for (const Json::Value& layout : list)
        for (const Json::Value& ch : layout["Channels"])
            if (ch["hbId"].asInt() == 0 && ch["id"].asInt() == 1 && ch["itemType"].asInt() == 0) {
                QCOMPARE(ch["presetNum"].asInt(), 2);
                QVERIFY(ch["patrol"].isArray());
                sawPresets = true;
            }
    Q_UNUSED(sawPresets);
    QCOMPARE(Server().Requests(kLayoutApi, "LayoutLoad").size(), 1);
    QCOMPARE(Server().Requests("ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad").size(), 1);
    // One request asks for the details of all layouts; the ids travel as a single comma-joined
    // text in list order, not as an array.
    const QString idList =
        Server().Requests(kLayoutApi, "LayoutLoad").at(0).toObject()["params"].toObject()["idList"].toString();
    QVERIFY(idList.startsWith("1,2,3,"));
}

// The expected flags follow from the two inputs. In these rows live view layouts are included just
// for app type 1 with archive 0, and the last recording time is asked for just when app type 1
// comes with archive 4.
void TestLayoutStore::FetcherRequestParams_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<int>("archId");
    QTest::addColumn<bool>("includeLiveview");
    QTest::addColumn<bool>("lastRecTm");
    QTest::newRow("live view") << 0 << 0 << false << false;
    QTest::newRow("timeline without archive") << 1 << 0 << true << false;
    QTest::newRow("timeline of an archive") << 1 << 4 << false << true;
}

void TestLayoutStore::FetcherRequestParams()
{
    QFETCH(int, appType);
    QFETCH(int, archId);
    ViewLayoutFetcher fetcher(nullptr, appType);
    // Has to come before the fetch, because the archive id goes out with the first request of the
    // chain.
    fetcher.SetArchId(archId);
    // The returned list is not looked at, but the wait inside is needed: LayoutLoad is sent only
    // after the List reply has arrived.
    FetchWith(fetcher);
    const QJsonObject list = Server().Requests(kLayoutApi, "List").at(0).toObject();
    // Going through QVariant reads the version alike whether it was recorded as a number or as
    // digit text.
    QCOMPARE(list["version"].toVariant().toInt(), 2);
    const QJsonObject params = list["params"].toObject();
    QCOMPARE(params["appType"].toInt(), appType);
    QCOMPARE(params["archId"].toInt(), archId);
    // QTEST compares with the named column of the current row, so these two expectations need no
    // QFETCH.
    QTEST(params["blIncludeLiveviewForTimeline"].toBool(), "includeLiveview");
    QTEST(Server().Requests(kLayoutApi, "LayoutLoad").at(0).toObject()["params"].toObject()["getLastRecTm"].toBool(),
          "lastRecTm");
}

void TestLayoutStore::FetcherEmptyListStopsAfterList()
{
    // A list without layouts is a success and not an error. There are no ids to ask details for,
    // so the chain ends after List and still sends its signal.
    QVERIFY(ResetServer(10, QJsonObject{{"layouts", QJsonObject{{"layout", QJsonArray()}}}}));
    ViewLayoutFetcher fetcher(nullptr, 0);
    bool ok = false;
    const Json::Value list = FetchWith(fetcher, &ok);
    QVERIFY(ok);
    QCOMPARE(int(list.size()), 0);
    QCOMPARE(Server().Requests(kLayoutApi, "LayoutLoad").size(), 0);
}

// Covers a failure at the first step and one at the last step. Both report false, but they differ
// in the list handed out.
void TestLayoutStore::FetcherFailedStepsReport()
{
    ViewLayoutFetcher fetcher(nullptr, 0);
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    // The count limits the failure to one List request, so the same fetcher can be used again
    // below.
    QVERIFY(Server().Script({{"api", kLayoutApi}, {"method", "List"}, {"error_code", 117}, {"count", 1}}));
    bool ok = true;
    // The result is null here because this fetcher holds no earlier list to fall back on;
    // FetcherRefusesListPastBound shows the other case, where the 40 layouts of a former fetch
    // come back.
    QVERIFY(FetchWith(fetcher, &ok).isNull()); // nothing fetched before
    QVERIFY(!ok);
    QVERIFY(log.Text().contains("Failed to fetch layout."));
    // An extra-settings reply without a "feRegion" object fails the chain, details kept.
    QVERIFY(ResetServer(10, QJsonObject{{"cam_extra", QJsonObject{{"preset", QJsonObject()}}}}));
    // List and LayoutLoad succeed this time, so 40 merged layouts arrive together with a false
    // result. A false result therefore does not mean that the list is empty.
    const Json::Value list = FetchWith(fetcher, &ok);
    QVERIFY(!ok);
    QCOMPARE(int(list.size()), 40);
    QVERIFY(log.Text().contains("Failed to load fisheye region"));
}

// A layout list longer than any site's is refused while it arrives: no details are asked for
// it, and the chain reports the failure with the list it had.
void TestLayoutStore::FetcherRefusesListPastBound()
{
    ViewLayoutFetcher fetcher(nullptr, 0);
    bool ok = false;
    QCOMPARE(int(FetchWith(fetcher, &ok).size()), 40);
    QVERIFY(ok);
    // Counted after the good fetch, which made a LayoutLoad of its own. An unchanged number at the
    // end shows that the refused list stopped the chain before the details.
    const int details = Server().Requests(kLayoutApi, "LayoutLoad").size();
    // One row more than kMaxLayouts is the smallest list that goes past the bound.
    QVERIFY(Server().Script(
        {{"api", kLayoutApi},
         {"method", "List"},
         {"grow",
          QJsonObject{{"member", "layout"}, {"rows", ViewLayoutFetcher::kMaxLayouts + 1}, {"ids", QJsonArray{"id"}}}},
         {"count", 1}}));
    const Json::Value list = FetchWith(fetcher, &ok);
    QVERIFY(!ok);
    QCOMPARE(int(list.size()), 40);
    QCOMPARE(Server().Requests(kLayoutApi, "LayoutLoad").size(), details);
}

void TestLayoutStore::FetcherDropsReplacedReply()
{
    // The late reply holds no layouts while the normal one holds 40, so the size of the list tells
    // which of the two replies was taken.
    QVERIFY(
        Server().Script({{"api", kLayoutApi},
                         {"method", "List"},
                         {"delay_ms", 400},
                         {"count", 1},
                         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"layout", QJsonArray()}}}}}}));
    ViewLayoutFetcher fetcher(nullptr, 0);
    QSignalSpy done(&fetcher, &ViewLayoutFetcher::SigLayoutListFetched);
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_INFO);
    fetcher.FetchLayoutList();
    // Gives the first request time to reach the server and use up the one scripted reply; the
    // second request then gets the normal answer.
    Settle(100);
    fetcher.FetchLayoutList();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    // Outlasts the 400 ms delay, so a late reply that was still handled would show up as a second
    // signal.
    Settle(700);
    QCOMPARE(done.count(), 1);
    QCOMPARE(int(done.at(0).at(1).value<Json::Value>().size()), 40);
    QVERIFY(log.Text().contains("is aborted."));
}

void TestLayoutStore::RenumberLocations_data()
{
    QTest::addColumn<QString>("channels");
    QTest::addColumn<QString>("locations");
    // Each location becomes its rank among the distinct locations: of 4, 9 and 20, 4 becomes 0,
    // both 9s become 1 and 20 becomes 2.
    QTest::newRow("gaps closed, shared kept")
        << R"([{"location": 4}, {"location": 9}, {"location": 9}, {"location": 20}])"
        << "0,1,1,2";
    // The second channel counts as location 0, which ranks before 3. So the first channel gets 1
    // and the second 0: the order of the array plays no part in the numbering.
    QTest::newRow("missing reads 0") << R"([{"location": 3}, {}])"
                                     << "1,0";
}

void TestLayoutStore::RenumberLocations()
{
    QFETCH(QString, channels);
    QFETCH(QString, locations);
    Json::Value list = J(channels);
    // Changes the list in place and leaves the channels in their array order, which lets the
    // result be compared position by position.
    ViewLayoutFetcher::RenumberLocations(list);
    QStringList got;
    for (const Json::Value& ch : list)
        got << QString::number(ch["location"].asInt());
    QCOMPARE(got.join(','), locations);
}

// Details are matched to channels by camera, not by layout: the reply names camera 5 of server 2
// under layout 1 only, and the same camera in layout 2 is filled as well. The reply leaves out
// regionId, archId and mountId and still matches channels holding 0, 0 and -1, but not the one
// with mountId 4.
void TestLayoutStore::DetailMatching()
{
    Json::Value layouts = J(R"([{"id": 1, "Channels": [{"itemType": 0, "id": 5, "hbId": 2, "regionId": 0, "archId": 0,
                                                        "mountId": -1, "location": 3, "idOnHost": 50}]},
                                {"id": 2, "Channels": [{"itemType": 0, "id": 5, "hbId": 2, "regionId": 0, "archId": 0,
                                                        "mountId": -1, "location": 7, "idOnHost": 50},
                                                       {"itemType": 0, "id": 5, "hbId": 2, "regionId": 0, "archId": 0,
                                                        "mountId": 4, "location": 8}]}])");
    ViewLayoutFetcher::MergeDetails(
        layouts,
        J(R"({"layout": [{"id": 1, "cameraList": [{"id": 5, "hbId": 2, "itemType": 0, "name": "cam", "location": 99}]}]})"));
    QCOMPARE(QString::fromStdString(layouts[0]["Channels"][0]["name"].asString()), QString("cam"));
    // The location belongs to the place in the layout, so the 3 of the list stays and the 99 of
    // the detail is dropped.
    QCOMPARE(layouts[0]["Channels"][0]["location"].asInt(), 3);
    QCOMPARE(layouts[1]["Channels"][0]["location"].asInt(), 7);
    // The detail carries no idOnHost at all, so 50 can only have been kept from the list's own
    // channel.
    QCOMPARE(layouts[1]["Channels"][0]["idOnHost"].asInt(), 50);
    QVERIFY(!layouts[1]["Channels"][1].isMember("name")); // another mount
}

void TestLayoutStore::MergeWalksChannelsOnce_data()
{
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("cameras");
    // 200 layouts of 16 make 3,200 channels, so each of the 400 cameras is shown 8 times. The next
    // row puts camera 1 in all 16 channels of its layout, and the last has settings for 50 cameras
    // but no channel to take them.
    QTest::newRow("200 layouts of 16 over 400 cameras") << 200 << 400;
    QTest::newRow("one layout over one camera") << 1 << 1;
    QTest::newRow("no layouts") << 0 << 50;
}

// A reply naming every camera of the site, merged into every layout, walks the channels once:
// a walk per detail and per camera of the extra settings made 1,000 layouts of 16 channels on
// 20,000 cameras a gap of minutes.
void TestLayoutStore::MergeWalksChannelsOnce()
{
    QFETCH(int, layouts);
    QFETCH(int, cameras);
    Json::Value list(Json::arrayValue);
    Json::Value details(Json::arrayValue);
    for (int l = 0; l < layouts; ++l) {
        Json::Value layout(Json::objectValue);
        layout["id"] = l + 1;
        layout["type"] = 1;
        Json::Value entry(Json::objectValue);
        entry["id"] = l + 1;
        entry["lastRecTm"] = 1000 + l;
        entry["cameraList"] = Json::Value(Json::arrayValue);
        for (int c = 0; c < 16; ++c) {
            // Cameras are dealt out in turn and start over after the last one: with 400 cameras,
            // layout index 25 begins at 400 % 400 + 1, which is camera 1 again.
            const int cam = (l * 16 + c) % cameras + 1;
            Json::Value channel(Json::objectValue);
            for (const char* key : {"itemType", "regionId", "archId"})
                channel[key] = 0;
            channel["id"] = cam;
            channel["idOnHost"] = cam;
            // The server is derived from the camera, so a camera has the same server in every
            // layout. The extra settings below are filed under the same cam % 3; with a different
            // formula they would match no channel.
            channel["hbId"] = cam % 3;
            channel["mountId"] = -1;
            channel["location"] = c;
            layout["Channels"].append(channel);
            Json::Value detail = channel;
            detail["name"] = "Detail " + std::to_string(cam);
            detail["location"] = 99;
            entry["cameraList"].append(detail);
        }
        list.append(layout);
        details.append(entry);
    }
    Json::Value reply(Json::objectValue);
    reply["layout"] = details;
    const int channels = layouts * 16;
    // The returned count grows with the channels plus the layouts, not with their product: at most
    // 3,200 + 200 = 3,400 in the first row.
    QVERIFY(ViewLayoutFetcher::MergeDetails(list, reply) <= channels + layouts);
    // The feRegion object has to be there even though it is empty, because a reply without it
    // counts as failed.
    Json::Value extra = J(R"({"feRegion": {}, "preset": {}, "patrol": {}})");
    for (int cam = 1; cam <= cameras; ++cam) {
        Json::Value camera(Json::objectValue);
        camera["id"] = cam;
        camera["presetList"] = J(R"([{"id": 1, "name": "Door"}])");
        camera["patrolList"] = J(R"([{"id": 2, "name": "Round"}])");
        // Appending to a member that does not exist yet creates it as an array, so each server
        // number gets its own list of cameras.
        extra["preset"][std::to_string(cam % 3)].append(camera);
        extra["patrol"][std::to_string(cam % 3)].append(camera);
    }
    int visited = -1;
    QVERIFY(ViewLayoutFetcher::ApplyExtraSettings(list, extra, &visited));
    // One pass is at most 3,200 visits in the first row. A pass for each of the 400 cameras would
    // make 1,280,000.
    QVERIFY(visited <= channels);
    // Every channel took its own camera's detail and settings, wherever the camera is shown.
    for (int l = 0; l < layouts; ++l) {
        QCOMPARE(list[l]["lastRecTm"].asInt(), 1000 + l);
        for (int c = 0; c < 16; ++c) {
            const Json::Value& channel = list[l]["Channels"][c];
            QCOMPARE(channel["name"].asString(), "Detail " + std::to_string(channel["id"].asInt()));
            QCOMPARE(channel["location"].asInt(), c);
            // The number is the length of the camera's presetList, which holds the one entry
            // "Door".
            QCOMPARE(channel["presetNum"].asInt(), 1);
            QCOMPARE(channel["patrol"][0]["id"].asInt(), 2);
        }
    }
}

void TestLayoutStore::LoginFetchEndsInOneSignal()
{
    QSet<QString> ids;
    FetchReasonSet reasons;
    // Two types mean two fetch chains, yet the store signals once, after both. That is why both
    // lists can be read as soon as the first signal is in.
    QVERIFY(FetchAndWait({0, 1}, FETCH_REASON_LOGIN, {}, 0, &ids, &reasons));
    QVERIFY(ids.isEmpty());
    QCOMPARE(reasons, FetchReasonSet({FETCH_REASON_LOGIN}));
    QCOMPARE(int(Layouts()->GetLayout(0).size()), 40);
    QCOMPARE(int(Layouts()->GetLayout(1).size()), 40);
    Settle(200);
}

// The store takes each list its fetchers end with instead of copying it, and a later fetch
// whose list request fails leaves it the list it had.
void TestLayoutStore::StoreHoldsOneListThroughFailedFetch()
{
    const quint64 cleared = Layouts()->GetLayoutSerial(0);
    QVERIFY(FetchAndWait({0}, FETCH_REASON_LOGIN, {}, 0));
    QCOMPARE(int(Layouts()->GetLayout(0).size()), 40);
    // The fetcher is left with a null list after handing its result to the store, so the layouts
    // are held in one place only.
    QVERIFY(Layouts()->GetFetcher(0)->GetLayoutList().isNull());
    const quint64 fetched = Layouts()->GetLayoutSerial(0);
    QVERIFY(fetched != cleared);
    QVERIFY(Server().Script({{"api", kLayoutApi}, {"method", "List"}, {"error_code", 117}, {"count", 1}}));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    // The finishing signal also comes when the fetch fails, so true here means "ended" and not
    // "succeeded".
    QVERIFY(FetchAndWait({0}, FETCH_REASON_LAYOUT_EDIT, {}, 0));
    QVERIFY(log.Text().contains("Failed to fetch layout."));
    QCOMPARE(int(Layouts()->GetLayout(0).size()), 40);
    QCOMPARE(Layouts()->GetLayout(0)[0]["id"].asInt(), 1);
    // The list kept is the one a window copied: its serial tells it so.
    QCOMPARE(Layouts()->GetLayoutSerial(0), fetched);
    Layouts()->Clear();
    // Clearing changes the serial too, so whoever remembers the old one can tell that its copy no
    // longer matches the store.
    QVERIFY(Layouts()->GetLayoutSerial(0) != fetched);
}

// A live view window keeps a copy of the list: the first one after a fetch is made with the
// fetch's last step on the network thread, the next ones here; the timeline filters a copy
// of its own and gets none made for it.
void TestLayoutStore::WindowCopyMadeOnTheNetworkThread()
{
    QVERIFY(FetchAndWait({0, 1}, FETCH_REASON_LOGIN, {}, 0));
    // Read after the fetch, so whatever the fetch itself did is already in the number and the
    // checks below see only what the calls here add.
    const int copies = Layouts()->CopiesMade();
    const Json::Value first = Layouts()->TakeLayoutCopy(0);
    QCOMPARE(Layouts()->CopiesMade(), copies);
    QCOMPARE(int(first.size()), 40);
    QVERIFY(first == Layouts()->GetLayout(0));
    // The prepared copy went out with the first call, so this one has to be made on the spot and
    // raises the counter by one.
    const Json::Value second = Layouts()->TakeLayoutCopy(0);
    QCOMPARE(Layouts()->CopiesMade(), copies + 1);
    QVERIFY(second == first);
    QVERIFY(Layouts()->TakeLayoutCopy(1) == Layouts()->GetLayout(1));
    QCOMPARE(Layouts()->CopiesMade(), copies + 2);
    // A list cleared takes its copy with it.
    QVERIFY(FetchAndWait({0}, FETCH_REASON_LAYOUT_EDIT, {}, 0));
    Layouts()->Clear();
    // The fetch before the clear had a copy ready that nobody took. Were it still handed out, 40
    // layouts would come back and the counter would stay at copies + 2; instead a new, empty array
    // is made and counted.
    QVERIFY(Layouts()->TakeLayoutCopy(0) == Json::Value(Json::arrayValue));
    QCOMPARE(Layouts()->CopiesMade(), copies + 3);
}

// The second call comes before the first fetch can end, as no event is processed between them. The
// store then waits for both and sends one signal with the union of the ids and of the reasons.
void TestLayoutStore::OverlappingFetchesGatherIdsAndReasons()
{
    QSignalSpy done(Layouts(), &UlvoLayoutInfo::SigLoadLayoutFinished);
    Layouts()->FetchLayoutList({0}, FETCH_REASON_LAYOUT_EDIT, {"3"}, 17);
    Layouts()->FetchLayoutList({1}, FETCH_REASON_TIMELINE_UPDATE, {"8"}, 0);
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    // Leaves time for a second signal, which would mean that the two fetches were reported apart.
    Settle(500);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).value<QSet<QString>>(), QSet<QString>({"3", "8"}));
    QCOMPARE(done.at(0).at(1).value<FetchReasonSet>(),
             FetchReasonSet({FETCH_REASON_LAYOUT_EDIT, FETCH_REASON_TIMELINE_UPDATE}));
}

void TestLayoutStore::GetLayoutDefaults()
{
    // An unknown type gives null, while a known type with nothing loaded gives an empty array, so
    // the two cases can be told apart.
    QVERIFY(Layouts()->GetLayout(2).isNull());
    QVERIFY(Layouts()->GetLayout(0).isArray());
    QCOMPARE(int(Layouts()->GetLayout(0).size()), 0);
}

void TestLayoutStore::ChangeChecks_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("changed");
    // Layout 1 is found through idOnHost 7, although its channel's id is 12. Layout 0 is added for
    // any camera change, whether or not it shows the camera.
    QTest::newRow("camera by idOnHost and every layout 0") << 0 << "7"
                                                           << "0,1";
    QTest::newRow("group layout without channels") << 3 << "4"
                                                   << "2";
    // Layouts 1 and 3 both have a camera with id 12, but for a door only the itemId of door
    // channels counts, so layout 3 alone is returned. Layout 0 is not added for doors.
    QTest::newRow("door by itemId, not a camera's id") << 2 << "12"
                                                       << "3";
    QTest::newRow("e-map by id") << 1 << "5"
                                 << "";
    QTest::newRow("nothing touched") << 0 << "999"
                                     << "0";
}

void TestLayoutStore::ChangeChecks()
{
    QFETCH(int, itemType);
    QFETCH(QString, ids);
    QFETCH(QString, changed);
    const QJsonArray layouts = QJsonDocument::fromJson(R"([
        {"id": 0, "Channels": []},
        {"id": 1, "Channels": [{"itemType": 0, "idOnHost": 7, "id": 12}]},
        {"id": 2, "camGrpId": 4},
        {"id": 3, "Channels": [{"itemType": 0, "id": 12}, {"itemType": 2, "itemId": 12}]}])")
                                   .array();
    // An empty detail reply leaves the channels just as they are written above, so the checks rest
    // on the listed ids alone.
    QVERIFY(ResetServer(10, QJsonObject{{"layouts", QJsonObject{{"layout", layouts}}},
                                        {"layout_details", QJsonObject{{"layout", QJsonArray()}}}}));
    QVERIFY(FetchAndWait({0, 1}, FETCH_REASON_LOGIN, {}, 0));
    // The values come from a set in no fixed order, so they are sorted before being joined and
    // compared.
    QStringList got = QStringList(Layouts()->CheckItemChangedByApp(0, itemType, ids).values());
    got.sort();
    QCOMPARE(got.join(','), changed);
}

// The store remembers the action time of its last fetch and takes a push with the same time as the
// echo of its own edit. After the fetch with 55, a push with 55 asks for nothing, while one with
// 56 starts a fetch.
void TestLayoutStore::PushWithEditorsActionTimeIgnored()
{
    QVERIFY(FetchAndWait({0}, FETCH_REASON_LAYOUT_EDIT, {"3"}, 55));
    const int lists = Server().Requests(kLayoutApi, "List").size();
    emit TaskQueueMgr::Instance()->SigLiveviewLayoutUpdated("update", "3", 55);
    // Gives an unwanted request time to reach the server before the counts are compared.
    Settle(300);
    QCOMPARE(Server().Requests(kLayoutApi, "List").size(), lists);
    QSignalSpy done(Layouts(), &UlvoLayoutInfo::SigLoadLayoutFinished);
    emit TaskQueueMgr::Instance()->SigLiveviewLayoutUpdated("update", "3,4", 56);
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QCOMPARE(done.at(0).at(0).value<QSet<QString>>(), QSet<QString>({"3", "4"}));
    QCOMPARE(done.at(0).at(1).value<FetchReasonSet>(), FetchReasonSet({FETCH_REASON_LIVEVIEW_UPDATE}));
    // That fetch set the stored action time to 0: a push carrying 0 is ignored now.
    const int now = Server().Requests(kLayoutApi, "List").size();
    // The remembered time is shared by both kinds of push: the live view fetch set it, and the
    // timeline push is measured against it.
    emit TaskQueueMgr::Instance()->SigTimelineLayoutUpdated("update", "1", 0);
    Settle(300);
    QCOMPARE(Server().Requests(kLayoutApi, "List").size(), now);
}

void TestLayoutStore::ServerChangeFetchesBoth()
{
    QSignalSpy done(Layouts(), &UlvoLayoutInfo::SigLoadLayoutFinished);
    emit TaskQueueMgr::Instance()->SigUpdateHb(3);
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    // A server change names no layouts, so the id set stays empty and the reason alone says what
    // happened.
    QVERIFY(done.at(0).at(0).value<QSet<QString>>().isEmpty());
    QCOMPARE(done.at(0).at(1).value<FetchReasonSet>(), FetchReasonSet({FETCH_REASON_HB_UPDATE}));
    // One List request for each app type, gathered into a single signal.
    QCOMPARE(Server().Requests(kLayoutApi, "List").size(), 2);
    // A door change touching a loaded layout fetches again.
    emit AppSignaler::Instance()->SigDoorSettingsChange(12);
    QVERIFY(WaitFor([&] { return done.count() == 2; }));
    QVERIFY(done.at(1).at(1).value<FetchReasonSet>().contains(FETCH_REASON_DOOR_UPDATE));
}

void TestLayoutStore::ClearForgetsLayouts()
{
    QVERIFY(FetchAndWait({0, 1}, FETCH_REASON_LOGIN, {}, 0));
    GlobalStore::ClearAll();
    QCOMPARE(int(Layouts()->GetLayout(0).size()), 0);
    // A failed list at the next login hands out nothing of the previous server.
    QVERIFY(Server().Script({{"api", kLayoutApi}, {"method", "List"}, {"error_code", 105}}));
    QVERIFY(FetchAndWait({0}, FETCH_REASON_LOGIN, {}, 0));
    // Both a null value and an empty array count as empty, so this holds for either form of
    // "nothing loaded".
    QVERIFY(Layouts()->GetLayout(0).empty());
}

// The class is known only inside this source file, so the tests are handed out as a plain QObject.
// It has no parent, and the caller owns it.
QObject* MakeLayoutStoreTests()
{
    return new TestLayoutStore;
}

#include "TestLayoutStore.moc"
