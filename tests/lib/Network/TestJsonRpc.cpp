// The local JSON-RPC channel and its address file: line reading, a bare channel in
// this process, and a published server in a second process (rpc_peer).
#include "UlvoTestRunner.h"
#include "UlvoTestLog.h"
#include "lib/Network/Base/JsonRpcAddressFile.h"
#include "lib/Network/Base/JsonRpcClient.h"
#include "lib/Network/Base/JsonRpcMessage.h"
#include "lib/Network/Base/JsonRpcServer.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTcpSocket>
#include <QtTest>

#include <thread>

namespace {
// Drives the JSON-RPC code at three depths: the byte and message parsers alone, a server and
// client joined directly by port, and a server found by key through its address file. For the last
// kind, PeerProcess starts the second program and ConnectByKey, ReadAddressFile or a raw socket
// reach it. Callbacks write to flags and locals of the waiting test, so the tests keep the event
// loop turning with the wait helpers instead of blocking. WaitReady has to succeed before a test
// reads the address file.
QString PeerPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/rpc_peer");
}

// rpc_peer publishing a server under a key; stopped with the object.
class PeerProcess
{
public:
    // The key is the program's sole argument. Its error output goes straight to the test's own,
    // while standard output stays captured because WaitReady reads the ready line from it.
    explicit PeerProcess(const QString& key)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(PeerPath(), {key});
    }
    // Closing the input pipe is the polite request to leave, and kill follows if ten seconds bring
    // no end. The last wait collects a killed process before QProcess itself is destroyed. For a
    // process that has already ended, waitForFinished returns false and kill then has nothing to
    // do.
    ~PeerProcess()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Collects output in slices of up to 100 ms until a whole line is there or 30 seconds are
    // over. Returns false on a timeout as well as on a different first line.
    bool WaitReady()
    {
        QElapsedTimer timer;
        timer.start();
        // The loop waits for the newline and not for the word, because a pipe may deliver the line
        // in pieces: "rea" alone must not be judged yet.
        while (!m_output.contains('\n') && timer.elapsed() < 30000) {
            m_process.waitForReadyRead(100);
            m_output += m_process.readAllStandardOutput();
        }
        return m_output.startsWith("ready ");
    }
    bool WaitFinished(int ms) { return m_process.waitForFinished(ms); }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Connects through the address file; null when the callback said so.
JsonRpcClient* ConnectByKey(const QString& key, int timeoutMs, qint64* elapsedMs = nullptr)
{
    // The callback writes to these locals by reference, so timeoutMs has to be longer than the
    // connecting can take. A timeout also gives null, the same result as a refused connection.
    bool called = false;
    // QPointer turns null if the client is destroyed while the event loop runs, so the caller does
    // not get a dangling pointer.
    QPointer<JsonRpcClient> connected;
    QElapsedTimer timer;
    timer.start();
    JsonRpcAddress::ConnectToServer(key, [&](JsonRpcClient* client) {
        called = true;
        connected = client;
    });
    (void)QTest::qWaitFor([&called] { return called; }, timeoutMs);
    // Measured up to the callback, so that AddressFileStates can tell an answer at once from one
    // after several attempts.
    if (elapsedMs)
        *elapsedMs = timer.elapsed();
    return connected.data();
}

// The tests split this content at newlines: the first line is the port, the second the token. A
// file that cannot be opened gives an empty array, which then fails the checks on port or token.
QByteArray ReadAddressFile(const QString& key)
{
    QFile file(JsonRpcAddress::Directory() + key);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The flag is taken by reference because a callback changes it during the wait; a copy would keep
// its first value until the timeout.
bool WaitFor(const bool& flag, int ms)
{
    return QTest::qWaitFor([&flag] { return flag; }, ms);
}

// Returns whatever has arrived once the expected part is there, the connection has ended or the
// time is up. The caller must check the content, since the three cases are not told apart.
QByteArray RoundTripRaw(QTcpSocket& socket, const QByteArray& expectedPart, int ms)
{
    QByteArray got;
    // The server may live on this thread: wait in the event loop, not in the socket.
    (void)QTest::qWaitFor(
        [&] {
            // Reading comes before the state check, so bytes sent just before the server closed
            // the connection are still kept. Pieces are joined because the expected part may be
            // cut between two reads.
            got += socket.readAll();
            return got.contains(expectedPart) || socket.state() != QAbstractSocket::ConnectedState;
        },
        ms);
    return got;
}
}

// Qt Test runs the private slots in turn. A slot with the ending _data fills the table for the
// slot of the same name, which then runs once for each row, so the two names must stay in step.
class TestJsonRpc : public QObject
{
    Q_OBJECT
private slots:
    void LinesSplitOnBytes_data();
    void LinesSplitOnBytes();
    void MessageKinds_data();
    void MessageKinds();
    void BareChannel();
    void CallFromAnotherThread();
    void PublishedServerAcrossProcesses();
    void ServerNeedsToken_data();
    void ServerNeedsToken();
    void AddressFileStates_data();
    void AddressFileStates();
    void StartingServerIsWaitedFor();
    void KeysAreNamesOnly();
};

// The column "reads" holds the pieces as a socket might deliver them, "lines" the messages that
// must come out, without their newline.
void TestJsonRpc::LinesSplitOnBytes_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("two messages in one read")
        << QList<QByteArray>{"{\"a\":1}\n{\"b\":2}\n"} << QList<QByteArray>{"{\"a\":1}", "{\"b\":2}"};
    QTest::newRow("one message over two reads")
        << QList<QByteArray>{"{\"a\":", "1}\n"} << QList<QByteArray>{"{\"a\":1}"};
    // "é" is two bytes; the first read ends between them.
    QTest::newRow("character cut between reads")
        << QList<QByteArray>{"{\"t\":\"\xC3", "\xA9\"}\n"} << QList<QByteArray>{"{\"t\":\"\xC3\xA9\"}"};
    // The second message has no newline yet, so it must not be handed out.
    QTest::newRow("unfinished line kept") << QList<QByteArray>{"{\"a\":1}\n{\"b\""} << QList<QByteArray>{"{\"a\":1}"};
}

void TestJsonRpc::LinesSplitOnBytes()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, lines);
    // Lives outside the loop because TakeRpcLines leaves an unfinished rest in it for the next
    // read. With the pieces {"a": and 1}, the first pass yields nothing and the second, which
    // brings the newline, yields {"a":1}.
    QByteArray buffer;
    QList<QByteArray> got;
    for (const QByteArray& read : reads) {
        buffer += read;
        got += TakeRpcLines(buffer);
    }
    QCOMPARE(got, lines);
}

// Type 0 is a request and type 1 a response. The rows below them hold valid JSON that must not be
// acted on, and they expect an empty method name even where the line carries one.
void TestJsonRpc::MessageKinds_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("method");
    QTest::newRow("request") << QByteArray(R"({"type":0,"method":"Echo","args":[1],"id":3})")
                             << int(RpcMessage::Request) << "Echo";
    QTest::newRow("missing type is a request")
        << QByteArray(R"({"method":"Echo","id":3})") << int(RpcMessage::Request) << "Echo";
    QTest::newRow("response") << QByteArray(R"({"type":1,"resp":5,"id":3})") << int(RpcMessage::Response) << "";
    QTest::newRow("other type ignored") << QByteArray(R"({"type":7,"method":"Echo"})") << int(RpcMessage::Ignored)
                                        << "";
    QTest::newRow("method not a string") << QByteArray(R"({"type":0,"method":5})") << int(RpcMessage::Ignored) << "";
    // A value of the wrong JSON type must end as an ignored message and not as an exception from
    // the conversion.
    QTest::newRow("type that does not convert")
        << QByteArray(R"({"type":"x","method":"Echo"})") << int(RpcMessage::Ignored) << "";
    QTest::newRow("response id that does not convert")
        << QByteArray(R"({"type":1,"id":{}})") << int(RpcMessage::Ignored) << "";
}

void TestJsonRpc::MessageKinds()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(QString, method);
    RpcMessage message;
    // The reading succeeds for ignored lines too: the return value says that the line could be
    // read, and kind says what to do with it.
    QVERIFY(ReadRpcMessage(line, message));
    QCOMPARE(int(message.kind), kind);
    QCOMPARE(message.method, method);
}

// Works without key, address file or token: the client gets the port straight from the server
// object.
void TestJsonRpc::BareChannel()
{
    JsonRpcServer server;
    server.RegisterMethod("Args", [](const Json::Value& args) { return args; });
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The real number
    // is known after listening and is asked for with ServerPort.
    server.Listen(QHostAddress(QHostAddress::LocalHost), 0);
    QVERIFY(server.ServerPort() != 0);
    QPointer<JsonRpcClient> accepted;
    // "Args" is registered on the server, "Twice" on the single accepted connection. The calls
    // below show that a request finds its method in either place.
    connect(&server, &JsonRpcServer::SigConnected, this, [&](JsonRpcClient* client) {
        accepted = client;
        client->RegisterMethod("Twice", [](const Json::Value&) { return Json::Value("immediate"); });
        // The deferred registration replaces the immediate one.
        client->RegisterDeferredMethod(
            "Twice", [](const Json::Value&, JsonRpcClient::ReplyFunction reply) { reply(Json::Value("deferred")); });
    });
    JsonRpcClient* client = new JsonRpcClient;
    bool connected = false;
    // Connected before ConnectToHost, so that the signal cannot be missed.
    connect(client, &JsonRpcClient::SigConnected, this, [&] { connected = true; });
    client->ConnectToHost(QHostAddress(QHostAddress::LocalHost), server.ServerPort());
    QVERIFY(WaitFor(connected, 10000));

    // Starts as an array on purpose: the isNull check below can then succeed only through the
    // answer and not through the starting value.
    Json::Value noArgs(Json::arrayValue);
    bool gotArgs = false;
    client->Call("Args", [&](const Json::Value& resp) {
        noArgs = resp;
        gotArgs = true;
    });
    QString twice;
    bool gotTwice = false;
    client->Call("Twice", [&](const Json::Value& resp) {
        twice = QString::fromStdString(resp.asString());
        gotTwice = true;
    });
    bool cancelled = false;
    // Call returns the id that CancelCall needs. After the cancel, the callback must stay silent
    // even if the server answers.
    const int id = client->Call(
        "Args", [&](const Json::Value&) { cancelled = true; }, 1, "two");
    client->CancelCall(id);
    bool unknownAnswered = false;
    client->Call("Nobody", [&](const Json::Value&) { unknownAnswered = true; });
    QVERIFY(WaitFor(gotArgs, 10000));
    QVERIFY(WaitFor(gotTwice, 10000));
    // A call without arguments sends null, which reaches the method as it is.
    QVERIFY(noArgs.isNull());
    QCOMPARE(twice, QStringLiteral("deferred"));
    // That something does not happen can be checked only after giving it time. Both good answers
    // are in by now, so 200 ms more is enough for a stray one to show up.
    QTest::qWait(200);
    QVERIFY(!cancelled);
    QVERIFY(!unknownAnswered);

    // An immediate method answers a string id with the same string.
    QTcpSocket raw;
    // A plain socket is needed here because JsonRpcClient chooses its own ids, and those are
    // integers.
    raw.connectToHost(QHostAddress::LocalHost, server.ServerPort());
    // The system completes the handshake for a listening socket, so this blocking wait succeeds
    // even if the server lives on this thread.
    QVERIFY(raw.waitForConnected(5000));
    raw.write("{\"type\":0,\"method\":\"Args\",\"args\":null,\"id\":\"abc\"}\n");
    QVERIFY(RoundTripRaw(raw, "\"id\":\"abc\"", 10000).contains("\"id\":\"abc\""));
    delete client;
}

// Shows that Call may be used from a thread other than the one that made the client. The
// connection is not waited for either, so calls made before it is up must be kept and sent later.
void TestJsonRpc::CallFromAnotherThread()
{
    JsonRpcServer server;
    server.RegisterMethod("Echo", [](const Json::Value& args) { return args; });
    server.Listen(QHostAddress(QHostAddress::LocalHost), 0);
    JsonRpcClient* client = new JsonRpcClient;
    client->ConnectToHost(QHostAddress(QHostAddress::LocalHost), server.ServerPort());
    // Atomic, so the count holds on whichever thread the callbacks run.
    std::atomic<int> answers{0};
    std::thread caller([&] {
        for (int i = 0; i < 50; ++i)
            client->Call(
                "Echo", [&](const Json::Value&) { ++answers; }, i);
    });
    // This thread's event loop stands still until the 50 calls are made; it turns again in the
    // wait below, and that is where the answers are counted.
    caller.join();
    QTRY_COMPARE_WITH_TIMEOUT(answers.load(), 50, 20000);
    delete client;
}

void TestJsonRpc::PublishedServerAcrossProcesses()
{
    // The process id keeps test runs going on at the same time from sharing an address file.
    const QString key = QString::number(QCoreApplication::applicationPid()) + "-published";
    // Set up before the peer and the connection, so that the log covers the whole time in which
    // the token is in use.
    UlvoTestLog log(DebugLogger::HELP, DebugLogger::LOG_DEBUG);
    PeerProcess peer(key);
    QVERIFY(peer.WaitReady());
    // The address file and its folder are the user's alone.
    // Owner bits only; nothing for the group or others.
    QCOMPARE(int(QFileInfo(JsonRpcAddress::Directory() + key).permissions() & 0x7077), 0x6000);
    // In Qt's flags the highest digit is the owner, the next the current user, then group and
    // others. The mask 0x7077 leaves out the current user's digit, which repeats the owner's here.
    // The file gives 0x6000, read and write; the folder gives 0x7000, since entering a folder
    // needs the execute bit too.
    QCOMPARE(int(QFileInfo(JsonRpcAddress::Directory()).permissions() & 0x7077), 0x7000);

    JsonRpcClient* client = ConnectByKey(key, 20000);
    QVERIFY(client);
    // Must be registered before "AskBack" is sent: its answer is the text returned here, so that
    // one call crosses the connection in both directions.
    client->RegisterMethod("ClientName", [](const Json::Value&) { return Json::Value("main process"); });
    QStringList order;
    bool cancelledAnswered = false;
    // Sent first but answered last: the peer holds this answer back for 400 ms, and the calls
    // after it must not wait for it.
    client->Call(
        "Later", [&](const Json::Value& v) { order << QString::fromStdString(v.asString()); }, 400, "late");
    const int cancelled = client->Call(
        "Later", [&](const Json::Value&) { cancelledAnswered = true; }, 100, "x");
    client->CancelCall(cancelled);
    // Arguments travel as an array even if there is just one, so the echoed text is element 0.
    client->Call(
        "Echo", [&](const Json::Value& v) { order << QString::fromStdString(v[0].asString()); }, "soon");
    client->Call("AskBack", [&](const Json::Value& v) { order << QString::fromStdString(v.asString()); });
    int sum = 0;
    client->Call(
        "Sum", [&](const Json::Value& v) { sum = v.asInt(); }, 2, 40);
    // Three callbacks append to the list: "late", "soon" and "main process". The sum has no wait
    // of its own; it is expected well within the 400 ms that "late" takes.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, 20000);
    // The deferred answer came after the immediate ones.
    QCOMPARE(order.last(), QStringLiteral("late"));
    QVERIFY(order.contains("soon") && order.contains("main process"));
    QCOMPARE(sum, 42);
    // The cancelled answer was due after 100 ms and "late" after 400, so with this pause a wrong
    // delivery would have shown.
    QTest::qWait(300);
    QVERIFY(!cancelledAnswered);
    // The token is never written to the log.
    const QByteArray token = ReadAddressFile(key).split('\n').value(1);
    // Checked before the search in the log, which would say nothing about the token if the second
    // line were missing.
    QCOMPARE(token.size(), 32);
    QVERIFY(!log.Text().contains(QString::fromLatin1(token)));

    // Destroying the server removes the address file.
    client->Call("Terminate", [](const Json::Value&) {});
    QVERIFY(peer.WaitFinished(20000));
    QVERIFY(!QFileInfo::exists(JsonRpcAddress::Directory() + key));
}

// "token" and "wrong" are markers, not what is sent: the real token is known only once the peer of
// that row has started.
void TestJsonRpc::ServerNeedsToken_data()
{
    QTest::addColumn<QByteArray>("hello");
    QTest::addColumn<bool>("answered");
    QTest::newRow("token first, request split over two writes") << QByteArray("token") << true;
    QTest::newRow("missing token") << QByteArray() << false;
    QTest::newRow("wrong token") << QByteArray("wrong") << false;
}

void TestJsonRpc::ServerNeedsToken()
{
    QFETCH(QByteArray, hello);
    QFETCH(bool, answered);
    const QString key = QString::number(QCoreApplication::applicationPid()) + "-token";
    // Each row starts its own peer. The one before has ended with its test object, so the key can
    // be used again.
    PeerProcess peer(key);
    QVERIFY(peer.WaitReady());
    const QList<QByteArray> address = ReadAddressFile(key).split('\n');
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(address.value(0).toInt()));
    QVERIFY(raw.waitForConnected(5000));
    // A message of type 2 carries the token. The wrong one also has 32 characters, so the refusal
    // must come from the content and not from the length.
    if (hello == "token")
        raw.write("{\"type\":2,\"token\":\"" + address.value(1) + "\"}\n");
    else if (!hello.isEmpty())
        raw.write("{\"type\":2,\"token\":\"" + QByteArray(32, 'f') + "\"}\n");
    // The request is cut inside a text: "sp" now and "lit" later must be joined to "split" on the
    // server.
    raw.write("{\"type\":0,\"method\":\"Echo\",\"args\":[\"sp");
    raw.flush();
    // A pause, so that the server reads the message in two parts.
    QTest::qWait(200);
    raw.write("lit\"],\"id\":9}\n");
    // Without a valid token this wait ends early, as soon as the server has closed the connection.
    const QByteArray reply = RoundTripRaw(raw, "split", 5000);
    QCOMPARE(reply.contains("\"resp\":[\"split\"]"), answered);
    if (!answered)
        QTRY_VERIFY_WITH_TIMEOUT(raw.state() == QAbstractSocket::UnconnectedState, 10000);
}

// An age of -1 means that no file is written. The rows share the same outcome, no client, and
// differ in how long the search may take.
void TestJsonRpc::AddressFileStates_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    QTest::newRow("missing file") << QByteArray() << -1 << 0 << 1000;
    QTest::newRow("written 31 seconds ago") << QByteArray("1234") << 31 << 0 << 1000;
    // Six attempts in about five seconds, then null.
    QTest::newRow("server still starting") << QByteArray("0") << 0 << 4500 << 15000;
}

void TestJsonRpc::AddressFileStates()
{
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    // The first three letters of the row name ("mis", "wri", "ser") give each row its own file, so
    // none sees what another left behind.
    const QString key =
        "state-" + QString::number(QCoreApplication::applicationPid()) + QString(QTest::currentDataTag()).left(3);
    if (ageSeconds >= 0) {
        QVERIFY(JsonRpcAddress::WithAddressFile(key, [&](QFile& file) {
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write(content);
            file.close();
            if (ageSeconds > 0 && file.open(QIODevice::ReadWrite)) {
                // setFileTime needs an open file, hence the second open. The content is written
                // and closed before, because a later write would set the time to now again.
                file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
                file.close();
            }
            return true;
        }));
    }
    qint64 elapsed = 0;
    // The limit of 30 seconds is above the largest maxMs, so a search that takes too long is
    // reported by the time check with its measured value.
    QVERIFY(!ConnectByKey(key, 30000, &elapsed));
    QVERIFY2(elapsed >= minMs && elapsed <= maxMs, qPrintable(QString::number(elapsed)));
}

void TestJsonRpc::StartingServerIsWaitedFor()
{
    const QString key = QString::number(QCoreApplication::applicationPid()) + "-starting";
    // Must come before ConnectToServer: with no file at all the search gives up at once, as the
    // "missing file" row shows.
    QVERIFY(JsonRpcAddress::MarkServerStarting(key));
    bool called = false;
    QPointer<JsonRpcClient> connected;
    JsonRpcAddress::ConnectToServer(key, [&](JsonRpcClient* client) {
        called = true;
        connected = client;
    });
    // Well inside the roughly five seconds of attempts, so neither a client nor null may have been
    // reported yet.
    QTest::qWait(1500);
    QVERIFY(!called);
    PeerProcess peer(key);
    QVERIFY(peer.WaitReady());
    QVERIFY(WaitFor(called, 15000));
    // Needed beside the wait above, because giving up with null would set the flag as well.
    QVERIFY(connected);
    bool echoed = false;
    connected->Call(
        "Echo", [&](const Json::Value&) { echoed = true; }, 1);
    QVERIFY(WaitFor(echoed, 10000));
    delete connected.data();
}

// A key becomes a file name inside the address folder, so one with a path in it must be refused by
// each of the three entry points.
void TestJsonRpc::KeysAreNamesOnly()
{
    bool ran = false;
    // The callback both sets the flag and returns true, so had it run, the result and the flag
    // would each show it.
    QVERIFY(!JsonRpcAddress::WithAddressFile("../outside", [&](QFile&) { return ran = true; }));
    QVERIFY(!ran);
    QVERIFY(!JsonRpcAddress::MarkServerStarting("a/b"));
    QVERIFY(!ConnectByKey("../../etc", 5000));
}

int RunJsonRpcTests(int argc, char** argv)
{
    TestJsonRpc test;
    return RunTestObject(&test, argc, argv);
}

#include "TestJsonRpc.moc"
