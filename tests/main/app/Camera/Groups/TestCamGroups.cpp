// The camera group editor against the test server: the Enum, Save and Delete requests, the
// lost-change question on a row switch, the change test, the name validator, and a failed
// save that keeps the edits.
#include "../CameraRequestsTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Picker/CamGroupCamSelectWidget.h"
#include "main/app/Camera/Groups/CamGroupWidget.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

using namespace CameraRequestsTest;
using CameraTest::Requests;
using CameraTest::WaitFor;

// Drives a live CamGroupWidget through its slots, fields and simulated mouse presses, then checks
// both what the widget shows and what the test server recorded. The tests that open the editor
// share one order: Install resets the server and puts the groups in place, Editor shows the
// widget, and Loaded waits until the list has arrived. Requests are counted from that reset, so
// the expected numbers of Enum, Save and Delete calls are totals for the test. Message boxes are
// found among the application's widgets, which is why answered or left-over ones must really be
// deleted before the next lookup.
class TestCamGroups : public QObject
{
    Q_OBJECT
private slots:
    // A failed check in initTestCase makes Qt Test skip the test functions, so nothing runs
    // against a server that did not start.
    void initTestCase() { QVERIFY2(CameraTest::Start(), CameraTest::Server().ErrorText()); }
    void cleanup();
    void showingLoadsTheGroups();
    void switchWithChangesAsks_data();
    void switchWithChangesAsks();
    void newGroupIsSavedAndSelected();
    void editedGroupSaveBody();
    void nothingChangedSendsNothing();
    void failedSaveKeepsTheEdits();
    void refusedDescriptionIsNotSent();
    void refusalGoesWithTheGroup();
    void nameValidator_data();
    void nameValidator();
    void deleteSelectedGroups();
    void deletingTheLastGroup();
};

namespace {
const QString kApi = QStringLiteral("ULVO.Tarnwatch.Camera.Group");

QJsonObject Group(int id, const char* name, const char* desc, const QJsonArray& cams)
{
    return {{"id", id}, {"name", name}, {"desc", desc}, {"camList", cams}};
}

// There is no hbName in what the server sends. The editor is expected to work it out from hbId,
// keep it as the camera's auxText and add it to the Save body.
QJsonObject GroupCam(int id, int hbId, int idOnServer, const char* name)
{
    return {{"id", id}, {"hbId", hbId}, {"camIdOnRecServer", idOnServer}, {"name", name}};
}

// The ids and names are relied on throughout. Groups 3 and 8 differ only in the case of their
// first letter, group 3 has two cameras so that their order can be changed, and group 8 has none.
// The validator test reads its names from here too.
QJsonArray ThreeGroups()
{
    return {Group(3, "Entrances", "Doors and gates", {GroupCam(1, 0, 1, "Lobby"), GroupCam(9, 3, 4, "Gate")}),
            Group(5, "Parking", "", {GroupCam(2, 0, 2, "Dock")}), Group(8, "entrances", "lower case", QJsonArray())};
}

bool Install(const QJsonArray& groups)
{
    // The reset comes first and a failed one stops the installation. A null reply to the control
    // call counts as failure as well.
    return Reset() &&
           !CameraTest::Server().Control(QStringLiteral("camera-groups"), QJsonObject{{"groups", groups}}).isNull();
}

// Any existing box counts, visible or not, so a box that is closed but still waiting for deletion
// would be found here.
UlvoMsgWidget* OpenBox()
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            return box;
    }
    return nullptr;
}

// A failed check leaves only this helper: the test is marked as failed, but the calling function
// goes on with its next line.
void Answer(bool yes)
{
    UlvoMsgWidget* box = OpenBox();
    QVERIFY(box);
    QPushButton* button = box->GetButton(yes ? MSG_BTN_YES : MSG_BTN_NO);
    // A box without the wanted button is answered with OK, which is how the error box after a
    // failed save is closed by Answer(true).
    if (!button)
        button = box->GetButton(MSG_BTN_OK);
    QVERIFY(button);
    button->click();
    // Deferred deletions normally wait for the event loop. Delivering them now lets a box that
    // deletes itself that way disappear before the next OpenBox.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Text that is set but not shown is reported as empty, so comparing with QString() checks that no
// message is visible.
QString Status(CamGroupWidget& editor)
{
    UlvoStatusWidget* status = editor.GetBottomBar()->GetStatusWidget();
    return status->IsStatusShown() ? status->GetText() : QString();
}

// An editor shown and loaded.
struct Editor
{
    // Showing the widget is what starts the first Enum. Press needs a shown window too, since it
    // clicks at a row's place in the viewport.
    Editor()
    {
        window = new CamGroupWidget;
        window->resize(1000, 600);
        window->show();
    }
    // The QPointer turns null if the widget is already gone, and deleting null does nothing. This
    // also runs when a failed check returns early from the test.
    ~Editor() { delete window.data(); }
    // The argument is the total number of Enum requests, not the number of further ones: 1 after
    // opening, 2 after one reload.
    bool Loaded(int enums = 1)
    {
        // The count alone is not enough, because a request is recorded before its reply has been
        // handled, so the mask must be hidden too. The second wait is for a group to be chosen;
        // with an empty list the index stays -1, so emptiness ends the wait instead.
        return WaitFor(
                   [&] { return Requests(kApi, "Enum").size() >= enums && !window->GetLoadingMask()->isVisible(); }) &&
               WaitFor([&] { return window->GetCurrentIndex() != -1 || window->GetGroups().isEmpty(); });
    }
    QString Name() const { return window->GetNameEdit()->text(); }
    // Presses the group's row as the mouse does.
    void Press(const QString& name)
    {
        UlvoAddDelListView* view = window->GetGroupPanel()->GetListView();
        const QModelIndex index = window->GetGroupPanel()->FindIndexByData(name, Qt::DisplayRole);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    }
    QPointer<CamGroupWidget> window;
};

// The list must not be empty when last() is called, so callers first wait for the request or for
// the load it belongs to.
QJsonObject LastBody(const char* method)
{
    return ParamsOf(Requests(kApi, method).last());
}
} // namespace

// Qt Test calls this after each test function and each data row, failed ones included, so a box
// left open cannot be taken for one of the next test's.
void TestCamGroups::cleanup()
{
    for (QWidget* w : QApplication::allWidgets()) {
        // deleteLater keeps the pointers in the list valid during the loop, even where one listed
        // widget is the child of another.
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            box->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CameraTest::Settle(0);
}

void TestCamGroups::showingLoadsTheGroups()
{
    QVERIFY(Install(ThreeGroups()));
    const QString cameraApi = QStringLiteral("ULVO.Tarnwatch.Camera");
    // Taken before the editor opens, so that the picker's own request shows up later as an
    // increase.
    const int cameraLists = Requests(cameraApi, "List").size();
    Editor editor;
    QVERIFY(editor.Loaded());
    QCOMPARE(LastBody("Enum"), (QJsonObject{{"privCamType", 3}, {"blGetSortInfo", true}}));
    QCOMPARE(editor.window->GetGroups().size(), 3);
    // The tester stays attached to the model until the function ends, so it also watches the
    // reload after the second show.
    QAbstractItemModelTester tester(editor.window->GetGroupPanel()->GetListView()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The first row is chosen and shown.
    const QModelIndex first = editor.window->GetGroupPanel()->GetListView()->model()->index(0, 0);
    // Compared with the text of row 0 rather than a fixed name, so the check does not depend on
    // how the view sorts "Entrances" and "entrances".
    QCOMPARE(editor.Name(), first.data().toString());
    // The current index counts in GetGroups(), not in the rows of the view.
    const CamGroupInfo& shown = editor.window->GetGroups().at(editor.window->GetCurrentIndex());
    QCOMPARE(editor.window->GetPicker()->GetSelectedCams().size(), shown.cams.size());
    QCOMPARE(editor.window->GetDescEdit()->text(), shown.desc);
    QVERIFY(!editor.window->IsChanged());
    // The second camera of group 3 is "Gate" with hbId 3, and the server sent only that number.
    QCOMPARE(editor.window->GetGroups().at(0).cams.at(1).auxText, GetRecServerName(3));
    // The picker's tree asks for the cameras to choose from.
    QVERIFY(WaitFor([&] { return Requests(cameraApi, "List").size() > cameraLists; }));
    // Showing again reloads.
    editor.window->hide();
    editor.window->show();
    QVERIFY(editor.Loaded(2));
}

void TestCamGroups::switchWithChangesAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the edits") << false;
    QTest::newRow("Yes switches") << true;
}

void TestCamGroups::switchWithChangesAsks()
{
    QFETCH(bool, yes);
    QVERIFY(Install(ThreeGroups()));
    Editor editor;
    QVERIFY(editor.Loaded());
    editor.Press("Parking");
    QCOMPARE(editor.Name(), QStringLiteral("Parking"));
    // Moving away from an unedited group must switch without a question.
    QVERIFY(!OpenBox());
    editor.window->GetNameEdit()->setText("Parking lot");
    // Pressing the edited group itself asks nothing.
    editor.Press("Parking");
    QVERIFY(!OpenBox());
    editor.Press("Entrances");
    QVERIFY(OpenBox());
    Answer(yes);
    // With "No" the name stays "Parking lot" and the change still counts; with "Yes" the edit is
    // dropped and "Entrances" is shown unchanged.
    QCOMPARE(editor.Name(), yes ? QStringLiteral("Entrances") : QStringLiteral("Parking lot"));
    QCOMPARE(editor.window->IsChanged(), !yes);
}

void TestCamGroups::newGroupIsSavedAndSelected()
{
    QVERIFY(Install(ThreeGroups()));
    Editor editor;
    QVERIFY(editor.Loaded());
    editor.window->SlotConfirmAddGroup();
    QVERIFY(!OpenBox());
    // -2 stands for a group being created, as opposed to -1 for no group at all. Until something
    // is entered, the new group does not count as changed.
    QCOMPARE(editor.window->GetCurrentIndex(), -2);
    QVERIFY(!editor.window->IsChanged());
    editor.window->GetNameEdit()->setText("Loading bay");
    SrcItemInfo dock{QString()};
    dock.id = 2;
    dock.ownerHbId = 0;
    dock.idOnRecServer = 2;
    dock.name = "Dock";
    dock.auxText = "Local";
    editor.window->GetPicker()->SetSelectedCams({dock});
    editor.window->SlotSave();
    QVERIFY(WaitFor([] { return Requests(kApi, "Save").size() == 1; }));
    // The whole body is compared, so an added or missing key fails the test. A new group goes out
    // with id -1, although the editor's index for it is -2.
    const QJsonObject expected{
        {"groupList",
         QJsonArray{QJsonObject{
             {"id", -1},
             {"name", "Loading bay"},
             {"desc", ""},
             {"camList",
              QJsonArray{QJsonObject{
                  {"id", 2}, {"hbId", 0}, {"camIdOnRecServer", 2}, {"hbName", "Local"}, {"name", "Dock"}}}}}}}};
    QCOMPARE(LastBody("Save"), expected);
    QVERIFY(editor.Loaded(2));
    QCOMPARE(editor.Name(), QStringLiteral("Loading bay"));
    // The installed ids end at 8, and the saved group is expected back as 9. The editor has to
    // find it in the reloaded list, as it had no such id when it was sent.
    QCOMPARE(editor.window->GetGroups().at(editor.window->GetCurrentIndex()).id, 9);
    // Checked after the reload, so the message has to outlast the second Enum.
    QCOMPARE(Status(*editor.window), GetTextByKey("tq_common_setting_applied"));
}

void TestCamGroups::editedGroupSaveBody()
{
    QVERIFY(Install(ThreeGroups()));
    Editor editor;
    QVERIFY(editor.Loaded());
    editor.Press("Entrances");
    editor.window->GetDescEdit()->setText("All doors");
    editor.window->SlotSave();
    QVERIFY(WaitFor([] { return Requests(kApi, "Save").size() == 1; }));
    const QJsonObject group = LastBody("Save").value("groupList").toArray().first().toObject();
    QCOMPARE(group.value("id").toInt(), 3);
    QCOMPARE(group.value("desc").toString(), QStringLiteral("All doors"));
    // Only the description was edited, yet the body must carry both cameras of the group.
    QCOMPARE(group.value("camList").toArray().size(), 2);
    QCOMPARE(group.value("camList").toArray().at(1).toObject().value("hbName").toString(), GetRecServerName(3));
    QVERIFY(editor.Loaded(2));
    QCOMPARE(editor.Name(), QStringLiteral("Entrances"));
    QVERIFY(!editor.window->IsChanged());
}

void TestCamGroups::nothingChangedSendsNothing()
{
    QVERIFY(Install(ThreeGroups()));
    Editor editor;
    QVERIFY(editor.Loaded());
    editor.Press("Entrances");
    // The same cameras in another order are no change.
    QList<SrcItemInfo> cams = editor.window->GetPicker()->GetSelectedCams();
    // "Entrances" is used because it has two cameras; reversing a shorter list would prove
    // nothing.
    std::reverse(cams.begin(), cams.end());
    editor.window->GetPicker()->SetSelectedCams(cams);
    QVERIFY(!editor.window->IsChanged());
    editor.window->SlotSave();
    QCOMPARE(Status(*editor.window), GetTextByKey("tq_common_setting_nochange"));
    // Time for a request to arrive if one was sent after all; checking at once could miss it.
    CameraTest::Settle(200);
    QCOMPARE(Requests(kApi, "Save").size(), 0);
    // One camera less is.
    editor.window->GetPicker()->SetSelectedCams(cams.mid(1));
    QVERIFY(editor.window->IsChanged());
}

void TestCamGroups::failedSaveKeepsTheEdits()
{
    QVERIFY(Install(ThreeGroups()));
    // Must follow Install, whose reset comes first. The error is expected to meet one Save only:
    // the first opens the box and the second goes through.
    QVERIFY(ScriptError(kApi, "Save", 400));
    Editor editor;
    QVERIFY(editor.Loaded());
    editor.Press("Parking");
    editor.window->GetNameEdit()->setText("Parking deck");
    editor.window->SlotSave();
    QVERIFY(WaitFor([] { return OpenBox() != nullptr; }));
    // The error box.
    Answer(true);
    QVERIFY(!editor.window->GetLoadingMask()->isVisible());
    // The edits still count, so the next Save sends them again.
    QCOMPARE(editor.Name(), QStringLiteral("Parking deck"));
    QVERIFY(editor.window->IsChanged());
    editor.window->SlotSave();
    QVERIFY(WaitFor([] { return Requests(kApi, "Save").size() == 2; }));
    // Id 5 shows that the retry still edits the same group and does not create a new one.
    QCOMPARE(LastBody("Save").value("groupList").toArray().first().toObject().value("id").toInt(), 5);
    QVERIFY(editor.Loaded(2));
    QCOMPARE(editor.Name(), QStringLiteral("Parking deck"));
}

void TestCamGroups::refusedDescriptionIsNotSent()
{
    QVERIFY(Install(ThreeGroups()));
    Editor editor;
    QVERIFY(editor.Loaded());
    editor.Press("Parking");
    editor.window->GetDescEdit()->setText(" starts with a blank");
    editor.window->SlotSave();
    QCOMPARE(Status(*editor.window), GetTextByKey("tq_common_forminvalid"));
    editor.window->GetDescEdit()->setText(QString(61, QLatin1Char('d')));
    editor.window->SlotSave();
    // The single count after this wait covers both refused saves, the one with the leading blank
    // and the one with 61 characters.
    CameraTest::Settle(200);
    QCOMPARE(Requests(kApi, "Save").size(), 0);
    // An empty description is fine.
    editor.window->GetDescEdit()->setText(QString());
    // The description is now empty, which is allowed, so this refusal comes from the empty name.
    // Once a name is filled in, exactly one Save goes out.
    editor.window->GetNameEdit()->setText(QString());
    editor.window->SlotSave();
    QCOMPARE(Status(*editor.window), GetTextByKey("tq_common_forminvalid"));
    editor.window->GetNameEdit()->setText("Parking 2");
    editor.window->SlotSave();
    QVERIFY(WaitFor([] { return Requests(kApi, "Save").size() == 1; }));
}

// The invalid-settings warning of a refused group goes when another group, valid, is shown
// (or a new one is started), and the refused field's mark with it.
void TestCamGroups::refusalGoesWithTheGroup()
{
    QVERIFY(Install(ThreeGroups()));
    Editor editor;
    QVERIFY(editor.Loaded());
    editor.Press("Parking");
    editor.window->GetDescEdit()->setText(" starts with a blank");
    editor.window->SlotSave();
    QCOMPARE(Status(*editor.window), GetTextByKey("tq_common_forminvalid"));
    editor.Press("Entrances");
    QVERIFY(OpenBox());
    Answer(true);
    QCOMPARE(editor.Name(), QStringLiteral("Entrances"));
    QCOMPARE(Status(*editor.window), QString());
    QVERIFY(editor.window->GetDescEdit()->IsLegal());
    editor.window->GetNameEdit()->setText(QString());
    editor.window->SlotSave();
    QCOMPARE(Status(*editor.window), GetTextByKey("tq_common_forminvalid"));
    // The name was just emptied, so there is an unsaved change, but this slot is called directly
    // and no question is answered here.
    editor.window->SlotAddGroup();
    QCOMPARE(Status(*editor.window), QString());
}

// The group id selects the mode: -2 creates, -1 edits nothing and accepts even a taken name, and
// other values name the group being edited, whose own name is allowed. Names are compared exactly,
// so "PARKING" and "Parking " are both free beside "Parking".
void TestCamGroups::nameValidator_data()
{
    QTest::addColumn<int>("groupId");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("valid");
    QTest::newRow("creating, a taken name") << -2 << "Parking" << false;
    QTest::newRow("creating, a new name") << -2 << "Roof" << true;
    QTest::newRow("creating, another case") << -2 << "PARKING" << true;
    QTest::newRow("creating, with a blank added") << -2 << "Parking " << true;
    QTest::newRow("editing, its own name") << 5 << "Parking" << true;
    QTest::newRow("editing, another's name") << 5 << "Entrances" << false;
    // Group 3 is "Entrances", but the lower-case spelling belongs to group 8 and is therefore
    // taken.
    QTest::newRow("editing, names in two cases") << 3 << "entrances" << false;
    QTest::newRow("nothing edited") << -1 << "Parking" << true;
}

void TestCamGroups::nameValidator()
{
    QFETCH(int, groupId);
    QFETCH(QString, input);
    QList<CamGroupInfo> groups;
    for (const QJsonValue& g : ThreeGroups()) {
        CamGroupInfo info;
        info.id = g["id"].toInt();
        info.name = g["name"].toString();
        groups.append(info);
    }
    // The validator is given a pointer to the list, so the list is declared first and outlives it.
    CamGroupNameValidator validator(nullptr, &groups);
    validator.SetGroupId(groupId);
    QString error;
    QTEST(validator.Validate(input, error), "valid");
    // An error text must be present exactly when the name is refused.
    QCOMPARE(error.isEmpty(), validator.Validate(input, error));
    if (!error.isEmpty())
        QCOMPARE(error, GetTextByKey("tq_common_common_name_repetition"));
}

void TestCamGroups::deleteSelectedGroups()
{
    QVERIFY(Install(ThreeGroups()));
    Editor editor;
    QVERIFY(editor.Loaded());
    UlvoAddDelListView* view = editor.window->GetGroupPanel()->GetListView();
    // Loading has already chosen a row; without clearing it, that group could be deleted along
    // with the two named ones.
    view->clearSelection();
    for (const char* name : {"Entrances", "Parking"})
        view->selectionModel()->select(editor.window->GetGroupPanel()->FindIndexByData(name, Qt::DisplayRole),
                                       QItemSelectionModel::Select);
    editor.window->SlotConfirmDelGroup();
    Answer(true);
    QVERIFY(WaitFor([] { return Requests(kApi, "Delete").size() == 1; }));
    // Several ids travel in one comma-separated string. Their order is not fixed, so they are
    // sorted first and both "3,5" and "5,3" pass.
    QStringList ids = LastBody("Delete").value("id").toString().split(',');
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QStringList{"3", "5"}));
    QVERIFY(editor.Loaded(2));
    QCOMPARE(editor.window->GetGroups().size(), 1);
    // Only group 8 is left, and the editor must move on to it by itself.
    QCOMPARE(editor.Name(), QStringLiteral("entrances"));
}

void TestCamGroups::deletingTheLastGroup()
{
    QVERIFY(Install({Group(5, "Parking", "", QJsonArray())}));
    Editor editor;
    QVERIFY(editor.Loaded());
    // No row is pressed first, since loading has already chosen the only group.
    editor.window->SlotConfirmDelGroup();
    Answer(true);
    QVERIFY(WaitFor([] { return Requests(kApi, "Enum").size() == 2; }));
    // The second Enum is recorded before its reply is applied, so the emptied list needs a wait of
    // its own.
    QVERIFY(WaitFor([&] { return editor.window->GetGroups().isEmpty(); }));
    QCOMPARE(editor.window->GetCurrentIndex(), -1);
    QVERIFY(!editor.window->GetNameEdit()->isEnabled() && !editor.window->GetDescEdit()->isEnabled());
    // With no group to edit, the picker is covered by its own mask, separate from the editor's.
    // Adding must stay possible, while deleting has nothing to work on.
    QVERIFY(editor.window->GetPicker()->GetLoadingMask()->isVisible());
    QVERIFY(editor.window->GetGroupPanel()->GetAddButton()->isEnabled());
    QVERIFY(!editor.window->GetGroupPanel()->GetDeleteButton()->isEnabled());
}

// The class is defined in this .cpp only, so code elsewhere gets the test as a plain QObject. It
// has no parent, so the caller owns it.
QObject* NewTestCamGroups()
{
    return new TestCamGroups;
}

#include "TestCamGroups.moc"
