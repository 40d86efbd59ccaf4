// Session data, the user information and the server time.
#include "StoreTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoSessionData.h"
#include "lib/GlobalStore/UlvoUserInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSignalSpy>
#include <QtTest>

using namespace StoreTest;

namespace {
const char* kSessionApi = "ULVO.Tarnwatch.Preload";
const char* kUserApi = "ULVO.Tarnwatch.UserPrivilege";

// "yyyy/MM/dd hh:mm:ss" read as UTC, in milliseconds since 1970.
qint64 UtcMs(const QString& text)
{
    QDateTime when = QDateTime::fromString(text, "yyyy/MM/dd hh:mm:ss");
    when.setTimeSpec(Qt::UTC);
    return when.toMSecsSinceEpoch();
}

// Whole seconds in a uint, the form the stamp arguments below take. Use it for dates from 1970 up
// to early 2106, since anything outside does not fit 32 unsigned bits.
uint UtcStamp(const QString& text)
{
    return uint(UtcMs(text) / 1000);
}

// A fresh time store on a pinned clock, client time, system zone.
struct TimeFixture
{
    explicit TimeFixture(const QString& utcNow)
    {
        nowMs = UtcMs(utcNow);
        // The lambda captures this and reads nowMs at each call, so a test moves the clock by
        // changing nowMs. For the same reason the fixture must stay at the address where it was
        // built.
        time.SetClock([this] { return nowMs; });
    }
    // Declared ahead of the store, so it is destroyed after it and the clock function never reads
    // a dead member.
    qint64 nowMs = 0;
    TimeInfo time;
};
} // namespace

// QtTest runs the private slots in the order they are declared, and a slot with a partner ending
// in _data runs once per row of that partner. Tests that go through GlobalStore share its stores,
// so they rely on init() for a clean start and hand back a pinned clock themselves. Tests with a
// TimeFixture or a local TimeInfo touch no shared time store.
class TestSessionStores : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void SessionLoadCutsTheScript();
    void SessionScriptCuts_data();
    void SessionScriptCuts();
    void SessionNetworkErrorLogged();
    void SessionClearEmptiesAndAnnounces();
    void SessionClearDropsLateReply();
    void SessionFeedsServerTime();

    void UserTypes_data();
    void UserTypes();
    void UserLoadAndFailure();

    void ZoneTableHasItsRows();
    void ZoneNames_data();
    void ZoneNames();
    void ZoneUnchangedWhenContained();
    void ClockOffsetFromServerTime();
    void UnreadableServerTimeGivesNoOffset_data();
    void UnreadableServerTimeGivesNoOffset();
    void PushUpdatesZoneAndOffset();
    void UnknownZoneLoggedOncePerName_data();
    void UnknownZoneLoggedOncePerName();
    void TimestampInZone();
    void UtcOffsetMinutes();
    void ClientTimeAppliesOffsetOnce();
    void TimeOfDayTexts();
    void DisplayZoneFollowsTz_data();
    void DisplayZoneFollowsTz();
    void Durations_data();
    void Durations();
    void ClearRestoresClientTime();
};

// Runs once, before all tests. A failed check here makes QtTest skip the whole class, and the
// server's error text then says why.
void TestSessionStores::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
    GlobalStore::ConnectSignals();
}

// Runs before each test and again before each data row, so no row sees server scripts or store
// contents left by the one before. A failed check skips that test or row.
void TestSessionStores::init()
{
    QVERIFY(ResetServer());
    GlobalStore::ClearAll();
    QVERIFY(Start());
}

void TestSessionStores::SessionLoadCutsTheScript()
{
    UlvoSessionData* session = GlobalStore::GetSessionData();
    // Both signals write to one list, so their relative order can be checked. Two separate spies
    // would only give counts.
    QStringList order;
    auto a = connect(session, &UlvoSessionData::SigInfoChanged, this, [&] { order << "changed"; });
    auto b = connect(session, &UlvoSessionData::SigLoadInfoDone, this,
                     [&](bool ok) { order << QString("done %1").arg(ok); });
    session->Load();
    // The flag is formatted as a number, so a failed load adds "done 0" and this wait does not
    // succeed.
    QVERIFY(WaitFor([&] { return order.contains("done 1"); }));
    // The lambdas refer to the local list while the session store lives on after the test, so they
    // are cut off before the list goes out of scope.
    disconnect(a);
    disconnect(b);
    QCOMPARE(order, QStringList({"changed", "done 1"}));
    QCOMPARE(session->GetString("TQ_TIMEZONE"), QString("Beijing"));
    QCOMPARE(session->GetString("TQ_HB_TIME"), QString("2024/01/01 12:00:00"));
    QCOMPARE(session->GetBool("IS_BTRFS"), true);
    QCOMPARE(session->GetString("absent", "dflt"), QString("dflt"));
    const QJsonArray calls = Server().Requests(kSessionApi, "GetSession");
    QCOMPARE(calls.size(), 1);
    // Going through a variant accepts the version both as a number and as numeric text.
    QCOMPARE(calls.at(0).toObject()["version"].toVariant().toInt(), 1);
}

// Two kinds of failure are told apart. Without the exact marker the script is turned down
// silently, as for the error page. With the marker but no readable object after it, the parse
// failure is also logged.
void TestSessionStores::SessionScriptCuts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("logged");
    QTest::newRow("object then more script")
        << QByteArray("x = 1; ULVO.UXB.Session = {\"TQ_TIMEZONE\": \"Eastern\"}; y = {a: 2};") << true << "Eastern"
        << false;
    QTest::newRow("marker in another case")
        << QByteArray("ulvo.uxb.session = {\"TQ_TIMEZONE\": \"x\"};") << false << "" << false;
    QTest::newRow("first of two markers")
        << QByteArray("ULVO.UXB.Session = {\"TQ_TIMEZONE\": \"A\"}; ULVO.UXB.Session = {\"TQ_TIMEZONE\": \"B\"};")
        << true << "A" << false;
    // Valid as script but not as JSON, so the marker is found and the parser then fails.
    QTest::newRow("unquoted member names")
        << QByteArray("ULVO.UXB.Session = {TQ_TIMEZONE: \"x\"};") << false << "" << true;
    QTest::newRow("cut short") << QByteArray("ULVO.UXB.Session = {\"TQ_TIMEZONE\": \"x") << false << "" << true;
    QTest::newRow("an error page") << QByteArray("<html>502</html>") << false << "" << false;
    QTest::newRow("comments inside") << QByteArray("ULVO.UXB.Session = {/* c */ \"TQ_TIMEZONE\": \"C\"}") << true << "C"
                                     << false;
}

void TestSessionStores::SessionScriptCuts()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QString, zone);
    QFETCH(bool, logged);
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG);
    QVariantMap map;
    // The log is attached before this call so that it catches the parser's line. In the failing
    // rows the map holds no zone, and the missing value reads as empty text, which equals the
    // expected "".
    QCOMPARE(ReadSessionScript(body, map), ok);
    QCOMPARE(map.value("TQ_TIMEZONE").toString(), zone);
    QCOMPARE(log.Text().contains("Failed to parse json."), logged);
}

// A good load comes first, so that there are values a failed load could wrongly wipe. The scripted
// status 500 applies to one request only.
void TestSessionStores::SessionNetworkErrorLogged()
{
    UlvoSessionData* session = GlobalStore::GetSessionData();
    session->Load();
    // Attaching the spy after Load() works because the done signal comes from a later turn of the
    // event loop, not from within Load().
    QSignalSpy done(session, &UlvoSessionData::SigLoadInfoDone);
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG);
    QVERIFY(Server().Script({{"api", kSessionApi}, {"http_status", 500}, {"count", 1}}));
    QSignalSpy changed(session, &UlvoSessionData::SigInfoChanged);
    session->Load();
    QVERIFY(WaitFor([&] { return done.count() == 2; }));
    // Index 1 is the second load, and its first argument is the success flag. A failure reports
    // done but no change, and the values of the first load stay readable.
    QCOMPARE(done.at(1).at(0).toBool(), false);
    QCOMPARE(changed.count(), 0);
    QVERIFY(log.Text().contains("Failed to request: "));
    QCOMPARE(session->GetString("TQ_TIMEZONE"), QString("Beijing"));
}

void TestSessionStores::SessionClearEmptiesAndAnnounces()
{
    UlvoSessionData* session = GlobalStore::GetSessionData();
    QSignalSpy done(session, &UlvoSessionData::SigLoadInfoDone);
    session->Load();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    // Created after the load has finished, so it counts only the signal from Clear(). The count is
    // checked without waiting, so that signal has to be sent before Clear() returns.
    QSignalSpy changed(session, &UlvoSessionData::SigInfoChanged);
    session->Clear();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(session->GetString("TQ_TIMEZONE", "dflt"), QString("dflt"));
}

// The reply is held back 300 ms and the test waits 700 ms, so the reply has time to arrive after
// Clear(). It must then neither fill the store again nor report done, not even as a failure.
void TestSessionStores::SessionClearDropsLateReply()
{
    QVERIFY(Server().Script({{"api", kSessionApi}, {"delay_ms", 300}, {"count", 1}}));
    UlvoSessionData* session = GlobalStore::GetSessionData();
    QSignalSpy done(session, &UlvoSessionData::SigLoadInfoDone);
    session->Load();
    session->Clear();
    Settle(700);
    QCOMPARE(done.count(), 0);
    QCOMPARE(session->GetString("TQ_TIMEZONE", "none"), QString("none"));
}

// The session reply carries Beijing and 12:00:00, which is 04:00:00 UTC. The client clock is
// pinned to 04:00:30 UTC, so the offset, client minus server, is 30 seconds.
void TestSessionStores::SessionFeedsServerTime()
{
    TimeInfo* time = GlobalStore::GetTimeInfo();
    time->SetClock([] { return UtcMs("2024/01/01 04:00:30"); });
    UlvoSessionData* session = GlobalStore::GetSessionData();
    QSignalSpy done(session, &UlvoSessionData::SigLoadInfoDone);
    session->Load();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QCOMPARE(time->GetServerZone().id(), QByteArray("Asia/Shanghai"));
    QCOMPARE(time->GetClockOffset(), 30);
    // The time store is shared, so the pinned clock is taken off again before later tests use it.
    time->SetClock({});
}

void TestSessionStores::UserTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("empty is local") << "" << 1;
    QTest::newRow("plain account is local") << "admin" << 1;
    QTest::newRow("domain backslash account") << "CORP\\anna" << 2;
    QTest::newRow("account at domain") << "anna@corp.example" << 8;
    // The name holds both separators. Type 2 instead of 8 shows that the backslash decides.
    QTest::newRow("backslash tested first") << "anna@corp\\x" << 2;
}

void TestSessionStores::UserTypes()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QCOMPARE(int(UserTypeOfName(name)), type);
}

// Three loads in a row on one store: a good one, a refused one that must keep the name from the
// first, and a successful one whose name has the wrong type. The done count tells which load has
// finished.
void TestSessionStores::UserLoadAndFailure()
{
    QVERIFY(ResetServer(10, QJsonObject{{"user", QJsonObject{{"username", "CORP\\anna"}}}}));
    UlvoUserInfo* user = GlobalStore::GetUserInfo();
    QSignalSpy done(user, &UlvoUserInfo::SigLoadUserInfoDone);
    user->SlotLoadUserInfo();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QCOMPARE(user->GetUserName(), QString("CORP\\anna"));
    QCOMPARE(user->GetUserType(), 2);
    QCOMPARE(Server().Requests(kUserApi, "LoadOptions").size(), 1);

    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    QVERIFY(Server().Script({{"api", kUserApi}, {"error_code", 105}, {"count", 1}}));
    user->SlotLoadUserInfo();
    QVERIFY(WaitFor([&] { return done.count() == 2; }));
    QCOMPARE(done.at(1).at(0).toBool(), false);
    // The second argument of the done signal carries the server's error code as the enum, so it is
    // read back as that type and not as an int.
    QCOMPARE(done.at(1).at(1).value<TQ_WEBAPI_ERR_CODE>(), TQ_WEBAPI_ERR_CODE(105));
    QCOMPARE(user->GetUserName(), QString("CORP\\anna"));
    QVERIFY(log.Text().contains("Failed to get tarnwatch User info. Json response ["));

    // A number for the name reads as no name, still a success.
    QVERIFY(Server().AddFixture({{"api", kUserApi},
                                 {"method", "LoadOptions"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"username", 5}}}}}}));
    user->SlotLoadUserInfo();
    QVERIFY(WaitFor([&] { return done.count() == 3; }));
    QCOMPARE(done.at(2).at(0).toBool(), true);
    // Unlike the refused load, this one replaces the old name. The name becomes empty, and an
    // empty name counts as local, hence type 1.
    QCOMPARE(user->GetUserName(), QString());
    QCOMPARE(user->GetUserType(), 1);
    user->Clear();
    QCOMPARE(user->GetUserType(), 1);
}

void TestSessionStores::ZoneTableHasItsRows()
{
    const QMap<QString, QString> table = TimeInfo::ZoneNameToCityTable();
    // The size is fixed here, so adding or removing a table row means changing this number too.
    // The key "Casablanc" has to keep its spelling, because names are looked up as the server
    // sends them.
    QCOMPARE(table.size(), 24);
    QCOMPARE(table.value("Casablanc"), QString("Casablanca"));
    QCOMPARE(table.value("Eastern"), QString("New_York"));
}

void TestSessionStores::ZoneNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("line");
    QTest::newRow("table name walks to its city")
        << "Eastern" << QByteArray("America/New_York") << "TimeZone changed to [Eastern]";
    QTest::newRow("city part of an id needs no table")
        << "Tokyo" << QByteArray("Asia/Tokyo") << "TimeZone changed to [Tokyo]";
    QTest::newRow("misspelt server name")
        << "Casablanc" << QByteArray("Africa/Casablanca") << "TimeZone changed to [Casablanc]";
    // Every zone id contains the empty string, so a plain containment test would take this name
    // for a match. It has to fail and leave the zone alone.
    QTest::newRow("empty name matches nothing") << "" << QByteArray("UTC") << "Failed to set timezone as []";
    QTest::newRow("unknown name keeps the zone")
        << "Atlantis" << QByteArray("UTC") << "Failed to set timezone as [Atlantis]";
}

void TestSessionStores::ZoneNames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, id);
    QFETCH(QString, line);
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_INFO);
    TimeInfo time;
    // Checks the starting zone first, so that UTC in the two failing rows really means unchanged.
    QCOMPARE(time.GetServerZone().id(), QByteArray("UTC")); // TZ is pinned to UTC
    time.ParseHbTimeZone(name);
    QCOMPARE(time.GetServerZone().id(), id);
    QVERIFY2(log.Text().contains(line), qPrintable(log.Text()));
}

// "Beijing" leads to Asia/Shanghai through the table, while "Shanghai" is already part of that id.
// Both count as no change. The log is attached after the first call, so it sees only the two
// repeats.
void TestSessionStores::ZoneUnchangedWhenContained()
{
    TimeInfo time;
    time.ParseHbTimeZone("Beijing");
    QCOMPARE(time.GetServerZone().id(), QByteArray("Asia/Shanghai"));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_INFO);
    time.ParseHbTimeZone("Beijing");
    time.ParseHbTimeZone("Shanghai");
    QCOMPARE(log.Text().count("Timezone isn't changed"), 2);
    QCOMPARE(time.GetServerZone().id(), QByteArray("Asia/Shanghai"));
}

void TestSessionStores::ClockOffsetFromServerTime()
{
    TimeFixture f("2024/01/01 04:00:30");
    // The server time text names no zone and is read in the server zone, so the zone has to be set
    // first. Read as UTC, the same text would give 04:00:30 minus 12:00:00, or -28770 seconds,
    // instead of 30.
    f.time.ParseHbTimeZone("Beijing"); // UTC+8
    f.time.UpdateClockOffset("2024/01/01 12:00:00");
    QCOMPARE(f.time.GetClockOffset(), 30);
    // Moves the clock back to 03:59:00 UTC, one minute behind the server's 04:00:00, which gives a
    // negative offset.
    f.nowMs -= 90 * 1000;
    f.time.UpdateClockOffset("2024/01/01 12:00:00");
    QCOMPARE(f.time.GetClockOffset(), -60);
}

void TestSessionStores::UnreadableServerTimeGivesNoOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("other format") << "2024-01-01T12:00:00";
    QTest::newRow("garbage") << "soon";
    QTest::newRow("before 1970") << "1960/01/01 00:00:00";
}

void TestSessionStores::UnreadableServerTimeGivesNoOffset()
{
    QFETCH(QString, text);
    TimeFixture f("2024/01/01 04:00:30");
    // Sets an offset of 30 first, so that the 0 below shows a reset and not just the starting
    // value.
    f.time.UpdateClockOffset("2024/01/01 04:00:00");
    QCOMPARE(f.time.GetClockOffset(), 30);
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_INFO);
    f.time.UpdateClockOffset(text);
    QCOMPARE(f.time.GetClockOffset(), 0);
    // The 1960 text is the one row that fits the expected format, and only its offset is checked.
    if (text != "1960/01/01 00:00:00")
        QVERIFY(log.Text().contains("clock offset 0"));
}

// The first message lacks the time and the second comes under another member, so both leave the
// zone at UTC. The third gives 13:00:10 in Tokyo, which is 04:00:10 UTC, against a clock at
// 04:00:30, so the offset is 20.
void TestSessionStores::PushUpdatesZoneAndOffset()
{
    TimeInfo* time = GlobalStore::GetTimeInfo();
    time->SetClock([] { return UtcMs("2024/01/01 04:00:30"); });
    WebSocketNotifier* notifier = WebSocketNotifier::Instance();
    // Only a task-queue notice with both members counts.
    notifier->DispatchMessage(J(R"({"taskqueueUpdate": {"hbTimezone": "Tokyo"}})"));
    QCOMPARE(time->GetServerZone().id(), QByteArray("UTC"));
    notifier->DispatchMessage(J(R"({"camUpdate": {"hbTimezone": "Tokyo", "hbTime": "2024/01/01 13:00:00"}})"));
    QCOMPARE(time->GetServerZone().id(), QByteArray("UTC"));
    notifier->DispatchMessage(
        J(R"({"taskqueueUpdate": {"type": 24, "hbTimezone": "Tokyo", "hbTime": "2024/01/01 13:00:10"}})"));
    QCOMPARE(time->GetServerZone().id(), QByteArray("Asia/Tokyo"));
    QCOMPARE(time->GetClockOffset(), 20);
    time->SetClock({});
}

void TestSessionStores::UnknownZoneLoggedOncePerName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("reported");
    QTest::addColumn<bool>("boundSaid");
    QTest::newRow("one unknown name with every push") << QStringList{"Atlantis"} << 300 << 1 << false;
    // With 300 pushes each name comes 100 times but is reported once. The empty name counts as a
    // name of its own.
    QTest::newRow("three unknown names in turn") << QStringList{"Atlantis", "Lemuria", ""} << 300 << 3 << false;
    // The two names differ only in their 81st character and still give one report, so names are
    // compared by a limited leading part.
    QTest::newRow("long names alike at their start, longer than any zone id")
        << QStringList{QString(80, QLatin1Char('x')) + "1", QString(80, QLatin1Char('x')) + "2"} << 300 << 1 << false;
    // A hostile server: a new name each time. What is remembered stays bounded.
    QTest::newRow("a new name with every push") << QStringList{} << 300 << TimeInfo::kMaxUnknownZones << true;
}

// An empty list of names stands for a new name at each push, Nowhere0 to Nowhere299. That row
// expects reports to stop at kMaxUnknownZones, with one notice that further ones are dropped, so
// the bound has to stay below the 300 pushes.
void TestSessionStores::UnknownZoneLoggedOncePerName()
{
    QFETCH(QStringList, names);
    QFETCH(int, pushes);
    QFETCH(int, reported);
    QFETCH(bool, boundSaid);
    TimeInfo* time = GlobalStore::GetTimeInfo();
    // Atlantis is expected to be reported again in the second row, so no remembered name may
    // survive from an earlier row.
    time->Clear();
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_INFO);
    WebSocketNotifier* notifier = WebSocketNotifier::Instance();
    for (int i = 0; i < pushes; ++i) {
        const QString name = names.isEmpty() ? QStringLiteral("Nowhere%1").arg(i) : names.at(i % names.size());
        Json::Value data(Json::objectValue);
        data["hbTimezone"] = name.toStdString();
        // A push without a time is ignored as a whole, so the time has to be there for the zone
        // name to be looked at.
        data["hbTime"] = "2024/01/01 12:00:00";
        Json::Value frame(Json::objectValue);
        frame["taskqueueUpdate"] = data;
        notifier->DispatchMessage(frame);
    }
    QCOMPARE(time->GetServerZone().id(), QByteArray("UTC"));
    // Retries while events are processed, so log lines that arrive a little late still count.
    QTRY_COMPARE(log.Text().count(QStringLiteral("Failed to set timezone as [")), reported);
    QCOMPARE(log.Text().contains(QStringLiteral("further ones are not logged")), boundSaid);
    // A known name still applies.
    notifier->DispatchMessage(J(R"({"taskqueueUpdate": {"hbTimezone": "Tokyo", "hbTime": "2024/01/01 12:00:00"}})"));
    QCOMPARE(time->GetServerZone().id(), QByteArray("Asia/Tokyo"));
    time->Clear();
}

void TestSessionStores::TimestampInZone()
{
    TimeFixture f("2024/01/01 04:00:30");
    // Only the date and time fields matter. Noon read in Shanghai is 04:00 UTC, whereas converting
    // the local instant, with TZ at UTC, would give 12:00.
    const QDateTime wall(QDate(2024, 1, 1), QTime(12, 0), Qt::LocalTime);
    QCOMPARE(f.time.ToTimestampInZone(wall, false, QTimeZone("Asia/Shanghai")), UtcStamp("2024/01/01 04:00:00"));
    // No zone: the display zone (the system's, UTC here).
    QCOMPARE(f.time.ToTimestampInZone(wall, false), UtcStamp("2024/01/01 12:00:00"));
    // A time before 1970 would be negative and one in 2107 exceeds 32 unsigned bits. Both give the
    // largest uint instead of a wrapped value.
    QCOMPARE(f.time.ToTimestampInZone(QDateTime(QDate(1969, 12, 31), QTime(0, 0), Qt::LocalTime), false), 0xFFFFFFFFu);
    QCOMPARE(f.time.ToTimestampInZone(QDateTime(QDate(2107, 1, 1), QTime(0, 0), Qt::LocalTime), false), 0xFFFFFFFFu);
}

void TestSessionStores::UtcOffsetMinutes()
{
    TimeFixture f("2024/01/01 04:00:30");
    f.time.ParseHbTimeZone("Newfoundland");
    f.time.SetUseClientTime(false);
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(UtcMs("2024/01/15 10:00:00"), Qt::UTC);
    // Newfoundland is 3 hours 30 minutes behind UTC in January, so the result is in minutes and
    // negative: -(3 * 60 + 30) = -210.
    QCOMPARE(f.time.GetUtcOffsetMinutes(when, true), -210);
    // Client time: the system zone (UTC), plus the clock offset when asked, truncated.
    TimeFixture g("2024/01/01 04:00:30");
    g.time.UpdateClockOffset("2024/01/01 04:02:00");
    QCOMPARE(g.time.GetClockOffset(), -90);
    QCOMPARE(g.time.GetUtcOffsetMinutes(when, false), 0);
    // The offset of -90 seconds is -1.5 minutes and is cut towards zero to -1. Rounding down would
    // give -2.
    QCOMPARE(g.time.GetUtcOffsetMinutes(when, true), -1);
}

void TestSessionStores::ClientTimeAppliesOffsetOnce()
{
    TimeInfo* time = GlobalStore::GetTimeInfo();
    time->SetClock([] { return UtcMs("2024/01/01 12:00:30"); });
    time->UpdateClockOffset("2024/01/01 12:00:00"); // the client runs 30 s ahead
    QCOMPARE(time->GetClockOffset(), 30);
    const uint stamp = UtcStamp("2024/01/01 10:00:00");
    // The stamp 10:00:00 is shown 30 seconds later, matching a client clock that runs ahead.
    // Adding the offset twice would show 10:01:00.
    QCOMPARE(FormatTimeOfDay(stamp, true), QString("10:00:30"));
    QCOMPARE(FormatServerTimeOfDay(stamp, true), QString("10:00:30"));
    time->SetClock({});
}

// The label depends on the calendar day, not on elapsed hours: 23:59:59 on the 9th is only about
// 15 hours before the pinned time, yet gets the label for the day before. Older stamps show the
// date, and passing true leaves out the label or date.
void TestSessionStores::TimeOfDayTexts()
{
    TimeInfo* time = GlobalStore::GetTimeInfo();
    time->SetClock([] { return UtcMs("2024/03/10 15:00:00"); });
    QCOMPARE(FormatTimeOfDay(UtcStamp("2024/03/10 08:05:09"), false), GetText(1237) + " 08:05:09");
    QCOMPARE(FormatTimeOfDay(UtcStamp("2024/03/09 23:59:59"), false), GetText(1240) + " 23:59:59");
    QCOMPARE(FormatTimeOfDay(UtcStamp("2024/03/08 00:00:01"), false), QString("2024/03/08 00:00:01"));
    QCOMPARE(FormatTimeOfDay(UtcStamp("2024/03/08 00:00:01"), true), QString("00:00:01"));
    time->SetClock({});
}

void TestSessionStores::DisplayZoneFollowsTz_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::newRow("east of UTC") << QByteArray("Asia/Tokyo");
    QTest::newRow("half-hour zone") << QByteArray("America/St_Johns");
    QTest::newRow("TZ unset: the system's zone") << QByteArray();
}

// The system zone is remembered between calls; a changed TZ must still show on the very next
// time text, and going back must too.
void TestSessionStores::DisplayZoneFollowsTz()
{
    QFETCH(QByteArray, tz);
    // A failed QCOMPARE returns from the function at once. The destructor puts TZ back on that
    // path as well, so later tests still run in UTC.
    struct RestoreUtc
    {
        ~RestoreUtc() { qputenv("TZ", "UTC"); }
    } restore;
    TimeFixture f("2024/06/01 04:00:30");
    const uint stamp = UtcStamp("2024/06/01 04:00:00");
    // This also makes the store look up the zone once under UTC, so the checks after the change
    // would catch a stale remembered zone.
    QCOMPARE(f.time.GetDisplayZone().id(), QByteArray("UTC"));
    QCOMPARE(f.time.ToDateTime(stamp, false).offsetFromUtc(), 0);
    // A null array means TZ is removed, which is not the same as setting it to empty text.
    if (tz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", tz);
    // Read after TZ has changed, so the expected zone comes from Qt itself. The row with TZ unset
    // therefore works on a machine in any zone.
    const QTimeZone system = QTimeZone::systemTimeZone();
    QCOMPARE(f.time.GetDisplayZone().id(), system.id());
    const QDateTime shown = f.time.ToDateTime(stamp, false);
    // The offset is asked for at the shown date because it can vary over the year. St. John's is
    // at -9000 seconds in June, not its winter -12600.
    QCOMPARE(shown.offsetFromUtc(), system.offsetFromUtc(shown));
    QCOMPARE(f.time.GetServerNow().timeZone().id(), system.id());
    qputenv("TZ", "UTC");
    QCOMPARE(f.time.GetDisplayZone().id(), QByteArray("UTC"));
    QCOMPARE(f.time.FormatTime(stamp, "hh:mm"), QString("04:00"));
}

// Zero gives a placeholder instead of 00:00:00, even without hours. Leaving out hours moves them
// into the minutes: 3725 s is 62 * 60 + 5, so 62:05. Hours do not roll over into days, and the
// largest uint gives 1193046 hours, 28 minutes and 15 seconds.
void TestSessionStores::Durations_data()
{
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<bool>("noHours");
    QTest::addColumn<bool>("noHourPad");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0u << false << false << "--:--:--";
    QTest::newRow("zero without hours") << 0u << true << false << "--:--:--";
    QTest::newRow("hour minutes seconds") << 3725u << false << false << "01:02:05";
    QTest::newRow("minutes not wrapped") << 3725u << true << false << "62:05";
    QTest::newRow("59 s") << 59u << false << false << "00:00:59";
    QTest::newRow("59 s without hour pad") << 59u << false << true << "0:00:59";
    QTest::newRow("59 s without hours") << 59u << true << false << "00:59";
    QTest::newRow("60 hours not wrapped") << 216000u << false << false << "60:00:00";
    QTest::newRow("largest stamp") << 4294967295u << false << false << "1193046:28:15";
}

void TestSessionStores::Durations()
{
    QFETCH(uint, seconds);
    QFETCH(bool, noHours);
    QFETCH(bool, noHourPad);
    QFETCH(QString, text);
    QCOMPARE(FormatDuration(seconds, noHours, noHourPad), text);
}

// Zone, client time setting and offset are all moved off their defaults first, the offset to 30
// seconds since 13:00 in Tokyo is 04:00 UTC. Each check after Clear() would therefore fail if its
// value were left behind.
void TestSessionStores::ClearRestoresClientTime()
{
    TimeFixture f("2024/01/01 04:00:30");
    f.time.ParseHbTimeZone("Tokyo");
    f.time.SetUseClientTime(false);
    f.time.UpdateClockOffset("2024/01/01 13:00:00");
    f.time.Clear();
    QVERIFY(f.time.IsUseClientTime());
    QCOMPARE(f.time.GetClockOffset(), 0);
    QCOMPARE(f.time.GetServerZone().id(), QByteArray("UTC"));
}

// The class is declared in this source file, so other files get the test object through this
// function. It has no parent, so the caller has to delete it.
QObject* MakeSessionStoreTests()
{
    return new TestSessionStores;
}

#include "TestSessionStores.moc"
