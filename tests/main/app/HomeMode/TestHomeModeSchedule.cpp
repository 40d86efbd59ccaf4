// The schedule tab and the save protocol every settings page shares: nothing changed,
// "Saving...", "Setting applied." at the reload, and a failed save ended at once.
#include "HomeModeTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/app/HomeMode/HomeModeAppWidget.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "main/app/HomeMode/HomeModeProfileGeneral.h"
#include "main/app/HomeMode/HomeModeProfileStm.h"
#include "main/app/HomeMode/HomeModeProfileWidget.h"
#include "main/app/HomeMode/HomeModeScheduleWidget.h"

#include <QJsonDocument>
#include <QtTest>

using namespace HomeTest;

// Each test puts a record on the test server with Reset() and then calls Open(), which builds the
// app and loads that record. The order matters, because the pages show whatever that load brings.
// What follows is checked on the page itself, in the requests the server logged, or in the record
// the server holds.
class TestHomeModeSchedule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void RoundTrip();
    void NothingChanged();
    void CheckBoxEnablesThePicker();
    void WithoutPrivilegeAllIsDisabled();
    void ShortScheduleLeavesTheGrid_data();
    void ShortScheduleLeavesTheGrid();
    void FailedSaveEndsSaving();
    void ResetRestoresTheLoadedState();
    void SavedPageLeavesWithoutAsking_data();
    void SavedPageLeavesWithoutAsking();

private:
    // Filled by Open() and emptied by cleanup(), so Page() may be called only between the two.
    std::unique_ptr<HomeModeAppWidget> app;
    HomeModeScheduleWidget* Page() { return app->GetSchedule(); }
    void Open()
    {
        app.reset(new HomeModeAppWidget(Json::Value(Json::objectValue)));
        // The pages fill themselves from the update that follows a load.
        QVERIFY(LoadInfo());
    }
    // The status line's text while it shows, else empty.
    QString Status()
    {
        auto* status = app->GetTabs()->GetBottomBar()->findChild<UlvoStatusWidget*>();
        auto* label = status->findChild<UlvoWordWrapLabel*>();
        // isHidden() asks about the label's own state. isVisible() would be false in the tests
        // that never show the app window, and the text would then always read as empty.
        return label && label->isHidden() ? QString() : status->GetText();
    }
};

void TestHomeModeSchedule::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
    RecordingMapView::Install();
}

// Qt Test runs this after every test function and every data row, failed ones included, so neither
// the window nor an open question box carries over.
void TestHomeModeSchedule::cleanup()
{
    app.reset();
    CloseBoxes();
}

// Follows one schedule from the server to the picker and back. A cell is half an hour, so a day is
// 48 cells and the saved string is 7 * 48 = 336 characters, Sunday first.
void TestHomeModeSchedule::RoundTrip()
{
    // Sunday 00:00 to 08:00: the first 16 cells of the Sunday row.
    QVERIFY(Reset(QJsonObject{{"mode_schedule_on", true}, {"mode_schedule", Schedule(0, 16)}}));
    Open();
    const ScheduleGrid grid = Page()->GetPicker()->GetSchedule();
    QCOMPARE(grid.at(0).mid(0, 16), QVector<int>(16, 1).toList());
    // Cell 16 starts at 08:00, the first half hour outside the loaded range.
    QCOMPARE(grid.at(0).at(16), 0);
    QCOMPARE(grid.at(1), QVector<int>(48, 0).toList());
    QVERIFY(Page()->GetCheckBox()->GetCheckBox()->isChecked());
    QVERIFY(Page()->GetPicker()->isEnabled());
    QVERIFY(!Page()->IsDirty());

    ScheduleGrid painted = grid;
    // The last cell of the last row lands at 6 * 48 + 47 = 335 in the saved string, which is
    // checked below.
    painted[6][47] = 1;
    Page()->GetPicker()->SetSchedule(painted);
    Page()->GetPicker()->Commit();
    // The painted grid is the picker's state now; unticking the box is the change.
    Page()->GetCheckBox()->GetCheckBox()->setChecked(false);
    QVERIFY(Page()->IsDirty());
    Page()->Save();
    // Checked before the event loop runs again, so saving must begin inside Save() itself and not
    // when the answer comes.
    QVERIFY(Page()->IsSaving());
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveSchedule")).size() == 1; }));
    const QJsonObject params = HomeParams(QStringLiteral("SaveSchedule")).first();
    QCOMPARE(params["mode_schedule_on"], QJsonValue(false));
    const QString saved = params["mode_schedule"].toString();
    QCOMPARE(saved.size(), 336);
    // 17 characters cover the 16 set cells and the first clear one, which pins the end of the
    // range as well as its start.
    QCOMPARE(saved.left(17), QString(16, QLatin1Char('1')) + QLatin1Char('0'));
    QCOMPARE(saved.at(335), QLatin1Char('1'));
    QVERIFY(WaitFor([&] { return !Page()->IsSaving(); }));
    QCOMPARE(Status(), QStringLiteral("Setting applied."));
    QCOMPARE(ServerRecord()["mode_schedule"].toString(), saved);
    QVERIFY(!Page()->GetCheckBox()->GetCheckBox()->isChecked());
    // The reloaded record has the schedule switched off, so the picker is disabled although its
    // grid was saved.
    QVERIFY(!Page()->GetPicker()->isEnabled());
}

void TestHomeModeSchedule::NothingChanged()
{
    QVERIFY(Reset());
    Open();
    Page()->Save();
    // A request that must not come cannot be waited for, so the test gives it 200 ms to show up
    // before counting none.
    Settle(200);
    QCOMPARE(HomeParams(QStringLiteral("SaveSchedule")).size(), 0);
    QCOMPARE(Status(), QStringLiteral("No settings were changed."));
}

void TestHomeModeSchedule::CheckBoxEnablesThePicker()
{
    QVERIFY(Reset(QJsonObject{{"mode_schedule_on", false}}));
    Open();
    QVERIFY(!Page()->GetPicker()->isEnabled());
    Page()->GetCheckBox()->GetCheckBox()->setChecked(true);
    QVERIFY(Page()->GetPicker()->isEnabled());
    QVERIFY(Page()->IsDirty());
}

// The schedule is switched on in the record, so a disabled picker can only come from the missing
// privilege and not from an unticked box.
void TestHomeModeSchedule::WithoutPrivilegeAllIsDisabled()
{
    QVERIFY(Reset(QJsonObject{{"mode_schedule_on", true}}));
    // Set before Open(), so that the pages are built and filled under the reduced privileges.
    SetMissingPrivileges(quint64(1) << 28);
    Open();
    QVERIFY(!Page()->GetCheckBox()->isEnabled());
    QVERIFY(!Page()->GetPicker()->isEnabled());
    // The privilege mask lives outside the app widget and would otherwise still apply to the tests
    // that follow.
    SetMissingPrivileges(0);
}

// Each row breaks the format in one way: too few cells, one more than 336, the right length with
// wrong characters, and a value that is not a string.
void TestHomeModeSchedule::ShortScheduleLeavesTheGrid_data()
{
    QTest::addColumn<QJsonValue>("schedule");
    QTest::newRow("short") << QJsonValue(QStringLiteral("1111"));
    QTest::newRow("long") << QJsonValue(QString(337, QLatin1Char('1')));
    QTest::newRow("letters") << QJsonValue(QString(336, QLatin1Char('x')));
    QTest::newRow("number") << QJsonValue(7);
}

// Loads a good schedule first, then swaps in the malformed one on the server and loads again. The
// page must keep the good grid and must not count the ignored value as a change of the user's.
void TestHomeModeSchedule::ShortScheduleLeavesTheGrid()
{
    QFETCH(QJsonValue, schedule);
    // Four set cells make the kept grid differ from an empty one, so a picker that cleared itself
    // would be noticed.
    QVERIFY(Reset(QJsonObject{{"mode_schedule", Schedule(0, 4)}}));
    Open();
    QCOMPARE(Page()->GetPicker()->GetScheduleString(), Schedule(0, 4));
    QVERIFY(!Server()
                 .Control(QStringLiteral("homemode"),
                          QJsonObject{{"records", QJsonObject{{"0", QJsonObject{{"mode_schedule", schedule}}}}}})
                 .isNull());
    QVERIFY(LoadInfo());
    QCOMPARE(Page()->GetPicker()->GetScheduleString(), Schedule(0, 4));
    QVERIFY(!Page()->IsDirty());
}

void TestHomeModeSchedule::FailedSaveEndsSaving()
{
    QVERIFY(Reset(QJsonObject{{"mode_schedule_on", true}}));
    Open();
    // Queued before Save(), and with a count of 1 so that only one SaveSchedule call gets the
    // error.
    QVERIFY(Server().Script(
        {{"api", "ULVO.Tarnwatch.HomeMode"}, {"method", "SaveSchedule"}, {"error_code", 105}, {"count", 1}}));
    Page()->GetCheckBox()->GetCheckBox()->setChecked(false);
    Page()->Save();
    QVERIFY(WaitFor([&] { return OpenBox() != nullptr; }));
    // The error box is already open here, so the page has to leave the saving state without
    // waiting for the box to be closed.
    QVERIFY(!Page()->IsSaving());
    QVERIFY(WaitFor([&] { return Status() != QStringLiteral("Saving..."); }));
    CloseBoxes();
    // A later update from any cause does not report the failed save as applied.
    QVERIFY(LoadInfo());
    QVERIFY(Status() != QStringLiteral("Setting applied."));
}

void TestHomeModeSchedule::ResetRestoresTheLoadedState()
{
    QVERIFY(Reset(QJsonObject{{"mode_schedule_on", true}, {"mode_schedule", Schedule(0, 16)}}));
    Open();
    // SlotReset() takes no page, so the schedule tab is made the current one first.
    app->GetTabs()->SlotChangePage(HomeModeAppWidget::TAB_SCHEDULE);
    ScheduleGrid grid = Page()->GetPicker()->GetSchedule();
    grid[3][3] = 1;
    Page()->GetCheckBox()->GetCheckBox()->setChecked(false);
    QVERIFY(Page()->IsDirty());
    app->SlotReset();
    QVERIFY(!Page()->IsDirty());
    QVERIFY(Page()->GetCheckBox()->GetCheckBox()->isChecked());
    QCOMPARE(Page()->GetPicker()->GetScheduleString(), Schedule(0, 16));
}

// Page -1 stands for the schedule tab, the other numbers are indexes into the profile's pages. The
// method is the request that saving that page sends.
void TestHomeModeSchedule::SavedPageLeavesWithoutAsking_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("method");
    QTest::newRow("schedule") << -1 << "SaveSchedule";
    QTest::newRow("general settings") << 0 << "SaveProfileGeneral";
    QTest::newRow("stream profile") << 3 << "SaveSysSetting";
}

// Right after a successful save the page holds what the server stores: leaving it, at
// once or after the reload, asks nothing.
void TestHomeModeSchedule::SavedPageLeavesWithoutAsking()
{
    QFETCH(int, page);
    QFETCH(QString, method);
    QVERIFY(Reset(QJsonObject{{"mode_schedule_on", true}, {"streaming_on", true}}));
    Open();
    app->show();
    HomeModeProfileWidget* profile = app->GetProfile();
    UlvoRevertable* saved = nullptr;
    if (page < 0) {
        app->GetTabs()->SlotChangePage(HomeModeAppWidget::TAB_SCHEDULE);
        Page()->GetCheckBox()->GetCheckBox()->setChecked(false);
        saved = Page();
    } else {
        app->GetTabs()->SlotChangePage(HomeModeAppWidget::TAB_PROFILE);
        profile->setCurrentIndex(page);
        if (page == 0)
            profile->GetGeneral()->GetSwitch(HomeModeProfileGeneral::SWITCH_NOTIFY)->setChecked(true);
        else
            profile->GetStream()->GetChoice(1)->setCurrentIndex(2);
        saved = profile->GetPages().at(page);
    }
    QVERIFY(saved->IsDirty());
    // The reload that follows the save is held back: the page is saved before it arrives.
    QVERIFY(
        Server().Script({{"api", "ULVO.Tarnwatch.HomeMode"}, {"method", "GetInfo"}, {"delay_ms", 1500}, {"count", 1}}));
    app->SlotSave();
    QVERIFY(WaitFor([&] { return HomeParams(method).size() == 1; }));
    // Bounded well inside the reload's 1.5 s, so that it is the save's answer that counts.
    QVERIFY(WaitFor([&] { return !saved->IsDirty(); }, 1000));
    // HandleChangePage() returns true when the change is held back by a question, so false means
    // the tab may be left.
    if (page < 0)
        QVERIFY(!app->GetTabs()->HandleChangePage(HomeModeAppWidget::TAB_PROFILE));
    else
        profile->setCurrentIndex(page == 0 ? 3 : 0);
    // Gives a question box that opens from the event loop time to appear before its absence is
    // checked.
    Settle(100);
    QVERIFY(OpenBox() == nullptr);
    // UlvoRevertable is not a widget type, so the pointer is cast across to QWidget first and then
    // down to the page class. The wait lasts until the delayed reload is in, and the page must
    // still be unchanged after it.
    QVERIFY(WaitFor([&] { return !static_cast<HomeModeProfilePage*>(dynamic_cast<QWidget*>(saved))->IsSaving(); }));
    QVERIFY(!saved->IsDirty());
}

// The class is defined in this source file only, so code elsewhere creates it through this
// function and owns the result.
QObject* NewTestHomeModeSchedule()
{
    return new TestHomeModeSchedule;
}

#include "TestHomeModeSchedule.moc"
