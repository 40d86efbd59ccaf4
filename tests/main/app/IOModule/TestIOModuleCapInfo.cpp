/*
 * Checks how IOModuleGlobalInfo loads the vendor list and the capability record of an I/O module,
 * and how IOModuleAdvSetting offers the time servers of that record. Some tests send real requests
 * to the shared test server and wait for the signal or the data; others hand a reply straight to
 * the callback, which needs no waiting. The tab reads the record from the info object it was
 * given, and the tests call its update slot after each new record. The server is reset before
 * every test, so the request counts start from zero.
 */
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/IOModule/IOModuleAdvSetting.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const char* kCapApi = "ULVO.Tarnwatch.IOModule";

// Parse() returns 0 on success. A typing error in a fixture aborts the run, because an empty value
// would let the tests for bad replies pass for the wrong reason.
Json::Value CapJson(const char* text)
{
    Json::Value value;
    if (Parse(text, value, false) != 0)
        qFatal("bad fixture %s", text);
    return value;
}

// Wraps the data in the success envelope the client expects and binds it to one method of the API.
QJsonObject Reply(const char* method, const QJsonObject& data)
{
    return QJsonObject{{"api", kCapApi}, {"method", method}, {"reply", QJsonObject{{"success", true}, {"data", data}}}};
}

// The id is the brand and the model joined by a space, as in "AXIS P8221", while the request sends
// them as two parameters.
QJsonObject Cap(const QString& id, bool ntp, const QJsonArray& servers = {})
{
    return QJsonObject{{"id", id},         {"ntpCap", ntp},     {"ntpServerList", servers},
                       {"defPort", "502"}, {"defUser", "root"}, {"defPass", "module-secret"}};
}

QStringList ComboTexts(const UlvoComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}
} // namespace

class TestIOModuleCapInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void vendorModelsInMapOrder();
    void invalidVendorListAddsNothing();
    void sameCapAnsweredWithoutRequest();
    void failedCapKeepsThePrevious();
    void lateReplyForAnEarlierModelIsDropped();
    void emptyCapListReadsDefaults();
    void capLogHidesDefaultPassword();
    void listModelIsAWeakReference();
    void advancedTabFillsServers();
    void advancedTabKeepsChoiceForSameCap();
    void advancedTabWithoutNtpCapStaysAsIs();
    void advancedTabResetAndRevert();

private:
    // Counts from the last reset, so a test can compare it with a fixed number.
    int CapRequests() { return Server.Requests(kCapApi, QStringLiteral("GetCap")).size(); }
    UlvoTestServer& Server = StoreTest::Server();
};

void TestIOModuleCapInfo::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

// Clears the fixtures, scripts and logged requests of the test before, which the exact counts
// depend on.
void TestIOModuleCapInfo::init()
{
    QVERIFY(Server.Reset());
}

void TestIOModuleCapInfo::vendorModelsInMapOrder()
{
    QVERIFY(Server.AddFixture(
        Reply("EnumVendorModel",
              QJsonObject{{"IOModel", QJsonArray{QJsonObject{{"vendor", "Advantech"}, {"model_no", "ADAM-6060"}},
                                                 QJsonObject{{"vendor", "AXIS"}, {"model_no", "P8221"}},
                                                 QJsonObject{{"vendor", "Advantech"}, {"model_no", "ADAM-6050"}},
                                                 QJsonObject{{"vendor", "Advantech"}, {"model_no", "ADAM-6060"}}}}})));
    // The info object below is created with new and never deleted here; owner is its parent and
    // removes it at the end of the test.
    QObject owner;
    auto* info = new IOModuleGlobalInfo(&owner);
    info->LoadVendorModel();
    QTRY_VERIFY_WITH_TIMEOUT(!info->GetVendors().isEmpty(), 10000);
    // The order is by character code: "AXIS" comes before "Advantech" because the capital X sorts
    // before the small d.
    QCOMPARE(info->GetVendors(), (QStringList{"AXIS", "Advantech"}));
    // Reply order within a vendor, duplicates kept.
    QCOMPARE(info->GetModels("Advantech"), (QStringList{"ADAM-6060", "ADAM-6050", "ADAM-6060"}));
    QVERIFY(info->GetModels("Moxa").isEmpty());
    QCOMPARE(Server.Requests(kCapApi, QStringLiteral("EnumVendorModel")).size(), 1);
}

// The list is taken whole or not at all. One entry without a model discards the valid AXIS entry
// before it too, a list of the wrong type adds nothing, and a reply marked as failed is ignored
// even when its data is good.
void TestIOModuleCapInfo::invalidVendorListAddsNothing()
{
    QObject owner;
    // Declared after owner and so destroyed before it. The other way round, owner would try to
    // delete an object on the stack.
    IOModuleGlobalInfo info(&owner);
    info.LoadVendorModelCallback(true, CapJson(R"({"IOModel": [{"vendor": "AXIS", "model_no": "P8221"},
                                                         {"vendor": "Advantech"}]})"));
    QVERIFY(info.GetVendors().isEmpty());
    info.LoadVendorModelCallback(true, CapJson(R"({"IOModel": "none"})"));
    QVERIFY(info.GetVendors().isEmpty());
    info.LoadVendorModelCallback(false, CapJson(R"({"IOModel": [{"vendor": "AXIS", "model_no": "P8221"}]})"));
    QVERIFY(info.GetVendors().isEmpty());
}

void TestIOModuleCapInfo::sameCapAnsweredWithoutRequest()
{
    QVERIFY(Server.AddFixture(Reply("GetCap", QJsonObject{{"iomoduleCap", QJsonArray{Cap("AXIS P8221", true)}}})));
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    QSignalSpy ready(&info, &IOModuleGlobalInfo::SigCapReady);
    info.QueryCap("AXIS", "P8221");
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 10000);
    QCOMPARE(CapRequests(), 1);
    // The request carries the brand and the model apart, not the joined id.
    const QJsonObject sent = Server.Requests(kCapApi, QStringLiteral("GetCap")).first().toObject()["params"].toObject();
    QCOMPARE(sent["vendor"], QJsonValue("AXIS"));
    QCOMPARE(sent["model"], QJsonValue("P8221"));
    QVERIFY(info.HasNtpCap());
    QCOMPARE(CapDefPort(info.GetCap()), QStringLiteral("502"));

    // The kept record describes this brand and model: the answer comes at once.
    info.QueryCap("AXIS", "P8221");
    // No event loop runs between the call and this check, so the signal must come from inside
    // QueryCap(). A caller has to be connected before it asks.
    QCOMPARE(ready.count(), 2);
    QCOMPARE(CapRequests(), 1);
    // Another model asks the server again.
    info.QueryCap("AXIS", "P8223");
    // The fixture still answers with the id "AXIS P8221", and the signal comes all the same: the
    // reply is accepted for the request that was sent, without comparing its id.
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 3, 10000);
    QCOMPARE(CapRequests(), 2);
}

// Two requests are under way at once and their answers come in reverse order: the newer one at
// once, the older one after a second.
void TestIOModuleCapInfo::lateReplyForAnEarlierModelIsDropped()
{
    QVERIFY(Server.AddFixture(Reply("GetCap", QJsonObject{{"iomoduleCap", QJsonArray{Cap("AXIS P8223", false)}}})));
    // The first model's answer comes after the operator has picked another one.
    const QJsonObject late{{"success", true},
                           {"data", QJsonObject{{"iomoduleCap", QJsonArray{Cap("AXIS P8221", true)}}}}};
    // The count of 1 makes the script serve the first request only; the second gets the fixture
    // added above.
    QVERIFY(Server.Script({{"api", kCapApi}, {"method", "GetCap"}, {"count", 1}, {"delay_ms", 1000}, {"reply", late}}));
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    QSignalSpy ready(&info, &IOModuleGlobalInfo::SigCapReady);
    info.QueryCap("AXIS", "P8221");
    // The first request must have reached the server before the second is sent, otherwise the
    // delayed answer could go to the wrong model.
    QTRY_COMPARE_WITH_TIMEOUT(CapRequests(), 1, 10000);
    info.QueryCap("AXIS", "P8223");
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 10000);
    QCOMPARE(info.GetCap()["id"].asString(), std::string("AXIS P8223"));
    // Once the late answer has come, the newer model's record still stands.
    QVERIFY(UlvoTestWait::ForAnswers(Server, kCapApi, QStringLiteral("GetCap"), 2));
    QTest::qWait(200); // time for the client to read it
    QCOMPARE(ready.count(), 1);
    QCOMPARE(info.GetCap()["id"].asString(), std::string("AXIS P8223"));
    // The late record has the capability and the newer one has not, so this too would show an
    // overwrite.
    QVERIFY(!info.HasNtpCap());
}

// A failed reply raises no signal and leaves the last good record in place, so the readers go on
// seeing its values.
void TestIOModuleCapInfo::failedCapKeepsThePrevious()
{
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    QSignalSpy ready(&info, &IOModuleGlobalInfo::SigCapReady);
    // The capability is given as the number 1 here and as true in other tests; both count as set.
    info.QueryCapCallBack(true, CapJson(R"({"iomoduleCap": [{"id": "AXIS P8221", "ntpCap": 1, "IONum": 2}]})"));
    QCOMPARE(ready.count(), 1);
    info.QueryCapCallBack(false, CapJson(R"({"error": {"code": 117}})"));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(CapIONum(info.GetCap()), 2);
    QVERIFY(info.HasNtpCap());
}

// An empty list, a reply without the list and a reply that is not an object all leave the record
// null. The Cap functions must accept a null record and return an empty string, 0 or false.
void TestIOModuleCapInfo::emptyCapListReadsDefaults()
{
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    QVERIFY(info.GetCap().isNull());
    info.QueryCapCallBack(true, CapJson(R"({"iomoduleCap": []})"));
    QVERIFY(info.GetCap().isNull());
    QVERIFY(!info.HasNtpCap());
    QCOMPARE(CapDefPort(info.GetCap()), QString());
    QCOMPARE(CapIONum(info.GetCap()), 0);
    QVERIFY(!CapSetDI(info.GetCap()));
    info.QueryCapCallBack(true, CapJson(R"({"other": 1})"));
    QVERIFY(info.GetCap().isNull());
    info.QueryCapCallBack(true, CapJson(R"([1, 2])"));
    QVERIFY(info.GetCap().isNull());
}

void TestIOModuleCapInfo::capLogHidesDefaultPassword()
{
    // Created before the callback runs, so that the lines it writes are captured.
    UlvoTestLog log(DebugLogger::IOMODULE, DebugLogger::LOG_DEBUG3);
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    info.QueryCapCallBack(true, CapJson(R"({"iomoduleCap": [{"id": "AXIS P8221", "defUser": "root",
                                                       "defPass": "module-secret"}]})"));
    QCOMPARE(CapDefPass(info.GetCap()), QStringLiteral("module-secret"));
    const QString text = log.Text();
    // Proves first that the log caught the callback. Without this, the check for the missing
    // password would also pass on an empty log.
    QVERIFY2(text.contains(QLatin1String("Query cap callback, success = [1]")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("module-secret")));
}

// The info object does not own the list model. When the model is deleted elsewhere, the getter
// gives null and not a dangling pointer.
void TestIOModuleCapInfo::listModelIsAWeakReference()
{
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    auto* model = new QStandardItemModel;
    info.SetListModel(model);
    QCOMPARE(info.GetListModel(), model);
    delete model;
    QVERIFY(!info.GetListModel());
}

void TestIOModuleCapInfo::advancedTabFillsServers()
{
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    IOModuleAdvSetting tab(&info);
    // Before any record has come there is nothing to choose, so the combo starts disabled.
    QVERIFY(!tab.GetServerCombo()->isEnabled());
    // Of the four entries only two are usable: an empty name and an entry without ntpServer are
    // skipped.
    info.QueryCapCallBack(true, CapJson(R"({"iomoduleCap": [{"id": "AXIS P8221", "ntpCap": true, "ntpServerList":
        [{"ntpServer": ""}, {"ntpServer": "time.one"}, {"other": 1}, {"ntpServer": "time.two"}]}]})"));
    // The box is ticked first, so that the unticking done by the fill can be seen.
    tab.SetNtpEnabled(true);
    tab.SlotUpdateNtpServerList();
    QCOMPARE(ComboTexts(tab.GetServerCombo()), (QStringList{"time.one", "time.two"}));
    QCOMPARE(tab.GetTimeServer(), QStringLiteral("time.one"));
    // Filling unchecks the box (and so disables the servers) and is the revert point.
    QVERIFY(!tab.IsNtpEnabled());
    QVERIFY(!tab.GetServerCombo()->isEnabled());
    QVERIFY(!tab.IsDirty());
    tab.SetNtpEnabled(true);
    QVERIFY(tab.GetServerCombo()->isEnabled());
    QVERIFY(tab.IsDirty());
    // A stored server the list does not offer shows no item and is kept as it is.
    tab.SetTimeServer(QStringLiteral("time.nine"));
    // The index -1 shows that no offered server matches, while the stored name is still returned
    // and would not be lost on a save.
    QCOMPARE(tab.GetServerCombo()->currentIndex(), -1);
    QCOMPARE(tab.GetTimeServer(), QStringLiteral("time.nine"));
    // Picking an entry replaces the kept name, so the getter follows the combo again.
    tab.GetServerCombo()->setCurrentIndex(1);
    QCOMPARE(tab.GetTimeServer(), QStringLiteral("time.two"));
    // A new list is a new model's: the old server is no longer kept.
    info.QueryCapCallBack(true,
                          CapJson(R"({"iomoduleCap": [{"id": "AXIS P8223", "ntpCap": true, "ntpServerList": []}]})"));
    tab.SlotUpdateNtpServerList();
    QCOMPARE(tab.GetTimeServer(), QString());
}

// The update slot can run again for a record that is already shown. It must refill only when the
// record is another one, or the operator's choice would be lost.
void TestIOModuleCapInfo::advancedTabKeepsChoiceForSameCap()
{
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    IOModuleAdvSetting tab(&info);
    const Json::Value reply = CapJson(R"({"iomoduleCap": [{"id": "AXIS P8221", "ntpCap": 1,
                                   "ntpServerList": [{"ntpServer": "time.one"}, {"ntpServer": "time.two"}]}]})");
    info.QueryCapCallBack(true, reply);
    tab.SlotUpdateNtpServerList();
    tab.SetNtpEnabled(true);
    tab.SetTimeServer(QStringLiteral("time.two"));
    // The same record again, even from a new reply: the operator's choice stands.
    info.QueryCapCallBack(true, reply);
    tab.SlotUpdateNtpServerList();
    QVERIFY(tab.IsNtpEnabled());
    QCOMPARE(tab.GetTimeServer(), QStringLiteral("time.two"));
    // A record of another model refills.
    info.QueryCapCallBack(true, CapJson(R"({"iomoduleCap": [{"id": "AXIS P8223", "ntpCap": 1,
                                     "ntpServerList": [{"ntpServer": "time.three"}]}]})"));
    tab.SlotUpdateNtpServerList();
    QCOMPARE(ComboTexts(tab.GetServerCombo()), QStringList{"time.three"});
    QVERIFY(!tab.IsNtpEnabled());
}

// A record without the capability leaves the tab alone: its server "x" is not shown, and the list
// and the tick from the record before remain.
void TestIOModuleCapInfo::advancedTabWithoutNtpCapStaysAsIs()
{
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    IOModuleAdvSetting tab(&info);
    info.QueryCapCallBack(true, CapJson(R"({"iomoduleCap": [{"id": "A 1", "ntpCap": true,
                                     "ntpServerList": [{"ntpServer": "time.one"}]}]})"));
    tab.SlotUpdateNtpServerList();
    tab.SetNtpEnabled(true);
    info.QueryCapCallBack(true, CapJson(R"({"iomoduleCap": [{"id": "B 2", "ntpServerList": [{"ntpServer": "x"}]}]})"));
    tab.SlotUpdateNtpServerList();
    QCOMPARE(ComboTexts(tab.GetServerCombo()), QStringList{"time.one"});
    QVERIFY(tab.IsNtpEnabled());
    // A record with the capability but no server list gives an empty combo.
    info.QueryCapCallBack(true, CapJson(R"({"iomoduleCap": [{"id": "C 3", "ntpCap": true}]})"));
    tab.SlotUpdateNtpServerList();
    QCOMPARE(tab.GetServerCombo()->count(), 0);
    QCOMPARE(tab.GetTimeServer(), QString());
}

void TestIOModuleCapInfo::advancedTabResetAndRevert()
{
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    IOModuleAdvSetting tab(&info);
    const Json::Value reply = CapJson(R"({"iomoduleCap": [{"id": "A 1", "ntpCap": true,
                                   "ntpServerList": [{"ntpServer": "time.one"}, {"ntpServer": "time.two"}]}]})");
    info.QueryCapCallBack(true, reply);
    tab.SlotUpdateNtpServerList();
    tab.SetNtpEnabled(true);
    tab.SetTimeServer(QStringLiteral("time.two"));
    // Goes back to the state right after the fill, with the box unticked and the first server
    // chosen, and not to an empty tab.
    tab.Revert();
    QVERIFY(!tab.IsNtpEnabled());
    QCOMPARE(tab.GetTimeServer(), QStringLiteral("time.one"));
    tab.ResetToDefault();
    QCOMPARE(tab.GetServerCombo()->count(), 0);
    QVERIFY(!tab.IsNtpEnabled());
    // The emptied state is itself the new revert point, so a reset does not count as a change.
    QVERIFY(!tab.IsDirty());
    // The shown record was forgotten: the same record fills the servers again.
    tab.SlotUpdateNtpServerList();
    QCOMPARE(ComboTexts(tab.GetServerCombo()), (QStringList{"time.one", "time.two"}));
}

// The way for other code to create this test, whose class is known only here; the caller owns the
// object.
QObject* NewTestIOModuleCapInfo()
{
    return new TestIOModuleCapInfo;
}

#include "TestIOModuleCapInfo.moc"
