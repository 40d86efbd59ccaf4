// The download queue against the test server: the request of each file type, the
// file on disk byte for byte, resuming with a Range, replies that must fail, the
// limit of three running downloads and names that are never overwritten.
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "gui/Grid/UlvoTable.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/Download/DownloadHistory.h"
#include "main/desktop/Download/DownloadListFormat.h"
#include "main/desktop/Download/DownloadRecords.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/Download/FileDownloader.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QPointer>
#include <QtTest>

namespace {

// A freeze detector, far above the slowest wait of a loaded run: the whole class took
// seven times its usual time on a machine shared with builds and other suites.
constexpr int kTimeoutMs = 60000;

// Rebuilds the content the test server sends, so both sides must keep the same formula. The i /
// 251 term shifts the pattern along the file: byte 0 is 0, but byte 256 is (1792 + 1) % 256 = 1. A
// lost, doubled or swapped block of 256 bytes therefore changes the hash, which a pattern of plain
// period 256 would hide.
QByteArray SourceBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(((i * 7) + (i / 251)) % 256);
    return bytes;
}

// Hex text keeps a failed comparison readable, where megabytes of raw content would not be.
QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray FileSha256(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty result. That never equals a real digest of 64
    // characters, so the comparing test fails instead of passing by accident.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return Sha256(file.readAll());
}

// Reads the status from the stored history, not from the running task, so the tests wait for what
// has really been recorded. It gives -1 when no record has this id.
int RecordStatus(int id)
{
    DownloadTaskInfo task;
    return LoadDownloadRecord(id, task) ? task.Status : -1;
}

// A failed load goes unreported and leaves the task as constructed, so callers use this for ids
// known to have a record.
DownloadTaskInfo Record(int id)
{
    DownloadTaskInfo task;
    LoadDownloadRecord(id, task);
    return task;
}

} // namespace

// Drives the one shared FileDownloadMgr against a local test server. A test first tells the server
// how to answer (Configure, Script), then adds a task with Insert, polls the stored record until
// its status settles, and last compares the disk, the signals and the requests the server logged.
// The manager, the login and the server outlive a single test, so init gives each row a reset
// server and a new folder, and cleanup empties the queue again. The polling macros run the event
// loop, without which no signal from a task's thread would arrive.
class TestDownloadQueue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void EachFileTypeSendsItsRequest_data();
    void EachFileTypeSendsItsRequest();
    void LargeFileArrivesWhole_data();
    void LargeFileArrivesWhole();
    void DroppedDownloadResumesWithRange_data();
    void DroppedDownloadResumesWithRange();
    void DroppedLogStartsAgain();
    void AddressWithChecksum_data();
    void AddressWithChecksum();
    void IgnoredRangeRewritesFromTheStart();
    void RepliesThatMustFail_data();
    void RepliesThatMustFail();
    void FailedTaskIsTriedAgain_data();
    void FailedTaskIsTriedAgain();
    void AtMostThreeRunInQueueOrder();
    void PauseKeepsThePartialFileAndResumes();
    void PausedLogRewritesItsPartialFile();
    void EndCrossingAPauseLeavesTheQueue_data();
    void EndCrossingAPauseLeavesTheQueue();
    void FinalNameNeverReplacesAFile();
    void UnsafeNamesStayInTheFolder();
    void CancelBeforeStartReportsAtOnce();
    void CancelMidFileLeavesNoFile();
    void SizeIsRecordedBeforeTheFirstProgress_data();
    void SizeIsRecordedBeforeTheFirstProgress();
    void AddressMustBeWeb();

private:
    int Insert(int fileType, const QString& name, int hbId = 0, const QString& url = QString(),
               const QString& checksum = QString());
    bool Configure(const QJsonObject& config);
    QString Folder() const { return m_folder; }
    QString LastRange(const QString& api, const QString& method, const QString& path = QString());

    UlvoTestServer m_server;
    QTemporaryDir m_root;
    // Download folder of the current row, set by init to a subfolder of m_root.
    QString m_folder;
    // Counts the rows run so far and so makes each folder name unique within m_root.
    int m_round = 0;
};

// Runs once, before any test. The types come first because the status travels in signals between
// threads and into QSignalSpy, and both need it known to the meta-type system.
void TestDownloadQueue::initTestCase()
{
    RegisterDownloadMetaTypes();
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    QVERIFY(m_root.isValid());
}

// Qt Test calls this before each data row, not just before each test function, so rows of one
// table cannot disturb each other either.
void TestDownloadQueue::init()
{
    QVERIFY(m_server.Reset());
    ClearAllClientSettings();
    // With a folder shared between rows, a second "clip.mp4" would be saved as "clip (1).mp4" and
    // the path checks would miss it. This builds just the path; it creates no folder.
    m_folder = m_root.filePath(QStringLiteral("round%1").arg(++m_round));
    ClientSettingsStore store;
    // Insert leaves the path of its task empty, so this setting decides where the files go. The
    // tests compare it with DownloadPath in the record.
    store.setValue(QStringLiteral("DownloadLocation"), m_folder);
    store.setValue(QStringLiteral("AlwaysAskDownloadLocation"), false);
    store.sync();
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // Sends the API requests to the test server's port. The account and the host given here must
    // also turn up in each record, as EachFileTypeSendsItsRequest checks.
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("test-sid"));
}

// Runs after each row, also after one that failed midway. The manager is shared, so a task left
// running would use up one of the three places and send its signals into the next test.
void TestDownloadQueue::cleanup()
{
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    mgr->CancelAllTasks();
    QTRY_COMPARE_WITH_TIMEOUT(mgr->GetUnfinishedTaskCount(), 0, kTimeoutMs);
    // Keeps the event loop going a little longer, so that late signals and deletions are handled
    // before the next row sets up its spies.
    QTest::qWait(50);
}

// True when the server confirms the new settings; a reply that is no JSON object counts as a
// refusal. The tests rely on each call replacing the settings before it: {"size"} alone, sent
// after a "drop_after", gives a complete download again.
bool TestDownloadQueue::Configure(const QJsonObject& config)
{
    return m_server.Control(QStringLiteral("download"), config).toObject().value("success").toBool();
}

// The queue returns no id, so the id is found by comparing the highest one before and after. That
// holds as long as nothing else adds tasks in between. A refused task leaves the highest id as it
// was and gives -1.
int TestDownloadQueue::Insert(int fileType, const QString& name, int hbId, const QString& url, const QString& checksum)
{
    DownloadTaskInfo task;
    task.FileType = fileType;
    task.FileName = name;
    task.HbId = hbId;
    task.Url = url;
    task.JsonParams = Json::Value(Json::objectValue);
    // An arbitrary parameter; EachFileTypeSendsItsRequest looks for this 7 in the request to see
    // that the parameters reach the server.
    task.JsonParams["id"] = 7;
    if (!checksum.isEmpty())
        task.JsonParams["checksum"] = checksum.toStdString();
    const int before = GetMaximumDownloadId();
    FileDownloadMgr::Instance()->InsertTask(task);
    const int id = GetMaximumDownloadId();
    return id > before ? id : -1;
}

QString TestDownloadQueue::LastRange(const QString& api, const QString& method, const QString& path)
{
    const QJsonArray calls = m_server.Requests(api, method, path);
    if (calls.isEmpty())
        return QStringLiteral("<none>");
    const QJsonObject headers = calls.last().toObject().value("headers").toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        // HTTP header names ignore case, so the spelling used by the sender must not matter.
        if (it.key().compare(QLatin1String("Range"), Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return QString();
}

// The column hbId is what the task asks for and sentTo is the server the request must name, with 0
// for the logged-in server itself. Type 10 is absent because it fetches a plain address and has no
// API to check.
void TestDownloadQueue::EachFileTypeSendsItsRequest_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<int>("hbId");
    QTest::addColumn<QString>("api");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("sentTo");
    QTest::newRow("snapshot") << 1 << 0 << "ULVO.Tarnwatch.SnapShot"
                              << "Download" << 1 << 0;
    QTest::newRow("recording on a recording server") << 2 << 3 << "ULVO.Tarnwatch.Recording"
                                                     << "Download" << 4 << 3;
    QTest::newRow("recording still recorded") << 3 << 0 << "ULVO.Tarnwatch.Recording"
                                              << "Download" << 4 << 0;
    QTest::newRow("smart search result") << 4 << 0 << "ULVO.Tarnwatch.Recording"
                                         << "Download" << 4 << 0;
    QTest::newRow("share key") << 5 << 0 << "ULVO.Core.Share.Crypto.Key"
                               << "export" << 1 << 0;
    // The one row where the two differ: the task names server 3, but the request must still go
    // straight to the logged-in server.
    QTest::newRow("log always from the logged-in server") << 6 << 3 << "ULVO.Tarnwatch.Log"
                                                          << "Download" << 3 << 0;
    QTest::newRow("user privilege") << 7 << 0 << "ULVO.Tarnwatch.UserPrivilege"
                                    << "Download" << 1 << 0;
    QTest::newRow("action rule history") << 8 << 0 << "ULVO.Tarnwatch.ActionRule"
                                         << "DownloadHistory" << 1 << 0;
    QTest::newRow("door controller log") << 9 << 0 << "ULVO.Tarnwatch.AxisAcsCtrler"
                                         << "DownloadLog" << 1 << 0;
    QTest::newRow("archiving history") << 11 << 0 << "ULVO.Tarnwatch.Archiving.Pull"
                                       << "DownloadHistory" << 1 << 0;
    QTest::newRow("I/O module log") << 12 << 0 << "ULVO.Tarnwatch.IOModule"
                                    << "DownloadLog" << 1 << 0;
    QTest::newRow("intercom log") << 13 << 0 << "ULVO.Tarnwatch.Camera.Intercom"
                                  << "DownloadLog" << 1 << 0;
    QTest::newRow("transaction log") << 14 << 0 << "ULVO.Tarnwatch.Transactions.Transaction"
                                     << "DownloadLog" << 1 << 0;
}

// Follows one task of each type from Insert to the finished file, then reads the server's log to
// see how it was asked for.
void TestDownloadQueue::EachFileTypeSendsItsRequest()
{
    QFETCH(int, fileType);
    QFETCH(int, hbId);
    QFETCH(QString, api);
    QFETCH(QString, method);
    QFETCH(int, version);
    QFETCH(int, sentTo);
    QVERIFY(Configure({{"size", 40000}}));
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    QSignalSpy statuses(mgr, &FileDownloadMgr::SigStatusChanged);
    // The spies must exist before Insert, since the signal for a new task is sent during that
    // call.
    QSignalSpy created(mgr, &FileDownloadMgr::SigNewTaskCreated);
    QSignalSpy allDone(mgr, &FileDownloadMgr::SigAllNonPausedTaskFinished);

    const int id = Insert(fileType, QStringLiteral("file.bin"), hbId);
    QVERIFY(id > 0);
    QCOMPARE(created.size(), 1);
    // No event loop has run since Insert, so the record still shows the first status, however fast
    // the server is.
    QCOMPARE(RecordStatus(id), int(DOWNLOAD_WAITING));
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
    // This signal is about the whole queue and may come after the record already says finished,
    // hence a wait of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!allDone.isEmpty(), kTimeoutMs);

    QList<int> seen;
    for (const QList<QVariant>& call : statuses) {
        QCOMPARE(call.at(0).toInt(), id);
        seen.append(call.at(1).toInt());
    }
    // The exact list also rules out repeated statuses. Waiting is missing because a new task
    // starts out with it; a resumed one does report it, as PauseKeepsThePartialFileAndResumes
    // shows.
    QCOMPARE(seen, (QList<int>{DOWNLOAD_DOWNLOADING, DOWNLOAD_FINISHED}));

    const DownloadTaskInfo record = Record(id);
    QCOMPARE(record.FileSizeByte, qint64(40000));
    QCOMPARE(record.Account, QStringLiteral("tester"));
    QCOMPARE(record.Host, QStringLiteral("127.0.0.1"));
    QCOMPARE(record.DownloadPath, Folder());
    QCOMPARE(FileSha256(QDir(Folder()).filePath("file.bin")), Sha256(SourceBytes(40000)));
    QVERIFY(!QFileInfo::exists(QDir(Folder()).filePath("file.bin.tarndownload")));

    const QJsonArray calls = m_server.Requests(api, method);
    QCOMPARE(calls.size(), 1);
    const QJsonObject call = calls.at(0).toObject();
    const QJsonObject inner = call.value("inner").toObject();
    // A request for the logged-in server carries version and parameters itself. One for another
    // server wraps the real call, and hbId, version and parameters are then found in the inner
    // object.
    if (sentTo == 0) {
        QVERIFY(inner.isEmpty());
        QCOMPARE(call.value("version").toInt(), version);
        QCOMPARE(call.value("params").toObject().value("id").toInt(), 7);
    } else {
        QCOMPARE(inner.value("hbId").toInt(), sentTo);
        QCOMPARE(inner.value("version").toInt(), version);
        QCOMPARE(inner.value("params").toObject().value("id").toInt(), 7);
    }
    QCOMPARE(LastRange(api, method), QString());
}

void TestDownloadQueue::LargeFileArrivesWhole_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<bool>("chunked");
    QTest::newRow("recording with a length") << 2 << false;
    QTest::newRow("recording sent chunked") << 2 << true;
    QTest::newRow("plain address with a length") << 10 << false;
    QTest::newRow("plain address sent chunked") << 10 << true;
}

// The reply is read in bounded pieces while it arrives: a file several times the bound
// of what the reply holds unread (a few MiB), sent as fast as the server can, reaches the
// disk whole and in order.
void TestDownloadQueue::LargeFileArrivesWhole()
{
    QFETCH(int, fileType);
    QFETCH(bool, chunked);
    // 13643833 bytes. The odd remainder makes the last piece a short one for any usual buffer
    // size.
    const int size = 13 * 1024 * 1024 + 12345;
    // With "nolength" the reply is chunked and announces no size, so its end has to be recognised
    // without one.
    QVERIFY(Configure({{"size", size}, {"nolength", chunked}}));
    const QString url = QStringLiteral("http://127.0.0.1:%1/download/file").arg(m_server.Port());
    const int id = Insert(fileType, QStringLiteral("large.bin"), 0, fileType == 10 ? url : QString());
    QVERIFY(id > 0);
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
    QCOMPARE(FileSha256(QDir(Folder()).filePath("large.bin")), Sha256(SourceBytes(size)));
}

void TestDownloadQueue::DroppedDownloadResumesWithRange_data()
{
    QTest::addColumn<int>("fileType");
    QTest::newRow("recording") << 2;
    QTest::newRow("file at an address") << 10;
}

// Cuts the first transfer at byte 70000, then lets the task go on and checks that the second
// request asks for the rest and that both parts join into the right file.
void TestDownloadQueue::DroppedDownloadResumesWithRange()
{
    QFETCH(int, fileType);
    const int size = 300000;
    const int dropAt = 70000;
    QVERIFY(Configure({{"size", size}, {"drop_after", dropAt}, {"throttle_bps", 400000}}));
    // Both rows pass the address, but a recording goes through its API all the same, as the lookup
    // of its Range further down shows.
    const QString url = m_server.BaseUrl() + QStringLiteral("/download/file");
    const int id = Insert(fileType, QStringLiteral("clip.mp4"), 0, url);
    QVERIFY(id > 0);
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FAILED), kTimeoutMs);
    const QString partial = QDir(Folder()).filePath("clip.mp4.tarndownload");
    const QString final = QDir(Folder()).filePath("clip.mp4");
    QVERIFY(!QFileInfo::exists(final));
    // Polled, since the record may say failed before the last received bytes can be seen on disk.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(partial).size(), qint64(dropAt), kTimeoutMs);
    QCOMPARE(GetPartialFileSize(id), qint64(dropAt));

    // Drops the "drop_after" setting, or the resumed transfer would be cut as well.
    QVERIFY(Configure({{"size", size}}));
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    // Created after the failure, so its first entry belongs to the resumed part.
    QSignalSpy progress(mgr, &FileDownloadMgr::SigDownloadProgress);
    mgr->ResumeTasks({id});
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
    // A plain address has no API name in the server's log and is found by its path instead.
    const QString range = fileType == 10 ? LastRange(QString(), QString(), QStringLiteral("/download/file"))
                                         : LastRange("ULVO.Tarnwatch.Recording", "Download");
    QCOMPARE(range, QStringLiteral("bytes=%1-").arg(dropAt));
    QCOMPARE(FileSha256(final), Sha256(SourceBytes(size)));
    QVERIFY(!QFileInfo::exists(partial));
    // Progress goes on from the offset, against the whole size.
    QVERIFY(!progress.isEmpty());
    // Above 70000 means that the bytes already on disk are counted; a count starting again at zero
    // would fall below.
    QVERIFY(progress.first().at(2).toLongLong() > dropAt);
    // The total is 300000, not the 230000 bytes that the second reply carries.
    QCOMPARE(progress.last().at(3).toLongLong(), qint64(size));
}

void TestDownloadQueue::AddressWithChecksum_data()
{
    QTest::addColumn<bool>("dropFirst");
    QTest::addColumn<bool>("rightSum");
    QTest::newRow("whole file with its MD5") << false << true;
    QTest::newRow("file joined from two requests with its MD5") << true << true;
    QTest::newRow("file with another MD5") << false << false;
    QTest::newRow("joined file with another MD5") << true << false;
}

// A plain address download that names an MD5 keeps its file only when the whole file has
// it; otherwise the task fails and neither the file nor a partial file is left.
void TestDownloadQueue::AddressWithChecksum()
{
    QFETCH(bool, dropFirst);
    QFETCH(bool, rightSum);
    const int size = 120000;
    // The digest covers the whole content, so in the joined rows it can match only if both parts
    // are hashed as one file. The other value has the right form but does not belong to these
    // bytes.
    const QString md5 =
        rightSum ? QString::fromLatin1(QCryptographicHash::hash(SourceBytes(size), QCryptographicHash::Md5).toHex())
                 : QStringLiteral("0123456789abcdef0123456789abcdef");
    QJsonObject config{{"size", size}};
    if (dropFirst)
        config = QJsonObject{{"size", size}, {"drop_after", 40000}, {"throttle_bps", 400000}};
    QVERIFY(Configure(config));
    const int id =
        Insert(10, QStringLiteral("client.deb"), 0, m_server.BaseUrl() + QStringLiteral("/download/file"), md5);
    QVERIFY(id > 0);
    const QString final = QDir(Folder()).filePath("client.deb");
    const QString partial = final + QStringLiteral(".tarndownload");
    if (dropFirst) {
        QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FAILED), kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(partial).size(), qint64(40000), kTimeoutMs);
        QVERIFY(Configure({{"size", size}}));
        FileDownloadMgr::Instance()->ResumeTasks({id});
        // Shows that the second request really continued, so the joined rows do test a file made
        // of two parts.
        QTRY_VERIFY_WITH_TIMEOUT(LastRange(QString(), QString(), QStringLiteral("/download/file")) ==
                                     QStringLiteral("bytes=40000-"),
                                 kTimeoutMs);
    }
    // Failed alone does not mark the end: in the joined rows it may still be left from the cut
    // transfer, whose partial file exists. A failure counts once the partial file has gone, too.
    QTRY_VERIFY_WITH_TIMEOUT(RecordStatus(id) == int(DOWNLOAD_FINISHED) ||
                                 (RecordStatus(id) == int(DOWNLOAD_FAILED) && !QFileInfo::exists(partial)),
                             kTimeoutMs);
    QCOMPARE(RecordStatus(id), int(rightSum ? DOWNLOAD_FINISHED : DOWNLOAD_FAILED));
    QCOMPARE(QFileInfo::exists(final), rightSum);
    if (rightSum)
        QCOMPARE(FileSha256(final), Sha256(SourceBytes(size)));
    QVERIFY(!QFileInfo::exists(partial));
    if (rightSum)
        return;
    QString reason;
    const Json::Value records = LoadDownloadRecords();
    // The reason is read from the JSON record itself, so the record is looked up by id in the
    // stored list.
    for (Json::ArrayIndex i = 0; i < records.size(); ++i)
        if (DownloadTaskInfo::FromJson(records[i]).Id == id)
            reason = GetDownloadRecordFailReason(records[i]);
    QCOMPARE(FormatDownloadFailReason(reason), GetTextByKey("viewdeck_upgrade_checksum_failed"));
}

// The counterpart of DroppedDownloadResumesWithRange: after the same kind of cut, a log keeps
// nothing and its second request carries no Range.
void TestDownloadQueue::DroppedLogStartsAgain()
{
    QVERIFY(Configure({{"size", 200000}, {"drop_after", 50000}, {"throttle_bps", 400000}}));
    const int id = Insert(6, QStringLiteral("server.log"));
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FAILED), kTimeoutMs);
    // A log cannot continue: its partial file goes.
    QVERIFY(!QFileInfo::exists(QDir(Folder()).filePath("server.log.tarndownload")));

    QVERIFY(Configure({{"size", 200000}}));
    FileDownloadMgr::Instance()->ResumeTasks({id});
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
    QCOMPARE(LastRange("ULVO.Tarnwatch.Log", "Download"), QString());
    QCOMPARE(FileSha256(QDir(Folder()).filePath("server.log")), Sha256(SourceBytes(200000)));
}

// The client asks to continue, but the server sends everything again. Adding that to the partial
// file would give 70000 + 200000 = 270000 bytes, so the kept part has to be given up once the
// reply turns out to be a full one.
void TestDownloadQueue::IgnoredRangeRewritesFromTheStart()
{
    QVERIFY(Configure({{"size", 200000}, {"drop_after", 70000}, {"throttle_bps", 400000}}));
    const int id = Insert(2, QStringLiteral("rec.mp4"));
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FAILED), kTimeoutMs);

    QVERIFY(Configure({{"size", 200000}, {"ignore_range", true}}));
    FileDownloadMgr::Instance()->ResumeTasks({id});
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
    QCOMPARE(LastRange("ULVO.Tarnwatch.Recording", "Download"), QStringLiteral("bytes=70000-"));
    // The whole file came with 200: it replaced the partial file instead of following it.
    QCOMPARE(FileSha256(QDir(Folder()).filePath("rec.mp4")), Sha256(SourceBytes(200000)));
}

void TestDownloadQueue::RepliesThatMustFail_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QJsonObject>("config");
    QTest::addColumn<qint64>("partialKept"); // bytes of the partial file left, -1 for none
    QTest::addColumn<QString>("why");        // how the list says why
    // The server reports this error in the body, so the content has to be looked at before it is
    // taken for the file.
    QTest::newRow("web-API error object")
        << 1 << QJsonObject{{"error_code", 117}} << qint64(-1) << GetText(GetErrorTextId(117));
    QTest::newRow("server error status") << 1 << QJsonObject{{"status", 500}} << qint64(-1)
                                         << GetTextByKey("common_error_contact_support");
    QTest::newRow("not found") << 6 << QJsonObject{{"status", 404}} << qint64(-1)
                               << GetTextByKey("tq_common_object_not_exist");
    // Nothing of the recording came: no empty partial file stays behind.
    QTest::newRow("error object for a recording")
        << 2 << QJsonObject{{"error_code", 400}} << qint64(-1) << GetText(GetErrorTextId(400));
    QTest::newRow("server error for a recording")
        << 2 << QJsonObject{{"status", 500}} << qint64(-1) << GetTextByKey("common_error_contact_support");
    // 1000 bytes did arrive, yet none are kept: a snapshot does not continue, unlike the recording
    // in DroppedDownloadResumesWithRange.
    QTest::newRow("connection lost with a length")
        << 1 << QJsonObject{{"drop_after", 1000}} << qint64(-1) << GetTextByKey("tq_filter_connection_lost");
}

void TestDownloadQueue::RepliesThatMustFail()
{
    QFETCH(int, fileType);
    QFETCH(QJsonObject, config);
    QFETCH(qint64, partialKept);
    QFETCH(QString, why);
    QVERIFY(Configure(config));
    const int id = Insert(fileType, QStringLiteral("x.mp4"));
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FAILED), kTimeoutMs);
    // Lets late events in, so that the next check catches a status that would overturn the
    // failure.
    QTest::qWait(100);
    QCOMPARE(RecordStatus(id), int(DOWNLOAD_FAILED));
    QVERIFY(!QFileInfo::exists(QDir(Folder()).filePath("x.mp4")));
    const QFileInfo partial(QDir(Folder()).filePath("x.mp4.tarndownload"));
    // A missing file is given as -1, which keeps it apart from an empty partial file of size 0.
    QCOMPARE(partial.exists() ? partial.size() : -1, partialKept);
    // The record keeps why, and the list says it beside the status.
    QString reason;
    const Json::Value records = LoadDownloadRecords();
    for (Json::ArrayIndex i = 0; i < records.size(); ++i)
        if (DownloadTaskInfo::FromJson(records[i]).Id == id)
            reason = GetDownloadRecordFailReason(records[i]);
    // Compares just the beginning, as the text may go on with further detail after the known
    // message.
    QVERIFY2(FormatDownloadFailReason(reason).startsWith(why), qPrintable(reason));
    // What came was no part of the file: the task reports no size of it.
    QVERIFY(Record(id).FileSizeByte == 0 || config.contains("drop_after"));
    // The window is built after the failure, so it has to get status and reason from the stored
    // history. Row 0 must be this task.
    DownloadHistory list;
    QCOMPARE(list.GetModel()->index(0, DownloadHistory::ColStatus).data().toString(),
             QStringLiteral("%1: %2").arg(GetText(1362), FormatDownloadFailReason(reason)));
}

// Each type is paired with a failure that leaves no partial file, so the second attempt has
// nothing to continue from.
void TestDownloadQueue::FailedTaskIsTriedAgain_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QJsonObject>("failure");
    QTest::newRow("refused recording starts again") << 2 << QJsonObject{{"status", 500}};
    QTest::newRow("refused snapshot starts again") << 1 << QJsonObject{{"error_code", 117}};
}

// Resume in the list tries a failed task again: the server answers this time, and the
// file arrives whole under its name.
void TestDownloadQueue::FailedTaskIsTriedAgain()
{
    QFETCH(int, fileType);
    QFETCH(QJsonObject, failure);
    QVERIFY(Configure(failure));
    const int id = Insert(fileType, QStringLiteral("again.mp4"));
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FAILED), kTimeoutMs);
    QVERIFY(Configure({{"size", 90000}}));
    // Resume is the logged-in operator's own.
    GlobalStore::GetLoginInfo()->SetUserLoggedIn(true);
    // QVERIFY and QCOMPARE leave the function when they fail; the guard resets the login in that
    // case too, and the next test does not inherit it.
    auto loggedOut = qScopeGuard([] { GlobalStore::GetLoginInfo()->SetUserLoggedIn(false); });
    {
        // The window lives just for this block. The resumed task belongs to the queue and goes on
        // after the window has closed.
        DownloadHistory list;
        QItemSelectionModel* selection = list.GetTable()->selectionModel();
        // Resume works on the selected rows, so the task's whole row is selected before the button
        // is looked at.
        selection->select(list.GetModel()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QAbstractButton* resume = list.findChild<QAbstractButton*>(QStringLiteral("BtnResume"));
        // The button must have followed the selection; click() on a disabled button does nothing
        // and the test would run into its timeout.
        QVERIFY(resume->isEnabled());
        resume->click();
    }
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
    QCOMPARE(FileSha256(QDir(Folder()).filePath("again.mp4")), Sha256(SourceBytes(90000)));
    QVERIFY(!QFileInfo::exists(QDir(Folder()).filePath("again.mp4.tarndownload")));
    // Two requests in all, the second from the first byte.
    const QString api =
        fileType == 2 ? QStringLiteral("ULVO.Tarnwatch.Recording") : QStringLiteral("ULVO.Tarnwatch.SnapShot");
    QCOMPARE(m_server.Requests(api, QStringLiteral("Download")).size(), 2);
    // Empty means that no Range was sent, so the file came from its first byte.
    QCOMPARE(LastRange(api, QStringLiteral("Download")), QString());
}

void TestDownloadQueue::AtMostThreeRunInQueueOrder()
{
    // Every answer waits until the test lets them go: none of the first three can end
    // while the test looks, so only a fault of the queue starts the fourth meanwhile.
    QVERIFY(Configure({{"size", 60000}}));
    // The server keeps back each answer to this call under the name "snapshots" until Release is
    // called with the same name.
    QVERIFY(m_server.Script({{"api", "ULVO.Tarnwatch.SnapShot"}, {"method", "Download"}, {"hold", "snapshots"}}));
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    QSignalSpy statuses(mgr, &FileDownloadMgr::SigStatusChanged);
    QSignalSpy allDone(mgr, &FileDownloadMgr::SigAllNonPausedTaskFinished);
    QList<int> ids;
    for (int i = 0; i < 4; ++i)
        ids.append(Insert(1, QStringLiteral("snap%1.jpg").arg(i)));
    // The waiting task counts as unfinished, along with those that run.
    QCOMPARE(mgr->GetUnfinishedTaskCount(), 4);
    // Three logged requests prove that three tasks got as far as the server; the held answers keep
    // them there.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests("ULVO.Tarnwatch.SnapShot", "Download").size(), 3, kTimeoutMs);
    for (int i = 0; i < 3; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(ids.at(i)), int(DOWNLOAD_DOWNLOADING), kTimeoutMs);
    QCOMPARE(RecordStatus(ids.last()), int(DOWNLOAD_WAITING));
    // Looks at the server's side as well: a fourth task started by mistake could have sent its
    // request before its status was recorded.
    QCOMPARE(m_server.Requests("ULVO.Tarnwatch.SnapShot", "Download").size(), 3);

    QVERIFY(m_server.Release(QStringLiteral("snapshots")));
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(ids.last()), int(DOWNLOAD_FINISHED), kTimeoutMs);
    for (int id : ids)
        QCOMPARE(RecordStatus(id), int(DOWNLOAD_FINISHED));
    QTRY_VERIFY_WITH_TIMEOUT(!allDone.isEmpty(), kTimeoutMs);
    QCOMPARE(mgr->GetUnfinishedTaskCount(), 0);
    QCOMPARE(m_server.Requests("ULVO.Tarnwatch.SnapShot", "Download").size(), 4);
    // In the order the queue heard them: never more than three ran, and the fourth began
    // only after one of the first three had ended.
    int running = 0;
    int most = 0;
    int ended = 0;
    int endedBeforeTheFourth = -1;
    // Replays the recorded signals. With three starts, one end and a fourth start, running goes 3,
    // 2, 3, most stays 3 and endedBeforeTheFourth becomes 1.
    for (const QList<QVariant>& call : statuses) {
        const int status = call.at(1).toInt();
        if (status == DOWNLOAD_DOWNLOADING) {
            most = qMax(most, ++running);
            if (call.at(0).toInt() == ids.last())
                endedBeforeTheFourth = ended;
        } else if (status == DOWNLOAD_FINISHED) {
            --running;
            ++ended;
        }
    }
    QCOMPARE(most, 3);
    // It stays -1 if the fourth never started and is 0 if it started beside the first three, so
    // both faults show.
    QVERIFY2(endedBeforeTheFourth > 0, qPrintable(QString::number(endedBeforeTheFourth)));
    QCOMPARE(ended, 4);
}

void TestDownloadQueue::PauseKeepsThePartialFileAndResumes()
{
    // Twenty seconds for the whole file: the pause reaches it long before its end.
    const int size = 400000;
    QVERIFY(Configure({{"size", size}, {"throttle_bps", 20000}}));
    const int id = Insert(2, QStringLiteral("long.mp4"));
    const QString partial = QDir(Folder()).filePath("long.mp4.tarndownload");
    // The task's own report that it runs comes from its thread, maybe after its first bytes.
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_DOWNLOADING), kTimeoutMs);
    // Without a byte on disk, the pause would leave nothing to continue from and no Range could be
    // expected.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial).size() > 0, kTimeoutMs);
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    // Set up once the task is running, so the list compared at the end begins with the pause.
    QSignalSpy statuses(mgr, &FileDownloadMgr::SigStatusChanged);
    mgr->PauseTasks({id});
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_PAUSED), kTimeoutMs);
    // A paused task no longer counts as unfinished, which is why the signal for a finished queue
    // speaks of non-paused tasks.
    QCOMPARE(mgr->GetUnfinishedTaskCount(), 0);
    // Read once the pause is on record. The resumed request must name exactly this offset, so no
    // byte may be written after that point.
    const qint64 kept = QFileInfo(partial).size();
    QVERIFY(kept > 0 && kept < size);

    // Without the throttle, the rest arrives at once instead of taking many seconds.
    QVERIFY(Configure({{"size", size}}));
    mgr->ResumeTasks({id});
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
    QCOMPARE(LastRange("ULVO.Tarnwatch.Recording", "Download"), QStringLiteral("bytes=%1-").arg(kept));
    QCOMPARE(FileSha256(QDir(Folder()).filePath("long.mp4")), Sha256(SourceBytes(size)));
    // No error status followed the abort: from the pause on, the task only paused, waited,
    // ran again and finished.
    QList<int> seen;
    for (const QList<QVariant>& call : statuses) {
        QCOMPARE(call.at(0).toInt(), id);
        seen.append(call.at(1).toInt());
    }
    QCOMPARE(seen, (QList<int>{DOWNLOAD_PAUSED, DOWNLOAD_WAITING, DOWNLOAD_DOWNLOADING, DOWNLOAD_FINISHED}));
}

void TestDownloadQueue::PausedLogRewritesItsPartialFile()
{
    // A log cannot continue from its bytes: started again, it must cut the partial file
    // it left, while a fresh task writes into its empty one as it is.
    const int size = 400000;
    QVERIFY(Configure({{"size", size}, {"throttle_bps", 20000}}));
    // Type 6 is the log. Paused, it keeps its partial file, while DroppedLogStartsAgain shows that
    // a lost connection removes it.
    const int id = Insert(6, QStringLiteral("paused.log"));
    const QString partial = QDir(Folder()).filePath("paused.log.tarndownload");
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_DOWNLOADING), kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial).size() > 0, kTimeoutMs);
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    mgr->PauseTasks({id});
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_PAUSED), kTimeoutMs);
    QVERIFY(QFileInfo(partial).size() > 0);

    QVERIFY(Configure({{"size", size}}));
    mgr->ResumeTasks({id});
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
    // Nothing is continued, although a partial file with content was there.
    QCOMPARE(LastRange("ULVO.Tarnwatch.Log", "Download"), QString());
    // Old bytes left in place would make the file longer than 400000, and this check names that
    // fault more clearly than a differing hash.
    QCOMPARE(QFileInfo(QDir(Folder()).filePath("paused.log")).size(), qint64(size));
    QCOMPARE(FileSha256(QDir(Folder()).filePath("paused.log")), Sha256(SourceBytes(size)));
}

void TestDownloadQueue::EndCrossingAPauseLeavesTheQueue_data()
{
    QTest::addColumn<int>("end");
    QTest::newRow("finished") << int(DOWNLOAD_FINISHED);
    QTest::newRow("failed") << int(DOWNLOAD_FAILED);
}

// A task's end, on its way from the task's thread, can cross the operator's pause: the queue
// has moved the task to its paused ones by the time the end arrives. The ended task is deleted
// and must leave every list, or cancelling every task (as logging out does) reaches it.
void TestDownloadQueue::EndCrossingAPauseLeavesTheQueue()
{
    QFETCH(int, end);
    QVERIFY(Configure({{"size", 400000}, {"throttle_bps", 20000}}));
    const int id = Insert(2, QStringLiteral("crossing.mp4"));
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_DOWNLOADING), kTimeoutMs);
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    // A QPointer turns null when its object is deleted, so the deletion can be awaited without
    // touching a dead object.
    QPointer<FileDownloader> downloader;
    // The queue is the parent of its downloaders, so they can be found as its children and picked
    // by id.
    for (FileDownloader* each : mgr->findChildren<FileDownloader*>())
        if (each->GetId() == id)
            downloader = each;
    QVERIFY(downloader);
    mgr->PauseTasks({id});
    // Sends the end by hand, directly after the pause and with no event loop in between. This
    // fixes the order that would otherwise depend on how the threads happen to run.
    emit downloader->SigStatusChanged(DOWNLOAD_TASK_STATUS(end));
    QTRY_VERIFY_WITH_TIMEOUT(!downloader, kTimeoutMs);
    // Would reach the deleted downloader if the queue still had it in one of its lists.
    mgr->CancelAllTasks();
    QCOMPARE(mgr->GetUnfinishedTaskCount(), 0);
}

// The name was free when the task was added and is taken when it ends, so the choice has to be
// made again at the final rename.
void TestDownloadQueue::FinalNameNeverReplacesAFile()
{
    // The answer waits until another file has taken the name, so the name is taken
    // before the download ends however slow the machine is.
    QVERIFY(Configure({{"size", 100000}}));
    QVERIFY(m_server.Script({{"api", "ULVO.Tarnwatch.SnapShot"}, {"method", "Download"}, {"hold", "clip"}}));
    const int id = Insert(1, QStringLiteral("clip.mp4"));
    // The logged request shows that the download is under way. Opening the other file needs the
    // folder too, and QFile creates none, so the download must have made it by now.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests("ULVO.Tarnwatch.SnapShot", "Download").size(), 1, kTimeoutMs);
    QFile other(QDir(Folder()).filePath("clip.mp4"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("mine");
    other.close();
    QVERIFY(m_server.Release(QStringLiteral("clip")));

    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("mine"));
    // The record has to take over the new name, or the list would point at the other file.
    QCOMPARE(Record(id).FileName, QStringLiteral("clip (1).mp4"));
    QCOMPARE(FileSha256(QDir(Folder()).filePath("clip (1).mp4")), Sha256(SourceBytes(100000)));
}

// Runs the server-given names of TestDownloadNames through the whole queue: ".." , for example,
// has to end up as an ordinary file inside the folder.
void TestDownloadQueue::UnsafeNamesStayInTheFolder()
{
    QVERIFY(Configure({{"size", 1000}}));
    for (const QString& name :
         {QStringLiteral(".."), QStringLiteral("C:"), QStringLiteral("a/b"), QStringLiteral("../up.mp4")}) {
        const int id = Insert(1, name);
        QVERIFY2(id > 0, qPrintable(name));
        QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
        const DownloadTaskInfo record = Record(id);
        QCOMPARE(record.DownloadPath, Folder());
        QVERIFY2(!record.FileName.contains('/') && !record.FileName.contains(':') && record.FileName != "..",
                 qPrintable(record.FileName));
        QVERIFY(QFileInfo(QDir(Folder()).filePath(record.FileName)).isFile());
    }
    // The download folder lies directly in m_root, so "../up.mp4" taken literally would have
    // landed here.
    QVERIFY(!QFileInfo::exists(m_root.filePath("up.mp4")));
    // An empty name is refused before anything is recorded.
    QCOMPARE(Insert(1, QString()), -1);
}

// Builds a downloader by hand, outside the queue, and never starts it. No thread runs that could
// report the end, so Cancel itself has to.
void TestDownloadQueue::CancelBeforeStartReportsAtOnce()
{
    DownloadTaskInfo task;
    task.FileType = 2;
    task.FileName = QStringLiteral("never.mp4");
    task.DownloadPath = Folder();
    task.Id = 99;
    task.Status = DOWNLOAD_WAITING;
    FileDownloader downloader(task, nullptr);
    QSignalSpy statuses(&downloader, &FileDownloader::SigStatusChanged);
    downloader.Cancel();
    // Checked with no event loop in between: the signal must be sent during Cancel.
    QCOMPARE(statuses.size(), 1);
    QCOMPARE(statuses.at(0).at(0).value<DOWNLOAD_TASK_STATUS>(), DOWNLOAD_CANCELED);
    // Called without a filter, this covers all requests since init reset the server.
    QCOMPARE(m_server.Requests().size(), 0);
}

// A download cancelled while its body arrives stops there: no partial file and no file stay,
// and nothing is written after the cancel.
void TestDownloadQueue::CancelMidFileLeavesNoFile()
{
    // At 200000 bytes per second the file takes about three seconds, which leaves time to cancel
    // it in the middle.
    const int size = 600000;
    QVERIFY(Configure({{"size", size}, {"throttle_bps", 200000}}));
    const int id = Insert(2, QStringLiteral("cut.mp4"));
    QVERIFY(id > 0);
    const QString partial = QDir(Folder()).filePath("cut.mp4.tarndownload");
    // Waits for content on disk, so that there is a partial file for the cancel to remove.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial).size() > 0, kTimeoutMs);
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    mgr->CancelAllTasks();
    // Compared without waiting: the record must say cancelled as soon as the call returns, even if
    // the task itself is still winding down.
    QCOMPARE(RecordStatus(id), int(DOWNLOAD_CANCELED));
    QTRY_COMPARE_WITH_TIMEOUT(mgr->GetUnfinishedTaskCount(), 0, kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(partial), kTimeoutMs);
    // Time for roughly 80000 more bytes at the throttled rate; a transfer still running would
    // bring the partial file back by then.
    QTest::qWait(400);
    QVERIFY(!QFileInfo::exists(partial));
    QVERIFY(!QFileInfo::exists(QDir(Folder()).filePath("cut.mp4")));
    QCOMPARE(RecordStatus(id), int(DOWNLOAD_CANCELED));
}

void TestDownloadQueue::SizeIsRecordedBeforeTheFirstProgress_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<qint64>("resumeFrom");
    QTest::newRow("recording") << 2 << qint64(0);
    QTest::newRow("plain address") << 10 << qint64(0);
    QTest::newRow("resumed recording counts the bytes it had") << 2 << qint64(50000);
}

// The history has the size a reply announces by the time its progress shows, so the
// finished status never waits for a save of the size; progress still comes, against the
// whole size.
void TestDownloadQueue::SizeIsRecordedBeforeTheFirstProgress()
{
    QFETCH(int, fileType);
    QFETCH(qint64, resumeFrom);
    const int size = 300000;
    const QString url = m_server.BaseUrl() + QStringLiteral("/download/file");
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    int id = -1;
    // The resumed row first needs a partial file, so one transfer is cut at 50000 bytes before the
    // part that is measured.
    if (resumeFrom > 0) {
        QVERIFY(Configure({{"size", size}, {"drop_after", resumeFrom}}));
        id = Insert(fileType, QStringLiteral("sized.bin"), 0, url);
        QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FAILED), kTimeoutMs);
        QCOMPARE(GetPartialFileSize(id), resumeFrom);
    }
    QVERIFY(Configure({{"size", size}, {"throttle_bps", 400000}}));
    // Ties the connection to this function: the lambda refers to local variables, and the
    // connection ends with context, also when a check leaves early.
    QObject context;
    qint64 sizeAtFirstProgress = -1;
    qint64 lastWritten = -1;
    qint64 lastTotal = -1;
    // Manager and context live in the same thread, so the lambda runs inside the emit and sees the
    // record as it is when progress is reported. Reading it after the wait would not show which
    // came first.
    connect(mgr, &FileDownloadMgr::SigDownloadProgress, &context,
            [&](int taskId, double, qint64 written, qint64 total) {
                if (taskId != id)
                    return;
                // Still negative means that no progress has come yet, so the size is taken once,
                // at the first report.
                if (sizeAtFirstProgress < 0)
                    sizeAtFirstProgress = Record(id).FileSizeByte;
                lastWritten = written;
                lastTotal = total;
            });
    if (resumeFrom > 0)
        mgr->ResumeTasks({id});
    else
        id = Insert(fileType, QStringLiteral("sized.bin"), 0, url);
    QVERIFY(id > 0);
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FINISHED), kTimeoutMs);
    // 300000 in the resumed row as well: the reply announces the 250000 bytes still to come, and
    // the 50000 on disk have to be added.
    QCOMPARE(sizeAtFirstProgress, qint64(size));
    QCOMPARE(lastWritten, qint64(size));
    QCOMPARE(lastTotal, qint64(size));
    QCOMPARE(Record(id).FileSizeByte, qint64(size));
    QCOMPARE(FileSha256(QDir(Folder()).filePath("sized.bin")), Sha256(SourceBytes(size)));
}

// The queue accepts the task and records it, and the failure comes when it runs. A local file
// named by its address must not be copied into the download folder.
void TestDownloadQueue::AddressMustBeWeb()
{
    const int id = Insert(10, QStringLiteral("passwd"), 0, QStringLiteral("file:///etc/passwd"));
    QTRY_COMPARE_WITH_TIMEOUT(RecordStatus(id), int(DOWNLOAD_FAILED), kTimeoutMs);
    QVERIFY(!QFileInfo::exists(QDir(Folder()).filePath("passwd")));
}

// Like the other factories, it hands over an object without a parent, which main owns and deletes.
QObject* MakeDownloadQueueTests()
{
    return new TestDownloadQueue;
}

#include "TestDownloadQueue.moc"
