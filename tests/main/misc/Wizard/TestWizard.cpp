/*
 * Drives a small wizard through button clicks and direct slot calls, then checks the current page,
 * the history, the button order, the stored fields and the status style. The test pages give
 * scripted answers and count how often they are set up and cleaned, while the test wizard supplies
 * pages on demand and counts creations and finishes. Each test puts up a desktop host before its
 * wizard and shows the wizard before navigating, because showing it is what opens the start page.
 * RunWizardTests is the entry point a main function calls.
 */
#include "UlvoTestRunner.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A page whose answers are plain fields, so a test can change the road or the verdict at any
// moment, even while the page is on screen.
class TestPage : public UlvoWizardPage
{
public:
    explicit TestPage(int next) : m_nNext(next) {}
    int NextId() override { return m_nNext; }
    void InitializePage() override { ++inits; }
    void CleanupPage() override { ++cleanups; }
    // The verdict is passed on as it stands, so numbers outside the known results can be tried
    // too. A field is announced during validation, and only when the verdict is VALID and a field
    // name has been set.
    void ValidatePage(int* result) override
    {
        *result = verdict;
        if (verdict == VALID && !field.isEmpty())
            emit SigFieldChanged(field, value);
    }
    int m_nNext;
    int verdict = VALID;
    int inits = 0;
    int cleanups = 0;
    QString field;
    QVariant value;
};

// Pages 1 -> 2 -> 3 (last); page 2 is created on first need.
class TestWizard : public UlvoWizard
{
public:
    // Page 1 exists from construction on. The pointers second and third stay null until CreatePage
    // has run for them, so a test must navigate there before using them.
    TestWizard()
    {
        first = new TestPage(2);
        SetPage(1, first);
        SetStartId(1);
    }
    // Ids other than 2 and 3 are counted but register no page. The tests for ids 42 and 77 rely on
    // that.
    void CreatePage(int id) override
    {
        ++creates;
        if (id == 2) {
            second = new TestPage(3);
            SetPage(2, second);
        } else if (id == 3) {
            third = new TestPage(-1);
            SetPage(3, third);
        }
    }
    void DoFinish() override { ++finishes; }

    // The buttons shown: left row then right row from the right edge.
    QStringList Buttons()
    {
        QStringList names;
        // Walks a layout in its own order and notes the id of the bar button found at each
        // position; widgets that are not bar buttons add nothing. Page 2 therefore reads as
        // Previous, the bar sign, Cancel, Next.
        const auto add = [&](QLayout* layout) {
            for (int i = 0; i < layout->count(); ++i) {
                QWidget* w = layout->itemAt(i)->widget();
                for (int id = 0; id < BOTTOM_BAR_BUTTON_COUNT; ++id) {
                    if (GetBottomBar()->GetButton(id) == w)
                        names << QString::number(id);
                }
            }
        };
        add(GetBottomBar()->GetLeftLayout());
        names << QStringLiteral("|");
        add(GetBottomBar()->GetRightLayout());
        return names;
    }
    void Click(int id) { GetBottomBar()->GetButton(id)->click(); }
    // Gives an empty string when no status is shown, so one comparison covers both the visibility
    // and the style.
    QString Status() const
    {
        UlvoStatusWidget* status = GetBottomBar()->GetStatusWidget();
        return status->IsStatusShown() ? status->GetStyle() : QString();
    }

    TestPage* first = nullptr;
    TestPage* second = nullptr;
    TestPage* third = nullptr;
    int creates = 0;
    int finishes = 0;
};

// Button ids in the text form that Buttons() returns, so that the expected lists compare directly.
const QString kCancel = QString::number(BOTTOM_BAR_CANCEL);
const QString kNext = QString::number(BOTTOM_BAR_NEXT);
const QString kPrevious = QString::number(BOTTOM_BAR_PREVIOUS);
const QString kFinish = QString::number(BOTTOM_BAR_FINISH);
} // namespace

// Qt Test runs the private slots in order of declaration, with initTestCase once before them; a
// slot ending in _data fills the table for the slot it is named after.
class TestWizardFlow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitGuiTest(); }
    void buttonsAlongTheRoad();
    void singlePageShowsFinish();
    void pageCreatedOnce();
    void previousCleansOnlyPageLeft();
    void previousOnStartPageStays();
    void validateResults_data();
    void validateResults();
    void nextOnLastPageFinishes();
    void fieldsAndClose();
    void missingStartPageIsReported();
    void startPageProvidedAtShow();
    void unknownNextIdStays();
};

// Previous appears once there is a page to go back to, and Finish takes the place of Next on page
// 3, whose next id is -1.
void TestWizardFlow::buttonsAlongTheRoad()
{
    TestDesktopHost host;
    TestWizard wizard;
    wizard.show();
    QCOMPARE(wizard.Buttons(), (QStringList{"|", kCancel, kNext}));
    wizard.Click(BOTTOM_BAR_NEXT);
    QCOMPARE(wizard.CurrentPage(), wizard.second);
    QCOMPARE(wizard.Buttons(), (QStringList{kPrevious, "|", kCancel, kNext}));
    wizard.Click(BOTTOM_BAR_NEXT);
    QCOMPARE(wizard.CurrentPage(), wizard.third);
    QCOMPARE(wizard.Buttons(), (QStringList{kPrevious, "|", kCancel, kFinish}));
    // The history includes the page being shown, not just those left behind.
    QCOMPARE(wizard.History(), (QList<int>{1, 2, 3}));
    wizard.Click(BOTTOM_BAR_FINISH);
    QCOMPARE(wizard.finishes, 1);
}

// SetStartId is not called here, so page 0 has to come up by default.
void TestWizardFlow::singlePageShowsFinish()
{
    TestDesktopHost host;
    struct Single : UlvoWizard
    {
        Single() { SetPage(0, new TestPage(-1)); }
        void DoFinish() override {}
    } wizard;
    wizard.show();
    QCOMPARE(wizard.GetBottomBar()->GetLeftLayout()->count(), 0);
    // Cancel and Finish; a hidden Next must not stay behind in the layout.
    QCOMPARE(wizard.GetBottomBar()->GetRightLayout()->count(), 2);
    QVERIFY(wizard.GetBottomBar()->GetButton(BOTTOM_BAR_FINISH)->isVisible());
    QVERIFY(!wizard.GetBottomBar()->GetButton(BOTTOM_BAR_NEXT)->isVisible());
}

// Going back keeps the page object, and the second visit sets it up again without creating it. The
// count of 1 also shows that reaching page 2 does not ask for page 3 ahead of time.
void TestWizardFlow::pageCreatedOnce()
{
    TestDesktopHost host;
    TestWizard wizard;
    wizard.show();
    wizard.Click(BOTTOM_BAR_NEXT);
    TestPage* second = wizard.second;
    wizard.Click(BOTTOM_BAR_PREVIOUS);
    wizard.Click(BOTTOM_BAR_NEXT);
    QCOMPARE(wizard.second, second);
    QCOMPARE(wizard.creates, 1);
    QCOMPARE(second->inits, 2);
}

void TestWizardFlow::previousCleansOnlyPageLeft()
{
    TestDesktopHost host;
    TestWizard wizard;
    wizard.show();
    wizard.Click(BOTTOM_BAR_NEXT);
    // A status is put up first, so that going back can be seen to clear it.
    wizard.ShowStatusByCode(0x201);
    wizard.Click(BOTTOM_BAR_PREVIOUS);
    QCOMPARE(wizard.second->cleanups, 1);
    QCOMPARE(wizard.first->cleanups, 0);
    // Once at show and once more on the return from page 2.
    QCOMPARE(wizard.first->inits, 2);
    QCOMPARE(wizard.Status(), QString());
}

void TestWizardFlow::previousOnStartPageStays()
{
    TestDesktopHost host;
    TestWizard wizard;
    wizard.show();
    // The slot is called directly because the start page offers no Previous button. The history
    // ends up empty while the page stays.
    wizard.SlotPrevious();
    QVERIFY(wizard.History().isEmpty());
    QCOMPARE(wizard.CurrentPage(), wizard.first);
}

// The verdict is the number the page answers, and an empty status means that nothing is left
// showing. Next and Finish part ways on 4 and 9: Next clears the status, Finish keeps it.
void TestWizardFlow::validateResults_data()
{
    QTest::addColumn<int>("verdict");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QString>("status"); // style left in the bar
    QTest::addColumn<bool>("moved");
    QTest::newRow("next valid moves") << 0 << false << QString() << true;
    QTest::newRow("next invalid warns") << 1 << false << "Warning" << false;
    QTest::newRow("next handled clears") << 2 << false << QString() << false;
    QTest::newRow("next pending keeps status") << 3 << false << "Loading" << false;
    QTest::newRow("next pending self clears") << 4 << false << QString() << false;
    QTest::newRow("next unknown clears") << 9 << false << QString() << false;
    QTest::newRow("finish invalid warns") << 1 << true << "Warning" << false;
    QTest::newRow("finish pending keeps status") << 3 << true << "Loading" << false;
    QTest::newRow("finish pending self keeps status") << 4 << true << "Loading" << false;
    QTest::newRow("finish unknown keeps status") << 9 << true << "Loading" << false;
}

void TestWizardFlow::validateResults()
{
    QFETCH(int, verdict);
    QFETCH(bool, finish);
    QFETCH(QString, status);
    QFETCH(bool, moved);
    TestDesktopHost host;
    TestWizard wizard;
    wizard.show();
    wizard.first->verdict = verdict;
    // The status goes up before the page is asked, which makes a kept status distinguishable from
    // a cleared one.
    wizard.ShowStatusByCode(0x201);
    // Direct slot calls, since page 1 shows no Finish button to click.
    if (finish)
        wizard.SlotFinish();
    else
        wizard.SlotNext();
    QCOMPARE(wizard.Status(), status);
    QCOMPARE(wizard.CurrentPage() != wizard.first, moved);
    // Holds in all rows, because the table has no row that finishes with a valid page.
    QCOMPARE(wizard.finishes, 0);
}

void TestWizardFlow::nextOnLastPageFinishes()
{
    TestDesktopHost host;
    TestWizard wizard;
    wizard.show();
    wizard.first->m_nNext = -1; // the answer changed after the buttons were arranged
    wizard.SlotNext();
    // The next id is asked again at the moment of the call, so -1 ends the wizard although Next
    // was the button on show.
    QCOMPARE(wizard.finishes, 1);
    QCOMPARE(wizard.CurrentPage(), wizard.first);
}

void TestWizardFlow::fieldsAndClose()
{
    TestDesktopHost host;
    TestWizard wizard;
    wizard.show();
    // Gives the page something to announce when the click on Next validates it.
    wizard.first->field = QStringLiteral("mode");
    wizard.first->value = 2;
    wizard.Click(BOTTOM_BAR_NEXT);
    QCOMPARE(wizard.Field(QStringLiteral("mode")).toInt(), 2);
    QCOMPARE(wizard.second->Field(QStringLiteral("mode")).toInt(), 2);
    QVERIFY(!wizard.second->Field(QStringLiteral("absent")).isValid());
    QCOMPARE(wizard.Field(QStringLiteral("absent"), 7).toInt(), 7);
    wizard.OnFieldChanged(QStringLiteral("mode"), 3);
    QCOMPARE(wizard.Field(QStringLiteral("mode")).toInt(), 3);
    QVERIFY(wizard.HasField(QStringLiteral("mode")));
    // An empty but non-null string counts as a field that is present, whereas a null string counts
    // as absent.
    wizard.OnFieldChanged(QStringLiteral("empty"), QString(QLatin1String("")));
    QVERIFY(wizard.HasField(QStringLiteral("empty")));
    wizard.OnFieldChanged(QStringLiteral("null"), QString());
    QVERIFY(!wizard.HasField(QStringLiteral("null")));
    QVERIFY(!wizard.HasField(QStringLiteral("absent")));
    wizard.Click(BOTTOM_BAR_CANCEL);
    QVERIFY(!wizard.isVisible());
    // Closing drops the collected fields, so a reopened wizard does not start with old answers.
    QVERIFY(!wizard.Field(QStringLiteral("mode")).isValid());
    const int inits = wizard.first->inits;
    wizard.show();
    QCOMPARE(wizard.CurrentPage(), wizard.first);
    // Compared with the count before reopening, so the check does not depend on how many set-ups
    // came earlier.
    QCOMPARE(wizard.first->inits, inits + 1);
}

void TestWizardFlow::missingStartPageIsReported()
{
    TestDesktopHost host;
    TestWizard wizard;
    wizard.SetStartId(42); // nothing provides page 42
    wizard.show();
    QVERIFY(wizard.IsStartPageMissing());
    QVERIFY(wizard.History().isEmpty());
    // Page 1 is registered but must not be used as a fallback for the missing start page.
    QCOMPARE(wizard.first->inits, 0);
    QCOMPARE(wizard.Buttons(), (QStringList{"|", kCancel}));
    QCOMPARE(wizard.Status(), QStringLiteral("Warning"));
}

void TestWizardFlow::startPageProvidedAtShow()
{
    TestDesktopHost host;
    TestWizard wizard;
    wizard.SetStartId(2); // logged: not registered yet, CreatePage provides it at show
    wizard.show();
    QVERIFY(!wizard.IsStartPageMissing());
    QCOMPARE(wizard.CurrentPage(), wizard.second);
    // The road begins at page 2, so there is nothing to go back to and Previous is not offered.
    QCOMPARE(wizard.History(), QList<int>{2});
    QCOMPARE(wizard.Buttons(), (QStringList{"|", kCancel, kNext}));
}

void TestWizardFlow::unknownNextIdStays()
{
    TestDesktopHost host;
    TestWizard wizard;
    // 77 is not -1, so the wizard tries to move on, but CreatePage registers nothing for it. The
    // failed move must not leave 77 in the history.
    wizard.first->m_nNext = 77;
    wizard.show();
    wizard.SlotNext();
    QCOMPARE(wizard.CurrentPage(), wizard.first);
    QCOMPARE(wizard.History(), QList<int>{1});
}

int RunWizardTests(int argc, char** argv)
{
    TestWizardFlow test;
    return RunTestObject(&test, argc, argv);
}
#include "TestWizard.moc"
