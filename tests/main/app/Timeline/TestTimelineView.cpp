// The timeline tiles: rate table and rate changes, pause and resume, mask, texts,
// geometry, image enhancement, the enhancement page, and the cell controller.
#include "FakeTimelinePlayer.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Widget/ImageEnhancePanel.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "main/app/Timeline/TimelineImgEnhanceWidget.h"
#include "main/app/Timeline/TimelineRates.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "lib/Text/TextLookup.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/src/MediaAgent.h"

#include <QLabel>
#include <QLayout>
#include <QtTest>
#include <memory>

namespace {
// A window with one tile and a fake player, as the timeline window holds them.
struct TileFixture
{
    // Member order matters: the player and the window exist before the tile that uses both. The
    // tile gets its player before it is shown, and the 320 by 240 size is what the geometry tests
    // calculate with.
    TileFixture() : owner(new UlvoBaseWindow(Json::Value())), view(new TimelineView(owner.get()))
    {
        view->SetPlayer(&player);
        owner->show();
        view->show();
        view->resize(320, 240);
    }
    ~TileFixture()
    {
        // The tile is a child of the window, so it goes first. Resetting the window first would
        // already delete the tile, and this delete would then be a second one.
        delete view;
        owner.reset();
    }
    // Declared first and so destroyed last: the tile holds a plain pointer to it, and is deleted
    // in the destructor body while the player still exists.
    FakeTimelinePlayer player;
    std::unique_ptr<UlvoBaseWindow> owner;
    TimelineView* view;
};

// Fills the whole buffer with one value, so a test can read the first byte alone and know what
// processing did to the picture.
std::unique_ptr<VideoPic> MakePicture(uint8_t grey)
{
    auto picture = std::make_unique<VideoPic>();
    picture->SetFormat(16, 8, 4, true, true);
    memset(picture->m_pBuffer, grey, size_t(picture->m_BufferSize));
    return picture;
}
} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. The tests build their own tile or controller, so no state passes from one
// to the next.
class TestTimelineView : public QObject
{
    Q_OBJECT
private slots:
    void PlayFailureShown_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a failed play is shown") << int(MAGENT_END_ERROR) << true;
        QTest::newRow("the end of the recording is not") << int(MAGENT_END_OF_STREAM) << false;
        QTest::newRow("a stop the tile asked for is not") << int(MAGENT_END_NONE) << false;
    }
    // The tile tells the operator of a play that stopped on a failure, over its video,
    // until it plays again.
    void PlayFailureShown()
    {
        QFETCH(int, reason);
        QFETCH(bool, shown);
        TileFixture f;
        // The status slot is told only that the player stopped. The reason has to be on the player
        // beforehand, and it is the one thing that differs between the rows.
        f.player.EndReason = reason;
        f.view->SlotMediaAgentStatusChanged(MAGENT_STOPPED);
        QCOMPARE(f.view->GetUnsupportHint()->isVisible(), shown);
        if (!shown)
            return;
        QCOMPARE(f.view->GetUnsupportHint()->text(), GetTextByKey(QStringLiteral("tq_common_error_system")));
        // Playing again must both hide the hint and set its type back to 0; checking visibility
        // alone would miss a stale type.
        f.view->SlotMediaAgentStatusChanged(MAGENT_PLAYING);
        QVERIFY(!f.view->GetUnsupportHint()->isVisible());
        QCOMPARE(f.view->GetUnsupportHintType(), 0);
    }

    void RateTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        // A negative value is a divisor, as -2 is half speed and -8 the slowest; a positive one is
        // a multiplier. Index 3 is normal speed, with value 1.
        QTest::newRow("slowest") << 0 << -8;
        QTest::newRow("half") << 2 << -2;
        QTest::newRow("normal") << 3 << 1;
        QTest::newRow("fastest") << 6 << 8;
        // Indexes outside 0 to 6 take the nearest end: -1 reads as 0 and gives -8, 9 reads as 6
        // and gives 8.
        QTest::newRow("below clamps") << -1 << -8;
        QTest::newRow("above clamps") << 9 << 8;
    }
    void RateTable()
    {
        QFETCH(int, index);
        QFETCH(int, value);
        QCOMPARE(TimelineRateValue(index), value);
    }

    void SetPlayRate_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("playerRate");
        // The index is clamped before it is stored, not just when the rate is looked up: 9 leaves
        // 6 in the tile, so the next step down starts from 6.
        QTest::newRow("index 9 stores 6") << 1 << false << 9 << true << 6 << 8;
        QTest::newRow("-2 stores 0") << 1 << false << -2 << true << 0 << -8;
        QTest::newRow("paused player takes it") << 2 << false << 5 << true << 5 << 4;
        // In the two refusing rows the tile stays at index 3 and the player at rate 1. The stored
        // index changes only together with the player's rate, so the two never disagree after a
        // failed call.
        QTest::newRow("stopped player refuses") << 0 << false << 5 << false << 3 << 1;
        QTest::newRow("refused rate keeps old") << 1 << true << 5 << false << 3 << 1;
    }
    void SetPlayRate()
    {
        QFETCH(int, state);
        QFETCH(bool, refuse);
        QFETCH(int, index);
        QFETCH(bool, result);
        QFETCH(int, stored);
        QFETCH(int, playerRate);
        TileFixture f;
        // States of the fake player: 0 is stopped, 1 playing and 2 paused.
        f.player.SetState(state);
        f.player.RefuseRates = refuse;
        QCOMPARE(f.view->SetPlayRate(index), result);
        QCOMPARE(f.view->GetRateIndex(), stored);
        QCOMPARE(f.player.GetRate(), playerRate);
    }

    void SameRateLeavesThePlayerAlone()
    {
        TileFixture f;
        f.player.SetState(0);
        // Index 3 is what a new tile already has. A stopped player refuses a real change, yet this
        // call succeeds, because an unchanged index is answered without asking the player; the
        // call count of 0 proves that.
        QVERIFY(f.view->SetPlayRate(3));
        QCOMPARE(f.player.RateCalls.load(), 0);
    }

    void PlayStartsAtTheRequestedRate()
    {
        TileFixture f;
        MediaInfo info;
        info.VideoType = 0;
        f.view->SetMediaInfo(info);
        // The player is stopped here, a state in which SetPlayRate refuses, so Play itself has to
        // bring the rate across. Index 5 must end up as rate 4 on the player.
        f.view->Play(5);
        QCOMPARE(f.player.PlayCalls.load(), 1);
        // The media info went in with type 0 and the player is opened with 2, so Play changes this
        // field on the way and does not pass the info through untouched.
        QCOMPARE(f.player.Source.VideoType, 2);
        QCOMPARE(f.view->GetRateIndex(), 5);
        QCOMPARE(f.player.GetRate(), 4);
        QVERIFY(!f.view->IsMasked());
        QVERIFY(f.view->IsPlayerActive());
        f.view->Stop();
        QVERIFY(!f.view->IsPlayerActive());
        // The rate index survives the stop.
        QCOMPARE(f.view->GetRateIndex(), 5);
    }

    void SoundOnlyAtNormalSpeed()
    {
        TileFixture f;
        MediaInfo info;
        // The recording has sound and the tile has focus, so from here on the rate is the only
        // thing that can silence it.
        info.blHasAudio = true;
        f.view->SetMediaInfo(info);
        f.view->SetFocused(true);
        f.view->Play(3);
        QVERIFY(f.view->IsAudioActive());
        // Indexes 4 and 2 lie on either side of normal speed, so both the first faster and the
        // first slower step must switch the sound off.
        QVERIFY(f.view->SetPlayRate(4));
        QVERIFY(!f.view->IsAudioActive());
        QVERIFY(f.view->SetPlayRate(2));
        QVERIFY(!f.view->IsAudioActive());
    }

    void PauseAndResumeFollowThePlayerState()
    {
        TileFixture f;
        f.view->ResumeVideo(); // stopped: nothing
        QCOMPARE(f.player.GetState(), 0);
        f.view->Play(3);
        f.view->PauseVideo();
        QCOMPARE(f.player.GetState(), 2);
        // Pausing mutes the player as well, and resuming has to undo that, or the picture would
        // run on without sound.
        QVERIFY(f.player.Muted);
        f.view->PauseVideo(); // paused: nothing
        QCOMPARE(f.player.GetState(), 2);
        f.view->ResumeVideo();
        QCOMPARE(f.player.GetState(), 1);
        QVERIFY(!f.player.Muted);
    }

    void SeekIsRelativeToTheRecording()
    {
        TileFixture f;
        f.view->SeekTimeMS(1500);
        // The offset reaches the player unchanged, with no day or section start added, and is also
        // kept in the tile's media info as the seek position.
        QCOMPARE(f.player.Seeks, QList<int>{1500});
        QCOMPARE(f.view->GetMediaInfo().SeekPosMs, qint64(1500));
    }

    void PanelBuiltOnFirstShowingIsWired()
    {
        // Built by hand because TileFixture shows its tile at once. Here the tile must get its
        // state while still hidden, so that the panel is created later than the state it has to
        // pick up.
        UlvoBaseWindow owner{Json::Value()};
        FakeTimelinePlayer player;
        auto* view = new TimelineView(&owner);
        view->SetPlayer(&player);
        view->resize(320, 240);
        // Playing and focused before the tile was ever shown.
        player.SetState(1);
        view->SlotSetVideoMask(false);
        view->SetFocused(true);
        QVERIFY(!view->GetOsdPanel());

        // Showing the window also shows the tile, which was never hidden explicitly. This first
        // showing is what creates the panel, with the tile's geometry, player and focus already
        // applied.
        owner.show();
        QVERIFY(view->isVisible());
        UlvoOsdPanel* osd = view->GetOsdPanel();
        QVERIFY(osd);
        QVERIFY(osd->isVisible());
        QCOMPARE(osd->geometry(), view->GetDisplayRect());
        QCOMPARE(osd->GetPlayer(), static_cast<UlvoOsdPlayer*>(view));
        QVERIFY(osd->IsMouseAreaEnabled());
        // The tile's state keeps reaching the late panel, and its requests reach the tile.
        view->SetFocused(false);
        QVERIFY(!osd->IsMouseAreaEnabled());
        view->SetFocused(true);
        QVERIFY(osd->IsMouseAreaEnabled());
        view->resize(400, 300);
        QCOMPARE(osd->geometry(), view->GetDisplayRect());
        // Emitting the signal stands in for the operator's click and shows that the late panel's
        // requests are connected to the tile.
        emit osd->SigImgEnhance();
        QVERIFY(view->GetImgEnhancePage());
        delete view->GetImgEnhancePage();

        view->hide();
        view->show();
        // A second showing must reuse the panel; a new one each time would stack panels and
        // connect their signals again.
        QCOMPARE(view->findChildren<UlvoOsdPanel*>().size(), 1);
        delete view;
    }

    void WithoutPlayerNothingBreaks()
    {
        UlvoBaseWindow owner{Json::Value()};
        // No player is ever set. The tile lives on the stack after its window, so it is destroyed
        // first and leaves the window's child list before the window deletes its children.
        TimelineView view(&owner);
        view.Play(3);
        view.Stop();
        view.SeekTimeMS(10);
        view.UpdateOsdBtnPosition();
        QVERIFY(!view.SetPlayRate(4));
        QVERIFY(!view.NextFrame());
        QVERIFY(!view.PreviousFrame());
        QVERIFY(!view.IsPlayerActive());
        QVERIFY(view.IsMasked());
    }

    void MaskStaysWhileStopped()
    {
        TileFixture f;
        // The request to uncover is ignored because the player is stopped. The same call succeeds
        // below once the state is 1, so the player's state decides, not the argument alone.
        f.view->SlotSetVideoMask(false);
        QVERIFY(f.view->IsMasked());
        f.player.SetState(1);
        f.view->SlotSetVideoMask(false);
        QVERIFY(!f.view->IsMasked());
        f.view->SlotSetVideoMask(true);
        QVERIFY(f.view->IsMasked());
    }

    void HiddenTileMaskFollowsWhenShown_data()
    {
        QTest::addColumn<bool>("startPlaying");
        QTest::addColumn<bool>("hideWindow");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("masked");
        // Each letter of the steps is one action taken while hidden: s stops the player and masks,
        // p plays and unmasks. Only the last letter decides the result, so "sp" ends with the
        // picture and "ps" with the mask.
        QTest::newRow("stopped while out of the layout") << true << false << "s" << true;
        QTest::newRow("played while out of the layout") << false << false << "p" << false;
        QTest::newRow("stopped and played again") << true << false << "sp" << false;
        QTest::newRow("played and stopped again") << false << false << "ps" << true;
        QTest::newRow("stopped while the window is hidden") << true << true << "s" << true;
        QTest::newRow("played while the window is hidden") << false << true << "p" << false;
    }
    // A tile out of the layout (or in a hidden window) that is stopped or played shows, once
    // shown, the mask or the picture as a shown tile would have; the tile reports the state
    // meanwhile.
    void HiddenTileMaskFollowsWhenShown()
    {
        QFETCH(bool, startPlaying);
        QFETCH(bool, hideWindow);
        QFETCH(QString, steps);
        QFETCH(bool, masked);
        TileFixture f;
        QWidget* mask = f.view->GetMaskWidget();
        // The player's state is set before the mask, since a request to unmask is ignored while
        // the player is stopped.
        f.player.SetState(startPlaying ? 1 : 0);
        f.view->SlotSetVideoMask(!startPlaying);
        QCOMPARE(mask->isVisible(), !startPlaying);
        if (hideWindow)
            f.owner->hide();
        else
            f.view->hide();
        for (QChar step : steps) {
            const bool stop = step == QLatin1Char('s');
            f.player.SetState(stop ? 0 : 1);
            f.view->SlotSetVideoMask(stop);
            // The mask widget can't be asked here: Qt reports a child of a hidden widget as not
            // visible, whatever its own state. The tile therefore has to keep the answer itself.
            QCOMPARE(f.view->IsMasked(), stop);
        }
        if (hideWindow)
            f.owner->show();
        else
            f.view->show();
        QCOMPARE(mask->isVisible(), masked);
        QCOMPARE(f.view->IsMasked(), masked);
        // The mask stays over the picture's layers when it covers it.
        if (masked)
            QCOMPARE(f.view->children().last(), static_cast<QObject*>(mask));
    }

    void TimeTextOnlyForCameras_data()
    {
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QString>("shown");
        QTest::newRow("camera") << 0 << "12:34:56";
        QTest::newRow("e-map") << 1 << "";
        QTest::newRow("unset") << -1 << "";
    }
    void TimeTextOnlyForCameras()
    {
        QFETCH(int, itemType);
        QFETCH(QString, shown);
        TileFixture f;
        f.view->SetItemType(itemType);
        f.view->SetTimeText(QStringLiteral("12:34:56"));
        QCOMPARE(f.view->GetTimeText(), shown);
    }

    // Hidden tiles keep their time text off the label until they are shown: a shown tile's
    // label must carry the text set while it was hidden, and then follow each change.
    void TimeTextReachesLabelWhenShown()
    {
        TileFixture f;
        f.view->SetItemType(0);
        auto* label = f.view->findChild<QLabel*>(QStringLiteral("ViewInfoBarRightText"));
        QVERIFY(label);
        f.view->hide();
        f.view->SetTimeText(QStringLiteral("12:34:56"));
        QCOMPARE(f.view->GetTimeText(), QStringLiteral("12:34:56"));
        f.view->show();
        QCOMPARE(label->text(), QStringLiteral("12:34:56"));
        f.view->SetTimeText(QStringLiteral("12:34:57"));
        QCOMPARE(label->text(), QStringLiteral("12:34:57"));
        f.view->hide();
        // An empty text set while hidden is a change like any other. If it were taken as nothing
        // to apply, the label would go on showing 12:34:57.
        f.view->SetTimeText(QString());
        f.view->show();
        QCOMPARE(label->text(), QString());
    }

    // Tiles share the widths of their time texts; a label in another font must still get the
    // width of the text in its own font, and two tiles in different fonts must not mix them.
    void TimeLabelWidthFollowsItsFont()
    {
        TileFixture f;
        TileFixture other;
        f.view->SetItemType(0);
        other.view->SetItemType(0);
        auto* label = f.view->findChild<QLabel*>(QStringLiteral("ViewInfoBarRightText"));
        auto* otherLabel = other.view->findChild<QLabel*>(QStringLiteral("ViewInfoBarRightText"));
        QVERIFY(label && otherLabel);
        const QString text = QStringLiteral("08:25:00");
        f.view->SetTimeText(text);
        QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(text));

        QFont larger = otherLabel->font();
        // pixelSize() is -1 for a font sized in points, and tripling that would give an invalid
        // size, so such a font gets 40 pixels instead.
        larger.setPixelSize(larger.pixelSize() > 0 ? larger.pixelSize() * 3 : 40);
        otherLabel->setFont(larger);
        other.view->SetTimeText(text);
        // Makes sure the two fonts really give different widths; otherwise the next check would
        // pass even with a width taken from the other tile.
        QVERIFY(otherLabel->fontMetrics().horizontalAdvance(text) > label->width());
        QCOMPARE(otherLabel->width(), otherLabel->fontMetrics().horizontalAdvance(text));
        // Back in the first tile, after the other font was measured.
        f.view->SetTimeText(QStringLiteral("08:25:01"));
        f.view->SetTimeText(text);
        QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(text));
    }

    void TitleTooltipNamesTheLocation()
    {
        TileFixture f;
        f.view->SetTitle(QStringLiteral("Gate"), QString());
        QCOMPARE(f.view->GetInfoBar()->toolTip(), QString());
        QCOMPARE(f.view->GetCamName(), QStringLiteral("Gate"));
        f.view->SetTitle(QStringLiteral("Gate"), QStringLiteral("Rec 2"));
        QCOMPARE(f.view->GetInfoBar()->toolTip(), QStringLiteral("Gate [Rec 2]"));
    }

    void GeometryFollowsTheInfoFlag()
    {
        TileFixture f;
        // The info bar takes the top 21 pixels and the video the rest: 240 - 21 = 219. With the
        // bar off the video starts at 0 and gets all 240.
        QCOMPARE(f.player.DisplayRect, QRect(0, 21, 320, 219));
        QCOMPARE(f.view->GetInfoBar()->geometry(), QRect(0, 0, 320, 21));
        f.view->SetShowInfo(false);
        QCOMPARE(f.player.DisplayRect, QRect(0, 0, 320, 240));
        QVERIFY(f.view->GetInfoBar()->isHidden());
        f.view->resize(200, 100);
        QCOMPARE(f.view->GetDisplayRect(), QRect(0, 0, 200, 100));
    }

    void FixedRatioCentresTheVideo()
    {
        TileFixture f;
        MediaInfo info;
        info.ResoW = 1920;
        info.ResoH = 1080;
        f.view->SetMediaInfo(info);
        // Without the info bar the whole 320 by 240 is free. A 1920 by 1080 picture 320 wide is
        // 320 * 1080 / 1920 = 180 high, which leaves 30 above and below and puts the centre near
        // 120. The checks allow one pixel for rounding.
        f.view->SetShowInfo(false);
        f.view->SlotSetFixedAspectRatio(true);
        const QRect shown = f.view->GetDisplayRect();
        QCOMPARE(shown.width(), 320);
        QVERIFY(qAbs(shown.height() - 180) <= 1);
        QVERIFY(qAbs(shown.center().y() - 120) <= 1);
    }

    void LoadingShowsTheSpinner()
    {
        TileFixture f;
        QVERIFY(!f.view->IsLoading());
        f.view->SetLoading(true);
        QVERIFY(f.view->IsLoading());
        f.view->SetLoading(false);
        QVERIFY(!f.view->IsLoading());
    }

    void NeutralEnhancementKeepsNoCopy()
    {
        TileFixture f;
        auto picture = MakePicture(100);
        // The result is 1 for a picture that may be shown and 0 for a null one. With all four
        // values at 0 the bytes must come through unchanged.
        QCOMPARE(f.view->ProcessPicture(picture.get()), 1);
        QCOMPARE(int(picture->m_pBuffer[0]), 100);
        // Nothing was kept, so a slider moved while paused redraws nothing.
        f.view->SlotSetBrightness(3);
        QCOMPARE(f.player.Shown, 0);
        QCOMPARE(f.view->ProcessPicture(nullptr), 0);
    }

    void SlidersRedrawThePausedPicture()
    {
        TileFixture f;
        // No picture has been processed yet, so the value is stored but there is nothing to
        // redraw.
        f.view->SlotSetBrightness(2);
        QCOMPARE(f.player.Shown, 0);
        auto picture = MakePicture(100);
        QCOMPARE(f.view->ProcessPicture(picture.get()), 1);
        const int once = picture->m_pBuffer[0];
        QVERIFY(once > 100);
        // The redraw starts from the kept raw copy, not from the adjusted picture.
        f.view->SlotSetBrightness(2);
        QCOMPARE(f.player.Shown, 1);
        QCOMPARE(f.player.ShownFirstByte, once);
        // Going back to 0 must give exactly the original 100, which is possible only from the raw
        // copy, as an adjusted byte can't be relied on to turn back.
        f.view->SlotSetBrightness(0);
        QCOMPARE(f.player.ShownFirstByte, 100);
        // Stop drops the kept picture, so the last slider move redraws nothing and the count stays
        // at 2.
        f.view->Stop();
        f.view->SlotSetBrightness(4);
        QCOMPARE(f.player.Shown, 2);
    }

    void EnhancementSurvivesPlayUntilReset()
    {
        TileFixture f;
        f.view->SlotSetContrast(-3);
        f.view->SlotSetSharpness(5);
        f.view->Play(3);
        f.view->Stop();
        // GetEnhanceValue counts brightness as 0, contrast as 1, saturation as 2 and sharpness as
        // 3.
        QCOMPARE(f.view->GetEnhanceValue(1), -3);
        QCOMPARE(f.view->GetEnhanceValue(3), 5);
        f.view->ResetImgEnhance();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.view->GetEnhanceValue(i), 0);
    }

    void TwoEnhancementPagesDriveOneTile()
    {
        TileFixture f;
        f.view->SetTitle(QStringLiteral("Lobby"), QString());
        f.view->SlotSetSaturation(2);
        f.view->SlotOpenImgEnhancePage();
        // QPointer turns null when its page is deleted, which lets the test see that closing one
        // page destroys that page and not the other.
        QPointer<TimelineImgEnhanceWidget> first = f.view->GetImgEnhancePage();
        f.view->SlotOpenImgEnhancePage();
        QPointer<TimelineImgEnhanceWidget> second = f.view->GetImgEnhancePage();
        QVERIFY(first && second && first != second);
        QCOMPARE(second->GetTitleLabel()->text(), QStringLiteral("Image Enhancement"));
        QCOMPARE(second->size(), QSize(350, 408));
        // The title's text starts where the sliders' column does, not at the window's edge.
        auto* panel = second->findChild<ImageEnhancePanel*>();
        QVERIFY(panel);
        QLabel* title = second->GetTitleLabel();
        // The layout may not have run yet, so the positions are compared only once both widgets
        // have a width.
        QTRY_VERIFY(title->width() > 0 && panel->width() > 0);
        QCOMPARE(title->mapTo(second.data(), title->contentsRect().topLeft()).x(),
                 panel->mapTo(second.data(), panel->contentsRect().topLeft()).x() +
                     panel->layout()->contentsMargins().left());
        // One change comes from each page and both must reach the same tile. The saturation of 2
        // was set before the pages opened, so neither opening them nor the other sliders may
        // overwrite it.
        emit first->SigBrightnessChanged(4);
        emit second->SigSharpnessChanged(-1);
        QCOMPARE(f.view->GetEnhanceValue(0), 4);
        QCOMPARE(f.view->GetEnhanceValue(3), -1);
        QCOMPARE(f.view->GetEnhanceValue(2), 2);
        second->SlotClose();
        // The page is deleted through the event loop after closing, hence the wait.
        QTRY_VERIFY(!second);
        QVERIFY(first);
        delete first.data();
    }

    void ControllerKeepsPositionsInsideItsList()
    {
        TimelineViewController controller;
        const RecordingSectionList sections{RecordingSection(), RecordingSection(), RecordingSection()};
        // The two numbers are the positions of the current and the next section in the list.
        controller.SetSections(sections, 1, 2);
        QVERIFY(controller.HasCurrentSection());
        QCOMPARE(controller.GetNextIndex(), 2);
        // Positions 1 and 2 lie outside a list of one section, so both are dropped instead of
        // being kept as indexes past its end.
        controller.SetSections({RecordingSection()}, 1, 2);
        QVERIFY(!controller.HasCurrentSection());
        QVERIFY(!controller.HasNextSection());
        // Valid positions and an event are set first, so that the checks after ClearSections show
        // it emptied them and not that they were empty before.
        controller.SetSections(sections, 0, 1);
        controller.SetEvents({EventSlotRun{10, 1}});
        controller.ClearSections();
        QVERIFY(controller.GetSections().isEmpty());
        QVERIFY(controller.GetEvents().isEmpty());
        QVERIFY(!controller.HasCurrentSection());
        QVERIFY(!controller.HasNextSection());
        QVERIFY(!controller.HasCamera());
    }

    void ControllerAppliesDisplayFlags()
    {
        TileFixture f;
        // Declared after the fixture, so the controller is destroyed before the tile it points to.
        TimelineViewController controller;
        controller.SetView(f.view);
        controller.SlotShowInfo(false);
        QVERIFY(!controller.IsShowInfo());
        QVERIFY(!f.view->IsShowInfo());
        controller.SlotSetFixedAspectRatio(true);
        QVERIFY(f.view->IsFixedAspectRatio());
        MediaInfo info;
        info.CamId = 7;
        f.view->SetMediaInfo(info);
        // Resetting puts empty media info in the tile: the camera id goes from 7 back to 0.
        controller.ResetView();
        QCOMPARE(f.view->GetMediaInfo().CamId, 0);
    }
};

// The class is defined only in this source file, so this function is how a test runner gets an
// instance. The object has no parent, and the caller becomes its owner.
QObject* NewTestTimelineView()
{
    return new TestTimelineView;
}
#include "TestTimelineView.moc"
