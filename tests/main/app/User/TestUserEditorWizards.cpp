// The user editor, its form rows and the two add wizards over the test server: the EditUser
// map each kind of change sends, the password placeholder, when the name goes to the
// server, the photo's upload and removal around the save, the wizards' page ids and flow,
// and what survives going back.
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "UserTestSupport.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoLangComboBox.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/User/Editor/PhotoSelector.h"
#include "main/app/User/Privilege/PrivilegeEditForm.h"
#include "main/app/User/Editor/StatusEditor.h"
#include "main/app/User/Editor/UserAddWizards.h"
#include "main/app/User/UserController.h"
#include "main/app/User/Editor/UserEditor.h"
#include "main/app/User/Editor/UserInfoForm.h"
#include "main/app/User/Editor/UserWizardPages.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using UserFormChange = std::function<void(UserInfoForm*)>;
// QtTest keeps each cell of a data table in a QVariant, so the function type has to be registered
// before addColumn and QFETCH can use it. The macro must stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(UserFormChange)

namespace {
using UserTest::Call;
using Change = UserFormChange;

// The tests that must get past the password check type this value into both fields, so it has to
// keep meeting the rules the test server hands out. If those rules change, the wizard tests stop
// on their first page.
const QString kGoodPassword = QStringLiteral("Secret12A");

// Gives null while no box is up, so a test can poll it with QTRY_VERIFY. It returns the first
// visible box it meets, so a box left open would satisfy the wait for the next one. Close the
// first before waiting for a second.
UlvoMsgWidget* VisibleMsgBox()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

// Reads the server's log afresh on each call, which is what makes it usable inside the QTRY
// macros. It matches on the method name alone, whatever the API, and gives an empty list when
// nothing matched, so check the size before taking first().
QList<Call> MethodCalls(UlvoTestServer& server, const QString& method)
{
    QList<Call> calls;
    for (const Call& call : UserTest::Calls(server))
        if (call.method == method)
            calls << call;
    return calls;
}

// The methods of every API the server was asked, oldest first.
QStringList ServerSequence(UlvoTestServer& server)
{
    QStringList methods;
    // A request may carry the real API call inside an "inner" object. When there is none,
    // toObject() yields an empty object and the record itself is read. A request without a method
    // still adds an empty string, so positions in the list stay comparable.
    for (const QJsonValue& value : server.Requests()) {
        const QJsonObject record = value.toObject();
        const QJsonObject inner = record.value("inner").toObject();
        methods << (inner.isEmpty() ? record : inner).value("api_method").toString();
    }
    return methods;
}

QString BottomText(UlvoBottomBar* bar)
{
    return bar->GetStatusWidget()->GetText();
}

// The suffix of the name picks the file format. A failed save shows up as an empty path, and a
// second picture with the same name replaces the first, since the tests share one directory.
QString WritePicture(const QTemporaryDir& dir, const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// Setting text from code does not emit editingFinished the way leaving a line edit does, so
// filling the fields here does not count as the user leaving them.
void SetPasswords(UserInfoForm* form, const QString& password, const QString& confirm)
{
    form->GetPasswordField()->setText(password);
    form->GetConfirmField()->setText(confirm);
}

// The cast gives null when the wizard stands on a page of another type. The tests therefore use it
// both to get at a page and to ask where the wizard is, also while polling for a page change that
// waits on the server.
template <class Page>
Page* CurrentPageAs(UlvoWizard* wizard)
{
    return qobject_cast<Page*>(wizard->CurrentPage());
}
} // namespace

// One server runs for the whole class, while its data and the controller are set up anew around
// each test. init() changes the server's data and then loads the controller from it, so a test
// that stores other data afterwards makes the server and the loaded list disagree. Several tests
// rely on exactly that.
class TestUserEditorWizards : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void EditUserMap_data();
    void EditUserMap();
    void UnchangedEditClosesSilently();
    void UnofferedLanguageGoesBackAsRead();
    void PasswordPlaceholder_data();
    void PasswordPlaceholder();
    void NameTakenOnServerKeepsEditor();
    void FailedCheckClosesEditor();
    void NewPhotoUploadedFirst();
    void FailedUploadSendsNothing();
    void DeletedPhotoCancelledAfterSave_data();
    void DeletedPhotoCancelledAfterSave();
    void StatusRows_data();
    void StatusRows();
    void PhotoDrawnWithinFrame_data();
    void PhotoDrawnWithinFrame();
    void UnreadablePhotoRefused();
    void ServerPhotoFetchedOnceForListAndEditors();

    void WizardPageIds_data();
    void WizardPageIds();
    void UserWizardNewProfile();
    void OneNextChecksTheNameOnce_data();
    void OneNextChecksTheNameOnce();
    void UserWizardExistingProfile();
    void UserWizardFailuresKeepEverything();
    void UserWizardFailedCheckKeepsWizard();
    void UserWizardNameTakenThenChanged();
    void ProfileWizardFlow();

private:
    UserEditor* OpenEditor(const QString& name);
    // Fills page 0 and waits for the wizard to move on by itself.
    void PassInfoPage(UserAddWizard* wizard, const QString& name);

    // Started once in initTestCase() and prepared again before each test. It is declared before
    // the controller, so it is also destroyed after it.
    UlvoTestServer m_Server;
    std::unique_ptr<UserController> m_controller;
    QTemporaryDir m_dir;
};

// When a check fails here, QtTest runs none of the test functions, so they need not ask whether
// the server or the directory is there.
void TestUserEditorWizards::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    QVERIFY(m_dir.isValid());
}

// Gives each test the same users: anna with an expiry date, a description, a language and a photo,
// ben with a language that is not on offer, and dan with an expiry date. SetCmsHost(false) comes
// first because WizardPageIds() switches it on and would leave it on if one of its checks failed.
void TestUserEditorWizards::init()
{
    UserTest::SetCmsHost(false);
    QVERIFY(UserTest::Prepare(m_Server));
    QJsonObject store = UserTest::SiteStore();
    QJsonArray users = store.value("users").toArray();
    // JSON objects and arrays are copied out by value, so each changed user has to be put back
    // into the array and the array back into the store. Without that the edits would be lost.
    QJsonObject anna = users[1].toObject();
    anna.insert("expiredDate", "2027/03/31");
    anna.insert("fullname", "Operations");
    anna.insert("lang", "ger");
    anna.insert("photoName", "anna.png");
    users[1] = anna;
    QJsonObject ben = users[2].toObject();
    ben.insert("lang", "xyz");
    users[2] = ben;
    QJsonObject dan = users[3].toObject();
    dan.insert("expiredDate", "2026/11/30");
    users[3] = dan;
    store.insert("users", users);
    QVERIFY(UserTest::Store(m_Server, store));
    m_controller.reset(new UserController(nullptr, 0));
    // The spy's wait() reports a signal that arrives while it is waiting, so this relies on the
    // load finishing through the event loop and not inside Load() itself.
    QSignalSpy done(m_controller.get(), &UserController::SigDoneLoading);
    m_controller->Load(true);
    QVERIFY(done.wait(10000));
}

// Runs after a failed test too, and so removes windows that test left open. The editors and
// wizards were handed a raw pointer to the controller, so they must be gone first: deleteLater()
// only queues the deletion, the wait carries it out, and then the controller is reset.
void TestUserEditorWizards::cleanup()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<UlvoWizard*>(w) || qobject_cast<UserEditor*>(w))
            w->deleteLater();
    QTest::qWait(200);
    m_controller.reset();
}

// The editor is filled from the list the controller has loaded, not from what the server holds
// now. It has no parent; callers keep it in a QPointer, which turns null once the editor has
// closed and deleted itself. Whatever a test leaves behind is deleted by cleanup().
UserEditor* TestUserEditorWizards::OpenEditor(const QString& name)
{
    const UserData user = m_controller->GetUserByName(name);
    auto* editor = new UserEditor(m_controller.get(), user.GetAuthType() != 1);
    editor->SetUser(user);
    editor->show();
    return editor;
}

void TestUserEditorWizards::EditUserMap_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<bool>("nameChecked");

    // What the editor sends for anna when nothing but the tested field differs. The values come
    // from init(). The passwords "1" and "2" stand for fields the user left alone; they differ
    // from each other and are not what the fields show.
    const QVariantMap annaBase{{"editInfo", true},           {"id", 2},
                               {"userName", "anna"},         {"oriDisplayLang", "ger"},
                               {"newName", "anna"},          {"userDesc", "Operations"},
                               {"displayLang", "ger"},       {"userPwd", "1"},
                               {"userConfirmPwd", "2"},      {"status", 3},
                               {"expiredDate", "2027/03/31"}};
    // The map is taken by value, so annaBase stays as it is for the next row. insert() replaces an
    // existing key: with {"newName", "anna_k"} the result still has eleven entries, userName stays
    // "anna" and only newName changes.
    auto with = [](QVariantMap map, const QVariantMap& more) {
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    };
    QTest::newRow("description only") << "anna" << Change([](UserInfoForm* f) {
        f->GetDescriptionField()->setText("Shift lead");
    }) << with(annaBase, {{"userDesc", "Shift lead"}})
                                      << false;
    QTest::newRow("new password") << "anna"
                                  << Change([](UserInfoForm* f) { SetPasswords(f, kGoodPassword, kGoodPassword); })
                                  << with(annaBase, {{"userPwd", kGoodPassword}, {"userConfirmPwd", kGoodPassword}})
                                  << false;
    // The old name goes in userName and the new one in newName, so the server can find the account
    // it is to rename. Of these rows this is the one that must ask the server about the name
    // first.
    QTest::newRow("renamed") << "anna" << Change([](UserInfoForm* f) { f->GetNameField()->setText("anna_k"); })
                             << with(annaBase, {{"newName", "anna_k"}}) << true;
    // Choosing to disable at once changes the status from 3 to 2, but the loaded date is still
    // sent with it. The next row does the same with status 1.
    QTest::newRow("disabled at once") << "anna" << Change([](UserInfoForm* f) {
        f->GetStatusEditor()->GetImmediately()->setChecked(true);
    }) << with(annaBase, {{"status", 2}})
                                      << false;
    QTest::newRow("enabled again") << "anna" << Change([](UserInfoForm* f) {
        f->GetStatusEditor()->GetDisableBox()->setChecked(false);
    }) << with(annaBase, {{"status", 1}})
                                   << false;
    QTest::newRow("other date") << "anna" << Change([](UserInfoForm* f) {
        f->GetStatusEditor()->GetDateField()->SetDate(QDate(2027, 6, 1));
    }) << with(annaBase, {{"expiredDate", "2027/06/01"}})
                                << false;
    // A directory account keeps its expiry: an untouched status is sent as it was loaded.
    QTest::newRow("directory account") << "corp\\dan" << Change([](UserInfoForm* f) {
        // The language change makes the form dirty, as a save needs. The loaded language "def"
        // still goes out as oriDisplayLang beside the new one.
        f->GetLanguageBox()->SetCurrentLanguage("enu", 0);
    }) << QVariantMap{{"editInfo", true},           {"id", 4},
                      {"userName", "corp\\dan"},    {"oriDisplayLang", "def"},
                      {"newName", "corp\\dan"},     {"userDesc", ""},
                      {"displayLang", "enu"},       {"userPwd", "1"},
                      {"userConfirmPwd", "2"},      {"status", 3},
                      {"expiredDate", "2026/11/30"}}
                                       << false;
}

// Each row opens an editor, makes one change, saves, and compares the whole map that reached the
// server, so an extra or a missing key fails as surely as a wrong value.
void TestUserEditorWizards::EditUserMap()
{
    QFETCH(QString, user);
    QFETCH(Change, change);
    QFETCH(QVariantMap, expected);
    QFETCH(bool, nameChecked);
    QPointer<UserEditor> editor = OpenEditor(user);
    // The name field can be null: an account whose name is not editable has a name label in its
    // place, which is also how the next check tells the two kinds of form apart.
    if (UlvoLineEdit* name = editor->GetForm()->GetNameField())
        QVERIFY(name->IsLegal());
    // The password rules of a local account arrive first.
    if (!editor->GetForm()->GetNameLabel())
        QTRY_VERIFY(!MethodCalls(m_Server, "Detail").isEmpty());
    // The server logs a request before the editor has handled the reply. This short wait lets the
    // reply arrive, so that the change is made on a fully loaded form.
    QTest::qWait(100);
    change(editor->GetForm());
    QVERIFY(editor->GetForm()->IsDirty());
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(MethodCalls(m_Server, "EditUser").size(), 1, 5000);
    QJsonObject params = MethodCalls(m_Server, "EditUser").first().params;
    // These entries address the call and are not part of the user's data, so they go before the
    // maps are compared.
    for (const char* transport : {"api", "method", "version"})
        params.remove(transport);
    // QJsonObject keeps its keys sorted, so the order in which the expected entries were written
    // does not matter. Comparing text also keeps types apart, 3 from "3", and prints both maps in
    // full when they differ.
    QCOMPARE(QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact)),
             QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(expected)).toJson(QJsonDocument::Compact)));
    // Leaving the name field may check it once more; an unchanged name is never sent.
    QCOMPARE(MethodCalls(m_Server, "CheckUsername").isEmpty(), !nameChecked);
    if (nameChecked) {
        const QStringList order = ServerSequence(m_Server);
        // indexOf() gives -1 for a missing entry, which would count as earlier than anything. The
        // check above has already shown that CheckUsername was sent, so this compares two real
        // positions.
        QVERIFY(order.indexOf("CheckUsername") < order.indexOf("EditUser"));
    }
    QTRY_VERIFY(!editor);
}

// Saving a form that is not dirty just closes the editor. The requests are counted after the
// editor has gone, so anything sent on the way out would be seen.
void TestUserEditorWizards::UnchangedEditClosesSilently()
{
    QPointer<UserEditor> editor = OpenEditor("anna");
    editor->SlotSave();
    QTRY_VERIFY(!editor);
    QVERIFY(MethodCalls(m_Server, "EditUser").isEmpty());
    QVERIFY(MethodCalls(m_Server, "CheckUsername").isEmpty());
}

// A user whose language the box does not offer keeps it through an edit of another field,
// instead of taking the box's first entry.
void TestUserEditorWizards::UnofferedLanguageGoesBackAsRead()
{
    QPointer<UserEditor> editor = OpenEditor("ben");
    // For a combo box -1 means that no entry is selected. init() gave ben the language "xyz",
    // which has no entry here.
    QCOMPARE(editor->GetForm()->GetLanguageBox()->currentIndex(), -1);
    if (!editor->GetForm()->GetNameLabel())
        QTRY_VERIFY(!MethodCalls(m_Server, "Detail").isEmpty());
    QTest::qWait(100);
    // Some other field has to change, because an unchanged form would close without sending the
    // map this test looks at.
    editor->GetForm()->GetDescriptionField()->setText("Night shift");
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(MethodCalls(m_Server, "EditUser").size(), 1, 5000);
    const QJsonObject params = MethodCalls(m_Server, "EditUser").first().params;
    QCOMPARE(params["displayLang"].toString(), QStringLiteral("xyz"));
    QCOMPARE(params["userDesc"].toString(), QStringLiteral("Night shift"));
}

void TestUserEditorWizards::PasswordPlaceholder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("legal");
    // Eight control characters that nobody types by accident. The form shows them for a password
    // it cannot display and recognises them again when it is read.
    const QString placeholder(8, QChar(0x1F));
    // An empty text in this column means that the test leaves both password fields as the form
    // filled them.
    QTest::newRow("edit keeps placeholder") << int(USER_FORM_EDIT_LOCAL) << QString() << true;
    QTest::newRow("edit typed weak") << int(USER_FORM_EDIT_LOCAL) << "weak" << false;
    // Where no placeholder was ever shown, such a text is a password and meets the rules.
    QTest::newRow("add typed placeholder chars") << int(USER_FORM_ADD) << placeholder << false;
    QTest::newRow("add strong") << int(USER_FORM_ADD) << kGoodPassword << true;
}

// Checks the form alone, without an editor around it: what the password fields show at first,
// whether Validate() accepts them, and which password would be sent.
void TestUserEditorWizards::PasswordPlaceholder()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(bool, legal);
    UserInfoForm form(m_controller.get(), mode, nullptr);
    form.SetUser(mode == USER_FORM_ADD ? UserData() : m_controller->GetUserByName("anna"));
    form.show();
    if (mode == USER_FORM_EDIT_LOCAL) {
        QCOMPARE(form.GetPasswordField()->text(), QString(8, QChar(0x1F)));
        QCOMPARE(form.GetConfirmField()->text(), QString(8, QChar(0x1F)));
    } else {
        QVERIFY(form.GetPasswordField()->text().isEmpty());
    }
    // The password rules come with a different call in each mode: CheckPwdrules when adding a
    // user, Detail when editing one. They must be in before Validate() is asked, or the weak
    // password would not be measured against them.
    QTRY_VERIFY(!MethodCalls(m_Server, mode == USER_FORM_ADD ? "CheckPwdrules" : "Detail").isEmpty());
    QTest::qWait(200);
    // A new user also needs a name. With a free one filled in, the password alone decides the
    // result.
    if (mode == USER_FORM_ADD)
        form.GetNameField()->setText("zoe");
    if (!typed.isEmpty())
        SetPasswords(&form, typed, typed);
    // The callback is left empty because only the immediate answer counts here.
    QCOMPARE(form.Validate([](bool) {}), legal);
    // An untouched placeholder is turned into "1", the value the EditUser rows expect, so the
    // control characters themselves are not sent as a password.
    if (legal)
        QCOMPARE(form.GetPasswords().first, typed.isEmpty() ? QString("1") : typed);
}

// The controller's list does not know "newcomer", so the form accepts the name at first and the
// server's answer alone can refuse it. A taken name is the user's to correct: the editor stays
// open with a message in its bottom bar and sends no EditUser.
void TestUserEditorWizards::NameTakenOnServerKeepsEditor()
{
    QPointer<UserEditor> editor = OpenEditor("anna");
    // Taken on the server since the list was loaded.
    QJsonObject store = UserTest::SiteStore();
    QJsonArray users = store.value("users").toArray();
    users.append(UserTest::User(9, "newcomer", 1, 2));
    store.insert("users", users);
    QVERIFY(UserTest::Store(m_Server, store));
    editor->GetForm()->GetNameField()->setText("newcomer");
    editor->SlotSave();
    QTRY_COMPARE(MethodCalls(m_Server, "CheckUsername").size(), 1);
    QTRY_COMPARE(BottomText(editor->GetBottomBar()),
                 QString("Some of your settings are invalid. Please enter them again."));
    QVERIFY(editor);
    QVERIFY(MethodCalls(m_Server, "EditUser").isEmpty());
    // Leaving the field marks it taken until a free name is found.
    emit editor->GetForm()->GetNameField()->editingFinished();
    QTRY_VERIFY(!editor->GetForm()->GetNameField()->IsLegal());
    QCOMPARE(editor->GetForm()->GetNameField()->toolTip().isEmpty(), false);
}

// Here the check itself fails, which says nothing about whether the name is free. Unlike with a
// taken name, the editor shows a message box and closes once it is confirmed, still without
// sending the change.
void TestUserEditorWizards::FailedCheckClosesEditor()
{
    QPointer<UserEditor> editor = OpenEditor("anna");
    QJsonObject store = UserTest::SiteStore();
    // The "refuse" entry names a server method and the error it is to answer with; other methods
    // go on working.
    store.insert("refuse", QJsonObject{{"CheckUsername", 400}});
    QVERIFY(UserTest::Store(m_Server, store));
    editor->GetForm()->GetNameField()->setText("anna_k");
    editor->SlotSave();
    QTRY_VERIFY(VisibleMsgBox());
    QVERIFY(VisibleMsgBox()->GetTextLabel()->text().contains("The operation failed."));
    QVERIFY(MethodCalls(m_Server, "EditUser").isEmpty());
    emit VisibleMsgBox()->SigOkClicked();
    QTRY_VERIFY(!editor);
}

// The EditUser map needs the name under which the server stored the photo, so the upload has to
// finish before the map can be sent.
void TestUserEditorWizards::NewPhotoUploadedFirst()
{
    const QString path = WritePicture(m_dir, "new.png", 800, 600);
    QPointer<UserEditor> editor = OpenEditor("ben");
    editor->GetForm()->GetPhotoSelector()->SlotLoadLocalPhoto(path);
    QVERIFY(editor->GetForm()->IsPhotoChanged());
    editor->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(MethodCalls(m_Server, "EditUser").size(), 1, 5000);
    const QStringList order = ServerSequence(m_Server);
    QVERIFY(order.contains("Upload"));
    QVERIFY(order.indexOf("Upload") < order.indexOf("EditUser"));
    const QJsonArray uploads = m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Photo", "Upload");
    QCOMPARE(uploads.size(), 1);
    const QJsonArray parts = uploads.first().toObject().value("multipart").toArray();
    QCOMPARE(parts.first().toObject().value("name").toString(), QString("userPhoto"));
    const QJsonObject params = MethodCalls(m_Server, "EditUser").first().params;
    // This is the server's name for the upload, not the local file name "new.png". The size sent
    // along is that of the picture itself, 800 by 600, and not the smaller size it is drawn at.
    QCOMPARE(params.value("photoName").toString(), QString("photo_1_new.png"));
    QCOMPARE(params.value("photoWidth").toInt(), 800);
    QCOMPARE(params.value("photoHeight").toInt(), 600);
    QVERIFY(MethodCalls(m_Server, "Cancel").isEmpty());
}

// If the upload fails, EditUser must not go out, since it would name a photo the server does not
// have. The editor is still there while the box is shown and closes when it is confirmed.
void TestUserEditorWizards::FailedUploadSendsNothing()
{
    QJsonObject store = UserTest::SiteStore();
    store.insert("uploadRefuse", true);
    QVERIFY(UserTest::Store(m_Server, store));
    QPointer<UserEditor> editor = OpenEditor("ben");
    editor->GetForm()->GetPhotoSelector()->SlotLoadLocalPhoto(WritePicture(m_dir, "refused.png", 90, 60));
    editor->SlotSave();
    QTRY_VERIFY_WITH_TIMEOUT(VisibleMsgBox(), 5000);
    QVERIFY(ServerSequence(m_Server).contains("Upload"));
    QVERIFY(MethodCalls(m_Server, "EditUser").isEmpty());
    QVERIFY(editor);
    emit VisibleMsgBox()->SigOkClicked();
    QTRY_VERIFY(!editor);
}

void TestUserEditorWizards::DeletedPhotoCancelledAfterSave_data()
{
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("saved") << false;
    QTest::newRow("save refused") << true;
}

// Deleting a photo takes two calls: EditUser stores the user without it, then Cancel removes the
// old file. The order matters, because a refused save must leave both the user and the photo as
// they were.
void TestUserEditorWizards::DeletedPhotoCancelledAfterSave()
{
    QFETCH(bool, saveFails);
    if (saveFails) {
        // Storing a fresh SiteStore() drops the changes init() made on the server, so anna's photo
        // has to be entered again beside the refusal.
        QJsonObject store = UserTest::SiteStore();
        QJsonArray users = store.value("users").toArray();
        QJsonObject anna = users[1].toObject();
        anna.insert("photoName", "anna.png");
        users[1] = anna;
        store.insert("users", users);
        store.insert("refuse", QJsonObject{{"EditUser", 400}});
        QVERIFY(UserTest::Store(m_Server, store));
    }
    QPointer<UserEditor> editor = OpenEditor("anna");
    PhotoSelector* photo = editor->GetForm()->GetPhotoSelector();
    QVERIFY(photo->GetDeleteButton()->isEnabled());
    photo->SlotDeleteSelection();
    QVERIFY(!photo->GetDeleteButton()->isEnabled());
    QVERIFY(photo->GetPhotoPath().isEmpty());
    editor->SlotSave();
    QTRY_VERIFY(VisibleMsgBox());
    // No: nothing is sent and the editor stays dirty.
    emit VisibleMsgBox()->SigNoClicked();
    // The signal is emitted by hand, so the box is closed here as well. Otherwise the wait after
    // the second save could find this old box.
    VisibleMsgBox()->close();
    QTest::qWait(100);
    QVERIFY(MethodCalls(m_Server, "EditUser").isEmpty());
    QVERIFY(editor && editor->GetForm()->IsDirty());
    editor->SlotSave();
    QTRY_VERIFY(VisibleMsgBox());
    emit VisibleMsgBox()->SigYesClicked();
    QTRY_COMPARE_WITH_TIMEOUT(MethodCalls(m_Server, "EditUser").size(), 1, 5000);
    const QJsonObject params = MethodCalls(m_Server, "EditUser").first().params;
    // An empty name tells the server that the user has no photo. The size is still sent, as 120 by
    // 90, the same size the default picture has in PhotoDrawnWithinFrame().
    QCOMPARE(params.value("photoName").toString(), QString());
    QCOMPARE(params.value("photoWidth").toInt(), 120);
    QCOMPARE(params.value("photoHeight").toInt(), 90);
    // A call that must not come cannot be polled for, so the test gives Cancel a fixed time to
    // turn up before it reads the log.
    QTest::qWait(300);
    const QStringList order = ServerSequence(m_Server);
    if (saveFails) {
        // The user still shows the old photo: it must stay on the server.
        QVERIFY(!order.contains("Cancel"));
        QTRY_VERIFY(VisibleMsgBox());
    } else {
        QVERIFY(order.contains("Cancel"));
        // Both calls are known to be in the log at this point, so the positions are real ones.
        // Taking the last Cancel against the EditUser shows that the file was removed after the
        // save.
        QVERIFY(order.lastIndexOf("Cancel") > order.indexOf("EditUser"));
        QCOMPARE(MethodCalls(m_Server, "Cancel").first().params.value("photoName").toString(), QString("anna.png"));
    }
}

void TestUserEditorWizards::StatusRows_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("immediately");
    QTest::addColumn<QString>("shownDate");
    QTest::addColumn<int>("sent");
    const QString today = QDate::currentDate().toString("yyyy/MM/dd");
    QTest::newRow("normal") << 1 << QString() << false << true << today << 1;
    QTest::newRow("disabled") << 2 << QString() << true << true << today << 2;
    QTest::newRow("expired") << 3 << "2026/01/02" << true << false << "2026/01/02" << 3;
    // A user loaded with status 4 and a date shows the same rows as one with status 3, and both go
    // back as 3. Statuses 1 and 2 come without a date, so the field offers today's.
    QTest::newRow("until a date") << 4 << "2027/03/31" << true << false << "2027/03/31" << 3;
}

// Loads a user of each status into a form without a controller and checks which rows are ticked
// and enabled, what would be sent, and that loading alone does not make the form dirty.
void TestUserEditorWizards::StatusRows()
{
    QFETCH(int, status);
    QFETCH(QString, date);
    QFETCH(bool, ticked);
    QFETCH(bool, immediately);
    QFETCH(QString, shownDate);
    QFETCH(int, sent);
    UserInfoForm form(nullptr, USER_FORM_EDIT_LOCAL, nullptr);
    UserData user;
    user.insert("id", 7);
    user.insert("user", "row");
    user.insert("status", status);
    user.insert("expiredDate", date);
    form.SetUser(user);
    StatusEditor* row = form.GetStatusEditor();
    QCOMPARE(row->IsDisableChecked(), ticked);
    QCOMPARE(row->IsImmediately(), immediately);
    QCOMPARE(row->GetOptionArea()->isEnabled(), ticked);
    // The date can be edited when the account is to be disabled and not at once. With status 2 the
    // option area is enabled but the date is not; with status 3 both are.
    QCOMPARE(row->GetDateField()->isEnabled(), ticked && !immediately);
    QCOMPARE(row->GetExpiredDate(), shownDate);
    QCOMPARE(form.GetStatus(), sent);
    QVERIFY(!form.IsDirty());
    row->GetDisableBox()->setChecked(!ticked);
    QVERIFY(form.IsDirty());
    QCOMPARE(row->GetOptionArea()->isEnabled(), !ticked);
}

void TestUserEditorWizards::PhotoDrawnWithinFrame_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("small stays small") << QSize(60, 40) << QSize(60, 40);
    // The scale is the smaller of the two ratios to the 120 by 90 frame. For 1200 by 900 both are
    // 0.1, giving 120 by 90. For 300 by 100 they are 0.4 and 0.9, so 0.4 applies and gives 120 by
    // 40. A picture that already fits is not enlarged.
    QTest::newRow("large shrinks") << QSize(1200, 900) << QSize(120, 90);
    QTest::newRow("wide keeps aspect") << QSize(300, 100) << QSize(120, 40);
}

void TestUserEditorWizards::PhotoDrawnWithinFrame()
{
    QFETCH(QSize, image);
    QFETCH(QSize, shown);
    PhotoSelector selector(nullptr, QSize(120, 90), nullptr);
    QVERIFY(!selector.GetDeleteButton()->isEnabled());
    QVERIFY(!selector.IsDirty());
    // Without a photo the frame shows the default picture.
    QCOMPARE(selector.GetPixmap().size(), QSize(120, 90));
    QCOMPARE(selector.GetPictureLabel()->size(), QSize(120, 90));
    selector.SlotLoadLocalPhoto(WritePicture(m_dir, "frame.png", image.width(), image.height()));
    // Only the label shrinks to the drawn size. The pixmap keeps the full size of the picture.
    QCOMPARE(selector.GetPictureLabel()->size(), shown);
    QCOMPARE(selector.GetPixmap().size(), image);
    QVERIFY(selector.IsDirty());
    QVERIFY(selector.GetDeleteButton()->isEnabled());
    // Nothing was loaded from a server here, so going back means having no photo, and there is
    // nothing left to delete.
    selector.Revert();
    QVERIFY(!selector.IsDirty());
    QVERIFY(!selector.GetDeleteButton()->isEnabled());
}

// A refused file must leave the photo chosen before it in place, so a good picture is loaded first
// and checked again after each refusal.
void TestUserEditorWizards::UnreadablePhotoRefused()
{
    PhotoSelector selector(nullptr, QSize(120, 90), nullptr);
    const QString kept = WritePicture(m_dir, "kept.png", 50, 50);
    selector.SlotLoadLocalPhoto(kept);
    // The suffix claims a PNG but the content is 500 letters, so the refusal has to come from
    // reading the file and not from its name.
    QFile junk(m_dir.filePath("junk.png"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(500, 'x'));
    junk.close();
    // A picture claiming far more pixels than a photo may have is refused before decoding.
    QImage huge(10000, 7000, QImage::Format_Mono);
    // One bit per pixel keeps the 70 million pixels at under 9 MB in memory here, and an evenly
    // filled picture compresses to a small file. The file's size alone therefore does not give it
    // away.
    huge.fill(0);
    const QString hugePath = m_dir.filePath("huge.png");
    QVERIFY(huge.save(hugePath));
    for (const QString& path : {junk.fileName(), hugePath}) {
        selector.SlotLoadLocalPhoto(path);
        QTRY_VERIFY(VisibleMsgBox());
        VisibleMsgBox()->close();
        QTest::qWait(50);
        QCOMPARE(selector.GetPhotoPath(), kept);
        QCOMPARE(selector.GetPixmap().size(), QSize(50, 50));
    }
}

// The editor's photo comes through the controller's photo manager, the one the user list
// asks: while the editor's download runs, the list asking for the same photo sends nothing
// more, and a later editor shows it at once.
void TestUserEditorWizards::ServerPhotoFetchedOnceForListAndEditors()
{
    const QString api = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Photo");
    // Lets the server answer the photo's Load call with a picture of 80 by 60.
    QVERIFY(m_Server.AddFixture(
        {{"api", api}, {"method", "Load"}, {"handler", "user_photo"}, {"width", 80}, {"height", 60}}));
    UserData anna = m_controller->GetUserByName(QStringLiteral("anna"));
    // A name no other function fetched: thumbnails stay in a process-wide cache.
    anna.SetPhotoName(QStringLiteral("anna-fetched-once.png"));
    PhotoSelector first(m_controller.get(), QSize(120, 90), nullptr);
    first.SetUser(anna, 1);
    // A photo that came with the user can be deleted, yet showing it is not a change. The form
    // must not turn dirty now, nor later when the download arrives.
    QVERIFY(first.GetDeleteButton()->isEnabled());
    QVERIFY(!first.IsDirty());
    QPixmap cached;
    // This asks the controller again and again while the first selector's download is running. The
    // count at the end shows that none of these questions started a download of its own.
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->GetCachedPhoto(anna, cached), 10000);
    QTRY_COMPARE(first.GetPixmap().size(), cached.size());
    QVERIFY(!first.IsDirty());
    PhotoSelector second(m_controller.get(), QSize(120, 90), nullptr);
    second.SetUser(anna, 1);
    // A plain compare on purpose: no events are processed between SetUser() and this line, so the
    // second selector must have the picture at once from the cache.
    QCOMPARE(second.GetPixmap().size(), cached.size());
    QCOMPARE(second.GetPictureLabel()->size(), first.GetPictureLabel()->size());
    QCOMPARE(m_Server.Requests(api, "Load").size(), 1);
}

void TestUserEditorWizards::WizardPageIds_data()
{
    QTest::addColumn<bool>("cmsHost");
    QTest::addColumn<bool>("userWizard");
    QTest::addColumn<int>("lastId");
    // The section pages follow the fixed pages without a gap. In the user wizard they start at 4,
    // so six sections end at 9 and seven at 10. In the profile wizard they start at 1 and end at 6
    // or 7.
    QTest::newRow("user, six sections") << false << true << 9;
    QTest::newRow("user, seven sections") << true << true << 10;
    QTest::newRow("profile, six sections") << false << false << 6;
    QTest::newRow("profile, seven sections") << true << false << 7;
}

// Creates the pages by id without showing the wizard and checks how they are chained. An id past
// the last section must not produce a page.
void TestUserEditorWizards::WizardPageIds()
{
    QFETCH(bool, cmsHost);
    QFETCH(bool, userWizard);
    QFETCH(int, lastId);
    UserTest::SetCmsHost(cmsHost);
    UlvoWizard* wizard = userWizard ? static_cast<UlvoWizard*>(new UserAddWizard(m_controller.get()))
                                    : static_cast<UlvoWizard*>(new ProfileAddWizard(m_controller.get()));
    const int first = userWizard ? 4 : 1;
    for (int id = 0; id <= lastId + 1; ++id)
        wizard->CreatePage(id);
    QVERIFY(!wizard->HasPage(lastId + 1));
    QVERIFY(!wizard->HasPage(-1));
    for (int id = first; id <= lastId; ++id) {
        auto* page = qobject_cast<EditPrivilegeSectionPage*>(wizard->GetPage(id));
        QVERIFY2(page, qPrintable(QString::number(id)));
        QCOMPARE(page->NextId(), id == lastId ? -1 : id + 1);
        // Section 0 exists only when the host switch is on. In the user wizard page 4 is then
        // section 0 and page 10 section 6; with the switch off page 4 is section 1 and page 9
        // section 6.
        QCOMPARE(page->GetSection(), (cmsHost ? 0 : 1) + id - first);
    }
    if (userWizard) {
        QVERIFY(qobject_cast<UserInfoPage*>(wizard->GetPage(0)));
        QVERIFY(qobject_cast<ViewProfilePage*>(wizard->GetPage(2)));
        // Page 3 creates a new profile and so leads on to the sections. Page 2, which shows an
        // existing profile, does not.
        QCOMPARE(wizard->GetPage(3)->NextId(), 4);
        QCOMPARE(wizard->size(), QSize(815, 494));
    } else {
        QCOMPARE(wizard->GetPage(0)->NextId(), 1);
    }
    delete wizard;
    UserTest::SetCmsHost(false);
}

// Waits for the password rules before filling the form, and for the next page afterwards, because
// SlotNext() leaves this page only once the server has found the name free. A check that fails
// here returns from this helper alone, though the test still counts as failed.
void TestUserEditorWizards::PassInfoPage(UserAddWizard* wizard, const QString& name)
{
    auto* info = CurrentPageAs<UserInfoPage>(wizard);
    QVERIFY(info);
    QTRY_VERIFY(!MethodCalls(m_Server, "CheckPwdrules").isEmpty());
    QTest::qWait(100);
    info->GetForm()->GetNameField()->setText(name);
    info->GetForm()->GetDescriptionField()->setText("Temp staff");
    SetPasswords(info->GetForm(), kGoodPassword, kGoodPassword);
    wizard->SlotNext();
    QTRY_VERIFY_WITH_TIMEOUT(CurrentPageAs<UserProfileSelectPage>(wizard), 5000);
}

// Walks the longest way through the wizard: a new profile, a changed privilege, back to the first
// page, forward again and finish. The page pointers taken on the way in are used again after going
// back, so the pages must stay alive and keep their entries.
void TestUserEditorWizards::UserWizardNewProfile()
{
    QPointer<UserAddWizard> wizard = new UserAddWizard(m_controller.get());
    wizard->show();
    PassInfoPage(wizard, "zoe");
    auto* select = CurrentPageAs<UserProfileSelectPage>(wizard);
    QVERIFY(select->GetExistingRadio()->isChecked());
    QVERIFY(select->GetProfileCombo()->isEnabled());
    select->GetNewRadio()->setChecked(true);
    QVERIFY(!select->GetProfileCombo()->isEnabled());
    wizard->SlotNext();
    auto* info = CurrentPageAs<CreateProfilePage>(wizard);
    QVERIFY(info);
    // The page proposes a name made from the user's, here "zoe" plus "-profile".
    QCOMPARE(info->GetNameField()->text(), QString("zoe-profile"));
    info->GetDescriptionField()->setText("Temporary staff");
    // A loaded profile's name keeps the wizard here.
    info->GetNameField()->setText("Night shift");
    wizard->SlotNext();
    QVERIFY(CurrentPageAs<CreateProfilePage>(wizard));
    QCOMPARE(BottomText(wizard->GetBottomBar()),
             QString("Some of your settings are invalid. Please enter them again."));
    info->GetNameField()->setText("zoe-profile");
    info->GetTypeCombo()->setCurrentIndex(1);
    wizard->SlotNext();
    auto* cameras = CurrentPageAs<EditPrivilegeSectionPage>(wizard);
    QVERIFY(cameras);
    QCOMPARE(cameras->GetSection(), 1);
    PrivilegeEditForm* form = cameras->GetForm();
    const int row = form->FindObjectRow(0, 1);
    QVERIFY(row >= 0);
    // The cell's first state is remembered instead of assumed, so the later check holds whatever
    // the profile type ticks by default.
    const bool before = form->IsCellChecked(row, 1);
    form->ToggleCell(row, 1);
    wizard->SlotNext();
    // The history ends with the id of the current page: 4 was the first section, 5 is the second.
    QCOMPARE(wizard->History().last(), 5);

    // Back to the first page: every entry is still there, and the name is not checked again.
    const int checksBefore = 1;
    QTRY_COMPARE(MethodCalls(m_Server, "CheckUsername").size(), checksBefore);
    // Three steps lead from page 5 over page 4 and the profile's name page to the choice of
    // profile.
    wizard->SlotPrevious();
    wizard->SlotPrevious();
    wizard->SlotPrevious();
    QVERIFY(CurrentPageAs<UserProfileSelectPage>(wizard));
    QVERIFY(select->GetNewRadio()->isChecked());
    QVERIFY(!select->GetProfileCombo()->isEnabled());
    wizard->SlotPrevious();
    auto* infoPage = CurrentPageAs<UserInfoPage>(wizard);
    QCOMPARE(infoPage->GetForm()->GetNameField()->text(), QString("zoe"));
    QCOMPARE(infoPage->GetForm()->GetDescriptionField()->text(), QString("Temp staff"));
    QCOMPARE(infoPage->GetForm()->GetPasswordField()->text(), kGoodPassword);
    wizard->SlotNext();
    QTRY_VERIFY(CurrentPageAs<UserProfileSelectPage>(wizard));
    wizard->SlotNext();
    // The proposal must not be written over what the user left here, and the description has to
    // come back as well.
    QCOMPARE(info->GetNameField()->text(), QString("zoe-profile"));
    QCOMPARE(info->GetDescriptionField()->text(), QString("Temporary staff"));
    wizard->SlotNext();
    QCOMPARE(form->IsCellChecked(row, 1), !before);

    // At most ten steps, so a wizard that stays on a page fails the check below instead of looping
    // for ever.
    for (int guard = 0; guard < 10 && wizard->CurrentPage()->NextId() != -1; ++guard)
        wizard->SlotNext();
    QCOMPARE(wizard->History().last(), 9);
    wizard->SlotFinish();
    QTRY_COMPARE_WITH_TIMEOUT(MethodCalls(m_Server, "CreateUser").size(), 1, 5000);
    const QJsonObject params = MethodCalls(m_Server, "CreateUser").first().params;
    QCOMPARE(params.value("userName").toString(), QString("zoe"));
    QCOMPARE(params.value("userDesc").toString(), QString("Temp staff"));
    QCOMPARE(params.value("userPwd").toString(), kGoodPassword);
    QCOMPARE(params.value("userConfirmPwd").toString(), kGoodPassword);
    QCOMPARE(params.value("displayLang").toString(), QString("def"));
    // An id of -1 asks for a new profile, whose name, description and type travel in the same
    // call. An existing profile is sent with its own id.
    QCOMPARE(params.value("privProfileId").toInt(), -1);
    QCOMPARE(params.value("name").toString(), QString("zoe-profile"));
    QCOMPARE(params.value("desc").toString(), QString("Temporary staff"));
    QCOMPARE(params.value("privilege").toInt(), 2);
    QCOMPARE(params.value("editPrivContent").toBool(), false);
    QVERIFY(params.contains("authCamList"));
    // No photo was chosen, so the key is left out altogether and not sent empty.
    QVERIFY(!params.contains("photoName"));
    for (const Call& check : MethodCalls(m_Server, "CheckUsername"))
        QCOMPARE(check.params.value("userName").toString(), QString("zoe"));
    // Going back and passing the first page a second time has not asked again about a name that
    // did not change.
    QCOMPARE(MethodCalls(m_Server, "CheckUsername").size(), checksBefore);
    QTRY_VERIFY(!wizard);
}

void TestUserEditorWizards::OneNextChecksTheNameOnce_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("click on Next from the name field") << 0;
    QTest::newRow("Return in the name field") << 1;
    QTest::newRow("Next after the field's own check came back") << 2;
}

// Leaving the name field checks the name, and so does Next: one name typed and one Next
// ask the server once, whichever comes first and however the page is left.
void TestUserEditorWizards::OneNextChecksTheNameOnce()
{
    QFETCH(int, how);
    QPointer<UserAddWizard> wizard = new UserAddWizard(m_controller.get());
    wizard->show();
    // Focus and key events behave as for a user only in an active window. Without this the name
    // field might not get the focus, and leaving it would mean nothing.
    wizard->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wizard));
    auto* info = CurrentPageAs<UserInfoPage>(wizard);
    QVERIFY(info);
    QTRY_VERIFY(!MethodCalls(m_Server, "CheckPwdrules").isEmpty());
    QTest::qWait(100);
    info->GetForm()->GetDescriptionField()->setText("Temp staff");
    SetPasswords(info->GetForm(), kGoodPassword, kGoodPassword);
    UlvoLineEdit* name = info->GetForm()->GetNameField();
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    // Typed key by key and not set from code, because the line edit must see a real edit that ends
    // when the field is left or Return is pressed.
    QTest::keyClicks(name, "quinn");
    QPushButton* next = wizard->GetBottomBar()->GetButton(BOTTOM_BAR_NEXT);
    QVERIFY(next);
    if (how == 0) {
        QTest::mouseClick(next, Qt::LeftButton);
    } else if (how == 1) {
        // Return finishes the edit without moving the focus, so the field's own check and the step
        // to the next page come from one key press.
        QTest::keyClick(name, Qt::Key_Return);
    } else {
        // Tab leaves the field and starts its check. Once the answer is in, Next has to use that
        // result instead of asking again; click() presses the button without a mouse event.
        QTest::keyClick(name, Qt::Key_Tab);
        QTRY_COMPARE(MethodCalls(m_Server, "CheckUsername").size(), 1);
        QTest::qWait(100);
        next->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(CurrentPageAs<UserProfileSelectPage>(wizard), 5000);
    // The page has already changed, but a second check could still be on its way. This gives it
    // time to reach the log.
    QTest::qWait(300);
    const QList<Call> checks = MethodCalls(m_Server, "CheckUsername");
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.first().params.value("userName").toString(), QString("quinn"));
    wizard->close();
}

void TestUserEditorWizards::UserWizardExistingProfile()
{
    QPointer<UserAddWizard> wizard = new UserAddWizard(m_controller.get());
    wizard->show();
    PassInfoPage(wizard, "yuri");
    auto* select = CurrentPageAs<UserProfileSelectPage>(wizard);
    // New profile first, then back and the existing one instead.
    select->GetNewRadio()->setChecked(true);
    wizard->SlotNext();
    QVERIFY(CurrentPageAs<CreateProfilePage>(wizard));
    wizard->SlotPrevious();
    select->GetExistingRadio()->setChecked(true);
    // The entries show the profile's name with its type in brackets. findText() gives -1 for a
    // text that is not there, which would leave nothing selected.
    select->GetProfileCombo()->setCurrentIndex(select->GetProfileCombo()->findText("Night shift (Spectator)"));
    wizard->SlotNext();
    auto* view = CurrentPageAs<ViewProfilePage>(wizard);
    QVERIFY(view);
    // An existing profile is only shown and not edited, so the wizard ends here and skips the
    // section pages.
    QCOMPARE(view->NextId(), -1);
    QVERIFY(view->GetForms().first());
    QCOMPARE(view->GetForms().first()->GetMode(), 2);
    QVERIFY(!view->GetForms().last());
    wizard->SlotFinish();
    QTRY_COMPARE_WITH_TIMEOUT(MethodCalls(m_Server, "CreateUser").size(), 1, 5000);
    const QJsonObject params = MethodCalls(m_Server, "CreateUser").first().params;
    // The chosen profile's own id and plain name must be sent, and nothing from the page for a new
    // profile that was visited before.
    QCOMPARE(params.value("privProfileId").toInt(), 3);
    QCOMPARE(params.value("name").toString(), QString("Night shift"));
    QTRY_VERIFY(!wizard);
}

// Lets the finish fail twice, first at the upload and then at CreateUser, and succeed the third
// time. The wizard must stay open with all entries after each failure, unlike the user editor,
// which closes when its upload fails.
void TestUserEditorWizards::UserWizardFailuresKeepEverything()
{
    // The store is kept in a variable because the test lifts its two refusals one after the other
    // and stores it again each time.
    QJsonObject store = UserTest::SiteStore();
    store.insert("uploadRefuse", true);
    store.insert("refuse", QJsonObject{{"CreateUser", 400}});
    QVERIFY(UserTest::Store(m_Server, store));
    QVERIFY(m_controller->GetUserByName("anna").IsValid());
    QPointer<UserAddWizard> wizard = new UserAddWizard(m_controller.get());
    wizard->show();
    auto* info = CurrentPageAs<UserInfoPage>(wizard);
    info->GetForm()->GetPhotoSelector()->SlotLoadLocalPhoto(WritePicture(m_dir, "wizard.png", 64, 48));
    PassInfoPage(wizard, "xena");
    wizard->SlotNext();
    QVERIFY(CurrentPageAs<ViewProfilePage>(wizard));
    // A photo that did not reach the server creates no user.
    wizard->SlotFinish();
    QTRY_VERIFY_WITH_TIMEOUT(VisibleMsgBox(), 5000);
    QVERIFY(ServerSequence(m_Server).contains("Upload"));
    QVERIFY(MethodCalls(m_Server, "CreateUser").isEmpty());
    QVERIFY(wizard && CurrentPageAs<ViewProfilePage>(wizard));
    VisibleMsgBox()->close();
    QTest::qWait(50);

    // The upload now works but creating the user is still refused, so this attempt gets one step
    // further and leaves one CreateUser in the log.
    store.insert("uploadRefuse", false);
    QVERIFY(UserTest::Store(m_Server, store));
    wizard->SlotFinish();
    QTRY_COMPARE_WITH_TIMEOUT(MethodCalls(m_Server, "CreateUser").size(), 1, 5000);
    QTRY_VERIFY(VisibleMsgBox());
    QVERIFY(wizard);
    VisibleMsgBox()->close();
    QTest::qWait(50);

    store.remove("refuse");
    QVERIFY(UserTest::Store(m_Server, store));
    wizard->SlotFinish();
    // The refused attempt stays in the log, so the successful one is the second entry. It must
    // still carry the photo chosen at the very start.
    QTRY_COMPARE_WITH_TIMEOUT(MethodCalls(m_Server, "CreateUser").size(), 2, 5000);
    const QList<Call> creates = MethodCalls(m_Server, "CreateUser");
    QCOMPARE(creates[1].params.value("userName").toString(), QString("xena"));
    QCOMPARE(creates[1].params.value("photoWidth").toInt(), 64);
    QCOMPARE(creates[1].params.value("photoHeight").toInt(), 48);
    QVERIFY(creates[1].params.value("photoName").toString().endsWith("wizard.png"));
    QTRY_VERIFY(!wizard);
}

// When the name check fails, the wizard shows a box and stays on its first page with the name
// still filled in, whereas the user editor closes in the same case.
void TestUserEditorWizards::UserWizardFailedCheckKeepsWizard()
{
    QJsonObject store = UserTest::SiteStore();
    store.insert("refuse", QJsonObject{{"CheckUsername", 400}});
    QVERIFY(UserTest::Store(m_Server, store));
    QPointer<UserAddWizard> wizard = new UserAddWizard(m_controller.get());
    wizard->show();
    auto* info = CurrentPageAs<UserInfoPage>(wizard);
    QTRY_VERIFY(!MethodCalls(m_Server, "CheckPwdrules").isEmpty());
    info->GetForm()->GetNameField()->setText("walt");
    SetPasswords(info->GetForm(), kGoodPassword, kGoodPassword);
    wizard->SlotNext();
    QTRY_VERIFY(VisibleMsgBox());
    emit VisibleMsgBox()->SigOkClicked();
    VisibleMsgBox()->close();
    // Gives the wizard time to close or move on if it were going to, so the checks below mean
    // something.
    QTest::qWait(100);
    QVERIFY(wizard);
    QVERIFY(CurrentPageAs<UserInfoPage>(wizard));
    QCOMPARE(info->GetForm()->GetNameField()->text(), QString("walt"));
}

void TestUserEditorWizards::UserWizardNameTakenThenChanged()
{
    // The server knows a "walt" the loaded list does not: leaving the field marks the name taken.
    QJsonObject store = UserTest::SiteStore();
    QJsonArray users = store.value("users").toArray();
    users.append(UserTest::User(20, "walt", 1, 3));
    store.insert("users", users);
    QVERIFY(UserTest::Store(m_Server, store));
    QPointer<UserAddWizard> wizard = new UserAddWizard(m_controller.get());
    wizard->show();
    auto* info = CurrentPageAs<UserInfoPage>(wizard);
    QTRY_VERIFY(!MethodCalls(m_Server, "CheckPwdrules").isEmpty());
    QTest::qWait(100);
    UlvoLineEdit* name = info->GetForm()->GetNameField();
    name->setText("walt");
    // Text set from code does not report the field as left, so the signal that starts the check is
    // sent by hand.
    emit name->editingFinished();
    QTRY_VERIFY(name->toolTip().contains(GetTextByKey(QStringLiteral("tq_common_common_name_repetition"))));
    QVERIFY(!name->IsLegal());
    SetPasswords(info->GetForm(), kGoodPassword, kGoodPassword);
    // Another name is judged afresh: the first Next goes on once the server finds it free.
    name->setText("walter");
    // The mark belongs to the name that was checked. Changing the text must clear it before the
    // server is asked, or Next would be refused on the page itself.
    QVERIFY2(name->IsLegal(), qPrintable(name->toolTip()));
    wizard->SlotNext();
    QTRY_VERIFY_WITH_TIMEOUT(CurrentPageAs<UserProfileSelectPage>(wizard), 5000);
    // The first check in the log was for "walt", so the last one is the one that let the wizard go
    // on.
    QCOMPARE(MethodCalls(m_Server, "CheckUsername").last().params.value("userName").toString(), QString("walter"));
}

// Checks that an empty name holds the wizard on its first page, that the chosen mode carries over
// to the next section, and that finishing sends a single EditPrivilege call for the new profile.
void TestUserEditorWizards::ProfileWizardFlow()
{
    QPointer<ProfileAddWizard> wizard = new ProfileAddWizard(m_controller.get());
    wizard->show();
    auto* info = CurrentPageAs<CreateProfilePage>(wizard);
    QVERIFY(info);
    QVERIFY(info->GetNameField()->text().isEmpty());
    wizard->SlotNext();
    QVERIFY(CurrentPageAs<CreateProfilePage>(wizard));
    info->GetNameField()->setText("Auditors");
    wizard->SlotNext();
    auto* first = CurrentPageAs<EditPrivilegeSectionPage>(wizard);
    QVERIFY(first);
    // The mode chosen on one section page is where the next one starts.
    first->GetForm()->SlotFormMode(1);
    // SlotFormMode() is called directly here, so the test also emits the signal that tells the
    // wizard about the new mode.
    emit first->GetForm()->SigModeChanged(1);
    wizard->SlotNext();
    auto* second = CurrentPageAs<EditPrivilegeSectionPage>(wizard);
    QVERIFY(second && second != first);
    QCOMPARE(second->GetForm()->GetMode(), 1);
    for (int guard = 0; guard < 10 && wizard->CurrentPage()->NextId() != -1; ++guard)
        wizard->SlotNext();
    QCOMPARE(wizard->History().last(), 6);
    wizard->SlotFinish();
    QTRY_COMPARE_WITH_TIMEOUT(MethodCalls(m_Server, "EditPrivilege").size(), 1, 5000);
    const QJsonObject params = MethodCalls(m_Server, "EditPrivilege").first().params;
    QCOMPARE(params.value("name").toString(), QString("Auditors"));
    QCOMPARE(params.value("privProfileId").toInt(), -1);
    QCOMPARE(params.value("privilege").toInt(), 1);
    // The privileges are sent as JSON text inside a string and not as a nested object, so the
    // check looks at how that text begins.
    QVERIFY(params.value("authPrivOper").toString().startsWith("{\"data\":["));
    QTRY_VERIFY(!wizard);
}

// The class is defined in this source file, so this function is how other code gets an instance.
// The object has no parent and belongs to the caller.
QObject* NewTestUserEditorWizards()
{
    return new TestUserEditorWizards;
}
#include "TestUserEditorWizards.moc"
