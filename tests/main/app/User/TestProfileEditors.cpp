// The profile editor and the user profile selector over the test server: what they preselect,
// when they save and with which "editPrivContent", the question before changing a shared
// profile, built-in profiles read-only, and the name check.
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "UserTestSupport.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "main/app/User/Editor/UserAddWizards.h"
#include "main/app/User/Editor/UserWizardPages.h"
#include "main/app/User/Privilege/PrivilegeEditForm.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/Profile/ProfileEditors.h"
#include "main/app/User/UserController.h"
#include "main/app/User/Editor/UserNameValidators.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestMsgBoxes.h"
#include "tests/gui/UlvoTextRecorder.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QJsonDocument>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
using UserTest::Call;

// The status line belongs to the bottom bar that the tabs share, so it reads the same whichever
// page is in front.
QString Status(ProfileWindowBase* window)
{
    return window->GetTabs()->GetBottomBar()->GetStatusWidget()->GetText();
}

// Returns null while no message box is visible, which lets QTRY_VERIFY poll it. With several boxes
// open it returns the first one listed.
UlvoMsgWidget* ShownBox()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

// Asks the server's record anew at every call, which is why the tests can poll its size. The order
// is kept, so first() is the oldest save and last() the newest.
QList<Call> EditPrivilegeCalls(UlvoTestServer& server)
{
    QList<Call> calls;
    for (const Call& call : UserTest::Calls(server))
        if (call.method == "EditPrivilege")
            calls << call;
    return calls;
}
} // namespace

// One server serves the whole run, while init gives each test a fresh store and a freshly loaded
// controller. The tests create their windows with new and leave them open for cleanup to remove.
class TestProfileEditors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void MixedUsersStartOnSpectator();
    void SharedProfileWithoutChange();
    void OtherProfileSendsNoContent();
    void SharedProfileChangeAsksFirst();
    void BuiltInProfileIsReadOnly();
    void FieldLabelsEndInColons_data();
    void FieldLabelsEndInColons();
    void EditorSavesWhatChanged();
    void BigProfileOpensInSlices_data();
    void BigProfileOpensInSlices();
    void EditorShowsTheRefusedDescription();
    void EditorTitleFollowsASavedRename();
    void NameValidators_data();
    void NameValidators();
    void HeadersUncutAtOwnSize_data();
    void HeadersUncutAtOwnSize();

private:
    UlvoTestServer m_Server;
    std::unique_ptr<UserController> m_controller;
    // A QPointer turns null by itself when its wizard is deleted, so cleanup can go through the
    // list even if a test has already closed one.
    QList<QPointer<ProfileAddWizard>> m_wizards;
};

// A failure here makes Qt Test skip the test functions, so none of them runs against a server that
// did not start.
void TestProfileEditors::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
}

// The server outlives the single test, so the store is written again each time and must be in
// place before Load reads it. The two users added here share profile 3, which the tests about a
// shared profile rely on.
void TestProfileEditors::init()
{
    QVERIFY(UserTest::Prepare(m_Server));
    QJsonObject store = UserTest::SiteStore();
    QJsonArray users = store.value("users").toArray();
    users.append(UserTest::User(5, "carl", 1, 3));
    users.append(UserTest::User(6, "dora", 1, 3));
    store.insert("users", users);
    QVERIFY(UserTest::Store(m_Server, store));
    m_controller.reset(new UserController(nullptr, 0));
    QSignalSpy done(m_controller.get(), &UserController::SigDoneLoading);
    m_controller->Load(true);
    // Ten seconds is the limit, not the usual time: wait returns as soon as the signal comes.
    QVERIFY(done.wait(10000));
}

// The windows were built on the controller, so they have to be gone before it is reset.
// deleteLater only queues their deletion, and the wait runs the event loop that carries it out.
void TestProfileEditors::cleanup()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<ProfileWindowBase*>(w))
            w->deleteLater();
    for (const QPointer<ProfileAddWizard>& wizard : m_wizards)
        if (wizard)
            wizard->deleteLater();
    m_wizards.clear();
    QTest::qWait(300);
    m_controller.reset();
}

void TestProfileEditors::MixedUsersStartOnSpectator()
{
    auto* selector = new UserProfileSelector(m_controller.get());
    // Users 2 and 3 have different profiles, so there is no common one to show. The selector falls
    // back to profile 2, and the disabled type box keeps the type fixed.
    selector->SetUsers({2, 3});
    QVERIFY(selector->IsMixed());
    // The profile combo carries each profile's map as item data, and wrapping it in ProfileData
    // gives access to its id.
    QCOMPARE(ProfileData(selector->GetProfileCombo()->currentData().toMap()).GetId(), 2);
    QVERIFY(!selector->GetTypeCombo()->isEnabled());
    QVERIFY(selector->GetDescription()->isEnabled());
    // Nothing changed, yet the users get the profile.
    selector->SlotSave();
    QTRY_COMPARE(EditPrivilegeCalls(m_Server).size(), 1);
    const QJsonObject params = EditPrivilegeCalls(m_Server).first().params;
    // One call covers both users, with their ids joined by a comma. The content flag stays false
    // because only the assignment changes, not the profile.
    QCOMPARE(params.value("id").toString(), QString("2,3"));
    QCOMPARE(params.value("privProfileId").toInt(), 2);
    QCOMPARE(params.value("editPrivContent").toBool(), false);
    // After the save the two users share a profile, and the open window has to know it without
    // being given the users again.
    QVERIFY(!selector->IsMixed());
}

void TestProfileEditors::SharedProfileWithoutChange()
{
    auto* selector = new UserProfileSelector(m_controller.get());
    selector->SetUsers({5, 6});
    QCOMPARE(ProfileData(selector->GetProfileCombo()->currentData().toMap()).GetId(), 3);
    selector->SlotSave();
    QCOMPARE(Status(selector), QString("No settings were changed."));
    // A call that must not happen cannot be polled for, so a wrong one gets 200 ms to arrive
    // before the record is checked.
    QTest::qWait(200);
    QVERIFY(EditPrivilegeCalls(m_Server).isEmpty());
}

void TestProfileEditors::OtherProfileSendsNoContent()
{
    auto* selector = new UserProfileSelector(m_controller.get());
    selector->SetUsers({5});
    // The entries show the profile name with its type in brackets, so the whole text is needed:
    // the name alone would not be found.
    selector->GetProfileCombo()->setCurrentIndex(selector->GetProfileCombo()->findText("All-Object Manager (Manager)"));
    selector->SlotSave();
    QTRY_COMPARE(EditPrivilegeCalls(m_Server).size(), 1);
    QCOMPARE(EditPrivilegeCalls(m_Server).first().params.value("editPrivContent").toBool(), false);
    QCOMPARE(Status(selector), QString("Setting applied."));
}

// User 6 has the same profile as user 5, so a new description would reach someone who is not being
// edited. The save therefore waits for an answer.
void TestProfileEditors::SharedProfileChangeAsksFirst()
{
    auto* selector = new UserProfileSelector(m_controller.get());
    selector->SetUsers({5});
    selector->GetDescription()->setText("Nights and weekends");
    selector->SlotSave();
    QTRY_VERIFY(ShownBox());
    // While the question is open nothing may have been sent; the call must come only from the
    // answer.
    QVERIFY(EditPrivilegeCalls(m_Server).isEmpty());
    // Emits the box's signal directly in place of a mouse click on its button.
    emit ShownBox()->SigYesClicked();
    QTRY_COMPARE(EditPrivilegeCalls(m_Server).size(), 1);
    const QJsonObject params = EditPrivilegeCalls(m_Server).first().params;
    QCOMPARE(params.value("editPrivContent").toBool(), true);
    QCOMPARE(params.value("desc").toString(), QString("Nights and weekends"));
    // Only the selected user is named in the call. User 6 is reached through the changed profile
    // itself, for which the content flag is true.
    QCOMPARE(params.value("id").toString(), QString("5"));
}

void TestProfileEditors::BuiltInProfileIsReadOnly()
{
    auto* editor = new ProfileEditor(m_controller.get());
    editor->SetProfile(m_controller->GetProfileById(1));
    QVERIFY(!editor->GetName()->isEnabled());
    QVERIFY(!editor->GetTypeCombo()->isEnabled());
    QCOMPARE(editor->GetForms().size(), 6);
    // Filling and disabling the fields must not count as a change, or a profile that cannot be
    // edited would seem to have something to save.
    QVERIFY(!editor->IsDirty());
}

void TestProfileEditors::FieldLabelsEndInColons_data()
{
    QTest::addColumn<bool>("editor");
    QTest::newRow("profile editor") << true;
    QTest::newRow("privilege of users") << false;
}

// The information page labels its fields as every form of the app does: "Name:", not "Name".
void TestProfileEditors::FieldLabelsEndInColons()
{
    QFETCH(bool, editor);
    QWidget* field = nullptr;
    if (editor) {
        auto* window = new ProfileEditor(m_controller.get());
        window->SetProfile(m_controller->GetProfileById(1));
        field = window->GetName();
    } else {
        auto* window = new UserProfileSelector(m_controller.get());
        window->SetUsers({5});
        field = window->GetDescription();
    }
    // Both windows place the field directly on a page laid out as a form, so the labels can be
    // reached through the layout of the field's parent.
    auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    QVERIFY(form);
    QStringList labels;
    // A row may have no item in the label role, and an item may hold no widget. Both cases give
    // null and are passed over, so the count below covers real labels only.
    for (int row = 0; row < form->rowCount(); ++row)
        if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole))
            if (auto* label = qobject_cast<QLabel*>(item->widget()))
                labels << label->text();
    QCOMPARE(labels.size(), 3);
    for (const QString& label : labels)
        QVERIFY2(label.size() > 1 && label.endsWith(QLatin1Char(':')), qPrintable(label));
}

void TestProfileEditors::EditorSavesWhatChanged()
{
    auto* editor = new ProfileEditor(m_controller.get());
    editor->SetProfile(m_controller->GetProfileById(3));
    editor->SlotSave();
    QCOMPARE(Status(editor), QString("No settings were changed."));
    // Another profile's name is refused; its own is fine.
    editor->GetName()->setText("All-Object Manager");
    editor->SlotSave();
    QCOMPARE(Status(editor), QString("Some of your settings are invalid. Please enter them again."));
    editor->GetName()->setText("Night shift");
    editor->SlotSave();
    // The profile's own name is back, so the earlier refusal has to give way to the message for an
    // unchanged profile.
    QVERIFY2(Status(editor).contains("No settings"), qPrintable(Status(editor)));
    PrivilegeEditForm* cameras = editor->GetForms().first();
    // Camera 1 has playback off in the store, so this click on column 2 turns it on, which the
    // sent list confirms below.
    cameras->ToggleCell(cameras->FindObjectRow(0, 1), 2);
    QVERIFY(cameras->IsDirty());
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(EditPrivilegeCalls(m_Server).size(), 1, 5000);
    const QJsonObject params = EditPrivilegeCalls(m_Server).first().params;
    QCOMPARE(params.value("editPrivContent").toBool(), true);
    QCOMPARE(params.value("privProfileId").toInt(), 3);
    // The camera list travels as JSON text inside a parameter, so it is searched as a string. The
    // match relies on compact JSON, with no space after the colon.
    QVERIFY(params.value("authCamList").toString().contains("\"playback\":true"));
    QVERIFY(!editor->IsDirty());
}

// A profile of a big site lists 100,000 cameras: the editor made a row of each before it was
// shown, and a click made meanwhile landed in it once shown. Its rows are made in slices now,
// the editor masked and deaf to clicks and keys until the last is in.
void TestProfileEditors::BigProfileOpensInSlices_data()
{
    QTest::addColumn<int>("cameras");
    QTest::addColumn<bool>("sliced");
    QTest::newRow("a site's few cameras, at once") << 1000 << false;
    QTest::newRow("a big site's cameras, in slices") << 20000 << true;
}

// The two sizes lie on either side of the point at which the editor starts to load in slices: 1000
// cameras are complete when SetProfile returns, 20000 are not.
void TestProfileEditors::BigProfileOpensInSlices()
{
    QFETCH(int, cameras);
    QFETCH(bool, sliced);
    const int kCameras = cameras;
    ProfileData profile = m_controller->GetProfileById(3);
    // A spectator's cameras have a column per right.
    profile.SetPrivilege(2);
    QVariantList objects{QVariantMap{{"type", 2}, {"objId", 0}, {"groupId", 0}, {"liveview", false}}};
    // Even numbers get live view and odd ones do not, while all of them claim lens. The rules
    // therefore have work to do on half of the rows.
    for (int n = 1; n <= kCameras; ++n)
        objects << QVariantMap{{"type", 0},
                               {"objId", n},
                               {"groupId", 0},
                               {"name", QStringLiteral("Camera %1").arg(n)},
                               {"liveview", n % 2 == 0},
                               // Lens needs live view: the odd cameras' is taken away as the rows come.
                               {"lens", true}};
    // Ends with the last copy of the objects: the editor's, once its rows are gone.
    QVariantMap probed = objects.at(5).toMap();
    probed.insert("probe", UserTest::NewFreeProbe());
    objects[5] = probed;
    // Qt containers share their data until written to, so each local copy has to be dropped, here
    // and below for objects and profile. Any one left over would keep the probe alive after the
    // editor lets go of it.
    probed.clear();
    profile.SetSection(SECTION_CAMERA, objects);
    objects.clear();
    auto* editor = new ProfileEditor(m_controller.get());
    // Shown before it gets the profile, so the loading meets a visible window, and the click below
    // has a window handle to go to.
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    editor->SetProfile(profile);
    profile.clear();
    PrivilegeEditForm* form = editor->GetForms().first();
    QCOMPARE(editor->IsLoadingForms(), sliced);
    QCOMPARE(editor->IsMasked(), sliced);
    if (sliced)
        QVERIFY2(form->GetItemModel()->rowCount() < kCameras,
                 qPrintable(QString::number(form->GetItemModel()->rowCount())));
    // The operator's clicks and keys meanwhile: on the Save button, and Return.
    QPushButton* save = editor->GetTabs()->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE);
    // The click is sent to the window at the button's position and not to the button itself, so
    // whatever covers the button there receives it first, as with a real mouse.
    const QPoint onSave = save->mapTo(editor, save->rect().center());
    QTest::mouseClick(editor->windowHandle(), Qt::LeftButton, Qt::NoModifier, onSave);
    if (sliced)
        QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!editor->IsLoadingForms(), 60000);
    QVERIFY(!editor->IsMasked());
    if (!sliced) {
        // Shown at once, the click on Save saves: nothing changed.
        QCOMPARE(Status(editor), QString("No settings were changed."));
        // The same message is expected again from the save further down, so it is cleared here to
        // be sure that one is new.
        editor->GetTabs()->GetBottomBar()->ClearStatusAfter(0);
    }
    QVERIFY(EditPrivilegeCalls(m_Server).isEmpty());
    // The two extra rows are the root object and the title of group 0, the only group.
    QCOMPARE(form->GetItemModel()->rowCount(), kCameras + 2);
    // The rules reached every row, and what they changed counts as loaded.
    const int odd = form->FindObjectRow(0, kCameras - 1);
    const int even = form->FindObjectRow(0, kCameras);
    QVERIFY(!form->IsCellChecked(odd, 3));
    QVERIFY(form->IsCellChecked(even, 3));
    QVERIFY(!editor->IsDirty());
    editor->SlotSave();
    QCOMPARE(Status(editor), QString("No settings were changed."));
    form->ToggleCell(odd, 1);
    QVERIFY(form->IsDirty());
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(EditPrivilegeCalls(m_Server).size(), 1, 20000);
    const QJsonObject params = EditPrivilegeCalls(m_Server).first().params;
    const QJsonArray sent =
        QJsonDocument::fromJson(params.value("authCamList").toString().toUtf8()).object().value("data").toArray();
    // The list holds the cameras and the root. The group title is a row of the table but not an
    // object, so it is not sent.
    QCOMPARE(sent.size(), kCameras + 1);
    int liveview = 0;
    for (const QJsonValue& camera : sent)
        liveview += camera.toObject().value("liveview").toBool() ? 1 : 0;
    // With 1000 cameras, 500 even ones have live view and the click added one odd one, which makes
    // 501. The root's own live view is false and adds nothing.
    QCOMPARE(liveview, kCameras / 2 + 1);
    QTRY_VERIFY(!editor->IsMasked());
    QVERIFY(!editor->IsDirty());
    // Closed, the window goes at once; a big site's rows are freed in slices after it.
    QPointer<ProfileEditor> closing(editor);
    editor->SlotClose();
    QVERIFY(!editor->isVisible());
    // Carries out the deletions queued so far, without waiting for the event loop. The small
    // editor is gone after this, while the big one still exists and frees its rows first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(bool(closing), sliced);
    QTRY_VERIFY_WITH_TIMEOUT(!closing, 20000);
    // A big site's objects are freed on a pool thread, not in the window's time.
    if (sliced)
        QTRY_COMPARE(UserTest::ProbeFreedOn(), 2);
}

void TestProfileEditors::EditorShowsTheRefusedDescription()
{
    // A stored description longer than the field's 32 characters is marked as soon as the
    // editor opens; a Save from a privilege page brings the information page forward to it.
    ProfileData profile = m_controller->GetProfileById(3);
    profile.SetDesc(QString(40, QLatin1Char('d')));
    auto* editor = new ProfileEditor(m_controller.get());
    editor->show();
    editor->SetProfile(profile);
    QVERIFY(!editor->GetDescription()->IsLegal());
    PrivilegeEditForm* cameras = editor->GetForms().first();
    editor->GetTabs()->ClickPageTab(cameras);
    QCOMPARE(editor->GetTabs()->GetCurrentPage(), static_cast<QWidget*>(cameras));
    // Gives the editor something else to save, so the refusal below is due to the description and
    // not to a lack of changes.
    cameras->ToggleCell(cameras->FindObjectRow(0, 1), 2);
    editor->SlotSave();
    QCOMPARE(Status(editor), QString("Some of your settings are invalid. Please enter them again."));
    QCOMPARE(editor->GetTabs()->GetCurrentPage(), editor->GetDescription()->parentWidget());
    // focusWidget names the field that has the focus within this window, even when the window is
    // not the active one, so the check does not depend on the desktop.
    QCOMPARE(editor->focusWidget(), static_cast<QWidget*>(editor->GetDescription()));
    QTest::qWait(100);
    QVERIFY(EditPrivilegeCalls(m_Server).isEmpty());
    // These 26 characters fit the limit of 32, so the same save now goes through and takes the
    // camera change along.
    editor->GetDescription()->setText("Entrance cameras and doors");
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(EditPrivilegeCalls(m_Server).size(), 1, 5000);
    QCOMPARE(EditPrivilegeCalls(m_Server).first().params.value("desc").toString(),
             QString("Entrance cameras and doors"));
}

void TestProfileEditors::EditorTitleFollowsASavedRename()
{
    auto* editor = new ProfileEditor(m_controller.get());
    editor->SetProfile(m_controller->GetProfileById(3));
    // The fixed part of the title is taken from the window, so the test does not depend on its
    // wording, only on the " - " before the profile name.
    const QString header = editor->GetHeader()->GetTitle().section(QStringLiteral(" - "), 0, 0);
    QCOMPARE(editor->GetHeader()->GetTitle(), header + QStringLiteral(" - Night shift"));
    editor->GetName()->setText("Late shift");
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(EditPrivilegeCalls(m_Server).size(), 1, 5000);
    // The editor stops being dirty once the save is confirmed, and the title is read after that.
    // Reading it right after SlotSave could still find the old name.
    QTRY_VERIFY_WITH_TIMEOUT(!editor->IsDirty(), 5000);
    QCOMPARE(editor->GetHeader()->GetTitle(), header + QStringLiteral(" - Late shift"));
    // Keeping the saved name is no clash with the profile the list reloads under it.
    editor->GetDescription()->setText("Evenings");
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(EditPrivilegeCalls(m_Server).size(), 2, 5000);
    // The reloaded list now holds "Late shift" for this very profile. The editor has to take the
    // saved name as its own, or the name check would refuse this second save.
    QCOMPARE(EditPrivilegeCalls(m_Server).last().params.value("name").toString(), QString("Late shift"));
}

// own is the name of the entry being edited, which is allowed although the list already has it. An
// empty own means a new entry, for which any taken name is refused.
void TestProfileEditors::NameValidators_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("legal");
    QTest::newRow("empty user") << false << QString() << QString() << false;
    QTest::newRow("taken user") << false << QString() << "ben" << false;
    QTest::newRow("own user name") << false << "ben"
                                   << "ben" << true;
    QTest::newRow("ADMIN reserved") << false << QString() << "ADMIN" << false;
    QTest::newRow("case matters") << false << QString() << "Ben" << true;
    QTest::newRow("taken profile") << true << QString() << "Night shift" << false;
    QTest::newRow("own profile") << true << "Night shift"
                                 << "Night shift" << true;
    // The reserved name applies to users only, so the same word is allowed for a profile.
    QTest::newRow("admin profile allowed") << true << QString() << "admin" << true;
}

void TestProfileEditors::NameValidators()
{
    QFETCH(bool, profile);
    QFETCH(QString, own);
    QFETCH(QString, input);
    QFETCH(bool, legal);
    QString error;
    if (profile) {
        ProfileNameValidator validator(nullptr);
        validator.SetController(m_controller.get());
        validator.SetOwnName(own);
        QCOMPARE(validator.Validate(input, error), legal);
    } else {
        UserNameValidator validator(nullptr);
        validator.SetController(m_controller.get());
        validator.SetOwnName(own);
        QCOMPARE(validator.Validate(input, error), legal);
    }
    // The error text and the result must agree: a refused name always comes with a message and an
    // accepted one with none.
    QCOMPARE(error.isEmpty(), legal);
}

// The number is a profile id for the editor and a user id for the selector; the wizard does not
// use it. User 5 stands for profile 3 here, through the users added in init.
void TestProfileEditors::HeadersUncutAtOwnSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("profileOrUser");
    QTest::addColumn<int>("section");
    const QString editor = QStringLiteral("editor");
    const QString selector = QStringLiteral("selector");
    QTest::newRow("profile editor, spectator cameras (Lens Control, Digital Output)") << editor << 2 << 1;
    QTest::newRow("profile editor, manager cameras (Authorized)") << editor << 1 << 1;
    QTest::newRow("profile editor, manager I/O modules (Authorized)") << editor << 1 << 2;
    QTest::newRow("profile editor, doors (Manual Unlock)") << editor << 2 << 3;
    QTest::newRow("profile editor, spectator e-maps") << editor << 2 << 4;
    QTest::newRow("users' profile, spectator cameras") << selector << 5 << 1;
    QTest::newRow("users' profile, manager advanced (Authorized)") << selector << 1 << 6;
    QTest::newRow("add-profile wizard, first section (Authorized)") << QStringLiteral("wizard") << 0 << 1;
}

// At the window's own size every column title of a privilege table reads whole: a check
// column's section holds its box (22 px), the gap to the title (8) and its margins (4 and 6)
// beside the title in the header's font, the name column the title in 12 px and its margins
// (9 and 8). The check columns' equal shares were too narrow for "Lens Control".
void TestProfileEditors::HeadersUncutAtOwnSize()
{
    QFETCH(QString, window);
    QFETCH(int, profileOrUser);
    QFETCH(int, section);
    // Held as a local for the whole test, because the widths and fonts measured below depend on
    // the style in force.
    TestAppStyleSheet sheet;
    PrivilegeEditForm* form = nullptr;
    auto formOf = [section](const QList<PrivilegeEditForm*>& forms) {
        for (PrivilegeEditForm* candidate : forms)
            if (candidate->GetSection() == section)
                return candidate;
        // Null means that the window has no form for the section, which the caller checks. The
        // cast gives both returns the same type, as a lambda without a declared return type
        // requires.
        return static_cast<PrivilegeEditForm*>(nullptr);
    };
    if (window == QLatin1String("wizard")) {
        auto* wizard = new ProfileAddWizard(m_controller.get());
        // The search through open windows in cleanup picks message boxes and profile windows only,
        // so a wizard has to be listed here to be deleted.
        m_wizards << wizard;
        wizard->show();
        auto* info = qobject_cast<CreateProfilePage*>(wizard->CurrentPage());
        QVERIFY(info);
        info->GetNameField()->setText(QStringLiteral("Auditors"));
        wizard->SlotNext();
        // If SlotNext had stayed on the first page, this cast would give null and the check after
        // it would end the test.
        auto* page = qobject_cast<EditPrivilegeSectionPage*>(wizard->CurrentPage());
        QVERIFY(page);
        form = page->GetForm();
    } else {
        ProfileWindowBase* base = nullptr;
        if (window == QLatin1String("editor")) {
            auto* profileEditor = new ProfileEditor(m_controller.get());
            profileEditor->SetProfile(m_controller->GetProfileById(profileOrUser));
            base = profileEditor;
        } else {
            auto* selector = new UserProfileSelector(m_controller.get());
            selector->SetUsers({profileOrUser});
            base = selector;
        }
        form = formOf(base->GetForms());
        QVERIFY(form);
        // The window is shown without a resize, so the widths are those of its own size. The
        // form's tab is clicked because a page behind another one is not visible and may not be
        // laid out.
        base->show();
        base->GetTabs()->ClickPageTab(form);
    }
    QCOMPARE(form->GetSection(), section);
    QTRY_VERIFY(form->GetTable()->isVisible());
    QHeaderView* header = form->GetTable()->horizontalHeader();
    QVERIFY(header->count() > 1);
    QFont nameFont = header->font();
    nameFont.setPixelSize(12);
    for (int column = 0; column < header->count(); ++column) {
        const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
        // 17 is the sum of the name column's margins, 9 and 8. 40 is the box, gap and margins of a
        // check column, 22 + 8 + 4 + 6, so a title 70 px wide needs a section of 110.
        const int room = column == 0 ? QFontMetrics(nameFont).horizontalAdvance(title) + 17
                                     : QFontMetrics(header->font()).horizontalAdvance(title) + 40;
        QVERIFY2(header->sectionSize(column) >= room,
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(title).arg(header->sectionSize(column)).arg(room)));
    }
    // What the header draws: every title whole. A width measured to whole pixels rounded
    // down left a title its rounded width, a fraction of a pixel short, and it was elided.
    UlvoTextRecorder drawn;
    // Renders the header into a recorder that keeps the drawn texts. A shortened title would be
    // recorded with its ellipsis, so looking for the full title finds cuts that whole-pixel widths
    // do not reveal.
    header->render(&drawn);
    for (int column = 0; column < header->count(); ++column) {
        const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
        if (!title.isEmpty())
            QVERIFY2(drawn.Texts().contains(title),
                     qPrintable(title + QStringLiteral(" drawn as: ") + drawn.Texts().join(QStringLiteral(" | "))));
    }
}

// The class is declared in this source file only, so the runner creates it through this function
// and takes over the new object.
QObject* NewTestProfileEditors()
{
    return new TestProfileEditors;
}
#include "TestProfileEditors.moc"
