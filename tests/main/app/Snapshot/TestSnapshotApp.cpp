/*
 * Drives the snapshot app's list, editor and settings page against a test server that records the
 * requests it gets. The usual test adds a store fixture, opens the app, waits until the rows are
 * in and the mask is off, then calls slots directly and checks both the widgets and the recorded
 * requests. Fixture, rights and stored settings have to be in place before OpenApp, because
 * opening starts the loads and picks the first tab. The server object, the user's rights and the
 * SnapshotSetting singleton outlive a test, so init sets them back and cleanup removes the
 * windows.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/DisplayText.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Tools/AppSignaler.h"
#include "main/app/Snapshot/SnapshotAdvancedWidget.h"
#include "main/app/Snapshot/SnapshotAppWidget.h"
#include "main/app/Snapshot/SnapshotEditorWidget.h"
#include "main/app/Snapshot/SnapshotListWidget.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"
#include "main/app/Snapshot/SnapshotSetting.h"
#include "main/app/Snapshot/SnapshotShortcutDelegates.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
// The smallest record the tests need. It has no picture or dimensions; a test that depends on them
// adds imageData, width and height itself.
QJsonObject Snap(int id, const QString& cam, int created, bool locked = false)
{
    return QJsonObject{{"id", id}, {"camName", cam}, {"createdTm", created}, {"locked", locked}};
}

QJsonObject Store(const QJsonArray& snaps, const QJsonObject& extra = {})
{
    QJsonObject entry{{"api", "ULVO.Tarnwatch.SnapShot"},
                      {"handler", "snapshot_store"},
                      {"snapshots", snaps},
                      {"setting", QJsonObject{{"storagePath", "/volume1/snap"}}}};
    // Extra keys replace those of the same name as a whole, without merging: an extra "setting"
    // drops the default storagePath too. The key "fail" lists the methods the server is to refuse.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        entry[it.key()] = it.value();
    return entry;
}

void SetRights(int userPriv, qint64 refused)
{
    // The second value is a bit mask of refused rights, so 0 refuses nothing and 1 <<
    // kSnapshotPrivDownload refuses downloading.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", userPriv}, {"inaAdvancedPriv", refused}});
}

QList<UlvoMsgWidget*> MessageBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    // allWidgets also returns hidden widgets. The visibility check leaves out boxes that were
    // closed but not yet deleted, so a test can close one and then wait for the next.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                boxes.append(box);
    return boxes;
}

QJsonObject LastParams(UlvoTestServer& server, const QString& method)
{
    const QJsonArray calls = server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), method);
    // With no call on record the result is an empty object, whose fields read as 0 or an empty
    // string. A test that expects such a value needs another check that the call was made.
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

QString ColourJpegBase64(QColor colour, int w, int h)
{
    // JPEG is lossy, so the tests compare sizes, or pixels before and after an edit, and not exact
    // colours.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    // A sharp stripe, so that a blur visibly changes pixels.
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w / 2 + 4; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return QString::fromLatin1(bytes.toBase64());
}

// Deletes the editor when a test ends early, as a failed QVERIFY returns at once. The QPointer
// turns null if the editor was deleted before that, and deleting null does nothing. The arrow
// operator then gives null as well, so a test checks ptr where the editor may be missing or gone.
struct EditorGuard
{
    explicit EditorGuard(SnapshotEditorWidget* editor) : ptr(editor) {}
    ~EditorGuard() { delete ptr.data(); }
    SnapshotEditorWidget* operator->() const { return ptr.data(); }
    QPointer<SnapshotEditorWidget> ptr;
};
} // namespace

class TestSnapshotApp : public QObject
{
    Q_OBJECT
private slots:
    void shortcutOpensItsSnapshot_data();
    void shortcutOpensItsSnapshot();
    void initTestCase();
    void init();
    void cleanup();
    void listLoadsRowsThenSortKey();
    void rowsCutACameraNameOfMegabytes();
    void lockedSelectionMenu();
    void lockSelectedSendsObjList();
    void failedCommandShowsError();
    void downloadNeedsOneItem();
    void pushUpdates_data();
    void pushUpdates();
    void appOpensOnAdvancedWithoutStorage_data();
    void appOpensOnAdvancedWithoutStorage();
    void editorBlurSaveAndDelete();
    void editorFailedSaveKeepsEdits();
    void editorStepsThroughList();
    void editorClosesOnEscape();
    void editorIgnoresOtherServer();
    void editorLocalFolderReadsPlainNamesOnly();
    void settingsDefaultsAndNoChange();
    void settingsFailedSaveKeepsClientValues();
    void settingsUnreadableSavesNothing_data();
    void settingsUnreadableSavesNothing();
    void shortcutLaunchChecksTheSnapshot_data();
    void shortcutLaunchChecksTheSnapshot();

private:
    SnapshotAppWidget* OpenApp();
    SnapshotEditorWidget* OpenEditorOn(int row);
    UlvoTestServer Server;
    // Made anew for each test by init; cleanup passes it on when the app windows are closed.
    std::unique_ptr<TestDesktopHost> Host;
    // A QPointer, so that cleanup can delete the app even if a test has already closed and
    // destroyed it.
    QPointer<SnapshotAppWidget> App;
};

void TestSnapshotApp::initTestCase()
{
    // One login serves the whole run. Later tests just reset the server, so this has to succeed
    // before any of them starts.
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("snapshot-session")), Server.ErrorText());
    SnapshotEditorWidget::SetSnapshotFolder(QString());
}

void TestSnapshotApp::init()
{
    // Drops what the last test left on the server, so that request counts start afresh. Tests that
    // compare with an absolute count, such as one ChkSnapshotValid call, depend on it.
    QVERIFY(Server.Reset());
    Host.reset(new TestDesktopHost);
    SetRights(1, 0);
    // The settings object is shared by the whole process. Without these two lines a test that
    // changes the storage path or the sort would decide the start tab or the sort key of the next
    // one.
    SnapshotSetting::Instance()->SetStoragePath(QStringLiteral("/volume1/snap"));
    SnapshotSetting::Instance()->SetSortInfo(0);
}

void TestSnapshotApp::cleanup()
{
    // Editors are windows of their own and may still be open after a failed test, so they are
    // removed before the app whose list they were opened from.
    for (SnapshotEditorWidget* editor : OpenSnapshotEditors())
        delete editor;
    delete App;
    AppWindowTest::CloseAppWindows(Host);
}

SnapshotAppWidget* TestSnapshotApp::OpenApp()
{
    // Stored in the member first, so that cleanup finds the app even if the calling test fails on
    // its next line. The empty object means a launch without parameters.
    App = new SnapshotAppWidget(Json::Value(Json::objectValue));
    // The fixed size matters to the layout checks, which expect a page wider than 600 and higher
    // than 300.
    App->resize(1000, 600);
    App->show();
    App->Activate();
    return App;
}

SnapshotEditorWidget* TestSnapshotApp::OpenEditorOn(int row)
{
    SnapshotListWidget* list = App->GetListPage();
    // Needs an open app and a loaded row, since the index is taken from the list's model. The
    // newest editor is taken to be the last in the list of open ones; null means that none opened.
    list->SlotEditor(list->GetModel()->index(row, 0));
    const QList<SnapshotEditorWidget*> editors = OpenSnapshotEditors();
    return editors.isEmpty() ? nullptr : editors.last();
}

void TestSnapshotApp::listLoadsRowsThenSortKey()
{
    QVERIFY(Server.AddFixture(Store({Snap(1, "Gate", 1709280000), Snap(2, "Yard", 1709283600, true)})));
    // Picks the other sort before the app opens. The last List request has to carry it as
    // "video_time,asc".
    SnapshotSetting::Instance()->SetSortInfo(1);
    SnapshotListWidget* list = OpenApp()->GetListPage();
    // Attached before the rows are waited for, so that a breach of the model rules during loading
    // ends the run at once.
    QAbstractItemModelTester tester(list->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    const QModelIndex first = list->GetModel()->index(0, 0);
    QCOMPARE(first.data(SNAPSHOT_ROLE_ID).toInt(), 1);
    QCOMPARE(first.data(SNAPSHOT_ROLE_CAM_NAME).toString(), QStringLiteral("Gate"));
    // The record has no width or height, so the size text is expected with both placeholders
    // unfilled.
    QCOMPARE(first.data(SNAPSHOT_ROLE_SIZE_FORMAT).toString(), QStringLiteral("%1x%2"));
    // The picture is decoded on the pool once the row is in the list.
    QTRY_VERIFY_WITH_TIMEOUT(!first.data(Qt::DecorationRole).value<QPixmap>().isNull(), 20000);
    QVERIFY(first.data(SNAPSHOT_ROLE_DOWNLOAD_NAME).toString().startsWith(QStringLiteral("Gate-")));
    QCOMPARE(list->GetModel()->index(1, 0).data(SNAPSHOT_ROLE_LOCKED).toBool(), true);
    // The first load goes out without a sort key; it learns it and asks again with it.
    const QJsonArray calls = Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("List"));
    // The count is checked first because the lines after it read the first call, and a single
    // request would mean that the second load never went out.
    QVERIFY(calls.size() >= 2);
    QVERIFY(!calls.first().toObject()["params"].toObject().contains("sortInfo"));
    QTRY_COMPARE_WITH_TIMEOUT(LastParams(Server, QStringLiteral("List"))["sortInfo"].toString(),
                              QStringLiteral("video_time,asc"), 20000);
    QCOMPARE(LastParams(Server, QStringLiteral("List"))["limit"].toInt(), 50);
}

// The list's rows and thumbnails and the editor's title show the name a snapshot's record
// gives its camera, measured at every paint: each keeps what it can show of it.
void TestSnapshotApp::rowsCutACameraNameOfMegabytes()
{
    // Five characters times 200000 make a name of one million characters.
    const QString huge = QStringLiteral("Gate ").repeated(200000);
    Json::Value record(Json::objectValue);
    record["id"] = 5;
    record["camName"] = huge.toStdString();
    record["createdTm"] = 1709280000;
    // A bare item is enough here: no app or server takes part, just the function that fills a row
    // from a record.
    QStandardItem row;
    FillSnapshotItem(&row, record, false, 0);
    // The ellipsis takes the place of the last character, so the cut name is exactly
    // kDisplayNameChars long.
    const QString cut = huge.left(kDisplayNameChars - 1) + QChar(0x2026);
    QCOMPARE(row.data(SNAPSHOT_ROLE_CAM_NAME).toString(), cut);
    // The editor reads a record it was sent by the same rule.
    QCOMPARE(SnapshotCameraName(record), cut);
}

void TestSnapshotApp::lockedSelectionMenu()
{
    QVERIFY(Server.AddFixture(Store({Snap(1, "Gate", 1709280000, true), Snap(2, "Yard", 1709283600)})));
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    list->GetListView()->selectionModel()->select(list->GetModel()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // Called by hand so that the buttons match the selection now. With the locked row alone, entry
    // 0 and entry 1, which sends Lock, are off, while entry 2, which sends Unlock, is on.
    list->SlotSelected();
    QVERIFY(!list->GetCmdEntry(0)->isEnabled());
    QVERIFY(!list->GetCmdEntry(1)->isEnabled());
    QVERIFY(list->GetCmdEntry(2)->isEnabled());
    // Select without Clear adds the second row. One unlocked row among the two is enough to turn
    // entry 0 on, while Download goes off because more than one row is selected.
    list->GetListView()->selectionModel()->select(list->GetModel()->index(1, 0), QItemSelectionModel::Select);
    list->SlotSelected();
    QVERIFY(list->GetCmdEntry(0)->isEnabled());
    QVERIFY(!list->GetDownloadButton()->isEnabled());
}

void TestSnapshotApp::lockSelectedSendsObjList()
{
    QVERIFY(Server.AddFixture(Store({Snap(4, "Gate", 1709280000), Snap(9, "Yard", 1709283600)})));
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    // The spy has to exist before the command is sent, or the signal could pass unseen.
    QSignalSpy announced(AppSignaler::Instance(), &AppSignaler::SigSnapshotChanged);
    list->GetListView()->selectionModel()->select(list->GetModel()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    list->SlotCmdSelected(1);
    QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 1, 20000);
    // Comparing the compact text also fixes the types and the absence of further keys. The id is a
    // string of server id and snapshot id: "0:9" is snapshot 9 on server 0. Record ids use an
    // underscore instead, as in "0_9".
    QCOMPARE(
        QJsonDocument(LastParams(Server, QStringLiteral("Lock"))["objList"].toArray()).toJson(QJsonDocument::Compact),
        QByteArray(R"([{"id":"0:9"}])"));
    QCOMPARE(announced.first().at(0).value<SLW_CMD>(), SLW_CMD_LOCK);
    // The row count is part of the condition because a reload may empty the list for a moment, and
    // an index into an empty model would give no lock state.
    QTRY_VERIFY_WITH_TIMEOUT(
        list->GetModel()->rowCount() == 2 && list->GetModel()->index(1, 0).data(SNAPSHOT_ROLE_LOCKED).toBool(), 20000);
}

void TestSnapshotApp::failedCommandShowsError()
{
    // The server refuses Unlock but still answers List, so the list loads as usual and just the
    // command fails.
    QVERIFY(Server.AddFixture(Store({Snap(4, "Gate", 1709280000)}, QJsonObject{{"fail", QJsonArray{"Unlock"}}})));
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    list->GetListView()->selectionModel()->select(list->GetModel()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    list->SlotCmdSelected(2);
    QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxes().isEmpty(), 20000);
    // The mask must come off after a failure too, or the app would stay blocked behind the
    // message. The row stays in the list.
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    QCOMPARE(list->GetModel()->rowCount(), 1);
}

void TestSnapshotApp::downloadNeedsOneItem()
{
    QVERIFY(Server.AddFixture(Store({Snap(1, "Gate", 1709280000), Snap(2, "Yard", 1709283600)})));
    // Refused before the app opens. A single row is selected below, so the number of rows can't be
    // what disables Download, and Edit has to stay on because its own right isn't refused.
    SetRights(1, qint64(1) << kSnapshotPrivDownload);
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    list->GetListView()->selectionModel()->select(list->GetModel()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    list->SlotSelected();
    QVERIFY(!list->GetDownloadButton()->isEnabled());
    QVERIFY(list->GetEditButton()->isEnabled());
}

void TestSnapshotApp::pushUpdates_data()
{
    QTest::addColumn<QString>("reply");
    // Tells whether the push should make the list send another List request.
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<bool>("firstLocked");
    // The end shared by all replies. Its counts say 2 records, the same number as the list already
    // holds, so a difference in totals doesn't give the list a reason to reload.
    const QString tail =
        QStringLiteral(R"("recCntData":{"recCnt":{"date":{"-1":2}},"total":2},"timestamp":"1","total":2)");
    // The update time of 2000000000 is later than the fixture's times, so the push counts as news.
    // The last row of the table uses 1, and there the lock has to be ignored.
    QTest::newRow("known record changes in place")
        << QStringLiteral(R"({"auInfo":{"timestamp":1,"deleteByRecordId":{"data":[]}},"sortInfo":"snapshot_time,asc",
            "data":[{"id":1,"recordId":"0_1","update_time":2000000000,"locked":true,"modifiedCnt":0}],%1})")
               .arg(tail)
        << false << true;
    // Record 7 isn't among the loaded 1 and 2, so there is no row to change in place and the list
    // has to load again.
    QTest::newRow("new record of the shown entry reloads")
        << QStringLiteral(R"({"auInfo":{"timestamp":1,"deleteByRecordId":{"data":[]}},"sortInfo":"snapshot_time,asc",
            "data":[{"id":7,"recordId":"0_7","update_time":2000000000,"createdTm":5}],%1})")
               .arg(tail)
        << true << false;
    QTest::newRow("deleted records reload")
        << QStringLiteral(
               R"({"auInfo":{"timestamp":1,"deleteByRecordId":{"data":["0_2"]}},"sortInfo":"snapshot_time,asc",
            "data":[],%1})")
               .arg(tail)
        << true << false;
    // The list is sorted by sort 0, set in init, which gives "snapshot_time,asc". A reply under
    // "video_time,asc" describes another order, so it forces a reload although it has no records.
    QTest::newRow("another sort key reloads")
        << QStringLiteral(R"({"auInfo":{"timestamp":1,"deleteByRecordId":{"data":[]}},"sortInfo":"video_time,asc",
            "data":[],%1})")
               .arg(tail)
        << true << false;
    QTest::newRow("an old stamp changes nothing")
        << QStringLiteral(R"({"auInfo":{"timestamp":1,"deleteByRecordId":{"data":[]}},"sortInfo":"snapshot_time,asc",
            "data":[{"id":1,"recordId":"0_1","update_time":1,"locked":true}],%1})")
               .arg(tail)
        << false << false;
}

void TestSnapshotApp::pushUpdates()
{
    QFETCH(QString, reply);
    QFETCH(bool, refresh);
    QFETCH(bool, firstLocked);
    QVERIFY(Server.AddFixture(Store({Snap(1, "Gate", 1709280000), Snap(2, "Yard", 1709283600)})));
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    // The rows can be in while another load is still running. Its request would be taken for a
    // refresh, so the loading flags have to be 0 as well.
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked() && list->GetLoadingFlags() == 0, 20000);
    // Gives late requests of the opening time to arrive before the starting count is taken.
    QTest::qWait(300);
    const int lists = Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("List")).size();
    Json::Value parsed;
    // Parse returns 0 on success, so a mistake in the reply text shows up here and not as a wrong
    // result later.
    QCOMPARE(Parse(reply.toStdString(), parsed, false), 0);
    list->UpdateRecord(parsed);
    // Read straight after the push, with no event loop in between, so a lock seen here was set in
    // place and didn't come from a reload.
    QCOMPARE(list->GetModel()->index(0, 0).data(SNAPSHOT_ROLE_LOCKED).toBool(), firstLocked);
    // The test asks for more requests than before, not exactly one more, since a reload may take
    // several.
    if (refresh)
        QTRY_VERIFY_WITH_TIMEOUT(
            Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("List")).size() > lists, 20000);
    else {
        // That nothing is sent can't be waited for as a condition, so the test gives a stray
        // request 300 ms to show up and then compares the count.
        QTest::qWait(300);
        QCOMPARE(Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("List")).size(), lists);
    }
}

void TestSnapshotApp::appOpensOnAdvancedWithoutStorage_data()
{
    QTest::addColumn<int>("userPriv");
    QTest::addColumn<QString>("storage");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("advancedEnabled");
    QTest::newRow("admin without storage") << 1 << "" << 1 << true;
    QTest::newRow("admin with storage") << 1 << "/volume1/snap" << 0 << true;
    // Without the right to the settings the app has to stay on the list, even though storage is
    // missing, and the settings tab is off.
    QTest::newRow("viewer without storage") << 4 << "" << 0 << false;
}

void TestSnapshotApp::appOpensOnAdvancedWithoutStorage()
{
    QFETCH(int, userPriv);
    QFETCH(QString, storage);
    QFETCH(int, tab);
    QFETCH(bool, advancedEnabled);
    QVERIFY(Server.AddFixture(Store({})));
    SetRights(userPriv, 0);
    // Overrides the path from init before the app opens, because the start tab depends on it.
    SnapshotSetting::Instance()->SetStoragePath(storage);
    OpenApp();
    QCOMPARE(App->GetTabWidget()->currentIndex(), tab);
    QCOMPARE(App->GetTabWidget()->isTabEnabled(1), advancedEnabled);
    QCOMPARE(App->GetHelpPage().contains(tab == 0 ? "snapshot_list.html" : "snapshot_advanced.html"), true);
    if (tab == 1) {
        // Opened on the settings: they fill the page, not a strip at its corner, without a
        // resize of the window.
        SnapshotAdvancedWidget* page = App->GetAdvancedPage();
        // The page is built when first shown, so its panel can't be asked for before IsBuilt is
        // true.
        QTRY_VERIFY_WITH_TIMEOUT(page->IsBuilt() && !App->IsMasked(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(page->GetPanel()->geometry(), page->rect(), 5000);
        QVERIFY(page->GetPanel()->isVisible());
        QVERIFY(page->width() > 600 && page->height() > 300);
    }
}

void TestSnapshotApp::editorBlurSaveAndDelete()
{
    const QString picture = ColourJpegBase64(QColor(20, 40, 200), 320, 240);
    QJsonObject first = Snap(1, "Gate", 1709280000);
    first["imageData"] = picture;
    first["width"] = 320;
    first["height"] = 240;
    QVERIFY(Server.AddFixture(Store({first, Snap(2, "Yard", 1709283600)})));
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    EditorGuard editor(OpenEditorOn(0));
    QVERIFY(editor.ptr);
    editor->resize(800, 600);
    // The picture and the mask finish separately. Edits need both: an image to work on and an
    // editor that is free again.
    QTRY_VERIFY_WITH_TIMEOUT(!editor->GetWorkingImage().isNull() && !editor->IsMasked(), 20000);
    QCOMPARE(editor->GetWorkingImage().size(), QSize(320, 240));
    QVERIFY(editor->GetButton(QStringLiteral("BtnDelete"))->isEnabled());
    QVERIFY(!editor->GetButton(QStringLiteral("BtnSave"))->isEnabled());

    // A click with a tool changes nothing; a drag over the stripe blurs it.
    editor->SlotBlur();
    // The bounds are read after the resize and the load, since both can affect where the picture
    // lies.
    const QRect bounds = editor->GetImageBounds();
    // A region of one pixel is what a click without a drag amounts to. It must leave the flags at
    // 0, or a click would count as an edit.
    editor->ApplyRegion(QRect(bounds.topLeft(), QSize(1, 1)));
    QCOMPARE(editor->GetEditFlags(), 0);
    // Column 161 lies in the white stripe, which covers columns 160 to 163 of a picture 320 wide.
    // A blur mixes in the blue around it there; in the even area the pixel might not change at
    // all.
    const QRgb before = editor->GetWorkingImage().pixel(161, 120);
    editor->ApplyRegion(bounds);
    QVERIFY(editor->HasPendingEdits());
    QVERIFY(editor->GetWorkingImage().pixel(161, 120) != before);
    // Accepts an editor that has Save on already, or one whose only edit flag is the region edit.
    QVERIFY(editor->GetButton(QStringLiteral("BtnSave"))->isEnabled() ||
            editor->GetEditFlags() == SnapshotEditorWidget::EDIT_REGION);

    editor->SlotSave();
    // The pending edits clear once the save has gone through, so the Edit request is on record
    // when it is read below.
    QTRY_VERIFY_WITH_TIMEOUT(!editor->HasPendingEdits(), 20000);
    const QJsonObject edit = LastParams(Server, QStringLiteral("Edit"));
    QCOMPARE(edit["id"].toInt(), 1);
    QCOMPARE(edit["createCopy"].toBool(), false);
    const QByteArray sent = QByteArray::fromBase64(edit["imageData"].toString().toLatin1());
    // byteSize counts the decoded JPEG, not the base64 text, which is about a third longer: 3000
    // bytes become 4000 characters.
    QCOMPARE(edit["byteSize"].toInt(), sent.size());
    QImage decoded;
    QVERIFY(decoded.loadFromData(sent, "JPG"));
    QCOMPARE(decoded.size(), QSize(320, 240));

    // Delete moves on to the next snapshot; closing asks the list to reload with delete.
    QSignalSpy reload(editor.ptr.data(), &SnapshotEditorWidget::SigReLoad);
    // Skips the question to the user. The shown snapshot is the first, so the editor has to move
    // on to id 2 without a click.
    editor->SlotConfirmDelete();
    QTRY_COMPARE_WITH_TIMEOUT(editor->GetCurrentId(), 2, 20000);
    QCOMPARE(LastParams(Server, QStringLiteral("Delete"))["objList"].toArray().first().toObject()["id"].toString(),
             QStringLiteral("0:1"));
    editor->SlotClose();
    // One signal for the whole session, with true because something was deleted, and not one
    // signal per change.
    QCOMPARE(reload.count(), 1);
    QCOMPARE(reload.first().at(0).toBool(), true);
}

void TestSnapshotApp::editorFailedSaveKeepsEdits()
{
    QJsonObject first = Snap(1, "Gate", 1709280000);
    first["imageData"] = ColourJpegBase64(QColor(200, 40, 20), 160, 120);
    QVERIFY(Server.AddFixture(Store({first}, QJsonObject{{"fail", QJsonArray{"Edit"}}})));
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    EditorGuard editor(OpenEditorOn(0));
    QVERIFY(editor.ptr);
    QTRY_VERIFY_WITH_TIMEOUT(!editor->GetWorkingImage().isNull() && !editor->IsMasked(), 20000);
    editor->SlotRotateRight();
    // A quarter turn swaps the sides of the 160 by 120 picture, so the size alone proves the edit.
    QCOMPARE(editor->GetWorkingImage().size(), QSize(120, 160));
    editor->SlotSave();
    QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxes().isEmpty(), 20000);
    // After the refusal the snapshot, the turned picture and the Save button all have to remain,
    // so that the user can try again.
    QCOMPARE(editor->GetCurrentId(), 1);
    QVERIFY(editor->IsIdValid());
    QVERIFY(editor->HasPendingEdits());
    QVERIFY(editor->GetButton(QStringLiteral("BtnSave"))->isEnabled());
    // The saved image still has the old sides: it may follow the working image only after the
    // server has accepted the save.
    QCOMPARE(editor->GetSavedImage().size(), QSize(160, 120));
}

void TestSnapshotApp::editorStepsThroughList()
{
    QJsonArray snaps;
    // The times rise by a minute per snapshot, so ids 1 to 5 are also in sort order and the steps
    // below can be told by id.
    for (int i = 1; i <= 5; ++i)
        snaps.append(Snap(i, QStringLiteral("Cam%1").arg(i), 1709280000 + i * 60));
    QVERIFY(Server.AddFixture(Store(snaps)));
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 5, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    EditorGuard editor(OpenEditorOn(0));
    QVERIFY(editor.ptr);
    // The editor fetches its neighbours with a List request of its own. Next and Previous depend
    // on this buffer, so all five ids have to be in before stepping.
    QTRY_VERIFY_WITH_TIMEOUT(editor->GetNavBuffer().ids.size() == 5 && !editor->IsMasked(), 20000);
    QJsonObject nav;
    for (const QJsonValue& call : Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("List")))
        if (call.toObject()["params"].toObject().contains("anchorId"))
            nav = call.toObject()["params"].toObject();
    QCOMPARE(nav["loadMethod"].toInt(), 3);
    QCOMPARE(nav["imgSize"].toInt(), 0);
    QCOMPARE(nav["limit"].toInt(), 21);
    // The anchor is the id of the snapshot opened from row 0. It is the first in order, hence
    // Previous is off below.
    QCOMPARE(nav["anchorId"].toInt(), 1);
    QVERIFY(!editor->GetButton(QStringLiteral("BtnPrevious"))->isEnabled());
    QVERIFY(editor->GetButton(QStringLiteral("BtnNext"))->isEnabled());
    // Four steps lead from id 1 to id 5. The wait in the loop lets each load finish before the
    // next step is asked for.
    for (int i = 0; i < 4; ++i) {
        editor->SlotNext();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsMasked(), 20000);
    }
    QCOMPARE(editor->GetCurrentId(), 5);
    // The id changes at once, but the name comes with the loaded record and may arrive later, so
    // it is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(editor->GetCameraName(), QStringLiteral("Cam5"), 20000);
    QVERIFY(!editor->GetButton(QStringLiteral("BtnNext"))->isEnabled());
    QVERIFY(editor->GetButton(QStringLiteral("BtnPrevious"))->isEnabled());
    // A lock of the shown snapshot from the list disables Delete at once.
    Json::Value lock(Json::objectValue);
    lock["objList"] = MakeSnapshotObjList(0, {5});
    // The update has to name the server of the shown snapshot. The same command with another hbId
    // would be ignored.
    lock["hbId"] = 0;
    editor->SlotUpdate(SLW_CMD_LOCK, lock);
    QVERIFY(!editor->GetButton(QStringLiteral("BtnDelete"))->isEnabled());
    // A delete of the shown snapshot moves to the previous one.
    Json::Value del(Json::objectValue);
    // Snapshot 5 is the last one, so there is no next to move to and the editor falls back to 4.
    // Deleting the first one in the blur test moves forward instead.
    del["objList"] = MakeSnapshotObjList(0, {5});
    del["hbId"] = 0;
    editor->SlotUpdate(SLW_CMD_DELETE, del);
    QCOMPARE(editor->GetCurrentId(), 4);
}

// The editor's tools are picture buttons, none of them a Cancel: Escape closes it as its
// header does, and leaves the app open.
void TestSnapshotApp::editorClosesOnEscape()
{
    QVERIFY(Server.AddFixture(Store({Snap(1, QStringLiteral("Cam1"), 1709280060)})));
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    EditorGuard editor(OpenEditorOn(0));
    QVERIFY(editor.ptr);
    QTRY_VERIFY_WITH_TIMEOUT(!editor->IsMasked(), 20000);
    // A focus widget exists only inside the active window. Without this line focusWidget could be
    // null and the key press would have no target.
    QApplication::setActiveWindow(editor->window());
    editor->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Closing may hide the editor or delete it. The pointer is tested first, so that a deleted
    // editor isn't asked whether it is visible.
    QTRY_VERIFY_WITH_TIMEOUT(!editor.ptr || !editor->isVisible(), 5000);
    QVERIFY(App && App->isVisible());
}

void TestSnapshotApp::editorIgnoresOtherServer()
{
    QVERIFY(Server.AddFixture(Store({Snap(1, "Gate", 1709280000), Snap(2, "Yard", 1709283600)})));
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    EditorGuard editor(OpenEditorOn(0));
    QTRY_VERIFY_WITH_TIMEOUT(editor->GetNavBuffer().ids.size() == 2 && !editor->IsMasked(), 20000);
    Json::Value other(Json::objectValue);
    // The editor shows a snapshot of server 0. A filtered delete on server 3 may hit the same ids
    // there and must leave this editor alone.
    other["hbId"] = 3;
    editor->SlotUpdate(SLW_CMD_DELETE_FILTERED, other);
    QCOMPARE(editor->GetCurrentId(), 1);
    QVERIFY(!editor->IsNoSnapshotShown());
    Json::Value own(Json::objectValue);
    own["hbId"] = 0;
    // A filtered delete names no ids, so the editor can't tell whether its snapshot survived. It
    // drops the whole view: the id becomes -1 and the hint takes the picture's place.
    editor->SlotUpdate(SLW_CMD_DELETE_FILTERED, own);
    QCOMPARE(editor->GetCurrentId(), -1);
    QVERIFY(editor->IsNoSnapshotShown());
    QCOMPARE(editor->GetHintText(), GetTextByKey(QStringLiteral("snapshot_no_snapshot_tip")));
}

void TestSnapshotApp::editorLocalFolderReadsPlainNamesOnly()
{
    QTemporaryDir dir;
    // The odd size of 40 by 30 marks the local copy, so the tests below can tell it from a picture
    // sent by the server.
    QImage local(40, 30, QImage::Format_RGB32);
    local.fill(Qt::green);
    QVERIFY(local.save(dir.filePath(QStringLiteral("Gate-local.jpg")), "JPG"));
    SnapshotEditorWidget::SetSnapshotFolder(dir.path());
    QVERIFY(Server.AddFixture(Store({Snap(1, "Gate", 1709280000)})));
    Json::Value params(Json::objectValue);
    params["SnapshotId"] = 1;
    // Opens the snapshot alone, without the neighbours for Next and Previous, so at most one List
    // request is expected.
    params["blNoNavigate"] = true;
    QStandardItemModel model;
    // The model takes over the item when it is appended. The pointer stays usable, and the
    // download name is changed through it further down.
    auto* item = new QStandardItem;
    item->setData(1, SNAPSHOT_ROLE_ID);
    item->setData(QStringLiteral("Gate-local.jpg"), SNAPSHOT_ROLE_DOWNLOAD_NAME);
    item->setData(QStringLiteral("Gate"), SNAPSHOT_ROLE_CAM_NAME);
    item->setData(1709280000u, SNAPSHOT_ROLE_CREATED_TM);
    item->setData(1709280000u, SNAPSHOT_ROLE_VIDEO_TM);
    model.appendRow(item);
    EditorGuard editor(OpenSnapshotEditor(nullptr, model.index(0, 0), params));
    QVERIFY(editor.ptr);
    // The local copy is decoded on the pool.
    QTRY_COMPARE_WITH_TIMEOUT(editor->GetWorkingImage().size(), QSize(40, 30), 20000);
    QCOMPARE(Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("List")).size() <= 1, true);
    // A name with a path never reads outside the folder: the image is fetched instead.
    item->setData(QStringLiteral("../Gate-local.jpg"), SNAPSHOT_ROLE_DOWNLOAD_NAME);
    params["SnapshotId"] = 2;
    EditorGuard second(OpenSnapshotEditor(nullptr, model.index(0, 0), params));
    QVERIFY(second.ptr);
    // The fetch has to end before the size is checked, because an image not yet loaded would pass
    // the comparison too early.
    QTRY_VERIFY_WITH_TIMEOUT(!second->IsMasked(), 20000);
    QVERIFY(second->GetWorkingImage().size() != QSize(40, 30));
    // The folder is set by a static call and outlives the editors, so it goes back to the value
    // from initTestCase before the next test.
    SnapshotEditorWidget::SetSnapshotFolder(QString());
}

void TestSnapshotApp::settingsDefaultsAndNoChange()
{
    // The volume reports 0 GB here, and the size field still has to offer 10 to 1024 and not an
    // empty range.
    QVERIFY(Server.AddFixture(Store({}, QJsonObject{{"volSpaceGB", 0}})));
    OpenApp();
    App->GetTabWidget()->setCurrentIndex(1);
    SnapshotAdvancedWidget* page = App->GetAdvancedPage();
    QTRY_VERIFY_WITH_TIMEOUT(page->IsBuilt() && !App->IsMasked(), 20000);
    // The default fixture's setting holds nothing but a storage path, so the 1000 and the 30
    // aren't taken from it.
    QTRY_COMPARE_WITH_TIMEOUT(page->GetValues().limitSizeInMB, 1000, 20000);
    QCOMPARE(page->GetValues().limitTimeInDate, 30);
    QCOMPARE(page->GetSizeField()->GetRange(), qMakePair(10, 1024));
    QCOMPARE(page->GetDaysField()->GetRange(), qMakePair(1, 1000));
    // Loaded: the load's "Loading..." is gone, and the settings fill the page built on its
    // first show, without waiting for a resize.
    UlvoStatusWidget* status = page->GetPanel()->GetBottomBar()->GetStatusWidget();
    // The status has to go away by itself; the page would otherwise look as if it were still
    // loading.
    QTRY_VERIFY_WITH_TIMEOUT(!status->IsStatusShown(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(page->GetPanel()->geometry(), page->rect(), 5000);
    QVERIFY(page->width() > 600 && page->height() > 300);
    // The sections and their labels keep the settings pages' margin from the window's edge.
    int labels = 0;
    for (UlvoFieldSet* section : page->findChildren<UlvoFieldSet*>()) {
        QVERIFY(section->mapTo(page, QPoint(0, 0)).x() >= ScrollAreaButtonPanel::kPageLeftMargin);
        for (QLabel* label : section->findChildren<QLabel*>()) {
            // Hidden or empty labels are left out, since their position says nothing about what
            // the user sees. The counter then proves that enough labels were checked and that the
            // loop didn't pass for lack of any.
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            ++labels;
            const int x = label->mapTo(page, QPoint(0, 0)).x();
            QVERIFY2(x >= ScrollAreaButtonPanel::kPageLeftMargin,
                     qPrintable(QStringLiteral("\"%1\" at x %2").arg(label->text()).arg(x)));
        }
    }
    QVERIFY(labels >= 4);
    // Counted before the first save. An untouched page must send nothing, so the number has to
    // stay the same.
    const int saves = Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("SaveSetting")).size();
    page->SlotSave();
    QCOMPARE(Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("SaveSetting")).size(), saves);
    // The size field out of range is refused before anything is sent.
    page->GetSizeCheck()->setChecked(true);
    // 5 is below the lower bound of 10. The check box is turned on first, so that the size limit
    // is in use and the field counts.
    page->GetSizeField()->setText(QStringLiteral("5"));
    page->SlotSave();
    QTest::qWait(200);
    QCOMPARE(Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("SaveSetting")).size(), saves);
    // 500 lies inside the range, so this save goes out: one request more than before.
    page->GetSizeField()->setText(QStringLiteral("500"));
    page->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("SaveSetting")).size(), saves + 1,
        20000);
    const QJsonObject body = LastParams(Server, QStringLiteral("SaveSetting"));
    QCOMPARE(body["limitSizeInMB"].toInt(), 500);
    QCOMPARE(body["limitTotalSize"].toBool(), true);
    QVERIFY(body["timestampPosition"].toInt() >= 0);
    // A save sends the full set of settings, also those the user didn't touch. The volume's space
    // comes from the server for information and must not be sent back.
    for (const char* key : {"addTimestamp", "timestampPosition", "limitTotalSize", "limitSizeInMB", "limitByTime",
                            "limitTimeInDate", "storagePath", "sortInfo", "namingRule"})
        QVERIFY2(body.contains(QLatin1String(key)), key);
    QVERIFY(!body.contains(QStringLiteral("volSpaceGB")));
}

void TestSnapshotApp::settingsFailedSaveKeepsClientValues()
{
    QVERIFY(Server.AddFixture(Store({}, QJsonObject{{"fail", QJsonArray{"SaveSetting"}}})));
    OpenApp();
    App->GetTabWidget()->setCurrentIndex(1);
    SnapshotAdvancedWidget* page = App->GetAdvancedPage();
    QTRY_VERIFY_WITH_TIMEOUT(page->IsBuilt() && !App->IsMasked(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(page->GetValues().limitSizeInMB, 1000, 20000);
    // A real change is needed here, because saving an untouched page sends no request that could
    // fail.
    page->GetSortBox()->setCurrentIndex(1);
    page->SlotSave();
    QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxes().isEmpty(), 20000);
    // Both the shared setting and the page's values keep sort 0. Had the new sort been taken over
    // before the answer, the list would follow a setting the server doesn't have.
    QCOMPARE(SnapshotSetting::Instance()->GetSortKey(), QStringLiteral("snapshot_time"));
    QCOMPARE(page->GetValues().sortInfo, 0);
}

void TestSnapshotApp::settingsUnreadableSavesNothing_data()
{
    QTest::addColumn<QJsonObject>("setting");
    // 4294967296 is two to the power of 32. Cut down to 32 bits it would read as 0, a
    // harmless-looking limit that the next save would write back to the server.
    QTest::newRow("size limit beyond int") << QJsonObject{{"limitSizeInMB", 4294967296.0}};
    QTest::newRow("share path a number") << QJsonObject{{"storagePath", 7}};
    QTest::newRow("size check as text") << QJsonObject{{"limitTotalSize", "yes"}};
}

void TestSnapshotApp::settingsUnreadableSavesNothing()
{
    QFETCH(QJsonObject, setting);
    // Replaces the whole setting object of the store, so the unreadable field is the only one in
    // it.
    QVERIFY(Server.AddFixture(Store({}, QJsonObject{{"setting", setting}})));
    OpenApp();
    App->GetTabWidget()->setCurrentIndex(1);
    SnapshotAdvancedWidget* page = App->GetAdvancedPage();
    QTRY_VERIFY_WITH_TIMEOUT(page->IsBuilt() && !App->IsMasked(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxes().isEmpty(), 20000);
    // The load's message has to be gone before the save is tried, or the next wait for a box would
    // be met by the old one.
    for (UlvoMsgWidget* box : MessageBoxes())
        box->close();
    QVERIFY(!page->IsLoaded());
    // Changes a field, so that the missing request can't be explained by a page without changes.
    // The cause has to be the failed load: the page is built, but not loaded.
    page->GetDaysCheck()->setChecked(true);
    page->SlotSave();
    QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxes().isEmpty(), 20000);
    QTest::qWait(200);
    QCOMPARE(Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("SaveSetting")).size(), 0);
}

// A snapshot's desktop shortcut names it by its record id: the server is asked about the
// snapshot id in it before the row is selected, and a missing one is said so.
void TestSnapshotApp::shortcutLaunchChecksTheSnapshot_data()
{
    QTest::addColumn<int>("snapId");
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing snapshot selected") << 2 << true;
    // Id 9 isn't in the fixture, which holds 1 and 2.
    QTest::newRow("missing snapshot refused") << 9 << false;
}

void TestSnapshotApp::shortcutLaunchChecksTheSnapshot()
{
    QFETCH(int, snapId);
    QFETCH(bool, exists);
    QVERIFY(Server.AddFixture(Store({Snap(1, "Gate", 1709280000), Snap(2, "Yard", 1709283600)})));
    SnapshotListWidget* list = OpenApp()->GetListPage();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!App->IsMasked(), 20000);
    const QString recordId = QStringLiteral("0_%1").arg(snapId);
    Json::Value shortcut(Json::objectValue);
    // The shortcut holds the record id, such as "0_2", while the request below has to carry the
    // bare snapshot id 2.
    shortcut["param"]["itemId"] = recordId.toStdString();
    shortcut["param"]["hbId"] = 0;
    App->HandleLaunchParam(shortcut);
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("ChkSnapshotValid")).size(), 1,
        20000);
    QCOMPARE(LastParams(Server, QStringLiteral("ChkSnapshotValid"))["snapId"].toInt(), snapId);
    UlvoListView* view = list->GetListView();
    if (exists) {
        // Selecting the row follows the server's answer, so it is waited for. The record id is
        // compared, which includes the server part.
        QTRY_COMPARE_WITH_TIMEOUT(view->currentIndex().data(SNAPSHOT_ROLE_RECORD_ID).toString(), recordId, 20000);
        QVERIFY(MessageBoxes().isEmpty());
        return;
    }
    // Exactly one box: the refusal must not be reported a second time by another part of the app.
    QTRY_COMPARE_WITH_TIMEOUT(MessageBoxes().size(), 1, 20000);
    QVERIFY(MessageBoxes().first()->GetTextLabel()->text().contains(GetText(1251)));
    QVERIFY(view->currentIndex().data(SNAPSHOT_ROLE_RECORD_ID).toString() != recordId);
    for (UlvoMsgWidget* box : MessageBoxes())
        box->close();
}

// The test class is known in this source alone, so the runner gets its object through this
// function, as a plain QObject without a parent.
QObject* NewTestSnapshotApp()
{
    return new TestSnapshotApp;
}

// The desktop hands a snapshot's stored shortcut back as it is; the editor opens on the
// snapshot and server the app wrote into it, alone.
void TestSnapshotApp::shortcutOpensItsSnapshot_data()
{
    QTest::addColumn<int>("hbId");
    QTest::newRow("logged-in server") << 0;
    // A second server id, because 0 could also come from a shortcut that lost the value.
    QTest::newRow("recording server") << 4;
}

void TestSnapshotApp::shortcutOpensItsSnapshot()
{
    QFETCH(int, hbId);
    QStandardItemModel model;
    auto* row = new QStandardItem;
    row->setData(31, SNAPSHOT_ROLE_ID);
    row->setData(QStringLiteral("Gate"), SNAPSHOT_ROLE_CAM_NAME);
    model.appendRow(row);
    Json::Value shortcut(Json::objectValue);
    // A round trip without app or server: one function writes the shortcut, the other reads the
    // editor's parameters back from it.
    SnapshotCreateDesktopShortcutDelegate::FillSnapshotShortcut(shortcut, model.index(0, 0), hbId);
    const Json::Value params = SnapshotEditorParamsOfShortcut(shortcut);
    QCOMPARE(GetJsonInt(params, "SnapshotId", 0), 31);
    // The fallback is -1 because 0 is a real server id. With 0 as fallback the first row would
    // pass even if the key were missing.
    QCOMPARE(GetJsonInt(params, "HbId", -1), hbId);
    QVERIFY(GetJsonBool(params, "blNoNavigate", false));
    // A record that is no object opens nothing in particular and does not fail.
    QCOMPARE(GetJsonInt(SnapshotEditorParamsOfShortcut(Json::Value(7)), "SnapshotId", -1), 0);
}

#include "TestSnapshotApp.moc"
