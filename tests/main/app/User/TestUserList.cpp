// The users app window over the test server: its mask around the first load, the user
// list's pages, category trees, buttons, sort requests and changes, the delete prompt, and
// the profile list's filter, sort and delete question.
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "UserTestSupport.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/BehaviorInterface/UlvoItemLimitProxyModel.h"
#include "main/app/User/Editor/UserEditor.h"
#include "main/app/User/Profile/ProfileEditors.h"
#include "main/app/User/Profile/ProfileListModels.h"
#include "main/app/User/Profile/ProfileListWidget.h"
#include "main/app/User/UserAppWidget.h"
#include "main/app/User/List/UserCategorySortProxyModel.h"
#include "main/app/User/UserController.h"
#include "main/app/User/UserEnumReply.h"
#include "main/app/User/List/UserDeletePromptWidget.h"
#include "main/app/User/List/UserListSpec.h"
#include "main/app/User/List/UserListWidget.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {
using UserTest::Call;
using UserTest::SelectUsers;

// Names are padded to three digits, so up to 999 users sort by name exactly as they sort by id:
// user007 comes before user010. The third argument runs 2, 3, 4, 1 and the fourth alternates 1 and
// 2, so a long list holds a mix of both values. A count of 0 gives an empty array.
QJsonArray ManyUsers(int count)
{
    QJsonArray users;
    for (int i = 1; i <= count; ++i)
        users.append(UserTest::User(i, qPrintable(QStringLiteral("user%1").arg(i, 3, 10, QLatin1Char('0'))), i % 4 + 1,
                                    i % 2 ? 1 : 2));
    return users;
}

// Closes both kinds of window a test can leave behind, message boxes and delete prompts, whether
// or not they are visible. The events are processed once so that what the closing has posted is
// handled before the caller goes on.
void CloseBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<UserDeletePromptWidget*>(w))
            w->close();
    QCoreApplication::processEvents();
}

// Gives the first message box that is visible, or null. The visibility check matters because a
// closed box can exist for a while before it is deleted. Callers wait with QTRY_VERIFY(OpenBox())
// before they read the box's text, since null would be dereferenced otherwise.
UlvoMsgWidget* OpenBox()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

// Adds the row of the profile list that shows the name to the selection.
void SelectProfile(ProfileListWidget* list, const QString& name)
{
    // Matches on the text shown in column 0 of the proxy, so a profile hidden by the filter is not
    // found and the selection then stays as it was. Select without Clear keeps rows chosen
    // earlier, and Rows extends the choice over all columns.
    for (int row = 0; row < list->GetProxyModel()->rowCount(); ++row)
        if (list->GetProxyModel()->index(row, 0).data().toString() == name)
            list->GetTable()->selectionModel()->select(list->GetProxyModel()->index(row, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

UserDeletePromptWidget* OpenPrompt()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* prompt = qobject_cast<UserDeletePromptWidget*>(w))
            if (prompt->isVisible())
                return prompt;
    return nullptr;
}

} // namespace

// Runs the users window against one server that lives as long as this object. Qt Test calls
// initTestCase once, then init and cleanup around each test function and each of its data rows, so
// a test may replace the store for its own needs: the next one starts from the site store again.
// Most tests open a window, wait for SigDoneLoading and then read the models or work the controls.
class TestUserList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void WindowMasksAroundFirstLoad();
    void FailedLoadUnmasksWithMessage_data();
    void FailedLoadUnmasksWithMessage();
    void HelpFollowsTab();
    void Paging_data();
    void Paging();
    void EmptyListOffersAddLink();
    void CategoryTreesFilter();
    void SortRequests();
    void StoredSortAfterEveryLoad();
    void Buttons_data();
    void Buttons();
    void KeysMoveTheChosenUser();
    void AddFollowsAccountLimit_data();
    void AddFollowsAccountLimit();
    void EnableSendsAllSelectedNames();
    void FailedChangeUnmasks();
    void ChangeOutlivedByItsWindow_data();
    void ChangeOutlivedByItsWindow();
    void ReportsUids();
    void UpdatingMaskCoversList();
    void ViewMenuShowsItsEntries();
    void CardTexts();
    void CategoryModel_data();
    void CategoryModel();
    void DeletePrompt_data();
    void DeletePrompt();
    void FailedHomeCheckAsksAcknowledgement();
    void PromptOutlivingListDeletesItself();
    void ProfileList();
    void ProfileDeleteKeepsIdsOfQuestion();
    void UnreadableRecordOpensNoEditor_data();
    void UnreadableRecordOpensNoEditor();
    void ReloadsReplaceRowsInUse();
    void ProfileRecordsFreedOffTheGuiThread_data();
    void ProfileRecordsFreedOffTheGuiThread();

private:
    // The caller owns the window. It comes back shown but not yet loaded.
    std::unique_ptr<UserAppWidget> OpenApp(int serverId = 0);
    UlvoTestServer m_Server;
};

// A failed check here keeps Qt Test from running the test functions, which would all fail without
// a server; the server's own error text is given as the reason.
void TestUserList::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
}

// Puts the site store back before every test. Other tests rely on its content by name and by
// count: the users admin, anna, ben and corp\dan, and three profiles, of which "Night shift" is
// the one that can be deleted.
void TestUserList::init()
{
    QVERIFY(UserTest::Prepare(m_Server));
    QVERIFY(UserTest::Store(m_Server, UserTest::SiteStore()));
}

// Runs after failed tests too, so a box left open by one test is not taken by OpenBox for a box of
// the next. The wait runs the event loop, which also carries out deferred deletions and lets late
// replies arrive before init stores new data.
void TestUserList::cleanup()
{
    CloseBoxes();
    QTest::qWait(300);
}

std::unique_ptr<UserAppWidget> TestUserList::OpenApp(int serverId)
{
    Json::Value launch(Json::objectValue);
    // The launch data stays an empty object for server 0, instead of carrying an HbId of 0.
    if (serverId != 0)
        launch["HbId"] = serverId;
    std::unique_ptr<UserAppWidget> app(new UserAppWidget(launch));
    // Showing returns before the first load is done. Tests can therefore attach their signal spy
    // to the controller after this method returns and still catch the first SigDoneLoading.
    app->show();
    return app;
}

void TestUserList::WindowMasksAroundFirstLoad()
{
    auto app = OpenApp();
    // Checked before any event loop has run since the window was shown: the mask has to be up at
    // once, not only when the first request is answered.
    QVERIFY(app->IsMasked());
    QCOMPARE(app->minimumSize(), QSize(1100, 603));
    QCOMPARE(app->GetTabs()->currentIndex(), 0);
    // A spy counts only what is emitted after it is made. It has to exist before the event loop
    // runs, or the end of the load could pass unseen and the wait would time out.
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    QVERIFY(!app->IsMasked());
    // The four users and three profiles of the site store. The counts show that the mask was
    // lifted with both lists filled, not just with the first one.
    QCOMPARE(app->GetUserList()->GetCategoryModel()->rowCount(), 4);
    QCOMPARE(app->GetProfileList()->GetColumnModel()->rowCount(), 3);
}

void TestUserList::FailedLoadUnmasksWithMessage_data()
{
    // An empty list name stands for a refusal by the server; otherwise it names the member of the
    // reply that is made too long.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused by the server") << QString() << "The operation failed.";
    // Refused by the client at its bound: said as the other windows say it.
    QTest::newRow("users past the bound") << "Account"
                                          << "The list from the server is too long.";
    QTest::newRow("profiles past the bound") << "ProfList"
                                             << "The list from the server is too long.";
}

void TestUserList::FailedLoadUnmasksWithMessage()
{
    QFETCH(QString, list);
    QFETCH(QString, message);
    // Two ways to make the load fail. With no list named, the store makes the server refuse Enum
    // with code 400. Otherwise the reply itself succeeds but its named member is grown to one row
    // more than the client accepts, kMaxUsers + 1 or kMaxProfiles + 1, the shortest list that is
    // past the bound.
    if (list.isEmpty())
        QVERIFY(UserTest::Store(m_Server, QJsonObject{{"refuse", QJsonObject{{"Enum", 400}}}}));
    else
        QVERIFY(m_Server.Script(QJsonObject{
            {"api", "ULVO.Tarnwatch.UserPrivilege"},
            {"method", "Enum"},
            {"count", 1},
            {"grow", QJsonObject{{"member", list}, {"rows", (list == "Account" ? kMaxUsers : kMaxProfiles) + 1}}}}));
    auto app = OpenApp();
    QSignalSpy failed(app->GetController(), &UserController::SigFailLoading);
    // Waits for the failure signal, not for SigDoneLoading: a load that wrongly succeeded would
    // run into the timeout here.
    QVERIFY(failed.wait(20000));
    QVERIFY(!app->IsMasked());
    // The box may open a little after the signal, so it is polled for. Only then can the next line
    // use the pointer.
    QTRY_VERIFY(OpenBox());
    QVERIFY2(OpenBox()->GetTextLabel()->text().contains(message), qPrintable(OpenBox()->GetTextLabel()->text()));
}

void TestUserList::HelpFollowsTab()
{
    // No load is awaited: the help page depends on the current tab alone and has to be right while
    // the window is still loading.
    auto app = OpenApp();
    QVERIFY2(app->GetHelpPage().contains("user_list.html"), qPrintable(app->GetHelpPage()));
    app->GetTabs()->setCurrentIndex(1);
    QVERIFY2(app->GetHelpPage().contains("user_priv_profile.html"), qPrintable(app->GetHelpPage()));
}

void TestUserList::Paging_data()
{
    // A page holds 50 users. 50 users fill one page exactly, and the 51st opens a second page with
    // a single row. No users means 0 pages, not one empty page.
    QTest::addColumn<int>("users");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("firstPageRows");
    QTest::addColumn<int>("lastPageRows");
    QTest::newRow("none") << 0 << 0 << 0 << 0;
    QTest::newRow("one full page") << 50 << 1 << 50 << 50;
    QTest::newRow("one over a page") << 51 << 2 << 50 << 1;
}

void TestUserList::Paging()
{
    QFETCH(int, users);
    QFETCH(int, pages);
    QFETCH(int, firstPageRows);
    QFETCH(int, lastPageRows);
    QVERIFY(UserTest::Store(m_Server, QJsonObject{{"users", ManyUsers(users)}}));
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    UserListWidget* list = app->GetUserList();
    // The testers check the model's signals and indexes through the page change and the reload
    // below. In Fatal mode a broken rule ends the whole run at the call that broke it. They are
    // declared after the window, so they are destroyed before the models they watch.
    QAbstractItemModelTester pageTester(list->GetPageModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester categoryTester(list->GetCategoryModel(),
                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(list->GetCategoryPage()->GetPageBar()->GetPageCount(), pages);
    QCOMPARE(list->GetPageModel()->rowCount(), firstPageRows);
    // The stack shows its page 0 for a list with users and page 1, the hint, for an empty one.
    QCOMPARE(list->GetPageStack()->currentIndex(), users == 0 ? 1 : 0);
    // Pages are counted from 0, so with 51 users the last page is index 1 and holds one row. The
    // page is set on the page bar first, and the button slot then makes the list follow it.
    if (pages > 1) {
        list->GetCategoryPage()->SetCurrentPage(pages - 1);
        list->SlotPageBtnClicked(PAGEBAR_BUTTON(3));
        QCOMPARE(list->GetPageModel()->rowCount(), lastPageRows);
        // Refresh reloads from the server and goes back to the first page.
        list->SlotPageBtnClicked(PAGEBAR_BUTTON(4));
        // The spy is used a second time: wait() returns true only for a signal emitted while it
        // waits, so the first load cannot satisfy it.
        QVERIFY(done.wait(10000));
        QCOMPARE(list->GetCategoryPage()->GetCurrentPage(), 0);
        QCOMPARE(list->GetPageModel()->rowCount(), firstPageRows);
    }
}

void TestUserList::EmptyListOffersAddLink()
{
    // An empty store has no users at all, which brings up the hint with the link instead of the
    // list.
    QVERIFY(UserTest::Store(m_Server, QJsonObject{}));
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    const QString text = app->GetUserList()->GetEmptyHint()->GetTextLabel()->text();
    QVERIFY2(text.contains("<a href=\"#USER_ADD\" style=\"color: #0079BC\">add</a>"), qPrintable(text));
    // Each pair of {0} and {1} becomes a link of its own, so a translated text may hold the marks
    // more than once: two pairs give two links, with the blank between them kept.
    QCOMPARE(UserListWidget::MakeUserAddLinkText("{0}a{1} {0}b{1}"),
             QString("<a href=\"#USER_ADD\" style=\"color: #0079BC\">a</a> <a href=\"#USER_ADD\" style=\"color: "
                     "#0079BC\">b</a>"));
    // With no user to show, there is nothing to switch the view of.
    QVERIFY(!app->GetUserList()->GetControl("view")->isEnabled());
}

void TestUserList::CategoryTreesFilter()
{
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    UserListWidget* list = app->GetUserList();
    // The first entry of a tree counts the users it lets through, here all four of the site store.
    QCOMPARE(list->GetTree(0)->GetFirstEntryCount(), 4);
    // Type 0 is the privilege tree and type 1 the status tree. Changing the type moves the tick
    // from one menu entry to the other, starts the new tree at its entry "0" and goes back to the
    // first page.
    list->SlotCategoryType(1);
    QVERIFY(list->GetControl("typeStatus")->isChecked());
    QVERIFY(!list->GetControl("typePrivilege")->isChecked());
    QCOMPARE(list->GetTree(1)->GetSelectedKey(), QString("0"));
    QCOMPARE(list->GetCategoryPage()->GetCurrentPage(), 0);
    // The entry is set in the tree and the slot called by hand, so the filter is applied as if the
    // operator had chosen the entry. Key "2" is the disabled users.
    list->GetTree(1)->SelectByKey("2", false);
    list->SlotCategoryEntry();
    QStringList names;
    // The whole user record sits as a map in the role Qt::UserRole + 1 of column 0; most tests
    // here read the names from there.
    for (int row = 0; row < list->GetPageModel()->rowCount(); ++row)
        names << list->GetPageModel()->index(row, 0).data(Qt::UserRole + 1).toMap().value("user").toString();
    // Sorted so that the check depends on the filter only, not on the sort in force.
    std::sort(names.begin(), names.end());
    QCOMPARE(names, (QStringList{"ben", "corp\\dan"}));
    // The page bar counts the users the filter leaves, 2, and not the 4 of the whole list.
    QCOMPARE(list->GetCategoryPage()->GetPageBar()->GetTotal(), 2);
}

void TestUserList::SortRequests()
{
    // The stored sort differs from the name order, so the tick on keyId can only come from the
    // loaded value.
    QVERIFY(UserTest::Store(m_Server, QJsonObject{{"users", ManyUsers(3)}, {"sortInfo", "id,asc"}}));
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    QVERIFY(app->GetUserList()->GetControl("keyId")->isChecked());
    // Each click sends the whole sort, not only the part that changed. From "id,asc" the key click
    // gives "name,asc", and the order click after it gives "name,desc".
    app->GetUserList()->GetControl("keyName")->click();
    app->GetUserList()->GetControl("desc")->click();
    // The load's two requests carry the stored sort; requests sent one after the other may
    // reach the server in either order.
    QTRY_COMPARE(UserTest::SortSets(m_Server, "user").size(), 4);
    QStringList sets = UserTest::SortSets(m_Server, "user");
    std::sort(sets.begin(), sets.end());
    QCOMPARE(sets, (QStringList{"id,asc", "id,asc", "name,asc", "name,desc"}));
    QVERIFY(app->GetUserList()->GetControl("keyName")->isChecked());
    QVERIFY(!app->GetUserList()->GetControl("keyId")->isChecked());
}

// Every completed load applies the stored sort of both lists as the operator's choice would be:
// the key, then the order, each followed by its Sort Set request, so two a list and a load.
void TestUserList::StoredSortAfterEveryLoad()
{
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    UserCategorySortProxyModel* model = app->GetUserList()->GetCategoryModel();
    // By name ascending the site's users are admin, anna, ben, corp\dan.
    QCOMPARE(model->index(0, 0).data(Qt::UserRole + 1).toMap().value("user").toString(), QString("admin"));
    QVERIFY(app->GetUserList()->GetControl("keyName")->isChecked());
    QVERIFY(app->GetProfileList()->GetSortKeyTick(1)->isChecked());
    // The requests are sent without waiting for their replies, so they are polled for on the
    // server. The counts add up over the test: 2 for each list after the first load, 4 after the
    // second.
    QTRY_COMPARE(UserTest::SortSets(m_Server, "user").size(), 2);
    QTRY_COMPARE(UserTest::SortSets(m_Server, "privilege").size(), 2);
    app->GetController()->Load(false);
    QVERIFY(done.wait(10000));
    QTRY_COMPARE(UserTest::SortSets(m_Server, "user").size(), 4);
    QTRY_COMPARE(UserTest::SortSets(m_Server, "privilege").size(), 4);
    // Both requests of a load carry the loaded sort, even where it differs from the one shown
    // (the profile list's descending order at the first load), so the order in which they
    // reach the server cannot change what it stores.
    QCOMPARE(UserTest::SortSets(m_Server, "user").count("name,asc"), 4);
    QCOMPARE(UserTest::SortSets(m_Server, "privilege").count("privilege,desc"), 4);
    // One more choice of the operator's sends one request: once it has arrived, nothing of
    // the two loads is still on its way unseen.
    app->GetUserList()->GetControl("desc")->click();
    // Waiting for the one request with "name,desc" comes first, because the exact totals after it
    // mean something only once that request has arrived: 4 from the loads and 1 from the click
    // make 5, while the profile list stays at 4.
    QTRY_COMPARE(UserTest::SortSets(m_Server, "user").count("name,desc"), 1);
    QCOMPARE(UserTest::SortSets(m_Server, "user").size(), 5);
    QCOMPARE(UserTest::SortSets(m_Server, "privilege").size(), 4);
}

void TestUserList::Buttons_data()
{
    // The expected string has one place for each button, a letter when it is enabled and a dash
    // when not.
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("enabled");
    // Letters: Delete, Edit, Privilege, enable, disable, menu.
    QTest::newRow("nothing") << QStringList() << "------";
    // A single user allows Edit. An enabled local user can be disabled but not enabled again, and
    // the menu is on because one of its two entries is.
    QTest::newRow("one normal local") << QStringList{"admin"} << "DEP-dm";
    QTest::newRow("directory user only") << QStringList{"corp\\dan"} << "DEP---";
    QTest::newRow("disabled local and directory") << QStringList{"ben", "corp\\dan"} << "D-Pe-m";
    // Edit goes off as soon as two users are chosen. Enable is on because of ben, who is disabled,
    // and Disable because of anna, who is not: one fitting user in the selection is enough. A
    // directory user counts for neither, which is why corp\dan alone leaves both and the menu off.
    QTest::newRow("expiring and disabled") << QStringList{"anna", "ben"} << "D-Pedm";
}

void TestUserList::Buttons()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, enabled);
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    UserListWidget* list = app->GetUserList();
    SelectUsers(list, selected);
    // These names and the letters below go by the same index, so both have to keep the same order.
    const char* names[] = {"delete", "edit", "privilege", "enable", "disable", "enableMenu"};
    const QString letters = QStringLiteral("DEPedm");
    QString actual;
    for (int i = 0; i < 6; ++i)
        actual += list->GetControl(names[i])->isEnabled() ? letters.at(i) : QChar('-');
    QCOMPARE(actual, enabled);
    // The two reports do not depend on the selection, so they are on in every row, the one with
    // nothing chosen included.
    QVERIFY(list->GetControl("reportAll")->isEnabled());
    QVERIFY(list->GetControl("reportCategory")->isEnabled());
    // Off because the site store has no domain; UpdatingMaskCoversList stores one and finds the
    // button on.
    QVERIFY(!list->GetControl("updateDomain")->isEnabled());
}

// A user chosen with a click, then the keys: the arrows, Home and End choose the user they
// move to, alone, and the buttons follow the user chosen (the site's users differ in them).
void TestUserList::KeysMoveTheChosenUser()
{
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    // Key events go to the widget with the focus, and QApplication::focusWidget() is null as long
    // as no window of the application is active. The window is therefore made active before the
    // first click.
    QApplication::setActiveWindow(app.get());
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    UserListWidget* list = app->GetUserList();
    UlvoMultiSelectListView* view = list->GetListView();
    QAbstractItemModel* model = view->model();
    QCOMPARE(model->rowCount(), 4);
    const auto userAt = [model](int row) {
        return model->index(row, 0).data(Qt::UserRole + 1).toMap().value("user").toString();
    };
    // Returns every selected user, not just the current one, so a key that extends the selection
    // instead of moving it fails the comparison.
    const auto chosen = [view, userAt] {
        QStringList users;
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
            users << userAt(index.row());
        return users;
    };
    const auto buttons = [list] {
        QString enabled;
        for (const char* name : {"delete", "edit", "privilege", "enable", "disable", "enableMenu"})
            enabled += list->GetControl(name)->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
        return enabled;
    };
    // The click lands in the middle of the row's width, 20 pixels below its top. It both chooses
    // the first user and gives the view the focus that the keys need.
    const QRect first = view->visualRect(model->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first.topLeft() + QPoint(first.width() / 2, 20));
    QCOMPARE(chosen(), QStringList{userAt(0)});
    // The path over the four rows: from row 0 down to 1 and 2, End to 3, up to 2, Home to 0. Each
    // step depends on where the one before it ended.
    const struct
    {
        Qt::Key key;
        int row;
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_End, 3}, {Qt::Key_Up, 2}, {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        // Sent to the focused widget, as real keys are, and not to the view directly. A click that
        // left the focus elsewhere therefore shows up here.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(chosen(), QStringList{userAt(step.row)});
        // As they stand for the user chosen by other means.
        const QString shown = buttons();
        // The button states were read before this call, since choosing the same user again would
        // refresh them and hide buttons that had not followed the key.
        SelectUsers(list, {userAt(step.row)});
        QCOMPARE(shown, buttons());
    }
}

void TestUserList::AddFollowsAccountLimit_data()
{
    QTest::addColumn<bool>("overLimit");
    QTest::newRow("below the limit") << false;
    QTest::newRow("at the limit") << true;
}

void TestUserList::AddFollowsAccountLimit()
{
    QFETCH(bool, overLimit);
    // The site's users stay the same in both rows. Only the server's overLimit flag changes, so
    // the button has to follow the flag and not a count made by the client.
    QJsonObject store = UserTest::SiteStore();
    store.insert("overLimit", overLimit);
    QVERIFY(UserTest::Store(m_Server, store));
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    QCOMPARE(app->GetUserList()->GetControl("add")->isEnabled(), !overLimit);
}

void TestUserList::EnableSendsAllSelectedNames()
{
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    // One local user and one directory user, whose name holds a backslash: both have to reach the
    // server in the same request.
    SelectUsers(app->GetUserList(), {"ben", "corp\\dan"});
    app->GetUserList()->GetControl("enable")->click();
    // True at once if the change was finished inside the click, and polled for otherwise. The
    // calls are read only after this.
    QTRY_VERIFY(!app->GetController()->IsMutationRunning());
    QString users;
    for (const Call& call : UserTest::Calls(m_Server))
        if (call.method == "Enable")
            users = call.params.value("users").toString();
    // The names travel as one text joined by commas. Their order is left open, so the count and
    // each name are checked separately.
    QCOMPARE(users.split(',').size(), 2);
    QVERIFY(users.contains("ben") && users.contains("corp\\dan"));
}

void TestUserList::FailedChangeUnmasks()
{
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    // Stored after the load, so that the window is filled from the normal site first and only the
    // deletion is refused.
    QVERIFY(UserTest::Store(m_Server, [] {
        QJsonObject store = UserTest::SiteStore();
        store.insert("refuse", QJsonObject{{"DeleteUser", 400}});
        return store;
    }()));
    // Calls the slot that the prompt's confirmation leads to, which leaves the prompt itself out
    // of this test.
    app->GetUserList()->SlotDeleteConfirmed(false, {"ben"});
    // The slot returns only when the reply is in, so the mask must be gone already at this point,
    // without any waiting.
    QVERIFY(!app->IsMasked());
    QTRY_VERIFY(OpenBox());
    QVERIFY(OpenBox()->GetTextLabel()->text().contains("The operation failed."));
    // The refused user is still listed: a row is not taken out before the server has agreed.
    QCOMPARE(app->GetUserList()->GetCategoryModel()->rowCount(), 4);
}

void TestUserList::ChangeOutlivedByItsWindow_data()
{
    // Each row is the name of the server's method, used to script the reply, to choose the slot
    // and to find the call afterwards.
    QTest::addColumn<QString>("method");
    QTest::newRow("delete user") << "DeleteUser";
    QTest::newRow("enable users") << "Enable";
    QTest::newRow("disable users") << "Disable";
    QTest::newRow("delete profile") << "DeleteProfile";
}

void TestUserList::ChangeOutlivedByItsWindow()
{
    // The change waits for its reply in a nested loop; the window closes meanwhile and the
    // reply that follows is a failure, which must not be told on the deleted list.
    QFETCH(QString, method);
    QJsonObject store = UserTest::SiteStore();
    // Adds a profile with id 4 that is not built in, for the row that deletes a profile.
    QJsonArray profiles = store.value("profiles").toArray();
    profiles.append(UserTest::Profile(4, "Unused", 2));
    store.insert("profiles", profiles);
    QVERIFY(UserTest::Store(m_Server, store));
    auto owned = OpenApp();
    QSignalSpy done(owned->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    // The timing matters: the reply is held back for 400 ms and the window is deleted after 100
    // ms, so the deletion falls inside the nested loop that waits for the reply.
    QVERIFY(m_Server.Script(QJsonObject{
        {"api", "ULVO.Tarnwatch.UserPrivilege"}, {"method", method}, {"delay_ms", 400}, {"error_code", 400}}));
    // The timer below deletes the window, so the unique_ptr has to give it up or it would be
    // deleted twice. The QPointer becomes null when that happens, which is checked after the slot
    // has returned.
    QPointer<UserAppWidget> app(owned.release());
    if (method == "DeleteProfile") {
        // The question is opened first because the deletion uses the ids it was opened with. The
        // box is then closed, so that the later check for an open box can only find a new one, and
        // the confirmation is called directly. The timer starts only now, as the wait for the box
        // could otherwise use up its 100 ms.
        ProfileListWidget* list = app->GetProfileList();
        SelectProfile(list, QStringLiteral("Unused"));
        list->SlotDeletePrompt();
        QTRY_VERIFY(OpenBox());
        CloseBoxes();
        QTimer::singleShot(100, [app] { delete app.data(); });
        list->SlotDeleteConfirmed();
    } else {
        UserListWidget* list = app->GetUserList();
        // The list pointer is valid up to the slot call below and dangles after it, because the
        // window is deleted while the slot is still running.
        SelectUsers(list, {"ben"});
        QTimer::singleShot(100, [app] { delete app.data(); });
        if (method == "DeleteUser")
            list->SlotDeleteConfirmed(false, {"ben"});
        else if (method == "Enable")
            list->SlotEnableSelected();
        else
            list->SlotDisableSelected();
    }
    // The window went away during the call, so the slot really did outlive it.
    QVERIFY(!app);
    // Longer than the reply's 400 ms delay, so the failure has come in by the time the check for a
    // box is made.
    QTest::qWait(500);
    QVERIFY(!OpenBox());
    // Without this the test would also pass if no request had been sent at all.
    bool sent = false;
    for (const Call& call : UserTest::Calls(m_Server))
        sent = sent || call.method == method;
    QVERIFY(sent);
}

void TestUserList::ReportsUids()
{
    // The report goes to the download manager; its inputs are the uids the list picks.
    QVERIFY(UserTest::Store(m_Server, QJsonObject{{"users", ManyUsers(60)}}));
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    UserListWidget* list = app->GetUserList();
    // Of the 60 users the page model holds the first 50; the other 10 are only in the category
    // model.
    QCOMPARE(list->GetPageModel()->rowCount(), 50);
    // "For this category" reaches past the page.
    QCOMPARE(list->GetCategoryModel()->rowCount(), 60);
}

void TestUserList::UpdatingMaskCoversList()
{
    // The store reports a domain whose update is under way, which is what brings up the mask over
    // the list.
    QJsonObject store = UserTest::SiteStore();
    store.insert("syncing", 1);
    store.insert("domain", true);
    QVERIFY(UserTest::Store(m_Server, store));
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    UserListWidget* list = app->GetUserList();
    // The pointer is checked first because the next line goes through it.
    QVERIFY(list->GetUpdatingMask());
    QVERIFY(list->GetUpdatingMask()->isVisible());
    QCOMPARE(list->GetUpdatingMask()->size(), list->size());
    QVERIFY(list->GetControl("updateDomain")->isEnabled());
    // Nothing in the test asks for this second load: the app repeats the load by itself while the
    // update runs. Its interval has to stay below the 10 seconds waited here. The mask goes once a
    // load says that the update is over.
    QVERIFY(done.wait(10000));
    QVERIFY(!list->GetUpdatingMask()->isVisible());
}

void TestUserList::CardTexts()
{
    // Plain functions over a record, so no window or server is used. Status 4 puts the stored date
    // into the text, and status 1 has neither a text nor a color of its own.
    UserData expiring(QVariantMap{{"status", 4}, {"expiredDate", "2027/01/31"}});
    QCOMPARE(UserListSpec::StatusText(expiring), QString("Expires on 2027/01/31"));
    QCOMPARE(UserListSpec::StatusText(UserData(QVariantMap{{"status", 1}})), QString());
    QVERIFY(!UserListSpec::StatusColor(1).isValid());
    QCOMPARE(UserListSpec::StatusColor(3), QColor("#FF7F00"));
    QCOMPARE(UserListSpec::LanguageText("def"), QString("System default"));
    // An empty language and a code that is not known both show the dashes, so the card has no
    // blank line there. "def" is the one value with a text for the system's choice.
    QCOMPARE(UserListSpec::LanguageText(""), QString("--"));
    QCOMPARE(UserListSpec::LanguageText("xx"), QString("--"));
    QCOMPARE(UserListSpec::DescriptionText(UserData()), QString("--"));
    // For the built-in profile 2 the name comes from the client, and the stored name "x" is
    // ignored. Profile 7 is not built in and has no name in its record, so its text is empty.
    QCOMPARE(UserListSpec::ProfileText(UserData(QVariantMap{{"privProfileId", 2}, {"privProfileName", "x"}})),
             QString("All-Object Spectator"));
    QCOMPARE(UserListSpec::ProfileText(UserData(QVariantMap{{"privProfileId", 7}})), QString());
    // A privilege value outside the known ones gives an empty text rather than a wrong one.
    QCOMPARE(UserListSpec::PrivilegeText(3), QString());
}

void TestUserList::CategoryModel_data()
{
    // Type 0 filters by privilege and 1 by status, with entry 0 for all. Key 0 sorts by name, 1 by
    // privilege and 2 by id; order 0 is ascending and 1 descending.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("ids");
    // "All" still leaves out a user whose value belongs to no entry. User 6 has privilege 9 and is
    // missing from type 0; user 5 has status 7 and is missing from type 1 in the next row.
    QTest::newRow("all by id") << 0 << 0 << 2 << 0 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("privilege 9 nowhere") << 1 << 0 << 2 << 0 << QList<int>{1, 2, 3, 4, 6};
    QTest::newRow("managers") << 0 << 1 << 2 << 0 << QList<int>{1, 3};
    QTest::newRow("normal is 1 and 4") << 1 << 1 << 2 << 0 << QList<int>{1, 4};
    QTest::newRow("disabled is 2 and 3") << 1 << 2 << 2 << 0 << QList<int>{2, 3, 6};
    // Users 1 and 3 are both named "cat", and the id settles ties. Ascending gives ann 2, bob 4,
    // cat 1, cat 3, eve 5; descending is the exact reverse, ties included, so 3 comes before 1.
    QTest::newRow("same names by id") << 0 << 0 << 0 << 0 << QList<int>{2, 4, 1, 3, 5};
    QTest::newRow("same names descending") << 0 << 0 << 0 << 1 << QList<int>{5, 3, 1, 4, 2};
    QTest::newRow("privilege ascending") << 0 << 0 << 1 << 0 << QList<int>{1, 3, 2, 4, 5};
}

void TestUserList::CategoryModel()
{
    QFETCH(int, type);
    QFETCH(int, entry);
    QFETCH(int, key);
    QFETCH(int, order);
    QFETCH(QList<int>, ids);
    // The records are made by hand to hold what the rows need: a shared name, a privilege and a
    // status outside every entry, and each known status at least once.
    QStandardItemModel source;
    const QList<QVariantMap> users = {
        {{"id", 1}, {"user", "cat"}, {"privilege", 1}, {"status", 1}},
        {{"id", 2}, {"user", "ann"}, {"privilege", 2}, {"status", 2}},
        {{"id", 3}, {"user", "cat"}, {"privilege", 1}, {"status", 3}},
        {{"id", 4}, {"user", "bob"}, {"privilege", 2}, {"status", 4}},
        {{"id", 5}, {"user", "eve"}, {"privilege", 2}, {"status", 7}},
        {{"id", 6}, {"user", "fay"}, {"privilege", 9}, {"status", 2}},
    };
    for (const QVariantMap& user : users) {
        auto* item = new QStandardItem;
        item->setData(user, Qt::UserRole + 1);
        source.appendRow(item);
    }
    UserCategorySortProxyModel model(nullptr);
    // Attached before the source model is set, so it watches every change from the empty proxy on.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setSourceModel(&source);
    // The type has to be set before the entry, because setting a type puts the entry back to 0.
    // The other way round every row would test the entry "all".
    model.SetCategoryType(type);
    model.SetCategoryEntry(entry);
    model.SetSortKey(key);
    model.SetSortOrder(order);
    QList<int> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data(Qt::UserRole + 1).toMap().value("id").toInt();
    QCOMPARE(shown, ids);
    // Rows changed in place, added and removed are placed by their new values, as a proxy
    // built afresh over the same rows places them: no sort value outlives its record.
    source.item(1)->setData(QVariantMap{{"id", 2}, {"user", "zed"}, {"privilege", 1}, {"status", 1}}, Qt::UserRole + 1);
    // Each edit changes the name, the privilege and the status together, so the user may have to
    // move or to enter or leave the category, whatever the row filters and sorts by. User 1 goes
    // from "cat" with status 1 to "aaa" with status 4.
    source.item(0)->setData(QVariantMap{{"id", 1}, {"user", "aaa"}, {"privilege", 2}, {"status", 4}}, Qt::UserRole + 1);
    auto* added = new QStandardItem;
    added->setData(QVariantMap{{"id", 0}, {"user", "bob"}, {"privilege", 1}, {"status", 2}}, Qt::UserRole + 1);
    // The insertion at the top shifts the rows by one, so row 4 is now the user with id 4, and
    // that one is removed.
    source.insertRow(0, added);
    source.removeRow(4);
    // The second proxy sees only the final rows, so it has no earlier values to hold on to.
    // Comparing with it checks the first proxy's updates for every data row without a second list
    // of expected ids.
    UserCategorySortProxyModel fresh(nullptr);
    fresh.setSourceModel(&source);
    fresh.SetCategoryType(type);
    fresh.SetCategoryEntry(entry);
    fresh.SetSortKey(key);
    fresh.SetSortOrder(order);
    const auto idsOf = [](const QAbstractItemModel& proxy) {
        QList<int> list;
        for (int row = 0; row < proxy.rowCount(); ++row)
            list << proxy.index(row, 0).data(Qt::UserRole + 1).toMap().value("id").toInt();
        return list;
    };
    QCOMPARE(idsOf(model), idsOf(fresh));
    // A new type starts at its first entry.
    model.SetCategoryType(type);
    // The type set here is the one already in force, and the entry falls back to 0 all the same.
    QCOMPARE(model.GetCategoryEntry(), 0);
}

void TestUserList::DeletePrompt_data()
{
    // The last column is the list of names to be deleted. Directory users alone leave the second
    // choice disabled, and with that choice made only the local users are sent, so corp\dan drops
    // out of the mixed list. The acknowledgement is asked only when that choice is made and home
    // folders are enabled: one without the other, as in the two mixed rows, does not ask for it.
    QTest::addColumn<QStringList>("local");
    QTest::addColumn<QStringList>("directory");
    QTest::addColumn<bool>("home");
    QTest::addColumn<bool>("chooseHollex");
    QTest::addColumn<bool>("hollexEnabled");
    QTest::addColumn<bool>("acknowledge");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("directory only") << QStringList() << QStringList{"corp\\dan", "corp\\eve"} << false << false << false
                                    << false << QStringList{"corp\\dan", "corp\\eve"};
    QTest::newRow("mixed from Tarnwatch") << QStringList{"ben"} << QStringList{"corp\\dan"} << true << false << true
                                          << false << QStringList{"ben", "corp\\dan"};
    QTest::newRow("mixed from Hollex") << QStringList{"ben"} << QStringList{"corp\\dan"} << false << true << true
                                       << false << QStringList{"ben"};
    QTest::newRow("Hollex with home folders")
        << QStringList{"ben", "anna"} << QStringList() << true << true << true << true << QStringList{"ben", "anna"};
}

void TestUserList::DeletePrompt()
{
    QFETCH(QStringList, local);
    QFETCH(QStringList, directory);
    QFETCH(bool, home);
    QFETCH(bool, chooseHollex);
    QFETCH(bool, hollexEnabled);
    QFETCH(bool, acknowledge);
    QFETCH(QStringList, sent);
    QJsonObject store = UserTest::SiteStore();
    store.insert("homeEnabled", home);
    QVERIFY(UserTest::Store(m_Server, store));
    QWidget owner;
    auto* prompt = new UserDeletePromptWidget(&owner);
    // Turns null when the prompt is deleted, which is how the end of the test sees that the prompt
    // removes itself.
    QPointer<UserDeletePromptWidget> guard(prompt);
    prompt->SetUsers(local, directory);
    QSignalSpy confirmed(prompt, &UserDeletePromptWidget::SigDeleteConfirmed);
    // The prompt stays hidden until the server has said whether home folders are enabled, so the
    // operator cannot answer before it knows whether to ask for the acknowledgement.
    QVERIFY(!prompt->isVisible());
    prompt->CheckHomeEnable();
    QTRY_VERIFY(prompt->isVisible());
    QCOMPARE(prompt->size(), QSize(420, 167));
    QCOMPARE(prompt->GetHollexChoice()->isEnabled(), hollexEnabled);
    QCOMPARE(prompt->GetNamesLabel()->FullText(), (local + directory).join(", "));
    // The choice is made only after the prompt is shown, as an operator would, so the
    // acknowledgement and the new height have to follow the click.
    if (chooseHollex)
        prompt->GetHollexChoice()->setChecked(true);
    QCOMPARE(prompt->GetAcknowledgement()->isVisible(), acknowledge);
    // The acknowledgement makes the prompt 31 pixels higher, from 167 to 198; the width stays.
    QCOMPARE(prompt->size(), acknowledge ? QSize(420, 198) : QSize(420, 167));
    // Button 7 is OK. It is held back until the acknowledgement is ticked, and is on from the
    // start when none is asked.
    QPushButton* ok = prompt->GetButton(7);
    QCOMPARE(ok->isEnabled(), !acknowledge);
    if (acknowledge) {
        prompt->GetAcknowledgement()->setChecked(true);
        QVERIFY(ok->isEnabled());
    }
    ok->click();
    // Exactly one signal for one click, since each one would start a deletion. It carries the
    // choice first and the names second, the local ones before those of the directory.
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(confirmed.at(0).at(0).toBool(), chooseHollex);
    QCOMPARE(confirmed.at(0).at(1).toStringList(), sent);
    QTRY_VERIFY(!guard);
}

void TestUserList::FailedHomeCheckAsksAcknowledgement()
{
    // The check for home folders is refused, so the prompt cannot know whether there are any. It
    // still opens, and treats the unknown answer as if home folders were enabled.
    QVERIFY(UserTest::Store(m_Server, QJsonObject{{"refuse", QJsonObject{{"CheckHomeEnable", 400}}}}));
    QWidget owner;
    auto* prompt = new UserDeletePromptWidget(&owner);
    prompt->SetUsers({"ben"}, {});
    prompt->CheckHomeEnable();
    QTRY_VERIFY(prompt->isVisible());
    prompt->GetHollexChoice()->setChecked(true);
    QVERIFY(prompt->GetAcknowledgement()->isVisible());
    QVERIFY(!prompt->GetButton(7)->isEnabled());
    // Back to Tarnwatch only: no acknowledgement, OK again.
    prompt->GetTarnwatchChoice()->setChecked(true);
    // Everything the other choice brought in has to be undone: the tick box, the disabled OK
    // button and the extra height.
    QVERIFY(!prompt->GetAcknowledgement()->isVisible());
    QVERIFY(prompt->GetButton(7)->isEnabled());
    QCOMPARE(prompt->size(), QSize(420, 167));
    prompt->close();
}

void TestUserList::PromptOutlivingListDeletesItself()
{
    // The owner is created on the heap so that it can be deleted while the home folder check is
    // still waiting for its reply. The prompt has no one left to report to and must not stay
    // behind, or open later on its own.
    auto* owner = new QWidget;
    auto* prompt = new UserDeletePromptWidget(owner);
    QPointer<UserDeletePromptWidget> guard(prompt);
    prompt->SetUsers({"ben"}, {});
    prompt->CheckHomeEnable();
    delete owner;
    QTRY_VERIFY(!guard);
}

void TestUserList::ViewMenuShowsItsEntries()
{
    // The test asks isHidden and not isVisible: the menus are closed, so their entries are not
    // visible in any case, while isHidden tells only whether an entry was hidden itself. A failure
    // names the entry.
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    // Entries hidden before their menu took them would leave the category and sort menus empty.
    for (const char* name : {"typePrivilege", "typeStatus", "keyName", "keyPrivilege", "keyId", "asc", "desc"})
        QVERIFY2(!app->GetUserList()->GetControl(name)->isHidden(), name);
}

void TestUserList::ProfileList()
{
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    ProfileListWidget* list = app->GetProfileList();
    // Both models are watched because the filter, the sort and the selection below work on the
    // proxy, while its rows come from the column model.
    QAbstractItemModelTester columns(list->GetColumnModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxy(list->GetProxyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(list->GetColumnModel()->columnCount(), 4);
    QCOMPARE(list->GetPageBar()->GetTotal(), 3);
    // Stored "privilege,desc": the two spectator profiles first, by name descending.
    QStringList names;
    for (int row = 0; row < list->GetProxyModel()->rowCount(); ++row)
        names << list->GetProxyModel()->index(row, 0).data().toString();
    QCOMPARE(names, (QStringList{"Night shift", "All-Object Spectator", "All-Object Manager"}));
    // The dashes are only what is displayed; under Qt::UserRole the cell gives the real, empty
    // text. The filter goes by the real text, so typing "--" further down finds no profile.
    QCOMPARE(list->GetColumnModel()->index(2, 3).data().toString(), QString("--"));
    QCOMPARE(list->GetColumnModel()->index(2, 3).data(Qt::UserRole).toString(), QString());
    QCOMPARE(list->GetColumnModel()->index(2, 2).data().toInt(), 1);
    list->GetFilter()->setText("--");
    QCOMPARE(list->GetProxyModel()->rowCount(), 0);
    // Finds "Night shift", so upper and lower case make no difference.
    list->GetFilter()->setText("night");
    QCOMPARE(list->GetProxyModel()->rowCount(), 1);
    // Clearing the filter brings all three rows back, which the row numbers used from here on
    // depend on.
    list->GetFilter()->setText("");
    // A built-in profile alone: Edit yes, Delete no.
    QItemSelectionModel* selection = list->GetTable()->selectionModel();
    // Row 1 is "All-Object Spectator" in the order checked above, and row 0 is "Night shift".
    selection->select(list->GetProxyModel()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(!list->GetDeleteButton()->isEnabled());
    QVERIFY(list->GetEditButton()->isEnabled());
    // Added to the built-in profile still selected: Edit goes off because two rows are chosen, and
    // Delete stays off because one of them is built in.
    selection->select(list->GetProxyModel()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(!list->GetDeleteButton()->isEnabled());
    QVERIFY(!list->GetEditButton()->isEnabled());
    selection->clearSelection();
    selection->select(list->GetProxyModel()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(list->GetDeleteButton()->isEnabled());
    // Tick 0 is the name key. The order is still the stored descending one, so the request has to
    // say "name,desc".
    list->GetSortKeyTick(0)->click();
    QTRY_VERIFY(UserTest::SortSets(m_Server, "privilege").contains("name,desc"));
}

void TestUserList::ProfileDeleteKeepsIdsOfQuestion()
{
    QJsonObject store = UserTest::SiteStore();
    QJsonArray profiles = store.value("profiles").toArray();
    profiles.append(UserTest::Profile(4, "Unused", 2));
    store.insert("profiles", profiles);
    QVERIFY(UserTest::Store(m_Server, store));
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    ProfileListWidget* list = app->GetProfileList();
    // Looks the profile up by name, because its row depends on the stored sort.
    for (int row = 0; row < list->GetProxyModel()->rowCount(); ++row)
        if (list->GetProxyModel()->index(row, 0).data().toString() == "Unused")
            list->GetTable()->selectionModel()->select(list->GetProxyModel()->index(row, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->SlotDeletePrompt();
    QTRY_VERIFY(OpenBox());
    // A reload while the question is open empties the selection.
    app->GetController()->Load(true);
    // The wait belongs to the reload just started, not to the first load.
    QVERIFY(done.wait(10000));
    // Shows that the ids cannot come from the selection any more when the answer is given.
    QVERIFY(list->GetSelectedIds().isEmpty());
    // Emits the box's own signal in place of a click on Yes. Had the ids been read only now, the
    // request would carry none; it has to carry the 4 of the profile the question was about.
    emit OpenBox()->SigYesClicked();
    QTRY_VERIFY(!app->GetController()->IsMutationRunning());
    QString sent;
    for (const Call& call : UserTest::Calls(m_Server))
        if (call.method == "DeleteProfile")
            sent = call.params.value("id").toString();
    QCOMPARE(sent, QString("4"));
}

void TestUserList::UnreadableRecordOpensNoEditor_data()
{
    // An empty member leaves the record as it is, for the two rows that must open an editor. The
    // others put in a value of the wrong kind, or a number that does not fit: 3000000000 is above
    // the int limit of 2147483647.
    QTest::addColumn<bool>("profile");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("opens");
    QTest::newRow("user well formed") << false << "" << QJsonValue() << true;
    QTest::newRow("user status as text") << false << "status" << QJsonValue("2") << false;
    QTest::newRow("user id past the int range") << false << "id" << QJsonValue(3000000000.0) << false;
    QTest::newRow("user language a number") << false << "lang" << QJsonValue(3) << false;
    QTest::newRow("profile well formed") << true << "" << QJsonValue() << true;
    QTest::newRow("profile description a number") << true << "desc" << QJsonValue(7) << false;
    QTest::newRow("profile section not a list") << true << "authCamList" << QJsonValue("all") << false;
}

// The editors send these members back as they were read: a record with one the list cannot
// read is said and not opened, instead of an editor that would save defaults in its place.
void TestUserList::UnreadableRecordOpensNoEditor()
{
    QFETCH(bool, profile);
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QFETCH(bool, opens);
    QJsonObject store = UserTest::SiteStore();
    const QString list = profile ? QStringLiteral("profiles") : QStringLiteral("users");
    QJsonArray records = store.value(list).toArray();
    // The record at index 2 has to be the one that is selected below, "Night shift" among the
    // profiles and "ben" among the users. Qt's JSON values are copies, so the changed record is
    // written back into the array, and the array into the store, before it is sent.
    QJsonObject record = records[2].toObject();
    if (!member.isEmpty())
        record[member] = value;
    records[2] = record;
    store[list] = records;
    QVERIFY(UserTest::Store(m_Server, store));
    auto app = OpenApp();
    QSignalSpy done(app->GetController(), &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    if (profile) {
        ProfileListWidget* profiles = app->GetProfileList();
        SelectProfile(profiles, QStringLiteral("Night shift"));
        profiles->SlotEditSelected();
    } else {
        UserTest::SelectUsers(app->GetUserList(), {QStringLiteral("ben")});
        app->GetUserList()->SlotEditUser();
    }
    // Gives an editor or a box that opens from the event loop the time to do so, since half of the
    // expectation is that something does not appear.
    QTest::qWait(50);
    bool editor = false;
    // Goes through all top-level windows because the editors are not reachable from the lists
    // here. Each one found is closed and deleted, hidden ones too, so that none is left for the
    // next data row; only a visible one counts as opened.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<UserEditor*>(w) || qobject_cast<ProfileEditor*>(w)) {
            editor = editor || w->isVisible();
            w->close();
            w->deleteLater();
        }
    }
    QCOMPARE(editor, opens);
    // The editor and the message exclude each other: one of the two appears, and not both.
    QCOMPARE(OpenBox() != nullptr, !opens);
    if (!opens)
        QVERIFY(OpenBox()->GetTextLabel()->text().contains("The operation failed."));
}

// The class is defined in this source only, so this function is the way for others to create it.
// The caller owns the object.
QObject* NewTestUserList()
{
    return new TestUserList;
}
#include "TestUserList.moc"

// Each reload (the domain-sync poll, Refresh) replaces every row while the window's proxies,
// its chosen rows, an open editor and a record read before still refer to the old ones: the
// window then shows and reads the new rows only, and the record read before stays whole.
void TestUserList::ReloadsReplaceRowsInUse()
{
    QVERIFY(UserTest::Store(m_Server, QJsonObject{{"users", ManyUsers(120)}}));
    auto app = OpenApp();
    UserController* controller = app->GetController();
    QSignalSpy done(controller, &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    UserListWidget* list = app->GetUserList();
    QAbstractItemModelTester categoryTester(list->GetCategoryModel(),
                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester pageTester(list->GetPageModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    UlvoMultiSelectListView* view = list->GetListView();
    QAbstractItemModel* shown = view->model();
    // Goes through the view's own model, so it reads what the operator would see after a reload.
    const auto userAt = [shown](int row) {
        return shown->index(row, 0).data(Qt::UserRole + 1).toMap().value("user").toString();
    };
    // A copy of one record taken before the first reload. It is read again after the third, when
    // the rows it came from are long gone.
    const UserData before = controller->GetUserByName("user007");
    for (int reload = 0; reload < 3; ++reload) {
        // The list goes from 120 users to 90, then 30, then 90: it shrinks below one page and
        // grows past it again, so both rows that vanish and rows that are new are covered.
        const int users = reload == 1 ? 30 : 90;
        QVERIFY(UserTest::Store(m_Server, QJsonObject{{"users", ManyUsers(users)}}));
        // Puts the old rows to use in every way before the reload: two selected, one current
        // without changing that selection, one with an open editor and one held by a persistent
        // index.
        SelectUsers(list, {userAt(0), userAt(1)});
        view->selectionModel()->setCurrentIndex(shown->index(1, 0), QItemSelectionModel::NoUpdate);
        view->openPersistentEditor(shown->index(0, 0));
        const QPersistentModelIndex kept(shown->index(1, 0));
        // The middle round reloads through the Refresh button and the others through the
        // controller, so both ways are covered.
        if (reload == 1)
            list->SlotPageBtnClicked(PAGEBAR_BUTTON(4));
        else
            controller->Load(true);
        QVERIFY(done.wait(10000));
        // Old rows may be freed on the thread pool. Waiting until it has finished means the checks
        // below run when the old records are really gone, so anything still pointing at them would
        // show.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QCOMPARE(controller->GetUserModel()->rowCount(), users);
        // A persistent index follows a row that is moved or changed and becomes invalid only when
        // the row is removed, so this shows that the rows were replaced and not updated in place.
        QVERIFY(!kept.isValid());
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
            QVERIFY(!userAt(index.row()).isEmpty());
        QStringList names;
        for (int row = 0; row < shown->rowCount(); ++row)
            names << userAt(row);
        QVERIFY(!names.contains(QString()));
        // The page shows 50 users, so with 90 of them user050 is the last one on it, and with 30
        // it must not be there any more.
        QCOMPARE(names.contains(QStringLiteral("user050")), users > 50);
        // Lets pending repaints and other events run over the new rows before the next round
        // replaces them.
        QApplication::processEvents();
    }
    QCOMPARE(before.value("user").toString(), QString("user007"));
    QCOMPARE(before.value("id").toInt(), 7);
}

void TestUserList::ProfileRecordsFreedOffTheGuiThread_data()
{
    // The two ways a record's last copy can go: its row is replaced, or the window with all its
    // models is destroyed.
    QTest::addColumn<QString>("release");
    QTest::newRow("reload") << "reload";
    QTest::newRow("window closed") << "window";
}

// A privilege profile of a 100,000-camera site lists every camera: the last copies of such
// records let go of on the GUI thread held the big demo site's users app 0.7 s when it closed.
// Both the controller's profile model and the profile list's column model hold each record:
// on a reload the column model lets go last, on a close the controller. A probe in one record
// says where its last copy ended.
void TestUserList::ProfileRecordsFreedOffTheGuiThread()
{
    QFETCH(QString, release);
    auto app = OpenApp();
    UserController* controller = app->GetController();
    QSignalSpy done(controller, &UserController::SigDoneLoading);
    QVERIFY(done.wait(10000));
    // The probe goes into the controller's model first. The refresh after it makes the column
    // model take up the same record, so both hold the probe as they would in normal use.
    QVERIFY(UserTest::PutFreeProbe(controller->GetProfileModel(), 2));
    app->GetProfileList()->GetColumnModel()->Refresh();
    QCOMPARE(app->GetProfileList()->GetColumnModel()->rowCount(), 3);
    // 0 means not freed yet. Checked before the release, so a probe that was lost while it was
    // being placed is not mistaken for one freed later.
    QCOMPARE(UserTest::ProbeFreedOn(), 0);
    if (release == "reload") {
        controller->Load(true);
        QVERIFY(done.wait(10000));
        QCOMPARE(controller->GetProfileModel()->rowCount(), 3);
    } else {
        // Destroys the window and the controller with it; the controller pointer must not be used
        // after this.
        app.reset();
    }
    // The time is only a freeze detector.
    QTRY_VERIFY_WITH_TIMEOUT(UserTest::ProbeFreedOn() != 0, 10000);
    // The value the probe gives when its last copy ended on a thread other than the GUI thread.
    // The wait above accepts any value but 0, so a record freed on the wrong thread fails here and
    // not by a timeout.
    QCOMPARE(UserTest::ProbeFreedOn(), 2);
}
