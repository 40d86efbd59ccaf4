// Pictures of the server: judged by their header before a pixel is decoded, decoded at the
// size shown, and decoded off the GUI thread for a receiver that may be gone.
#include "UlvoTestLog.h"
#include "lib/Tools/UlvoImageDecodeBudget.h"
#include "lib/Tools/UlvoServerImage.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QStandardItemModel>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <memory>
#include <thread>
#include <vector>

namespace {
quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (24 - 8 * i)) & 0xff);
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A small grey PNG whose header declares `declared`: a huge picture in a few hundred bytes.
QByteArray PngDeclaring(const QSize& declared)
{
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(128);
    QByteArray png = Encoded(grey, "PNG");
    // The IHDR chunk follows the 8-byte signature: length (4), "IHDR", width, height, 5 bytes, CRC.
    PutBigEndian(png, 16, quint32(declared.width()));
    PutBigEndian(png, 20, quint32(declared.height()));
    PutBigEndian(png, 29, Crc32(png.mid(12, 17)));
    return png;
}

// A one-bit PNG of that size: a picture of hundreds of millions of pixels in a few kilobytes,
// cheap to make and to decode, that a reader still judges by its size.
QByteArray MonoPng(const QSize& size)
{
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    return Encoded(image, "PNG");
}

QByteArray Picture(int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 40));
    return Encoded(image, format);
}
} // namespace

class TestServerImage : public QObject
{
    Q_OBJECT
private slots:
    void HeaderJudgedBeforeDecoding_data();
    void HeaderJudgedBeforeDecoding();
    void DecodedAtTheShownSize_data();
    void DecodedAtTheShownSize();
    void DecodedOffTheGuiThread();
    void NothingDeliveredToAGoneReceiver();
    void RowPicturesDecodedOnThePool_data();
    void RowPicturesDecodedOnThePool();
    void RowPictureOfAGoneOrRenotedRow();
    void RowCopiedBeforeItsPictureCame();
    void PixelsBoundedByTheirUse_data();
    void PixelsBoundedByTheirUse();
    void ManyPicturesWithinTheDecodeBudget_data();
    void ManyPicturesWithinTheDecodeBudget();
    void PictureLargerThanTheBudgetRefused();
    void BudgetServesItsTakersInTurn();
    void BudgetWaiterWhoseReceiverWentLeaves();
    void cleanup();
};

void TestServerImage::cleanup()
{
    SetServerImageDecodeBudgetForTest(0);
}

void TestServerImage::HeaderJudgedBeforeDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("20000 x 20000 grey PNG") << PngDeclaring(QSize(20000, 20000)) << false;
    QTest::newRow("40000 x 40000 grey PNG") << PngDeclaring(QSize(40000, 40000)) << false;
    QTest::newRow("one side past the bound") << PngDeclaring(QSize(kMaxServerImageSide + 1, 10)) << false;
    QTest::newRow("at the bound") << PngDeclaring(QSize(kMaxServerImageSide, 10)) << true;
    QTest::newRow("not a picture") << QByteArray("not a picture") << false;
}

void TestServerImage::HeaderJudgedBeforeDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, allowed);
    QCOMPARE(ReadServerImageHeader(bytes).allowed, allowed);
    if (allowed)
        return;
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_WARN);
    QVERIFY(DecodeServerImage(ServerImageUse::Snapshot, bytes, QSize(64, 48)).isNull());
    const QSize declared = ReadServerImageHeader(bytes).size;
    // Refused at the header: the decoder never ran (it would have said why it failed).
    if (declared.isValid()) {
        QVERIFY2(log.Text().contains(QStringLiteral("Picture of %1 x %2 refused: more than 16384 pixels a side")
                                         .arg(declared.width())
                                         .arg(declared.height())),
                 qPrintable(log.Text()));
        QVERIFY(!log.Text().contains(QStringLiteral("not decoded")));
    }
}

void TestServerImage::DecodedAtTheShownSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("JPEG snapshot at a door-bell button")
        << Picture(1920, 1080, "JPG") << QSize(75, 60) << int(Qt::IgnoreAspectRatio) << QSize(75, 60);
    QTest::newRow("PNG map at a shortcut icon")
        << Picture(800, 600, "PNG") << QSize(64, 48) << int(Qt::IgnoreAspectRatio) << QSize(64, 48);
    QTest::newRow("aspect kept inside the box")
        << Picture(800, 400, "PNG") << QSize(100, 100) << int(Qt::KeepAspectRatio) << QSize(100, 50);
    QTest::newRow("own size when none is shown")
        << Picture(40, 20, "PNG") << QSize() << int(Qt::IgnoreAspectRatio) << QSize(40, 20);
}

void TestServerImage::DecodedAtTheShownSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, shown);
    QFETCH(int, mode);
    QFETCH(QSize, expected);
    const QImage image = DecodeServerImage(ServerImageUse::Snapshot, bytes, shown, Qt::AspectRatioMode(mode));
    QCOMPARE(image.size(), expected);
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    QVERIFY2(qAbs(middle.red() - 200) < 16 && qAbs(middle.green() - 60) < 16, qPrintable(middle.name()));
}

void TestServerImage::DecodedOffTheGuiThread()
{
    QObject receiver;
    QImage delivered;
    QThread* deliveredOn = nullptr;
    int calls = 0;
    DecodeServerImageLater(&receiver, ServerImageUse::Snapshot, Picture(640, 480, "JPG"), QSize(64, 48),
                           [&](const QImage& image) {
                               delivered = image;
                               deliveredOn = QThread::currentThread();
                               ++calls;
                           });
    // Not in the call: in an event of its own once the pool thread is done.
    QCOMPARE(calls, 0);
    QTRY_COMPARE(calls, 1);
    QCOMPARE(deliveredOn, QThread::currentThread());
    QCOMPARE(delivered.size(), QSize(64, 48));

    // A refused picture is delivered as a null one, so the receiver can show its error look.
    DecodeServerImageLater(&receiver, ServerImageUse::Snapshot, PngDeclaring(QSize(20000, 20000)), QSize(64, 48),
                           [&](const QImage& image) {
                               delivered = image;
                               ++calls;
                           });
    QTRY_COMPARE(calls, 2);
    QVERIFY(delivered.isNull());
}

void TestServerImage::NothingDeliveredToAGoneReceiver()
{
    auto calls = std::make_shared<int>(0);
    auto* receiver = new QObject;
    DecodeServerImageLater(receiver, ServerImageUse::Snapshot, Picture(640, 480, "PNG"), QSize(64, 48),
                           [calls](const QImage&) { ++*calls; });
    delete receiver;
    QObject kept;
    int keptCalls = 0;
    DecodeServerImageLater(&kept, ServerImageUse::Snapshot, Picture(64, 48, "PNG"), QSize(),
                           [&keptCalls](const QImage&) { ++keptCalls; });
    // Both decodes done and their deliveries posted; then every posted event handled.
    QThreadPool::globalInstance()->waitForDone();
    QTRY_COMPARE(keptCalls, 1);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(*calls, 0);
}

// A list's rows get their pictures from the pool once they are in their model; until then, and
// for a refused picture for good, the role holds a null pixmap.
void TestServerImage::RowPicturesDecodedOnThePool_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QSize>("expected"); // invalid: no picture
    QTest::newRow("JPEG snapshot at its own size") << Picture(160, 90, "JPG") << QSize() << QSize(160, 90);
    QTest::newRow("PNG at the shown size") << Picture(800, 600, "PNG") << QSize(80, 60) << QSize(80, 60);
    QTest::newRow("declares 20000 x 20000") << PngDeclaring(QSize(20000, 20000)) << QSize() << QSize();
    QTest::newRow("not a picture") << QByteArray("not a picture") << QSize() << QSize();
}

void TestServerImage::RowPicturesDecodedOnThePool()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, shown);
    QFETCH(QSize, expected);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    NoteRowServerPicture(item, Qt::DecorationRole, bytes, shown);
    QVERIFY(item->data(Qt::DecorationRole).isValid());
    QVERIFY(item->data(Qt::DecorationRole).value<QPixmap>().isNull());
    model.appendRow(item);
    const int onGui = ServerImageReadsOnGuiThread();
    DecodeNotedRowPictures(&model);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ServerImageReadsOnGuiThread(), onGui);
    const QPixmap pixmap = item->data(Qt::DecorationRole).value<QPixmap>();
    QCOMPARE(pixmap.isNull(), !expected.isValid());
    if (expected.isValid())
        QCOMPARE(pixmap.size(), expected);
    // Decoded once: a second call finds nothing noted.
    DecodeNotedRowPictures(&model);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(item->data(Qt::DecorationRole).value<QPixmap>().size(), pixmap.size());
}

void TestServerImage::RowPictureOfAGoneOrRenotedRow()
{
    QStandardItemModel model;
    auto* gone = new QStandardItem;
    auto* renoted = new QStandardItem;
    NoteRowServerPicture(gone, Qt::DecorationRole, Picture(64, 48, "PNG"));
    NoteRowServerPicture(renoted, Qt::DecorationRole, Picture(64, 48, "PNG"));
    model.appendRow(gone);
    model.appendRow(renoted);
    DecodeNotedRowPictures(&model);
    // The first row leaves the list and the second gets another picture before the pool is done.
    model.removeRow(0);
    NoteRowServerPicture(renoted, Qt::DecorationRole, Picture(30, 20, "PNG"));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(renoted->data(Qt::DecorationRole).value<QPixmap>().isNull());
    DecodeNotedRowPictures(&model);
    QTRY_COMPARE(renoted->data(Qt::DecorationRole).value<QPixmap>().size(), QSize(30, 20));
}

// A player copies the window's rows into its own list, maybe while their pictures are still on
// the pool: each list gets the picture of its own row.
void TestServerImage::RowCopiedBeforeItsPictureCame()
{
    QStandardItemModel window;
    QStandardItemModel player;
    auto* row = new QStandardItem;
    NoteRowServerPicture(row, Qt::DecorationRole, Picture(40, 30, "JPG"));
    window.appendRow(row);
    const int decodes = ServerImageReadsOffGuiThread();
    DecodeNotedRowPictures(&window);
    player.appendRow(row->clone());
    // Asked again while on its way: the window's row is not decoded twice.
    DecodeNotedRowPictures(&window);
    DecodeNotedRowPictures(&player);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(window.item(0)->data(Qt::DecorationRole).value<QPixmap>().size(), QSize(40, 30));
    QCOMPARE(player.item(0)->data(Qt::DecorationRole).value<QPixmap>().size(), QSize(40, 30));
    QCOMPARE(ServerImageReadsOffGuiThread() - decodes, 2);
}

// A picture's pixels are held to what its use affords before a pixel is decoded, as what the
// decoder would hold: a JPEG at the fraction of its size it decodes at, a PNG at its own.
void TestServerImage::PixelsBoundedByTheirUse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("use");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QSize>("expected"); // invalid: refused
    QTest::addColumn<qint64>("decoded"); // the pixels the decoding held
    const int icon = int(ServerImageUse::Icon);
    QTest::newRow("icon PNG of 4096 x 4096 decoded")
        << MonoPng(QSize(4096, 4096)) << icon << QSize(64, 48) << QSize(64, 48) << qint64(4096) * 4096;
    QTest::newRow("icon PNG a row past 4096 x 4096 refused")
        << MonoPng(QSize(4096, 4097)) << icon << QSize(64, 48) << QSize() << qint64(0);
    QTest::newRow("icon PNG of 16384 x 16384 refused")
        << PngDeclaring(QSize(16384, 16384)) << icon << QSize(64, 48) << QSize() << qint64(0);
    QTest::newRow("icon JPEG of 8192 x 8192 decoded at an eighth")
        << Picture(8192, 8192, "JPG") << icon << QSize(64, 48) << QSize(64, 48) << qint64(1024) * 1024;
    QTest::newRow("door-bell PNG of 8192 x 8192 refused at 75 x 60")
        << PngDeclaring(QSize(8192, 8192)) << int(ServerImageUse::Thumbnail) << QSize(75, 60) << QSize() << qint64(0);
    QTest::newRow("map PNG of 8192 x 8192 decoded at its size")
        << MonoPng(QSize(8192, 8192)) << int(ServerImageUse::Map) << QSize() << QSize(8192, 8192)
        << qint64(8192) * 8192;
    QTest::newRow("map PNG a row past 8192 x 8192 refused")
        << PngDeclaring(QSize(8192, 8193)) << int(ServerImageUse::Map) << QSize() << QSize() << qint64(0);
    QTest::newRow("snapshot PNG of 8192 x 8192 decoded") << MonoPng(QSize(8192, 8192)) << int(ServerImageUse::Snapshot)
                                                         << QSize(400, 400) << QSize(400, 400) << qint64(8192) * 8192;
}

void TestServerImage::PixelsBoundedByTheirUse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, use);
    QFETCH(QSize, shown);
    QFETCH(QSize, expected);
    QFETCH(qint64, decoded);
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_WARN);
    ResetServerImageDecodePeaks();
    QObject receiver;
    QImage delivered;
    bool done = false;
    DecodeServerImageLater(&receiver, ServerImageUse(use), bytes, shown, [&](const QImage& image) {
        delivered = image;
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    QCOMPARE(delivered.isNull() ? QSize() : delivered.size(), expected);
    QCOMPARE(ServerImageLargestDecodedPixels(), decoded);
    QVERIFY(ServerImageLargestDecodedPixels() <= MaxServerImagePixels(ServerImageUse(use)));
    if (!expected.isValid()) {
        QVERIFY2(log.Text().contains(QStringLiteral("refused")), qPrintable(log.Text()));
        QVERIFY(!log.Text().contains(QStringLiteral("not decoded")));
    }
}

void TestServerImage::ManyPicturesWithinTheDecodeBudget_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("32 icons of 16384 x 16384") << PngDeclaring(QSize(16384, 16384)) << false;
    QTest::newRow("32 icons of 4096 x 4096") << MonoPng(QSize(4096, 4096)) << true;
}

// Many large pictures at once (the e-map shortcuts of a desktop) never hold more pixels under
// way than the budget, whatever the pool's threads: the decodes past it wait for it.
void TestServerImage::ManyPicturesWithinTheDecodeBudget()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodes);
    // Room for one icon at its bound and its scaled copy, not two.
    const qint64 budget = qint64(100) << 20;
    SetServerImageDecodeBudgetForTest(budget);
    ResetServerImageDecodePeaks();
    QObject receiver;
    int done = 0;
    int shown = 0;
    for (int i = 0; i < 32; ++i)
        DecodeServerImageLater(&receiver, ServerImageUse::Icon, bytes, QSize(64, 48), [&](const QImage& image) {
            ++done;
            shown += image.size() == QSize(64, 48) ? 1 : 0;
        });
    QTRY_COMPARE_WITH_TIMEOUT(done, 32, 120000);
    QCOMPARE(shown, decodes ? 32 : 0);
    QVERIFY2(ServerImagePeakBytesUnderWay() <= budget, qPrintable(QString::number(ServerImagePeakBytesUnderWay())));
    QVERIFY(ServerImageLargestDecodedPixels() <= MaxServerImagePixels(ServerImageUse::Icon));
    QCOMPARE(ServerImageBytesUnderWay(), qint64(0));
    if (decodes)
        QVERIFY(ServerImagePeakBytesUnderWay() > 0);
}

void TestServerImage::PictureLargerThanTheBudgetRefused()
{
    SetServerImageDecodeBudgetForTest(qint64(32) << 20);
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_WARN);
    ResetServerImageDecodePeaks();
    QVERIFY(DecodeServerImage(ServerImageUse::Map, MonoPng(QSize(4096, 4096))).isNull());
    QCOMPARE(ServerImageLargestDecodedPixels(), qint64(0));
    QVERIFY2(log.Text().contains(QStringLiteral("more than all")), qPrintable(log.Text()));
    // A small one still passes.
    QCOMPARE(DecodeServerImage(ServerImageUse::Map, MonoPng(QSize(400, 300))).size(), QSize(400, 300));
}

// A taker that does not fit waits, and those after it wait behind it even when they would fit,
// so that a large picture is never passed over by small ones.
void TestServerImage::BudgetServesItsTakersInTurn()
{
    UlvoImageDecodeBudget budget(100);
    QVERIFY(budget.Acquire(80, true, nullptr));
    std::atomic<qint64> sawInUse{-1};
    std::thread large([&] { budget.Acquire(50, true, nullptr); });
    // The large one is in line before the small one comes, which would fit but waits behind it.
    QTRY_COMPARE(budget.Waiting(), 1);
    std::thread small([&] {
        budget.Acquire(15, true, nullptr);
        sawInUse = budget.InUse();
    });
    QTRY_COMPARE(budget.Waiting(), 2);
    QCOMPARE(budget.InUse(), qint64(80));
    budget.Release(80);
    large.join();
    small.join();
    // The small one got its share only once the large one held its own.
    QCOMPARE(qint64(sawInUse), qint64(65));
    QCOMPARE(budget.InUse(), qint64(65));
    QCOMPARE(budget.Peak(), qint64(80));
    // The GUI thread's taker never waits, and is counted.
    QVERIFY(budget.Acquire(70, false, nullptr));
    QCOMPARE(budget.InUse(), qint64(135));
}

void TestServerImage::BudgetWaiterWhoseReceiverWentLeaves()
{
    UlvoImageDecodeBudget budget(100);
    QVERIFY(budget.Acquire(100, true, nullptr));
    std::atomic<bool> wanted{true};
    std::atomic<int> result{-1};
    std::thread waiter([&] { result = budget.Acquire(10, true, &wanted) ? 1 : 0; });
    QTRY_COMPARE(budget.Waiting(), 1);
    QCOMPARE(int(result), -1);
    wanted = false;
    budget.WakeWaiters();
    waiter.join();
    QCOMPARE(int(result), 0);
    QCOMPARE(budget.InUse(), qint64(100));
}

QObject* MakeServerImageTests()
{
    return new TestServerImage;
}

#include "TestServerImage.moc"
