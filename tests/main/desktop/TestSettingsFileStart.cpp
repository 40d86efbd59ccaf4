// The whole client started over a settings file edited by hand or damaged: each one starts,
// shows its login page at a scale the client offers, ends cleanly and at once on SIGTERM,
// logs the value it refused once, and leaves that value in the file.
#include "ClientProcess.h"
#include "lib/Utils/ClientSettings.h"
#include "main/desktop/Login/Window/LoginWindow.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {
// Set for the child: the client itself, reporting on its standard output when its login
// page has been painted.
constexpr char kReportLoginVariable[] = "TEST_DESKTOP_CLIENT_REPORTS_LOGIN";

class LoginPageReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("SettingsFileProblem")) {
            std::printf("settings problem shown\n");
            std::fflush(stdout);
        }
        auto* login = event->type() == QEvent::Paint ? qobject_cast<LoginWindow*>(watched) : nullptr;
        if (login && !m_reported && login->isVisible()) {
            m_reported = true;
            // Once the paint and its flush to the screen are done.
            QTimer::singleShot(0, this, [page = QPointer<LoginWindow>(login)] {
                if (!page)
                    return;
                std::printf("login page shown at scale %g\n", page->devicePixelRatioF());
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    bool m_reported = false;
};

void InstallLoginPageReporter()
{
    if (qEnvironmentVariableIntValue(kReportLoginVariable) == 1)
        QCoreApplication::instance()->installEventFilter(new LoginPageReporter(QCoreApplication::instance()));
}
Q_COREAPP_STARTUP_FUNCTION(InstallLoginPageReporter)

// An unknown type as QSettings writes a value of a type registered in another program.
const QByteArray kUnknownType = "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0\\vNoSuchType\\0)";

// A download history of `count` small records, as the settings file holds its text.
QByteArray DownloadHistoryLine(int count)
{
    QByteArrayList records;
    for (int id = 1; id <= count; ++id)
        records << R"({\"Id\":)" + QByteArray::number(id) + R"(,\"Status\":2})";
    return R"(DownloadHistory="{\"maximum_id\":)" + QByteArray::number(count) + R"(,\"record_list\":[)" +
           records.join(',') + "]}\"\n";
}

QByteArray LoginHistoryLine(int count)
{
    QByteArrayList entries;
    for (int i = 0; i < count; ++i)
        entries << R"({\"Host\":\"nvr)" + QByteArray::number(i) +
                       R"(\",\"Port\":5000,\"User\":\"admin\",\"Https\":false})";
    return "LoginHistory=\"[" + entries.join(',') + "]\"\n";
}

QByteArray Garbage()
{
    QRandomGenerator random(20240101);
    QByteArray bytes(4096, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The lines of a file the client wrote, cut in the middle of a quoted value.
QByteArray CutFile()
{
    return "AlwaysAskDownloadLocation=true\nAutoBalance=false\nAutoLogin=false\nDisplayZoom=1.25\n"
           R"(DownloadHistory="{\"maximum_id\":3,\"record_list\":[{\"Id\":1,\"Sta)";
}

// What a file is: its size, its time and the digest of its first megabyte.
QByteArray FileState(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("none");
    return QByteArray::number(file.size()) + ' ' +
           QByteArray::number(QFileInfo(path).lastModified().toMSecsSinceEpoch()) + ' ' +
           QCryptographicHash::hash(file.read(1 << 20), QCryptographicHash::Sha256).toHex();
}

// The bytes a process has read so far, from any file.
qint64 BytesReadBy(qint64 pid)
{
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// The lines of this process in a log that two processes share (the client and its
// measuring child).
QStringList LinesOfProcess(const QString& log, qint64 pid)
{
    return log.split(QLatin1Char('\n')).filter(QStringLiteral("[%1][0x").arg(pid));
}
} // namespace

class TestSettingsFileStart : public QObject
{
    Q_OBJECT
private slots:
    void HandEditedFileStartsAndEnds_data()
    {
        // Lines added to a settings file that holds only the logging configuration; the key
        // whose value the client refuses (none: nothing to check there); a line the file
        // still holds once the client has ended.
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("refusedKey");
        QTest::addColumn<QByteArray>("kept");
        // The size the file is then grown to, with a hole of zeros (0: as written): a file past
        // the bound is not read, is told once, and is the same file when the client has ended.
        QTest::addColumn<qint64>("grownTo");
        QTest::newRow("zoom 400") << QByteArray("DisplayZoom=400\n") << "DisplayZoom" << QByteArray("DisplayZoom=400")
                                  << qint64(0);
        QTest::newRow("zoom 100000") << QByteArray("DisplayZoom=100000\n") << "DisplayZoom"
                                     << QByteArray("DisplayZoom=100000") << qint64(0);
        QTest::newRow("zoom 150 as a percentage")
            << QByteArray("DisplayZoom=150\n") << "DisplayZoom" << QByteArray("DisplayZoom=150") << qint64(0);
        QTest::newRow("value of an unknown type") << "AutoLogin=" + kUnknownType + "\n"
                                                  << "AutoLogin"
                                                  << "AutoLogin=" + kUnknownType << qint64(0);
        QTest::newRow("geometry of 999,999,999 pixels")
            << QByteArray("WinGeometry=\"0,0,999999999,999999999\"\nWinStates=0\n") << "WinGeometry"
            << QByteArray("WinGeometry=\"0,0,999999999,999999999\"") << qint64(0);
        QTest::newRow("download history of 100,000 records")
            << DownloadHistoryLine(100000) << "DownloadHistory" << QByteArray(R"({\"Id\":100000,\"Status\":2}]})")
            << qint64(0);
        QTest::newRow("login history of 100,000 entries")
            << LoginHistoryLine(100000) << "LoginHistory" << QByteArray(R"(nvr99999\")") << qint64(0);
        QTest::newRow("garbage") << Garbage() << QString() << QByteArray() << qint64(0);
        QTest::newRow("cut file") << CutFile() << QString() << QByteArray("DisplayZoom=1.25") << qint64(0);
        QTest::newRow("wrong kinds") << QByteArray("MaxGpuDecoderNum=@Rect(1 2 3 4)\nWinStates=maximized\n"
                                                   "ProxyPort=@Size(1 2)\nLoginLang=@Point(1 2)\nDisplayZoom=1.25,2\n")
                                     << "MaxGpuDecoderNum" << QByteArray("MaxGpuDecoderNum=@Rect(1 2 3 4)")
                                     << qint64(0);
        QTest::newRow("key of 200 MB") << QByteArray("Junk=") << QString() << QByteArray() << (qint64(200) << 20);
        QTest::newRow("file of 1 GB") << QByteArray("Junk=") << QString() << QByteArray() << (qint64(1) << 30);
    }

    void HandEditedFileStartsAndEnds()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, refusedKey);
        QFETCH(QByteArray, kept);
        QFETCH(qint64, grownTo);
        ClientHome home;
        home.EnableLogging();
        {
            QFile file(home.SettingsFile());
            QVERIFY(file.open(QIODevice::Append));
            file.write(lines);
        }
        if (grownTo > 0)
            QVERIFY(QFile::resize(home.SettingsFile(), grownTo));
        const QByteArray before = FileState(home.SettingsFile());
        QProcessEnvironment environment = home.Environment();
        environment.insert(QLatin1String(kReportLoginVariable), QStringLiteral("1"));
        QProcess client;
        client.setProcessEnvironment(environment);
        client.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                                                               QStringLiteral("--port"), QStringLiteral("1")});
        QVERIFY(client.waitForStarted());
        const qint64 pid = client.processId();
        QByteArray out;
        // A freeze detector only: the page shows in a few seconds.
        QTest::qWaitFor(
            [&] {
                out += client.readAllStandardOutput();
                return out.contains("login page shown") || client.state() == QProcess::NotRunning;
            },
            90000);
        const auto describe = [&client, &out] {
            return QByteArray("state " + QByteArray::number(int(client.state())) + ", exit code " +
                              QByteArray::number(client.exitCode()) + ", output: " + out +
                              "; stderr: " + client.readAllStandardError().right(3000));
        };
        QVERIFY2(out.contains("login page shown") && client.state() == QProcess::Running, describe().constData());
        // The page is drawn at the measured scale (1 on this platform) or at a zoom offered.
        const QRegularExpressionMatch scale =
            QRegularExpression(QStringLiteral("at scale ([0-9.e+]+)")).match(QString::fromLatin1(out));
        QVERIFY2(scale.hasMatch(), out.constData());
        const float shownScale = scale.captured(1).toFloat();
        QVERIFY2(shownScale == 1.0f || DisplayZoomLevels().contains(shownScale), out.constData());

        if (grownTo > 0) {
            // Told once, and the file never read whole.
            QTRY_VERIFY_WITH_TIMEOUT((out += client.readAllStandardOutput()).contains("settings problem shown"), 30000);
            const qint64 read = BytesReadBy(pid);
            QVERIFY2(read >= 0 && read < grownTo / 2, qPrintable(QString::number(read)));
        }

        QElapsedTimer sinceSignal;
        sinceSignal.start();
        client.terminate();
        QVERIFY2(client.waitForFinished(60000), describe().constData());
        // Again a freeze detector: the client takes well under a second.
        QVERIFY2(sinceSignal.elapsed() < 20000, qPrintable(QString::number(sinceSignal.elapsed())));
        QVERIFY2(client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0, describe().constData());

        if (grownTo > 0) {
            out += client.readAllStandardOutput();
            QCOMPARE(out.count("settings problem shown"), 1);
            QCOMPARE(FileState(home.SettingsFile()), before);
            return;
        }
        const QStringList ownLines = LinesOfProcess(home.LogText(), pid);
        QVERIFY(!ownLines.isEmpty());
        if (!refusedKey.isEmpty()) {
            const QStringList refused = ownLines.filter(QStringLiteral("Setting \"%1\" refused").arg(refusedKey));
            QVERIFY2(refused.size() == 1, qPrintable(refused.join(QLatin1Char('\n'))));
        }
        if (!kept.isEmpty()) {
            QFile file(home.SettingsFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll().contains(kept), kept.constData());
        }
    }
};

QObject* NewSettingsFileStartTest()
{
    return new TestSettingsFileStart;
}

// The child of the table: the whole client, which reports its login page.
bool IsSettingsFileStartChild()
{
    return qEnvironmentVariableIntValue(kReportLoginVariable) == 1;
}

#include "TestSettingsFileStart.moc"
