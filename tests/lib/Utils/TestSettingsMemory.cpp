// The client settings in memory: the file read once and once per save, readers that run no
// event, the protected password unprotected only where it is used, every declared setting at
// both ends of its range, and a settings file that is too large, or a folder, left alone.
#include <QtTest>
#include <QCryptographicHash>
#include <QDateTime>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>

#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "lib/Utils/LoginHistory.h"
#include "lib/Utils/UlvoSettingsReader.h"
#include "platform/PasswordKeyring.h"

namespace {
// A keyring that answers from memory and counts how often it is asked.
struct CountingKeyring : PasswordKeyring
{
    Result Read(QByteArray* key) override
    {
        ++Reads;
        *key = Key;
        return Key.isEmpty() ? Result::NotFound : Result::Found;
    }
    bool Write(const QByteArray& key) override
    {
        Key = key;
        return true;
    }
    QByteArray Key;
    int Reads = 0;
};

QString SettingsPath()
{
    return ClientSettingsFilePath();
}

// Writes the settings file as a user would by hand, then has the settings in memory read it
// at their next reader, as at a start.
void WriteSettingsFile(const QByteArray& text)
{
    static int writes = 0;
    QFile file(SettingsPath());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++writes), QFileDevice::FileModificationTime));
    file.close();
    ForgetClientSettings();
}

// What the file is: its size, its time and the digest of its first and last megabyte.
QByteArray FileState(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("none");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(file.read(1 << 20));
    if (file.size() > (2 << 20) && file.seek(file.size() - (1 << 20)))
        hash.addData(file.read(1 << 20));
    return QByteArray::number(file.size()) + ' ' +
           QByteArray::number(QFileInfo(path).lastModified().toMSecsSinceEpoch()) + ' ' + hash.result().toHex();
}

// An object whose posted event deletes it: a reader that ran the events of its thread
// would delete it under its caller.
class DeletedByItsEvent : public QObject
{
public:
    static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 77);

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == kType) {
            delete this;
            return true;
        }
        return QObject::event(e);
    }
};
} // namespace

class TestSettingsMemory : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QFile::remove(SettingsPath());
        QDir(SettingsPath()).removeRecursively();
        ForgetClientSettings();
    }

    void cleanupTestCase()
    {
        QDir(SettingsPath()).removeRecursively();
        QFile::remove(SettingsPath());
        ForgetClientSettings();
    }

    // However many readers, the file is opened once at start (a first run writes its keys in
    // that opening) and once by each save that changes something.
    void FileOpenedOnceAtStartAndOncePerSave()
    {
        const int before = SettingsFileOpenings();
        for (int i = 0; i < 50; ++i) {
            const ClientSettings copy;
            QCOMPARE(copy.LoginLang, QStringLiteral("enu"));
            QVERIFY(!CurrentClientSettings()->AutoLogin);
            QVERIFY(GetLoginHistory().isEmpty());
            QCOMPARE(GetDisplayZoom(), 0.0f);
            QVERIFY(ReadSettingText(QStringLiteral("HopwireGlobalHost"), kMaxSettingTextChars).isEmpty());
        }
        QCOMPARE(SettingsFileOpenings(), before + 1);
        QVERIFY(QFileInfo::exists(SettingsPath()));

        ClientSettings changed;
        changed.ShowHwLabel = true;
        SaveClientSettings(changed);
        QCOMPARE(SettingsFileOpenings(), before + 2);
        SaveClientSettings(changed); // nothing changed: not opened
        QCOMPARE(SettingsFileOpenings(), before + 2);
        QVERIFY(CurrentClientSettings()->ShowHwLabel);
        QCOMPARE(ClientSettingsStore().value(QStringLiteral("ShowHwLabel")).toBool(), true);
    }

    // A save writes only the keys it changed: another client of the same home keeps its own.
    void SaveKeepsAnotherClientsChanges()
    {
        QVERIFY(!CurrentClientSettings()->AutoLogin);
        {
            // Another process writes the file behind this one's back.
            QSettings other(SettingsPath(), QSettings::IniFormat);
            other.setValue(QStringLiteral("AutoLogin"), true);
        }
        ClientSettings mine;
        mine.ClearDownload = true;
        QSignalSpy changed(ClientSettingsNotifier::Instance(), &ClientSettingsNotifier::SigClientSettingsChanged);
        SaveClientSettings(mine);
        QCOMPARE(changed.count(), 1);
        QSettings stored(SettingsPath(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("AutoLogin")).toBool(), true);
        QCOMPARE(stored.value(QStringLiteral("ClearDownload")).toBool(), true);
        // And the settings in memory now hold both.
        QVERIFY(CurrentClientSettings()->AutoLogin);
        QVERIFY(CurrentClientSettings()->ClearDownload);
    }

    // No reader, nor the password behind the desktop's keyring, runs an event of its thread:
    // an event posted before it that deletes its caller is delivered only after it.
    void SettingsReaderRunsNoOtherEvent()
    {
        SetPasswordKeyring(nullptr);
        ClientSettings withPassword;
        withPassword.ProxyAuthPasswd.SetPlain(QStringLiteral("proxy-secret"));
        SaveClientSettings(withPassword);
        ForgetClientSettings();

        const QPointer<QObject> caller(new DeletedByItsEvent);
        QCoreApplication::postEvent(caller.data(), new QEvent(DeletedByItsEvent::kType));
        const ClientSettings copy;
        QCOMPARE(copy.ProxyAuthPasswd.Plain(), QStringLiteral("proxy-secret"));
        QCOMPARE(DecryptPassword(EncryptPassword(QStringLiteral("again"))), QStringLiteral("again"));
        ClientSettings changed = copy;
        changed.AutoLogin = true;
        SaveClientSettings(changed);
        QVERIFY(!GetLoggingConfig().isObject());
        QVERIFY(caller);
        QTRY_VERIFY(!caller);
    }

    // A stored proxy password is unprotected where it is used, once, not for every record.
    void ProxyPasswordUnprotectedOnlyWhereUsed()
    {
        auto keyring = std::make_shared<CountingKeyring>();
        SetPasswordKeyring(keyring);
        const auto restore = qScopeGuard([] { SetPasswordKeyring(nullptr); });
        WriteSettingsFile("[General]\nLoginLang=enu\nProxyAuthPasswd=" +
                          EncryptPassword(QStringLiteral("proxy-secret")).toLatin1() + "\n");
        // The keyring as at a start, asked afresh: its answer is kept for a run.
        SetPasswordKeyring(keyring);
        keyring->Reads = 0;

        for (int i = 0; i < 20; ++i) {
            ClientSettings copy;
            copy.WinStates = i % 2;
            SaveClientSettings(copy);
        }
        QCOMPARE(keyring->Reads, 0);
        QCOMPARE(CurrentClientSettings()->ProxyAuthPasswd.Plain(), QStringLiteral("proxy-secret"));
        const int reads = keyring->Reads;
        QVERIFY(reads > 0);
        QCOMPARE(ClientSettings().ProxyAuthPasswd.Plain(), QStringLiteral("proxy-secret"));
        QCOMPARE(keyring->Reads, reads);
        const QString stored = ClientSettingsStore().value(QStringLiteral("ProxyAuthPasswd")).toString();
        QVERIFY(!stored.isEmpty() && !stored.contains(QStringLiteral("proxy-secret")));
    }

    // Every declared whole number and text, at both ends of its range and one past each.
    void EverySettingAtBothEndsOfItsRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("refused");
        using Kind = ClientSettingDeclaration::Kind;
        for (const ClientSettingDeclaration& d : ClientSettingDeclarations()) {
            const QByteArray name = d.key.toUtf8();
            if (d.kind == Kind::Int) {
                QTest::newRow(QByteArray(name + " at its lowest").constData())
                    << d.key << QByteArray::number(d.lowest) << false;
                QTest::newRow(QByteArray(name + " at its highest").constData())
                    << d.key << QByteArray::number(d.highest) << false;
                QTest::newRow(QByteArray(name + " below its lowest").constData())
                    << d.key << QByteArray::number(qint64(d.lowest) - 1) << true;
                QTest::newRow(QByteArray(name + " above its highest").constData())
                    << d.key << QByteArray::number(qint64(d.highest) + 1) << true;
            } else if (d.kind == Kind::Text || d.kind == Kind::Secret) {
                QTest::newRow(QByteArray(name + " at its longest").constData())
                    << d.key << QByteArray(d.highest, 'x') << false;
                QTest::newRow(QByteArray(name + " past its longest").constData())
                    << d.key << QByteArray(d.highest + 1, 'x') << true;
            }
        }
    }

    void EverySettingAtBothEndsOfItsRange()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QFETCH(bool, refused);
        WriteSettingsFile("[General]\nLoginLang=enu\n" + key.toUtf8() + "=" + stored + "\n");
        const ClientSettings settings;
        QCOMPARE(settings.RefusedKeys.contains(key), refused);
        const QVariant field = ClientSettingValue(settings, key);
        const bool secret = key == QLatin1String("ProxyAuthPasswd");
        if (secret)
            QCOMPARE(settings.ProxyAuthPasswd.Plain().size(), refused ? 0 : stored.size());
        else if (!refused)
            QCOMPARE(field.toString().toUtf8(), stored);
        else
            QCOMPARE(field, ClientSettingValue(ClientSettingsFromValues(SettingValues(), QString()), key));
        // The value stays in the file through a save of another key (an old plain-text
        // password excepted: that save stores it protected).
        ClientSettings other = settings;
        other.ShowHwLabel = !other.ShowHwLabel;
        SaveClientSettings(other);
        if (!secret || refused)
            QCOMPARE(QSettings(SettingsPath(), QSettings::IniFormat).value(key).toByteArray(), stored);
    }

    // A file past the bound (a key of 200 MB, a file of 1 GB; sparse here) is not read: the
    // client runs on the defaults, tells it once with the file's path, and never writes the
    // file, whatever it saves.
    void OversizedFileIsLeftAlone_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("just past the bound") << kMaxSettingsFileBytes + 1;
        QTest::newRow("a key of 200 MB") << (qint64(200) << 20);
        QTest::newRow("a file of 1 GB") << (qint64(1) << 30);
    }

    void OversizedFileIsLeftAlone()
    {
        QFETCH(qint64, size);
        WriteSettingsFile("[General]\nLoginLang=jpn\nAutoLogin=true\nJunk=");
        QVERIFY(QFile::resize(SettingsPath(), size));
        const QByteArray before = FileState(SettingsPath());
        QSignalSpy told(ClientSettingsNotifier::Instance(), &ClientSettingsNotifier::SigSettingsFileProblem);
        const int openings = SettingsFileOpenings();

        const ClientSettings settings;
        QCOMPARE(settings.LoginLang, QStringLiteral("enu"));
        QVERIFY(!settings.AutoLogin);
        QCOMPARE(told.count(), 1);
        QVERIFY2(told.first().first().toString().contains(SettingsPath()), qPrintable(told.first().first().toString()));
        QCOMPARE(SettingsFileProblem(), told.first().first().toString());

        ClientSettings changed = settings;
        changed.AutoLogin = true;
        changed.LoginHistory = QStringLiteral("[]");
        SaveClientSettings(changed);
        QVERIFY(CurrentClientSettings()->AutoLogin); // for this run
        QVERIFY(!StoreSettingValue(QStringLiteral("HopwireGlobalHost"), QStringLiteral("relay.example")));
        QCOMPARE(ReadSettingText(QStringLiteral("HopwireGlobalHost"), kMaxSettingTextChars),
                 QStringLiteral("relay.example"));
        AddLoginHistory(QJsonObject{{"Host", "nvr"}, {"Port", 5000}, {"User", "admin"}});
        ClearAllClientSettings();
        QCOMPARE(told.count(), 1);
        QCOMPARE(SettingsFileOpenings(), openings);
        QCOMPARE(FileState(SettingsPath()), before);
        QFile::remove(SettingsPath());
    }

    // A folder where the file belongs: the defaults, told once with the path, no crash.
    void FolderInPlaceOfTheFileIsTold()
    {
        QVERIFY(QDir().mkpath(SettingsPath()));
        QSignalSpy told(ClientSettingsNotifier::Instance(), &ClientSettingsNotifier::SigSettingsFileProblem);
        const ClientSettings settings;
        QCOMPARE(settings.LoginLang, QStringLiteral("enu"));
        ClientSettings changed = settings;
        changed.AutoLogin = true;
        SaveClientSettings(changed);
        QVERIFY(CurrentClientSettings()->AutoLogin);
        QCOMPARE(told.count(), 1);
        QVERIFY(told.first().first().toString().contains(SettingsPath()));
        QVERIFY(QFileInfo(SettingsPath()).isDir());
    }

    // A file that another program replaced by a large one after the start: the next save
    // leaves it alone and tells it.
    void FileGrownPastTheBoundIsNotWritten()
    {
        ClientSettings settings;
        QVERIFY(QFile::resize(SettingsPath(), kMaxSettingsFileBytes + 1));
        const QByteArray before = FileState(SettingsPath());
        QSignalSpy told(ClientSettingsNotifier::Instance(), &ClientSettingsNotifier::SigSettingsFileProblem);
        settings.AutoLogin = true;
        SaveClientSettings(settings);
        QCOMPARE(told.count(), 1);
        QCOMPARE(FileState(SettingsPath()), before);
        QVERIFY(CurrentClientSettings()->AutoLogin);
    }
};

QTEST_GUILESS_MAIN(TestSettingsMemory)
#include "TestSettingsMemory.moc"
