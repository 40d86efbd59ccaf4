// The advanced tab's per-controller log settings: the strings, the alarm rule, the dirty
// check after a load, the controller switch and Save.
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/Advanced/DoorAdvancedTab.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStandardItemModel>
#include <QApplication>
#include <QtTest>
#include <memory>

namespace {
// The fixtures and the request lookups share this one API name, so a route added under it is also
// the one whose requests get counted.
const char* kAdvApi = "ULVO.Tarnwatch.AxisAcsCtrler";

// Needs the running server. It stops at the first route that is refused and returns false, which
// the QVERIFY in init turns into a failed test.
bool AddAdvancedRoutes()
{
    const char* routes[][2] = {
        {"Enum", "door_enum"}, {"EnumLogConfig", "door_log_config"}, {"SaveLogConfig", "door_log_config_save"}};
    for (const auto& route : routes)
        if (!StoreTest::Server().AddFixture(QJsonObject{{"api", kAdvApi}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    return true;
}

// Returns what the server recorded for one method, oldest first as the tests use it: they count
// the entries to see whether a request went out and read the first one for its parameters.
QJsonArray AdvRequests(const char* method)
{
    return StoreTest::Server().Requests(kAdvApi, QLatin1String(method));
}

// A flag string holds one character per event. Ones(38) therefore means every event set, while
// Ones(3) would give "111".
QString Ones(int n)
{
    return QString(n, QLatin1Char('1'));
}

// Finds a message box that is visible right now, without waiting, and returns null when there is
// none. A closed box that still exists is skipped, so a test has to close one box before it looks
// for the next.
UlvoMsgWidget* OpenBox()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

// Closes hidden boxes as well as visible ones, so a test that stopped halfway leaves none for the
// next test's OpenBox to find.
void CloseAdvancedBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}
} // namespace

// Drives a real tab against the local test server. Most tests put controllers on the server
// through OpenTab, edit cells through the model, then compare the tab's state with the requests
// the server recorded. Tab and Tester hold the objects of the running test only; init prepares the
// server and cleanup drops both, so no test depends on another.
class TestDoorAdvanced : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void normalizedStrings_data();
    void normalizedStrings();
    void loadShowsTheStoredStringsUndirtied();
    void controllerRowsShowNoCount();
    void logEventRulesTheAlarm();
    void saveSendsThirtyEightCharacters();
    void returnOnThePageSaves();
    void switchWithEditsAsksAndSavesTheCurrentController();
    void revertDropsTheEdits();
    void unreadableConfigIsNotSaved_data();
    void unreadableConfigIsNotSaved();

private:
    DoorAdvancedTab* OpenTab(const QJsonArray& controllers);
    std::unique_ptr<DoorAdvancedTab> Tab;
    // Watches the model owned by Tab, so it must be released before Tab.
    std::unique_ptr<QAbstractItemModelTester> Tester;
};

void TestDoorAdvanced::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

// Runs before every test and every data row. The server is started once for the whole class, and
// tests expect exact request counts such as 0, 1 or 2, so it is reset first; the routes are added
// after that.
void TestDoorAdvanced::init()
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    QVERIFY(StoreTest::Server().Reset());
    QVERIFY(AddAdvancedRoutes());
}

// Runs even when a QVERIFY has left the test early, which is why tests do no tidying of their own.
// Tester goes before Tab because it points at the tab's model.
void TestDoorAdvanced::cleanup()
{
    CloseAdvancedBoxes();
    Tester.reset();
    Tab.reset();
    // Objects released with deleteLater would otherwise wait for an event loop to run; delivering
    // the event here ends them before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns null if the server refuses the controllers or the tab does not fill in time. The caller
// wraps it in QVERIFY, since that macro's bare return does not fit a function with a result. The
// pointer is borrowed: Tab keeps ownership.
DoorAdvancedTab* TestDoorAdvanced::OpenTab(const QJsonArray& controllers)
{
    if (StoreTest::Server().Control(QStringLiteral("door-site"), QJsonObject{{"controllers", controllers}}).isNull())
        return nullptr;
    Tab.reset(new DoorAdvancedTab(nullptr));
    // Attached before Refresh, so the model is also checked while it is being filled, and a broken
    // model rule is reported as a test failure.
    Tester.reset(new QAbstractItemModelTester(Tab->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    Tab->resize(900, 600);
    Tab->show();
    Tab->Refresh();
    // Both replies in is not yet a shown tree: the table is filled when the pair completes.
    if (!StoreTest::WaitFor([this] {
            // No pending flags alone could also mean that nothing is shown yet, so records and a
            // current controller are required too.
            return Tab->GetPendingFlags() == 0 && !Tab->GetRecords().isEmpty() && !Tab->GetCurrentKey().isEmpty();
        }))
        return nullptr;
    return Tab.get();
}

void TestDoorAdvanced::normalizedStrings_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("alarms");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("alarm");
    // Character n stands for table row n. The ones are at 0, 3, 4, 14, 20, 21, 25 and 32: these
    // events are logged whatever the stored string says. Rows 1, 2 and 24, which other tests edit,
    // are not among them.
    const QString locked = QStringLiteral("10011000000000100000110001000000100000");
    QTest::newRow("empty strings: only the always-logged events")
        << QString() << QString() << locked << QString(38, QLatin1Char('0'));
    // With no event string only the always-logged rows count as logged, so of 38 requested alarms
    // just those eight remain.
    QTest::newRow("an alarm of an unlogged event is no alarm") << QString() << Ones(38) << locked << locked;
    QTest::newRow("everything") << Ones(38) << Ones(38) << Ones(38) << Ones(38);
}

void TestDoorAdvanced::normalizedStrings()
{
    QFETCH(QString, events);
    QFETCH(QString, alarms);
    QTEST(NormalizeDoorLogFlags(DoorAdvancedTab::COL_LOG, events, alarms), "log");
    QTEST(NormalizeDoorLogFlags(DoorAdvancedTab::COL_ALARM, events, alarms), "alarm");
    // The literals in these tests are 38 characters long; if the event table grows or shrinks,
    // this line points at the cause.
    QCOMPARE(DoorLogConfigEventCount(), 38);
}

void TestDoorAdvanced::loadShowsTheStoredStringsUndirtied()
{
    // Stored strings that say "0" for always-logged events, and are short.
    QVERIFY(OpenTab({QJsonObject{{"id", 4},
                                 {"name", "Gate"},
                                 {"log_evt", QString(38, QLatin1Char('0'))},
                                 {"log_alarm", QString(38, QLatin1Char('0'))}}}));
    QCOMPARE(Tab->GetCurrentKey(), QStringLiteral("4"));
    // All zeros were stored, yet the always-logged rows read 1. That difference comes from
    // loading, not from an edit, so the tab must still count as clean below.
    QCOMPARE(Tab->GetColumnFlags(DoorAdvancedTab::COL_LOG), QStringLiteral("10011000000000100000110001000000100000"));
    // Row 0 is one of the always-logged events, so its check box cannot be changed.
    QVERIFY(Tab->EventCell(0, DoorAdvancedTab::COL_LOG).data(ROLE_CHECK_DISABLED).toBool());
    QVERIFY(!Tab->IsDirty());
    QVERIFY(!Tab->GetSaveButton()->isEnabled());
}

// A controller's row is its name only: the right end of the row, where a group's count is
// drawn, stays blank.
void TestDoorAdvanced::controllerRowsShowNoCount()
{
    QVERIFY(OpenTab({QJsonObject{{"id", 4}, {"name", "Gate"}}, QJsonObject{{"id", 7}, {"name", "Lobby"}}}));
    UlvoCategoryTreeWidget* tree = Tab->GetTree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    const QImage shot = tree->viewport()->grab().toImage();
    for (int row = 0; row < 2; ++row) {
        const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
        // A strip 40 pixels wide that starts 60 before the row's right edge. If kRowWidth were
        // 200, it would cover x from 140 to 179.
        const QRect end(UlvoCategoryTreeWidget::kRowWidth - 60, rect.top(), 40, rect.height());
        // QRect::right() is left + width - 1, so the loop includes it; the same goes for bottom().
        for (int x = end.left(); x <= end.right(); ++x)
            for (int y = end.top(); y <= end.bottom(); ++y)
                QVERIFY2(qGray(shot.pixel(x, y)) > 160, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
}

void TestDoorAdvanced::logEventRulesTheAlarm()
{
    QVERIFY(OpenTab({QJsonObject{{"id", 1}, {"log_evt", Ones(38)}, {"log_alarm", Ones(38)}}}));
    QStandardItemModel* model = Tab->GetModel();
    // "Door Warning" (row 24): unlogged, its alarm goes off and locks.
    model->setData(Tab->EventCell(24, DoorAdvancedTab::COL_LOG), false);
    // The handler gets an index and no value, so the cell has to hold its new state before this
    // call.
    Tab->OnLogEventToggled(Tab->EventCell(24, DoorAdvancedTab::COL_LOG));
    QVERIFY(!Tab->EventCell(24, DoorAdvancedTab::COL_ALARM).data().toBool());
    QVERIFY(Tab->EventCell(24, DoorAdvancedTab::COL_ALARM).data(ROLE_CHECK_DISABLED).toBool());
    QVERIFY(Tab->IsDirty());
    QVERIFY(Tab->GetSaveButton()->isEnabled());
    model->setData(Tab->EventCell(24, DoorAdvancedTab::COL_LOG), true);
    Tab->OnLogEventToggled(Tab->EventCell(24, DoorAdvancedTab::COL_LOG));
    QVERIFY(!Tab->EventCell(24, DoorAdvancedTab::COL_ALARM).data(ROLE_CHECK_DISABLED).toBool());
    // Logging the event again only unlocks the alarm. The earlier tick is not brought back, so the
    // operator has to set it anew.
    QVERIFY(!Tab->EventCell(24, DoorAdvancedTab::COL_ALARM).data().toBool());
}

void TestDoorAdvanced::saveSendsThirtyEightCharacters()
{
    QVERIFY(OpenTab({QJsonObject{
        {"id", 2}, {"log_evt", QString(38, QLatin1Char('0'))}, {"log_alarm", QString(38, QLatin1Char('0'))}}}));
    // Setting the cell is enough to make an edit; the toggle handler is needed only where a test
    // looks at the alarm side.
    Tab->GetModel()->setData(Tab->EventCell(1, DoorAdvancedTab::COL_LOG), true);
    Tab->Save();
    // On a loaded machine say what did happen: the requests seen and any message shown.
    const bool reloaded = StoreTest::WaitFor([] { return AdvRequests("EnumLogConfig").size() == 2; }, 30000);
    UlvoMsgWidget* box = OpenBox();
    QVERIFY2(reloaded, qPrintable(QStringLiteral("saves %1, loads %2, message: %3")
                                      .arg(AdvRequests("SaveLogConfig").size())
                                      .arg(AdvRequests("EnumLogConfig").size())
                                      .arg(box ? box->GetTextLabel()->text() : QStringLiteral("none"))));
    // The server records a request before the tab has handled the reply, so the dirty check below
    // must wait for the tab itself.
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0; }));
    QJsonValue data = AdvRequests("SaveLogConfig").first().toObject()["params"].toObject()["data"];
    // The data parameter may arrive as an object or as JSON text; both are brought to an object
    // before the fields are read.
    if (data.isString())
        data = QJsonDocument::fromJson(data.toString().toUtf8()).object();
    QCOMPARE(data.toObject()["id"].toInt(), 2);
    // The always-logged string starts 10011; the edit at row 1 turns that into 11011 and leaves
    // the rest alone.
    QCOMPARE(data.toObject()["log_evt"].toString(), QStringLiteral("11011000000000100000110001000000100000"));
    QCOMPARE(data.toObject()["log_alarm"].toString().size(), 38);
    QVERIFY(!Tab->IsDirty());
}

// The page's Save is in its tool bar: Return on the page presses it once a change enables it;
// Escape is no Cancel here.
void TestDoorAdvanced::returnOnThePageSaves()
{
    QVERIFY(OpenTab({QJsonObject{{"id", 1}, {"log_evt", Ones(38)}, {"log_alarm", Ones(38)}}}));
    QApplication::setActiveWindow(Tab.get());
    // Without an active window there may be no focus widget, and the key clicks below would have
    // no target.
    QVERIFY(QTest::qWaitForWindowActive(Tab.get()));
    Tab->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Nothing signals that a request was not sent, so the test gives a wrong one time to arrive
    // before it counts zero.
    QTest::qWait(100);
    QCOMPARE(AdvRequests("SaveLogConfig").size(), 0);
    Tab->GetModel()->setData(Tab->EventCell(24, DoorAdvancedTab::COL_LOG), false);
    Tab->OnLogEventToggled(Tab->EventCell(24, DoorAdvancedTab::COL_LOG));
    QVERIFY(Tab->GetSaveButton()->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(StoreTest::WaitFor([] { return AdvRequests("SaveLogConfig").size() == 1; }, 30000));
    QVERIFY(Tab->isVisible());
}

void TestDoorAdvanced::switchWithEditsAsksAndSavesTheCurrentController()
{
    QVERIFY(OpenTab({QJsonObject{{"id", 1}, {"name", "A"}, {"log_evt", QString(38, QLatin1Char('0'))}},
                     QJsonObject{{"id", 2}, {"name", "B"}, {"log_evt", QString(38, QLatin1Char('0'))}}}));
    QCOMPARE(Tab->GetCurrentKey(), QStringLiteral("1"));
    Tab->GetModel()->setData(Tab->EventCell(1, DoorAdvancedTab::COL_LOG), true);
    Tab->SelectController(2);
    UlvoMsgWidget* box = OpenBox();
    // The box is looked up without waiting: SelectController returns with the question on screen
    // and the switch still undecided.
    QVERIFY(box);
    // Until the operator answers, the edits still belong to controller 1.
    QCOMPARE(Tab->GetCurrentKey(), QStringLiteral("1"));
    emit box->SigNoClicked();
    // Closed by hand because emitting the signal is not a click on the button. A box left visible
    // could be mistaken for the second question further down.
    box->close();
    QCOMPARE(Tab->GetCurrentKey(), QStringLiteral("1"));
    // The tree must go back too, or it would mark controller 2 while the table still holds the
    // edits of controller 1.
    QCOMPARE(Tab->GetTree()->GetSelectedKey(), QStringLiteral("1"));
    QVERIFY(Tab->IsDirty());
    Tab->Save();
    QVERIFY(StoreTest::WaitFor([] { return AdvRequests("SaveLogConfig").size() == 1; }));
    QJsonValue data = AdvRequests("SaveLogConfig").first().toObject()["params"].toObject()["data"];
    if (data.isString())
        data = QJsonDocument::fromJson(data.toString().toUtf8()).object();
    QCOMPARE(data.toObject()["id"].toInt(), 1);
    // The saved state has to be clean first, so that the next edit is the only reason for the
    // second question.
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0 && !Tab->IsDirty(); }));
    // Yes takes the new controller's strings.
    Tab->GetModel()->setData(Tab->EventCell(2, DoorAdvancedTab::COL_LOG), true);
    Tab->SelectController(2);
    box = OpenBox();
    QVERIFY(box);
    emit box->SigYesClicked();
    box->close();
    // Checked with no wait, so the switch has to be complete when the Yes signal returns.
    QCOMPARE(Tab->GetCurrentKey(), QStringLiteral("2"));
    QVERIFY(!Tab->IsDirty());
}

// The edit sits on row 1, which is not locked, so it is a real change, and Revert must clear it
// without a save.
void TestDoorAdvanced::revertDropsTheEdits()
{
    QVERIFY(OpenTab({QJsonObject{{"id", 1}, {"log_evt", QString(38, QLatin1Char('0'))}}}));
    Tab->GetModel()->setData(Tab->EventCell(1, DoorAdvancedTab::COL_LOG), true);
    QVERIFY(Tab->IsDirty());
    Tab->Revert();
    QVERIFY(!Tab->IsDirty());
}

void TestDoorAdvanced::unreadableConfigIsNotSaved_data()
{
    QTest::addColumn<QString>("record");
    const QString flags = QString(38, QLatin1Char('0'));
    QTest::newRow("events of another kind") << QStringLiteral(R"({"id":1,"log_evt":7,"log_alarm":"%1"})").arg(flags);
    // One arg call fills both places, because QString::arg replaces every occurrence of the
    // lowest-numbered marker.
    QTest::newRow("id as text") << QStringLiteral(R"({"id":"1","log_evt":"%1","log_alarm":"%1"})").arg(flags);
    // The largest 32-bit int is 2147483647, so 3000000000 is a valid JSON number that does not fit
    // the id.
    QTest::newRow("id past the int range")
        << QStringLiteral(R"({"id":3000000000,"log_evt":"%1","log_alarm":"%1"})").arg(flags);
    QTest::newRow("id missing") << QStringLiteral(R"({"log_evt":"%1","log_alarm":"%1"})").arg(flags);
}

// A save writes both strings of the controller: a record that cannot be read is no state to
// edit. The tab says so, shows no controller to save, and Save sends nothing.
void TestDoorAdvanced::unreadableConfigIsNotSaved()
{
    QFETCH(QString, record);
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-site"), QJsonObject{{"controllers", QJsonArray{QJsonObject{{"id", 1}}}}})
                 .isNull());
    // init already routed this method, so the test relies on this later fixture giving the answer.
    // The controller list keeps its normal route; only the log settings are bad.
    QVERIFY(StoreTest::Server().AddFixture(
        QJsonObject{{"api", "ULVO.Tarnwatch.AxisAcsCtrler"},
                    {"method", "EnumLogConfig"},
                    {"content_type", "application/json"},
                    {"body", QStringLiteral(R"({"success":true,"data":{"data":[%1]}})").arg(record)}}));
    // OpenTab cannot be used here: it waits for records, and this test expects none.
    Tab.reset(new DoorAdvancedTab(nullptr));
    Tab->resize(900, 600);
    Tab->show();
    Tab->Refresh();
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetLastMessage() != nullptr; }));
    QVERIFY(Tab->GetLastMessage()->GetTextLabel()->text().contains(GetText(3499)));
    QVERIFY(Tab->GetRecords().isEmpty());
    QVERIFY(!Tab->GetSaveButton()->isEnabled());
    // Called directly, past the disabled button, to show that Save itself refuses when there is no
    // controller to write.
    Tab->Save();
    StoreTest::Settle(200);
    QVERIFY(StoreTest::Server()
                .Requests(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("SaveLogConfig"))
                .isEmpty());
}

// The class is visible only in this source file, so this function is how other code gets an
// instance. The object has no parent, so the caller has to delete it.
QObject* NewTestDoorAdvanced()
{
    return new TestDoorAdvanced;
}

#include "TestDoorAdvanced.moc"
