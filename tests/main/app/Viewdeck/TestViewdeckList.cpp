/*
 * Checks the rules behind the decoder list without a server or a window: groups and counts, the
 * text filter, button states, command ids, shortcuts and the data of an add request. Many tests
 * hand records of one shared fixture straight to free functions; those that need a controller feed
 * it replies by calling its callbacks directly. Before each test init sets the lowest accepted
 * firmware of two models, on which the compatibility results rest, and cleanup clears it again.
 */
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/Data/ViewdeckListRules.h"
#include "main/app/Viewdeck/Data/VdFormRules.h"
#include "main/app/Viewdeck/Data/VdSearchRules.h"
#include "main/app/Viewdeck/Data/VdShortcutRules.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Parse gives 0 on success. A fixture that cannot be read ends the whole run, because checks on an
// empty value could pass or fail for the wrong reason.
Json::Value J(const char* text)
{
    Json::Value value;
    if (Parse(text, value, false) != 0)
        qFatal("bad fixture %s", text);
    return value;
}

// Six decoders: normal, configuring, disconnected, incompatible, locked and disabled, two models.
const char kDecoders[] = R"([
 {"id": 3, "name": "Lobby wall", "ip": "10.0.0.31", "platform": "RK410", "version": "1.2-2100", "status": 0, "enable": true},
 {"id": 5, "name": "Control room", "ip": "10.0.0.32", "platform": "RK620", "version": "1.2-3100", "status": 1, "enable": true},
 {"id": 7, "name": "Gate", "ip": "0.0.0.0", "platform": "RK410", "version": "1.2-2100", "status": 2, "enable": true, "dhcp": 1},
 {"id": 9, "name": "Old hall", "ip": "10.0.0.34", "platform": "RK410", "version": "1.0-1000", "status": 11, "enable": true},
 {"id": 11, "name": "Vault", "ip": "10.0.0.35", "platform": "RK620", "version": "1.2-3100", "status": 0, "enable": true, "lock": true},
 {"id": 13, "name": "Annex", "ip": "10.0.0.36", "platform": "", "version": "1.2-2100", "status": 5, "enable": false}
])";

// The result follows the order of the ids, not of the list. An id that no record has adds nothing,
// so a wrong id gives a shorter selection and no error.
QList<Json::Value> Pick(const Json::Value& list, const QList<int>& ids)
{
    QList<Json::Value> picked;
    for (int id : ids)
        for (const Json::Value& record : list)
            if (VdInt(record, "id") == id)
                picked << record;
    return picked;
}
} // namespace

class TestViewdeckList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void statusEntries_data();
    void statusEntries();
    void countsFollowTheSchema();
    void filters_data();
    void filters();
    void entriesAndOrder();
    void buttons_data();
    void buttons();
    void commandIds_data();
    void commandIds();
    void listAndTimeReplies();
    void valueLookups();
    void foundDecoders();
    void refusalOrder_data();
    void refusalOrder();
    void dnsRow_data();
    void dnsRow();
    void exactAddData();
    void shortcutJson();
    void rowStatus_data();
    void rowStatus();
    void oversizedNumbers();
};

void TestViewdeckList::init()
{
    // RK410 passes from build 2000 and RK620 from 3000. In the fixture "Old hall" with RK410 and
    // build 1000 is therefore too old, while the other RK410 decoders with 2100 pass.
    GlobalStore::GetTqInfo()->SetInfo({{"RK410MinVersion", "1.0-2000"}, {"RK620MinVersion", "1.0-3000"}});
}

void TestViewdeckList::cleanup()
{
    // The store is global, so values left here would reach tests of other classes.
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestViewdeckList::statusEntries_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("entry");
    // Entry keys are not the status numbers: 2 goes to "1", 5 to "2" and 11 to "3". The states 1,
    // 3, 4, 6 and an unknown 42 all end in "4".
    QTest::newRow("normal") << 0 << "0";
    QTest::newRow("configuring") << 1 << "4";
    QTest::newRow("disconnected") << 2 << "1";
    QTest::newRow("unpaired") << 3 << "4";
    QTest::newRow("occupied") << 4 << "4";
    QTest::newRow("disabled") << 5 << "2";
    QTest::newRow("configuring too") << 6 << "4";
    QTest::newRow("incompatible") << 11 << "3";
    QTest::newRow("unknown") << 42 << "4";
}

void TestViewdeckList::statusEntries()
{
    QFETCH(int, status);
    QFETCH(QString, entry);
    QCOMPARE(VdStatusEntryKey(status), entry);
}

void TestViewdeckList::countsFollowTheSchema()
{
    const Json::Value counts = VdCategoryCounts(J(kDecoders));
    QCOMPARE(ValidateJsonByRule(VdCategorySchema(), counts), 0);
    // The counts for an empty start have to pass the same schema as computed ones, so they too
    // carry each member the schema asks for.
    QCOMPARE(ValidateJsonByRule(VdCategorySchema(), VdDefaultCounts()), 0);
    QCOMPARE(counts["total"].asInt(), 6);
    // "-1" is the entry for all decoders, so it equals the total.
    QCOMPARE(counts["vd_status"]["-1"].asInt(), 6);
    // Counts "Lobby wall" and "Vault": a lock does not take a decoder out of the normal group.
    QCOMPARE(counts["vd_status"]["0"].asInt(), 2);
    // Only "Control room", which is being configured, falls into this group.
    QCOMPARE(counts["vd_status"]["4"].asInt(), 1);
    QCOMPARE(counts["vd_model"]["RK410"].asInt(), 3);
    // A decoder without a model is counted under the empty name instead of being left out, so the
    // model counts still add up: 3, 2 and 1 make 6.
    QCOMPARE(counts["vd_model"][""].asInt(), 1);
    Json::Value broken = counts;
    // A group that is missing makes the counts invalid, so a group without decoders has to be
    // present with a count of its own.
    broken["vd_status"].removeMember("4");
    QVERIFY(ValidateJsonByRule(VdCategorySchema(), broken) != 0);
    Json::Value wrongType = counts;
    // A member of the wrong type has to fail as well as a missing one.
    wrongType["vd_model"]["RK620"] = "two";
    QVERIFY(ValidateJsonByRule(VdCategorySchema(), wrongType) != 0);
}

void TestViewdeckList::filters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("empty keeps all") << "" << QList<int>{3, 5, 7, 9, 11, 13};
    // This row and the next two all find "Gate", once by its dhcp flag, once by the word for an
    // unknown address and once by the stored 0.0.0.0.
    QTest::newRow("dhcp") << "DHCP" << QList<int>{7};
    QTest::newRow("unknown address") << "unk" << QList<int>{7};
    QTest::newRow("missing address") << "0.0.0.0" << QList<int>{7};
    // The filter ignores case, both here and for the model in the next row, although names and
    // models are compared with case elsewhere.
    QTest::newRow("name in another case") << "vault" << QList<int>{11};
    QTest::newRow("model") << "rk620" << QList<int>{5, 11};
    QTest::newRow("firmware") << "1.0-1000" << QList<int>{9};
    QTest::newRow("nothing") << "zzz" << QList<int>{};
}

void TestViewdeckList::filters()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, ids);
    ViewdeckController controller(nullptr);
    Json::Value reply(Json::objectValue);
    // The controller expects the records under "VD", as in a list reply.
    reply["VD"] = J(kDecoders);
    controller.LoadVdListCallback(true, reply);
    Json::Value out;
    controller.FilterList(text, out);
    QList<int> found;
    // The ids are gathered in the order of the output, so the comparison also checks that
    // filtering keeps the order of the list.
    for (const Json::Value& record : out)
        found << VdInt(record, "id");
    QCOMPARE(found, ids);
}

void TestViewdeckList::entriesAndOrder()
{
    const Json::Value list = J(kDecoders);
    QCOMPARE(int(VdRecordsOfEntry(list, "vd_status", "-1").size()), 6);
    QCOMPARE(int(VdRecordsOfEntry(list, "vd_status", "0").size()), 2);
    QCOMPARE(int(VdRecordsOfEntry(list, "vd_model", "RK620").size()), 2);
    // Entries are matched with case, unlike the text filter: "rk620" finds nothing here.
    QCOMPARE(int(VdRecordsOfEntry(list, "vd_model", "rk620").size()), 0);
    // An unknown category gives an empty list and not the whole one.
    QCOMPARE(int(VdRecordsOfEntry(list, "other", "0").size()), 0);
    // Status keys are ordered as numbers. As text "10" would come before "4"; here it comes last.
    QStringList status{"4", "-1", "10", "0"};
    std::sort(status.begin(), status.end(),
              [](const QString& a, const QString& b) { return VdEntryLess("vd_status", a, b); });
    QCOMPARE(status, (QStringList{"-1", "0", "4", "10"}));
    // The entry for all decoders leads and the empty model goes to the end, where a plain text
    // order would put it first.
    QStringList models{"", "RK620", "-1", "RK410"};
    std::sort(models.begin(), models.end(),
              [](const QString& a, const QString& b) { return VdEntryLess("vd_model", a, b); });
    QCOMPARE(models, (QStringList{"-1", "RK410", "RK620", ""}));
}

void TestViewdeckList::buttons_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("enabled");
    // Letters: D delete, E edit (menu and both entries), n enable menu, e enable, d disable,
    // l lock menu, k lock, u unlock.
    QTest::newRow("nothing selected") << QList<int>{} << "";
    // The decoder is enabled and unlocked, so disable and lock are offered, while enable and
    // unlock are not.
    QTest::newRow("one normal") << QList<int>{3} << "DEndlk";
    // One decoder that is being configured takes away everything but delete, though id 3 alone
    // would allow more.
    QTest::newRow("configuring leaves delete") << QList<int>{3, 5} << "D";
    // Build 1000 is below the limit of 2000, so the enable and lock menus are gone, but the
    // decoder can still be deleted and edited.
    QTest::newRow("incompatible firmware") << QList<int>{9} << "DE";
    QTest::newRow("locked") << QList<int>{11} << "DEndlu";
    // A disabled decoder can be enabled, but its lock menu stays off.
    QTest::newRow("disabled asks for enable only") << QList<int>{13} << "DEne";
    // Editing needs a single decoder. Lock and unlock are both on, because id 3 can be locked and
    // id 11 unlocked.
    QTest::newRow("two mixed") << QList<int>{3, 11} << "Dndlku";
}

void TestViewdeckList::buttons()
{
    QFETCH(QList<int>, ids);
    QFETCH(QString, enabled);
    Json::Value list = J(kDecoders);
    // The last decoder has no model: give it one that passes, so only its state counts.
    list[5]["platform"] = "RK410";
    const VdButtonState state = VdButtonRules(Pick(list, ids));
    // The letters are added in a fixed order, D E n e d l k u, and the expected texts in the data
    // have to keep to it.
    QString got;
    if (state.deleteButton)
        got += 'D';
    // One letter stands for three flags, so it is missing as soon as one of them is off.
    if (state.editMenu && state.editSettings && state.editLiveView)
        got += 'E';
    if (state.enableMenu)
        got += 'n';
    if (state.enable)
        got += 'e';
    if (state.disable)
        got += 'd';
    if (state.lockMenu)
        got += 'l';
    if (state.lock)
        got += 'k';
    if (state.unlock)
        got += 'u';
    QCOMPARE(got, enabled);
}

void TestViewdeckList::commandIds_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("vdlists");
    QTest::addColumn<QString>("name");
    // All rows use the selection 3, 7, 9, 11, 13, and each command picks the decoders it can act
    // on. Delete takes every one, whatever its state.
    QTest::newRow("delete all") << int(VD_CMD_DELETE) << "3,7,9,11,13"
                                << "Delete";
    QTest::newRow("enable the disabled compatible one") << int(VD_CMD_ENABLE) << "13"
                                                        << "Enable";
    // Leaves out 9 for its old firmware and 13, which is disabled already. The disconnected 7
    // stays in, since disabling does not need a connection.
    QTest::newRow("disable the enabled compatible ones") << int(VD_CMD_DISABLE) << "3,7,11"
                                                         << "Disable";
    // Only id 3 is left: 7 is disconnected, 9 is incompatible, 11 is locked already and 13 is
    // disabled.
    QTest::newRow("lock normal unlocked") << int(VD_CMD_LOCK) << "3"
                                          << "Lock";
    QTest::newRow("unlock normal locked") << int(VD_CMD_UNLOCK) << "11"
                                          << "Unlock";
}

void TestViewdeckList::commandIds()
{
    QFETCH(int, method);
    QFETCH(QString, vdlists);
    QFETCH(QString, name);
    Json::Value list = J(kDecoders);
    // This record has no model in the fixture. With RK410 its build 2100 is above the limit of
    // 2000, so the enable command can pick it.
    list[5]["platform"] = "RK410";
    const QList<Json::Value> selected = Pick(list, {3, 7, 9, 11, 13});
    QCOMPARE(VdCommandIds(selected, method), vdlists);
    QCOMPARE(VdCommandName(method), name);
    QVERIFY(VdSelectionProhibited(selected));
    // Being disconnected is no reason to prohibit a selection: id 7 is in this one.
    QVERIFY(!VdSelectionProhibited(Pick(list, {3, 7})));
    // Delete and enable are the commands that go without this check.
    QCOMPARE(VdCommandChecksCompatibility(method),
             method == VD_CMD_DISABLE || method == VD_CMD_LOCK || method == VD_CMD_UNLOCK);
}

void TestViewdeckList::listAndTimeReplies()
{
    ViewdeckController controller(nullptr);
    QSignalSpy listDone(&controller, &ViewdeckController::SigLoadVdListDone);
    QSignalSpy timeDone(&controller, &ViewdeckController::SigLoadTimezoneDone);
    // Status 6 counts as configuring, just like status 1.
    controller.LoadVdListCallback(true, J(R"({"VD": [{"id": 1, "status": 6}]})"));
    QCOMPARE(listDone.count(), 1);
    QCOMPARE(controller.GetVdCount(), 1);
    QVERIFY(controller.HasConfiguring());
    // A failed request changes nothing: no signal is sent and the list from before stays.
    controller.LoadVdListCallback(false, Json::Value());
    QCOMPARE(listDone.count(), 1);
    QCOMPARE(controller.GetVdCount(), 1);
    // A successful reply without "VD" is different from a failed one, as it empties the list.
    controller.LoadVdListCallback(true, J(R"({"other": 1})"));
    QCOMPARE(controller.GetVdCount(), 0);
    QVERIFY(!controller.HasConfiguring());

    // The reply must hold two parts, the zone list and then the current zone. These three have one
    // part too few, a second part without data, and parts without the expected members; each is
    // dropped without a signal.
    controller.LoadTimezoneCallback(true, J(R"([{"data": {"zonedata": []}}])"));
    controller.LoadTimezoneCallback(true, J(R"([{"data": {"zonedata": []}}, {"x": 1}])"));
    controller.LoadTimezoneCallback(true, J(R"([{"data": {}}, {"data": {}}])"));
    QCOMPARE(timeDone.count(), 0);
    controller.LoadTimezoneCallback(
        true, J(R"([{"data": {"zonedata": [{"display": "(GMT+01:00) Amsterdam", "value": "Amsterdam"},
                                                                      {"display": 5}]}},
                                                {"data": {"timezone": "Amsterdam"}}])"));
    QCOMPARE(timeDone.count(), 1);
    QCOMPARE(controller.GetCurrentTimezone(), QStringLiteral("Amsterdam"));
    // The entry whose display is a number is kept with an empty text instead of being dropped, so
    // the list still has two entries.
    QCOMPARE(controller.GetTimezoneList().size(), 2);
    // Each pair holds the display text first and the value second.
    QCOMPARE(controller.GetTimezoneList().at(0).second, QStringLiteral("Amsterdam"));
    QCOMPARE(controller.GetTimezoneList().at(1).first, QString());
}

void TestViewdeckList::valueLookups()
{
    ViewdeckController controller(nullptr);
    Json::Value reply(Json::objectValue);
    reply["VD"] = J(kDecoders);
    controller.LoadVdListCallback(true, reply);
    QVERIFY(controller.HasName("Vault"));
    // Names are looked up with case, so "vault" counts as free although "Vault" exists.
    QVERIFY(!controller.HasName("vault"));
    QVERIFY(controller.HasIp("10.0.0.31"));
    // The fixture records have no MAC address, so none can be found.
    QVERIFY(!controller.HasMacAddr("00:11:32:00:00:01"));
}

void TestViewdeckList::foundDecoders()
{
    // The DNS server only from firmware build 2057 on; members of other types read as empty.
    const QVariantMap old = ParseVdInfo(J(R"({"name": "A", "macAddr": "00:11", "dns": "8.8.8.8", "version": "1.0-2056",
                                              "maxch": "16", "dhcp": 1, "lock": false, "ip": 5})"));
    QCOMPARE(old.value("dns").toString(), QString());
    QCOMPARE(old.value("mac").toString(), QStringLiteral("00:11"));
    // The channel count came as the text "16" and is not converted, so it reads as 0.
    QCOMPARE(old.value("maxch").toInt(), 0);
    // A flag is read more freely than a number: 1 counts as true.
    QCOMPARE(old.value("dhcp").toBool(), true);
    QCOMPARE(old.value("ip").toString(), QString());
    // The MAC address moves to "mac", and the member it came from does not stay beside it.
    QVERIFY(!old.contains("macAddr"));
    // One build later, at 2057, the same address is kept.
    const QVariantMap fresh = ParseVdInfo(J(R"({"dns": "8.8.8.8", "version": "1.0-2057"})"));
    QCOMPARE(fresh.value("dns").toString(), QStringLiteral("8.8.8.8"));
}

void TestViewdeckList::refusalOrder_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("key");
    // A record that has several faults at once shows which check comes first. This one fails all
    // four: model, firmware, known address and lock.
    QTest::newRow("old model before everything")
        << QByteArray(R"({"platform": "RK25", "version": "0.1-1", "macAddr": "00:11:32:A0:10:41", "lock": true})")
        << "viewdeck_incompatible_model";
    // Build 1999 is one below the limit for RK410, so firmware is named although the address is
    // known and the decoder is locked.
    QTest::newRow("firmware before a known address")
        << QByteArray(R"({"platform": "RK410", "version": "1.0-1999", "macAddr": "00:11:32:A0:10:41", "lock": true})")
        << "viewdeck_incompatible_version";
    // Build 2000 is just enough, which leaves the known address and the lock, and the address
    // wins.
    QTest::newRow("known address before the lock")
        << QByteArray(R"({"platform": "RK410", "version": "1.0-2000", "macAddr": "00:11:32:A0:10:41", "lock": true})")
        << "viewdeck_vd_has_been_added";
    // The address is unknown here, so only the lock is left. It is given as the number 1, which
    // counts as true.
    QTest::newRow("locked") << QByteArray(
                                   R"({"platform": "RK620", "version": "1.0-3000", "macAddr": "00:22", "lock": 1})")
                            << "viewdeck_vd_has_been_locked";
    // An empty key means that the decoder may be added.
    QTest::newRow("addable") << QByteArray(R"({"platform": "RK620", "version": "1.0-3000", "macAddr": "00:22"})") << "";
}

void TestViewdeckList::refusalOrder()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, key);
    ViewdeckController controller(nullptr);
    // The controller knows the MAC address of the first three data rows, but not the 00:22 of the
    // last two.
    controller.LoadVdListCallback(true, J(R"({"VD": [{"id": 1, "macAddr": "00:11:32:A0:10:41"}]})"));
    QCOMPARE(VdRefusalKey(ParseVdInfo(J(element.constData())), &controller), key);
}

void TestViewdeckList::dnsRow_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("shown");
    // Server builds 4083 and 4084 are crossed with firmware builds 2056 and 2057; of these four
    // only the pair that reaches both limits shows the row.
    QTest::newRow("4083 x 2056") << "8.2-4083"
                                 << "1.0-2056" << false;
    QTest::newRow("4083 x 2057") << "8.2-4083"
                                 << "1.0-2057" << false;
    // Unknown firmware shows the row even on the old server, so the server limit applies only to a
    // firmware that is known.
    QTest::newRow("4083 x unknown") << "8.2-4083"
                                    << "" << true;
    QTest::newRow("4084 x 2056") << "8.2-4084"
                                 << "1.0-2056" << false;
    QTest::newRow("4084 x 2057") << "8.2-4084"
                                 << "1.0-2057" << true;
    QTest::newRow("4084 x unknown") << "8.2-4084"
                                    << "" << true;
    // A version without a build is not the same as an unknown one: the row stays hidden.
    QTest::newRow("4084 x no build") << "8.2-4084"
                                     << "1.0" << false;
    // A number without a dash before it is accepted as new enough, as 3000 is above 2057.
    QTest::newRow("4084 x bare number") << "8.2-4084"
                                        << "3000" << true;
}

void TestViewdeckList::dnsRow()
{
    QFETCH(QString, server);
    QFETCH(QString, firmware);
    QFETCH(bool, shown);
    QCOMPARE(IsVdDnsRowShown(server, firmware), shown);
}

void TestViewdeckList::exactAddData()
{
    // Keeping the DNS server depends on the firmware alone, with the limit at build 2057.
    QVERIFY(!KeepsVdDns("1.0-2056"));
    QVERIFY(KeepsVdDns("1.0-2057"));
    // The id goes out as "vdId", and the numbers 16 and 3 come out as the texts "16" and "3".
    const Json::Value info = VdInfoFormParams(
        "Lobby", "192.168.10.41", "RK410", {{"id", 0}, {"mac", ""}, {"version", ""}, {"maxch", 16}, {"capFlags", 3}});
    // The DHCP flag and the DNS server are left at their defaults, which the expected data shows
    // as "manual" and an empty text.
    VdSystemValues system;
    system.ip = "192.168.10.41";
    system.subnet = "255.255.255.0";
    system.gateway = "192.168.10.1";
    system.timezone = "Amsterdam";
    system.language = "enu";
    Json::Value layout(Json::objectValue);
    layout["layoutType"] = 4;
    layout["layoutName"] = "Default";
    // The layout brings a name of its own into the joined data. The expected result still says
    // "Lobby", so the decoder's name has to win.
    layout["name"] = "must not replace the decoder's name";
    // The three sets of values are joined into one flat "data" object, and hbId 0 is added to it.
    const Json::Value params = VdAddParams(info, VdSystemFormParams(system), layout);
    const Json::Value expected = J(R"({"data": {"hbId": 0, "name": "Lobby", "ip": "192.168.10.41", "platform": "RK410",
        "vdId": 0, "mac": "", "version": "", "maxch": "16", "capFlags": "3", "dhcp": "manual",
        "newIP": "192.168.10.41", "subnet": "255.255.255.0", "gateway": "192.168.10.1", "dns": "",
        "timezone": "Amsterdam", "language": "enu", "layoutType": 4, "layoutName": "Default"}})");
    // Both sides are written as text, where object members come sorted, so their order in the
    // fixture does not matter. A 16 and a "16" still differ by the quotes.
    QCOMPARE(QString::fromStdString(JsonToString(params, true)), QString::fromStdString(JsonToString(expected, true)));
    QVERIFY(params["data"]["maxch"].isString() && params["data"]["vdId"].isInt());
}

void TestViewdeckList::shortcutJson()
{
    Json::Value decoder = J(R"({"type": 12, "param": {"entry": "-1"}})");
    // The arguments after the title are the decoder's id, 3, and the server's, 0. The type and
    // entry that were there before are kept.
    FillVdDecoderShortcut(decoder, "Lobby Wall", 3, 0);
    QCOMPARE(QString::fromStdString(JsonToString(decoder, true)),
             QStringLiteral(
                 R"({"param":{"blCmsApp":true,"entry":"-1","hbId":0,"itemId":3},"title":"Lobby Wall","type":12})"));
    Json::Value entry = J(R"({"param": {"category": "vd_model", "entry": "RK620"}})");
    // A category shortcut gets no title and no item id; only the server id 2 and the app flag are
    // added beside its category and entry.
    FillVdCategoryShortcut(entry, 2);
    QCOMPARE(QString::fromStdString(JsonToString(entry, true)),
             QStringLiteral(R"({"param":{"blCmsApp":true,"category":"vd_model","entry":"RK620","hbId":2}})"));
}

void TestViewdeckList::rowStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("icon");
    const QString normal = "icon_default_vd.png", error = "icon_default_vd_error.png";
    QTest::newRow("normal") << 0 << false << 0 << ""
                            << "#575D61" << normal;
    // The lock changes the text alone; colour and icon stay those of a normal decoder.
    QTest::newRow("locked") << 0 << true << 0 << "viewdeck_vd_locked"
                            << "#575D61" << normal;
    // An empty icon is expected where the row shows a loading sign instead.
    QTest::newRow("configuring") << 1 << false << 0 << "viewdeck_vd_status_configuring"
                                 << "#575D61"
                                 << "";
    QTest::newRow("disconnected here") << 2 << false << 0 << "camera_conn_status_failed"
                                       << "#FA4B4B" << error;
    // The same status with an owner other than 0 reads as unknown rather than failed, while colour
    // and icon do not change.
    QTest::newRow("disconnected elsewhere") << 2 << false << 3 << "camera_conn_status_unknown"
                                            << "#FA4B4B" << error;
    QTest::newRow("unpaired") << 3 << false << 0 << "viewdeck_vd_unpaired"
                              << "#FA4B4B" << error;
    QTest::newRow("occupied") << 4 << false << 0 << "camera_conn_status_paired"
                              << "#FA4B4B" << error;
    QTest::newRow("disabled") << 5 << false << 0 << "camera_conn_status_disabled"
                              << "#575D61"
                              << "icon_default_vd_disabled.png";
    // Locked, yet the text is about configuring, so the lock text does not cover this state.
    QTest::newRow("configuring too") << 6 << true << 0 << "viewdeck_vd_status_configuring"
                                     << "#575D61"
                                     << "";
    QTest::newRow("incompatible") << 11 << false << 0 << "tq_common_incompatible"
                                  << "#FA4B4B" << error;
    // An unlisted status gets the error icon but keeps the normal text colour.
    QTest::newRow("unknown") << 7 << false << 0 << "camera_conn_status_unknown"
                             << "#575D61" << error;
}

void TestViewdeckList::rowStatus()
{
    QFETCH(int, status);
    QFETCH(bool, locked);
    QFETCH(int, owner);
    QFETCH(QString, key);
    QFETCH(QString, colour);
    QFETCH(QString, icon);
    QCOMPARE(VdStatusTextKey(status, locked, owner), key);
    QCOMPARE(VdStatusColor(status), colour);
    const QString path = VdStatusIconPath(status);
    // Only the file name is compared. An empty path gives an empty name, which fits the rows with
    // a loading sign.
    QCOMPARE(path.section('/', -1), icon);
    // Loading sign and icon exclude each other: a status has exactly one of the two.
    QCOMPARE(IsVdStatusLoading(status), icon.isEmpty());
    // The icons are read from resources, which have to be set up before QFile can find them. The
    // path holds "%x" in place of the scale, so the check fills in 2x.
    InitViewdeckResources();
    if (!path.isEmpty())
        QVERIFY(QFile::exists(QString(path).replace("%x", "2x")));
}

void TestViewdeckList::oversizedNumbers()
{
    // A reply with integers beyond the int range reads them as defaults instead of ending the program.
    const Json::Value record = J(R"({"id": 311111111111111, "status": 4294967296, "enable": 4294967296, "lock": 0})");
    QCOMPARE(VdInt(record, "id"), 0);
    // 4294967296 is 2 to the power of 32, so cutting it to 32 bits would give 0, the normal
    // status. Getting the default of -1 shows that the value was refused and not cut.
    QCOMPARE(VdInt(record, "status", -1), -1);
    // A flag asks only whether the number is zero. The same large value cut to 32 bits would
    // wrongly read as false.
    QVERIFY(VdBool(record, "enable"));
    QVERIFY(!VdBool(record, "lock"));
    // The refused id shows up as 0 in the command, the default of VdInt.
    QCOMPARE(VdCommandIds({record}, VD_CMD_DELETE), QStringLiteral("0"));
    // Below the range as well.
    const Json::Value negative = J(R"({"id": -31111111111, "status": -4294967296})");
    QCOMPARE(VdInt(negative, "id"), 0);
    QCOMPARE(VdInt(negative, "status", -1), -1);
    QCOMPARE(VdCommandIds({negative}, VD_CMD_DELETE), QStringLiteral("0"));
    (void)VdButtonRules({record});
}

// Gives code outside this file a way to create the test object, whose class is declared only here.
// The caller owns it.
QObject* NewTestViewdeckList()
{
    return new TestViewdeckList;
}

#include "TestViewdeckList.moc"
