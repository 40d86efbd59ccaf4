// The passive widgets of the recording player: control panel, progress slider, settings
// panel and stop overlay.
#include "UlvoTestSheet.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/RecordingPlayer/FadeOutImageLabel.h"
#include "main/misc/RecordingPlayer/RecPlayerCtrlPanel.h"
#include "main/misc/RecordingPlayer/RecPlayerSetting.h"
#include "main/misc/RecordingPlayer/RecPlayerSlider.h"
#include "resources/gui/UlvoGuiResources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

// Builds each passive widget with no player window around it, drives it through clicks, slider
// actions or direct slot calls, and reads the result back through getters, dynamic properties and
// signal spies. Child controls without a getter are found by object name, so the tests depend on
// those names staying as they are. The two picture tests get the application style sheet from
// AppSheet: one checks its rules as text against the resources, the other renders the widgets with
// it. A slot ending in _data supplies the rows that the slot of the same name fetches by column
// name.
class TestRecPlayerWidgets : public QObject
{
    Q_OBJECT
private slots:
    void loopButtonCycles();
    void muteRestoresLastVolume();
    void unmuteBeforeAnyVolumeGivesZero();
    void groovePageStepCountsAsRelease();
    void handleDotPosition_data();
    void handleDotPosition();
    void playingPositionNeverMovesBack();
    void disabledSliderIsThin();
    void rowTextClickTogglesLikeTheBox();
    void silentCheckEmitsNothing();
    void enhancePageKeepsBottomRight();
    void panelReopensOnMenuPage();
    void overlayPlayNeedsPressAndReleaseInside();
    void everyPictureIsInTheResources();
    void buttonsShowTheirPictures_data();
    void buttonsShowTheirPictures();
};

namespace {
QString AppSheet()
{
    // Comes before the open, since a path starting with ":/" can be opened only once its resource
    // data is registered. A failed open gives an empty string, which both callers check for first,
    // so that a missing sheet is reported as such and not as missing pictures.
    InitGuiResources();
    QFile file(QStringLiteral(":/gui/UlvoStyleSheet.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// Three clicks take the mode once round, 0 to 1 to 2 and back to 0. The first expected value is 1
// because a new panel starts in mode 0, and the third click shows that the count wraps.
void TestRecPlayerWidgets::loopButtonCycles()
{
    RecPlayerCtrlPanel panel;
    QAbstractButton* loop = panel.GetButton(RecPlayerCtrlPanel::BTN_LOOP);
    QSignalSpy clicked(&panel, &RecPlayerCtrlPanel::SigLoopClicked);
    const int expectedMode[] = {1, 2, 0};
    // Modes 1 and 0 share text 1650 and only mode 2 has 1651, so the tool tip alone cannot tell
    // the first click from the third. The mode and the property are compared beside it for that
    // reason.
    const int expectedText[] = {1650, 1651, 1650};
    for (int i = 0; i < 3; ++i) {
        loop->click();
        QCOMPARE(panel.GetLoopMode(), expectedMode[i]);
        // The style sheet picks the loop picture by this dynamic property, with selectors such as
        // #BtnLoop[PropertyLoop="1"], so it must change together with the mode.
        QCOMPARE(loop->property("PropertyLoop").toInt(), expectedMode[i]);
        QCOMPARE(loop->toolTip(), GetText(expectedText[i]));
    }
    QCOMPARE(clicked.count(), 3);
}

// Muting makes GetVolume read 0 while the last volume, 30, is kept aside for the unmute. The test
// goes through both ways into the muted state, the button and a slider dragged to 0, and both ways
// out, the other button and SetVolumeMute.
void TestRecPlayerWidgets::muteRestoresLastVolume()
{
    RecPlayerCtrlPanel panel;
    panel.SetVolume(30);
    QSignalSpy mute(&panel, &RecPlayerCtrlPanel::SigMuteChanged);
    auto* on = panel.findChild<QAbstractButton*>(QStringLiteral("BtnVolumeOn"));
    auto* off = panel.findChild<QAbstractButton*>(QStringLiteral("BtnVolumeOff"));
    auto* slider = panel.findChild<QSlider*>(QStringLiteral("SliderVolume"));
    QVERIFY(on && off && slider);
    on->click();
    QVERIFY(panel.IsMuted());
    QCOMPARE(panel.GetVolume(), 0);
    QCOMPARE(mute.count(), 1);
    // The signal's argument is the new mute state, so the single emission has to carry true.
    QCOMPARE(mute.at(0).at(0).toBool(), true);
    off->click();
    QVERIFY(!panel.IsMuted());
    QCOMPARE(panel.GetVolume(), 30);

    // Dragged to 0 and released: 0 is not remembered, unmuting brings back 30.
    slider->setValue(0);
    // QAbstractSlider sends sliderReleased when a pressed handle is let go, not on setValue, so
    // the end of the drag is emitted by hand.
    emit slider->sliderReleased();
    QVERIFY(panel.IsMuted());
    panel.SetVolumeMute(false);
    QCOMPARE(panel.GetVolume(), 30);
}

// With no volume ever set there is nothing to bring back, so unmuting has to leave 0 rather than
// some default level.
void TestRecPlayerWidgets::unmuteBeforeAnyVolumeGivesZero()
{
    RecPlayerCtrlPanel panel;
    panel.SetVolumeMute(false);
    QCOMPARE(panel.GetVolume(), 0);
}

// A click in the groove moves the slider by a page step without the handle being pressed, so Qt
// sends no sliderReleased for it. The panel has to report a release of its own, or code that acts
// on releases would miss such a change.
void TestRecPlayerWidgets::groovePageStepCountsAsRelease()
{
    RecPlayerCtrlPanel panel;
    auto* slider = panel.findChild<QSlider*>(QStringLiteral("SliderVolume"));
    QSignalSpy changed(&panel, &RecPlayerCtrlPanel::SigVolumeChanged);
    QSignalSpy released(&panel, &RecPlayerCtrlPanel::SigVolumeSliderReleased);
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(changed.count(), 1);
    // The slider starts at 0 and QSlider's default page step is 10, so one step reports 10.
    QCOMPARE(changed.at(0).at(0).toInt(), 10);
    // QSignalSpy::wait succeeds only on an emission that comes after it is called. The release is
    // therefore expected later, from the event loop, and not from within triggerAction.
    QVERIFY(released.wait(1000));
    // A drag move is no release.
    slider->triggerAction(QAbstractSlider::SliderMove);
    // A release would arrive late, as the one above did, so the event loop gets 50 ms before the
    // count is compared again.
    QTest::qWait(50);
    QCOMPARE(released.count(), 1);
}

// Positions on a slider 400 px wide with the range 0 to 100. Value 50 gives 193, which is 7 px
// left of the middle at 200. Value 100 gives 387, which leaves 13 px to the right edge, and value
// 0 gives 0 and no negative offset.
void TestRecPlayerWidgets::handleDotPosition_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("x");
    QTest::newRow("middle") << 50 << 193;
    QTest::newRow("end is kept inside") << 100 << 387;
    QTest::newRow("start") << 0 << 0;
}

void TestRecPlayerWidgets::handleDotPosition()
{
    QFETCH(int, value);
    QFETCH(int, x);
    RecPlayerSlider slider(14);
    slider.resize(400, 14);
    slider.setRange(0, 100);
    slider.setValue(value);
    // The "start" row sets the value a new slider already has, for which Qt emits no valueChanged.
    // Calling the slot directly places the circle in that row too.
    slider.SlotUpdateHandlePos();
    QCOMPARE(slider.GetCircle()->x(), x);
}

// Position reports below the current value are ignored unless the second argument forces them:
// 30000 after 50000 leaves the slider at 50000 when it is false and moves it back when it is true.
void TestRecPlayerWidgets::playingPositionNeverMovesBack()
{
    RecPlayerSlider slider(14);
    slider.resize(400, 14);
    slider.setRange(0, 100000);
    slider.UpdatePosition(50000, false);
    QCOMPARE(slider.value(), 50000);
    slider.UpdatePosition(30000, false);
    QCOMPARE(slider.value(), 50000);
    slider.UpdatePosition(30000, true);
    QCOMPARE(slider.value(), 30000);
}

void TestRecPlayerWidgets::disabledSliderIsThin()
{
    RecPlayerSlider slider(14);
    slider.SlotUpdateHoverStyle(4); // as if hovered
    slider.setEnabled(false);
    // Disabling has to undo each sign of hovering: the thick groove, the Hover property and the
    // visible circle. The style was switched on by hand above, so no mouse event is coming that
    // would reset it.
    QVERIFY(!slider.IsThick());
    QCOMPARE(slider.property("Hover").toBool(), false);
    QVERIFY(slider.GetCircle()->isHidden());
}

void TestRecPlayerWidgets::rowTextClickTogglesLikeTheBox()
{
    QWidget parent;
    auto* panel = new RecPlayerSetting(&parent);
    parent.resize(400, 400);
    parent.show();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy fixed(panel, &RecPlayerSetting::SigFixedAspectRatio);
    RecPlayerSettingItem* row = panel->GetItem(RecPlayerSetting::ITEM_FIXED_RATIO);
    // The click goes to the row widget itself and not to its check box, yet it must toggle the
    // item and emit the signal once, just as the box would.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(25, row->height() / 2));
    QCOMPARE(fixed.count(), 1);
    QCOMPARE(fixed.at(0).at(0).toBool(), true);
    QVERIFY(panel->IsFixedRatioChecked());
    // A press on the row and a release outside it clicks nothing.
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(25, 5));
    // The release lands 40 px below the row's bottom edge, so the count stays at the one click
    // made before.
    QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(25, row->height() + 40));
    QCOMPARE(fixed.count(), 1);
}

// SetItemChecked changes the state without emitting, so calling code can set the panel up without
// setting off the action behind the item. A user's click does emit, as
// rowTextClickTogglesLikeTheBox shows for another item.
void TestRecPlayerWidgets::silentCheckEmitsNothing()
{
    QWidget parent;
    auto* panel = new RecPlayerSetting(&parent);
    QSignalSpy slicing(panel, &RecPlayerSetting::SigTimeslice);
    panel->SetItemChecked(RecPlayerSetting::ITEM_TIMESLICE, true);
    QVERIFY(panel->IsTimeslicingChecked());
    QCOMPARE(slicing.count(), 0);
    panel->SetItemEnabled(RecPlayerSetting::ITEM_TIMESLICE, false);
    // The item is disabled by now, so the click neither unchecks it nor emits.
    panel->ClickTimeslicing();
    QVERIFY(panel->IsTimeslicingChecked());
    QCOMPARE(slicing.count(), 0);
}

// The panel changes size between its two pages and must grow or shrink from the bottom right
// corner. A resize alone would keep the top left corner, so the panel has to move as well: with
// the 211 x 303 page its left edge lies 210 px left of the stored corner and its top 302 px above
// it.
void TestRecPlayerWidgets::enhancePageKeepsBottomRight()
{
    QWidget parent;
    parent.resize(800, 600);
    auto* panel = new RecPlayerSetting(&parent);
    panel->move(300, 250);
    parent.show();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Taken after the window is exposed, so that both values describe the panel as it is laid out
    // on screen.
    const QSize menuSize = panel->size();
    const QPoint corner = panel->geometry().bottomRight();
    panel->GetItem(RecPlayerSetting::ITEM_IMG_ENHANCE)->GetControl()->click();
    QVERIFY(panel->IsEnhancePageShown());
    QCOMPARE(panel->size(), QSize(211, 303));
    QCOMPARE(panel->geometry().bottomRight(), corner);
    panel->GetBackButton()->click();
    QVERIFY(!panel->IsEnhancePageShown());
    QCOMPARE(panel->size(), menuSize);
    QCOMPARE(panel->geometry().bottomRight(), corner);
}

// Hiding the panel while the enhancement page is open must not keep that page for the next time:
// the panel starts on the menu again.
void TestRecPlayerWidgets::panelReopensOnMenuPage()
{
    QWidget parent;
    parent.resize(800, 600);
    auto* panel = new RecPlayerSetting(&parent);
    parent.show();
    panel->show();
    panel->GetItem(RecPlayerSetting::ITEM_IMG_ENHANCE)->GetControl()->click();
    QVERIFY(panel->IsEnhancePageShown());
    panel->hide();
    panel->show();
    QVERIFY(!panel->IsEnhancePageShown());
}

void TestRecPlayerWidgets::overlayPlayNeedsPressAndReleaseInside()
{
    FadeOutImageLabel overlay;
    overlay.resize(640, 480);
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));
    QSignalSpy play(&overlay, &FadeOutImageLabel::SigPlayClicked);
    const QPoint inside = overlay.GetPlayButton()->geometry().center();
    // Press and release are sent to the overlay and not to its button, so the overlay itself has
    // to compare both points with the button's rectangle. A release at (5, 5) after a press inside
    // counts as no click.
    QTest::mousePress(&overlay, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(&overlay, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(play.count(), 0);
    QTest::mousePress(&overlay, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(&overlay, Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(play.count(), 1);
    overlay.StartFadeOut();
    // The shade is animated, so its end value 0.5 is polled for. Hiding must then put it back to 0
    // at once, or the next showing would start dark.
    QTRY_COMPARE_WITH_TIMEOUT(overlay.GetShadeOpacity(), 0.5, 3000);
    overlay.hide();
    QCOMPARE(overlay.GetShadeOpacity(), 0.0);
}

// Every button of the control bar, the settings panel's arrows, the stop overlay's play
// button and the time-slice markers have rules in the application style sheet, and every
// picture those rules name is in the resources at both scales.
void TestRecPlayerWidgets::everyPictureIsInTheResources()
{
    const QString sheet = AppSheet();
    QVERIFY(!sheet.isEmpty());
    RecPlayerCtrlPanel panel;
    QStringList names;
    for (int type = 0; type < RecPlayerCtrlPanel::BTN_COUNT; ++type)
        names << panel.GetButton(type)->objectName();
    // These controls are not reached through GetButton's type numbers, so their object names are
    // listed by hand.
    names << QStringLiteral("BtnVolumeOn") << QStringLiteral("BtnVolumeOff") << QStringLiteral("BtnImgEnhance")
          << QStringLiteral("BtnSettingBackward") << QStringLiteral("ButtonPlay");
    for (int i = 0; i < 4; ++i)
        names << QStringLiteral("SectionIcon_%1").arg(i);
    for (const QString& name : qAsConst(names)) {
        const QStringList pictures = UlvoTestSheet::PicturesFor(sheet, name);
        // Without this check a name that has no rule at all would pass, because an empty picture
        // list has nothing missing.
        QVERIFY2(!pictures.isEmpty(), qPrintable(name));
        const QStringList missing = UlvoTestSheet::MissingAtEitherScale(pictures);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }
    // Each repeat mode has its own picture.
    for (int mode = 0; mode < 3; ++mode)
        QVERIFY(sheet.contains(QStringLiteral("#BtnLoop[PropertyLoop=\"%1\"] {").arg(mode)));
}

// The setup column is a small script: empty, "disabled", "checked", or "loop" once for each click
// on the loop button. The %x in a picture path stands for the scale folder and is filled in by
// ScalePath in the test.
void TestRecPlayerWidgets::buttonsShowTheirPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("picture");
    const QString bar = QStringLiteral(":/RecordingPlayer/images/%x/CtrlPanel/btn_");
    QTest::newRow("play") << "BtnPlay"
                          << "" << bar + "play_normal.png";
    QTest::newRow("previous record") << "BtnPrevRec"
                                     << "" << bar + "prev_rec_normal.png";
    QTest::newRow("next frame") << "BtnNextFrame"
                                << "" << bar + "next_frame_normal.png";
    QTest::newRow("sound on") << "BtnVolumeOn"
                              << "" << bar + "volume_on_normal.png";
    QTest::newRow("download disabled") << "BtnDownload"
                                       << "disabled" << bar + "download_disabled.png";
    QTest::newRow("settings checked") << "BtnSetting"
                                      << "checked" << bar + "setting_pressed.png";
    QTest::newRow("playlist checked") << "BtnShowList"
                                      << "checked" << bar + "show_list_pressed.png";
    QTest::newRow("no repeat") << "BtnLoop"
                               << "" << bar + "repeat_none_normal.png";
    QTest::newRow("repeat all") << "BtnLoop"
                                << "loop" << bar + "repeat_all_normal.png";
    QTest::newRow("repeat one") << "BtnLoop"
                                << "loop loop" << bar + "repeat_one_normal.png";
    QTest::newRow("image enhancement arrow") << "BtnImgEnhance"
                                             << ""
                                             << ":/RecordingPlayer/images/%x/Setting/btn_arrow_right_normal.png";
    QTest::newRow("stop overlay play") << "ButtonPlay"
                                       << ""
                                       << ":/RecordingPlayer/images/%x/Overlay/btn_play_normal.png";
}

// Rendered with the application style sheet, each button shows its own picture for its state,
// not the plain button face.
void TestRecPlayerWidgets::buttonsShowTheirPictures()
{
    QFETCH(QString, name);
    QFETCH(QString, setup);
    QFETCH(QString, picture);
    const QString sheet = AppSheet();
    QVERIFY(!sheet.isEmpty());
    // Declared before the holder, so the holder and its widgets are destroyed first, while the
    // scope that set the sheet still exists.
    UlvoTestSheet::AppSheetScope scope(ScalePath(sheet));
    QWidget holder;
    auto* panel = new RecPlayerCtrlPanel(&holder);
    // The settings panel and the overlay are created only so that findChild can reach their
    // buttons by name. The holder owns them.
    new RecPlayerSetting(&holder);
    new FadeOutImageLabel(&holder);
    auto* widget = holder.findChild<QWidget*>(name);
    QVERIFY(widget);
    if (setup == QLatin1String("disabled"))
        widget->setEnabled(false);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (setup == QLatin1String("checked"))
        button->setChecked(true);
    // Counts the occurrences of the word, so "loop loop" clicks twice and reaches mode 2, while an
    // empty setup clicks not at all.
    for (int i = 0; i < setup.count(QStringLiteral("loop")); ++i)
        panel->GetButton(RecPlayerCtrlPanel::BTN_LOOP)->click();
    QString detail;
    QVERIFY2(UlvoTestSheet::ShowsPicture(widget, ScalePath(picture), &detail), qPrintable(detail));
}

// The class is defined in this source file alone, so code elsewhere gets it as a QObject. It has
// no parent, and the caller owns it.
QObject* NewTestRecPlayerWidgets()
{
    return new TestRecPlayerWidgets;
}

#include "TestRecPlayerWidgets.moc"
