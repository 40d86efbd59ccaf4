/*
 * Tests the logger from its stored configuration through thresholds and line format to flushing,
 * rotation and the end of the process. main() chooses a role from the environment: a plain run
 * executes the test objects, while a run with the child variable set logs in one fixed way and
 * exits. The in-process tests share the one DebugLogger instance, so they set the state they need
 * and several put the defaults back. Child processes receive the folder and flags through the
 * stored client settings, which is why a test calls UseFolder() before it starts a child. The
 * results are then read back from the log files on disk.
 */
#include <QtTest>

#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsLogConfig.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Debug/LogConfigStore.h"
#include "main/misc/Debug/LogFolder.h"
#include "main/misc/Debug/LogWriter.h"
#include "UlvoTestRunner.h"
#include <QApplication>
#include <memory>

#include <atomic>
#include <thread>
#include <vector>

// The test binary doubles as the second client process of the cross-process cases: run
// with ULVO_DEBUG_CHILD set, it logs as a client would and exits.
namespace {
const char* const kChildModeVariable = "ULVO_DEBUG_CHILD";
constexpr int kChildLines = 120;
// Two children write 2 * 120 * 3000 = 720000 payload characters, well under the rotation size, so
// TwoProcessesWriteWholeLines() finds all lines in one file.
constexpr int kChildPayload = 3000;

// A file that cannot be opened reads as empty text, which lets the polling checks call this before
// the log exists.
QString ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The file being written has this name; rotation moves it to the same name with .0 appended, and
// older ones to higher numbers.
QString LogFile(const QString& folder)
{
    return folder + QStringLiteral("/tarnc.log");
}

// Text that is empty or no JSON object gives an empty object, so a lookup in it yields empty
// values instead of failing.
QJsonObject StoredConfig()
{
    return QJsonDocument::fromJson(ClientSettings().LoggingConfig.toUtf8()).object();
}

// Starts from the present settings and replaces one member, so the other settings survive the
// save. A running logger does not take the text over until LoadConfig() is called.
void StoreConfig(const QString& json)
{
    ClientSettings settings;
    settings.LoggingConfig = json;
    SaveClientSettings(settings);
}

// Logs like the application's Qt message handler does, then flushes before the abort.
void FlushingFatalHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    ULVO_LOG_TEXT(DebugLogger::QT, DebugLogger::LOG_ALARM, QStringLiteral("Fatal: ") + message);
    if (type == QtFatalMsg) {
        // abort() ends the process without running exit handlers, so a line still queued here
        // would be lost.
        DebugLogger::Instance()->FlushNow();
        std::abort();
    }
}

// A configuration store of the test's own, in memory.
class MemoryConfigStore : public LogConfigStore
{
public:
    // The logger calls this when the store is installed, so Text has to be filled before
    // SetConfigStore().
    QString LoadLogConfig() override { return Text; }
    void SaveLogConfig(const QString& config) override
    {
        Text = config;
        // Counted so that a test can show that no save came after the store was taken out.
        ++Saves;
    }
    QString Text;
    int Saves = 0;
};

// Each mode is one way for a process to use the logger and end. The return value becomes the exit
// code: 0 for a finished mode and 2 for an unknown one, so a mistyped mode fails the parent's
// check. The "fatal" mode does not return at all.
int RunChild(const QByteArray& mode)
{
    if (mode == "fatal") {
        qInstallMessageHandler(FlushingFatalHandler);
        // The handler aborts inside this call, so the parent sees a crash and not an exit code.
        qFatal("child fatal marker");
    }
    if (mode == "write") {
        const QString id = qEnvironmentVariable("ULVO_DEBUG_CHILD_ID");
        const QString payload(kChildPayload, QLatin1Char('x'));
        for (int i = 0; i < kChildLines; ++i) {
            // The id and the counter stand at both ends of the line, such as "child1 i=7 ...
            // end1-7". A line torn or mixed with one from the other process no longer matches
            // itself.
            ULVO_LOG_TEXT(DebugLogger::UI, DebugLogger::LOG_ERROR,
                          QStringLiteral("child%1 i=%2 %3 end%1-%2").arg(id).arg(i).arg(payload));
            // Flushing at i = 19, 39 and so on up to 119 makes both children open and append to
            // the file many times while the other does the same.
            if (i % 20 == 19)
                DebugLogger::Instance()->FlushNow();
        }
        DebugLogger::Instance()->FlushNow();
        return 0;
    }
    if (mode == "race") {
        // Many threads reach the logger before it exists: none may block or crash.
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < 200; ++i)
                    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "race %d %d", t, i);
            });
        }
        for (auto& thread : threads)
            thread.join();
        // Flushed after the joins, when no thread can add another line.
        DebugLogger::Instance()->FlushNow();
        return 0;
    }
    if (mode == "shutdown") {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "before shutdown");
        DebugLogger::Shutdown();
        // Logged when the writer has already been shut down. No flush follows, because the parent
        // checks that the line reaches the file without one.
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "after shutdown");
        return 0;
    }
    if (mode == "early") {
        // Returns from main right after the writer thread started, as a bad command
        // line does: the exit handler must stop it before statics go.
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "early exit");
        return 0;
    }
    return 2;
}

// Logs as the client's start does, before its application exists and with it: no Qt event
// loop may be made before the application.
int RunChildBeforeTheApplication(int argc, char** argv)
{
    // The store comes first, so that the very first line already goes to the folder the parent
    // test has set.
    InstallClientSettingsLogConfig();
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "before the application");
    QApplication app(argc, argv);
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "with the application");
    // Ends the logger while the application object still exists; app is destroyed only on return.
    DebugLogger::Shutdown();
    return 0;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a _data partner
// once for each row. The check of the untouched store therefore has to stay the first one after
// initTestCase(), since later slots write a configuration.
class TestDebug : public QObject
{
    Q_OBJECT
private:
    // Borrowed from the logger's own single instance and not deleted here.
    DebugLogger* m_logger = nullptr;

    // Points the shared logger, and through the stored settings any child started later, at a
    // folder. The folder is mostly a QTemporaryDir that goes away with its test, so the next test
    // that writes must call this again.
    void UseFolder(const QString& folder, bool buffered = true)
    {
        m_logger->SetPath(folder);
        m_logger->SetBuffered(buffered);
        m_logger->SetEnable(true);
    }

    // Runs this same binary in the given mode and returns without waiting, so two children can run
    // side by side. The process object belongs to the test object and lives until that ends,
    // unless the caller deletes it earlier.
    QProcess* StartChild(const QByteArray& mode, const QString& id = QString())
    {
        auto* child = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildModeVariable), QString::fromLatin1(mode));
        env.insert(QStringLiteral("ULVO_DEBUG_CHILD_ID"), id);
        child->setProcessEnvironment(env);
        // The child's error output appears in the test's own output and cannot be read from the
        // QProcess. A test that has to look at it starts its child itself.
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(), QStringList());
        return child;
    }

private slots:
    // Every function may run alone, so each finds the logger made.
    void initTestCase() { m_logger = DebugLogger::Instance(); }

    // Runs first, on a store no one has written a logging configuration to.
    void FreshStoreGivesDefaultsAndWritesNothing()
    {
        QVERIFY(m_logger->IsInitialized());
        QVERIFY(!m_logger->IsEnabled());
        QVERIFY(m_logger->IsBuffered());
        QVERIFY(!m_logger->IsLogMs());
        for (int category = 0; category < DebugLogger::LC_TOTAL; ++category)
            QCOMPARE(m_logger->GetLevel(category), int(DebugLogger::LOG_NOTICE));
        QCOMPARE(m_logger->GetPath(), DefaultLogFolder());
        QVERIFY(!m_logger->GetPath().startsWith(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
        // Creating the logger and reading its defaults must leave the store empty.
        QVERIFY(ClientSettings().LoggingConfig.isEmpty());
    }

    // The default folder lies in the XDG state folder, an absolute XDG_STATE_HOME first.
    void DefaultFolderFollowsXdgState_data()
    {
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QString>("expected");
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        QTest::newRow("unset") << QByteArray() << home + "/.local/state/tarnclient_debug";
        // The slash at the end must not be doubled in the result.
        QTest::newRow("absolute") << QByteArray("/srv/state/") << QStringLiteral("/srv/state/tarnclient_debug");
        QTest::newRow("relative is ignored") << QByteArray("state") << home + "/.local/state/tarnclient_debug";
    }

    void DefaultFolderFollowsXdgState()
    {
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        // qgetenv() gives the same empty array for an unset variable and an empty one, so this
        // flag is needed to restore the exact state.
        const bool wasSet = qEnvironmentVariableIsSet("XDG_STATE_HOME");
        if (stateHome.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateHome);
        // Taken between changing and restoring the variable. The comparison waits until after
        // that, because a failing QCOMPARE returns at once and would leave the variable changed
        // for the later tests.
        const QString folder = DefaultLogFolder();
        if (wasSet)
            qputenv("XDG_STATE_HOME", saved);
        else
            qunsetenv("XDG_STATE_HOME");
        QCOMPARE(folder, expected);
    }

    void ConfigGoesThroughTheInstalledStore()
    {
        MemoryConfigStore store;
        store.Text = R"({"Levels":{"LOGIN":"LOG_DEBUG"},"LogMs":true})";
        DebugLogger::SetConfigStore(&store);
        // The logger keeps a pointer to the local store. The guard is declared after the store and
        // so runs before it is destroyed, on a failed check too. The levels and the flag are reset
        // after the client store is back, as installing a store loads from it.
        const auto restore = qScopeGuard([this] {
            InstallClientSettingsLogConfig();
            m_logger->SetAllLevels(DebugLogger::LOG_NOTICE);
            m_logger->SetLogMs(false);
        });
        // Installing a store into a running logger loads from it at once.
        QCOMPARE(m_logger->GetLevel(DebugLogger::LOGIN), int(DebugLogger::LOG_DEBUG));
        QVERIFY(m_logger->IsLogMs());
        // The text named LOGIN only, so finding LAYOUT shows that loading wrote the full list of
        // levels back.
        QVERIFY(store.Text.contains(QStringLiteral("\"LAYOUT\":\"LOG_NOTICE\"")));
        m_logger->SetLevel(DebugLogger::UI, DebugLogger::LOG_ERROR);
        QVERIFY(store.Text.contains(QStringLiteral("\"UI\":\"LOG_ERROR\"")));

        // Without a store the logger keeps working and saves nothing.
        DebugLogger::SetConfigStore(nullptr);
        const int saves = store.Saves;
        m_logger->SetLevel(DebugLogger::UI, DebugLogger::LOG_WARN);
        // With no store there is nothing to load, and the level set just before must stay.
        m_logger->LoadConfig();
        QCOMPARE(m_logger->GetLevel(DebugLogger::UI), int(DebugLogger::LOG_WARN));
        QCOMPARE(store.Saves, saves);
        QVERIFY(m_logger->IsInitialized());
    }

    void LineFormat_data()
    {
        QTest::addColumn<bool>("logMs");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("message");

        QTest::newRow("with milliseconds")
            << true << int(DebugLogger::UI) << int(DebugLogger::LOG_ERROR) << "[UI][LOG_ERROR]"
            << "WSAStartup failed";
        QTest::newRow("without milliseconds")
            << false << int(DebugLogger::UI) << int(DebugLogger::LOG_ERROR) << "[UI][LOG_ERROR]"
            << "WSAStartup failed";
        // With -1 for both numbers the line has no tags, but the space before the location stays.
        QTest::newRow("uncategorised line has no tags") << false << -1 << -1 << ""
                                                        << "Memory Usage: [512.25 MB]";
        // Categories end at 51, so 52 is the first unknown one: its tag is left out and the
        // level's tag is still written.
        QTest::newRow("unknown category keeps level") << true << 52 << int(DebugLogger::LOG_WARN) << "[LOG_WARN]"
                                                      << "x";
        QTest::newRow("count level is no level")
            << true << int(DebugLogger::LAYOUT) << int(DebugLogger::LEVEL_COUNT) << "[LAYOUT]"
            << "x";
        // The message has to be written as data. Read as a printf format, its %s and %d would take
        // arguments that do not exist.
        QTest::newRow("format characters stay unchanged")
            << false << int(DebugLogger::QT) << int(DebugLogger::LOG_WARN) << "[QT][LOG_WARN]"
            << "Warning: %s %20 %d";
    }

    void LineFormat()
    {
        QFETCH(bool, logMs);
        QFETCH(int, category);
        QFETCH(int, level);
        QFETCH(QString, tags);
        QFETCH(QString, message);

        QTemporaryDir dir;
        UseFolder(dir.path());
        m_logger->SetLogMs(logMs);
        // Calls Log() directly, past the threshold check of the macros, and passes a fixed place,
        // so the line must contain "src/main.cpp:264:Exec(): ".
        m_logger->Log(category, level, "src/main.cpp", 264, "Exec", message);
        m_logger->FlushNow();
        m_logger->SetLogMs(false);

        // On the main thread the kernel thread id is the process id.
        const qint64 pid = QCoreApplication::applicationPid();
        // For process 1234 a line reads like "Jan 05 10:20:30.123 [1234][0x4d2][UI][LOG_ERROR]
        // src/main.cpp:264:Exec(): WSAStartup failed". The message is inserted last, because a
        // later arg() would take the %20 in one of the rows for a place marker of its own.
        const QString pattern = QStringLiteral("^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d\\d "
                                               "\\d\\d:\\d\\d:\\d\\d%1 \\[%2\\]\\[0x%3\\]%4 %5\n$")
                                    .arg(logMs ? QStringLiteral("\\.\\d\\d\\d") : QString())
                                    .arg(pid)
                                    .arg(QString::number(pid, 16))
                                    .arg(QRegularExpression::escape(tags))
                                    .arg(QRegularExpression::escape("src/main.cpp:264:Exec(): " + message));
        const QString written = ReadFile(LogFile(dir.path()));
        QVERIFY2(QRegularExpression(pattern).match(written).hasMatch(), qPrintable(written));
    }

    void TimeStampIsEnglish()
    {
        // The month name must not follow the user's locale.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString stamp = m_logger->GetTimeStamp();
        // The locale is put back before the comparison, which returns on failure.
        QLocale::setDefault(saved);
        QCOMPARE(stamp.left(3), QLocale(QStringLiteral("en")).toString(QDate::currentDate(), QStringLiteral("MMM")));
    }

    void ThreadIdDiffersPerThread()
    {
        QString other;
        std::thread worker([&other] { other = DebugLogger::GetProcessThreadIds(); });
        // The text is read only after the join, so the two threads never touch it at once.
        worker.join();
        QVERIFY(other != DebugLogger::GetProcessThreadIds());
        QVERIFY(QRegularExpression("^\\[\\d+\\]\\[0x[0-9a-f]+\\]$").match(other).hasMatch());
    }

    // Each name is looked up both as a category and as a level, and -1 stands for not found. A
    // category name thus has to give -1 as a level, and the other way round.
    void NamesAndNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("level");
        QTest::newRow("first category") << "ACTRULE" << 0 << -1;
        QTest::newRow("layout category") << "LAYOUT" << 21 << -1;
        QTest::newRow("last category") << "TRANSACTION" << 51 << -1;
        QTest::newRow("level name") << "LOG_DEBUG3" << -1 << 8;
        QTest::newRow("lower case is unknown") << "ui" << -1 << -1;
        QTest::newRow("scoped name is unknown") << "DebugLogger::UI" << -1 << -1;
        QTest::newRow("empty name") << "" << -1 << -1;
    }

    void NamesAndNumbers()
    {
        QFETCH(QString, name);
        QFETCH(int, category);
        QFETCH(int, level);
        QCOMPARE(DebugLogger::GetCategoryByName(name), category);
        QCOMPARE(DebugLogger::GetLevelByName(name), level);
        // For known names the way back is checked too: the second argument of GetCategoryName()
        // decides about the square brackets.
        if (category >= 0) {
            QCOMPARE(DebugLogger::GetCategoryName(category, false), name);
            QCOMPARE(DebugLogger::GetCategoryName(category, true), "[" + name + "]");
        }
        if (level >= 0)
            QCOMPARE(DebugLogger::GetLevelName(level), "[" + name + "]");
    }

    // The last category is 51 and the last level 8, so 52 and 9 are the first numbers past the end
    // and -1 is the one before the start.
    void UnknownNumbersHaveNoName()
    {
        QCOMPARE(DebugLogger::GetCategoryName(-1, true), QString());
        QCOMPARE(DebugLogger::GetCategoryName(52, true), QString());
        QCOMPARE(DebugLogger::GetLevelName(-1), QString());
        QCOMPARE(DebugLogger::GetLevelName(9), QString());
    }

    // A lower number is more urgent, and a line is written when its level is not above the
    // category's threshold. With LOG_NOTICE, which is 4, level 4 passes and level 5 does not. A
    // category outside the known range is measured against 4 as well.
    void Thresholds_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("written");
        QTest::newRow("level above threshold") << int(DebugLogger::UI) << 5 << false;
        QTest::newRow("level at threshold") << int(DebugLogger::UI) << 4 << true;
        // A category set to LOG_DISABLE rejects even level 1.
        QTest::newRow("silenced category") << int(DebugLogger::CMS) << 1 << false;
        QTest::newRow("category -1 reads 4") << -1 << 4 << true;
        QTest::newRow("category 52 reads 4") << 52 << 5 << false;
        QTest::newRow("uncategorised line") << -1 << -1 << true;
    }

    void Thresholds()
    {
        QFETCH(int, category);
        QFETCH(int, level);
        QFETCH(bool, written);
        m_logger->SetEnable(true);
        m_logger->SetAllLevels(DebugLogger::LOG_NOTICE);
        m_logger->SetLevel(DebugLogger::CMS, DebugLogger::LOG_DISABLE);
        QCOMPARE(bool(ULVO_LOG_ON(category, level)), written);
        m_logger->SetEnable(false);
        // The main switch comes before the thresholds: with it off, the uncategorised line is
        // refused too.
        QVERIFY(!ULVO_LOG_ON(category, level));
        // Brings the silenced CMS category back for the tests that follow.
        m_logger->SetAllLevels(DebugLogger::LOG_NOTICE);
    }

    void InvalidLevelIsNotAppliedButStored()
    {
        // Emptied first, so a Levels object found afterwards can only come from the SetLevel()
        // call below.
        StoreConfig(QString());
        // The value 9 is refused and the level stays 4, yet the call still saves, and what it
        // saves is the level in force.
        m_logger->SetLevel(DebugLogger::AUDIOPATTERN, 9);
        QCOMPARE(m_logger->GetLevel(DebugLogger::AUDIOPATTERN), 4);
        QCOMPARE(StoredConfig().value("Levels").toObject().value("AUDIOPATTERN").toString(), QString("LOG_NOTICE"));

        m_logger->SetAllLevels(-1);
        // There is no category 60, so this call must leave every existing level as it was.
        m_logger->SetLevel(60, 2);
        for (int category = 0; category < DebugLogger::LC_TOTAL; ++category)
            QCOMPARE(m_logger->GetLevel(category), 4);
    }

    void ConfigIsLoadedLeniently_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("loginLevel");
        QTest::addColumn<int>("uiLevel");

        // LOG_DEBUG is 6 and LOG_ERROR is 2; a login level of 4 in the other rows is the untouched
        // default. Each of those rows also holds a valid UI entry, to show that one bad entry does
        // not stop the rest.
        QTest::newRow("known names apply") << R"({"Levels":{"LOGIN":"LOG_DEBUG","UI":"LOG_ERROR"}})" << 6 << 2;
        QTest::newRow("unknown category skipped") << R"({"Levels":{"NOPE":"LOG_DEBUG","UI":"LOG_ERROR"}})" << 4 << 2;
        QTest::newRow("unknown level skipped") << R"({"Levels":{"LOGIN":"LOG_LOUD","UI":"LOG_ERROR"}})" << 4 << 2;
        QTest::newRow("non-string level skipped") << R"({"Levels":{"LOGIN":6,"UI":"LOG_ERROR"}})" << 4 << 2;
        // LEVEL_COUNT, like LC_TOTAL in the next row, belongs to the enumeration but names no
        // level or category, so it is skipped like an unknown name.
        QTest::newRow("level count skipped") << R"({"Levels":{"LOGIN":"LEVEL_COUNT","UI":"LOG_ERROR"}})" << 4 << 2;
        QTest::newRow("category total skipped") << R"({"Levels":{"LC_TOTAL":"LOG_DEBUG","UI":"LOG_ERROR"}})" << 4 << 2;
        QTest::newRow("lower-case name skipped") << R"({"Levels":{"login":"LOG_DEBUG","UI":"LOG_ERROR"}})" << 4 << 2;
    }

    void ConfigIsLoadedLeniently()
    {
        QFETCH(QString, stored);
        QFETCH(int, loginLevel);
        QFETCH(int, uiLevel);
        m_logger->SetAllLevels(DebugLogger::LOG_NOTICE);
        // Stored after the levels are reset, so that a save made by a setter cannot replace the
        // text under test.
        StoreConfig(stored);
        m_logger->LoadConfig();
        QCOMPARE(m_logger->GetLevel(DebugLogger::LOGIN), loginLevel);
        QCOMPARE(m_logger->GetLevel(DebugLogger::UI), uiLevel);

        // Rewritten in full: every category, nothing unknown kept.
        const QJsonObject config = StoredConfig();
        const QJsonObject levels = config.value("Levels").toObject();
        // The exact size matters: an unknown name such as NOPE that was carried over would make it
        // one too many.
        QCOMPARE(levels.size(), int(DebugLogger::LC_TOTAL));
        QCOMPARE(levels.value("LAYOUT").toString(), QString("LOG_NOTICE"));
        QCOMPARE(levels.value("UI").toString(), QString("LOG_ERROR"));
        QVERIFY(config.contains("Enable") && config.contains("Path") && config.contains("LogMs") &&
                config.contains("Buffered"));
        QVERIFY(!ClientSettings().LoggingConfig.contains('\n'));
        m_logger->SetAllLevels(DebugLogger::LOG_NOTICE);
    }

    // Every row starts from disabled, buffered and /tmp/start. An expected value equal to these
    // means that the member was ignored or absent.
    void ConfigFlagsKeepValueWhenMistyped_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("buffered");
        QTest::addColumn<QString>("path");
        QTest::newRow("typed members apply")
            << R"({"Enable":true,"Buffered":false,"Path":"/tmp/elsewhere"})" << true << false << "/tmp/elsewhere";
        QTest::newRow("string flags keep current")
            << R"({"Enable":"yes","Buffered":"no","Path":7})" << false << true << "/tmp/start";
        // An emptied folder field falls back to the default folder, so the log keeps being written.
        QTest::newRow("empty folder means the default one")
            << R"({"Enable":true,"Path":""})" << true << true << DefaultLogFolder();
        QTest::newRow("malformed text keeps current") << R"({"Enable":tru)" << false << true << "/tmp/start";
        QTest::newRow("array keeps current") << R"([true])" << false << true << "/tmp/start";
    }

    void ConfigFlagsKeepValueWhenMistyped()
    {
        QFETCH(QString, stored);
        QFETCH(bool, enable);
        QFETCH(bool, buffered);
        QFETCH(QString, path);
        m_logger->SetEnable(false);
        m_logger->SetBuffered(true);
        m_logger->SetPath("/tmp/start");
        StoreConfig(stored);
        // The setters above have already saved their own values, so the text must be stored after
        // them and loaded last.
        m_logger->LoadConfig();
        QCOMPARE(m_logger->IsEnabled(), enable);
        QCOMPARE(m_logger->IsBuffered(), buffered);
        QCOMPARE(m_logger->GetPath(), path);
        // Without a Levels object the stored text is left as it was.
        QCOMPARE(ClientSettings().LoggingConfig, stored);
        m_logger->SetBuffered(true);
    }

    void AbsentFolderIsNeverCreated()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/later";
        UseFolder(folder);
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "dropped line");
        m_logger->FlushNow();
        // The line is dropped when the folder is missing, and the flush must not create the folder
        // to save it.
        QVERIFY(!QFileInfo::exists(folder));

        QVERIFY(QDir().mkpath(folder));
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "kept line");
        m_logger->FlushNow();
        // The folder made in the meantime is used without any new call to SetPath(), and the
        // earlier line was not held back for it.
        const QString written = ReadFile(LogFile(folder));
        QVERIFY(written.contains("kept line"));
        QVERIFY(!written.contains("dropped line"));
    }

    void LinesFromOtherThreadsReachTheFile_data()
    {
        QTest::addColumn<bool>("buffered");
        QTest::newRow("buffered") << true;
        QTest::newRow("quick flush") << false;
    }

    void LinesFromOtherThreadsReachTheFile()
    {
        QFETCH(bool, buffered);
        QTemporaryDir dir;
        UseFolder(dir.path(), buffered);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < 50; ++i)
                    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "thread %d line %d", t, i);
            });
        }
        for (auto& thread : threads)
            thread.join();
        // No explicit flush: the writer thread's own timers must get the lines out.
        QTRY_COMPARE_WITH_TIMEOUT(ReadFile(LogFile(dir.path())).count('\n'), 200, 10000);
        // The quick row switches buffering off in the shared logger, so it is switched on again
        // here.
        m_logger->SetBuffered(true);
    }

    void QuickFlushNeedsNoPeriodicTimer()
    {
        // The writer runs on a thread of its own with only the quick flush to rely on: a
        // line queued from another thread must still be armed and written.
        QTemporaryDir dir;
        UseFolder(dir.path());
        QThread thread;
        auto* writer = new LogWriter;
        // Moved before the thread starts, so that the writer's events and timers are handled in
        // that thread's event loop.
        writer->moveToThread(&thread);
        thread.start();
        // The order matters: the thread is asked to stop, then waited for, and only then is the
        // writer deleted, when nothing can run in it any more. Destroying a QThread that still
        // runs would end the program, so the guard is declared after it.
        const auto stop = qScopeGuard([&thread, writer] {
            thread.quit();
            thread.wait();
            delete writer;
        });
        // The second argument asks for the quick flush. The call comes from a third thread,
        // neither the writer's nor the test's.
        std::thread([writer] { writer->Enqueue(QStringLiteral("quick line\n"), true); }).join();
        QTRY_VERIFY_WITH_TIMEOUT(ReadFile(LogFile(dir.path())).contains("quick line"), 10000);
    }

    void WriteRotatesOnlyPastTwoMebibytes()
    {
        QTemporaryDir dir;
        UseFolder(dir.path());
        // The writer takes no folder of its own; its files land in the folder that UseFolder()
        // gave to the shared logger.
        LogWriter writer;
        const QString log = LogFile(dir.path());
        // 2 * 1024 * 1024 = 2097152 bytes is exactly the limit, and a file of that size stays in
        // place.
        writer.WriteToFile(QString(2097152, 'a'));
        QCOMPARE(QFileInfo(log).size(), qint64(2097152));
        QVERIFY(!QFileInfo::exists(log + ".0"));

        writer.WriteToFile(QStringLiteral("b"));
        // One more byte is written first and the file moved afterwards. That is why the .0 file
        // holds 2097153 bytes and no current log is left until the next write.
        QVERIFY(!QFileInfo::exists(log));
        QCOMPARE(QFileInfo(log + ".0").size(), qint64(2097153));
        // The lock taken for writing must not leave its file behind.
        QVERIFY(!QFileInfo::exists(dir.path() + "/tarnc.log.lock"));
    }

    // A block far larger than the rotation size (a flood queued between two flushes) is
    // spread over files that each end at most one line past the limit, losing no line.
    void FilesStayWithinOneLineOfTheLimit_data()
    {
        QTest::addColumn<int>("lineLength");
        QTest::newRow("short lines") << 120;
        QTest::newRow("long lines") << 40000;
    }

    void FilesStayWithinOneLineOfTheLimit()
    {
        QFETCH(int, lineLength);
        QTemporaryDir dir;
        UseFolder(dir.path());
        LogWriter writer;
        const QString log = LogFile(dir.path());
        // About five times the limit in whole lines: 87381 lines of 120 characters or 262 of
        // 40000.
        const int lines = int(5 * LogWriter::kRotateAboveBytes / lineLength);
        QString block;
        block.reserve(lines * lineLength);
        // Eight digits, a space, lineLength - 10 letters and the line end add up to exactly
        // lineLength. The running number makes each line unique, so a lost or swapped one shows.
        for (int i = 0; i < lines; ++i)
            block += QStringLiteral("%1 ").arg(i, 8, 10, QLatin1Char('0')) + QString(lineLength - 10, 'x') + '\n';
        writer.WriteToFile(block);

        // Collects the files from oldest to newest: .0 is the latest rotated one, so each higher
        // number goes in front, as in .2, .1, .0 and then the current log. If the last write
        // rotated, the current log is absent and reads as empty.
        QStringList files{log};
        for (int n = 0; QFileInfo::exists(log + "." + QString::number(n)); ++n)
            files.prepend(log + "." + QString::number(n));
        QVERIFY(files.size() >= 5);
        QString all;
        for (const QString& file : files) {
            const qint64 size = QFileInfo(file).size();
            QVERIFY2(size <= LogWriter::kRotateAboveBytes + lineLength, qPrintable(QString::number(size)));
            all += ReadFile(file);
        }
        // Joined in order, the files must give the block back character for character, so a line
        // may neither be lost nor repeated at a file border.
        QCOMPARE(all, block);
    }

    // Lines queued faster than they are written are dropped beyond the queue's bound,
    // and the next flush says how many.
    void FullQueueDropsLinesWithACount()
    {
        QTemporaryDir dir;
        UseFolder(dir.path());
        // The bound is 1000 characters. A line has 7 for "line00 ", 92 letters and the line end,
        // which is 100, so ten lines fit and the other 40 of the 50 are dropped.
        LogWriter writer(1000);
        for (int i = 0; i < 50; ++i)
            writer.Enqueue(QStringLiteral("line%1 ").arg(i, 2, 10, QLatin1Char('0')) + QString(92, 'y') + '\n', false);
        writer.FlushNow();
        const QStringList lines = ReadFile(LogFile(dir.path())).split('\n', Qt::SkipEmptyParts);
        // The ten oldest lines are kept, and the notice with the count is written after them as
        // the eleventh.
        QCOMPARE(lines.size(), 11);
        QVERIFY(lines.at(0).startsWith("line00 "));
        QVERIFY(lines.at(9).startsWith("line09 "));
        QVERIFY2(lines.at(10).endsWith(" 40 log lines dropped: they came faster than the log file took them."),
                 qPrintable(lines.at(10)));

        // The count starts again, and room is back once the queue was written.
        writer.Enqueue(QStringLiteral("after\n"), false);
        writer.FlushNow();
        // The new line comes directly after the old notice, so the second flush added no notice of
        // its own.
        QVERIFY(ReadFile(LogFile(dir.path())).endsWith("took them.\nafter\n"));
    }

    void LongTextIsCut()
    {
        QTemporaryDir dir;
        UseFolder(dir.path());
        ULVO_LOG_TEXT(DebugLogger::UI, DebugLogger::LOG_ERROR, QString(100000, 'z'));
        m_logger->FlushNow();
        const QString text = ReadFile(LogFile(dir.path()));
        // The 200 characters leave room for the time stamp, ids, tags and location before the text
        // and for the mark after it.
        QVERIFY2(text.size() < DebugLogger::kMaxTextChars + 200, qPrintable(QString::number(text.size())));
        // The mark names the length before the cut.
        QVERIFY(text.endsWith("zzz...(100000 characters)\n"));
    }

    void RotationKeepsTenOlderFiles()
    {
        QTemporaryDir dir;
        UseFolder(dir.path());
        LogWriter writer;
        const QString log = LogFile(dir.path());
        // The padding alone reaches the limit and the block name takes each write past it, so
        // every one of the twelve writes ends in a rotation.
        const QString padding(2097152, 'p');
        for (int block = 0; block < 12; ++block)
            writer.WriteToFile(QStringLiteral("block%1\n").arg(block) + padding);

        for (int n = 0; n < 10; ++n) {
            QFile older(log + "." + QString::number(n));
            QVERIFY2(older.open(QIODevice::ReadOnly), qPrintable(older.fileName()));
            // The newest block is in .0: with twelve blocks, .0 starts with block11 and .9 with
            // block2. The two oldest, block0 and block1, are gone.
            QCOMPARE(older.readLine().trimmed(), QStringLiteral("block%1").arg(11 - n).toUtf8());
        }
        QVERIFY(!QFileInfo::exists(log + ".10"));
        // The last write rotated as well, so no current file remains.
        QVERIFY(!QFileInfo::exists(log));
    }

    void TwoProcessesWriteWholeLines()
    {
        QTemporaryDir dir;
        UseFolder(dir.path(), false);
        QProcess* first = StartChild("write", "1");
        // Both children are started before the first wait, so that their writes can overlap.
        QProcess* second = StartChild("write", "2");
        QVERIFY(first->waitForFinished(60000));
        QVERIFY(second->waitForFinished(60000));
        QCOMPARE(first->exitCode(), 0);
        QCOMPARE(second->exitCode(), 0);

        const QStringList lines = ReadFile(LogFile(dir.path())).split('\n', Qt::SkipEmptyParts);
        // The references \1 and \2 demand the same id and counter at the end as at the start, with
        // exactly 3000 letters between them. A line cut in two, or joined with one from the other
        // child, cannot match.
        const QRegularExpression whole(QStringLiteral("\\]\\[UI\\]\\[LOG_ERROR\\] [^ ]+:\\d+:RunChild\\(\\): "
                                                      "child(\\d) i=(\\d+) x{%1} end\\1-\\2$")
                                           .arg(kChildPayload));
        QSet<QString> seen;
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = whole.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line.left(200)));
            seen.insert(match.captured(1) + "-" + match.captured(2));
        }
        QCOMPARE(lines.size(), 2 * kChildLines);
        // The total of 240 shows that no line is missing, and 240 different pairs show that none
        // was written twice in place of another.
        QCOMPARE(seen.size(), 2 * kChildLines);
    }

    void FatalMessageReachesFileBeforeAbort()
    {
        QTemporaryDir dir;
        // Buffered, so only the synchronous flush can get the line out before the abort.
        UseFolder(dir.path(), true);
        QProcess* child = StartChild("fatal");
        QVERIFY(child->waitForFinished(60000));
        // On abort() the process dies from a signal, which QProcess reports as a crash. A normal
        // exit would mean that the handler did not end it.
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
        const QString written = ReadFile(LogFile(dir.path()));
        QVERIFY2(written.contains("[QT][LOG_ALARM]") && written.contains("Fatal: child fatal marker"),
                 qPrintable(written));
    }

    void ShutdownWritesEarlierAndLaterLines()
    {
        QTemporaryDir dir;
        UseFolder(dir.path(), true);
        QProcess* child = StartChild("shutdown");
        QVERIFY(child->waitForFinished(60000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        const QString written = ReadFile(LogFile(dir.path()));
        // The child makes no FlushNow() call, so the first line depends on Shutdown() emptying the
        // queue and the second on the logger still writing after it.
        QVERIFY2(written.contains(" before shutdown\n") && written.contains(" after shutdown\n"), qPrintable(written));
    }

    void ExitRightAfterFirstUseEndsCleanly()
    {
        QTemporaryDir dir;
        UseFolder(dir.path(), true);
        // A clash between the starting writer thread and the exit may show only now and then,
        // hence ten runs.
        for (int run = 0; run < 10; ++run) {
            QProcess* child = StartChild("early");
            QVERIFY(child->waitForFinished(30000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
            // Deleted here because the children would otherwise collect under the test object
            // until it ends.
            delete child;
        }
        // One line from every run: the exit handler has to write the queued line as well as stop
        // the thread.
        QCOMPARE(ReadFile(LogFile(dir.path())).count(" early exit\n"), 10);
    }

    void LogFileIsReadableByTheUserOnly()
    {
        QTemporaryDir dir;
        UseFolder(dir.path());
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "private line");
        m_logger->FlushNow();
        const QFileInfo info(LogFile(dir.path()));
        QVERIFY(info.exists());
        // Qt reports the rights of the current user next to those of the owner, so the user bits
        // are masked out. What remains must be reading and writing for the owner and nothing for
        // the group or others.
        QCOMPARE(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    void LinesBeforeTheApplicationNeedNoEventLoop()
    {
        QTemporaryDir dir;
        UseFolder(dir.path(), true);
        // Made here and not by StartChild(), which forwards the error output, while this test has
        // to read it.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildModeVariable), QStringLiteral("beforeapp"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QByteArray errors = child.readAllStandardError();
        // Qt warns on the error output and names QEventLoop when a loop is made without an
        // application object, so the absence of that name is the proof.
        QVERIFY2(!errors.contains("QEventLoop"), errors.constData());
        const QString written = ReadFile(LogFile(dir.path()));
        QVERIFY2(written.contains(" before the application\n") && written.contains(" with the application\n"),
                 qPrintable(written));
    }

    void ConcurrentFirstUseNeitherBlocksNorCrashes()
    {
        QTemporaryDir dir;
        UseFolder(dir.path(), false);
        QProcess* child = StartChild("race");
        QVERIFY(child->waitForFinished(60000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        const QStringList lines = ReadFile(LogFile(dir.path())).split('\n', Qt::SkipEmptyParts);
        // The thread number runs from 0 to 7 and so has one digit. The end of the line is tied to
        // the counter, so a line with another one joined to it has to fit there too.
        for (const QString& line : lines)
            QVERIFY2(line.contains(QRegularExpression(" race \\d \\d+$")), qPrintable(line));
    }
};

// Each of these returns a new object that main() takes into a unique_ptr.
QObject* NewTestMemoryMonitor();
QObject* NewTestDebugWidget();
QObject* NewTestTetrix();

int main(int argc, char** argv)
{
    // Decided before the application is made, because this mode logs without one first and then
    // creates its own, and a process may have only one at a time.
    if (qgetenv(kChildModeVariable) == "beforeapp")
        return RunChildBeforeTheApplication(argc, argv);
    QApplication app(argc, argv);
    // Installed ahead of every role below, so a child finds the folder and flags its parent stored
    // before it logs its first line.
    InstallClientSettingsLogConfig();
    const QByteArray mode = qgetenv(kChildModeVariable);
    if (!mode.isEmpty())
        return RunChild(mode);
    TestDebug test;
    QTEST_SET_MAIN_SOURCE_PATH
    std::unique_ptr<QObject> memory(NewTestMemoryMonitor()), window(NewTestDebugWidget()), game(NewTestTetrix());
    // The logger tests go first, since their opening check needs a store without a logging
    // configuration. All four objects are declared after app and are therefore destroyed before
    // it.
    const int failed = RunTestObjects(argc, argv, {&test, memory.get(), window.get(), game.get()});
    // The number of failures is not returned itself, because Linux keeps only the low eight bits
    // of an exit code and 256 failures would look like success.
    return failed == 0 ? 0 : 1;
}

#include "TestDebug.moc"
