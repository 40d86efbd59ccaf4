// The camera window's remaining actions against the test server: the delete dialog's keep or
// remove choice, the batch progress box, the context menu, the items of windows installed
// through launchers, the stream path window and the camera shortcuts.
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/ListWindow/CamCreateDesktopShortcutDelegate.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/ListWindow/CamFilter.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Camera/ListWindow/RtspPathDisplayWindow.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoThumbnailDelegate.h"
#include "gui/Grid/UlvoThumbnailView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "main/app/Camera/List/CamBatchAddHelper.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoTextEdit.h"
#include "gui/Window/UlvoRadioMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonWriter.h"
#include "lib/Network/WebApiSend.h"
#include "../../../../lib/Network/NetworkTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
const QString kCameraApi = QStringLiteral("ULVO.Tarnwatch.Camera");

// Counts the requests the test server has received for one method of the camera API. Opening the
// window already asks for the list, so tests that watch for a reload note the count first and
// compare against it.
int Calls(const QString& method)
{
    return CameraTest::Requests(kCameraApi, method).size();
}

// Returns the match that follows skip earlier ones, or an invalid index if there are too few. With
// statuses 1, 10, 1 and skip 1, row 0 uses up the skip, row 1 fails the status test before skip is
// touched, and row 2 is returned. The index is a plain one, so look it up again after a reload.
QModelIndex FirstWithStatus(QStandardItemModel* model, int status, int skip = 0)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(CAM_ROLE_STATUS).toInt() == status && skip-- == 0)
            return model->index(row, 0);
    return QModelIndex();
}

// Replaces the selection in whichever view is showing. An empty list just clears it.
void Select(CamListWidget& window, const QList<QModelIndex>& rows)
{
    QItemSelectionModel* selection = window.CurrentView()->selectionModel();
    selection->clearSelection();
    for (const QModelIndex& index : rows)
        selection->select(index, QItemSelectionModel::Select);
    // NoUpdate moves the current row without altering the selection; the default flags of a click
    // would reduce several rows to one.
    if (!rows.isEmpty())
        selection->setCurrentIndex(rows.first(), QItemSelectionModel::NoUpdate);
    // The slot is called by hand so that buttons and menus are up to date when the helper returns.
    window.SlotSelected();
}

// Returns the first message box on screen, or null. Hidden boxes are passed over, as a closed one
// may still exist until its deferred delete.
UlvoMsgWidget* VisibleMsgBox()
{
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            if (box->isVisible())
                return box;
    return nullptr;
}

// The play button of a row: the thumbnail's centre, in the list (64 x 48 at 10, 10) or in
// the thumbnail view.
QPoint PlayButtonOf(CamListWidget& window, const QModelIndex& index)
{
    // The thumbnail view's delegate knows where it draws the picture, so the point is taken from
    // it and stays right if the cell layout changes.
    if (window.CurrentView() == window.GetThumbnailView()) {
        auto* delegate = static_cast<UlvoThumbnailDelegate*>(window.GetThumbnailView()->itemDelegate());
        return delegate->GetThumbnailRect(window.GetThumbnailView()->visualRect(index)).center();
    }
    // Half of 64 x 48 is 32 x 24, so the point lies 42 to the right of and 34 below the row's top
    // left corner. These numbers must follow the list's drawing.
    return window.GetListView()->visualRect(index).topLeft() + QPoint(10 + 32, 10 + 24);
}

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& at)
{
    // Qt wants both the button that caused the event and the buttons still down after it. A
    // release is caused by the left button but leaves none held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent delivers at once, so whatever the view does directly in its handler has happened
    // when this returns.
    QApplication::sendEvent(target, &event);
}

// A click or a double click as the window system delivers them: the pointer comes onto the
// button, then press and release, and for a double click a second press as a double-click
// event and its release.
void Gesture(CamListWidget& window, const QModelIndex& index, bool twice)
{
    // Item views take their mouse events through the viewport, and visualRect() is in the
    // viewport's coordinates too.
    QWidget* viewport = window.CurrentView()->viewport();
    const QPoint at = PlayButtonOf(window, index);
    SendMouse(viewport, QEvent::MouseMove, at);
    SendMouse(viewport, QEvent::MouseButtonPress, at);
    SendMouse(viewport, QEvent::MouseButtonRelease, at);
    // The first press and release have gone out by now, as in a real double click, so the view
    // can't yet know at that point whether a click or a double click is meant.
    if (twice) {
        SendMouse(viewport, QEvent::MouseButtonDblClick, at);
        SendMouse(viewport, QEvent::MouseButtonRelease, at);
    }
}

// Null means that no preview of this camera is open. Players are looked up by kind and type as
// well as by the id, which is passed as text.
PreviewPlayerWidget* PreviewOf(const QModelIndex& index)
{
    return FindPreviewPlayer(PreviewPlayerWidget::KIND_PREVIEW, QString::number(index.data(CAM_ROLE_ID).toInt()),
                             PreviewPlayerWidget::TYPE_CAMERA, 0, 0);
}

void CloseMsgBoxes()
{
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(widget) && widget->isVisible())
            widget->close();
}

// FastWriter puts the value on one line and ends it with a newline, which trimmed() takes off.
// Object members are written in key order, so two equal values give equal text.
QString CompactText(const Json::Value& value)
{
    return QString::fromStdString(Json::FastWriter().write(value)).trimmed();
}
} // namespace

class TestCamListActions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void deleteAsksToKeepOrRemoveRecordings_data();
    void deleteAsksToKeepOrRemoveRecordings();
    void batchProgressBoxClosesAfterTheProcess();
    void contextMenuMirrorsTheToolBar();
    void windowItemsFollowTheirLaunchers();
    void editExplainsOrRaisesTheOpenEditor();
    void hintLinksToTheAddWizard();
    void streamPathRowsByVideoType_data();
    void streamPathRowsByVideoType();
    void streamPathFailureClosesTheWindow();
    void shortcutDescription_data();
    void shortcutDescription();
    void recordingParamsOfMalformedRecord_data();
    void recordingParamsOfMalformedRecord();
    void shortcutLaunchChecksTheCamera_data();
    void shortcutLaunchChecksTheCamera();
    void locateCameraSwitchesCategoryAndSelects();
    void filterButtonOpensAndClosesThePanel();
    void thumbnailBandIsDrawnWhenOpened();
    void thumbnailGestureDoesOneThing_data();
    void thumbnailGestureDoesOneThing();

private:
    std::unique_ptr<CamListWidget> Open();
};

// Runs before each data row as well. After the reset, three control calls prepare the server, and
// an empty answer to any of them stops the test here and not later in a puzzling place.
void TestCamListActions::init()
{
    QVERIFY(CameraTest::Reset());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("global-stores"), QJsonObject()).isNull());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-list"), QJsonObject()).isNull());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-batch"), QJsonObject()).isNull());
    // A bit set in inaAdvancedPriv takes a right away, so 0 leaves every right in place. Tests
    // that need one missing call SetInfo again with that bit.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
}

void TestCamListActions::cleanup()
{
    // Launchers are global and outlive the test that set them, and most of those set here capture
    // its local variables by reference. They must be cleared before another window can call one.
    for (int app = CAM_APP_EVENT_DETECTION; app < CAM_APP_COUNT; ++app)
        SetCamAppLauncher(app, nullptr);
    CloseMsgBoxes();
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

// The caller owns the window, so it goes away at the end of the test, before cleanup() runs.
std::unique_ptr<CamListWidget> TestCamListActions::Open()
{
    return CameraTest::OpenCameraWindow();
}

// The rows combine a live or deleted camera with having right 5 or not. The choice between keeping
// and removing is offered in one case, a live camera with the right; otherwise a plain question or
// nothing at all.
void TestCamListActions::deleteAsksToKeepOrRemoveRecordings_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("right5");
    QTest::addColumn<int>("choose");    // option chosen in the dialog; -1: no dialog
    QTest::addColumn<QString>("asked"); // "dialog", "question" or "" (nothing happens)
    QTest::addColumn<QString>("keep");
    QTest::newRow("live, may remove, removes") << true << true << 0 << "dialog"
                                               << "false";
    QTest::newRow("live, may remove, keeps") << true << true << 1 << "dialog"
                                             << "true";
    QTest::newRow("live without right 5 keeps") << true << false << -1 << "question"
                                                << "true";
    QTest::newRow("deleted with right 5 removes") << false << true << -1 << "question"
                                                  << "false";
    QTest::newRow("deleted without right 5") << false << false << -1 << ""
                                             << "";
}

void TestCamListActions::deleteAsksToKeepOrRemoveRecordings()
{
    QFETCH(bool, live);
    QFETCH(bool, right5);
    QFETCH(int, choose);
    QFETCH(QString, asked);
    QFETCH(QString, keep);
    // Without the right, bit 5 is set, giving the value 32. It is set before the window opens, so
    // the window starts out with it.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", right5 ? 0 : (1 << 5)}});
    auto window = Open();
    // The first page holds live cameras only: one of them stands in for a deleted camera.
    const QModelIndex row = FirstWithStatus(window->GetModel(), 1);
    QVERIFY(row.isValid());
    // Status 2 in the model is enough for the window to treat the row as deleted. The server still
    // knows the camera as live, and the request is still sent.
    if (!live)
        window->GetModel()->setData(row, 2, CAM_ROLE_STATUS);
    Select(*window, {row});
    window->SlotDelete();
    if (asked.isEmpty()) {
        QVERIFY(!VisibleMsgBox());
        // The dialog may not have been made at all or may exist and be hidden; both mean that the
        // user wasn't asked.
        QVERIFY(!window->GetDeleteDialog() || !window->GetDeleteDialog()->isVisible());
        return;
    }
    if (asked == QLatin1String("dialog")) {
        UlvoRadioMsgWidget* dialog = window->GetDeleteDialog();
        QVERIFY(dialog && dialog->isVisible());
        // Option 0, which removes the recordings, is preselected: it is the one that sends
        // keepEvents "false".
        QCOMPARE(dialog->GetCheckedIndex(), 0);
        QCOMPARE(dialog->Options().size(), 2);
        dialog->SetCheckedIndex(choose);
        dialog->GetButton(7)->click();
        QVERIFY(!dialog->isVisible());
    } else {
        UlvoMsgWidget* question = VisibleMsgBox();
        QVERIFY(question);
        // The question takes the place of the choice dialog, so the two must never be on screen
        // together.
        QVERIFY(!window->GetDeleteDialog()->isVisible());
        emit question->SigYesClicked();
    }
    // The request goes out after the answer, so the test waits until the server has received it.
    // The exact count also catches a delete sent twice.
    QVERIFY(CameraTest::WaitFor([] { return Calls(QStringLiteral("Delete")) == 1; }));
    const QJsonObject params = CameraTest::LastParams(kCameraApi, QStringLiteral("Delete"));
    // Both values are compared as text, so it makes no difference whether the request carries a
    // JSON boolean or number or the same value as a string.
    QCOMPARE(params["keepEvents"].toVariant().toString(), keep);
    QCOMPARE(params["cameraIds"].toVariant().toString(), row.data(CAM_ROLE_ID).toString());
}

// Runs a failing process and then a successful one in the same window. Each must close its own
// progress box and reload the list once.
void TestCamListActions::batchProgressBoxClosesAfterTheProcess()
{
    auto window = Open();
    const int lists = Calls(QStringLiteral("List"));
    window->SlotBatchProcessStart(5);
    // Closing deletes the box, and a QPointer turns null when that happens, so the test can wait
    // for it without touching a dead object.
    QPointer<UlvoMsgWidget> box = window->GetProgressBox();
    QVERIFY(box && box->isVisible());
    // The box has no buttons because the end of the process closes it, not the user.
    QCOMPARE(box->GetButtonSet(), int(MSG_BUTTONS_NONE));
    // The route has no process 5: the first poll fails. The box closes and the failure is
    // told, not passed off as a finished batch; the list reloads for what the server did apply.
    QSignalSpy failed(window->GetBatchAddHelper(), &CamBatchAddHelper::SigGetProgressFailed);
    // Checks that the box is really deleted. The spy above is in place before this wait lets the
    // first poll be answered.
    QVERIFY(CameraTest::WaitFor([&] { return !box; }));
    QCOMPARE(failed.size(), 1);
    UlvoMsgWidget* message = VisibleMsgBox();
    QVERIFY(message);
    QCOMPARE(message->GetButtonSet(), int(MSG_BUTTONS_OK));
    // An empty reason would be contained in any text, so the check after this one proves something
    // only if the reason isn't empty.
    QVERIFY(!failed.first().first().toString().isEmpty());
    QVERIFY2(message->GetTextLabel()->text().contains(failed.first().first().toString()),
             qPrintable(message->GetTextLabel()->text()));
    QVERIFY(CameraTest::WaitFor([&] { return Calls(QStringLiteral("List")) == lists + 1; }));
    // The failure message has to go before the second half, which ends by checking that no message
    // is showing.
    CloseMsgBoxes();

    // A real process: two polls to 100, then the box closes 300 ms later and the list reloads.
    CamBatchAddHelper* helper = window->GetBatchAddHelper();
    QSignalSpy added(helper, &CamBatchAddHelper::SigAdded);
    // SigAdded reports the id under which the server runs the batch, and the progress box below is
    // started with that id.
    helper->AddCam({}, 0, Json::Value(Json::objectValue));
    QVERIFY(added.wait(15000));
    window->SlotBatchProcessStart(added.first().first().toInt());
    box = window->GetProgressBox();
    QVERIFY(box);
    QVERIFY(CameraTest::WaitFor([&] { return !box || !box->isVisible(); }));
    // The three requests are the one failed poll of process 5 and the two polls of the real
    // process.
    QCOMPARE(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Camera.Wizard"), QStringLiteral("GetBatSaveProgress"))
                 .size(),
             3);
    QVERIFY(CameraTest::WaitFor([&] { return Calls(QStringLiteral("List")) == lists + 2; }));
    QVERIFY(!VisibleMsgBox());
    // A late done is ignored: the box is gone.
    window->SlotBatchProcessDone();
    // Nothing is supposed to happen, so there is nothing to wait for. The pause gives a wrong
    // reload time to reach the server before the count is compared.
    CameraTest::Settle(100);
    QCOMPARE(Calls(QStringLiteral("List")), lists + 2);
}

// The menu has no state of its own to keep: it is brought up to date from the selection each time
// it is about to show.
void TestCamListActions::contextMenuMirrorsTheToolBar()
{
    SetCamAppLauncher(CAM_APP_EDITOR,
                      [](QWidget*, const CamAppTarget&, const CamListAnswers&) { return CamAppWindow(); });
    auto window = Open();
    QMenu* menu = window->GetContextMenu();
    // A QMenu counts its separator as an action, so batch edit, stream path and shortcut are at 5,
    // 6 and 7 and the whole makes eight.
    const QList<QAction*> actions = menu->actions(); // edit enable disable delete | batch path shortcut
    QCOMPARE(actions.size(), 8);
    const QModelIndex normal = FirstWithStatus(window->GetModel(), 1);
    Select(*window, {normal});
    // Emitting the signal refreshes the items without opening the menu, which would otherwise need
    // to be closed again.
    emit menu->aboutToShow();
    QVERIFY(actions[0]->isEnabled());
    // A camera in status 1 is already enabled, so Enable has nothing to do while Disable has.
    QVERIFY(!actions[1]->isEnabled());
    QVERIFY(actions[2]->isEnabled());
    QVERIFY(actions[3]->isEnabled());
    QVERIFY(actions[6]->isEnabled() && actions[6]->isVisible());
    QVERIFY(actions[7]->isEnabled());
    // Two cameras: no single edit, no stream path; an unreachable server's camera: no shortcut.
    QStandardItem* other = window->GetModel()->itemFromIndex(FirstWithStatus(window->GetModel(), 1, 1));
    // The status is changed in the model alone. It also rules out Delete: a single such camera in
    // the selection is enough to disable it for both.
    other->setData(10, CAM_ROLE_STATUS);
    Select(*window, {normal, other->index()});
    emit menu->aboutToShow();
    QVERIFY(!actions[0]->isEnabled());
    QVERIFY(!actions[3]->isEnabled());
    QVERIFY(!actions[6]->isEnabled());
    QVERIFY(!actions[7]->isEnabled());
}

// A window whose launcher isn't installed must not be offered. The launchers are installed while
// the list window is open, so its items have to appear without reopening it.
void TestCamListActions::windowItemsFollowTheirLaunchers()
{
    auto window = Open();
    // Nothing installed: Add, Configuration and Group offer nothing and are hidden.
    QVERIFY(!window->GetAddMenu()->isVisibleTo(window.get()));
    QVERIFY(!window->GetConfigMenu()->isVisibleTo(window.get()));
    QVERIFY(!window->GetGroupButton()->isVisibleTo(window.get()));
    QList<int> launched;
    // Each lambda takes app by value because the loop variable moves on, but launched by reference
    // so that all four write to the same list.
    for (int app : {CAM_APP_ADD_WIZARD, CAM_APP_EXPORT_WIZARD, CAM_APP_GROUP_EDITOR, CAM_APP_BATCH_EDIT_WIZARD})
        SetCamAppLauncher(app, [&launched, app](QWidget*, const CamAppTarget&, const CamListAnswers&) {
            launched.append(app);
            return CamAppWindow();
        });
    Select(*window, {FirstWithStatus(window->GetModel(), 1)});
    QVERIFY(window->GetAddMenu()->isVisibleTo(window.get()) && window->GetAddMenu()->isEnabled());
    QVERIFY(window->GetConfigMenu()->isVisibleTo(window.get()));
    QVERIFY(window->GetExportItem()->isEnabled());
    QVERIFY(window->GetGroupButton()->isVisibleTo(window.get()));
    QVERIFY(window->GetEditBatchItem()->isEnabled());
    window->SlotAddCamSingle();
    window->SlotExportConfig();
    window->SlotGroup();
    window->SlotEditCamBatch();
    // Comparing the whole list shows that each slot started its own window, once and in the order
    // called.
    QCOMPARE(launched,
             (QList<int>{CAM_APP_ADD_WIZARD, CAM_APP_EXPORT_WIZARD, CAM_APP_GROUP_EDITOR, CAM_APP_BATCH_EDIT_WIZARD}));
    // Without the right to add cameras the add wizard does not open.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 1 << 18}});
    window->SlotAddCamSingle();
    // The button might still be reached, so the slot itself checks the right: with bit 18 set the
    // count stays at four.
    QCOMPARE(launched.size(), 4);
}

// Follows one editor from opening through raising, event forwarding and closing. The list must
// hold no more than one editor per camera and forget it once it is gone.
void TestCamListActions::editExplainsOrRaisesTheOpenEditor()
{
    QList<CamAppTarget> launched;
    // The test owns the editor and the list merely keeps track of it. That lets the test destroy
    // it later on without a close.
    std::unique_ptr<UlvoWindow> editor;
    int events = 0;
    // The launcher only returns its editor: the list adopts it.
    SetCamAppLauncher(CAM_APP_EDITOR, [&](QWidget*, const CamAppTarget& target, const CamListAnswers&) {
        launched.append(target);
        editor = std::make_unique<UlvoWindow>(Json::Value());
        CamAppWindow opened;
        opened.window = editor.get();
        // The handler returned with the window is how the list passes desktop events on to an
        // editor whose type it doesn't know.
        opened.onEvent = [&events](QObject*, QEvent*) { ++events; };
        return opened;
    });
    auto window = Open();
    QStandardItemModel* model = window->GetModel();
    const QModelIndex normal = FirstWithStatus(model, 1);
    Select(*window, {normal});
    window->SlotEditCamSingle();
    QCOMPARE(launched.size(), 1);
    // The editor is told the camera's id and the server that owns it, both taken from the selected
    // row.
    QCOMPARE(launched.first().camId, normal.data(CAM_ROLE_ID).toInt());
    QCOMPARE(launched.first().serverId, normal.data(CAM_ROLE_OWNER_HB_ID).toInt());
    QCOMPARE(window->GetOpenEditor(launched.first().camId), editor.get());
    // A second edit of the same camera raises the open editor.
    window->SlotEditCamSingle();
    QCOMPARE(launched.size(), 1);
    // The desktop's events reach the open editor.
    QEvent press(QEvent::User);
    window->OnEvent(window.get(), &press);
    QCOMPARE(events, 1);
    // Closing it forgets it.
    emit editor->SigClose(editor.get());
    QVERIFY(!window->GetOpenEditor(launched.first().camId));
    // Once closed, the editor gets no more events, although the object itself still exists here.
    window->OnEvent(window.get(), &press);
    QCOMPARE(events, 1);
    // A double click edits too.
    emit window->GetListView()->doubleClicked(normal);
    // With the closed editor forgotten, the double click starts a new one, and the launcher's
    // assignment destroys the old.
    QCOMPARE(launched.size(), 2);
    // Destroying the window without SigClose must clear the entry too, or the list would be left
    // holding a dangling pointer.
    editor.reset();
    QVERIFY(!window->GetOpenEditor(launched.first().camId));

    // An unrecognized camera explains instead of opening the editor.
    model->setData(normal, 8, CAM_ROLE_STATUS);
    Select(*window, {normal});
    window->SlotEditCamSingle();
    // The launcher isn't called this time, so the count stays at two and the message box is the
    // whole answer.
    QCOMPARE(launched.size(), 2);
    UlvoMsgWidget* box = VisibleMsgBox();
    QVERIFY(box);
    QVERIFY(box->GetTextLabel()->text().contains(QStringLiteral("unrecognized")));
}

// View mode 0 is the list and 1 the thumbnail view. Each has its own delegate and play button
// position, so both gestures are tried in both.
void TestCamListActions::thumbnailGestureDoesOneThing_data()
{
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<bool>("twice");
    QTest::newRow("list, a click previews") << 0 << false;
    QTest::newRow("list, a double click edits") << 0 << true;
    QTest::newRow("thumbnails, a click previews") << 1 << false;
    QTest::newRow("thumbnails, a double click edits") << 1 << true;
}

void TestCamListActions::thumbnailGestureDoesOneThing()
{
    QFETCH(int, viewMode);
    QFETCH(bool, twice);
    // Previews are windows of their own: each row closes those it opened, failing or not.
    struct ClosePreviews
    {
        // A destructor is used because a failed check returns from the function at once, and the
        // previews don't belong to the list window.
        ~ClosePreviews()
        {
            for (PreviewPlayerWidget* preview :
                 PreviewPlayerWidget::ListPreviewPlayers(PreviewPlayerWidget::KIND_PREVIEW))
                delete preview;
        }
    } closePreviews;
    int edits = 0;
    SetCamAppLauncher(CAM_APP_EDITOR, [&edits](QWidget*, const CamAppTarget&, const CamListAnswers&) {
        ++edits;
        return CamAppWindow();
    });
    auto window = Open();
    window->SlotViewModeToggled(viewMode);
    QStandardItemModel* model = window->GetModel();
    const QModelIndex first = FirstWithStatus(model, 1);
    // A second camera is needed to detect a preview that comes late, as explained in the
    // double-click branch.
    const QModelIndex second = FirstWithStatus(model, 1, 1);
    QVERIFY(first.isValid() && second.isValid());
    // The operator may watch both cameras live.
    model->setData(first, true, CAM_ROLE_LIVEVIEW_PRIV);
    // Set in the model so that the result doesn't depend on what the server says about live view.
    // Without the right, a missing preview would prove nothing.
    model->setData(second, true, CAM_ROLE_LIVEVIEW_PRIV);
    QVERIFY(!PreviewOf(first) && !PreviewOf(second));
    Gesture(*window, first, twice);
    if (!twice) {
        // The preview may come some time after the click, so the test tries for up to five
        // seconds. By then a wrongly started editor would have been counted as well.
        QTRY_VERIFY_WITH_TIMEOUT(PreviewOf(first), 5000);
        QCOMPARE(edits, 0);
    } else {
        // The events are delivered directly, so the edit has been counted by the time Gesture()
        // returns.
        QCOMPARE(edits, 1);
        // A click on another camera previews it: had the double click left a preview of its
        // own on the way, it would have come first.
        Gesture(*window, second, false);
        QTRY_VERIFY_WITH_TIMEOUT(PreviewOf(second), 5000);
        QVERIFY2(!PreviewOf(first), "the double click also opened the preview");
        QCOMPARE(edits, 1);
    }
}

// The hint of an empty list offers the add wizard as a link, but just when it is installed and the
// user may add cameras. Each case builds a new window, since the launcher and the rights differ.
void TestCamListActions::hintLinksToTheAddWizard()
{
    int added = 0;
    SetCamAppLauncher(CAM_APP_ADD_WIZARD, [&added](QWidget*, const CamAppTarget&, const CamListAnswers&) {
        ++added;
        return CamAppWindow();
    });
    {
        // The braces matter: with round brackets the line would declare a function and not a
        // window.
        CamListWidget window{Json::Value()};
        QLabel* text = window.GetHintPanel()->GetTextLabel();
        QVERIFY(text->text().contains(QStringLiteral("href=\"#CAM_LIST_ADD\"")));
        // Stands in for a click on the link in the label, which would need the position of the
        // link text.
        emit window.GetHintPanel()->SigLinkActivated(QStringLiteral("#CAM_LIST_ADD"));
        QCOMPARE(added, 1);
    }
    // Without the wizard the hint reads plain.
    SetCamAppLauncher(CAM_APP_ADD_WIZARD, nullptr);
    {
        CamListWidget window{Json::Value()};
        QVERIFY(!window.GetHintPanel()->GetTextLabel()->text().contains(QStringLiteral("href")));
        // The text has a slot {0} for the link's opening tag. Without a wizard it must be removed,
        // not shown to the user.
        QVERIFY(!window.GetHintPanel()->GetTextLabel()->text().contains(QStringLiteral("{0}")));
    }
    // Bit 18 takes the right to add cameras away. The hint then just states that there are none,
    // and the Add and Configuration menus are disabled.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 1 << 18}});
    CamListWidget window{Json::Value()};
    QCOMPARE(window.GetHintPanel()->GetTextLabel()->text(), QStringLiteral("No IP cameras available."));
    QVERIFY(!window.GetAddMenu()->isEnabled());
    QVERIFY(!window.GetConfigMenu()->isEnabled());
}

// Each row lists the path rows to be shown, by index. Row 0 is captioned Http, and 4 holds the
// multicast path.
void TestCamListActions::streamPathRowsByVideoType_data()
{
    QTest::addColumn<int>("videoType");
    QTest::addColumn<bool>("multicast");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("mjpeg") << 1 << false << QList<int>{0};
    // Multicast is on, yet row 4 isn't expected: this video type has its single row whatever the
    // flag says.
    QTest::newRow("mxpeg with multicast") << 5 << true << QList<int>{1};
    QTest::newRow("h264") << 3 << false << QList<int>{2, 3};
    QTest::newRow("h265 with multicast") << 6 << true << QList<int>{2, 3, 4};
}

void TestCamListActions::streamPathRowsByVideoType()
{
    QFETCH(int, videoType);
    QFETCH(bool, multicast);
    QFETCH(QList<int>, rows);
    // The list window is here to supply a real camera id. The path window works on its own and
    // gets everything it needs from LoadStreamPath.
    auto window = Open();
    const QModelIndex row = FirstWithStatus(window->GetModel(), 1);
    const int camId = row.data(CAM_ROLE_ID).toInt();
    RtspPathDisplayWindow paths;
    paths.show();
    QCOMPARE(paths.GetCaption(0)->text(), QStringLiteral("* Http"));
    paths.LoadStreamPath(camId, QStringLiteral("Door"), videoType, multicast);
    QCOMPARE(paths.GetHeader()->GetTitle(), QStringLiteral("Stream Path - Door"));
    // Field 2 is waited for in every row, even where it stays hidden, because the reply fills the
    // fields whatever is shown.
    QVERIFY(CameraTest::WaitFor([&] { return !paths.GetField(2)->toPlainText().isEmpty(); }));
    QVERIFY(CameraTest::WaitFor([&] { return paths.GetCaption(rows.first())->isVisible(); }));
    const QJsonObject params = CameraTest::LastParams(kCameraApi, QStringLiteral("GetStmUrlPath"));
    // The id has to go out as a JSON number. Qt has one type for those, so isDouble() is true for
    // a whole number too.
    QVERIFY(params["cameraIds"].isDouble());
    QCOMPARE(params["cameraIds"].toInt(), camId);
    // Goes through every row, so one shown by mistake is found as well as one missing. Caption and
    // field must agree.
    for (int i = 0; i < RtspPathDisplayWindow::ROW_COUNT; ++i) {
        QCOMPARE(paths.GetCaption(i)->isVisibleTo(&paths), rows.contains(i));
        QCOMPARE(paths.GetField(i)->isVisibleTo(&paths), rows.contains(i));
    }
    QCOMPARE(paths.GetField(2)->toPlainText(), QStringLiteral("rtsp://127.0.0.1:554/camera/%1").arg(camId));
    // The multicast path is filled in even when multicast is off and its row is hidden.
    QCOMPARE(paths.GetField(4)->toPlainText(), QStringLiteral("rtsp://127.0.0.1:554/camera/%1/multicast").arg(camId));
}

void TestCamListActions::streamPathFailureClosesTheWindow()
{
    // The route keeps its usual handler but is told to answer with error 401.
    QVERIFY(CameraTest::Server().AddFixture(
        {{"api", kCameraApi}, {"method", "GetStmUrlPath"}, {"handler", "camera_stream_path"}, {"fail_code", 401}}));
    RtspPathDisplayWindow paths;
    paths.show();
    paths.LoadStreamPath(1, QStringLiteral("Door"), 3, false);
    UlvoMsgWidget* box = nullptr;
    QVERIFY(CameraTest::WaitFor([&] { return (box = VisibleMsgBox()) != nullptr; }));
    // The window stays open behind the message. It closes once the user has confirmed, so the
    // reason can be read first.
    QVERIFY(paths.isVisible());
    box->GetButton(MSG_BTN_OK)->click();
    QVERIFY(CameraTest::WaitFor([&] { return !paths.isVisible(); }));
}

// Pins the stored record down to its exact text. The cases differ by whether the host is a central
// one and by which server owns the camera.
void TestCamListActions::shortcutDescription_data()
{
    QTest::addColumn<bool>("cmsHost");
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("expected");
    // This part is the same in all three records. Its hbId is 0 even for the camera owned by
    // server 4; the owner appears elsewhere.
    const QString common = QStringLiteral(
        R"("camera:camera_preview":{"blHeader":true,"camId":12,"className":"ULVO.TQ.App.CameraPreview.Instance","hbId":0,"mode":0},)");
    // Off a central host the camera is found again through its brand, and the recording part has
    // no source filter.
    QTest::newRow("brand off a central host")
        << false << 0
        << QStringLiteral(R"({"launchParams":{)") + common +
               QStringLiteral(
                   R"("menu:menu_recording":{"blCategItem":true,"categInfo":{"entryVal":"00000000-00000012","entryValProperty":"id","type":"evt_cam"},"className":"ULVO.TQ.App.Event.Instance","filterInfo":null}},)"
                   R"("param":{"categInfo":{"entryVal":"Axis","type":"cam_brand"},"interactionData":{"hbId":0,"id":12,"idOnRecServer":7,"type":0},"itemId":12},"title":"Gate"})");
    QTest::newRow("own camera on a central host")
        << true << 0
        << QStringLiteral(R"({"launchParams":{)") + common +
               QStringLiteral(
                   R"("menu:menu_recording":{"blCategItem":true,"categInfo":{"entryVal":"00000000-00000012","entryValProperty":"id","type":"evt_cam"},"className":"ULVO.TQ.App.Event.Instance","filterInfo":{"evtSrcId":0,"evtSrcType":1}}},)"
                   R"("param":{"categInfo":{"entryVal":0,"type":"server"},"interactionData":{"hbId":0,"id":12,"idOnRecServer":7,"type":0},"itemId":12},"title":"Gate"})");
    // The recording entry joins owner and camera, each padded to eight digits: server 4 and camera
    // 12 give 00000004-00000012. The source type is 2 here, against 1 for the host's own camera.
    QTest::newRow("recording server's camera on a central host")
        << true << 4
        << QStringLiteral(R"({"launchParams":{)") + common +
               QStringLiteral(
                   R"("menu:menu_recording":{"blCategItem":true,"categInfo":{"entryVal":"00000004-00000012","entryValProperty":"id","type":"evt_cam"},"className":"ULVO.TQ.App.Event.Instance","filterInfo":{"evtSrcId":4,"evtSrcType":2}}},)"
                   R"("param":{"categInfo":{"entryVal":4,"type":"server"},"interactionData":{"hbId":4,"id":12,"idOnRecServer":7,"type":0},"itemId":12},"title":"Gate"})");
}

void TestCamListActions::shortcutDescription()
{
    QFETCH(bool, cmsHost);
    QFETCH(int, owner);
    QFETCH(QString, expected);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    item->setData(12, CAM_ROLE_ID);
    item->setData(7, CAM_ROLE_ID_ON_REC_SERVER);
    item->setData(QStringLiteral("Gate"), CAM_ROLE_NAME);
    item->setData(QStringLiteral("Axis"), CAM_ROLE_VENDOR);
    item->setData(owner, CAM_ROLE_OWNER_HB_ID);
    // The model takes ownership of the item. This must come before item->index() below, which is
    // invalid for an item that is in no model.
    model.appendRow(item);
    Json::Value shortcut(Json::objectValue);
    CamCreateDesktopShortcutDelegate::FillCamShortcut(shortcut, item->index(), cmsHost);
    QCOMPARE(CompactText(shortcut), expected);
    // The desktop hands the stored record back; the recording app opens on what this app wrote.
    const Json::Value launch = RecordingAppParamsOfShortcut(shortcut);
    // The recording app gets a single member, so nothing of the preview part of the record is
    // passed on to it.
    QCOMPARE(launch.getMemberNames(), std::vector<std::string>{"param"});
    QCOMPARE(CompactText(launch["param"]), CompactText(shortcut["launchParams"]["menu:menu_recording"]));
}

// A stored record that is not as the app wrote it opens the recording app without an item
// rather than failing.
void TestCamListActions::recordingParamsOfMalformedRecord_data()
{
    // The three records go wrong one level deeper each time: the record itself, its launchParams,
    // and the recording entry within them.
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("no object") << QByteArray("[1, 2]");
    QTest::newRow("launch parameters no object") << QByteArray(R"({"launchParams": 5})");
    QTest::newRow("no recording member") << QByteArray(R"({"launchParams": {"camera:camera_preview": {"camId": 3}}})");
}

void TestCamListActions::recordingParamsOfMalformedRecord()
{
    QFETCH(QByteArray, record);
    Json::Value shortcut;
    // Parse returns 0 on success. The records are valid JSON with the wrong shape, so it is the
    // shape checks that are tested and not the parser.
    QCOMPARE(Parse(record.toStdString(), shortcut, false), 0);
    const Json::Value launch = RecordingAppParamsOfShortcut(shortcut);
    // isMember tells a member set to null from one that is absent; reading an absent one gives
    // null too.
    QVERIFY(launch.isObject() && launch.isMember("param"));
    QVERIFY(launch["param"].isNull());
}

// The first two rows differ just in how the id is stored, since a shortcut may hold it as text or
// as a number.
void TestCamListActions::shortcutLaunchChecksTheCamera_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("idAsText");
    QTest::addColumn<int>("scriptedStatus"); // -1: the route's answer
    QTest::addColumn<QString>("message");    // empty: the camera is selected
    QTest::newRow("existing camera, id as text") << true << true << -1 << "";
    QTest::newRow("existing camera, id as number") << true << false << -1 << "";
    QTest::newRow("deleted camera") << false << false << -1 << "no longer exists";
    QTest::newRow("camera without the right to see it") << true << false << 2 << "insufficient privileges";
}

void TestCamListActions::shortcutLaunchChecksTheCamera()
{
    QFETCH(bool, exists);
    QFETCH(bool, idAsText);
    QFETCH(int, scriptedStatus);
    QFETCH(QString, message);
    // The script replaces the server's answer about the camera, as the test user may see every
    // camera and couldn't get this status otherwise.
    if (scriptedStatus >= 0)
        QVERIFY(CameraTest::Server().Script(
            {{"api", kCameraApi},
             {"method", "CheckCamValid"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"itemStatus", scriptedStatus}}}}}}));
    auto window = Open();
    QStandardItemModel* model = window->GetModel();
    // The fourth camera in status 1 can't be in row 0, which is selected further down. Reaching it
    // therefore proves that the launch moved the selection.
    const QModelIndex target = FirstWithStatus(model, 1, 3);
    QVERIFY(target.isValid());
    // A camera the server no longer has.
    const int camId = exists ? target.data(CAM_ROLE_ID).toInt() : 99999;
    const QString vendor = target.data(CAM_ROLE_VENDOR).toString();
    Select(*window, {model->index(0, 0)});
    Json::Value shortcut(Json::objectValue);
    shortcut["param"]["itemId"] = idAsText ? Json::Value(std::to_string(camId)) : Json::Value(camId);
    shortcut["param"]["categInfo"]["type"] = "cam_brand";
    // A camera without a vendor is filed under the brand entry "unrecognized", so the shortcut has
    // to name that entry.
    shortcut["param"]["categInfo"]["entryVal"] = vendor.isEmpty() ? std::string("unrecognized") : vendor.toStdString();
    window->HandleLaunchParam(shortcut);
    QVERIFY(CameraTest::WaitFor([] { return Calls(QStringLiteral("CheckCamValid")) == 1; }));
    const QJsonObject params = CameraTest::LastParams(kCameraApi, QStringLiteral("CheckCamValid"));
    // Whichever way the shortcut stores the id, the request must carry a number.
    QVERIFY(params["cameraId"].isDouble());
    QCOMPARE(params["cameraId"].toInt(), camId);
    if (!message.isEmpty()) {
        UlvoMsgWidget* box = nullptr;
        QVERIFY(CameraTest::WaitFor([&] { return (box = VisibleMsgBox()) != nullptr; }));
        QVERIFY2(box->GetTextLabel()->text().contains(message), qPrintable(box->GetTextLabel()->text()));
        // After a refusal the window stays in the category it opened with. The check of the camera
        // comes before any switch.
        QCOMPARE(window->GetCategoryKey(), QStringLiteral("cam_status"));
        return;
    }
    // The row can be selected only after the new category's list has arrived, so category,
    // finished loading and current row are awaited together.
    QVERIFY(CameraTest::WaitFor([&] {
        return window->GetCategoryKey() == QLatin1String("cam_brand") && window->GetLoadingFlags() == 0 &&
               window->CurrentView()->currentIndex().data(CAM_ROLE_ID).toInt() == camId;
    }));
}

// Covers the two ways to a camera: through a switch of category with a reload, and directly when
// its entry is already showing.
void TestCamListActions::locateCameraSwitchesCategoryAndSelects()
{
    auto window = Open();
    QStandardItemModel* model = window->GetModel();
    const QModelIndex target = FirstWithStatus(model, 1, 4);
    const int camId = target.data(CAM_ROLE_ID).toInt();
    const QString server = target.data(CAM_ROLE_OWNER_HB_ID).toString();
    const int lists = Calls(QStringLiteral("List"));
    // Nothing without a category or an entry.
    window->LocateCamera(QString(), server, camId);
    window->LocateCamera(QStringLiteral("server"), QString(), camId);
    // Gives a wrongly sent List request time to arrive before the counts are compared.
    CameraTest::Settle(100);
    QCOMPARE(Calls(QStringLiteral("List")), lists);
    window->LocateCamera(QStringLiteral("server"), server, camId);
    QVERIFY(CameraTest::WaitFor([&] {
        return window->GetCategoryKey() == QLatin1String("server") && window->GetLoadingFlags() == 0 &&
               window->CurrentView()->currentIndex().data(CAM_ROLE_ID).toInt() == camId;
    }));
    // The category entry must reach the server as a filter on the owner; otherwise the camera
    // could have been found in an unfiltered list.
    QCOMPARE(CameraTest::LastParams(kCameraApi, QStringLiteral("List"))["ownerHbId"].toVariant().toString(), server);
    // Already in its entry: the row is selected without a reload.
    const int now = Calls(QStringLiteral("List"));
    // The last row of the list as reloaded, so a camera known to be in the current entry.
    const int other = model->index(model->rowCount() - 1, 0).data(CAM_ROLE_ID).toInt();
    window->LocateCamera(QStringLiteral("server"), server, other);
    // No wait is needed, as the row is already loaded and gets selected within the call.
    QCOMPARE(window->CurrentView()->currentIndex().data(CAM_ROLE_ID).toInt(), other);
    CameraTest::Settle(100);
    QCOMPARE(Calls(QStringLiteral("List")), now);
}

// Hands out a new object without a parent, since the class can't be named outside this source
// file.
QObject* NewTestCamListActions()
{
    return new TestCamListActions;
}

// The button and the panel must agree after each click: pressed while the panel is open, released
// once it is closed.
void TestCamListActions::filterButtonOpensAndClosesThePanel()
{
    auto window = Open();
    auto* button = window->findChild<UlvoFilterButton*>();
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(window->GetFilterPanel()->isVisible());
    QVERIFY(button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!window->GetFilterPanel()->isVisible());
    QVERIFY(!button->isChecked());
}

void TestCamListActions::thumbnailBandIsDrawnWhenOpened()
{
    auto window = Open();
    window->SlotViewModeToggled(1);
    UlvoThumbnailView* view = window->GetThumbnailView();
    QVERIFY(view->isVisible());
    const QModelIndex first = view->model()->index(0, 0);
    // The delegate's signal stands in for a click on the cell's expand mark. What matters is that
    // the view reacts to it by setting the role and drawing the band.
    emit view->GetThumbnailDelegate()->SigToggleExpList(first);
    QVERIFY(first.data(ROLE_THUMB_EXPANDED).toBool());
    QImage image(view->viewport()->size(), QImage::Format_ARGB32);
    // The white ground makes sure that the colour found below was painted by the view and wasn't
    // left over in the image's uninitialised memory.
    image.fill(Qt::white);
    view->viewport()->render(&image);
    // Just under the opened cell's pointer, at the viewport's left edge: the band's fill.
    const QRect cell = view->visualRect(first);
    // Two pixels in from the left and 30 below the cell lies within the band but clear of the
    // pointer and of the band's contents.
    QCOMPARE(QColor(image.pixel(2, cell.bottom() + 30)), GridColor::Selected);
}

#include "TestCamListActions.moc"
