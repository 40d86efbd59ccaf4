/*
 * Checks the tab widget through the mouse presses a user would make and through the geometry and
 * pixels that result. The Tabs fixture builds a shown widget with three TestPage pages; Press
 * sends a press and release to its tab bar, after which the tests read the current index, the
 * signals and any question box. Whether a press changes the page depends on the lock and dirt of
 * the page being left and on the confirm flag. Other tests cover text cutting, the line and arrow
 * under the tabs, the greyed look of a disabled tab and the search box.
 */
#include "UlvoTestRunner.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Tab/UlvoTabBar.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "tests/gui/Tab/TabTestPages.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {
// A shown tab widget with three revertable pages.
struct Tabs
{
    explicit Tabs(bool confirm = true)
    {
        // The second argument gives the widget its filter bar; searchBox shows that a widget built
        // from a parent alone has none.
        widget = new UlvoTabWidget(host.m_pArea, true);
        widget->setGeometry(10, 10, 900, 400);
        widget->SetConfirmLostChange(confirm);
        for (int i = 0; i < 3; ++i) {
            pages[i] = new TestPage;
            widget->AddRevertable(pages[i]);
            widget->addTab(pages[i], QStringLiteral("Tab %1").arg(i));
        }
        widget->show();
    }
    void Press(int tab, Qt::MouseButton button = Qt::LeftButton)
    {
        UlvoTabBar* bar = widget->GetTabBar();
        // Beside the last tab when no tab is named (the bar may end with its last tab).
        const QRect last = bar->tabRect(bar->count() - 1);
        const QPoint pos = tab >= 0 ? bar->tabRect(tab).center() : QPoint(last.right() + 20, last.center().y());
        QTest::mousePress(bar, button, {}, pos);
        QTest::mouseRelease(bar, button, {}, pos);
    }
    UlvoMsgWidget* Box() { return host.m_pMain->findChild<UlvoMsgWidget*>(); }
    TestDesktopHost host;
    UlvoTabWidget* widget;
    TestPage* pages[3];
};
} // namespace

// Qt Test runs the private slots as tests; selectedTabWidth runs once for each row that
// selectedTabWidth_data adds.
class TestTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void selectedTabWidth_data();
    void selectedTabWidth();
    void elidedTabText();
    void disabledTabReadsGreyed();
    void pressesReported();
    void dirtyPageAsksAndRevertsOnYes();
    void pressBesideTabsRevertsNothing();
    void withoutConfirmationEditsStay();
    void lockedPageRefuses();
    void removedTabTakesItsRevertable();
    void paneLineAndArrow();
    void pageStartsBelowTheLineAndArrow();
    void searchBox();
};

void TestTabWidget::selectedTabWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short text: its own width") << "Schedule" << false;
    QTest::newRow("long text: cut to 250") << QString(60, QLatin1Char('W')) << true;
}

void TestTabWidget::selectedTabWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QTabBar bar;
    bar.addTab(text);
    UpdateSelectedTabWidth(&bar);
    // The expected width is measured in bold at 12 pixels, not in the bar's own font, because the
    // selected tab is drawn bold and would need more room than the plain text.
    QFont font = bar.font();
    font.setBold(true);
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const int width = cut ? 250 : metrics.horizontalAdvance(text);
    QCOMPARE(bar.styleSheet(),
             QStringLiteral("QTabBar::tab:selected{color: #0079BC; font-weight: bold; width: %1px;}").arg(width));
    // The text may change only in the row that is cut; there it must end in an ellipsis (U+2026)
    // and still fit into 250 pixels.
    QCOMPARE(bar.tabText(0) != text, cut);
    if (cut) {
        QVERIFY(bar.tabText(0).endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(bar.tabText(0)) <= 250);
    }
}

void TestTabWidget::elidedTabText()
{
    UlvoTabWidget widget(nullptr);
    widget.addTab(new QWidget, QString());
    const QFontMetrics metrics(widget.font());
    QString fits = QStringLiteral("a");
    // Builds the longest run of letters that is still at most 250 pixels wide, whatever the font.
    // This text sits right at the limit and must stay whole, without a tooltip.
    while (metrics.horizontalAdvance(fits + QLatin1Char('a')) <= 250)
        fits += QLatin1Char('a');
    widget.SetTabTextElided(0, fits);
    QCOMPARE(widget.tabText(0), fits);
    QVERIFY(widget.tabToolTip(0).isEmpty());
    // Four more letters pass the limit, so the tab shows a cut text and the tooltip keeps the full
    // one.
    const QString longer = fits + QStringLiteral("aaaa");
    widget.SetTabTextElided(0, longer);
    QVERIFY(widget.tabText(0) != longer);
    QCOMPARE(widget.tabToolTip(0), longer);
}

namespace {
// The darkest grey of the tab's text.
int DarkestInTab(const QImage& shot, const QRect& tab)
{
    // Starts at white and keeps the lowest grey found, which is the text as long as the tab's
    // background is lighter. The rectangle is used directly as pixel positions, so it must match
    // the image's scale, as it does at a device pixel ratio of 1.
    int darkest = 255;
    for (int x = tab.left(); x <= tab.right(); ++x)
        for (int y = tab.top(); y <= tab.bottom(); ++y)
            darkest = qMin(darkest, qGray(shot.pixel(x, y)));
    return darkest;
}
} // namespace

// A tab that cannot be opened is drawn apart from those that can, under the pointer too.
void TestTabWidget::disabledTabReadsGreyed()
{
    // Declared before the fixture, so the style is in place when the widget is built and stays
    // until the widget is gone.
    TestAppStyleSheet style;
    Tabs t;
    t.widget->setTabEnabled(2, false);
    UlvoTabBar* bar = t.widget->GetTabBar();
    // Puts the pointer over the disabled tab, so that a hover style cannot make it look enabled;
    // the events are processed before the picture is taken.
    QTest::mouseMove(bar, bar->tabRect(2).center());
    QCoreApplication::processEvents();
    const QImage shot = bar->grab().toImage();
    // Tab 1 is enabled but not current, so the two tabs differ in their enabled state and not in
    // selection.
    const int enabled = DarkestInTab(shot, bar->tabRect(1));
    const int disabled = DarkestInTab(shot, bar->tabRect(2));
    QVERIFY2(enabled < 110, qPrintable(QString::number(enabled)));
    // With an enabled text at grey 100, for example, the disabled one has to be lighter than 150.
    QVERIFY2(disabled > enabled + 50, qPrintable(QStringLiteral("%1 beside %2").arg(disabled).arg(enabled)));
}

void TestTabWidget::pressesReported()
{
    Tabs t;
    QSignalSpy clicks(t.widget, &UlvoTabWidget::SigClickTabButton);
    QSignalSpy before(t.widget, &UlvoTabWidget::SigBeforeTabChange);
    // A right press is reported with its button and tab index but starts no page change, so
    // SigBeforeTabChange stays silent.
    t.Press(1, Qt::RightButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.last().at(0).toInt(), int(Qt::RightButton));
    QCOMPARE(clicks.last().at(1).toInt(), 1);
    QCOMPARE(before.count(), 0);
    // A left press on the current tab is still reported as a click, yet announces no change.
    t.Press(t.widget->currentIndex());
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(before.count(), 0);
    t.Press(2);
    QCOMPARE(before.count(), 1);
    QCOMPARE(before.last().at(1).value<QWidget*>(), static_cast<QWidget*>(t.pages[2]));
    QCOMPARE(t.widget->currentIndex(), 2);
}

void TestTabWidget::dirtyPageAsksAndRevertsOnYes()
{
    Tabs t;
    t.pages[0]->dirty = true;
    t.Press(2);
    QCOMPARE(t.widget->currentIndex(), 0);
    UlvoMsgWidget* box = t.Box();
    QVERIFY(box);
    // The box carries the index of the tab that was pressed, so the target is still known when the
    // answer comes.
    QCOMPARE(box->GetUserData().toInt(), 2);
    emit box->SigYesClicked();
    QCOMPARE(t.widget->currentIndex(), 2);
    QCOMPARE(t.pages[0]->reverts, 1);
    QVERIFY(!t.pages[0]->dirty);
    // SetCurrentPage goes through the same question.
    t.pages[2]->dirty = true;
    // The old box has to go first, or the last check would find it and pass without a new
    // question.
    delete box;
    t.widget->SetCurrentPage(t.pages[1]);
    QCOMPARE(t.widget->currentIndex(), 2);
    QVERIFY(t.Box());
}

void TestTabWidget::pressBesideTabsRevertsNothing()
{
    Tabs t;
    t.pages[0]->dirty = true;
    QSignalSpy clicks(t.widget, &UlvoTabWidget::SigClickTabButton);
    QSignalSpy before(t.widget, &UlvoTabWidget::SigBeforeTabChange);
    // A press beside the tabs is reported with index -1, and SigBeforeTabChange is still emitted,
    // with a null page. A slot connected to it must therefore accept null. With no page to go to,
    // the dirty page is neither asked about nor reverted.
    t.Press(-1);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().at(1).toInt(), -1);
    QCOMPARE(before.count(), 1);
    QCOMPARE(before.first().at(1).value<QWidget*>(), static_cast<QWidget*>(nullptr));
    QVERIFY(!t.Box());
    QCOMPARE(t.widget->currentIndex(), 0);
    QCOMPARE(t.pages[0]->reverts, 0);
    QVERIFY(t.pages[0]->dirty);
}

void TestTabWidget::withoutConfirmationEditsStay()
{
    Tabs t(false);
    // With confirmation off the page is left at once and keeps its dirt: leaving does not revert
    // it.
    t.pages[0]->dirty = true;
    t.Press(1);
    QCOMPARE(t.widget->currentIndex(), 1);
    QVERIFY(!t.Box());
    QVERIFY(t.pages[0]->dirty);
}

void TestTabWidget::lockedPageRefuses()
{
    // Confirmation is off, so only the lock can stop the press. The same press succeeds once the
    // lock is lifted.
    Tabs t(false);
    t.pages[0]->locked = true;
    QVERIFY(t.widget->IsLocked());
    t.Press(1);
    QCOMPARE(t.widget->currentIndex(), 0);
    t.pages[0]->locked = false;
    t.Press(1);
    QCOMPARE(t.widget->currentIndex(), 1);
}

void TestTabWidget::removedTabTakesItsRevertable()
{
    Tabs t;
    // Removing the tab must also drop its page from the members. The rest move up: pages[1] is now
    // tab 0 and pages[2] is tab 1.
    t.widget->removeTab(0);
    QCOMPARE(t.widget->Members().size(), 2);
    QCOMPARE(t.widget->Members().at(0), static_cast<UlvoRevertable*>(t.pages[1]));
    t.widget->setCurrentIndex(0);
    t.pages[1]->dirty = true;
    // Leads from pages[1] to pages[2]. The question appears only if the dirt is looked up on the
    // page now at tab 0 and not by the old index.
    t.Press(1);
    QVERIFY(t.Box());
    QCOMPARE(t.widget->currentIndex(), 0);
}

void TestTabWidget::paneLineAndArrow()
{
    Tabs t;
    t.widget->setCurrentIndex(1);
    QLabel* line = t.widget->GetTabLine();
    QLabel* arrow = t.widget->GetTabArrow();
    QVERIFY(line->isVisible());
    QVERIFY(arrow->isVisible());
    QTabBar* bar = t.widget->GetTabBar();
    // The line is a strip 4 pixels high directly under the bar, as wide as the whole widget and
    // not just the tabs.
    QCOMPARE(line->geometry(), QRect(bar->x(), bar->y() + bar->height(), t.widget->width(), 4));
    // The arrow is centred on the tab as 16 pixels wide: a tab at left 100 with width 80 puts it
    // at 100 + 64 / 2 = 132. With top 0 and height 30 its y is 30 - 1 - 5 = 24, so it overlaps the
    // tab's lower edge. mapTo turns bar positions into widget positions.
    const QRect tab = bar->tabRect(1);
    QCOMPARE(arrow->pos(),
             bar->mapTo(t.widget, QPoint(tab.left() + (tab.width() - 16) / 2, tab.top() + tab.height() - 1 - 10 / 2)));
    t.widget->setProperty("ShowPane", false);
    QVERIFY(!line->isVisible());
    QVERIFY(!arrow->isVisible());
    t.widget->setProperty("ShowPane", true);
    QVERIFY(line->isVisible());
    // A widget without tabs shows no line, even when it is itself shown.
    UlvoTabWidget empty(nullptr);
    empty.show();
    QVERIFY(!empty.GetTabLine()->isVisible());
}

void TestTabWidget::pageStartsBelowTheLineAndArrow()
{
    // Under the program's style sheet a page whose first row sits at its very top (as the
    // Options pages' do) shows that row whole, below the tab line and the tab's arrow.
    const QString previous = qApp->styleSheet();
    // The style sheet applies to the whole application, so the previous one is put back at the
    // end. The inner block destroys the widget before that happens.
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    {
        UlvoTabWidget tabs(nullptr);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        // The top margin is 0, so the page itself adds no space above its first row; a gap has to
        // come from the tab widget.
        column->setContentsMargins(8, 0, 8, 8);
        auto* first = new QLabel(QStringLiteral("Language:"), page);
        column->addWidget(first);
        column->addStretch(1);
        tabs.addTab(page, QStringLiteral("General"));
        tabs.addTab(new QWidget, QStringLiteral("Download"));
        tabs.resize(580, 340);
        tabs.show();
        // Positions are read only once the window is exposed, when the layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        const int firstTop = first->mapTo(&tabs, QPoint(0, 0)).y();
        QVERIFY2(firstTop > tabs.GetTabLine()->geometry().bottom(),
                 qPrintable(QStringLiteral("row at %1, line ends at %2")
                                .arg(firstTop)
                                .arg(tabs.GetTabLine()->geometry().bottom())));
        QVERIFY(firstTop > tabs.GetTabArrow()->geometry().bottom());
    }
    qApp->setStyleSheet(previous);
}

void TestTabWidget::searchBox()
{
    Tabs t;
    UlvoFilterTextBar* bar = t.widget->GetFilterBar();
    QVERIFY(bar);
    // QRect::right() is left + width - 1, hence the + 1: in a widget 900 wide, a bar flush with
    // the right edge has right() 899.
    QCOMPARE(bar->geometry().right() + 1, t.widget->width());
    QCOMPARE(bar->y(), 0);
    QSignalSpy keyword(t.widget, &UlvoTabWidget::SigKeywordChanged);
    // Setting the text from code is enough to emit the keyword, once and with the full text.
    bar->setText(QStringLiteral("gate"));
    QCOMPARE(keyword.count(), 1);
    QCOMPARE(keyword.first().first().toString(), QStringLiteral("gate"));
    QVERIFY(!UlvoTabWidget(nullptr).GetFilterBar());
}

int RunTabWidgetTests(int argc, char** argv)
{
    TestTabWidget test;
    return RunTestObject(&test, argc, argv);
}

#include "TestTabWidget.moc"
