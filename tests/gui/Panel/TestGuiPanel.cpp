/*
 * Drives real widgets and reads back their parents, positions, visibility, signals and painted
 * pixels, for the screen mask, the loading mask, the hint panel and the folding panels. The screen
 * mask is one shared instance, so its tests first build a desktop host of their own and then stack
 * widgets on the mask. The loading mask tests count paints or compare two windows pixel by pixel.
 * The folding tests choose the animation to suit what they read: off or short for the end state,
 * very long for the state at the start of a run.
 */
#include "gui/Panel/PanelHeaderButton.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Panel/UlvoPanel.h"
#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QMovie>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {
// A widget that is modal over the whole client while shown, as message boxes are.
class SelfMasking : public QWidget
{
public:
    explicit SelfMasking(QWidget* parent) : QWidget(parent) { resize(200, 100); }

protected:
    // Masking moves the widget to another parent, and Qt hides a widget when its parent changes,
    // so show events may nest here. The mask must still hold the widget once.
    void showEvent(QShowEvent* event) override
    {
        UlvoScreenMask::Instance()->Mask(this);
        QWidget::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        // Existing() does not create a mask, so hiding the widget after the mask has gone does not
        // bring up a new one.
        if (UlvoScreenMask* mask = UlvoScreenMask::Existing())
            mask->Unmask(this);
        QWidget::hideEvent(event);
    }
};

// Content of a known height: a layout around a fixed-height block.
QWidget* MakeContent(int height)
{
    // The content has no parent yet. The panel that receives it becomes its parent and thereby its
    // owner.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // Without this the style's margins would add to the height, and the tests' exact heights would
    // not hold.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* block = new QWidget;
    block->setFixedHeight(height);
    layout->addWidget(block);
    return content;
}

// The position inside the content area shows how far a panel is folded: y is 0 when open and minus
// the content's height when folded.
QPoint ContentPos(UlvoPanel* panel)
{
    return panel->GetContentWidget()->pos();
}

// Counts a widget's paints, and those into an offscreen picture rather than into its window:
// a drop-shadow effect renders its widget so into a pixmap to blur it.
class PaintCounter : public QObject
{
public:
    // Paints from before this point are not counted. An event filter sees the event ahead of the
    // widget.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    int offscreen = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // Where the widget's painting goes: a painter begun on it now joins that painting.
            auto* widget = static_cast<QWidget*>(watched);
            QPainter probe(widget);
            const QPaintEngine* engine = probe.paintEngine();
            QBackingStore* store = widget->window()->backingStore();
            // An ordinary paint ends in the same device as the window's backing store, and a
            // redirected one in another. Without an engine or a store the paint is not counted as
            // offscreen.
            if (engine && store && engine->paintDevice() != store->paintDevice())
                ++offscreen;
        }
        // The base class returns false, so the event goes on and the widget still paints.
        return QObject::eventFilter(watched, event);
    }
};

// A loading mask shown with its spinner over a shown window.
struct ShownLoadingMask
{
    ShownLoadingMask()
    {
        parent.resize(400, 300);
        parent.show();
        mask.Show(true);
    }
    QWidget parent;
    // Declared after its parent on purpose: members are destroyed in reverse order, so the mask
    // leaves the parent before the parent would delete its children.
    UlvoLoadingMask mask{&parent};
};
} // namespace

class TestGuiPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitGuiTest(); }

    void maskStackShowsPreviousTop();
    void selfMaskingWidgetMaskedOnce();
    void unmaskDeeperWidget();
    void maskTwiceKeepsStack();
    void unmaskWithEmptyStackHidesMask();
    void largeWidgetNegativeOffset();
    void unmaskAllRestoresParents();
    void deletedTopWidgetLeavesCleanly();
    void deletedDeeperWidgetLeavesCleanly();
    void deletedParentDoesNotDangle();
    void noMaskOffGuiThread();
    void maskClickSignal();

    void loadingShowKeepsBox();
    void loadingMaskMinimumAndNegativeOffset();
    void loadingSizeTracking();
    void transparentMaskBlocksOnly();
    void spinnerPaintsOncePerFrame();
    void spinnerFrameDoesNotRenderBoxOffscreen();
    void loadingBoxShadowAsPlainEffect_data();
    void loadingBoxShadowAsPlainEffect();

    void hintWidths_data();
    void hintWidths();

    void panelFoldAndUnfold_data();
    void panelFoldAndUnfold();
    void panelToggleDuringFoldRestartsFromOtherEnd();
    void panelInstantFoldSignalsOnce();
    void panelNeverCollapsibleIgnoresClicks();
    void panelMadeNonCollapsibleHidesHeader();
    void panelContentReplacedAndNullKept();
    void panelFollowsContentSizeChange_data();
    void panelFollowsContentSizeChange();
    void panelParentFollowsOnlyFromConstruction_data();
    void panelParentFollowsOnlyFromConstruction();
    void panelHeaderText_data();
    void panelHeaderText();
    void panelArrowFollowsState_data();
    void panelArrowFollowsState();
    void fieldSetIsCollapsibleWithWiderOffset();
    void fieldSetNullContentKeepsPrevious();
    void headerTakesNoKeyboardFocus();
};

// Masks two widgets and takes them off from the top. The widget below has to come back each time,
// and the mask goes with the last one.
void TestGuiPanel::maskStackShowsPreviousTop()
{
    TestDesktopHost host(QSize(800, 600));
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    QVERIFY(mask);
    auto* a = new QWidget(host.m_pArea);
    a->resize(200, 100);
    auto* b = new QWidget(host.m_pArea);
    b->resize(100, 50);
    mask->Mask(a);
    mask->Mask(b);
    QCOMPARE(mask->StackSize(), 2);
    QVERIFY(mask->isVisible());
    mask->Unmask(b);
    QCOMPARE(mask->TopWidget(), a);
    QVERIFY(a->isVisible());
    // Centred in the 800 x 600 host: (800 - 200) / 2 = 300 and (600 - 100) / 2 = 250.
    QCOMPARE(a->pos(), QPoint(300, 250));
    QVERIFY(mask->isVisible());
    // The mask remembers the parent that each widget had before and gives the widget back to it.
    QCOMPARE(b->parentWidget(), host.m_pArea);
    mask->Unmask(a);
    QVERIFY(!mask->isVisible());
    QCOMPARE(mask->StackSize(), 0);
}

void TestGuiPanel::selfMaskingWidgetMaskedOnce()
{
    TestDesktopHost host;
    auto* widget = new SelfMasking(host.m_pArea);
    widget->show();
    // Existing() instead of Instance(), so that the mask found here was made by the widget's own
    // show event.
    UlvoScreenMask* mask = UlvoScreenMask::Existing();
    QVERIFY(mask);
    QCOMPARE(mask->StackSize(), 1);
    // While masked, the widget is a child of the main widget; hiding it puts it back into the
    // area.
    QCOMPARE(widget->parentWidget(), host.m_pMain);
    widget->hide();
    QCOMPARE(mask->StackSize(), 0);
    QCOMPARE(widget->parentWidget(), host.m_pArea);
    QVERIFY(!mask->isVisible());
}

void TestGuiPanel::unmaskDeeperWidget()
{
    TestDesktopHost host;
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    auto* a = new QWidget(host.m_pArea);
    auto* b = new QWidget(host.m_pArea);
    mask->Mask(a);
    mask->Mask(b);
    // Here a lies below b. It must leave hidden and return to its parent without disturbing b,
    // which stays on top.
    mask->Unmask(a);
    QCOMPARE(mask->StackSize(), 1);
    QCOMPARE(a->parentWidget(), host.m_pArea);
    QVERIFY(a->isHidden());
    QVERIFY(b->isVisible());
    // A widget that had no parent when masked cannot be taken off from below.
    auto* orphan = new QWidget;
    mask->Mask(orphan);
    // Put on top of the orphan, so that the orphan is no longer the top widget when it is
    // unmasked.
    mask->Mask(a);
    mask->Unmask(orphan);
    QVERIFY(mask->Contains(orphan));
    // Clearing the whole stack does take the orphan off. It is without a parent again, so the test
    // has to delete it.
    mask->UnmaskAll();
    QVERIFY(!orphan->parentWidget());
    delete orphan;
}

// Masking the same widget again adds no second entry, and null is ignored by both calls.
void TestGuiPanel::maskTwiceKeepsStack()
{
    TestDesktopHost host;
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    auto* a = new QWidget(host.m_pArea);
    mask->Mask(a);
    mask->Mask(a);
    QCOMPARE(mask->StackSize(), 1);
    mask->Unmask(nullptr);
    mask->Mask(nullptr);
    QCOMPARE(mask->StackSize(), 1);
}

void TestGuiPanel::unmaskWithEmptyStackHidesMask()
{
    TestDesktopHost host;
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    // Shown by hand with nothing stacked, a state in which unmasking a widget that was never
    // masked must still hide the mask.
    mask->show();
    // A local child is fine here: it is destroyed before the host, which was declared first, and
    // so leaves its parent in time.
    QWidget other(host.m_pArea);
    mask->Unmask(&other);
    QVERIFY(!mask->isVisible());
}

void TestGuiPanel::largeWidgetNegativeOffset()
{
    TestDesktopHost host(QSize(400, 300));
    auto* big = new QWidget(host.m_pArea);
    big->resize(500, 400);
    UlvoScreenMask::Instance()->Mask(big);
    // A widget larger than the host is still centred and not moved to 0: (400 - 500) / 2 = -50 and
    // (300 - 400) / 2 = -50.
    QCOMPARE(big->pos(), QPoint(-50, -50));
}

void TestGuiPanel::unmaskAllRestoresParents()
{
    TestDesktopHost host;
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    auto* a = new QWidget(host.m_pArea);
    auto* holder = new QWidget(host.m_pArea);
    // The parent differs from a's, so the checks below would notice if both widgets were given
    // back to the same one.
    auto* b = new QWidget(holder);
    mask->Mask(a);
    mask->Mask(b);
    mask->UnmaskAll();
    QCOMPARE(mask->StackSize(), 0);
    QCOMPARE(a->parentWidget(), host.m_pArea);
    QCOMPARE(b->parentWidget(), holder);
    QVERIFY(a->isHidden() && b->isHidden());
    QVERIFY(!mask->isVisible());
}

void TestGuiPanel::deletedTopWidgetLeavesCleanly()
{
    TestDesktopHost host;
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    auto* a = new QWidget(host.m_pArea);
    auto* b = new QWidget(host.m_pArea);
    mask->Mask(a);
    mask->Mask(b);
    // Deleted without Unmask(). The mask has to drop the entry by itself and bring a back to the
    // top.
    delete b;
    QCOMPARE(mask->StackSize(), 1);
    QCOMPARE(mask->TopWidget(), a);
    QVERIFY(a->isVisible());
    delete a;
    QCOMPARE(mask->StackSize(), 0);
    QVERIFY(!mask->isVisible());
    // These two calls have no check after them. They must run on the emptied stack without
    // touching either deleted widget.
    mask->PrintStack();
    mask->UnmaskAll();
}

void TestGuiPanel::deletedDeeperWidgetLeavesCleanly()
{
    TestDesktopHost host;
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    auto* a = new QWidget(host.m_pArea);
    auto* b = new QWidget(host.m_pArea);
    mask->Mask(a);
    mask->Mask(b);
    // The deleted widget is not on top, so the entry has to be removed from below b, and b must
    // then come off as usual.
    delete a;
    QCOMPARE(mask->StackSize(), 1);
    mask->Unmask(b);
    QCOMPARE(mask->StackSize(), 0);
}

// The remembered parent dies while its child is masked, so unmasking must not hand the child back
// to a deleted widget.
void TestGuiPanel::deletedParentDoesNotDangle()
{
    TestDesktopHost host;
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    auto* holder = new QWidget(host.m_pArea);
    auto* a = new QWidget(holder);
    mask->Mask(a);
    delete holder; // a now lives in the main widget, its former parent is gone
    mask->Unmask(a);
    QCOMPARE(mask->StackSize(), 0);
    // With nothing to return to, the widget ends up without a parent, and the test deletes it.
    QVERIFY(!a->parentWidget());
    QVERIFY(a->isHidden());
    delete a;
}

void TestGuiPanel::noMaskOffGuiThread()
{
    TestDesktopHost host;
    // Earlier tests made a mask, so this also demands that none has outlived its host.
    QVERIFY(!UlvoScreenMask::Existing());
    // A non-null start value tells a returned null apart from a lambda that never ran. The pointer
    // is compared and never dereferenced.
    UlvoScreenMask* fromThread = reinterpret_cast<UlvoScreenMask*>(1);
    QThread* thread = QThread::create([&fromThread]() { fromThread = UlvoScreenMask::Instance(); });
    thread->start();
    // The thread writes to a local variable by reference. Waiting for its end keeps that variable
    // alive and makes the result readable without a race.
    QVERIFY(thread->wait(10000));
    delete thread;
    QVERIFY(!fromThread);
    QVERIFY(!UlvoScreenMask::Existing());
    // The refused call from the thread must not stop the GUI thread from creating the mask
    // afterwards.
    QVERIFY(UlvoScreenMask::Instance());
}

void TestGuiPanel::maskClickSignal()
{
    TestDesktopHost host;
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    auto* a = new QWidget(host.m_pArea);
    a->resize(50, 50);
    mask->Mask(a);
    QSignalSpy spy(mask, &UlvoScreenMask::SigScreenMaskClicked);
    // Close to the corner, so the click lands on the mask and not on the small widget in its
    // centre.
    QTest::mouseClick(mask, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);
}

void TestGuiPanel::loadingShowKeepsBox()
{
    QWidget parent;
    parent.resize(400, 300);
    UlvoLoadingMask mask(&parent);
    parent.show();
    mask.Show(true);
    QVERIFY(mask.GetLoadingWidget()->isVisible());
    // False means that no box is asked for, but a box already on screen stays. Hide() is what
    // takes it away.
    mask.Show(false);
    QVERIFY(mask.GetLoadingWidget()->isVisible());
    QCOMPARE(mask.size(), parent.size());
    mask.Hide();
    QVERIFY(!mask.isVisible());
    QVERIFY(!mask.GetLoadingWidget()->isVisible());
}

// The mask does not shrink with its parent below 150 x 80. The box is centred even when it is
// wider than the mask: a width of 250 would put it at (150 - 250) / 2 = -50.
void TestGuiPanel::loadingMaskMinimumAndNegativeOffset()
{
    QWidget parent;
    parent.resize(100, 60);
    UlvoLoadingMask mask(&parent);
    parent.show();
    mask.SetText(QStringLiteral("A loading text much wider than the mask itself"));
    mask.Show(true);
    QCOMPARE(mask.size(), QSize(150, 80));
    QVERIFY(mask.GetLoadingWidget()->x() < 0);
}

void TestGuiPanel::loadingSizeTracking()
{
    QWidget parent;
    parent.resize(400, 300);
    UlvoLoadingMask mask(&parent);
    mask.EnabledSizeTracking();
    parent.show();
    mask.Show(true);
    parent.resize(500, 400);
    QCOMPARE(mask.size(), QSize(500, 400));
    const QPoint centre = mask.GetLoadingWidget()->geometry().center();
    // The middle of a 500 wide mask is 250. QRect::center() rounds for even widths, hence the
    // tolerance of one pixel.
    QVERIFY(qAbs(centre.x() - 250) <= 1);
    mask.Hide();
    // A hidden mask does not follow its parent. It keeps 500 x 400 here and takes the new size at
    // the next Show().
    parent.resize(600, 450);
    QCOMPARE(mask.size(), QSize(500, 400));
    mask.Show(false);
    QCOMPARE(mask.size(), QSize(600, 450));
}

// With this background style the mask leaves the picture unchanged but still lies on top, so it is
// the widget that mouse events at that point go to.
void TestGuiPanel::transparentMaskBlocksOnly()
{
    QWidget parent;
    parent.resize(200, 200);
    parent.setStyleSheet(QStringLiteral("background-color: #123456;"));
    UlvoLoadingMask mask(&parent);
    mask.SetBackgroundStyle(1);
    parent.show();
    // Grabbed before the mask is shown, as the reference for the same pixel afterwards.
    const QImage before = parent.grab().toImage();
    mask.Show(false);
    const QImage after = parent.grab().toImage();
    QCOMPARE(after.pixel(100, 100), before.pixel(100, 100));
    QCOMPARE(parent.childAt(100, 100), &mask);
}

// Compares the spinner's paints with the frames its movie reports. An extra repaint for each frame
// would double the count and break the upper limit.
void TestGuiPanel::spinnerPaintsOncePerFrame()
{
    ShownLoadingMask shown;
    UlvoMovieWidget* spinner = shown.mask.GetLoadingWidget()->GetMovieWidget();
    QVERIFY(spinner->GetMovie());
    // A window that is not exposed may not be painted at all, so the counting starts after this.
    QVERIFY(QTest::qWaitForWindowExposed(&shown.parent));
    PaintCounter paints(spinner);
    QSignalSpy frames(spinner->GetMovie(), &QMovie::frameChanged);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 6, 30000);
    // Once for each frame shown, the frame that was shown first and the stop at most besides.
    QVERIFY2(paints.paints <= frames.count() + 2,
             qPrintable(QStringLiteral("%1 paints for %2 frames").arg(paints.paints).arg(frames.count())));
    // A spinner that never painted would pass the upper limit. Half the frames are enough here, as
    // Qt may merge several updates into one paint.
    QVERIFY(paints.paints >= 3);
}

void TestGuiPanel::spinnerFrameDoesNotRenderBoxOffscreen()
{
    ShownLoadingMask shown;
    UlvoLoadingWidget* box = shown.mask.GetLoadingWidget();
    // Without the effect nothing would be rendered offscreen and the test would prove nothing.
    QVERIFY(qobject_cast<UlvoDropShadowEffect*>(box->graphicsEffect()));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.parent));
    PaintCounter paints(box);
    QSignalSpy frames(box->GetMovieWidget()->GetMovie(), &QMovie::frameChanged);
    // Waits for paints as well as frames: with no paints of the box, the offscreen count would be
    // 0 whatever the effect did.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 6 && paints.paints >= 4, 30000);
    // The box's shadow is made once for its size; its spinner's frames draw the box directly.
    QVERIFY2(paints.offscreen <= 1, qPrintable(QStringLiteral("the box was rendered offscreen %1 times in %2 frames")
                                                   .arg(paints.offscreen)
                                                   .arg(frames.count())));
}

void TestGuiPanel::loadingBoxShadowAsPlainEffect_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the loading text") << QString();
    QTest::newRow("a longer text after the first paint") << QStringLiteral("Loading the list of every camera...");
}

void TestGuiPanel::loadingBoxShadowAsPlainEffect()
{
    QFETCH(QString, text);
    // The same box twice, the second with the plain effect of the same values.
    ShownLoadingMask ours;
    ShownLoadingMask plain;
    DropShadowParams preset{};
    // The plain effect takes its values from the preset, so the comparison still holds if the
    // preset is changed.
    QVERIFY(UlvoDropShadowEffect::GetPreset(0, &preset));
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setBlurRadius(preset.blurRadius);
    effect->setOffset(preset.offset);
    effect->setColor(preset.colour);
    // The widget takes ownership of the new effect and deletes the one it had.
    plain.mask.GetLoadingWidget()->setGraphicsEffect(effect);
    // Both spinners are stopped so that no new frame is painted in one window between the two
    // grabs.
    for (ShownLoadingMask* shown : {&ours, &plain})
        shown->mask.GetLoadingWidget()->GetMovieWidget()->Stop();
    // The first paint makes the shadow; a longer text then widens the box, whose shadow is made again.
    ours.parent.grab();
    if (!text.isEmpty()) {
        for (ShownLoadingMask* shown : {&ours, &plain})
            shown->mask.SetText(text);
        ours.parent.grab();
    }
    const QRect box = ours.mask.GetLoadingWidget()->geometry();
    // Both pictures are read at the same coordinates, which needs both boxes in the same place and
    // of the same size.
    QCOMPARE(plain.mask.GetLoadingWidget()->geometry(), box);
    const QImage drawn = ours.parent.grab().toImage();
    const QImage expected = plain.parent.grab().toImage();
    // Around the box, as far as the shadow reaches (blur 4, two pixels down). The box itself is
    // drawn directly, not from an offscreen copy: its rounded corners' edge pixels may round
    // to one level apart.
    int differing = 0;
    QString first;
    // The area reaches 6 pixels above and beside the box and 8 below, because the shadow is
    // shifted two pixels down. In the condition, the counter goes up for each differing pixel
    // outside the box, while the text is written for the first one alone.
    for (int y = box.top() - 6; y <= box.bottom() + 8; ++y)
        for (int x = box.left() - 6; x <= box.right() + 6; ++x)
            if (!box.contains(x, y) && drawn.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QStringLiteral("(%1, %2): %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(drawn.pixel(x, y), 8, 16)
                            .arg(expected.pixel(x, y), 8, 16);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(differing).arg(first)));
    // The shadow is there: under the box's middle it darkens the mask.
    QVERIFY(qGray(drawn.pixel(box.center().x(), box.bottom() + 2)) <
            qGray(drawn.pixel(box.center().x(), box.bottom() + 30)));
}

// The icon takes 48 of the 658 pixels open to a text without one, which leaves 610. Kinds 1 and 2
// show an icon; 0 and 3 do not.
void TestGuiPanel::hintWidths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("labelWidth"); // -1: the text's own width
    QTest::addColumn<bool>("iconShown");
    QTest::newRow("one word no icon") << "Empty" << 0 << -1 << false;
    QTest::newRow("long with icon wraps at 610") << QString(200, QLatin1Char('x')) << 1 << 610 << true;
    QTest::newRow("long without icon wraps at 658") << QString(200, QLatin1Char('x')) << 3 << 658 << false;
    QTest::newRow("question icon") << "Sure" << 2 << -1 << true;
    QTest::newRow("empty text zero width") << "" << 1 << 0 << true;
}

void TestGuiPanel::hintWidths()
{
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(int, labelWidth);
    QFETCH(bool, iconShown);
    UlvoHintPanel panel(nullptr);
    panel.SetHint(text, icon);
    // The width depends on the font, so it is measured with the label's own font and not written
    // into the table.
    if (labelWidth < 0)
        labelWidth = panel.GetTextLabel()->fontMetrics().horizontalAdvance(text);
    QCOMPARE(panel.GetTextLabel()->width(), labelWidth);
    // The panel is never shown, so isVisible() would be false for every row. isHidden() tells what
    // SetHint() chose.
    QCOMPARE(!panel.GetIconLabel()->isHidden(), iconShown);
}

void TestGuiPanel::panelFoldAndUnfold_data()
{
    QTest::addColumn<bool>("animated");
    QTest::newRow("animated fold runs to its end") << true;
    QTest::newRow("instant fold jumps to its end") << false;
}

// Folds by a click on the header and unfolds by a call, so both ways in are covered. The checks
// that wait also hold for the instant fold, which is there at once.
void TestGuiPanel::panelFoldAndUnfold()
{
    QFETCH(bool, animated);
    UlvoPanel panelObject;
    UlvoPanel* panel = &panelObject;
    panel->SetCollapsible(true);
    panel->SetAnimated(animated);
    panel->SetAnimationDuration(20);
    panel->SetContentWidget(MakeContent(100));
    panel->resize(300, 200);
    panel->show();
    QCOMPARE(panel->GetContentHeight(), 100);
    // The content area's minimum height is what keeps the room for the content, and folding brings
    // it down to 0.
    QCOMPARE(panel->GetContentArea()->minimumHeight(), 100);
    QCOMPARE(ContentPos(panel), QPoint(0, 0));

    QSignalSpy beforeCollapse(panel, &UlvoPanel::SigBeforeCollapse);
    QSignalSpy beforeExpand(panel, &UlvoPanel::SigBeforeExpand);
    QTest::mouseClick(panel->GetHeader(), Qt::LeftButton);
    // The state changes at the click, while the positions below may still be moving. That is why
    // those are waited for and this is not.
    QVERIFY(panel->IsCollapsed());
    QCOMPARE(beforeCollapse.count(), 1);
    // The content slides up by its full height of 100 while its area shrinks, until the panel is
    // as high as its header.
    QTRY_COMPARE(ContentPos(panel), QPoint(0, -100));
    QTRY_COMPARE(panel->GetContentArea()->minimumHeight(), 0);
    QTRY_COMPARE(panel->height(), panel->GetHeaderHeight());

    panel->SetCollapsed(false);
    QCOMPARE(beforeExpand.count(), 1);
    QTRY_COMPARE(ContentPos(panel), QPoint(0, 0));
    QTRY_COMPARE(panel->GetContentArea()->minimumHeight(), 100);
    QTRY_COMPARE(panel->height(), panel->GetHeaderHeight() + 100);
}

void TestGuiPanel::panelToggleDuringFoldRestartsFromOtherEnd()
{
    UlvoPanel panel;
    panel.SetCollapsible(true);
    // At 60 seconds the animation cannot end during the test, so the values read right after each
    // call are those it starts from.
    panel.SetAnimationDuration(60000);
    panel.SetContentWidget(MakeContent(80));
    panel.resize(300, 200);
    panel.show();
    panel.SetCollapsed(true);
    // Lets the fold move off its start, so that a run which carried on from the current place
    // would not show the expected position.
    QTest::qWait(20);
    // Unfolding while the fold runs starts from the fully folded position.
    panel.SetCollapsed(false);
    QCOMPARE(ContentPos(&panel), QPoint(0, -80));
    QCOMPARE(panel.GetContentArea()->minimumHeight(), 0);
    // And folding again starts from the fully open one.
    panel.SetCollapsed(true);
    QCOMPARE(ContentPos(&panel), QPoint(0, 0));
    QCOMPARE(panel.GetContentArea()->minimumHeight(), 80);
}

void TestGuiPanel::panelInstantFoldSignalsOnce()
{
    UlvoPanel panel;
    panel.SetCollapsible(true);
    // Without animation each fold is finished when SetCollapsed() returns, and the counts can be
    // read at once.
    panel.SetAnimated(false);
    panel.SetContentWidget(MakeContent(50));
    panel.resize(300, 100);
    panel.show();
    // Created after the panel is shown, so size signals from the set-up do not count.
    QSignalSpy sizeChanged(&panel, &UlvoPanel::SigSizeChanged);
    panel.SetCollapsed(true);
    QCOMPARE(sizeChanged.count(), 1);
    QCOMPARE(ContentPos(&panel), QPoint(0, -50));
    panel.SetCollapsed(false);
    QCOMPARE(sizeChanged.count(), 2);
    QCOMPARE(ContentPos(&panel), QPoint(0, 0));
}

// SetCollapsible() is not called, so this is also the default: the title brings up the header, but
// a click on it does nothing.
void TestGuiPanel::panelNeverCollapsibleIgnoresClicks()
{
    UlvoPanel panel;
    panel.SetTitle(QStringLiteral("Title"));
    panel.SetContentWidget(MakeContent(60));
    panel.resize(300, 100);
    panel.show();
    QVERIFY(panel.GetHeader()->isVisible());
    QSignalSpy before(&panel, &UlvoPanel::SigBeforeCollapse);
    QTest::mouseClick(panel.GetHeader(), Qt::LeftButton);
    // Time for a fold that must not happen to show itself.
    QTest::qWait(50);
    QVERIFY(!panel.IsCollapsed());
    QCOMPARE(before.count(), 0);
    QCOMPARE(ContentPos(&panel), QPoint(0, 0));
    QCOMPARE(panel.GetContentArea()->minimumHeight(), 60);
}

// A page opens with its first field in focus, not its first section heading, which then
// showed a focus box around the title.
void TestGuiPanel::headerTakesNoKeyboardFocus()
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    // The heading's button belongs to the set and comes before the field, so it would be the first
    // to take the focus if it accepted any.
    auto* set = new UlvoFieldSet(&page);
    set->SetTitle(QStringLiteral("New Recording"));
    auto* content = new QWidget(set);
    auto* field = new QLineEdit(content);
    (new QVBoxLayout(content))->addWidget(field);
    set->SetContentWidget(content);
    layout->addWidget(set);
    page.show();
    // A widget has the application's focus only while its window is active, so the window is
    // activated and waited for first.
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
    // Nor does a click on the heading take it.
    QTest::mouseClick(set->findChild<PanelHeaderButton*>(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
}

void TestGuiPanel::panelMadeNonCollapsibleHidesHeader()
{
    UlvoPanel panel;
    panel.SetCollapsible(true);
    panel.SetContentWidget(MakeContent(40));
    panel.resize(300, 100);
    panel.show();
    QVERIFY(panel.GetHeader()->isVisible());
    // No title was set, so the header has nothing left to show and goes. In
    // panelNeverCollapsibleIgnoresClicks() the title keeps it visible.
    panel.SetCollapsible(false);
    QVERIFY(!panel.IsCollapsible());
    QVERIFY(panel.GetHeader()->isHidden());
    QVERIFY(!panel.GetHeader()->isCheckable());
}

void TestGuiPanel::panelContentReplacedAndNullKept()
{
    UlvoPanel panel;
    // QPointer turns null when its widget is deleted, which makes the deletion visible to the
    // test.
    QPointer<QWidget> first = MakeContent(30);
    panel.SetContentWidget(first);
    QCOMPARE(first->parentWidget(), panel.GetContentArea());
    QWidget* second = MakeContent(40);
    panel.SetContentWidget(second);
    QVERIFY(first.isNull()); // deleted at once, not later
    panel.SetContentWidget(nullptr);
    // Null is ignored and does not clear the content.
    QCOMPARE(panel.GetContentWidget(), second);
    panel.SetContentWidget(second); // the same widget again stays alive
    QCOMPARE(panel.GetContentWidget(), second);
    QCOMPARE(second->parentWidget(), panel.GetContentArea());
}

void TestGuiPanel::panelFollowsContentSizeChange_data()
{
    QTest::addColumn<bool>("grows");
    QTest::newRow("a row shown later pushes what follows down") << true;
    QTest::newRow("a row hidden later gives its room back") << false;
}

void TestGuiPanel::panelFollowsContentSizeChange()
{
    // A column of panels, as the side panels stand: the next one's header must never lie
    // over the content of the one above.
    QFETCH(bool, grows);
    QWidget column;
    column.resize(200, 400);
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* panel = new UlvoPanel(&column);
    panel->SetCollapsible(true);
    panel->SetAnimated(false);
    QWidget* content = MakeContent(30);
    auto* extra = new QWidget;
    extra->setFixedHeight(40);
    // Starts in the opposite state to the one it is switched to later: hidden when the content is
    // to grow, shown when it is to shrink.
    extra->setVisible(!grows);
    content->layout()->addWidget(extra);
    panel->SetContentWidget(content);
    auto* below = new QWidget(&column);
    below->setFixedHeight(28);
    layout->addWidget(panel);
    layout->addWidget(below);
    layout->addStretch(1);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    // Read once the window is exposed and the column laid out, so the later difference comes from
    // the extra row alone.
    const int before = panel->GetContentHeight();
    QSignalSpy sized(panel, &UlvoPanel::SigSizeChanged);
    extra->setVisible(grows);
    // The row brings its 40 pixels and one gap, as the layout then has two items. With a spacing
    // of 6 the content would go from 30 to 76, or from 76 back to 30.
    QTRY_COMPARE(panel->GetContentHeight(),
                 before + (grows ? 40 : -40) + content->layout()->spacing() * (grows ? 1 : -1));
    QVERIFY(!sized.isEmpty());
    // The widget below may start no higher than where the header and content above it end. It is
    // waited for because the column is laid out again through the event loop.
    QTRY_VERIFY(below->y() >= panel->y() + panel->GetHeaderHeight() + panel->GetContentHeight());
    QCOMPARE(panel->GetContentArea()->height(), panel->GetContentHeight());
}

void TestGuiPanel::panelParentFollowsOnlyFromConstruction_data()
{
    QTest::addColumn<bool>("parentAtConstruction");
    QTest::newRow("parent given to the constructor adjusts") << true;
    QTest::newRow("parent set later keeps its size") << false;
}

void TestGuiPanel::panelParentFollowsOnlyFromConstruction()
{
    QFETCH(bool, parentAtConstruction);
    QWidget parent;
    // The constructor's parent is the one that the panel adjusts; a parent given by setParent() is
    // left as it is.
    auto* panel = parentAtConstruction ? new UlvoPanel(&parent) : new UlvoPanel;
    if (!parentAtConstruction)
        panel->setParent(&parent);
    panel->SetCollapsible(true);
    panel->SetAnimated(false);
    panel->SetContentWidget(MakeContent(60));
    panel->resize(200, 88);
    // Made far larger than its one child needs, so that an adjustment cannot go unnoticed.
    parent.resize(900, 700);
    parent.show();
    panel->SetCollapsed(true);
    // The parent has no layout: adjusting its size shrinks it to its children.
    QCOMPARE(parent.size() != QSize(900, 700), parentAtConstruction);
}

void TestGuiPanel::panelHeaderText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subTitle");
    QTest::addColumn<bool>("infoIcon");
    QTest::newRow("ampersand shown literally") << "Save & apply"
                                               << "" << false;
    QTest::newRow("long title elided") << QString(200, QLatin1Char('w')) << "" << false;
    QTest::newRow("long title with sub-title and icon") << QString(200, QLatin1Char('w')) << "Sub" << true;
    QTest::newRow("short title and icon") << "Applied Devices"
                                          << "" << true;
}

void TestGuiPanel::panelHeaderText()
{
    QFETCH(QString, title);
    QFETCH(QString, subTitle);
    QFETCH(bool, infoIcon);
    UlvoPanel panel;
    panel.resize(300, 100);
    panel.show();
    panel.SetTitle(title);
    if (!subTitle.isEmpty())
        panel.SetSubTitle(subTitle);
    if (infoIcon) {
        // A retranslation sets the tip again: still one icon, after the title as it is drawn
        // in the header's own (larger) font.
        panel.SetInfoTip(QStringLiteral("tip"));
        // The larger font moves the end of the title. An icon placed by the old font would fail
        // the position check below.
        QFont big = panel.GetHeader()->font();
        big.setPixelSize(18);
        panel.GetHeader()->setFont(big);
        panel.SetInfoTip(QStringLiteral("tip again"));
        QCOMPARE(panel.GetHeader()->findChildren<UlvoInfoIcon*>().size(), 1);
        QCOMPARE(panel.GetInfoIcon()->toolTip(), QStringLiteral("tip again"));
    }
    const QString shown = panel.GetHeader()->text();
    const QFontMetrics metrics = panel.GetHeader()->fontMetrics();
    const int s = subTitle.isEmpty() ? 0 : metrics.horizontalAdvance(subTitle);
    // The icon takes its own width and a gap of 4.
    const int i = infoIcon ? panel.GetInfoIcon()->width() + 4 : 0;
    const int t = metrics.horizontalAdvance(shown);
    // The title gets what 28 pixels of offset, the icon and the sub-title leave over. In a header
    // 300 wide with neither of those, that is 272.
    QVERIFY(t <= panel.GetHeader()->width() - 28 - i - s);
    // A button reads a single ampersand as the mark of a shortcut, so the header has to double it
    // for one to appear. Otherwise a title too wide for its room ends in an ellipsis, and one that
    // fits is unchanged.
    if (title.contains(QLatin1Char('&')))
        QCOMPARE(shown, QStringLiteral("Save && apply"));
    else if (metrics.horizontalAdvance(title) > panel.GetHeader()->width() - 28 - i - s)
        QVERIFY(shown.endsWith(QChar(0x2026)));
    else
        QCOMPARE(shown, title);
    if (!subTitle.isEmpty()) {
        QVERIFY(panel.GetSubTitleLabel()->isVisible());
        // The title starts at 28, so t + 28 puts the sub-title directly behind it.
        QCOMPARE(panel.GetSubTitleLabel()->pos(), QPoint(t + 28, 0));
        QCOMPARE(panel.GetSubTitleLabel()->width(), s);
    }
    if (infoIcon)
        QCOMPARE(panel.GetInfoIcon()->pos(), QPoint(28 + t + s + 4, 2));
    panel.ClearSubTitle();
    // Clearing must also work where no sub-title was ever set; the label may then not exist at
    // all.
    if (panel.GetSubTitleLabel())
        QVERIFY(panel.GetSubTitleLabel()->isHidden());
}

// The arrow shows where a click would move the panel: up while it is open, down while it is
// folded. Being disabled changes the picture but not its direction.
void TestGuiPanel::panelArrowFollowsState_data()
{
    QTest::addColumn<bool>("collapsed");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("image");
    QTest::newRow("open shows up arrow") << false << true << "fieldset_expand_up_normal.png";
    QTest::newRow("folded shows down arrow") << true << true << "fieldset_expand_down_normal.png";
    QTest::newRow("disabled folded") << true << false << "fieldset_expand_down_disabled.png";
}

void TestGuiPanel::panelArrowFollowsState()
{
    QFETCH(bool, collapsed);
    QFETCH(bool, enabled);
    QFETCH(QString, image);
    UlvoPanel panel;
    panel.SetCollapsible(true);
    panel.SetAnimated(false);
    panel.SetCollapsed(collapsed);
    panel.setEnabled(enabled);
    const QString path = panel.GetHeader()->GetArrowImagePath();
    QCOMPARE(path, QStringLiteral(":/gui/images/1x/FieldSet/") + image);
    // An image that is missing from the resources loads as a null pixmap, so this catches a path
    // that is well formed but wrong.
    QVERIFY(!QPixmap(path).isNull());
}

// A field set can be folded without SetCollapsible(), unlike a plain panel.
void TestGuiPanel::fieldSetIsCollapsibleWithWiderOffset()
{
    UlvoFieldSet fieldSet;
    QVERIFY(fieldSet.IsCollapsible());
    QVERIFY(fieldSet.GetHeader()->isCheckable());
    fieldSet.resize(400, 100);
    fieldSet.show();
    fieldSet.SetTitle(QStringLiteral("General"));
    fieldSet.SetSubTitle(QStringLiteral("more"));
    const int t = fieldSet.GetHeader()->fontMetrics().horizontalAdvance(fieldSet.GetHeader()->text());
    // The text starts at 32 here, 4 pixels further in than the 28 of a plain panel.
    QCOMPARE(fieldSet.GetSubTitleLabel()->x(), t + 32);
    QWidget* content = MakeContent(70);
    fieldSet.SetContentWidget(content);
    // The content may grow in width but keeps its height, which the fold distance is taken from.
    QCOMPARE(content->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(content->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(fieldSet.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(fieldSet.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    fieldSet.SetAnimated(false);
    QTest::mouseClick(fieldSet.GetHeader(), Qt::LeftButton);
    QVERIFY(fieldSet.IsCollapsed());
    QCOMPARE(ContentPos(&fieldSet), QPoint(0, -70));
}

void TestGuiPanel::fieldSetNullContentKeepsPrevious()
{
    UlvoFieldSet fieldSet;
    QWidget* content = MakeContent(20);
    fieldSet.SetContentWidget(content);
    fieldSet.SetContentWidget(nullptr);
    QCOMPARE(fieldSet.GetContentWidget(), content);
}

// Provides a main() of its own, so this test is built as a separate program.
QTEST_MAIN(TestGuiPanel)
#include "TestGuiPanel.moc"
