#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Panel/UlvoScreenMask.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QLabel>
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
    void showEvent(QShowEvent* event) override
    {
        UlvoScreenMask::Instance()->Mask(this);
        QWidget::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        if (UlvoScreenMask* mask = UlvoScreenMask::Existing())
            mask->Unmask(this);
        QWidget::hideEvent(event);
    }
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

    void hintWidths_data();
    void hintWidths();
};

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
    QCOMPARE(a->pos(), QPoint(300, 250));
    QVERIFY(mask->isVisible());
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
    UlvoScreenMask* mask = UlvoScreenMask::Existing();
    QVERIFY(mask);
    QCOMPARE(mask->StackSize(), 1);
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
    mask->Unmask(a);
    QCOMPARE(mask->StackSize(), 1);
    QCOMPARE(a->parentWidget(), host.m_pArea);
    QVERIFY(a->isHidden());
    QVERIFY(b->isVisible());
    // A widget that had no parent when masked cannot be taken off from below.
    auto* orphan = new QWidget;
    mask->Mask(orphan);
    mask->Mask(a);
    mask->Unmask(orphan);
    QVERIFY(mask->Contains(orphan));
    mask->UnmaskAll();
    QVERIFY(!orphan->parentWidget());
    delete orphan;
}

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
    mask->show();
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
    QCOMPARE(big->pos(), QPoint(-50, -50));
}

void TestGuiPanel::unmaskAllRestoresParents()
{
    TestDesktopHost host;
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    auto* a = new QWidget(host.m_pArea);
    auto* holder = new QWidget(host.m_pArea);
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
    delete b;
    QCOMPARE(mask->StackSize(), 1);
    QCOMPARE(mask->TopWidget(), a);
    QVERIFY(a->isVisible());
    delete a;
    QCOMPARE(mask->StackSize(), 0);
    QVERIFY(!mask->isVisible());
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
    delete a;
    QCOMPARE(mask->StackSize(), 1);
    mask->Unmask(b);
    QCOMPARE(mask->StackSize(), 0);
}

void TestGuiPanel::deletedParentDoesNotDangle()
{
    TestDesktopHost host;
    UlvoScreenMask* mask = UlvoScreenMask::Instance();
    auto* holder = new QWidget(host.m_pArea);
    auto* a = new QWidget(holder);
    mask->Mask(a);
    delete holder;  // a now lives in the main widget, its former parent is gone
    mask->Unmask(a);
    QCOMPARE(mask->StackSize(), 0);
    QVERIFY(!a->parentWidget());
    QVERIFY(a->isHidden());
    delete a;
}

void TestGuiPanel::noMaskOffGuiThread()
{
    TestDesktopHost host;
    QVERIFY(!UlvoScreenMask::Existing());
    UlvoScreenMask* fromThread = reinterpret_cast<UlvoScreenMask*>(1);
    QThread* thread = QThread::create([&fromThread]() { fromThread = UlvoScreenMask::Instance(); });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    QVERIFY(!fromThread);
    QVERIFY(!UlvoScreenMask::Existing());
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
    mask.Show(false);
    QVERIFY(mask.GetLoadingWidget()->isVisible());
    QCOMPARE(mask.size(), parent.size());
    mask.Hide();
    QVERIFY(!mask.isVisible());
    QVERIFY(!mask.GetLoadingWidget()->isVisible());
}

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
    QVERIFY(qAbs(centre.x() - 250) <= 1);
    mask.Hide();
    parent.resize(600, 450);
    QCOMPARE(mask.size(), QSize(500, 400));
    mask.Show(false);
    QCOMPARE(mask.size(), QSize(600, 450));
}

void TestGuiPanel::transparentMaskBlocksOnly()
{
    QWidget parent;
    parent.resize(200, 200);
    parent.setStyleSheet(QStringLiteral("background-color: #123456;"));
    UlvoLoadingMask mask(&parent);
    mask.SetBackgroundStyle(1);
    parent.show();
    const QImage before = parent.grab().toImage();
    mask.Show(false);
    const QImage after = parent.grab().toImage();
    QCOMPARE(after.pixel(100, 100), before.pixel(100, 100));
    QCOMPARE(parent.childAt(100, 100), &mask);
}

void TestGuiPanel::hintWidths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("labelWidth");  // -1: the text's own width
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
    if (labelWidth < 0)
        labelWidth = panel.GetTextLabel()->fontMetrics().horizontalAdvance(text);
    QCOMPARE(panel.GetTextLabel()->width(), labelWidth);
    QCOMPARE(!panel.GetIconLabel()->isHidden(), iconShown);
}

QTEST_MAIN(TestGuiPanel)
#include "TestGuiPanel.moc"
