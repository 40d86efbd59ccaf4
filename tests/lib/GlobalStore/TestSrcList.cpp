// The device records and the source list: full loads, pushes, groups and mounts, lookups.
#include "StoreTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/CameraListMerge.h"
#include "lib/GlobalStore/CameraPushRead.h"
#include "lib/GlobalStore/GroupMountRead.h"
#include "lib/GlobalStore/UlvoCameraListIndex.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/GlobalStoreAccess.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/SliceReading.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "lib/Utils/DisplayText.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

using namespace StoreTest;

namespace {
// A list of the largest site's size, made by the test server and read under the sanitizer: about
// 30 s on a quiet core, well over a minute on two cores shared with another suite.
constexpr int kSiteListLoadMs = 240000;
UlvoSrcList* Src()
{
    return GlobalStore::GetSrcList();
}

bool LoadDevices()
{
    QSignalSpy loaded(Src(), &UlvoSrcList::SigDeviceLoaded);
    Src()->SlotUpdateDevList();
    // The POS request is not part of the group: wait for it too.
    return WaitFor([&] { return loaded.count() > 0 && Src()->GetAllServers().posDevices.size() > 0; });
}

bool LoadGroups()
{
    QSignalSpy loaded(Src(), &UlvoSrcList::SigGrpMntListLoaded);
    Src()->SlotUpdateGrpAndMntList();
    return WaitFor([&] { return loaded.count() > 0; });
}

void Push(const QString& name, const QString& body)
{
    WebSocketNotifier::Instance()->DispatchMessage(J(QStringLiteral("{\"%1\": %2}").arg(name, body)));
}

QList<int> Ids(const QList<SrcItemInfo>& list)
{
    QList<int> ids;
    for (const SrcItemInfo& item : list)
        ids << item.id;
    return ids;
}

// The merge one walk per step: what the one-pass merge must match. A camera listed already on
// the same server is overwritten where it stands; a new one, or one that moved to another
// server (out of its old place), goes before the first entry ordered after it.
void ReferenceInsert(QList<SrcItemInfo>& list, const SrcItemInfo& item)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).id != item.id)
            continue;
        if (list.at(i).ownerHbId == item.ownerHbId) {
            list[i] = item;
            return;
        }
        list.removeAt(i);
        break;
    }
    for (int i = 0; i < list.size(); ++i) {
        const SrcItemInfo& e = list.at(i);
        if (item.ownerHbId < e.ownerHbId || (item.ownerHbId == e.ownerHbId && item.id < e.id)) {
            list.insert(i, item);
            return;
        }
    }
    list.append(item);
}

void ReferenceRemove(QList<SrcItemInfo>& list, int id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id) {
            list.removeAt(i);
            return;
        }
    }
}

void ReferenceMerge(const Json::Value& data, bool replace, const QString& suffix, CameraLists& lists)
{
    if (replace)
        lists = CameraLists();
    for (const Json::Value& element : data["cameras"]) {
        const bool unrecognized = GetJsonBool(element, "isStatusUnrecognized", true);
        if (unrecognized && replace)
            continue;
        SrcItemInfo item;
        FillCameraItem(item, element);
        if (unrecognized) {
            ReferenceRemove(lists.cameras, item.id);
            ReferenceRemove(lists.deleted, item.id);
        } else if (item.deleted) {
            if (replace) {
                lists.deleted.append(item);
            } else {
                ReferenceRemove(lists.cameras, item.id);
                ReferenceInsert(lists.deleted, item);
            }
        } else if (replace) {
            lists.cameras.append(item);
        } else {
            ReferenceInsert(lists.cameras, item);
        }
    }
    for (const Json::Value& element : data["delcam"]) {
        const bool unrecognized = GetJsonBool(element, "isStatusUnrecognized", true);
        if (unrecognized && replace)
            continue;
        SrcItemInfo item;
        FillCameraItem(item, element);
        item.name += suffix;
        if (unrecognized)
            ReferenceRemove(lists.deleted, item.id);
        else
            ReferenceInsert(lists.deleted, item);
    }
}

QString Shown(const QList<SrcItemInfo>& list)
{
    QStringList out;
    for (const SrcItemInfo& item : list)
        out << QStringLiteral("%1/%2:%3").arg(item.ownerHbId).arg(item.id).arg(item.name);
    return out.join(' ');
}

// A camera element of a generated reply or push: the owner follows from the id, as on a site.
Json::Value Camera(int id, const char* name, bool deleted, bool recognised = true)
{
    Json::Value camera(Json::objectValue);
    camera["id"] = id;
    camera["ownerHbId"] = id % 3;
    camera["camIdOnRecServer"] = id;
    camera["name"] = name;
    camera["deleted"] = deleted;
    camera["isStatusUnrecognized"] = !recognised;
    return camera;
}

QString CamArray(const QString& elements)
{
    return QStringLiteral(R"({"camRecord": {"updData": {"data": {"cameras": [%1]}}}})").arg(elements);
}

// A camUpdate push as the reference applies it: its update part merged, then its removal part,
// the ids the lists lack noted (live list first) in missing.
void ReferencePush(const Json::Value& message, const QString& suffix, CameraLists& lists, QList<int>& missing)
{
    const Json::Value& record = message["camRecord"];
    if (record.isMember("updData"))
        ReferenceMerge(record["updData"]["data"], false, suffix, lists);
    for (const Json::Value& element : record["delData"]["data"]) {
        const int id = element["id"].asInt();
        for (QList<SrcItemInfo>* list : {&lists.cameras, &lists.deleted}) {
            const int before = list->size();
            ReferenceRemove(*list, id);
            if (list->size() == before)
                missing << id;
        }
    }
}

// A site's camera list (owner and order as given) as reply data.
QByteArray SiteCameras(const QList<QPair<int, int>>& ownersAndIds, int deletedFrom = 0)
{
    Json::Value data(Json::objectValue);
    for (const auto& camera : ownersAndIds) {
        Json::Value element = Camera(camera.second, "site", deletedFrom > 0 && camera.second >= deletedFrom);
        element["ownerHbId"] = camera.first;
        data["cameras"].append(element);
    }
    data["delcam"] = Json::Value(Json::arrayValue);
    return QByteArray::fromStdString(JsonToString(data, true));
}

// Pushes of a storm: each a camera update (its status, at times deleted, unrecognised or of
// another server), a camera of delcam, or a removal, drawn from ids in [first, last].
QList<QByteArray> StormPushes(quint32 seed, int count, int first, int last, bool moves)
{
    QRandomGenerator random(seed);
    QList<QByteArray> pushes;
    for (int i = 0; i < count; ++i) {
        const int id = first + int(random.bounded(quint32(last - first + 1)));
        const int kind = int(random.bounded(20u));
        Json::Value message(Json::objectValue);
        Json::Value& record = message["camRecord"];
        if (kind == 0) {
            record["delData"]["data"].append(Json::Value(Json::objectValue))["id"] = id;
        } else if (kind == 1) {
            Json::Value camera = Camera(id, "pushed old", true, random.bounded(4u) != 0);
            record["updData"]["data"]["delcam"].append(camera);
        } else {
            Json::Value camera = Camera(id, kind == 2 ? "pushed deleted" : "pushed", kind == 2, kind != 3);
            camera["camStatus"] = i;
            if (moves && kind == 4)
                camera["ownerHbId"] = int(random.bounded(4u));
            record["updData"]["data"]["cameras"].append(camera);
        }
        pushes << QByteArray::fromStdString(JsonToString(message, true));
    }
    return pushes;
}

// A small site whose cameras the pushes of a row rename, move and delete: its cameras as the
// server lists them (in id order, or by server), its deleted ones and its groups. Edit applies
// one change as the server would and gives the push that follows it; Reply and Groups are what a
// fresh load of the site reads.
class EditedSite
{
public:
    explicit EditedSite(bool byServer) : m_byServer(byServer)
    {
        for (int id = 1; id <= 12; ++id)
            m_cameras.append(Record(id, id % 3, 10 + id, QStringLiteral("Camera %1").arg(id)));
        for (int id : {20, 21}) {
            QJsonObject old = Record(id, id % 3, 10 + id, QStringLiteral("Old %1").arg(id));
            old["deleted"] = true;
            m_delcam.append(old);
        }
        m_groups = {{1, {1, 4, 7}}, {2, {2, 5, 8}}, {3, {3}}};
    }

    // "rename <id> <name...>", "move <id> <server>", "group <id> <group>" (out of its groups into
    // that one), "delete <id>" (gone from the site), "mark <id>" (kept as a deleted camera).
    // The camUpdate push that follows the change; false when the edit names no camera.
    bool Edit(const QString& edit, QByteArray& push)
    {
        const QStringList words = edit.split(QLatin1Char(' '));
        const QString verb = words.value(0);
        const int at = IndexOf(words.value(1).toInt());
        const bool oneWord = verb == QLatin1String("delete") || verb == QLatin1String("mark");
        if (at < 0 || words.size() < (oneWord ? 2 : 3))
            return false;
        QJsonObject camera = m_cameras.at(at).toObject();
        if (verb == QLatin1String("delete")) {
            m_cameras.removeAt(at);
            for (QList<int>& members : m_groups)
                members.removeAll(camera["id"].toInt());
            push = QStringLiteral(R"({"camRecord": {"delData": {"data": [{"id": %1}]}}})")
                       .arg(camera["id"].toInt())
                       .toUtf8();
            return true;
        }
        if (verb == QLatin1String("rename")) {
            camera["name"] = QStringList(words.mid(2)).join(QLatin1Char(' '));
        } else if (verb == QLatin1String("move")) {
            camera["ownerHbId"] = words.at(2).toInt();
            camera["camIdOnRecServer"] = 100 + camera["id"].toInt();
        } else if (verb == QLatin1String("group")) {
            for (QList<int>& members : m_groups)
                members.removeAll(camera["id"].toInt());
            m_groups[words.at(2).toInt()].append(camera["id"].toInt());
        } else if (verb == QLatin1String("mark")) {
            camera["deleted"] = true;
            camera["camStatus"] = 2;
            for (QList<int>& members : m_groups)
                members.removeAll(camera["id"].toInt());
        } else {
            return false;
        }
        m_cameras[at] = camera;
        const QJsonObject message{
            {"camRecord",
             QJsonObject{{"updData", QJsonObject{{"data", QJsonObject{{"cameras", QJsonArray{camera}}}}}}}}};
        push = QJsonDocument(message).toJson(QJsonDocument::Compact);
        return true;
    }

    QJsonObject Reply() const
    {
        QList<QJsonObject> cameras;
        for (const QJsonValue& camera : m_cameras)
            cameras << camera.toObject();
        if (m_byServer)
            std::stable_sort(cameras.begin(), cameras.end(), [](const QJsonObject& a, const QJsonObject& b) {
                return a["ownerHbId"].toInt() < b["ownerHbId"].toInt();
            });
        QJsonArray listed;
        for (const QJsonObject& camera : cameras)
            listed.append(camera);
        return QJsonObject{{"total", listed.size()}, {"cameras", listed}, {"delcam", m_delcam}};
    }

    QJsonObject Groups() const
    {
        QJsonArray groups;
        for (auto group = m_groups.constBegin(); group != m_groups.constEnd(); ++group) {
            QJsonArray members;
            for (int id : group.value()) {
                const QJsonObject camera = m_cameras.at(IndexOf(id)).toObject();
                members.append(QJsonObject{{"id", id},
                                           {"hbId", camera["ownerHbId"]},
                                           {"camIdOnRecServer", camera["camIdOnRecServer"]},
                                           {"name", camera["name"]},
                                           {"ip", camera["host"]},
                                           {"privilege", 3}});
            }
            groups.append(QJsonObject{{"id", group.key()},
                                      {"hbId", 0},
                                      {"name", QStringLiteral("Group %1").arg(group.key())},
                                      {"camList", members}});
        }
        return QJsonObject{{"camGroup", QJsonObject{{"total", groups.size()}, {"data", groups}}},
                           {"eventmount", QJsonArray()}};
    }

private:
    static QJsonObject Record(int id, int owner, int idOnServer, const QString& name)
    {
        return QJsonObject{{"id", id},
                           {"ownerHbId", owner},
                           {"camIdOnRecServer", owner == 0 ? id : idOnServer},
                           {"name", name},
                           {"host", QStringLiteral("127.0.3.%1").arg(id)},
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
                           {"channel_id", "1"}};
    }
    int IndexOf(int id) const
    {
        for (int i = 0; i < m_cameras.size(); ++i)
            if (m_cameras.at(i).toObject()["id"].toInt() == id)
                return i;
        return -1;
    }

    bool m_byServer;
    QJsonArray m_cameras;
    QJsonArray m_delcam;
    QMap<int, QList<int>> m_groups;
};

// Every member of an entry the windows read, for comparing a store with another entry by entry.
QString Described(const SrcItemInfo& item)
{
    return QStringLiteral("%1 on %2 as %3: \"%4\" %5:%6 %7 %8 %9 %10 ch %11 status %12%13 priv %14 type %15 ports %16")
        .arg(item.id)
        .arg(item.ownerHbId)
        .arg(item.idOnRecServer)
        .arg(item.name, item.host)
        .arg(item.port)
        .arg(item.vendor, item.model, item.firmware, item.folder, item.channelId)
        .arg(item.camStatus)
        .arg(item.deleted ? QStringLiteral(" deleted") : QString())
        .arg(item.privilege)
        .arg(item.deviceType)
        .arg(item.ioPorts.size());
}

QStringList Described(QList<SrcItemInfo> list, bool byId = false)
{
    if (byId)
        std::stable_sort(list.begin(), list.end(),
                         [](const SrcItemInfo& a, const SrcItemInfo& b) { return a.id < b.id; });
    QStringList out;
    for (const SrcItemInfo& item : list)
        out << Described(item);
    return out;
}

// What the store holds of the cameras and groups, as the windows read it: the live cameras, the
// deleted ones, the logged-in server's own, and each group's members. A list the server sorts
// by server stays so in the store, entry by entry; one in another order (a camera moved to
// another server or pushed as deleted takes its sorted place, a full load the reply's) is
// compared by id.
QStringList StoreAsRead(bool sorted)
{
    const RecServerSrc& all = Src()->GetAllServers();
    QStringList out = Described(all.cameras, !sorted);
    out << QStringLiteral("-- deleted") << Described(all.deletedCameras, true);
    out << QStringLiteral("-- local server") << Described(Src()->GetLocalServerSrc().cameras, !sorted);
    for (int i = 0; i < Src()->GetGroupCount(); ++i) {
        const RecServerSrc& group = Src()->GetGroupAt(i);
        out << QStringLiteral("-- group %1 %2").arg(group.id).arg(group.name);
        for (const SrcItemInfo& member : group.cameras)
            out << QStringLiteral("%1 on %2 as %3: %4")
                       .arg(member.id)
                       .arg(member.ownerHbId)
                       .arg(member.idOnRecServer)
                       .arg(member.name);
    }
    return out;
}
} // namespace

class TestSrcList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void CameraReader_data();
    void CameraReader();
    void PortsAndPairing();
    void PosReader();
    void KeyAndEquality();

    void MergeMatchesStepByStep_data();
    void MergeMatchesStepByStep();
    void PushesMergedTogetherMatchOneByOne_data();
    void PushesMergedTogetherMatchOneByOne();
    void StormMergedPerWindowAndReadWhole_data();
    void StormMergedPerWindowAndReadWhole();
    void FullListReadFromItsText_data();
    void FullListReadFromItsText();
    void CameraListPastItsBoundIsRefused();
    void StoreListPastItsBoundRefusedWhileItArrives_data();
    void StoreListPastItsBoundRefusedWhileItArrives();
    void NoListReadOnceTheClientEnds();
    void FullLoadFollowsTheFixture();
    void FullLoadDropsUnrecognised_data();
    void FullLoadDropsUnrecognised();
    void LongTextsOfListsReadFromTheirTextCut_data();
    void LongTextsOfListsReadFromTheirTextCut();
    void FailedLoadKeepsLists();
    void ClearDropsLateReplies();
    void ClearLeavesTheFreeToThePool_data();
    void ClearLeavesTheFreeToThePool();
    void LoginAfterAClearWithWorkPending_data();
    void LoginAfterAClearWithWorkPending();
    void IdentityConversions();
    void SourcesByServer();
    void ServerSourcesSplitOnceAfterAChange_data();
    void ServerSourcesSplitOnceAfterAChange();
    void ServerSourcesShareThePosRules();
    void GroupsAndMounts();
    void GroupReplyWithoutGroups();
    void GroupMembersKeptOnceInOnePass_data();
    void GroupMembersKeptOnceInOnePass();
    void GroupReplyPastItsBoundIsRefused();
    void CamGroupNamedByItsOwnId();
    void MountAvailabilityChanges();
    void PushUpdatesInsertSorted();
    void PushesLeaveWhatAFreshLoadReads_data();
    void PushesLeaveWhatAFreshLoadReads();
    void LookupsByIdCostAStepEach_data();
    void LookupsByIdCostAStepEach();
    void PushMarksDeleted();
    void PushDeletesAndLogsMissing();
    void PushWithBadDeletePart();
    void PushRuleRefusesUpdate();
    void PosPushes();
    void PosListOfTheBiggestSiteLoads();
    void PosPushStormKeepsTheBound();
    void PosMergeOfSortedLists_data();
    void PosMergeOfSortedLists();
    void PosMergeCostsWhatItChanges_data();
    void PosMergeCostsWhatItChanges();
    void FullPosReloadReplacesTheList_data();
    void FullPosReloadReplacesTheList();
    void SlicesEndBeforeAFailurePasses_data();
    void SlicesEndBeforeAFailurePasses();
    void LongPosReplyKeepsEveryDevice_data();
    void LongPosReplyKeepsEveryDevice();
    void ReloadOrderOnServerChange();
    void OutOfRangeMemberReadsAsItsDefault();
};

void TestSrcList::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
    GlobalStore::ConnectSignals();
}

void TestSrcList::init()
{
    QVERIFY(ResetServer());
    GlobalStore::ClearAll();
    QVERIFY(Start());
}

void TestSrcList::CameraReader_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("expected"); // id|idOnRecServer|ownerHbId|channelId|name
    QTest::newRow("owner 0 ignores the server id") << R"({"id": 5, "ownerHbId": 0, "camIdOnRecServer": 7})"
                                                   << "5|5|0|1|";
    QTest::newRow("recording server camera") << R"({"id": 5, "ownerHbId": 2, "camIdOnRecServer": 7, "name": "a"})"
                                             << "5|7|2|1|a";
    QTest::newRow("id as text reads 0") << R"({"id": "12", "channel_id": "3"})"
                                        << "0|0|0|3|";
    QTest::newRow("not an object") << R"([1, 2])"
                                   << "0|0|0|1|";
}

void TestSrcList::CameraReader()
{
    QFETCH(QString, camera);
    QFETCH(QString, expected);
    SrcItemInfo item;
    FillCameraItem(item, J(camera));
    QCOMPARE(QStringList({QString::number(item.id), QString::number(item.idOnRecServer),
                          QString::number(item.ownerHbId), item.channelId, item.name})
                 .join('|'),
             expected);
    QCOMPARE(item.camStatus, 0);
    QCOMPARE(item.privilege, 3);

    SrcItemInfo member;
    FillMountItem(member, J(R"({"id": 9, "camIdOnRecServer": 4})"));
    QCOMPARE(member.ownerHbId, -1);
    QCOMPARE(member.idOnRecServer, 4);
    QCOMPARE(member.channelId, QString());
}

void TestSrcList::PortsAndPairing()
{
    const Json::Value device = J(R"({"io_list": [{"idx": 1, "name": "b", "io_type": 1}, {"name": "no idx"},
                                                 {"idx": 5}],
                                     "io_port_pairing": [{}, {"blEnablePairing": true, "cam_id": 42}]})");
    const QList<IOPortInfo> ports = ReadIOPortList(device);
    QCOMPARE(ports.size(), 3);
    QCOMPARE(ports.at(0).pairedCamId, 42);
    QVERIFY(ports.at(0).enablePairing);
    QCOMPARE(ports.at(1).idx, -1);
    QCOMPARE(ports.at(1).pairedCamId, 0);
    QCOMPARE(ports.at(2).pairedCamId, 0); // no pairing element 5
    QVERIFY(ReadIOPortList(J(R"({"name": "x"})")).isEmpty());
}

void TestSrcList::PosReader()
{
    PosDeviceInfo device;
    FillPosDevice(device, J(R"({"id": 3, "hb_id": 2, "id_on_rec_server": 8, "osd_keep_seconds": 4})"));
    QCOMPARE(device.encoding, QString("UTF-8"));
    QCOMPARE(device.status, 3);
    QCOMPARE(device.connection.baudrate, 9600);
    QCOMPARE(device.idOnRecServer, 8);
    QCOMPARE(device.pairedCamHbId, 2);
    QCOMPARE(device.osdInfo.keepMs, 4000);
    QCOMPARE(device.osdInfo.fontColor, QString("#FFFFFF"));
    PosDeviceInfo same;
    FillPosDevice(same, J(R"({"id": 3, "name": "other"})"));
    QVERIFY(device == same);
    QCOMPARE(same.idOnRecServer, 3);
}

void TestSrcList::KeyAndEquality()
{
    SrcItemInfo item;
    item.ownerHbId = 0;
    item.id = 3;
    QCOMPARE(item.GetKey(), QString("0_3"));
    SrcItemInfo other = item;
    other.aux1 = 9;
    other.ioPorts.append(IOPortInfo());
    QVERIFY(item.Equals(other));
    other.camStatus = 4;
    QVERIFY(!item.Equals(other));
}

void TestSrcList::MergeMatchesStepByStep_data()
{
    // A full load (which a push then edits) and a push, as reply data; the lists the push
    // starts from are those of the full load.
    QTest::addColumn<QByteArray>("load");
    QTest::addColumn<QByteArray>("push");
    QRandomGenerator random(81);
    const auto text = [](const Json::Value& value) { return QByteArray::fromStdString(JsonToString(value, true)); };
    const auto shuffled = [&random](int count, int first) {
        QList<int> ids;
        for (int i = 0; i < count; ++i)
            ids << first + i;
        std::shuffle(ids.begin(), ids.end(), std::mt19937(random.generate()));
        return ids;
    };

    Json::Value few(Json::objectValue);
    few["cameras"].append(Camera(5, "five", false));
    few["cameras"].append(Camera(9, "nine", true));
    few["delcam"].append(Camera(7, "seven", true));
    few["delcam"].append(Camera(2, "two", true));
    few["delcam"].append(Camera(9, "nine again", true));
    QTest::newRow("few deleted cameras placed and overwritten") << text(few) << QByteArray();

    // Deleted cameras of "cameras" in reply order (not sorted), then many "delcam" ones.
    Json::Value many(Json::objectValue);
    for (int id : shuffled(30, 100))
        many["cameras"].append(Camera(id, "listed", id % 2 == 0));
    for (int id : shuffled(300, 120))
        many["delcam"].append(Camera(id, "gone", true, id % 17 != 0));
    many["delcam"].append(Camera(150, "gone twice", true));
    QTest::newRow("many deleted cameras into an unsorted list") << text(many) << QByteArray();

    // Long enough to be read in slices side by side: the rows dealt out in reply order, each
    // list's own, with unrecognised ones left out wherever they fall.
    Json::Value site(Json::objectValue);
    for (int id : shuffled(3000, 1))
        site["cameras"].append(Camera(id, "site", id % 7 == 0, id % 11 != 0));
    for (int id : shuffled(1500, 5000))
        site["delcam"].append(Camera(id, "site gone", true, id % 13 != 0));
    site["delcam"].append(Camera(5100, "site gone twice", true));
    QTest::newRow("a site's cameras read in slices") << text(site) << QByteArray();

    // Listed by (server, id), as a site may list them, and by id alone, as another may.
    QList<int> byServer;
    for (int id = 1; id <= 200; ++id)
        byServer << id * 2;
    std::stable_sort(byServer.begin(), byServer.end(), [](int a, int b) { return a % 3 < b % 3; });
    Json::Value sorted(Json::objectValue);
    Json::Value byId(Json::objectValue);
    for (int id : byServer)
        sorted["cameras"].append(Camera(id, "cam", id % 10 == 0));
    for (int id = 1; id <= 200; ++id)
        byId["cameras"].append(Camera(id * 2, "cam", id % 5 == 0));
    for (int id = 1; id <= 50; ++id) {
        sorted["delcam"].append(Camera(1000 + id, "old", true));
        byId["delcam"].append(Camera(1000 + id, "old", true));
    }
    Json::Value push(Json::objectValue);
    for (int id : shuffled(60, 150)) {
        const int kind = id % 4;
        push["cameras"].append(Camera(id, kind == 0 ? "pushed deleted" : "pushed", kind == 0, kind != 3));
    }
    push["cameras"].append(Camera(160, "back", false));
    for (int id : shuffled(30, 1030))
        push["delcam"].append(Camera(id, "pushed old", true, id % 3 != 0));
    QTest::newRow("push of many steps on sorted lists") << text(sorted) << text(push);
    QTest::newRow("push of many steps on lists in id order") << text(byId) << text(push);

    Json::Value small(Json::objectValue);
    small["cameras"].append(Camera(11, "new", false));
    small["cameras"].append(Camera(20, "now deleted", true));
    small["delcam"].append(Camera(1001, "not recognised", true, false));
    QTest::newRow("push of a few steps") << text(sorted) << text(small);
}

void TestSrcList::MergeMatchesStepByStep()
{
    QFETCH(QByteArray, load);
    QFETCH(QByteArray, push);
    const QString suffix = QStringLiteral(" (deleted)");
    CameraLists merged;
    CameraLists expected;
    MergeCameraList(J(load), true, suffix, merged);
    ReferenceMerge(J(load), true, suffix, expected);
    QCOMPARE(Shown(merged.cameras), Shown(expected.cameras));
    QCOMPARE(Shown(merged.deleted), Shown(expected.deleted));
    if (push.isEmpty())
        return;
    MergeCameraList(J(push), false, suffix, merged);
    ReferenceMerge(J(push), false, suffix, expected);
    QCOMPARE(Shown(merged.cameras), Shown(expected.cameras));
    QCOMPARE(Shown(merged.deleted), Shown(expected.deleted));
}

void TestSrcList::PushesMergedTogetherMatchOneByOne_data()
{
    // A full load, the pushes, and how many of them each merge takes at once (the last size
    // repeats): the lists and the cameras reported missing must be those of one push after another.
    QTest::addColumn<QByteArray>("load");
    QTest::addColumn<QList<QByteArray>>("pushes");
    QTest::addColumn<QList<int>>("windows");
    QList<QPair<int, int>> sorted, interleaved, byId;
    for (int id = 1; id <= 600; ++id) {
        sorted << qMakePair((id - 1) / 150, id);
        interleaved << qMakePair(id % 8, id); // the servers' cameras in turn, as a site lists them
    }
    for (int id = 600; id >= 1; --id)
        byId << qMakePair(0, id);
    const QList<QByteArray> storm = StormPushes(7, 400, 1, 700, false);
    QTest::newRow("storm on a list sorted by server, merged in windows")
        << SiteCameras(sorted, 590) << storm << QList<int>{1, 1, 1, 60};
    QTest::newRow("storm on a list of the servers in turn, merged in windows")
        << SiteCameras(interleaved, 590) << storm << QList<int>{1, 1, 1, 60};
    QTest::newRow("storm on a list in falling order, merged in windows")
        << SiteCameras(byId) << storm << QList<int>{1, 1, 1, 60};
    QTest::newRow("storm merged all at once") << SiteCameras(interleaved) << storm << QList<int>{400};
    QTest::newRow("storm merged push by push") << SiteCameras(interleaved) << storm << QList<int>{1};
    QTest::newRow("cameras moving between servers")
        << SiteCameras(sorted) << StormPushes(11, 300, 1, 620, true) << QList<int>{2, 40};
    // A few at a time: the changes shift the list in place.
    QTest::newRow("few steps a window") << SiteCameras(interleaved) << StormPushes(13, 60, 1, 650, true)
                                        << QList<int>{3};
    // Status changes only: each overwrites its camera where it is.
    QList<QByteArray> changes;
    for (int i = 0; i < 200; ++i)
        changes << CamArray(QStringLiteral(R"({"id": %1, "ownerHbId": %2, "name": "on", "camStatus": %3,
                                               "isStatusUnrecognized": false})")
                                .arg(1 + i * 7 % 600)
                                .arg((i * 7 % 600) / 150)
                                .arg(i))
                       .toUtf8();
    QTest::newRow("status changes in place") << SiteCameras(sorted) << changes << QList<int>{50};
    // An id listed twice: the first entry is the one each step finds.
    QList<QPair<int, int>> twice = sorted.mid(0, 50);
    twice << qMakePair(0, 10) << qMakePair(3, 20);
    QTest::newRow("ids listed twice") << SiteCameras(twice) << StormPushes(17, 80, 5, 25, true) << QList<int>{1, 30};
    QTest::newRow("removals of cameras never listed")
        << SiteCameras(sorted.mid(0, 20))
        << QList<QByteArray>{R"({"camRecord": {"delData": {"data": [{"id": 900}, {"id": 3}, {"id": 901}]}}})",
                             R"({"camRecord": {"delData": {"data": [{"id": 3}]}}})"}
        << QList<int>{2};
}

void TestSrcList::PushesMergedTogetherMatchOneByOne()
{
    QFETCH(QByteArray, load);
    QFETCH(QList<QByteArray>, pushes);
    QFETCH(QList<int>, windows);
    const QString suffix = QStringLiteral(" (deleted)");
    CameraLists merged;
    MergeCameraList(J(load), true, suffix, merged);
    CameraLists expected = merged;
    QList<int> expectedMissing;
    for (const QByteArray& push : pushes)
        ReferencePush(J(push), suffix, expected, expectedMissing);

    UlvoCameraListIndex live;
    UlvoCameraListIndex deleted;
    QList<int> missing;
    int removalOrder = 0;
    int next = 0;
    for (int window = 0; next < pushes.size(); ++window) {
        CameraPushSteps steps;
        CameraPushNotice notice;
        for (int i = 0; i < windows.at(qMin(window, windows.size() - 1)) && next < pushes.size(); ++i)
            ReadCameraPush(J(pushes.at(next++)), suffix, removalOrder, steps, notice);
        std::vector<std::pair<int, int>> lacking;
        live.Merge(merged.cameras, steps.live, &lacking);
        deleted.Merge(merged.deleted, steps.deleted, &lacking);
        std::sort(lacking.begin(), lacking.end());
        for (const auto& camera : lacking)
            missing << camera.second;
    }
    QCOMPARE(Shown(merged.cameras), Shown(expected.cameras));
    QCOMPARE(Shown(merged.deleted), Shown(expected.deleted));
    QCOMPARE(missing, expectedMissing);
    // The index follows the lists it merged into.
    for (int i = 0; i < merged.cameras.size(); ++i)
        QCOMPARE(live.FirstOf(merged.cameras.at(i).id), Ids(merged.cameras).indexOf(merged.cameras.at(i).id));
}

void TestSrcList::StormMergedPerWindowAndReadWhole_data()
{
    // How long the pushes are spread over (0: all at once, the store read right after).
    QTest::addColumn<int>("spreadMs");
    QTest::newRow("a thousand pushes in a second") << 1000;
    QTest::newRow("a thousand pushes at once, then a read") << 0;
}

void TestSrcList::StormMergedPerWindowAndReadWhole()
{
    QFETCH(int, spreadMs);
    QVERIFY(LoadDevices());
    const QList<SrcItemInfo>& list = Src()->GetAllServers().cameras;
    const int cameras = list.size();
    // A camera past the middle whose sorted place is where it is listed (no entry before it
    // ordered after it): every push for it overwrites it there.
    QPair<int, int> largest(INT_MIN, INT_MIN);
    int at = -1;
    for (int i = 0; i < cameras && at < 0; ++i) {
        const QPair<int, int> key(list.at(i).ownerHbId, list.at(i).id);
        if (i >= cameras / 2 && !(key < largest))
            at = i;
        largest = qMax(largest, key);
    }
    QVERIFY(at >= 0);
    const SrcItemInfo kept = list.at(at);
    Settle(2 * UlvoSrcList::kPushMergeMs);
    Src()->ResetPushMergeStats();
    QList<int> heard;
    int notices = 0;
    QObject context;
    connect(Src(), &UlvoSrcList::SigCamerasPushed, &context, [&](const CameraPushNotice& notice) {
        ++notices;
        for (const Json::Value& camera : notice.cameras)
            heard << camera["camStatus"].asInt();
    });
    QElapsedTimer clock;
    clock.start();
    QList<int> pushed;
    for (int i = 0; i < 1000; ++i) {
        Push("camUpdate", CamArray(QStringLiteral(R"({"id": %1, "ownerHbId": %2, "camIdOnRecServer": %3,
                                                   "name": "%4", "camStatus": %5, "isStatusUnrecognized": false})")
                                       .arg(kept.id)
                                       .arg(kept.ownerHbId)
                                       .arg(kept.idOnRecServer)
                                       .arg(kept.name)
                                       .arg(i)));
        pushed << i;
        while (spreadMs > 0 && clock.elapsed() < (i + 1) * spreadMs / 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    // A read sees every push taken, merged or not.
    QCOMPARE(Src()->GetCam(kept.id).camStatus, 999);
    const qint64 spent = clock.elapsed();
    Settle(2 * UlvoSrcList::kPushMergeMs);
    const UlvoSrcList::PushMergeStats stats = Src()->GetPushMergeStats();
    // A few at once, then one merge a window, and one more for the read.
    const int allowed = UlvoCoalescedRun::kPushRunsAtOnce + int(spent / UlvoSrcList::kPushMergeMs) + 2;
    const QByteArray said = QStringLiteral("%1 pushes, %2 merges in %3 ms, %4 rows, %5 passes over %6 cameras")
                                .arg(stats.pushes)
                                .arg(stats.merges)
                                .arg(spent)
                                .arg(stats.rows)
                                .arg(stats.passes)
                                .arg(cameras)
                                .toUtf8();
    QCOMPARE(stats.pushes, 1000);
    QVERIFY2(stats.merges <= allowed, said.constData());
    // Each push overwrites the camera where it is; one index built, no list rebuilt.
    QVERIFY2(stats.passes <= 1, said.constData());
    QVERIFY2(stats.rows <= 2 * 1000 + cameras, said.constData());
    // The windows heard every push, in order, in a notice per merge.
    QCOMPARE(heard, pushed);
    QVERIFY2(notices <= allowed, said.constData());
}

void TestSrcList::FullListReadFromItsText_data()
{
    // A camera-list reply's text: the cameras it gives (-1: the load fails, the lists stay).
    // Texts of another shape than the plain one are parsed whole, as they always were.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("live");
    QTest::addColumn<int>("deleted");
    const QByteArray a = R"({"id": 1, "name": "a", "isStatusUnrecognized": false})";
    const QByteArray b = R"({"id": 2, "ownerHbId": 1, "camIdOnRecServer": 2, "name": "b", "deleted": true,
                             "isStatusUnrecognized": false})";
    const QByteArray c = R"({"id": 3, "name": "c", "deleted": true, "isStatusUnrecognized": false})";
    QTest::newRow("plain") << ("{\"success\": true, \"data\": {\"cameras\": [" + a + ", " + b + "], \"delcam\": [" + c +
                               "]}}")
                           << 1 << 2;
    QTest::newRow("with a comment") << ("{\"success\": true, \"data\": {\"cameras\": [" + a + " /* one */]}}") << 1
                                    << 0;
    QTest::newRow("cameras named twice") << ("{\"data\": {\"cameras\": [" + a + ", " + b + "], \"cameras\": [" + c +
                                             "]}}")
                                         << 0 << 1;
    QTest::newRow("a camera that does not parse")
        << ("{\"success\": true, \"data\": {\"cameras\": [" + a + ", {\"id\": 4, \"name\": }]}}") << -1 << -1;
    QTest::newRow("a failure") << QByteArray(R"({"success": false, "error": {"code": 117}, "data": {"cameras": []}})")
                               << -1 << -1;
}

void TestSrcList::FullListReadFromItsText()
{
    QFETCH(QByteArray, body);
    QFETCH(int, live);
    QFETCH(int, deleted);
    QVERIFY(LoadDevices());
    const int cameras = Src()->GetAllServers().cameras.size();
    const int gone = Src()->GetAllServers().deletedCameras.size();
    QVERIFY(Server().AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.Camera"},
                                            {"method", "List"},
                                            {"body", QString::fromUtf8(body)},
                                            {"content_type", "application/json"}}));
    QSignalSpy loaded(Src(), &UlvoSrcList::SigDeviceLoaded);
    Src()->SlotUpdateDevList();
    QVERIFY(WaitFor([&] { return loaded.count() == 1; }));
    QCOMPARE(Src()->GetAllServers().cameras.size(), live < 0 ? cameras : live);
    QCOMPARE(Src()->GetAllServers().deletedCameras.size(), deleted < 0 ? gone : deleted);
    if (live > 0)
        QCOMPARE(Src()->GetCamName(1), QStringLiteral("a"));
}

void TestSrcList::CameraListPastItsBoundIsRefused()
{
    QVERIFY(LoadDevices());
    const int cameras = Src()->GetAllServers().cameras.size();
    QVERIFY(cameras > 0);
    QVERIFY(Server().Script({{"api", "ULVO.Tarnwatch.Camera"},
                             {"method", "List"},
                             {"grow", QJsonObject{{"member", "delcam"}, {"rows", kMaxSiteCameras + 1}}}}));
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR);
    QSignalSpy loaded(Src(), &UlvoSrcList::SigDeviceLoaded);
    Src()->SlotUpdateDevList();
    QVERIFY(WaitFor([&] { return loaded.count() == 1; }, kSiteListLoadMs));
    // Refused whole, while it arrived: the lists the site had stay.
    QCOMPARE(Src()->GetAllServers().cameras.size(), cameras);
    QVERIFY2(log.Text().contains(QStringLiteral("camera list (data/delcam): the reply holds more than the %1 rows "
                                                "a site holds; refused while it arrived.")
                                     .arg(kMaxSiteCameras)),
             qPrintable(log.Text().right(300)));
}

void TestSrcList::StoreListPastItsBoundRefusedWhileItArrives_data()
{
    QTest::addColumn<QString>("api");
    QTest::addColumn<QString>("member"); // grown to one row past its bound
    QTest::addColumn<int>("bound");
    QTest::addColumn<QString>("refusal"); // what the reply reader logs of the refusal
    QTest::addColumn<QString>("failure"); // what the store logs of the failed load
    QTest::newRow("I/O modules") << "ULVO.Tarnwatch.IOModule"
                                 << "modules" << kMaxIOModules << "I/O module list (data/modules)"
                                 << "Fail to update local io list";
    QTest::newRow("the ports of an I/O module")
        << "ULVO.Tarnwatch.IOModule"
        << "modules.0.io_list" << kMaxIOModulePorts << "I/O module ports (data/modules/[]/io_list)"
        << "Fail to update local io list";
    QTest::newRow("POS devices") << "ULVO.Tarnwatch.Transactions.Device"
                                 << "data" << kMaxPosDevices << "POS device list (data/data)"
                                 << "Load POS info failed";
}

// Refused at the first row past the bound, before the reply is parsed: the store's list stays.
void TestSrcList::StoreListPastItsBoundRefusedWhileItArrives()
{
    QFETCH(QString, api);
    QFETCH(QString, member);
    QFETCH(int, bound);
    QFETCH(QString, refusal);
    QFETCH(QString, failure);
    QVERIFY(LoadDevices());
    QVERIFY(WaitFor([&] { return Src()->GetAllServers().ioModules.size() > 0; }));
    const int modules = Src()->GetAllServers().ioModules.size();
    const int devices = Src()->GetAllServers().posDevices.size();
    QVERIFY(Server().Script(
        {{"api", api}, {"method", "Enum"}, {"grow", QJsonObject{{"member", member}, {"rows", bound + 1}}}}));
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR);
    QSignalSpy loaded(Src(), &UlvoSrcList::SigDeviceLoaded);
    Src()->SlotUpdateDevList();
    // Every load of the row ends in it: none is left to land in the next.
    QVERIFY(WaitFor([&] { return log.Text().contains(failure) && loaded.count() > 0; }, kSiteListLoadMs));
    const QString text = log.Text();
    QVERIFY2(text.contains(refusal + QStringLiteral(": the reply holds more than the %1 rows a site holds; refused "
                                                    "while it arrived.")
                                         .arg(bound)),
             qPrintable(text.right(400)));
    QCOMPARE(Src()->GetAllServers().ioModules.size(), modules);
    QCOMPARE(Src()->GetAllServers().posDevices.size(), devices);
}

void TestSrcList::NoListReadOnceTheClientEnds()
{
    // The client is ending: the replies still arriving are neither parsed nor read, and the
    // callbacks hear failures instead of merging lists nobody will see.
    QVERIFY(Server().Script({{"api", "ULVO.Tarnwatch.Camera"}, {"method", "List"}, {"delay_ms", 300}}));
    QSignalSpy loaded(Src(), &UlvoSrcList::SigDeviceLoaded);
    Src()->SlotUpdateDevList();
    SetReplyReadingStopped(true);
    const bool ended = WaitFor([&] { return loaded.count() == 1; });
    SetReplyReadingStopped(false);
    QVERIFY(ended);
    QCOMPARE(Src()->GetAllServers().cameras.size(), 0);
    QCOMPARE(Src()->GetAllServers().deletedCameras.size(), 0);
    // Reading again once a client runs.
    QVERIFY(LoadDevices());
    QVERIFY(Src()->GetAllServers().cameras.size() > 0);
}

void TestSrcList::FullLoadFollowsTheFixture()
{
    QVERIFY(LoadDevices());
    const QJsonObject state = State();
    const QJsonArray cams = state["cameras"].toObject()["cameras"].toArray();
    int live = 0, deleted = 0;
    for (const QJsonValue& v : cams) {
        const QJsonObject c = v.toObject();
        if (c["isStatusUnrecognized"].toBool())
            continue;
        c["deleted"].toBool() ? ++deleted : ++live;
    }
    const RecServerSrc& all = Src()->GetAllServers();
    QCOMPARE(all.cameras.size(), live);
    QCOMPARE(all.deletedCameras.size(), deleted + 12);
    QCOMPARE(all.ioModules.size(), 40);
    QCOMPARE(all.posDevices.size(), 60);
    for (int i = 1; i < all.posDevices.size(); ++i) {
        const PosDeviceInfo& a = all.posDevices.at(i - 1);
        const PosDeviceInfo& b = all.posDevices.at(i);
        QVERIFY(a.hbId < b.hbId || (a.hbId == b.hbId && a.id < b.id));
    }
    // A "delcam" entry carries the deleted suffix.
    const QString suffix = " (" + GetText(778) + ")";
    const int suffixed = std::count_if(all.deletedCameras.cbegin(), all.deletedCameras.cend(),
                                       [&](const SrcItemInfo& item) { return item.name.endsWith(suffix); });
    QCOMPARE(suffixed, 12);
    // Fisheye data and ports survive the load.
    const SrcItemInfo first = Src()->GetCam(1);
    QVERIFY(first.fisheyeParam.contains("radius"));
    QVERIFY(first.feRegionList.isArray());
    QCOMPARE(first.ioPorts.size(), 2);

    const QJsonArray calls = Server().Requests("ULVO.Tarnwatch.Camera", "List");
    QCOMPARE(calls.size(), 1);
    const QJsonObject params = calls.at(0).toObject()["params"].toObject();
    QCOMPARE(calls.at(0).toObject()["version"].toVariant().toInt(), 8);
    for (const char* key : {"basic", "streamInfo", "fisheye", "ioList"})
        QCOMPARE(params[key].toBool(), true);
    QCOMPARE(Server().Requests("ULVO.Tarnwatch.IOModule", "Enum").size(), 1);
    QCOMPARE(Server().Requests("ULVO.Tarnwatch.Transactions.Device", "Enum").size(), 1);
}

void TestSrcList::FullLoadDropsUnrecognised_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("kept");
    QTest::newRow("without the member") << R"({"id": 1})" << false;
    QTest::newRow("unrecognised") << R"({"id": 1, "isStatusUnrecognized": true})" << false;
    QTest::newRow("recognised") << R"({"id": 1, "isStatusUnrecognized": false})" << true;
    QTest::newRow("recognised as 0") << R"({"id": 1, "isStatusUnrecognized": 0})" << true;
}

void TestSrcList::FullLoadDropsUnrecognised()
{
    QFETCH(QString, camera);
    QFETCH(bool, kept);
    QJsonObject cams{{"cameras", QJsonArray{QJsonDocument::fromJson(camera.toUtf8()).object()}}};
    QVERIFY(ResetServer(10, QJsonObject{{"cameras", cams}}));
    QVERIFY(LoadDevices());
    QCOMPARE(Src()->GetAllServers().cameras.size(), kept ? 1 : 0);
}

// The camera and POS device lists are read from their reply's text, each element parsed on its
// own: a text past the cut reaches the records cut as it would be in the parsed reply, with one
// line for the reply, beside records as they were sent; a list of short texts is read as sent.
void TestSrcList::LongTextsOfListsReadFromTheirTextCut_data()
{
    QTest::addColumn<QString>("list"); // "cameras", "delcam" or "pos"
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("expected"); // the record's text, in characters
    const int cut = int(kDefaultReplyTextCut);
    // Just under the 64 MB every text of a reply is refused past.
    const int nearBound = 63 << 20;
    // A camera's name is kept to what a row shows besides.
    QTest::newRow("a camera name of 63 MB") << "cameras"
                                            << "name" << nearBound << kDisplayNameChars;
    QTest::newRow("a camera model just past the cut") << "cameras"
                                                      << "model" << cut + 1 << cut;
    QTest::newRow("a deleted camera's host of 63 MB") << "delcam"
                                                      << "host" << nearBound << cut;
    QTest::newRow("a POS device name of 63 MB") << "pos"
                                                << "name" << nearBound << cut;
    QTest::newRow("a POS device name just past the cut") << "pos"
                                                         << "name" << cut + 1 << cut;
    QTest::newRow("a camera list of short texts as sent") << "cameras"
                                                          << "model" << 40 << 40;
    QTest::newRow("a POS device list of short texts as sent") << "pos"
                                                              << "name" << 40 << 40;
}

void TestSrcList::LongTextsOfListsReadFromTheirTextCut()
{
    QFETCH(QString, list);
    QFETCH(QString, member);
    QFETCH(int, bytes);
    QFETCH(int, expected);
    const UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_WARN);
    const QString shortName = QStringLiteral("Lobby \"east\" \u00e9 / \\");
    QJsonObject device{{"id", 9}, {"name", "Gate"}, {"model", "M-9"}, {"host", "10.0.0.9"}};
    QJsonObject beside{{"id", 8}, {"name", shortName}, {"model", "M-8"}, {"host", "10.0.0.8"}};
    device.insert(member, QString(bytes, QLatin1Char('t')));
    if (list == QLatin1String("pos")) {
        device.insert("hb_id", 0);
        beside.insert("hb_id", 0);
        QVERIFY(ResetServer(10, QJsonObject{{"posdevices", QJsonObject{{"data", QJsonArray{beside, device}}}}}));
    } else {
        device.insert("isStatusUnrecognized", false);
        beside.insert("isStatusUnrecognized", false);
        const QJsonObject cameras{
            {"cameras", list == QLatin1String("cameras") ? QJsonArray{beside, device} : QJsonArray{beside}},
            {"delcam", list == QLatin1String("delcam") ? QJsonArray{device} : QJsonArray{}}};
        QVERIFY(ResetServer(10, QJsonObject{{"cameras", cameras}}));
    }
    QVERIFY(LoadDevices());
    const RecServerSrc& all = Src()->GetAllServers();
    QString text;
    QString besideName;
    if (list == QLatin1String("pos")) {
        QCOMPARE(all.posDevices.size(), 2);
        besideName = all.posDevices.at(0).name;
        text = all.posDevices.at(1).name;
    } else {
        const QList<SrcItemInfo>& read = list == QLatin1String("cameras") ? all.cameras : all.deletedCameras;
        QCOMPARE(all.cameras.size(), list == QLatin1String("cameras") ? 2 : 1);
        QCOMPARE(read.last().id, 9);
        const SrcItemInfo& camera = read.last();
        text = member == QLatin1String("name")   ? camera.name
               : member == QLatin1String("host") ? camera.host
                                                 : camera.model;
        besideName = all.cameras.first().name;
        QCOMPARE(all.cameras.first().model, QStringLiteral("M-8"));
    }
    QCOMPARE(text.size(), expected);
    QVERIFY(text.startsWith(QLatin1String("tttt")));
    QCOMPARE(besideName, shortName);
    // Written on the reading thread before the list was handed over.
    const QString lines = log.Text();
    const bool cut = bytes > int(kDefaultReplyTextCut);
    QCOMPARE(lines.count(QLatin1String("texts of the reply cut")), cut ? 1 : 0);
    if (cut) {
        const QString call = list == QLatin1String("pos") ? QStringLiteral("ULVO.Tarnwatch.Transactions.Device Enum")
                                                          : QStringLiteral("ULVO.Tarnwatch.Camera List");
        const QString place =
            list == QLatin1String("pos") ? QStringLiteral("data/data") : QStringLiteral("data/") + list;
        QVERIFY2(lines.contains(QStringLiteral("%1: 1 texts of the reply cut to %2 bytes, the longest of %3 bytes at "
                                               "%4/[]/%5")
                                    .arg(call)
                                    .arg(kDefaultReplyTextCut)
                                    .arg(bytes)
                                    .arg(place, member)),
                 qPrintable(lines.right(2000)));
    }
}

void TestSrcList::FailedLoadKeepsLists()
{
    QVERIFY(LoadDevices());
    const int cameras = Src()->GetAllServers().cameras.size();
    QVERIFY(Server().Script({{"api", "ULVO.Tarnwatch.Camera"}, {"error_code", 117}, {"count", 1}}));
    QVERIFY(Server().Script({{"api", "ULVO.Tarnwatch.IOModule"}, {"error_code", 117}, {"count", 1}}));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG);
    QSignalSpy loaded(Src(), &UlvoSrcList::SigDeviceLoaded);
    Src()->SlotUpdateDevList();
    QVERIFY(WaitFor([&] { return loaded.count() == 1; }));
    QCOMPARE(Src()->GetAllServers().cameras.size(), cameras);
    QCOMPARE(Src()->GetAllServers().ioModules.size(), 40);
    QVERIFY(log.Text().contains("UlvoSrcList::CamListCallback(): blApiSuccess=[0]"));
    QVERIFY(log.Text().contains("Fail to update local io list"));
}

void TestSrcList::ClearDropsLateReplies()
{
    for (const char* api : {"ULVO.Tarnwatch.Camera", "ULVO.Tarnwatch.IOModule", "ULVO.Tarnwatch.Transactions.Device",
                            "ULVO.Tarnwatch.Preload"})
        QVERIFY(Server().Script({{"api", api}, {"delay_ms", 300}, {"count", 1}}));
    Src()->SlotForceUpdateSrcList();
    Src()->Clear();
    Settle(800);
    const RecServerSrc& all = Src()->GetAllServers();
    QVERIFY(all.cameras.isEmpty());
    QVERIFY(all.ioModules.isEmpty());
    QVERIFY(all.posDevices.isEmpty());
    QCOMPARE(Src()->GetGroupCount(), 0);
    QVERIFY(!Src()->IsGrpMntLoaded());
}

void TestSrcList::ClearLeavesTheFreeToThePool_data()
{
    QTest::addColumn<QString>("list");
    for (const char* list : {"cameras", "deleted cameras", "I/O modules", "POS devices", "a group's members",
                             "every group's members", "mounts"})
        QTest::newRow(list) << QString::fromLatin1(list);
}

// A logout's Clear lets go of a big site's lists without freeing them on the thread that calls
// it (the GUI's): they are handed whole to a pool thread. Here the calling thread keeps what it
// hands over, and a copy taken before still shares the store's list until that is freed.
void TestSrcList::ClearLeavesTheFreeToThePool()
{
    QFETCH(QString, list);
    QVERIFY(LoadDevices());
    QVERIFY(LoadGroups());
    const RecServerSrc& all = Src()->GetAllServers();
    // A copy of the list, and whether it still shares the store's (a copy of an empty list
    // shares Qt's empty one whatever happens: each list is checked to hold something).
    QList<SrcItemInfo> items;
    QList<PosDeviceInfo> devices;
    QList<RecServerSrc> records;
    bool held = false;
    std::function<bool()> shared;
    if (list == "POS devices") {
        devices = all.posDevices;
        held = !devices.isEmpty();
        shared = [&] { return !devices.isDetached(); };
    } else if (list == "mounts") {
        records = Src()->GetMountList();
        held = !records.isEmpty();
        shared = [&] { return !records.isDetached(); };
    } else {
        if (list == "cameras")
            items = all.cameras;
        else if (list == "deleted cameras")
            items = all.deletedCameras;
        else if (list == "I/O modules")
            items = all.ioModules;
        else if (list == "a group's members")
            items = Src()->GetGroupAt(0).cameras;
        else
            items = Src()->GetAllGroups().cameras;
        held = !items.isEmpty();
        shared = [&] { return !items.isDetached(); };
    }
    QVERIFY(held);
    {
        UlvoThreadKeptGarbage kept;
        Src()->Clear();
        QVERIFY(shared());
        kept.Free();
        QVERIFY(!shared());
    }
    QVERIFY(Src()->GetAllServers().cameras.isEmpty());
    QCOMPARE(Src()->GetGroupCount(), 0);
}

void TestSrcList::LoginAfterAClearWithWorkPending_data()
{
    QTest::addColumn<QString>("pending");
    QTest::newRow("records of the lists held") << "records held";
    QTest::newRow("camera pushes not merged") << "camera pushes";
    QTest::newRow("POS pushes not merged") << "POS pushes";
    QTest::newRow("loads under way") << "loads";
}

// A logout's Clear, while a window holds records of the lists, pushes wait for their merge or
// loads are under way, frees the lists on a pool thread: the records held read as before, and
// the next login's loads fill the store as a first login does.
void TestSrcList::LoginAfterAClearWithWorkPending()
{
    QFETCH(QString, pending);
    QVERIFY(LoadDevices());
    QVERIFY(LoadGroups());
    const auto read = [] {
        QStringList out = StoreAsRead(false);
        out << QStringLiteral("-- I/O modules") << Described(Src()->GetAllServers().ioModules);
        out << QStringLiteral("-- POS devices");
        for (const PosDeviceInfo& device : Src()->GetAllServers().posDevices)
            out << QStringLiteral("%1 on %2: %3").arg(device.id).arg(device.hbId).arg(device.name);
        for (int i = 0; i < Src()->GetMountCount(); ++i)
            out << QStringLiteral("-- mount %1: %2")
                       .arg(Src()->GetMountAt(i).name)
                       .arg(Src()->GetMountAt(i).cameras.size());
        return out;
    };
    const QStringList loaded = read();
    const RecServerSrc all = Src()->GetAllServers();
    const RecServerSrc local = Src()->GetLocalServerSrc();
    const RecServerSrc group = Src()->GetGroupAt(0);
    const QStringList heldBefore = Described(all.cameras) + Described(local.cameras) + Described(group.cameras);
    if (pending == "camera pushes") {
        // Past the first few after a quiet spell the pushes wait for the merge's window.
        for (int i = 0; i < 3 * UlvoCoalescedRun::kPushRunsAtOnce; ++i)
            Push("camUpdate", CamArray(QStringLiteral(R"({"id": 2, "ownerHbId": 1, "camIdOnRecServer": 1,
                                                          "name": "pushed %1"})")
                                           .arg(i)));
    } else if (pending == "POS pushes") {
        for (int i = 0; i < 3 * UlvoCoalescedRun::kPushRunsAtOnce; ++i)
            Push("POSUpdate", QStringLiteral(R"({"POSStatus": [{"updateData": {"id": 700, "hb_id": 0,
                                                 "name": "pushed %1"}}]})")
                                  .arg(i));
    }
    QSignalSpy ended(Src(), &UlvoSrcList::SigDeviceLoaded);
    if (pending == "loads") {
        for (const char* api : {"ULVO.Tarnwatch.Camera", "ULVO.Tarnwatch.IOModule",
                                "ULVO.Tarnwatch.Transactions.Device", "ULVO.Tarnwatch.Preload"})
            QVERIFY(Server().Script({{"api", api}, {"delay_ms", 300}, {"count", 1}}));
        Src()->SlotForceUpdateSrcList();
    }
    Src()->Clear();
    // The aborted loads' group ends (its notice says nothing of the lists) before the next
    // login asks again, so that the next login's wait is not ended by it.
    if (pending == "loads")
        QVERIFY(WaitFor([&] { return ended.count() > 0; }));
    // What Clear let go of is freed by now.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(Src()->GetAllServers().cameras.isEmpty());
    QVERIFY(Src()->GetAllServers().posDevices.isEmpty());
    QVERIFY(Src()->GetLocalServerSrc().cameras.isEmpty());
    QCOMPARE(Src()->GetGroupCount(), 0);
    QCOMPARE(Src()->GetMountCount(), 0);
    QCOMPARE(Described(all.cameras) + Described(local.cameras) + Described(group.cameras), heldBefore);
    QVERIFY(LoadDevices());
    QVERIFY(LoadGroups());
    // The POS list is not of the device loads' group: it may come after their notice.
    WaitFor([&] { return read() == loaded; });
    const QStringList again = read();
    for (int i = 0; i < qMax(loaded.size(), again.size()); ++i)
        QCOMPARE(again.value(i), loaded.value(i));
}

void TestSrcList::IdentityConversions()
{
    QVERIFY(LoadDevices());
    // Camera 2 is the first camera of server 1 (id on that server 1).
    QCOMPARE(Src()->GetCamIdByRecServerId(1, 1), 2);
    QCOMPARE(Src()->GetRecServerCamId(1, 2), 1);
    QCOMPARE(Src()->GetCamIdByRecServerId(0, 15), 15);
    QCOMPARE(Src()->GetRecServerCamId(0, 15), 15);
    QCOMPARE(Src()->GetCamIdByRecServerId(1, 99999), 0);
    QCOMPARE(Src()->GetCamByRecServerId(1, 1).id, 2);
    QCOMPARE(Src()->GetCamName(0), QString());
    QCOMPARE(Src()->GetCamName(2), QString("Cam 1-0001"));
    // A camera only among the deleted ones is still found by its server's id.
    const SrcItemInfo old = Src()->GetAllServers().deletedCameras.last();
    QCOMPARE(Src()->GetCamIdByRecServerId(old.ownerHbId, old.idOnRecServer), old.id);
    QCOMPARE(Src()->GetCamName(old.id), QString());
    QCOMPARE(Src()->GetCam(old.id).id, old.id);
    // I/O modules and POS devices by kind.
    QCOMPARE(Src()->GetDeviceIdByRecServerId(1, 101, 16), 5001);
    QCOMPARE(Src()->GetRecServerDeviceId(1, 5001, 16), 101);
    QCOMPARE(Src()->GetDeviceIdByRecServerId(1, 41, 256), 701);
    QCOMPARE(Src()->GetRecServerDeviceId(1, 701, 256), 41);
    QCOMPARE(Src()->GetIOModule(1, 101).name, QString("IO 1"));
    QCOMPARE(Src()->GetIOPortType(true, 101, 1, 1), 1);
    QCOMPARE(Src()->GetIOPortPairedCamId(false, 1, 0, 0), 1);
    QCOMPARE(Src()->FindIOPort(false, 1, 0, 7).idx, -1);
    QCOMPARE(Src()->GetPosDeviceByRecServerId(1, 41).name, QString("Till 1"));
}

void TestSrcList::SourcesByServer()
{
    QSignalSpy servers(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone);
    GlobalStore::GetServerList()->SlotLoadSlaveHB();
    QVERIFY(WaitFor([&] { return servers.count() == 1; }));
    QVERIFY(LoadDevices());
    const RecServerSrc local = Src()->GetLocalServerSrc();
    QCOMPARE(local.type, 1);
    QCOMPARE(local.name, GetText(3571));
    for (const SrcItemInfo& item : local.cameras)
        QCOMPARE(item.ownerHbId, 0);
    QCOMPARE(local.ioModules.size(), 5);
    const RecServerSrc second = Src()->GetRecServerSrc(2);
    QCOMPARE(second.type, 2);
    QCOMPARE(second.name, QString("Recorder 02"));
    QVERIFY(!second.cameras.isEmpty());
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    QCOMPARE(Src()->GetRecServerSrc(0).type, 0);
    QVERIFY(log.Text().contains("Server Id [0] not found"));
    // Enabled servers of normal mode only: not 6 (slave mode) nor 7 (disabled).
    QList<int> ids;
    for (const RecServerSrc& src : Src()->GetAllRecServerSrcs())
        ids << src.id;
    QCOMPARE(ids, QList<int>({1, 2, 3, 4, 5}));
    GlobalStore::ClearAll();
    QVERIFY(Src()->GetLocalServerSrc().ioModules.isEmpty());
}

void TestSrcList::ServerSourcesSplitOnceAfterAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("dealt");
    QTest::newRow("nothing changed") << QString() << "none";
    QTest::newRow("a camera renamed by a push") << QStringLiteral("camera") << "one";
    QTest::newRow("a POS device renamed by a push") << QStringLiteral("pos") << "one";
    QTest::newRow("a camera added by a push") << QStringLiteral("new camera") << "all";
    QTest::newRow("a POS device moved to another server by a push") << QStringLiteral("pos moved") << "all";
    QTest::newRow("a POS device removed by a push") << QStringLiteral("pos removed") << "all";
    QTest::newRow("the devices loaded again") << QStringLiteral("reload") << "all";
}

// The records of the servers (a source picker's rows, a filter's device table) are dealt out of
// the store's lists once after they were loaded or devices moved in them, whoever asks and
// however often: each window that opened on a site of 100,000 cameras split them again (twice
// per source picker) and held the GUI thread for seconds. A device a push rewrote where it
// stands is dealt out again alone: under a storm every merge made the next window that opened
// (the Transactions app's source picker) split the site again. A record asked for after a
// change holds the change, and one asked for before keeps what it was given.
void TestSrcList::ServerSourcesSplitOnceAfterAChange()
{
    QFETCH(QString, change);
    QFETCH(QString, dealt);
    QSignalSpy servers(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone);
    GlobalStore::GetServerList()->SlotLoadSlaveHB();
    QVERIFY(WaitFor([&] { return servers.count() == 1; }));
    QVERIFY(LoadDevices());
    const RecServerSrc& all = Src()->GetAllServers();
    const qint64 devices =
        all.cameras.size() + all.deletedCameras.size() + all.ioModules.size() + all.posDevices.size();
    const auto readAsWindowsDo = [] {
        for (int round = 0; round < 3; ++round) {
            Src()->GetAllRecServerSrcs();
            Src()->GetLocalServerSrc();
            Src()->GetRecServerSrc(2);
        }
    };
    Src()->ResetServerSplitRows();
    readAsWindowsDo();
    QCOMPARE(Src()->GetServerSplitRows(), devices);

    const RecServerSrc held = Src()->GetRecServerSrc(2);
    const SrcItemInfo camera = held.cameras.value(0);
    QVERIFY(camera.id > 0);
    const PosDeviceInfo pos = Src()->GetAllServers().posDevices.value(0);
    const RecServerSrc heldOwner = pos.hbId == 0 ? Src()->GetLocalServerSrc() : Src()->GetRecServerSrc(pos.hbId);
    const int movedTo = pos.hbId == 2 ? 3 : 2;
    if (change == QLatin1String("camera"))
        Push("camUpdate", CamArray(QStringLiteral(R"({"id": %1, "ownerHbId": 2, "camIdOnRecServer": %2,
                                                     "name": "renamed", "isStatusUnrecognized": false})")
                                       .arg(camera.id)
                                       .arg(camera.idOnRecServer)));
    else if (change == QLatin1String("pos"))
        Push("POSUpdate",
             QStringLiteral(R"({"POSStatus": [{"updateData": {"id": %1, "hb_id": %2, "name": "renamed"}}]})")
                 .arg(pos.id)
                 .arg(pos.hbId));
    else if (change == QLatin1String("new camera"))
        Push("camUpdate", CamArray(R"({"id": 900000, "ownerHbId": 2, "camIdOnRecServer": 900, "name": "new",
                                       "isStatusUnrecognized": false})"));
    else if (change == QLatin1String("pos moved"))
        Push("POSUpdate", QStringLiteral(R"({"POSStatus": [{"updateData": {"id": %1, "hb_id": %2, "name": "moved"}}]})")
                              .arg(pos.id)
                              .arg(movedTo));
    else if (change == QLatin1String("pos removed"))
        Push("POSUpdate", QStringLiteral(R"({"POSStatus": [{"delData": {"id": %1}}]})").arg(pos.id));
    else if (change == QLatin1String("reload"))
        QVERIFY(LoadDevices());
    Src()->ResetServerSplitRows();
    readAsWindowsDo();
    const RecServerSrc& now = Src()->GetAllServers();
    const qint64 after = now.cameras.size() + now.deletedCameras.size() + now.ioModules.size() + now.posDevices.size();
    QCOMPARE(Src()->GetServerSplitRows(), dealt == QLatin1String("all")   ? after
                                          : dealt == QLatin1String("one") ? 1
                                                                          : 0);
    // The records handed out before the change are as they were given.
    QCOMPARE(held.cameras.value(0).name, camera.name);
    for (const PosDeviceInfo& device : heldOwner.posDevices)
        if (device.id == pos.id)
            QCOMPARE(device.name, pos.name);

    QStringList names;
    for (const SrcItemInfo& item : Src()->GetRecServerSrc(2).cameras)
        if (item.id == camera.id)
            names << item.name;
    QCOMPARE(names, QStringList{change == QLatin1String("camera") ? QStringLiteral("renamed") : camera.name});
    // Each server's record holds the device as the lists do now: under the server it moved to,
    // under none once removed.
    QMap<int, QStringList> posNames;
    QMap<int, QStringList> listed;
    QList<RecServerSrc> records = Src()->GetAllRecServerSrcs();
    records << Src()->GetLocalServerSrc();
    for (const RecServerSrc& record : qAsConst(records))
        for (const PosDeviceInfo& device : record.posDevices)
            if (device.id == pos.id)
                posNames[record.hbId] << device.name;
    for (const PosDeviceInfo& device : Src()->GetAllServers().posDevices)
        if (device.id == pos.id)
            listed[device.hbId] << device.name;
    QCOMPARE(posNames, listed);
    QMap<int, QStringList> expected;
    if (change == QLatin1String("pos moved"))
        expected[movedTo] << QStringLiteral("moved");
    else if (change != QLatin1String("pos removed"))
        expected[pos.hbId] << (change == QLatin1String("pos") ? QStringLiteral("renamed") : pos.name);
    QCOMPARE(posNames, expected);
}

// A server's record holds its POS devices' parsing rules as the store holds them, not copies:
// every window's source rows copy each device of the site, and copying the rules' trees of
// 100,000 POS devices held the GUI thread for hundreds of milliseconds.
void TestSrcList::ServerSourcesShareThePosRules()
{
    QSignalSpy servers(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone);
    GlobalStore::GetServerList()->SlotLoadSlaveHB();
    QVERIFY(WaitFor([&] { return servers.count() == 1; }));
    QVERIFY(LoadDevices());
    // The devices of the servers the server list holds: only those have a record.
    std::vector<int> listed;
    GlobalStore::GetServerList()->GetServerIds(listed, true, 0);
    QHash<int, const Json::Value*> stored;
    QSet<int> owners;
    for (const PosDeviceInfo& device : Src()->GetAllServers().posDevices)
        if (device.parsingRule.GetJson().isObject() &&
            (device.hbId == 0 || std::find(listed.begin(), listed.end(), device.hbId) != listed.end())) {
            stored.insert(device.id, &device.parsingRule.GetJson());
            owners.insert(device.hbId);
        }
    QVERIFY(!stored.isEmpty());
    int seen = 0;
    for (int hbId : qAsConst(owners)) {
        const RecServerSrc record = hbId == 0 ? Src()->GetLocalServerSrc() : Src()->GetRecServerSrc(hbId);
        for (const PosDeviceInfo& device : record.posDevices)
            if (stored.contains(device.id)) {
                QCOMPARE(&device.parsingRule.GetJson(), stored.value(device.id));
                ++seen;
            }
    }
    QCOMPARE(seen, stored.size());
}

void TestSrcList::GroupsAndMounts()
{
    QVERIFY(LoadGroups());
    QVERIFY(Src()->IsGrpMntLoaded());
    const QJsonObject grpmnt = State()["grpmnt"].toObject();
    QCOMPARE(Src()->GetGroupCount(), 100);
    RecServerSrc all;
    QCOMPARE(Src()->GetGroupSrc(0, all), 0);
    QCOMPARE(all.type, 4);
    QCOMPARE(all.name, GetText(1006));
    QSet<int> unique;
    for (const QJsonValue& g : grpmnt["camGroup"].toObject()["data"].toArray())
        for (const QJsonValue& m : g.toObject()["camList"].toArray())
            unique.insert(m.toObject()["id"].toInt());
    QCOMPARE(all.cameras.size(), unique.size());
    RecServerSrc group;
    QCOMPARE(Src()->GetGroupSrc(5, group), 0);
    QCOMPARE(group.name, QString("Group 005"));
    QCOMPARE(Src()->GetGroupSrc(999, group), -1);
    // 11 enabled mounts, sorted by name; the unavailable one has no cameras.
    QCOMPARE(Src()->GetMountCount(), 11);
    QCOMPARE(Src()->GetMountAt(0).name, QString("Mount B"));
    QCOMPARE(Src()->GetMountAt(10).name, QString("Mount L"));
    QCOMPARE(Src()->GetMountName(4), QString("Mount I"));
    QCOMPARE(Src()->GetMountSrc(4).cameras.size(), 0);
    const RecServerSrc first = Src()->GetMountSrc(1);
    QCOMPARE(first.cameras.size(), 5);
    QCOMPARE(first.cameras.first().ownerHbId, first.hbId);
}

void TestSrcList::GroupReplyWithoutGroups()
{
    QVERIFY(LoadGroups());
    QVERIFY(ResetServer(10, QJsonObject{{"grpmnt", QJsonObject{{"camGroup", QJsonObject{{"data", QJsonArray()}}},
                                                               {"eventmount", QJsonArray()}}}}));
    RecServerSrc before;
    Src()->GetGroupSrc(0, before);
    QVERIFY(LoadGroups());
    QCOMPARE(Src()->GetGroupCount(), 0);
    RecServerSrc after;
    Src()->GetGroupSrc(0, after);
    QCOMPARE(after.cameras.size(), before.cameras.size());
    QCOMPARE(Src()->GetMountCount(), 0);
}

void TestSrcList::GroupMembersKeptOnceInOnePass_data()
{
    // The groups' members (id, server, id there, name, privilege) and the members the root of
    // all groups keeps, by their ids in order: equal members once, the first one met.
    QTest::addColumn<QList<QList<QStringList>>>("groups");
    QTest::addColumn<QList<int>>("kept");
    const auto m = [](int id, int hb, const char* name, int privilege = 3) {
        return QStringList{QString::number(id), QString::number(hb), QString::number(id + 100), name,
                           QString::number(privilege)};
    };
    QTest::newRow("a camera in several groups")
        << QList<QList<QStringList>>{{m(1, 0, "a"), m(2, 1, "b")}, {m(2, 1, "b"), m(3, 2, "c")}, {m(1, 0, "a")}}
        << QList<int>{1, 2, 3};
    QTest::newRow("listed twice in one group")
        << QList<QList<QStringList>>{{m(1, 0, "a"), m(1, 0, "a"), m(4, 0, "d")}} << QList<int>{1, 4};
    QTest::newRow("of one id but another name or server")
        << QList<QList<QStringList>>{{m(1, 0, "a"), m(1, 0, "renamed")}, {m(1, 2, "a")}} << QList<int>{1, 1, 1};
    QList<QStringList> thousand;
    QList<int> ids;
    for (int id = 1; id <= 1000; ++id) {
        thousand << m(id, id % 4, "cam");
        ids << id;
    }
    QTest::newRow("two groups of the same thousand cameras") << QList<QList<QStringList>>{thousand, thousand} << ids;
    // The privilege is not what makes two members differ.
    QTest::newRow("of another privilege only")
        << QList<QList<QStringList>>{{m(5, 0, "e", 3)}, {m(5, 0, "e", 1)}} << QList<int>{5};
}

void TestSrcList::GroupMembersKeptOnceInOnePass()
{
    QFETCH(QList<QList<QStringList>>, groups);
    QFETCH(QList<int>, kept);
    Json::Value data(Json::objectValue);
    int members = 0;
    for (int g = 0; g < groups.size(); ++g) {
        Json::Value group(Json::objectValue);
        group["id"] = g + 1;
        group["name"] = "G";
        group["camList"] = Json::Value(Json::arrayValue);
        for (const QStringList& member : groups.at(g)) {
            Json::Value camera(Json::objectValue);
            camera["id"] = member.at(0).toInt();
            camera["hbId"] = member.at(1).toInt();
            camera["camIdOnRecServer"] = member.at(2).toInt();
            camera["name"] = member.at(3).toStdString();
            camera["privilege"] = member.at(4).toInt();
            group["camList"].append(camera);
            ++members;
        }
        data["camGroup"]["data"].append(group);
    }
    GroupMountLists lists;
    ReadGroupsAndMounts(data, lists);
    QCOMPARE(Ids(lists.allGroupCameras), kept);
    QCOMPARE(lists.groups.size(), groups.size());
    // Each member looked up once, and compared with the like ones only.
    QVERIFY2(lists.memberLookups <= 2 * members, qPrintable(QString::number(lists.memberLookups)));
    Src()->RebuildGroupsAndMounts(data);
    RecServerSrc all;
    QCOMPARE(Src()->GetGroupSrc(0, all), 0);
    QCOMPARE(Ids(all.cameras), kept);
}

void TestSrcList::GroupReplyPastItsBoundIsRefused()
{
    QVERIFY(LoadGroups());
    const int groups = Src()->GetGroupCount();
    QVERIFY(
        Server().Script({{"api", "ULVO.Tarnwatch.Preload"},
                         {"method", "GblStorePreload"},
                         {"grow", QJsonObject{{"member", "camGroup.data.0.camList"}, {"rows", kMaxSiteCameras + 1}}}}));
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR);
    QVERIFY(LoadGroups());
    // Refused whole, while it arrived: the groups the site had stay.
    QCOMPARE(Src()->GetGroupCount(), groups);
    QVERIFY2(log.Text().contains(QStringLiteral("camera group members (data/camGroup/data/[]/camList): the reply "
                                                "holds more than the %1 rows a site holds; refused while it "
                                                "arrived.")
                                     .arg(kMaxSiteCameras)),
             qPrintable(log.Text().right(300)));
}

// The category tree names a camera group by the group of that id, never by the camera that
// happens to share its number.
void TestSrcList::CamGroupNamedByItsOwnId()
{
    QVERIFY(LoadDevices());
    QVERIFY(LoadGroups());
    RecServerSrc group;
    QCOMPARE(Src()->GetGroupSrc(5, group), 0);
    QVERIFY(!Src()->GetCamName(5).isEmpty());
    QVERIFY(Src()->GetCamName(5) != group.name);
    GlobalStoreAccess access;
    QCOMPARE(access.GetCamGroupName(5), QStringLiteral("Group 005"));
    QCOMPARE(access.GetCamGroupName(999), QString());
}

void TestSrcList::MountAvailabilityChanges()
{
    QSignalSpy changed(Src(), &UlvoSrcList::SigEnabledMountListChanged);
    QVERIFY(LoadGroups());
    QCOMPARE(changed.count(), 1); // from none to ten available
    QCOMPARE(changed.at(0).at(0).value<QSet<int>>().size(), 10);
    QVERIFY(LoadGroups());
    QCOMPARE(changed.count(), 1); // nothing changed, nothing said
    QJsonObject grpmnt = State()["grpmnt"].toObject();
    QJsonArray mounts = grpmnt["eventmount"].toArray();
    QJsonObject m = mounts.at(0).toObject();
    m["status"] = 1;
    mounts[0] = m;
    QJsonArray dup = mounts;
    QJsonObject twin = mounts.at(1).toObject();
    twin["name"] = mounts.at(2).toObject()["name"];
    dup[1] = twin;
    grpmnt["eventmount"] = dup;
    QVERIFY(ResetServer(10, QJsonObject{{"grpmnt", grpmnt}}));
    QVERIFY(LoadGroups());
    QCOMPARE(changed.count(), 2);
    const QSet<int> ids = changed.at(1).at(0).value<QSet<int>>();
    QVERIFY(ids.contains(1));
    QVERIFY(ids.contains(2)); // its name now belongs to the later mount 3
    QCOMPARE(Src()->GetMountCount(), 10);
}

void TestSrcList::PushUpdatesInsertSorted()
{
    QVERIFY(LoadDevices());
    const int before = Src()->GetAllServers().cameras.size();
    // Unknown id on server 0: between its neighbours; known id: overwritten in place.
    Push("camUpdate", CamArray(R"({"id": 20000, "ownerHbId": 0, "name": "new", "isStatusUnrecognized": false},
                                  {"id": 2, "ownerHbId": 1, "camIdOnRecServer": 1, "name": "renamed",
                                   "isStatusUnrecognized": false})"));
    const QList<SrcItemInfo>& cams = Src()->GetAllServers().cameras;
    QCOMPARE(cams.size(), before + 1);
    QCOMPARE(Src()->GetCamName(2), QString("renamed"));
    const int at = Ids(cams).indexOf(20000);
    QVERIFY(at > 0);
    QCOMPARE(cams.at(at - 1).ownerHbId, 0);
    QVERIFY(at + 1 == cams.size() || cams.at(at + 1).ownerHbId > 0 || cams.at(at + 1).id > 20000);
}

void TestSrcList::PushesLeaveWhatAFreshLoadReads_data()
{
    // Whether the server lists its cameras by server (else in id order, the servers' cameras
    // in turn), and the changes made on it, each followed by its push.
    QTest::addColumn<bool>("byServer");
    QTest::addColumn<QStringList>("edits");
    QTest::newRow("cameras renamed, listed in id order")
        << false << QStringList{"rename 4 Lobby west", "rename 8 Dock gate"};
    QTest::newRow("cameras renamed, listed by server") << true << QStringList{"rename 4 Lobby west", "rename 8 Dock"};
    QTest::newRow("camera renamed twice") << false << QStringList{"rename 5 Yard", "rename 5 Yard north"};
    QTest::newRow("camera moved to another server, listed in id order") << false << QStringList{"move 4 2"};
    QTest::newRow("camera moved to a server listed before it") << true << QStringList{"move 8 0"};
    QTest::newRow("camera moved to a server listed after it") << true << QStringList{"move 3 2"};
    QTest::newRow("camera moved to another group") << false << QStringList{"group 4 2", "group 2 3"};
    QTest::newRow("cameras deleted") << false << QStringList{"delete 5", "mark 7", "delete 12"};
    QTest::newRow("renamed, moved and deleted together")
        << false << QStringList{"rename 4 Lobby", "move 7 0", "delete 10", "rename 4 Lobby east",
                                "group 2 1",      "mark 11",  "move 2 1",  "rename 2 Stairs"};
    QTest::newRow("renamed, moved and deleted together, listed by server")
        << true << QStringList{"rename 4 Lobby", "move 7 0", "delete 10", "move 2 1", "rename 2 Stairs", "mark 3"};
}

// Pushes that rename, move and delete cameras leave the store as a fresh load of the site
// reads it, entry by entry: no camera is listed twice, under its old record beside its new.
void TestSrcList::PushesLeaveWhatAFreshLoadReads()
{
    QFETCH(bool, byServer);
    QFETCH(QStringList, edits);
    EditedSite site(byServer);
    QVERIFY(ResetServer(10, QJsonObject{{"cameras", site.Reply()}, {"grpmnt", site.Groups()}}));
    QVERIFY(LoadDevices());
    QVERIFY(LoadGroups());
    for (const QString& edit : edits) {
        QByteArray push;
        QVERIFY2(site.Edit(edit, push), qPrintable(edit));
        Push("camUpdate", QString::fromUtf8(push));
    }
    // The groups' members follow the group reply alone, which the task-queue notice of a
    // change of cameras has the login reload: the pushes are what the camera lists follow.
    QVERIFY(ResetServer(10, QJsonObject{{"cameras", site.Reply()}, {"grpmnt", site.Groups()}}));
    QVERIFY(LoadGroups());
    const QStringList pushed = StoreAsRead(byServer);
    QVERIFY(LoadDevices());
    QVERIFY(LoadGroups());
    const QStringList loaded = StoreAsRead(byServer);
    for (int i = 0; i < qMax(pushed.size(), loaded.size()); ++i)
        QCOMPARE(pushed.value(i), loaded.value(i));
}

void TestSrcList::LookupsByIdCostAStepEach_data()
{
    // Each device of a kind looked up once, as a window that lists them all does.
    QTest::addColumn<int>("kind");
    QTest::newRow("cameras by server and id on it") << 0;
    QTest::newRow("deleted cameras by server and id on it") << 1;
    QTest::newRow("cameras by server and id") << 2;
    QTest::newRow("site ids of cameras on their servers") << 3;
    QTest::newRow("cameras by id") << 4;
    QTest::newRow("camera names by id") << 5;
    QTest::newRow("ports of cameras") << 6;
    QTest::newRow("I/O modules by server and id on it") << 7;
    QTest::newRow("I/O modules by server and id") << 8;
    QTest::newRow("POS devices by id") << 9;
    QTest::newRow("POS devices by server and id on it") << 10;
}

// A look-up by id or by (server, id) costs a step or two, the list indexed once after it
// changed: a window looking up each of a site's devices costs in proportion to them, not to
// their square.
void TestSrcList::LookupsByIdCostAStepEach()
{
    QFETCH(int, kind);
    QVERIFY(LoadDevices());
    // A push merged first: the look-ups follow a list a merge changed too.
    Push("camUpdate", CamArray(R"({"id": 3, "ownerHbId": 2, "camIdOnRecServer": 1, "name": "pushed",
                                   "isStatusUnrecognized": false})"));
    const RecServerSrc all = Src()->GetAllServers();
    const auto onServer = [](const SrcItemInfo& item) { return item.ownerHbId == 0 ? item.id : item.idOnRecServer; };
    Src()->ResetLookupRows();
    int lookups = 0;
    const QList<SrcItemInfo>& cameras = kind == 1 ? all.deletedCameras : kind >= 7 ? all.ioModules : all.cameras;
    if (kind <= 8) {
        for (const SrcItemInfo& item : cameras) {
            ++lookups;
            switch (kind) {
            case 0:
            case 1:
                QCOMPARE(Src()->GetCamByRecServerId(item.ownerHbId, onServer(item)).id, item.id);
                break;
            case 2:
                QCOMPARE(Src()->GetRecServerCamId(item.ownerHbId, item.id),
                         item.ownerHbId == 0 ? item.id : item.idOnRecServer);
                break;
            case 3:
                QCOMPARE(Src()->GetCamIdByRecServerId(item.ownerHbId, onServer(item)), item.id);
                break;
            case 4:
                QCOMPARE(Src()->GetCam(item.id).id, item.id);
                break;
            case 5:
                QCOMPARE(Src()->GetCamName(item.id), item.name);
                break;
            case 6:
                QCOMPARE(Src()->FindIOPort(false, onServer(item), item.ownerHbId, 1).idx,
                         item.ioPorts.size() > 1 ? 1 : -1);
                break;
            case 7:
                QCOMPARE(Src()->GetIOModule(item.ownerHbId, onServer(item)).id, item.id);
                break;
            case 8:
                QCOMPARE(Src()->GetRecServerIOModuleId(item.ownerHbId, item.id),
                         item.ownerHbId == 0 ? item.id : item.idOnRecServer);
                break;
            }
        }
    } else {
        for (const PosDeviceInfo& device : all.posDevices) {
            ++lookups;
            if (kind == 9)
                QCOMPARE(Src()->GetPosDevice(device.hbId, device.id, 0).id, device.id);
            else
                QCOMPARE(Src()->GetPosDeviceByRecServerId(device.hbId, device.idOnRecServer).id, device.id);
        }
    }
    QVERIFY(lookups > 30);
    // A few steps a look-up, and each list it reads indexed once.
    const qint64 listed = kind <= 6   ? all.cameras.size() + all.deletedCameras.size()
                          : kind <= 8 ? all.ioModules.size()
                                      : all.posDevices.size();
    const qint64 most = 4 * qint64(lookups) + 2 * listed;
    const qint64 rows = Src()->GetLookupRows();
    QVERIFY2(
        rows <= most,
        qPrintable(QStringLiteral("%1 look-ups looked at %2 entries (at most %3)").arg(lookups).arg(rows).arg(most)));
}

void TestSrcList::PushMarksDeleted()
{
    QVERIFY(LoadDevices());
    Push("camUpdate", CamArray(R"({"id": 2, "ownerHbId": 1, "camIdOnRecServer": 1, "name": "gone",
                                   "deleted": true, "isStatusUnrecognized": false})"));
    QCOMPARE(Src()->GetCamName(2), QString());
    QCOMPARE(Src()->GetCam(2).name, QString("gone")); // no suffix for a pushed deletion
    QVERIFY(Src()->GetCam(2).deleted);
    // Unrecognised: removed from both lists.
    Push("camUpdate", CamArray(R"({"id": 2})"));
    QCOMPARE(Src()->GetCam(2).id, -1);
}

void TestSrcList::PushDeletesAndLogsMissing()
{
    QVERIFY(LoadDevices());
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_NOTICE);
    Push("camUpdate", R"({"camRecord": {"delData": {"data": [{"id": 3}, {"id": 77777}]}}})");
    QCOMPARE(Src()->GetCam(3).id, -1);
    QCOMPARE(log.Text().count("CamIdOnHost 3 is missing"), 1);
    QCOMPARE(log.Text().count("CamIdOnHost 77777 is missing"), 2);
}

void TestSrcList::PushWithBadDeletePart()
{
    QVERIFY(LoadDevices());
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3);
    Push("camUpdate", R"({"camRecord": {"updData": {"data": {"cameras": [{"id": 4, "name": "four",
                          "isStatusUnrecognized": false}]}}, "delData": {"data": {"id": 5}}}})");
    QCOMPARE(Src()->GetCamName(4), QString("four"));
    QCOMPARE(Src()->GetCam(5).id, 5);
    QVERIFY(log.Text().contains("Wrong json format ["));
}

void TestSrcList::PushRuleRefusesUpdate()
{
    QVERIFY(LoadDevices());
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3);
    Push("camUpdate",
         R"({"camRecord": {"updData": {"data": [{"id": 4, "name": "x"}]}, "delData": {"data": [{"id": 5}]}}})");
    // The update part is wrong: nothing of the message is handled.
    QVERIFY(Src()->GetCamName(4) != QString("x"));
    QCOMPARE(Src()->GetCam(5).id, 5);
    QVERIFY(log.Text().contains("Wrong json format ["));
}

void TestSrcList::PosPushes()
{
    QVERIFY(LoadDevices());
    Push("POSUpdate", R"({"POSStatus": [{"updateData": {"id": 700, "hb_id": 0, "name": "renamed"},
                                         "delData": {"id": 701}},
                                        {"delData": {"id": 702}},
                                        {"updateData": {"id": 999, "hb_id": 3, "id_on_rec_server": 9}}]})");
    const QList<PosDeviceInfo>& devices = Src()->GetAllServers().posDevices;
    QCOMPARE(devices.size(), 60); // one added, one removed, 701 kept
    QCOMPARE(Src()->GetPosDevice(0, 700, 0).name, QString("renamed"));
    QCOMPARE(Src()->GetPosDevice(0, 701, 0).id, 701);
    QCOMPARE(Src()->GetPosDevice(0, 702, 0).id, 0);
    QCOMPARE(Src()->GetPosDevice(3, 0, 9).id, 999);
    for (int i = 1; i < devices.size(); ++i)
        QVERIFY(devices.at(i - 1).hbId <= devices.at(i).hbId);
}

// The largest site has a POS device more than it has cameras: its list is taken whole.
void TestSrcList::PosListOfTheBiggestSiteLoads()
{
    // The largest site's cameras, and a device more.
    const int devices = 100001;
    QVERIFY(Server().Script({{"api", "ULVO.Tarnwatch.Transactions.Device"},
                             {"method", "Enum"},
                             {"grow", QJsonObject{{"member", "data"}, {"rows", devices}}}}));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    Src()->SlotUpdateDevList();
    QVERIFY(WaitFor([&] { return Src()->GetAllServers().posDevices.size() == devices || log.Text().contains("POS"); },
                    kSiteListLoadMs));
    QCOMPARE(Src()->GetAllServers().posDevices.size(), devices);
    QVERIFY2(!log.Text().contains("Load POS info failed"), qPrintable(log.Text().right(300)));
}

// A storm of pushes each naming a device the store does not hold: the store never grows past
// the bound of its load, a device it holds is still updated, and the storm costs a few merges.
void TestSrcList::PosPushStormKeepsTheBound()
{
    const int loaded = kMaxPosDevices - 100;
    QVERIFY(Server().Script({{"api", "ULVO.Tarnwatch.Transactions.Device"},
                             {"method", "Enum"},
                             {"grow", QJsonObject{{"member", "data"}, {"rows", loaded}}}}));
    Src()->SlotUpdateDevList();
    QVERIFY(WaitFor([&] { return Src()->GetAllServers().posDevices.size() == loaded; }, kSiteListLoadMs));
    const PosDeviceInfo held = Src()->GetAllServers().posDevices.at(loaded / 2);
    Src()->ResetPushMergeStats();
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_WARN);

    const int pushes = 1000;
    for (int i = 0; i < pushes; ++i)
        Push("POSUpdate", QStringLiteral(R"({"POSStatus": [{"updateData": {"id": %1, "hb_id": 0, "name": "new"}}]})")
                              .arg(10000000 + i));
    Push("POSUpdate", QStringLiteral(R"({"POSStatus": [{"updateData": {"id": %1, "hb_id": %2,
                                        "id_on_rec_server": %3, "name": "renamed"}}]})")
                          .arg(held.id)
                          .arg(held.hbId)
                          .arg(held.idOnRecServer));
    // The merge of the window's end, without a read that would merge first.
    QTRY_COMPARE_WITH_TIMEOUT(Src()->GetPushMergeStats().posPushes, pushes + 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(Src()->GetPushMergeStats().posRefused > 0, 10000);

    const UlvoSrcList::PushMergeStats stats = Src()->GetPushMergeStats();
    QVERIFY2(stats.posMerges <= UlvoCoalescedRun::kPushRunsAtOnce + 2, qPrintable(QString::number(stats.posMerges)));
    QCOMPARE(Src()->GetAllServers().posDevices.size(), kMaxPosDevices);
    QCOMPARE(Src()->GetPushMergeStats().posRefused, pushes - 100);
    QCOMPARE(Src()->GetPosDevice(0, 10000000, 0).id, 10000000);
    QCOMPARE(Src()->GetPosDevice(0, 10000000 + pushes - 1, 0).id, 0);
    QCOMPARE(Src()->GetPosDevice(held.hbId, held.id, 0).name, QStringLiteral("renamed"));
    QVERIFY2(log.Text().contains(QStringLiteral("new devices refused, the store holds the most devices a site has (%1)")
                                     .arg(kMaxPosDevices)),
             qPrintable(log.Text().right(300)));
}

namespace {
// "hbId:id:name" texts, separated by spaces.
QList<PosDeviceInfo> PosList(const QString& text)
{
    QList<PosDeviceInfo> devices;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        PosDeviceInfo device;
        device.hbId = parts.value(0).toInt();
        device.id = parts.value(1).toInt();
        device.name = parts.value(2);
        devices.append(device);
    }
    return devices;
}

QString PosText(const QList<PosDeviceInfo>& devices)
{
    QStringList items;
    for (const PosDeviceInfo& device : devices)
        items << QStringLiteral("%1:%2:%3").arg(device.hbId).arg(device.id).arg(device.name);
    return items.join(QLatin1Char(' '));
}
} // namespace

void TestSrcList::PosMergeOfSortedLists_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("merged");
    QTest::newRow("reply sorted by server, then id") << ""
                                                     << "2:5:e 0:9:n 2:1:a"
                                                     << "0:9:n 2:1:a 2:5:e";
    QTest::newRow("later of two with one id wins") << ""
                                                   << "1:4:old 0:2:b 1:4:new"
                                                   << "0:2:b 1:4:new";
    QTest::newRow("update replaces in place, new joins in order") << "0:1:a 0:3:c 2:7:g"
                                                                  << "0:3:C 1:5:e"
                                                                  << "0:1:a 0:3:C 1:5:e 2:7:g";
    QTest::newRow("device moved to another server leaves its old place") << "0:1:a 0:3:c 2:7:g"
                                                                         << "3:3:c"
                                                                         << "0:1:a 2:7:g 3:3:c";
    QTest::newRow("empty reply keeps the list") << "0:1:a"
                                                << ""
                                                << "0:1:a";
    QTest::newRow("device moved to an earlier server") << "0:1:a 2:3:c 2:7:g"
                                                       << "1:7:g"
                                                       << "0:1:a 1:7:g 2:3:c";
    QTest::newRow("repeated ids among unsorted devices") << ""
                                                         << "3:4:a 1:2:b 3:1:c 1:2:B 0:9:d 3:4:A 2:2:x"
                                                         << "0:9:d 2:2:x 3:1:c 3:4:A";
    QTest::newRow("already in order") << ""
                                      << "0:1:a 0:2:b 4:3:c"
                                      << "0:1:a 0:2:b 4:3:c";
    // More devices at once than are merged in place: the whole list sorted with them.
    QMap<QPair<int, int>, QString> stored;
    QStringList reply;
    for (int id = 1; id <= 200; id += 2)
        stored.insert({id % 3, id}, QStringLiteral("%1:%2:s").arg(id % 3).arg(id));
    QMap<QPair<int, int>, QString> expected = stored;
    for (int id = 1; id <= 200; id += 3) {
        // Odd ids are held: updated where they stand, or moved to server 5 when past 150.
        const int hbId = id % 2 == 1 && id > 150 ? 5 : id % 3;
        if (id % 2 == 1)
            expected.remove({id % 3, id});
        reply << QStringLiteral("%1:%2:r").arg(hbId).arg(id);
        expected.insert({hbId, id}, QStringLiteral("%1:%2:r").arg(hbId).arg(id));
    }
    QTest::newRow("many devices at once")
        << QStringList(stored.values()).join(' ') << reply.join(' ') << QStringList(expected.values()).join(' ');
}

void TestSrcList::PosMergeOfSortedLists()
{
    QFETCH(QString, stored);
    QFETCH(QString, reply);
    QFETCH(QString, merged);
    QList<PosDeviceInfo> inPlace = PosList(stored);
    MergePosDevicesInPlace(inPlace, SortedUniquePosDevices(PosList(reply)));
    QCOMPARE(PosText(inPlace), merged);
}

// A merge into a big site's list looks at a few devices for each one it merges, wherever they
// go: no sort of the whole list, no walk of it for each new device.
void TestSrcList::PosMergeCostsWhatItChanges_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("servers");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("merged");
    QTest::newRow("one device renamed") << 100000 << 4 << "renamed" << 1;
    QTest::newRow("250 new devices past every id") << 100000 << 4 << "past" << 250;
    QTest::newRow("250 new devices among the held ones") << 100000 << 4 << "among" << 250;
    QTest::newRow("250 devices moved to another server") << 100000 << 4 << "moved" << 250;
    QTest::newRow("a thousand new devices at one place amid the list") << 100000 << 2 << "one place" << 1000;
}

void TestSrcList::PosMergeCostsWhatItChanges()
{
    QFETCH(int, held);
    QFETCH(int, servers);
    QFETCH(QString, change);
    QFETCH(int, merged);
    // Ids 2, 4, 6, ... dealt out to the servers in runs, so that odd ids are new to every server.
    QList<PosDeviceInfo> devices;
    for (int i = 0; i < held; ++i) {
        PosDeviceInfo device;
        device.hbId = i / (held / servers);
        device.id = 2 * (i + 1);
        device.name = QStringLiteral("POS %1").arg(device.id);
        devices.append(device);
    }
    devices = SortedUniquePosDevices(devices);
    QMap<int, QPair<int, QString>> expected; // id: server and name
    for (const PosDeviceInfo& device : devices)
        expected.insert(device.id, {device.hbId, device.name});
    QList<PosDeviceInfo> incoming;
    for (int k = 0; k < merged; ++k) {
        PosDeviceInfo device;
        if (change == QLatin1String("renamed")) {
            device = devices.at(held / 3);
            device.name = QStringLiteral("renamed");
        } else if (change == QLatin1String("past")) {
            device.hbId = servers - 1;
            device.id = 2 * held + 1 + 2 * k;
        } else if (change == QLatin1String("among")) {
            const PosDeviceInfo& neighbour = devices.at(int(qint64(k) * 7919 % held));
            device.hbId = neighbour.hbId;
            device.id = neighbour.id + 1;
        } else if (change == QLatin1String("moved")) {
            device = devices.at(int(qint64(k) * 7919 % held));
            device.hbId = (device.hbId + 1) % servers;
        } else {
            // Past every id of the first server, before the second server's devices.
            device.hbId = 0;
            device.id = 2 * held + 1 + 2 * k;
        }
        if (device.name.isEmpty() || change == QLatin1String("moved"))
            device.name = QStringLiteral("pushed %1").arg(k);
        incoming.append(device);
        expected.insert(device.id, {device.hbId, device.name});
    }
    PosMergeCost cost;
    MergePosDevicesInPlace(devices, SortedUniquePosDevices(incoming), &cost);

    QCOMPARE(devices.size(), expected.size());
    for (int i = 1; i < devices.size(); ++i) {
        const PosDeviceInfo& a = devices.at(i - 1);
        const PosDeviceInfo& b = devices.at(i);
        QVERIFY2(a.hbId < b.hbId || (a.hbId == b.hbId && a.id < b.id), qPrintable(QString::number(i)));
    }
    for (const PosDeviceInfo& device : devices) {
        const auto want = expected.value(device.id);
        QVERIFY2(device.hbId == want.first && device.name == want.second, qPrintable(QString::number(device.id)));
    }
    QCOMPARE(FindPosDevice(devices, incoming.first().hbId, incoming.first().id) >= 0, true);
    // A search under each server for each device merged, a few dozen steps each.
    const qint64 mostRead = qint64(merged) * (servers + 2) * 20 + servers * 20;
    const QByteArray said = QStringLiteral("%1 devices read (at most %2), %3 whole-list passes, %4 pointers moved")
                                .arg(cost.devicesRead)
                                .arg(mostRead)
                                .arg(cost.passes)
                                .arg(cost.slotsMoved)
                                .toUtf8();
    QVERIFY2(cost.devicesRead <= mostRead, said.constData());
    QVERIFY2(cost.passes == 0, said.constData());
}

// A reload after the site changed: the store keeps what the server lists now, and only a
// reply it could not read leaves the devices it had.
void TestSrcList::FullPosReloadReplacesTheList_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("devices the server dropped leave")
        << R"({"data": [{"id": 701, "hb_id": 1, "name": "kept"}, {"id": 5000, "hb_id": 0, "name": "new"}]})"
        << QList<int>{5000, 701};
    QTest::newRow("an empty list empties the store") << R"({"data": []})" << QList<int>();
    const QList<int> before{-1};
    QTest::newRow("a reply without a list keeps the devices") << R"({"data": null})" << before;
    QTest::newRow("a list of another kind keeps the devices") << R"({"data": {"id": 5000}})" << before;
}

void TestSrcList::FullPosReloadReplacesTheList()
{
    QFETCH(QString, reply);
    QFETCH(QList<int>, ids);
    const auto posIds = [] {
        QList<int> list;
        for (const PosDeviceInfo& device : Src()->GetAllServers().posDevices)
            list << device.id;
        return list;
    };
    QVERIFY(LoadDevices());
    const QList<int> loaded = posIds();
    QCOMPARE(loaded.size(), 60);
    const bool keeps = ids == QList<int>{-1};
    if (keeps)
        ids = loaded;
    QVERIFY(ResetServer(10, QJsonObject{{"posdevices", QJsonDocument::fromJson(reply.toUtf8()).object()}}));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    Src()->SlotUpdateDevList();
    if (keeps)
        QVERIFY2(WaitFor([&] { return log.Text().contains("POS device list: the reply holds no device list"); }),
                 qPrintable(log.Text()));
    else
        QVERIFY(WaitFor([&] { return posIds() == ids; }));
    QCOMPARE(posIds(), ids);
}

// A slice that fails leaves no other slice running into places its caller frees.
void TestSrcList::SlicesEndBeforeAFailurePasses_data()
{
    QTest::addColumn<int>("failAt");
    QTest::newRow("no failure") << -1;
    QTest::newRow("in the caller's own slice") << 10;
    QTest::newRow("in the last slice") << 1990;
}

void TestSrcList::SlicesEndBeforeAFailurePasses()
{
    QFETCH(int, failAt);
    constexpr size_t kRows = 2000;
    std::vector<std::atomic<int>> visits(kRows);
    std::atomic<int> running{0};
    bool failed = false;
    try {
        ReadInSlices(kRows, [&](size_t from, size_t to) {
            ++running;
            for (size_t i = from; i < to; ++i) {
                if (int(i) == failAt) {
                    --running;
                    throw std::runtime_error("unreadable row");
                }
                ++visits[i];
                // Slow enough that a slice left running would still be at work below.
                if (i % 64 == 0)
                    QThread::usleep(200);
            }
            --running;
        });
    } catch (const std::runtime_error&) {
        failed = true;
    }
    QCOMPARE(failed, failAt >= 0);
    QCOMPARE(running.load(), 0);
    int once = 0;
    for (size_t i = 0; i < kRows; ++i) {
        QVERIFY(visits[i] <= 1);
        once += visits[i];
    }
    if (failAt < 0)
        QCOMPARE(once, int(kRows));
    else
        QVERIFY(visits[size_t(failAt)] == 0 && once > int(kRows) / 2);
}

// A site's POS devices are read on several threads and put in the store's order: every
// device arrives whole (its parsing rule too), the later of two with one id wins.
void TestSrcList::LongPosReplyKeepsEveryDevice_data()
{
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<int>("repeats");
    QTest::newRow("listed in the store's order") << false << 0;
    QTest::newRow("shuffled, some ids listed twice") << true << 40;
}

void TestSrcList::LongPosReplyKeepsEveryDevice()
{
    QFETCH(bool, shuffled);
    QFETCH(int, repeats);
    constexpr int kDevices = 2000;
    QList<QPair<int, int>> order; // (server, id)
    for (int id = 1; id <= kDevices; ++id)
        order << qMakePair(id % 4, id);
    std::stable_sort(order.begin(), order.end());
    QList<QPair<int, int>> listed = order;
    if (shuffled)
        std::shuffle(listed.begin(), listed.end(), std::mt19937(84));
    for (int i = 0; i < repeats; ++i)
        listed.insert(i * 37 % listed.size(), order.at(i * 41 % order.size()));
    QJsonArray devices;
    QHash<int, int> lastAt;
    for (int i = 0; i < listed.size(); ++i) {
        const int id = listed.at(i).second;
        lastAt.insert(id, i);
        devices.append(QJsonObject{
            {"id", id},
            {"hb_id", listed.at(i).first},
            {"id_on_rec_server", id + 1},
            {"name", QStringLiteral("Till %1 #%2").arg(id).arg(i)},
            {"pos_parsing_rule",
             QJsonObject{{"begin", QJsonObject{{"pattern", QStringLiteral("BEGIN %1").arg(id)}, {"match_type", 1}}}}}});
    }
    QVERIFY(ResetServer(10, QJsonObject{{"posdevices", QJsonObject{{"data", devices}}}}));
    Src()->SlotUpdateDevList();
    QVERIFY(WaitFor([] { return Src()->GetAllServers().posDevices.size() >= kDevices; }));
    const QList<PosDeviceInfo>& stored = Src()->GetAllServers().posDevices;
    QCOMPARE(stored.size(), kDevices);
    for (int i = 0; i < kDevices; ++i) {
        const PosDeviceInfo& device = stored.at(i);
        QCOMPARE(qMakePair(device.hbId, device.id), order.at(i));
        QCOMPARE(device.name, QStringLiteral("Till %1 #%2").arg(device.id).arg(lastAt.value(device.id)));
        QCOMPARE(device.idOnRecServer, device.hbId != 0 ? device.id + 1 : device.id);
        QCOMPARE(device.parsingRule.GetBegin().pattern, QStringLiteral("BEGIN %1").arg(device.id));
    }
}

void TestSrcList::ReloadOrderOnServerChange()
{
    emit TaskQueueMgr::Instance()->SigUpdateHb(2);
    // All three reloads were started inside the emission.
    QVERIFY(GlobalStore::GetServerList()->IsLoading());
    // The layout store follows the same signal; only the server list's and source list's calls count here.
    const QStringList expected({"ULVO.Tarnwatch.CMS.SlavehbList.Load", "ULVO.Tarnwatch.Camera.List",
                                "ULVO.Tarnwatch.IOModule.Enum", "ULVO.Tarnwatch.Preload.GblStorePreload",
                                "ULVO.Tarnwatch.Transactions.Device.Enum"});
    QStringList kinds;
    QVERIFY(WaitFor([&] {
        kinds.clear();
        for (const QJsonValue& call : Server().Requests()) {
            const QJsonObject c = call.toObject();
            const QString kind = c["api"].toString() + "." + c["api_method"].toString();
            if (expected.contains(kind))
                kinds << kind;
        }
        return kinds.size() >= expected.size();
    }));
    kinds.sort();
    QCOMPARE(kinds, expected);
    QVERIFY(WaitFor([&] { return !GlobalStore::GetServerList()->IsLoading(); }));
}

void TestSrcList::OutOfRangeMemberReadsAsItsDefault()
{
    QVERIFY(LoadDevices());
    // Below the int range: the member reads as its default, as one of another kind does,
    // and the rest of the push is applied.
    Push("camUpdate", CamArray(R"({"id": 1, "name": "x", "port": -99999999999, "isStatusUnrecognized": false})"));
    QCOMPARE(Src()->GetCamName(1), QString("x"));
    int port = -1;
    for (const SrcItemInfo& camera : Src()->GetAllServers().cameras)
        if (camera.id == 1)
            port = camera.port;
    QCOMPARE(port, 0);
}

QObject* MakeSrcListTests()
{
    return new TestSrcList;
}

#include "TestSrcList.moc"
