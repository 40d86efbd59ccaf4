#include "StorePushStormRows.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Network/WebApiReply.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "tests/support/UlvoLoopProbes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cstdio>
#include <functional>
#include <string>

namespace {
constexpr int kStoreLoadMs = 120000;
// The most a storm may take to reach the store: the fallback polls every 3 s.
constexpr int kStoreStormMs = 120000;
// A long-polling reply carries this many notices, as a server hands out a burst.
constexpr int kStoreNoticesPerReply = 5000;
// Pushes that insert a camera and that remove one, one of each per this many.
constexpr int kStoreStructuralEvery = 1000;
// Ids of the cameras the storm adds, past every id of the site.
constexpr int kStoreNewCameraIds = 50000000;
const char* kStoreCameraApi = "ULVO.Tarnwatch.Camera";
const char* kStorePreloadApi = "ULVO.Tarnwatch.Preload";

bool StoreRefused(const QString& row, const char* what)
{
    std::fprintf(stderr, "store storm %s: %s\n", qPrintable(row), what);
    return false;
}

QString StoreThousands(int n)
{
    return QLocale(QLocale::English).toString(n);
}

QJsonValue StoreToQJson(const Json::Value& value)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString("[" + JsonToString(value, true) + "]")).array().at(0);
}

// The seeded site's state, its camera list made `cameras` long by the server.
bool StoreBigSite(PushStormSite& site, int cameras, const QJsonObject& replies = QJsonObject())
{
    const QJsonObject grow{
        {"member", "cameras"}, {"rows", cameras}, {"ids", QJsonArray{"id", "camIdOnRecServer"}}, {"total", "total"}};
    return site.Control(QStringLiteral("reset"), QJsonObject()) &&
           site.Control(QStringLiteral("global-stores"), QJsonObject{{"seed", 5}, {"override", replies}}) &&
           site.Control(QStringLiteral("script"),
                        QJsonObject{{"api", kStoreCameraApi}, {"method", "List"}, {"grow", grow}});
}

// Cameras of one recording server listed in id order, as a site of one server lists them.
QJsonObject StoreOneServerCameras()
{
    QJsonArray cameras;
    for (int id = 1; id <= 10; ++id)
        cameras.append(QJsonObject{{"id", id},
                                   {"ownerHbId", 0},
                                   {"camIdOnRecServer", id},
                                   {"name", QStringLiteral("Camera %1").arg(id)},
                                   {"host", QStringLiteral("127.0.1.%1").arg(id)},
                                   {"port", 80},
                                   {"vendor", "Axan"},
                                   {"model", "M310"},
                                   {"firmware", "1.4"},
                                   {"folder", QStringLiteral("cam%1").arg(id)},
                                   {"camStatus", 1},
                                   {"deleted", false},
                                   {"isStatusUnrecognized", false},
                                   {"privilege", 3},
                                   {"deviceType", 1},
                                   {"channel_id", "1"},
                                   {"camMountType", 0},
                                   {"stmFisheyeType", 0}});
    return QJsonObject{{"total", cameras.size()}, {"cameras", cameras}, {"delcam", QJsonArray()}};
}

// Loads the store's devices from the site, from empty lists.
bool StoreLoadCameras()
{
    UlvoSrcList* store = GlobalStore::GetSrcList();
    store->Clear();
    bool loaded = false;
    QObject context;
    QObject::connect(store, &UlvoSrcList::SigDeviceLoaded, &context, [&loaded] { loaded = true; });
    store->SlotUpdateDevList();
    return PushStormWait([&loaded] { return loaded; }, kStoreLoadMs) && !store->GetAllServers().cameras.isEmpty();
}

int StoreCountAll(const StoreStormRow& row, PushStormSite& site)
{
    int count = 0;
    for (const auto& call : row.Requests())
        count += site.CountRequests(call.first, call.second);
    return count;
}

struct StoreSiteCamera
{
    int id;
    int owner;
    int idOnServer;
};

// Pushes into the camera store: status changes of the site's cameras, now and then a camera
// added or removed; and the state they leave, to check the store against.
class StormCameraPushes
{
public:
    void Take(const QList<SrcItemInfo>& cameras)
    {
        m_cameras.clear();
        for (const SrcItemInfo& camera : cameras)
            m_cameras.push_back(StoreSiteCamera{camera.id, camera.ownerHbId, camera.idOnRecServer});
    }
    // The pushes that add or remove a camera.
    static int Structural(int pushes) { return 2 * (pushes / kStoreStructuralEvery + 1); }

    Json::Value Push(int i) const
    {
        Json::Value data(Json::objectValue);
        Json::Value& record = data["camRecord"];
        if (i % kStoreStructuralEvery == kStoreStructuralEvery - 1) {
            record["delData"]["data"].append(Json::Value(Json::objectValue))["id"] = Removed(i).id;
        } else {
            const StoreSiteCamera camera = i % kStoreStructuralEvery == kStoreStructuralEvery / 2
                                               ? StoreSiteCamera{kStoreNewCameraIds + i, 0, kStoreNewCameraIds + i}
                                               : Pick(i);
            record["updData"]["data"]["cameras"].append(Record(camera, Status(i)));
        }
        Json::Value frame(Json::objectValue);
        frame["camUpdate"] = data;
        return frame;
    }

    // The cameras the storm's last updates left, beside what the store says of them.
    QString Unfollowed(int pushes) const
    {
        QHash<int, int> last; // id: the status of its last update, -1 once removed
        for (int i = 0; i < pushes; ++i) {
            if (i % kStoreStructuralEvery == kStoreStructuralEvery - 1)
                last[Removed(i).id] = -1;
            else
                last[i % kStoreStructuralEvery == kStoreStructuralEvery / 2 ? kStoreNewCameraIds + i : Pick(i).id] =
                    Status(i);
        }
        UlvoSrcList* store = GlobalStore::GetSrcList();
        int checked = 0;
        for (int i = pushes - 1; i >= 0 && checked < 200; --i) {
            if (i % kStoreStructuralEvery == kStoreStructuralEvery - 1)
                continue;
            const int id = i % kStoreStructuralEvery == kStoreStructuralEvery / 2 ? kStoreNewCameraIds + i : Pick(i).id;
            const int status = last.value(id);
            ++checked;
            const SrcItemInfo camera = store->GetCam(id);
            if (camera.id != id || camera.camStatus != status)
                return QStringLiteral("camera %1 reads status %2 where its last push said %3")
                    .arg(id)
                    .arg(camera.camStatus)
                    .arg(status);
        }
        return QString();
    }

private:
    static int Status(int i) { return 1 + i % 7; }
    // The cameras updated and those removed are apart: no removed camera comes back.
    const StoreSiteCamera& Pick(int i) const
    {
        return m_cameras[size_t((qint64(i) * 7919) % qint64(m_cameras.size() - kRemovable))];
    }
    const StoreSiteCamera& Removed(int i) const
    {
        return m_cameras[m_cameras.size() - 1 - size_t(i / kStoreStructuralEvery % kRemovable)];
    }
    static constexpr int kRemovable = 64;
    static Json::Value Record(const StoreSiteCamera& camera, int status)
    {
        Json::Value record(Json::objectValue);
        record["id"] = camera.id;
        record["ownerHbId"] = camera.owner;
        record["camIdOnRecServer"] = camera.idOnServer;
        record["name"] = "Camera " + std::to_string(camera.id);
        record["host"] = "127.0.2." + std::to_string(camera.id % 250 + 1);
        record["port"] = 80;
        record["vendor"] = "Axan";
        record["model"] = "M310";
        record["camStatus"] = status;
        record["deleted"] = false;
        record["isStatusUnrecognized"] = false;
        record["privilege"] = 3;
        record["deviceType"] = 1;
        record["update_time"] = 2000000000 + status;
        return record;
    }

    std::vector<StoreSiteCamera> m_cameras;
};

// What every camera storm must keep to: every push taken; a handful of merges, one per window
// past the first few; no request; and the rows the merges touched in proportion to what the
// pushes changed, a pass over a whole list costing its rows.
QString StoreCameraStormBroken(const StoreStormFigures& figures, int mostPasses, int requests = 0)
{
    const UlvoSrcList::PushMergeStats& store = figures.store;
    const int mostMerges =
        UlvoCoalescedRun::kPushRunsAtOnce + int(figures.storm.stormMs / UlvoSrcList::kPushMergeMs) + 2;
    // A push takes at most two steps (a removal from both lists); a pass over a list sets it up,
    // moves it and indexes it.
    const qint64 mostRows =
        4 * 2 * qint64(figures.pushes) + qint64(store.passes) * 4 * (figures.cameras + figures.pushes);
    const QString said = QStringLiteral("%1 pushes taken of %2, %3 merges (at most %4), %5 passes (at most %6), "
                                        "%7 rows touched (at most %8) over %9 cameras, %10 requests")
                             .arg(store.pushes)
                             .arg(figures.pushes)
                             .arg(store.merges)
                             .arg(mostMerges)
                             .arg(store.passes)
                             .arg(mostPasses)
                             .arg(store.rows)
                             .arg(mostRows)
                             .arg(figures.cameras)
                             .arg(figures.storm.requests);
    if (store.pushes != figures.pushes || store.merges < 1 || store.merges > mostMerges || store.passes > mostPasses ||
        store.rows > mostRows || figures.storm.requests != requests)
        return said;
    return QString();
}

class CameraStoreRow : public StoreStormRow
{
public:
    // oneServer: a site of one recording server, listed in id order; else the seeded site's
    // servers in turn, a list in no sorted order.
    CameraStoreRow(int cameras, bool oneServer, bool ofSocket, int pushes)
        : m_cameras(cameras), m_oneServer(oneServer), m_ofSocket(ofSocket), m_pushes(pushes)
    {
    }
    QString Name() const override
    {
        return QStringLiteral("camUpdate%1: camera store, %2 cameras%3")
            .arg(m_ofSocket ? QString() : QStringLiteral(" by long polling"), StoreThousands(m_cameras),
                 m_oneServer ? QStringLiteral(" of one server") : QString());
    }
    bool Open(PushStormSite& site) override
    {
        const QJsonObject replies = m_oneServer ? QJsonObject{{"cameras", StoreOneServerCameras()}} : QJsonObject();
        if (!StoreBigSite(site, m_cameras, replies))
            return StoreRefused(Name(), "site refused");
        if (!StoreLoadCameras())
            return StoreRefused(Name(), "the store did not load");
        m_storm.Take(GlobalStore::GetSrcList()->GetAllServers().cameras);
        // The fallback's replies, each a burst of notices, for the polls the storm starts.
        for (int first = 0, stamp = 1; !m_ofSocket && first < m_pushes; first += kStoreNoticesPerReply, ++stamp) {
            QJsonArray notices;
            for (int i = first; i < qMin(m_pushes, first + kStoreNoticesPerReply); ++i)
                notices.append(StoreToQJson(Push(i)));
            if (!site.Control(QStringLiteral("long-polling"),
                              QJsonObject{{"TimeStamp", stamp}, {"LongPollingData", notices}}))
                return StoreRefused(Name(), "the long-polling replies were refused");
        }
        return true;
    }
    int Pushes() const override { return m_pushes; }
    bool OfSocket() const override { return m_ofSocket; }
    Json::Value Push(int i) const override { return m_storm.Push(i); }
    bool Start(PushStormSite&) override
    {
        if (!m_ofSocket)
            WebSocketNotifier::Instance()->SlotActivateFallback();
        return true;
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kStoreCameraApi, "List"}, {"ULVO.Tarnwatch.IOModule", "Enum"}, {kStorePreloadApi, "GblStorePreload"}};
    }
    QString Broken(const StoreStormFigures& figures) const override
    {
        // Each push overwrites its camera where it is, in whatever order the site lists them: one
        // index built for each list, a pass for each camera added or removed at most.
        const int mostPasses = 2 + m_storm.Structural(figures.pushes);
        const QString broken = StoreCameraStormBroken(figures, mostPasses);
        return broken.isEmpty() ? m_storm.Unfollowed(figures.pushes) : broken;
    }
    void Close() override
    {
        WebSocketNotifier::Instance()->Disconnect();
        GlobalStore::GetSrcList()->Clear();
    }

private:
    int m_cameras;
    bool m_oneServer;
    bool m_ofSocket;
    int m_pushes;
    StormCameraPushes m_storm;
};

// The group store: the login's group-and-mount reply with a group of `members` cameras,
// reloaded while pushes come into the camera store.
class GroupStoreRow : public StoreStormRow
{
public:
    GroupStoreRow(int members, int pushes) : m_members(members), m_pushes(pushes) {}
    QString Name() const override
    {
        return QStringLiteral("camUpdate: group store, a group of %1 members").arg(StoreThousands(m_members));
    }
    bool Open(PushStormSite& site) override
    {
        const QJsonObject grow{
            {"member", "camGroup.data.0.camList"}, {"rows", m_members}, {"ids", QJsonArray{"id", "camIdOnRecServer"}}};
        if (!StoreBigSite(site, 3000) ||
            !site.Control(QStringLiteral("script"),
                          QJsonObject{{"api", kStorePreloadApi}, {"method", "GblStorePreload"}, {"grow", grow}}))
            return StoreRefused(Name(), "site refused");
        if (!StoreLoadCameras())
            return StoreRefused(Name(), "the store did not load");
        m_storm.Take(GlobalStore::GetSrcList()->GetAllServers().cameras);
        m_loaded = false;
        QObject::connect(GlobalStore::GetSrcList(), &UlvoSrcList::SigGrpMntListLoaded, &m_context,
                         [this] { m_loaded = true; });
        return true;
    }
    int Pushes() const override { return m_pushes; }
    Json::Value Push(int i) const override { return m_storm.Push(i); }
    // As the login asks for it.
    bool Start(PushStormSite&) override
    {
        GlobalStore::GetSrcList()->SlotUpdateGrpAndMntList();
        return true;
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kStoreCameraApi, "List"}, {kStorePreloadApi, "GblStorePreload"}};
    }
    bool Done() const override { return m_loaded; }
    QString Broken(const StoreStormFigures& figures) const override
    {
        UlvoSrcList* store = GlobalStore::GetSrcList();
        RecServerSrc group;
        RecServerSrc all;
        store->GetGroupSrc(1, group);
        store->GetGroupSrc(0, all);
        // Each member looked up once among those kept, and compared with its like ones only.
        const qint64 mostLookups = 2 * qint64(m_members + 100 * 60);
        const QString said =
            QStringLiteral("%1 group rebuilds, %2 requests, %3 members in the group, %4 in all groups, "
                           "%5 member look-ups (at most %6)")
                .arg(figures.store.groupRebuilds)
                .arg(figures.storm.requests)
                .arg(group.cameras.size())
                .arg(all.cameras.size())
                .arg(figures.store.groupMemberLookups)
                .arg(mostLookups);
        if (!m_loaded || figures.store.groupRebuilds != 1 || figures.storm.requests != 1 ||
            group.cameras.size() != m_members || all.cameras.size() < m_members ||
            figures.store.groupMemberLookups > mostLookups)
            return said;
        return StoreCameraStormBroken(figures, 2 * figures.store.merges + 2, 1);
    }
    void Close() override
    {
        QObject::disconnect(GlobalStore::GetSrcList(), nullptr, &m_context, nullptr);
        GlobalStore::GetSrcList()->Clear();
    }

private:
    int m_members;
    int m_pushes;
    StormCameraPushes m_storm;
    QObject m_context;
    bool m_loaded = false;
};
} // namespace

std::vector<std::unique_ptr<StoreStormRow>> MakeStoreStormRows(int pushes)
{
    std::vector<std::unique_ptr<StoreStormRow>> rows;
    rows.push_back(std::make_unique<CameraStoreRow>(20000, false, true, pushes));
    rows.push_back(std::make_unique<CameraStoreRow>(100000, true, true, pushes));
    rows.push_back(std::make_unique<CameraStoreRow>(20000, false, false, pushes));
    rows.push_back(std::make_unique<CameraStoreRow>(100000, true, false, pushes));
    rows.push_back(std::make_unique<GroupStoreRow>(100000, pushes));
    return rows;
}

StoreStormFigures RunStoreStorm(StoreStormRow& row, PushStormSite& site, UlvoSignalProbe& sigterms, int spreadMs,
                                int settleMs)
{
    UlvoSrcList* store = GlobalStore::GetSrcList();
    StoreStormFigures figures;
    figures.cameras = store->GetAllServers().cameras.size() + store->GetAllServers().deletedCameras.size();
    figures.pushes = row.Pushes();
    // The frames as the push channel hands them over: text, parsed on the GUI thread.
    std::vector<QByteArray> frames;
    if (row.OfSocket())
        for (int i = 0; i < figures.pushes; ++i)
            frames.push_back(QByteArray::fromStdString(JsonToString(row.Push(i), true)));
    const int requestsBefore = StoreCountAll(row, site);
    store->ResetPushMergeStats();
    UlvoGapProbe gaps;
    gaps.Start();
    sigterms.Start();
    QElapsedTimer clock;
    clock.start();
    const bool started = row.Start(site);
    for (size_t i = 0; i < frames.size(); ++i) {
        Json::Value frame;
        if (ParseWebApiBody(frames[i], frame) == 0)
            WebSocketNotifier::Instance()->DispatchMessage(frame);
        const qint64 due = qint64(i + 1) * spreadMs / qint64(frames.size());
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        while (clock.elapsed() < due);
    }
    // Read from the counts only: a read of the lists would merge what is pending.
    PushStormWait([&] { return !started || (store->GetPushMergeStats().pushes >= figures.pushes && row.Done()); },
                  kStoreStormMs);
    figures.storm.stormMs = clock.nsecsElapsed() / 1e6;
    PushStormWait([] { return false; }, settleMs);
    figures.storm.gapMs = gaps.LargestMs();
    figures.storm.sigtermMs = sigterms.StopLargestMs();
    figures.store = store->GetPushMergeStats();
    figures.storm.rebuilds = figures.store.passes + figures.store.groupRebuilds;
    figures.storm.requests = StoreCountAll(row, site) - requestsBefore;
    return figures;
}

double PlainStormGapMs(const std::function<Json::Value(int)>& push, int pushes, int spreadMs, int perReply)
{
    std::vector<QByteArray> texts;
    if (perReply <= 0) {
        for (int i = 0; i < pushes; ++i)
            texts.push_back(QByteArray::fromStdString(JsonToString(push(i), true)));
    } else {
        for (int first = 0; first < pushes; first += perReply) {
            Json::Value list(Json::arrayValue);
            for (int i = first; i < qMin(pushes, first + perReply); ++i)
                list.append(push(i));
            Json::Value reply(Json::objectValue);
            reply["success"] = true;
            reply["data"]["LongPollingData"] = list;
            texts.push_back(QByteArray::fromStdString(JsonToString(reply, true)));
        }
    }
    // Handed out to nobody: each notice's kind looked up and its data touched.
    qint64 handed = 0;
    const auto handOut = [&handed](const Json::Value& object) {
        for (const std::string& name : object.getMemberNames())
            handed += int(WebSocketNotifier::ToMsgCmd(QString::fromStdString(name))) + int(object[name].size());
    };
    UlvoGapProbe gaps;
    gaps.Start();
    QElapsedTimer clock;
    clock.start();
    for (size_t i = 0; i < texts.size(); ++i) {
        Json::Value root;
        ParseWebApiBody(texts[i], root);
        if (perReply <= 0)
            handOut(root);
        else
            for (const Json::Value& object : root["data"]["LongPollingData"])
                handOut(object);
        const qint64 due = perReply <= 0 ? qint64(i + 1) * spreadMs / qint64(texts.size()) : 0;
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        while (clock.elapsed() < due);
    }
    const double gap = gaps.LargestMs();
    return handed >= 0 ? gap : 0;
}
