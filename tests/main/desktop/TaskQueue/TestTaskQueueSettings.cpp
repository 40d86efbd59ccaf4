// The message settings page and the all-messages window: categories of the log groups,
// the table built from a GetSetting reply, what Save sends (settings without a row keep
// their flag), Return on the page as its Save, dirty checks and the question before leaving
// a category, and the window's refresh after a saved change, help pages and
// administrator-only tab.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/WebApiSend.h"
#include "main/desktop/TaskQueue/TaskQueueAdvancedWidget.h"
#include "main/desktop/TaskQueue/TaskQueueAllWidget.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "main/desktop/TaskQueue/TaskQueueMessageWidget.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const QString kSettingsApi = QStringLiteral("ULVO.Tarnwatch.TaskQueue");

Json::Value Parsed(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// Two camera settings with descriptions, one system setting, one without a description
// and one of an unknown group.
const char* const kSettings = R"([
    {"logTypeKey": "arch_create_task", "logGrp": 2, "blShow": true},
    {"logTypeKey": "arch_delete_task", "logGrp": 2, "blShow": false},
    {"logTypeKey": "arch_disconnected", "logGrp": 0, "blShow": true},
    {"logTypeKey": "no_such_description", "logGrp": 2, "blShow": false},
    {"logTypeKey": "arch_back_to_normal", "logGrp": 77, "blShow": true}])";

// The settings rows under a category in the page's model, by their log type key.
QStringList RowsUnder(QStandardItemModel* model, int category)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // Category headings are rows of the same model and are passed over here. The group role is
        // compared as text, so it matches whether the model holds the category as a number or as a
        // string.
        if (index.data(ROLE_ROW_TYPE).toInt() != ROW_TYPE_GROUP &&
            index.data(ROLE_ITEM_GROUP).toString() == QString::number(category))
            keys.append(index.data().toString());
    }
    return keys;
}

// Looks through all widgets, because the page under test hands out no pointer to the box it opens.
// Returns null when no box is visible, so a test whose box may open late has to poll. With several
// boxes up it returns whichever allWidgets lists first, and that order is unspecified.
UlvoMsgWidget* OpenBox()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            if (box->isVisible())
                return box;
    return nullptr;
}
} // namespace

// Qt Test runs these slots in declared order, with init and cleanup around each test and each data
// row. They share one server and the global login and user stores, which init sets again before
// every run.
class TestTaskQueueSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void CategoryOfLogGroup_data();
    void CategoryOfLogGroup();
    void TableFromReply();
    void MalformedReplyChangesNothing_data();
    void MalformedReplyChangesNothing();
    void SaveSendsEveryStoredSetting();
    void SaveWithoutChangesSendsNothing();
    void ReturnOnThePageSaves();
    void LeavingDirtyCategoryAsks();
    void WindowRefreshesAfterSavedChange();
    void AdvancedTabOnlyForAdministrators();
    void ShowAllOpensOneWindow();

private:
    UlvoTestServer m_server;
};

void TestTaskQueueSettings::initTestCase()
{
    QVERIFY2(m_server.Start(), m_server.ErrorText());
}

void TestTaskQueueSettings::init()
{
    // The tests compare absolute request counts, such as 0 or 1 SetSetting, so nothing sent by an
    // earlier test may remain on record.
    QVERIFY(m_server.Reset());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // Points the web API calls at the local test server. No login takes place: the session id is
    // simply put into the store.
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("test-sid"));
    // With 1 the window enables its settings tab; AdvancedTabOnlyForAdministrators replaces it by
    // 2 and expects the tab disabled.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
}

void TestTaskQueueSettings::cleanup()
{
    // A box left open would be found by OpenBox in the next test and taken for that test's own.
    if (UlvoMsgWidget* box = OpenBox())
        box->close();
    GlobalStore::GetTqInfo()->SetInfo({});
    // The order matters: requests are aborted first, the short wait lets their last events arrive,
    // and the objects given to deleteLater are deleted at the end, before the next test searches
    // the widgets.
    AbortAllReq();
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTaskQueueSettings::CategoryOfLogGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("category");
    // Pairs of log group and expected category. The mapping is no simple offset: 4 stays 4 while 1
    // becomes 5, and groups may share a category, as 0 and 9 both give 1. The groups 3 and -1 both
    // end in 13.
    const QList<QPair<int, int>> rows = {{0, 1},  {9, 1},  {1, 5},  {2, 2},  {4, 4},   {15, 11}, {16, 3},
                                         {19, 7}, {20, 6}, {21, 8}, {23, 9}, {24, 10}, {3, 13},  {-1, 13}};
    for (const auto& row : rows)
        QTest::addRow("log group %d", row.first) << row.first << row.second;
}

void TestTaskQueueSettings::CategoryOfLogGroup()
{
    QFETCH(int, group);
    QFETCH(int, category);
    QCOMPARE(TaskQueueCategoryOfLogGroup(group), category);
}

void TestTaskQueueSettings::TableFromReply()
{
    TaskQueueAdvancedWidget page(nullptr);
    // Attached before the table is filled, so the filter's signals during the fill are checked as
    // well. In Fatal mode an inconsistent model ends the run at the faulty change instead of
    // failing some later comparison.
    QAbstractItemModelTester tester(page.GetFilter(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QVERIFY(page.ReloadTable(Parsed(kSettings), false));
    QStandardItemModel* model = page.GetModel();
    int groups = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        groups += model->index(row, 0).data(ROLE_ROW_TYPE).toInt() == ROW_TYPE_GROUP;
    // The reply puts rows under categories 1 and 2 only, yet there are 11 headings: a category
    // without settings keeps its heading.
    QCOMPARE(groups, 11);
    // no_such_description is of log group 2 as well, but a setting without a description gets no
    // row.
    QCOMPARE(RowsUnder(model, 2), (QStringList{"arch_create_task", "arch_delete_task"}));
    QCOMPARE(RowsUnder(model, 1), QStringList{"arch_disconnected"});
    // All five settings are stored although three have rows; Save depends on the two that are not
    // shown.
    QCOMPARE(page.GetSettings().size(), 5);
    // Category 0 stands for no narrowing: the filter still passes all 11 headings.
    QCOMPARE(page.GetCurrentCategory(), 0);
    // Only the first category starts expanded: its row shows, the camera rows do not.
    QCOMPARE(page.GetFilter()->rowCount(), 11 + 1);
    QVERIFY(!page.IsDirty());
}

void TestTaskQueueSettings::MalformedReplyChangesNothing_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("group as text") << R"([{"logTypeKey": "x", "logGrp": "two", "blShow": true}])";
    QTest::newRow("no list") << R"({"logTypeKey": "x"})";
    // Of the rule's int kind, yet beyond what an int holds.
    QTest::newRow("group below the int range") << R"([{"logTypeKey": "x", "logGrp": -3000000000, "blShow": true}])";
    QTest::newRow("shown flag as text") << R"([{"logTypeKey": "x", "logGrp": 2, "blShow": "true"}])";
}

// A reply the page cannot read leaves the table as it was and says so.
void TestTaskQueueSettings::MalformedReplyChangesNothing()
{
    QFETCH(QString, reply);
    TaskQueueAdvancedWidget page(nullptr);
    QVERIFY(page.ReloadTable(Parsed(kSettings), false));
    // The good table is loaded first, so a refusal can be told from a page that was empty all
    // along.
    const int rows = page.GetModel()->rowCount();
    QVERIFY(!page.ReloadTable(Parsed(reply.toUtf8().constData()), false));
    // Both the rows and the stored settings have to survive, so a reply must be checked in full
    // before anything of the old table is dropped.
    QCOMPARE(page.GetModel()->rowCount(), rows);
    QCOMPARE(page.GetSettings().size(), 5);
    // Polled, as the box may appear only after events have run.
    QTRY_VERIFY(OpenBox());
}

void TestTaskQueueSettings::SaveSendsEveryStoredSetting()
{
    // Registered before the click, so that the save finds its answer and SigSettingChanged can
    // follow.
    QVERIFY(m_server.AddFixture(QJsonObject{{"api", kSettingsApi}, {"method", "SetSetting"}}));
    TaskQueueAdvancedWidget page(nullptr);
    QVERIFY(page.ReloadTable(Parsed(kSettings), false));
    QStandardItemModel* model = page.GetModel();
    // The row is found by its key and not by a fixed number, so the test does not depend on where
    // the headings lie. Column 1 holds the shown flag.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == QLatin1String("arch_delete_task"))
            model->setData(model->index(row, 1), true);
    QVERIFY(page.IsDirty());
    // The spy has to exist before the click, or a signal sent in answer to it could be missed.
    QSignalSpy changed(&page, &TaskQueueAdvancedWidget::SigSettingChanged);
    page.GetSaveButton()->click();
    QVERIFY(changed.wait(5000));
    const QJsonArray sets = m_server.Requests(kSettingsApi, QStringLiteral("SetSetting"));
    // The whole list travels in one request, not one request per changed setting.
    QCOMPARE(sets.size(), 1);
    const QJsonArray data = sets[0].toObject()["params"].toObject()["data"].toArray();
    // Three of the five have rows; the other two come from the stored settings.
    QCOMPARE(data.size(), 5);
    QMap<QString, bool> flags;
    for (const QJsonValue& element : data)
        flags.insert(element.toObject()["logTypeKey"].toString(), element.toObject()["blShow"].toBool());
    QCOMPARE(flags.value("arch_delete_task"), true);
    // The default of true makes a missing entry fail here, where a plain lookup would return false
    // and pass. For the settings expected to be true the usual default of false does the same.
    QCOMPARE(flags.value("no_such_description", true), false);
    QCOMPARE(flags.value("arch_back_to_normal"), true);
    QVERIFY(!page.IsDirty());
}

void TestTaskQueueSettings::SaveWithoutChangesSendsNothing()
{
    TaskQueueAdvancedWidget page(nullptr);
    QVERIFY(page.ReloadTable(Parsed(kSettings), false));
    page.GetSaveButton()->click();
    // Gives a request that should not exist the time to reach the server before the count is read.
    QTest::qWait(50);
    QCOMPARE(m_server.Requests(kSettingsApi, QStringLiteral("SetSetting")).size(), 0);
}

// The page's Save is in its tool bar, where no bottom bar shows it: Return on the page still
// presses it, and Escape is no Cancel that would drop the change.
void TestTaskQueueSettings::ReturnOnThePageSaves()
{
    QVERIFY(m_server.AddFixture(QJsonObject{{"api", kSettingsApi}, {"method", "SetSetting"}}));
    QWidget host;
    auto* page = new TaskQueueAdvancedWidget(&host);
    host.show();
    // Without an active window focusWidget can be null, and the key clicks below would have no
    // target.
    QApplication::setActiveWindow(&host);
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QVERIFY(page->ReloadTable(Parsed(kSettings), false));
    QStandardItemModel* model = page->GetModel();
    model->setData(model->index(1, 1), false); // the system setting, unchecked
    QVERIFY(page->IsDirty());
    // The keys go to whatever widget then holds the focus, which may be a child of the page, so
    // the test covers the way from there to the page as well.
    page->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape has to leave both the page and the edit alone; the Return that follows needs the
    // change still pending, as an unchanged page sends nothing.
    QVERIFY(page->isVisible());
    QVERIFY(page->IsDirty());
    QSignalSpy changed(page, &TaskQueueAdvancedWidget::SigSettingChanged);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(changed.wait(5000));
    QCOMPARE(m_server.Requests(kSettingsApi, QStringLiteral("SetSetting")).size(), 1);
    QVERIFY(!page->IsDirty());
}

void TestTaskQueueSettings::LeavingDirtyCategoryAsks()
{
    QWidget host;
    auto* page = new TaskQueueAdvancedWidget(&host);
    host.show();
    QVERIFY(page->ReloadTable(Parsed(kSettings), false));
    QStandardItemModel* model = page->GetModel();
    // Row 0 is the heading of category 1, and log group 0 maps to that category, so its one
    // setting is row 1.
    model->setData(model->index(1, 1), false); // the system setting, unchecked
    QVERIFY(page->IsDirty());
    UlvoComboBox* box = page->GetCategoryBox();
    // The question is looked up right after this call without waiting, so the page has to open it
    // at once and return. A box that blocked here in an event loop of its own would never let the
    // test reach its button.
    box->setCurrentIndex(box->findData(4));
    UlvoMsgWidget* question = OpenBox();
    QVERIFY(question);
    // No has to undo the step: the combo box goes back to 0, the page stays on its category and
    // the edit is kept.
    question->GetButton(MSG_BTN_NO)->click();
    QCOMPARE(box->currentData().toInt(), 0);
    QCOMPARE(page->GetCurrentCategory(), 0);
    QVERIFY(page->IsDirty());
    box->setCurrentIndex(box->findData(2));
    question = OpenBox();
    QVERIFY(question);
    // Yes lets the switch through: category 2 becomes current and the page is no longer dirty. The
    // model pointer taken at the start is still used, so the page must not replace its model.
    question->GetButton(MSG_BTN_YES)->click();
    QCOMPARE(page->GetCurrentCategory(), 2);
    QCOMPARE(RowsUnder(model, 2), (QStringList{"arch_create_task", "arch_delete_task"}));
    QVERIFY(!page->IsDirty());
}

void TestTaskQueueSettings::WindowRefreshesAfterSavedChange()
{
    TaskQueueAllWidget window;
    QSignalSpy mask(window.GetMessagePage(), &TaskQueueMessageWidget::SigMask);
    QCOMPARE(window.GetHelpPage(), QStringLiteral("ULVO.TQ.App.TaskQ.Instance:messages_message.html"));
    window.GetTabWidget()->setCurrentIndex(1);
    QCOMPARE(window.GetHelpPage(), QStringLiteral("ULVO.TQ.App.TaskQ.Instance:messages_advanced.html"));
    // Sent by hand in place of a real save, so the List requests counted below come from the
    // window alone.
    emit window.GetSettingsPage()->SigSettingChanged();
    // While the settings tab is in front the change is only noted; the reload waits until the
    // messages tab is shown.
    QVERIFY(window.IsRefreshNeeded());
    const int before = m_server.Requests(kSettingsApi, QStringLiteral("List")).size();
    // Going back clears the mark at once and sends a single List, whose arrival at the server is
    // waited for below.
    window.GetTabWidget()->setCurrentIndex(0);
    QVERIFY(!window.IsRefreshNeeded());
    QTRY_COMPARE(m_server.Requests(kSettingsApi, QStringLiteral("List")).size(), before + 1);
    // Back and forth without a new save: no reload.
    window.GetTabWidget()->setCurrentIndex(1);
    window.GetTabWidget()->setCurrentIndex(0);
    QTest::qWait(100);
    QCOMPARE(m_server.Requests(kSettingsApi, QStringLiteral("List")).size(), before + 1);
}

void TestTaskQueueSettings::AdvancedTabOnlyForAdministrators()
{
    // Set before the window is built, in place of the 1 from init.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 2}});
    TaskQueueAllWidget window;
    QVERIFY(!window.GetTabWidget()->isTabEnabled(1));
    QVERIFY(window.GetTabWidget()->isTabEnabled(0));
}

void TestTaskQueueSettings::ShowAllOpensOneWindow()
{
    TestDesktopHost host;
    TaskQueue* messages = TaskQueue::Instance();
    // Invoked by name, which reaches a slot whatever its access. The second call has to bring up
    // the window of the first instead of making another.
    QMetaObject::invokeMethod(messages, "SlotShowAll", Q_ARG(bool, false));
    QMetaObject::invokeMethod(messages, "SlotShowAll", Q_ARG(bool, false));
    const QList<TaskQueueAllWidget*> windows = host.m_pArea->findChildren<TaskQueueAllWidget*>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(host.m_opened.size(), 1);
    // The first load asked for the first page and the settings.
    QTRY_COMPARE(m_server.Requests(kSettingsApi, QStringLiteral("GetSetting")).size(), 1);
    // A clear in the task queue reaches the open window's messages.
    const int lists = m_server.Requests(kSettingsApi, QStringLiteral("List")).size();
    emit messages->SigAfterClearAll();
    // More than before, not exactly one more, so another List under way does not fail the test.
    QTRY_VERIFY(m_server.Requests(kSettingsApi, QStringLiteral("List")).size() > lists);
    // Deleted while the host still lives. As a descendant of the host's area it leaves its
    // parent's child list here, so the host does not delete it a second time.
    delete windows.first();
}

QObject* MakeTaskQueueSettingsTests()
{
    return new TestTaskQueueSettings;
}

#include "TestTaskQueueSettings.moc"
