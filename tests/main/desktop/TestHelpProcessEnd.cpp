// The help process the client starts ends with the client: the client as a process of its own
// on the demo site, with the help window restored at its login (so its help process starts and
// connects), ended by each signal that asks a program to end, and killed.
#include "ProgramTestSupport.h"
#include "UlvoTestPaths.h"
#include "UlvoTestServer.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/UlvoAppTypes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace HelpProcessEnd {
// A process of the machine, by its id: running (or stopped), or gone. A process whose parent
// has ended and that has ended since may wait as a zombie for whoever took it over.
bool IsRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int end = text.lastIndexOf(')');
    return end > 0 && end + 2 < text.size() && text.at(end + 2) != 'Z' && text.at(end + 2) != 'X';
}

// The processes the given one started that run this program with "--standalone" "10".
QList<qint64> HelpChildren(qint64 parent)
{
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields.at(1).toLongLong() != parent)
            continue;
        if (cmdline.readAll().split('\0').contains("--standalone"))
            found << pid;
    }
    return found;
}
} // namespace HelpProcessEnd
using namespace HelpProcessEnd;

class TestHelpProcessEnd : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QList<qint64> m_started;

private slots:
    void initTestCase()
    {
        m_server.SetExtraArguments(
            {"--demo", "--demo-no-clips", "--demo-push-seconds", "0", "--demo-password", kProgramDemoPassword});
        QVERIFY2(m_server.Start(), m_server.ErrorText());
    }

    void cleanup()
    {
        // A help process a failed row left is not left to the next.
        for (qint64 pid : qAsConst(m_started))
            if (IsRunning(pid))
                ::kill(pid_t(pid), SIGKILL);
        m_started.clear();
    }

    void HelpProcessEndsWithTheClient_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        // Nothing of the client runs to tell the help process: it ends on its own.
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }

    void HelpProcessEndsWithTheClient()
    {
        QFETCH(int, signal);
        QVERIFY(m_server.Reset());
        // The demo administrator's desktop brings back the help window at the login: the client
        // opens it in its help process.
        QJsonObject document =
            m_server.Control(QStringLiteral("personal-settings-state")).toObject()["document"].toObject();
        QJsonObject desktop = document["Desktop"].toObject();
        const QJsonObject state{{"maximized", false}, {"minimized", false}, {"pageX", 20},
                                {"pageY", 20},        {"width", 900},       {"height", 600}};
        desktop["restoreParams"] =
            QJsonArray{QJsonObject{{"className", QString::fromStdString(AppTypeToInstanceClassName(PW_HELP))},
                                   {"params", QJsonObject{{"windowState", state}}}}};
        desktop["rememberWindowState"] = true;
        desktop["enableDefApp"] = false;
        document["Desktop"] = desktop;
        QVERIFY(!m_server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull());

        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("config/Ulvomark")));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("logs")));
        const QString logs = home.path() + QStringLiteral("/logs");
        QSettings settings(home.path() + QStringLiteral("/config/Ulvomark/Tarnwatch Client.conf"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("UpdateServerUrl"), QStringLiteral("https://127.0.0.1:1/query"));
        const QJsonObject logging{{"Enable", true},
                                  {"Path", logs},
                                  {"LogMs", true},
                                  {"Buffered", false},
                                  {"Levels", QJsonObject{{"HELP", "LOG_DEBUG"}}}};
        settings.setValue(QStringLiteral("LoggingConfig"),
                          QString::fromUtf8(QJsonDocument(logging).toJson(QJsonDocument::Compact)));
        settings.sync();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        // The help process's web view: software rendering, no sandbox inside the test folders.
        environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu --no-sandbox"));
        const QString password = SealedPassword(environment, kProgramDemoPassword);
        QVERIFY(!password.isEmpty());

        QProcess client;
        client.setProcessEnvironment(environment);
        client.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        client.start(UlvoTestPaths::BinaryDir() + QStringLiteral("/main/desktop/tarnclient"),
                     {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                      QString::number(m_server.Port()), QStringLiteral("--username"), QStringLiteral("admin"),
                      QStringLiteral("--password"), password, QStringLiteral("--auto-login")});
        QVERIFY(client.waitForStarted());
        const qint64 clientId = client.processId();
        const auto log = [&logs] {
            QFile file(logs + QStringLiteral("/tarnc.log"));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // Started, and the client connected to it or, on a machine too slow for the help process
        // to listen within the connection time, given up on it: either way its end has a help
        // process to end.
        const QString connectedText = QStringLiteral("Connected to");
        const QString gaveUpText = QStringLiteral("Failed to connected to help process. Abort.");
        const auto noteHelpChildren = [&] {
            for (qint64 pid : HelpChildren(clientId))
                if (!m_started.contains(pid))
                    m_started << pid;
        };
        const bool settled = QTest::qWaitFor(
            [&] {
                noteHelpChildren();
                const QString text = log();
                return client.state() != QProcess::Running ||
                       (!m_started.isEmpty() && (text.contains(connectedText) || text.contains(gaveUpText)));
            },
            240000);
        QVERIFY2(settled && client.state() == QProcess::Running,
                 qPrintable(client.readAllStandardError().right(3000) + log().right(2000)));
        noteHelpChildren();
        const bool connected = log().contains(connectedText);
        const auto anyRunning = [this] {
            for (qint64 pid : qAsConst(m_started))
                if (IsRunning(pid))
                    return true;
            return false;
        };
        QVERIFY(anyRunning());

        QCOMPARE(::kill(pid_t(clientId), signal), 0);
        QVERIFY(client.waitForFinished(120000));
        const QByteArray errors = client.readAllStandardError();
        if (signal != SIGKILL)
            QVERIFY2(client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0,
                     errors.right(3000).constData());
        // The help process goes with it, its window with it: told to over its connection, unless
        // the client was given no time to or had none.
        QTRY_VERIFY2_WITH_TIMEOUT(!anyRunning(), qPrintable(log().right(2000)), 30000);
        if (signal != SIGKILL && connected)
            QVERIFY2(log().contains(QStringLiteral("Try to terminate help process")) &&
                         log().contains(QStringLiteral("(): Terminate")),
                     qPrintable(log().right(2000)));
    }
};

QObject* NewHelpProcessEndTest()
{
    return new TestHelpProcessEnd;
}

#include "TestHelpProcessEnd.moc"
