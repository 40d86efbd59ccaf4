/*
 * Drives the I/O module list of a Qt client against a test server and checks both what the widgets
 * show and which requests go out. A test puts module records into the server's store, opens the
 * list through a shared window fixture, acts on its widgets or slots, and waits for a condition
 * before it compares rows, roles or request parameters. The server's request log is the main
 * witness: tests note a count before an action and look for growth after it, so the count must be
 * taken first. Session, routes and window belong to a single test run and are set up and torn down
 * around it. Some tests go further, to the row delegate's texts and painting, the editor opened
 * from a row, and the tabbed window around the list.
 */
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoAutoUpdate.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/IOModule/IOModuleAddWizard.h"
#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/IOModule/IOModuleDeviceInfo.h"
#include "main/app/IOModule/IOModuleEditor.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModulePairSetting.h"
#include "main/app/IOModule/IOModuleListDelegate.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoListWindowFixture.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QLabel>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
// Routes are registered and requests are looked up under this one name. If the two differed, the
// request counts would stay at zero and the waits on them would time out.
const char* kApi = "ULVO.Tarnwatch.IOModule";

// Builds one record as the store holds it. Port types alternate with the index, 3 for even and 1
// for odd, which the list shows as Digital Input and Digital Output, so the default two ports give
// one of each.
QJsonObject Module(int id, const char* name, const char* host, int status, bool enabled = true,
                   const char* vendor = "AXIS", int ports = 2)
{
    QJsonArray list;
    for (int i = 0; i < ports; ++i)
        list.append(QJsonObject{{"idx", i},
                                {"name", QStringLiteral("Port %1").arg(i + 1)},
                                {"io_type", i % 2 ? 1 : 3},
                                {"current_state", 0}});
    // The update time grows with the id, so module 2 carries 1002. The poll test relies on this
    // when it sends an older time of 1000.
    return QJsonObject{{"id", id},         {"name", name},       {"hostname", host},
                       {"status", status}, {"enabled", enabled}, {"vendor", vendor},
                       {"model", "P8221"}, {"io_list", list},    {"update_time", 1000 + id}};
}

// Gate and Dock work, Shed is switched off, Yard's recording server is out of reach.
QJsonArray SiteModules()
{
    return QJsonArray{Module(1, "Gate", "127.0.0.10", 1), Module(2, "Dock", "127.0.0.9", 1),
                      Module(3, "Shed", "127.0.0.11", 7, false, "Advantech", 4), Module(4, "Yard", "127.0.0.12", 10)};
}

// Hands the records to the server through its control channel. A null reply counts as failure,
// which OpenList turns into a null list, so a test stops at its first QVERIFY.
bool StoreModules(const QJsonArray& modules)
{
    return !StoreTest::Server().Control(QStringLiteral("iomodule-store"), QJsonObject{{"modules", modules}}).isNull();
}

// Registers what the list asks for as it opens and when a command is given. Enable, Disable and
// Delete share one handler. Tests that open the editor add its routes themselves.
bool AddModuleRoutes()
{
    const char* routes[][2] = {{"Enum", "iom_enum"},
                               {"CountByCategory", "iom_count"},
                               {"Enable", "iom_command"},
                               {"Disable", "iom_command"},
                               {"Delete", "iom_command"},
                               {"EnumVendorModel", "iom_vendors"},
                               {"GetArchiveSetting", "iom_archive_get"}};
    for (const auto& route : routes)
        if (!StoreTest::Server().AddFixture(QJsonObject{{"api", kApi}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    return true;
}

// Counts the logged requests of one method. A single value says little, because the list also
// reloads on a timer; callers compare it with a count taken before their action.
int RequestCount(const char* method)
{
    return StoreTest::Server().Requests(kApi, QLatin1String(method)).size();
}

// Reads the names in model order from top to bottom, so a comparison with a list of names checks
// the sorting as well as the content.
QStringList RowNames(const QStandardItemModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->item(row)->data(IOM_ROLE_NAME).toString();
    return names;
}

// Closes message boxes and leaves other windows alone; the cast picks them out.
void CloseBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}
} // namespace

// Qt Test calls the private slots in the order of their declaration and runs init and cleanup
// around each data row as well, so two rows of one test never share a window.
class TestIOModuleList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loadsRowsAndCounts();
    void footerCountsAndRefreshes();
    void emptySiteShowsTheHint();
    void emptySiteHintLinksToTheWizard();
    void unreadableReloadKeepsTheModules();
    void unreadableRecordIsNotEdited();
    void keywordCountsOnTheClient();
    void buttons_data();
    void buttons();
    void commandsSendSelectionInOrder_data();
    void commandsSendSelectionInOrder();
    void deleteQuestionDefaultsToNo_data();
    void deleteQuestionDefaultsToNo();
    void silentReloadKeepsSelectionAndUnfoldedRows();
    void reloadOfTheSameModulesChangesNothing();
    void reloadsPutTheNextPollOff();
    void reloadRefillsOnlyTheChangedRow();
    void keywordOverManyModulesKeepsTheirRows();
    void unreadableRowSaysSo_data();
    void unreadableRowSaysSo();
    void pollRefillsChangedRowsInPlace();
    void sortedReloadKeepsRowsAndTheEditorsModule();
    void editorOpenedBeforeTheVendorTable_data();
    void editorOpenedBeforeTheVendorTable();
    void sortsByPaddedAddress();
    void rowHeightsFollowThePorts();
    void portStatesLineUpWithTheirNames();
    void selectModuleShowsItsRow();
    void archiveTabOnlyForAdministrators_data();
    void archiveTabOnlyForAdministrators();

private:
    // Returns null when the store refuses the modules, so callers wrap the call in QVERIFY.
    IOModuleListWidget* OpenList(const QJsonArray& modules = SiteModules());
    QModelIndex RowOf(const QString& name) const;
    void Select(const QStringList& names);
    // Holds the window under test between OpenList and cleanup; its arrow operator reaches the
    // list widget.
    ListWindowTest::ListWindow<IOModuleListWidget> List;
};

void TestIOModuleList::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

// The session info is global to the process, so it is emptied here and does not reach whatever
// runs after this class.
void TestIOModuleList::cleanupTestCase()
{
    GlobalStore::GetTqInfo()->SetInfo({});
}

// When a check in init fails, Qt Test skips the test function, so no test runs with some of its
// routes absent.
void TestIOModuleList::init()
{
    QVERIFY(ListWindowTest::ResetAsAdministrator());
    QVERIFY(AddModuleRoutes());
}

// This runs after a failed test too. A failed QVERIFY returns from the middle of a test and can
// leave a question box open, which would then turn up in the next one.
void TestIOModuleList::cleanup()
{
    CloseBoxes();
    List.Close();
}

IOModuleListWidget* TestIOModuleList::OpenList(const QJsonArray& modules)
{
    if (!StoreModules(modules))
        return nullptr;
    const int expected = modules.size();
    // The wait ends when the rows have come or the empty-site hint shows. For an empty site the
    // expected count is 0, which a model not yet loaded also has, so those tests wait for the hint
    // once more.
    return List.Open(QSize(900, 600), &IOModuleListWidget::GetModel,
                     [this, expected] { return List->GetModel()->rowCount() == expected || List->IsHintShown(); });
}

// Finds the first row with this name, or gives an invalid index. The index is not persistent:
// after a reload, a filter or a sort it must be looked up again.
QModelIndex TestIOModuleList::RowOf(const QString& name) const
{
    for (int row = 0; row < List->GetModel()->rowCount(); ++row)
        if (List->GetModel()->item(row)->data(IOM_ROLE_NAME).toString() == name)
            return List->GetModel()->index(row, 0);
    return QModelIndex();
}

// Adds the rows one after another to a cleared selection, so the order of the names is the order
// of selecting. The current index is not touched; a test that needs one sets it before calling
// this, because setting it changes the selection as well.
void TestIOModuleList::Select(const QStringList& names)
{
    QItemSelectionModel* selection = List->GetListView()->selectionModel();
    selection->clearSelection();
    for (const QString& name : names)
        selection->select(RowOf(name), QItemSelectionModel::Select);
}

void TestIOModuleList::loadsRowsAndCounts()
{
    QVERIFY(OpenList());
    QCOMPARE(List->GetModel()->rowCount(), 4);
    const Json::Value counts = List->GetCategory()->GetCategoryData();
    // Gate and Dock share status 1 and Shed has 7. Yard is stored with status 10 but is expected
    // under 12, so the keys of the counts are not simply the stored statuses.
    QCOMPARE(counts["iomodule_status"]["1"].asInt(), 2);
    QCOMPARE(counts["iomodule_status"]["7"].asInt(), 1);
    QCOMPARE(counts["iomodule_status"]["12"].asInt(), 1);
    QCOMPARE(counts["iomodule_brand"]["Advantech"].asInt(), 1);
    // Creation order, the list's own default, and the first row selected.
    QCOMPARE(RowNames(List->GetModel()), (QStringList{"Gate", "Dock", "Shed", "Yard"}));
    QCOMPARE(List->GetListView()->currentIndex().row(), 0);
    // The categories count every module the unfiltered load brings.
    const QJsonArray enums = StoreTest::Server().Requests(kApi, QStringLiteral("Enum"));
    QVERIFY(!enums.isEmpty());
    QVERIFY(!enums.first().toObject()["params"].toObject().contains("ownerHbId"));
    QVERIFY(List->GetRefreshTimer()->isActive());
}

// Under the list, its footer: the number of modules and the refresh button, without paging.
void TestIOModuleList::footerCountsAndRefreshes()
{
    QVERIFY(OpenList());
    UlvoCategoryPageBar* bar = List->GetCategoryPage()->GetPageBar();
    QVERIFY(bar);
    QVERIFY(bar->isVisibleTo(List.get()));
    // isVisibleTo asks whether the navigation would show if the bar did, so the answer does not
    // depend on the window being on screen.
    QVERIFY(!bar->GetNavigation()->isVisibleTo(bar));
    QCOMPARE(bar->GetTotal(), 4);
    QVERIFY(bar->GetTotalText()->text().contains(QLatin1Char('4')));
    // Taken before the click, because the load at opening has already logged at least one Enum.
    const int enums = StoreTest::Server().Requests(kApi, QStringLiteral("Enum")).size();
    bar->GetButton(PAGEBAR_REFRESH)->click();
    QVERIFY(
        StoreTest::WaitFor([&] { return StoreTest::Server().Requests(kApi, QStringLiteral("Enum")).size() > enums; }));
}

void TestIOModuleList::emptySiteShowsTheHint()
{
    QVERIFY(OpenList(QJsonArray()));
    // Needed although OpenList has waited: zero rows satisfied it at once, perhaps before the
    // reply that brings the hint.
    QVERIFY(StoreTest::WaitFor([this] { return List->IsHintShown(); }));
    // A keyword that matches nothing keeps the category and its empty page instead.
    QVERIFY(StoreModules(SiteModules()));
    // The store has changed behind the list's back, so the list is told to load again. Four rows
    // must be there before the keyword is set, or the later zero could be the old empty model.
    List->SlotRefresh(false);
    QVERIFY(StoreTest::WaitFor([this] { return List->GetModel()->rowCount() == 4; }));
    List->GetFilterBox()->setText(QStringLiteral("no such module"));
    QVERIFY(StoreTest::WaitFor([this] { return List->GetModel()->rowCount() == 0; }));
    QVERIFY(!List->IsHintShown());
}

void TestIOModuleList::emptySiteHintLinksToTheWizard()
{
    QVERIFY(OpenList(QJsonArray()));
    QVERIFY(StoreTest::WaitFor([this] { return List->IsHintShown(); }));
    // The word between the text's marks is the link, and following it opens the add wizard.
    QLabel* label = List->GetHintPanel()->GetTextLabel();
    const QString tip = GetTextByKey(QStringLiteral("iomodule_no_iomodule_tip"));
    const int open = tip.indexOf(QLatin1String("{0}"));
    const int close = tip.indexOf(QLatin1String("{1}"));
    // Both marks must be in the text, in this order, or the cut further down would work with wrong
    // positions. The text itself is printed when the check fails.
    QVERIFY2(open >= 0 && close > open, qPrintable(tip));
    const QRegularExpressionMatch link =
        QRegularExpression(QStringLiteral("<a href=\"([^\"]*)\"[^>]*>([^<]*)</a>")).match(label->text());
    QVERIFY2(link.hasMatch(), qPrintable(label->text()));
    QCOMPARE(link.captured(1), QStringLiteral("#IO_MODULE_LIST_ADD"));
    // Each mark is three characters long. In "See {0}here{1}" open is 4 and close is 11, so the
    // cut starts at 7 and takes 11 - 4 - 3 = 4 characters: "here".
    QCOMPARE(link.captured(2), tip.mid(open + 3, close - open - 3));
    QVERIFY(!label->text().contains(QLatin1String("{0}")));
    // Emitting the label's signal stands in for a click on the link, which would need the link's
    // place on screen.
    emit label->linkActivated(link.captured(1));
    QPointer<IOModuleAddWizard> wizard;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<IOModuleAddWizard*>(w))
            wizard = found;
    QVERIFY(wizard);
    // Deleted here because nothing else in the test owns the wizard, and it would stay among the
    // application's widgets for the next test that searches them.
    delete wizard.data();
}

void TestIOModuleList::unreadableReloadKeepsTheModules()
{
    QVERIFY(OpenList());
    // The reply claims success, but modules is a number and not a list. The reload thus fails on
    // the shape of its data and not on an error the server reports.
    QVERIFY(StoreTest::Server().Script(
        QJsonObject{{"api", kApi},
                    {"method", "Enum"},
                    {"count", 1},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"modules", 5}}}}}}));
    const int enums = RequestCount("Enum");
    List->SilentRefresh();
    QVERIFY(StoreTest::WaitFor([&] { return RequestCount("Enum") > enums; }));
    // The log grows when the request arrives, which is before the client has handled the reply.
    // The pause gives a wrong reaction time to show itself, since there is no event to wait for
    // when nothing should change.
    StoreTest::Settle(300);
    QCOMPARE(RowNames(List->GetModel()), (QStringList{"Gate", "Dock", "Shed", "Yard"}));
    QVERIFY(!List->IsHintShown());
    QVERIFY(List->GetCategoryPage()->GetHint()->isHidden());
}

void TestIOModuleList::unreadableRecordIsNotEdited()
{
    // The editor would show port 0 and save it back after a mere name change.
    QJsonObject dock = Module(2, "Dock", "127.0.0.9", 1);
    // The port is a text and not a number, which is enough to mark the whole record as unreadable.
    dock["port"] = "8080";
    QVERIFY(OpenList(QJsonArray{Module(1, "Gate", "127.0.0.10", 1), dock}));
    QVERIFY(RowOf("Dock").data(IOM_ROLE_UNREADABLE).toBool());
    QVERIFY(!RowOf("Gate").data(IOM_ROLE_UNREADABLE).toBool());
    List->GetListView()->setCurrentIndex(RowOf("Dock"));
    Select({"Dock"});
    // The button stays enabled, because the module works and is the one selected. The refusal
    // comes from SlotEdit, as a message in place of the editor.
    QVERIFY(List->GetEditButton()->isEnabled());
    List->SlotEdit();
    QVERIFY(List->GetLastMessage());
    QVERIFY(List->GetLastMessage()->GetTextLabel()->text().contains(
        GetTextByKey(QStringLiteral("tq_common_error_system"))));
    // A message alone would not prove the refusal; the search makes sure no editor window was
    // opened beside it.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<IOModuleEditor*>(w));
}

void TestIOModuleList::keywordCountsOnTheClient()
{
    QVERIFY(OpenList());
    const int counts = RequestCount("CountByCategory");
    List->GetFilterBox()->setText(QStringLiteral("127.0.0.1"));
    QVERIFY(StoreTest::WaitFor([this] { return List->GetModel()->rowCount() == 3; }));
    QCOMPARE(List->GetCategory()->GetCategoryData()["iomodule_status"]["-1"].asInt(), 3);
    // The category counts have followed the keyword with no new count request, so they were worked
    // out from the records the client already holds.
    QCOMPARE(RequestCount("CountByCategory"), counts);
}

// The rows spell out the rules. Edit takes exactly one module, Enable needs a switched-off one in
// the selection and Disable a working one. A module whose server is out of reach blocks every
// button, even when a working one is selected with it.
void TestIOModuleList::buttons_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("disable");
    QTest::addColumn<bool>("remove");
    QTest::newRow("one working module") << QStringList{"Gate"} << true << false << true << true;
    QTest::newRow("one switched off") << QStringList{"Shed"} << true << true << false << true;
    QTest::newRow("working and switched off") << QStringList{"Gate", "Shed"} << false << true << true << true;
    QTest::newRow("server out of reach") << QStringList{"Yard"} << false << false << false << false;
    QTest::newRow("out of reach among others") << QStringList{"Gate", "Yard"} << false << false << false << false;
}

void TestIOModuleList::buttons()
{
    QFETCH(QStringList, selected);
    QVERIFY(OpenList());
    Select(selected);
    // QTEST compares with the column of that name in the current data row, so these names must
    // match the ones given to addColumn.
    QTEST(List->GetEditButton()->isEnabled(), "edit");
    QTEST(List->GetEnableItem()->isEnabled(), "enable");
    QTEST(List->GetDisableItem()->isEnabled(), "disable");
    QTEST(List->GetDeleteButton()->isEnabled(), "remove");
}

void TestIOModuleList::commandsSendSelectionInOrder_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("enable") << "Enable";
    QTest::newRow("disable") << "Disable";
    QTest::newRow("delete") << "Delete";
}

void TestIOModuleList::commandsSendSelectionInOrder()
{
    QFETCH(QString, method);
    QVERIFY(OpenList());
    // Shed is selected before Gate although it stands below it, so the ids must arrive as "3,1";
    // sorted by row they would be "1,3".
    Select({"Shed", "Gate"});
    const int enums = RequestCount("Enum");
    if (method == QLatin1String("Enable"))
        List->GetEnableItem()->click();
    else if (method == QLatin1String("Disable"))
        List->GetDisableItem()->click();
    else {
        List->GetDeleteButton()->click();
        QVERIFY(List->GetLastMessage());
        // Delete asks first, and no request goes out until the answer. The signal gives that
        // answer directly; the real click and the Return key have a test of their own.
        emit List->GetLastMessage()->SigYesClicked();
    }
    QVERIFY(StoreTest::WaitFor([&] { return !StoreTest::Server().Requests(kApi, method).isEmpty(); }));
    const QJsonObject sent = StoreTest::Server().Requests(kApi, method).first().toObject()["params"].toObject();
    QCOMPARE(sent["iomlist"].toString(), QStringLiteral("3,1"));
    // The list reloads after the command, whatever its outcome.
    QVERIFY(StoreTest::WaitFor([&] { return RequestCount("Enum") > enums; }));
    // Enable and Disable leave the number of rows alone, so only the deletion has a count to wait
    // for: four modules less two.
    if (method == QLatin1String("Delete"))
        QVERIFY(StoreTest::WaitFor([this] { return List->GetModel()->rowCount() == 2; }));
}

void TestIOModuleList::deleteQuestionDefaultsToNo_data()
{
    QTest::addColumn<bool>("clickYes");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("Return keeps the modules") << false << 4;
    QTest::newRow("a click on Yes deletes them") << true << 2;
}

// The delete question is answered as a user answers it: Return refuses (No is the
// highlighted button), the deletion takes a click on Yes.
void TestIOModuleList::deleteQuestionDefaultsToNo()
{
    QFETCH(bool, clickYes);
    QFETCH(int, rowsLeft);
    QVERIFY(OpenList());
    Select({"Shed", "Gate"});
    List->GetDeleteButton()->click();
    // A guarded pointer, because the box may be deleted once it is answered. The wait below
    // accepts either a deleted box or a hidden one.
    QPointer<UlvoMsgWidget> box = List->GetLastMessage();
    QVERIFY(box);
    QCOMPARE(box->GetDefaultButton(), box->GetButton(MSG_BTN_NO));
    QVERIFY(qobject_cast<UlvoBlueButton*>(box->GetButton(MSG_BTN_NO)));
    QWidget* top = box->window();
    // Keys go to the focus widget of the active window. Unless this window is active first, Return
    // might never reach the box.
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
    if (clickYes)
        QTest::mouseClick(box->GetButton(MSG_BTN_YES), Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : top, Qt::Key_Return);
    QVERIFY(StoreTest::WaitFor([&] { return box.isNull() || !box->isVisible(); }));
    if (clickYes) {
        QVERIFY(StoreTest::WaitFor([] { return RequestCount("Delete") == 1; }));
        QCOMPARE(StoreTest::Server()
                     .Requests(kApi, QStringLiteral("Delete"))
                     .first()
                     .toObject()["params"]
                     .toObject()["iomlist"]
                     .toString(),
                 QStringLiteral("3,1"));
    } else {
        // No request is expected, so there is nothing to wait for. The fixed pause gives a wrongly
        // sent Delete time to reach the log.
        StoreTest::Settle(500);
        QCOMPARE(RequestCount("Delete"), 0);
    }
    QVERIFY(StoreTest::WaitFor([&] { return List->GetModel()->rowCount() == rowsLeft; }));
    // After Return the four rows are there from the start, so the wait above passes at once. The
    // second look after a pause shows that the number also stays.
    StoreTest::Settle(200);
    QCOMPARE(List->GetModel()->rowCount(), rowsLeft);
}

void TestIOModuleList::silentReloadKeepsSelectionAndUnfoldedRows()
{
    QVERIFY(OpenList());
    // The unfolded state is kept as a role on the row, so a reload that built the rows anew would
    // fold Shed again. Gate serves as the control: it was never unfolded.
    List->SlotToggleExpList(RowOf("Shed"));
    List->GetListView()->setCurrentIndex(RowOf("Dock"));
    Select({"Dock"});
    const int enums = RequestCount("Enum");
    List->SilentRefresh();
    QVERIFY(StoreTest::WaitFor([&] { return RequestCount("Enum") > enums; }));
    StoreTest::Settle(300);
    QCOMPARE(List->GetListView()->selectionModel()->selectedIndexes().value(0).data(IOM_ROLE_NAME).toString(),
             QStringLiteral("Dock"));
    QVERIFY(RowOf("Shed").data(IOM_ROLE_EXPANDED).toBool());
    QVERIFY(!RowOf("Gate").data(IOM_ROLE_EXPANDED).toBool());
}

namespace {
// The rows a model said changed, by their module names.
QStringList ChangedNames(const QSignalSpy& changes, const QStandardItemModel* model)
{
    QStringList names;
    for (const QList<QVariant>& change : changes) {
        // A dataChanged signal carries the top left and bottom right index of its range, which may
        // span several rows. Names are read from the model as it is now, so the result is right
        // only while the rows have kept their places.
        const QModelIndex top = change.at(0).toModelIndex();
        const QModelIndex bottom = change.at(1).toModelIndex();
        for (int row = top.row(); row <= bottom.row(); ++row)
            names << model->index(row, 0).data(IOM_ROLE_NAME).toString();
    }
    // A row may be reported more than once in one refill. Rows 0 to 1 and then row 1 again come
    // out as Dock and Gate, once each and sorted, whatever the order of the signals.
    names.removeDuplicates();
    names.sort();
    return names;
}
} // namespace

// Most quiet reloads bring the modules as they are shown: no row is filled again, the model
// says nothing, the category's tree is not built again, and the next reload is still due.
void TestIOModuleList::reloadOfTheSameModulesChangesNothing()
{
    QVERIFY(OpenList());
    // Lets the replies still due from the opening arrive before the spies are attached; otherwise
    // they would be counted as changes made by the reload.
    StoreTest::Settle(300);
    // The guarded pointer turns null when the tree is deleted. Comparing addresses alone could
    // miss a rebuild if the new tree got the old one's memory.
    QPointer<UlvoCategoryTreeWidget> tree = List->GetCategory()->GetTree();
    QVERIFY(tree);
    QSignalSpy changes(List->GetModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy layouts(List->GetModel(), &QAbstractItemModel::layoutChanged);
    QSignalSpy loads(List->GetCategory(), &UlvoCategory::SigLoad);
    const int enums = RequestCount("Enum");
    List->SilentRefresh();
    // The request shows that the reload started, and SigLoad that the category took part in it.
    // Without both, the zero counts below could be read too early.
    QVERIFY(StoreTest::WaitFor([&] { return RequestCount("Enum") > enums && loads.size() > 0; }));
    StoreTest::Settle(300);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(layouts.size(), 0);
    QVERIFY(tree);
    QCOMPARE(List->GetCategory()->GetTree(), tree.data());
    QVERIFY(!List->GetCategory()->IsLoading());
    QVERIFY(List->GetRefreshTimer()->isActive());
    QCOMPARE(RowNames(List->GetModel()), (QStringList{"Gate", "Dock", "Shed", "Yard"}));
}

// Each of the list's own reloads (every 5 s) stands for a load: the auto update's poll (10 s
// after a load) waits its whole interval after it, so while the reloads succeed no poll goes
// out; once they stop, the poll comes. Both intervals are shortened here, their ratio kept
// wide enough for a loaded machine.
void TestIOModuleList::reloadsPutTheNextPollOff()
{
    QVERIFY(OpenList());
    UlvoAutoUpdate* poll = List->GetCategory()->GetAutoUpdate();
    QVERIFY(poll);
    QVERIFY(StoreTest::WaitFor([&] { return poll->IsRunning(); }));
    // Polls and reloads use the same method. A poll is told apart by its "update" parameter, so
    // this counts the polls among the Enum requests.
    const auto polls = [] {
        int count = 0;
        for (const QJsonValue& call : StoreTest::Server().Requests(kApi, QStringLiteral("Enum")))
            count += call.toObject()["params"].toObject().contains("update") ? 1 : 0;
        return count;
    };
    const int pollsBefore = polls();
    const int enumsBefore = RequestCount("Enum");
    List->GetRefreshTimer()->setInterval(250);
    poll->GetTimer()->setInterval(1500);
    // 4500 ms has room for three polls at 1500 ms and for up to 18 reloads at 250 ms. At least
    // five reloads must have run, so a slow machine is allowed for, but a list that stopped
    // reloading is not.
    StoreTest::Settle(4500);
    QVERIFY2(RequestCount("Enum") - enumsBefore >= 5, qPrintable(QString::number(RequestCount("Enum") - enumsBefore)));
    QCOMPARE(polls(), pollsBefore);
    QVERIFY(poll->IsRunning());
    // A reload still under way starts the timer again when it ends: it is put off instead.
    List->GetRefreshTimer()->setInterval(3600 * 1000);
    QVERIFY(StoreTest::WaitFor([&] { return polls() > pollsBefore; }));
}

// One module's input changed: only its row is filled again, the counts stand, the tree stays.
void TestIOModuleList::reloadRefillsOnlyTheChangedRow()
{
    QVERIFY(OpenList());
    StoreTest::Settle(300);
    QPointer<UlvoCategoryTreeWidget> tree = List->GetCategory()->GetTree();
    // Switches port 0 of Dock from 0 to 1 on the server alone; the list learns of it through the
    // reload.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("iomodule-input"), QJsonObject{{"id", 2}, {"idx", 0}, {"state", 1}})
                 .isNull());
    QSignalSpy changes(List->GetModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy loads(List->GetCategory(), &UlvoCategory::SigLoad);
    const int enums = RequestCount("Enum");
    List->SilentRefresh();
    QVERIFY(StoreTest::WaitFor([&] { return RequestCount("Enum") > enums && loads.size() > 0; }));
    StoreTest::Settle(300);
    QCOMPARE(ChangedNames(changes, List->GetModel()), QStringList{"Dock"});
    QCOMPARE(List->ItemOfModule(2)->data(IOM_ROLE_PORT_LIST).toList().value(0).toMap().value("current_state").toInt(),
             1);
    QVERIFY(tree);
    QCOMPARE(List->GetCategory()->GetTree(), tree.data());
    QVERIFY(!List->GetCategory()->IsLoading());
}

// A keyword over many modules takes most rows out at once: the rows left are the modules that
// match, each still its own item (an editor's index on one stays on it), and all come back.
void TestIOModuleList::keywordOverManyModulesKeepsTheirRows()
{
    QJsonArray modules;
    for (int i = 1; i <= 60; ++i)
        modules.append(Module(i, qPrintable(QStringLiteral("IO %1").arg(i)),
                              qPrintable(QStringLiteral("127.0.%1.%2").arg(i % 3).arg(i)), 1));
    QVERIFY(OpenList(modules));
    // Module 30 matches the keyword. Both its index and its item's address are kept, because rows
    // rebuilt with equal data would look the same by name but leave the index invalid.
    QPersistentModelIndex kept(List->GetModel()->indexFromItem(List->ItemOfModule(30)));
    QStandardItem* item = List->ItemOfModule(30);
    // Ids 3, 6, ... 60 are on 127.0.0.x: 20 rows stay, 40 go.
    List->GetFilterBox()->setText(QStringLiteral("127.0.0."));
    QVERIFY(StoreTest::WaitFor([this] { return List->GetModel()->rowCount() == 20; }));
    QVERIFY(kept.isValid());
    QCOMPARE(List->GetModel()->itemFromIndex(kept), item);
    QStringList expected;
    for (int i = 3; i <= 60; i += 3)
        expected << QStringLiteral("IO %1").arg(i);
    QCOMPARE(RowNames(List->GetModel()), expected);
    List->GetFilterBox()->setText(QString());
    QVERIFY(StoreTest::WaitFor([this] { return List->GetModel()->rowCount() == 60; }));
    // IO 1 was taken out by the keyword, yet it comes back above IO 3, which had stayed. Returning
    // rows go to their place in the order and are not put at the end.
    QCOMPARE(List->GetModel()->item(0)->data(IOM_ROLE_NAME).toString(), QStringLiteral("IO 1"));
    QCOMPARE(List->GetModel()->itemFromIndex(kept), item);
}

void TestIOModuleList::unreadableRowSaysSo_data()
{
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("well formed") << QJsonObject() << false;
    QTest::newRow("every member of the wrong kind")
        << QJsonObject{{"name", 5}, {"hostname", false}, {"port", "x"}, {"status", "1"}, {"io_list", "none"}} << true;
    QTest::newRow("a status as a text") << QJsonObject{{"status", "1"}} << true;
    QTest::newRow("a port list that is no list") << QJsonObject{{"io_list", 4}} << true;
    // 4294967296 is 2 to the power of 32. JSON numbers are doubles and hold it exactly, but an int
    // does not, and cut to 32 bits it would look like port 0.
    QTest::newRow("a port past the int range") << QJsonObject{{"port", 4294967296.0}} << true;
    // QJsonValue() is a JSON null: the key is in the record but holds no true or false.
    QTest::newRow("the enabled flag missing") << QJsonObject{{"enabled", QJsonValue()}} << true;
}

// A row whose record cannot be read says so, in place of the defaults it would show as the
// server's: no "Disconnected" for a status it could not read, no ":0", no "I/O Port:0".
void TestIOModuleList::unreadableRowSaysSo()
{
    QFETCH(QJsonObject, changes);
    QFETCH(bool, unreadable);
    QJsonObject dock = Module(2, "Dock", "127.0.0.9", 1);
    dock["port"] = 80;
    // Lays the row's changes over a readable record, so a result can only come from the members
    // named in the data row. With no changes the record stays well formed.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        dock[it.key()] = it.value();
    QVERIFY(OpenList(QJsonArray{Module(1, "Gate", "127.0.0.10", 1), dock}));
    // Looked up by id, because the name is itself unreadable in one of the cases and RowOf would
    // not find the row.
    const QModelIndex row = List->GetModel()->indexFromItem(List->ItemOfModule(2));
    QVERIFY(row.isValid());
    QCOMPARE(row.data(IOM_ROLE_UNREADABLE).toBool(), unreadable);
    QColor colour;
    const QString state = IOModuleListDelegate::StateText(row, &colour);
    if (unreadable) {
        QCOMPARE(state, GetTextByKey(QStringLiteral("tq_common_invalid_format")));
        QCOMPARE(colour, QColor(QStringLiteral("#FA4B4B")));
        QVERIFY(IOModuleListDelegate::AddressText(row).isEmpty());
        QVERIFY(IOModuleListDelegate::PortCountText(row).isEmpty());
        QVERIFY(IOModuleListDelegate::ServerText(row).isEmpty());
    } else {
        // A working module has no state text. Its address is shown with the port, and the count
        // ends in 2 for the two ports Module adds by default.
        QVERIFY(state.isEmpty());
        QCOMPARE(IOModuleListDelegate::AddressText(row), QStringLiteral("127.0.0.9:80"));
        QVERIFY(IOModuleListDelegate::PortCountText(row).endsWith(QStringLiteral(":2")));
    }
}

void TestIOModuleList::pollRefillsChangedRowsInPlace()
{
    QVERIFY(OpenList());
    const Json::Value reply = StoreTest::J(R"({"modules": [{"id": 2, "name": "Dock east", "status": 1,
        "hostname": "127.0.0.9", "vendor": "AXIS", "update_time": 1000, "io_list": []}],
        "auInfo": {"deleteByRecordId": {"data": []}, "timestamp": 0},
        "recCntData": {"recCnt": {}, "total": 4}})");
    const int enums = RequestCount("Enum");
    // Hands the reply over as a poll would. Its update time of 1000 is below Dock's 1002, so the
    // row takes the new name but the list has no reason to reload. The short pause that follows is
    // far below the list's own 5 s reload, which would raise the count as well.
    List->UpdateRecord(reply);
    QCOMPARE(List->ItemOfModule(2)->data(IOM_ROLE_NAME).toString(), QStringLiteral("Dock east"));
    // Not newer than what the list holds: no reload.
    StoreTest::Settle(200);
    QCOMPARE(RequestCount("Enum"), enums);
    // A deletion reloads.
    List->UpdateRecord(StoreTest::J(R"({"modules": [], "auInfo": {"deleteByRecordId": {"data": [3]}, "timestamp": 1},
        "recCntData": {"recCnt": {}, "total": 3}})"));
    QVERIFY(StoreTest::WaitFor([&] { return RequestCount("Enum") > enums; }));
}

void TestIOModuleList::sortedReloadKeepsRowsAndTheEditorsModule()
{
    // The editor asks for these as it loads and saves; the common routes cover only the list.
    const char* routes[][2] = {
        {"GetCap", "iom_cap"}, {"EnumPort", "iom_ports"}, {"GetCamPairing", "iom_pairing"}, {"Save", "iom_save"}};
    for (const auto& route : routes)
        QVERIFY(
            StoreTest::Server().AddFixture(QJsonObject{{"api", kApi}, {"method", route[0]}, {"handler", route[1]}}));
    QVERIFY(StoreTest::Server().AddFixture(
        QJsonObject{{"api", kApi}, {"method", "PollingDI"}, {"reply", QJsonObject{{"success", false}}}}));
    QVERIFY(OpenList());
    // Names from Z to A: no row stands where the records' creation order puts it, except Yard.
    List->GetViewTick(IOModuleListWidget::TICK_NAME)->click();
    List->GetViewTick(IOModuleListWidget::TICK_DESC)->click();
    QCOMPARE(RowNames(List->GetModel()), (QStringList{"Yard", "Shed", "Gate", "Dock"}));
    List->GetListView()->setCurrentIndex(RowOf("Shed"));
    Select({"Shed"});
    // The editor picks its vendor and model from the list's vendor table, which the list asks
    // for as it opens: built before that reply, it has no brand to ask the capability of.
    QVERIFY(StoreTest::WaitFor([this] { return !List->GetCapSource()->GetVendors().isEmpty(); }));
    std::unique_ptr<IOModuleEditor> editor(new IOModuleEditor(RowOf("Shed"), List->GetCapSource()));
    // The unique_ptr owns the editor. If closing also deleted it, as a save may do, it would be
    // deleted twice.
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    editor->show();
    // The pairing loads apart from the rest of the editor, so both must be finished before a save
    // can send complete settings.
    QVERIFY(StoreTest::WaitFor([&] { return !editor->IsWaitingForLoad() && editor->GetPairing()->IsLoaded(); }));

    const int enums = RequestCount("Enum");
    List->SilentRefresh();
    QVERIFY(StoreTest::WaitFor([&] { return RequestCount("Enum") > enums; }));
    StoreTest::Settle(300);
    QCOMPARE(RowNames(List->GetModel()), (QStringList{"Yard", "Shed", "Gate", "Dock"}));
    // Sorted in reverse, Shed stands on row 1, where the creation order has Dock. A reload that
    // restored the selection by row number from the records would land on the wrong module.
    QCOMPARE(List->GetListView()->currentIndex().data(IOM_ROLE_NAME).toString(), QStringLiteral("Shed"));
    const QModelIndexList selected = List->GetListView()->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data(IOM_ROLE_NAME).toString(), QStringLiteral("Shed"));
    QCOMPARE(List->ItemOfModule(3)->data(IOM_ROLE_NAME).toString(), QStringLiteral("Shed"));

    // The editor opened on the switched-off Shed saves Shed, still switched off.
    editor->GetDeviceInfo()->GetNameEdit()->setText(QStringLiteral("Shed east"));
    editor->SlotSave();
    QVERIFY(StoreTest::WaitFor([] { return RequestCount("Save") == 1; }));
    const QJsonObject sent =
        StoreTest::Server().Requests(kApi, QStringLiteral("Save")).first().toObject()["params"].toObject();
    QCOMPARE(sent["id"].toInt(), 3);
    // The default is true, so a request without the flag fails here too; only an explicit false
    // passes.
    QCOMPARE(sent["enabled"].toBool(true), false);
}

void TestIOModuleList::editorOpenedBeforeTheVendorTable_data()
{
    QTest::addColumn<bool>("tableFails");
    QTest::newRow("slow table") << false;
    QTest::newRow("failed table") << true;
}

// On a slow server the editor can open before the list's vendor table: it must pick its
// brand and model once the table comes, and stop waiting when it fails.
void TestIOModuleList::editorOpenedBeforeTheVendorTable()
{
    QFETCH(bool, tableFails);
    const char* routes[][2] = {{"GetCap", "iom_cap"}, {"EnumPort", "iom_ports"}, {"GetCamPairing", "iom_pairing"}};
    for (const auto& route : routes)
        QVERIFY(
            StoreTest::Server().AddFixture(QJsonObject{{"api", kApi}, {"method", route[0]}, {"handler", route[1]}}));
    // The delay keeps the vendor table away for 1.5 s, long enough for the editor to be opened
    // first.
    QJsonObject slowTable{{"api", kApi}, {"method", "EnumVendorModel"}, {"delay_ms", 1500}, {"count", 1}};
    if (tableFails)
        slowTable["reply"] = QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 117}}}};
    QVERIFY(StoreTest::Server().Script(slowTable));
    QVERIFY(OpenList());
    // Proves the situation the test is about: if the table had already come, the checks below
    // would pass without testing anything.
    QVERIFY(List->GetCapSource()->GetVendors().isEmpty());
    std::unique_ptr<IOModuleEditor> editor(new IOModuleEditor(RowOf("Shed"), List->GetCapSource()));
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    editor->show();
    // Has a longer limit than the other waits, as the delayed table comes first and the requests
    // that depend on it follow.
    QVERIFY(StoreTest::WaitFor([&] { return !editor->IsWaitingForLoad() && !editor->IsMasked(); }, 8000));
    // With a failed table there is no vendor to compare. That the editor stopped waiting and took
    // its mask away is the whole check.
    if (tableFails)
        return;
    QCOMPARE(editor->GetDeviceInfo()->GetVendor(), QStringLiteral("Advantech"));
    // Choosing the brand late is the editor's own doing and must not count as a change by the
    // user.
    QVERIFY(!editor->GetDeviceInfo()->IsVendorOrModelChanged());
    const QJsonArray caps = StoreTest::Server().Requests(kApi, QStringLiteral("GetCap"));
    QVERIFY(!caps.isEmpty());
    // The last request is the one that counts, since one sent before the table came could not have
    // known the vendor.
    QCOMPARE(caps.last().toObject()["params"].toObject()["vendor"].toString(), QStringLiteral("Advantech"));
}

void TestIOModuleList::sortsByPaddedAddress()
{
    QVERIFY(OpenList());
    List->GetViewTick(IOModuleListWidget::TICK_IP)->click();
    QCOMPARE(RowNames(List->GetModel()), (QStringList{"Dock", "Gate", "Shed", "Yard"}));
    List->GetViewTick(IOModuleListWidget::TICK_DESC)->click();
    QCOMPARE(RowNames(List->GetModel()), (QStringList{"Yard", "Shed", "Gate", "Dock"}));
    List->GetViewTick(IOModuleListWidget::TICK_NAME)->click();
    // Changing the sort key keeps the direction: still descending, now by name. Names and
    // addresses happen to give the same order for these four modules.
    QCOMPARE(RowNames(List->GetModel()), (QStringList{"Yard", "Shed", "Gate", "Dock"}));
    List->GetViewTick(IOModuleListWidget::TICK_ASC)->click();
    QCOMPARE(RowNames(List->GetModel()), (QStringList{"Dock", "Gate", "Shed", "Yard"}));
}

// Rows of inked pixels of one cell of the port table: the first and last row whose pixels
// differ from the table's fill, or (-1, -1) for a blank cell.
static QPair<int, int> InkRows(const QImage& image, const QRect& cell)
{
    const QColor fill(QStringLiteral("#F7F7F7"));
    int first = -1, last = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds up the differences of the three channels, so faint edges of smoothed letters do
            // not count. The fill is 247 in each channel: a grey of 217 gives 3 x 30 = 90 and is
            // ignored, while 216 gives 93 and is ink.
            if (qAbs(c.red() - fill.red()) + qAbs(c.green() - fill.green()) + qAbs(c.blue() - fill.blue()) > 90) {
                if (first < 0)
                    first = y;
                last = y;
                // One inked pixel is enough for a row. Later rows keep moving last down, so gaps
                // inside the text are part of the range.
                break;
            }
        }
    return {first, last};
}

// A port's Active or Inactive sits on the same middle line as its name and type.
void TestIOModuleList::portStatesLineUpWithTheirNames()
{
    QVERIFY(OpenList());
    const QModelIndex shed = RowOf("Shed");
    List->SlotToggleExpList(shed);
    QStyleOptionViewItem option;
    // 292 is the height the delegate asks for when a row with four ports is unfolded; the test of
    // the row heights checks the same number.
    option.rect = QRect(0, 0, 800, 292);
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read, so all drawing is finished by
        // then.
        QPainter painter(&image);
        List->GetDelegate()->paint(&painter, option, shed);
    }
    // Whole-number division: 668 / 3 gives 222. The names start at x = 84 and the states two
    // columns further, at 528.
    const int column = (800 - 132) / 3;
    // The first entry is the table's heading, so four ports give a list of five.
    const int ports = IOModuleListDelegate::PortStates(shed).size() - 1;
    QVERIFY(ports > 0);
    for (int port = 1; port <= ports; ++port) {
        // Inside the line's grid lines, clear of the column borders.
        const int top = 128 + 29 * port;
        const QPair<int, int> name = InkRows(image, QRect(84 + 3, top + 1, column - 6, 27));
        const QPair<int, int> state = InkRows(image, QRect(84 + 2 * column + 3, top + 1, column - 6, 27));
        QVERIFY2(name.first >= 0 && state.first >= 0, qPrintable(QStringLiteral("port %1 drawn").arg(port)));
        const double nameMiddle = (name.first + name.second) / 2.0;
        const double stateMiddle = (state.first + state.second) / 2.0;
        // Names and states consist of different letters, so their inked rows need not match
        // exactly. A difference of a pixel and a half between the middles is allowed.
        QVERIFY2(qAbs(nameMiddle - stateMiddle) <= 1.5,
                 qPrintable(QStringLiteral("port %1: name rows %2-%3, state rows %4-%5")
                                .arg(port)
                                .arg(name.first)
                                .arg(name.second)
                                .arg(state.first)
                                .arg(state.second)));
    }
}

void TestIOModuleList::rowHeightsFollowThePorts()
{
    QVERIFY(OpenList());
    const QModelIndex shed = RowOf("Shed");
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 800, 68);
    QCOMPARE(List->GetDelegate()->sizeHint(option, shed).height(), 68);
    List->SlotToggleExpList(shed);
    // The same rectangle is passed as before, so the new height comes from the row's unfolded
    // state and its ports, not from the option.
    QCOMPARE(List->GetDelegate()->sizeHint(option, shed).height(), 292);
    QCOMPARE(IOModuleListDelegate::PortTypes(shed),
             (QStringList{"Type", "Digital Input", "Digital Output", "Digital Input", "Digital Output"}));
    // Entry 0 is the heading, so entry 1 belongs to the first port. The text carries its own
    // colour.
    QVERIFY(IOModuleListDelegate::PortStates(shed).at(1).contains(QLatin1String("#1CA600")));
    QVariantMap input{{"io_type", 3}, {"current_state", 1}};
    QVERIFY(IOModuleListDelegate::IsPortActive(input));
    // An output goes by its trigger state: current_state is 1 here, as in the active input above,
    // yet the port counts as inactive.
    QVariantMap output{{"io_type", 1}, {"current_state", 1}, {"trigger_state", false}};
    QVERIFY(!IOModuleListDelegate::IsPortActive(output));
    QColor colour;
    // The colour comes back through the pointer. Yard's server is out of reach, which gives a text
    // in red, while a working module like Gate gives none.
    QCOMPARE(IOModuleListDelegate::StateText(RowOf("Yard"), &colour), QStringLiteral("Unknown"));
    QCOMPARE(colour, QColor(QStringLiteral("#FA4B4B")));
    QVERIFY(IOModuleListDelegate::StateText(RowOf("Gate"), &colour).isEmpty());
    QVERIFY(IOModuleListDelegate::IconPath(RowOf("Shed")).endsWith(QLatin1String("disable.png")));
}

void TestIOModuleList::selectModuleShowsItsRow()
{
    QVERIFY(OpenList());
    List->SelectModule(QStringLiteral("All Dates"), QStringLiteral("Shed"));
    // The first row is current after opening, so finding Shed here shows that the call moved the
    // current row.
    QCOMPARE(List->GetListView()->currentIndex().data(IOM_ROLE_NAME).toString(), QStringLiteral("Shed"));
}

void TestIOModuleList::archiveTabOnlyForAdministrators_data()
{
    QTest::addColumn<int>("priv");
    QTest::addColumn<bool>("archive");
    QTest::newRow("administrator") << 1 << true;
    QTest::newRow("manager") << 2 << false;
}

void TestIOModuleList::archiveTabOnlyForAdministrators()
{
    QFETCH(int, priv);
    // Replaces the administrator session that init has set. It must come before the window is
    // built, so the tabs are made with this privilege.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), priv}});
    QVERIFY(StoreModules(SiteModules()));
    // Braces, because with round brackets this would declare a function and not create a window.
    IOModuleApp app{Json::Value()};
    QCOMPARE(app.GetTabs()->count(), 3);
    QCOMPARE(app.GetTabs()->tabText(0), QStringLiteral("I/O Module"));
    QCOMPARE(app.GetTabs()->tabText(1), QStringLiteral("History"));
    QVERIFY(app.GetTabs()->isTabEnabled(1));
    // The third tab is there for both users, as the count of 3 shows; for a manager it is only
    // disabled.
    QTEST(app.GetTabs()->isTabEnabled(2), "archive");
    QVERIFY(app.minimumWidth() >= 970);
    // Moves away from the list first, so that ShowModule has to bring its tab back to the front.
    app.GetTabs()->setCurrentIndex(1);
    QCOMPARE(app.GetTabs()->currentIndex(), 1);
    app.ShowModule(QStringLiteral("All Dates"), QStringLiteral("Gate"));
    QCOMPARE(app.GetTabs()->currentIndex(), 0);
}

// The class is declared in this source alone, so a test runner gets its object through this
// function and takes over its ownership.
QObject* NewTestIOModuleList()
{
    return new TestIOModuleList;
}

#include "TestIOModuleList.moc"
