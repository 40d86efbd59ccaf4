// The transaction record read into history rows, and the texts the POS pages share.
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/Tools/UlvoServerImage.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "main/app/Transaction/History/TransHistoryDelegate.h"
#include "main/app/Transaction/TransHelpers.h"
#include "main/app/Transaction/TransRecord.h"
#include "main/app/Transaction/TransWebApiDelegate.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "UlvoTestPaths.h"
#include "UlvoTestTools.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QtTest>
#include <ctime>

using StoreTest::J;

namespace {
// Makes a real JPEG in memory so that no image file is needed. The size of 8 by 6 is what
// snapshotDecoding later looks for to know that the decoded picture has arrived.
QString JpegBase64()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return QString::fromLatin1(bytes.toBase64());
}

// Expected texts are looked up by key and not written out, so the checks hold in whatever language
// the texts are loaded.
QString Text(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

class TestTransRecord : public QObject
{
    Q_OBJECT
private slots:
    void fillsClipRoles();
    void mistypedMembersReadAsEmpty_data();
    void mistypedMembersReadAsEmpty();
    void snapshotDecoding_data();
    void snapshotDecoding();
    void archivedRecordingPath();
    void timeText_data();
    void timeText();
    void timeTextOfRowUsesServerClock();
    void statusTexts_data();
    void statusTexts();
    void sourceAndConnectorTexts();
    void statusCategoryParams_data();
    void statusCategoryParams();
    void statusCategorySchemaAndOrder();
    void historyRowsLookAsRecorded();
};

// One complete record with a different number in nearly every member, so that a role filled from
// the wrong member is noticed.
void TestTransRecord::fillsClipRoles()
{
    QStandardItem item;
    FillTransactionItem(&item, J(R"({"id": 7, "transaction_id": 41, "pos_id": 3, "hbId": 0, "status": 2,
        "lock": true, "begin_tmstmp": 1700000000, "end_tmstmp": 1700000060, "eventId": 12, "camera_id": 5,
        "startTime": 1699999000, "startOffset": 15, "customEndTime": 75, "recording": true,
        "audio_format": "AAC", "video_type": 2, "video_width": 1920, "video_height": 1080, "volume": 4,
        "posevent_ids": "1,2", "content": [{"content": "Milk 1.20"}, {"content": "TOTAL 1.20"}]})"));
    // The clip start is startTime plus startOffset: 1699999000 + 15.
    QCOMPARE(item.data(TRANS_ROLE_CLIP_START).toInt(), 1699999015);
    // customEndTime counts from startTime, not from the clip's start: 1699999000 + 75.
    QCOMPARE(item.data(TRANS_ROLE_CLIP_END).toInt(), 1699999075);
    // The record has the offset in seconds, the role has it in milliseconds: 15 * 1000.
    QCOMPARE(item.data(TRANS_ROLE_OFFSET_MS).toInt(), 15000);
    // The clip lasts 75 - 15 = 60 seconds, and so does the transaction from begin_tmstmp to
    // end_tmstmp.
    QCOMPARE(item.data(TRANS_ROLE_DURATION_TEXT).toString(), QStringLiteral("00:01:00"));
    QCOMPARE(item.data(TRANS_ROLE_EVENT_ID).toInt(), 12);
    QCOMPARE(item.data(TRANS_ROLE_CAMERA_ID).toInt(), 5);
    QCOMPARE(item.data(TRANS_ROLE_ID).toInt(), 7);
    QCOMPARE(item.data(TRANS_ROLE_TRANSACTION_ID).toInt(), 41);
    QCOMPARE(item.data(TRANS_ROLE_POS_ID).toInt(), 3);
    QCOMPARE(item.data(TRANS_ROLE_STATUS).toInt(), 2);
    QVERIFY(item.data(TRANS_ROLE_LOCK).toBool());
    QVERIFY(item.data(TRANS_ROLE_RECORDING).toBool());
    QVERIFY(item.data(TRANS_ROLE_HAS_AUDIO).toBool());
    QCOMPARE(item.data(TRANS_ROLE_AUDIO_FORMAT).toString(), QStringLiteral("AAC"));
    QCOMPARE(item.data(TRANS_ROLE_VIDEO_WIDTH).toInt(), 1920);
    QCOMPARE(item.data(TRANS_ROLE_POSEVENT_IDS).toString(), QStringLiteral("1,2"));
    // The recording player decides by these whether it can play the row.
    QCOMPARE(item.data(TRANS_ROLE_DEVICE_TYPE).toInt(), 256);
    QCOMPARE(item.data(TRANS_ROLE_PLAYABLE).toBool(), true);
    QCOMPARE(item.data(TRANS_ROLE_SOURCE_KIND).toInt(), 2);
    // The role is left without a value, which is not the same as false: an invalid QVariant shows
    // that it was never set.
    QVERIFY(!item.data(TRANS_ROLE_EXPANDED).isValid());
    const Json::Value content = item.data(TRANS_ROLE_CONTENT).value<Json::Value>();
    QCOMPARE(int(content.size()), 2);
    // The lines are joined with a line feed between them and none after the last.
    QCOMPARE(TransContentText(content), QStringLiteral("Milk 1.20\nTOTAL 1.20"));
    // The record has no snapshot_medium, so no picture is set either.
    QVERIFY(!item.data(Qt::DecorationRole).isValid());
}

// The rows have no column for expected values: whatever is wrong with a record, the same defaults
// must come out.
void TestTransRecord::mistypedMembersReadAsEmpty_data()
{
    QTest::addColumn<QString>("record");
    QTest::newRow("status as text") << R"({"status": "1", "lock": "yes", "posevent_ids": 5})";
    // A status of 1.5 must read as 0 and not be cut down to 1.
    QTest::newRow("numbers as floats") << R"({"status": 1.5, "startOffset": 2.5, "customEndTime": 1.0})";
    QTest::newRow("objects everywhere") << R"({"status": {}, "lock": [], "content": 3, "pos_id": null})";
    // jsoncpp does not allow looking up a member by name in an array, so the record's kind has to
    // be checked before its members are read.
    QTest::newRow("not an object") << R"([1, 2, 3])";
}

void TestTransRecord::mistypedMembersReadAsEmpty()
{
    QFETCH(QString, record);
    QStandardItem item;
    FillTransactionItem(&item, J(record));
    QCOMPARE(item.data(TRANS_ROLE_STATUS).toInt(), 0);
    QCOMPARE(item.data(TRANS_ROLE_LOCK).toBool(), false);
    QCOMPARE(item.data(TRANS_ROLE_POSEVENT_IDS).toString(), QString());
    QCOMPARE(item.data(TRANS_ROLE_POS_ID).toInt(), 0);
    QCOMPARE(item.data(TRANS_ROLE_DURATION_TEXT).toString(), QStringLiteral("00:00:00"));
    // A content member that is missing or no list gives an empty text.
    QCOMPARE(TransContentText(item.data(TRANS_ROLE_CONTENT).value<Json::Value>()), QString());
}

// "decorated" says whether the row gets a decoration at all, "image" whether a picture that can be
// shown comes out of it in the end.
void TestTransRecord::snapshotDecoding_data()
{
    QTest::addColumn<QString>("snapshot");
    QTest::addColumn<bool>("decorated");
    QTest::addColumn<bool>("image");
    QTest::newRow("jpeg") << JpegBase64() << true << true;
    // The decoder passes over whatever is not base64, as it did the text's UTF-16 round trip.
    const QString jpeg = JpegBase64();
    // The inserted characters are an accented letter, a space, a line feed and a Unicode line
    // separator. None belongs to the base64 alphabet, so skipping them restores the same JPEG.
    QTest::newRow("jpeg with stray characters")
        << jpeg.left(20) + QString::fromUtf8("\xc3\xa9 \n\xe2\x80\xa8") + jpeg.mid(20) << true << true;
    // There is text, so the decoration is set, but its pixmap stays null because the bytes are no
    // picture.
    QTest::newRow("not base64 of an image") << QStringLiteral("@@not-an-image@@") << true << false;
    QTest::newRow("none") << QString() << false << false;
}

void TestTransRecord::snapshotDecoding()
{
    QFETCH(QString, snapshot);
    QFETCH(bool, decorated);
    QFETCH(bool, image);
    Json::Value record(Json::objectValue);
    // For the last row this is an empty string, not a missing member.
    record["snapshot_medium"] = snapshot.toStdString();
    // The history page decodes the snapshots of its rows on the pool once they are in its list.
    QStandardItemModel model;
    auto* item = new QStandardItem;
    FillTransactionItem(item, record);
    // The model takes over the item, and the decoding below finds its rows through the model.
    model.appendRow(item);
    // Taken before the decoding and compared at the end: an equal count shows that no picture was
    // read on the GUI thread.
    const int onGui = ServerImageReadsOnGuiThread();
    DecodeNotedRowPictures(&model);
    // Checked as soon as the call returns, before any event is processed, so the role must have
    // its value by then even though the picture may still be on its way.
    QCOMPARE(item->data(Qt::DecorationRole).isValid(), decorated);
    // Polling makes sense only where a picture is expected. For the other rows there is nothing to
    // wait for, and they depend on the two lines that follow.
    if (image)
        QTRY_COMPARE(item->data(Qt::DecorationRole).value<QPixmap>().size(), QSize(8, 6));
    // First the workers have to finish, then their posted results have to be delivered. The other
    // way round a late result would be missed and the null check could pass too early.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(!item->data(Qt::DecorationRole).value<QPixmap>().isNull(), image);
    QCOMPARE(ServerImageReadsOnGuiThread(), onGui);
}

// The two records differ in archId alone, so a difference between their stream paths can come from
// nothing else.
void TestTransRecord::archivedRecordingPath()
{
    QStandardItem live, archived;
    FillTransactionItem(&live, J(R"({"hbId": 2, "eventId": 9, "archId": 0})"));
    FillTransactionItem(&archived, J(R"({"hbId": 2, "eventId": 9, "archId": 1})"));
    // The role is read as a yes or no here: 1 is archived, 0 is not.
    QCOMPARE(archived.data(TRANS_ROLE_ARCH_ID).toBool(), true);
    QCOMPARE(live.data(TRANS_ROLE_ARCH_ID).toBool(), false);
    QVERIFY(!archived.data(TRANS_ROLE_STREAM_PATH).toString().isEmpty());
    QVERIFY(archived.data(TRANS_ROLE_STREAM_PATH).toString() != live.data(TRANS_ROLE_STREAM_PATH).toString());
    QCOMPARE(live.data(TRANS_ROLE_HB_ID).toInt(), 2);
}

// The rows lie around the fixed present that timeText passes in, 09:30 on 10 March 2026.
void TestTransRecord::timeText_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 30, 0));
    QTest::newRow("today") << QDateTime(QDate(2026, 3, 10), QTime(0, 0, 5)) << Text("common_today") + " 00:00:05";
    // Less than ten hours earlier, but on the previous date: the calendar day decides, not a span
    // of 24 hours.
    QTest::newRow("yesterday's last second")
        << QDateTime(QDate(2026, 3, 9), QTime(23, 59, 59)) << Text("common_yesterday") + " 23:59:59";
    QTest::newRow("two days ago") << QDateTime(QDate(2026, 3, 8), QTime(12, 0, 0)) << "2026/03/08 12:00:00";
    // Day and month agree with the present, so a comparison that leaves out the year would call
    // this today.
    QTest::newRow("same day last year") << QDateTime(QDate(2025, 3, 10), QTime(9, 30, 0)) << "2025/03/10 09:30:00";
}

void TestTransRecord::timeText()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    // The present is an argument, so the result does not depend on when the test runs.
    QCOMPARE(FormatTransTime(when, QDateTime(QDate(2026, 3, 10), QTime(9, 30, 0))), expected);
}

void TestTransRecord::timeTextOfRowUsesServerClock()
{
    TimeInfo* time = GlobalStore::GetTimeInfo();
    QVERIFY(time);
    constexpr qint64 nowSecs = 1773000000;
    // The clock counts milliseconds. The lambda can use nowSecs without capturing it because it is
    // a compile-time constant.
    time->SetClock([] { return nowSecs * 1000; });
    QStandardItemModel model;
    auto* item = new QStandardItem;
    // The role holds an int, and the value fits: 1773000000 is below 2147483647.
    item->setData(int(nowSecs - 60), TRANS_ROLE_BEGIN_TMSTMP);
    model.appendRow(item);
    const QString text = GetTransTimeText(model.index(0, 0));
    // The shared clock is given back before the comparison. QCOMPARE returns from the function
    // when it fails and would otherwise leave later tests with a stopped clock.
    time->SetClock({});
    const QDateTime shown = time->ToDateTime(uint(nowSecs - 60), true);
    // A minute earlier can already be the day before, depending on the zone. The fixed time is
    // 20:00:00 UTC, which is exactly midnight at UTC+4, and there the row belongs to yesterday.
    const QString expected = shown.date() == time->ToDateTime(uint(nowSecs), true).date()
                                 ? Text("common_today") + " " + shown.toString("hh:mm:ss")
                                 : Text("common_yesterday") + " " + shown.toString("hh:mm:ss");
    QCOMPARE(text, expected);
}

void TestTransRecord::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("camStatus");
    // The status number, its text key, its colour and the camera status it maps to; the numbers of
    // the two scales differ, as 0 becoming 1 shows.
    QTest::newRow("normal") << 0 << "camera_conn_status_normal"
                            << "#a8abad" << 1;
    QTest::newRow("disconnected") << 1 << "camera_conn_status_failed"
                                  << "#fa4b4b" << 3;
    QTest::newRow("disabled") << 2 << "camera_conn_status_disabled"
                              << "#a8abad" << 7;
    QTest::newRow("deleted") << 3 << "tq_common_status_deleted"
                             << "#a8abad" << 2;
    // Activating and stopping have texts of their own but share the camera status 8.
    QTest::newRow("activating") << 6 << "camera_conn_status_setting"
                                << "#a8abad" << 8;
    QTest::newRow("stopping") << 7 << "camera_conn_status_stopping"
                              << "#a8abad" << 8;
    QTest::newRow("migrating") << 8 << "camera_conn_status_migrating"
                               << "#a8abad" << 11;
    QTest::newRow("unknown") << 9 << "camera_conn_status_unknown"
                             << "#fa4b4b" << 10;
    // Text and colour agree with those of status 9, yet the camera status does not: 8 here, 10
    // there. The two cases must not be merged.
    QTest::newRow("out of range") << 42 << "camera_conn_status_unknown"
                                  << "#fa4b4b" << 8;
}

void TestTransRecord::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, key);
    QFETCH(QString, colour);
    QFETCH(int, camStatus);
    QCOMPARE(GetPosStatusText(status), GetTextByKey(key));
    // QColor::name gives the colour in lower case with a leading hash sign, which is why the rows
    // are written that way.
    QCOMPARE(GetPosStatusColor(status).name(), colour);
    QCOMPARE(PosStatusToCamStatus(status), camStatus);
}

void TestTransRecord::sourceAndConnectorTexts()
{
    QCOMPARE(GetTransSourceText(0), Text("transactions_pos"));
    QCOMPARE(GetTransSourceText(2), Text("transactions_axis_barcode"));
    // A source without a text gives an empty string, not the text of another source.
    QCOMPARE(GetTransSourceText(3), QString());
    QCOMPARE(GetConnectorText(1), Text("transactions_connection_type_serial"));
    QCOMPARE(GetConnectorText(2), Text("transactions_connection_type_webAPI"));
    QCOMPARE(GetConnectorText(7), Text("transactions_connection_type_TCP"));
}

void TestTransRecord::statusCategoryParams_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("params");
    QTest::newRow("null entry") << "null"
                                << "null";
    // The entry for all gives null, so no filterStatus is sent, the same as with no entry at all.
    QTest::newRow("all") << R"({"entry": "-1"})"
                         << "null";
    QTest::newRow("normal") << R"({"entry": "0"})"
                            << R"({"filterStatus": 0})";
    QTest::newRow("deleted") << R"({"entry": "3"})"
                             << R"({"filterStatus": 3})";
    // This entry is a group and not a status of its own number: "4" stands for the statuses 5 to
    // 9.
    QTest::newRow("others") << R"({"entry": "4"})"
                            << R"({"filterStatus": [5, 6, 7, 8, 9]})";
    // A missing entry is not read as all: it gives status 0, the same as the entry "0".
    QTest::newRow("no entry member") << R"({"id": "x"})"
                                     << R"({"filterStatus": 0})";
}

void TestTransRecord::statusCategoryParams()
{
    QFETCH(QString, entry);
    QFETCH(QString, params);
    TransWebApiDelegate delegate;
    // Both sides are parsed values, so spacing in the rows has no influence.
    QCOMPARE(delegate.MakeFilterParam(J(entry)), J(params));
}

void TestTransRecord::statusCategorySchemaAndOrder()
{
    TransWebApiDelegate delegate;
    const Json::Value schema = delegate.GetCategorySchema();
    // The required part of the schema names the entry "4" but not "3", so the two have to be
    // treated apart.
    QVERIFY(schema["required"]["pos_status"]["required"].isMember("4"));
    QVERIFY(!schema["required"]["pos_status"]["required"].isMember("3"));
    QCOMPARE(delegate.GetDefaultFilter()["pos_status"]["3"].asInt(), 0);
    // The keys are strings in mixed order; sorted, -1 has to come first and the rest has to rise
    // from 0 to 4.
    std::vector<std::string> entries{"4", "-1", "2", "0", "3", "1"};
    std::sort(entries.begin(), entries.end(), delegate.GetEntrySortFunc());
    QCOMPARE(entries, (std::vector<std::string>{"-1", "0", "1", "2", "3", "4"}));
}

// The caller receives the object and with it the duty to delete it.
QObject* NewTestTransRecord()
{
    return new TestTransRecord;
}

#include "TestTransRecord.moc"

namespace {
// A snapshot of its own colours, the same bytes on every run.
std::string RowSnapshot(const QColor& colour)
{
    // The white field leaves 40 px at the sides and 30 px above and below, so scaling, cropping or
    // shifting the picture changes pixels and not only one flat colour.
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(QRect(40, 30, 80, 60), Qt::white);
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The quality is stated so that the bytes do not depend on the library's default.
    image.save(&buffer, "JPG", 70);
    return bytes.toBase64().toStdString();
}
// What the recorded pixels depend on beyond our code: the fonts and how they are drawn,
// the local time zone, the JPEG decoder and scaling, Qt itself. Another machine may differ
// in any of them and then draws other pixels from the same code.
QByteArray RowDrawingEnvironment(qint64 nowSecs)
{
    // Three text lines of 20 px fill the 60 px: plain, bold and underlined. It has the same pixel
    // format as the rows.
    QImage probe(600, 60, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::white);
    {
        // The inner block ends the painter before the probe's bytes are read for the hash.
        QPainter painter(&probe);
        const QString text = QStringLiteral("Canceled More [server] 1 x Item 0        2.40 12:59:59");
        QFont font = painter.font();
        for (int line = 0; line < 3; ++line) {
            font.setBold(line == 1);
            font.setUnderline(line == 2);
            painter.setFont(font);
            painter.drawText(QRect(0, line * 20, 600, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
    QImage snapshot;
    // The snapshot is encoded and decoded again, so a JPEG library that differs in either step
    // changes the fingerprint.
    snapshot.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(RowSnapshot(QColor(30, 160, 90)))), "JPG");
    // Smooth scaling blends neighbouring pixels, so a difference in how Qt does this is caught as
    // well.
    snapshot = snapshot.scaled(96, 54, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The raw bytes can be hashed because a pixel takes four of them and the lines therefore have
    // no padding with arbitrary content.
    hash.addData(reinterpret_cast<const char*>(probe.constBits()), int(probe.sizeInBytes()));
    hash.addData(reinterpret_cast<const char*>(snapshot.constBits()), int(snapshot.sizeInBytes()));
    // Written in local time, so the same moment gives another text, and another hash, in another
    // zone.
    hash.addData(QDateTime::fromSecsSinceEpoch(nowSecs).toString(Qt::ISODate).toLatin1());
    hash.addData(qVersion());
    // The hash is used as a fingerprint to compare with the stored one; hexadecimal keeps the
    // fixture file readable.
    return hash.result().toHex();
}
// What the rows' pixels depend on besides the code is pinned while they are drawn: the
// bundled DejaVu Sans as the application's font, whatever fonts the machine has, and UTC as
// the zone their times are shown in, whatever zone it is in.
struct RowDrawingPins
{
    // The present font and zone are read in the initialiser list, before the body changes them.
    // Whether TZ existed is kept separately because qgetenv returns an empty value both for an
    // empty and for a missing variable.
    RowDrawingPins() : font(QGuiApplication::font()), hadZone(qEnvironmentVariableIsSet("TZ")), zone(qgetenv("TZ"))
    {
        QFont pinned = font;
        pinned.setFamily(QStringLiteral("DejaVu Sans"));
        QGuiApplication::setFont(pinned);
        qputenv("TZ", "UTC");
        // Makes the C library read TZ again; without it the old zone could stay in use.
        tzset();
    }
    // Runs on each way out of the test, including the returns inside QVERIFY, QFAIL and QSKIP, so
    // later tests get their font and zone back.
    ~RowDrawingPins()
    {
        QGuiApplication::setFont(font);
        if (hadZone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        tzset();
    }
    const QFont font;
    const bool hadZone;
    const QByteArray zone;
};
} // namespace

// The history's rows, filled from records and painted by its delegate, leave the pixels
// recorded in the fixture image: the frame (background, thumbnail fill and frame, bottom
// line), the snapshot or icon with its badges, the title with its status, the text line
// elided or not, the server and the "More" link, in the plain, selected and hovered states.
// Run with ULVO_WRITE_ROW_IMAGES=1 to record the image again after a wanted change of look.
void TestTransRecord::historyRowsLookAsRecorded()
{
    TimeInfo* time = GlobalStore::GetTimeInfo();
    QVERIFY(time);
    // Has to exist before the rows are filled and stay until the fingerprint is computed: both
    // depend on the application's font and the local zone.
    RowDrawingPins pins;
    constexpr qint64 nowSecs = 1773000000;
    // From here to the reset below no check macro is used, so the test cannot return early and
    // leave the shared clock stopped.
    time->SetClock([] { return nowSecs * 1000; });
    struct Row
    {
        const char* record;
        // An invalid colour means that the row has no snapshot.
        QColor snapshot;
        QStyle::State state;
    };
    // In UTC the day of the fixed time starts at 1772928000. Rows 1, 4 and 5 therefore begin
    // today, row 2 at 1772900000 yesterday and row 3 on a much older date. The contents cover
    // short, long and empty text and different line ends.
    const Row rows[] = {
        {R"({"id": 1, "status": 1, "begin_tmstmp": 1772999000, "customEndTime": 40,
             "content": [{"content": "1 x Milk    1.20\r\n"}, {"content": "TOTAL    1.20\r\n"}]})",
         QColor(200, 40, 40), QStyle::State_None},
        {R"({"id": 2, "status": 2, "lock": true, "recording": true, "begin_tmstmp": 1772900000,
             "content": [{"content": "1 x Item 0        2.40\r\n"}, {"content": "1 x Item 1        2.40\r\n"},
                         {"content": "1 x Item 2        2.40\r\n"}, {"content": "1 x Item 3        2.40\r\n"},
                         {"content": "1 x Item 4        2.40\r\n"}, {"content": "1 x Item 5        2.40\r\n"}]})",
         QColor(30, 160, 90), QStyle::State_None},
        {R"({"id": 3, "status": 3, "begin_tmstmp": 1700000000, "content": []})", QColor(), QStyle::State_None},
        {R"({"id": 4, "status": 1, "lock": true, "begin_tmstmp": 1772999990,
             "content": [{"content": "Refund\nline two\rthree"}]})",
         QColor(), QStyle::State_Selected},
        {R"({"id": 5, "status": 2, "begin_tmstmp": 1772990000, "recording": true,
             "content": [{"content": "1 x Coffee        3.10\r\n"}]})",
         QColor(20, 60, 200), QStyle::State_MouseOver},
    };
    const int rowCount = int(sizeof(rows) / sizeof(rows[0]));
    constexpr int kWidth = 800;
    constexpr int kHeight = 68;
    // The five rows lie below each other in one image of 800 by 340 px.
    QImage drawn(kWidth, kHeight * rowCount, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content. Filling it gives pixels that the delegate leaves alone a
    // fixed value too.
    drawn.fill(Qt::transparent);
    QStandardItemModel model;
    TransHistoryDelegate delegate(nullptr);
    for (int n = 0; n < rowCount; ++n) {
        Json::Value record = J(QString::fromLatin1(rows[n].record));
        // The member is added only for a valid colour, so the rows without one are drawn with the
        // icon.
        if (rows[n].snapshot.isValid())
            record["snapshot_medium"] = RowSnapshot(rows[n].snapshot);
        auto* item = new QStandardItem;
        FillTransactionItem(item, record);
        model.setItem(n, 0, item);
    }
    // The rows are drawn with their snapshots, as the page shows them once the pool decoded them.
    DecodeNotedRowPictures(&model);
    // Waiting for the workers comes before delivering their results; painting earlier could show
    // rows without their pictures, from one run to the next.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    {
        QPainter painter(&drawn);
        for (int n = 0; n < rowCount; ++n) {
            QStandardItem* item = model.item(n);
            QStyleOptionViewItem option;
            // Row n starts at n * 68, so row 2 covers y 136 to 203.
            option.rect = QRect(0, n * kHeight, kWidth, kHeight);
            option.state = rows[n].state;
            // The delegate is called directly, without a view, so the state comes from the row
            // alone and not from a real mouse or selection.
            delegate.paint(&painter, option, item->index());
        }
    }
    // Given back ahead of the checks, since each of them can return from the function.
    time->SetClock({});
    const QString path = UlvoTestPaths::Fixture(QStringLiteral("gui/history_rows.png"));
    const QString environmentPath = UlvoTestPaths::Fixture(QStringLiteral("gui/history_rows.env"));
    // Computed while the pins still hold, in recording and in comparing alike, or the two
    // fingerprints would not match.
    const QByteArray environment = RowDrawingEnvironment(nowSecs);
    // Recording writes the image and its fingerprint together; one without the other would make
    // the next comparison meaningless.
    if (qEnvironmentVariableIsSet("ULVO_WRITE_ROW_IMAGES")) {
        QVERIFY(drawn.save(path));
        QFile environmentFile(environmentPath);
        QVERIFY(environmentFile.open(QIODevice::WriteOnly));
        environmentFile.write(environment + '\n');
        // Leaves the function, so a recording run counts as skipped and not as passed.
        QSKIP("row image recorded");
    }
    QFile environmentFile(environmentPath);
    QVERIFY2(environmentFile.open(QIODevice::ReadOnly), qPrintable(environmentPath));
    // The line feed written behind the fingerprint is trimmed off before comparing.
    if (environmentFile.readAll().trimmed() != environment) {
        // Fonts and zone are pinned: what is left is Qt's and the JPEG library's version. The
        // full test command runs on the system the rows were recorded on, so there this fails.
        if (UlvoToolsRequired())
            QFAIL("this machine's Qt or JPEG library draws text or pictures unlike the one that recorded the rows "
                  "(record them again with ULVO_WRITE_ROW_IMAGES=1 after a wanted change of look)");
        QSKIP("this machine's Qt or JPEG library draws text or pictures unlike the one that recorded the rows");
    }
    // Brought to the format of the drawn image so that both pass through the same conversion when
    // pixels are read. A file that cannot be loaded stays a null image and is caught next.
    const QImage recorded = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(!recorded.isNull(), qPrintable(path));
    // Equal sizes are needed before the loops, which use the drawn image's bounds to read the
    // recorded one.
    QCOMPARE(recorded.size(), drawn.size());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != recorded.pixel(x, y)) {
                // Saved so that the drawn rows can be looked at beside the fixture image.
                drawn.save(QDir::temp().filePath(QStringLiteral("history_rows_drawn.png")));
                // The position is given within its row, both counted from zero: y 150 is row 2 at
                // height 14, as 150 - 136 = 14. The test ends at this first difference.
                QFAIL(qPrintable(QStringLiteral("row %1 differs first at %2,%3 (drawn image in %4)")
                                     .arg(y / kHeight)
                                     .arg(x)
                                     .arg(y % kHeight)
                                     .arg(QDir::tempPath())));
            }
}
