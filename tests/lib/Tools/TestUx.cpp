// Icon paths, badges, geometry, versions, painter guards and the model synchroniser.
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoModelSync.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoVersions.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardItemModel>
#include <QWidget>
#include <QtTest>

namespace {
// Expected paths go through the same scaling as the real ones, so the rows hold at any screen
// scale.
QString Scaled(const QString& path)
{
    return ScalePath(path);
}

struct Entry
{
    // Gives a row its identity and its place in the order, while the version stands for the rest
    // of its content.
    int key;
    int version;
};

// Syncs the model to the entries: rows hold the key as text and the version as data.
void SyncTo(QStandardItemModel* model, const QVector<Entry>& entries, int* inserts = nullptr, int* replaces = nullptr)
{
    // The callbacks answer three questions: which of row and entry comes first (negative, zero or
    // positive), whether a row with the same key is out of date, and how to make a new item.
    // Comparing by order requires both the entries and the rows to be in ascending key order.
    SyncModelRows<Entry>(
        model, entries.size(), [&](int i) { return entries.at(i); },
        [](const QModelIndex& index, const Entry& e) { return index.data().toInt() - e.key; },
        [](const QModelIndex& index, const Entry& e) { return index.data(Qt::UserRole).toInt() != e.version; },
        [&](const Entry& e) {
            // Counts every item made, so a row rebuilt because of a new version counts as well as
            // a row that was added.
            if (inserts)
                ++*inserts;
            // The model takes over the item once it is placed in a row, so nothing here deletes
            // it.
            auto* item = new QStandardItem(QString::number(e.key));
            item->setData(e.version, Qt::UserRole);
            return item;
        });
    Q_UNUSED(replaces);
}
} // namespace

class TestUx : public QObject
{
    Q_OBJECT
private slots:
    // Covers the limits of the number on a badge: below 1 there is no style at all, 5 becomes
    // "05", 99 is the last number shown, and from 100 on the image is "99_plus".
    void badgeStyles_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("notification");
        const QString d = "QWidget{border-image:url(:/TaskBar/images/%x/Desktop/%1.png);}";
        const QString n = "QWidget{border-image:url(:/TaskBar/images/%x/Notification/%1.png);}";
        QTest::newRow("zero is no badge") << 0 << ""
                                          << "";
        QTest::newRow("negative is no badge") << -3 << ""
                                              << "";
        QTest::newRow("one digit gets a leading zero") << 5 << Scaled(d).arg("badge_num_05") << Scaled(n).arg("05");
        QTest::newRow("99 as it is") << 99 << Scaled(d).arg("badge_num_99") << Scaled(n).arg("99");
        QTest::newRow("100 is 99 plus") << 100 << Scaled(d).arg("badge_num_99_plus") << Scaled(n).arg("99_plus");
        QTest::newRow("large is 99 plus") << 4321 << Scaled(d).arg("badge_num_99_plus") << Scaled(n).arg("99_plus");
    }

    void badgeStyles()
    {
        QFETCH(int, count);
        QFETCH(QString, desktop);
        QFETCH(QString, notification);
        QCOMPARE(GetDesktopBadgeStyle(count), desktop);
        QCOMPARE(GetNotificationBadgeStyle(count), notification);
        // Both sides of the comparison use ScalePath, so they would still agree if it left %x in
        // place. This check catches that.
        QVERIFY(!desktop.contains("%x"));
    }

    void alertBadge()
    {
        QCOMPARE(GetAlertBadgeStyle(),
                 Scaled("QWidget{border-image:url(:/TaskBar/images/%x/Desktop/badge_alert.png);}"));
    }

    // The rows call the path functions themselves, so functions with different arguments can share
    // one check.
    void iconPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("app icon, icon name defaults to the folder")
            << GetAppIconPath(2, "Liveview", QString()) << Scaled(":/Liveview/images/%x/AppIcon/Liveview_m.png");
        QTest::newRow("app icon with its own name")
            << GetAppIconPath(4, "Camera", "Wizard") << Scaled(":/Camera/images/%x/AppIcon/Wizard_xl.png");
        // A size without a suffix leaves the underscore in place and gives Log_.png. Check box
        // state 4 behaves alike further down, with two underscores in a row.
        QTest::newRow("app icon, size key outside the table")
            << GetAppIconPath(7, "Log", QString()) << Scaled(":/Log/images/%x/AppIcon/Log_.png");
        QTest::newRow("app type icon from its resource folder")
            << GetAppTypeIconPath(3) << Scaled(":/Recording/images/%x/AppIcon/Recording_m.png");
        QTest::newRow("check box") << GetCheckBoxIconPath(2, "dark", false)
                                   << Scaled(":/gui/images/%x/CheckBox/checkbox_tick_dark.png");
        QTest::newRow("check box preview")
            << GetCheckBoxIconPath(1, "light", true) << Scaled(":/gui/images/%x/CheckBox/preview_unchk_light.png");
        QTest::newRow("check box state 4 has no name")
            << GetCheckBoxIconPath(4, "dark", false) << Scaled(":/gui/images/%x/CheckBox/checkbox__dark.png");
        QTest::newRow("status warn") << GetStatusIndicatorIconPath(2)
                                     << Scaled(":/gui/images/%x/Info/icon_indicator_status_warn.png");
        QTest::newRow("status 0 is info")
            << GetStatusIndicatorIconPath(0) << Scaled(":/gui/images/%x/Info/icon_indicator_status_info.png");
    }

    void iconPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(path, expected);
        QVERIFY(!path.contains("%x"));
    }

    // The flag adds the third part of the number, turning 1.1 into 1.1.2. The build after the dash
    // keeps its leading zero.
    void versions()
    {
        QCOMPARE(GetClientVersion(false), QString("1.1"));
        QCOMPARE(GetClientVersion(true), QString("1.1.2"));
        QCOMPARE(GetClientVersionWithBuild(false), QString("1.1-0384"));
        QCOMPARE(GetClientVersionWithBuild(true), QString("1.1.2-0384"));
        QCOMPARE(GetServerMinVersion(), QString("8.1.2-5448"));
        // Strings and numbers are mixed on purpose, as both kinds have to be read.
        const QVariantMap version{{"major", "9"}, {"minor", 0}, {"small", "3"}, {"build", 6100}};
        QCOMPARE(FormatServerVersion(version, false), QString("9.0"));
        QCOMPARE(FormatServerVersionWithBuild(version, true), QString("9.0.3-6100"));
    }

    void buildNumbers_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("buildA");
        QTest::addColumn<int>("result");
        // Only the number after the dash is compared. The version in front does not count, so
        // 8.1.2 and 8.2.0 with the same build are equal.
        QTest::newRow("same build, other version") << "8.1.2-5448"
                                                   << "8.2.0-5448" << 5448 << 0;
        QTest::newRow("greater build") << "8.1.2-5449"
                                       << "9.0.0-5448" << 5449 << 1;
        // "0384" is read as decimal 384 in spite of its leading zero.
        QTest::newRow("smaller build") << "1.1-0384"
                                       << "1.0-0400" << 384 << -1;
        QTest::newRow("no dash reads the whole text") << "5448"
                                                      << "8.1.2-5447" << 5448 << 1;
        // What follows the first dash is "12-3", which is not a number and so counts as 0, less
        // than the 12 on the other side.
        QTest::newRow("only the first dash counts") << "1.0-12-3"
                                                    << "1.0-12" << 0 << -1;
        QTest::newRow("no number is 0") << "8.1.2-beta"
                                        << "garbage" << 0 << 0;
        QTest::newRow("empty is 0") << ""
                                    << "1.0-0" << 0 << 0;
    }

    void buildNumbers()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, buildA);
        QFETCH(int, result);
        QCOMPARE(GetBuildNumber(a), buildA);
        QCOMPARE(CompareBuildNumbers(a, b), result);
        // Swapping the sides has to turn the sign around; a comparison that gets only one
        // direction right fails here.
        QCOMPARE(CompareBuildNumbers(b, a), -result);
    }

    // Anchors run row by row from 0 at the top left to 8 at the bottom right, so 4 is the centre.
    // Any other number falls back to the top left.
    void anchors_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QPoint>("point");
        const QRect r(10, 20, 100, 50);
        QTest::newRow("top left") << 0 << QPoint(10, 20);
        // The last pixel of a QRect is at left + width - 1. The centre is therefore 10 + 99 / 2 =
        // 59 across and, in the row below, 20 + 49 / 2 = 44 down, both rounded down.
        QTest::newRow("top centre") << 1 << QPoint(59, 20);
        QTest::newRow("centre") << 4 << QPoint(59, 44);
        QTest::newRow("middle right") << 5 << QPoint(109, 44);
        QTest::newRow("bottom right") << 8 << QPoint(109, 69);
        QTest::newRow("unknown is top left") << 9 << QPoint(10, 20);
        QTest::newRow("negative is top left") << -1 << QPoint(10, 20);
    }

    void anchors()
    {
        QFETCH(int, anchor);
        QFETCH(QPoint, point);
        const QRect r(10, 20, 100, 50);
        QCOMPARE(GetAnchorPointInRect(r, anchor), point);
        // The rectangle placed at that anchor point is the rectangle itself.
        QCOMPARE(RectAtAnchor(point, anchor, r.size()), r);
    }

    void rectAtCentreAnchorLeansUpLeft()
    {
        // (w - 1) rule: for even sizes the point lies half a pixel up-left of the exact centre.
        QCOMPARE(RectAtAnchor(QPoint(50, 50), 4, QSize(10, 10)), QRect(46, 46, 10, 10));
    }

    void centerAndFit()
    {
        // 11 - 4 leaves 7 spare pixels; 3 go to the left and top, and the odd one ends up on the
        // right and bottom.
        QCOMPARE(CenterSizeInRect(QRect(0, 0, 11, 11), QSize(4, 4)), QRect(3, 3, 4, 4));
        // The result is a whole multiple of the first argument, four times 28 here. The next line
        // gives 0, because 10 has no room for 20.
        QCOMPARE(ScaleByFitCount(28, 100, 20, 5), 28 * 4);
        QCOMPARE(ScaleByFitCount(28, 10, 20, 5), 0);
        QCOMPARE(ScaleByFitCount(28, 100, 0, 0), 0); // nothing fits a zero pitch; no division by zero
    }

    void availableAreaAndMoves()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        // All positions start from the real screen's free area, so the test does not depend on the
        // resolution or on where a task bar sits.
        const QRect screenArea = screen->availableGeometry();

        QWidget top;
        top.setGeometry(screenArea.left() + 100, screenArea.top() + 100, 300, 200);
        QCOMPARE(GetAvailableArea(&top, 10), screenArea.adjusted(10, 10, -10, -10));

        auto* child = new QWidget(&top);
        child->setGeometry(0, 0, 50, 40);
        const QRect parentGlobal(top.mapToGlobal(QPoint(0, 0)), top.size());
        // For a child widget the area is the part of its parent that lies on the screen, in global
        // coordinates, less the margin on each side.
        QCOMPARE(GetAvailableArea(child, 4), (screenArea & parentGlobal).adjusted(4, 4, -4, -4));

        // Sticking out on the right: moved left by the overhang plus the margin.
        child->move(280, 10);
        MoveIntoAvailableArea(child, 5);
        // The child reached from 280 to 330 in a parent 300 wide. Its right edge now stops 5 short
        // of 300, which puts its left at 245; the vertical position stays.
        QCOMPARE(child->pos(), QPoint(300 - 5 - 50, 10));

        // Wider than the area: out on both sides, the two corrections add up.
        child->setGeometry(-20, 10, 400, 40);
        MoveIntoAvailableArea(child, 0);
        // The left side asks for +20. The right side asks for 299 - 379 = -80, the parent's last
        // column less the child's. Together they move the child from -20 to -80, so it does not
        // end up against the left edge.
        QCOMPARE(child->pos(), QPoint(-20 + 20 + (299 - 379), 10));
    }

    // The popup is a child of one widget and is centred on another. Its pos() counts from its own
    // parent, so the two can only be compared in global coordinates.
    void centredAcrossParents()
    {
        QWidget top;
        top.setGeometry(0, 0, 600, 400);
        auto* left = new QWidget(&top);
        left->setGeometry(10, 10, 200, 200);
        auto* right = new QWidget(&top);
        right->setGeometry(300, 50, 280, 300);
        auto* popup = new QWidget(left);
        popup->setGeometry(5, 5, 60, 40);
        MoveCenteredOn(popup, right);
        QCOMPARE(popup->mapToGlobal(popup->rect().center()), right->mapToGlobal(right->rect().center()));
        // Asked after the move, the function has to return the position the popup already has.
        QCOMPARE(CenterPosOver(popup, right), popup->pos());
    }

    void globalPositions()
    {
        QWidget top;
        top.setGeometry(100, 100, 200, 100);
        auto* child = new QWidget(&top);
        child->setGeometry(10, 20, 30, 40);
        const QPoint inside = child->mapToGlobal(QPoint(5, 5));
        QVERIFY(ContainsGlobalPos(inside, child));
        // The child is 30 wide, so its columns are 0 to 29 and 31 lies outside.
        QVERIFY(!ContainsGlobalPos(child->mapToGlobal(QPoint(31, 5)), child));
        QVERIFY(!ContainsGlobalPos(QPoint(), child));
        QCOMPARE(MapToGlobalIfWidget(child, QPoint(1, 2)), child->mapToGlobal(QPoint(1, 2)));
        QObject plain;
        // An object that is not a widget has no place on the screen, so the result is a null
        // point.
        QVERIFY(MapToGlobalIfWidget(&plain, QPoint(1, 2)).isNull());
    }

    // Each guard sets its values when it is made and restores the painter when its block ends.
    // Nested blocks show that every level returns to the one around it and not to the very first
    // state.
    void painterGuards()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        QPainter painter(&image);
        QPen pen(QColor(Qt::green), 3, Qt::DashLine);
        painter.setPen(pen);
        {
            PainterStyleGuard guard(&painter, 75, 14, QColor());
            QCOMPARE(painter.pen(), pen); // an invalid colour keeps the pen
            QCOMPARE(painter.font().pixelSize(), 14);
            QVERIFY(painter.testRenderHint(QPainter::SmoothPixmapTransform));
            {
                PainterStyleGuard inner(&painter, 50, 12, QColor(Qt::red));
                QCOMPARE(painter.pen().color(), QColor(Qt::red));
                // Only the colour was replaced; the width and the dash style still come from the
                // pen set at the start.
                QCOMPARE(painter.pen().width(), 3);
                QCOMPARE(painter.pen().style(), Qt::DashLine);
            }
            QCOMPARE(painter.pen().color(), QColor(Qt::green));
            // 75 is the outer guard's weight; the inner one had set 50.
            QCOMPARE(painter.font().weight(), 75);
            {
                // This guard changes nothing by itself and just undoes whatever is done to the
                // painter inside its block.
                PainterSaveGuard save(&painter);
                SetPainterFontUnderline(&painter, true);
                SetPainterPenColor(&painter, Qt::blue);
            }
            QVERIFY(!painter.font().underline());
            QCOMPARE(painter.pen().color(), QColor(Qt::green));
        }
        // The hint is off by default, so seeing it on inside the block and off here shows that the
        // guard both set and cleared it.
        QVERIFY(!painter.testRenderHint(QPainter::SmoothPixmapTransform));
    }

    void thumbnails()
    {
        QImage source(40, 20, QImage::Format_RGB32);
        source.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        source.save(&buffer, "PNG");

        const QByteArray thumb = CreateThumbnail(png.toBase64(), "PNG", QSize(10, 10));
        QImage result;
        QVERIFY(result.loadFromData(thumb, "PNG"));
        QCOMPARE(result.size(), QSize(10, 10)); // aspect ratio ignored
        // PNG is lossless, so the colour can be compared exactly.
        QCOMPARE(QColor(result.pixel(5, 5)), QColor(Qt::red));

        // Failure is reported by an empty result, both for data that is no image and for a target
        // size of zero.
        QVERIFY(CreateThumbnail(QByteArray("not an image").toBase64(), "PNG", QSize(10, 10)).isEmpty());
        QVERIFY(CreateThumbnail(png.toBase64(), "PNG", QSize(0, 0)).isEmpty());
        // Without a format name the type has to be found from the data itself.
        QCOMPARE(ImageFromBase64(ServerImageUse::Thumbnail, png.toBase64().toStdString(), nullptr).size(),
                 QSize(40, 20));
        QVERIFY(ImageFromBase64(ServerImageUse::Thumbnail, "@@@", "PNG").isNull());
    }

    // A server picture that declares a huge size (here in a 1 KB JPEG) is refused at its
    // header; decoding it took minutes and gigabytes. A large real picture still gives
    // a thumbnail of exactly the size asked for.
    void thumbnailSourceSize_data()
    {
        QTest::addColumn<QSize>("declared");
        QTest::addColumn<bool>("thumbnail");
        QTest::newRow("ordinary snapshot") << QSize(640, 480) << true;
        QTest::newRow("large snapshot") << QSize(2000, 1500) << true;
        QTest::newRow("declares 20000 x 20000") << QSize(20000, 20000) << false;
        QTest::newRow("declares 65535 x 65535") << QSize(65535, 65535) << false;
    }

    void thumbnailSourceSize()
    {
        QFETCH(QSize, declared);
        QFETCH(bool, thumbnail);
        QImage source(64, 48, QImage::Format_RGB32);
        source.fill(Qt::blue);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(source.save(&buffer, "JPG"));
        // The frame header (SOF0) holds the height and the width, big-endian.
        const int sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
        QVERIFY(sof > 0);
        // Counted from the marker: two bytes of marker, two of length and one of precision put the
        // height at 5 and 6 and the width at 7 and 8. For example, 20000 is 0x4E20 and is stored
        // as 4E, then 20.
        jpeg[sof + 5] = char(declared.height() >> 8);
        jpeg[sof + 6] = char(declared.height() & 0xff);
        jpeg[sof + 7] = char(declared.width() >> 8);
        jpeg[sof + 8] = char(declared.width() & 0xff);
        const QByteArray thumb = CreateThumbnail(jpeg.toBase64(), "JPG", QSize(160, 120));
        // The compressed data still covers only 64 x 48 pixels, so the accepted rows also need a
        // decoder that puts up with missing data.
        QCOMPARE(!thumb.isEmpty(), thumbnail);
        if (thumbnail) {
            QImage result;
            QVERIFY(result.loadFromData(thumb, "JPG"));
            QCOMPARE(result.size(), QSize(160, 120));
        }
    }

    void syncModelRowsFollowsRandomLists()
    {
        QStandardItemModel model;
        // Watches the model's signals during each change and aborts the run when they do not match
        // what the model holds.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // A fixed seed gives the same lists in each run, so a failure can be repeated.
        QRandomGenerator rng(12345);
        for (int round = 0; round < 60; ++round) {
            QVector<Entry> entries;
            // Keys are added in ascending order, as the synchroniser needs. About two in three are
            // kept, so successive lists differ by added, removed and changed rows.
            for (int key = 0; key < 40; ++key) {
                if (rng.bounded(3) != 0)
                    entries.append({key, int(rng.bounded(3))});
            }
            // The model is not cleared between rounds; each list is applied to what the last one
            // left.
            SyncTo(&model, entries);
            QCOMPARE(model.rowCount(), entries.size());
            for (int i = 0; i < entries.size(); ++i) {
                QCOMPARE(model.index(i, 0).data().toInt(), entries.at(i).key);
                QCOMPARE(model.index(i, 0).data(Qt::UserRole).toInt(), entries.at(i).version);
            }
        }
    }

    void syncModelRowsTouchesOnlyChanges()
    {
        QStandardItemModel model;
        SyncTo(&model, {{1, 0}, {3, 0}, {5, 0}});
        // Remembered by address: an item replaced by an equal one would still be noticed.
        QStandardItem* kept = model.item(0);
        // The spies come after the first fill, so its three new rows are not counted.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        int created = 0;
        SyncTo(&model, {{1, 0}, {4, 0}, {5, 1}}, &created);
        QCOMPARE(model.item(0), kept); // unchanged row kept
        // Key 5 is in both lists with a new version. It gets a new item in the same row, so it
        // adds to the created count but to neither of these.
        QCOMPARE(removed.count(), 1);  // 3 went
        QCOMPARE(inserted.count(), 1); // 4 came
        QCOMPARE(created, 2);          // 4, and 5 whose version changed
        SyncTo(&model, {});
        QCOMPARE(model.rowCount(), 0);
    }

    void infoIconWrapperFollowsTheField()
    {
        QWidget window;
        auto* field = new QWidget(&window);
        // The container takes the field's place under the window and the field becomes its child.
        // The window still deletes everything in the end.
        QWidget* container = WrapWithInfoIcon(field, "Help text", true);
        QCOMPARE(container->parentWidget(), &window);
        QCOMPARE(field->parentWidget(), container);
        window.show();
        QVERIFY(container->isVisible());
        // Qt does not hide a parent along with its child, so the container has to follow the field
        // by itself or the icon would stay behind alone.
        field->hide();
        QVERIFY(container->isHidden());
        field->show();
        QVERIFY(!container->isHidden());

        QLabel* label = CreateInfoIndicatorLabel(&window, "Why", true);
        // The tag around the text lets Qt take the tip for rich text, which is wrapped when it is
        // long.
        QCOMPARE(label->toolTip(), QString("<a>Why</a>"));
        QCOMPARE(label->parentWidget(), &window);
    }
};

QObject* MakeUxTests()
{
    return new TestUx;
}

#include "TestUx.moc"
