/*
 * Exercises the storage tab at three levels: plain formatting and parsing functions fed from data
 * tables, the whole tab fed by a test server, and the table delegate and capacity card painted on
 * their own. The server state is shared, so it is reset before every test function and every data
 * row. A tab test first sets the server's storage, then builds and shows the tab, and waits for
 * the unmask signal before it looks at any widget. Checks on the widgets are only meaningful after
 * that signal, because the reply arrives asynchronously.
 */
#include "UlvoTestServer.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/UlvoFitContentHeightTable.h"
#include "main/app/System/StorageCapacityWidget.h"
#include "main/app/System/SysStorageInfo.h"
#include "main/app/System/SysStorageWidget.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QPainter>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <cmath>

namespace {
// Sizes are sent as strings, not numbers. With 37 of 100 bytes, each volume should read as 37
// percent and "100.0 Bytes", which later tests rely on. Names are taken in the order given and may
// repeat.
QJsonArray Volumes(const QStringList& names)
{
    QJsonArray volumes;
    for (const QString& name : names)
        volumes.append(QJsonObject{
            {"name", name}, {"status", "normal"}, {"desc", ""}, {"used_size", "37"}, {"total_size", "100"}});
    return volumes;
}

// Must run before the tab is shown, since the tab asks for its data then. A null answer from the
// server means the change was not taken, and gives false.
bool SetStorage(const QJsonObject& storage)
{
    return !StoreTest::Server()
                .Control(QStringLiteral("system-store"), QJsonObject{{"storage", storage}, {"replace", true}})
                .isNull();
}

// A storage tab shown and answered.
struct ShownStorage
{
    SysStorageWidget tab{nullptr};
    // Declared after the tab because members are initialised in declaration order and the spy
    // needs a constructed sender. Destruction runs in reverse, so the spy goes first.
    QSignalSpy unmasks{&tab, &SysStorageWidget::SigUnmask};

    // True means that the mask was lifted exactly once, not that data arrived: a failed reply
    // lifts it too, and failedReplyLiftsTheMask depends on that. The tab is built before it is
    // shown here; shownBeforeBuilt covers the opposite order.
    bool Load()
    {
        tab.resize(1000, 500);
        tab.InitTab();
        tab.show();
        return StoreTest::WaitFor([this] { return unmasks.size() == 1; });
    }
};

// Reads the display texts in the model's current row order, so comparing the result also checks
// the sorting.
QStringList Column(QStandardItemModel* model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}
} // namespace

// Qt Test runs the private slots in declaration order and pairs each X_data with X. As the class
// is declared in a .cpp file, its moc output has to be included at the end.
class TestSystemStorage : public QObject
{
    Q_OBJECT
private slots:
    // If the server does not start, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    // Qt Test calls this before each data row as well, so no row sees storage set by another.
    void init()
    {
        QVERIFY(StoreTest::Server().Reset());
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", "ULVO.Tarnwatch.System"}, {"method", "Info"}, {"handler", "sys_info"}}));
    }

    void formatSize_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0" << 1 << "0.0 Bytes";
        QTest::newRow("1023") << "1023" << 1 << "1023.0 Bytes";
        QTest::newRow("1024") << "1024" << 1 << "1.0 KB";
        QTest::newRow("1536") << "1536" << 1 << "1.5 KB";
        // 4000000000000 / 1024^4 is about 3.638, so two decimals give 3.64: units step by 1024,
        // not by 1000.
        QTest::newRow("four terabyte drive") << "4000000000000" << 2 << "3.64 TB";
        // TB is the largest unit, so 2^50 bytes stay at 1024 TB instead of moving up once more.
        QTest::newRow("2^50 stays in TB") << "1125899906842624" << 1 << "1024.0 TB";
        // Text that is no number counts as zero bytes.
        QTest::newRow("no number") << "lots" << 1 << "0.0 Bytes";
    }
    void formatSize()
    {
        QFETCH(QString, bytes);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(FormatSize(bytes, decimals), text);
    }

    // The rows sit on both sides of each limit: 80 already counts as orange and 90 as red.
    void usageColours_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ring");
        QTest::newRow("79 blue") << 79 << "#0079BC"
                                 << "#00AAFF";
        QTest::newRow("80 orange") << 80 << "#FF7F00"
                                   << "#FFAA00";
        QTest::newRow("89 orange") << 89 << "#FF7F00"
                                   << "#FFAA00";
        QTest::newRow("90 red") << 90 << "#FA4B4B"
                                << "#FF737E";
    }
    void usageColours()
    {
        QFETCH(int, percent);
        QFETCH(QString, text);
        QFETCH(QString, ring);
        // The second argument picks the palette: 0 for text, 1 for the ring.
        QCOMPARE(GetUsageColor(percent, 0), text);
        QCOMPARE(GetUsageColor(percent, 1), ring);
    }

    void usedPercent_data()
    {
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("percent");
        // The true share is far below one percent; rounding up keeps a volume that holds anything
        // from showing 0.
        QTest::newRow("one byte rounds up") << "1"
                                            << "8000000000000" << 1;
        QTest::newRow("over the total clamps") << "300"
                                               << "100" << 100;
        // A total of zero, or one that can't be read, gives 0 rather than a division by zero.
        QTest::newRow("total zero") << "5"
                                    << "0" << 0;
        QTest::newRow("total no number") << "5"
                                         << "x" << 0;
        QTest::newRow("negative used") << "-5"
                                       << "100" << 0;
        QTest::newRow("37") << "37"
                            << "100" << 37;
    }
    void usedPercent()
    {
        QFETCH(QString, used);
        QFETCH(QString, total);
        QFETCH(int, percent);
        QCOMPARE(UsedPercent(used, total), percent);
    }

    void statusWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("normal") << "normal"
                                << "Normal"
                                << "#1CA600";
        QTest::newRow("bad sectors") << "unc_warning"
                                     << "Warning"
                                     << "#FF7F00";
        QTest::newRow("life") << "life_warning"
                              << "Warning"
                              << "#FF7F00";
        QTest::newRow("degraded") << "degrade"
                                  << "Degraded"
                                  << "#FA4B4B";
        QTest::newRow("repairing") << "repairing"
                                   << "Repairing"
                                   << "#0079BC";
        // Words match exactly, capitals included; an unmatched word gives an empty text and an
        // empty colour.
        QTest::newRow("case matters") << "Normal"
                                      << ""
                                      << "";
    }
    void statusWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        QCOMPARE(GetStatusText(word), text);
        QCOMPARE(GetStatusColor(word), colour);
    }

    // The id is split at underscores: the first part picks the label, the second is appended, and
    // the rest is dropped. "volume" has no second part and gives an empty name, while "volume_"
    // has an empty one and keeps the trailing space. "hotspare" is a whole id that needs no
    // number.
    void volumeNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("volume") << "volume_1"
                                << "Volume 1";
        QTest::newRow("pool") << "pool_2"
                              << "Disk Group 2";
        QTest::newRow("hot spare") << "hotspare"
                                   << "Hot Spare";
        QTest::newRow("no underscore") << "volume"
                                       << "";
        QTest::newRow("trailing underscore") << "volume_"
                                             << "Volume ";
        QTest::newRow("extra parts ignored") << "volume_3_x"
                                             << "Volume 3";
    }
    void volumeNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(GetVolumeDisplayName(id), name);
    }

    void driveTexts()
    {
        QCOMPARE(FormatTemperature(40), QString::fromUtf8("40 °C / 104 °F"));
        // -3 °C is 26.6 °F, so 27 shows that the result is rounded, not cut off.
        QCOMPARE(FormatTemperature(-3), QString::fromUtf8("-3 °C / 27 °F"));
        QCOMPARE(GetDiskName(3), QStringLiteral("Drive 3"));
    }

    void malformedReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("drives");
        QTest::newRow("not an object") << "[1,2]" << QList<int>{} << 0;
        QTest::newRow("arrays of the wrong kind") << R"({"vol_info":"x","hdd_info":{"a":1}})" << QList<int>{} << 0;
        QTest::newRow("sorted by number")
            << R"({"vol_info":[{"name":"volume_3"},{"name":"volume_1"},{"name":"volume_2"}]})" << QList<int>{1, 2, 3}
            << 0;
        // Both names carry number 1, so they fall on the same entry and only one volume remains;
        // its name is checked in the test body.
        QTest::newRow("duplicates keep the last")
            << R"({"vol_info":[{"name":"volume_1"},{"name":"pool_1"}]})" << QList<int>{1} << 0;
        // A name without a number, or no name at all, reads as number 0, so these two elements
        // collapse into one volume.
        QTest::newRow("names without number") << R"({"vol_info":[{"name":"hotspare"},{}]})" << QList<int>{0} << 0;
        QTest::newRow("elements no objects") << R"({"vol_info":[3,null],"hdd_info":["a"]})" << QList<int>{} << 0;
        // A drive with unreadable fields is still counted. The text "2" is accepted as an order,
        // whereas "x" and an array only clear the matching valid flag.
        QTest::newRow("drives with text numbers")
            << R"({"hdd_info":[{"order":"2","temp":"x"},{"order":[1]}]})" << QList<int>{} << 2;
    }
    void malformedReplies()
    {
        QFETCH(QString, reply);
        QFETCH(QList<int>, numbers);
        QFETCH(int, drives);
        const StorageInfo info = ReadStorageInfo(StoreTest::J(reply));
        QList<int> read;
        for (const StorageVolume& volume : info.volumes)
            read << volume.number;
        QCOMPARE(read, numbers);
        QCOMPARE(info.drives.size(), drives);
        // These extra checks hang on the row's tag, so renaming the row without changing the
        // string here would silently skip them. The QCOMPAREs above return on failure, so the
        // indexing runs only when the counts matched.
        if (QTest::currentDataTag() == QByteArray("duplicates keep the last"))
            QCOMPARE(info.volumes[0].name, QStringLiteral("pool_1"));
        if (QTest::currentDataTag() == QByteArray("drives with text numbers")) {
            QCOMPARE(info.drives[0].order, 2);
            QVERIFY(info.drives[0].orderValid);
            QVERIFY(!info.drives[0].tempValid);
            QVERIFY(!info.drives[1].orderValid);
        }
    }

    // Five volumes: cards three to a page, the buttons step through them.
    void fiveVolumesPageThroughCards()
    {
        // Sent in descending order, so that finding Volume 1 on the first card proves the sorting.
        QVERIFY(SetStorage(
            QJsonObject{{"vol_info", Volumes({"volume_5", "volume_4", "volume_3", "volume_2", "volume_1"})}}));
        ShownStorage shown;
        QVERIFY(shown.Load());
        SysStorageWidget& tab = shown.tab;
        QVERIFY(tab.isVisible());
        const QList<StorageCapacityWidget*> cards = tab.GetCards();
        QCOMPARE(cards.size(), 5);
        QVERIFY(cards[0]->GetTitleLabel()->text().startsWith(QStringLiteral("Volume 1 ")));
        QCOMPARE(cards[0]->GetUsedPercent(), 37);
        QVERIFY(!tab.GetVolumeTable()->isVisible());
        QVERIFY(tab.GetPreviousButton()->isVisible());
        QVERIFY(!tab.GetPreviousButton()->isEnabled());
        QVERIFY(tab.GetNextButton()->isEnabled());
        tab.GetNextButton()->click();
        // The page start is the index of the first card shown. Page two holds cards 3 and 4, and
        // as 3 + 3 passes the count of 5, there is no next page.
        QCOMPARE(tab.GetPageStart(), 3);
        QCOMPARE(cards[3]->x(), 0);
        QVERIFY(tab.GetPreviousButton()->isEnabled());
        QVERIFY(!tab.GetNextButton()->isEnabled());
        // Called directly because click() does nothing on a disabled button; the slot has to hold
        // the limit by itself.
        tab.SlotNext();
        QCOMPARE(tab.GetPageStart(), 3);
        tab.GetPreviousButton()->click();
        QCOMPARE(cards[0]->x(), 0);
    }

    void threeVolumesNeedNoButtons()
    {
        // volume_2 is sent twice but gives one card, leaving three, which exactly fill a page.
        QVERIFY(SetStorage(QJsonObject{{"vol_info", Volumes({"volume_1", "volume_2", "volume_2", "volume_3"})}}));
        ShownStorage shown;
        QVERIFY(shown.Load());
        QCOMPARE(shown.tab.GetCards().size(), 3);
        QVERIFY(!shown.tab.GetNextButton()->isVisible());
        QVERIFY(!shown.tab.GetPreviousButton()->isVisible());
        shown.tab.SlotNext();
        QCOMPARE(shown.tab.GetPageStart(), 0);
    }

    // Six volumes and more: the table with its percentage column, no cards.
    void sixVolumesFillTheTable()
    {
        QJsonArray volumes = Volumes({"volume_1", "volume_2", "volume_3", "volume_4", "volume_5", "volume_6"});
        // toObject() returns a copy, so the edited object has to be written back into the array.
        QJsonObject odd = volumes[5].toObject();
        odd["total_size"] = "0";
        odd["status"] = "crashed";
        volumes[5] = odd;
        QVERIFY(SetStorage(
            QJsonObject{{"vol_info", volumes},
                        {"hdd_info", QJsonArray{QJsonObject{{"order", 2}, {"temp", 40}, {"capacity", "1024"}},
                                                QJsonObject{{"order", 10}, {"temp", "hot"}},
                                                QJsonObject{{"order", 1}, {"status", "normal"}}}}}));
        ShownStorage shown;
        QVERIFY(shown.Load());
        SysStorageWidget& tab = shown.tab;
        QVERIFY(tab.GetCards().isEmpty());
        QVERIFY(tab.GetVolumeTable()->isVisible());
        QVERIFY(!tab.GetCardStrip()->isVisible());
        QStandardItemModel* volumesModel = tab.GetVolumeModel();
        // Checks the filled model's consistency at once and aborts the run on a violation.
        QAbstractItemModelTester volumeTester(volumesModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(volumesModel->rowCount(), 6);
        QCOMPARE(volumesModel->index(0, 3).data().toInt(), 37);
        QCOMPARE(volumesModel->index(5, 3).data().toInt(), 0);
        QCOMPARE(volumesModel->index(5, 1).data().toString(), QStringLiteral("Crashed"));
        QCOMPARE(volumesModel->index(0, 2).data().toString(), QStringLiteral("-"));
        QCOMPARE(volumesModel->index(0, 5).data().toString(), QStringLiteral("100.0 Bytes"));
        QStandardItemModel* drives = tab.GetDriveModel();
        QAbstractItemModelTester driveTester(drives, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The texts are sorted, not the numbers.
        QCOMPARE(Column(drives, 0), (QStringList{"Drive 1", "Drive 10", "Drive 2"}));
        // Row 1 is Drive 10 because of the text order; it was sent with a temp that is no number
        // and without status or capacity.
        QCOMPARE(drives->index(1, 2).data().toString(), QStringLiteral("-"));
        // Drive capacities carry two decimals, volume sizes one.
        QCOMPARE(drives->index(2, 3).data().toString(), QStringLiteral("1.00 KB"));
    }

    // A failed reply lifts the mask the first show raised; the tab stays hidden.
    void failedReplyLiftsTheMask()
    {
        QVERIFY(!StoreTest::Server().Control(QStringLiteral("system-store"), QJsonObject{{"fail", 1}}).isNull());
        ShownStorage shown;
        // Attached before Load(), since the mask is raised during the first show and would
        // otherwise be missed.
        QSignalSpy masks(&shown.tab, &SysStorageWidget::SigMask);
        QVERIFY(shown.Load());
        QCOMPARE(masks.size(), 1);
        QVERIFY(!shown.tab.isVisible());
    }

    // Shown before it was built: the request waits for the build, and the reply finds the widgets.
    void shownBeforeBuilt()
    {
        SysStorageWidget tab(nullptr);
        QSignalSpy unmasks(&tab, &SysStorageWidget::SigUnmask);
        tab.show();
        // Gives a premature request time to reach the server; without the wait, a count of zero
        // would prove little.
        StoreTest::Settle(200);
        QCOMPARE(StoreTest::Server().Requests(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("Info")).size(),
                 0);
        tab.InitTab();
        QTRY_COMPARE(unmasks.size(), 1);
        // No storage is set in this test, so the two cards and four drives come from the server's
        // state after its reset.
        QCOMPARE(tab.GetCards().size(), 2);
        QCOMPARE(tab.GetDriveModel()->rowCount(), 4);
        const QJsonArray requests =
            StoreTest::Server().Requests(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("Info"));
        // Showing and building together must lead to one request, not one each.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].toObject()["params"].toObject()["type"].toString(), QStringLiteral("storage"));
    }

    // The bar of column 3 is 120 x p / 100 px long.
    void tableBarLength()
    {
        QStandardItemModel model(1, 4);
        model.setData(model.index(0, 3), 37);
        StorageTableDelegate delegate(nullptr);
        QImage image(200, 26, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it needs a known background before painting.
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 26);
        delegate.paint(&painter, option, model.index(0, 3));
        painter.end();
        // At 37 percent the bar is 44.4 px long. Counted from x = 9, the sample at 40 falls inside
        // it and the one at 48 on the track beyond, both a few pixels clear of the edge.
        const QColor inside = image.pixelColor(9 + 40, 12);
        const QColor outside = image.pixelColor(9 + 48, 12);
        QVERIFY2(inside.blue() > 200 && inside.red() < 80, qPrintable(inside.name()));
        QCOMPARE(outside, QColor("#CDD7E1"));
    }

    void cardRingIsCachedByPercent()
    {
        // The pixmap cache is shared by the whole process, so an entry left by earlier painting
        // could make the final check pass without this card drawing anything.
        QPixmapCache::remove(QStringLiteral("pie_chart_91"));
        StorageCapacityWidget card(nullptr);
        card.SetTitle(QStringLiteral("volume_1"), QStringLiteral("normal"));
        card.SetCapacity(QStringLiteral("91"), QStringLiteral("100"));
        QCOMPARE(card.GetUsedPercent(), 91);
        QVERIFY(card.GetCapacityLabel()->text().contains(QStringLiteral("#FA4B4B")));
        // grab() renders the card without showing it, and that painting is what fills the cache.
        card.grab();
        QPixmap cached;
        QVERIFY(QPixmapCache::find(QStringLiteral("pie_chart_91"), &cached));
    }
};

// Lies outside the unnamed namespace so that other source files can link to it. The object has no
// parent, so deleting it is up to the caller.
QObject* NewTestSystemStorage()
{
    return new TestSystemStorage;
}

#include "TestSystemStorage.moc"
