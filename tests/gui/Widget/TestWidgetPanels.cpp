/*
 * Drives a status icon, a dialog with two choices and a panel of image sliders through their
 * public calls and simulated input, then checks signals, properties, sizes and painted pixels.
 * Signal spies count what was emitted, so a signal too many fails a case just as a missing one
 * does. The dialog deletes itself through a deferred delete, which the cases flush by hand before
 * they check that it is gone. Cases that read colours set the application style sheet first and
 * clear it at the end.
 */
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/ImageEnhancePanel.h"
#include "gui/Window/KeepRecordDialog.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/ViewStatusIcon.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {
// Draws the widget on its own and returns the pixel at a point of it.
QRgb PixelAt(QWidget* widget, const QPoint& point)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // White stands for "nothing painted here"; the icon checks compare against it.
    image.fill(Qt::white);
    widget->render(&image);
    return image.pixel(point);
}

// Carries out pending deleteLater calls for every object. A test function does not return to the
// event loop, and processing ordinary events would leave these deletes waiting.
void DeleteLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestWidgetPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitGuiTest(); }
    void statusIconStyles_data();
    void statusIconStyles();
    void statusIconFollowsBackgroundColour();
    void keepRecordReportsChoice_data();
    void keepRecordReportsChoice();
    void keepRecordCancelEmitsNothing();
    void keepRecordMinimumSize();
    void enhanceResetEmitsChangesOnly();
    void enhanceSettersClamp();
    void enhanceToolTipPlace_data();
    void enhanceToolTipPlace();
    void enhanceScaleTicks();
    void enhanceReleaseHidesToolTip();
};

// The call column names the setter to use; text that matches none of the three known words is
// passed to SetStyle as the style name itself.
void TestWidgetPanels::statusIconStyles_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("small");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    // Small is true in this row to show that it has no effect: SetActivate takes no size and the
    // icon ends at 185 x 138.
    QTest::newRow("activate is always normal size")
        << "activate" << true << QSize(185, 138) << QString() << GetText(928) << "ViewStatusIconStyleActivate";
    QTest::newRow("small disabled") << "disabled" << true << QSize(56, 36) << GetText(915) << QString()
                                    << "ViewStatusIconStyleDisabled";
    QTest::newRow("normal disconnected") << "disconnected" << false << QSize(185, 138) << GetText(920) << QString()
                                         << "ViewStatusIconStyleDisconnected";
    // The misspelt name is stored as given but gets neither the tool tip nor the text of a known
    // style.
    QTest::newRow("style names are case sensitive") << "viewstatusiconstyledisabled" << false << QSize(185, 138)
                                                    << QString() << QString() << "viewstatusiconstyledisabled";
}

void TestWidgetPanels::statusIconStyles()
{
    QFETCH(QString, call);
    QFETCH(bool, small);
    QFETCH(QSize, size);
    QFETCH(QString, toolTip);
    QFETCH(QString, text);
    QFETCH(QString, style);
    ViewStatusIcon icon(nullptr);
    // Start from the opposite state, so each call must undo what the previous one set.
    icon.SetActivate();
    // Leaves a tool tip and the other size behind. In the activate row the icon is disabled at
    // this point, so SetActivate must clear the tool tip and bring the text back.
    icon.SetDisabled(!small);
    if (call == QLatin1String("activate"))
        icon.SetActivate();
    else if (call == QLatin1String("disabled"))
        icon.SetDisabled(small);
    else if (call == QLatin1String("disconnected"))
        icon.SetDisconnected(small);
    else
        icon.SetStyle(call, small);
    QCOMPARE(icon.size(), size);
    QCOMPARE(icon.toolTip(), toolTip);
    QCOMPARE(icon.text(), text);
    QCOMPARE(icon.property("ViewStatusIconStyle").toString(), style);
    // The flag follows the size the icon ended with, not the argument: the activate row passes
    // small as true and still expects false.
    QCOMPARE(icon.property("ViewStatusIconPropSizeSmall").toBool(), size == ViewStatusIcon::SmallSize);
}

void TestWidgetPanels::statusIconFollowsBackgroundColour()
{
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    int setting = 1;
    // The source reads a local variable by reference, so it must be taken away again before this
    // function returns.
    SetVideoBgColorSource([&setting]() { return setting; });
    ViewStatusIcon big(nullptr);
    ViewStatusIcon small(nullptr);
    // One icon is normal and disabled, the other small and disconnected, so the colour change is
    // checked for both sizes and for two styles.
    big.SetDisabled(false);
    small.SetDisconnected(true);
    QCOMPARE(big.property("ViewStatusIconBgColor").toInt(), 1);
    const QPoint bigCentre(185 / 2, 138 / 2), smallCentre(56 / 2, 36 / 2);
    const QRgb blackBig = PixelAt(&big, bigCentre);
    const QRgb blackSmall = PixelAt(&small, smallCentre);
    QVERIFY2(blackBig != qRgb(255, 255, 255), "the black disabled picture is drawn");
    QVERIFY2(blackSmall != qRgb(255, 255, 255), "the small black picture is drawn");

    // The setting changes before the signal goes out, so an icon that asks the source and one that
    // uses the signal's argument both arrive at 0.
    setting = 0;
    emit AppSignaler::Instance()->SigPlayerBgColorChange(0);
    QCOMPARE(big.property("ViewStatusIconBgColor").toInt(), 0);
    QCOMPARE(small.property("ViewStatusIconBgColor").toInt(), 0);
    const QRgb greyBig = PixelAt(&big, bigCentre);
    QVERIFY2(greyBig != blackBig, "both icons switch to the grey picture at once");
    // qGray gives the brightness: the picture for colour 0 must be lighter than the one for colour
    // 1, not merely different.
    QVERIFY(qGray(greyBig) > qGray(blackBig));
    QVERIFY(PixelAt(&small, smallCentre) != blackSmall);

    // The set-up style draws its text over no picture at all.
    big.SetActivate();
    // A point near the corner keeps clear of the text in the middle; white there means that no
    // picture was drawn.
    QCOMPARE(PixelAt(&big, QPoint(2, 2)), qRgb(255, 255, 255));
    SetVideoBgColorSource(nullptr);
    qApp->setStyleSheet(QString());
}

void TestWidgetPanels::keepRecordReportsChoice_data()
{
    QTest::addColumn<bool>("chooseSecond");
    QTest::newRow("untouched first choice") << false;
    QTest::newRow("second choice keeps") << true;
}

void TestWidgetPanels::keepRecordReportsChoice()
{
    QFETCH(bool, chooseSecond);
    // The dialog deletes itself once answered, so it is held by a QPointer, which then turns null.
    QPointer<KeepRecordDialog> dialog = new KeepRecordDialog("Delete?", "Remove", "Keep");
    QSignalSpy ok(dialog.data(), &KeepRecordDialog::SigOkClicked);
    dialog->show();
    // findChildren lists the buttons in child order, so index 0 is the first choice and index 1
    // the second.
    const QList<UlvoRadioButton*> radios = dialog->findChildren<UlvoRadioButton*>();
    QCOMPARE(radios.size(), 2);
    QVERIFY(radios.at(0)->isChecked());
    if (chooseSecond)
        radios.at(1)->click();
    // Holds for both rows: the first button is checked exactly when the second was not chosen, so
    // the two exclude each other.
    QVERIFY(radios.at(0)->isChecked() != chooseSecond);
    dialog->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->click();
    QCOMPARE(ok.size(), 1);
    // The signal carries true for the second choice, keep, and false for the first.
    QCOMPARE(ok.at(0).at(0).toBool(), chooseSecond);
    DeleteLater();
    QVERIFY2(dialog.isNull(), "OK closes and deletes the dialog");
}

void TestWidgetPanels::keepRecordCancelEmitsNothing()
{
    // Way 0 clicks Cancel and way 1 emits the close signal directly; either must delete the dialog
    // without reporting a choice.
    for (int way = 0; way < 2; ++way) {
        QPointer<KeepRecordDialog> dialog = new KeepRecordDialog("Delete?", "Remove", "Keep");
        QSignalSpy ok(dialog.data(), &KeepRecordDialog::SigOkClicked);
        dialog->show();
        if (way == 0)
            dialog->GetBottomBar()->GetButton(BOTTOM_BAR_CANCEL)->click();
        else
            emit dialog->SigCloseClicked();
        DeleteLater();
        QVERIFY(dialog.isNull());
        // The spy keeps its own record, so it can be read after the dialog is gone.
        QCOMPARE(ok.size(), 0);
    }
}

void TestWidgetPanels::keepRecordMinimumSize()
{
    // 300 words of five characters make 1500, far too long for one line, so the label has to wrap.
    const QString longText = QString(QStringLiteral("word ")).repeated(300);
    auto* dialog = new KeepRecordDialog(longText, "Remove", "Keep");
    dialog->show();
    // QWidget::resize never goes below the minimum size, so asking for 100 x 100 brings out the
    // dialog's minimum, at least 560 x 200.
    dialog->resize(100, 100);
    QVERIFY(dialog->width() >= 560);
    QVERIFY(dialog->height() >= 200);
    QLabel* label = nullptr;
    for (QLabel* candidate : dialog->findChildren<QLabel*>()) {
        if (candidate->text() == longText)
            label = candidate;
    }
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QCOMPARE(dialog->GetHeader() != nullptr, true);
    // No button was pressed, so nothing has deleted the dialog yet.
    delete dialog;
}

void TestWidgetPanels::enhanceResetEmitsChangesOnly()
{
    ImageEnhancePanel panel(nullptr);
    QSignalSpy brightness(&panel, &ImageEnhancePanel::SigBrightnessChanged);
    QSignalSpy contrast(&panel, &ImageEnhancePanel::SigContrastChanged);
    QSignalSpy saturation(&panel, &ImageEnhancePanel::SigSaturationChanged);
    QSignalSpy sharpness(&panel, &ImageEnhancePanel::SigSharpnessChanged);
    // The sliders already stand at 0, so resetting them changes nothing and must emit nothing.
    panel.SlotReset();
    QCOMPARE(brightness.size() + contrast.size() + saturation.size() + sharpness.size(), 0);
    panel.SetContrast(-3);
    QCOMPARE(contrast.size(), 1);
    QCOMPARE(contrast.at(0).at(0).toInt(), -3);
    // Only contrast has moved, so the reset brings it from -3 back to 0 with one more signal, and
    // the other three stay silent.
    panel.GetResetButton()->click();
    QCOMPARE(contrast.size(), 2);
    QCOMPARE(contrast.at(1).at(0).toInt(), 0);
    QCOMPARE(brightness.size() + saturation.size() + sharpness.size(), 0);
}

// Values outside -5 to 5 are brought to the nearest end, and the signal carries the clamped value:
// 9 arrives as 5. Slider 0 is brightness and slider 3 is sharpness.
void TestWidgetPanels::enhanceSettersClamp()
{
    ImageEnhancePanel panel(nullptr);
    QSignalSpy sharpness(&panel, &ImageEnhancePanel::SigSharpnessChanged);
    panel.SetSharpness(9);
    QCOMPARE(panel.GetSlider(3)->value(), 5);
    QCOMPARE(sharpness.size(), 1);
    QCOMPARE(sharpness.at(0).at(0).toInt(), 5);
    panel.SetBrightness(-12);
    QCOMPARE(panel.GetSlider(0)->value(), -5);
}

// The expected x is the handle's left edge less 1, plus half its width rounded up (13 gives 7, 12
// gives 6), less 15, or 17 for a negative value, less 2. The y is 53 above the handle's top, so 60
// gives 7. The rows work out at x 29, 27 and -2; a place left of the slider is not clamped.
void TestWidgetPanels::enhanceToolTipPlace_data()
{
    QTest::addColumn<QRect>("handle");
    QTest::addColumn<int>("value");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("non-negative, odd handle") << QRect(40, 60, 13, 17) << 0 << QPoint(40 - 1 + 7 - 15 - 2, 7);
    QTest::newRow("negative, odd handle") << QRect(40, 60, 13, 17) << -1 << QPoint(40 - 1 + 7 - 17 - 2, 7);
    QTest::newRow("even handle") << QRect(10, 53, 12, 17) << 5 << QPoint(10 - 1 + 6 - 15 - 2, 0);
}

void TestWidgetPanels::enhanceToolTipPlace()
{
    QFETCH(QRect, handle);
    QFETCH(int, value);
    QFETCH(QPoint, place);
    QCOMPARE(ImageEnhanceSlider::ToolTipPos(handle, value), place);
}

void TestWidgetPanels::enhanceScaleTicks()
{
    // Eleven ticks spread from half a handle in to half a handle from the end.
    QList<int> ticks;
    // A handle 13 wide in a slider of 213 leaves 200 pixels of travel, 20 for each of the ten
    // steps. The first tick lies at 13 / 2 = 6, zero at 6 + 5 * 20 = 106 and the last at 206.
    for (int v = -5; v <= 5; ++v)
        ticks << ImageEnhanceSlider::TickX(v, -5, 5, 13, 213);
    QCOMPARE(ticks.first(), 6);
    QCOMPARE(ticks.at(5), 106);
    QCOMPARE(ticks.last(), 206);
    for (int i = 1; i < ticks.size(); ++i)
        QCOMPARE(ticks.at(i) - ticks.at(i - 1), 20);

    // Painted: the scale colour above the handle at the zero tick and between ticks below.
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    ImageEnhancePanel panel(nullptr);
    panel.resize(243, panel.sizeHint().height());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    ImageEnhanceSlider* slider = panel.GetSlider(0);
    slider->setValue(2);
    QImage image(slider->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    slider->render(&image);
    const QRect handle = slider->HandleRect();
    // Recomputed from the real handle and slider widths, because the layout decides how much of
    // the panel the slider gets.
    const int zero = ImageEnhanceSlider::TickX(0, -5, 5, handle.width(), slider->width());
    QCOMPARE(QColor(image.pixel(zero, handle.y() - 8)), QColor(0xB9, 0xB9, 0xB9));
    QCOMPARE(QColor(image.pixel(zero, handle.y() - 2)), QColor(0xB9, 0xB9, 0xB9));
    const int one = ImageEnhanceSlider::TickX(1, -5, 5, handle.width(), slider->width());
    // At the same height where the zero tick is painted, the tick at 1 is blank, so the zero mark
    // reaches higher than its neighbour.
    QCOMPARE(QColor(image.pixel(one, handle.y() - 8)), QColor(Qt::white));
    qApp->setStyleSheet(QString());
}

void TestWidgetPanels::enhanceReleaseHidesToolTip()
{
    ImageEnhancePanel panel(nullptr);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    ImageEnhanceSlider* slider = panel.GetSlider(1);
    slider->setFocus();
    // The key moves the slider from 0 to 1, and the tool tip must show the new value.
    QTest::keyClick(slider, Qt::Key_Right);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("1"));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, slider->rect().center());
    // QToolTip hides after a short delay, so the check has to wait for it.
    QTRY_VERIFY(!QToolTip::isVisible());
}

// The caller takes over the object, which has no parent to delete it.
QObject* CreateWidgetPanelTests()
{
    return new TestWidgetPanels;
}

#include "TestWidgetPanels.moc"
