/*
 * Checks how the shared CMSInfo state derives its flags, which signals it sends and how it
 * refreshes from the server. Cases feed it JSON through SetInfo or through a scripted GetInfo
 * answer, then read it back by its getters and by free functions such as IsCmsHost. As CMSInfo is
 * a singleton, its state and connections outlast a case; init clears it, but Clear keeps some
 * values, so cases set what they depend on. Resets counts the calls of the desktop reset hook.
 */
#include "UlvoTestLog.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "dupfromtq/src/jsonutils.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const char* kApi = "ULVO.Tarnwatch.CMS";

// Parse returns 0 on success. A fixture that does not parse is a mistake in the test itself, so it
// ends the whole run instead of failing one case.
Json::Value J(const QString& text)
{
    Json::Value value;
    if (Parse(text.toStdString(), value, false) != 0)
        qFatal("bad fixture %s", qPrintable(text));
    return value;
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Unlike WaitFor this always runs for the full time. It serves to show that something does not
// happen, such as a late reply taking effect.
void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QJsonObject Reply(const QJsonObject& data)
{
    return QJsonObject{{"success", true}, {"data", data}};
}
} // namespace

class TestCmsInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void DerivedFlags_data();
    void DerivedFlags();
    void SameInfoEmitsNothing();
    void SignalOrder();
    void ResetDesktopOnlyAfterFirstInfo();
    void ClearKeepsEnabledButDropsHost();
    void RefreshAppliesReply();
    void FailedRefreshKeepsInfo();
    void SecondRefreshWins();
    void ClearAbortsRefresh();
    void RecStatusTexts();

private:
    UlvoTestServer Server;
    int Resets = 0;
};

void TestCmsInfo::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("cms-session")), Server.ErrorText());
    // The hook is installed once and stays on the singleton. It captures this, so the test object
    // must outlive any further use of it; main keeps its test objects until the run is over.
    CMSInfo::Instance()->SetResetDesktopHook([this] { ++Resets; });
}

void TestCmsInfo::init()
{
    QVERIFY(Server.Reset());
    CMSInfo::Instance()->Clear();
    // Set to zero after Clear, so that whatever Clear sets off cannot count towards the case.
    Resets = 0;
}

void TestCmsInfo::DerivedFlags_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("paired");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<int>("recStatus");
    // The host name does not make this one paired, because mode 1 is the host itself. The same key
    // does so in the enabled rows with mode 2 or 3. The 13 is what the recording status reads as
    // when its key is absent.
    QTest::newRow("central host") << R"({"central_enable": true, "central_mode": 1, "central_paired_host_name": "x"})"
                                  << true << false << false << 13;
    QTest::newRow("host mode but disabled")
        << R"({"central_enable": false, "central_mode": 1})" << false << false << false << 13;
    QTest::newRow("recording server masked")
        << R"({"central_enable": true, "central_mode": 2, "central_rec_mask_mode": true,
               "central_paired_host_name": "H", "central_rec_status": 0})"
        << false << true << true << 0;
    QTest::newRow("mask needs enabled")
        << R"({"central_enable": false, "central_mode": 2, "central_rec_mask_mode": true})" << false << false << false
        << 13;
    QTest::newRow("failover server never masked, paired with a name")
        << R"({"central_enable": true, "central_mode": 3, "central_rec_mask_mode": true,
               "central_paired_host_name": "H"})"
        << false << true << false << 13;
    QTest::newRow("paired needs a host name")
        << R"({"central_enable": true, "central_mode": 2})" << false << false << false << 13;
    // Text is not converted: "0" leaves the recording status at 13, while the number 0 in the
    // masked row above gives 0.
    QTest::newRow("mistyped members take defaults")
        << R"({"central_enable": "yes", "central_mode": "1", "central_rec_status": "0"})" << false << false << false
        << 13;
}

void TestCmsInfo::DerivedFlags()
{
    QFETCH(QString, info);
    CMSInfo* cms = CMSInfo::Instance();
    cms->SetInfo(J(info));
    // IsCmsHost takes no object but reads the same singleton that SetInfo has just changed. QTEST
    // compares each value with the named column of the current row.
    QTEST(IsCmsHost(), "host");
    QTEST(cms->IsPaired(), "paired");
    QTEST(cms->IsRecServerMasked(), "masked");
    QTEST(cms->GetRecStatus(), "recStatus");
}

void TestCmsInfo::SameInfoEmitsNothing()
{
    CMSInfo* cms = CMSInfo::Instance();
    const Json::Value info = J(R"({"central_enable": true, "central_mode": 1})");
    cms->SetInfo(info);
    // The spy is created after the first SetInfo, so it sees only the second call, which brings
    // equal data.
    QSignalSpy loaded(cms, &CMSInfo::SigCmsInfoLoaded);
    cms->SetInfo(info);
    QCOMPARE(loaded.count(), 0);
}

void TestCmsInfo::SignalOrder()
{
    CMSInfo* cms = CMSInfo::Instance();
    QStringList order;
    // The lambdas write to the local order list, while both the singleton and this object outlive
    // the function. The links are kept so they can be cut before the comparison, since a failing
    // QCOMPARE returns at once and a later signal would then write to a dead list.
    QList<QMetaObject::Connection> links;
    links << connect(cms, &CMSInfo::SigRecServerMaskChanged, this, [&](bool m) { order << QString("mask %1").arg(m); });
    links << connect(cms, &CMSInfo::SigCmsStatusChanged, this, [&] { order << "status"; });
    links << connect(cms, &CMSInfo::SigPairedStatusChanged, this,
                     [&](bool p) { order << QString("paired %1").arg(p); });
    links << connect(cms, &CMSInfo::SigCmsInfoLoaded, this, [&] { order << "loaded"; });
    cms->SetInfo(J(R"({"central_enable": true, "central_mode": 2, "central_rec_mask_mode": true,
                       "central_paired_host_name": "H", "central_rec_status": 3})"));
    for (const auto& link : links)
        disconnect(link);
    // The status signal is connected only to show that it stays out of this change. The mask comes
    // first, and loaded comes last, after the more specific signals.
    QCOMPARE(order, QStringList({"mask 1", "paired 1", "loaded"}));
}

void TestCmsInfo::ResetDesktopOnlyAfterFirstInfo()
{
    CMSInfo* cms = CMSInfo::Instance();
    // The first info after a Clear only sets the starting point, so it resets nothing even though
    // status 4 means failed over.
    cms->SetInfo(J(R"({"central_failover_status": 4})"));
    QCOMPARE(Resets, 0);
    QVERIFY(cms->IsFailedOver());
    cms->SetInfo(J(R"({"central_failover_status": 2})"));
    QCOMPARE(Resets, 1);
    QVERIFY(!cms->IsFailedOver());
    // Only the lock changes here while the failover status stays at 2, so the count must stay at
    // 1.
    cms->SetInfo(J(R"({"central_failover_status": 2, "central_locked": true})"));
    QCOMPARE(Resets, 1);
    QVERIFY(IsCmsLocked());

    // Through a refresh too.
    QVERIFY(Server.AddFixture(
        {{"api", kApi}, {"method", "GetInfo"}, {"reply", Reply(QJsonObject{{"central_failover_status", 1}})}}));
    QSignalSpy done(cms, &CMSInfo::SigRefreshDone);
    cms->Refresh();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QCOMPARE(Resets, 2);
}

void TestCmsInfo::ClearKeepsEnabledButDropsHost()
{
    CMSInfo* cms = CMSInfo::Instance();
    cms->SetInfo(J(R"({"central_enable": true, "central_mode": 1, "enable_video_relay": true})"));
    QVERIFY(IsCmsHost());
    cms->Clear();
    QVERIFY(!IsCmsHost());
    QVERIFY(cms->IsEnabled());
    QVERIFY(cms->IsVideoRelayEnabled());
    // Clear sets the status to 0, not to the 13 an info without the key would give. The difference
    // shows, as 0 has a text and 13 has none.
    QCOMPARE(cms->GetRecStatus(), 0);
    QVERIFY(!GetCmsRecStatusText(cms->GetRecStatus()).isEmpty());
}

void TestCmsInfo::RefreshAppliesReply()
{
    QVERIFY(Server.AddFixture({{"api", kApi},
                               {"method", "GetInfo"},
                               {"reply", Reply(QJsonObject{{"central_enable", true},
                                                           {"central_mode", 1},
                                                           {"central_host_ip", "10.0.0.9"},
                                                           {"central_host_port", 5001}})}}));
    CMSInfo* cms = CMSInfo::Instance();
    QSignalSpy done(cms, &CMSInfo::SigRefreshDone);
    cms->Refresh();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QVERIFY(IsCmsHost());
    QCOMPARE(cms->GetHostIp(), QString("10.0.0.9"));
    QCOMPARE(cms->GetHostPort(), 5001);
    const QJsonArray calls = Server.Requests(kApi, "GetInfo");
    QCOMPARE(calls.size(), 1);
    // Read through a variant so that the version is accepted whether it was sent as a number or as
    // text.
    QCOMPARE(calls.at(0).toObject()["version"].toVariant().toInt(), 1);
}

void TestCmsInfo::FailedRefreshKeepsInfo()
{
    CMSInfo* cms = CMSInfo::Instance();
    cms->SetInfo(J(R"({"central_enable": true, "central_mode": 2, "central_paired_host_name": "H",
                       "central_rec_status": 0, "central_failover_status": 4})"));
    UlvoTestLog log(DebugLogger::CMS, DebugLogger::LOG_ERROR);
    QVERIFY(Server.Script({{"api", kApi}, {"error_code", 117}, {"count", 1}}));
    // The done signal comes after a failed refresh too, so anyone waiting for it is not left
    // hanging. Both spies are created after SetInfo, so they count only what the refresh causes.
    QSignalSpy done(cms, &CMSInfo::SigRefreshDone);
    QSignalSpy loaded(cms, &CMSInfo::SigCmsInfoLoaded);
    cms->Refresh();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    QVERIFY(log.Text().contains("Failed to update CMS info"));
    QCOMPARE(GetCmsMode(), 2);
    QVERIFY(cms->IsPaired());
    QCOMPARE(cms->GetRecStatus(), 0);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(Resets, 0);
}

void TestCmsInfo::SecondRefreshWins()
{
    // The slow answer with mode 3 serves a single request, so the second refresh gets the fixture
    // with mode 2.
    QVERIFY(Server.Script(
        {{"api", kApi}, {"delay_ms", 500}, {"count", 1}, {"reply", Reply(QJsonObject{{"central_mode", 3}})}}));
    QVERIFY(
        Server.AddFixture({{"api", kApi}, {"method", "GetInfo"}, {"reply", Reply(QJsonObject{{"central_mode", 2}})}}));
    CMSInfo* cms = CMSInfo::Instance();
    QSignalSpy done(cms, &CMSInfo::SigRefreshDone);
    cms->Refresh();
    // Gives the first request time to reach the server and take the slow answer before the second
    // is sent.
    Settle(100);
    cms->Refresh();
    QVERIFY(WaitFor([&] { return done.count() == 1; }));
    // Waits past the 500 ms delay, so that a late first answer would show up as a second done
    // signal or as mode 3.
    Settle(700);
    QCOMPARE(done.count(), 1);
    QCOMPARE(GetCmsMode(), 2);
}

void TestCmsInfo::ClearAbortsRefresh()
{
    QVERIFY(Server.Script({{"api", kApi},
                           {"delay_ms", 300},
                           {"count", 1},
                           {"reply", Reply(QJsonObject{{"central_enable", true}, {"central_mode", 1}})}}));
    CMSInfo* cms = CMSInfo::Instance();
    QSignalSpy done(cms, &CMSInfo::SigRefreshDone);
    cms->Refresh();
    // Clear follows at once, while the answer is held back for 300 ms. The 700 ms wait outlasts
    // that delay, so an answer still being applied would make this a host again.
    cms->Clear();
    Settle(700);
    QCOMPARE(done.count(), 0);
    QVERIFY(!IsCmsHost());
}

void TestCmsInfo::RecStatusTexts()
{
    QVERIFY(!GetCmsRecStatusText(2).isEmpty());
    // Statuses 2 and 5 share one text. Both 9 and 13 give an empty one, so a status missing from
    // the info, which reads as 13, shows nothing.
    QCOMPARE(GetCmsRecStatusText(2), GetCmsRecStatusText(5));
    QCOMPARE(GetCmsRecStatusText(13), QString());
    QCOMPARE(GetCmsRecStatusText(9), QString());
}

QObject* NewTestCmsInfo()
{
    return new TestCmsInfo;
}

#include "TestCmsInfo.moc"
