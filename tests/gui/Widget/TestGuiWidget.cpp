/*
 * Exercises the gui widgets and compares what they show and answer with fixed values: stored
 * images, painted pixels, geometry, validation verdicts, texts and tool tips. The helpers in the
 * first anonymous namespace render a widget to an image whose pixels the tests then sample. Tests
 * build their widgets locally and share no members, so they depend on one another only through
 * application-wide state such as tool tips, event filters and the drag hook, which the tests using
 * them put back. The pixel tests are tied to the image scale, and a child process repeats them at
 * scale 2.
 */
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoButtonGroup.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoDisableMask.h"
#include "gui/Widget/UlvoDragExec.h"
#include "gui/Widget/UlvoGroupCustomFilter.h"
#include "gui/Widget/Paint/UlvoFadingMask.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "lib/Text/TextLookup.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Widget/UlvoTextEdit.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QDrag>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPointer>
#include <QStandardItemModel>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {
// Painted in device pixels, as the screen shows it (twice the size at scale 2).
QImage RenderTransparent(QWidget* widget)
{
    const qreal dpr = widget->devicePixelRatioF();
    // The size is in device pixels: a 344 x 244 widget at ratio 2 needs a 688 x 488 image. Setting
    // the same ratio on the image lets render go on working in logical coordinates.
    QImage image(widget->size() * dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels, so it has to be cleared before alpha values can be read
    // from it.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the window background out, so the alpha
    // values read later come from the widget's own painting.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The shadow of a 300 x 200 window at (100, 50), painted; geometry gets its place.
QImage RenderWindowShadow(QRect* geometry)
{
    // Parent and target exist only during this call. What outlives it is the returned image and
    // the rectangle written through geometry, which therefore must not be null.
    QWidget parent;
    parent.resize(800, 600);
    auto* target = new QWidget(&parent);
    target->setGeometry(100, 50, 300, 200);
    auto* shadow = new UlvoWindowShadow(target);
    parent.show();
    *geometry = shadow->geometry();
    return RenderTransparent(shadow);
}

// Each channel may differ by the tolerance on its own, and the pixel must be nearly opaque. For
// #0079BC, which is (0, 121, 188), the default 8 accepts a green from 113 to 129; a tolerance of 0
// asks for the exact colour.
bool IsColour(QRgb pixel, const QColor& colour, int tolerance = 8)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) <= tolerance && qAlpha(pixel) > 200;
}
} // namespace

// Qt Test finds the tests through the private slots and runs them in the order declared here. A
// slot named like a test plus "_data" fills that test's table, and the test then runs once for
// each row.
class TestGuiWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this first even when only some tests are named on the command line, so the
    // scale 2 child process gets the same setup.
    void initTestCase() { InitGuiTest(); }

    void imageGeometry_data();
    void imageGeometry();
    void fadingEdgeAlphas();
    void fieldSetHeaderLine_data();
    void fieldSetHeaderLine();
    void windowShadowFollowsTarget();
    void windowShadowPixels();
    void windowShadowPixels2x();
    void shadowHidesAndRestacks();
    void shadowFollowsNewParent();
    void blinkEndsAsItStarted();
    void dropShadowPresets();

    void progressBarPixels_data();
    void progressBarPixels();
    void pixelTestsAtScale2();

    void bottomBarInvalidIds();
    void bottomBarRightRowOrder();
    void bottomBarClearKeepsButtons();
    void bottomBarStatusNeverSqueezesButtons();
    void statusByCode_data();
    void statusByCode();
    void pendingClearNeverRemovesNewerStatus();
    void buttonBarLeftDisabled();

    void lineEditValidation_data();
    void lineEditValidation();
    void lineEditNormalisesIpv4Quietly();
    void lineEditEmailListRewrite();
    void lineEditOwnerVerdictIsSticky();
    void lineEditFailedValidator();
    void lineEditDestroyedWhileEventsRelayed();
    void lineEditDisabledIsLegal();
    void lineEditRangeErrorText();
    void lineEditSaysWhatItsFilterDrops();
    void lineEditRevertValidatesAndConditionValue();
    void networkValidators_data();
    void networkValidators();
    void regularExpressionValidator();

    void checkBoxRevertable();
    void checkBoxNoTextProperty();
    void radioButtonDefaultIsCommitted();
    void buttonGroupResetWithoutDefault();
    void wordWrapCheckBoxClickOnText();
    void textEditChecks_data();
    void textEditChecks();

    void labelElides();
    void elideLabelPlaceholder();
    void autoElideLabelKeepsText_data();
    void autoElideLabelKeepsText();
    void wordWrapSentenceBreak();
    void wordWrapLineBreaks();

    void disableMaskFollowsWidget();
    void fadingMaskEdges_data();
    void fadingMaskEdges();

    void dragHookReadsMimeAndAnswers();
    void groupRowByRowType_data();
    void groupRowByRowType();
};

void TestGuiWidget::imageGeometry_data()
{
    // Columns have to be added before the first row, and QFETCH finds them by these names and
    // types. The path is relative to the scale's folder, and the size is that of the 1x image.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size1x");
    QTest::newRow("window shadow") << "Shadow/window_shadow.png" << QSize(122, 122);
    QTest::newRow("panel shadow") << "Shadow/panel_shadow.png" << QSize(20, 20);
    QTest::newRow("button shadow") << "Shadow/button_shadow.png" << QSize(46, 46);
    QTest::newRow("fading top") << "Shadow/mask_top.png" << QSize(1, 6);
    QTest::newRow("fading bottom") << "Shadow/mask_btm.png" << QSize(1, 6);
    QTest::newRow("progress head") << "ProgressBar/progress_head.png" << QSize(2, 16);
    QTest::newRow("progress body") << "ProgressBar/progress_body.png" << QSize(12, 16);
    QTest::newRow("progress tail") << "ProgressBar/progress_tail.png" << QSize(2, 16);
    QTest::newRow("combo arrow") << "ComboBox/cmb_indicator_normal.png" << QSize(26, 28);
    QTest::newRow("dash line") << "TimelinePanel/tooltips_dashline.png" << QSize(68, 2);
    QTest::newRow("header close") << "WindowHeader/bt_close_hover.png" << QSize(24, 24);
    QTest::newRow("question icon") << "MsgWidget/icon_question.png" << QSize(48, 48);
    QTest::newRow("round audio button") << "Audio/icon_btn_round_mic_incapable.png" << QSize(32, 32);
    QTest::newRow("medium toggle stop") << "Audio/icon_btn_round_stop_disabled.png" << QSize(32, 32);
    QTest::newRow("mini toggle play") << "Audio/icon_btn_mini_play_pressed.png" << QSize(20, 20);
    QTest::newRow("fold arrow") << "FieldSet/fieldset_expand_down_hover.png" << QSize(24, 24);
    QTest::newRow("field set header line") << "FieldSet/fieldset_header_click.png" << QSize(4, 4);
}

void TestGuiWidget::imageGeometry()
{
    QFETCH(QString, path);
    QFETCH(QSize, size1x);
    // Both scales use the same relative path. An image that can't be loaded is null and has the
    // size 0 x 0, so the comparisons below also catch a path absent from the resources.
    const QImage one(QStringLiteral(":/gui/images/1x/") + path);
    const QImage two(QStringLiteral(":/gui/images/2x/") + path);
    QCOMPARE(one.size(), size1x);
    // The 2x image has exactly twice the width and height, for example 244 x 244 for the 122 x 122
    // window shadow. The scale 2 painting relies on this when it cuts the image into bands.
    QCOMPARE(two.size(), size1x * 2);
}

void TestGuiWidget::fadingEdgeAlphas()
{
    // Converting to ARGB32 makes the alpha readings independent of the pixel format in which the
    // image was stored.
    const QImage top =
        QImage(QStringLiteral(":/gui/images/1x/Shadow/mask_top.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage bottom =
        QImage(QStringLiteral(":/gui/images/1x/Shadow/mask_btm.png")).convertToFormat(QImage::Format_ARGB32);
    // The top image fades downwards and the bottom one upwards. They are not exact mirrors: read
    // from its outer edge inwards, the bottom image starts at 230, the second step of the top one,
    // and ends at 51.
    const int topAlphas[] = {255, 230, 195, 153, 111, 76};
    const int bottomAlphas[] = {51, 76, 111, 153, 195, 230};
    for (int y = 0; y < 6; ++y) {
        QCOMPARE(qAlpha(top.pixel(0, y)), topAlphas[y]);
        QCOMPARE(qAlpha(bottom.pixel(0, y)), bottomAlphas[y]);
        QCOMPARE(qRed(top.pixel(0, y)), 238);
    }
    const QImage window =
        QImage(QStringLiteral(":/gui/images/1x/Shadow/window_shadow.png")).convertToFormat(QImage::Format_ARGB32);
    // Row 60 and column 60 run through the middle of the 122 px image, clear of its corners. The
    // bottom band is deeper and darker than the others: 14 px inside the edge it has an alpha of
    // 113, while the left band has 54 at pixel 10. windowShadowPixels expects these same values
    // once the image is painted around a window.
    QCOMPARE(qAlpha(window.pixel(0, 60)), 1);
    QCOMPARE(qAlpha(window.pixel(10, 60)), 54);
    QCOMPARE(qAlpha(window.pixel(60, 0)), 1);
    QCOMPARE(qAlpha(window.pixel(60, 6)), 20);
    QCOMPARE(qAlpha(window.pixel(60, 121)), 1);
    QCOMPARE(qAlpha(window.pixel(60, 107)), 113);
    QVERIFY(IsColour(window.pixel(60, 60), Qt::white, 0));
    const QImage panel =
        QImage(QStringLiteral(":/gui/images/1x/Shadow/panel_shadow.png")).convertToFormat(QImage::Format_ARGB32);
    // The panel shadow has a clear centre, unlike the window shadow with its white one, so it can
    // lie over content without covering it.
    QCOMPARE(qAlpha(panel.pixel(10, 10)), 0);
    // The scan covers all 400 pixels, so it pins the darkest point of the shadow wherever that
    // lies.
    int maxAlpha = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            maxAlpha = qMax(maxAlpha, qAlpha(panel.pixel(x, y)));
    QCOMPARE(maxAlpha, 52);
}

void TestGuiWidget::fieldSetHeaderLine_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("scale 1") << "1x";
    QTest::newRow("scale 2") << "2x";
}

// The style sheet cuts one image pixel off the bottom as the header's border; everything
// above it is tiled over the header, so it must be clear at both scales.
void TestGuiWidget::fieldSetHeaderLine()
{
    QFETCH(QString, folder);
    for (const char* state : {"normal", "hover", "click"}) {
        const QImage image =
            QImage(QStringLiteral(":/gui/images/%1/FieldSet/fieldset_header_%2.png").arg(folder, QLatin1String(state)))
                .convertToFormat(QImage::Format_ARGB32);
        // Reading a pixel of a null image is invalid. A failed QVERIFY leaves the function, so the
        // lines below run only with a loaded image.
        QVERIFY(!image.isNull());
        // The 1x click image is 4 px high, so row 3 is the line and rows 0 to 2 must be clear. At
        // 2x it has 8 rows: row 7 is the line and rows 0 to 6 must be clear.
        const int last = image.height() - 1;
        QCOMPARE(qAlpha(image.pixel(1, last)), 255);
        for (int y = 0; y < last; ++y)
            QCOMPARE(qAlpha(image.pixel(1, y)), 0);
    }
    QVERIFY(IsColour(QImage(QStringLiteral(":/gui/images/1x/FieldSet/fieldset_header_normal.png")).pixel(0, 3),
                     QColor("#CCCCCC"), 0));
}

void TestGuiWidget::windowShadowFollowsTarget()
{
    QWidget parent;
    parent.resize(800, 600);
    auto* target = new QWidget(&parent);
    target->setGeometry(100, 50, 300, 200);
    auto* shadow = new UlvoWindowShadow(target);
    parent.show();
    // The shadow reaches 11 px beyond the target on the left and right, 7 px above and 15 px
    // below: 100 - 11 = 89, 50 - 7 = 43, 300 + 22 = 322 and 200 + 22 = 222.
    QCOMPARE(shadow->geometry(), QRect(89, 43, 322, 222));
    target->move(200, 100);
    // The margins stay the same after a move: 200 - 11 = 189 and 100 - 7 = 93.
    QCOMPARE(shadow->pos(), QPoint(189, 93));
    target->resize(400, 300);
    QCOMPARE(shadow->size(), QSize(422, 322));
    QPointer<UlvoShadow> guard(shadow);
    delete target;
    // No event loop runs between these lines, so a deferred deletion would stay queued. Sending it
    // by hand makes sure the shadow is gone before guard is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestGuiWidget::windowShadowPixels()
{
    // The rectangle and alpha values below hold only for the 1x image; windowShadowPixels2x has
    // the counterparts for scale 2.
    if (GetImageScale() != 1)
        QSKIP("the scale-1 geometry");
    QRect geometry;
    const QImage image = RenderWindowShadow(&geometry);
    QCOMPARE(geometry, QRect(89, 43, 322, 222));
    QCOMPARE(image.size(), QSize(322, 222));
    // The outer bands must arrive unscaled, so the alphas equal those of the stored image at the
    // same distance from the edge. Column 10 has 54 in both, and row 207 of 222 lies 14 px above
    // the last row, as row 107 does in the 122 px image. Only the middle of the image is stretched
    // to the window's size.
    QCOMPARE(qAlpha(image.pixel(0, 111)), 1);               // outer left edge
    QCOMPARE(qAlpha(image.pixel(10, 111)), 54);             // inner left edge
    QCOMPARE(qAlpha(image.pixel(161, 221)), 1);             // outer bottom edge
    QCOMPARE(qAlpha(image.pixel(161, 207)), 113);           // inner bottom edge
    QCOMPARE(qAlpha(image.pixel(161, 0)), 1);               // outer top edge
    QVERIFY(IsColour(image.pixel(161, 111), Qt::white, 0)); // centre under the window
    QCOMPARE(qRed(image.pixel(5, 111)), 0);                 // the band is black
}

void TestGuiWidget::windowShadowPixels2x()
{
    if (GetImageScale() != 2)
        QSKIP("runs in the scale-2 child process (pixelTestsAtScale2)");
    QRect geometry;
    const QImage image = RenderWindowShadow(&geometry);
    // With the 2x image the margins double in logical units too: 22 px left and right, 14 px above
    // and 30 px below. That gives 100 - 22 = 78, 50 - 14 = 36, 300 + 44 = 344 and 200 + 44 = 244.
    QCOMPARE(geometry, QRect(78, 36, 344, 244));
    QCOMPARE(image.size(), QSize(688, 488)); // device pixels
    const auto alphaAt = [&image](int x, int y) { return qAlpha(image.pixel(x, y)); };
    // The 2x image's bands are twice as wide, so each band spans 44 device pixels.
    QVERIFY2(alphaAt(0, 244) <= 3, qPrintable(QString::number(alphaAt(0, 244))));
    // Column 41 is close to the inner side of the 44 px band, where the shadow is strongest. The
    // readings get a tolerance, here 44 to 60, and on failure QVERIFY2 prints the alpha that was
    // found.
    QVERIFY2(qAbs(alphaAt(41, 244) - 52) <= 8, qPrintable(QString::number(alphaAt(41, 244))));
    QVERIFY2(alphaAt(344, 487) <= 3, qPrintable(QString::number(alphaAt(344, 487))));
    // The bottom margin of 30 logical px is 60 device pixels, so the band starts at row 488 - 60 =
    // 428, and row 429 lies just inside its dark end.
    QVERIFY2(qAbs(alphaAt(344, 429) - 111) <= 10, qPrintable(QString::number(alphaAt(344, 429))));
    QVERIFY2(alphaAt(344, 0) <= 3, qPrintable(QString::number(alphaAt(344, 0))));
    QVERIFY(IsColour(image.pixel(344, 244), Qt::white, 0));
    QCOMPARE(qRed(image.pixel(20, 244)), 0);
}

void TestGuiWidget::shadowHidesAndRestacks()
{
    QWidget parent;
    parent.resize(800, 600);
    auto* target = new QWidget(&parent);
    target->setGeometry(10, 10, 100, 100);
    auto* other = new QWidget(&parent);
    auto* shadow = new UlvoWidgetShadow(target);
    parent.show();
    QVERIFY(shadow->isVisible());
    target->hide();
    QVERIFY(!shadow->isVisible());
    // Puts other on top of the stack while the target is hidden, so that showing the target has to
    // place the shadow afresh.
    other->raise();
    target->show();
    QVERIFY(shadow->isVisible());
    const QObjectList children = parent.children();
    // The list of children follows the stacking order, lowest first. The shadow must come directly
    // before its target; a sibling between the two would be painted over the shadow.
    QCOMPARE(children.indexOf(shadow) + 1, children.indexOf(target));
}

void TestGuiWidget::shadowFollowsNewParent()
{
    QWidget first;
    QWidget second;
    first.resize(400, 300);
    second.resize(400, 300);
    auto* target = new QWidget(&first);
    target->setGeometry(20, 20, 50, 50);
    auto* shadow = new UlvoWidgetShadow(target);
    first.show();
    second.show();
    // setParent hides the widget, so target needs its own show call before the shadow can be
    // expected beside it again.
    target->setParent(&second);
    target->show();
    QCOMPARE(shadow->parentWidget(), &second);
    // This kind of shadow starts 5 px left of and above its target: 20 - 5 = 15.
    QCOMPARE(shadow->pos(), QPoint(15, 15));
    // The shadow is second's child now and goes with it.
    delete target;
}

void TestGuiWidget::blinkEndsAsItStarted()
{
    QWidget parent;
    parent.resize(400, 300);
    auto* target = new QWidget(&parent);
    target->setGeometry(20, 20, 50, 50);
    auto* shadow = new UlvoWidgetShadow(target);
    parent.show();
    QVERIFY(shadow->isVisible());
    shadow->Blink();
    // The macro keeps the event loop running while it polls, which a blink driven by timers needs
    // to make progress. It gives up after 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!shadow->IsBlinking(), 5000);
    // A blink that stopped in its hidden phase would leave the target without a shadow, so
    // visibility is checked again after the end.
    QVERIFY(shadow->isVisible());
}

void TestGuiWidget::dropShadowPresets()
{
    DropShadowParams params;
    QVERIFY(UlvoDropShadowEffect::GetPreset(0, &params));
    QCOMPARE(params.blurRadius, 4);
    QCOMPARE(params.offset, QPoint(0, 2));
    QCOMPARE(params.colour, QColor(0, 0, 0, 63));
    QVERIFY(UlvoDropShadowEffect::GetPreset(2, &params));
    QCOMPARE(params.colour, QColor(255, 255, 255, 178));
    QWidget widget;
    // Number 3 is not accepted as a preset and must leave the widget without an effect, whereas
    // number 1 installs one.
    UlvoDropShadowEffect::ApplyEffect(&widget, 3, true);
    QVERIFY(!widget.graphicsEffect());
    UlvoDropShadowEffect::ApplyEffect(&widget, 1, true);
    QVERIFY(qobject_cast<UlvoDropShadowEffect*>(widget.graphicsEffect()));
    RemoveDropShadowEffect(&widget);
    QVERIFY(!widget.graphicsEffect());
}

void TestGuiWidget::progressBarPixels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("textVisible");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("filledX");
    QTest::addColumn<QList<int>>("emptyX");
    // With the text shown, a bar 246 px wide keeps its samples below 200, because the rest of the
    // width is left to the text. Without text the fill may use nearly all of it, as the sample at
    // 242 in the last row shows.
    QTest::newRow("full with text covers 200")
        << 246 << true << 100 << 100 << QList<int>{0, 100, 197, 199} << QList<int>{};
    // Half of 246 is 123, so 120 must still be filled and 126 must already be empty.
    QTest::newRow("half without text") << 246 << false << 100 << 50 << QList<int>{1, 60, 120} << QList<int>{126, 200};
    QTest::newRow("zero draws background only") << 246 << true << 100 << 0 << QList<int>{} << QList<int>{1, 100, 199};
    // A maximum of 0 leaves no range to divide by; the bar must then paint its empty groove.
    QTest::newRow("maximum zero draws background only")
        << 246 << false << 0 << 0 << QList<int>{} << QList<int>{1, 120, 240};
    // 99 of 100 fills about 243 of the 246 px, so the sample at 242 falls into the last few pixels
    // of the fill.
    QTest::newRow("near end adds tail") << 246 << false << 100 << 99 << QList<int>{1, 200, 242} << QList<int>{};
}

void TestGuiWidget::progressBarPixels()
{
    QFETCH(int, width);
    QFETCH(bool, textVisible);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QList<int>, filledX);
    QFETCH(QList<int>, emptyX);
    UlvoProgressBar bar(nullptr);
    bar.setRange(0, maximum);
    bar.setValue(value);
    bar.setTextVisible(textVisible);
    bar.resize(width, 24);
    const QImage image = bar.grab().toImage();
    // Sample points are logical; at scale 2 each covers two device pixels, both checked.
    const int dpr = qRound(image.devicePixelRatio());
    QCOMPARE(image.width(), width * dpr);
    // At ratio 2 the logical point 100 covers the device pixels 200 and 201. Row 12 is the middle
    // of the 24 px height, away from the rounded or shaded borders.
    for (int x : filledX)
        for (int d = 0; d < dpr; ++d)
            QVERIFY2(IsColour(image.pixel(x * dpr + d, 12 * dpr), QColor("#0079BC")), qPrintable(QString::number(x)));
    for (int x : emptyX)
        for (int d = 0; d < dpr; ++d)
            QVERIFY2(IsColour(image.pixel(x * dpr + d, 12 * dpr), QColor("#C0C6CA")), qPrintable(QString::number(x)));
    QCOMPARE(UlvoProgressBar::FillWidth(200, 5, 0, 0), 0);
}

// The client runs at QT_SCALE_FACTOR 2 on high-density screens, with the "2x" images; the
// factor is fixed before the application object exists, so the pixel tests run again in a
// child process of this test started with it.
void TestGuiWidget::pixelTestsAtScale2()
{
    // Keeps a process that already runs at scale 2 from starting another child of its own.
    if (GetImageScale() != 1)
        QSKIP("this is the scale-2 child");
    QProcess child;
    // setProcessEnvironment replaces the whole environment, so the child gets a copy of the
    // current one with the scale factor added. Without the copy it would lose settings such as the
    // search paths and the platform plugin choice.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The names on the command line restrict the child to these two tests, which can be judged at
    // scale 2.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("windowShadowPixels2x"), QStringLiteral("progressBarPixels")});
    // The child has 240000 ms, which is four minutes, to finish.
    QVERIFY(child.waitForFinished(240000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // A skipped test still ends with exit code 0, so a child that ignored the scale factor would
    // look like a success. Qt Test writes SKIP in capitals for a skipped test and "skipped" in
    // small letters in its totals, so only a real skip matches.
    QVERIFY2(!output.contains("SKIP"), output.constData());
}

void TestGuiWidget::bottomBarInvalidIds()
{
    UlvoBottomBar bar(nullptr);
    QVERIFY(!bar.GetButton(14));
    QVERIFY(!bar.GetButton(-1));
    // An id outside the known buttons is ignored: nothing is added to the layout, and no null
    // button gets there.
    bar.AddLeft(14);
    QCOMPARE(bar.GetLeftLayout()->count(), 0);
    UlvoBaseButton* save = bar.GetButton(BOTTOM_BAR_SAVE);
    QVERIFY(save);
    // Asking for a button is enough to have it made, but it stays hidden until it is added to a
    // row. Later requests return the same object.
    QVERIFY(save->isHidden());
    QCOMPARE(bar.GetButton(BOTTOM_BAR_SAVE), save);
    QCOMPARE(save->GetStringId(), 3447);
}

void TestGuiWidget::bottomBarRightRowOrder()
{
    UlvoBottomBar bar(nullptr);
    bar.resize(600, 48);
    bar.AddRight(BOTTOM_BAR_SAVE);
    bar.AddRight(BOTTOM_BAR_CANCEL);
    bar.show();
    // Lets the layout place the buttons; before that their x positions say nothing about the
    // order.
    QCoreApplication::processEvents();
    // The right row fills from the right edge inwards, so the button added first ends up
    // rightmost.
    QVERIFY(bar.GetButton(BOTTOM_BAR_SAVE)->x() > bar.GetButton(BOTTOM_BAR_CANCEL)->x());
}

void TestGuiWidget::bottomBarClearKeepsButtons()
{
    UlvoBottomBar bar(nullptr);
    bar.AddLeft(BOTTOM_BAR_PREVIOUS);
    UlvoBaseButton* previous = bar.GetButton(BOTTOM_BAR_PREVIOUS);
    bar.show();
    QVERIFY(previous->isVisible());
    // Clearing empties the layout and hides the buttons but does not delete them. Pointers and
    // signal connections held by the bar's owner therefore stay valid, and adding the id again
    // shows the same object.
    bar.ClearButtons();
    QVERIFY(previous->isHidden());
    QCOMPARE(bar.GetLeftLayout()->count(), 0);
    bar.AddLeft(BOTTOM_BAR_PREVIOUS);
    QCOMPARE(bar.GetButton(BOTTOM_BAR_PREVIOUS), previous);
    QVERIFY(previous->isVisible());
}

// A wizard's bar with the invalid-settings warning: the text takes the room between the
// buttons (wrapping there), and every button keeps the width its text needs.
void TestGuiWidget::bottomBarStatusNeverSqueezesButtons()
{
    UlvoBottomBar bar(nullptr);
    bar.resize(600, 48);
    for (int id : {BOTTOM_BAR_CANCEL, BOTTOM_BAR_NEXT, BOTTOM_BAR_PREVIOUS})
        bar.AddRight(id);
    bar.show();
    bar.ShowWarningStatus(QStringLiteral("Some of your settings are invalid. Please enter them again."), 0);
    QCoreApplication::processEvents();
    for (int id : {BOTTOM_BAR_CANCEL, BOTTOM_BAR_NEXT, BOTTOM_BAR_PREVIOUS}) {
        UlvoBaseButton* button = bar.GetButton(id);
        QVERIFY2(
            button->width() >= button->sizeHint().width(),
            qPrintable(QStringLiteral("%1: %2 < %3").arg(id).arg(button->width()).arg(button->sizeHint().width())));
    }
    QVERIFY(bar.GetStatusWidget()->isVisible());
    // Previous was added last and is therefore the leftmost button of the right row. If the status
    // ends before it, it overlaps none of the three.
    QVERIFY(bar.GetStatusWidget()->geometry().right() < bar.GetButton(BOTTOM_BAR_PREVIOUS)->x());
}

void TestGuiWidget::statusByCode_data()
{
    // The timed column tells whether the status takes itself away after a while. The loading row
    // must stay, since the work it announces has no known end.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("timed");
    QTest::newRow("press save warning") << 0x102 << "Warning" << true;
    QTest::newRow("saving loading") << 0x202 << "Loading" << false;
    QTest::newRow("applied success") << 0x401 << "Success" << true;
}

void TestGuiWidget::statusByCode()
{
    QFETCH(int, code);
    QFETCH(QString, style);
    QFETCH(bool, timed);
    UlvoStatusWidget status(nullptr);
    status.show();
    status.ShowStatusByCode(code);
    QCOMPARE(status.GetStyle(), style);
    QCOMPARE(status.GetText(), UlvoStatusWidget::StatusCodeText(code));
    // Two empty texts would pass the comparison above, so the text is also required to have
    // content.
    QVERIFY(!status.GetText().isEmpty());
    QVERIFY(status.IsStatusShown());
    QTimer* timer = status.findChild<QTimer*>();
    QCOMPARE(timer->isActive(), timed);
    if (timed)
        QCOMPARE(timer->interval(), 5000);
}

void TestGuiWidget::pendingClearNeverRemovesNewerStatus()
{
    UlvoStatusWidget status(nullptr);
    status.show();
    status.ShowSuccess(QStringLiteral("done"), 50);
    status.ShowLoading(QStringLiteral("loading"), 0);
    // Waits three times as long as the 50 ms of the first status. If showing the second one had
    // not cancelled the pending clear, it would have removed "loading" by now.
    QTest::qWait(150);
    QVERIFY(status.IsStatusShown());
    QCOMPARE(status.GetText(), QStringLiteral("loading"));
    // A delay of 0 clears at once, without a turn of the event loop.
    status.ClearStatusAfter(0);
    QVERIFY(!status.IsStatusShown());
}

void TestGuiWidget::buttonBarLeftDisabled()
{
    UlvoButtonBar bar(nullptr);
    auto* a = new QPushButton(&bar);
    auto* b = new QPushButton(&bar);
    auto* c = new QPushButton(&bar);
    auto* right = new QPushButton(&bar);
    bar.AddLeft(a);
    bar.AddLeft(b);
    bar.AddLeft(c);
    bar.AddRight(right);
    // Disabling the left side has to reach each button added there and must leave the right side
    // usable.
    bar.SetLeftDisabled(true);
    QVERIFY(!a->isEnabled() && !b->isEnabled() && !c->isEnabled());
    QVERIFY(right->isEnabled());
}

void TestGuiWidget::lineEditValidation_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("blankAllowed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("free text anything") << 0 << false << "a&b" << int(LINE_EDIT_OK);
    QTest::newRow("blank refused") << 0 << false << "" << int(LINE_EDIT_BLANK);
    // Where a blank is allowed it is accepted before the type's own rule is applied; an empty
    // string is neither a number nor an email address.
    QTest::newRow("blank allowed passes number type") << 7 << true << "" << int(LINE_EDIT_OK);
    QTest::newRow("blank allowed passes email type") << 10 << true << "" << int(LINE_EDIT_OK);
    QTest::newRow("name single letter") << 1 << false << "a" << int(LINE_EDIT_OK);
    QTest::newRow("name leading blank") << 1 << false << " ab" << int(LINE_EDIT_FORMAT);
    QTest::newRow("name trailing blank") << 1 << false << "ab " << int(LINE_EDIT_FORMAT);
    QTest::newRow("name too long") << 1 << false << QString(33, QLatin1Char('a')) << int(LINE_EDIT_TOO_LONG);
    // A unicast address may not be in the loopback or multicast range or end in 0. The last
    // accepted address below 127 is tested as well: 126.255.255.254.
    QTest::newRow("unicast loopback") << 3 << false << "127.0.0.1" << int(LINE_EDIT_FORMAT);
    QTest::newRow("unicast multicast") << 3 << false << "224.0.0.1" << int(LINE_EDIT_FORMAT);
    QTest::newRow("unicast last zero") << 3 << false << "10.0.0.0" << int(LINE_EDIT_FORMAT);
    QTest::newRow("unicast ok") << 3 << false << "126.255.255.254" << int(LINE_EDIT_OK);
    QTest::newRow("netmask class c") << 4 << false << "255.255.255.0" << int(LINE_EDIT_OK);
    QTest::newRow("netmask 128") << 4 << false << "128.0.0.0" << int(LINE_EDIT_OK);
    // The bits of this mask are contiguous, yet it is refused because it leaves no room for hosts.
    // The next row is refused because ones follow zeros.
    QTest::newRow("netmask 254 last") << 4 << false << "255.255.255.254" << int(LINE_EDIT_FORMAT);
    QTest::newRow("netmask gap") << 4 << false << "255.0.255.0" << int(LINE_EDIT_FORMAT);
    QTest::newRow("netmask without dots") << 4 << false << "255255255" << int(LINE_EDIT_FORMAT);
    QTest::newRow("host name fallback") << 5 << false << "nvr-1.example-site.lan" << int(LINE_EDIT_OK);
    // A label of a host name may have at most 63 characters, so 64 is the first length to be
    // refused.
    QTest::newRow("host label of 64") << 5 << false << QString(64, QLatin1Char('a')) + ".lan" << int(LINE_EDIT_FORMAT);
    QTest::newRow("port in range") << 6 << false << "5000" << int(LINE_EDIT_OK);
    QTest::newRow("port 1") << 6 << false << "1" << int(LINE_EDIT_OK);
    QTest::newRow("port 65535") << 6 << false << "65535" << int(LINE_EDIT_OK);
    // Ports run from 1 to 65535. The rows test both limits and the values one step outside, which
    // must be reported as a range error and not as a format error.
    QTest::newRow("port 0 out of range") << 6 << false << "0" << int(LINE_EDIT_OUT_OF_RANGE);
    QTest::newRow("port 65536 out of range") << 6 << false << "65536" << int(LINE_EDIT_OUT_OF_RANGE);
    QTest::newRow("port 99999 out of range") << 6 << false << "99999" << int(LINE_EDIT_OUT_OF_RANGE);
    // Eleven digits do not fit into an int. The field must still call this out of range, so a
    // failed conversion may not be taken for a malformed number.
    QTest::newRow("number eleven digits out of range") << 7 << false << "12345678901" << int(LINE_EDIT_OUT_OF_RANGE);
    QTest::newRow("colour short") << 9 << false << "#abc" << int(LINE_EDIT_OK);
    QTest::newRow("colour bad") << 9 << false << "#abcd" << int(LINE_EDIT_FORMAT);
    QTest::newRow("email ok") << 10 << false << "op@site.example" << int(LINE_EDIT_OK);
    QTest::newRow("email bad") << 10 << false << "op@site" << int(LINE_EDIT_FORMAT);
    QTest::newRow("email list same twice") << 11 << false << "a@b.cc;a@b.cc" << int(LINE_EDIT_SAME_EMAIL);
    // The third part is no address at all, but the verdict is about the count: the number of parts
    // is judged before the parts themselves.
    QTest::newRow("email list three") << 11 << false << "a@b.cc;c@d.ee;bad" << int(LINE_EDIT_TOO_MANY_EMAILS);
    // A part made of blanks is a bad address, while a part with nothing in it is dropped, as
    // lineEditEmailListRewrite shows.
    QTest::newRow("email list blank part") << 11 << false << "a@b.cc;   " << int(LINE_EDIT_BAD_EMAIL);
    QTest::newRow("share dollar at end") << 12 << false << "backup$" << int(LINE_EDIT_OK);
    QTest::newRow("share dollar inside") << 12 << false << "back$up" << int(LINE_EDIT_FORMAT);
    QTest::newRow("share reserved home") << 12 << false << "home" << int(LINE_EDIT_RESERVED_NAME);
    // The reserved word home is refused, but Homes passes. For satashare it is enough that the
    // name contains it, as the next row shows.
    QTest::newRow("share Homes not reserved") << 12 << false << "Homes" << int(LINE_EDIT_OK);
    QTest::newRow("share satashare reserved") << 12 << false << "mysatashare2" << int(LINE_EDIT_RESERVED_NAME);
    QTest::newRow("minute 59") << 13 << false << "59" << int(LINE_EDIT_OK);
    QTest::newRow("hour 24") << 14 << false << "24" << int(LINE_EDIT_FORMAT);
    QTest::newRow("code of 7 digits") << 15 << false << "1234567" << int(LINE_EDIT_FORMAT);
    QTest::newRow("code of 8 digits") << 15 << false << "12345678" << int(LINE_EDIT_OK);
    QTest::newRow("no ampersand") << 16 << false << "a&b" << int(LINE_EDIT_FORMAT);
}

void TestGuiWidget::lineEditValidation()
{
    QFETCH(int, type);
    QFETCH(bool, blankAllowed);
    QFETCH(QString, text);
    QFETCH(int, expected);
    UlvoLineEdit edit(nullptr, type, blankAllowed, -1, false);
    // The field has to be visible, because a hidden one is judged legal whatever it contains; see
    // lineEditDisabledIsLegal.
    edit.show();
    QSignalSpy spy(&edit, &UlvoLineEdit::SigValidated);
    // Naming the base class bypasses any setText of UlvoLineEdit's own. The spy is already
    // attached, so the count of 1 below covers this line and Validate together.
    edit.QLineEdit::setText(text);
    QCOMPARE(edit.Validate(), expected);
    QCOMPARE(edit.IsLegal(), expected == LINE_EDIT_OK);
    QCOMPARE(edit.property("Legal").toBool(), expected == LINE_EDIT_OK);
    // One validation sends one signal; listeners that count or add up verdicts would otherwise be
    // misled.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), expected == LINE_EDIT_OK);
}

void TestGuiWidget::lineEditNormalisesIpv4Quietly()
{
    UlvoLineEdit edit(nullptr, 2, false, -1, false);
    edit.show();
    edit.QLineEdit::setText(QStringLiteral("010.001.000.009"));
    // Attached after the text is set, so it counts only what Validate does. Removing the leading
    // zeros must not look like an edit by the user, or it would start another round of change
    // handling.
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    QCOMPARE(edit.Validate(), int(LINE_EDIT_OK));
    QCOMPARE(edit.text(), QStringLiteral("10.1.0.9"));
    QCOMPARE(changed.count(), 0);
    // The field's signals must work again after the quiet rewrite, or later typing would go
    // unnoticed.
    QVERIFY(!edit.signalsBlocked());
    // 300 is above 255, so the address is refused, and a refused text stays as typed for the user
    // to correct.
    edit.QLineEdit::setText(QStringLiteral("300.1.1.1"));
    QCOMPARE(edit.Validate(), int(LINE_EDIT_FORMAT));
    QCOMPARE(edit.text(), QStringLiteral("300.1.1.1"));
}

void TestGuiWidget::lineEditEmailListRewrite()
{
    UlvoLineEdit edit(nullptr, 11, false, -1, false);
    edit.show();
    // Blanks around each address are trimmed and the empty part between the two semicolons is
    // dropped, so a valid list is stored in one uniform form.
    edit.QLineEdit::setText(QStringLiteral(" a@b.cc ;; c@d.ee "));
    QCOMPARE(edit.Validate(), int(LINE_EDIT_OK));
    QCOMPARE(edit.text(), QStringLiteral("a@b.cc;c@d.ee"));
}

void TestGuiWidget::lineEditOwnerVerdictIsSticky()
{
    UlvoLineEdit edit(nullptr, 0, true, -1, false);
    edit.show();
    edit.SetLegalWithToolTip(false, QStringLiteral("Name used on the server"), false);
    QCOMPARE(edit.GetErrorCode(), int(LINE_EDIT_OWNER_ILLEGAL));
    QCOMPARE(edit.toolTip(), QStringLiteral("Name used on the server"));
    // New text and a new validation do not lift a verdict set by the owner, who knows things the
    // field can't check, such as names in use. Only a call of SetLegalWithToolTip with true lifts
    // it.
    edit.QLineEdit::setText(QStringLiteral("other"));
    QCOMPARE(edit.Validate(), int(LINE_EDIT_OWNER_ILLEGAL));
    QVERIFY(!edit.IsLegal());
    edit.SetLegalWithToolTip(true, QString(), false);
    QCOMPARE(edit.GetErrorCode(), int(LINE_EDIT_OK));
    QVERIFY(edit.IsLegal());
    edit.SetLegalWithToolTip(false, QString(), true);
    QCOMPARE(edit.toolTip(), QString());
}

namespace {
// Hands every event of the application to the relay, as the main window does.
class RelayEveryEvent : public QObject
{
public:
    explicit RelayEveryEvent(UlvoAppEventRelay* relay) : m_pRelay(relay) {}
    // As a filter on the application object it sees events before their targets do. Returning
    // false lets each event go on to its target, so the relay only listens. The relay object is
    // borrowed and must exist as long as the filter is installed.
    bool eventFilter(QObject* target, QEvent* event) override
    {
        emit m_pRelay->SigQEvent(target, event);
        ++m_nRelayed;
        return false;
    }
    int m_nRelayed = 0;

private:
    UlvoAppEventRelay* m_pRelay;
};
} // namespace

// A field closed with its window keeps getting the window's last events (focus, hide)
// while the widget base destroys itself; none of them may reach the field's own handler,
// which would run on an object already destroyed (the sanitizer build fails on it).
void TestGuiWidget::lineEditDestroyedWhileEventsRelayed()
{
    TestDesktopHost host;
    RelayEveryEvent relay(host.GetEventRelay());
    qApp->installEventFilter(&relay);
    auto* window = new QWidget;
    auto* field = new UlvoLineEdit(window);
    window->show();
    // Focus on the field makes the deletion below produce focus events besides the hide event, and
    // those are the ones that arrive late.
    field->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int before = relay.m_nRelayed;
    delete window;
    // The filter uses the host's relay, so it is taken off before the local objects are destroyed.
    qApp->removeEventFilter(&relay);
    // Proves that events were relayed during the deletion; without any, the test would pass
    // without having tried the case.
    QVERIFY(relay.m_nRelayed > before);
}

void TestGuiWidget::lineEditFailedValidator()
{
    UlvoLineEdit edit(nullptr, 0, true, -1, false);
    edit.show();
    int calls = 0;
    edit.AddValidator(new UlvoLineEditLambdaValidator(
        [&](const QString&, QString& message) {
            ++calls;
            message = QStringLiteral("first");
            return false;
        },
        &edit));
    edit.AddValidator(new UlvoLineEditLambdaValidator(
        [&](const QString&, QString& message) {
            ++calls;
            message = QStringLiteral("second");
            return false;
        },
        &edit));
    QSignalSpy spy(&edit, &UlvoLineEdit::SigValidated);
    edit.QLineEdit::setText(QStringLiteral("x"));
    QCOMPARE(edit.Validate(), int(LINE_EDIT_VALIDATOR_FAILED));
    // A failure does not end the chain: both validators run, and the message of the last failed
    // one becomes the tool tip.
    QCOMPARE(calls, 2);
    QCOMPARE(edit.toolTip(), QStringLiteral("second"));
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    // The signal's second argument stays empty although the tool tip has a message, so listeners
    // have to read the message from the field.
    QCOMPARE(spy.at(0).at(1).toString(), QString());
}

void TestGuiWidget::lineEditDisabledIsLegal()
{
    UlvoLineEdit edit(nullptr, 3, false, -1, false);
    edit.show();
    edit.QLineEdit::setText(QStringLiteral("bad"));
    edit.setEnabled(false);
    // "bad" is no address, but a field the user can't reach must not block a form, so a disabled
    // or hidden one counts as legal. Once it is enabled and visible again, the same text gives the
    // format error.
    QCOMPARE(edit.Validate(), int(LINE_EDIT_OK));
    edit.setEnabled(true);
    edit.setHidden(true);
    QCOMPARE(edit.Validate(), int(LINE_EDIT_OK));
    edit.setHidden(false);
    QCOMPARE(edit.Validate(), int(LINE_EDIT_FORMAT));
}

void TestGuiWidget::lineEditSaysWhatItsFilterDrops()
{
    // A name field keeps the full stop out; the operator is told so at the field, not left to
    // find "zoelimited" stored.
    UlvoLineEdit edit(nullptr, 1, true, 64, false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::keyClicks(&edit, QStringLiteral("zoe"));
    QVERIFY(!QToolTip::isVisible());
    QTest::keyClicks(&edit, QStringLiteral(".limited"));
    QCOMPARE(edit.text(), QStringLiteral("zoelimited"));
    // The tool tip may appear a little later, so the check polls with the event loop running.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), GetText(3530));
    // The tool tip is shared by the whole application and would otherwise still be visible when a
    // later test asks for it.
    QToolTip::hideText();
}

void TestGuiWidget::lineEditRangeErrorText()
{
    UlvoLineEdit edit(nullptr, 7, false, -1, false);
    edit.show();
    edit.SetErrorText(LINE_EDIT_OUT_OF_RANGE, QStringLiteral("between {0} and {1}"));
    edit.QLineEdit::setText(QStringLiteral("99999999999"));
    QCOMPARE(edit.Validate(), int(LINE_EDIT_OUT_OF_RANGE));
    // As long as no range is set, the limits of int fill the placeholders {0} and {1}.
    QCOMPARE(edit.toolTip(), QStringLiteral("between -2147483648 and 2147483647"));
    edit.SetRange(1, 10, true);
    QCOMPARE(edit.GetRange(), qMakePair(1, 10));
    edit.QLineEdit::setText(QStringLiteral("11"));
    QCOMPARE(edit.Validate(), int(LINE_EDIT_OUT_OF_RANGE));
    QCOMPARE(edit.toolTip(), QStringLiteral("between 1 and 10"));
    // A port field names the ports' range without being told it; its owner may narrow it.
    UlvoLineEdit port(nullptr, 6, false, -1, false);
    port.show();
    port.SetErrorText(LINE_EDIT_OUT_OF_RANGE, QStringLiteral("between {0} and {1}"));
    port.QLineEdit::setText(QStringLiteral("70000"));
    QCOMPARE(port.Validate(), int(LINE_EDIT_OUT_OF_RANGE));
    QCOMPARE(port.toolTip(), QStringLiteral("between 1 and 65535"));
    // 5000 is a valid port, but it lies outside the narrower range from 1024 to 2048, which
    // replaces the built-in one.
    port.SetRange(1024, 2048, false);
    port.QLineEdit::setText(QStringLiteral("5000"));
    QCOMPARE(port.Validate(), int(LINE_EDIT_OUT_OF_RANGE));
    UlvoLineEdit text(nullptr, 0, true, -1, false);
    text.SetRange(1, 10, false);
    // A free text field has no use for a range, so SetRange leaves it at the limits of int.
    QCOMPARE(text.GetRange(), qMakePair(int(INT_MIN), int(INT_MAX)));
}

void TestGuiWidget::lineEditRevertValidatesAndConditionValue()
{
    UlvoLineEdit edit(nullptr, 0, false, -1, false);
    edit.show();
    // An empty field gives a list with one empty string and not an empty list, so code that reads
    // the first entry finds one.
    QCOMPARE(edit.GetConditionValues(), QStringList{QString()});
    edit.setText(QStringLiteral("abc"));
    QVERIFY(edit.IsDirty());
    edit.Commit();
    QVERIFY(!edit.IsDirty());
    // A blank is not allowed here, so this text is not legal. Revert has to restore "abc" and
    // judge it again; restoring the text alone would leave the old verdict standing.
    edit.setText(QString());
    edit.Revert();
    QCOMPARE(edit.text(), QStringLiteral("abc"));
    QVERIFY(edit.IsLegal());
    // Resetting also commits the default: the field is back at its default and has nothing left to
    // save.
    edit.ResetToDefault();
    QVERIFY(edit.IsDefault());
    QVERIFY(!edit.IsDirty());
    QCOMPARE(edit.GetConditionValues(), QStringList{QString()});
}

void TestGuiWidget::networkValidators_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("broadcastPasses");
    QTest::addColumn<bool>("gatewayPasses");
    // With this mask the last number is the host part, and 255 sets all its bits, which makes it
    // the broadcast address. The gateway check looks only at the network part, 192.168.1, and
    // accepts it.
    QTest::newRow("broadcast of class c") << "192.168.1.10"
                                          << "255.255.255.0"
                                          << "192.168.1.255" << false << true;
    QTest::newRow("host of class c") << "192.168.1.10"
                                     << "255.255.255.0"
                                     << "192.168.1.254" << true << true;
    QTest::newRow("gateway in subnet") << "192.168.1.10"
                                       << "255.255.255.0"
                                       << "192.168.1.1" << true << true;
    QTest::newRow("gateway other subnet") << "192.168.1.10"
                                          << "255.255.255.0"
                                          << "192.168.2.1" << true << false;
    QTest::newRow("empty mask all pass gateway") << "192.168.1.10"
                                                 << ""
                                                 << "10.0.0.1" << true << true;
    QTest::newRow("unreadable mask only all ones") << "192.168.1.10"
                                                   << "x"
                                                   << "255.255.255.255" << false << true;
}

void TestGuiWidget::networkValidators()
{
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, input);
    QFETCH(bool, broadcastPasses);
    QFETCH(bool, gatewayPasses);
    // The validators work with these two fields, so the fields are declared first and outlive
    // them.
    QLineEdit ipEdit(ip);
    QLineEdit maskEdit(mask);
    BroadcastAddrValidator broadcast(nullptr);
    broadcast.SetNetmaskField(&maskEdit);
    GatewayAddrValidator gateway(nullptr);
    gateway.SetReferenceFields(&ipEdit, &maskEdit);
    QString message;
    QCOMPARE(broadcast.Validate(input, message), broadcastPasses);
    QCOMPARE(gateway.Validate(input, message), gatewayPasses);
}

void TestGuiWidget::regularExpressionValidator()
{
    UlvoRegularExpressionValidator validator(QStringLiteral("[0-9]"), QStringLiteral("needs a digit"), nullptr);
    QString message;
    // The pattern only has to match somewhere in the text. A rule for the whole text needs anchors
    // in the pattern.
    QVERIFY(validator.Validate(QStringLiteral("abc1def"), message));
    QVERIFY(!validator.Validate(QStringLiteral("abc"), message));
    QCOMPARE(message, QStringLiteral("needs a digit"));
}

void TestGuiWidget::checkBoxRevertable()
{
    UlvoCheckBox box(nullptr);
    QVERIFY(box.IsDefault());
    box.setChecked(true);
    QVERIFY(box.IsDirty());
    // Commit makes the checked state the one Revert returns to. ResetToDefault goes back to
    // unchecked and commits that as well, so nothing is dirty afterwards.
    box.Commit();
    QVERIFY(!box.IsDirty());
    box.setChecked(false);
    box.Revert();
    QVERIFY(box.isChecked());
    box.ResetToDefault();
    QVERIFY(!box.isChecked());
    QVERIFY(!box.IsDirty());
}

void TestGuiWidget::checkBoxNoTextProperty()
{
    UlvoCheckBox empty(nullptr);
    QCOMPARE(empty.property("UlvoCheckBoxNoText").toBool(), true);
    UlvoCheckBox texted(QStringLiteral("Enable"), nullptr);
    QCOMPARE(texted.property("UlvoCheckBoxNoText").toBool(), false);
    // With -1 there is no text table entry to load, so Retranslate must keep the text given to the
    // constructor.
    texted.SetStringId(-1);
    texted.Retranslate();
    QCOMPARE(texted.text(), QStringLiteral("Enable"));
}

void TestGuiWidget::radioButtonDefaultIsCommitted()
{
    UlvoRadioButton radio(nullptr);
    QVERIFY(!radio.IsDirty());
    QVERIFY(radio.IsDefault());
    radio.setChecked(true);
    QVERIFY(radio.IsDirty());
    // A radio button normally can't be unchecked by the user, but the reset has to bring back the
    // unchecked default.
    radio.ResetToDefault();
    QVERIFY(!radio.isChecked());
}

void TestGuiWidget::buttonGroupResetWithoutDefault()
{
    QWidget holder;
    UlvoButtonGroup group(nullptr);
    auto* a = new UlvoRadioButton(QStringLiteral("a"), &holder);
    auto* b = new UlvoRadioButton(QStringLiteral("b"), &holder);
    group.addButton(a, 1);
    group.addButton(b, 2);
    b->setChecked(true);
    QCOMPARE(group.GetCommittedId(), -1);
    // Without a default button the reset has to leave nothing checked. An exclusive group does not
    // normally allow that, so this needs special handling in the group.
    group.ResetToDefault();
    QVERIFY(!group.checkedButton());
    b->setChecked(true);
    group.Commit();
    QCOMPARE(group.GetCommittedId(), 2);
    // Checking a after b was committed makes the group dirty, and Revert goes back to id 2, which
    // is b. A default set later changes only where ResetToDefault leads.
    a->setChecked(true);
    QVERIFY(group.IsDirty());
    group.Revert();
    QCOMPARE(group.checkedButton(), b);
    group.SetDefaultButton(a);
    group.ResetToDefault();
    QCOMPARE(group.checkedButton(), a);
    QVERIFY(group.IsDefault());
}

void TestGuiWidget::wordWrapCheckBoxClickOnText()
{
    UlvoWordWrapCheckBox box(QStringLiteral("A long option text that wraps"), nullptr, false);
    box.resize(200, 60);
    box.show();
    QSignalSpy spy(&box, &UlvoWordWrapCheckBox::SigToggled);
    // The point (150, 10) is over the text, well right of the box itself. Clicking there must
    // toggle the box like a click on it, but only with the left button.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    QCOMPARE(spy.count(), 1);
    QVERIFY(box.GetCheckBox()->isChecked());
    QTest::mouseClick(&box, Qt::RightButton, Qt::NoModifier, QPoint(150, 10));
    QCOMPARE(spy.count(), 1);
}

void TestGuiWidget::textEditChecks_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<bool>("blankAllowed");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // The expected verdicts are 0 for legal, 1 for a refused blank, 2 for a bad URL and 3 for too
    // long. A maxLength of 0 means no limit, since the long URLs pass with it.
    QTest::newRow("blank refused") << 0 << false << 0 << "" << 1;
    QTest::newRow("url with query") << 1 << false << 0 << "http://cam.lan:80/cgi?x=1&y=2" << 0;
    QTest::newRow("https url") << 1 << false << 0 << "https://cam.lan/a?b=c" << 0;
    // A URL needs http or https as its scheme and also a query part; without the question mark it
    // is refused.
    QTest::newRow("url without query") << 1 << false << 0 << "http://cam.lan/a" << 2;
    QTest::newRow("other scheme") << 1 << false << 0 << "ftp://cam.lan/a?b=c" << 2;
    QTest::newRow("too long") << 0 << true << 3 << "abcd" << 3;
}

void TestGuiWidget::textEditChecks()
{
    QFETCH(int, checkType);
    QFETCH(bool, blankAllowed);
    QFETCH(int, maxLength);
    QFETCH(QString, text);
    QFETCH(int, expected);
    UlvoTextEdit edit(nullptr, maxLength, checkType, blankAllowed);
    edit.setText(text);
    QCOMPARE(edit.Validate(), expected);
    QCOMPARE(edit.IsLegal(), expected == 0);
    edit.ResetToDefault();
    // The reset clears the verdict too, even in the rows whose text was refused just before.
    QVERIFY(edit.IsLegal());
    QVERIFY(!edit.IsDirty());
}

void TestGuiWidget::labelElides()
{
    UlvoLabel label(nullptr);
    label.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label.setFixedWidth(100);
    const QString text = QStringLiteral("A label text far too long for one hundred pixels");
    label.setText(text);
    QVERIFY(label.text() != text);
    // The cut text must fit into 96 px, which leaves 4 px of the fixed width of 100 free. text()
    // returns the cut form here, and the whole text is found in the tool tip.
    QVERIFY(label.fontMetrics().horizontalAdvance(label.text()) <= 96);
    QCOMPARE(label.toolTip(), text);
    UlvoLabel wide(nullptr);
    wide.setText(text);
    QCOMPARE(wide.text(), text);
}

void TestGuiWidget::elideLabelPlaceholder()
{
    UlvoElideLabel label(nullptr, false);
    label.resize(200, 20);
    label.show();
    label.setText(QString());
    // An empty value is shown as two dashes, and the placeholder gets no tool tip because nothing
    // was cut.
    QCOMPARE(label.text(), QStringLiteral("--"));
    QCOMPARE(label.toolTip(), QString());
    label.setText(QStringLiteral("<b>rich</b>"));
    QCOMPARE(label.text(), QStringLiteral("<b>rich</b>"));
    label.setText(QStringLiteral("a value long enough to be cut at forty pixels"));
    label.resize(40, 20);
    QVERIFY(label.text().endsWith(QChar(0x2026)));
    // Widening brings the whole text back, so the label must keep it apart from the shortened text
    // it shows.
    label.resize(600, 20);
    QCOMPARE(label.text(), QStringLiteral("a value long enough to be cut at forty pixels"));
}

void TestGuiWidget::wordWrapSentenceBreak()
{
    UlvoWordWrapLabel label(nullptr);
    label.SetLineHeight(20);
    label.SetBreakAtSentences(true);
    label.SetText(QStringLiteral("Short one. Short two."));
    const int oneLine = label.fontMetrics().horizontalAdvance(label.GetText()) + 10;
    QCOMPARE(label.LinesForWidth(oneLine).size(), 1);
    label.SetText(QStringLiteral("First sentence is here. Second sentence is here."));
    // Takes the wider of the two sentences plus 2 px. Either sentence fits on a line of this width
    // but not both, so the break has to fall between them.
    const int narrow = qMax(label.fontMetrics().horizontalAdvance(QStringLiteral("First sentence is here. ")),
                            label.fontMetrics().horizontalAdvance(QStringLiteral("Second sentence is here."))) +
                       2;
    const auto lines = label.LinesForWidth(narrow);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(1).text.startsWith(QStringLiteral("Second")));
    QCOMPARE(label.heightForWidth(narrow), 40);
}

// A line break in the text starts a new line wherever the width would have run the lines on,
// and a line left empty between two keeps its height.
void TestGuiWidget::wordWrapLineBreaks()
{
    UlvoWordWrapLabel label(nullptr);
    label.SetLineHeight(20);
    label.SetText(QStringLiteral("Card 5 - Import: Ann, Bo\nHolder Ann - Import: Card 5\n\nlast"));
    // At 2000 px the width forces no break, so the four lines come from the line breaks in the
    // text alone.
    const auto lines = label.LinesForWidth(2000);
    QStringList texts;
    for (const UlvoWordWrapLabel::Line& line : lines)
        texts << line.text;
    QCOMPARE(texts, QStringList({"Card 5 - Import: Ann, Bo", "Holder Ann - Import: Card 5", "", "last"}));
    QCOMPARE(lines.at(1).pos.y() - lines.at(0).pos.y(), 20);
    QCOMPARE(lines.at(3).pos.y() - lines.at(1).pos.y(), 40);
    QCOMPARE(label.heightForWidth(2000), 80);
}

void TestGuiWidget::disableMaskFollowsWidget()
{
    QWidget parent;
    parent.resize(400, 300);
    auto* sibling = new QWidget(&parent);
    auto* masked = new QWidget(&parent);
    QPointer<UlvoDisableMask> mask = new UlvoDisableMask(masked);
    masked->setGeometry(10, 20, 100, 50);
    parent.show();
    // Puts sibling above the masked widget, so the mask has to raise itself when it appears. The
    // last child is the topmost one, and from there the mask covers the widget completely.
    sibling->raise();
    masked->setEnabled(false);
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->geometry(), QRect(10, 20, 100, 50));
    QCOMPARE(parent.children().last(), mask.data());
    masked->move(30, 40);
    QCOMPARE(mask->pos(), QPoint(30, 40));
    masked->setEnabled(true);
    QVERIFY(!mask->isVisible());
    delete masked;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(mask.isNull());
}

void TestGuiWidget::fadingMaskEdges_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("scrollTo"); // -1 maximum
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("bottom");
    // Two rows fit into the 150 px height, so there is nothing to scroll and neither edge may
    // fade.
    QTest::newRow("content fits shows neither") << 2 << 0 << false << false;
    QTest::newRow("at top only bottom") << 100 << 0 << false << true;
    QTest::newRow("in between both") << 100 << 5 << true << true;
    QTest::newRow("at maximum only top") << 100 << -1 << true << false;
}

void TestGuiWidget::fadingMaskEdges()
{
    QFETCH(int, rows);
    QFETCH(int, scrollTo);
    QFETCH(bool, top);
    QFETCH(bool, bottom);
    QListWidget list;
    for (int i = 0; i < rows; ++i)
        list.addItem(QString::number(i));
    list.resize(200, 150);
    UlvoFadingMask mask(&list, list.verticalScrollBar());
    // Moves the edge with index 0, the top one, down by 26 px, as a list with a header above its
    // rows would need. The bottom edge keeps its place at the last pixel row, 149 in a list 150 px
    // high.
    mask.SetOffset(0, QPoint(0, 26));
    list.show();
    // The scroll bar has its range only after the list was laid out; before that its maximum would
    // be of no use to the scroll below.
    QCoreApplication::processEvents();
    mask.SlotAdjustFadingMask();
    QScrollBar* bar = list.verticalScrollBar();
    bar->setValue(scrollTo < 0 ? bar->maximum() : scrollTo);
    mask.SlotAdjustFadingMask();
    QCOMPARE(mask.GetTopEdge()->isVisible(), top);
    QCOMPARE(mask.GetBottomEdge()->isVisible(), bottom);
    QCOMPARE(mask.GetTopEdge()->y(), 26);
    QCOMPARE(mask.GetBottomEdge()->geometry().bottom(), list.height() - 1);
}

void TestGuiWidget::autoElideLabelKeepsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("showToolTip");
    QTest::addColumn<bool>("toolTipExpected");
    const QString longText = QStringLiteral("A camera name far too long for the label's narrow width");
    QTest::newRow("short text, tool tip asked: none") << "Cam 1" << true << false;
    QTest::newRow("cut text, tool tip asked: full text") << longText << true << true;
    QTest::newRow("cut text, no tool tip asked") << longText << false << false;
}

void TestGuiWidget::autoElideLabelKeepsText()
{
    QFETCH(QString, text);
    QFETCH(bool, showToolTip);
    QFETCH(bool, toolTipExpected);
    UlvoAutoElideLabel label(text, nullptr, showToolTip);
    label.resize(80, 22);
    const QImage image = RenderTransparent(&label); // paints, and so elides
    // Unlike UlvoLabel, this label shortens only what it paints: text() goes on returning the
    // whole text.
    QCOMPARE(label.text(), text);
    QCOMPARE(label.toolTip(), toolTipExpected ? text : QString());
    int inked = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    // At least one pixel must have been painted, since an empty label would pass the checks of
    // text and tool tip.
    QVERIFY(inked > 0);
    // Widening the label shows the whole text; the tool tip goes away again.
    label.resize(label.fontMetrics().horizontalAdvance(text) + 10, 22);
    // The tool tip is updated while painting, so the wider label has to be painted again before it
    // can be checked.
    RenderTransparent(&label);
    QCOMPARE(label.text(), text);
    QCOMPARE(label.toolTip(), QString());
}

void TestGuiWidget::dragHookReadsMimeAndAnswers()
{
    QWidget source;
    QByteArray seen;
    Qt::DropActions offered;
    // The hook takes the place of the real drag, which would wait for mouse input. It reads the
    // mime data during the call, and its answer becomes the result of ExecDrag.
    SetDragExecHook([&](QDrag* drag, Qt::DropActions supported, Qt::DropAction) {
        seen = drag->mimeData()->data(QStringLiteral("DragScopeId"));
        offered = supported;
        return Qt::MoveAction;
    });
    QPointer<QDrag> drag = new QDrag(&source);
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("DragScopeId"), "scope-1");
    drag->setMimeData(mime);
    QCOMPARE(ExecDrag(drag, Qt::CopyAction | Qt::MoveAction), Qt::MoveAction);
    // The hook refers to local variables, so it has to be removed before they go out of scope, and
    // also so that no later test gets its answer.
    SetDragExecHook({});
    QCOMPARE(seen, QByteArray("scope-1"));
    QCOMPARE(offered, Qt::CopyAction | Qt::MoveAction);
    // As after a real drag, the drag object goes away with the next deferred deletion.
    QVERIFY(drag);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(drag.isNull());
    // Without a drag object nothing is started, and the answer is the one a cancelled drag would
    // give.
    QCOMPARE(ExecDrag(nullptr, Qt::CopyAction), Qt::IgnoreAction);
}

void TestGuiWidget::groupRowByRowType_data()
{
    QTest::addColumn<QVariant>("type");
    QTest::addColumn<bool>("group");
    QTest::newRow("group row") << QVariant(662) << true;
    // The row type may arrive as text, so "662" has to count the same as the number 662.
    QTest::newRow("group row as text") << QVariant(QStringLiteral("662")) << true;
    QTest::newRow("item row") << QVariant(1) << false;
    QTest::newRow("no row type") << QVariant() << false;
}

void TestGuiWidget::groupRowByRowType()
{
    QFETCH(QVariant, type);
    QFETCH(bool, group);
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), type, ROLE_ROW_TYPE);
    QCOMPARE(IsGroupRow(model.index(0, 0)), group);
    // An invalid index belongs to no model and must simply give false, so callers can ask without
    // checking first.
    QVERIFY(!IsGroupRow(QModelIndex()));
}

QObject* CreateGuiWidgetTests()
{
    // The object has no parent, so the caller is responsible for deleting it.
    return new TestGuiWidget;
}

#include "TestGuiWidget.moc"
