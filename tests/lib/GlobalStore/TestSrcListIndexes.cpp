// The device store's indexes across merges: kept where a push only rewrote devices in place,
// moved where POS devices came or went, and a removal that reads what it removes.
#include "StoreTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/UlvoDeviceKeyIndex.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/WebSocket/WebSocketNotifier.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {
UlvoSrcList* Devices()
{
    return GlobalStore::GetSrcList();
}

bool LoadAllDevices()
{
    QSignalSpy loaded(Devices(), &UlvoSrcList::SigDeviceLoaded);
    Devices()->SlotUpdateDevList();
    return StoreTest::WaitFor([&] { return loaded.count() > 0 && Devices()->GetAllServers().posDevices.size() > 0; });
}

void PushNotice(const QString& name, const QString& body)
{
    WebSocketNotifier::Instance()->DispatchMessage(StoreTest::J(QStringLiteral("{\"%1\": %2}").arg(name, body)));
}

int IdOnServer(const SrcItemInfo& item)
{
    return item.ownerHbId == 0 ? item.id : item.idOnRecServer;
}

// The first camera of the list with the server and the id on it (onServer) or the id, by a walk.
const SrcItemInfo* WalkTo(const QList<SrcItemInfo>& list, bool onServer, int hbId, int id)
{
    for (const SrcItemInfo& item : list)
        if (item.ownerHbId == hbId && (onServer ? IdOnServer(item) : item.id) == id)
            return &item;
    return nullptr;
}

const PosDeviceInfo* WalkToPos(const QList<PosDeviceInfo>& devices, bool onServer, int hbId, int id)
{
    for (const PosDeviceInfo& device : devices)
        if (onServer ? device.hbId == hbId && device.idOnRecServer == id : device.id == id)
            return &device;
    return nullptr;
}

// A (server, id) pair a row looks up beside the store's own devices: a key a push took away.
struct Probe
{
    bool pos = false;
    int hbId = 0;
    int id = 0;
};

// Every device of the store looked up by each of its keys, and the probes, each answer against a
// walk of the lists; the first wrong answer, or an empty text.
QString LookUpEveryDevice(const std::vector<Probe>& probes)
{
    const RecServerSrc& all = Devices()->GetAllServers();
    std::vector<Probe> cameraKeys;
    std::vector<Probe> posKeys;
    for (const QList<SrcItemInfo>* list : {&all.cameras, &all.deletedCameras})
        for (const SrcItemInfo& item : *list)
            cameraKeys.push_back({false, item.ownerHbId, IdOnServer(item)});
    for (const PosDeviceInfo& device : all.posDevices)
        posKeys.push_back({true, device.hbId, device.idOnRecServer});
    for (const Probe& probe : probes)
        (probe.pos ? posKeys : cameraKeys).push_back(probe);
    for (const Probe& key : cameraKeys) {
        const SrcItemInfo* walked = WalkTo(all.cameras, true, key.hbId, key.id);
        if (!walked)
            walked = WalkTo(all.deletedCameras, true, key.hbId, key.id);
        const SrcItemInfo found = Devices()->GetCamByRecServerId(key.hbId, key.id);
        if (found.id != (walked ? walked->id : SrcItemInfo().id) || found.name != (walked ? walked->name : QString()))
            return QStringLiteral("camera %1 of server %2: %3 \"%4\"")
                .arg(key.id)
                .arg(key.hbId)
                .arg(found.id)
                .arg(found.name);
        if (walked && key.hbId != 0) {
            const int onServer = Devices()->GetRecServerCamId(key.hbId, walked->id);
            const SrcItemInfo* byId = WalkTo(all.cameras, false, key.hbId, walked->id);
            if (!byId)
                byId = WalkTo(all.deletedCameras, false, key.hbId, walked->id);
            if (onServer != (byId ? byId->idOnRecServer : 0))
                return QStringLiteral("camera %1's id on server %2: %3").arg(walked->id).arg(key.hbId).arg(onServer);
        }
    }
    // By the site's id: a camera listed first, then a deleted one.
    for (const QList<SrcItemInfo>* list : {&all.cameras, &all.deletedCameras})
        for (const SrcItemInfo& item : *list) {
            const SrcItemInfo* walked = nullptr;
            for (const QList<SrcItemInfo>* in : {&all.cameras, &all.deletedCameras})
                for (const SrcItemInfo& entry : *in)
                    if (!walked && entry.id == item.id)
                        walked = &entry;
            if (Devices()->GetCam(item.id).name != walked->name)
                return QStringLiteral("camera %1 by id").arg(item.id);
        }
    for (const Probe& key : posKeys) {
        const PosDeviceInfo* walked = WalkToPos(all.posDevices, true, key.hbId, key.id);
        const PosDeviceInfo found = Devices()->GetPosDeviceByRecServerId(key.hbId, key.id);
        if (found.id != (walked ? walked->id : 0))
            return QStringLiteral("POS device %1 of server %2: %3").arg(key.id).arg(key.hbId).arg(found.id);
    }
    for (const PosDeviceInfo& device : all.posDevices)
        if (Devices()->GetPosDevice(device.hbId, device.id, 0).name != device.name)
            return QStringLiteral("POS device %1 by id").arg(device.id);
    for (const Probe& probe : probes) {
        if (!probe.pos)
            continue;
        // The probe's id as a site id too: a device removed or moved is found by it no more.
        const PosDeviceInfo* walked = WalkToPos(all.posDevices, false, 0, probe.id);
        if (Devices()->GetPosDevice(0, probe.id, 0).id != (walked ? walked->id : 0))
            return QStringLiteral("POS device %1 by id").arg(probe.id);
    }
    return QString();
}

// A POS device's record as a push carries it.
QString PosRecord(const PosDeviceInfo& device, const QString& name)
{
    return QStringLiteral(R"({"id": %1, "hb_id": %2, "id_on_rec_server": %3, "name": "%4", "status": %5})")
        .arg(device.id)
        .arg(device.hbId)
        .arg(device.idOnRecServer)
        .arg(name)
        .arg(device.status);
}

QString CameraRecord(const SrcItemInfo& item, const QString& name, int idOnServer)
{
    return QStringLiteral(R"({"id": %1, "ownerHbId": %2, "camIdOnRecServer": %3, "name": "%4", "camStatus": %5,
                              "isStatusUnrecognized": false})")
        .arg(item.id)
        .arg(item.ownerHbId)
        .arg(idOnServer)
        .arg(name)
        .arg(item.camStatus);
}

const SrcItemInfo* OfRecordingServer(const QList<SrcItemInfo>& list)
{
    for (const SrcItemInfo& item : list)
        if (item.ownerHbId != 0)
            return &item;
    return nullptr;
}

// The keys of the index's chains, each with its entries in order, from the first of the key on.
QMap<QPair<int, int>, QList<int>> Chains(UlvoDeviceKeyIndex& index, const std::vector<UlvoDeviceKeyIndex::Key>& keys)
{
    QMap<QPair<int, int>, QList<int>> chains;
    qint64 visited = 0;
    const auto keyAt = [&keys](int i) { return keys[size_t(i)]; };
    for (const UlvoDeviceKeyIndex::Key& key : keys) {
        QList<int>& chain = chains[qMakePair(key.first, key.second)];
        if (!chain.isEmpty())
            continue;
        for (int at = index.FirstOf(int(keys.size()), keyAt, key, visited); at >= 0; at = index.NextOf(at))
            chain << at;
    }
    return chains;
}
} // namespace

class TestSrcListIndexes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void IndexFollowsChangesAsABuildWould_data();
    void IndexFollowsChangesAsABuildWould();
    void MergeKeepsTheIndexes_data();
    void MergeKeepsTheIndexes();
    void PushesOfEveryKindKeepLookUpsAndRecords_data();
    void PushesOfEveryKindKeepLookUpsAndRecords();
    void RemovalReadsWhatItRemoves_data();
    void RemovalReadsWhatItRemoves();
    void PushedRemovalsReadWhatTheyRemove();
};

void TestSrcListIndexes::initTestCase()
{
    QVERIFY2(StoreTest::Start(), StoreTest::Server().ErrorText());
    GlobalStore::ConnectSignals();
}

void TestSrcListIndexes::init()
{
    QVERIFY(StoreTest::ResetServer());
    GlobalStore::ClearAll();
    QVERIFY(StoreTest::Start());
}

void TestSrcListIndexes::IndexFollowsChangesAsABuildWould_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("rekeyed");
    QTest::addColumn<int>("keys");
    QTest::newRow("entries removed") << 40 << 0 << 0 << 1000;
    QTest::newRow("entries inserted") << 0 << 40 << 0 << 1000;
    QTest::newRow("entries removed and inserted") << 40 << 40 << 0 << 1000;
    QTest::newRow("keys changed in place") << 0 << 0 << 40 << 1000;
    QTest::newRow("several entries of each key") << 30 << 30 << 30 << 20;
    QTest::newRow("the first and the last entries removed") << -1 << 0 << 0 << 1000;
}

// An index told what moved in its list answers every key as an index built on the list would,
// without a build.
void TestSrcListIndexes::IndexFollowsChangesAsABuildWould()
{
    QFETCH(int, removed);
    QFETCH(int, inserted);
    QFETCH(int, rekeyed);
    QFETCH(int, keys);
    std::mt19937 draw(7);
    const auto anyKey = [&] { return UlvoDeviceKeyIndex::Key(int(draw() % 4), int(draw() % keys)); };
    std::vector<UlvoDeviceKeyIndex::Key> list(500);
    for (UlvoDeviceKeyIndex::Key& key : list)
        key = anyKey();
    UlvoDeviceKeyIndex index;
    qint64 visited = 0;
    index.FirstOf(
        int(list.size()), [&list](int i) { return list[size_t(i)]; }, list.front(), visited);
    QCOMPARE(index.Builds(), 1);

    for (int round = 0; round < 3; ++round) {
        std::vector<int> gone;
        if (removed < 0) {
            gone = {0, int(list.size()) - 1};
        } else {
            for (int i = 0; i < int(list.size()); ++i)
                if (int(draw() % list.size()) < removed)
                    gone.push_back(i);
        }
        for (auto at = gone.rbegin(); at != gone.rend(); ++at)
            list.erase(list.begin() + *at);
        std::vector<std::pair<int, UlvoDeviceKeyIndex::Key>> came;
        for (int i = 0; i < inserted; ++i) {
            const int at = int(draw() % (list.size() + 1));
            list.insert(list.begin() + at, anyKey());
            // The places of those inserted before move on past this one.
            for (auto& entry : came)
                if (entry.first >= at)
                    ++entry.first;
            came.emplace_back(at, list[size_t(at)]);
        }
        std::sort(came.begin(), came.end());
        index.Move(gone, came);
        for (int i = 0; i < rekeyed; ++i) {
            const int at = int(draw() % list.size());
            list[size_t(at)] = anyKey();
            index.Rekey(at, list[size_t(at)]);
        }
        UlvoDeviceKeyIndex built;
        QCOMPARE(Chains(index, list), Chains(built, list));
    }
    QCOMPARE(index.Builds(), 1);
}

void TestSrcListIndexes::MergeKeepsTheIndexes_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("builds");
    QTest::newRow("a camera renamed where it stands") << "camera renamed" << 0;
    QTest::newRow("a camera's id on its server changed") << "camera id on server" << 0;
    QTest::newRow("a deleted camera renamed where it stands") << "deleted camera renamed" << 0;
    QTest::newRow("a burst of pushes of every camera") << "camera burst" << 0;
    QTest::newRow("a POS device renamed where it stands") << "pos renamed" << 0;
    QTest::newRow("a POS device's id on its server changed") << "pos id on server" << 0;
    QTest::newRow("POS devices removed") << "pos removed" << 0;
    QTest::newRow("a POS device added") << "pos added" << 0;
    QTest::newRow("a POS device moved to another server") << "pos moved" << 0;
    // The camera merge moves the list in one pass: it indexes the list again, and the look-ups
    // by server and by id after it.
    QTest::newRow("a camera added") << "camera added" << 3;
}

// A merge that rewrites devices where they stand keeps every index of the look-ups, and one
// that moves POS devices moves their entries: the look-ups after it find what a walk of the
// lists finds, and no index of the site's lists is built again. With 20 windows open under a
// storm, the transaction history's look-ups built an index of 100,000 POS devices at every
// reload, and the transaction list's thumbnails one of the cameras after every camera merge.
void TestSrcListIndexes::MergeKeepsTheIndexes()
{
    QFETCH(QString, change);
    QFETCH(int, builds);
    QVERIFY(LoadAllDevices());
    QCOMPARE(LookUpEveryDevice({}), QString());
    Devices()->ResetIndexBuilds();

    const RecServerSrc all = Devices()->GetAllServers();
    const SrcItemInfo* camera = OfRecordingServer(all.cameras);
    const SrcItemInfo* deleted = OfRecordingServer(all.deletedCameras);
    QVERIFY(camera && deleted);
    QVERIFY(all.posDevices.size() > 10);
    // A device of a recording server, whose id there is its own.
    PosDeviceInfo pos;
    for (int at = all.posDevices.size() / 2; at < all.posDevices.size() && pos.hbId == 0; ++at)
        pos = all.posDevices.at(at);
    QVERIFY(pos.hbId != 0);
    std::vector<Probe> probes;
    if (change == QLatin1String("camera renamed")) {
        PushNotice("camUpdate", QStringLiteral(R"({"camRecord": {"updData": {"data": {"cameras": [%1]}}}})")
                                    .arg(CameraRecord(*camera, "renamed", camera->idOnRecServer)));
    } else if (change == QLatin1String("camera id on server")) {
        PushNotice("camUpdate", QStringLiteral(R"({"camRecord": {"updData": {"data": {"cameras": [%1]}}}})")
                                    .arg(CameraRecord(*camera, camera->name, camera->idOnRecServer + 1000)));
        probes.push_back({false, camera->ownerHbId, camera->idOnRecServer});
    } else if (change == QLatin1String("deleted camera renamed")) {
        PushNotice("camUpdate", QStringLiteral(R"({"camRecord": {"updData": {"data": {"delcam": [%1]}}}})")
                                    .arg(CameraRecord(*deleted, "renamed", deleted->idOnRecServer)));
    } else if (change == QLatin1String("camera burst")) {
        for (const SrcItemInfo& item : all.cameras)
            PushNotice("camUpdate",
                       QStringLiteral(R"({"camRecord": {"updData": {"data": {"cameras": [%1]}}}})")
                           .arg(CameraRecord(item, item.name + QStringLiteral(" pushed"), IdOnServer(item))));
    } else if (change == QLatin1String("pos renamed")) {
        PushNotice("POSUpdate",
                   QStringLiteral(R"({"POSStatus": [{"updateData": %1}]})").arg(PosRecord(pos, "renamed")));
    } else if (change == QLatin1String("pos id on server")) {
        PosDeviceInfo moved = pos;
        moved.idOnRecServer += 1000;
        PushNotice("POSUpdate",
                   QStringLiteral(R"({"POSStatus": [{"updateData": %1}]})").arg(PosRecord(moved, pos.name)));
        probes.push_back({true, pos.hbId, pos.idOnRecServer});
    } else if (change == QLatin1String("pos removed")) {
        QStringList removals;
        for (int at : {0, all.posDevices.size() / 2, all.posDevices.size() - 1}) {
            const PosDeviceInfo& device = all.posDevices.at(at);
            removals << QStringLiteral(R"({"delData": {"id": %1}})").arg(device.id);
            probes.push_back({true, device.hbId, device.idOnRecServer});
        }
        PushNotice("POSUpdate", QStringLiteral(R"({"POSStatus": [%1]})").arg(removals.join(QLatin1Char(','))));
    } else if (change == QLatin1String("pos added")) {
        PosDeviceInfo added = pos;
        added.id = 900000;
        added.idOnRecServer = 77;
        PushNotice("POSUpdate", QStringLiteral(R"({"POSStatus": [{"updateData": %1}]})").arg(PosRecord(added, "new")));
    } else if (change == QLatin1String("pos moved")) {
        PosDeviceInfo moved = pos;
        moved.hbId = pos.hbId == 0 ? 3 : 0;
        moved.idOnRecServer = moved.hbId == 0 ? pos.id : 55;
        PushNotice("POSUpdate",
                   QStringLiteral(R"({"POSStatus": [{"updateData": %1}]})").arg(PosRecord(moved, pos.name)));
        probes.push_back({true, pos.hbId, pos.idOnRecServer});
    } else if (change == QLatin1String("camera added")) {
        SrcItemInfo added = *camera;
        added.id = 900000;
        PushNotice("camUpdate", QStringLiteral(R"({"camRecord": {"updData": {"data": {"cameras": [%1]}}}})")
                                    .arg(CameraRecord(added, "new", 900)));
    }
    QCOMPARE(LookUpEveryDevice(probes), QString());
    QCOMPARE(Devices()->GetIndexBuilds(), builds);

    // What the push changed is what the look-ups give.
    if (change == QLatin1String("camera renamed"))
        QCOMPARE(Devices()->GetCamByRecServerId(camera->ownerHbId, camera->idOnRecServer).name,
                 QStringLiteral("renamed"));
    else if (change == QLatin1String("camera id on server"))
        QCOMPARE(Devices()->GetCamIdByRecServerId(camera->ownerHbId, camera->idOnRecServer + 1000), camera->id);
    else if (change == QLatin1String("pos removed"))
        QCOMPARE(Devices()->GetAllServers().posDevices.size(), all.posDevices.size() - 3);
    else if (change == QLatin1String("pos added"))
        QCOMPARE(Devices()->GetPosDevice(pos.hbId, 900000, 0).name, QStringLiteral("new"));
    else if (change == QLatin1String("pos moved"))
        QCOMPARE(Devices()->GetPosDevice(0, pos.id, 0).hbId, pos.hbId == 0 ? 3 : 0);
}

void TestSrcListIndexes::PushesOfEveryKindKeepLookUpsAndRecords_data()
{
    QTest::addColumn<int>("seed");
    QTest::newRow("rounds of pushes, seed 1") << 1;
    QTest::newRow("rounds of pushes, seed 2") << 2;
    QTest::newRow("rounds of pushes, seed 3") << 3;
}

// Rounds of pushes that rename, renumber, add, remove and move cameras and POS devices (every other
// round only rewriting them where they stand), with the servers' records read and some of them
// kept between the rounds: after each round every look-up
// finds what a walk of the lists finds, each server's record holds its devices as the lists do,
// and a record kept from an earlier round is as it was given.
void TestSrcListIndexes::PushesOfEveryKindKeepLookUpsAndRecords()
{
    QFETCH(int, seed);
    QSignalSpy servers(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone);
    GlobalStore::GetServerList()->SlotLoadSlaveHB();
    QVERIFY(StoreTest::WaitFor([&] { return servers.count() == 1; }));
    QVERIFY(LoadAllDevices());
    std::mt19937 draw{quint32(seed)};
    int nextId = 800000;
    QList<QPair<RecServerSrc, QStringList>> kept;
    const auto namesOf = [](const RecServerSrc& record) {
        QStringList names;
        for (const SrcItemInfo& item : record.cameras)
            names << QStringLiteral("%1 %2").arg(item.id).arg(item.name);
        for (const PosDeviceInfo& device : record.posDevices)
            names << QStringLiteral("pos %1 %2").arg(device.id).arg(device.name);
        return names;
    };
    for (int round = 0; round < 12; ++round) {
        const RecServerSrc& all = Devices()->GetAllServers();
        QStringList cameraPushes;
        QStringList posPushes;
        for (int change = 0; change < 6; ++change) {
            const SrcItemInfo& item = all.cameras.at(int(draw() % all.cameras.size()));
            const PosDeviceInfo& device = all.posDevices.at(int(draw() % all.posDevices.size()));
            const QString name = QStringLiteral("r%1c%2").arg(round).arg(change);
            // Every other round rewrites devices where they stand only.
            const int inPlace[] = {0, 1, 3, 4};
            switch (round % 2 == 0 ? inPlace[draw() % 4] : int(draw() % 8)) {
            case 0:
                cameraPushes << CameraRecord(item, name, IdOnServer(item));
                break;
            case 1:
                cameraPushes << CameraRecord(item, item.name, IdOnServer(item) + 1000 + round);
                break;
            case 2: {
                SrcItemInfo added = item;
                added.id = nextId++;
                cameraPushes << CameraRecord(added, name, 5000 + added.id % 1000);
                break;
            }
            case 3:
                posPushes << QStringLiteral(R"({"updateData": %1})").arg(PosRecord(device, name));
                break;
            case 4: {
                PosDeviceInfo renumbered = device;
                renumbered.idOnRecServer += 1000;
                posPushes << QStringLiteral(R"({"updateData": %1})").arg(PosRecord(renumbered, name));
                break;
            }
            case 5:
                posPushes << QStringLiteral(R"({"delData": {"id": %1}})").arg(device.id);
                break;
            case 6: {
                PosDeviceInfo added = device;
                added.id = nextId++;
                posPushes << QStringLiteral(R"({"updateData": %1})").arg(PosRecord(added, name));
                break;
            }
            default: {
                PosDeviceInfo moved = device;
                moved.hbId = device.hbId == 1 ? 2 : 1;
                posPushes << QStringLiteral(R"({"updateData": %1})").arg(PosRecord(moved, name));
                break;
            }
            }
        }
        for (const QString& camera : qAsConst(cameraPushes))
            PushNotice("camUpdate",
                       QStringLiteral(R"({"camRecord": {"updData": {"data": {"cameras": [%1]}}}})").arg(camera));
        if (!posPushes.isEmpty())
            PushNotice("POSUpdate", QStringLiteral(R"({"POSStatus": [%1]})").arg(posPushes.join(QLatin1Char(','))));
        // Some rounds merge at the window's end, the others at the first read.
        if (round % 3 == 0)
            StoreTest::Settle(2 * UlvoSrcList::kPushMergeMs);
        QCOMPARE(LookUpEveryDevice({}), QString());
        const RecServerSrc& now = Devices()->GetAllServers();
        Devices()->ResetServerSplitRows();
        QList<RecServerSrc> records = Devices()->GetAllRecServerSrcs();
        records << Devices()->GetLocalServerSrc();
        // After a round that only rewrote devices, the records take those alone.
        if (round > 0 && round % 2 == 0)
            QVERIFY2(Devices()->GetServerSplitRows() <= 6,
                     qPrintable(QString::number(Devices()->GetServerSplitRows())));
        for (const RecServerSrc& record : qAsConst(records)) {
            RecServerSrc walked;
            for (const SrcItemInfo& item : now.cameras)
                if (item.ownerHbId == record.hbId)
                    walked.cameras << item;
            for (const PosDeviceInfo& device : now.posDevices)
                if (device.hbId == record.hbId)
                    walked.posDevices << device;
            QCOMPARE(namesOf(record), namesOf(walked));
            if (draw() % 3 == 0)
                kept.append({record, namesOf(record)});
        }
        for (const auto& record : qAsConst(kept))
            QCOMPARE(namesOf(record.first), record.second);
    }
}

void TestSrcListIndexes::RemovalReadsWhatItRemoves_data()
{
    QTest::addColumn<int>("servers");
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("held");
    QTest::newRow("one device") << 4 << 1 << true;
    QTest::newRow("250 devices across the list") << 4 << 250 << true;
    QTest::newRow("50 devices of 40 servers") << 40 << 50 << true;
    QTest::newRow("ids the list does not hold") << 4 << 100 << false;
}

// A removal from a big site's list finds each device by a search under each server and closes
// the list up without reading it: the devices it reads follow the ids, not the list's length.
void TestSrcListIndexes::RemovalReadsWhatItRemoves()
{
    QFETCH(int, servers);
    QFETCH(int, removed);
    QFETCH(bool, held);
    const int count = 100000;
    QList<PosDeviceInfo> devices;
    for (int i = 0; i < count; ++i) {
        PosDeviceInfo device;
        device.hbId = i / (count / servers);
        device.id = 2 * (i + 1);
        devices.append(device);
    }
    devices = SortedUniquePosDevices(devices);
    std::vector<int> ids;
    QSet<int> gone;
    for (int k = 0; k < removed; ++k) {
        const int id = held ? devices.at(int(qint64(k) * 7919 % count)).id : 2 * (count + k) + 1;
        ids.push_back(id);
        gone.insert(id);
    }
    PosMergeCost cost;
    PosListChanges changes;
    const int taken = RemovePosDevicesInPlace(devices, ids, &cost, &changes);

    QCOMPARE(taken, held ? gone.size() : 0);
    QCOMPARE(devices.size(), count - taken);
    QCOMPARE(int(changes.removed.size()), taken);
    for (int i = 0; i < devices.size(); ++i) {
        QVERIFY2(!gone.contains(devices.at(i).id), qPrintable(QString::number(devices.at(i).id)));
        if (i > 0)
            QVERIFY(devices.at(i - 1).hbId < devices.at(i).hbId ||
                    (devices.at(i - 1).hbId == devices.at(i).hbId && devices.at(i - 1).id < devices.at(i).id));
    }
    // A search under each server for each id, a few dozen steps each.
    const qint64 mostRead = qint64(removed) * (servers + 2) * 20 + servers * 20;
    const QByteArray said = QStringLiteral("%1 devices read (at most %2), %3 whole-list passes")
                                .arg(cost.devicesRead)
                                .arg(mostRead)
                                .arg(cost.passes)
                                .toUtf8();
    QVERIFY2(cost.devicesRead <= mostRead, said.constData());
    QCOMPARE(cost.passes, 0);
}

// Removals pushed into the store of a big site read the devices they remove, and leave the
// look-ups' indexes in place.
void TestSrcListIndexes::PushedRemovalsReadWhatTheyRemove()
{
    const int loaded = 100000;
    QVERIFY(StoreTest::Server().Script({{"api", "ULVO.Tarnwatch.Transactions.Device"},
                                        {"method", "Enum"},
                                        {"grow", QJsonObject{{"member", "data"}, {"rows", loaded}}}}));
    Devices()->SlotUpdateDevList();
    QVERIFY(StoreTest::WaitFor([&] { return Devices()->GetAllServers().posDevices.size() == loaded; }, 60000));
    const QList<PosDeviceInfo> before = Devices()->GetAllServers().posDevices;
    // Both indexes built, as the windows' look-ups build them.
    QCOMPARE(Devices()->GetPosDevice(before.first().hbId, before.first().id, 0).id, before.first().id);
    QCOMPARE(Devices()->GetPosDeviceByRecServerId(before.first().hbId, before.first().idOnRecServer).id,
             before.first().id);
    Devices()->ResetIndexBuilds();
    Devices()->ResetPushMergeStats();

    QStringList removals;
    QSet<int> gone;
    for (int k = 0; k < 10; ++k) {
        const int id = before.at(int(qint64(k) * 7919 % loaded)).id;
        removals << QStringLiteral(R"({"delData": {"id": %1}})").arg(id);
        gone.insert(id);
    }
    PushNotice("POSUpdate", QStringLiteral(R"({"POSStatus": [%1]})").arg(removals.join(QLatin1Char(','))));
    const QList<PosDeviceInfo>& after = Devices()->GetAllServers().posDevices;
    QCOMPARE(after.size(), loaded - gone.size());
    for (int k = 0; k < loaded; k += 997) {
        const PosDeviceInfo& device = before.at(k);
        QCOMPARE(Devices()->GetPosDevice(device.hbId, device.id, 0).id, gone.contains(device.id) ? 0 : device.id);
        // Grown devices share ids on their servers: the first of the key is the answer.
        const PosDeviceInfo* first = WalkToPos(after, true, device.hbId, device.idOnRecServer);
        QCOMPARE(Devices()->GetPosDeviceByRecServerId(device.hbId, device.idOnRecServer).id, first ? first->id : 0);
    }
    for (int id : qAsConst(gone))
        QCOMPARE(Devices()->GetPosDevice(0, id, 0).id, 0);
    const qint64 read = Devices()->GetPushMergeStats().posDevicesRead;
    QVERIFY2(read > 0 && read <= 10 * 20 * 8, qPrintable(QStringLiteral("%1 devices read").arg(read)));
    QCOMPARE(Devices()->GetIndexBuilds(), 0);
}

QObject* MakeSrcListIndexTests()
{
    return new TestSrcListIndexes;
}

#include "TestSrcListIndexes.moc"
