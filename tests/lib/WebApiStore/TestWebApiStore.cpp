/*
 * Drives a web API store, the reader functions beneath it and the item model on top of it with
 * known replies, and checks the records, totals, signals and log text that come out. Network cases
 * send through Load to one local server, whose address is put into the global login info before
 * the other cases run; each of them resets that server and then sets its own fixtures or scripted
 * faults. The remaining cases hand a parsed reply to LoadLocal, LoadBack or the reader functions
 * and need no traffic. Table-driven cases take their rows from a function of the same name ending
 * in _data, and one table serves both the store and the bare reader.
 */
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/misc/Debug/DebugLogger.h"
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/WebApiStore/StoreCallbackHolder.h"
#include "lib/WebApiStore/UlvoWebApiModel.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/Utils/LogMasking.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Parses fixture text, with zero from Parse meaning success. A mistyped fixture stops the whole
// run through qFatal, so it can't be mistaken for a reply the store rejects. The root need not be
// an object: the tables also pass [1], a bare string, 3 and null.
Json::Value J(const QString& text)
{
    Json::Value value;
    if (Parse(text.toStdString(), value, false) != 0)
        qFatal("bad fixture %s", qPrintable(text));
    return value;
}

// Json::Value keeps object members sorted by name, so the expected texts must list them in that
// order whatever the order in the fixture: total, offset, data comes out as
// {"data":[],"offset":20,"total":1}.
QString Compact(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}

// Builds a store ready for LoadLocal; the network cases then replace the API name with their own
// through SetApi. With dropExtraData true, GetExtraData() stays null after a load, and with
// totalFromReply false a reply may leave out its total.
QSharedPointer<UlvoWebApiStore> MakeStore(const QStringList& optionalFields, bool totalFromReply = true,
                                          bool dropExtraData = true)
{
    QSharedPointer<UlvoWebApiStore> store(new UlvoWebApiStore);
    store->SetApi("ULVO.Tarnwatch.Camera", "List", 1);
    std::set<std::string> names;
    for (const QString& field : optionalFields)
        names.insert(field.toStdString());
    store->SetOptionalFieldNames(names);
    store->SetTotalFromReply(totalFromReply);
    store->SetFlag(dropExtraData);
    // Init is handed the shared pointer that owns the store, so the store has to be held by a
    // QSharedPointer before this call and can't live on the stack.
    store->Init(store);
    return store;
}

// deleteLater() only posts an event, and cases built on LoadLocal run no event loop that would
// deliver it. Sending the DeferredDelete events by hand, for all objects, makes the deletion
// happen now, so a QPointer can be checked on the next line.
void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// QtTest runs initTestCase first and then the private slots in the order they are declared, each
// on this same object. The server and the global login info are therefore shared by the cases: the
// session id set by the login case stays in place for those after it.
class TestWebApiStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void LoadOverTheRequestRoad();
    void LogOfLoginAndLoadHoldsNoSecret();
    void FailedCallReportsEmpty();
    void NewLoadAbortsTheOneInFlight();
    void ReplyForDestroyedStoreDropped();

    void ReplyReadIntoRecords_data();
    void ReplyReadIntoRecords();
    void TypedOptionalFields_data();
    void TypedOptionalFields();
    void RecordOfOneElement_data();
    void RecordOfOneElement();
    void ExtraDataWithoutRecords();
    void LoadParamsMerge_data();
    void LoadParamsMerge();
    void LoadBuildsRecords_data();
    void LoadBuildsRecords();
    void CustomKeys();
    void ExtraDataKeptWhenAsked();
    void FailureEmptiesAfterSuccess();
    void GetRecordBounds();
    void CallbackObjectsLearnTheResult();
    void HolderFreesUntakenObject();
    void RecordsSurviveNextLoad();
    void LongReplyCutOrRefused_data();
    void LongReplyCutOrRefused();
    void BodyReadNoFurtherThanItsRows_data();
    void BodyReadNoFurtherThanItsRows();
    void DebugLineWritesOnlyWhatItKeeps();

    void ModelFlatDefaults();
    void ModelGroups_data();
    void ModelGroups();
    void ModelPrototypeRow();
    void ModelRolesOnlyForDeeperLevel();
    void ModelEmptiedByFailedLoad();
    void ModelToleratesMistypedMembers();

private:
    UlvoTestServer Server;
};

namespace {
// Fixtures, scripted faults and the recorded requests are all looked up by this name, so a store
// must be given it through SetApi before it loads over the network.
const char* kListApi = "ULVO.Tarnwatch.StoreTest";

// Waits by running the event loop in slices of at most 20 ms, since replies, timers and deletions
// would not advance while the thread slept. The condition is asked once more after the deadline,
// so one that came true in the last slice still counts.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
} // namespace

// The port is read after Start() has succeeded. If the start fails, QVERIFY2 fails initTestCase
// and QtTest skips the other cases, which would have nothing to talk to.
void TestWebApiStore::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("store-session"));
}

// Follows one load from request to records. The store's own parameters hold start 0 and limit 50,
// the call passes limit 10, and the request the server recorded must carry limit 10 with start 0:
// the call wins member by member and the rest is filled in.
void TestWebApiStore::LoadOverTheRequestRoad()
{
    QVERIFY(Server.Reset());
    QVERIFY(Server.AddFixture(
        {{"api", kListApi},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonObject{{"total", 2},
                                                    {"data", QJsonArray{QJsonObject{{"id", 1}, {"name", "a"}},
                                                                        QJsonObject{{"id", "b2"}}}}}}}}}));
    auto store = MakeStore({"name"});
    store->SetApi(kListApi, "List", 2);
    store->SetParams(J(R"({"start": 0, "limit": 50})"));
    QSignalSpy loaded(store.data(), &UlvoWebApiStore::SigLoad);
    QPointer<UlvoWebApiStoreCallback> callback(new UlvoWebApiStoreCallback);
    QSignalSpy told(callback.data(), &UlvoWebApiStoreCallback::SigCallback);

    store->Load(J(R"({"limit": 10})"), callback);
    // No event has been processed since Load, so the reply can't have been handled yet and the
    // loading state is certain to be visible here.
    QVERIFY(store->IsLoading());
    QVERIFY(loaded.wait(10000));
    QVERIFY(!store->IsLoading());
    QCOMPARE(store->GetTotal(), 2);
    QCOMPARE(store->GetRecords().size(), 2);
    // The fixture mixes a number and a text as ids; a record keeps its id as text in both cases.
    QCOMPARE(store->GetRecord(1)->id, std::string("b2"));
    QCOMPARE(store->GetRecord(1)->data["name"].isNull(), true);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(1).toBool(), true);

    const QJsonArray calls = Server.Requests(kListApi, "List");
    QCOMPARE(calls.size(), 1);
    const QJsonObject params = calls.at(0).toObject()["params"].toObject();
    QCOMPARE(params["limit"].toInt(), 10);
    QCOMPARE(params["start"].toInt(), 0);
    // The callback object is freed some time after it has emitted, not during the signal, so its
    // end is waited for rather than checked at once.
    QVERIFY(WaitFor([&] { return callback.isNull(); }));
}

namespace {
// Takes the session id out of a login reply, as the login does.
class LoginReceiver : public QObject
{
    Q_OBJECT
public:
    // Finished is set last, so a waiter that sees it true also finds Ok and Sid filled in. For
    // null data the lookup on a const value yields null and asString() an empty text, which leaves
    // Sid empty.
    void Done(bool ok, const Json::Value& data)
    {
        Ok = ok;
        Sid = QString::fromStdString(data["sid"].asString());
        Finished = true;
    }
    bool Finished = false;
    bool Ok = false;
    QString Sid;
};
}

// Sends a password and a session id along several roads, namely a login query, a store request and
// its reply, a failing load and a forwarded call, with logging at its most detailed. The collected
// text may hold neither value anywhere.
void TestWebApiStore::LogOfLoginAndLoadHoldsNoSecret()
{
    const QString password = QStringLiteral("Pw-7f3kq9");
    QVERIFY(Server.Reset());
    // The log is opened and both levels are raised before the first request, because text written
    // earlier would not be part of what is searched at the end.
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3);
    DebugLogger::Instance()->SetLevel(DebugLogger::JSONVALIDATE, DebugLogger::LOG_DEBUG3);

    // The login: credentials in the query, the session id in the reply.
    LoginReceiver login;
    QUrl url(Server.BaseUrl() + QStringLiteral("/webapi/auth.cgi"));
    url.setQuery(QStringLiteral("api=ULVO.API.Auth&method=Login&version=6&account=admin&passwd=") + password);
    SendGet(MakeNetworkRequest(url, QStringLiteral("application/x-www-form-urlencoded"), false), {},
            MakeCustomCallback(&login, &LoginReceiver::Done));
    QVERIFY(WaitFor([&] { return login.Finished; }, 10000));
    QVERIFY(login.Ok);
    // The id is searched for in the log later on. A very short one could turn up there by chance
    // and fail the case for no reason.
    QVERIFY(login.Sid.size() > 8);
    // From here on the login info holds the id just received, so the loads below work with the
    // same value that the log is searched for.
    GlobalStore::GetLoginInfo()->SetSessionId(login.Sid);

    // A store load whose request and reply carry both again, and one that fails.
    QVERIFY(Server.AddFixture(
        {{"api", kListApi},
         {"method", "List"},
         {"reply",
          QJsonObject{{"success", true},
                      {"data", QJsonObject{{"total", 1},
                                           {"data", QJsonArray{QJsonObject{
                                                        {"id", 1}, {"_sid", login.Sid}, {"passwd", password}}}}}}}}}));
    // Both secrets are listed as optional fields so that they also end up in the records, not just
    // in the raw reply.
    auto store = MakeStore({"_sid", "passwd"});
    store->SetApi(kListApi, "List", 1);
    QSignalSpy loaded(store.data(), &UlvoWebApiStore::SigLoad);
    store->Load(J(QStringLiteral(R"({"password": "%1", "sid": "%2"})").arg(password, login.Sid)), nullptr);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(store->GetTotal(), 1);
    // The scripted error holds for one call, so the load above has already gone through normally
    // and just the next one takes the failing road, which writes its own log line.
    QVERIFY(Server.Script({{"api", kListApi}, {"http_status", 500}, {"count", 1}}));
    store->Load(J(QStringLiteral(R"({"password": "%1"})").arg(password)), nullptr);
    QVERIFY(loaded.wait(10000));
    // A call forwarded to a recording server carries its parameters percent-encoded
    // inside the "webAPI" item of the form body.
    LoginReceiver forwarded;
    SendWebApi(kListApi, QStringLiteral("List"), 1, 7, J(QStringLiteral(R"({"passwd": "%1"})").arg(password)),
               MakeCustomCallback(&forwarded, &LoginReceiver::Done));
    // Whether the forwarded call succeeds doesn't matter and isn't checked; it has to finish so
    // that its lines are in the log before the text is taken.
    QVERIFY(WaitFor([&] { return forwarded.Finished; }, 10000));

    const QString text = log.Text();
    // These lines must be present first. Without them a log that recorded nothing would pass the
    // checks for the absent secrets.
    QVERIFY2(text.contains(QStringLiteral("webAPI")), qPrintable(text.left(2000)));
    QVERIFY2(text.contains(QStringLiteral("Send webapi (GET)")) && text.contains(QStringLiteral("Store loaded")) &&
                 text.contains(QStringLiteral("Network request error")),
             qPrintable(text.left(2000)));
    QVERIFY2(!text.contains(password), qPrintable(text));
    QVERIFY2(!text.contains(login.Sid), qPrintable(text));
    // The levels belong to the one logger instance of the process, so they are turned back down
    // for the cases that follow.
    DebugLogger::Instance()->SetLevel(DebugLogger::JSONVALIDATE, DebugLogger::LOG_NOTICE);
    DebugLogger::Instance()->SetLevel(DebugLogger::WEBAPI, DebugLogger::LOG_NOTICE);
}

// An API error still ends in SigLoad, with an empty list and a total of 0. A listener that waits
// for SigLoad is thus released on failure as well and doesn't need a second signal.
void TestWebApiStore::FailedCallReportsEmpty()
{
    QVERIFY(Server.Reset());
    QVERIFY(Server.Script({{"api", kListApi}, {"error_code", 105}, {"count", 1}}));
    auto store = MakeStore({});
    store->SetApi(kListApi, "List", 1);
    QSignalSpy loaded(store.data(), &UlvoWebApiStore::SigLoad);
    store->Load(Json::Value());
    QVERIFY(loaded.wait(10000));
    QVERIFY(loaded.at(0).at(1).value<RecordPtrList>().isEmpty());
    QCOMPARE(store->GetTotal(), 0);
}

void TestWebApiStore::NewLoadAbortsTheOneInFlight()
{
    QVERIFY(Server.Reset());
    QVERIFY(Server.AddFixture(
        {{"api", kListApi},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", 0}, {"data", QJsonArray()}}}}}}));
    // The delay applies to one request, so the first load hangs for 1500 ms while the second is
    // answered straight away from the fixture.
    QVERIFY(Server.Script({{"api", kListApi}, {"delay_ms", 1500}, {"count", 1}}));
    auto store = MakeStore({});
    store->SetApi(kListApi, "List", 1);
    QSignalSpy loaded(store.data(), &UlvoWebApiStore::SigLoad);
    QPointer<UlvoWebApiStoreCallback> first(new UlvoWebApiStoreCallback);
    QSignalSpy firstTold(first.data(), &UlvoWebApiStoreCallback::SigCallback);
    store->Load(Json::Value(), first);
    // The second load may start only once the server has seen the first request. Otherwise the
    // first could be aborted before it arrives, and the single delay would then be spent on the
    // second.
    QVERIFY(WaitFor([&] { return Server.Requests(kListApi).size() == 1; }));
    store->Load(Json::Value());
    QVERIFY(loaded.wait(10000));
    // The aborted load is never answered; its callback object is freed with its holder.
    QTest::qWait(1800);
    // The 1800 ms just waited exceed the delay of 1500 ms, so a late answer to the first request
    // would have shown up by now as a second SigLoad.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(firstTold.count(), 0);
    QVERIFY(WaitFor([&] { return first.isNull(); }));
}

// The store goes out of scope while its request is on the way. What is watched is the callback
// object, which outlives the store for a while: it must never be told a result, and must still be
// freed.
void TestWebApiStore::ReplyForDestroyedStoreDropped()
{
    QVERIFY(Server.Reset());
    QVERIFY(Server.Script({{"api", kListApi}, {"delay_ms", 300}, {"count", 1}}));
    QPointer<UlvoWebApiStoreCallback> callback(new UlvoWebApiStoreCallback);
    QSignalSpy told(callback.data(), &UlvoWebApiStoreCallback::SigCallback);
    {
        // This is the one shared pointer the case holds. No events are processed between Load and
        // the closing brace, so no reply can be handled before the case lets go of the store.
        auto store = MakeStore({});
        store->SetApi(kListApi, "List", 1);
        store->Load(Json::Value(), callback);
    }
    QVERIFY(WaitFor([&] { return Server.Requests(kListApi).size() == 1; }));
    // Past the 300 ms answer.
    QTest::qWait(600);
    QCOMPARE(told.count(), 0);
    QVERIFY(WaitFor([&] { return callback.isNull(); }));
}

// Rows are shared with ReplyReadIntoRecords, so a new row has to hold for the store and for the
// reader functions alike. An empty firstData means that no record data is compared, whereas the
// text null expects a record whose data is JSON null.
void TestWebApiStore::LoadBuildsRecords_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("totalFromReply");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("firstData");

    // The total of 9 beside a single record is deliberate: the total comes from the reply and is
    // not checked against the number of elements.
    const QString one = R"({"data": [{"id": 7, "name": "A"}], "total": 9})";
    QTest::newRow("int id without optional fields")
        << QStringList() << true << one << true << 9 << QStringList{"7"} << "null";
    QTest::newRow("optional field copied")
        << QStringList{"name"} << true << one << true << 9 << QStringList{"7"} << R"({"name":"A"})";
    QTest::newRow("missing optional field is null") << QStringList{"name", "level"} << true << one << true << 9
                                                    << QStringList{"7"} << R"({"level":null,"name":"A"})";
    QTest::newRow("string id kept") << QStringList() << true << R"({"data": [{"id": "cam-1"}, {"id": -3}], "total": 2})"
                                    << true << 2 << QStringList{"cam-1", "-3"} << "null";
    // One bad element rejects the reply as a whole. The good record with id 1 before it isn't
    // kept, and the total is reported as 0 although the reply says 2.
    QTest::newRow("element without id fails")
        << QStringList() << true << R"({"data": [{"id": 1}, {"name": "x"}], "total": 2})" << false << 0 << QStringList()
        << "";
    QTest::newRow("real id fails") << QStringList() << true << R"({"data": [{"id": 1.5}], "total": 1})" << false << 0
                                   << QStringList() << "";
    QTest::newRow("element not an object fails")
        << QStringList() << true << R"({"data": [3], "total": 1})" << false << 0 << QStringList() << "";
    QTest::newRow("data not an array fails")
        << QStringList() << true << R"({"data": {"id": 1}, "total": 1})" << false << 0 << QStringList() << "";
    QTest::newRow("total missing fails when required")
        << QStringList() << true << R"({"data": [{"id": 1}]})" << false << 0 << QStringList() << "";
    QTest::newRow("total as text fails") << QStringList() << true << R"({"data": [], "total": "1"})" << false << 0
                                         << QStringList() << "";
    // With totalFromReply false the same lack that fails a reply elsewhere in this table is filled
    // from the array: two elements give a total of 2.
    QTest::newRow("total missing is array size otherwise")
        << QStringList() << false << R"({"data": [{"id": 1}, {"id": 2}]})" << true << 2 << QStringList{"1", "2"}
        << "null";
    // The value lies below -2147483648, the smallest 32-bit int. It has to be rejected before it
    // is narrowed, since a wrapped number would look like an ordinary total.
    QTest::newRow("total beyond int range fails")
        << QStringList() << true << R"({"data": [], "total": -3000000000})" << false << 0 << QStringList() << "";
    QTest::newRow("empty list") << QStringList{"name"} << true << R"({"data": [], "total": 0})" << true << 0
                                << QStringList() << "";
    QTest::newRow("reply not an object fails") << QStringList() << true << "[1]" << false << 0 << QStringList() << "";
    QTest::newRow("reply that is text fails")
        << QStringList() << true << R"("list")" << false << 0 << QStringList() << "";
    // A null list is not read as an empty one: even with a valid total of 5 beside it, the load
    // fails.
    QTest::newRow("records null fail") << QStringList() << true << R"({"data": null, "total": 5})" << false << 0
                                       << QStringList() << "";
    QTest::newRow("records missing fail")
        << QStringList() << true << R"({"total": 5})" << false << 0 << QStringList() << "";
}

// LoadLocal runs the whole load before it returns, so the signals are counted right after the
// call, without any waiting. Good and bad replies alike must give exactly one SigBeforeLoad, one
// SigLoad and one message to the callback object.
void TestWebApiStore::LoadBuildsRecords()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, totalFromReply);
    QFETCH(QString, reply);
    QFETCH(bool, ok);
    QFETCH(int, total);
    QFETCH(QStringList, ids);
    QFETCH(QString, firstData);

    auto store = MakeStore(fields, totalFromReply);
    QSignalSpy before(store.data(), &UlvoWebApiStore::SigBeforeLoad);
    QSignalSpy loaded(store.data(), &UlvoWebApiStore::SigLoad);
    auto* callback = new UlvoWebApiStoreCallback;
    QSignalSpy told(callback, &UlvoWebApiStoreCallback::SigCallback);

    store->LoadLocal(J(reply), callback);

    QCOMPARE(before.count(), 1);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(1).toBool(), ok);
    QCOMPARE(store->GetTotal(), total);
    QStringList gotIds;
    for (const RecordPtr& record : store->GetRecords()) {
        gotIds << QString::fromStdString(record->id);
        // Each record points back to the store that built it, as a plain pointer.
        QCOMPARE(record->store, store.data());
    }
    QCOMPARE(gotIds, ids);
    QCOMPARE(loaded.at(0).at(1).value<RecordPtrList>().size(), ids.size());
    // Rows that expect no record leave firstData empty, which also keeps GetRecord(0) from being
    // dereferenced when it is null.
    if (!firstData.isEmpty())
        QCOMPARE(QString::fromStdString(JsonToString(store->GetRecord(0)->data, true)), firstData);
    QVERIFY(!store->IsLoading());
    FlushDeferredDeletes();
}

void TestWebApiStore::CustomKeys()
{
    QSharedPointer<UlvoWebApiStore> store(new UlvoWebApiStore);
    // The first argument names the member with the list and the last one the member with the id.
    // They are set before Init, which is why this case doesn't use MakeStore.
    store->SetKeys("cameras", "", "camId");
    store->SetOptionalFieldNames({"name"});
    store->Init(store);
    store->LoadLocal(J(R"({"cameras": [{"camId": 4, "name": "x"}], "total": 1})"), nullptr);
    QCOMPARE(store->GetRecords().size(), 1);
    QCOMPARE(store->GetRecord(0)->id, std::string("4"));
    // The rule names the configured keys, not the defaults.
    store->LoadLocal(J(R"({"data": [{"id": 5}], "total": 1})"), nullptr);
    QVERIFY(store->GetRecords().isEmpty());
}

// The extra data is the reply with its list emptied but still present, so other members such as
// offset stay readable without the rows being held a second time.
void TestWebApiStore::ExtraDataKeptWhenAsked()
{
    auto store = MakeStore({}, true, false);
    store->LoadLocal(J(R"({"data": [{"id": 1}], "total": 1, "offset": 20})"), nullptr);
    QCOMPARE(QString::fromStdString(JsonToString(store->GetExtraData(), true)),
             QString(R"({"data":[],"offset":20,"total":1})"));
    // A failed load keeps the extra data of the last good one.
    store->LoadLocal(J(R"({"total": 1})"), nullptr);
    QCOMPARE(store->GetExtraData()["offset"].asInt(), 20);

    auto dropping = MakeStore({});
    dropping->LoadLocal(J(R"({"data": [], "total": 0, "offset": 20})"), nullptr);
    QVERIFY(dropping->GetExtraData().isNull());
}

void TestWebApiStore::FailureEmptiesAfterSuccess()
{
    auto store = MakeStore({"name"});
    store->LoadLocal(J(R"({"data": [{"id": 1}, {"id": 2}], "total": 2})"), nullptr);
    QCOMPARE(store->GetTotal(), 2);
    QSignalSpy loaded(store.data(), &UlvoWebApiStore::SigLoad);
    // The end of a network call is played by hand: false marks the call as failed, and the empty
    // DestructiblePtr says there is no callback object to tell. Records and total of the good load
    // before must both go.
    store->LoadBack(false, J(R"({"success": false, "error": {"code": 105}})"), Json::Value(), DestructiblePtr());
    QCOMPARE(loaded.count(), 1);
    QVERIFY(loaded.at(0).at(1).value<RecordPtrList>().isEmpty());
    QCOMPARE(store->GetTotal(), 0);
    QVERIFY(store->GetRecords().isEmpty());
}

// With two records the valid indexes are 0 and 1. On either side, at -1 and at 2, a null pointer
// comes back, so callers can test the result instead of checking the range first.
void TestWebApiStore::GetRecordBounds()
{
    auto store = MakeStore({});
    store->LoadLocal(J(R"({"data": [{"id": 1}, {"id": 2}], "total": 2})"), nullptr);
    QVERIFY(store->GetRecord(-1).isNull());
    QVERIFY(store->GetRecord(2).isNull());
    QVERIFY(!store->GetRecord(1).isNull());
    store->Reset();
    QVERIFY(store->GetRecords().isEmpty());
    QCOMPARE(store->GetTotal(), 0);
}

// Two kinds of callback object differ in who frees them. The plain one is gone after it has been
// told and its deferred deletion has run; a DataCallback stays until its receiver deletes it, so
// its value can still be read.
void TestWebApiStore::CallbackObjectsLearnTheResult()
{
    auto store = MakeStore({});
    QPointer<UlvoWebApiStoreCallback> plain(new UlvoWebApiStoreCallback);
    QSignalSpy plainTold(plain.data(), &UlvoWebApiStoreCallback::SigCallback);
    store->LoadLocal(J(R"({"data": [{"id": 1}], "total": 1})"), plain);
    QCOMPARE(plainTold.count(), 1);
    QCOMPARE(plainTold.at(0).at(0).value<RecordPtrList>().size(), 1);
    QCOMPARE(plainTold.at(0).at(1).toBool(), true);
    FlushDeferredDeletes();
    QVERIFY(plain.isNull());

    // A data callback only emits: the receiver reads its value and deletes it.
    QPointer<DataCallback> withData(new DataCallback(Json::Value("refresh")));
    QSignalSpy dataTold(withData.data(), &UlvoWebApiStoreCallback::SigCallback);
    // The reply lacks its list, so the load fails; the data callback is told so with false and
    // lives on just as it would after a success.
    store->LoadLocal(J(R"({"bad": 1})"), withData);
    QCOMPARE(dataTold.count(), 1);
    QCOMPARE(dataTold.at(0).at(1).toBool(), false);
    FlushDeferredDeletes();
    QVERIFY(!withData.isNull());
    QCOMPARE(withData->GetData().asString(), std::string("refresh"));
    delete withData.data();
}

// The holder owns the object it is given until Take() is called. An object never taken is freed
// along with the holder, which is what cleans up the callback of a load that is aborted or whose
// store is gone.
void TestWebApiStore::HolderFreesUntakenObject()
{
    QPointer<QObject> untaken(new QObject);
    {
        StoreCallbackHolder holder(untaken);
    }
    FlushDeferredDeletes();
    QVERIFY(untaken.isNull());

    QPointer<QObject> taken(new QObject);
    {
        StoreCallbackHolder holder(taken);
        // Take() returns the same object and ends the holder's claim on it, so the caller has to
        // delete it from then on.
        QCOMPARE(holder.Take(), taken.data());
    }
    FlushDeferredDeletes();
    QVERIFY(!taken.isNull());
    delete taken.data();

    // An object its creator already deleted is not touched again.
    auto* gone = new QObject;
    {
        StoreCallbackHolder holder(gone);
        delete gone;
    }
    FlushDeferredDeletes();
}

// Two rules meet in this table. A reply to a page request is cut to the limit asked and the load
// succeeds, while a whole list that passes the store's bound is refused and leaves no records,
// because a shortened list would look complete.
void TestWebApiStore::LongReplyCutOrRefused_data()
{
    QTest::addColumn<int>("limit");      // the page asked; 0 none
    QTest::addColumn<int>("maxRecords"); // the store's bound; 0 none
    QTest::addColumn<int>("serverId");
    QTest::addColumn<int>("replyRows");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("logged");
    QTest::newRow("page of 50 answered with 5,000 holds 50 and logs the cut")
        << 50 << 0 << 0 << 5000 << true << 50 << "5000 rows where 50 were asked";
    QTest::newRow("forwarded page is cut the same")
        << 50 << 0 << 3 << 5000 << true << 50 << "5000 rows where 50 were asked";
    QTest::newRow("page answered with fewer rows keeps them") << 50 << 0 << 0 << 7 << true << 7 << "";
    // Limit 50 with a bound of 20 keeps 50 records: once a page is asked for, the store's bound
    // plays no part.
    QTest::newRow("page bounds the reply, not the store's bound")
        << 50 << 20 << 0 << 5000 << true << 50 << "5000 rows where 50 were asked";
    // This row and the next fix the edge of the bound: with a bound of 100, 101 rows are refused
    // and 100 are loaded.
    QTest::newRow("list past its bound is refused") << 0 << 100 << 0 << 101 << false << 0 << "more than the 100";
    QTest::newRow("list at its bound loads whole") << 0 << 100 << 0 << 100 << true << 100 << "";
    // A store without a bound reads a site's lists: past the default bound of a reply's lists,
    // as many rows as a site holds.
    QTest::newRow("page answered with more rows than a reply's list holds by default is cut")
        << 50 << 0 << 0 << 20000 << true << 50 << "20000 rows where 50 were asked";
    QTest::newRow("unbounded list of more rows than a reply's list holds by default loads whole")
        << 0 << 0 << 0 << 20000 << true << 20000 << "";
    // The records of the largest site with its deleted ones beside them load whole.
    QTest::newRow("unbounded list of a site's records and its deleted ones loads whole")
        << 0 << 0 << 0 << 100008 << true << 100008 << "";
    // One row past kSiteListBound is the smallest reply that has to be refused for a store without
    // a bound of its own. The expected text takes its number from the constant, so the row follows
    // when the constant changes.
    QTest::newRow("unbounded list past a site's rows is refused while it arrives")
        << 0 << 0 << 0 << int(kSiteListBound) + 1 << false << 0
        << QStringLiteral("the store's records (data/data): the reply holds more than the %1 rows a site holds; "
                          "refused while it arrived.")
               .arg(kSiteListBound);
}

void TestWebApiStore::LongReplyCutOrRefused()
{
    QFETCH(int, limit);
    QFETCH(int, maxRecords);
    QFETCH(int, serverId);
    QFETCH(int, replyRows);
    QFETCH(bool, loaded);
    QFETCH(int, records);
    QFETCH(QString, logged);
    QVERIFY(Server.Reset());
    QVERIFY(Server.AddFixture(
        {{"api", kListApi},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonObject{{"total", 1},
                                                    {"data", QJsonArray{QJsonObject{{"id", 1}, {"name", "a"}}}}}}}}}));
    // The fixture holds a single record, and this script makes the server lengthen the list to
    // replyRows and set the total to match. Large replies thus need not be built here.
    QVERIFY(Server.Script({{"api", kListApi},
                           {"method", "List"},
                           {"grow", QJsonObject{{"member", "data"}, {"rows", replyRows}, {"total", "total"}}}}));
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_WARN);
    QSharedPointer<UlvoWebApiStore> store(new UlvoWebApiStore);
    store->SetApi(kListApi, "List", 1);
    store->SetServerId(serverId);
    store->SetOptionalFieldNames({"name"});
    store->SetMaxRecords(maxRecords);
    store->Init(store);
    QPointer<UlvoWebApiStoreCallback> callback(new UlvoWebApiStoreCallback);
    QSignalSpy told(callback.data(), &UlvoWebApiStoreCallback::SigCallback);
    Json::Value params(Json::objectValue);
    // With limit 0 the parameters stay an empty object, and the request then counts as a whole
    // list, not as a page.
    if (limit > 0) {
        params["start"] = 0;
        params["limit"] = limit;
    }
    store->Load(params, callback);
    QVERIFY(told.wait(20000));
    QCOMPARE(told.at(0).at(1).toBool(), loaded);
    QCOMPARE(store->GetRecords().size(), records);
    // Every load that fails here is refused for its rows, which the page tells apart.
    QCOMPARE(store->IsLoadRefused(), !loaded);
    // Cutting the rows doesn't touch the total: a page of 50 taken from 5000 rows still reports
    // 5000, which a pager needs.
    if (loaded)
        QCOMPARE(store->GetTotal(), replyRows);
    // The last record kept must be complete and must differ from the first, so the cut falls
    // between rows and the rows are not one record repeated. With a single record first and last
    // are the same, hence the exception.
    if (records > 0) {
        QCOMPARE(store->GetRecords().last()->data["name"].asString(), std::string("a"));
        QVERIFY(store->GetRecords().first()->id != store->GetRecords().last()->id || records == 1);
    }
    if (!logged.isEmpty())
        QVERIFY2(log.Text().contains(logged), qPrintable(log.Text().right(400)));
    else
        QVERIFY2(!log.Text().contains(QStringLiteral("were asked")) && !log.Text().contains(QStringLiteral("refused")),
                 qPrintable(log.Text().right(400)));
    FlushDeferredDeletes();
}

void TestWebApiStore::BodyReadNoFurtherThanItsRows_data()
{
    // A page of 50 rows, or a list bound to 10, is read to what that many rows can fill
    // (ReplyBodyLimitForRows); one record of a long name makes the reply that size.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("maxRecords");
    QTest::addColumn<int>("replyMiB");
    QTest::addColumn<bool>("loaded");
    // The rows place the body limit for 50 rows between 3 and 6 MiB, and the one for 10 rows below
    // 2 MiB. A change to ReplyBodyLimitForRows that leaves these ranges needs new sizes here.
    QTest::newRow("page of 50, reply past what 50 rows fill") << 50 << 0 << 6 << false;
    QTest::newRow("page of 50, reply within it") << 50 << 0 << 3 << true;
    // A bound of 10 alone refuses even 2 MiB, so 3 MiB can load here just because the page of 50
    // sets the limit.
    QTest::newRow("page bounds before the store's bound") << 50 << 10 << 3 << true;
    QTest::newRow("list bound to 10, reply past it") << 0 << 10 << 2 << false;
    QTest::newRow("neither page nor bound") << 0 << 0 << 6 << true;
}

void TestWebApiStore::BodyReadNoFurtherThanItsRows()
{
    QFETCH(int, limit);
    QFETCH(int, maxRecords);
    QFETCH(int, replyMiB);
    QFETCH(bool, loaded);
    QVERIFY(Server.Reset());
    // Shifting by 20 turns MiB into bytes, so 6 gives 6291456 letters. Each is one byte in UTF-8,
    // which makes the name alone as large as the size the row states.
    const QString name(replyMiB << 20, QLatin1Char('n'));
    QVERIFY(Server.AddFixture(
        {{"api", kListApi},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonObject{{"total", 1},
                                                    {"data", QJsonArray{QJsonObject{{"id", 1}, {"name", name}}}}}}}}}));
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR);
    QSharedPointer<UlvoWebApiStore> store(new UlvoWebApiStore);
    store->SetApi(kListApi, "List", 1);
    store->SetOptionalFieldNames({"name"});
    store->SetMaxRecords(maxRecords);
    store->Init(store);
    QSignalSpy done(store.data(), &UlvoWebApiStore::SigLoad);
    Json::Value params(Json::objectValue);
    if (limit > 0) {
        params["start"] = 0;
        params["limit"] = limit;
    }
    store->Load(params);
    QVERIFY(done.wait(20000));
    QCOMPARE(store->IsLoadFailed(), !loaded);
    QCOMPARE(store->GetRecords().size(), loaded ? 1 : 0);
    // The log line must appear for the refused replies and for no others, so a load that failed
    // for another reason would not pass.
    QCOMPARE(log.Text().contains(QStringLiteral("reply body is larger than its limit")), !loaded);
}

void TestWebApiStore::DebugLineWritesOnlyWhatItKeeps()
{
    // The load line of a long reply keeps its start, masked, and says the rest was left out.
    Json::Value data(Json::objectValue);
    data["password"] = "hidden-one";
    for (int i = 0; i < 20000; ++i)
        data["data"].append(J(QStringLiteral(R"({"id": %1, "name": "camera %1"})").arg(i)));
    // The whole text, masked, serves as the reference: the shortened line has to begin with the
    // same kLogBodyBytes bytes, as if it had been masked in full and then cut.
    const QByteArray whole = MaskBodyForLog(CompactJsonText(data));
    const QByteArray shown = MaskedJsonText(data);
    QVERIFY(!shown.contains("hidden-one"));
    // The line may be longer than kLogBodyBytes because the note about the omitted rest is added
    // behind it; twice that size leaves room for the note and still catches a line that kept the
    // entire reply.
    QVERIFY(shown.size() < 2 * kLogBodyBytes);
    QCOMPARE(shown.left(kLogBodyBytes), whole.left(kLogBodyBytes));
    QVERIFY2(shown.endsWith(" bytes)") && shown.contains("...(more than "), shown.right(60).constData());

    // The written start is the compact text's start, a long text cut before a character.
    Json::Value text(Json::objectValue);
    // The opening {"name":" takes 9 bytes and the 100 letters bring it to 109, so the limits from
    // 109 to 113 start exactly where the two-byte character and the escaped quote follow.
    text["name"] = std::string(100, 'a') + "\xc3\xa9\"\n" + std::string(100, 'b');
    const QByteArray full = CompactJsonText(text);
    for (int bytes : {1, 10, 109, 110, 111, 112, 113, 150, full.size(), full.size() + 5}) {
        bool cut = false;
        const QByteArray prefix = CompactJsonPrefix(text, bytes, &cut);
        // A limit equal to the full size still fits everything, so cut is false there and for the
        // limit 5 bytes beyond it.
        QCOMPARE(cut, bytes < full.size());
        QVERIFY2(full.startsWith(prefix), prefix.constData());
        // The prefix may be shorter than the limit, since a character that doesn't fit whole is
        // left out. Half a character would decode to the replacement character, which the next
        // check looks for.
        QVERIFY(prefix.size() <= bytes);
        QVERIFY(!QString::fromUtf8(prefix).contains(QChar::ReplacementCharacter));
    }
    QCOMPARE(CompactJsonPrefix(data, 1 << 30), CompactJsonText(data));
}

// The list copied before the second load holds shared pointers, so its records stay alive. The
// second load has to build new records; reusing the old ones would change the data under whoever
// still holds them.
void TestWebApiStore::RecordsSurviveNextLoad()
{
    auto store = MakeStore({"name"});
    store->LoadLocal(J(R"({"data": [{"id": 1, "name": "old"}], "total": 1})"), nullptr);
    const RecordPtrList kept = store->GetRecords();
    store->LoadLocal(J(R"({"data": [{"id": 2, "name": "new"}], "total": 1})"), nullptr);
    QCOMPARE(kept.at(0)->data["name"].asString(), std::string("old"));
    QCOMPARE(store->GetRecord(0)->data["name"].asString(), std::string("new"));
}

// Model ------------------------------------------------------------------------

namespace {
// Picked for grouping: Axis appears three times, twice with model M1, so equal keys have to merge
// into one row, and the last two cameras have an empty and a missing vendor.
const char* kCameras = R"({"data": [
    {"id": 1, "name": "A", "vendor": "Axis", "model": "M1"},
    {"id": 2, "name": "B", "vendor": "Bosch", "model": "B9"},
    {"id": 3, "name": "C", "vendor": "Axis", "model": "M2"},
    {"id": 4, "name": "D", "vendor": "Axis", "model": "M1"},
    {"id": 5, "name": "E", "vendor": "", "model": "X"},
    {"id": 6, "name": "F", "model": "Y"}
  ], "total": 6})";

// Reads column 0 of one level only; the rows under a group are read by passing the group's index
// as the parent.
QStringList Texts(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex(),
                  int role = Qt::DisplayRole)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(parent); ++row)
        texts << model.index(row, 0, parent).data(role).toString();
    return texts;
}
} // namespace

// With no roles added, the display text and the tooltip come from name and Qt::UserRole from id. A
// record's data holds just the optional fields, so id has to be listed among them as well for the
// model to find it.
void TestWebApiStore::ModelFlatDefaults()
{
    auto store = MakeStore({"name", "id"});
    UlvoWebApiModel model;
    // The tester watches the model's signals and indexes during the whole case. In Fatal mode a
    // breach of the item model contract aborts the run, even if the rows look right in the end.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetStore(store);
    QSignalSpy done(&model, &UlvoWebApiModel::SigLoadDone);
    store->LoadLocal(J(R"({"data": [{"id": 3, "name": "A"}, {"id": 4, "name": "B"}], "total": 2})"), nullptr);
    QCOMPARE(done.count(), 1);
    QCOMPARE(Texts(model), (QStringList{"A", "B"}));
    QCOMPARE(Texts(model, QModelIndex(), Qt::ToolTipRole), (QStringList{"A", "B"}));
    QCOMPARE(model.index(1, 0).data(Qt::UserRole).toInt(), 4);
    // The next load replaces the rows.
    store->LoadLocal(J(R"({"data": [{"id": 9, "name": "Z"}], "total": 1})"), nullptr);
    QCOMPARE(Texts(model), QStringList{"Z"});
    // Without a store the model ignores loads.
    model.SetStore(QSharedPointer<UlvoWebApiStore>());
    store->LoadLocal(J(R"({"data": [], "total": 0})"), nullptr);
    // The row still there is Z from the load before: taking the store away neither clears the
    // model nor lets the empty reply through.
    QCOMPARE(model.rowCount(), 1);
}

void TestWebApiStore::ModelGroups_data()
{
    QTest::addColumn<int>("maxDepth");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<QStringList>("underAxis");

    // The depth decides what the last level shows. With one group key, depth 1 stops at the
    // vendors, and depth 2 puts the records themselves below them.
    QTest::newRow("one level of vendors") << 1 << QStringList{"Axis", "Bosch"} << QStringList();
    QTest::newRow("vendors then records") << 2 << QStringList{"Axis", "Bosch"} << QStringList{"A", "C", "D"};
}

// The added role covers level 0 only, so the records on level 1 fall back to the defaults: their
// name is shown and their id sits in Qt::UserRole.
void TestWebApiStore::ModelGroups()
{
    QFETCH(int, maxDepth);
    QFETCH(QStringList, top);
    QFETCH(QStringList, underAxis);

    auto store = MakeStore({"name", "id", "vendor", "model"});
    UlvoWebApiModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const UlvoWebApiModel::GetterPtr text(new UlvoWebApiModel::JsonStrGetter);
    model.AddGroupKey("vendor", text);
    model.AddRole(0, "vendor", Json::Value(""), Qt::DisplayRole, text);
    model.SetMaxDepth(maxDepth);
    model.SetStore(store);
    store->LoadLocal(J(kCameras), nullptr);
    // Records with an empty or missing vendor are left out.
    QCOMPARE(Texts(model), top);
    QCOMPARE(Texts(model, model.index(0, 0)), underAxis);
    if (maxDepth > 1) {
        // Row 1 is Bosch, and its first child is the camera with id 2.
        QCOMPARE(model.index(1, 0).model()->index(0, 0, model.index(1, 0)).data(Qt::UserRole).toInt(), 2);
    }
}

// Two group keys with depth 2 make the last level one of models, not of records, so cameras 1 and
// 4, both Axis M1, share one row.
void TestWebApiStore::ModelPrototypeRow()
{
    auto store = MakeStore({"name", "id", "vendor", "model"});
    UlvoWebApiModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const UlvoWebApiModel::GetterPtr text(new UlvoWebApiModel::JsonStrGetter);
    model.AddGroupKey("vendor", text);
    model.AddGroupKey("model", text);
    model.AddRole(0, "vendor", Json::Value(""), Qt::DisplayRole, text);
    model.AddRole(1, "model", Json::Value(""), Qt::DisplayRole, text);
    QSharedPointer<QStandardItem> all(new QStandardItem("All models"));
    // The prototype row comes first under each vendor, ahead of the rows from the reply. A
    // QStandardItem can have just one parent, so every group needs a copy of its own and the item
    // passed in remains a pattern.
    model.SetRowPrototype(1, all);
    model.SetMaxDepth(2);
    model.SetStore(store);
    store->LoadLocal(J(kCameras), nullptr);
    QCOMPARE(Texts(model), (QStringList{"Axis", "Bosch"}));
    QCOMPARE(Texts(model, model.index(0, 0)), (QStringList{"All models", "M1", "M2"}));
    QCOMPARE(Texts(model, model.index(1, 0)), (QStringList{"All models", "B9"}));
}

// Once a role is added for level 1 alone, the vendor rows of level 0 have neither a text nor a
// user value. They still exist and group their records, but the defaults do not fill them in.
void TestWebApiStore::ModelRolesOnlyForDeeperLevel()
{
    auto store = MakeStore({"name", "id", "vendor"});
    UlvoWebApiModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const UlvoWebApiModel::GetterPtr text(new UlvoWebApiModel::JsonStrGetter);
    model.AddGroupKey("vendor", text);
    model.AddRole(1, "name", Json::Value(""), Qt::DisplayRole, text);
    model.SetMaxDepth(2);
    model.SetStore(store);
    store->LoadLocal(J(kCameras), nullptr);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());
    QVERIFY(!model.index(0, 0).data(Qt::UserRole).isValid());
    QCOMPARE(Texts(model, model.index(1, 0)), QStringList{"B"});
}

void TestWebApiStore::ModelEmptiedByFailedLoad()
{
    auto store = MakeStore({"name", "id"});
    UlvoWebApiModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetStore(store);
    store->LoadLocal(J(R"({"data": [{"id": 1, "name": "A"}], "total": 1})"), nullptr);
    QCOMPARE(model.rowCount(), 1);
    // The spy is created after the good load, so its count of 1 belongs to the failed one: the
    // model reports the end of a load even when it has just been emptied.
    QSignalSpy done(&model, &UlvoWebApiModel::SigLoadDone);
    store->LoadBack(false, Json::Value(), Json::Value(), DestructiblePtr());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(done.count(), 1);
}

// A value its getter can't convert gives no data at all, not the default passed to AddRole, and
// the row remains. Convertible values pass: the number 5 is shown as text, and "12" read as a
// number gives 12.
void TestWebApiStore::ModelToleratesMistypedMembers()
{
    auto store = MakeStore({"name", "id", "vendor"});
    UlvoWebApiModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const UlvoWebApiModel::GetterPtr number(new UlvoWebApiModel::JsonIntGetter);
    const UlvoWebApiModel::GetterPtr text(new UlvoWebApiModel::JsonStrGetter);
    model.AddRole(0, "name", Json::Value(""), Qt::DisplayRole, text);
    model.AddRole(0, "vendor", Json::Value(0), Qt::UserRole, number);
    model.SetStore(store);
    store->LoadLocal(J(R"({"data": [
        {"id": 1, "name": {"x": 1}, "vendor": [1]},
        {"id": 2, "name": 5, "vendor": "12"},
        {"id": 3, "name": "ok", "vendor": "many"}], "total": 3})"),
                     nullptr);
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(!model.index(0, 0).data().isValid());
    QVERIFY(!model.index(0, 0).data(Qt::UserRole).isValid());
    QCOMPARE(model.index(1, 0).data().toString(), QString("5"));
    QCOMPARE(model.index(1, 0).data(Qt::UserRole).toInt(), 12);
    QVERIFY(!model.index(2, 0).data(Qt::UserRole).isValid());
}

// The replies of the store's own load, read here without a store: both roads must agree.
void TestWebApiStore::ReplyReadIntoRecords_data()
{
    LoadBuildsRecords_data();
}

// Reads the reply in the two steps a caller without a store has to take, first the rule and then
// the reader, and compares the outcome with the same expectations the store has to meet.
void TestWebApiStore::ReplyReadIntoRecords()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, totalFromReply);
    QFETCH(QString, reply);
    QFETCH(bool, ok);
    QFETCH(int, total);
    QFETCH(QStringList, ids);
    QFETCH(QString, firstData);

    WebApiListShape shape;
    for (const QString& field : fields)
        shape.optionalFields[field] = "all";
    shape.totalFromReply = totalFromReply;
    const Json::Value data = J(reply);
    RecordPtrList records;
    int gotTotal = 0;
    // The order matters: ReadListReply runs only on data that has passed the rule. The null
    // pointer stands in for the store, since these records belong to none.
    const bool read = JsonValidator().Validate(BuildListRule(shape), data) == 0 &&
                      ReadListReply(data, shape, nullptr, records, gotTotal);
    QCOMPARE(read, ok);
    if (!ok)
        return;
    QCOMPARE(gotTotal, total);
    QStringList gotIds;
    for (const RecordPtr& record : records)
        gotIds << QString::fromStdString(record->id);
    QCOMPARE(gotIds, ids);
    if (!firstData.isEmpty())
        QCOMPARE(Compact(records.at(0)->data), firstData);
}

// The shape maps each optional field to the type it may have. A typed field may be absent, but if
// it is there with another type, such as "3" for an int, the whole reply fails; all accepts
// anything, even an array.
void TestWebApiStore::TypedOptionalFields_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("ok");

    QTest::newRow("fields of their types") << R"({"data": [{"id": 1, "level": 3, "name": "n"}], "total": 1})" << true;
    QTest::newRow("absent typed field") << R"({"data": [{"id": 1}], "total": 1})" << true;
    QTest::newRow("field of another type fails") << R"({"data": [{"id": 1, "level": "3"}], "total": 1})" << false;
    QTest::newRow("any type for all") << R"({"data": [{"id": 1, "name": [1]}], "total": 1})" << true;
}

void TestWebApiStore::TypedOptionalFields()
{
    QFETCH(QString, reply);
    QFETCH(bool, ok);
    WebApiListShape shape;
    shape.optionalFields = {{"level", "int"}, {"name", "all"}};
    QCOMPARE(JsonValidator().Validate(BuildListRule(shape), J(reply)) == 0, ok);
}

void TestWebApiStore::RecordOfOneElement_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("id");

    // Members the record lacks lie before, between and after its own, and some names begin
    // others: each record member takes its own value, and only its own.
    const QStringList fields{"a", "ab", "b_c", "z"};
    QTest::newRow("members among others")
        << fields << R"({"id": 4, "a": 1, "aa": 2, "ab": 3, "b": 4, "b_c": 5, "y": 6})"
        << R"({"a":1,"ab":3,"b_c":5,"z":null})"
        << "4";
    // The trap lies in shared beginnings: na stays null although nam is present, and names stays
    // null although namesake begins with it. Just name, which matches in full, receives its value.
    QTest::newRow("names that begin others") << QStringList{"na", "name", "names"}
                                             << R"({"id": 1, "n": 0, "nam": 1, "name": "x", "name_": 2, "namesake": 3})"
                                             << R"({"na":null,"name":"x","names":null})"
                                             << "1";
    QTest::newRow("values copied whole") << QStringList{"ports", "site"}
                                         << R"({"id": "m-1", "ports": [1, {"on": true}], "site": {"x": null}})"
                                         << R"({"ports":[1,{"on":true}],"site":{"x":null}})"
                                         << "m-1";
    QTest::newRow("element without record members") << fields << R"({"id": -2, "q": 1})"
                                                    << R"({"a":null,"ab":null,"b_c":null,"z":null})"
                                                    << "-2";
    // Building a record doesn't validate. An element that is a number or an array, or an id that
    // is an object, gives an empty id and null members; rejecting such replies is left to the rule
    // that is checked beforehand.
    QTest::newRow("element no object") << QStringList{"name"} << "3"
                                       << R"({"name":null})"
                                       << "";
    QTest::newRow("element an array") << QStringList{"name"} << R"([{"name": "x"}])"
                                      << R"({"name":null})"
                                      << "";
    // Without optional fields the data is JSON null, not an empty object.
    QTest::newRow("no record members") << QStringList() << R"({"id": 9, "name": "x"})"
                                       << "null"
                                       << "9";
    // This is the largest unsigned 64-bit number. It has to reach the text id digit by digit,
    // without passing through a narrower type.
    QTest::newRow("id past the int range") << QStringList() << R"({"id": 18446744073709551615})"
                                           << "null"
                                           << "18446744073709551615";
    QTest::newRow("id of an object") << QStringList() << R"({"id": {"n": 1}})"
                                     << "null"
                                     << "";
}

void TestWebApiStore::RecordOfOneElement()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, element);
    QFETCH(QString, data);
    QFETCH(QString, id);

    WebApiListShape shape;
    for (const QString& field : fields)
        shape.optionalFields[field] = "all";
    const Json::Value parsed = J(element);
    // One element alone, and the same element among the many records of one reply.
    const RecordPtr alone = MakeListRecord(parsed, shape, nullptr);
    // This form takes the blank data and the id key ready made, so a long reply doesn't have to
    // work them out from the shape for every element. Both forms must give the same record.
    const RecordPtr ofReply = MakeListRecord(parsed, BlankListRecordData(shape), shape.idKey, nullptr);
    for (const RecordPtr& record : {alone, ofReply}) {
        QCOMPARE(Compact(record->data), data);
        QCOMPARE(QString::fromStdString(record->id), id);
    }
}

// Uses a shape with nothing set, so it also fixes the default name of the list, data. The result
// has to match what a store keeps as its extra data.
void TestWebApiStore::ExtraDataWithoutRecords()
{
    WebApiListShape shape;
    QCOMPARE(Compact(ListExtraData(J(R"({"data": [{"id": 1}], "total": 1, "offset": 20})"), shape)),
             QString(R"({"data":[],"offset":20,"total":1})"));
}

void TestWebApiStore::LoadParamsMerge_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QString>("sent");

    // Here limit is 10 from the caller although the default is 50, and start 0 is taken from the
    // defaults because the caller doesn't name it.
    QTest::newRow("caller wins") << R"({"limit": 10})"
                                 << R"({"start": 0, "limit": 50})"
                                 << R"({"limit":10,"start":0})";
    // Parameters that are no object are dropped without an error, so the request goes out with the
    // defaults alone.
    QTest::newRow("not an object counts as empty") << "[1]"
                                                   << R"({"start": 0})"
                                                   << R"({"start":0})";
    QTest::newRow("no defaults") << R"({"a": "b"})"
                                 << "null"
                                 << R"({"a":"b"})";
    QTest::newRow("null params take defaults") << "null"
                                               << R"({"start": 5})"
                                               << R"({"start":5})";
}

void TestWebApiStore::LoadParamsMerge()
{
    QFETCH(QString, params);
    QFETCH(QString, defaults);
    QFETCH(QString, sent);
    QCOMPARE(Compact(MergeLoadParams(J(params), J(defaults))), sent);
}

// The main function creates a QCoreApplication, which is enough for the event loop, the network
// and the item models, so no display is needed. The moc output is included below because classes
// with Q_OBJECT are defined in this source file itself.
QTEST_GUILESS_MAIN(TestWebApiStore)
#include "TestWebApiStore.moc"
