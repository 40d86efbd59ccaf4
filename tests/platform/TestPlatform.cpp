/*
 * Exercises the platform helpers for networking, password protection, autostart, install records,
 * memory and hardware video in one process, mostly against the real system. Qt Test calls the
 * private slots in the order they are declared, and a slot whose name ends in _data fills the
 * table from which its namesake fetches one row per run. Several helpers keep process-wide state,
 * so tests clear the failure flag, address provider, environment variable, keyring or translator
 * they set. The video device stays once it has been created, so the test that expects no instance
 * has to come before the one that needs a device. The file system tests work in temporary
 * directories or below XDG_CONFIG_HOME.
 */
#include <QtTest>
#include "lib/Text/TextKeyTable.h"
#include "platform/D3d9Device.h"
#include "platform/InstallInfo.h"
#include "platform/NetworkInterfaces.h"
#include "platform/NetworkStartup.h"
#include "platform/SystemProxy.h"
#include "platform/UdtStartup.h"
#include "platform/PasswordKeyring.h"
#include "platform/PasswordProtection.h"
#include "platform/ProcessMemory.h"
#include "platform/StartupEntry.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QTranslator>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {
// Answers the "undetectable" key in English, as the language files do once loaded.
class EnglishUndetectable : public QTranslator
{
public:
    // The null string returned for other keys means "no translation" to Qt, which then goes on to
    // the next translator and at last to the source text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "global") == 0 && qstrcmp(sourceText, "hardware_undetectable") == 0)
            return QStringLiteral("Undetectable");
        return QString();
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator() sends no
    // LanguageChange event for an empty one.
    bool isEmpty() const override { return false; }
};

// A keyring that answers once it is let, counting its reads and noting the threads they ran on.
struct GatedKeyring : PasswordKeyring
{
    // The read is counted before the wait, so Reads tells how many reads were begun, not how many
    // were answered.
    Result Read(QByteArray* key) override
    {
        ++Reads;
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ReadOnMainThread = true;
        // The wait ends after ten seconds even without a permit, so a test that forgets to open
        // the gate fails late instead of hanging.
        Gate.tryAcquire(1, 10000);
        *key = Key;
        // An empty Key stands for a keyring that holds nothing, which lets one class play both
        // answers.
        return Key.isEmpty() ? Result::NotFound : Result::Found;
    }
    bool Write(const QByteArray& key) override
    {
        ++Writes;
        Key = key;
        return true;
    }
    // A plain field with no lock: the test sets it before it asks, and writes it again only after
    // the answer has come.
    QByteArray Key;
    QSemaphore Gate;
    // The counters and the flag are atomic because they are set on the thread that reads and
    // checked on the test's thread.
    std::atomic<int> Reads{0};
    std::atomic<int> Writes{0};
    std::atomic<bool> ReadOnMainThread{false};
};

// Gives the permission bits alone, or -1 if the path can't be examined. A regular file with
// st_mode 0100600 gives 0600. lstat() looks at a symbolic link itself, so a link in place of the
// file would not pass with its target's mode.
int FileMode(const QString& path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}
} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void NetworkStartupFollowsTestHook()
    {
        QVERIFY(NetworkStartup::Start());
        NetworkStartup::SetFailForTest(true);
        QVERIFY(!NetworkStartup::Start());
        // Clearing the flag shows that a forced failure does not stick, and leaves startup working
        // for the tests that follow.
        NetworkStartup::SetFailForTest(false);
        QVERIFY(NetworkStartup::Start());
    }

    void SocketErrorIsErrno()
    {
        // Closing descriptor -1 fails with EBADF, which sets errno without needing a socket.
        // Nothing that may change errno belongs between this line and the next.
        QCOMPARE(::close(-1), -1);
        QCOMPARE(NetworkStartup::LastError(), EBADF);
    }

    // Calls both ends twice: a second start has to report success, and a second stop has to return
    // although the first has already done the work.
    void UdtStartsOnceAndStops()
    {
        QVERIFY(UdtStartup::Start());
        QVERIFY(UdtStartup::Start());
        UdtStartup::Stop();
        UdtStartup::Stop();
    }

    void InterfaceListIsInjectable()
    {
        // The system's own list holds the loopback address.
        bool loopback = false;
        // Addresses are compared as numbers with the first octet in the highest byte: 127, 0, 0
        // and 1 give 0x7F000001.
        for (const NetInterfaceAddress& entry : NetworkInterfaces::ListIPv4())
            loopback = loopback || entry.ipv4 == 0x7F000001u;
        QVERIFY(loopback);
        NetInterfaceAddress only;
        only.name = "test0";
        only.ipv4 = 0x7F000002u;
        NetworkInterfaces::SetProvider([only] { return QList<NetInterfaceAddress>{only}; });
        const QList<NetInterfaceAddress> injected = NetworkInterfaces::ListIPv4();
        // The provider is cleared before the comparisons, because a failing QCOMPARE returns at
        // once and would leave the made-up list in place for later tests.
        NetworkInterfaces::SetProvider({});
        QCOMPARE(injected.size(), 1);
        QCOMPARE(injected.first().name, QStringLiteral("test0"));
    }

    void SystemProxyFromEnvironment()
    {
        // Both spellings go, since the environment the test is started from may set either and the
        // first check expects no proxy.
        qunsetenv("http_proxy");
        qunsetenv("HTTP_PROXY");
        QNetworkProxy proxy;
        QVERIFY(!SystemProxy::FindHttpProxy(proxy));
        qputenv("http_proxy", "http://127.0.0.5:3128");
        const bool found = SystemProxy::FindHttpProxy(proxy);
        // Unset before the first check on the result, so that a failure does not leave the
        // variable behind.
        qunsetenv("http_proxy");
        QVERIFY(found);
        QCOMPARE(proxy.hostName(), QStringLiteral("127.0.0.5"));
        QCOMPARE(int(proxy.port()), 3128);
    }

    void ProtectionRoundTripCreatesPrivateKey()
    {
        QTemporaryDir dir;
        // Neither "sub" nor "dir" exists yet, so Protect() has to make the directories as well as
        // the key.
        const QString keyFile = dir.path() + "/sub/dir/user.key";
        QByteArray blob;
        QVERIFY(PasswordProtection::Protect("secret", keyFile, &blob));
        QCOMPARE(FileMode(keyFile), 0600);
        // The blob is one version byte, a 12-byte nonce, cipher text as long as the password and a
        // 16-byte tag: 1 + 12 + 6 + 16 = 35 for "secret".
        QCOMPARE(blob.size(), 1 + 12 + 6 + 16);
        QVERIFY(!blob.contains("secret"));
        QByteArray plain;
        QVERIFY(PasswordProtection::Unprotect(blob, keyFile, &plain));
        QCOMPARE(plain, QByteArray("secret"));
        // No temporary key files are left behind.
        QCOMPARE(QDir(dir.path() + "/sub/dir").entryList(QDir::Files), QStringList{"user.key"});
    }

    // Blobs made once from a known key by another AES-GCM implementation: what earlier
    // saves left in the settings must keep unprotecting.
    void StoredBlobUnprotects_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("plain");
        const QByteArray secret = QByteArray::fromBase64("AWDkYjaxtFqsoD1garl+gUVpzKmEJV2UBq/H5HQ4d555T6J=");
        const QByteArray empty = QByteArray::fromBase64("AWRlZmdoaWprbG1ub5ZFT7fMs25QY3VuDKMIvSI=");
        // Takes the blob by value and turns over the lowest bit of one byte, so the rows that
        // share a blob don't disturb each other.
        const auto flipped = [](QByteArray blob, int at) {
            blob[at] = char(blob.at(at) ^ 1);
            return blob;
        };
        QTest::newRow("six-letter password") << secret << true << QByteArray("secret");
        QTest::newRow("empty password") << empty << true << QByteArray();
        // Byte 0 is the version and bytes 1 to 12 are the nonce, so index 5 lies in the nonce and
        // index 13, used in the next row, is the first byte of cipher text.
        QTest::newRow("altered nonce") << flipped(secret, 5) << false << QByteArray();
        QTest::newRow("altered cipher text") << flipped(secret, 13) << false << QByteArray();
        QTest::newRow("altered tag") << flipped(secret, secret.size() - 1) << false << QByteArray();
        QTest::newRow("other version") << flipped(secret, 0) << false << QByteArray();
        // The shortest blob, that of an empty password, has 1 + 12 + 0 + 16 = 29 bytes; 28 is one
        // too few.
        QTest::newRow("cut short") << secret.left(28) << false << QByteArray();
    }

    void StoredBlobUnprotects()
    {
        QFETCH(QByteArray, blob);
        QFETCH(bool, ok);
        QFETCH(QByteArray, plain);
        QTemporaryDir dir;
        const QString keyFile = dir.path() + "/user.key";
        QFile file(keyFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The key is the bytes 0 to 31. The stored blobs were made with it, so changing it here
        // makes the two rows that expect success fail.
        QByteArray key(32, '\0');
        for (int i = 0; i < key.size(); ++i)
            key[i] = char(i);
        file.write(key);
        file.close();
        // The mode is set outright because a new file's mode depends on the umask, and a key file
        // that the group can read is refused.
        QVERIFY(::chmod(QFile::encodeName(keyFile).constData(), 0600) == 0);

        // Starts filled so that the rows expecting failure also show that the old content is
        // cleared, not left for the caller to take as a password.
        QByteArray out("left over");
        QCOMPARE(PasswordProtection::Unprotect(blob, keyFile, &out), ok);
        QCOMPARE(out, plain);
    }

    void ProtectionRefusesUntrustedKeyFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("group readable") << "group";
        QTest::newRow("symbolic link") << "link";
        QTest::newRow("wrong size") << "size";
        QTest::newRow("directory") << "dir";
    }

    void ProtectionRefusesUntrustedKeyFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString keyFile = dir.path() + "/user.key";
        const QString realKey = dir.path() + "/real.key";
        QByteArray blob;
        // Makes a valid key elsewhere and a blob that belongs to it. The copied and the linked key
        // thus have the right content, and a refusal can come only from the kind or mode of the
        // file.
        QVERIFY(PasswordProtection::Protect("x", realKey, &blob));
        if (kind == "group") {
            QVERIFY(QFile::copy(realKey, keyFile));
            QVERIFY(::chmod(QFile::encodeName(keyFile).constData(), 0640) == 0);
        } else if (kind == "link") {
            QVERIFY(QFile::link(realKey, keyFile));
        } else if (kind == "size") {
            QFile file(keyFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte short of the 32-byte key, with the right mode, so that the size is the only
            // thing wrong.
            file.write(QByteArray(31, 'k'));
            file.close();
            QVERIFY(::chmod(QFile::encodeName(keyFile).constData(), 0600) == 0);
        } else {
            QVERIFY(QDir().mkpath(keyFile));
        }
        QByteArray out;
        // Protect() has to fail here too, without putting a new key in place of the refused one,
        // and has to leave no blob.
        QVERIFY(!PasswordProtection::Protect("x", keyFile, &out));
        QVERIFY(out.isEmpty());
        QVERIFY(!PasswordProtection::Unprotect(blob, keyFile, &out));
    }

    void ConcurrentFirstUseAgreesOnOneKey()
    {
        QTemporaryDir dir;
        const QString keyFile = dir.path() + "/user.key";
        // Sized before the threads start, so the reference each thread holds to its own element
        // stays valid while they run.
        std::vector<QByteArray> blobs(8);
        std::vector<std::thread> threads;
        for (auto& blob : blobs)
            threads.emplace_back([&keyFile, &blob] { PasswordProtection::Protect("same", keyFile, &blob); });
        for (auto& thread : threads)
            thread.join();
        // Each blob has to open with the key that is in the file at the end. A thread that had
        // encrypted with a key of its own, later lost to another thread's, would fail here.
        for (const QByteArray& blob : blobs) {
            QByteArray plain;
            QVERIFY(PasswordProtection::Unprotect(blob, keyFile, &plain));
            QCOMPARE(plain, QByteArray("same"));
        }
    }

    // The keyring is asked on a thread of its own and its answer comes as an event of the
    // application's thread; the answer is kept, so that later reads take it at once, and a
    // written key replaces it. An answer whose receiver is gone is not delivered.
    void KeyringAskedLaterAnswersAsAnEvent()
    {
        auto keyring = std::make_shared<GatedKeyring>();
        keyring->Key = QByteArray(32, 'k');
        SetPasswordKeyring(keyring);
        // Runs on an early return as well. The gate is opened first so that a read still waiting
        // can end, then the test keyring is taken out.
        const auto restore = qScopeGuard([keyring] {
            keyring->Gate.release(10);
            SetPasswordKeyring(nullptr);
        });
        QObject receiver;
        auto gone = std::make_unique<QObject>();
        int answers = 0;
        bool goneAnswered = false;
        AskPasswordKeyringLater(&receiver, [&answers] { ++answers; });
        AskPasswordKeyringLater(gone.get(), [&goneAnswered] { goneAnswered = true; });
        // The receiver is destroyed while the gate is still shut, so its answer can only come
        // after it is gone.
        gone.reset();
        QVERIFY(!IsPasswordKeyringAnswered());
        // Handles what is pending while the read is still held, to show that no answer goes out
        // early.
        QCoreApplication::processEvents();
        QCOMPARE(answers, 0);
        keyring->Gate.release();
        QTRY_COMPARE(answers, 1);
        QVERIFY(IsPasswordKeyringAnswered());
        QVERIFY(!keyring->ReadOnMainThread);
        QByteArray key;
        QCOMPARE(GetPasswordKeyring()->Read(&key), PasswordKeyring::Result::Found);
        QCOMPARE(key, QByteArray(32, 'k'));
        // Two requests and one direct Read() have together cost a single read of the keyring
        // below.
        QCOMPARE(keyring->Reads.load(), 1);
        // Asked again once answered: no new read, the answer still comes as an event.
        AskPasswordKeyringLater(&receiver, [&answers] { ++answers; });
        // Still 1 straight after the call: even a kept answer must not run the callback from
        // inside AskPasswordKeyringLater().
        QCOMPARE(answers, 1);
        QTRY_COMPARE(answers, 2);
        QVERIFY(GetPasswordKeyring()->Write(QByteArray(32, 'n')));
        QCOMPARE(GetPasswordKeyring()->Read(&key), PasswordKeyring::Result::Found);
        QCOMPARE(key, QByteArray(32, 'n'));
        QCOMPARE(keyring->Reads.load(), 1);
        // Checked last, after the event loop has run for two delivered answers, so a stray
        // delivery has had its chance to show.
        QVERIFY(!goneAnswered);
    }

    void ExecArgumentQuoting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain path") << "/opt/tarn/tarnclient"
                                    << "\"/opt/tarn/tarnclient\"";
        QTest::newRow("blank") << "/opt/my apps/tarnclient"
                               << "\"/opt/my apps/tarnclient\"";
        // Two layers of escaping meet here. Inside the quotes a dollar sign, backtick, double
        // quote or backslash takes a backslash, and the desktop entry's string rules then double
        // every backslash. A dollar sign so ends up behind two backslashes, and a single backslash
        // becomes four.
        QTest::newRow("dollar and backtick") << "/opt/$x/`y`"
                                             << "\"/opt/\\\\$x/\\\\`y\\\\`\"";
        QTest::newRow("double quote") << "/opt/a\"b"
                                      << "\"/opt/a\\\\\"b\"";
        QTest::newRow("backslash") << "/opt/a\\b"
                                   << "\"/opt/a\\\\\\\\b\"";
        // In an Exec line a percent sign starts a field code such as %u, so a literal one is
        // doubled.
        QTest::newRow("percent is no field code") << "/opt/100%u"
                                                  << "\"/opt/100%%u\"";
    }

    void ExecArgumentQuoting()
    {
        QFETCH(QString, path);
        QFETCH(QString, quoted);
        QCOMPARE(StartupEntry::QuoteExecArgument(path), quoted);
    }

    void StartupEntryCreateAndRemove()
    {
        const QString path = StartupEntry::GetPath();
        // The run needs XDG_CONFIG_HOME set to a directory in which entries may be made and
        // deleted.
        QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/"));
        QVERIFY(path.endsWith("/Ulvomark Tarnwatch Client.desktop"));
        QVERIFY(StartupEntry::Create("/opt/my apps/tarnclient"));
        QFile entry(path);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        // The line breaks on both sides make sure that Exec is a whole line and not the tail of
        // another.
        QVERIFY(text.contains("\nExec=\"/opt/my apps/tarnclient\"\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        QVERIFY(StartupEntry::Remove());
        QVERIFY(!QFileInfo::exists(path));
        // Removing an entry that isn't there counts as success.
        QVERIFY(StartupEntry::Remove());
    }

    void StartupEntryRefusesLineBreaks()
    {
        // A line break would add lines of its own to the entry.
        QVERIFY(!StartupEntry::Create("/opt/x\nExec=/bin/evil"));
        QVERIFY(!QFileInfo::exists(StartupEntry::GetPath()));
    }

    void InstalledCopyMatchesRecordExactly_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<bool>("installed");
        QTest::newRow("same path") << "/opt/tarn/tarnclient\n"
                                   << "/opt/tarn/tarnclient" << true;
        QTest::newRow("other path") << "/opt/tarn/tarnclient\n"
                                    << "/home/u/tarn/tarnclient" << false;
        QTest::newRow("case differs") << "/opt/tarn/tarnclient\n"
                                      << "/opt/Tarn/tarnclient" << false;
        // Record and executable are equal here, both empty, yet this must not count as installed.
        QTest::newRow("empty record") << ""
                                      << "" << false;
        // A null string means that no record file is written, while the empty string of the row
        // above writes an empty file.
        QTest::newRow("no record") << QString() << "/opt/tarn/tarnclient" << false;
    }

    void InstalledCopyMatchesRecordExactly()
    {
        QFETCH(QString, record);
        QFETCH(QString, executable);
        QFETCH(bool, installed);
        const QString recordPath = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Ulvomark/Tarnwatch Client.install";
        QFile::remove(recordPath);
        // The file is closed at the end of this block, which puts its content on disk before
        // IsInstalledCopy() looks.
        if (!record.isNull()) {
            QVERIFY(QDir().mkpath(QFileInfo(recordPath).absolutePath()));
            QFile file(recordPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(record.toUtf8());
        }
        QCOMPARE(InstallInfo::IsInstalledCopy(executable), installed);
        QFile::remove(recordPath);
    }

    void WorkingSetFollowsTouchedMemory()
    {
        const qint64 before = ProcessMemory::GetWorkingSetSize();
        QVERIFY(before > 0);
        // Touch every page of 64 MiB so it becomes resident.
        const size_t size = 64u << 20;
        std::vector<char> block(size);
        const long page = ::sysconf(_SC_PAGESIZE);
        for (size_t i = 0; i < size; i += size_t(page))
            block[i] = char(i);
        const qint64 after = ProcessMemory::GetWorkingSetSize();
        // Asks for half of the 64 MiB only, which leaves room for pages the system takes back
        // between the two readings.
        QVERIFY2(after - before >= (32 << 20), qPrintable(QString("%1 -> %2").arg(before).arg(after)));
    }

    void HardwareVideoDeviceReportsNotAvailable()
    {
        QVERIFY(!D3d9Device::GetInstance());
        D3d9Device::Create();
        D3d9Device* device = D3d9Device::GetInstance();
        QVERIFY(device);
        D3d9Device::Create();
        // A second Create() has to keep the first instance, since callers hold on to its pointer.
        QCOMPARE(D3d9Device::GetInstance(), device);
        QVERIFY(!device->IsInitialized());
        QVERIFY(device->GetAdapterVendor().isEmpty());
        QCOMPARE(device->GetHintTextId(), 1841);
        // The device is made before any language is loaded; its description reads in the
        // language of the moment it is shown, never as the bare key.
        {
            InitTextKeyTable();
            EnglishUndetectable english;
            QCoreApplication::installTranslator(&english);
            QCOMPARE(device->GetAdapterDesc(), QStringLiteral("Undetectable"));
            // Should the comparison above return early, the destructor of QTranslator takes the
            // translator out instead.
            QCoreApplication::removeTranslator(&english);
        }
        QCOMPARE(device->GetMaxHwLoad(), qint64(0));
        QVERIFY(!device->CreateDecoder(nullptr));
    }

    void HardwareVideoTypes_data()
    {
        QTest::addColumn<int>("videoType");
        QTest::addColumn<bool>("hardware");
        QTest::newRow("mjpeg") << 1 << false;
        QTest::newRow("h264") << 3 << true;
        QTest::newRow("h265") << 6 << false;
        QTest::newRow("h264 plus") << 7 << true;
        QTest::newRow("h265 plus") << 8 << false;
    }

    void HardwareVideoTypes()
    {
        QFETCH(int, videoType);
        QFETCH(bool, hardware);
        QCOMPARE(D3d9Device::IsHwVideoType(videoType), hardware);
    }

    void HardwarePlayerAccounting()
    {
        // Makes the device when this test is run alone; after the test above it changes nothing.
        D3d9Device::Create();
        D3d9Device* device = D3d9Device::GetInstance();
        const HwLoadInfo fullHd{true, 25, 1920 * 1080};
        const HwLoadInfo unsupported{false, 25, 1920 * 1080};
        QObject kept;
        auto* destroyed = new QObject;
        // Neither this call, which has no player, nor the next, whose load is marked unsupported,
        // may be counted.
        device->UpdateHwAccCnt(nullptr, &fullHd, true);
        device->UpdateHwAccCnt(&kept, &unsupported, true);
        QCOMPARE(device->GetCurHwCount(), 0);
        device->UpdateHwAccCnt(&kept, &fullHd, true);
        device->UpdateHwAccCnt(&kept, &fullHd, true);
        device->UpdateHwAccCnt(destroyed, &fullHd, true);
        // Three calls but two players: adding the same player again does not count twice. The load
        // is 2 * 25 * 1920 * 1080 = 103680000.
        QCOMPARE(device->GetCurHwCount(), 2);
        QCOMPARE(device->GetCurHwLoad(), qint64(2) * 25 * 1920 * 1080);
        // A player that is gone without removing itself is purged on the next read.
        delete destroyed;
        QCOMPARE(device->GetCurHwCount(), 1);
        QCOMPARE(device->GetCurHwLoad(), qint64(25) * 1920 * 1080);
        device->UpdateHwAccCnt(&kept, nullptr, false);
        // A second removal has to leave the count at 0 and not take it below.
        device->UpdateHwAccCnt(&kept, nullptr, false);
        QCOMPARE(device->GetCurHwCount(), 0);
        QCOMPARE(device->GetCurHwLoad(), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "TestPlatform.moc"
