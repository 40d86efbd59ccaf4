// The batch add wizard against the test server: the pages each mode and server kind walks
// through, the search page (one search per filter, the edit menu, the order of its checks,
// the default credentials), the model filter page, the batch verify wizard and the add
// itself with its check for clashing folder names.
#include "main/app/Camera/Batch/CamBatchAddPages.h"
#include "main/app/Camera/Batch/CamBatchAddWizard.h"
#include "main/app/Camera/Batch/CamBatchMultiVerify.h"
#include "main/app/Camera/Batch/CamBatchSearchPage.h"
#include "main/app/Camera/Batch/CamBatchSearchTable.h"
#include "main/app/Camera/Batch/CamBatchVerifyWizard.h"
#include "main/app/Camera/Batch/CamModelFilterEdit.h"
#include "main/app/Camera/Batch/CamVerifyWindow.h"
#include "main/app/Camera/Batch/CamSelectPages.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Text/TextLookup.h"
#include "../CameraRequestsTestSupport.h"
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"
#include "UlvoTestServer.h"
#include "lib/Network/WebApiSend.h"
#include "../../../../lib/Network/NetworkTestSupport.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QJsonArray>
#include <QStandardItemModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Shared by the tests that read the check and save calls and by the one that scripts a refusal, so
// they all mean the same API.
const QString kWizardApi = QStringLiteral("ULVO.Tarnwatch.Camera.Wizard");

// Runs the general reset first and then hands the batch settings to the test server; a failed
// reset skips the second step. The empty default object takes the place of rules left by an
// earlier test, such as a scripted verify failure. A null control answer counts as a failure.
bool ResetServer(const QJsonObject& batch = QJsonObject())
{
    return CameraRequestsTest::Reset() && !CameraTest::Server().Control(QStringLiteral("camera-batch"), batch).isNull();
}

// Writes to the process-wide CMSInfo instance, so the role outlives the test that set it; init()
// and cleanup() both put it back to false. A test that wants the central host must call this
// before it builds its wizard, as pagePaths does.
void SetCentralHost(bool host)
{
    Json::Value info(Json::objectValue);
    info["central_enable"] = host;
    info["central_mode"] = host ? 1 : 0;
    // The libraries read the role the CMS module installs for the run.
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(info);
}

// Looks in two places, because a box may be a window of its own or an object under the
// application. It closes the boxes without deleting them, which is why Boxes() has to filter by
// visibility.
void CloseBoxes()
{
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            box->close();
    for (UlvoMsgWidget* box : qApp->findChildren<UlvoMsgWidget*>())
        box->close();
}

// The message boxes open now (closed ones wait for their deletion).
QList<UlvoMsgWidget*> Boxes(QObject* under)
{
    QList<UlvoMsgWidget*> boxes;
    for (UlvoMsgWidget* box : under->findChildren<UlvoMsgWidget*>())
        if (box->isVisible())
            boxes << box;
    // Adds visible boxes that are not children of the given object, so a box of another window
    // counts too. The contains() check keeps a box found by both passes from being listed twice,
    // which would break the comparisons with a size of 1.
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget); box && box->isVisible() && !boxes.contains(box))
            boxes << box;
    return boxes;
}

// Gives the first visible top-level window of the type, or nullptr when there is none, so a
// QTRY_VERIFY can poll it until the window opens. Hidden windows still waiting for their deletion
// are skipped.
template <typename T>
T* TopLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(widget); found && found->isVisible())
            return found;
    return nullptr;
}

// Walks the wizard by Next until the current page is the given one.
bool NextUntil(CamBatchAddWizard& wizard, int pageId)
{
    // The bound ends the walk when a page refuses Next; without it such a page would hang the test
    // instead of failing it.
    for (int step = 0; step < 6; ++step) {
        // The first half keeps a null current page from matching a null page for the wanted id.
        if (wizard.CurrentPage() && wizard.CurrentPage() == wizard.GetPageById(pageId))
            return true;
        wizard.SlotNext();
    }
    // The loop looks before it steps, so the page reached by the sixth Next is tested here.
    return wizard.CurrentPage() == wizard.GetPageById(pageId);
}

// Both conditions are needed: the row count alone could match while answers are still coming in,
// and an ended search alone says nothing about its result. The rows are those of the view's model,
// so a filter text changes the count.
bool WaitForSearch(CamBatchSearchPage* page, int rows)
{
    return CameraTest::WaitFor(
        [&] { return !page->GetTable()->IsSearching() && page->GetTable()->model()->rowCount() == rows; });
}

// The row is one of the source model, not of the view, so sorting or filtering in the view does
// not change which camera is meant.
void Check(CamBatchSearchTable* table, int row, bool checked = true)
{
    table->GetSourceModel()->setData(table->GetSourceModel()->index(row, SEARCH_COL_CHECK), checked, Qt::UserRole);
}

// Marks every listed camera as verified under a name of its own, as a verify answer does.
void MarkVerified(CamBatchSearchPage* page, const QStringList& names)
{
    // The list is a local value: the edits below reach the table only through SlotCamVerified() at
    // the end.
    QList<CamVerifyData> list = page->GetTable()->GetAllVerifyData();
    for (int n = 0; n < list.size(); ++n) {
        // 0 is the state of a camera that passed; the batch verify test uses 2 for cameras that
        // still have to be verified.
        list[n].authState = 0;
        list[n].checked = true;
        // Missing names are filled in by position: with three rows and the single name "A" the
        // cameras become "A", "Batch-1" and "Batch-2".
        list[n].name = names.value(n, QStringLiteral("Batch-%1").arg(n));
        list[n].user = QStringLiteral("demo");
        // Two tests search the log for exactly this text. If it changes here alone, they still
        // pass but prove nothing.
        list[n].password = QStringLiteral("pw-never-logged");
    }
    page->SlotCamVerified(list);
}
} // namespace

// The tests address pages by id: 0 chooses the mode, 1 the search filter, 2 the server, 3 is the
// model filter, 4 the search page, 7 the schedule and 8 the intercom page. Some tests build single
// pages with CreatePage(), others show the wizard and walk it with NextUntil(). The setup_mode
// field is 1 for one step and 2 for wizard mode.
class TestCamBatchAddWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pagePaths_data();
    void pagePaths();
    void serverPageNeedsAChoice();
    void scheduleLeadsToIntercomPage_data();
    void scheduleLeadsToIntercomPage();
    void searchOncePerFilter();
    void editMenuFollowsRowsAndSelection();
    void validateOrder();
    void defaultCredentialsOnlyInWizardMode_data();
    void defaultCredentialsOnlyInWizardMode();
    void singleEditLogsNoPassword();
    void modelFilterRunsItsCommands();
    void modelFilterListsLookLikeTheLists();
    void batchVerifyWizardVerifies_data();
    void batchVerifyWizardVerifies();
    void oneStepAddEndToEnd();
    void duplicateFolderNamesStopTheAdd();
    void refusedAddKeepsTheWizard();
};

void TestCamBatchAddWizard::initTestCase()
{
    // Done once before the first test, since several tests read batch records back out of QVariant
    // signal arguments.
    RegisterBatchRecordTypes();
}

void TestCamBatchAddWizard::init()
{
    // A failed check in init() makes Qt Test skip the test function, so no test runs against a
    // server in an unknown state.
    QVERIFY2(ResetServer(), qPrintable(CameraTest::Server().ErrorText()));
    SetCentralHost(false);
}

// Runs after a failed test as well, where an early return may have left boxes and requests behind.
// Deferred deletes are flushed last, so that objects released by the closing and the aborting are
// gone before the next test starts.
void TestCamBatchAddWizard::cleanup()
{
    CloseBoxes();
    SetCentralHost(false);
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

void TestCamBatchAddWizard::pagePaths_data()
{
    QTest::addColumn<bool>("wizardMode");
    QTest::addColumn<bool>("centralHost");
    QTest::addColumn<QList<int>>("path");
    // The page id that follows the search page; -1 means there is none, as in one-step mode, where
    // the wizard is finished from the search page.
    QTest::addColumn<int>("afterSearch");
    QTest::newRow("one step, single server") << false << false << QList<int>{0, 1, 4} << -1;
    QTest::newRow("one step, central host") << false << true << QList<int>{0, 1, 2, 4} << -1;
    QTest::newRow("wizard, single server") << true << false << QList<int>{0, 3, 4} << 5;
    // The longest path: the central host adds the server page 2, and wizard mode takes the model
    // filter page 3 in place of the filter choice page 1, giving 0, 2, 3, 4.
    QTest::newRow("wizard, central host") << true << true << QList<int>{0, 2, 3, 4} << 5;
}

// Asks the pages themselves for their successors instead of pressing Next, so no window has to be
// shown. Each round validates the current page, reads NextId() and creates the page it names
// before the next round looks it up.
void TestCamBatchAddWizard::pagePaths()
{
    QFETCH(bool, wizardMode);
    QFETCH(bool, centralHost);
    QFETCH(QList<int>, path);
    QFETCH(int, afterSearch);
    SetCentralHost(centralHost);
    CamBatchAddWizard wizard;
    QList<int> walked{0};
    wizard.CreatePage(0);
    for (int id = 0; id != 4;) {
        UlvoWizardPage* page = wizard.GetPageById(id);
        QVERIFY(page);
        // The second choice is wizard mode. It has to be set before ValidatePage(), because
        // NextId() is asked right after that.
        if (id == 0)
            static_cast<CamBatchChoicePage*>(page)->GetSecond()->setChecked(wizardMode);
        int result = -1;
        if (id == 2 || id == 3) {
            result = 0; // validated by their own tests; the path only needs the fields before
        } else {
            page->ValidatePage(&result);
        }
        QCOMPARE(result, 0);
        id = page->NextId();
        // Stops the loop if the page ids ever run in a circle; the longest expected path has four
        // entries.
        QVERIFY(walked.size() < 6);
        walked << id;
        wizard.CreatePage(id);
    }
    QCOMPARE(walked, path);
    // On a single server the path never touches page 2, so the server id must be 0 without the
    // operator choosing it. On the central host page 2 is not validated here, so there is no value
    // to compare.
    if (!centralHost)
        QCOMPARE(wizard.Field(QStringLiteral("camServerId")).toInt(), 0);
    QCOMPARE(wizard.GetPageById(4)->NextId(), afterSearch);
}

void TestCamBatchAddWizard::serverPageNeedsAChoice()
{
    CamBatchAddWizard wizard;
    wizard.CreatePage(2);
    UlvoWizardPage* page = wizard.GetPageById(2);
    int result = -1;
    page->ValidatePage(&result);
    // HANDLED differs from the INVALID that the model filter page returns: here the page has
    // already told the operator through its own box, which the next check counts.
    QCOMPARE(result, int(UlvoWizardPage::HANDLED));
    QCOMPARE(Boxes(&wizard).size(), 1);
    CloseBoxes();
    // No mode has been set yet, and the page then leads to the search page, just as an unknown
    // mode does below.
    QCOMPARE(page->NextId(), 4);
    wizard.OnFieldChanged(QStringLiteral("setup_mode"), 2);
    QCOMPARE(page->NextId(), 3);
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
    // 7 is neither of the two modes. The wizard must still get a next page, the search page, and
    // the log must name the value that was not understood.
    wizard.OnFieldChanged(QStringLiteral("setup_mode"), 7);
    QCOMPARE(page->NextId(), 4);
    QVERIFY(log.Text().contains(QStringLiteral("Unrecognized add mode '7'")));
}

void TestCamBatchAddWizard::scheduleLeadsToIntercomPage_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("next");
    QTest::newRow("intercom model") << 128 << 8;
    QTest::newRow("plain camera") << 1 << -1;
}

void TestCamBatchAddWizard::scheduleLeadsToIntercomPage()
{
    QFETCH(int, deviceType);
    QFETCH(int, next);
    CamBatchAddWizard wizard;
    // No server page is walked in this test, so the server id is put in by hand before the
    // schedule page is created.
    wizard.OnFieldChanged(QStringLiteral("camServerId"), 0);
    wizard.CreatePage(7);
    QVERIFY(wizard.GetPageById(7));
    CameraCapInfo* capInfo = wizard.GetCameraEdit()->GetCapInfo();
    QVERIFY(capInfo);
    // Feeds a made-up capability answer into the object the wizard's own camera edit holds, so
    // NextId() decides from the device type without a camera being asked.
    capInfo->ParseIOPortCap(CameraTest::CapReply(
        CameraTest::Parse(QByteArray("{\"deviceType\": ") + QByteArray::number(deviceType) + "}")));
    QCOMPARE(wizard.GetPageById(7)->NextId(), next);
}

void TestCamBatchAddWizard::searchOncePerFilter()
{
    CamBatchAddWizard wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QVERIFY(NextUntil(wizard, 4));
    auto* search = qobject_cast<CamBatchSearchPage*>(wizard.GetPageById(4));
    QVERIFY(search);
    // Three is the number of cameras the test server lists after a reset; the other tests that
    // walk to the search page rely on it too.
    QVERIFY(WaitForSearch(search, 3));
    QCOMPARE(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Camera.Search"), QStringLiteral("Start")).size(), 1);
    QVERIFY(wizard.GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->isVisible());
    QVERIFY(wizard.GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->isEnabled());
    // Back and forward with the same filter keeps the results.
    wizard.SlotPrevious();
    wizard.SlotNext();
    // Gives a wrongly started second search time to reach the server. Counting at once would find
    // one request even if another was on its way.
    CameraTest::Settle(200);
    QCOMPARE(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Camera.Search"), QStringLiteral("Start")).size(), 1);
    QCOMPARE(search->GetTable()->model()->rowCount(), 3);
    // ONVIF instead of UPnP: the table empties and searches again.
    wizard.SlotPrevious();
    static_cast<CamBatchChoicePage*>(wizard.GetPageById(1))->GetSecond()->setChecked(true);
    wizard.SlotNext();
    // The second Start is awaited before the rows are looked at: an emptied table that has not
    // begun to search would already satisfy WaitForSearch() with 0 rows.
    QTRY_COMPARE(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Camera.Search"), QStringLiteral("Start")).size(),
                 2);
    QVERIFY(WaitForSearch(search, 0));
    QVERIFY(search->IsHintShown());
}

void TestCamBatchAddWizard::editMenuFollowsRowsAndSelection()
{
    CamBatchAddWizard wizard;
    wizard.show();
    QVERIFY(NextUntil(wizard, 4));
    auto* search = qobject_cast<CamBatchSearchPage*>(wizard.GetPageById(4));
    // Checked right after arriving, while the first search is still running: neither the edit menu
    // nor the search button may be usable until it ends.
    QVERIFY(!search->GetEditMenu()->isEnabled());
    QVERIFY(!wizard.GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->isEnabled());
    QVERIFY(WaitForSearch(search, 3));
    QVERIFY(search->GetEditMenu()->isEnabled());
    QVERIFY(search->GetBatchEditItem()->isEnabled());
    // A batch edit works on the listed rows and needs no selection, while a single edit has to
    // know which camera is meant and stays off until a row is selected.
    QVERIFY(!search->GetSingleEditItem()->isEnabled());
    search->GetTable()->selectRow(0);
    // Called directly, so the check does not depend on when the menu would refresh itself.
    search->SlotUpdateEditMenuEnable();
    QVERIFY(search->GetSingleEditItem()->isEnabled());
    // A filter that hides every row shows the hint once the search has ended.
    search->GetFilterBar()->setText(QStringLiteral("no such camera"));
    QTRY_VERIFY(search->IsHintShown());
}

// Takes the page through its refusals in order: nothing checked, a checked camera not verified,
// two names alike, and at last a valid list. The boxes are closed after each refusal, because the
// next step expects to find exactly one.
void TestCamBatchAddWizard::validateOrder()
{
    CamBatchAddWizard wizard;
    wizard.show();
    QVERIFY(NextUntil(wizard, 4));
    auto* search = qobject_cast<CamBatchSearchPage*>(wizard.GetPageById(4));
    QVERIFY(WaitForSearch(search, 3));
    int result = -1;
    search->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::PENDING_STATUS));
    QCOMPARE(Boxes(&wizard).size(), 1);
    CloseBoxes();
    // A checked camera not verified yet: Yes opens the batch verify wizard with every row.
    Check(search->GetTable(), 0);
    search->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::PENDING_STATUS));
    QList<UlvoMsgWidget*> boxes = Boxes(&wizard);
    QCOMPARE(boxes.size(), 1);
    // Emits the signal of the Yes button instead of clicking it, so the test needs no knowledge of
    // the box's layout.
    emit boxes.first()->SigYesClicked();
    QTRY_VERIFY(TopLevel<CamBatchVerifyWizard>());
    QCOMPARE(TopLevel<CamBatchVerifyWizard>()->GetVerifyList().size(), 3);
    TopLevel<CamBatchVerifyWizard>()->close();
    CloseBoxes();
    // Verified, but two checked cameras named alike.
    MarkVerified(search, {"Same", "Same", "Other"});
    search->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::PENDING_STATUS));
    QCOMPARE(Boxes(&wizard).size(), 1);
    CloseBoxes();
    MarkVerified(search, {"A", "B", "C"});
    search->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::VALID));
}

void TestCamBatchAddWizard::defaultCredentialsOnlyInWizardMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("user");
    QTest::newRow("one step keeps them empty") << 1 << "";
    QTest::newRow("wizard mode takes the model's") << 2 << "defUser";
}

// The page with the capability object and the search page are created directly; the two fields are
// then set by hand, so the credentials depend on the mode and the model alone.
void TestCamBatchAddWizard::defaultCredentialsOnlyInWizardMode()
{
    QFETCH(int, mode);
    QFETCH(QString, user);
    CamBatchAddWizard wizard;
    wizard.CreatePage(3);
    wizard.CreatePage(4);
    auto* filter = qobject_cast<CamModelFilterPage*>(wizard.GetPageById(3));
    CameraCapInfo* capInfo = filter->GetCapInfo();
    // The capability answer of a model whose device record names default credentials.
    capInfo->ParseDeviceCap(CameraTest::CapReply(CameraTest::Parse(R"({"defUser": "defUser", "defPass": "defPass"})")));
    wizard.OnFieldChanged(QStringLiteral("setup_mode"), mode);
    // The pointer belongs to the filter page's own object, the same one that page hands over when
    // it validates, as modelFilterRunsItsCommands checks.
    wizard.OnFieldChanged(QStringLiteral("cap_info"), QVariant::fromValue(capInfo));
    auto* search = qobject_cast<CamBatchSearchPage*>(wizard.GetPageById(4));
    QString gotUser, gotPassword;
    search->GetDefaultCredentials(&gotUser, &gotPassword);
    QCOMPARE(gotUser, user);
    // User and password come as a pair: where the user stays empty the password must be empty too.
    QCOMPARE(gotPassword, user.isEmpty() ? QString() : QStringLiteral("defPass"));
}

void TestCamBatchAddWizard::singleEditLogsNoPassword()
{
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG);
    CamBatchAddWizard wizard;
    wizard.show();
    QVERIFY(NextUntil(wizard, 4));
    auto* search = qobject_cast<CamBatchSearchPage*>(wizard.GetPageById(4));
    QVERIFY(WaitForSearch(search, 3));
    MarkVerified(search, {"A", "B", "C"});
    search->GetTable()->selectRow(0);
    // Sets the current index besides the selection, so the table has both a selected and a current
    // row when the single edit starts.
    search->GetTable()->setCurrentIndex(search->GetTable()->model()->index(0, 1));
    search->SlotEditSingle();
    QTRY_VERIFY(TopLevel<CamVerifyWindow>());
    // Proves that the log was catching the edit message at all; without it the absence of the
    // password below would mean nothing.
    QVERIFY(log.Text().contains(QStringLiteral("Edit single camera, vendor = ")));
    QVERIFY(!log.Text().contains(QStringLiteral("pw-never-logged")));
    TopLevel<CamVerifyWindow>()->close();
}

void TestCamBatchAddWizard::modelFilterRunsItsCommands()
{
    InstallCameraVendorInfoHooks();
    CameraVendorInfo* vendors = GlobalStore::GetCameraVendorInfo();
    QVERIFY(vendors);
    // The vendor list is shared by the whole run. Clearing it first makes Preload() load it anew
    // instead of building on what an earlier test left.
    vendors->Clear();
    vendors->Preload();
    QVERIFY(CameraTest::WaitFor([&] { return vendors->IsLoaded(); }));
    CamBatchAddWizard wizard;
    wizard.CreatePage(3);
    auto* page = qobject_cast<CamModelFilterPage*>(wizard.GetPageById(3));
    CamModelFilterEdit* edit = page->GetEdit();
    page->InitializePage();
    auto* vendor = qobject_cast<UlvoComboBox*>(edit->GetEditor(AbstractCameraEdit::EDITOR_VENDOR));
    auto* model = qobject_cast<UlvoComboBox*>(edit->GetEditor(AbstractCameraEdit::EDITOR_MODEL));
    QVERIFY(vendor->count() > 0);
    // No vendor is preselected, and the model list stays disabled until one is chosen, since its
    // entries depend on the vendor.
    QCOMPARE(vendor->currentIndex(), -1);
    QVERIFY(!model->isEnabled());
    // Next with no vendor keeps the page with the invalid-form warning.
    int result = -1;
    page->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::INVALID));
    // Counts every request so far, not just those for capabilities. Comparing the totals later
    // therefore shows that choosing a vendor sent nothing whatsoever.
    const int capCalls = CameraTest::Server().Requests().size();
    vendor->setCurrentIndex(0);
    QVERIFY(model->isEnabled());
    QVERIFY(model->count() > 0);
    // The operator names the model: none is taken for him, and nothing of one is fetched.
    QCOMPARE(model->currentIndex(), -1);
    CameraTest::Settle();
    QCOMPARE(CameraTest::Server().Requests().size(), capCalls);
    QVERIFY(!edit->IsRowVisible(AbstractCameraEdit::EDITOR_FIRMWARE));
    page->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::INVALID));
    model->setCurrentIndex(model->count() - 1);
    QTRY_VERIFY(CameraTest::Server().Requests().size() > capCalls);
    // The vendor list is loaded once per wizard.
    const int vendorCount = vendor->count();
    // Entering the page a second time must keep the chosen vendor and must not append the list
    // again, so both index and count are compared.
    page->InitializePage();
    QCOMPARE(vendor->currentIndex(), 0);
    QCOMPARE(vendor->count(), vendorCount);
    // The spies are created after the vendor and model were chosen, so they count just what
    // ValidatePage() emits.
    QSignalSpy left(page, &CamModelFilterPage::SigLeavePage);
    QSignalSpy fields(page, &UlvoWizardPage::SigFieldChanged);
    page->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::VALID));
    QCOMPARE(left.count(), 1);
    // The order of the three field changes matters to the checks below, which read them by
    // position: the search filter, the edit parameters, the capability object.
    QCOMPARE(fields.count(), 3);
    const CamSearchFilterParams filter = fields.at(0).at(1).value<CamSearchFilterParams>();
    QCOMPARE(filter.type, 2);
    QCOMPARE(filter.vendor, edit->GetVendor());
    QCOMPARE(filter.model, edit->GetModel());
    const CamEditCmdParams params = fields.at(1).at(1).value<CamEditCmdParams>();
    QCOMPARE(params.editorKind, int(CamEditCmdParams::KIND_MODEL_FILTER));
    QCOMPARE(params.model, edit->GetModel());
    // Compares pointers: the field carries the page's own object, not a copy of it.
    QCOMPARE(fields.at(2).at(1).value<CameraCapInfo*>(), page->GetCapInfo());
}

// The brand and model lists open with the rows and colours of every other list of the page.
void TestCamBatchAddWizard::modelFilterListsLookLikeTheLists()
{
    // Declared before the wizard and therefore destroyed after it, so it is still there when the
    // popup is measured.
    const TestAppStyleSheet sheet;
    InstallCameraVendorInfoHooks();
    CameraVendorInfo* vendors = GlobalStore::GetCameraVendorInfo();
    vendors->Clear();
    vendors->Preload();
    QVERIFY(CameraTest::WaitFor([&] { return vendors->IsLoaded(); }));
    CamBatchAddWizard wizard;
    wizard.show();
    wizard.CreatePage(3);
    auto* page = qobject_cast<CamModelFilterPage*>(wizard.GetPageById(3));
    page->InitializePage();
    auto* vendor = qobject_cast<UlvoComboBox*>(page->GetEdit()->GetEditor(AbstractCameraEdit::EDITOR_VENDOR));
    QVERIFY(vendor && vendor->count() > 0);
    vendor->showPopup();
    QAbstractItemView* list = vendor->view();
    // The row height is read once the popup is visible, because the view has no final layout
    // before that.
    QTRY_VERIFY(list->isVisible());
    QVERIFY(list->visualRect(list->model()->index(0, 0)).height() >= 32);
    QCOMPARE(list->palette().color(QPalette::Base), QColor("#F0F5FA"));
    vendor->hidePopup();
}

void TestCamBatchAddWizard::batchVerifyWizardVerifies_data()
{
    QTest::addColumn<int>("failCode");
    QTest::addColumn<bool>("emptyPrefix");
    QTest::newRow("right credentials pass") << 0 << false;
    QTest::newRow("refused verify keeps the wizard") << 117 << false;
    // The prefix rule with an empty prefix would name the cameras "-001" and on.
    QTest::newRow("an illegal prefix is refused before sending") << 0 << true;
}

void TestCamBatchAddWizard::batchVerifyWizardVerifies()
{
    QFETCH(int, failCode);
    QFETCH(bool, emptyPrefix);
    // The credentials the server accepts; they match those given to the wizard below, so a refusal
    // in the second row comes from the scripted code and not from a wrong password.
    QJsonObject rule{{"credentials", QJsonObject{{"user", "demo"}, {"password", "demo-pass"}}}};
    if (failCode)
        rule["verify_fail_code"] = failCode;
    QVERIFY(ResetServer(rule));
    QList<CamVerifyData> cameras;
    for (int n = 1; n <= 3; ++n) {
        CamVerifyData camera;
        camera.vendor = QStringLiteral("Acme");
        camera.model = QStringLiteral("M1");
        camera.name = camera.model;
        camera.ip = QStringLiteral("127.0.0.%1").arg(n);
        camera.port = 80;
        camera.idHash = camera.MakeIdHash();
        // The first camera has already passed, the other two have not. It is what makes the number
        // of cameras sent, 2 out of 3, worth checking.
        camera.authState = n == 1 ? 0 : 2;
        cameras << camera;
    }
    // On the heap and watched by a QPointer, because the wizard deletes itself after a successful
    // verify; the end of the test waits for the pointer to become null.
    QPointer<CamBatchVerifyWizard> wizard = new CamBatchVerifyWizard;
    wizard->SetServerId(0);
    wizard->SetVerifyList(cameras);
    // A name already in use. The default names are built from the model, so for "M1" the numbering
    // has to skip "M1-001" and go on with "M1-002".
    wizard->SetNameList({QStringLiteral("M1-001")});
    wizard->SetCredentials(QStringLiteral("demo"), QStringLiteral("demo-pass"));
    QSignalSpy verified(wizard.data(), &CamBatchVerifyWizard::SigVerified);
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.data()));
    auto* select = qobject_cast<CamMultiSelectPage*>(wizard->CurrentPage());
    QVERIFY(select);
    for (int row = 0; row < 3; ++row)
        Check(select->GetTable(), row);
    wizard->SlotNext();
    auto* verifyPage = qobject_cast<CamMultiVerifyPage*>(wizard->CurrentPage());
    QVERIFY(verifyPage);
    if (emptyPrefix) {
        auto* rule = verifyPage->GetForm()->findChild<UlvoComboBox*>();
        QVERIFY(rule);
        // Selected by item data rather than by position, so the order of the naming rules in the
        // list may change.
        rule->setCurrentIndex(rule->findData(2));
        // The prefix field is recognised by its default text "prefix", so a different default
        // would leave it filled and fail the name check below.
        for (UlvoLineEdit* edit : verifyPage->GetForm()->findChildren<UlvoLineEdit*>()) {
            if (edit->text() == QStringLiteral("prefix"))
                edit->setText(QString());
        }
        QCOMPARE(verifyPage->GetForm()->GetCamBatchName(cameras.at(1)), QStringLiteral("-001"));
    }
    wizard->SlotFinish();
    if (emptyPrefix) {
        QCOMPARE(wizard->GetBottomBar()->GetStatusWidget()->GetText(), UlvoStatusWidget::StatusCodeText(259));
        QCOMPARE(wizard->CurrentPage(), verifyPage);
        // Leaves time for a request that should not have been sent to arrive, so that the empty
        // list below is real evidence.
        QTest::qWait(200);
        QVERIFY(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.CameraCap"), QStringLiteral("CamBatAddVerify"))
                    .isEmpty());
        QCOMPARE(verified.count(), 0);
        wizard->close();
        return;
    }
    // A refused verify shows one box, leaves the wizard open and reports nothing as verified, so
    // the operator can correct the credentials. The test then closes the window itself.
    if (failCode) {
        QTRY_COMPARE(Boxes(wizard.data()).size(), 1);
        QVERIFY(!wizard.isNull());
        QCOMPARE(verified.count(), 0);
        wizard->close();
        return;
    }
    QVERIFY(verified.wait(15000));
    // Only the two cameras that had not passed were sent, named after the taken M1-001.
    const QJsonArray sent =
        CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.CameraCap"), QStringLiteral("CamBatAddVerify"))["camList"]
            .toArray();
    QCOMPARE(sent.size(), 2);
    QStringList names;
    for (const CamVerifyData& camera : verified.at(0).at(0).value<CamVerifyDataList>()) {
        QCOMPARE(camera.authState, 0);
        names << camera.name;
    }
    // The order in which the cameras come back is not part of the check, so the names are sorted
    // before they are compared.
    names.sort();
    QCOMPARE(names, (QStringList{"M1-002", "M1-003"}));
    QTRY_VERIFY(wizard.isNull());
}

void TestCamBatchAddWizard::oneStepAddEndToEnd()
{
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    QPointer<CamBatchAddWizard> wizard = new CamBatchAddWizard;
    QSignalSpy started(wizard.data(), &CamBatchAddWizard::SigBatAddProcessStart);
    QSignalSpy destroyed(wizard.data(), &QObject::destroyed);
    bool closedFirst = false;
    // Notes the visibility at the moment of the signal. Looking after started.wait() could not
    // tell whether the wizard was closed before or after it.
    connect(wizard.data(), &CamBatchAddWizard::SigBatAddProcessStart, this,
            [&] { closedFirst = !wizard->isVisible(); });
    wizard->show();
    QVERIFY(NextUntil(*wizard, 4));
    auto* search = qobject_cast<CamBatchSearchPage*>(wizard->GetPageById(4));
    QVERIFY(WaitForSearch(search, 3));
    MarkVerified(search, {"Gate-001", "Gate-002", "Gate-003"});
    // MarkVerified() checked all three rows; unchecking the last one shows that both the check and
    // the save call carry just the two checked cameras.
    Check(search->GetTable(), 2, false);
    wizard->SlotFinish();
    QVERIFY(started.wait(15000));
    QVERIFY(closedFirst);
    QVERIFY(started.at(0).at(0).toInt() > 0);
    // Before saving, the wizard asks the server to check the list; both calls must carry the same
    // mode and the same two cameras.
    const QJsonObject check = CameraTest::LastParams(kWizardApi, QStringLiteral("CamBatAddCheck"));
    QCOMPARE(check["data"].toObject()["mode"].toString(), QStringLiteral("quick"));
    QCOMPARE(check["data"].toObject()["camList"].toArray().size(), 2);
    const QJsonObject add = CameraTest::LastParams(kWizardApi, QStringLiteral("CamBatAddSaveAll"));
    QCOMPARE(add["camServerId"].toInt(), 0);
    QCOMPARE(add["data"].toObject()["mode"].toString(), QStringLiteral("quick"));
    const QJsonArray sent = add["data"].toObject()["camList"].toArray();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).toObject()["name"].toString(), QStringLiteral("Gate-001"));
    QVERIFY(!log.Text().contains(QStringLiteral("pw-never-logged")));
    // Polled, because the wizard is deleted some time after the signal and not during it.
    QTRY_VERIFY(wizard.isNull());
}

void TestCamBatchAddWizard::duplicateFolderNamesStopTheAdd()
{
    // Two found cameras named as cameras the server's stores hold already.
    CamBatchAddWizard wizard;
    wizard.show();
    QVERIFY(NextUntil(wizard, 4));
    auto* search = qobject_cast<CamBatchSearchPage*>(wizard.GetPageById(4));
    QVERIFY(WaitForSearch(search, 3));
    // "Fresh" is a free name, so the message must list the first two names and not the third.
    MarkVerified(search, {"Cam 0-0001", "Cam 1-0001", "Fresh"});
    wizard.DoFinish();
    QTRY_COMPARE(Boxes(&wizard).size(), 1);
    // The expected text is built from the same text table the wizard uses, with the clashing names
    // joined by a comma in place of {0}, so the test does not depend on the language.
    QString expected = GetTextByKey(QStringLiteral("camera_batch_duplicate_folder_name"));
    expected.replace(QStringLiteral("{0}"), QStringLiteral("Cam 0-0001, Cam 1-0001"));
    QVERIFY2(Boxes(&wizard).first()->GetTextLabel()->text().contains(expected),
             qPrintable(Boxes(&wizard).first()->GetTextLabel()->text()));
    // The box alone does not prove that the add stopped; the pause lets a save call that was sent
    // anyway show up.
    CameraTest::Settle(200);
    QVERIFY(CameraTest::Requests(kWizardApi, QStringLiteral("CamBatAddSaveAll")).isEmpty());
}

void TestCamBatchAddWizard::refusedAddKeepsTheWizard()
{
    // Scripts the refusal for the save call alone, so the check for clashing names before it still
    // passes and the add gets as far as the save.
    QVERIFY(CameraRequestsTest::ScriptError(kWizardApi, QStringLiteral("CamBatAddSaveAll"), 400));
    QPointer<CamBatchAddWizard> wizard = new CamBatchAddWizard;
    QSignalSpy started(wizard.data(), &CamBatchAddWizard::SigBatAddProcessStart);
    wizard->show();
    QVERIFY(NextUntil(*wizard, 4));
    auto* search = qobject_cast<CamBatchSearchPage*>(wizard->GetPageById(4));
    QVERIFY(WaitForSearch(search, 3));
    MarkVerified(search, {"New-1", "New-2", "New-3"});
    wizard->DoFinish();
    QTRY_COMPARE(Boxes(wizard.data()).size(), 1);
    QVERIFY(!wizard.isNull());
    QCOMPARE(started.count(), 0);
    // The three cameras must still be checked after the refusal, so the operator can try again
    // without verifying them anew.
    QCOMPARE(search->GetCheckedVerifyList().size(), 3);
    wizard->close();
}

// The class is defined in this source file, so a test runner gets its instance through this
// function. The object has no parent, which leaves its deletion to the caller.
QObject* NewTestCamBatchAddWizard()
{
    return new TestCamBatchAddWizard;
}

#include "TestCamBatchAddWizard.moc"
