// The OSD overlay: who holds the control right after enables, requests and give-backs,
// where pointer input goes, and how binding and size shape the overlay.
#include "UlvoTestRunner.h"
#include "gui/OsdPanel/UlvoOsdBar.h"
#include "gui/OsdPanel/UlvoOsdDefaultProcessor.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdPlayer.h"
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"
#include "OsdTestSupport.h"
#include <QMessageBox>
#include <QSet>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {
// Keeps the type of each event it is handed and does nothing else with it, so the list shows where
// the overlay sent the input. ptzCap stays -1 until SetPtzSettings is called.
class FakeProcessor : public UlvoOsdProcessorBase
{
public:
    FakeProcessor(UlvoOsdPanel* owner, const QString& name, int priority) : UlvoOsdProcessorBase(owner, name)
    {
        SetPriority(priority);
    }
    void HandleEvent(QEvent* event) override { events << event->type(); }
    void SetPtzSettings(const sMediaInfo& info) override { ptzCap = info.PtzCap; }
    QList<QEvent::Type> events;
    int ptzCap = -1;

protected:
    void OnGainControl() override {}
    void OnLoseControl() override {}
};

// Holds button state in plain fields and sends no signals. A test that wants the default processor
// told of an opened child panel must call its slot itself.
class FakeBar : public QWidget, public UlvoOsdBar
{
public:
    explicit FakeBar(QWidget* parent) : QWidget(parent), UlvoOsdBar(QStringLiteral("Btn")) {}
    QWidget* GetBarWidget() override { return this; }
    // Before the first SetBtnSize sizeClass is -1, which counts as true, so the height reads 40
    // until the small class 0 is set.
    int GetPanelHeight() override { return sizeClass ? 40 : 30; }
    void SetBtnSize(int size) override { sizeClass = size; }
    bool IsChildPanelVisible() override { return childOpen; }
    bool HasButton(int type) override { return type == UlvoOsdPanel::BTN_ABS_POS; }
    bool IsBtnChecked(int type) override
    {
        return type == UlvoOsdPanel::BTN_ABS_POS ? absChecked : checkedButtons.contains(type);
    }
    // For the absolute-position button a silent change leaves absChecked as it was; the other
    // types are recorded either way.
    void SetBtnChecked(int type, bool checked, bool silent) override
    {
        if (type == UlvoOsdPanel::BTN_ABS_POS) {
            if (!silent)
                absChecked = checked;
            return;
        }
        if (checked)
            checkedButtons.insert(type);
        else
            checkedButtons.remove(type);
    }
    QSet<int> checkedButtons;
    void SetBtnVisible(int, bool) override {}
    void UpdateButtons() override {}
    void ShowPanel() override {}
    void HidePanel() override {}
    void ResetPanel() override { ++resets; }
    void ClickButton(int type) override { clicked << type; }
    QList<int> clicked;
    void HideChildPanel() override { childOpen = false; }
    int sizeClass = -1;
    bool childOpen = false;
    bool absChecked = false;
    int resets = 0;
};

// An overlay with all five processors and a main bar, bound to a tile.
struct Fixture
{
    // The capability, the bar and the processors are in place before the final ConfigOsdPanel, so
    // binding finds them all. The default mask 126 is 64 + 32 + 16 + 8 + 4 + 2. Enabling is left
    // to the test.
    explicit Fixture(int ptzCap, int mask = 126)
    {
        tile.info.PtzCap = ptzCap;
        tile.resize(640, 480);
        tile.show();
        osd = new UlvoOsdPanel(&tile, {}, {}, true);
        bar = new FakeBar(osd);
        osd->SetButtonBars(bar, nullptr);
        zoom = new FakeProcessor(osd, QStringLiteral("Zoom"), 0);
        drag = new FakeProcessor(osd, QStringLiteral("DragMove"), 1);
        ptz = new FakeProcessor(osd, QStringLiteral("Ptz"), 1);
        abs = new FakeProcessor(osd, QStringLiteral("Abs"), 0);
        osd->SetProcessor(UlvoOsdPanel::PROC_ZOOM, zoom);
        osd->SetProcessor(UlvoOsdPanel::PROC_DRAG_MOVE, drag);
        osd->SetProcessor(UlvoOsdPanel::PROC_PTZ, ptz);
        osd->SetProcessor(UlvoOsdPanel::PROC_ABS, abs);
        osd->ConfigOsdPanel(&tile, mask);
    }
    // Keeps the list's own order, so a test can check who waits behind whom. The first name need
    // not be the holder, as childPanelDefersRequests shows.
    QString Names() const
    {
        QStringList names;
        for (UlvoOsdProcessorBase* p : osd->GetProcessorList())
            names << p->GetName();
        return names.join(QLatin1Char(','));
    }
    QString Holder() const { return osd->GetCurrentHolder() ? osd->GetCurrentHolder()->GetName() : QString(); }

    FakeTile tile;
    UlvoOsdPanel* osd;
    FakeBar* bar;
    FakeProcessor *zoom, *drag, *ptz, *abs;
};
} // namespace

// Q_OBJECT in a .cpp needs the .moc include at the file's end. Each test builds its own overlay,
// so no control state crosses over.
class TestGuiOsd : public QObject
{
    Q_OBJECT
private slots:
    void enableElects_data();
    void enableElects();
    void lockYieldsToHigherPriority();
    void priorityZeroGivesBackToTail();
    void childPanelDefersRequests();
    void sameEnabledStateDoesNothing();
    void maskedTileStaysDisabled();
    void pointerDispatch();
    void rightReleaseTogglesAbsMode();
    void sizeClass_data();
    void sizeClass();
    void rebindingSameTileKeepsState();
    void featureNotNeededNeverEnabled();
    void featuresSetAfterEnablingAreEnabled();
    void failedManualRecordingGoesBack();
};

// Capability and mask decide who is in the list, and its head takes the right on enabling. With 18
// (2 | 16) both Ptz and Abs are listed; with 16 Ptz stays out and Default leads. Mask 34 (2 + 32)
// leaves Default by itself even though the capability is 3.
void TestGuiOsd::enableElects_data()
{
    QTest::addColumn<int>("ptzCap");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("holder");
    QTest::newRow("PTZ camera leads") << 1 << 126 << "Ptz,Default,Zoom,DragMove"
                                      << "Ptz";
    QTest::newRow("absolute only: no PTZ processor") << 16 << 126 << "Default,Abs,Zoom,DragMove"
                                                     << "Default";
    QTest::newRow("continuous bit 1 with absolute") << (2 | 16) << 126 << "Ptz,Default,Abs,Zoom,DragMove"
                                                    << "Ptz";
    QTest::newRow("bars and icons only") << 3 << 34 << "Default"
                                         << "Default";
}

void TestGuiOsd::enableElects()
{
    QFETCH(int, ptzCap);
    QFETCH(int, mask);
    QFETCH(QString, list);
    QFETCH(QString, holder);
    Fixture f(ptzCap, mask);
    f.osd->SetEnabled(true, true);
    QCOMPARE(f.Names(), list);
    QCOMPARE(f.Holder(), holder);
    // The capability reaches the Ptz processor just when it is in the list: the row with 18
    // expects 18, the row with mask 34 the untouched -1.
    QCOMPARE(f.ptz->ptzCap, list.startsWith(QLatin1String("Ptz")) ? ptzCap : -1);
    QVERIFY(f.osd->GetMouseArea()->isEnabled());
    // Disabling hands the right back to the default processor.
    f.osd->SetEnabled(false, true);
    QCOMPARE(f.Holder(), QStringLiteral("Default"));
    QVERIFY(!f.osd->GetMouseArea()->isEnabled());
}

// Abs and Zoom have priority 0, DragMove 1. A refused request is still queued: Zoom gets false yet
// stands second. When DragMove gives the right back, Abs regains it with its lock intact, without
// asking again.
void TestGuiOsd::lockYieldsToHigherPriority()
{
    Fixture f(16);
    f.osd->SetEnabled(true, true);
    QVERIFY(f.abs->TakeControlRight(true));
    QCOMPARE(f.Holder(), QStringLiteral("Abs"));
    // Zoom has the holder's priority: it waits behind the locked holder.
    QVERIFY(!f.zoom->TakeControlRight(false));
    QCOMPARE(f.Names().section(QLatin1Char(','), 0, 1), QStringLiteral("Abs,Zoom"));
    // Drag-move ranks higher and is granted at once.
    QVERIFY(f.drag->TakeControlRight(false));
    QCOMPARE(f.Holder(), QStringLiteral("DragMove"));
    QVERIFY(!f.abs->HasControl());
    f.drag->LoseControlRight();
    QCOMPARE(f.Holder(), QStringLiteral("Abs"));
    QVERIFY(f.abs->HasControl());
    QVERIFY(f.abs->IsLocked());
}

// Giving back sends Zoom to the tail, not to its former place, and the new head becomes holder.
// The locked Abs in lockYieldsToHigherPriority differs: it stays next in line when it is
// outranked.
void TestGuiOsd::priorityZeroGivesBackToTail()
{
    Fixture f(0);
    f.osd->SetEnabled(true, true);
    QVERIFY(f.zoom->TakeControlRight(false));
    QCOMPARE(f.Names(), QStringLiteral("Zoom,Default,DragMove"));
    f.zoom->LoseControlRight();
    QCOMPARE(f.Names(), QStringLiteral("Default,DragMove,Zoom"));
    QCOMPARE(f.Holder(), QStringLiteral("Default"));
    QVERIFY(!f.zoom->HasControl());
}

void TestGuiOsd::childPanelDefersRequests()
{
    Fixture f(0);
    f.osd->SetEnabled(true, true);
    f.bar->childOpen = true;
    // The fake bar sends nothing itself, so the flag is set first and the slot then tells the
    // default processor, which locks.
    f.osd->GetDefaultProcessor()->SlotSetChildBtnPanelVisible(true);
    QVERIFY(f.osd->GetDefaultProcessor()->IsLocked());
    // The request reports success although the holder does not change: DragMove goes to the head
    // of the list and gets the right once the child panel closes. The return value alone does not
    // prove control.
    QVERIFY(f.drag->TakeControlRight(false));
    QCOMPARE(f.Holder(), QStringLiteral("Default"));
    QCOMPARE(f.Names().section(QLatin1Char(','), 0, 0), QStringLiteral("DragMove"));
    f.bar->childOpen = false;
    f.osd->GetDefaultProcessor()->SlotSetChildBtnPanelVisible(false);
    QCOMPARE(f.Holder(), QStringLiteral("DragMove"));
}

void TestGuiOsd::sameEnabledStateDoesNothing()
{
    Fixture f(1);
    f.osd->SetEnabled(true, true);
    // With capability 1 enabling elects Ptz. Moving the right to Zoom first makes a repeated
    // election visible in the holder or the list.
    QVERIFY(f.zoom->TakeControlRight(false));
    const QString list = f.Names();
    f.osd->SetEnabled(true, true);
    QCOMPARE(f.Names(), list);
    QCOMPARE(f.Holder(), QStringLiteral("Zoom"));
}

void TestGuiOsd::maskedTileStaysDisabled()
{
    Fixture f(1);
    f.tile.masked = true;
    f.osd->SetEnabled(true, true);
    // The mouse area stays off under the mask, but the request is remembered: the unmask signal
    // below turns it on with no second SetEnabled.
    QVERIFY(!f.osd->IsMouseAreaEnabled());
    // The mask's end restores what the tile asked for.
    f.tile.masked = false;
    emit f.tile.SigPlayerMasked(false);
    QVERIFY(f.osd->IsMouseAreaEnabled());
    // The tile's own flag is still false here, so the signal's argument is enough to switch the
    // area off.
    emit f.tile.SigPlayerMasked(true);
    QVERIFY(!f.osd->IsMouseAreaEnabled());
}

void TestGuiOsd::pointerDispatch()
{
    Fixture f(0);
    f.osd->SetOsdRect(QRect(0, 0, 640, 480));
    f.osd->SetEnabled(true, true);
    QWidget* area = f.osd->GetMouseArea();
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // The wheel reaches Zoom while Default holds the right, so holding is not what routes it.
    QApplication::sendEvent(area, &wheel);
    QCOMPARE(f.zoom->events, QList<QEvent::Type>{QEvent::Wheel});
    // Unzoomed, buttons go to the drag-move processor.
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.drag->events, QList<QEvent::Type>{QEvent::MouseButtonPress});
    // Zoomed in, they go to the holder.
    f.tile.zoomLevel = 3;
    QVERIFY(f.zoom->TakeControlRight(false));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.zoom->events.last(), QEvent::MouseButtonRelease);
    QCOMPARE(f.drag->events.size(), 1);
    // With the child panel open the wheel goes to the holder too.
    f.bar->childOpen = true;
    QApplication::sendEvent(area, &wheel);
    QCOMPARE(f.zoom->events.size(), 3);
}

// absChecked turns true on a change that is not silent. The second click, with the child panel
// open, must leave it alone; another toggle would bring it back to false.
void TestGuiOsd::rightReleaseTogglesAbsMode()
{
    Fixture f(16);
    f.osd->SetEnabled(true, true);
    QWidget* area = f.osd->GetMouseArea();
    QTest::mouseClick(area, Qt::RightButton, {}, QPoint(3, 3));
    QVERIFY(f.bar->absChecked);
    f.bar->childOpen = true;
    QTest::mouseClick(area, Qt::RightButton, {}, QPoint(3, 3));
    QVERIFY(f.bar->absChecked);
}

// Large needs both 425 of width and 220 of height: 424 x 400 fails by one pixel of width, 800 x
// 219 by one of height.
void TestGuiOsd::sizeClass_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("large");
    QTest::newRow("large") << QSize(425, 220) << 1;
    QTest::newRow("narrow") << QSize(424, 400) << 0;
    QTest::newRow("low") << QSize(800, 219) << 0;
}

void TestGuiOsd::sizeClass()
{
    QFETCH(QSize, size);
    QFETCH(int, large);
    Fixture f(0);
    f.osd->SetEnabled(true, true);
    f.osd->SetOsdRect(QRect(QPoint(0, 0), size));
    QCOMPARE(f.osd->GetLargeLayout(), large);
    QCOMPARE(f.bar->sizeClass, large);
    // The mouse area ends above the bar.
    QCOMPARE(f.osd->GetMouseArea()->geometry(), QRect(0, 0, size.width(), size.height() - (large ? 40 : 30)));
    // For 425 x 220 the bar takes 40, so the area is 180 high and the bar's top is at 180; for 424
    // x 400 it takes 30 and both are 370.
    QCOMPARE(f.bar->geometry().top(), size.height() - (large ? 40 : 30));
}

void TestGuiOsd::rebindingSameTileKeepsState()
{
    Fixture f(1);
    QCOMPARE(f.tile.attached, f.osd);
    f.osd->SetEnabled(true, true);
    const int resets = f.bar->resets;
    const QString list = f.Names();
    // Binding again to the same tile with the same mask leaves bar and list alone, so an enabled
    // overlay keeps its holder. A different tile, further down, resets the bar once.
    f.osd->ConfigOsdPanel(&f.tile, 126);
    QCOMPARE(f.bar->resets, resets);
    QCOMPARE(f.Names(), list);
    QCOMPARE(f.Holder(), QStringLiteral("Ptz"));
    FakeTile other;
    f.osd->ConfigOsdPanel(&other, 126);
    QCOMPARE(f.bar->resets, resets + 1);
    QCOMPARE(f.osd->GetPlayer(), static_cast<UlvoOsdPlayer*>(&other));
}

// Mask 34 leaves the four fakes unneeded, so enabling the overlay passes them by and their
// requests for the right are refused.
void TestGuiOsd::featureNotNeededNeverEnabled()
{
    Fixture f(0, 2 | 32);
    f.osd->SetEnabled(true, true);
    for (FakeProcessor* p : {f.zoom, f.drag, f.ptz, f.abs}) {
        QVERIFY(!p->IsEnabled());
        QVERIFY(!p->TakeControlRight(false));
    }
    QCOMPARE(f.osd->GetDefaultProcessor()->GetIdleCursor(), 0);
    // This overlay is not enabled at all: the idle cursor follows from the mask at binding, 1 with
    // 64 and 0 with 34.
    Fixture drag(0, 64);
    QCOMPARE(drag.osd->GetDefaultProcessor()->GetIdleCursor(), 1);
}

// A tile that reports playing before its window configures the overlay (a preview whose
// stream starts at once) enabled the overlay while its kind's parts were not needed yet; the
// configuration then makes them needed, and they take the overlay's state.
void TestGuiOsd::featuresSetAfterEnablingAreEnabled()
{
    // Built by hand because Fixture binds in its constructor, and here SetEnabled has to come
    // before ConfigOsdPanel.
    FakeTile tile;
    tile.info.PtzCap = 1;
    tile.resize(640, 480);
    tile.show();
    auto* osd = new UlvoOsdPanel(&tile, {}, {}, true);
    auto* bar = new FakeBar(osd);
    osd->SetButtonBars(bar, nullptr);
    auto* zoom = new FakeProcessor(osd, QStringLiteral("Zoom"), 0);
    auto* ptz = new FakeProcessor(osd, QStringLiteral("Ptz"), 1);
    osd->SetProcessor(UlvoOsdPanel::PROC_ZOOM, zoom);
    osd->SetProcessor(UlvoOsdPanel::PROC_PTZ, ptz);
    osd->SetEnabled(true, true);
    QVERIFY(osd->GetMouseArea()->isEnabled());
    QVERIFY(!bar->IsEnabled());
    osd->ConfigOsdPanel(&tile, 126);
    QVERIFY(bar->IsEnabled());
    QVERIFY(zoom->IsEnabled());
    QVERIFY(ptz->IsEnabled());
    QCOMPARE(osd->GetCurrentHolder(), static_cast<UlvoOsdProcessorBase*>(ptz));
    // The same again changes nothing; disabled, nothing stays on.
    osd->SetEnabled(true, true);
    QVERIFY(bar->IsEnabled());
    osd->SetEnabled(false, true);
    QVERIFY(!bar->IsEnabled());
    QVERIFY(!zoom->IsEnabled());
    QVERIFY(!ptz->IsEnabled());
}

// A failed reply inverts the button's current state instead of forcing it off: the first failure
// takes it from checked to unchecked, the second one turns it back to checked. Success leaves it
// alone and needs no reply body.
void TestGuiOsd::failedManualRecordingGoesBack()
{
    Fixture f(0);
    f.bar->checkedButtons.insert(UlvoOsdPanel::BTN_MANUAL_RECORDING);
    f.osd->SlotSendManualRecordingDone(true, JsonValuePtr());
    QVERIFY(f.bar->IsBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING));
    QVERIFY(!f.osd->findChild<QMessageBox*>());
    auto reply = JsonValuePtr::create();
    (*reply)["error"]["code"] = 105;
    f.osd->SlotSendManualRecordingDone(false, reply);
    QVERIFY(!f.bar->IsBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING));
    QMessageBox* box = f.osd->findChild<QMessageBox*>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // The call has returned while the box is visible, so it does not block; with this attribute
    // the box deletes itself on closing.
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    // A reply of another shape still resets the button and tells of a failure.
    auto odd = JsonValuePtr::create();
    (*odd)["error"] = "busy";
    f.osd->SlotSendManualRecordingDone(false, odd);
    QVERIFY(f.bar->IsBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING));
}

int RunOverlayTests(int argc, char** argv)
{
    TestGuiOsd test;
    return RunTestObject(&test, argc, argv);
}
#include "TestGuiOsd.moc"
