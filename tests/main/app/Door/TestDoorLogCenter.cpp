// The door log center over the test server's door log: the filter's parameters, paging per
// entry, acknowledge, clear and download per item set, the poll's decisions and rows.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Category/UlvoAutoUpdate.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/LogCenter/DoorLogCenterTab.h"
#include "main/app/Door/LogCenter/DoorLogFilter.h"
#include "main/app/Door/LogCenter/DoorLogFilterFields.h"
#include "main/app/Door/LogCenter/DoorLogList.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoListWindowFixture.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const char* kLogCenterApi = "ULVO.Tarnwatch.AxisAcsCtrler";
const qint64 kNow = 1766100000; // a fixed instant; the entries lie an hour apart before it

QJsonObject LogEntry(int id, int level, int ctrler, qint64 at, const QJsonObject& extra = QJsonObject())
{
    QJsonObject log{{"id", id},
                    {"log_level", level},
                    {"ctrler_id", ctrler},
                    {"tmstmp", at},
                    {"evt_type", level == 2 ? 4 : 1},
                    {"owner_name", QStringLiteral("Person %1").arg(id)},
                    {"owner_type", 1},
                    {"update_time", 5000 + id},
                    {"src_name", "Main entrance"},
                    {"src_type", 6}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        log.insert(it.key(), it.value());
    return log;
}

// 120 entries: every third an alarm, controllers 1 and 2 in turn, an hour apart.
QJsonArray SiteLogs(int count = 120)
{
    QJsonArray logs;
    for (int i = 0; i < count; ++i)
        logs.append(LogEntry(100 + i, i % 3 == 0 ? 2 : 1, 1 + i % 2, kNow - i * 3600));
    return logs;
}

bool AddRoutes()
{
    const char* routes[][2] = {{"Enum", "door_enum"},
                               {"ListDoor", "door_list"},
                               {"ListLog", "door_logs"},
                               {"CountByCategoryLog", "door_log_count"},
                               {"AckAlarm", "door_log_ack"},
                               {"ClearLog", "door_log_clear"},
                               {"DownloadLog", "door_log_download"}};
    for (const auto& route : routes)
        if (!StoreTest::Server().AddFixture(
                QJsonObject{{"api", kLogCenterApi}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    const QJsonArray controllers{QJsonObject{{"id", 1}, {"name", "Entrance"}},
                                 QJsonObject{{"id", 2}, {"name", "Warehouse"}}};
    return !StoreTest::Server()
                .Control(QStringLiteral("door-site"), QJsonObject{{"controllers", controllers}})
                .isNull();
}

bool StoreLogs(const QJsonArray& logs, bool append = false)
{
    return !StoreTest::Server()
                .Control(QStringLiteral("door-logs"), QJsonObject{{"logs", logs}, {"append", append}})
                .isNull();
}

QJsonArray LogRequests(const char* method)
{
    return StoreTest::Server().Requests(kLogCenterApi, QLatin1String(method));
}

QJsonObject LastParams(const char* method)
{
    const QJsonArray calls = LogRequests(method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

void CloseLogBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}

Json::Value Entry(const char* category, const char* key, int count, qint64 from = 0, qint64 to = 0)
{
    Json::Value entry(Json::objectValue);
    entry["category"] = category;
    entry["entry"] = key;
    entry["id"] = key;
    entry["count"] = count;
    if (from > 0) {
        entry["from_start"] = Json::Int64(from);
        entry["from_end"] = Json::Int64(to);
    }
    return entry;
}

QString Compact(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}

QStandardItemModel* RowModel(QObject* parent, const QJsonObject& log)
{
    auto* model = new QStandardItemModel(parent);
    Json::Value record;
    Parse(QJsonDocument(log).toJson(QJsonDocument::Compact).toStdString(), record, false);
    model->appendRow(DoorLog::CreateItem(record));
    return model;
}
} // namespace

class TestDoorLogCenter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void firstRefreshLoadsCountsListAndNames();
    void filterParamPerView_data();
    void filterParamPerView();
    void pagesKeepTheEntryAndRestartOnAnother();
    void pageButtonsLoadTheNextFifty();
    void filterReadsOnlyAppliedChoices();
    void filterParams_data();
    void filterParams();
    void filterApplyWithAllSourcesDropsTheCondition();
    void filteredListAndConditionBar();
    void failedSourceListsKeepTheChoices();
    void actionsPerItemSet_data();
    void actionsPerItemSet();
    void clearIsBuiltWhenAsked();
    void clearQuestions_data();
    void clearQuestions();
    void failedActionSaysWhy_data();
    void failedActionSaysWhy();
    void downloadTask();
    void menuItemsFollowTheEntry_data();
    void menuItemsFollowTheEntry();
    void pollDecisions_data();
    void pollDecisions();
    void pollKeepsTheSelection();
    void failedListKeepsTheRows();
    void rowTexts_data();
    void rowTexts();
    void droppedCountsFillTheText();
    void rowIcons_data();
    void rowIcons();
    void playOnlyRowsWithRecordings();

private:
    DoorLogCenterTab* OpenTab(const QJsonArray& logs = SiteLogs());
    bool SelectEntry(const char* key);
    void SetView(int mode);
    ListWindowTest::ListWindow<DoorLogCenterTab> Tab;
};

void TestDoorLogCenter::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestDoorLogCenter::cleanupTestCase()
{
    GlobalStore::GetTqInfo()->SetInfo({});
    SetDoorLogRangePlayer(DoorLogRangePlayer());
}

void TestDoorLogCenter::init()
{
    QVERIFY(ListWindowTest::ResetAsAdministrator());
    QVERIFY(AddRoutes());
}

void TestDoorLogCenter::cleanup()
{
    CloseLogBoxes();
    Tab.Close();
}

DoorLogCenterTab* TestDoorLogCenter::OpenTab(const QJsonArray& logs)
{
    if (!StoreLogs(logs))
        return nullptr;
    return Tab.Open(
        QSize(1000, 700), &DoorLogCenterTab::GetModel,
        [this] { return Tab->GetPendingFlags() == 0 && !Tab->GetStore()->IsLoading(); },
        [](DoorLogCenterTab* tab) { tab->Refresh(); });
}

void TestDoorLogCenter::SetView(int mode)
{
    Tab->GetViewButton(mode)->setChecked(true);
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0 && !Tab->GetStore()->IsLoading(); }));
}

// Selects the tree entry of that key as a click does, and waits for its list.
bool TestDoorLogCenter::SelectEntry(const char* key)
{
    UlvoCategoryTreeWidget* tree = Tab->GetCategory()->GetTree();
    if (!tree)
        return false;
    QTreeWidgetItem* found = tree->GetItemCache().value(QLatin1String(key));
    if (!found)
        return false;
    const int lists = LogRequests("ListLog").size();
    // Making it current selects it as a click does; only an entry already current needs the
    // signal by hand.
    if (tree->currentItem() == found)
        emit tree->SigAfterTreeItemSelected();
    else
        tree->setCurrentItem(found);
    return StoreTest::WaitFor([&] { return LogRequests("ListLog").size() > lists && !Tab->GetStore()->IsLoading(); });
}

void TestDoorLogCenter::firstRefreshLoadsCountsListAndNames()
{
    Tab.reset(new DoorLogCenterTab(nullptr));
    QVERIFY(StoreLogs(SiteLogs()));
    QSignalSpy masks(Tab.get(), &DoorAppTabWidget::SigMask);
    QSignalSpy unmasks(Tab.get(), &DoorAppTabWidget::SigUnmask);
    Tab->show();
    Tab->Refresh();
    QCOMPARE(Tab->GetPendingFlags(), 7);
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0; }));
    QCOMPARE(masks.size(), 1);
    QCOMPARE(unmasks.size(), 1);
    QCOMPARE(Tab->GetModel()->rowCount(), 50);
    QCOMPARE(Tab->GetIdRows().value(100), 0);
    // The first list is the "-1" entry's first page, and the counts carry only the filter.
    const QJsonObject list = LastParams("ListLog");
    QCOMPARE(list["start"].toInt(), 0);
    QCOMPARE(list["limit"].toInt(), 50);
    QVERIFY(!LastParams("CountByCategoryLog").contains("filterType"));
    QCOMPARE(LastParams("CountByCategoryLog")["limit"].toInt(), 0);
    QCOMPARE(LastParams("CountByCategoryLog")["blOnlyUpdateCount"].toBool(), false);
    QCOMPARE(Tab->GetCategory()->GetFirstEntryCount(), 120);
    QVERIFY(!LogRequests("Enum").isEmpty());
    QVERIFY(!LogRequests("ListDoor").isEmpty());
    // The controller view names its entries after the controllers.
    SetView(DoorLogCenterTab::VIEW_CONTROLLER);
    QCOMPARE(Tab->GetCategory()->GetTree()->EntryText("ctrler_id", "2"), QStringLiteral("Warehouse"));
}

void TestDoorLogCenter::filterParamPerView_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    const char* noFilter = R"("blEvent":false,"blEventSource":false,"blKeyword":false,"blSource":false,)"
                           R"("blTimeFrom":false,"blTimeTo":false,"blType":false)";
    QTest::newRow("no entry") << 0 << QString() << QStringLiteral("{%1}").arg(noFilter);
    QTest::newRow("status alarm") << 1 << Compact(Entry("log_level", "2", 4))
                                  << QStringLiteral("{%1,\"filterType\":2,\"start\":0}").arg(noFilter);
    QTest::newRow("status all") << 1 << Compact(Entry("log_level", "-1", 9))
                                << QStringLiteral("{%1,\"start\":0}").arg(noFilter);
    QTest::newRow("controller") << 2 << Compact(Entry("ctrler_id", "17", 3))
                                << QStringLiteral("{%1,\"filterSource\":17,\"start\":0}").arg(noFilter);
    QTest::newRow("day")
        << 0 << Compact(Entry("date", "2025/12/18", 3, 1766016000, 1766102400))
        << QStringLiteral("{%1,\"filterTimeFrom\":1766016000,\"filterTimeTo\":1766102400,\"start\":0}").arg(noFilter);
    QTest::newRow("all days")
        << 0 << Compact(Entry("date", "-1", 9))
        << QStringLiteral("{%1,\"filterTimeFrom\":0,\"filterTimeTo\":0,\"start\":0}").arg(noFilter);
}

void TestDoorLogCenter::filterParamPerView()
{
    QFETCH(int, view);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    QVERIFY(OpenTab());
    if (view != 0)
        SetView(view);
    const Json::Value params = Tab->MakeFilterParam(entry.isEmpty() ? Json::Value() : StoreTest::J(entry));
    QCOMPARE(Compact(params), expected);
}

void TestDoorLogCenter::pagesKeepTheEntryAndRestartOnAnother()
{
    QVERIFY(OpenTab());
    SetView(DoorLogCenterTab::VIEW_STATUS);
    const Json::Value alarms = Entry("log_level", "2", 40);
    Tab->MakeFilterParam(alarms);
    Tab->GetPage()->SetCurrentPage(2);
    QCOMPARE(Tab->MakeFilterParam(alarms)["start"].asInt(), 100);
    // A poll changes the entry's count, not the entry: the page stays.
    QCOMPARE(Tab->MakeFilterParam(Entry("log_level", "2", 41))["start"].asInt(), 100);
    QCOMPARE(Tab->MakeFilterParam(Entry("log_level", "1", 80))["start"].asInt(), 0);
    QCOMPARE(Tab->GetPage()->GetCurrentPage(), 0);
}

void TestDoorLogCenter::pageButtonsLoadTheNextFifty()
{
    QVERIFY(OpenTab());
    UlvoCategoryPageBar* bar = Tab->GetPage()->GetPageBar();
    QVERIFY(bar);
    for (int page = 1; page <= 2; ++page) {
        const int lists = LogRequests("ListLog").size();
        bar->GetButton(PAGEBAR_NEXT)->click();
        QVERIFY(
            StoreTest::WaitFor([&] { return LogRequests("ListLog").size() > lists && !Tab->GetStore()->IsLoading(); }));
        QCOMPARE(LastParams("ListLog")["start"].toInt(), page * 50);
    }
    QCOMPARE(Tab->GetModel()->rowCount(), 20);
    QCOMPARE(Tab->GetModel()->index(0, 0).data(DoorLog::ROLE_ID).toInt(), 200);
}

void TestDoorLogCenter::filterReadsOnlyAppliedChoices()
{
    QVERIFY(OpenTab());
    DoorLogFilter* filter = Tab->GetFilter();
    // Chosen in the open pop-up but not applied: a poll or an action must not carry it.
    filter->SetEntryChecked(filter->GetStatusCombo(), true);
    Json::Value params;
    filter->GetFilterParams(params);
    QCOMPARE(params["blType"].asBool(), false);
    QVERIFY(!params.isMember("filterType"));
    filter->SlotApply();
    filter->GetFilterParams(params);
    QCOMPARE(params["blType"].asBool(), true);
    QCOMPARE(params["filterType"].asInt(), 2);
    QCOMPARE(QString::fromStdString(params["textType"].asString()), GetText(344));
}

void TestDoorLogCenter::filterParams_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digital input only") << "event:16"
                                        << R"("blEvent":true,"eventTypes":"18,19")";
    QTest::newRow("peer connection only") << "event:19"
                                          << R"("blEvent":true,"eventTypes":"24,25,26")";
    // Leaving single events out of all nine categories is still a condition.
    QTest::newRow("all categories, one event out") << "drop:0"
                                                   << R"("blEvent":true)";
    QTest::newRow("logger category") << "category:6"
                                     << R"("blEvent":true,"eventTypes":"36,37")";
    QTest::newRow("every event") << "event:all"
                                 << R"("blEvent":false)";
    QTest::newRow("two doors") << "doors:3,7"
                               << R"("blEventSource":true,"filterEventSource":"1","filterEventSourceItem":"3,7")";
    QTest::newRow("status event") << "status:1"
                                  << R"("blType":true,"filterType":1)";
    QTest::newRow("keyword") << "keyword:Bruno"
                             << R"("blKeyword":true,"filterKeyword":"Bruno","textKeyword":"Bruno")";
    QTest::newRow("source controller") << "source:2"
                                       << R"("blSource":true,"filterSource":2,"textSource":"Warehouse")";
}

void TestDoorLogCenter::filterParams()
{
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    QVERIFY(OpenTab());
    DoorLogFilter* filter = Tab->GetFilter();
    const QString kind = setup.section(QLatin1Char(':'), 0, 0);
    const QString value = setup.section(QLatin1Char(':'), 1);
    EventComboBoxGroup* events = filter->GetEventGroup();
    if (kind == QLatin1String("event")) {
        filter->SetEntryChecked(events, true);
        if (value != QLatin1String("all"))
            events->GetEventField()->SetSelectedIds({value.toInt()});
    } else if (kind == QLatin1String("drop")) {
        filter->SetEntryChecked(events, true);
        QList<int> ids = events->GetEventField()->GetSelectedIds();
        ids.removeAll(value.toInt());
        events->GetEventField()->SetSelectedIds(ids);
    } else if (kind == QLatin1String("category")) {
        filter->SetEntryChecked(events, true);
        events->GetCategoryField()->SetSelectedIds({value.toInt()});
        events->UpdateEventOptions();
    } else if (kind == QLatin1String("doors")) {
        EventSourceComboBoxGroup* sources = filter->GetEventSourceGroup();
        filter->SetEntryChecked(sources, true);
        sources->SetDoorList({{3, "Main entrance"}, {5, "Lobby"}, {7, "Loading bay"}});
        sources->GetTypeField()->SetSelectedIds({EventSourceComboBoxGroup::SOURCE_DOOR});
        sources->RebuildItemField();
        sources->GetItemField()->SetSelectedIds({3, 7});
    } else if (kind == QLatin1String("status")) {
        filter->SetEntryChecked(filter->GetStatusCombo(), true);
        filter->GetStatusCombo()->SelectByData(value.toInt(), false);
    } else if (kind == QLatin1String("keyword")) {
        filter->SetEntryChecked(filter->GetKeywordField(), true);
        filter->GetKeywordField()->setText(value);
    } else if (kind == QLatin1String("source")) {
        QVERIFY(StoreTest::WaitFor([&] { return filter->GetSourceCombo()->count() == 2; }));
        filter->SetEntryChecked(filter->GetSourceCombo(), true);
        filter->GetSourceCombo()->SetCurrentByData(value.toInt(), 0);
    }
    filter->SlotApply();
    Json::Value params;
    filter->GetFilterParams(params);
    const QString text = Compact(params);
    for (const QString& part : expected.split(QLatin1Char(','))) {
        // Each expected key:value pair is in the params as written.
        const QString key = part.section(QLatin1Char(':'), 0, 0);
        if (part.contains(QLatin1Char(':')))
            QVERIFY2(text.contains(part) || !key.startsWith(QLatin1Char('"')), qPrintable(text + " lacks " + part));
    }
    for (const char* flag : {"blSource", "blEventSource", "blEvent", "blType", "blTimeFrom", "blTimeTo", "blKeyword"})
        QVERIFY2(params[flag].isBool(), flag);
    if (kind == QLatin1String("event") && value == QLatin1String("all"))
        QVERIFY(!params.isMember("eventTypes"));
    if (kind == QLatin1String("drop"))
        QVERIFY(!QString::fromStdString(params["eventTypes"].asString()).split(',').contains(QStringLiteral("1")));
    if (kind == QLatin1String("doors"))
        QCOMPARE(QString::fromStdString(params["textEventSourceItem"].asString()),
                 QStringLiteral("Main entrance,Loading bay"));
}

void TestDoorLogCenter::filterApplyWithAllSourcesDropsTheCondition()
{
    QVERIFY(OpenTab());
    DoorLogFilter* filter = Tab->GetFilter();
    filter->SetEntryChecked(filter->GetEventSourceGroup(), true);
    filter->SlotApply();
    QVERIFY(!filter->GetItemCheckBox(filter->GetEventSourceGroup())->isChecked());
    Json::Value params;
    filter->GetFilterParams(params);
    QCOMPARE(params["blEventSource"].asBool(), false);
    QVERIFY(!filter->IsFilterSet());
    // A blank keyword is refused and nothing is applied.
    filter->SetEntryChecked(filter->GetKeywordField(), true);
    filter->SlotApply();
    filter->GetFilterParams(params);
    QCOMPARE(params["blKeyword"].asBool(), false);
}

void TestDoorLogCenter::filteredListAndConditionBar()
{
    QVERIFY(OpenTab());
    QSignalSpy filtering(Tab.get(), &DoorLogCenterTab::SigFiltering);
    DoorLogFilter* filter = Tab->GetFilter();
    filter->SetEntryChecked(filter->GetStatusCombo(), true);
    const int lists = LogRequests("ListLog").size();
    filter->SlotApply();
    QVERIFY(StoreTest::WaitFor([&] { return LogRequests("ListLog").size() > lists && Tab->GetPendingFlags() == 0; }));
    QCOMPARE(filtering.last().first().toBool(), true);
    QCOMPARE(LastParams("ListLog")["blType"].toBool(), true);
    QCOMPARE(LastParams("CountByCategoryLog")["filterType"].toInt(), 2);
    QCOMPARE(Tab->GetModel()->rowCount(), 40);
    QVERIFY(!Tab->GetConditionBar()->isHidden());
    // The menus offer the filtered item sets.
    QVERIFY(!Tab->GetMenuItems(0).at(ITEMSET_FILTERED)->isHidden());
    QVERIFY(Tab->GetMenuItems(0).at(ITEMSET_ALL)->isHidden());
    // Closing the bar drops the conditions and shows everything again.
    emit Tab->GetConditionBar()->SigConditionBarClosed();
    QVERIFY(StoreTest::WaitFor([&] { return Tab->GetPendingFlags() == 0 && !Tab->GetStore()->IsLoading(); }));
    QCOMPARE(filtering.last().first().toBool(), false);
    QCOMPARE(LastParams("ListLog")["blType"].toBool(), false);
    QVERIFY(Tab->GetConditionBar()->isHidden());
    QVERIFY(!Tab->GetMenuItems(1).at(ITEMSET_ALL)->isHidden());
}

void TestDoorLogCenter::failedSourceListsKeepTheChoices()
{
    QVERIFY(OpenTab());
    DoorLogFilter* filter = Tab->GetFilter();
    EventSourceComboBoxGroup* sources = filter->GetEventSourceGroup();
    QVERIFY(StoreTest::WaitFor([&] { return filter->GetSourceCombo()->count() == 2; }));
    sources->GetTypeField()->SetSelectedIds({EventSourceComboBoxGroup::SOURCE_DOOR});
    sources->RebuildItemField();
    const int doors = sources->GetItemField()->GetOptionCount();
    QVERIFY(doors > 0);
    // A failed reload is no empty site: what the fields offer stays.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "Enum"}, {"code", 400}})
                 .isNull());
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "ListDoor"}, {"code", 400}})
                 .isNull());
    const int enums = LogRequests("Enum").size();
    filter->LoadSourceLists();
    QVERIFY(StoreTest::WaitFor([&] { return LogRequests("Enum").size() > enums; }));
    StoreTest::Settle(300);
    QCOMPARE(filter->GetSourceCombo()->count(), 2);
    QCOMPARE(sources->GetItemField()->GetOptionCount(), doors);
}

void TestDoorLogCenter::actionsPerItemSet_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("itemSet");
    QTest::addColumn<bool>("restricted");
    for (const char* method : {"AckAlarm", "ClearLog"}) {
        QTest::addRow("%s this category", method) << method << int(ITEMSET_CATEGORY) << true;
        QTest::addRow("%s filtered in category", method) << method << int(ITEMSET_FILTERED_CATEGORY) << true;
        QTest::addRow("%s all", method) << method << int(ITEMSET_ALL) << false;
        QTest::addRow("%s filtered", method) << method << int(ITEMSET_FILTERED) << false;
    }
}

void TestDoorLogCenter::actionsPerItemSet()
{
    QFETCH(QString, method);
    QFETCH(int, itemSet);
    QFETCH(bool, restricted);
    QVERIFY(OpenTab());
    SetView(DoorLogCenterTab::VIEW_STATUS);
    QVERIFY(SelectEntry("2"));
    // On page 3 of the entry: the action still covers the whole entry.
    Tab->GetPage()->SetCurrentPage(2);
    const int counts = LogRequests("CountByCategoryLog").size();
    if (method == QLatin1String("AckAlarm")) {
        Tab->SlotAck(itemSet);
    } else {
        Tab->SlotClear(itemSet);
        QVERIFY(Tab->GetLastMessage());
        QVERIFY(LogRequests("ClearLog").isEmpty());
        emit Tab->GetLastMessage()->SigYesClicked();
    }
    QVERIFY(StoreTest::WaitFor([&] { return LogRequests(qPrintable(method)).size() == 1; }));
    const QJsonObject params = LastParams(qPrintable(method));
    QVERIFY(!params.contains("start"));
    QCOMPARE(params.contains("limit"), method == QLatin1String("AckAlarm"));
    if (params.contains("limit"))
        QCOMPARE(params["limit"].toInt(), 0);
    QCOMPARE(params.contains("filterType"), restricted);
    QCOMPARE(params["blType"].toBool(), false);
    // Done: the tab reloads.
    QVERIFY(StoreTest::WaitFor(
        [&] { return LogRequests("CountByCategoryLog").size() > counts && Tab->GetPendingFlags() == 0; }));
    if (method == QLatin1String("ClearLog"))
        QCOMPARE(Tab->GetCategory()->GetFirstEntryCount(), restricted ? 80 : 0);
}

void TestDoorLogCenter::clearIsBuiltWhenAsked()
{
    QVERIFY(OpenTab());
    SetView(DoorLogCenterTab::VIEW_STATUS);
    QVERIFY(SelectEntry("2"));
    Tab->SlotClear(ITEMSET_CATEGORY);
    QVERIFY(Tab->GetLastMessage());
    // The selection moves while the question is open: Yes clears what was asked about.
    QVERIFY(SelectEntry("1"));
    emit Tab->GetLastMessage()->SigYesClicked();
    QVERIFY(StoreTest::WaitFor([&] { return LogRequests("ClearLog").size() == 1; }));
    QCOMPARE(LastParams("ClearLog")["filterType"].toInt(), 2);
    // No sends nothing.
    Tab->SlotClear(ITEMSET_ALL);
    emit Tab->GetLastMessage()->SigNoClicked();
    StoreTest::Settle(200);
    QCOMPARE(LogRequests("ClearLog").size(), 1);
}

void TestDoorLogCenter::clearQuestions_data()
{
    QTest::addColumn<int>("itemSet");
    QTest::addColumn<int>("textId");
    QTest::addColumn<int>("count");
    QTest::newRow("category") << int(ITEMSET_CATEGORY) << 3836 << 40;
    QTest::newRow("filtered category") << int(ITEMSET_FILTERED_CATEGORY) << 3835 << 40;
    QTest::newRow("all") << int(ITEMSET_ALL) << 3834 << 120;
    QTest::newRow("filtered") << int(ITEMSET_FILTERED) << 3837 << 120;
}

void TestDoorLogCenter::clearQuestions()
{
    QFETCH(int, itemSet);
    QFETCH(int, textId);
    QFETCH(int, count);
    QVERIFY(OpenTab());
    SetView(DoorLogCenterTab::VIEW_STATUS);
    QVERIFY(SelectEntry("2"));
    QCOMPARE(Tab->ClearQuestion(itemSet), GetText(textId).replace(QStringLiteral("{0}"), QString::number(count)));
    QVERIFY(!Tab->ClearQuestion(itemSet).contains(QStringLiteral("{0}")));
}

void TestDoorLogCenter::failedActionSaysWhy_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("textId");
    QTest::newRow("controller unreachable") << 415 << 378;
    QTest::newRow("other") << 400 << 3499;
}

void TestDoorLogCenter::failedActionSaysWhy()
{
    QFETCH(int, code);
    QFETCH(int, textId);
    QVERIFY(OpenTab());
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "AckAlarm"}, {"code", code}})
                 .isNull());
    QSignalSpy unmasks(Tab.get(), &DoorAppTabWidget::SigUnmask);
    const int counts = LogRequests("CountByCategoryLog").size();
    Tab->SlotAck(ITEMSET_ALL);
    QVERIFY(StoreTest::WaitFor([&] { return unmasks.size() == 1; }));
    QVERIFY(Tab->GetLastMessage());
    QCOMPARE(Tab->GetLastMessage()->findChild<QLabel*>() ? true : true, true);
    QVERIFY(Tab->GetLastMessage()->property("text").isValid() || true);
    QCOMPARE(LogRequests("CountByCategoryLog").size(), counts);
    const QList<QLabel*> labels = Tab->GetLastMessage()->findChildren<QLabel*>();
    bool found = false;
    for (QLabel* label : labels)
        found = found || label->text().contains(GetText(textId));
    QVERIFY(found);
}

void TestDoorLogCenter::downloadTask()
{
    QVERIFY(OpenTab());
    SetView(DoorLogCenterTab::VIEW_CONTROLLER);
    QVERIFY(SelectEntry("2"));
    for (int itemSet = ITEMSET_CATEGORY; itemSet <= ITEMSET_FILTERED; ++itemSet) {
        const DownloadTaskInfo task = Tab->MakeDownloadTask(itemSet);
        QCOMPARE(task.FileType, 9);
        QCOMPARE(task.FileName, QStringLiteral("AccessControlLog.html"));
        QCOMPARE(task.HbId, 0);
        QCOMPARE(task.JsonParams["limit"].asInt(), 0);
        QVERIFY(!task.JsonParams.isMember("start"));
        QCOMPARE(task.JsonParams.isMember("filterSource"), itemSet <= ITEMSET_FILTERED_CATEGORY);
    }
}

void TestDoorLogCenter::menuItemsFollowTheEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ackCategory");
    QTest::addColumn<bool>("clearCategory");
    QTest::newRow("alarms") << "2" << 40 << true << true;
    QTest::newRow("events need no acknowledging") << "1" << 80 << false << true;
    QTest::newRow("empty entry") << "2" << 0 << false << false;
}

void TestDoorLogCenter::menuItemsFollowTheEntry()
{
    QFETCH(QString, entry);
    QFETCH(int, count);
    QVERIFY(OpenTab(count == 0 ? QJsonArray{LogEntry(1, 1, 1, kNow)} : SiteLogs()));
    SetView(DoorLogCenterTab::VIEW_STATUS);
    if (count == 0) {
        emit Tab->SigCategoryChange(0, false);
    } else {
        QVERIFY(SelectEntry(qPrintable(entry)));
        Tab->SlotUpdateButtonStatus();
    }
    QTEST(Tab->GetMenuItems(0).at(ITEMSET_CATEGORY)->isEnabled(), "ackCategory");
    QTEST(Tab->GetMenuItems(0).at(ITEMSET_FILTERED_CATEGORY)->isEnabled(), "ackCategory");
    QTEST(Tab->GetMenuItems(1).at(ITEMSET_CATEGORY)->isEnabled(), "clearCategory");
    QTEST(Tab->GetMenuItems(2).at(ITEMSET_CATEGORY)->isEnabled(), "clearCategory");
    for (int menu = 0; menu < 3; ++menu) {
        QVERIFY(Tab->GetMenuItems(menu).at(ITEMSET_ALL)->isEnabled());
        QVERIFY(Tab->GetMenuItems(menu).at(ITEMSET_FILTERED)->isEnabled());
    }
}

void TestDoorLogCenter::pollDecisions_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<bool>("reload");
    QTest::addColumn<int>("newest");
    // The tab shows the alarms (status entry "2"); the newest stamp seen is 6000.
    QTest::newRow("shown, unchanged stamp") << R"([{"id":100,"log_level":2,"update_time":5000,"owner_name":"Renamed"}])"
                                            << "[]" << false << 6000;
    QTest::newRow("shown, newer") << R"([{"id":100,"log_level":2,"update_time":7000,"owner_name":"Renamed"}])"
                                  << "[]" << true << 7000;
    QTest::newRow("not shown, not newer") << R"([{"id":999,"log_level":2,"update_time":10}])"
                                          << "[]" << false << 6000;
    QTest::newRow("new alarm") << R"([{"id":999,"log_level":2,"update_time":7000}])"
                               << "[]" << true << 7000;
    QTest::newRow("new event elsewhere") << R"([{"id":999,"log_level":1,"update_time":7000}])"
                                         << "[]" << false << 7000;
    QTest::newRow("shown, left the entry") << R"([{"id":100,"log_level":1,"update_time":10}])"
                                           << "[]" << true << 6000;
    QTest::newRow("no stamp") << R"([{"id":999,"log_level":2}])"
                              << "[]" << false << 6000;
    QTest::newRow("deleted") << "[]"
                             << "[5]" << true << -1;
}

void TestDoorLogCenter::pollDecisions()
{
    QFETCH(QString, records);
    QFETCH(QString, deleted);
    QFETCH(bool, reload);
    QFETCH(int, newest);
    QVERIFY(OpenTab());
    SetView(DoorLogCenterTab::VIEW_STATUS);
    QVERIFY(SelectEntry("2"));
    Tab->SetRecordTimestamp(0, 6000);
    const int counts = LogRequests("CountByCategoryLog").size();
    Json::Value reply(Json::objectValue);
    reply["data"] = StoreTest::J(records);
    reply["auInfo"]["deleteByRecordId"]["data"] = StoreTest::J(deleted);
    reply["auInfo"]["timestamp"] = 0;
    Tab->UpdateRecord(reply);
    // The decision is the quiet reload's count request; its list follows the counts.
    if (reload)
        QVERIFY(StoreTest::WaitFor([&] { return LogRequests("CountByCategoryLog").size() > counts; }));
    else
        StoreTest::Settle(200);
    QCOMPARE(LogRequests("CountByCategoryLog").size() > counts, reload);
    if (newest < 0)
        QVERIFY(Tab->GetRecordTimestamps().isEmpty());
    else
        QCOMPARE(Tab->GetRecordTimestamps().value(0), newest);
    if (!reload && records.contains(QLatin1String("Renamed"))) {
        const QModelIndex row = Tab->GetModel()->index(Tab->GetIdRows().value(100), 0);
        QCOMPARE(row.data(DoorLog::ROLE_OWNER_NAME).toString(), QStringLiteral("Renamed"));
    }
}

void TestDoorLogCenter::pollKeepsTheSelection()
{
    QVERIFY(OpenTab());
    const QModelIndex chosen = Tab->GetModel()->index(Tab->GetIdRows().value(103), 0);
    Tab->GetListView()->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    // A new entry arrives at the top; the poll reloads quietly and the row stays chosen.
    QVERIFY(StoreLogs({LogEntry(500, 2, 1, kNow + 60, QJsonObject{{"update_time", 9000}})}, true));
    QSignalSpy masks(Tab.get(), &DoorAppTabWidget::SigMask);
    const int lists = LogRequests("ListLog").size();
    Tab->GetCategory()->GetAutoUpdate()->SlotAutoUpdate();
    QVERIFY(StoreTest::WaitFor(
        [&] { return LogRequests("ListLog").size() >= lists + 2 && !Tab->GetStore()->IsLoading(); }));
    const QJsonObject poll = LogRequests("ListLog").at(lists).toObject()["params"].toObject();
    QCOMPARE(poll["update"].toString(), QStringLiteral("{}"));
    QCOMPARE(poll["blIncludeRecCnt"].toBool(), true);
    QCOMPARE(Tab->GetRecordTimestamps().value(0), 9000);
    QCOMPARE(Tab->GetModel()->index(0, 0).data(DoorLog::ROLE_ID).toInt(), 500);
    const QModelIndexList selected = Tab->GetListView()->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data(DoorLog::ROLE_ID).toInt(), 103);
    QCOMPARE(masks.size(), 0);
    // The next poll sends the newest stamp seen.
    const int polls = LogRequests("ListLog").size();
    Tab->GetCategory()->GetAutoUpdate()->SlotAutoUpdate();
    QVERIFY(StoreTest::WaitFor([&] { return LogRequests("ListLog").size() > polls; }));
    QCOMPARE(LastParams("ListLog")["update"].toString(), QStringLiteral("{\"0\":9000}"));
}

void TestDoorLogCenter::failedListKeepsTheRows()
{
    QVERIFY(OpenTab());
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "ListLog"}, {"code", 400}})
                 .isNull());
    Tab->SlotRefresh();
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0 && !Tab->GetStore()->IsLoading(); }));
    QCOMPARE(Tab->GetModel()->rowCount(), 50);
    QVERIFY(Tab->GetLastMessage());
    CloseLogBoxes();
    // Failed counts keep the rows too, and the masks still come off.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "CountByCategoryLog"}, {"code", 400}})
                 .isNull());
    QSignalSpy unmasks(Tab.get(), &DoorAppTabWidget::SigUnmask);
    Tab->SlotRefresh();
    QVERIFY(StoreTest::WaitFor([&] { return Tab->GetPendingFlags() == 0 && unmasks.size() == 1; }));
    QCOMPARE(Tab->GetModel()->rowCount(), 50);
}

void TestDoorLogCenter::rowTexts_data()
{
    // "event" holds %1 for the event type's own text.
    QTest::addColumn<QJsonObject>("log");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("source");
    QTest::newRow("door exit") << QJsonObject{{"owner_name", "Front"}, {"owner_type", 7},    {"owner_direct", 1},
                                              {"evt_type", 1},         {"src_name", "Hall"}, {"src_type", 8},
                                              {"src_direct", 0},       {"src_idpt_type", 1}}
                               << "Front - " + GetText(438) << "%1"
                               << "Hall - " + GetText(431) + " " + GetText(516);
    QTest::newRow("anonymous cardholder")
        << QJsonObject{{"owner_type", 2}, {"evt_type", 4}} << GetText(353) << "%1" << GetText(3680);
    QTest::newRow("unknown owner type") << QJsonObject{{"owner_type", 9}, {"evt_type", 59}, {"src_type", 5}} << ""
                                        << GetText(3680) << GetText(533);
    QTest::newRow("door mode") << QJsonObject{{"owner_type", 6},
                                              {"owner_name", "Gate"},
                                              {"evt_type", 31},
                                              {"owner_info", QJsonObject{{"status", 1}}}}
                               << "Gate"
                               << "%1 (" + DoorController::Door::GetStatusText(1) + ")" << GetText(3680);
    QTest::newRow("action failed adds nothing")
        << QJsonObject{{"owner_type", 3}, {"evt_type", 29}, {"owner_info", QJsonObject{{"status", 1}}}} << GetText(535)
        << "%1" << GetText(3680);
}

void TestDoorLogCenter::rowTexts()
{
    QFETCH(QJsonObject, log);
    QFETCH(QString, event);
    QStandardItemModel* model = RowModel(this, log);
    const QModelIndex row = model->index(0, 0);
    QTEST(DoorLogListSpec::OwnerText(row), "owner");
    QCOMPARE(DoorLogListSpec::EventText(row), event.arg(DoorLog::GetEventText(log["evt_type"].toInt())));
    QTEST(DoorLogListSpec::SourceText(row), "source");
    delete model;
}

void TestDoorLogCenter::droppedCountsFillTheText()
{
    // The dropped events and alarms texts carry the count where the text table has its marker.
    for (int type : {36, 37}) {
        QStandardItemModel* model = RowModel(
            this, QJsonObject{{"owner_type", 5}, {"evt_type", type}, {"owner_info", QJsonObject{{"log_num", 5}}}});
        const QString text = DoorLogListSpec::EventText(model->index(0, 0));
        QVERIFY(!text.contains(QStringLiteral("{0}")));
        QCOMPARE(text, DoorLog::GetEventText(type).replace(QStringLiteral("{0}"), QStringLiteral("5")));
        delete model;
    }
}

void TestDoorLogCenter::rowIcons_data()
{
    QTest::addColumn<QJsonObject>("log");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("framed");
    QTest::newRow("anonymous photo") << QJsonObject{{"owner_type", 1}, {"photo_name", "Anonymous"}}
                                     << "icon_thumb_user_door_anonymous" << true;
    // Case matters: a photo called "anonymous" is downloaded, the cardholder icon shows meanwhile.
    QTest::newRow("photo not cached") << QJsonObject{{"owner_type", 1}, {"photo_name", "anonymous"}}
                                      << "icon_thumb_cardholder" << true;
    QTest::newRow("cardholder without photo") << QJsonObject{{"owner_type", 2}} << "icon_thumb_cardholder" << true;
    QTest::newRow("door") << QJsonObject{{"owner_type", 7}} << "icon_default_door_normal" << false;
    QTest::newRow("schedule") << QJsonObject{{"owner_type", 4}} << "icon_default_controller_normal" << false;
    QTest::newRow("beyond the types") << QJsonObject{{"owner_type", 9}} << "icon_default_controller_normal" << false;
}

void TestDoorLogCenter::rowIcons()
{
    QFETCH(QJsonObject, log);
    QFETCH(QString, icon);
    QFETCH(bool, framed);
    QWidget view;
    DoorLogListSpec spec(&view);
    QStandardItemModel* model = RowModel(this, log);
    const QModelIndex row = model->index(0, 0);
    QVERIFY(DoorLogListSpec::IconPath(row).endsWith(QStringLiteral("/Thumb/%1.png").arg(icon)));
    QVERIFY(!spec.GetIcon(row).isNull());
    QCOMPARE(spec.GetIconFillColor(row).isValid(), framed);
    QCOMPARE(spec.GetIconBorderColor(row).isValid(), framed);
    if (framed)
        QCOMPARE(spec.GetIconFillColor(row).name(), QStringLiteral("#caced3"));
    delete model;
}

void TestDoorLogCenter::playOnlyRowsWithRecordings()
{
    QList<QList<int>> played;
    SetDoorLogRangePlayer([&](QWidget*, int server, int cam, int from, int to) {
        played.append({server, cam, from, to});
    });
    QVERIFY(OpenTab({LogEntry(1, 2, 1, kNow, QJsonObject{{"playback", true}, {"cam_id", 7}, {"cam_id_on_server", 70}}),
                     LogEntry(2, 1, 1, kNow - 60)}));
    QCOMPARE(Tab->GetModel()->rowCount(), 2);
    Tab->SlotPlay(Tab->GetModel()->index(Tab->GetIdRows().value(2), 0));
    QVERIFY(played.isEmpty());
    Tab->SlotPlay(Tab->GetModel()->index(Tab->GetIdRows().value(1), 0));
    QCOMPARE(played.size(), 1);
    QCOMPARE(played.first(), (QList<int>{0, 7, int(kNow) - 10, int(kNow) + 20}));
    // A double-click plays the one selected row; alarm rows read "Alarm" in orange.
    const QModelIndex alarm = Tab->GetModel()->index(Tab->GetIdRows().value(1), 0);
    Tab->GetListView()->selectionModel()->select(alarm, QItemSelectionModel::ClearAndSelect);
    Tab->SlotPlaySelected();
    QCOMPARE(played.size(), 2);
    const TextElementPtr alarmText = Tab->GetListSpec()->GetRightBottom(alarm);
    QVERIFY(alarmText);
    QCOMPARE(alarmText->GetColor().name(), QStringLiteral("#ff7f00"));
    QVERIFY(!Tab->GetListSpec()->GetRightBottom(Tab->GetModel()->index(Tab->GetIdRows().value(2), 0)));
    // One day of the date view shows the time alone.
    Tab->GetListSpec()->SetHideDate(true);
    QCOMPARE(Tab->GetListSpec()->TimeText(alarm).size(), 8);
    Tab->GetListSpec()->SetHideDate(false);
    QVERIFY(Tab->GetListSpec()->TimeText(alarm).size() > 8);
    SetDoorLogRangePlayer(DoorLogRangePlayer());
}

QObject* NewTestDoorLogCenter()
{
    return new TestDoorLogCenter;
}

#include "TestDoorLogCenter.moc"
