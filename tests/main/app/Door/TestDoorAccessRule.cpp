// The access rules: the list tab, the four pages and their round trips, the editor's Save and
// the add wizard, over the test server's door site.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditDoor.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditOneTime.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditRecurrence.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "lib/Network/WebApiError.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditor.h"
#include "main/app/Door/AccessRule/DoorAccessRuleListTab.h"
#include "main/app/Door/AccessRule/DoorAccessRulePages.h"
#include "main/app/Door/AccessRule/DoorAccessRuleWizard.h"
#include "main/app/Door/DoorRecords.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QSignalSpy>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QtTest>
#include <ctime>
#include <memory>

namespace {
const char* kRuleApi = "ULVO.Tarnwatch.AxisAcsCtrler";

// SaveAccessRule and AddAccessRule share one handler. A refused route gives false, and the QVERIFY
// in init() then skips the test.
bool AddRuleRoutes()
{
    const char* routes[][2] = {{"EnumAccessRule", "door_rules"},
                               {"DelAccessRule", "door_rule_delete"},
                               {"SaveAccessRule", "door_rule_save"},
                               {"AddAccessRule", "door_rule_save"},
                               {"ListDoor", "door_list"}};
    for (const auto& route : routes)
        if (!StoreTest::Server().AddFixture(
                QJsonObject{{"api", kRuleApi}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    return true;
}

// The log starts empty at the Reset() in init(), so tests compare absolute counts; the load in
// OpenList() already counts as one EnumAccessRule.
QJsonArray RuleRequests(const char* method)
{
    return StoreTest::Server().Requests(kRuleApi, QLatin1String(method));
}

// Three doors, 1 to 3, on one controller.
QJsonObject SiteWithRules(const QJsonArray& rules)
{
    QJsonArray doors;
    for (int id = 1; id <= 3; ++id)
        doors.append(QJsonObject{{"id", id}, {"name", QStringLiteral("Door %1").arg(id)}, {"token", id}});
    return QJsonObject{{"controllers", QJsonArray{QJsonObject{{"id", 1}, {"door", doors}}}}, {"rules", rules}};
}

bool StoreSite(const QJsonObject& site)
{
    return !StoreTest::Server().Control(QStringLiteral("door-site"), site).isNull();
}

// One rule per kind of input: Staff has zero dates, which count as no date; Night has both dates,
// 2024/01/01 and 2025/01/01 UTC, and an expired status; Guests leaves out dates and description
// altogether. Guests also names door 5, which SiteWithRules() does not have.
QJsonArray ThreeRules()
{
    return QJsonArray{QJsonObject{{"id", 3},
                                  {"name", "Staff"},
                                  {"start_date", 0},
                                  {"expired_date", 0},
                                  {"status", "normal"},
                                  {"description", ""},
                                  {"door_ids", "1,2"}},
                      QJsonObject{{"id", 7},
                                  {"name", "Night"},
                                  {"start_date", 1704067200},
                                  {"expired_date", 1735689600},
                                  {"status", "expired"},
                                  {"description", "Night shift"},
                                  {"door_ids", "3"}},
                      QJsonObject{{"id", 12}, {"name", "Guests"}, {"status", "pending"}, {"door_ids", "2,5"}}};
}

QStringList Column(const QAbstractItemModel* model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Only message boxes are closed; an editor or wizard in the same list stays open for the rest of
// the test.
void CloseRuleBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}

bool RuleBoxShown()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w) && w->isVisible())
            return true;
    return false;
}

// tzset() makes the C library take over the new TZ; without it local times could still be computed
// in the old zone.
void SetTimeZone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

QVariantMap MapOf(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object().toVariantMap();
}
} // namespace

// The tests of the list start with OpenList(); pages are built alone and fed through SetData(),
// and the editor and the wizard run as whole windows whose requests are read back from the log.
// init() gives every test a freshly reset server with the routes, so a test that loads rules or
// doors must store its site first. Order inside a test counts: a failure or a delay has to be set
// before the call it should hit.
class TestDoorAccessRule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listShowsRulesAndTheirTexts();
    void dateTextsUseTheWholeTime_data();
    void dateTextsUseTheWholeTime();
    void filterSearchesTheShownTexts_data();
    void filterSearchesTheShownTexts();
    void deleteSendsTheIdsInOneCall();
    void deleteFailureSaysWhy_data();
    void deleteFailureSaysWhy();
    void failedLoadKeepsTheRules();
    void doorPageKeepsUnlistedDoors();
    void doorPageNeedsADoor();
    void failedDoorListKeepsTheRulesDoors();
    void recurrenceRoundTrip_data();
    void recurrenceRoundTrip();
    void recurrenceDefaults();
    void oneTimeSendsUntouchedPeriodsBack();
    void oneTimeKeepsPeriodsPastTheLimit();
    void oneTimeEmptyListResetsTheRow();
    void editorSavesTheWholeRule();
    void editorRefusesInvalidOrUnchanged();
    void editorSaveWaitsForTheDoorList_data();
    void editorSaveWaitsForTheDoorList();
    void wizardAddsTheRule();
    void takenNameIsRefused_data();
    void takenNameIsRefused();

private:
    // Null when the site is refused or the load does not end, so callers write
    // QVERIFY(OpenList()).
    DoorAccessRuleListTab* OpenList(const QJsonArray& rules = ThreeRules());
    std::unique_ptr<DoorAccessRuleListTab> List;
    // Watches List's proxy model. As the later member it is destroyed first, the order that
    // cleanup() keeps too.
    std::unique_ptr<QAbstractItemModelTester> Tester;
};

void TestDoorAccessRule::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestDoorAccessRule::init()
{
    // Rights to change rules: the hint checked in deleteSendsTheIdsInOneCall() depends on this
    // privilege.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    QVERIFY(StoreTest::Server().Reset());
    QVERIFY(AddRuleRoutes());
}

void TestDoorAccessRule::cleanup()
{
    CloseRuleBoxes();
    Tester.reset();
    List.reset();
    // The zone belongs to the whole process; tests that switch it rely on this line to put it
    // back, even when they fail halfway.
    SetTimeZone("UTC");
    // Runs pending deleteLater() calls now, so that no box of this test is still found among the
    // widgets of the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DoorAccessRuleListTab* TestDoorAccessRule::OpenList(const QJsonArray& rules)
{
    if (!StoreSite(SiteWithRules(rules)))
        return nullptr;
    List.reset(new DoorAccessRuleListTab(nullptr));
    // Tests the proxy, and with it the path from the source model through the filter; a broken
    // rule is reported as a test failure.
    Tester.reset(
        new QAbstractItemModelTester(List->GetProxy(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    List->resize(900, 500);
    List->show();
    // Refresh() must already count as loading when it returns; otherwise the wait below would end
    // before any reply.
    List->Refresh();
    if (!StoreTest::WaitFor([this] { return !List->IsLoading(); }))
        return nullptr;
    return List.get();
}

void TestDoorAccessRule::listShowsRulesAndTheirTexts()
{
    QVERIFY(OpenList());
    QCOMPARE(List->GetModel()->rowCount(), 3);
    QCOMPARE(Column(List->GetModel(), 0), (QStringList{"Staff", "Night", "Guests"}));
    const QStringList starts = Column(List->GetModel(), 1);
    // A start of 0 shows text 3727 and an end of 0 text 3414, not 1970/01/01.
    QCOMPARE(starts.at(0), GetText(3727));
    QCOMPARE(starts.at(1), QStringLiteral("2024/01/01"));
    QCOMPARE(Column(List->GetModel(), 2).at(0), GetText(3414));
    // normal and expired have texts, pending shows none, yet its cell still has a colour of its
    // own.
    QCOMPARE(Column(List->GetModel(), 3), (QStringList{GetText(3678), GetText(3677), QString()}));
    QCOMPARE(List->GetModel()->index(2, 3).data(Qt::ForegroundRole).value<QColor>().name(), QStringLiteral("#fa4b4b"));
    // Staff's description is empty and Guests' is missing; both show dashes.
    QCOMPARE(Column(List->GetModel(), 4), (QStringList{"--", "Night shift", "--"}));
    // Every cell carries the rule's roles and its id.
    QCOMPARE(List->GetModel()->index(1, 4).data(DoorAccessRule::ROLE_ID).toInt(), 7);
    QCOMPARE(List->GetModel()->index(1, 4).data(DoorAccessRule::ROLE_DOOR_IDS).toString(), QStringLiteral("3"));
    QVERIFY(!List->IsHintShown());
}

void TestDoorAccessRule::dateTextsUseTheWholeTime_data()
{
    QTest::addColumn<qlonglong>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("2024") << qlonglong(1704067200) << "2024/01/01";
    // 4102444800 is above 2147483647 but below 4294967296, so this row fails with signed 32-bit
    // seconds and the next one with unsigned ones.
    QTest::newRow("after 2038") << qlonglong(4102444800) << "2100/01/01";
    // Beyond 32 bits: not folded back into 1970.
    QTest::newRow("after 2106") << qlonglong(4354819200LL) << "2108/01/01";
}

void TestDoorAccessRule::dateTextsUseTheWholeTime()
{
    QFETCH(qlonglong, seconds);
    QTEST(DoorAccessRuleListTab::DateText(seconds, 3727), "text");
}

void TestDoorAccessRule::filterSearchesTheShownTexts_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    QTest::newRow("name, any case") << "nIGHT" << 1;
    // Staff with zero dates and Guests with none both show this text, hence two rows.
    QTest::newRow("immediately") << GetText(3727).toLower() << 2;
    // Only Night's start matches: its end shows as 2025/01/01, and the other rules have no dates.
    QTest::newRow("formatted date") << "2024/01" << 1;
    QTest::newRow("status") << GetText(3677) << 1;
    QTest::newRow("the empty description's dashes") << "--" << 0;
}

void TestDoorAccessRule::filterSearchesTheShownTexts()
{
    QFETCH(QString, filter);
    QFETCH(int, rows);
    QVERIFY(OpenList());
    List->GetFilterBox()->setText(filter);
    QCOMPARE(List->GetProxy()->rowCount(), rows);
    // A filter without matches has its own hint, text 3597, apart from the one for a list without
    // rules.
    QCOMPARE(List->IsHintShown(), rows == 0);
    if (rows == 0)
        QCOMPARE(List->GetHintText(), GetText(3597));
}

void TestDoorAccessRule::deleteSendsTheIdsInOneCall()
{
    QVERIFY(OpenList());
    List->GetTable()->selectAll();
    // Ids follow the row order and are joined without blanks, the form that the server gets.
    QCOMPARE(List->SelectedIdsText(), QStringLiteral("3,7,12"));
    List->DeleteRules(List->SelectedIdsText());
    // The second EnumAccessRule is the reload after the delete. A request is logged before its
    // reply is handled, so IsLoading() is asked as well.
    QVERIFY(StoreTest::WaitFor([this] { return RuleRequests("EnumAccessRule").size() == 2 && !List->IsLoading(); }));
    QCOMPARE(RuleRequests("DelAccessRule").size(), 1);
    QCOMPARE(RuleRequests("DelAccessRule").first().toObject()["params"].toObject()["ids"].toVariant().toString(),
             QStringLiteral("3,7,12"));
    // Zero rows after a reload from the server, so the handler really removed the three rules.
    QCOMPARE(List->GetModel()->rowCount(), 0);
    QVERIFY(List->IsHintShown());
    // An operator who may add rules gets the add hint, not "No available items.".
    QVERIFY(List->GetHintText() != GetText(3596));
    // Text 481 may hold a placeholder in braces that the list fills in; only the part before the
    // first brace is fixed and can be compared.
    QVERIFY(List->GetHintText().startsWith(GetText(481).section(QLatin1Char('{'), 0, 0)));
}

void TestDoorAccessRule::deleteFailureSaysWhy_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("textId");
    // 415 gets a text of its own, 378; a code without one falls back to 3499.
    QTest::newRow("controller out of reach") << 415 << 378;
    QTest::newRow("other") << 401 << 3499;
}

void TestDoorAccessRule::deleteFailureSaysWhy()
{
    QFETCH(int, code);
    QVERIFY(OpenList());
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "DelAccessRule"}, {"code", code}})
                 .isNull());
    List->DeleteRules(QStringLiteral("3"));
    // The list loads again after a failed delete too, so it shows what the server still has.
    QVERIFY(StoreTest::WaitFor([this] { return RuleRequests("EnumAccessRule").size() == 2 && !List->IsLoading(); }));
    QVERIFY(List->GetLastMessage());
    QFETCH(int, textId);
    QVERIFY(List->GetLastMessage()->GetTextLabel()->text().contains(GetText(textId)));
}

void TestDoorAccessRule::failedLoadKeepsTheRules()
{
    QVERIFY(OpenList());
    // Set only now, after OpenList(), whose own EnumAccessRule has to succeed.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "EnumAccessRule"}, {"code", 401}})
                 .isNull());
    List->Refresh();
    QVERIFY(StoreTest::WaitFor([this] { return !List->IsLoading(); }));
    // Not "no rules": the rows stay and a message says the load failed.
    QCOMPARE(List->GetModel()->rowCount(), 3);
    QVERIFY(!List->IsHintShown());
    QVERIFY(List->GetLastMessage());
}

void TestDoorAccessRule::doorPageKeepsUnlistedDoors()
{
    QVERIFY(StoreSite(SiteWithRules({})));
    DoorAccessRuleEditDoor page(nullptr);
    // 263 is the key under which the page takes and returns the door ids; the recurrence and
    // one-time pages use 264 and 265.
    page.SetData({{263, QStringLiteral("2,5")}});
    QVERIFY(StoreTest::WaitFor([&] { return !page.IsListing(); }));
    QCOMPARE(page.GetModel()->rowCount(), 3);
    // Of the ids 2 and 5 the list has door 2, which gets its check; 5 has no row and is kept
    // aside.
    QCOMPARE(page.GetCheckedDoorIds(), (QSet<int>{2}));
    QCOMPARE(page.GetUnlistedDoorIds(), (QSet<int>{5}));
    QVERIFY(!page.IsDirty());
    // Door 5 is on a controller the list did not reach: it stays in the rule.
    QCOMPARE(page.GetData().first().second.toString(), QStringLiteral("2,5"));
    page.GetModel()->setData(page.GetModel()->index(0, 1), true);
    QVERIFY(page.IsDirty());
    // Checked and unlisted ids are merged in ascending order: 1 and 2 from the rows, 5 from the
    // side.
    QCOMPARE(page.GetData().first().second.toString(), QStringLiteral("1,2,5"));
    page.GetModel()->setData(page.GetModel()->index(0, 1), false);
    // Dirty is a comparison with the loaded doors, so taking the change back makes the page clean
    // again.
    QVERIFY(!page.IsDirty());
    // Preview mode lists only the applied doors.
    page.SlotToggleEdit(false);
    // Door 2 alone: door 5 belongs to the rule too but has no row to show.
    QCOMPARE(page.GetProxy()->rowCount(), 1);
    QVERIFY(page.GetPreviewEntry()->isChecked());
    QVERIFY(!page.GetEditEntry()->isChecked());
    page.SlotToggleEdit(true);
    QCOMPARE(page.GetProxy()->rowCount(), 3);
}

void TestDoorAccessRule::doorPageNeedsADoor()
{
    QVERIFY(StoreSite(SiteWithRules({})));
    DoorAccessRuleEditDoor page(nullptr);
    page.SetData({});
    // Validate() comes after the list has arrived, so the refusal is for the missing door and not
    // for a load still running.
    QVERIFY(StoreTest::WaitFor([&] { return !page.IsListing(); }));
    QVERIFY(!page.Validate());
    QVERIFY(RuleBoxShown());
    QVERIFY(page.IsLocked());
    CloseRuleBoxes();
}

void TestDoorAccessRule::failedDoorListKeepsTheRulesDoors()
{
    QVERIFY(StoreSite(SiteWithRules({})));
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "ListDoor"}, {"code", 415}})
                 .isNull());
    DoorAccessRuleEditDoor page(nullptr);
    page.SetData({{263, QStringLiteral("1,3")}});
    QVERIFY(StoreTest::WaitFor([&] { return !page.IsListing(); }));
    QVERIFY(RuleBoxShown());
    // With no rows at all, both ids have to survive as unlisted; otherwise the next save would
    // take every door from the rule.
    QCOMPARE(page.GetData().first().second.toString(), QStringLiteral("1,3"));
    QVERIFY(!page.IsDirty());
    CloseRuleBoxes();
}

void TestDoorAccessRule::recurrenceRoundTrip_data()
{
    QTest::addColumn<QByteArray>("zone");
    // Zones on both sides of UTC. Read as local time, 1704067200 would be 19:00 on 2023/12/31 in
    // New York; midnight of 2024/01/01 in Taipei would be sent as 16:00 UTC of the day before.
    QTest::newRow("Taipei") << QByteArray("Asia/Taipei");
    QTest::newRow("New York") << QByteArray("America/New_York");
}

void TestDoorAccessRule::recurrenceRoundTrip()
{
    QFETCH(QByteArray, zone);
    SetTimeZone(zone.constData());
    // Marks at the first and last place only, so that a grid shifted or cut by one place would
    // show.
    QString grid(336, QLatin1Char('0'));
    grid[0] = QLatin1Char('1');
    grid[335] = QLatin1Char('1');
    QVariantMap schedule{{"enable_start_time", true},
                         {"start_time", qlonglong(1704067200)},
                         {"enable_end_time", true},
                         {"until_day", qlonglong(1706745600)},
                         {"recurr_str", grid}};
    DoorAccessRuleEditRecurrence page(nullptr);
    page.SetData({{264, schedule}});
    QVERIFY(!page.IsDirty());
    QCOMPARE(page.GetStartDate()->GetDate(), QDate(2024, 1, 1));
    QCOMPARE(page.GetEndDate()->GetDate(), QDate(2024, 2, 1));
    const QVariantMap out = page.GetData().first().second.toMap();
    QCOMPARE(out.value("start_time").toLongLong(), qlonglong(1704067200));
    QCOMPARE(out.value("until_day").toLongLong(), qlonglong(1706745600));
    QCOMPARE(out.value("recurr_str").toString(), grid);
    QCOMPARE(out.size(), 5);
    // An evt_array's first element gives the dates, over the top level's.
    schedule.insert("evt_array", QVariantList{QVariantMap{{"start_time", qlonglong(1735689600)},
                                                          {"until_day", qlonglong(1738368000)}}});
    page.SetData({{264, schedule}});
    QCOMPARE(page.GetStartDate()->GetDate(), QDate(2025, 1, 1));
    // An unchecked date may change without making the page dirty.
    page.GetEndBox()->setChecked(false);
    // Commit() makes the present state the clean one, so the next checks see only the changes
    // after it.
    page.Commit();
    page.GetEndDate()->SetDate(QDate(2025, 6, 1));
    QVERIFY(!page.IsDirty());
    page.GetEndBox()->setChecked(true);
    QVERIFY(page.IsDirty());
}

void TestDoorAccessRule::recurrenceDefaults()
{
    DoorAccessRuleEditRecurrence page(nullptr);
    page.SetData({});
    QVERIFY(!page.GetStartBox()->isChecked());
    QVERIFY(!page.GetStartDate()->isEnabled());
    const QVariantMap out = page.GetData().first().second.toMap();
    // A missing grid counts as always active, so every place is 1.
    QCOMPARE(out.value("recurr_str").toString(), QString(336, QLatin1Char('1')));
    const QDate today = QDateTime::currentDateTimeUtc().date();
    // The dates are sent although their boxes are off: today and tomorrow at midnight UTC,
    // whatever the local day is.
    QCOMPARE(out.value("start_time").toLongLong(), QDateTime(today, QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    QCOMPARE(out.value("until_day").toLongLong(), QDateTime(today.addDays(1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    // A present but empty grid means never active.
    page.SetData({{264, QVariantMap{{"recurr_str", QString()}}}});
    QVERIFY(!page.GetData().first().second.toMap().value("recurr_str").toString().contains(QLatin1Char('1')));
}

void TestDoorAccessRule::oneTimeSendsUntouchedPeriodsBack()
{
    // Five hours behind UTC in January, so any use of local time would move the hours below.
    SetTimeZone("America/New_York");
    // 09:07:30 and 17:50 UTC: not on quarter hours; plus a member the page does not know.
    const QVariantMap incl = MapOf(R"({"enable_start_time": true, "note": "keep",
        "evt_array": [{"start_time": 1704100050, "end_time": 1704131400}, {"start_time": 1704186000, "end_time": 1704189600}]})");
    DoorAccessRuleEditOneTime page(nullptr);
    page.SetData({{265, incl}});
    QVERIFY(!page.IsDirty());
    QCOMPARE(page.GetAddition()->GetRows().size(), 2);
    QVERIFY(page.GetAddition()->GetRows().first()->isEnabled());
    // The field offers coarser steps: 09:07:30 shows as 09:00, so it can't be used to write the
    // period back.
    QCOMPARE(page.GetAddition()->GetRows().first()->GetStartTime()->currentData().toInt(), 9 * 3600);
    const QVariantMap out = page.GetData().first().second.toMap();
    // Equal as a whole: the odd times come from the loaded map and not from the fields, and note
    // survives too.
    QCOMPARE(out, incl);
    // An edited period is written from its fields, as UTC.
    ScheduleIntervalWidget* row = page.GetAddition()->GetRows().at(1);
    // The item data are seconds of the day; findData() gives the index of 12:00.
    row->GetEndTime()->setCurrentIndex(row->GetEndTime()->findData(12 * 3600));
    QVERIFY(page.IsDirty());
    const QVariantList periods = page.GetData().first().second.toMap().value("evt_array").toList();
    QCOMPARE(periods.at(0).toMap().value("start_time").toLongLong(), qlonglong(1704100050));
    // Midnight UTC of 2024/01/02 is 1704153600; plus 43200 gives 1704196800. Noon in New York
    // would be 1704214800.
    QCOMPARE(periods.at(1).toMap().value("end_time").toLongLong(), qlonglong(1704196800));
    // The subtraction schedule of a new rule: one disabled row, today to tomorrow.
    OneTimeScheduleWidget* excl = page.GetSubtraction();
    QCOMPARE(excl->GetRows().size(), 1);
    QVERIFY(!excl->GetRows().first()->isEnabled());
    QVERIFY(!excl->GetRows().first()->GetMinusButton()->isEnabled());
}

void TestDoorAccessRule::oneTimeKeepsPeriodsPastTheLimit()
{
    QVariantList periods;
    for (int i = 0; i < 53; ++i)
        periods << QVariantMap{{"start_time", qlonglong(1704067200 + i * 86400)},
                               {"end_time", qlonglong(1704070800 + i * 86400)}};
    OneTimeScheduleWidget widget(0, nullptr);
    widget.SetData(QVariantMap{{"enable_start_time", true}, {"evt_array", periods}});
    QCOMPARE(widget.GetRows().size(), int(OneTimeScheduleWidget::kMaxRows));
    // The periods without a row are not shown but are still sent, in their old order; dropping
    // them would shorten the schedule on the next save.
    QCOMPARE(widget.GetData().value("evt_array").toList(), periods);
    // The 50th row's plus button reaches the limit and adds nothing.
    widget.AddRow();
    QCOMPARE(widget.GetRows().size(), int(OneTimeScheduleWidget::kMaxRows));
    QVERIFY(RuleBoxShown());
    CloseRuleBoxes();
}

void TestDoorAccessRule::oneTimeEmptyListResetsTheRow()
{
    OneTimeScheduleWidget widget(1, nullptr);
    widget.SetData(MapOf(R"({"evt_array": [{"start_time": 1704067200, "end_time": 1704070800},
                                          {"start_time": 1704153600, "end_time": 1704157200}]})"));
    QCOMPARE(widget.GetRows().size(), 2);
    widget.SetData(MapOf(R"({"evt_array": []})"));
    QCOMPARE(widget.GetRows().size(), 1);
    // The remaining row shows the defaults, not the first period of the schedule before.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    QCOMPARE(widget.GetRows().first()->GetStartDate()->GetDate(), today);
    QCOMPARE(widget.GetRows().first()->GetEndDate()->GetDate(), today.addDays(1));
}

void TestDoorAccessRule::editorSavesTheWholeRule()
{
    QVERIFY(OpenList());
    DoorAccessRuleEditor editor;
    // The editor takes the rule from the roles of a list index; row 1 is Night, with id 7.
    editor.SetRuleFromIndex(List->GetModel()->index(1, 0));
    // A save is refused while the doors are still loading, see editorSaveWaitsForTheDoorList().
    QVERIFY(StoreTest::WaitFor([&] { return !editor.GetDoorPage()->IsListing(); }));
    QVERIFY(!editor.IsDirty());
    editor.GetInfoPage()->GetNameField()->setText(QStringLiteral("Late shift"));
    QSignalSpy saved(&editor, &DoorAccessRuleEditor::SigSaved);
    editor.SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return saved.size() == 1; }));
    const QJsonArray saves = RuleRequests("SaveAccessRule");
    QCOMPARE(saves.size(), 1);
    QJsonValue data = saves.first().toObject()["params"].toObject()["data"];
    // The rule may travel as an object or as JSON text; both are accepted here.
    if (data.isString())
        data = QJsonDocument::fromJson(data.toString().toUtf8()).object();
    const QJsonObject rule = data.toObject();
    // All ten members go out although only the name has changed.
    QCOMPARE(rule.keys().size(), 10);
    QCOMPARE(rule["id"].toInt(), 7);
    QCOMPARE(rule["name"].toString(), QStringLiteral("Late shift"));
    QCOMPARE(rule["status"].toString(), QStringLiteral("expired"));
    QCOMPARE(rule["start_date"].toVariant().toLongLong(), qlonglong(1704067200));
    QCOMPARE(rule["expired_date"].toVariant().toLongLong(), qlonglong(1735689600));
    QCOMPARE(rule["door_ids"].toString(), QStringLiteral("3"));
    // Night was stored without schedules, so the editor has to fill in the defaults of the page.
    QVERIFY(rule["recurr_sch"].isObject());
    QVERIFY(!editor.IsDirty());
}

void TestDoorAccessRule::editorRefusesInvalidOrUnchanged()
{
    QVERIFY(OpenList());
    DoorAccessRuleEditor editor;
    editor.SetRuleFromIndex(List->GetModel()->index(0, 0));
    QVERIFY(StoreTest::WaitFor([&] { return !editor.GetDoorPage()->IsListing(); }));
    // Three refusals in a row: nothing changed, no name, and a name of 33 characters, which is
    // over the limit.
    editor.SlotCheckSave();
    editor.GetInfoPage()->GetNameField()->setText(QString());
    editor.SlotCheckSave();
    QVERIFY(!editor.GetInfoPage()->GetNameField()->IsLegal());
    editor.GetInfoPage()->GetNameField()->setText(QString(33, QLatin1Char('n')));
    editor.SlotCheckSave();
    StoreTest::Settle(200);
    QCOMPARE(RuleRequests("SaveAccessRule").size(), 0);
}

void TestDoorAccessRule::editorSaveWaitsForTheDoorList_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("why");
    QTest::newRow("door list held back") << false << TranslateTextKey("tq_common_common_loading");
    QTest::newRow("door list failed") << true << GetErrorMsg(StoreTest::J(R"({"error": {"code": 415}})"));
}

void TestDoorAccessRule::editorSaveWaitsForTheDoorList()
{
    QFETCH(bool, fails);
    QFETCH(QString, why);
    QVERIFY(OpenList());
    // Either way the reply is arranged before SetRuleFromIndex(), which asks for the doors. The
    // delay of 1500 ms keeps the list away until after the 200 ms wait below.
    if (fails)
        QVERIFY(!StoreTest::Server()
                     .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "ListDoor"}, {"code", 415}})
                     .isNull());
    else
        QVERIFY(StoreTest::Server().Script(
            QJsonObject{{"api", kRuleApi}, {"method", "ListDoor"}, {"count", 1}, {"delay_ms", 1500}}));
    DoorAccessRuleEditor editor;
    editor.SetRuleFromIndex(List->GetModel()->index(1, 0));
    // The delayed row does not wait here: its save must be tried while the list is still on its
    // way.
    if (fails)
        QVERIFY(StoreTest::WaitFor([&] { return !editor.GetDoorPage()->IsListing(); }));
    // The failed list has opened a message, which must be gone before the save is tried.
    CloseRuleBoxes();
    editor.GetInfoPage()->GetNameField()->setText(QStringLiteral("Late shift"));
    editor.SlotCheckSave();
    QCOMPARE(editor.GetBottomBar()->GetStatusWidget()->GetText(), why);
    StoreTest::Settle(200);
    QCOMPARE(RuleRequests("SaveAccessRule").size(), 0);
    // A failed list doesn't come by waiting, so the second try below is for the delayed row only.
    if (fails)
        return;
    QVERIFY(StoreTest::WaitFor([&] { return !editor.GetDoorPage()->IsListing(); }));
    QSignalSpy saved(&editor, &DoorAccessRuleEditor::SigSaved);
    editor.SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return saved.size() == 1; }));
}

void TestDoorAccessRule::wizardAddsTheRule()
{
    QVERIFY(StoreSite(SiteWithRules({})));
    DoorAccessRuleWizard wizard;
    QSignalSpy finished(&wizard, &UlvoWizard::SigFinished);
    wizard.show();
    // Its title is in title case, as the other wizards' are.
    QVERIFY2(wizard.GetHeader()->GetTitle().endsWith(QStringLiteral("Add Access Rule")),
             qPrintable(wizard.GetHeader()->GetTitle()));
    // The door page exists and asks for its doors before the information page shows.
    QVERIFY(StoreTest::WaitFor([] { return RuleRequests("ListDoor").size() == 1; }));
    auto* info = wizard.findChild<DoorAccessRuleEditInfo*>();
    QVERIFY(info);
    info->GetNameField()->setText(QStringLiteral("Cleaners"));
    wizard.SlotNext();
    auto* doors = wizard.findChild<DoorAccessRuleEditDoor*>();
    QVERIFY(doors);
    QVERIFY(StoreTest::WaitFor([&] { return doors->GetModel()->rowCount() == 3; }));
    // No door: the wizard stays.
    wizard.SlotNext();
    QCOMPARE(qobject_cast<DoorAccessRuleWizardPage*>(wizard.CurrentPage())->GetContent()->GetWidget(),
             static_cast<QWidget*>(doors));
    // The message locks the page, so it is closed before the door is checked.
    CloseRuleBoxes();
    doors->GetModel()->setData(doors->GetModel()->index(2, 1), true);
    // Door page to recurrence page, then to the one-time page, both left at their defaults.
    wizard.SlotNext();
    wizard.SlotNext();
    QVERIFY(wizard.findChild<DoorAccessRuleEditOneTime*>());
    wizard.SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return finished.size() == 1; }));
    const QJsonArray adds = RuleRequests("AddAccessRule");
    QCOMPARE(adds.size(), 1);
    QJsonValue data = adds.first().toObject()["params"].toObject()["data"];
    if (data.isString())
        data = QJsonDocument::fromJson(data.toString().toUtf8()).object();
    const QJsonObject rule = data.toObject();
    QCOMPARE(rule["name"].toString(), QStringLiteral("Cleaners"));
    QCOMPARE(rule["door_ids"].toString(), QStringLiteral("3"));
    // Schedules nobody touched are sent too, with their defaults: five members for the recurrence
    // and one period in incl_sch.
    QCOMPARE(rule["recurr_sch"].toObject().keys().size(), 5);
    QCOMPARE(rule["incl_sch"].toObject()["evt_array"].toArray().size(), 1);
    QVERIFY(rule["excl_sch"].toObject().contains("enable_start_time"));
}

void TestDoorAccessRule::takenNameIsRefused_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::newRow("wizard adds a second Staff") << true;
    QTest::newRow("editor renames Night to Staff") << false;
}

// The pages take any legal name; the server refuses one that another rule has, and the
// window says so and keeps what was entered for another try.
void TestDoorAccessRule::takenNameIsRefused()
{
    QFETCH(bool, wizard);
    // Code 419 is the taken name; GetErrorMsg() turns it into the text that the boxes are searched
    // for.
    const QString inUse = GetErrorMsg(StoreTest::J(R"({"error": {"code": 419}})"));
    QCOMPARE(inUse, TranslateTextKey("tq_common_common_name_repetition"));
    // The boxes are looked up anew on each call, so WaitFor() can poll it until the message opens.
    const auto refusal = [&inUse] {
        for (UlvoMsgWidget* box : UlvoTestMsgBoxes::AllBoxes())
            if (box->GetTextLabel()->text().contains(inUse))
                return true;
        return false;
    };
    QVERIFY(OpenList());
    if (wizard) {
        DoorAccessRuleWizard add;
        QSignalSpy finished(&add, &UlvoWizard::SigFinished);
        add.show();
        auto* info = add.findChild<DoorAccessRuleEditInfo*>();
        QVERIFY(info);
        info->GetNameField()->setText(QStringLiteral("Staff"));
        add.SlotNext();
        auto* doors = add.findChild<DoorAccessRuleEditDoor*>();
        QVERIFY(doors);
        QVERIFY(StoreTest::WaitFor([&] { return doors->GetModel()->rowCount() == 3; }));
        doors->GetModel()->setData(doors->GetModel()->index(0, 1), true);
        add.SlotNext();
        add.SlotNext();
        add.SlotFinish();
        // The request first, then its message: this order shows that the refusal came from the
        // server and not from a page.
        QVERIFY(StoreTest::WaitFor([] { return RuleRequests("AddAccessRule").size() == 1; }));
        QVERIFY(StoreTest::WaitFor(refusal));
        QCOMPARE(finished.size(), 0);
        CloseRuleBoxes();
        // The same rule under a free name is added on the next Finish.
        add.SlotPrevious();
        add.SlotPrevious();
        add.SlotPrevious();
        info->GetNameField()->setText(QStringLiteral("Staff 2"));
        add.SlotNext();
        add.SlotNext();
        add.SlotNext();
        add.SlotFinish();
        QVERIFY(StoreTest::WaitFor([&] { return finished.size() == 1; }));
        QCOMPARE(RuleRequests("AddAccessRule").size(), 2);
        return;
    }
    DoorAccessRuleEditor editor;
    editor.SetRuleFromIndex(List->GetModel()->index(1, 0));
    QVERIFY(StoreTest::WaitFor([&] { return !editor.GetDoorPage()->IsListing(); }));
    QSignalSpy saved(&editor, &DoorAccessRuleEditor::SigSaved);
    editor.GetInfoPage()->GetNameField()->setText(QStringLiteral("Staff"));
    editor.SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([] { return RuleRequests("SaveAccessRule").size() == 1; }));
    QVERIFY(StoreTest::WaitFor(refusal));
    QCOMPARE(saved.size(), 0);
    // Still dirty, as nothing was saved; a clean editor would refuse the next try as unchanged.
    QVERIFY(editor.IsDirty());
    QCOMPARE(editor.GetInfoPage()->GetNameField()->text(), QStringLiteral("Staff"));
    CloseRuleBoxes();
    // Its own name saved again is no clash.
    editor.GetInfoPage()->GetNameField()->setText(QStringLiteral("Night"));
    // With the old name back, the rule would be unchanged and not be sent, so the description has
    // to differ.
    editor.GetInfoPage()->GetDescriptionField()->setText(QStringLiteral("Late shift"));
    editor.SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return saved.size() == 1; }));
}

// Gives a new object to the caller, who owns it; the class is declared only here.
QObject* NewTestDoorAccessRule()
{
    return new TestDoorAccessRule;
}

#include "TestDoorAccessRule.moc"
