/*
 * Drives the left tab widgets with synthetic mouse clicks and checks which page ends up current,
 * what is signalled and when a question box appears. A LeftTabs fixture puts a widget with three
 * TestPage pages into a test desktop; a test then sets a page's dirt or lock, clicks a button and
 * looks for a box below the host's main widget. The box is answered by emitting its signals from
 * the test. The grouped test takes the dirt from a TwoGroups object instead of the pages. Text
 * fitting and button properties are checked on bare buttons without the fixture.
 */
#include "UlvoTestRunner.h"
#include "gui/Tab/UlvoGroupable.h"
#include "gui/Tab/UlvoGroupedLeftTabWidget.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Tab/UlvoTabButton.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "tests/gui/Tab/TabTestPages.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {
// Pages 0 and 1 form one group, page 2 another.
class TwoGroups : public UlvoGroupable
{
public:
    bool IsSameGroup(QWidget* a, QWidget* b) override { return Group(a) == Group(b); }
    UlvoRevertable* GetGroupRevertable(QWidget* page) override { return Group(page) == 0 ? &first : &second; }
    // indexOf gives -1 for a page that is not in the list, and -1 is below 2, so an unlisted page
    // counts as group 0. Until a test fills the list, all pages therefore share one group.
    int Group(QWidget* page) const { return pages.indexOf(page) < 2 ? 0 : 1; }
    QList<QWidget*> pages;
    TestPage first;
    TestPage second;
};

// Works for either left tab widget, given as the template argument. The widget is reparented to
// the host's area, so the fixture keeps a plain pointer and deletes nothing itself.
template <class Widget>
struct LeftTabs
{
    explicit LeftTabs(Widget* w) : widget(w)
    {
        widget->setParent(host.m_pArea);
        widget->setGeometry(0, 0, 800, 500);
        for (int i = 0; i < 3; ++i) {
            pages[i] = new TestPage;
            widget->AddRevertable(pages[i]);
            widget->AddTab(QStringLiteral("Tab%1").arg(i), 1155, pages[i], false);
        }
        widget->show();
    }
    QAbstractButton* Button(int i) { return qobject_cast<QAbstractButton*>(widget->GetTabBtn(pages[i])); }
    void Click(int i) { QTest::mouseClick(Button(i), Qt::LeftButton); }
    // Gives null when there is no box. The search cannot tell an old box from a new one, so a test
    // has to delete an answered box before it checks for another.
    UlvoMsgWidget* Box() { return host.m_pMain->findChild<UlvoMsgWidget*>(); }
    TestDesktopHost host;
    Widget* widget;
    TestPage* pages[3];
};

QString Words(int count, const QString& word)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << word;
    return words.join(QLatin1Char(' '));
}
} // namespace

// The class is declared in a .cpp file, so its moc code has to be included at the end of that
// file; without it the Q_OBJECT members would not link.
class TestLeftTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void textFitting_data();
    void textFitting();
    void refitKeepsWords();
    void buttonProperties();
    void firstTabCurrent();
    void cleanPagesChangeFreely();
    void dirtyPageAsks();
    void lockedPageRefuses();
    void groupedTabs();
    void groupedWithoutGroupable();
};

void TestLeftTabWidget::textFitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("largeFont"); // -1: either
    QTest::newRow("fits: one line") << "Video" << 1 << 0;
    QTest::newRow("fits after joining its lines") << "Video\nsettings" << 1 << 0;
    // Six words of nine letters and five spaces make 59 characters.
    QTest::newRow("words wrap at spaces") << Words(6, "Recording") << 2 << -1;
    QTest::newRow("one long word stays whole") << QString(40, QLatin1Char('W')) << 1 << 1;
    QTest::newRow("hyphens break without spaces") << "Motion-detection-analytics-settings-advanced" << 2 << -1;
}

void TestLeftTabWidget::textFitting()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(int, largeFont);
    UlvoTabButton button(QStringLiteral("T"), -1);
    button.setText(text);
    // Kept because a point size of 15 alone would not show that the fitting changed the font.
    const QFont before = button.font();
    AdjustBtnText(&button);
    const QStringList shown = button.text().split(QLatin1Char('\n'));
    // A single line is compared exactly. For wrapped text the row gives only a minimum, since the
    // number of lines depends on the metrics of the font in use.
    if (lines == 1)
        QCOMPARE(shown.size(), 1);
    else
        QVERIFY(shown.size() >= lines);
    if (largeFont >= 0)
        QCOMPARE(button.font().pointSize() == 15 && button.font() != before, largeFont == 1);
    for (const QString& line : shown) {
        QVERIFY(!line.isEmpty());
        if (shown.size() > 1)
            QVERIFY(button.fontMetrics().horizontalAdvance(line) < 196);
    }
    // A hyphenated name breaks after a hyphen and gains nothing but line breaks, so taking those
    // out must give the text back. text() returns a copy, so remove() does not touch the button.
    if (text.contains(QLatin1Char('-'))) {
        QVERIFY(!button.text().contains(QLatin1Char(' ')));
        QVERIFY(shown.first().endsWith(QLatin1Char('-')));
        QCOMPARE(button.text().remove(QLatin1Char('\n')), text);
    }
}

void TestLeftTabWidget::refitKeepsWords()
{
    // A wrapped text fitted again (each toggle does) keeps its words apart.
    UlvoTabButton button(QStringLiteral("T"), -1);
    const QString text = Words(6, "Recording");
    button.setText(text);
    AdjustBtnText(&button);
    const QString wrapped = button.text();
    // The second fit starts from text that already holds line breaks. If it dropped them without
    // putting spaces back, neighbouring words would run together and the comparisons below would
    // fail.
    AdjustBtnText(&button);
    QCOMPARE(button.text(), wrapped);
    QCOMPARE(button.text().replace(QLatin1Char('\n'), QLatin1Char(' ')), text);
    // A long word in the middle gets a line of its own.
    const QString middle = QStringLiteral("Left ") + QString(40, QLatin1Char('W')) + QStringLiteral(" right");
    button.setText(middle);
    QCOMPARE(WrapButtonText(&button, 196).split(QLatin1Char('\n')),
             (QStringList{"Left", QString(40, QLatin1Char('W')), "right"}));
}

void TestLeftTabWidget::buttonProperties()
{
    UlvoTabButton plain(QStringLiteral("Video"), 1155);
    QCOMPARE(plain.property("UlvoTabButtonIndicatorProperty").toString(),
             QStringLiteral("UlvoTabButtonIndicatorLeftIcon"));
    // The second argument is the same as for plain, so the different indicator comes from the
    // text. On this button the icon follows SetUpdateAvailable both ways: none, right, none.
    UlvoTabButton addOn(QStringLiteral("AddOnsTabButton"), 1155);
    QCOMPARE(addOn.property("UlvoTabButtonIndicatorProperty").toString(),
             QStringLiteral("UlvoTabButtonIndicatorNoIcon"));
    addOn.SetUpdateAvailable(true);
    QCOMPARE(addOn.property("UlvoTabButtonIndicatorProperty").toString(),
             QStringLiteral("UlvoTabButtonIndicatorRightIcon"));
    addOn.SetUpdateAvailable(false);
    QCOMPARE(addOn.property("UlvoTabButtonIndicatorProperty").toString(),
             QStringLiteral("UlvoTabButtonIndicatorNoIcon"));
    plain.setChecked(true);
    QCOMPARE(plain.property("UlvoLeftTabSelected").toBool(), true);
    QCOMPARE(plain.maximumHeight(), 42);
}

void TestLeftTabWidget::firstTabCurrent()
{
    LeftTabs<UlvoLeftTabWidget> t(new UlvoLeftTabWidget(nullptr));
    QCOMPARE(t.widget->GetCurrentPage(), static_cast<QWidget*>(t.pages[0]));
    QVERIFY(t.Button(0)->isChecked());
    QCOMPARE(t.widget->GetBtnPanel()->width(), 246);
    QVERIFY(!t.widget->GetTabBtn(nullptr));
    QWidget stranger;
    QVERIFY(!t.widget->GetTabBtn(&stranger));
    // isHidden reads the button's own state; isVisible would also depend on every parent being
    // shown.
    t.widget->HidePageTab(t.pages[2]);
    QVERIFY(t.Button(2)->isHidden());
    t.widget->ShowPageTab(t.pages[2]);
    QVERIFY(!t.Button(2)->isHidden());
}

void TestLeftTabWidget::cleanPagesChangeFreely()
{
    LeftTabs<UlvoLeftTabWidget> t(new UlvoLeftTabWidget(nullptr));
    QSignalSpy changed(t.widget, &UlvoLeftTabWidget::SigLeftTabChanged);
    t.Click(2);
    QCOMPARE(t.widget->GetStack()->currentIndex(), 2);
    QCOMPARE(changed.count(), 1);
    // Clicking the tab that is already current must signal nothing, so the count stays at 1.
    t.Click(2);
    QCOMPARE(changed.count(), 1);
}

void TestLeftTabWidget::dirtyPageAsks()
{
    LeftTabs<UlvoLeftTabWidget> t(new UlvoLeftTabWidget(nullptr));
    QSignalSpy changed(t.widget, &UlvoLeftTabWidget::SigLeftTabChanged);
    t.pages[0]->dirty = true;
    t.Click(1);
    QCOMPARE(t.widget->GetStack()->currentIndex(), 0);
    QVERIFY(!t.Button(1)->isChecked());
    UlvoMsgWidget* box = t.Box();
    QVERIFY(box);
    // After No the edit is still there and the same box can still be answered with Yes. The test
    // uses the pointer after both signals and then deletes it, so neither may destroy the box at
    // once.
    emit box->SigNoClicked();
    QVERIFY(t.pages[0]->dirty);
    emit box->SigYesClicked();
    QCOMPARE(t.widget->GetStack()->currentIndex(), 1);
    QVERIFY(t.Button(1)->isChecked());
    // Yes reverts the page being left exactly once. The change made after a question is not
    // announced by SigLeftTabChanged here, unlike the free click in cleanPagesChangeFreely.
    QCOMPARE(t.pages[0]->reverts, 1);
    QCOMPARE(changed.count(), 0);
    // A programmatic click passes without a question.
    t.pages[1]->dirty = true;
    delete box;
    t.widget->ClickPageTab(t.pages[2]);
    QCOMPARE(t.widget->GetStack()->currentIndex(), 2);
    QVERIFY(!t.Box());
}

void TestLeftTabWidget::lockedPageRefuses()
{
    LeftTabs<UlvoLeftTabWidget> t(new UlvoLeftTabWidget(nullptr));
    // The page is locked but clean, so the refusal comes from the lock alone and no question is
    // asked.
    t.pages[0]->locked = true;
    t.Click(1);
    QCOMPARE(t.widget->GetStack()->currentIndex(), 0);
    QVERIFY(!t.Box());
}

void TestLeftTabWidget::groupedTabs()
{
    // Declared before t, so it outlives the fixture whose widget was given its address.
    TwoGroups groups;
    auto* widget = new UlvoGroupedLeftTabWidget(&groups, nullptr);
    LeftTabs<UlvoGroupedLeftTabWidget> t(widget);
    groups.pages = {t.pages[0], t.pages[1], t.pages[2]};
    QSignalSpy changed(widget, &UlvoLeftTabWidget::SigLeftTabChanged);
    QSignalSpy pageChanged(widget, &UlvoGroupedLeftTabWidget::SigPageChanged);
    // The dirt sits on the group's revertable while the pages stay clean. Going from page 0 to
    // page 1 stays within group 0 and passes; page 2 belongs to group 1, so going there raises the
    // question.
    groups.first.dirty = true;
    t.Click(1);
    QCOMPARE(widget->GetStack()->currentIndex(), 1);
    QVERIFY(!t.Box());
    QCOMPARE(pageChanged.count(), 1);
    QVERIFY(widget->IsCurrentGroupDirty());
    t.Click(2);
    QCOMPARE(widget->GetStack()->currentIndex(), 1);
    UlvoMsgWidget* box = t.Box();
    QVERIFY(box);
    emit box->SigYesClicked();
    QCOMPARE(widget->GetStack()->currentIndex(), 2);
    QVERIFY(t.Button(2)->isChecked());
    QCOMPARE(groups.first.reverts, 1);
    // One change within the group and one after Yes. The confirmed change counts here, where
    // dirtyPageAsks expects 0.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(pageChanged.count(), 2);
    QCOMPARE(pageChanged.last().first().value<QWidget*>(), static_cast<QWidget*>(t.pages[2]));
}

void TestLeftTabWidget::groupedWithoutGroupable()
{
    auto* widget = new UlvoGroupedLeftTabWidget(nullptr, nullptr);
    LeftTabs<UlvoGroupedLeftTabWidget> t(widget);
    // Without a groupable no group can be dirty, so the page's own dirt does not hold the click
    // back.
    t.pages[0]->dirty = true;
    t.Click(2);
    QCOMPARE(widget->GetStack()->currentIndex(), 2);
    QVERIFY(!widget->IsCurrentGroupDirty());
}

int RunLeftTabWidgetTests(int argc, char** argv)
{
    TestLeftTabWidget test;
    return RunTestObject(&test, argc, argv);
}

#include "TestLeftTabWidget.moc"
