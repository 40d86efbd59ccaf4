// The OSD button bar and status icon row: which buttons a stream description and the
// user's rights allow, how they page, the parent/child panels, mute, microphone, and
// how the icons pack right to left.
#include "UlvoTestRunner.h"
#include "OsdTestSupport.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdDefaultProcessor.h"
#include "gui/OsdPanel/UlvoOsdIconPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {
// Read by the status hook at call time, so a test sets it before building its Bar; init puts it
// back to 0.
int g_CamStatus = 0;
int FakeCamStatus(int, int)
{
    return g_CamStatus;
}

// Replaces the global user info with two entries. The second is a mask of refused rights: a set
// bit takes a right away, so 0 refuses nothing and 1 << 2 costs a manager button 0.
void SetUser(int userPriv, qint64 deniedAdvanced)
{
    QVariantMap info;
    info.insert(QStringLiteral("userPriv"), userPriv);
    info.insert(QStringLiteral("inaAdvancedPriv"), deniedAdvanced);
    GlobalStore::GetTqInfo()->SetInfo(info);
}

// Not in numeric order: 51 follows 2, and 30 comes before 28. Types 8, 9 and 31 to 38 are left
// out, yet availability expects 31, 32 and 34 to be available, so IsAvailable does not depend on
// this list.
const QList<int> LIVE_TYPES{0,  1,  2,  51, 3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                            22, 23, 24, 25, 26, 27, 30, 28, 29, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};

// An overlay bound to a tile with the given description; its own bar is the one under test.
struct Bar
{
    // The description is in the tile before ConfigOsdPanel binds it. The rectangle is set before a
    // test looks at the bar, because size class and page size follow from it.
    Bar(const QList<int>& types, const sMediaInfo& info, QSize size = QSize(1200, 600), QList<int> sliders = {0, 1})
    {
        tile.info = info;
        tile.resize(size);
        osd = new UlvoOsdPanel(&tile, types, sliders, true);
        osd->ConfigOsdPanel(&tile, 126);
        osd->SetEnabled(true, true);
        osd->SetOsdRect(QRect(QPoint(0, 0), size));
        bar = osd->GetButtonPanel();
        tile.show();
    }
    // A type with no button counts as not shown. isHidden looks at the button's own flag and not
    // at its parents, so the answer holds while the bar itself is hidden.
    bool Shown(int type) const { return bar->FindButton(type) && !bar->FindButton(type)->isHidden(); }
    // Walks the type numbers, so the result is in numeric order whatever the order on screen.
    // Child buttons are skipped; page arrows and the split are not, and paging removes them before
    // it counts.
    QList<int> ShownBarButtons() const
    {
        QList<int> shown;
        for (int type = 0; type <= OSD_BTN_PREV_PAGE; ++type) {
            if (!IsOsdChildType(type) && Shown(type))
                shown << type;
        }
        return shown;
    }
    FakeTile tile;
    UlvoOsdPanel* osd;
    UlvoOsdButtonPanel* bar;
};
} // namespace

class TestOsdBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SetOsdCamStatusHook(FakeCamStatus); }
    // QtTest runs this before each test and each data row, so a viewer or a refused right from one
    // row cannot reach the next through the global store.
    void init()
    {
        g_CamStatus = 0;
        SetUser(1, 0);
    }

    // In the rows that list it, 51 goes with its neighbours: available where 0, 1 or 2 is,
    // unavailable for the viewer who has neither 0 nor 1.
    void availability_data()
    {
        QTest::addColumn<int>("userPriv");
        QTest::addColumn<qint64>("denied");
        QTest::addColumn<int>("videoType");
        QTest::addColumn<int>("ptzCap");
        QTest::addColumn<int>("camStatus");
        QTest::addColumn<bool>("instPlaybackForViewer");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("hidden");
        const QList<int> plain{0, 1, 51, 17, 18, 19, 23, 31, 32, 34, 39};
        QTest::newRow("admin, plain camera") << 1 << qint64(0) << 0 << 0 << 0 << false << plain
                                             << QList<int>{2, 3, 4, 5, 10, 11, 14, 22, 24, 27, 33, 44, 47, 50};
        QTest::newRow("PTZ capabilities") << 1 << qint64(0) << 0 << (8 | 4 | 16 | 128 | 32) << 0 << false
                                          << QList<int>{4, 5, 10, 24, 27} << QList<int>{};
        QTest::newRow("status 7: no instant playback")
            << 1 << qint64(0) << 0 << 0 << 7 << false << QList<int>{1, 51} << QList<int>{0};
        QTest::newRow("other status keeps instant playback")
            << 1 << qint64(0) << 0 << 0 << 6 << false << QList<int>{0} << QList<int>{};
        QTest::newRow("manager without instant playback right")
            << 2 << qint64(1 << 2) << 0 << 0 << 0 << false << QList<int>{1} << QList<int>{0};
        // For a viewer button 0 hangs on blEnableInstPlayback; the admin row has that flag false
        // and still gets 0.
        QTest::newRow("viewer: no edit, playback by flag")
            << 4 << qint64(0) << 0 << 0 << 0 << true << QList<int>{0, 51} << QList<int>{1, 2};
        QTest::newRow("viewer without the flag")
            << 4 << qint64(0) << 0 << 0 << 0 << false << QList<int>{} << QList<int>{0, 1, 51};
        QTest::newRow("snapshot and recording rights refused")
            << 1 << qint64((1 << 1) | (1 << 0)) << 0 << 0 << 0 << false << QList<int>{18} << QList<int>{17, 23};
        // Video type 4 withdraws the plain set except 51, even from an admin, and brings in 2.
        // Capability 8 still yields button 4.
        QTest::newRow("e-map") << 1 << qint64(0) << 4 << 8 << 0 << false << QList<int>{2, 51, 4}
                               << QList<int>{0, 1, 17, 18, 19, 23, 31, 32, 34, 39};
    }
    void availability()
    {
        QFETCH(int, userPriv);
        QFETCH(qint64, denied);
        QFETCH(int, videoType);
        QFETCH(int, ptzCap);
        QFETCH(int, camStatus);
        QFETCH(bool, instPlaybackForViewer);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, hidden);
        SetUser(userPriv, denied);
        g_CamStatus = camStatus;
        sMediaInfo info;
        info.VideoType = videoType;
        info.PtzCap = ptzCap;
        info.blEnableInstPlayback = instPlaybackForViewer;
        Bar b(LIVE_TYPES, info);
        for (int type : shown)
            QVERIFY2(b.bar->IsAvailable(type), qPrintable(QString::number(type)));
        for (int type : hidden)
            QVERIFY2(!b.bar->IsAvailable(type), qPrintable(QString::number(type)));
    }

    void paging_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("nextClicks");
        QTest::addColumn<int>("shownCount");
        QTest::addColumn<bool>("prev");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("split");
        // Traced with the formula at paging: 146 / 29 is 5, less 1 is 4 per page, so seven buttons
        // split into 4 and 3. At 400, 396 / 29 is 13, so 12 would fit and no arrows are needed.
        QTest::newRow("150 px: page 0 shows 4") << 150 << 0 << 4 << false << true << true;
        QTest::newRow("150 px: page 1 shows the other 3") << 150 << 1 << 3 << true << false << true;
        QTest::newRow("all fit") << 400 << 0 << 7 << false << false << false;
        // 36 / 29 is 1, less 1 is 0: no button fits, yet next and the split stay up.
        QTest::newRow("too narrow for one") << 40 << 0 << 0 << false << true << true;
    }
    // Seven available buttons in the small size class; n = (W - 4) / 29 - 1 per page.
    void paging()
    {
        QFETCH(int, width);
        QFETCH(int, nextClicks);
        QFETCH(int, shownCount);
        QFETCH(bool, prev);
        QFETCH(bool, next);
        QFETCH(bool, split);
        sMediaInfo info;
        // These bits make 4, 5, 10, 24 and 27 available; 18 and 19 need none of them, which gives
        // the seven.
        info.PtzCap = 8 | 4 | 16 | 128 | 32;
        Bar b({4, 5, 10, 24, 27, 18, 19}, info, QSize(width, 200));
        QCOMPARE(b.bar->GetSizeClass(), 0);
        QCOMPARE(b.bar->width(), width);
        for (int i = 0; i < nextClicks; ++i)
            b.bar->FindButton(OSD_BTN_NEXT_PAGE)->click();
        QList<int> shown = b.ShownBarButtons();
        shown.removeAll(OSD_BTN_PAGE_SPLIT);
        shown.removeAll(OSD_BTN_NEXT_PAGE);
        shown.removeAll(OSD_BTN_PREV_PAGE);
        QCOMPARE(shown.size(), shownCount);
        QCOMPARE(b.Shown(OSD_BTN_PREV_PAGE), prev);
        QCOMPARE(b.Shown(OSD_BTN_NEXT_PAGE), next);
        QCOMPARE(b.Shown(OSD_BTN_PAGE_SPLIT), split);
    }
    // With three pages the middle page keeps the arrows it had: forward shows only next,
    // back from the last page shows only previous.
    void middlePageKeepsArrows()
    {
        sMediaInfo info;
        info.PtzCap = 8 | 4 | 16 | 128 | 32;
        // Ten buttons at two per page give five pages, 0 to 4: (92 - 4) / 29 is 3, less 1 is 2.
        Bar b({4, 5, 10, 24, 27, 18, 19, 31, 32, 34}, info, QSize(92, 200));
        QCOMPARE(UlvoOsdButtonPanel::ButtonsPerPage(92, 0), 2);
        QPushButton* next = b.bar->FindButton(OSD_BTN_NEXT_PAGE);
        QPushButton* prev = b.bar->FindButton(OSD_BTN_PREV_PAGE);
        next->click();
        // Page 1 has a page on either side, yet previous stays hidden as it was on page 0.
        QVERIFY(!next->isHidden());
        QVERIFY(prev->isHidden());
        next->click();
        next->click();
        next->click();
        QCOMPARE(b.bar->GetPageIndex(), 4);
        QVERIFY(next->isHidden());
        prev->click();
        // Now on page 3, with page 4 still ahead; next stays hidden as it was on the last page.
        QVERIFY(next->isHidden());
        QVERIFY(!prev->isHidden());
    }
    // 300 x 200 misses both limits for the large class and 640 x 480 meets them. Type 51 is as
    // tall as the panel, 28 or 40, and 2 wide in both.
    void sizeClassSetsButtonSizes()
    {
        Bar small({17, 51}, sMediaInfo(), QSize(300, 200));
        QCOMPARE(small.bar->FindButton(17)->size(), QSize(24, 24));
        QCOMPARE(small.bar->FindButton(51)->size(), QSize(2, 28));
        QCOMPARE(small.bar->GetPanelHeight(), 28);
        Bar large({17, 51}, sMediaInfo(), QSize(640, 480));
        QCOMPARE(large.bar->FindButton(17)->size(), QSize(32, 32));
        QCOMPARE(large.bar->FindButton(51)->size(), QSize(2, 40));
        QCOMPARE(large.bar->GetPanelHeight(), 40);
        QCOMPARE(large.bar->height(), 40);
    }

    // Capability bits pick the children: 4 gives 6 and 7, 64 gives 30, 32 gives 28 and 29. The
    // expected lists are in numeric order because the test scans by type number.
    void childPanels_data()
    {
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("ptzCap");
        QTest::addColumn<bool>("thirdStream");
        QTest::addColumn<QList<int>>("children");
        QTest::newRow("zoom") << 5 << 4 << false << QList<int>{6, 7};
        QTest::newRow("focus with auto focus only") << 27 << 64 << false << QList<int>{30};
        QTest::newRow("focus near/far only") << 27 << 32 << false << QList<int>{28, 29};
        QTest::newRow("stream without third") << 39 << 0 << false << QList<int>{40, 41, 42};
        QTest::newRow("stream with third") << 39 << 0 << true << QList<int>{40, 41, 42, 43};
    }
    void childPanels()
    {
        QFETCH(int, parent);
        QFETCH(int, ptzCap);
        QFETCH(bool, thirdStream);
        QFETCH(QList<int>, children);
        sMediaInfo info;
        info.PtzCap = ptzCap;
        info.StmInfo.blThirdStream = thirdStream;
        Bar b(LIVE_TYPES, info);
        // Connected before the click so that the opening and the closing are both counted, which
        // makes the 2 at the end.
        QSignalSpy childVisible(b.bar, &UlvoOsdButtonPanel::SigSetChildBtnPanelVisible);
        b.bar->ShowPanel();
        b.bar->FindButton(parent)->click();
        QVERIFY(b.bar->IsChildPanelVisible());
        QList<int> shown;
        for (int type = 0; type <= OSD_BTN_PREV_PAGE; ++type) {
            if (IsOsdChildType(type) && !b.bar->FindButton(type)->isHidden())
                shown << type;
        }
        QCOMPARE(shown, children);
        // The open panel holds the control right; a click elsewhere closes it and gives it back.
        QCOMPARE(b.osd->GetCurrentHolder(), static_cast<UlvoOsdProcessorBase*>(b.osd->GetDefaultProcessor()));
        b.bar->FindButton(OSD_BTN_PAUSE)->click();
        QVERIFY(!b.bar->IsChildPanelVisible());
        QVERIFY(!b.bar->IsBtnChecked(parent));
        QCOMPARE(childVisible.count(), 2);
    }

    // With type 3 there is no child panel and no checked state to carry, so a click sends
    // SigAutoPan with true.
    void autoPanType3IsPlainButton()
    {
        sMediaInfo info;
        info.PtzAutoPanType = 3;
        Bar b(LIVE_TYPES, info);
        QSignalSpy autoPan(b.bar, &UlvoOsdButtonPanel::SigAutoPan);
        QVERIFY(!b.bar->FindButton(OSD_BTN_AUTO_PAN)->isCheckable());
        b.bar->FindButton(OSD_BTN_AUTO_PAN)->click();
        QCOMPARE(autoPan.count(), 1);
        QCOMPARE(autoPan.at(0).at(0).toBool(), true);
        QVERIFY(!b.bar->IsChildPanelVisible());
    }

    void pressButtonsReportDownAndUp()
    {
        sMediaInfo info;
        info.PtzCap = 4;
        Bar b(LIVE_TYPES, info);
        QSignalSpy zoom(b.bar, &UlvoOsdButtonPanel::SigZoom);
        QSignalSpy osdZoom(b.osd, &UlvoOsdPanel::SigPtzZoomRequest);
        b.bar->FindButton(OSD_BTN_ZOOM)->click();
        QPushButton* in = b.bar->FindButton(OSD_BTN_ZOOM_IN);
        QTest::mousePress(in, Qt::LeftButton);
        QTest::mouseRelease(in, Qt::LeftButton);
        QCOMPARE(zoom.count(), 2);
        // The first argument is the direction, true for in; the second is true on press and false
        // on release. The overlay passes both on as SigPtzZoomRequest, so a receiver can tell when
        // the button is let go.
        QCOMPARE(zoom.at(0), (QList<QVariant>{true, true}));
        QCOMPARE(zoom.at(1), (QList<QVariant>{true, false}));
        QCOMPARE(osdZoom.count(), 2);
    }

    // Volume swaps with the muted button and back; the overlay hears the audio switch.
    void muteSwapsButtons()
    {
        Bar b(LIVE_TYPES, sMediaInfo());
        b.bar->SetAudioState(true, false, 40);
        QVERIFY(b.Shown(OSD_BTN_VOLUME));
        QVERIFY(!b.Shown(OSD_BTN_VOLUME_OFF));
        QCOMPARE(b.bar->FindSlider(UlvoOsdButtonPanel::SLIDER_VOLUME)->value(), 40);
        QSignalSpy audio(b.osd, &UlvoOsdPanel::SigEnableAudio);
        b.bar->FindButton(OSD_BTN_VOLUME)->click();
        QVERIFY(!b.Shown(OSD_BTN_VOLUME));
        QVERIFY(b.Shown(OSD_BTN_VOLUME_OFF));
        b.bar->FindButton(OSD_BTN_VOLUME_OFF)->click();
        QVERIFY(b.Shown(OSD_BTN_VOLUME));
        QVERIFY(b.bar->GetVolumeHolder()->isVisibleTo(b.osd));
        QCOMPARE(audio.count(), 2);
        QCOMPARE(audio.at(0).at(0).toBool(), false);
        QCOMPARE(audio.at(1).at(0).toBool(), true);
        QSignalSpy volume(b.osd, &UlvoOsdPanel::SigVolumeChanged);
        // QSlider signals when its value really changes; moving to 70 does so once, and the
        // overlay also writes the new value to the media info.
        b.bar->FindSlider(UlvoOsdButtonPanel::SLIDER_VOLUME)->setValue(70);
        QCOMPARE(volume.count(), 1);
        QCOMPARE(b.osd->GetMediaInfo()->Volume, 70);
    }

    // During two-way audio the bar and its meter stay up.
    void microphoneKeepsBar()
    {
        sMediaInfo info;
        info.blAudioOut = true;
        Bar b(LIVE_TYPES, info);
        b.bar->ShowPanel();
        QSignalSpy mic(b.bar, &UlvoOsdButtonPanel::SigMicrophone);
        b.bar->FindButton(OSD_BTN_MICROPHONE)->click();
        QCOMPARE(mic.count(), 1);
        QVERIFY(b.bar->GetMicHolder()->isVisibleTo(b.osd));
        // HidePanel has no effect while the microphone is on. The second microphone click ends
        // that, and the next HidePanel works.
        b.bar->HidePanel();
        QVERIFY(!b.bar->GetPanelWidget()->isHidden());
        QVERIFY(b.bar->GetMicHolder()->isVisibleTo(b.osd));
        b.bar->FindButton(OSD_BTN_MICROPHONE)->click();
        b.bar->HidePanel();
        QVERIFY(b.bar->GetPanelWidget()->isHidden());
    }

    // 6 and 7 are children of the zoom button, so the bar has nothing of its own to show and
    // ShowPanel leaves it hidden.
    void barWithoutBarButtonsNeverShows()
    {
        Bar b({6, 7}, sMediaInfo());
        b.bar->ShowPanel();
        QVERIFY(b.bar->GetPanelWidget()->isHidden());
    }

    // Absolute position through the bar hands the locked right to the abs processor; a
    // right release on the picture switches it off again.
    void absButtonDrivesProcessor()
    {
        sMediaInfo info;
        info.PtzCap = 16;
        Bar b(LIVE_TYPES, info);
        // No SetProcessor call is made, so this runs against the overlay's own abs processor,
        // unlike the fakes in TestGuiOsd.
        b.bar->FindButton(OSD_BTN_ABS_POS)->click();
        UlvoOsdProcessorBase* abs = b.osd->GetProcessor(UlvoOsdPanel::PROC_ABS);
        QCOMPARE(b.osd->GetCurrentHolder(), abs);
        QVERIFY(abs->IsLocked());
        // Just a release is sent, with no press before it: the release alone switches the mode
        // off.
        QTest::mouseRelease(b.osd->GetMouseArea(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!b.bar->IsBtnChecked(OSD_BTN_ABS_POS));
        QVERIFY(b.osd->GetCurrentHolder() != abs);
    }

    // Reset is not the same as all unchecked: the transaction button ends checked although nobody
    // clicked it, while pause loses its check.
    void resetChecksTransactions()
    {
        Bar b({3, 19}, sMediaInfo());
        b.bar->FindButton(OSD_BTN_PAUSE)->setChecked(true);
        b.bar->ResetPanel();
        QVERIFY(b.bar->IsBtnChecked(OSD_BTN_TRANSACTION));
        QVERIFY(!b.bar->IsBtnChecked(OSD_BTN_PAUSE));
    }

    void iconPacking_data()
    {
        QTest::addColumn<QList<int>>("visible");
        QTest::addColumn<bool>("reserve");
        QTest::addColumn<int>("large");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<int>>("xs");
        // In a 200 wide row the small step is 24, counted from the right: 200 - 24 = 176, then
        // 152, then 128. The large step is 32, giving 168 and 136.
        QTest::newRow("pause alone at the right") << QList<int>{0} << false << 0 << QList<int>{0} << QList<int>{176};
        QTest::newRow("hw next to pause") << QList<int>{0, 4} << false << 0 << QList<int>{0, 4} << QList<int>{176, 152};
        // The gap is a slot of type -1 taking one step, which moves 4 from 152 to 128. Here
        // reserve is set, 4 is shown and 2 is not; the two rows below each break one of the last
        // two conditions and get no gap.
        QTest::newRow("reserved gap before hw")
            << QList<int>{0, 4} << true << 0 << QList<int>{0, -1, 4} << QList<int>{176, 152, 128};
        QTest::newRow("no gap when analytics shows")
            << QList<int>{2, 4} << true << 0 << QList<int>{2, 4} << QList<int>{176, 152};
        QTest::newRow("no gap without joystick or hw")
            << QList<int>{0} << true << 0 << QList<int>{0} << QList<int>{176};
        QTest::newRow("large steps") << QList<int>{1, 3} << false << 1 << QList<int>{1, 3} << QList<int>{168, 136};
    }
    void iconPacking()
    {
        QFETCH(QList<int>, visible);
        QFETCH(bool, reserve);
        QFETCH(int, large);
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, xs);
        QMap<int, bool> map;
        for (int type = 0; type < 5; ++type)
            map.insert(type, visible.contains(type));
        QList<int> gotTypes, gotXs;
        for (const OsdIconSlot& slot : LayOutOsdIcons(map, reserve, large, 200)) {
            gotTypes << slot.type;
            gotXs << slot.rect.x();
        }
        QCOMPARE(gotTypes, types);
        QCOMPARE(gotXs, xs);
    }

    // The row paints at the top right of the overlay, only for tiles that use it.
    void iconRowPixels()
    {
        FakeTile tile;
        tile.resize(300, 200);
        auto* osd = new UlvoOsdPanel(&tile, {}, {}, true);
        // Mask 32 brings the icon row in; the closing part rebinds the same tile with mask 2, and
        // then SetIconVisible no longer shows it.
        osd->ConfigOsdPanel(&tile, 32);
        osd->SetOsdRect(QRect(0, 0, 300, 200));
        osd->SetIconVisible(UlvoOsdPanel::ICON_PAUSE, true);
        UlvoOsdIconPanel* row = osd->GetIconPanel();
        QCOMPARE(row->geometry(), QRect(0, 10, 291, 24));
        QImage image(row->size(), QImage::Format_ARGB32);
        // A new QImage has undefined content, so it is cleared first; rendering with DrawChildren
        // and no window background then keeps unpainted pixels transparent for the alpha check.
        image.fill(Qt::transparent);
        row->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The pause icon's bars are white on a dark tile; left of it the row stays clear.
        const int x0 = row->width() - 24;
        // x0 is 291 - 24 = 267, the left edge of the one small icon; 262 lies outside it and 275
        // in a bar, at half of the 24 height.
        QCOMPARE(qAlpha(image.pixel(x0 - 5, 12)), 0);
        QVERIFY(qAlpha(image.pixel(x0 + 8, 12)) > 200);
        QVERIFY(qRed(image.pixel(x0 + 8, 12)) > 200);

        osd->ConfigOsdPanel(&tile, 2);
        osd->SetIconVisible(UlvoOsdPanel::ICON_PAUSE, true);
        QVERIFY(row->isHidden());
    }
};

int RunBarTests(int argc, char** argv)
{
    TestOsdBar test;
    return RunTestObject(&test, argc, argv);
}

#include "TestOsdBar.moc"
