// User photos over the test server: thumbnails, one download per photo version, the shared
// cache, failures, and replies that are refused (too large, no picture).
#include "UlvoTestLog.h"
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "gui/Widget/Photo/UserPhotoManager.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPixmapCache>
#include <QSet>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <cmath>

namespace {
// A 4:3 photo's thumbnail at the display scale of this run.
QSize Thumb()
{
    // Counted in device pixels, as QPixmap::size() is. At scale 1.25 this gives 150 x 113, since
    // lround takes 112.5 up.
    return QSize(int(std::lround(120 * GetScaleFactor())), int(std::lround(90 * GetScaleFactor())));
}

const QString kPhotoApi = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Photo");

// The CRC-32 that PNG chunks carry, taken bit by bit from the low end. The subtraction yields a
// mask of all ones or all zeros, so the polynomial is applied only when the low bit is set. For
// the bare tag IEND the result is AE426082.
quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Lays out one PNG chunk: length, tag, data, checksum. The length counts the data alone, while the
// checksum covers tag and data. QDataStream writes big-endian by default, which PNG requires.
QByteArray PngChunk(const QByteArray& tag, const QByteArray& data)
{
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    out << quint32(data.size());
    chunk += tag + data;
    // The first stream still stands at offset 4 and would overwrite the tag, so the checksum needs
    // a stream of its own that appends.
    QDataStream crc(&chunk, QIODevice::Append);
    crc << Crc32(tag + data);
    return chunk;
}

// A small PNG file whose header claims the size: a few compressed rows, nothing more.
QByteArray PngClaiming(quint32 width, quint32 height)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    // The 13 header bytes: size, 8 bits per channel, colour type 2 for RGB, then the standard
    // compression and filter and no interlacing.
    out << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    // qCompress puts a four-byte length before the zlib stream, which PNG does not know, so mid(4)
    // drops it. The 4096 bytes are less than one row of a picture 30000 wide, which takes 90001.
    return QByteArray::fromHex("89504E470D0A1A0A") + PngChunk("IHDR", header) +
           PngChunk("IDAT", qCompress(QByteArray(4096, '\0')).mid(4)) + PngChunk("IEND", QByteArray());
}

QByteArray Png(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so the fill makes the encoded bytes the same on
    // each run.
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

// Qt Test runs the slots in the order of their declaration, pairs each _data slot with the test of
// that name, and calls init() before every test row. The server lives as long as the object, so
// the exact request counts rely on init() resetting it.
class TestUserPhotoManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void thumbnailSizes_data();
    void thumbnailSizes();
    void refusedBytes_data();
    void refusedBytes();
    void emptyNameAsksNothing();
    void oneDownloadPerVersion();
    void cachedAfterDownload();
    void failedDownloadCachesNothing();
    void refusedReplyIsNotFetchedAgain_data();
    void refusedReplyIsNotFetchedAgain();
    void askingAgainFromTheDoneSignal();
    void repaintAfterFailureFetchesNothing();

private:
    // Counts what reached the server, not what was asked of a manager, so a request answered
    // without a download does not show up here.
    int Loads() { return m_Server.Requests(kPhotoApi, "Load").size(); }
    UlvoTestServer m_Server;
};

void TestUserPhotoManager::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    // The port is read only after Start() has succeeded, and the login data must name it before a
    // test makes its first request.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("photo-session"));
}

void TestUserPhotoManager::init()
{
    QVERIFY(m_Server.Reset());
    // QPixmapCache is shared by the whole application, so a pixmap kept by one test would
    // otherwise still be there for the next.
    QPixmapCache::clear();
}

void TestUserPhotoManager::thumbnailSizes_data()
{
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("thumb");
    QTest::newRow("4:3 at 1") << QSize(1600, 1200) << 1.0 << QSize(120, 90);
    // The tighter side decides: 90/1200 is 0.075 and 120/600 is 0.2, so the photo shrinks by 0.075
    // to 45 x 90.
    QTest::newRow("tall at 1") << QSize(600, 1200) << 1.0 << QSize(45, 90);
    QTest::newRow("4:3 at 2") << QSize(1600, 1200) << 2.0 << QSize(240, 180);
    QTest::newRow("tall at 2") << QSize(600, 1200) << 2.0 << QSize(90, 180);
    QTest::newRow("small grows to fit") << QSize(40, 30) << 1.0 << QSize(120, 90);
}

void TestUserPhotoManager::thumbnailSizes()
{
    QFETCH(QSize, photo);
    QFETCH(double, scale);
    QFETCH(QSize, thumb);
    const QPixmap pixmap = UserPhotoManager::MakeThumbnail(Png(photo), scale);
    QCOMPARE(pixmap.size(), thumb);
    // With the ratio set, a 240 x 180 pixmap at scale 2 still takes up 120 x 90 logical pixels
    // when drawn.
    QCOMPARE(pixmap.devicePixelRatio(), scale);
}

void TestUserPhotoManager::refusedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no picture") << QByteArray(1000, 'U') << "no picture";
    // Sixty bytes hold the signature and the header chunk, 33 bytes together, but not the whole
    // image data, so the type is recognised and decoding still fails.
    QTest::newRow("truncated picture") << Png(QSize(400, 300)).left(60) << "no picture";
    // One byte past the limit. These bytes are no picture either, so the expected text also shows
    // that the length is checked before decoding.
    QTest::newRow("too many bytes") << QByteArray(int(UserPhotoManager::kMaxPhotoBytes) + 1, '\0') << "too large";
    // A header that claims 30000 x 30000 pixels: refused before any pixel is decoded.
    QTest::newRow("too many pixels") << PngClaiming(30000, 30000) << "30000 x 30000 pixels is too large";
}

void TestUserPhotoManager::refusedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, logged);
    UlvoTestLog log(DebugLogger::USER, DebugLogger::LOG_NOTICE);
    QVERIFY(UserPhotoManager::MakeThumbnail(bytes, 1.0).isNull());
    // The text is polled because the log line may arrive after MakeThumbnail() has returned.
    QTRY_VERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
}

void TestUserPhotoManager::emptyNameAsksNothing()
{
    UserPhotoManager manager(nullptr);
    QSignalSpy started(&manager, &UserPhotoManager::SigStartDownloading);
    // The 5 x 5 size is a marker: finding it unchanged proves that a refused call leaves the
    // output pixmap alone.
    QPixmap out(5, 5);
    QVERIFY(!manager.GetPhoto(QString(), 3, out));
    QCOMPARE(out.size(), QSize(5, 5));
    const QFuture<QPixmap> future = manager.GetPhotoFuture(QString(), 3);
    // The future must be finished at once with a null pixmap, or a caller would wait for a
    // download that never starts.
    QVERIFY(future.isFinished());
    QVERIFY(future.result().isNull());
    // Gives a request started by mistake time to reach the server before the counts are compared
    // with zero.
    QTest::qWait(100);
    QCOMPARE(started.size(), 0);
    QCOMPARE(Loads(), 0);
}

void TestUserPhotoManager::oneDownloadPerVersion()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", kPhotoApi}, {"method", "Load"}, {"handler", "user_photo"}, {"width", 160}, {"height", 120}}));
    UserPhotoManager manager(nullptr);
    manager.SetServerId(0);
    QSignalSpy started(&manager, &UserPhotoManager::SigStartDownloading);
    QSignalSpy done(&manager, &UserPhotoManager::SigDoneDownloading);
    QFuture<QPixmap> first = manager.GetPhotoFuture(QStringLiteral("ann.png"), 77);
    QFuture<QPixmap> again = manager.GetPhotoFuture(QStringLiteral("ann.png"), 77);
    // Equal futures share one state, so the second caller has joined the running download.
    // GetPhoto() below joins it too, which leaves one start signal for three calls.
    QVERIFY(first == again);
    QPixmap out;
    QVERIFY(!manager.GetPhoto(QStringLiteral("ann.png"), 77, out));
    QCOMPARE(started.size(), 1);
    // A new time stamp is a new photo.
    QFuture<QPixmap> newer = manager.GetPhotoFuture(QStringLiteral("ann.png"), 78);
    QVERIFY(!(newer == first));
    QCOMPARE(started.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 10000);
    QVERIFY(first.isFinished() && newer.isFinished());
    QCOMPARE(first.result().size(), Thumb());
    const QJsonArray calls = m_Server.Requests(kPhotoApi, "Load");
    QCOMPARE(calls.size(), 2);
    // The two downloads run side by side and may reach the server in either order.
    QSet<qlonglong> stamps;
    for (const QJsonValue& call : calls) {
        QCOMPARE(call.toObject()["params"].toObject()["filename"].toString(), QStringLiteral("ann.png"));
        // Going through QVariant reads the stamp whether the JSON holds it as a number or as a
        // string.
        stamps.insert(call.toObject()["params"].toObject()["t"].toVariant().toLongLong());
    }
    QCOMPARE(stamps, (QSet<qlonglong>{77, 78}));
}

void TestUserPhotoManager::cachedAfterDownload()
{
    QVERIFY(m_Server.AddFixture({{"api", kPhotoApi}, {"method", "Load"}, {"handler", "user_photo"}}));
    UserPhotoManager manager(nullptr);
    QSignalSpy done(&manager, &UserPhotoManager::SigDoneDownloading);
    QPixmap out;
    // The first call returns false and starts the download in the background; the photo can be had
    // only after the done signal.
    QVERIFY(!manager.GetPhoto(QStringLiteral("bob.png"), 5, out));
    QVERIFY(done.wait(10000));
    QVERIFY(manager.GetPhoto(QStringLiteral("bob.png"), 5, out));
    QCOMPARE(out.size(), Thumb());
    // Another manager shares the cache.
    UserPhotoManager other(nullptr);
    QPixmap shared;
    // This manager has downloaded nothing, so a hit here can only come from a cache outside the
    // manager that fetched the photo.
    QVERIFY(other.GetPhoto(QStringLiteral("bob.png"), 5, shared));
    QVERIFY(other.GetPhotoFuture(QStringLiteral("bob.png"), 5).isFinished());
    QTest::qWait(100);
    QCOMPARE(Loads(), 1);
}

void TestUserPhotoManager::failedDownloadCachesNothing()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", kPhotoApi}, {"method", "Load"}, {"handler", "user_photo"}, {"photo_status", 500}}));
    UserPhotoManager manager(nullptr);
    QSignalSpy done(&manager, &UserPhotoManager::SigDoneDownloading);
    QFuture<QPixmap> future = manager.GetPhotoFuture(QStringLiteral("cat.png"), 1);
    QVERIFY(done.wait(10000));
    QVERIFY(future.isFinished());
    // A failed download still finishes its future, with a null pixmap, so waiting callers are
    // released.
    QVERIFY(future.result().isNull());
    QPixmap out;
    // Asked again at once: no photo and no request until the delay has passed.
    QSignalSpy started(&manager, &UserPhotoManager::SigStartDownloading);
    QVERIFY(!manager.GetPhoto(QStringLiteral("cat.png"), 1, out));
    QVERIFY(manager.GetPhotoFuture(QStringLiteral("cat.png"), 1).isFinished());
    QCOMPARE(started.count(), 0);
    QTest::qWait(300);
    QCOMPARE(Loads(), 1);
    // Another photo is not held back by this one's failure.
    QVERIFY(!manager.GetPhoto(QStringLiteral("dog.png"), 1, out));
    QCOMPARE(started.count(), 1);
    // wait() looks only for a new signal, so the one already recorded for the first failure does
    // not satisfy it.
    QVERIFY(done.wait(10000));
    QCOMPARE(Loads(), 2);
    // The delay for cat.png began at its failure, before dog.png was fetched, so a full
    // kFirstRetryMs from here is sure to pass it.
    QTest::qWait(int(UserPhotoManager::kFirstRetryMs));
    QVERIFY(!manager.GetPhoto(QStringLiteral("cat.png"), 1, out)); // asked anew
    QVERIFY(done.wait(10000));
    QCOMPARE(Loads(), 3);
    // The second failure doubles the delay.
    QTest::qWait(int(UserPhotoManager::kFirstRetryMs) + 200);
    // This call must fall after one kFirstRetryMs but before two, counted from the second failure.
    // A request here would mean that the delay had not grown.
    QVERIFY(!manager.GetPhoto(QStringLiteral("cat.png"), 1, out));
    QTest::qWait(200);
    QCOMPARE(Loads(), 3);
}

void TestUserPhotoManager::refusedReplyIsNotFetchedAgain_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no picture") << QJsonObject{{"photo_body", "junk"}, {"size", 4000}} << "no picture";
    QTest::newRow("too many pixels") << QJsonObject{{"photo_body", "header"}, {"width", 40000}, {"height", 40000}}
                                     << "40000 x 40000 pixels is too large";
    // 17 MiB is 17825792 bytes, and the row holds only while that exceeds kMaxPhotoBytes.
    QTest::newRow("too many bytes") << QJsonObject{{"photo_body", "junk"}, {"size", 17 * 1024 * 1024}} << "too large";
}

void TestUserPhotoManager::refusedReplyIsNotFetchedAgain()
{
    QFETCH(QJsonObject, reply);
    QFETCH(QString, logged);
    QJsonObject entry{{"api", kPhotoApi}, {"method", "Load"}, {"handler", "user_photo"}};
    // The row's keys are laid over the common fixture, and a key present in both takes the row's
    // value.
    for (auto it = reply.begin(); it != reply.end(); ++it)
        entry.insert(it.key(), it.value());
    QVERIFY(m_Server.AddFixture(entry));
    UlvoTestLog log(DebugLogger::USER, DebugLogger::LOG_NOTICE);
    UserPhotoManager manager(nullptr);
    QSignalSpy done(&manager, &UserPhotoManager::SigDoneDownloading);
    QPixmap out;
    QVERIFY(!manager.GetPhoto(QStringLiteral("dan.png"), 9, out));
    QVERIFY(done.wait(20000));
    QTRY_VERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    QPixmap again(3, 3);
    // A refused reply is a final answer for this version: GetPhoto() returns true and hands out a
    // null pixmap. A failed download returns false instead and may be tried again later. The 3 x 3
    // start value shows that the null was really written.
    QVERIFY(manager.GetPhoto(QStringLiteral("dan.png"), 9, again));
    QVERIFY(again.isNull());
    QCOMPARE(Loads(), 1);
}

void TestUserPhotoManager::askingAgainFromTheDoneSignal()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", kPhotoApi}, {"method", "Load"}, {"handler", "user_photo"}, {"photo_status", 404}}));
    UserPhotoManager manager(nullptr);
    int answers = 0;
    // A listener that asks again at once is not sent into a loop of failing downloads.
    connect(&manager, &UserPhotoManager::SigDoneDownloading, this, [&] {
        QPixmap out;
        // This runs inside the signal, so the failure must be on record before the signal goes
        // out. Otherwise each answer would start the next download and the count would keep
        // climbing.
        manager.GetPhoto(QStringLiteral("eve.png"), 2, out);
        ++answers;
    });
    QPixmap out;
    QVERIFY(!manager.GetPhoto(QStringLiteral("eve.png"), 2, out));
    QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 10000);
    QTest::qWait(300);
    QCOMPARE(answers, 1);
    QCOMPARE(Loads(), 1);
}

void TestUserPhotoManager::repaintAfterFailureFetchesNothing()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", kPhotoApi}, {"method", "Load"}, {"handler", "user_photo"}, {"photo_status", 500}}));
    UserPhotoManager manager(nullptr);
    // A view that asks for its photos at each paint and repaints when a download ends.
    QWidget view;
    struct Painter : QObject
    {
        UserPhotoManager* manager = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                QPixmap out;
                manager->GetPhoto(QStringLiteral("fay.png"), 4, out);
            }
            // False lets the event go on to the widget, so the view still paints as usual.
            return false;
        }
    } painter;
    painter.manager = &manager;
    view.installEventFilter(&painter);
    // Closes the circle: paint asks for the photo, the failure signals done, done calls update(),
    // and that paints again. Only the retry delay keeps this from fetching without end. qOverload
    // picks the update() without arguments.
    connect(&manager, &UserPhotoManager::SigDoneDownloading, &view, qOverload<>(&QWidget::update));
    view.resize(50, 50);
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(Loads(), 1, 10000);
    // The repaints during these waits, about 1300 ms together, must all fall within the first
    // retry delay, so a kFirstRetryMs below that would let a second request through.
    QTest::qWait(1000);
    view.update();
    QTest::qWait(300);
    QCOMPARE(Loads(), 1);
}

// The class is visible only in this source file, so main gets it as a plain QObject. It has no
// parent, and the caller must delete it.
QObject* NewTestUserPhotoManager()
{
    return new TestUserPhotoManager;
}

#include "TestUserPhotoManager.moc"
