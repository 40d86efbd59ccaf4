#include <QtTest>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QScopeGuard>

#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/DisplayText.h"
#include "lib/Utils/LogMasking.h"
#include "platform/PasswordKeyring.h"
#include "platform/PasswordProtection.h"
#include "lib/Utils/LoginHistory.h"
#include "lib/Utils/WebApiUrl.h"
#include "UlvoTestLog.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "main/misc/Debug/DebugLogger.h"

#include <sys/stat.h>

namespace {
// A keyring that answers from memory, as a desktop's would.
struct MemoryKeyring : PasswordKeyring
{
    Result Read(QByteArray* key) override
    {
        *key = Key;
        return Key.isEmpty() ? Result::NotFound : Result::Found;
    }
    bool Write(const QByteArray& key) override
    {
        Key = key;
        return true;
    }
    QByteArray Key;
};

// Every key a save writes, as the record declares them.
QStringList AllKeys()
{
    QStringList keys;
    for (const ClientSettingDeclaration& declaration : ClientSettingDeclarations())
        keys << declaration.key;
    return keys;
}

QJsonObject Entry(const QString& host, int port, const QString& user, bool withPassword = false)
{
    QJsonObject entry{{"ServerName", "nvr"}, {"Host", host}, {"Port", port}, {"User", user}, {"Https", false}};
    if (withPassword)
        entry.insert("Password", EncryptPassword("secret"));
    return entry;
}

QString InstallRecordPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Ulvomark/Tarnwatch Client.install";
}

// A record loaded from the store with every field moved off its default.
ClientSettings EveryFieldChanged()
{
    ClientSettings settings;
    settings.AutoLogin = true;
    settings.RememberPassword = false;
    settings.AlwaysAskDownloadLocation = true;
    settings.ClearDownload = true;
    settings.UseTestUpdateServer = true;
    settings.DisplayZoom = 1.25f;
    settings.LoginLang = "jpn";
    settings.DownloadLocation = "/srv/downloads";
    settings.LoginHistory = "[]";
    settings.LoggingConfig = R"({"Enable":false})";
    settings.DebugConfig = R"({"a":1})";
    settings.DownloadHistory = R"({"maximum_id":3,"record_list":[]})";
    settings.WinGeometry = QRect(-1280, 10, 1024, 768);
    settings.WinStates = 2;
    settings.ProxyType = 2;
    settings.ProxyIP = "127.0.0.1";
    settings.ProxyPort = 3128;
    settings.ProxyAuthEnabled = true;
    settings.ProxyAuthUserName = "proxy";
    settings.ProxyAuthPasswd.SetPlain("pa$$ wörd");
    settings.EnableGpuDecoder = true;
    settings.AutoBalance = true;
    settings.MaxGpuDecoderNum = 4;
    settings.LowestResolution = 921600;
    settings.ShowHwLabel = true;
    return settings;
}

// An unknown type as QSettings writes a value of a type registered in another program.
const QByteArray kUnknownType = "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0\\vNoSuchType\\0)";

// Writes the settings file as a user would by hand. Its time is moved on each write, so
// that the store, which keeps a file it has read until its size or time changes, reads
// this one afresh.
void WriteSettingsFile(const QByteArray& lines, bool withLoginLang = true)
{
    static int writes = 0;
    QFile file(ClientSettingsStore().fileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\n" + QByteArray(withLoginLang ? "LoginLang=enu\n" : "") + lines);
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++writes), QFileDevice::FileModificationTime));
    // The settings in memory read the file at their next reader, as at a start.
    ForgetClientSettings();
}

// The field of a record that a key fills.
QVariant FieldOf(const ClientSettings& s, const QString& key)
{
    const QMap<QString, QVariant> fields{
        {"DisplayZoom", s.DisplayZoom},
        {"AutoLogin", s.AutoLogin},
        {"RememberPassword", s.RememberPassword},
        {"WinGeometry", s.WinGeometry},
        {"WinStates", s.WinStates},
        {"MaxGpuDecoderNum", s.MaxGpuDecoderNum},
        {"ProxyType", s.ProxyType},
        {"ProxyPort", s.ProxyPort},
        {"ProxyIP", s.ProxyIP},
        {"RequestTimeLimitSec", s.RequestTimeLimitSec},
        {"DownloadHistory", s.DownloadHistory},
        {"LoginHistory", s.LoginHistory},
        {"UpdateServerUrl", s.UpdateServerUrl},
    };
    return fields.value(key, QStringLiteral("<no such field>"));
}
} // namespace

class TestUtils : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_logDir;

    QString LogText()
    {
        DebugLogger::Instance()->FlushNow();
        QFile file(m_logDir.path() + "/tarnc.log");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The logger keeps its own configuration in the store that the tests clear, so it is
    // put back before each case that looks at the log.
    void LogToTempFolder()
    {
        DebugLogger* logger = DebugLogger::Instance();
        logger->SetPath(m_logDir.path());
        logger->SetEnable(true);
        QFile::remove(m_logDir.path() + "/tarnc.log");
    }

private slots:
    void init()
    {
        ClearAllClientSettings();
        QFile::remove(GetStartupShortcutPath());
        QFile::remove(InstallRecordPath());
    }

    void FirstRunWritesEveryKey_data()
    {
        QTest::addColumn<QVariant>("installerLang");
        QTest::addColumn<QString>("loginLang");
        QTest::newRow("german installer") << QVariant("1031") << "ger";
        QTest::newRow("portuguese installer") << QVariant("2070") << "ptg";
        QTest::newRow("unknown installer id") << QVariant("9999") << "enu";
        QTest::newRow("no installer language") << QVariant() << "enu";
    }

    // Downloads go to the user's download folder, never the desktop, until the user picks one:
    // a folder named by user-dirs.dirs or an exported XDG_DOWNLOAD_DIR, else ~/Downloads.
    void DownloadFolderDefault_data()
    {
        QTest::addColumn<QString>("userDirsLine");
        QTest::addColumn<QString>("exported");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing named") << QString() << QString() << "Downloads";
        QTest::newRow("user-dirs names it") << "XDG_DOWNLOAD_DIR=\"$HOME/Fetched\"" << QString() << "Fetched";
        QTest::newRow("exported variable") << QString() << "$HOME/Exported"
                                           << "Exported";
        QTest::newRow("relative export ignored") << QString() << "Exported"
                                                 << "Downloads";
        QTest::newRow("user-dirs names only the desktop")
            << "XDG_DESKTOP_DIR=\"$HOME/Desk\"" << QString() << "Downloads";
    }

    void DownloadFolderDefault()
    {
        QFETCH(QString, userDirsLine);
        QFETCH(QString, exported);
        QFETCH(QString, expected);
        const QString home = QDir::homePath();
        const QString userDirs =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs";
        const QByteArray savedExport = qgetenv("XDG_DOWNLOAD_DIR");
        qunsetenv("XDG_DOWNLOAD_DIR");
        if (!userDirsLine.isEmpty()) {
            QFile file(userDirs);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("# written by the test\n" + userDirsLine.toUtf8() + "\n");
        }
        if (!exported.isEmpty())
            qputenv("XDG_DOWNLOAD_DIR", QString(exported).replace("$HOME", home).toUtf8());

        const QString folder = DefaultDownloadFolder();
        const ClientSettings firstRun;
        const QString stored = ClientSettingsStore().value("DownloadLocation").toString();

        QFile::remove(userDirs);
        if (savedExport.isNull())
            qunsetenv("XDG_DOWNLOAD_DIR");
        else
            qputenv("XDG_DOWNLOAD_DIR", savedExport);
        const QString want = QDir::toNativeSeparators(home + "/" + expected);
        QCOMPARE(folder, want);
        QCOMPARE(firstRun.DownloadLocation, want);
        QCOMPARE(stored, want);
    }

    void FirstRunWritesEveryKey()
    {
        QFETCH(QVariant, installerLang);
        QFETCH(QString, loginLang);
        if (installerLang.isValid())
            ClientSettingsStore().setValue("InstallerLang", installerLang);

        const ClientSettings settings;
        QCOMPARE(settings.LoginLang, loginLang);
        QVERIFY(settings.RememberPassword);
        QVERIFY(!settings.EnableGpuDecoder);
        QVERIFY(!settings.AutoBalance);
        QCOMPARE(settings.ProxyIP, QString("0.0.0.0"));
        QCOMPARE(settings.MaxGpuDecoderNum, 16);
        QVERIFY(settings.WinGeometry.isNull());
        QCOMPARE(settings.DownloadLocation, DefaultDownloadFolder());
        const QJsonObject history = QJsonDocument::fromJson(settings.DownloadHistory.toUtf8()).object();
        QCOMPARE(history.value("maximum_id").toInt(-1), 0);
        QVERIFY(history.value("record_list").isArray() && history.value("record_list").toArray().isEmpty());

        const ClientSettingsStore store;
        const QStringList keys = AllKeys();
        QVERIFY(!keys.isEmpty());
        for (const QString& key : keys)
            QVERIFY2(store.contains(key), qPrintable(key));
        QCOMPARE(store.value("LoginLang").toString(), loginLang);
        QCOMPARE(store.value("InstallerLang"), installerLang);
    }

    void StoredEmptyLoginLangIsDerivedEachLoad()
    {
        ClientSettings().LoginLang; // first run
        ClientSettingsStore().setValue("LoginLang", QString());
        ClientSettingsStore().setValue("InstallerLang", "1036");
        QCOMPARE(ClientSettings().LoginLang, QString("fre"));
        QCOMPARE(ClientSettingsStore().value("LoginLang").toString(), QString());
        ClientSettingsStore().setValue("InstallerLang", "1049");
        QCOMPARE(ClientSettings().LoginLang, QString("rus"));
    }

    void EveryFieldSurvivesSaveAndLoad()
    {
        const ClientSettings settings = EveryFieldChanged();
        SaveClientSettings(settings);

        const ClientSettings loaded;
        QVERIFY(loaded == settings);
        QCOMPARE(ClientSettingsStore().value("DisplayZoom").toString(), QString("1.25"));
        QCOMPARE(ClientSettingsStore().value("WinGeometry").toString(), QString("-1280,10,1024,768"));
        QCOMPARE(GetDisplayZoom(), 1.25f);

        ClientSettings changed = loaded;
        changed.ShowHwLabel = false;
        QVERIFY(changed != loaded);
    }

    // The file a save writes, line by line: its keys and how each value is written. (The
    // store writes its keys sorted, whatever order they are set in.)
    void SavedFileHoldsEveryKeyAsWritten()
    {
        ClientSettings settings = EveryFieldChanged();
        settings.ProxyAuthPasswd.SetPlain(QString()); // a protected one differs on every save
        SaveClientSettings(settings);

        QFile file(ClientSettingsStore().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        const QStringList expected = {
            "[General]",
            "AlwaysAskDownloadLocation=true",
            "AutoBalance=true",
            "AutoLogin=true",
            "ClearDownload=true",
            "DebugConfig={\\\"a\\\":1}",
            "DisplayZoom=1.25",
            "DownloadHistory=\"{\\\"maximum_id\\\":3,\\\"record_list\\\":[]}\"",
            "DownloadLocation=/srv/downloads",
            "EnableGpuDecoder=true",
            "LoggingConfig={\\\"Enable\\\":false}",
            "LoginHistory=[]",
            "LoginLang=jpn",
            "LowestResolution=921600",
            "MaxGpuDecoderNum=4",
            "ProxyAuthEnabled=true",
            "ProxyAuthPasswd=",
            "ProxyAuthUserName=proxy",
            "ProxyIP=127.0.0.1",
            "ProxyPort=3128",
            "ProxyType=2",
            "RememberPassword=false",
            "ReplyBodyLimitMB=128",
            "RequestTimeLimitSec=120",
            "RunOnStartup=false",
            "ShowHwLabel=true",
            "TestUpdateServerUrl=https://update-test.ulvomark.com/tarnwatch/client/query",
            "UpdateServerUrl=https://update.ulvomark.com/tarnwatch/client/query",
            "UseTestUpdateServer=true",
            "WinGeometry=\"-1280,10,1024,768\"",
            "WinStates=2",
        };
        QCOMPARE(lines, expected);
    }

    void ProxyPasswordIsStoredProtected()
    {
        ClientSettings settings;
        settings.ProxyAuthPasswd.SetPlain("proxy-secret");
        SaveClientSettings(settings);
        const QString stored = ClientSettingsStore().value("ProxyAuthPasswd").toString();
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains("proxy-secret"));
        QVERIFY(!QByteArray::fromBase64(stored.toLatin1()).contains("proxy-secret"));
        QCOMPARE(ClientSettings().ProxyAuthPasswd.Plain(), QString("proxy-secret"));

        settings.ProxyAuthPasswd.SetPlain(QString());
        SaveClientSettings(settings);
        QCOMPARE(ClientSettingsStore().value("ProxyAuthPasswd").toString(), QString());
    }

    void UnprotectedProxyPasswordIsTakenAsItStands()
    {
        ClientSettings().LoginLang;
        ClientSettingsStore().setValue("ProxyAuthPasswd", "plain-old");
        ClientSettings settings;
        QCOMPARE(settings.ProxyAuthPasswd.Plain(), QString("plain-old"));
        SaveClientSettings(settings);
        const QString stored = ClientSettingsStore().value("ProxyAuthPasswd").toString();
        QVERIFY(stored != "plain-old");
        QCOMPARE(DecryptPassword(stored), QString("plain-old"));
    }

    void WinGeometryText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("plain") << "10,20,300,400" << QRect(10, 20, 300, 400);
        QTest::newRow("negative x on a left monitor") << "-1920,0,800,600" << QRect(-1920, 0, 800, 600);
        QTest::newRow("zero width is null") << "10,20,0,400" << QRect();
        QTest::newRow("zero height is null") << "10,20,300,0" << QRect();
        QTest::newRow("three parts is null") << "10,20,300" << QRect();
        QTest::newRow("five parts is null") << "1,2,3,4,5" << QRect();
        QTest::newRow("unparsable part counts zero") << "x,20,300,400" << QRect(0, 20, 300, 400);
        QTest::newRow("empty is null") << "" << QRect();
    }

    void WinGeometryText()
    {
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        const QRect parsed = StringToRect(text);
        QCOMPARE(parsed, rect);
        QCOMPARE(parsed.isNull(), rect.isNull());
        QCOMPARE(StringToRect(RectToString(parsed)), rect);
    }

    // A settings file edited by hand: every value is read through its key's kind and range.
    // One of another kind or out of range reads as the field's default and is logged once,
    // however often it is read.
    void HandEditedValueReadsWithinItsRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored"); // the text after "key=" in the file
        QTest::addColumn<QRect>("screens");     // the area the screens cover; null: none known
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("refused");
        const QRect none;
        const QRect fullHd(0, 0, 1920, 1080);
        const QVariant noRect = QRect();
        QTest::newRow("zoom 400") << "DisplayZoom" << QByteArray("400") << none << QVariant(0.0f) << true;
        QTest::newRow("zoom 100000") << "DisplayZoom" << QByteArray("100000") << none << QVariant(0.0f) << true;
        QTest::newRow("zoom 150 as a percentage")
            << "DisplayZoom" << QByteArray("150") << none << QVariant(0.0f) << true;
        QTest::newRow("zoom 1.3 not offered") << "DisplayZoom" << QByteArray("1.3") << none << QVariant(0.0f) << true;
        QTest::newRow("zoom 1.75 offered") << "DisplayZoom" << QByteArray("1.75") << none << QVariant(1.75f) << false;
        QTest::newRow("zoom as a list") << "DisplayZoom" << QByteArray("1.25,2") << none << QVariant(0.0f) << true;
        QTest::newRow("zoom of an unknown type") << "DisplayZoom" << kUnknownType << none << QVariant(0.0f) << true;
        QTest::newRow("auto login of an unknown type")
            << "AutoLogin" << kUnknownType << none << QVariant(false) << true;
        // Lists whose counts are past their bytes: decoded, they asked for all of memory.
        QTest::newRow("window states of a list past its bytes")
            << "WinStates" << QByteArray("@Variant(\\0\\0\\0\\vNoSuchType\\0)") << none << QVariant(0) << true;
        QTest::newRow("gpu decoders of a list named past its bytes")
            << "MaxGpuDecoderNum" << QByteArray("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\fQStringList\\0NoSuchType\\0)")
            << none << QVariant(16) << true;
        QTest::newRow("auto login true") << "AutoLogin" << QByteArray("true") << none << QVariant(true) << false;
        QTest::newRow("remember password as a word")
            << "RememberPassword" << QByteArray("no") << none << QVariant(true) << true;
        QTest::newRow("remember password 0")
            << "RememberPassword" << QByteArray("0") << none << QVariant(false) << false;
        QTest::newRow("geometry of 999,999,999 pixels")
            << "WinGeometry" << QByteArray("\"0,0,999999999,999999999\"") << none << noRect << true;
        QTest::newRow("geometry far off the origin")
            << "WinGeometry" << QByteArray("\"40000,0,1300,700\"") << none << noRect << true;
        QTest::newRow("geometry on a left monitor") << "WinGeometry" << QByteArray("\"-1920,0,1600,900\"") << none
                                                    << QVariant(QRect(-1920, 0, 1600, 900)) << false;
        QTest::newRow("geometry larger than the screens")
            << "WinGeometry" << QByteArray("\"0,0,2560,1440\"") << fullHd << noRect << true;
        QTest::newRow("geometry beside the screens")
            << "WinGeometry" << QByteArray("\"-1920,0,1600,900\"") << fullHd << noRect << true;
        QTest::newRow("geometry within the screens") << "WinGeometry" << QByteArray("\"100,50,1300,700\"") << fullHd
                                                     << QVariant(QRect(100, 50, 1300, 700)) << false;
        QTest::newRow("geometry as a list") << "WinGeometry" << QByteArray("10,20,1300,700") << none << noRect << true;
        QTest::newRow("geometry of three parts reads null")
            << "WinGeometry" << QByteArray("\"1,2,3\"") << none << noRect << false;
        QTest::newRow("geometry past the int range reads null")
            << "WinGeometry" << QByteArray("\"2147483000,0,2000,100\"") << none << noRect << false;
        QTest::newRow("gpu decoders 0") << "MaxGpuDecoderNum" << QByteArray("0") << none << QVariant(16) << true;
        QTest::newRow("gpu decoders 501") << "MaxGpuDecoderNum" << QByteArray("501") << none << QVariant(16) << true;
        QTest::newRow("gpu decoders 500") << "MaxGpuDecoderNum" << QByteArray("500") << none << QVariant(500) << false;
        QTest::newRow("gpu decoders of a rectangle type")
            << "MaxGpuDecoderNum" << QByteArray("@Rect(1 2 3 4)") << none << QVariant(16) << true;
        QTest::newRow("window states past the flags") << "WinStates" << QByteArray("16") << none << QVariant(0) << true;
        QTest::newRow("proxy type 3") << "ProxyType" << QByteArray("3") << none << QVariant(0) << true;
        QTest::newRow("proxy port past 16 bits kept")
            << "ProxyPort" << QByteArray("70000") << none << QVariant(70000) << false;
        QTest::newRow("proxy port no number") << "ProxyPort" << QByteArray("abc") << none << QVariant(0) << true;
        QTest::newRow("request time past a day")
            << "RequestTimeLimitSec" << QByteArray("100000") << none << QVariant(120) << true;
        QTest::newRow("download history past its bound")
            << "DownloadHistory"
            << "\"{\\\"maximum_id\\\":0,\\\"record_list\\\":[],\\\"x\\\":\\\"" +
                   QByteArray(kMaxDownloadHistoryChars, 'x') + "\\\"}\""
            << none << QVariant(R"({"maximum_id":0,"record_list":[]})") << true;
        QTest::newRow("login history as a list") << "LoginHistory" << QByteArray("a,b") << none << QVariant("") << true;
        QTest::newRow("proxy address too long")
            << "ProxyIP" << QByteArray(5000, 'x') << none << QVariant("0.0.0.0") << true;
        QTest::newRow("update address of a size type")
            << "UpdateServerUrl" << QByteArray("@Size(1 2)") << none
            << QVariant("https://update.ulvomark.com/tarnwatch/client/query") << true;
    }

    void HandEditedValueReadsWithinItsRange()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QFETCH(QRect, screens);
        QFETCH(QVariant, expected);
        QFETCH(bool, refused);
        SetSettingsScreenArea(screens);
        const auto forget = qScopeGuard([] { SetSettingsScreenArea(QRect()); });
        WriteSettingsFile(key.toUtf8() + "=" + stored + "\n");
        LogToTempFolder();

        const ClientSettings settings;
        QCOMPARE(FieldOf(settings, key), expected);
        QCOMPARE(settings.RefusedKeys.contains(key), refused);
        QCOMPARE(FieldOf(ClientSettings(), key), expected);
        const QString log = LogText();
        QCOMPARE(log.count(QStringLiteral("Setting \"%1\" refused").arg(key)), refused ? 1 : 0);
        // A text may be a secret: what it holds never reaches the log.
        QVERIFY2(!log.contains("xxxx"), qPrintable(log.left(300)));
    }

    // A value that could not be read stays in the file until somebody chooses another: a
    // first run's save, a save of other fields and the logger's own leave it alone.
    void RefusedValueStaysUntilChanged()
    {
        WriteSettingsFile("DisplayZoom=400\nMaxGpuDecoderNum=0\nWinGeometry=\"0,0,999999999,999999999\"\n"
                          "AutoLogin=" +
                              kUnknownType + "\n",
                          false);
        const ClientSettingsStore store;
        const auto storedText = [&store](const char* key) { return store.value(key).toString(); };
        // A value of an unknown type reads as no value: only the file shows it kept.
        const auto fileHolds = [&store](const QByteArray& line) {
            QFile file(store.fileName());
            return file.open(QIODevice::ReadOnly) && file.readAll().split('\n').contains(line);
        };

        ClientSettings firstRun; // writes every key it could read
        QCOMPARE(storedText("LoginLang"), QString("enu"));
        QCOMPARE(storedText("DisplayZoom"), QString("400"));
        firstRun.ShowHwLabel = true;
        SaveClientSettings(firstRun);
        QVERIFY(ClientSettings().ShowHwLabel);
        QCOMPARE(storedText("DisplayZoom"), QString("400"));
        QCOMPARE(storedText("MaxGpuDecoderNum"), QString("0"));
        QCOMPARE(storedText("WinGeometry"), QString("0,0,999999999,999999999"));
        QVERIFY(fileHolds("AutoLogin=" + kUnknownType));

        ClientSettings chosen;
        chosen.DisplayZoom = 1.5f;
        chosen.WinGeometry = QRect(10, 20, 1300, 700);
        SaveClientSettings(chosen);
        QCOMPARE(storedText("DisplayZoom"), QString("1.5"));
        QCOMPARE(storedText("WinGeometry"), QString("10,20,1300,700"));
        QCOMPARE(storedText("MaxGpuDecoderNum"), QString("0"));
        QVERIFY(fileHolds("AutoLogin=" + kUnknownType));
        QVERIFY(!ClientSettings().RefusedKeys.contains("DisplayZoom"));

        ClientSettings chosenLogin;
        chosenLogin.AutoLogin = true;
        SaveClientSettings(chosenLogin);
        QVERIFY(fileHolds("AutoLogin=true"));
        QVERIFY(ClientSettings().AutoLogin);
    }

    void NullRectIsWrittenAsZeros()
    {
        QCOMPARE(RectToString(QRect()), QString("0,0,0,0"));
        QCOMPARE(RectToString(QRect(5, 6, 0, 0)), QString("0,0,0,0"));
    }

    void InstallerLanguageTable_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("code");
        QTest::newRow("english") << "1033"
                                 << "enu";
        QTest::newRow("simplified chinese") << "2052"
                                            << "chs";
        QTest::newRow("traditional chinese") << "1028"
                                             << "cht";
        QTest::newRow("turkish") << "1055"
                                 << "trk";
        QTest::newRow("unknown") << "1032"
                                 << "";
        QTest::newRow("padded id is not looked up") << " 1033"
                                                    << "";
    }

    void InstallerLanguageTable()
    {
        QFETCH(QString, id);
        QFETCH(QString, code);
        QCOMPARE(InstallerLangToLoginLang(id), code);
    }

    void PasswordRoundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("ascii") << "hunter2"
                               << "hunter2";
        QTest::newRow("unicode") << QString::fromUtf8("pässwörd 密码") << QString::fromUtf8("pässwörd 密码");
        QTest::newRow("cut at first zero") << QString("abc") + QChar(0) + "def"
                                           << "abc";
    }

    void PasswordRoundTrip()
    {
        QFETCH(QString, plain);
        QFETCH(QString, expected);
        const QString protectedText = EncryptPassword(plain);
        QVERIFY(!protectedText.isEmpty());
        QCOMPARE(DecryptPassword(protectedText), expected);
        // A fresh nonce every time: equal passwords never look equal in the store.
        QVERIFY(EncryptPassword(plain) != protectedText);
        // Characters outside the alphabet are skipped, as stored values may carry them.
        QCOMPARE(DecryptPassword(protectedText.left(8) + "\n" + protectedText.mid(8)), expected);
    }

    void DamagedPasswordGivesEmptyAndLogs_data()
    {
        QTest::addColumn<QString>("stored");
        const QByteArray good = QByteArray::fromBase64(EncryptPassword("secret").toLatin1());
        auto flipped = [&good](int index) {
            QByteArray bad = good;
            bad[index] = char(bad[index] ^ 0x01);
            return QString::fromLatin1(bad.toBase64());
        };
        QTest::newRow("flipped ciphertext") << flipped(14);
        QTest::newRow("flipped tag") << flipped(good.size() - 1);
        QTest::newRow("flipped nonce") << flipped(3);
        QTest::newRow("other version") << flipped(0);
        QTest::newRow("truncated") << QString::fromLatin1(good.left(20).toBase64());
        QTest::newRow("plain base64 of the password") << QString::fromLatin1(QByteArray("secret").toBase64());
        QTest::newRow("not base64") << "%%%%";
    }

    void DamagedPasswordGivesEmptyAndLogs()
    {
        QFETCH(QString, stored);
        LogToTempFolder();
        QCOMPARE(DecryptPassword(stored), QString());
        QVERIFY(LogText().contains(QRegularExpression(
            "\\[TASKBAR\\]\\[LOG_ERROR\\] [^ ]+:\\d+:DecryptPassword\\(\\): Failed to decrypt password!\n")));
    }

    void EmptyTextDecryptsWithoutComplaint()
    {
        LogToTempFolder();
        QCOMPARE(DecryptPassword(QString()), QString());
        QVERIFY(!LogText().contains("Failed"));
    }

    void KeyFileIsPrivateToTheUser()
    {
        const QString keyFile = GetPasswordKeyFilePath();
        QFile::remove(keyFile);
        const QString protectedText = EncryptPassword("x");
        struct stat info
        {
        };
        QCOMPARE(::stat(QFile::encodeName(keyFile).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0600);
        QCOMPARE(qint64(info.st_size), qint64(32));
        // Apart from the settings it protects, in a folder closed to others.
        QVERIFY(QFileInfo(keyFile).absolutePath() != QFileInfo(ClientSettingsStore().fileName()).absolutePath());
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(keyFile).absolutePath()).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0700);

        // Data protected under a key that is gone (another account, a wiped profile)
        // does not come back.
        QVERIFY(QFile::remove(keyFile));
        LogToTempFolder();
        QCOMPARE(DecryptPassword(protectedText), QString());
        QVERIFY(LogText().contains("Failed to decrypt password!"));
    }

    void KeyringHoldsTheKeyWhenItAnswers()
    {
        QFile::remove(GetPasswordKeyFilePath());
        auto keyring = std::make_shared<MemoryKeyring>();
        SetPasswordKeyring(keyring);
        const auto restore = qScopeGuard([] { SetPasswordKeyring(nullptr); });
        const QString protectedText = EncryptPassword("in the keyring");
        QCOMPARE(keyring->Key.size(), 32);
        QVERIFY(!QFileInfo::exists(GetPasswordKeyFilePath()));
        QCOMPARE(DecryptPassword(protectedText), QStringLiteral("in the keyring"));
        // The stored form is the one the file-kept key gives: version, nonce, text, tag.
        const QByteArray blob = QByteArray::fromBase64(protectedText.toLatin1());
        QCOMPARE(blob.size(), 1 + 12 + 14 + 16);
        QCOMPARE(int(blob.at(0)), 1);
        QByteArray plain;
        QVERIFY(PasswordProtection::UnprotectWithKey(blob, keyring->Key, &plain));
    }

    void EarlierKeyIsCarriedOver_data()
    {
        QTest::addColumn<bool>("keyring");
        QTest::newRow("into the key file") << false;
        QTest::newRow("into the keyring") << true;
    }

    void EarlierKeyIsCarriedOver()
    {
        QFETCH(bool, keyring);
        QFile::remove(GetPasswordKeyFilePath());
        // A password saved by an earlier version, under the key beside the settings.
        const QString legacy = GetLegacyPasswordKeyFilePath();
        QFile::remove(legacy);
        const QByteArray oldKey = PasswordProtection::NewKey();
        {
            QVERIFY(QDir().mkpath(QFileInfo(legacy).absolutePath()));
            QFile file(legacy);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(file.write(oldKey), qint64(32));
        }
        QByteArray blob;
        QVERIFY(PasswordProtection::ProtectWithKey("saved before", oldKey, &blob));
        auto memory = std::make_shared<MemoryKeyring>();
        if (keyring)
            SetPasswordKeyring(memory);
        const auto restore = qScopeGuard([] { SetPasswordKeyring(nullptr); });
        QCOMPARE(DecryptPassword(QString::fromLatin1(blob.toBase64())), QStringLiteral("saved before"));
        QVERIFY(!QFileInfo::exists(legacy));
        QCOMPARE(QFileInfo::exists(GetPasswordKeyFilePath()), !keyring);
        QCOMPARE(memory->Key.size(), keyring ? 32 : 0);
        QCOMPARE(DecryptPassword(EncryptPassword("after")), QStringLiteral("after"));
    }

    // The settings hold protected passwords, tokens and the login history: like the
    // log and key files they are the user's alone, from the first write on.
    void SettingsFileIsPrivateToTheUser()
    {
        const QString path = ClientSettingsStore().fileName();
        QFile::remove(path);
        SaveClientSettings(ClientSettings());
        struct stat info
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0600);

        // A file left open to others by an earlier version is narrowed, and stays so.
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        {
            ClientSettingsStore store;
            store.setValue(QStringLiteral("AutoLogin"), true);
        }
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0600);
        QVERIFY(ClientSettings().AutoLogin);
    }

    void KeyFileReadableByOthersIsRefused()
    {
        const QString keyFile = GetPasswordKeyFilePath();
        QFile::remove(keyFile);
        const QString protectedText = EncryptPassword("x");
        QVERIFY(::chmod(QFile::encodeName(keyFile).constData(), 0644) == 0);
        LogToTempFolder();
        QCOMPARE(EncryptPassword("y"), QString());
        QCOMPARE(DecryptPassword(protectedText), QString());
        const QString log = LogText();
        QVERIFY(log.contains("[TASKBAR][LOG_ERROR]"));
        QVERIFY(log.contains("Failed to encrypt password!"));
        QVERIFY(log.contains("Failed to decrypt password!"));
        QFile::remove(keyFile);
    }

    void HistoryKeepsNewestFifty()
    {
        for (int i = 0; i < 51; ++i)
            AddLoginHistory(Entry(QString("10.0.0.%1").arg(i), 5000, "admin"));
        const QJsonArray history = GetLoginHistory();
        QCOMPARE(history.size(), kMaxLoginHistory);
        QCOMPARE(GetHistoryHost(history.first()), QString("10.0.0.50"));
        QCOMPARE(GetHistoryHost(history.last()), QString("10.0.0.1"));
        QVERIFY(FindLoginHistory("10.0.0.0", 5000, "admin").isNull());
        QVERIFY(!ClientSettings().LoginHistory.contains('\n'));
    }

    // A history edited to hold more entries is read as its newest 50.
    void HistoryBeyondFiftyReadsItsNewest()
    {
        QJsonArray history;
        for (int i = 0; i < 60; ++i)
            history.append(Entry(QString("10.0.1.%1").arg(i), 5000, "admin"));
        ClientSettings settings;
        settings.LoginHistory = QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact));
        SaveClientSettings(settings);
        const QJsonArray read = GetLoginHistory();
        QCOMPARE(read.size(), kMaxLoginHistory);
        QCOMPARE(GetHistoryHost(read.first()), QString("10.0.1.0"));
        QCOMPARE(GetHistoryHost(read.last()), QString("10.0.1.49"));
    }

    void SameLoginInOtherCaseLeavesOneEntry()
    {
        AddLoginHistory(Entry("nvr.example", 5000, "Admin", true));
        AddLoginHistory(Entry("other", 5000, "admin"));
        AddLoginHistory(Entry("NVR.Example", 5000, "ADMIN"));
        const QJsonArray history = GetLoginHistory();
        QCOMPARE(history.size(), 2);
        QCOMPARE(GetHistoryHost(history.first()), QString("NVR.Example"));
        QCOMPARE(GetHistoryUser(history.first()), QString("ADMIN"));
        // The newer login without a remembered password drops the older saved one.
        QVERIFY(!history.first().toObject().contains("Password"));
        QVERIFY(!LoginHistoryItem(history.first()).HasPassword);
    }

    void HistoryIdentity_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("same");
        QTest::newRow("exact") << "nvr" << 5001 << "admin" << true;
        QTest::newRow("host and user case") << "NVR" << 5001 << "ADMIN" << true;
        QTest::newRow("other port") << "nvr" << 5000 << "admin" << false;
        QTest::newRow("other user") << "nvr" << 5001 << "guest" << false;
        QTest::newRow("other host") << "nvr2" << 5001 << "admin" << false;
    }

    void HistoryIdentity()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(bool, same);
        QCOMPARE(IsSameLoginHistory(Entry("nvr", 5001, "admin"), host, port, user), same);
    }

    void HistoryDeleteAndRead()
    {
        AddLoginHistory(Entry("a", 1, "u", true));
        AddLoginHistory(Entry("b", 2, "u"));
        const LoginHistoryItem item(FindLoginHistory("A", 1, "U"));
        QCOMPARE(item.Host, QString("a"));
        QCOMPARE(item.Port, 1);
        QVERIFY(item.HasPassword);
        QCOMPARE(DecryptPassword(item.Password), QString("secret"));
        QCOMPARE(item.ServerName, QString("nvr"));

        DeleteLoginHistory("A", 1, "u");
        QCOMPARE(GetLoginHistory().size(), 1);
        DeleteAllLoginHistory();
        QVERIFY(GetLoginHistory().isEmpty());
        QCOMPARE(ClientSettings().LoginHistory, QString());
    }

    void HistoryThatIsNoArrayReadsEmpty_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("object") << R"({"Host":"a"})";
        QTest::newRow("malformed") << R"([{"Host":)";
        QTest::newRow("empty") << "";
    }

    void HistoryThatIsNoArrayReadsEmpty()
    {
        QFETCH(QString, stored);
        ClientSettings settings;
        settings.LoginHistory = stored;
        SaveClientSettings(settings);
        QVERIFY(GetLoginHistory().isEmpty());
        QVERIFY(FindLoginHistory("a", 0, "").isNull());
        const LoginHistoryItem empty{QJsonValue()};
        QCOMPARE(empty.Port, 0);
        QVERIFY(!empty.Https && !empty.HasPassword && empty.Host.isEmpty());
    }

    void ConfigDocuments()
    {
        ClientSettings settings;
        settings.LoggingConfig = R"({"Enable":true})";
        settings.DebugConfig = "not json";
        SaveClientSettings(settings);
        QVERIFY(GetLoggingConfig().object().value("Enable").toBool());
        QVERIFY(GetDebugConfig().isNull());
        settings.LoggingConfig.clear();
        SaveClientSettings(settings);
        QVERIFY(GetLoggingConfig().isNull());
    }

    void StartupEntryFollowsRunOnStartup()
    {
        const QString path = GetStartupShortcutPath();
        QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           "/autostart/Ulvomark Tarnwatch Client.desktop");
        ClientSettings settings;
        settings.RunOnStartup = true;
        SaveClientSettings(settings);
        QFile entry(path);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        entry.close();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nExec=\"" + QCoreApplication::applicationFilePath() + "\"\n"));

        settings.RunOnStartup = false;
        SaveClientSettings(settings);
        QVERIFY(!QFileInfo::exists(path));

        // Removed even when the user made it by hand.
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.close();
        SaveClientSettings(settings);
        QVERIFY(!QFileInfo::exists(path));
    }

    void PortableUnlessRecordedAsInstalled_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<bool>("portable");
        QTest::newRow("nothing recorded") << QString() << true;
        QTest::newRow("this executable recorded") << QCoreApplication::applicationFilePath() << false;
        QTest::newRow("another copy recorded") << "/opt/tarnwatch/tarnclient" << true;
    }

    void PortableUnlessRecordedAsInstalled()
    {
        QFETCH(QString, recorded);
        QFETCH(bool, portable);
        if (!recorded.isNull()) {
            QVERIFY(QDir().mkpath(QFileInfo(InstallRecordPath()).absolutePath()));
            QFile record(InstallRecordPath());
            QVERIFY(record.open(QIODevice::WriteOnly));
            record.write(recorded.toUtf8() + "\n");
        }
        QCOMPARE(IsPortableCopy(), portable);
    }

    void UrlSecretsMasked_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("masked");
        QTest::newRow("plain user and password") << "rtsp://admin:secret@10.0.0.1:554/live"
                                                 << "rtsp://admin:****@10.0.0.1:554/live";
        QTest::newRow("password holding @") << "rtsp://admin:p@ss@cam/live"
                                            << "rtsp://admin:****@cam/live";
        QTest::newRow("password holding /") << "http://admin:pa/ss@cam/live"
                                            << "http://admin:****@cam/live";
        QTest::newRow("password holding : and /") << "http://u:a:b/c@h:80/p"
                                                  << "http://u:****@h:80/p";
        QTest::newRow("user without password kept") << "http://user@h/p"
                                                    << "http://user@h/p";
        QTest::newRow("no user info") << "http://h:5000/webapi/entry.cgi"
                                      << "http://h:5000/webapi/entry.cgi";
        QTest::newRow("sid in query") << "http://h/p?_sid=abc&x=1"
                                      << "http://h/p?_sid=****&x=1";
        QTest::newRow("sid of any case and form") << "http://h/p?sid=a&_SID=b&SynoSid=c&side=d"
                                                  << "http://h/p?sid=****&_SID=****&SynoSid=****&side=d";
        QTest::newRow("password and token in query") << "http://h/p?user=u&password=p%40ss&token=t&passwd=q"
                                                     << "http://h/p?user=u&password=****&token=****&passwd=****";
        QTest::newRow("json text in query value kept unless secret")
            << "http://h/webapi/entry.cgi?api=%22A%22&passwd=%22x%22"
            << "http://h/webapi/entry.cgi?api=%22A%22&passwd=****";
        QTest::newRow("user info and query together") << "https://a:b@h/p?_sid=s"
                                                      << "https://a:****@h/p?_sid=****";
        QTest::newRow("password holding ?") << "http://admin:pa?ss@cam:80/live?x=1"
                                            << "http://admin:****@cam:80/live?x=1";
        QTest::newRow("password holding ? and #") << "rtsp://u:a?b#c@10.0.0.1/s"
                                                  << "rtsp://u:****@10.0.0.1/s";
        QTest::newRow("e-mail in query kept") << "http://h/p?mail=a@b.com&_sid=s"
                                              << "http://h/p?mail=a@b.com&_sid=****";
        QTest::newRow("json in query value") << "http://h/p?params={\"user\":\"u\",\"passwd\":\"x&y\"}&a=1"
                                             << "http://h/p?params={\"user\":\"u\",\"passwd\":\"****\"}&a=1";
        QTest::newRow("forwarded call's encoded json")
            << "http://h/webapi/"
               "entry.cgi?api=%22ULVO.Tarnwatch.CMS%22&webAPI=%7B%22api%22%3A%22A%22%2C%22passwd%22%3A%22p%40ss%22%7D"
            << "http://h/webapi/"
               "entry.cgi?api=%22ULVO.Tarnwatch.CMS%22&webAPI=%7B%22api%22%3A%22A%22%2C%22passwd%22%3A%22****%22%7D";
        QTest::newRow("sid in fragment") << "http://h/p#_sid=abc"
                                         << "http://h/p#_sid=****";
        QTest::newRow("sid in fragment after query") << "http://h/p?a=1#x&_sid=abc"
                                                     << "http://h/p?a=1#x&_sid=****";
        QTest::newRow("device token in query") << "http://h/auth.cgi?device_name=pc&device_id=tok"
                                               << "http://h/auth.cgi?device_name=pc&device_id=****";
        QTest::newRow("json text in a query value")
            << "http://h/webapi/entry.cgi?arrayJson=%22%5B%7B%5C%22pin%5C%22%3A%5C%221%5C%22%7D%5D%22&a=1"
            << "http://h/webapi/entry.cgi?arrayJson=%22%5B%7B%5C%22pin%5C%22%3A%5C%22****%5C%22%7D%5D%22&a=1";
        QTest::newRow("one-time password and pin in query")
            << "http://h/webapi/entry.cgi?api=%22A%22&otpCode=123456&pin=%2212%22"
            << "http://h/webapi/entry.cgi?api=%22A%22&otpCode=****&pin=****";
    }

    void UrlSecretsMasked()
    {
        QFETCH(QString, url);
        QFETCH(QString, masked);
        QCOMPARE(MaskUrlSecrets(url), masked);
    }

    void BodySecretsMasked_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("masked");
        QTest::newRow("json text member")
            << QByteArray(R"({"user":"u","passwd":"p1"})") << QByteArray(R"({"user":"u","passwd":"****"})");
        QTest::newRow("json with escaped quote in secret")
            << QByteArray("{\"password\":\"a\\\"b\",\"x\":1}") << QByteArray(R"({"password":"****","x":1})");
        QTest::newRow("json number and object secrets")
            << QByteArray(R"({"key":12345,"session":{"id":"s","n":[1,2]},"ok":true})")
            << QByteArray(R"({"key":****,"session":****,"ok":true})");
        QTest::newRow("nested sid") << QByteArray(R"({"data":{"sid":"abc","name":"n"}})")
                                    << QByteArray(R"({"data":{"sid":"****","name":"n"}})");
        QTest::newRow("spaces around colon")
            << QByteArray(R"({ "_sid" : "abc" })") << QByteArray(R"({ "_sid" : "****" })");
        QTest::newRow("cut json still masked")
            << QByteArray("{\"data\":{\"sid\":\"abc") << QByteArray("{\"data\":{\"sid\":\"****\"");
        QTest::newRow("form body") << QByteArray("api=%22A%22&passwd=%22p%22&account=%22u%22")
                                   << QByteArray("api=%22A%22&passwd=****&account=%22u%22");
        QTest::newRow("names that are no secret kept")
            << QByteArray(R"({"side":"l","sidebar":1})") << QByteArray(R"({"side":"l","sidebar":1})");
        QTest::newRow("device token") << QByteArray(R"({"data":{"sid":"s","did":"d1"}})")
                                      << QByteArray(R"({"data":{"sid":"****","did":"****"}})");
        QTest::newRow("user info inside a json value")
            << QByteArray("{\"url\":\"rtsp://admin:se@cret@10.0.0.1:554/live\",\"n\":1}")
            << QByteArray("{\"url\":\"rtsp://admin:****@10.0.0.1:554/live\",\"n\":1}");
        QTest::newRow("authorization member")
            << QByteArray(R"({"Authorization":"Basic YWRtaW46eA=="})") << QByteArray(R"({"Authorization":"****"})");
        QTest::newRow("authorization and cookie header lines")
            << QByteArray("GET / HTTP/1.1\r\nAuthorization: Digest username=\"u\", response=\"r\"\r\nCookie: id=s\r\n")
            << QByteArray("GET / HTTP/1.1\r\nAuthorization: ****\r\nCookie: ****\r\n");
        QTest::newRow("forwarded call in a form body")
            << QByteArray("api=%22ULVO.Tarnwatch.CMS%22&webAPI=%7B%22passwd%22%3A%22p%22%2C%22x%22%3A1%7D")
            << QByteArray("api=%22ULVO.Tarnwatch.CMS%22&webAPI=%7B%22passwd%22%3A%22****%22%2C%22x%22%3A1%7D");
        // Every credential, code and card member the apps send or read.
        QTest::newRow("cardholder pin") << QByteArray(R"({"name":"Ann","pin":"4711"})")
                                        << QByteArray(R"({"name":"Ann","pin":"****"})");
        QTest::newRow("cardholder card number")
            << QByteArray(R"({"card_num":"12345678"})") << QByteArray(R"({"card_num":"****"})");
        QTest::newRow("cardholder raw card data")
            << QByteArray(R"({"card_raw":"a1b2c3"})") << QByteArray(R"({"card_raw":"****"})");
        QTest::newRow("cardholder facility code")
            << QByteArray(R"({"facility_code":"42"})") << QByteArray(R"({"facility_code":"****"})");
        QTest::newRow("cardholder records of a list reply")
            << QByteArray(
                   R"({"data":{"cardholders":[{"id":1,"pin":"1","card_num":"2"},{"id":2,"card_raw":"ff","facility_code":7}]}})")
            << QByteArray(
                   R"({"data":{"cardholders":[{"id":1,"pin":"****","card_num":"****"},{"id":2,"card_raw":"****","facility_code":****}]}})");
        QTest::newRow("retrieved card scan")
            << QByteArray(R"({"success":true,"data":{"card_num":"99","card_raw":"0a"}})")
            << QByteArray(R"({"success":true,"data":{"card_num":"****","card_raw":"****"}})");
        QTest::newRow("cardholder import list")
            << QByteArray(R"({"importCardHdrList":[{"first_name":"A","last_name":"B","pin":"12","card_num":"34"}]})")
            << QByteArray(
                   R"({"importCardHdrList":[{"first_name":"A","last_name":"B","pin":"****","card_num":"****"}]})");
        QTest::newRow("cardholder import rows") << QByteArray(R"({"data":{"cardHolderData":[["A","B","12","34"]]}})")
                                                << QByteArray(R"({"data":{"cardHolderData":****}})");
        QTest::newRow("forwarded one-time password") << QByteArray(R"({"slavehbName":"n","otpCode":123456})")
                                                     << QByteArray(R"({"slavehbName":"n","otpCode":****})");
        QTest::newRow("archive source's device code")
            << QByteArray(R"({"hbSerial":"s1","didCode":"d"})") << QByteArray(R"({"hbSerial":"s1","didCode":"****"})");
        QTest::newRow("login history device id") << QByteArray(R"({"DeviceName":"pc","DeviceId":"tok"})")
                                                 << QByteArray(R"({"DeviceName":"pc","DeviceId":"****"})");
        QTest::newRow("mail server password nested")
            << QByteArray(R"({"smtp_auth":{"enable":true,"user":"u","pass":"p"},"smtp_oauth":{"refresh_token":"r"}})")
            << QByteArray(
                   R"({"smtp_auth":{"enable":true,"user":"u","pass":"****"},"smtp_oauth":{"refresh_token":"****"}})");
        QTest::newRow("anonymous device token")
            << QByteArray(R"({"deviceToken":"t"})") << QByteArray(R"({"deviceToken":"****"})");
        QTest::newRow("cardholder pin in a form body")
            << QByteArray("id=3&pin=%224711%22&card_num=%2212%22") << QByteArray("id=3&pin=****&card_num=****");
        QTest::newRow("cardholder save forwarded, encoded")
            << QByteArray("webAPI=%7B%22pin%22%3A%2212%22%2C%22id%22%3A1%7D")
            << QByteArray("webAPI=%7B%22pin%22%3A%22****%22%2C%22id%22%3A1%7D");
        // Cardholder adds and edits and door controller saves send their records as one JSON
        // text in a string member ("arrayJson"): its secrets are masked inside that text.
        QTest::newRow("json text in a json member")
            << QByteArray("{\"arrayJson\":\"[{\\\"pin\\\":\\\"1234\\\",\\\"card_num\\\":\\\"5678\\\"}]\"}")
            << QByteArray("{\"arrayJson\":\"[{\\\"pin\\\":\\\"****\\\",\\\"card_num\\\":\\\"****\\\"}]\"}");
        QTest::newRow("quoted json text as a form value")
            << QByteArray("arrayJson=\"[{\\\"host\\\":\\\"h\\\",\\\"password\\\":\\\"s3cret\\\"}]\"&x=1")
            << QByteArray("arrayJson=\"[{\\\"host\\\":\\\"h\\\",\\\"password\\\":\\\"****\\\"}]\"&x=1");
        QTest::newRow("quoted json text as a form value, encoded")
            << QByteArray("arrayJson=%22%5B%7B%5C%22pin%5C%22%3A%5C%221234%5C%22%7D%5D%22")
            << QByteArray("arrayJson=%22%5B%7B%5C%22pin%5C%22%3A%5C%22****%5C%22%7D%5D%22");
        QTest::newRow("json text in a forwarded call, encoded")
            << QByteArray(
                   "api=%22ULVO.Tarnwatch.CMS%22&hbId=2&webAPI=%7B%22api%22%3A%22ULVO.Tarnwatch.AxisAcsCtrler%22%2C%"
                   "22arrayJson%22%3A%22%5B%7B%5C%22host%5C%22%3A%5C%2210.0.0.9%5C%22%2C%5C%22password%5C%22%3A%5C%"
                   "22s3cret%5C%22%2C%5C%22username%5C%22%3A%5C%22root%5C%22%7D%5D%22%2C%22method%22%3A%22Save%22%"
                   "2C%22version%22%3A1%7D")
            << QByteArray(
                   "api=%22ULVO.Tarnwatch.CMS%22&hbId=2&webAPI=%7B%22api%22%3A%22ULVO.Tarnwatch.AxisAcsCtrler%22%2C%"
                   "22arrayJson%22%3A%22%5B%7B%5C%22host%5C%22%3A%5C%2210.0.0.9%5C%22%2C%5C%22password%5C%22%3A%5C%"
                   "22****%5C%22%2C%5C%22username%5C%22%3A%5C%22root%5C%22%7D%5D%22%2C%22method%22%3A%22Save%22%"
                   "2C%22version%22%3A1%7D");
        QTest::newRow("json text in a json text")
            << QByteArray(
                   "{\"webAPI\":\"{\\\"arrayJson\\\":\\\"[{\\\\\\\"card_raw\\\\\\\":\\\\\\\"ff01\\\\\\\"}]\\\"}\"}")
            << QByteArray(
                   "{\"webAPI\":\"{\\\"arrayJson\\\":\\\"[{\\\\\\\"card_raw\\\\\\\":\\\\\\\"****\\\\\\\"}]\\\"}\"}");
        QTest::newRow("escapes of a masked json text kept")
            << QByteArray("{\"arrayJson\":\"[{\\\"name\\\":\\\"Jos\\\\u00e9\\\\n\\\\\\\"J\\\\\\\"\\\",\\\"facility_"
                          "code\\\":42}]\"}")
            << QByteArray("{\"arrayJson\":\"[{\\\"name\\\":\\\"Jos\\\\u00e9\\\\n\\\\\\\"J\\\\\\\"\\\",\\\"facility_"
                          "code\\\":****}]\"}");
        QTest::newRow("cut json text still masked") << QByteArray("{\"arrayJson\":\"[{\\\"pin\\\":\\\"12")
                                                    << QByteArray("{\"arrayJson\":\"[{\\\"pin\\\":\\\"****\\\"");
        QTest::newRow("json text without secrets kept")
            << QByteArray("{\"content\":\"{\\\"camlist\\\":[1,2],\\\"pinned\\\":\\\"a "
                          "\\\\\\\"b\\\\\\\"\\\"}\",\"note\":\"say \\\"hi\\\"\"}")
            << QByteArray("{\"content\":\"{\\\"camlist\\\":[1,2],\\\"pinned\\\":\\\"a "
                          "\\\\\\\"b\\\\\\\"\\\"}\",\"note\":\"say \\\"hi\\\"\"}");
        // Shapes that a forwarded call or another producer may write.
        QTest::newRow("form value with + for blanks")
            << QByteArray("api=%22A%22&webAPI=%7B%22passwd%22+%3A+%22p%22%2C%22x%22%3A1%7D")
            << QByteArray("api=%22A%22&webAPI=%7B%22passwd%22+%3A+%22****%22%2C%22x%22%3A1%7D");
        QTest::newRow("form value with + for blanks, no secret kept")
            << QByteArray("name=Front+door&note=%7B%22a%22+%3A+1%7D")
            << QByteArray("name=Front+door&note=%7B%22a%22+%3A+1%7D");
        QTest::newRow("name written with \\u escapes") << QByteArray("{\"user\":\"u\",\"\\u0070asswd\":\"p1\"}")
                                                       << QByteArray("{\"user\":\"u\",\"\\u0070asswd\":\"****\"}");
        QTest::newRow("\\u escaped names in a json text")
            << QByteArray("{\"arrayJson\":\"[{\\\"\\\\u0070in\\\":\\\"1234\\\"}]\"}")
            << QByteArray("{\"arrayJson\":\"[{\\\"\\\\u0070in\\\":\\\"****\\\"}]\"}");
        QTest::newRow("\\u escaped quotes in a json text")
            << QByteArray("{\"webAPI\":\"{\\u0022passwd\\u0022:\\u0022p1\\u0022,\\u0022x\\u0022:1}\"}")
            << QByteArray("{\"webAPI\":\"{\\\"passwd\\\":\\\"****\\\",\\\"x\\\":1}\"}");
        QTest::newRow("percent-encoded json in a json member")
            << QByteArray(R"({"api":"A","webAPI":"%7B%22passwd%22%3A%22p1%22%2C%22x%22%3A1%7D"})")
            << QByteArray(R"({"api":"A","webAPI":"%7B%22passwd%22%3A%22****%22%2C%22x%22%3A1%7D"})");
        QTest::newRow("percent-encoded text without secrets in a json member kept")
            << QByteArray(R"({"path":"a%20b%2Fc","share":"50% off"})")
            << QByteArray(R"({"path":"a%20b%2Fc","share":"50% off"})");
        QTest::newRow("doubly percent-encoded value")
            << QByteArray("webAPI=%257B%2522passwd%2522%253A%2522p1%2522%257D&x=1")
            << QByteArray("webAPI=%257B%2522passwd%2522%253A%2522****%2522%257D&x=1");
        QTest::newRow("doubly percent-encoded pair")
            << QByteArray("q=user%253Du%2526token%253Dt1") << QByteArray("q=user%253Du%2526token%253D****");
        QTest::newRow("codes and pin settings that are no secret kept")
            << QByteArray(
                   R"({"error":{"code":105,"errors":{"loginCode":404}},"min_pin_length":4,"enable_pin_range":true,"pined":1,"pinNumber":1})")
            << QByteArray(
                   R"({"error":{"code":105,"errors":{"loginCode":404}},"min_pin_length":4,"enable_pin_range":true,"pined":1,"pinNumber":1})");
    }

    void BodySecretsMasked()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, masked);
        QCOMPARE(MaskBodyForLog(body), masked);
    }

    void LongBodyIsCut()
    {
        const QByteArray body = "{\"data\":\"" + QByteArray(100000, 'x') + "\"}";
        const QByteArray shown = MaskBodyForLog(body);
        QVERIFY(shown.size() < kLogBodyBytes + 64);
        QVERIFY(shown.endsWith("...(100011 bytes)"));
    }

    void QuotedValuesStayOneString_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain name") << "ULVO.Tarnwatch.Camera"
                                    << "\"ULVO.Tarnwatch.Camera\"";
        QTest::newRow("quote inside") << "a\",\"x\":\"1"
                                      << "\"a\\\",\\\"x\\\":\\\"1\"";
        QTest::newRow("backslash") << "C:\\dir"
                                   << "\"C:\\\\dir\"";
        QTest::newRow("new line") << "a\nb"
                                  << "\"a\\nb\"";
        QTest::newRow("non-ASCII kept") << QString::fromUtf8("攝影機") << QString::fromUtf8("\"攝影機\"");
        QTest::newRow("empty") << ""
                               << "\"\"";
        QTest::newRow("every printable ASCII") << " !#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~"
                                               << "\" !#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~\"";
        QTest::newRow("control and delete")
            << QStringLiteral("a\x01\x1f\x7f") << QStringLiteral("\"a\\u0001\\u001f\x7f\"");
    }

    void QuotedValuesStayOneString()
    {
        QFETCH(QString, value);
        QFETCH(QString, quoted);
        const QString text = QuoteWebApiValue(value);
        QCOMPARE(text, quoted);
        // The server reads the quoted text as JSON: one string, the value itself.
        const QJsonDocument doc = QJsonDocument::fromJson(("[" + text + "]").toUtf8());
        QVERIFY(doc.isArray());
        QCOMPARE(doc.array().size(), 1);
        QCOMPARE(doc.array().at(0).toString(), value);
    }

    void DisplayTextsCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("shown");
        const QString smile = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("short text kept") << "Gate" << 8 << "Gate";
        QTest::newRow("text at the limit kept") << "Entrance" << 8 << "Entrance";
        QTest::newRow("longer text cut with an ellipsis") << "Entrance hall" << 8 << QString::fromUtf8("Entranc…");
        QTest::newRow("surrogate pair never split")
            << QStringLiteral("Cam") + smile + QStringLiteral("xyz") << 5 << QString::fromUtf8("Cam…");
        QTest::newRow("surrogate pair kept whole before the cut")
            << QStringLiteral("Ca") + smile + QStringLiteral("xyz") << 5
            << QStringLiteral("Ca") + smile + QString::fromUtf8("…");
        QTest::newRow("combining mark stays with its letter")
            << QString::fromUtf8("Cafe\u0301 du parc") << 5 << QString::fromUtf8("Caf…");
        QTest::newRow("empty kept") << "" << 4 << "";
    }

    void DisplayTextsCut()
    {
        QFETCH(QString, text);
        QFETCH(int, maxChars);
        QFETCH(QString, shown);
        QCOMPARE(CutDisplayText(text, maxChars, nullptr), shown);
        QCOMPARE(CutDisplayText(text.toStdString(), maxChars, nullptr), shown);
    }

    void MegabyteTextCutFromUtf8_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<int>("unitChars");
        QTest::newRow("ascii") << QByteArray("n") << 1;
        QTest::newRow("two-byte letters") << QByteArray("\xc3\xa9") << 1;
        QTest::newRow("four-byte signs") << QByteArray("\xf0\x9f\x98\x80") << 2;
    }

    void MegabyteTextCutFromUtf8()
    {
        QFETCH(QByteArray, unit);
        QFETCH(int, unitChars);
        const std::string name = QByteArray(unit).repeated(10 * 1024 * 1024 / unit.size()).toStdString();
        const QString shown = CutDisplayText(name, kDisplayNameChars, nullptr);
        QVERIFY(shown.size() <= kDisplayNameChars);
        QVERIFY(shown.size() > kDisplayNameChars - unitChars - 1);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QCOMPARE(shown.left(shown.size() - 1), QString::fromUtf8(unit).repeated((shown.size() - 1) / unitChars));
    }

    void CutsOfOneReplyLoggedOnce()
    {
        UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_WARN);
        const QString name(5000, QLatin1Char('x'));
        CutDisplayText(name, kDisplayNameChars, "camera name");
        CutDisplayText(name + name, kDisplayNameChars, "camera name");
        CutDisplayText(QStringLiteral("short"), kDisplayNameChars, "camera name");
        CutDisplayText(name, kDisplayNameChars, nullptr);
        QCoreApplication::processEvents();
        CutDisplayText(name, kDisplayDescriptionChars, "log description");
        QCoreApplication::processEvents();
        const QString text = log.Text();
        QCOMPARE(text.count(QStringLiteral("display text(s) of a server reply")), 2);
        QVERIFY2(
            text.contains(QStringLiteral("Cut 2 display text(s) of a server reply to what a window shows: the first "
                                         "a camera name, the longest 10000 long, kept to 1024 characters")),
            qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Cut 1 display text(s)")));
        QVERIFY(text.contains(QStringLiteral("the first a log description")));
    }

    void WebApiUrlLoggedWithoutSecrets()
    {
        UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG);
        const QString url = MakeWebApiUrl("ULVO.Tarnwatch.Camera", "GetLiveViewPath", 9, 0,
                                          {{"_sid", "s3cr3tSession"}, {"idList", "5"}}, {}, false);
        QVERIFY(url.contains("s3cr3tSession")); // the peer still gets it
        const QString text = log.Text();
        QVERIFY(text.contains("WebApiUrl: ["));
        QVERIFY(!text.contains("s3cr3tSession"));
    }
};

QTEST_GUILESS_MAIN(TestUtils)
#include "TestUtils.moc"
