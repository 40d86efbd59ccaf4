// The camera import table: rows from a configuration file's camera list, the quota limited
// by the target volume, the IP sort key, the quota switch's colour and the chosen cameras
// handed back in file order; the ArchiveCamEnum request against the test server.
#include "../CameraRequestsTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Archive/CamExportWizard.h"
#include "main/app/Camera/Archive/CamImportTable.h"
#include "main/app/Camera/Archive/CamImportWizard.h"
#include "main/app/Camera/Picker/CamGroupCamSelectWidget.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>
#include <vector>

using namespace CameraRequestsTest;
using CameraTest::Requests;
using CameraTest::WaitFor;

// Checks the import of cameras from a saved configuration file, first on the table alone and then
// through the whole wizard. The table tests mostly hand a JSON reply straight to ArchiveInfoBack,
// change items of the source model or commit through the delegate, and read back the rows or
// GetImportCamList. The wizard tests install shares and files on the test server, step through the
// pages and compare the parameters the server recorded. Message boxes, the server and the mouse
// pointer outlive a single test, so cleanup deletes leftover boxes and each wizard test resets the
// server first.
class TestCamImport : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs none of the test functions when this one fails, so a server that does not start
    // shows as one error and not as a series of timeouts.
    void initTestCase() { QVERIFY2(CameraTest::Start(), CameraTest::Server().ErrorText()); }
    void cleanup();
    void rowsOfTheFile();
    void fileQuotaAgainstTheVolume_data();
    void fileQuotaAgainstTheVolume();
    void quotaEdit_data();
    void quotaEdit();
    void ipSortsNumerically();
    void chosenCamerasInFileOrder();
    void quotaSwitchGreysTheQuota();
    void hoveredRowOpensItsQuotaEditor();
    void editorUnderThePointerStaysOpen();
    void loadAsksTheServer();
    void joinIntList();
    void wizardFindsPublicFiles();
    void wizardFinish_data();
    void wizardFinish();
    void exportedFileIsImported();
};

namespace {
const char* kTwoCameras = R"({"camlist": [
    {"id": 7, "name": "Gate", "ipaddr": "10.0.0.10", "port": 80, "folder": "gate", "rotatequota": 50,
     "enable_quota": true, "vendor": "Axan"},
    {"id": 9, "name": "Dock", "ipaddr": "10.0.0.9", "port": 8080, "folder": "dock", "rotatequota": 70}]})";

UlvoMsgWidget* OpenBox()
{
    // The order of allWidgets is not defined, so with several boxes open any of them may come
    // back. Callers that need a certain box clear the older ones first.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (!box->isHidden())
                return box;
    return nullptr;
}

QStandardItem* Item(CamImportTable& table, int row, int column)
{
    // Rows count in the source model, which keeps the file's order: row 0 stays Gate even after
    // the view is sorted. What the user sees in order is read through table.model() instead.
    return table.GetModel()->item(row, column);
}

// Types the text into a quota editor of the row and commits it.
void Commit(CamImportTable& table, int row, const QString& text)
{
    const QModelIndex index = table.GetModel()->index(row, CamImportTable::COL_QUOTA);
    // The editor has no parent, so the unique_ptr is its only owner, and the table need not be
    // shown. The index belongs to the source model, the same one that setModelData writes to
    // below.
    std::unique_ptr<QWidget> editor(table.GetDelegate()->createEditor(nullptr, QStyleOptionViewItem(), index));
    static_cast<UlvoLineEdit*>(editor.get())->setText(text);
    table.GetDelegate()->setModelData(editor.get(), table.GetModel(), index);
}
} // namespace

void TestCamImport::cleanup()
{
    // Qt Test calls this after each data row as well as each plain test. Deletion is deferred
    // because the list is a snapshot: deleting a box at once would leave pointers to its child
    // widgets dangling further down the list.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            box->deleteLater();
    // No event loop runs between the tests, so the deferred deletions are carried out by hand;
    // otherwise OpenBox could find a box of the test before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCamImport::rowsOfTheFile()
{
    CamImportTable table(nullptr);
    // Watches the model the view uses while rows come and go, and turns any breach of the item
    // model's rules, such as a wrong row count around an insert, into a test failure.
    QAbstractItemModelTester tester(table.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy done(&table, &CamImportTable::SigLoadDone);
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    QCOMPARE(done.size(), 1);
    QCOMPARE(table.GetModel()->rowCount(), 2);
    QCOMPARE(Item(table, 0, 1)->text(), QStringLiteral("Gate"));
    QCOMPARE(Item(table, 0, 2)->text(), QStringLiteral("10.0.0.10:80"));
    // The key pads each part of the address to three digits and the port to five: 010, 000, 000,
    // 010 and 00080. With equal lengths, comparing the keys as text gives the numeric order.
    QCOMPARE(Item(table, 0, 2)->data(CamImportTable::kValueRole).toString(), QStringLiteral("01000000001000080"));
    QCOMPARE(Item(table, 1, 3)->text(), QStringLiteral("dock"));
    // "enable_quota" absent reads as on; nothing is chosen yet.
    QVERIFY(Item(table, 1, 4)->data(CamImportTable::kValueRole).toBool());
    QVERIFY(!Item(table, 0, 0)->data(CamImportTable::kValueRole).toBool());
    // The row carries the camera's whole JSON object, so keys without a column can still be sent
    // back on import.
    QCOMPARE(Item(table, 0, 0)->data(CamImportTable::kCameraRole).value<Json::Value>()["vendor"].asString(),
             std::string("Axan"));
    // The rows arrive in one go: the header's box follows them all the same.
    QVERIFY(table.model()->headerData(CamImportTable::COL_CHECK, Qt::Horizontal, HEADER_ROLE_BOX_ENABLED).toBool());
    // A failed reply leaves the table empty and still ends the load.
    table.GetModel()->removeRows(0, 2);
    table.ArchiveInfoBack(false, Data("{}"));
    // The spy counts on from the first reply: one signal for the good one, one for the failed one.
    QCOMPARE(done.size(), 2);
    QCOMPARE(table.GetModel()->rowCount(), 0);
}

void TestCamImport::fileQuotaAgainstTheVolume_data()
{
    // A volume of 0.0 stands for an unknown size and lifts the limit. With 1000.5 a file quota of
    // 2000 is cut to 1000, as quotas are whole numbers and 1001 would not fit.
    QTest::addColumn<double>("volume");
    QTest::addColumn<int>("fileQuota");
    QTest::addColumn<int>("shown");
    QTest::newRow("above the volume: its whole part") << 1000.5 << 2000 << 1000;
    QTest::newRow("below the volume: kept") << 1000.5 << 70 << 70;
    QTest::newRow("volume size unknown: the file's quota") << 0.0 << 2000 << 2000;
}

void TestCamImport::fileQuotaAgainstTheVolume()
{
    QFETCH(double, volume);
    QFETCH(int, fileQuota);
    QFETCH(int, shown);
    CamImportTable table(nullptr);
    // The limit is set before the reply comes in, so it is known by the time the rows take their
    // quotas from the file.
    table.SetMaxQuota(volume);
    table.ArchiveInfoBack(
        true,
        Data(QStringLiteral(R"({"camlist": [{"name": "A", "rotatequota": %1}]})").arg(fileQuota).toUtf8().constData()));
    QCOMPARE(Item(table, 0, 5)->text(), QString::number(shown));
    // The shown text and the stored value are separate data of the item and have to agree, or the
    // user would import another number than the one on screen.
    QCOMPARE(Item(table, 0, 5)->data(CamImportTable::kValueRole).toInt(), shown);
}

void TestCamImport::quotaEdit_data()
{
    QTest::addColumn<double>("volume");
    QTest::addColumn<QString>("typed");
    // "stored" is the quota after the commit; 50 is what the file gives for Gate, so a row
    // expecting 50 expects the edit to be dropped. Only a number above the limit brings a message:
    // 0 and an empty text are dropped silently.
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("message");
    QTest::newRow("1000 under 1000.5: kept") << 1000.5 << "1000" << 1000 << false;
    QTest::newRow("1001 over 1000.5: refused") << 1000.5 << "1001" << 50 << true;
    QTest::newRow("0: unchanged") << 1000.5 << "0" << 50 << false;
    QTest::newRow("empty: unchanged") << 1000.5 << "" << 50 << false;
    QTest::newRow("size unknown: any positive number") << 0.0 << "5000" << 5000 << false;
}

void TestCamImport::quotaEdit()
{
    QFETCH(double, volume);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(bool, message);
    CamImportTable table(nullptr);
    table.SetMaxQuota(volume);
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    Commit(table, 0, typed);
    QCOMPARE(Item(table, 0, 5)->data(CamImportTable::kValueRole).toInt(), stored);
    QCOMPARE(Item(table, 0, 5)->text(), QString::number(stored));
    UlvoMsgWidget* box = OpenBox();
    // Compared in both directions: a message missing for 1001 fails as much as one appearing for 0
    // or an empty text.
    QCOMPARE(box != nullptr, message);
    if (box) {
        // The message names the real limit with two decimals, 1000.50, and not the whole part that
        // a file's quota is cut to.
        QVERIFY2(box->GetTextLabel()->text().contains(QStringLiteral("1000.50 GB")),
                 qPrintable(box->GetTextLabel()->text()));
        // One message at a time.
        Commit(table, 0, typed);
        // A second refusal comes while the first box is still open. OpenBox stops at its first hit
        // and could not tell one box from two, so the visible ones are counted here.
        int boxes = 0;
        for (QWidget* w : QApplication::allWidgets())
            boxes += qobject_cast<UlvoMsgWidget*>(w) && !w->isHidden() ? 1 : 0;
        QCOMPARE(boxes, 1);
    }
}

void TestCamImport::ipSortsNumerically()
{
    CamImportTable table(nullptr);
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    table.sortByColumn(CamImportTable::COL_IP, Qt::AscendingOrder);
    QCOMPARE(table.model()->index(0, CamImportTable::COL_NAME).data().toString(), QStringLiteral("Dock"));
    QCOMPARE(table.model()->index(1, CamImportTable::COL_NAME).data().toString(), QStringLiteral("Gate"));
}

void TestCamImport::chosenCamerasInFileOrder()
{
    CamImportTable table(nullptr);
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    // The view now shows Dock first, which makes the order of the returned list meaningful: Gate
    // has to come first all the same.
    table.sortByColumn(CamImportTable::COL_IP, Qt::AscendingOrder);
    // Loading alone chooses nothing; a camera enters the list only once its check value is true.
    QVERIFY(table.GetImportCamList().empty());
    Item(table, 0, 0)->setData(true, CamImportTable::kValueRole);
    Item(table, 1, 0)->setData(true, CamImportTable::kValueRole);
    Item(table, 1, 4)->setData(false, CamImportTable::kValueRole);
    // No SetMaxQuota call was made, so 60 meets no limit. It has to replace the file's 50 in the
    // returned object.
    Commit(table, 0, QStringLiteral("60"));
    const Json::Value list = table.GetImportCamList();
    QCOMPARE(int(list.size()), 2);
    QCOMPARE(list[0]["name"].asString(), std::string("Gate"));
    QCOMPARE(list[0]["rotatequota"].asInt(), 60);
    QCOMPARE(list[0]["enable_quota"].asBool(), true);
    QCOMPARE(list[0]["checked"].asBool(), true);
    QCOMPARE(list[0]["vendor"].asString(), std::string("Axan"));
    QCOMPARE(list[1]["name"].asString(), std::string("Dock"));
    // The switch changes only this key. The quota of 70 stays in the object, so turning the quota
    // off does not lose the number.
    QCOMPARE(list[1]["enable_quota"].asBool(), false);
    QCOMPARE(list[1]["rotatequota"].asInt(), 70);
}

void TestCamImport::quotaSwitchGreysTheQuota()
{
    CamImportTable table(nullptr);
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    QSignalSpy changed(&table, &CamImportTable::SigQuotaCheckChanged);
    Item(table, 0, 4)->setData(false, CamImportTable::kValueRole);
    QCOMPARE(Item(table, 0, 5)->foreground().color(), QColor(QStringLiteral("#A8ABAD")));
    // Only asks that the signal came at all, so the number of emissions per change is left open.
    QVERIFY(!changed.isEmpty());
    Item(table, 0, 4)->setData(true, CamImportTable::kValueRole);
    // Switching back on removes the colour from the item instead of setting a second one, so the
    // text follows the view's own palette again.
    QVERIFY(!Item(table, 0, 5)->data(Qt::ForegroundRole).isValid());
    // Toggling a check in the sorted column clears the sorting.
    table.sortByColumn(CamImportTable::COL_QUOTA_ON, Qt::AscendingOrder);
    Item(table, 1, 4)->setData(false, CamImportTable::kValueRole);
    // A section of -1 means that no column is marked as sorted.
    QCOMPARE(table.horizontalHeader()->sortIndicatorSection(), -1);
}

void TestCamImport::hoveredRowOpensItsQuotaEditor()
{
    CamImportTable table(nullptr);
    table.resize(900, 300);
    table.show();
    // Cell rectangles and mouse handling depend on a laid-out, visible table, so the window has to
    // be up before any position is taken from visualRect.
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    const QModelIndex quota = table.model()->index(0, CamImportTable::COL_QUOTA);
    // A plain pointer move over the row, no button held, as the pointer arrives.
    QMouseEvent move(QEvent::MouseMove, table.visualRect(quota).center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // An item view gets its mouse events through its viewport, and the position is in viewport
    // coordinates, the same ones visualRect returns.
    QApplication::sendEvent(table.viewport(), &move);
    QTRY_VERIFY(table.isPersistentEditorOpen(quota));
    QWidget* editor = table.indexWidget(quota);
    QVERIFY(editor && editor->isVisible());
    // The target is the name cell of row 1, not its quota cell: the hover counts for the whole
    // row, so the quota editor of row 1 opens although the pointer is in another column.
    QMouseEvent away(QEvent::MouseMove, table.visualRect(table.model()->index(1, CamImportTable::COL_NAME)).center(),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &away);
    QTRY_VERIFY(!table.isPersistentEditorOpen(quota));
    QTRY_VERIFY(table.isPersistentEditorOpen(table.model()->index(1, CamImportTable::COL_QUOTA)));
}

// On a real display the editor opening under the pointer takes the pointer from the
// viewport: the viewport's leave must not end the row's hover, or the editor closes again
// at once and no quota can be typed. Leaving the editor for outside the table ends it.
void TestCamImport::editorUnderThePointerStaysOpen()
{
    CamImportTable table(nullptr);
    table.resize(900, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    const QModelIndex quota = table.model()->index(0, CamImportTable::COL_QUOTA);
    const QPoint cell = table.visualRect(quota).center();
    QMouseEvent move(QEvent::MouseMove, cell, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &move);
    QTRY_VERIFY(table.isPersistentEditorOpen(quota));
    QWidget* editor = table.indexWidget(quota);
    QVERIFY(editor);
    // The real pointer is moved because the outcome of a Leave event depends on where it stands:
    // the same event on the viewport keeps the editor here and closes it at the end of the test.
    QCursor::setPos(editor->mapToGlobal(editor->rect().center()));
    // The window system may apply the move late, and a Leave sent before that would be judged by
    // the old position.
    QTRY_COMPARE(QCursor::pos(), editor->mapToGlobal(editor->rect().center()));
    QEvent leaveViewport(QEvent::Leave);
    QApplication::sendEvent(table.viewport(), &leaveViewport);
    // A fixed wait is needed to show that nothing happens. QTRY_VERIFY would pass at its first
    // look, before a delayed close had its chance.
    QTest::qWait(50);
    QVERIFY(table.isPersistentEditorOpen(quota));
    QCOMPARE(table.GetHoveredIndex().row(), 0);
    // Typed into, the editor commits on its close.
    auto* line = qobject_cast<UlvoLineEdit*>(editor);
    QVERIFY(line);
    line->setText(QStringLiteral("250"));
    // Places the pointer 40 pixels right of the table, so this Leave really goes outside and not
    // back to another cell.
    QCursor::setPos(table.mapToGlobal(QPoint(table.width() + 40, table.height() / 2)));
    QEvent leaveEditor(QEvent::Leave);
    QApplication::sendEvent(editor, &leaveEditor);
    QTRY_VERIFY(!table.isPersistentEditorOpen(quota));
    QVERIFY(!table.GetHoveredIndex().isValid());
    QCOMPARE(quota.data(Qt::DisplayRole).toInt(), 250);
    // A pointer that leaves the viewport for outside the table ends the hover too.
    QApplication::sendEvent(table.viewport(), &move);
    QTRY_VERIFY(table.isPersistentEditorOpen(quota));
    QEvent leaveAgain(QEvent::Leave);
    QApplication::sendEvent(table.viewport(), &leaveAgain);
    QTRY_VERIFY(!table.isPersistentEditorOpen(quota));
    // The pointer belongs to the whole desktop, so it is moved away from where a later test may
    // open its window.
    QCursor::setPos(-1000, -1000);
}

void TestCamImport::loadAsksTheServer()
{
    QVERIFY(Reset());
    QVERIFY(ScriptData(QStringLiteral("ULVO.Tarnwatch.Camera.Import"), QStringLiteral("ArchiveCamEnum"),
                       QJsonDocument::fromJson(kTwoCameras).object()));
    CamImportTable table(nullptr);
    // The spy has to exist before the request goes out, or a quick reply would be missed.
    QSignalSpy done(&table, &CamImportTable::SigLoadDone);
    table.LoadArchiveCamList(QStringLiteral("public"), QStringLiteral("Site"), 0);
    QVERIFY(done.wait(10000));
    QCOMPARE(
        ParamsOf(Requests(QStringLiteral("ULVO.Tarnwatch.Camera.Import"), QStringLiteral("ArchiveCamEnum")).last()),
        (QJsonObject{{"shareName", "public"}, {"archiveName", "Site"}, {"serverId", 0}}));
    QCOMPARE(table.GetModel()->rowCount(), 2);
}

void TestCamImport::joinIntList()
{
    const std::vector<int> none, three{1, 2, 3};
    // An empty range gives an empty string, and the separator stands only between numbers, never
    // at the end.
    QCOMPARE(JoinIntList(none.begin(), none.end(), QStringLiteral(",")), QString());
    QCOMPARE(JoinIntList(three.begin(), three.end(), QStringLiteral(",")), QStringLiteral("1,2,3"));
}

namespace {
const QString kImportApi = QStringLiteral("ULVO.Tarnwatch.Camera.Import");

bool InstallFiles(const QJsonObject& files, bool rbVerDiff = false)
{
    // "backup" comes first and has no files in SiteFile, so a wizard that simply took the first
    // folder would find nothing.
    const QJsonArray shares{QJsonObject{{"display", "backup"}, {"value", "backup"}, {"freesize", 50}},
                            QJsonObject{{"display", "public"}, {"value", "public"}, {"freesize", 50}}};
    // The reset comes first, so requests and scripts of an earlier test do not count in this one.
    // If it fails, the install is skipped and the caller gets false.
    return Reset() && !CameraTest::Server()
                           .Control(QStringLiteral("camera-export"),
                                    QJsonObject{{"shares", shares}, {"files", files}, {"rbVerDiff", rbVerDiff}})
                           .isNull();
}

QJsonObject SiteFile()
{
    const QJsonArray cams = QJsonDocument::fromJson(kTwoCameras).object()["camlist"].toArray();
    // Nested by share, then by file name: the file "Site" in "public" holds the camera array
    // itself, without the "camlist" wrapper.
    return {{"public", QJsonObject{{"Site", cams}}}};
}

// An import wizard shown, its folder and file lists loaded.
struct ImportWizard
{
    ImportWizard()
    {
        window = new CamImportWizard;
        window->show();
    }
    // The wizard may already have deleted itself on closing. The QPointer is null then, and
    // deleting null does nothing.
    ~ImportWizard() { delete window.data(); }
    bool Loaded()
    {
        return WaitFor([&] {
            // An unmasked window alone could also mean that loading has not begun, so the file
            // request must have been seen too, and the file field must be usable.
            return !Requests(kImportApi, "ArchiveEnum").isEmpty() && !window->IsMasked() &&
                   window->GetArchivePage()->GetArchive()->isEnabled();
        });
    }
    bool OnCameras()
    {
        // Needs Loaded to have succeeded, as the next page is asked for the file that is chosen on
        // this one.
        window->SlotNext();
        return WaitFor([&] {
            return window->CurrentPage() == window->GetCamPage() && !Requests(kImportApi, "ArchiveCamEnum").isEmpty() &&
                   !window->IsMasked();
        });
    }
    QPointer<CamImportWizard> window;
};
} // namespace

void TestCamImport::wizardFindsPublicFiles()
{
    QVERIFY(InstallFiles(SiteFile()));
    ImportWizard wizard;
    QVERIFY(wizard.Loaded());
    QCOMPARE(ParamsOf(Requests("ULVO.Tarnwatch.Share", "List").last()), (QJsonObject{{"sharePriv", 3}}));
    QCOMPARE(ParamsOf(Requests(kImportApi, "ArchiveEnum").last()), (QJsonObject{{"shareName", "public"}}));
    // The wizard settles on "public" by itself, although "backup" is the first entry.
    QCOMPARE(wizard.window->GetArchivePage()->GetSource()->currentText(), QStringLiteral("public"));
    QCOMPARE(wizard.window->GetArchivePage()->GetArchive()->count(), 1);
    // Another folder empties the file field; without files it stays disabled with a message.
    wizard.window->GetArchivePage()->GetSource()->setCurrentIndex(0);
    // Checked before any event is processed: the field has to be locked at once, not only when the
    // reply for the new folder arrives.
    QVERIFY(!wizard.window->GetArchivePage()->GetArchive()->isEnabled());
    QVERIFY(WaitFor([&] { return Requests(kImportApi, "ArchiveEnum").size() == 2 && !wizard.window->IsMasked(); }));
    QVERIFY(!wizard.window->GetArchivePage()->GetArchive()->isEnabled());
    QVERIFY(OpenBox());
    QVERIFY2(
        OpenBox()->GetTextLabel()->text().contains(GetTextByKey(QStringLiteral("cam_archiving_import_no_archive"))),
        qPrintable(OpenBox()->GetTextLabel()->text()));
}

void TestCamImport::wizardFinish_data()
{
    QTest::addColumn<bool>("rbVerDiff");
    // 0 lets the save succeed; any other value is scripted as the reply's error. An empty textKey
    // leaves the wording of the message unchecked.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("textKey");
    QTest::addColumn<bool>("closes");
    QTest::newRow("imported") << false << 0 << "cam_archiving_import_complete" << true;
    QTest::newRow("capabilities changed") << true << 0 << "cam_archiving_alert_import_camcap_changed" << true;
    QTest::newRow("error 407 closes") << false << 407 << "" << true;
    QTest::newRow("other error stays open") << false << 401 << "" << false;
}

void TestCamImport::wizardFinish()
{
    QFETCH(bool, rbVerDiff);
    QFETCH(int, error);
    QFETCH(QString, textKey);
    QFETCH(bool, closes);
    QVERIFY(InstallFiles(SiteFile(), rbVerDiff));
    ImportWizard wizard;
    QVERIFY(wizard.Loaded());
    QVERIFY(wizard.OnCameras());
    QCOMPARE(ParamsOf(Requests(kImportApi, "ArchiveCamEnum").last()),
             (QJsonObject{{"shareName", "public"}, {"archiveName", "Site"}, {"serverId", 0}}));
    CamImportTable* table = wizard.window->GetCamPage()->GetTable();
    QCOMPARE(table->GetModel()->rowCount(), 2);
    // Nothing chosen: a message and no request.
    wizard.window->SlotFinish();
    QVERIFY(OpenBox());
    QVERIFY(Requests(kImportApi, "Save").isEmpty());
    // The "nothing chosen" box has to go, or the wait for OpenBox after the real save would be met
    // by this old one.
    cleanup();
    // Source row 1 is Dock, so the request below must hold that camera alone.
    table->GetModel()->item(1, 0)->setData(true, CamImportTable::kValueRole);
    if (error)
        QVERIFY(ScriptError(kImportApi, QStringLiteral("Save"), error));
    QSignalSpy done(wizard.window.data(), &CamImportWizard::SigImportDone);
    wizard.window->SlotFinish();
    QVERIFY(WaitFor([&] { return Requests(kImportApi, "Save").size() == 1 && OpenBox(); }));
    const QJsonObject body = ParamsOf(Requests(kImportApi, "Save").last());
    QCOMPARE(body["camServerId"].toInt(), 0);
    QCOMPARE(body["shareName"].toString(), QStringLiteral("public"));
    QCOMPARE(body["archiveName"].toString(), QStringLiteral("Site"));
    QCOMPARE(body["actFromHost"].toBool(), false);
    const QJsonArray sent = body["camlist"].toArray();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].toObject()["name"].toString(), QStringLiteral("Dock"));
    QCOMPARE(sent[0].toObject()["checked"].toBool(), true);
    // Signalled before the message is answered, and only for a save that was taken.
    QCOMPARE(done.size(), error ? 0 : 1);
    if (!textKey.isEmpty())
        QVERIFY2(OpenBox()->GetTextLabel()->text().contains(GetTextByKey(textKey)),
                 qPrintable(OpenBox()->GetTextLabel()->text()));
    OpenBox()->GetButton(MSG_BTN_OK)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Either form of closing counts: the window deleted, or merely hidden.
    QCOMPARE(wizard.window.isNull() || !wizard.window->isVisible(), closes);
}

// What the export wizard saves, the import wizard lists and sends back.
void TestCamImport::exportedFileIsImported()
{
    QVERIFY(InstallFiles(QJsonObject()));
    {
        QPointer<CamExportWizard> exporter = new CamExportWizard;
        exporter->show();
        // Two destinations, one for each installed share, show that the exporter's folder list has
        // arrived.
        QVERIFY(WaitFor(
            [&] { return !exporter->IsMasked() && exporter->GetFolderPage()->GetDestination()->count() == 2; }));
        exporter->GetFolderPage()->GetNameEdit()->setText(QStringLiteral("Round trip"));
        exporter->SlotNext();
        QVERIFY(WaitFor([&] { return exporter->CurrentPage() == exporter->GetCamPage(); }));
        SrcItemInfo cam(QStringLiteral("Cam 0-0002"));
        cam.id = 9;
        cam.ownerHbId = 0;
        exporter->GetCamPage()->GetPicker()->SetSelectedCams({cam});
        exporter->SlotFinish();
        // The exporter deletes itself once it has finished, so a null pointer marks the end of the
        // save.
        QVERIFY(WaitFor([&] { return exporter.isNull(); }));
    }
    cleanup();
    // The server is not reset in between: the file just saved has to be there for the import
    // wizard to list.
    ImportWizard wizard;
    QVERIFY(wizard.Loaded());
    QCOMPARE(wizard.window->GetArchivePage()->GetArchive()->itemText(0), QStringLiteral("Round trip"));
    QVERIFY(wizard.OnCameras());
    CamImportTable* table = wizard.window->GetCamPage()->GetTable();
    QCOMPARE(table->GetModel()->rowCount(), 1);
    table->GetModel()->item(0, 0)->setData(true, CamImportTable::kValueRole);
    wizard.window->SlotFinish();
    QVERIFY(WaitFor([&] { return Requests(kImportApi, "Save").size() == 1; }));
    const QJsonArray sent = ParamsOf(Requests(kImportApi, "Save").last())["camlist"].toArray();
    QCOMPARE(sent.size(), 1);
    // The id given to the picker has come through export, file, table and import unchanged.
    QCOMPARE(sent[0].toObject()["id"].toInt(), 9);
}

// The class is local to this source file, so this function is how a runner gets an instance. The
// caller owns the returned object.
QObject* NewCamImportTest()
{
    return new TestCamImport;
}

#include "TestCamImport.moc"
