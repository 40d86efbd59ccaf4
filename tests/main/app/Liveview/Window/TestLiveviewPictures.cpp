// The live-view window's pictures: the action bar under the layout choice, the PTZ pad and
// the tiles' info bar draw from the live-view bundle, and every picture their style sheets
// name is there.
#include "UlvoTestSheet.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Liveview/Window/PtzControllerPanel.h"
#include "main/misc/View/LiveviewView.h"
#include "resources/gui/UlvoGuiResources.h"

#include <QAbstractButton>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

namespace {
const char* const ACTION_NAMES[] = {"ActionInfo", "ActionEmap", "ActionFixedRatio", "ActionFullScreen"};

QString AppSheet()
{
    QFile file(QStringLiteral(":/gui/UlvoStyleSheet.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class TestLiveviewPictures : public QObject
{
    Q_OBJECT
private slots:
    // A rule that names a missing file draws a blank square: every picture of the action bar's
    // rules and of the PTZ pad's own sheet must be in the resources at both scales.
    void picturesAreInTheResources()
    {
        InitGuiResources();
        const QString sheet = AppSheet();
        QVERIFY(!sheet.isEmpty());
        LiveviewWidget window{Json::Value()};
        for (const char* name : ACTION_NAMES) {
            // The timeline's buttons of the same names have rules of their own.
            const QStringList pictures = UlvoTestSheet::PicturesFor(sheet, QLatin1String(name))
                                             .filter(QRegularExpression(QStringLiteral("^:/Liveview/")));
            // normal, hover, pressed and disabled at least: a state without a rule keeps the
            // previous picture, a button without any shows nothing.
            QVERIFY2(pictures.size() >= 4, name);
            const QStringList missing = UlvoTestSheet::MissingAtEitherScale(pictures);
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        }
        auto* pad = window.findChild<PtzControllerPanel*>(QStringLiteral("PtzControllerPanel"));
        QVERIFY(pad);
        QStringList pictures;
        const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
        const QRegularExpression scaleFolder(QStringLiteral("/[12]x/"));
        auto match = url.globalMatch(pad->styleSheet());
        while (match.hasNext())
            pictures << match.next().captured(1).replace(scaleFolder, QStringLiteral("/%x/"));
        // The background, three states of the eleven buttons, disabled home and zoom, and the
        // zoom halves while the other one is held.
        QCOMPARE(pictures.size(), 1 + 11 * 3 + 3 + 2);
        const QStringList missing = UlvoTestSheet::MissingAtEitherScale(pictures);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }

    void actionButtonsShowTheirPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("picture");
        const QString action = QStringLiteral(":/Liveview/images/%x/Action/icon_btn_");
        QTest::newRow("info") << "ActionInfo"
                              << "" << action + "info_normal.png";
        QTest::newRow("info checked") << "ActionInfo"
                                      << "check" << action + "info_checked.png";
        QTest::newRow("e-map") << "ActionEmap"
                               << "" << action + "emap_normal.png";
        QTest::newRow("e-map disabled") << "ActionEmap"
                                        << "disable" << action + "emap_disabled.png";
        QTest::newRow("fixed ratio") << "ActionFixedRatio"
                                     << "" << action + "fixed_ratio_normal.png";
        QTest::newRow("fixed ratio checked") << "ActionFixedRatio"
                                             << "check" << action + "fixed_ratio_checked.png";
        QTest::newRow("full screen") << "ActionFullScreen"
                                     << "" << action + "full_screen_normal.png";
    }

    // Rendered with the application style sheet, each action button shows the picture of its
    // state, not a blank square.
    void actionButtonsShowTheirPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, setup);
        QFETCH(QString, picture);
        InitGuiResources();
        UlvoTestSheet::AppSheetScope scope(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
        LiveviewWidget window{Json::Value()};
        auto* button = window.findChild<QAbstractButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(32, 32));
        if (setup == QLatin1String("check")) {
            // Checking runs the window's own slot; only the look is under test here.
            const QSignalBlocker blocker(button);
            button->setChecked(true);
        }
        if (setup == QLatin1String("disable"))
            button->setEnabled(false);
        QString detail;
        QVERIFY2(UlvoTestSheet::ShowsPicture(button, ScalePath(picture), &detail), qPrintable(detail));
    }

    // The home button covers the middle of the pad: the minus and the plus stand in the middle
    // of what each zoom half leaves open beside it (a whole plus, not a bar at home's edge).
    void zoomSignsCentredBesideHome()
    {
        PtzControllerPanel pad(nullptr);
        pad.resize(170, 170);
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        const QImage image = pad.grab().toImage();
        auto glyph = [&image](int x, int y) { return QColor(image.pixel(x, y)) == QColor(0x5A, 0x5A, 0x5A); };
        // Zoom-out covers 47 to 85, zoom-in 85 to 123, home 67 to 103; the signs' middle row is 86.
        QVERIFY(glyph(58, 86));
        QVERIFY(!glyph(58, 82));
        QVERIFY(glyph(112, 86));
        QVERIFY(glyph(112, 82));
        QVERIFY(glyph(112, 91));
        QVERIFY(!glyph(107, 82));
        QVERIFY(!glyph(118, 82));
    }

    // The clock reads "HH mm ss" with a colon drawn over each blank: under the application
    // style sheet each blank holds a colon's dots, and each colon stands over its blank.
    void clockColonsStandInTheBlanks()
    {
        InitGuiResources();
        UlvoTestSheet::AppSheetScope scope(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
        LiveviewWidget window{Json::Value()};
        window.resize(1400, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.UpdateClock();
        QLabel* time = window.GetTimeLabel();
        const QString text = time->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d \\d\\d \\d\\d$")).match(text).hasMatch(), qPrintable(text));
        const QList<QWidget*> colons = time->findChildren<QWidget*>(QStringLiteral("ClockColon"));
        QCOMPARE(colons.size(), 2);
        const QFontMetrics metrics(time->font());
        const int left = (time->width() - metrics.horizontalAdvance(text)) / 2;
        const QImage image = time->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        for (int i = 0; i < colons.size(); ++i) {
            const int blankStart = left + metrics.horizontalAdvance(text.left(2 + 3 * i));
            const int blankEnd = left + metrics.horizontalAdvance(text.left(3 + 3 * i));
            const int centre = colons.at(i)->geometry().center().x();
            QVERIFY2(
                blankStart <= centre && centre < blankEnd,
                qPrintable(
                    QStringLiteral("colon %1 at %2, blank %3 to %4").arg(i).arg(centre).arg(blankStart).arg(blankEnd)));
            // The colon's dots in the middle of the blank, clear of the digits' edges.
            const int middle = (blankStart + blankEnd) / 2;
            bool ink = false;
            for (int x = middle - 1; x <= middle + 1 && !ink; ++x)
                for (int y = 0; y < time->height() && !ink; ++y)
                    ink = qAlpha(image.pixel(QPoint(x, y) * ratio)) > 128 &&
                          QColor(image.pixel(QPoint(x, y) * ratio)).lightness() < 128;
            QVERIFY2(ink, qPrintable(QStringLiteral("no colon in blank %1").arg(i)));
        }
    }

    // The tile's info bar: the connecting animation plays at both scales, and a camera with
    // sound shows its speaker instead of an empty slot.
    void infoBarPictures()
    {
        InitGuiResources();
        for (const char* scale : {"1x", "2x"}) {
            QImageReader reader(
                QStringLiteral(":/Liveview/images/%1/InfoBar/icon_info_camera_connecting.gif").arg(scale));
            QVERIFY2(reader.supportsAnimation(), scale);
            int frames = 0;
            for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
                ++frames;
            QVERIFY2(frames > 1, qPrintable(reader.errorString()));
        }
        UlvoTestSheet::AppSheetScope scope(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
        QWidget parent;
        auto* tile = new LiveviewView(&parent, true, false);
        parent.resize(400, 300);
        tile->resize(400, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        tile->SetInfoBarVisible(true);
        tile->SetAudioType(1);
        auto* icon = tile->findChild<QWidget*>(QStringLiteral("AudioIcon"));
        QVERIFY(icon);
        QVERIFY(!icon->isHidden());
        QCOMPARE(icon->size(), QSize(28, 20));
        QString detail;
        QVERIFY2(UlvoTestSheet::ShowsPicture(
                     icon, ScalePath(QStringLiteral(":/Liveview/images/%x/InfoBar/icon_info_audio.png")), &detail),
                 qPrintable(detail));
    }
};

QObject* NewTestLiveviewPictures()
{
    return new TestLiveviewPictures;
}
#include "TestLiveviewPictures.moc"
