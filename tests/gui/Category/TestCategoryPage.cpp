/*
 * Checks the paging bar on its own and then the page around it: the hint that replaces the
 * content, loading more rows on scrolling, and the tab panel below the list. Page numbers are
 * counted from 0 inside the widgets and from 1 in the text the user sees. Checks of visibility and
 * size need a page that has been shown, so those tests call show() first and, where the layout
 * matters, wait until the window is exposed.
 */
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Category/UlvoCategoryTabPanel.h"
#include "gui/Tab/UlvoTabBar.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

class TestCategoryPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitGuiTest(); }
    void pageBar_data();
    void pageBar();
    void shrinkingTotalMovesBack();
    void hintInsteadOfContent();
    void pagelessLoadAtTheEnd();
    void tabPanelUnderTheList();
};

void TestCategoryPage::pageBar_data()
{
    // clicks: f first, p previous, n next, l last, r refresh. enabled: first/previous, next/last.
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QList<int>>("expectedSignals");
    // Without any records there is still one page, so the text reads 1/1 and not 1/0.
    QTest::newRow("no records") << 50 << 0 << ""
                                << "1/1"
                                << "--" << QList<int>{};
    // 101 records at 50 a page fill two pages and leave one record for a third, so the count is
    // rounded up.
    QTest::newRow("101 records: three pages") << 50 << 101 << ""
                                              << "1/3"
                                              << "-+" << QList<int>{};
    QTest::newRow("last page disables next and last") << 50 << 101 << "l"
                                                      << "3/3"
                                                      << "+-" << QList<int>{PAGEBAR_LAST};
    // Starting on page 1, two clicks reach page 3. The third n and the l have nowhere to go and
    // must not emit, or the list would be loaded again for nothing.
    QTest::newRow("next twice then nothing") << 50 << 101 << "nnnl"
                                             << "3/3"
                                             << "+-" << QList<int>{PAGEBAR_NEXT, PAGEBAR_NEXT};
    QTest::newRow("first on page 1 emits nothing") << 50 << 101 << "fp"
                                                   << "1/3"
                                                   << "-+" << QList<int>{};
    // Refresh moves back to page 1 and emits its own signal only; no extra "first" signal appears.
    QTest::newRow("refresh goes to page 1") << 50 << 101 << "lr"
                                            << "1/3"
                                            << "-+" << QList<int>{PAGEBAR_LAST, PAGEBAR_REFRESH};
    QTest::newRow("previous steps back") << 50 << 101 << "lp"
                                         << "2/3"
                                         << "++" << QList<int>{PAGEBAR_LAST, PAGEBAR_PREVIOUS};
    // A page size of 0 must not be used as a divisor. All 500 records count as a single page.
    QTest::newRow("no page size: next never possible") << 0 << 500 << "n"
                                                       << "1/1"
                                                       << "--" << QList<int>{};
}

void TestCategoryPage::pageBar()
{
    QFETCH(int, pageSize);
    QFETCH(int, total);
    QFETCH(QString, clicks);
    QFETCH(QString, pageText);
    QFETCH(QString, enabled);
    QFETCH(QList<int>, expectedSignals);
    UlvoCategoryPageBar bar;
    bar.SetPageSize(pageSize);
    bar.SetTotalCount(total);
    // Created after the size and total are set, so only signals caused by the clicks are recorded.
    QSignalSpy spy(&bar, &UlvoCategoryPageBar::SigPageBtnClicked);
    // A letter that is not in this table would give the enum's zero value from value() without any
    // warning, so new data rows may use only these five letters.
    const QHash<QChar, PAGEBAR_BUTTON> keys{{'f', PAGEBAR_FIRST},
                                            {'p', PAGEBAR_PREVIOUS},
                                            {'n', PAGEBAR_NEXT},
                                            {'l', PAGEBAR_LAST},
                                            {'r', PAGEBAR_REFRESH}};
    for (const QChar c : clicks) {
        UlvoBaseButton* button = bar.GetButton(keys.value(c));
        // A disabled button cannot be clicked; the slot itself refuses impossible moves too.
        QMetaObject::invokeMethod(button, "clicked", Q_ARG(bool, false));
    }
    QCOMPARE(bar.GetPageText()->text(), pageText);
    QCOMPARE(bar.GetTotalText()->text(), QStringLiteral("%1 %2").arg(total).arg(GetText(3536)));
    // Reads just one button of each pair; the two checks below make sure that previous follows
    // first and last follows next.
    const QString state = QString(bar.GetButton(PAGEBAR_FIRST)->isEnabled() ? '+' : '-') +
                          QString(bar.GetButton(PAGEBAR_NEXT)->isEnabled() ? '+' : '-');
    QCOMPARE(state, enabled);
    QCOMPARE(bar.GetButton(PAGEBAR_PREVIOUS)->isEnabled(), bar.GetButton(PAGEBAR_FIRST)->isEnabled());
    QCOMPARE(bar.GetButton(PAGEBAR_LAST)->isEnabled(), bar.GetButton(PAGEBAR_NEXT)->isEnabled());
    QList<int> emitted;
    // The signal carries a PAGEBAR_BUTTON inside a QVariant, which is unpacked and turned into an
    // int to match the type of the expected list.
    for (const QList<QVariant>& args : spy)
        emitted << int(args.at(0).value<PAGEBAR_BUTTON>());
    QCOMPARE(emitted, expectedSignals);
}

// With 200 records there are four pages and index 3 is the last. At 60 records only two remain, so
// the bar has to move to index 1, shown as 2/2, instead of staying on a page that is gone.
void TestCategoryPage::shrinkingTotalMovesBack()
{
    UlvoCategoryPageBar bar;
    bar.SetPageSize(50);
    bar.SetTotalCount(200);
    bar.SetCurrentPage(3);
    bar.SetTotalCount(60);
    QCOMPARE(bar.GetCurrentPage(), 1);
    QCOMPARE(bar.GetPageText()->text(), QStringLiteral("2/2"));
    QCOMPARE(bar.GetButton(PAGEBAR_FIRST)->toolTip(), GetText(5132));
    QCOMPARE(bar.height(), 28);
}

void TestCategoryPage::hintInsteadOfContent()
{
    // The second argument asks for a tab panel and the third for a page bar. The bare page further
    // down has neither: its page bar is null and its current page is 0, so code using GetPageBar()
    // must allow for null.
    UlvoCategoryPage page(nullptr, false, true);
    auto* list = new QListWidget;
    page.AddContentWidget(list);
    page.SetPageSize(50);
    page.SetTotalCount(101);
    QCOMPARE(page.GetPageBar()->GetPageCount(), 3);
    // isVisible() is true only if the parents are shown as well, so the page has to be shown
    // before hint and content are compared.
    page.show();
    page.ShowHint(true);
    QVERIFY(page.GetHint()->isVisible());
    QVERIFY(!page.GetContentArea()->isVisible());
    QCOMPARE(page.GetHint()->GetTextLabel()->text(), GetText(3595));
    page.SetHintTextId(3596);
    QCOMPARE(page.GetHint()->GetTextLabel()->text(), GetText(3596));
    page.ShowHint(false);
    QVERIFY(page.GetContentArea()->isVisible());
    UlvoCategoryPage bare(nullptr, false, false);
    QVERIFY(!bare.GetPageBar());
    QCOMPARE(bare.GetCurrentPage(), 0);
}

void TestCategoryPage::pagelessLoadAtTheEnd()
{
    UlvoCategoryPage page(nullptr, false, true);
    auto* list = new QListWidget;
    // 100 rows in a page 200 pixels high are far more than fit, so the list gets a scroll range.
    for (int i = 0; i < 100; ++i)
        list->addItem(QStringLiteral("row %1").arg(i));
    page.AddContentWidget(list);
    page.resize(300, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy more(&page, &UlvoCategoryPage::SigPagelessLoad);
    page.EnablePagelessLoad(true);
    QVERIFY(!page.GetPageBar()->GetNavigation()->isVisible());
    QScrollBar* bar = list->verticalScrollBar();
    // Without a range the half and end positions would both be 0, and the scroll steps below would
    // test nothing.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum() / 2);
    QCOMPARE(more.count(), 0);
    // More rows are asked for only at the very end, once, and the loading area stays until
    // SlotPagelessLoadDone is called.
    bar->setValue(bar->maximum());
    QCOMPARE(more.count(), 1);
    QVERIFY(page.GetLoadingArea()->isVisible());
    page.SlotPagelessLoadDone();
    QVERIFY(!page.GetLoadingArea()->isVisible());
    page.EnablePagelessLoad(false);
    // Goes back to the top first, because setting a scroll bar to the value it already has emits
    // no signal. Without this step the unchanged count would not show that loading is switched
    // off.
    bar->setValue(0);
    bar->setValue(bar->maximum());
    QCOMPARE(more.count(), 1);
    QVERIFY(page.GetPageBar()->GetNavigation()->isVisible());
}

QObject* CreateCategoryPageTests()
{
    return new TestCategoryPage;
}

void TestCategoryPage::tabPanelUnderTheList()
{
    // A page built with a tab panel shows it only from its first tab on, under the content,
    // at the content height asked for; folded it keeps its tab bar, and a press on a tab of
    // the folded panel unfolds it.
    UlvoCategoryPage page(nullptr, true, true);
    auto* list = new QListWidget;
    page.AddContentWidget(list);
    page.resize(800, 600);
    page.show();
    UlvoCategoryTabPanel* panel = page.GetTabPanel();
    QVERIFY(panel);
    QVERIFY(!panel->isVisible());

    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    auto* label = new QLabel(QStringLiteral("icons"), bar);
    layout->addWidget(label);
    page.AddTab(bar, 3596);
    page.SetTabPanelHeight(96);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(panel->count(), 1);
    // The height of the tab bar depends on font and style, so it is measured. The open panel is
    // the content height plus this plus 6, and the folded one loses only the content part.
    const int barHeight = panel->GetTabBar()->sizeHint().height();
    QCOMPARE(panel->height(), 96 + barHeight + 6);
    QVERIFY(panel->geometry().top() >= list->geometry().bottom());
    QVERIFY(label->isVisible());

    page.SetTabPanelCollapsed(true);
    QVERIFY(panel->IsCollapsed());
    QCOMPARE(panel->height(), barHeight + 6);
    panel->SlotClickTabButton(1, 0);
    QVERIFY(!panel->IsCollapsed());
    QCOMPARE(panel->height(), 96 + barHeight + 6);
    // A folded panel stays folded when its height is set again.
    page.SetTabPanelCollapsed(true);
    // Folded, the panel must not grow to 120 + barHeight + 6.
    page.SetTabPanelHeight(120);
    QCOMPARE(panel->height(), barHeight + 6);
}

#include "TestCategoryPage.moc"
