/*
 * Checks what the archiving list's delegate derives from a task: texts, colours, row heights,
 * picture and painting. A JSON task goes through FillArchTaskRoles into a one-row model, and the
 * delegate's functions read their answer from that row's index. Most tests are tables of tasks and
 * expected results. The picture test also fills the store, because there the index alone is not
 * enough.
 */
#include "ArchivingTestSupport.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/ArchivingListDelegate.h"
#include "main/app/Archiving/ArchivingTask.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {
// Expected texts are named by key and looked up at run time, so the tables do not depend on the
// wording.
QString T(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

// A one-row model holding the task as the list fills it.
struct RowFixture
{
    // The model takes ownership of the item. Index() stays valid only as long as the fixture
    // lives, so tests keep the fixture in a named variable.
    explicit RowFixture(const QByteArray& task, bool expanded = false)
    {
        auto* item = new QStandardItem;
        FillArchTaskRoles(item, ArchJson(task));
        // A collapsed row has no expanded role at all, which the delegate has to read as
        // collapsed.
        if (expanded)
            item->setData(true, ARCH_ROLE_EXPANDED);
        model.appendRow(item);
    }
    QModelIndex Index() const { return model.index(0, 0); }
    QStandardItemModel model;
};
} // namespace

class TestArchivingDelegate : public QObject
{
    Q_OBJECT
private slots:
    void stateText_data();
    void stateText();
    void rightTopText_data();
    void rightTopText();
    void detailBlock_data();
    void detailBlock();
    void storageText_data();
    void storageText();
    void archiveRange();
    void heights_data();
    void heights();
    void iconPath_data();
    void iconPath();
    void paintsExpandedRow();
};

void TestArchivingDelegate::stateText_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::newRow("scheduled pending has none") << QByteArray(R"({"id":1,"enabled":true,"status":0,"type":3})") << ""
                                                << "#575d61";
    // Being disabled wins over the connection state: status 5 alone would give the red
    // authorization text, as a row below shows.
    QTest::newRow("disabled unauthorized shows disabled")
        << QByteArray(R"({"id":1,"enabled":false,"status":5,"type":3})") << T("tq_common_common_disabled") << "#575d61";
    // Migration likewise wins over the status. The task has no type, so the text must not depend
    // on one.
    QTest::newRow("migrating") << QByteArray(R"({"id":1,"enabled":true,"migrating":true,"status":3})")
                               << T("camera_conn_status_migrating") << "#575d61";
    // Status 2 reads differently by type: a one-time task is finished and says so, while a
    // scheduled one in the next row is merely up to date and shows nothing.
    QTest::newRow("completed one-time") << QByteArray(R"({"id":1,"enabled":true,"status":2,"type":1})")
                                        << T("archive_onetime_task_complete") << "#575d61";
    QTest::newRow("scheduled up to date has none") << QByteArray(R"({"id":1,"enabled":true,"status":2,"type":3})") << ""
                                                   << "#575d61";
    // The statuses 4, 5 and 6 are the ones shown in red; the others tested here keep the grey.
    QTest::newRow("disconnected") << QByteArray(R"({"id":1,"enabled":true,"status":4,"type":3})")
                                  << T("tq_common_status_disconnected") << "#fa4b4b";
    QTest::newRow("unauthorized") << QByteArray(R"({"id":1,"enabled":true,"status":5,"type":3})")
                                  << T("camera_conn_status_err_auth") << "#fa4b4b";
    QTest::newRow("incompatible") << QByteArray(R"({"id":1,"enabled":true,"status":6,"type":3})")
                                  << T("tq_common_incompatible") << "#fa4b4b";
    QTest::newRow("configuring") << QByteArray(R"({"id":1,"enabled":true,"status":7,"type":3})")
                                 << T("camera_conn_status_configuring") << "#575d61";
}

void TestArchivingDelegate::stateText()
{
    QFETCH(QByteArray, task);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    RowFixture row(task);
    // The colour comes back through the pointer, separately from the text. It is checked for rows
    // with an empty text too.
    QColor shown;
    QCOMPARE(ArchivingListDelegate::StateText(row.Index(), &shown), text);
    QCOMPARE(shown.name(), colour);
}

void TestArchivingDelegate::rightTopText_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    const QString occupied = T("tq_common_occupied") + ": %1 (GB)";
    // Sizes arrive in bytes and are shown in units of 1024 to the third: 1610612736 / 1073741824 =
    // 1.5, with one decimal.
    QTest::newRow("one and a half GB") << QByteArray(R"({"id":1,"storageAvailable":true,"occupiedSize":1610612736})")
                                       << occupied.arg("1.5") << "#575d61";
    QTest::newRow("nothing occupied") << QByteArray(R"({"id":1,"storageAvailable":true,"occupiedSize":0})")
                                      << occupied.arg("0.0") << "#575d61";
    // Unavailable storage replaces the size altogether, so the 10 bytes given here do not appear.
    QTest::newRow("storage unavailable") << QByteArray(R"({"id":1,"storageAvailable":false,"occupiedSize":10})")
                                         << T("archive_storage_unavailable") << "#ff7f00";
    // A size that is no number reads as nothing occupied instead of ending the program.
    QTest::newRow("size that is no number")
        << QByteArray(R"({"id":1,"storageAvailable":true,"occupiedSize":"12 GB"})") << occupied.arg("0.0") << "#575d61";
    // Migration is looked at before availability: the storage is marked unavailable, yet the size
    // is shown in grey.
    QTest::newRow("migrating shows the size")
        << QByteArray(R"({"id":1,"storageAvailable":false,"migrating":true,"occupiedSize":1073741824})")
        << occupied.arg("1.0") << "#575d61";
}

void TestArchivingDelegate::rightTopText()
{
    QFETCH(QByteArray, task);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    RowFixture row(task);
    QColor shown;
    QCOMPARE(ArchivingListDelegate::RightTopText(row.Index(), &shown), text);
    QCOMPARE(shown.name(), colour);
}

void TestArchivingDelegate::detailBlock_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("limit");
    // The speed is divided by 1024 to reach MB/s, so 2048 becomes 2.00. The limit line joins days
    // and size, and the size is filled in because blLimitBySize is true.
    QTest::newRow("archiving at 40 percent")
        << QByteArray(R"({"id":1,"enabled":true,"status":1,"type":3,"progressPercent":40,"transmissionSpeed":2048,
                          "dayLimit":30,"blLimitBySize":true,"sizeLimitGB":500})")
        << 7 << T("archive_archiving") + " (40 %)"
        << "2.00 MB/s"
        << "30 " + T("camera_days") + " / 500 GB";
    QTest::newRow("speed unknown") << QByteArray(R"({"id":1,"enabled":true,"status":1,"type":3,"progressPercent":40})")
                                   << 7 << T("archive_archiving") + " (40 %)"
                                   << "--"
                                   << "0 " + T("camera_days") + " / -- GB";
    // A speed is present in the task but not shown, since it means something only while status 1
    // is running.
    QTest::newRow("pending") << QByteArray(R"({"id":1,"enabled":true,"status":0,"type":3,"transmissionSpeed":5})") << 7
                             << T("archive_pending_dueto_schedule") << "--"
                             << "0 " + T("camera_days") + " / -- GB";
    // A one-time task lacks the limit line and so has six lines instead of seven. The empty limit
    // in this row is never compared.
    QTest::newRow("one-time has no limits line") << QByteArray(R"({"id":1,"enabled":true,"status":2,"type":2})") << 6
                                                 << T("archive_onetime_task_complete") << "--"
                                                 << "";
    QTest::newRow("scheduled up to date")
        << QByteArray(R"({"id":1,"enabled":true,"status":2,"type":3})") << 7 << T("archive_up_to_date") << "--"
        << "0 " + T("camera_days") + " / -- GB";
    // Disabling wins here as well: status 1 and a speed of 100 still give the disabled text and
    // dashes.
    QTest::newRow("disabled archiving shows no speed")
        << QByteArray(R"({"id":1,"enabled":false,"status":1,"type":3,"transmissionSpeed":100})") << 7
        << T("tq_common_common_disabled") << "--"
        << "0 " + T("camera_days") + " / -- GB";
    // A status outside the known ones leaves its text empty, while the number of lines stays the
    // same.
    QTest::newRow("unknown status") << QByteArray(R"({"id":1,"enabled":true,"status":12,"type":3})") << 7 << ""
                                    << "--"
                                    << "0 " + T("camera_days") + " / -- GB";
}

void TestArchivingDelegate::detailBlock()
{
    QFETCH(QByteArray, task);
    QFETCH(int, lines);
    QFETCH(QString, status);
    QFETCH(QString, speed);
    QFETCH(QString, limit);
    RowFixture row(task, true);
    const QStringList labels = ArchivingListDelegate::DetailLabels(row.Index());
    const QStringList values = ArchivingListDelegate::DetailValues(row.Index());
    // Labels and values are two parallel lists paired by position, so both must have the same
    // length.
    QCOMPARE(labels.size(), lines);
    QCOMPARE(values.size(), lines);
    QCOMPARE(values[0], status);
    QCOMPARE(values[1], speed);
    QCOMPARE(labels.contains(T("camera_limit_to")), lines == 7);
    // Position 4 is the limit only in the seven-line form; with six lines another value stands
    // there.
    if (lines == 7)
        QCOMPARE(values[4], limit);
}

void TestArchivingDelegate::storageText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    const QString volume = T("camera_recording_volume");
    // The last part of the path is the name, and what lies before it, without the leading
    // "/volume", names the volume: "/volume1/archive" gives "archive" and "1".
    QTest::newRow("share on volume 1") << "/volume1/archive" << QString("archive (%1 1)").arg(volume);
    // Without a slash the whole path serves as both name and volume. The next row shows that
    // "volume" is still cut from the volume part, leaving 2, while the name stays whole.
    QTest::newRow("no slash taken whole") << "archive" << QString("archive (%1 archive)").arg(volume);
    QTest::newRow("no slash with volume") << "volume2" << QString("volume2 (%1 2)").arg(volume);
    // Everything between "/volume" and the last slash is kept, so the volume part may itself
    // contain a slash.
    QTest::newRow("nested") << "/volumeUSB1/usbshare/arch" << QString("arch (%1 USB1/usbshare)").arg(volume);
}

void TestArchivingDelegate::storageText()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QCOMPARE(ArchivingListDelegate::StorageText(path), text);
}

void TestArchivingDelegate::archiveRange()
{
    RowFixture scheduled(R"({"id":1,"type":3,"recStartTm":0})");
    // The range is the last line of the details. A start time of 0 stands for no fixed start and
    // gives a text without a date.
    QCOMPARE(ArchivingListDelegate::DetailValues(scheduled.Index()).last(), T("archive_archive_from_first_recording"));
    RowFixture from(R"({"id":1,"type":3,"recStartTm":1700000000})");
    const QString fromText = ArchivingListDelegate::DetailValues(from.Index()).last();
    // Matches the shape of the date instead of a fixed one, so the test holds in any time zone. A
    // left-over {0} would mean the time was never put into the text.
    QVERIFY(fromText.contains(QRegularExpression(R"(\d{4}/\d\d/\d\d/ \d\d:\d\d)")));
    QVERIFY(!fromText.contains("{0}"));
    RowFixture once(R"({"id":1,"type":1,"recStartTm":1700000000,"recEndTm":1700086400})");
    const QString onceText = ArchivingListDelegate::DetailValues(once.Index()).last();
    // A one-time task has both ends, here 86400 seconds or one day apart, so two dates must appear
    // and {1} must be filled too.
    QCOMPARE(onceText.count(QRegularExpression(R"(\d{4}/\d\d/\d\d/ \d\d:\d\d)")), 2);
    QVERIFY(!onceText.contains("{1}"));
}

void TestArchivingDelegate::heights_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("height");
    // Expanding adds 160 pixels for a one-time task and 180 for a scheduled one. The difference of
    // 20 goes with the limit line that only the scheduled task has.
    QTest::newRow("collapsed") << QByteArray(R"({"id":1,"type":3})") << false << 68;
    QTest::newRow("expanded one-time") << QByteArray(R"({"id":1,"type":1})") << true << 228;
    QTest::newRow("expanded scheduled") << QByteArray(R"({"id":1,"type":3})") << true << 248;
}

void TestArchivingDelegate::heights()
{
    QFETCH(QByteArray, task);
    QFETCH(bool, expanded);
    QFETCH(int, height);
    RowFixture row(task, expanded);
    ArchivingListDelegate delegate(nullptr);
    // A default option is enough, because the height follows from the row's type and expanded
    // state.
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), row.Index()).height(), height);
}

void TestArchivingDelegate::iconPath_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<QString>("file");
    // A finished one-time task gets the filled picture, and being disabled only changes its
    // variant. An unfinished task has a separate set of pictures.
    QTest::newRow("completed enabled") << QByteArray(R"({"id":41,"type":1,"status":2,"enabled":true})")
                                       << "icon_thumb_onetime_fill_normal.png";
    QTest::newRow("completed disabled") << QByteArray(R"({"id":41,"type":1,"status":2,"enabled":false})")
                                        << "icon_thumb_onetime_fill_disable.png";
    // Disabled wins over the status, as it does for the state text.
    QTest::newRow("disabled") << QByteArray(R"({"id":42,"type":3,"status":5,"enabled":false})")
                              << "icon_thumb_onetime_disable.png";
    QTest::newRow("disconnected") << QByteArray(R"({"id":42,"type":3,"status":3,"enabled":true})")
                                  << "icon_thumb_onetime_disconnect.png";
    QTest::newRow("normal") << QByteArray(R"({"id":42,"type":3,"status":0,"enabled":true})")
                            << "icon_thumb_onetime_normal.png";
}

void TestArchivingDelegate::iconPath()
{
    QFETCH(QByteArray, task);
    QFETCH(QString, file);
    // The completed state comes from the store, by id.
    SetStoreTasks({ArchJson(task)});
    RowFixture row(task);
    // The %x is part of the returned path as it stands; the function does not fill it in.
    QCOMPARE(ArchivingListDelegate::IconPath(row.Index()), ":/Archiving/images/%x/" + file);
    SetStoreTasks({});
}

void TestArchivingDelegate::paintsExpandedRow()
{
    RowFixture row(R"({"id":1,"name":"Nightly","hostname":"10.0.0.5","port":5000,"enabled":true,"status":4,
                       "type":3,"storagePath":"/volume1/arch"})",
                   true);
    ArchivingListDelegate delegate(nullptr);
    // The height matches sizeHint for an expanded scheduled task, so the seven detail lines have
    // room.
    QImage image(600, 248, QImage::Format_ARGB32);
    // A new QImage has undefined contents. The white ground is also what the scan below compares
    // against.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 600, 248);
    delegate.paint(&painter, option, row.Index());
    // Painting has to be finished before the pixels are read.
    painter.end();
    // Something was drawn in the detail block's label column.
    bool drawn = false;
    // Starts at 68, right below the height of a collapsed row, and covers y up to 235 and x from
    // 84 to 239. Ink in the upper part therefore cannot satisfy the test, and the loops stop at
    // the first pixel that is not white.
    for (int y = 68; y < 68 + 24 * 7 && !drawn; ++y)
        for (int x = 84; x < 84 + 156 && !drawn; ++x)
            drawn = image.pixelColor(x, y) != QColor(Qt::white);
    QVERIFY(drawn);
}

// Gives other code an instance of the class declared above; the caller owns it.
QObject* NewTestArchivingDelegate()
{
    return new TestArchivingDelegate;
}

#include "TestArchivingDelegate.moc"
