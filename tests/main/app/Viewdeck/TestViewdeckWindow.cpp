/*
 * Drives a ViewdeckListWidget against the shared test server and checks what the user would see as
 * well as which requests reach the server. Most tests go through Open, which stores decoders on
 * the server, builds the window and waits for its first load; they then select rows with Select,
 * trigger a button or slot, and compare the server's request log with the model and the selection.
 * Replies arrive through the event loop, so results are awaited, and a request that must not be
 * sent is checked only after a short settling time. The rowTexts test needs neither window nor
 * server, as it calls the list delegate on a filled model.
 */
#include "UlvoTestServer.h"
#include "VdTestFixtures.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/UlvoRequestLimits.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/ViewdeckAddWizard.h"
#include "main/app/Viewdeck/ViewdeckListDelegate.h"
#include "main/app/Viewdeck/ViewdeckListWidget.h"
#include "main/app/Viewdeck/ViewdeckRows.h"
#include "main/app/Viewdeck/ViewdeckShortcutDelegates.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTimer>
#include "gui/Category/UlvoCategoryPage.h"
#include <QtTest>
#include <memory>

using namespace VdTest;

namespace {
// Collects the ids from top to bottom, so a comparison with the result checks the order of the
// rows as well as which ones are there.
QList<int> RowIds(const QStandardItemModel* model)
{
    QList<int> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->item(row)->data(VD_ROLE_ID).toInt();
    return ids;
}

// Parses a launch parameter from JSON text. The text is read as Latin-1, so anything beyond ASCII
// in a UTF-8 literal would come out wrong.
Json::Value Shortcut(const char* text)
{
    return StoreTest::J(QLatin1String(text));
}
} // namespace

// QtTest runs the private slots as tests, with init and cleanup around each data row. A slot whose
// name ends in _data only fills the table for the test of the same name. Open, Select and
// SelectedIds are not slots, so they are not run as tests.
class TestViewdeckWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadsListAndTimeZones();
    void emptyServerShowsTheHint();
    void emptyServerHintLinksToTheWizard();
    void commands_data();
    void commands();
    void incompatibleSelectionIsRefused();
    void configuringDecoderLeavesOnlyDelete();
    void silentReloadsKeepSelectionWithoutMask();
    void pollsWhileConfiguringAndStopsWhenSettled();
    void filterAndGroupingRecount();
    void failedCommandShowsTheServerError();
    void failedListLoadLiftsTheMask();
    void listPastItsBoundSaysTooLong_data();
    void listPastItsBoundSaysTooLong();
    void shortcutOpensItsDecoder_data();
    void shortcutOpensItsDecoder();
    void shortcutSwitchesGrouping();
    void shortcutCarriesServerAndDecoder();
    void rowTexts_data();
    void rowTexts();

private:
    // Returns null when the server refuses the setup or the first load does not finish in time, so
    // callers wrap it in QVERIFY. The default of 100 settling polls keeps decoder 5 configuring
    // for the whole of a short test.
    ViewdeckListWidget* Open(const QJsonArray& decoders = SiteDecoders(), int settlePolls = 100);
    void Select(const QList<int>& ids);
    QStringList SelectedIds() const;
    std::unique_ptr<ViewdeckListWidget> List;
    // Watches the model that belongs to List, so it has to go first. Declared after List, it is
    // also destroyed before it.
    std::unique_ptr<QAbstractItemModelTester> Tester;
};

// A failure here makes QtTest skip the tests of this class, since they share this one server.
void TestViewdeckWindow::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

// Runs before each data row. The minimum versions must be known before a window judges firmware,
// and the tests that expect exact request counts, such as one Enum after opening, rely on the
// server starting afresh.
void TestViewdeckWindow::init()
{
    SetServerMinimums();
    QVERIFY(StoreTest::Server().Reset());
}

void TestViewdeckWindow::cleanup()
{
    // Boxes a test left open are closed while the window they belong to still exists.
    CloseBoxes();
    Tester.reset();
    List.reset();
    // Objects released with deleteLater would otherwise wait for an event loop to run and could
    // live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Drops the minimum versions that init set, as this store is global and outlives the test.
    GlobalStore::GetTqInfo()->SetInfo({});
}

// Prepares the server before the window exists, because the window asks for its list on its own.
// The wait ends when the mask is gone and either the rows are in or the hint shows. With no
// decoders the row count of 0 matches from the start, so it is the mask that holds the wait until
// the reply.
ViewdeckListWidget* TestViewdeckWindow::Open(const QJsonArray& decoders, int settlePolls)
{
    if (!ServeDecoders(decoders, LanDecoders(), settlePolls))
        return nullptr;
    List.reset(new ViewdeckListWidget(Json::Value(Json::objectValue)));
    // Attached before the wait, so the model's changes during the first load are checked too. In
    // this mode a broken model rule counts as a failure of the running test.
    Tester.reset(
        new QAbstractItemModelTester(List->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    List->resize(1000, 600);
    List->show();
    const int expected = decoders.size();
    if (!StoreTest::WaitFor([this, expected] {
            return !List->IsMasked() && (List->GetModel()->rowCount() == expected || !List->GetHintPanel()->isHidden());
        }))
        return nullptr;
    return List.get();
}

// Selects one id after the other in the order given, not in row order, because the window reports
// the selection in that order: {13, 3, 9} leads to "13,3,9". An id without a row is passed over
// silently.
void TestViewdeckWindow::Select(const QList<int>& ids)
{
    QItemSelectionModel* selection = List->GetListView()->selectionModel();
    selection->clearSelection();
    for (int id : ids)
        for (int row = 0; row < List->GetModel()->rowCount(); ++row)
            if (List->GetModel()->item(row)->data(VD_ROLE_ID).toInt() == id)
                selection->select(List->GetModel()->index(row, 0), QItemSelectionModel::Select);
}

// Asks the window for its selected records instead of reading the selection model, so it shows
// what a command would work on.
QStringList TestViewdeckWindow::SelectedIds() const
{
    QStringList ids;
    for (const Json::Value& record : List->SelectedRecords())
        ids << QString::number(record["id"].asInt());
    return ids;
}

void TestViewdeckWindow::loadsListAndTimeZones()
{
    QVERIFY(Open());
    QCOMPARE(RowIds(List->GetModel()), (QList<int>{3, 5, 7, 9, 11, 13}));
    // Opening the window must cost exactly one list request and one time request; a second would
    // mean that the load was started twice.
    QCOMPARE(Count(kApi, "Enum"), 1);
    QCOMPARE(Count("ULVO.Tarnwatch.System", "TimeGet"), 1);
    QCOMPARE(List->GetController()->GetTimezoneList().size(), 3);
    const Json::Value counts = List->GetCategory()->GetCategoryData();
    // The key -1 holds the total. The groups below it add up to the same number, 2 + 1 + 1 + 1 + 1
    // = 6, so no decoder is left out or counted twice.
    QCOMPARE(counts["vd_status"]["-1"].asInt(), 6);
    QCOMPARE(counts["vd_status"]["0"].asInt(), 2);
    QCOMPARE(counts["vd_status"]["1"].asInt(), 1);
    QCOMPARE(counts["vd_status"]["2"].asInt(), 1);
    QCOMPARE(counts["vd_status"]["3"].asInt(), 1);
    QCOMPARE(counts["vd_status"]["4"].asInt(), 1);
    // Rows carry the record; the first row is selected; a configuring decoder keeps the poll on.
    QStandardItem* gate = List->GetModel()->item(2);
    // Row 2 is decoder 7, the third in the server's order and the only one with DHCP.
    QCOMPARE(gate->data(VD_ROLE_DHCP).toBool(), true);
    QCOMPARE(gate->data(VD_ROLE_MAXCH).toInt(), 16);
    // The fixture builds the last byte from the id padded to two digits, so 7 gives 07.
    QCOMPARE(gate->data(VD_ROLE_MAC).toString(), QStringLiteral("00:11:32:00:00:07"));
    QCOMPARE(SelectedIds(), QStringList{"3"});
    QVERIFY(List->GetRefreshTimer()->isActive());
    QCOMPARE(List->GetRefreshTimer()->interval(), 5000);
    QVERIFY(List->GetHintPanel()->isHidden());
    QVERIFY(List->GetGroupingMenu()->isEnabled());
    // Under the list, its footer: the number of decoders and the refresh button, no paging.
    UlvoCategoryPageBar* footer = List->GetCategoryPage()->GetPageBar();
    QVERIFY(footer && footer->isVisibleTo(List.get()));
    QVERIFY(!footer->GetNavigation()->isVisibleTo(footer));
    QCOMPARE(footer->GetTotal(), 6);
}

// Without decoders the hint takes the place of the category panel, only adding stays possible
// among the buttons checked, and no poll runs because nothing is configuring.
void TestViewdeckWindow::emptyServerShowsTheHint()
{
    QVERIFY(Open(QJsonArray()));
    QVERIFY(!List->GetHintPanel()->isHidden());
    QVERIFY(List->GetCategory()->isHidden());
    QVERIFY(!List->GetGroupingMenu()->isEnabled());
    QVERIFY(!List->GetRefreshTimer()->isActive());
    QVERIFY(List->GetButton("add")->isEnabled());
    for (const char* name : {"delete", "edit", "editSettings", "enableMenu", "lockMenu", "unlock"})
        QVERIFY2(!List->GetButton(QLatin1String(name))->isEnabled(), name);
    // Typing in the filter box while nothing is there changes nothing.
    List->GetFilterBox()->setText(QStringLiteral("x"));
    // The filter now matches no row, but the window must still treat the list as empty on the
    // server, not as filtered to nothing.
    QVERIFY(!List->GetHintPanel()->isHidden());
}

void TestViewdeckWindow::emptyServerHintLinksToTheWizard()
{
    QVERIFY(Open(QJsonArray()));
    QVERIFY(!List->GetHintPanel()->isHidden());
    // The word between the text's marks is the link, and following it opens the add wizard.
    QLabel* label = List->GetHintPanel()->GetTextLabel();
    // The raw text carries {0} and {1} around the words to be linked. The expected link text is
    // cut from it, so the test holds in whatever language is loaded.
    const QString tip = GetTextByKey(QStringLiteral("viewdeck_no_vd_tip"));
    const int open = tip.indexOf(QLatin1String("{0}"));
    const int close = tip.indexOf(QLatin1String("{1}"));
    // Both marks must be there and in this order, or the cut below would have no meaning. On
    // failure the text itself is printed.
    QVERIFY2(open >= 0 && close > open, qPrintable(tip));
    const QRegularExpressionMatch link =
        QRegularExpression(QStringLiteral("<a href=\"([^\"]*)\"[^>]*>([^<]*)</a>")).match(label->text());
    QVERIFY2(link.hasMatch(), qPrintable(label->text()));
    QCOMPARE(link.captured(1), QStringLiteral("#VD_LIST_ADD"));
    // The mark {0} is 3 characters long, so the word starts at open + 3 and has close - open - 3
    // characters. For "a {0}b{1}" open is 2 and close is 6, which gives the one character at 5,
    // "b".
    QCOMPARE(link.captured(2), tip.mid(open + 3, close - open - 3));
    QVERIFY(!label->text().contains(QLatin1String("{0}")));
    // Stands in for a click on the link. The wizard must open without running a loop of its own,
    // or this line would not return to the checks below.
    emit label->linkActivated(link.captured(1));
    QPointer<ViewdeckAddWizard> wizard;
    // The list offers no access to the wizard here, so it is looked up among all widgets of the
    // application.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<ViewdeckAddWizard*>(w))
            wizard = found;
    QVERIFY(wizard);
    // Removed here so that the wizard is gone before cleanup takes down the list window.
    delete wizard.data();
}

// The vdlists column is the exact id string the request must carry, and menu names the button
// whose menu holds the entry, or is empty for a button that is clicked directly.
void TestViewdeckWindow::commands_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("vdlists");
    QTest::addColumn<QString>("menu");
    // Decoder 3 is already enabled, so only 13 is sent although both are selected. The next rows
    // work the same way: a command goes only to the decoders whose state it would change.
    QTest::newRow("enable only the disabled one") << QList<int>{3, 13} << "enable"
                                                  << "Enable"
                                                  << "13"
                                                  << "enableMenu";
    QTest::newRow("disable only the enabled one") << QList<int>{13, 3} << "disable"
                                                  << "Disable"
                                                  << "3"
                                                  << "enableMenu";
    QTest::newRow("lock the unlocked normal one") << QList<int>{11, 3} << "lock"
                                                  << "Lock"
                                                  << "3"
                                                  << "lockMenu";
    QTest::newRow("unlock the locked one") << QList<int>{3, 11} << "unlock"
                                           << "Unlock"
                                           << "11"
                                           << "lockMenu";
    // The ids keep the order of selection, while the rows stand as 3, 9, 13. Decoder 9 is
    // included, so old firmware does not prevent deletion.
    QTest::newRow("delete all in selection order") << QList<int>{13, 3, 9} << "delete"
                                                   << "Delete"
                                                   << "13,3,9"
                                                   << "";
}

void TestViewdeckWindow::commands()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, button);
    QFETCH(QString, method);
    QFETCH(QString, vdlists);
    QFETCH(QString, menu);
    QVERIFY(Open());
    Select(selected);
    // Taken before the click, so the reload that follows the command can be told apart from the
    // list request made on opening.
    const int enums = Count(kApi, "Enum");
    QPushButton* trigger = List->GetButton(button);
    QVERIFY(trigger->isEnabled());
    if (!menu.isEmpty()) {
        // The entry is reached as the operator reaches it: in its button's opened menu.
        auto* opener = qobject_cast<UlvoMenuButton*>(List->GetButton(menu));
        QVERIFY(opener && opener->GetMenu());
        opener->click();
        // The menu may appear only once events are processed, so its visibility is retried instead
        // of checked once.
        QTRY_VERIFY(opener->GetMenu()->isVisible());
        QVERIFY(trigger->isVisible());
        QVERIFY(!trigger->text().isEmpty());
        // A visible entry can still be squeezed to almost nothing; these sizes show that it was
        // laid out with room for its text.
        QVERIFY(trigger->width() > 40 && trigger->height() > 10);
    }
    trigger->click();
    if (method == QLatin1String("Delete")) {
        // Nothing goes before the question is answered.
        QVERIFY(List->GetLastMessage());
        StoreTest::Settle(100);
        QCOMPARE(Count(kApi, "Delete"), 0);
        emit List->GetLastMessage()->SigYesClicked();
    }
    // Keeps the Latin-1 bytes alive in a variable, because constData points into them during the
    // waits below.
    const QByteArray name = method.toLatin1();
    QVERIFY(StoreTest::WaitFor([&] { return Count(kApi, name.constData()) == 1; }));
    QCOMPARE(Params(kApi, name.constData())[0].toObject()["vdlists"].toString(), vdlists);
    // A successful command reloads the list and keeps the decoders still there selected.
    QVERIFY(StoreTest::WaitFor([&] { return Count(kApi, "Enum") == enums + 1 && !List->IsMasked(); }));
    // Enabling, disabling and locking remove no rows, so the selection keeps its size. Deleting
    // 13, 3 and 9 leaves 5, 7 and 11 in their old order.
    if (method != QLatin1String("Delete"))
        QCOMPARE(SelectedIds().size(), selected.size());
    else
        QCOMPARE(RowIds(List->GetModel()), (QList<int>{5, 7, 11}));
}

// Decoder 9 runs 1.0.0-1000, below the minimum of 1.0.0-2000 that init sets for its model RK410,
// which makes it incompatible.
void TestViewdeckWindow::incompatibleSelectionIsRefused()
{
    QVERIFY(Open());
    Select({9});
    // Edit is offered for one decoder, but opening it says why it cannot be.
    QVERIFY(List->GetButton("editSettings")->isEnabled());
    List->SlotEditSettings();
    QCOMPARE(CloseBoxes(), QStringList{GetTextByKey(QStringLiteral("viewdeck_operation_prohibited"))});
    Select({9, 3});
    // Command 2 is Disable. One incompatible decoder refuses the whole command, so nothing is sent
    // for decoder 3 either. The box is already open when SendCmd returns, so it can be read
    // without waiting.
    List->SendCmd(2);
    QCOMPARE(CloseBoxes(), QStringList{GetTextByKey(QStringLiteral("viewdeck_operation_prohibited"))});
    // Gives a request sent by mistake time to reach the server; without it a count of 0 would
    // prove nothing.
    StoreTest::Settle(100);
    QCOMPARE(Count(kApi, "Disable"), 0);
    // Enable skips the check: it only concerns decoders that pass the firmware test.
    Select({9, 13});
    // Command 1 is Enable. Decoder 9 is dropped from the ids and 13 is sent alone, with no refusal
    // box.
    List->SendCmd(1);
    QVERIFY(StoreTest::WaitFor([] { return Count(kApi, "Enable") == 1; }));
    QCOMPARE(Params(kApi, "Enable")[0].toObject()["vdlists"].toString(), QStringLiteral("13"));
}

// Decoder 5 is configuring and 3 is normal, so the selection shows that a single configuring
// decoder is enough to block the other commands.
void TestViewdeckWindow::configuringDecoderLeavesOnlyDelete()
{
    QVERIFY(Open());
    Select({3, 5});
    QVERIFY(List->GetButton("delete")->isEnabled());
    for (const char* name : {"edit", "editSettings", "editLiveView", "enableMenu", "enable", "disable", "lockMenu"})
        QVERIFY2(!List->GetButton(QLatin1String(name))->isEnabled(), name);
}

void TestViewdeckWindow::silentReloadsKeepSelectionWithoutMask()
{
    QVERIFY(Open());
    Select({11, 7});
    int masks = 0;
    // Connected after Open, so the masking of the first load is not counted.
    connect(List.get(), &UlvoBaseWindow::SigMask, this, [&masks] { ++masks; });
    const int enums = Count(kApi, "Enum");
    // The task queue's signal makes the window reload its list in the background.
    emit TaskQueueMgr::Instance()->SigUpdateVD();
    QVERIFY(StoreTest::WaitFor([&] { return Count(kApi, "Enum") == enums + 1 && List->GetModel()->rowCount() == 6; }));
    // The server logs the request before the window has handled the reply, and the row count was 6
    // all along, so the reply needs this time to take effect before the mask and selection are
    // checked.
    StoreTest::Settle(100);
    QCOMPARE(masks, 0);
    QStringList ids = SelectedIds();
    // Only membership matters here. The ids are sorted as text, which puts "11" before "7".
    ids.sort();
    QCOMPARE(ids, (QStringList{"11", "7"}));
    // A grouping change right after stays silent too; an explicit refresh masks again.
    List->ChangeCategory(QStringLiteral("vd_model"));
    QVERIFY(StoreTest::WaitFor([&] { return Count(kApi, "Enum") == enums + 2; }));
    StoreTest::Settle(100);
    QCOMPARE(masks, 0);
    List->SlotExplicitRefresh();
    // Checked without waiting, so an explicit refresh has to raise the mask within the call
    // itself.
    QCOMPARE(masks, 1);
    QVERIFY(StoreTest::WaitFor([&] { return !List->IsMasked(); }));
}

void TestViewdeckWindow::pollsWhileConfiguringAndStopsWhenSettled()
{
    // The configuring decoder turns normal after two more list calls.
    QVERIFY(Open(SiteDecoders(), 2));
    QVERIFY(List->GetRefreshTimer()->isActive());
    // At the normal 5000 ms the two polls would take ten seconds. Calling start again makes the
    // timer count anew from the short interval.
    List->GetRefreshTimer()->setInterval(50);
    List->GetRefreshTimer()->start();
    QVERIFY(StoreTest::WaitFor([&] { return !List->GetRefreshTimer()->isActive(); }));
    // A poll may have left before the settling reply came; none follows after it.
    StoreTest::Settle(300);
    const int enums = Count(kApi, "Enum");
    // The opening request and at least two polls are needed before decoder 5 settles, hence 3 or
    // more.
    QVERIFY(enums >= 3);
    QVERIFY(!List->GetController()->HasConfiguring());
    // Six intervals of 50 ms fit into this wait, so a poll still running would raise the count.
    StoreTest::Settle(300);
    QCOMPARE(Count(kApi, "Enum"), enums);
}

// The filter works on the loaded records at once and sends no request, so its results are compared
// without waiting. A change of grouping, in contrast, asks the server again.
void TestViewdeckWindow::filterAndGroupingRecount()
{
    QVERIFY(Open());
    List->GetFilterBox()->setText(QStringLiteral("dhcp"));
    // Decoder 7 is the only one with DHCP, and the category counts follow the filter, so the total
    // falls from 6 to 1.
    QCOMPARE(RowIds(List->GetModel()), QList<int>{7});
    QCOMPARE(List->GetCategory()->GetCategoryData()["vd_status"]["-1"].asInt(), 1);
    List->GetFilterBox()->setText(QStringLiteral("UNKNOWN"));
    QCOMPARE(RowIds(List->GetModel()), QList<int>{7});
    List->GetFilterBox()->setText(QStringLiteral("rk620"));
    QCOMPARE(RowIds(List->GetModel()), (QList<int>{5, 11}));
    List->GetFilterBox()->clear();
    const int enums = Count(kApi, "Enum");
    List->GetButton("model")->click();
    QVERIFY(StoreTest::WaitFor([&] { return Count(kApi, "Enum") == enums + 1 && !List->IsMasked(); }));
    QCOMPARE(List->GetCategoryKey(), QStringLiteral("vd_model"));
    QVERIFY(List->GetButton("model")->isChecked());
    QVERIFY(!List->GetButton("status")->isChecked());
    const Json::Value counts = List->GetCategory()->GetCategoryData();
    // RK410 covers decoders 3, 7, 9 and 13, and RK620 covers 5 and 11.
    QCOMPARE(counts["vd_model"]["RK410"].asInt(), 4);
    QCOMPARE(counts["vd_model"]["RK620"].asInt(), 2);
    // The same key again reloads nothing.
    List->ChangeCategory(QStringLiteral("vd_model"));
    StoreTest::Settle(100);
    QCOMPARE(Count(kApi, "Enum"), enums + 1);
}

void TestViewdeckWindow::failedCommandShowsTheServerError()
{
    QVERIFY(Open());
    // Makes the server answer Lock with an error in place of running the command.
    QVERIFY(StoreTest::Server().Script(QJsonObject{{"api", kApi}, {"method", "Lock"}, {"error_code", 105}}));
    Select({3});
    const int enums = Count(kApi, "Enum");
    List->GetButton("lock")->click();
    QVERIFY(StoreTest::WaitFor([&] { return List->GetLastMessage() && !List->IsMasked(); }));
    QVERIFY(!List->GetLastMessage()->GetTextLabel()->text().isEmpty());
    StoreTest::Settle(100);
    // A failed command changed nothing, so the list is not loaded again and the selection stays as
    // it was.
    QCOMPARE(Count(kApi, "Enum"), enums);
    QCOMPARE(SelectedIds(), QStringList{"3"});
}

// Builds the window itself because Open waits for rows or the hint, and a failed load brings
// neither. The scripted error has a count of 1, so only the first Enum fails and the refresh gets
// through.
void TestViewdeckWindow::failedListLoadLiftsTheMask()
{
    QVERIFY(ServeDecoders());
    QVERIFY(
        StoreTest::Server().Script(QJsonObject{{"api", kApi}, {"method", "Enum"}, {"error_code", 105}, {"count", 1}}));
    List.reset(new ViewdeckListWidget(Json::Value(Json::objectValue)));
    List->show();
    QVERIFY(List->IsMasked());
    QVERIFY(StoreTest::WaitFor([&] { return !List->IsMasked() && List->GetLastMessage(); }));
    // The next reload works again.
    List->SlotExplicitRefresh();
    QVERIFY(StoreTest::WaitFor([&] { return List->GetModel()->rowCount() == 6 && !List->IsMasked(); }));
}

// The first two cases go past the number of rows. The last stays one row below the first case, so
// only the byte limit can refuse it: 1 << 20 is 1048576 bytes, about 52 for each of 20000
// decoders, less than one record takes.
void TestViewdeckWindow::listPastItsBoundSaysTooLong_data()
{
    QTest::addColumn<int>("decoders");
    QTest::addColumn<qint64>("bodyLimit"); // bytes a reply may hold; 0 for the client's own
    QTest::newRow("rows past a reply's list bound") << 20001 << qint64(0);
    QTest::newRow("a site's worth") << 100000 << qint64(0);
    QTest::newRow("a body past the bytes a reply may hold") << 20000 << qint64(1 << 20);
}

// A decoder list refused for its length, its rows counted or its body ended at the bytes a
// reply may hold, is told so, as the other windows tell it, not as a failed operation; the
// mask goes.
void TestViewdeckWindow::listPastItsBoundSaysTooLong()
{
    QFETCH(int, decoders);
    QFETCH(qint64, bodyLimit);
    const UlvoRequestLimits limits = GetRequestLimits();
    // The limits are global, so they are put back on every way out of the test, including a
    // QVERIFY that returns early.
    const auto restore = qScopeGuard([limits] { SetRequestLimits(limits); });
    if (bodyLimit > 0) {
        UlvoRequestLimits smaller = limits;
        smaller.BodyLimitBytes = bodyLimit;
        SetRequestLimits(smaller);
    }
    const QJsonObject first = SiteDecoders().first().toObject();
    QJsonArray many;
    for (int i = 0; i < decoders; ++i) {
        // Each copy comes from decoder 3, which is normal, so no configuring decoder starts a
        // poll. Ids count up from 100 and stay unique.
        QJsonObject decoder = first;
        decoder["id"] = 100 + i;
        decoder["name"] = QStringLiteral("Decoder %1").arg(i);
        many.append(decoder);
    }
    QVERIFY(ServeDecoders(many));
    List.reset(new ViewdeckListWidget(Json::Value(Json::objectValue)));
    List->show();
    // Building, sending and reading up to 100000 records takes far longer than the usual replies,
    // hence a limit of one minute.
    QVERIFY(StoreTest::WaitFor([&] { return !List->IsMasked() && List->GetLastMessage(); }, 60000));
    const QString told = List->GetLastMessage()->GetTextLabel()->text();
    // The label holds more than the bare message, such as markup around it, so the text is
    // searched for and not compared whole.
    QVERIFY2(told.contains(TranslateTextKey("tq_common_common_list_too_long")), qPrintable(told));
}

void TestViewdeckWindow::shortcutOpensItsDecoder_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("decoder");
    QTest::addColumn<bool>("found");
    // The filter "vault" shows only decoder 11, so the window must clear it before it can select
    // decoder 7.
    QTest::newRow("filter hides it") << "vault" << 7 << true;
    QTest::newRow("empty filter") << "" << 13 << true;
    QTest::newRow("deleted decoder") << "" << 99 << false;
}

void TestViewdeckWindow::shortcutOpensItsDecoder()
{
    QFETCH(QString, filter);
    QFETCH(int, decoder);
    QFETCH(bool, found);
    QVERIFY(Open());
    List->GetFilterBox()->setText(filter);
    // The bytes are kept in a variable because Shortcut receives only a pointer into them.
    const QByteArray text =
        QStringLiteral(R"({"param": {"blCmsApp": true, "hbId": 0, "itemId": %1}})").arg(decoder).toUtf8();
    List->HandleLaunchParam(Shortcut(text.constData()));
    if (!found) {
        // Id 99 belongs to no decoder, so the window must say that the shortcut's target no longer
        // exists.
        QCOMPARE(WaitForBoxes(), QStringList{GetTextByKey(QStringLiteral("desktop_msg_shortcut_not_exist"))});
        return;
    }
    QVERIFY(StoreTest::WaitFor([&] { return SelectedIds() == QStringList{QString::number(decoder)}; }));
    QVERIFY(List->GetFilterBox()->text().isEmpty());
    QCOMPARE(List->GetModel()->rowCount(), 6);
}

// The shortcut carries both the grouping and the entry within it, so the window has to switch to
// models and then narrow the rows to RK620, decoders 5 and 11.
void TestViewdeckWindow::shortcutSwitchesGrouping()
{
    QVERIFY(Open());
    List->HandleLaunchParam(Shortcut(
        R"({"param": {"blCmsApp": true, "hbId": 0, "categInfo": {"type": "vd_model", "entryVal": "RK620"}}})"));
    QVERIFY(StoreTest::WaitFor([&] {
        return List->GetCategoryKey() == QLatin1String("vd_model") && RowIds(List->GetModel()) == QList<int>{5, 11};
    }));
    QVERIFY(CloseBoxes().isEmpty());
}

void TestViewdeckWindow::shortcutCarriesServerAndDecoder()
{
    Json::Value made;
    // The hook takes the description in place of the desktop. It is static and its lambda refers
    // to the local variable made, so it is removed once the shortcut has been captured.
    CreateDesktopShortcutDelegate::SetAddShortcutHook([&made](const Json::Value& description) { made = description; });
    QVERIFY(Open());
    Select({11});
    List->GetCreateDelegate()->SlotAddListItemShortcut();
    CreateDesktopShortcutDelegate::SetAddShortcutHook(nullptr);
    QCOMPARE(QString::fromStdString(made["title"].asString()), QStringLiteral("Vault"));
    QVERIFY(made["param"]["blCmsApp"].asBool());
    QCOMPARE(made["param"]["hbId"].asInt(), 0);
    // These are the same fields that HandleLaunchParam receives in the shortcut tests above, so
    // what is created here can also be opened.
    QCOMPARE(made["param"]["itemId"].asInt(), 11);
}

// Each record holds only the fields its case is about, which also shows what missing ones turn
// into: no platform gives "[]", no address an empty text and no version "-".
void TestViewdeckWindow::rowTexts_data()
{
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("icon");
    const QString unknown = GetTextByKey(QStringLiteral("camera_conn_status_unknown"));
    QTest::newRow("normal: no status text")
        << QJsonObject{{"name", "Lobby"}, {"platform", "RK410"}, {"ip", "10.0.0.31"}, {"version", "1.2.0-2100"}}
        << "Lobby [RK410]"
        << ""
        << "10.0.0.31"
        << "1.2.0-2100" << true;
    // A decoder with status 0 is normally shown without a status text, but the lock flag adds one.
    // DHCP is marked because there is a real address.
    QTest::newRow("no name, no version")
        << QJsonObject{{"platform", "RK620"}, {"ip", "10.0.0.32"}, {"dhcp", true}, {"status", 0}, {"lock", true}}
        << unknown + " [RK620]" << GetTextByKey(QStringLiteral("viewdeck_vd_locked")) << "10.0.0.32 (DHCP)"
        << "-" << true;
    QTest::newRow("no address: no DHCP mark")
        << QJsonObject{{"name", "Gate"}, {"ip", "0.0.0.0"}, {"dhcp", true}, {"status", 2}} << "Gate []"
        << GetTextByKey(QStringLiteral("camera_conn_status_failed")) << "Unknown"
        << "-" << true;
    QTest::newRow("configuring: spinner, no icon")
        << QJsonObject{{"name", "Control"}, {"status", 6}} << "Control []"
        << GetTextByKey(QStringLiteral("viewdeck_vd_status_configuring")) << ""
        << "-" << false;
    // Status 2 reads as failed in the case of Gate; with an ownerHbId of 4 the same status reads
    // as unknown.
    QTest::newRow("disconnected elsewhere is unknown")
        << QJsonObject{{"name", "Far"}, {"status", 2}, {"ownerHbId", 4}} << "Far []" << unknown << ""
        << "-" << true;
    QTest::newRow("status outside the table")
        << QJsonObject{{"name", "Odd"}, {"status", 7}} << "Odd []" << unknown << ""
        << "-" << true;
}

// QTEST compares a value with the named column of the current data row. The texts come from static
// functions, so a model with a single row is enough.
void TestViewdeckWindow::rowTexts()
{
    QFETCH(QJsonObject, record);
    QStandardItemModel model;
    FillModel(model, QJsonArray{record});
    const QModelIndex row = model.index(0, 0);
    QString colour;
    QTEST(ViewdeckListDelegate::TitleText(row, &colour), "title");
    QCOMPARE(colour, record.contains("name") ? QStringLiteral("#36434D") : QStringLiteral("#FA4B4B"));
    QTEST(ViewdeckListDelegate::GetVdStatusText(row), "status");
    QTEST(ViewdeckListDelegate::AddressText(row, &colour), "address");
    // The variable still holds the title's colour, so AddressText must overwrite it, with an empty
    // one unless the address is 0.0.0.0.
    QCOMPARE(colour.isEmpty(), record["ip"].toString() != QLatin1String("0.0.0.0"));
    QTEST(ViewdeckListDelegate::VersionText(row, &colour), "version");
    QTEST(!ViewdeckListDelegate::GetStatusIconPath(row).isEmpty(), "icon");
    ViewdeckListDelegate delegate(nullptr);
    // Only status 6 spins. A record without a status counts as 0 and does not.
    QCOMPARE(delegate.IsShowLoading(row), record["status"].toInt() == 6);
}

// The class exists only in this source file, so a test runner creates it through this function.
// The object has no parent and belongs to the caller.
QObject* NewTestViewdeckWindow()
{
    return new TestViewdeckWindow;
}

#include "TestViewdeckWindow.moc"
