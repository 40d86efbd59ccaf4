#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/Base/JsonRpcAddressFile.h"
#include "lib/Network/Base/JsonRpcServer.h"
#include "main/app/Help/HelpInstanceMgr.h"
#include "main/app/Help/Module/HelpProcess.h"
#include "UlvoTestTools.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// A help process stand-in: publishes a server under its id shortly after it was "started"
// and records the calls it receives, in order.
struct FakeHelpProcess
{
    std::unique_ptr<JsonRpcServer> server;
    QStringList calls;
    QList<Json::Value> args;
    QPointer<JsonRpcClient> accepted;

    void Publish(qint64 id)
    {
        server = std::make_unique<JsonRpcServer>();
        QObject::connect(server.get(), &JsonRpcServer::SigConnected, [this](JsonRpcClient* c) { accepted = c; });
        QList<QPair<QString, JsonRpcClient::Method>> methods;
        for (const char* name : {"LoadPageById", "RaiseWindow", "SetTqInfo", "Terminate"}) {
            const QString method = QString::fromLatin1(name);
            methods.append({method, [this, method](const Json::Value& a) {
                                calls << method;
                                args << a;
                                return Json::Value();
                            }});
        }
        JsonRpcAddress::PublishServer(QString::number(id), server.get(), methods);
    }
};

struct Fixture
{
    qint64 nextId = 880000 + (QCoreApplication::applicationPid() % 1000) * 10;
    QList<qint64> started;
    QList<qint64> ended;
    bool answer = true;
    std::map<qint64, std::unique_ptr<FakeHelpProcess>> processes;
    QStringList sent;
    Json::Value lastParams;

    HelpInstanceMgr::Starter Starter()
    {
        return [this] {
            const qint64 id = ++nextId;
            started << id;
            if (answer) {
                processes[id] = std::make_unique<FakeHelpProcess>();
                FakeHelpProcess* process = processes[id].get();
                QTimer::singleShot(150, [process, id] { process->Publish(id); });
            }
            return id;
        };
    }
    HelpInstanceMgr::Terminator Terminator()
    {
        return [this](qint64 id) { ended << id; };
    }
    HelpInstanceMgr::WebApiSender Sender()
    {
        return [this](const QString& method, const Json::Value& params,
                      std::function<void(bool, const Json::Value&)> done) {
            sent << method;
            lastParams = params;
            Json::Value data;
            data["online"] = true;
            done(true, data);
        };
    }
    FakeHelpProcess* Last() { return processes.empty() ? nullptr : processes.rbegin()->second.get(); }
};
} // namespace

class TestHelpInstance : public QObject
{
    Q_OBJECT
private slots:
    void helpProcessNeverGetsThePassword_data();
    void helpProcessNeverGetsThePassword();
    void firstStartShowsPage();
    void openConnectionIsUsedAtOnce();
    void closedHelpStartsAnotherAndEndsTheSilentOne_data();
    void closedHelpStartsAnotherAndEndsTheSilentOne();
    void exitTerminatesWithoutStarting();
    void exitEndsAHelpProcessStillStarting();
    void lateHelpProcessIsReachedByTheNextRequest();
    void requestParameters();
    void onlineRequestsAnswered();
    void realHelpProcessShowsPageAndEndsAtExit();
};

void TestHelpInstance::helpProcessNeverGetsThePassword_data()
{
    QTest::addColumn<QStringList>("standalone");
    QTest::addColumn<QStringList>("help");
    const QStringList tail{"--standalone", "10", "--offline"};
    QTest::newRow("password and its value dropped")
        << (QStringList{"--host", "h", "--password", "cHc="} + tail) << (QStringList{"--host", "h"} + tail);
    QTest::newRow("no password kept as given")
        << (QStringList{"--host", "h"} + tail) << (QStringList{"--host", "h"} + tail);
    QTest::newRow("password last without a value") << (tail + QStringList{"--password"}) << tail;
}

void TestHelpInstance::helpProcessNeverGetsThePassword()
{
    QFETCH(QStringList, standalone);
    QFETCH(QStringList, help);
    QCOMPARE(GetHelpProcessArguments(standalone), help);
}

void TestHelpInstance::firstStartShowsPage()
{
    Fixture fixture;
    HelpInstanceMgr mgr(fixture.Starter(), fixture.Terminator(), fixture.Sender());
    GlobalStore::GetTqInfo()->SetInfo({{"userPriv", 1}, {"unique", "ulvomark_x64_nvr"}});
    mgr.OpenHelpPage("ULVO.TQ.App.Camera.Instance");
    QCOMPARE(fixture.started.size(), 1);
    QVERIFY(mgr.IsCreated());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.Last() && fixture.Last()->calls.size() >= 3, 8000);
    FakeHelpProcess* help = fixture.Last();
    QCOMPARE(help->calls, (QStringList{"SetTqInfo", "RaiseWindow", "LoadPageById"}));
    QCOMPARE(QString::fromStdString(help->args[0][0]["unique"].asString()), QStringLiteral("ulvomark_x64_nvr"));
    QCOMPARE(QString::fromStdString(help->args[2][0].asString()), QStringLiteral("ULVO.TQ.App.Camera.Instance"));
    // A change of the server information goes to the help process again.
    GlobalStore::GetTqInfo()->SetInfo({{"userPriv", 0}});
    QTRY_COMPARE(help->calls.size(), 4);
    QCOMPARE(help->calls.last(), QStringLiteral("SetTqInfo"));
    QVERIFY(fixture.ended.isEmpty());
}

void TestHelpInstance::openConnectionIsUsedAtOnce()
{
    Fixture fixture;
    HelpInstanceMgr mgr(fixture.Starter(), fixture.Terminator(), fixture.Sender());
    mgr.OpenHelp();
    QTRY_VERIFY_WITH_TIMEOUT(mgr.GetClient(), 8000);
    bool called = false;
    mgr.LocateHelp(true, [&called](JsonRpcClient*) { called = true; });
    QVERIFY(called);
    FakeHelpProcess* help = fixture.Last();
    QTRY_COMPARE(help->calls, (QStringList{"SetTqInfo", "RaiseWindow"}));
    mgr.OpenHelp();
    QTRY_COMPARE(help->calls.size(), 3);
    QCOMPARE(help->calls.last(), QStringLiteral("RaiseWindow"));
    QCOMPARE(fixture.started.size(), 1);
}

void TestHelpInstance::closedHelpStartsAnotherAndEndsTheSilentOne_data()
{
    QTest::addColumn<bool>("staleFile");
    QTest::newRow("address file gone") << false;
    // A killed help process leaves its file, which is no longer rewritten.
    QTest::newRow("address file stale") << true;
}

void TestHelpInstance::closedHelpStartsAnotherAndEndsTheSilentOne()
{
    QFETCH(bool, staleFile);
    Fixture fixture;
    HelpInstanceMgr mgr(fixture.Starter(), fixture.Terminator(), fixture.Sender());
    mgr.OpenHelp();
    QTRY_VERIFY_WITH_TIMEOUT(mgr.GetClient(), 8000);
    const qint64 first = fixture.started.first();
    // The user closes the help window: the process ends and removes its address file.
    fixture.processes.clear();
    QTRY_VERIFY(!mgr.GetClient());
    if (staleFile) {
        const QString key = QString::number(first);
        QVERIFY(JsonRpcAddress::MarkServerStarting(key));
        QVERIFY(JsonRpcAddress::WithAddressFile(key, [](QFile& file) {
            return file.open(QIODevice::ReadWrite) &&
                   file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        }));
    }
    mgr.OpenHelpPage("ULVO.TQ.App.Log.Instance");
    QCOMPARE(fixture.started.size(), 2);
    QCOMPARE(fixture.ended, QList<qint64>{first});
    QTRY_VERIFY_WITH_TIMEOUT(fixture.Last() && fixture.Last()->calls.contains("LoadPageById"), 8000);
}

void TestHelpInstance::exitTerminatesWithoutStarting()
{
    Fixture fixture;
    {
        HelpInstanceMgr idle(fixture.Starter(), fixture.Terminator(), fixture.Sender());
    }
    QTest::qWait(50);
    QVERIFY(fixture.started.isEmpty());
    auto mgr = std::make_unique<HelpInstanceMgr>(fixture.Starter(), fixture.Terminator(), fixture.Sender());
    mgr->OpenHelp();
    QTRY_VERIFY_WITH_TIMEOUT(mgr->GetClient(), 8000);
    FakeHelpProcess* help = fixture.Last();
    mgr.reset();
    QTRY_VERIFY(help->calls.contains("Terminate"));
    QCOMPARE(fixture.started.size(), 1);
}

// A help process that has not listened yet when the client quits is ended, not left to
// open its window with no client behind it; one that answers is asked to terminate instead.
void TestHelpInstance::exitEndsAHelpProcessStillStarting()
{
    Fixture fixture;
    fixture.answer = false;
    auto mgr = std::make_unique<HelpInstanceMgr>(fixture.Starter(), fixture.Terminator(), fixture.Sender());
    mgr->OpenHelp();
    QVERIFY(mgr->IsConnecting());
    QCOMPARE(fixture.started.size(), 1);
    mgr.reset();
    QCOMPARE(fixture.ended, fixture.started);

    Fixture answering;
    mgr = std::make_unique<HelpInstanceMgr>(answering.Starter(), answering.Terminator(), answering.Sender());
    mgr->OpenHelp();
    QTRY_VERIFY_WITH_TIMEOUT(mgr->GetClient(), 8000);
    mgr.reset();
    QTRY_VERIFY(answering.Last()->calls.contains("Terminate"));
    QVERIFY(answering.ended.isEmpty());
}

void TestHelpInstance::lateHelpProcessIsReachedByTheNextRequest()
{
    Fixture fixture;
    fixture.answer = false;
    HelpInstanceMgr mgr(fixture.Starter(), fixture.Terminator(), fixture.Sender());
    mgr.OpenHelpPage("ULVO.TQ.App.Camera.Instance");
    QVERIFY(mgr.IsConnecting());
    // Two tries of about six seconds; the silent first process is ended before the second
    // one starts, and the second is left to go on starting.
    QTRY_VERIFY_WITH_TIMEOUT(!mgr.IsConnecting(), 30000);
    QVERIFY(!mgr.GetClient());
    QCOMPARE(fixture.started.size(), 2);
    QCOMPARE(fixture.ended, QList<qint64>{fixture.started.first()});
    // It listens at last: the next request reaches it and starts no other.
    const qint64 late = fixture.started.last();
    fixture.processes[late] = std::make_unique<FakeHelpProcess>();
    fixture.processes[late]->Publish(late);
    mgr.OpenHelpPage("ULVO.TQ.App.Log.Instance");
    FakeHelpProcess* help = fixture.processes[late].get();
    QTRY_VERIFY_WITH_TIMEOUT(help->calls.contains("LoadPageById"), 8000);
    QCOMPARE(QString::fromStdString(help->args.last()[0].asString()), QStringLiteral("ULVO.TQ.App.Log.Instance"));
    QCOMPARE(fixture.started.size(), 2);
    QCOMPARE(fixture.ended.size(), 1);
}

void TestHelpInstance::requestParameters()
{
    GlobalStore::GetTqInfo()->SetInfo({{"unique", "ulvomark_x64_hb"}});
    const Json::Value tree = HelpInstanceMgr::TreeListParams();
    QCOMPARE(QString::fromStdString(tree["mode"].asString()), QStringLiteral("hollex"));
    QCOMPARE(QString::fromStdString(tree["node"].asString()), QStringLiteral("source"));
    QVERIFY(tree["offline"].isBool() && !tree["offline"].asBool());
    QVERIFY(tree["tarnclient"].isBool() && tree["tarnclient"].asBool());
    QCOMPARE(QString::fromStdString(tree["unique"].asString()), QStringLiteral("ulvomark_x64_hb"));
    QCOMPARE(QString::fromStdString(tree["lang"].asString()), QStringLiteral("enu"));
    QVERIFY(QString::fromStdString(tree["tarn"].asString())
                .startsWith(QString::fromStdString(tree["major_ver"].asString()) + "-"));
    QVERIFY(!tree.isMember("query"));
    const Json::Value search = HelpInstanceMgr::SearchParams(Json::Value("a&b c"));
    QCOMPARE(QString::fromStdString(search["query"].asString()), QStringLiteral("a&b c"));
    QVERIFY(!search.isMember("offline") && !search.isMember("node"));
}

void TestHelpInstance::onlineRequestsAnswered()
{
    Fixture fixture;
    HelpInstanceMgr mgr(fixture.Starter(), fixture.Terminator(), fixture.Sender());
    mgr.OpenHelp();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.Last() && fixture.Last()->accepted, 8000);
    JsonRpcClient* helpSide = fixture.Last()->accepted;
    Json::Value treeReply;
    helpSide->Call("GetHelpIndexTree", [&treeReply](const Json::Value& r) { treeReply = r; });
    QTRY_COMPARE(int(treeReply.size()), 2);
    QVERIFY(treeReply[0].asBool());
    QVERIFY(treeReply[1]["online"].asBool());
    Json::Value searchReply;
    helpSide->Call(
        "SearchOnline", [&searchReply](const Json::Value& r) { searchReply = r; }, QStringLiteral("camera"));
    QTRY_COMPARE(int(searchReply.size()), 2);
    QCOMPARE(fixture.sent, (QStringList{"GetTreeList", "GetSearchResult"}));
    QCOMPARE(QString::fromStdString(fixture.lastParams["query"].asString()), QStringLiteral("camera"));
}

void TestHelpInstance::realHelpProcessShowsPageAndEndsAtExit()
{
    // The program itself as the help process: it starts offline, listens under its own id,
    // takes the page and the server information, and ends on "Terminate".
    const QString program = qEnvironmentVariable("ULVO_BINARY_DIR") + "/main/desktop/tarnclient";
    if (!QFileInfo::exists(program))
        ULVO_SKIP_WITHOUT_TOOL("the client program is not built in this tree");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    // A slow start may make the manager start a second process and end the first.
    std::vector<std::unique_ptr<QProcess>> processes;
    auto mgr = std::make_unique<HelpInstanceMgr>(
        [&processes, &program, &environment] {
            processes.push_back(std::make_unique<QProcess>());
            QProcess* process = processes.back().get();
            process->setProcessEnvironment(environment);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(program, {"--standalone", "10", "--offline"});
            return process->waitForStarted(10000) ? process->processId() : qint64(0);
        },
        [&processes](qint64 id) {
            for (auto& process : processes)
                if (process->processId() == id)
                    process->kill();
        });
    const auto current = [&processes, &mgr]() -> QProcess* {
        for (auto& process : processes)
            if (process->processId() == mgr->GetHelpProcessId())
                return process.get();
        return nullptr;
    };
    mgr->OpenHelpPage("ULVO.TQ.App.Camera.Instance");
    QVERIFY(current());
    // The manager waits about six seconds for a process to listen, twice; a start slower
    // than that (a sanitizer build's web engine on a loaded machine) leaves it without a
    // connection until it is asked again. The process's own sign of being ready is its port
    // in its address file: wait for that, for as long as the process runs.
    const auto published = [](qint64 id) {
        int port = 0;
        JsonRpcAddress::WithAddressFile(QString::number(id), [&port](QFile& file) {
            if (file.open(QIODevice::ReadOnly))
                port = file.readLine().trimmed().toInt();
            return true;
        });
        return port > 0;
    };
    QElapsedTimer started;
    started.start();
    while (!mgr->GetClient() && !published(mgr->GetHelpProcessId())) {
        QProcess* help = current();
        QVERIFY2(help && help->state() != QProcess::NotRunning,
                 qPrintable(QStringLiteral("the help process ended before it listened, exit code %1")
                                .arg(help ? help->exitCode() : -1)));
        // Only a guard against a process that hangs in its start; QtTest's own limit is 300 s.
        QVERIFY2(started.elapsed() < 240000, "the help process ran for 240 s without listening");
        QTest::qWait(50);
    }
    // A try still under way reaches the listening process at its next attempt; one that
    // already gave up leaves the next request to connect, to this process and no new one.
    QTRY_VERIFY_WITH_TIMEOUT(mgr->GetClient() || !mgr->IsConnecting(), 10000);
    const size_t startedBefore = processes.size();
    if (!mgr->GetClient()) {
        qInfo("the help process listened after %lld ms, %d process(es) started; the manager had given up",
              static_cast<long long>(started.elapsed()), int(processes.size()));
        mgr->OpenHelpPage("ULVO.TQ.App.Camera.Instance");
    }
    QTRY_VERIFY_WITH_TIMEOUT(mgr->GetClient(), 10000);
    QCOMPARE(processes.size(), startedBefore);
    QProcess* help = current();
    QVERIFY(help);
    mgr.reset();
    QVERIFY(help->waitForFinished(30000));
    QCOMPARE(help->exitStatus(), QProcess::NormalExit);
    QCOMPARE(help->exitCode(), 0);
    for (auto& process : processes)
        process->waitForFinished(10000);
}

QObject* NewTestHelpInstance()
{
    return new TestHelpInstance;
}

#include "TestHelpInstance.moc"
