// The users app as an operator works it, against the test server's user store: a user
// added through the wizard with a new profile and a photo, edited in its editor, disabled
// and deleted from the list's buttons, once in the logged-in server's window and once in a
// recording server's. What the client sends is read back from the server's request log and
// what the server then keeps shows in the list.
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "UserTestSupport.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Tools/UlvoWidgetHbId.h"
#include "lib/Tools/Ux/UlvoWindowHbId.h"
#include "main/app/User/Editor/PhotoSelector.h"
#include "main/app/User/Privilege/PrivilegeEditForm.h"
#include "main/app/User/Editor/UserAddWizards.h"
#include "main/app/User/UserAppWidget.h"
#include "main/app/User/UserController.h"
#include "main/app/User/List/UserDeletePromptWidget.h"
#include "main/app/User/Editor/UserEditor.h"
#include "main/app/User/Editor/UserInfoForm.h"
#include "main/app/User/List/UserListWidget.h"
#include "main/app/User/Editor/UserWizardPages.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
using UserTest::Call;

// Typed into both the password and the confirm field, then compared with the userPwd the client
// sent, so the request must carry it exactly as typed.
const QString kPassword = QStringLiteral("Secret12A");

// Returns the first visible top-level widget of type T, or null. Hidden ones are passed over
// because a closed window can linger until its deletion is handled. With two visible windows of
// one type the choice is arbitrary, so tests must not leave any open.
template <class T>
T* VisibleTopLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(w))
            if (found->isVisible())
                return found;
    return nullptr;
}

// Gives null when the current page is of another type, so it also serves as the test for which
// page is showing. The wizard itself must not be null.
template <class Page>
Page* CurrentPageAs(UlvoWizard* wizard)
{
    return qobject_cast<Page*>(wizard->CurrentPage());
}

// The user's record in the controller's model, empty when the list has none.
QVariantMap ListedUser(UserController* controller, const QString& name)
{
    // An unlisted name ends up as an empty map, whose value("status").toInt() is 0. A wait for
    // status 2 therefore cannot succeed just because the user has gone.
    const UserData user = controller->GetUserByName(name);
    return user.IsValid() ? QVariantMap(user) : QVariantMap();
}

// The server's own view of its store.
QJsonObject ServerState(UlvoTestServer& server)
{
    // Asked afresh on each call, so every result is a snapshot: call again after a change instead
    // of keeping an old object.
    return server.Control(QStringLiteral("user-privilege-state"), QJsonObject()).toObject();
}

// An unknown name gives an empty object, which the test uses both ways: to prove the user was
// stored and to prove it was deleted.
QJsonObject ServerUser(UlvoTestServer& server, const QString& name)
{
    for (const QJsonValue& user : ServerState(server).value("users").toArray())
        if (user.toObject().value("user").toString() == name)
            return user.toObject();
    return {};
}

// Works like ServerUser, but profiles are matched on "name" where users are matched on "user".
QJsonObject ServerProfile(UlvoTestServer& server, const QString& name)
{
    for (const QJsonValue& profile : ServerState(server).value("profiles").toArray())
        if (profile.toObject().value("name").toString() == name)
            return profile.toObject();
    return {};
}
} // namespace

class TestUserEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void AddEditDisableDelete_data();
    void AddEditDisableDelete();

private:
    // The changes (not the lookups) the app sent after the first `from` requests.
    QList<Call> ChangesSince(int from);
    // Both helpers use QVERIFY and QCOMPARE, which leave the function with a bare return on
    // failure. They must therefore return void, and the caller has to ask whether they failed.
    void AddUser(UserAppWidget* app);
    void EditUser(UserAppWidget* app);

    // One server runs for all rows. Its store is refilled in init, and the tests read its log from
    // a remembered position onwards.
    UlvoTestServer m_Server;
    // Holds the picture that AddUser writes; the directory and its contents go when the test
    // object is destroyed.
    QTemporaryDir m_dir;
};

void TestUserEndToEnd::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    QVERIFY(m_dir.isValid());
    // As the desktop does: a widget's server is its app window's.
    InstallWindowHbIdResolver();
}

void TestUserEndToEnd::cleanupTestCase()
{
    // The resolver was installed outside this object and would otherwise stay in force after its
    // tests have finished.
    SetWidgetHbIdResolver({});
}

void TestUserEndToEnd::init()
{
    UserTest::SetCmsHost(false);
    QVERIFY(UserTest::Prepare(m_Server));
    // Runs before each data row. A row ends with zoe-profile still on the server, so the store has
    // to be put back before the next row adds the same names.
    QVERIFY(UserTest::Store(m_Server, UserTest::SiteStore()));
}

void TestUserEndToEnd::cleanup()
{
    // Also runs after a failed row, whose open wizard, editor or prompt could otherwise be picked
    // up by VisibleTopLevel in the next row. The app widget needs no entry here: the test's
    // unique_ptr has already deleted it.
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<UlvoWizard*>(w) || qobject_cast<UserEditor*>(w) ||
            qobject_cast<UserDeletePromptWidget*>(w))
            w->deleteLater();
    // deleteLater only queues the deletion; the wait runs the event loop so that it takes place
    // before the next row.
    QTest::qWait(300);
}

QList<Call> TestUserEndToEnd::ChangesSince(int from)
{
    // Any method not named here counts as a change. A new lookup in the client must be added, or
    // the checks for exactly one change will fail.
    const QStringList lookups{"Enum", "Detail", "CheckPwdrules", "CheckUsername", "CheckHomeEnable"};
    const QList<Call> all = UserTest::Calls(m_Server);
    QList<Call> changes;
    // With from = 4 and six calls logged, indexes 4 and 5 are read; if they are CheckUsername and
    // CreateUser, only CreateUser is returned. Nothing new gives an empty list.
    for (int i = from; i < all.size(); ++i)
        if (!lookups.contains(all[i].method))
            changes << all[i];
    return changes;
}

void TestUserEndToEnd::AddUser(UserAppWidget* app)
{
    UserListWidget* list = app->GetUserList();
    UlvoBaseButton* add = list->GetControl("add");
    QVERIFY(add->isEnabled());
    add->click();
    // Looked up straight after the click, so the click must open the wizard and return rather than
    // block. The QPointer turns null when the wizard is destroyed, which the end of this method
    // waits for.
    QPointer<UserAddWizard> wizard = VisibleTopLevel<UserAddWizard>();
    QVERIFY(wizard);
    auto* infoPage = CurrentPageAs<UserInfoPage>(wizard);
    QVERIFY(infoPage);
    UserInfoForm* info = infoPage->GetForm();
    QTRY_VERIFY_WITH_TIMEOUT(
        !UserTest::Calls(m_Server).isEmpty() && UserTest::Calls(m_Server).last().method == "CheckPwdrules", 5000);
    // The log only shows that the request reached the server. This pause gives the reply time to
    // reach the form before the fields are filled.
    QTest::qWait(100);
    // The size comes back as photoWidth 320 and photoHeight 240 in the CreateUser request, so
    // change them together.
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(200, 80, 40));
    const QString photo = m_dir.filePath("zoe.png");
    QVERIFY(picture.save(photo));
    info->GetPhotoSelector()->SlotLoadLocalPhoto(photo);
    info->GetNameField()->setText("zoe");
    info->GetDescriptionField()->setText("Night guard");
    info->GetPasswordField()->setText(kPassword);
    info->GetConfirmField()->setText(kPassword);
    wizard->GetBottomBar()->GetButton(BOTTOM_BAR_NEXT)->click();
    // This page change is given up to five seconds. The later pages are read straight after their
    // click, so those changes must happen within it.
    QTRY_VERIFY_WITH_TIMEOUT(CurrentPageAs<UserProfileSelectPage>(wizard), 5000);
    CurrentPageAs<UserProfileSelectPage>(wizard)->GetNewRadio()->setChecked(true);
    wizard->GetBottomBar()->GetButton(BOTTOM_BAR_NEXT)->click();
    auto* profilePage = CurrentPageAs<CreateProfilePage>(wizard);
    QVERIFY(profilePage);
    // The page proposes the user name plus "-profile". The test leaves the proposal as it is, so
    // this is also the name expected in the request.
    QCOMPARE(profilePage->GetNameField()->text(), QString("zoe-profile"));
    profilePage->GetDescriptionField()->setText("Guards at night");
    wizard->GetBottomBar()->GetButton(BOTTOM_BAR_NEXT)->click();
    // The first section page: servers. On to the cameras, where the entrance is granted live view.
    for (int guard = 0; guard < 3 && !(CurrentPageAs<EditPrivilegeSectionPage>(wizard) &&
                                       CurrentPageAs<EditPrivilegeSectionPage>(wizard)->GetSection() == 1);
         ++guard)
        wizard->GetBottomBar()->GetButton(BOTTOM_BAR_NEXT)->click();
    // The loop above stops after three clicks whether or not it got there, so the page is checked
    // again before its form is used.
    auto* cameras = CurrentPageAs<EditPrivilegeSectionPage>(wizard);
    QVERIFY(cameras && cameras->GetSection() == 1);
    PrivilegeEditForm* form = cameras->GetForm();
    // The same pair, 0 and 1, is looked for later as type and objId in the camera list that was
    // sent. A negative row means the object is not in the form.
    const int row = form->FindObjectRow(0, 1);
    QVERIFY(row >= 0);
    // ToggleCell flips the cell, so calling it on one already checked would take the right away.
    if (!form->IsCellChecked(row, 1))
        form->ToggleCell(row, 1);
    QVERIFY(form->IsCellChecked(row, 1));
    // A NextId of -1 marks the last page. The limit of ten keeps a page that refuses Next from
    // looping forever; the wait for the wizard to go then fails instead.
    for (int guard = 0; guard < 10 && wizard->CurrentPage()->NextId() != -1; ++guard)
        wizard->GetBottomBar()->GetButton(BOTTOM_BAR_NEXT)->click();
    wizard->GetBottomBar()->GetButton(BOTTOM_BAR_FINISH)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!wizard, 10000);
    // The wizard's end does not prove the list has been refreshed, and the caller reads the new
    // record at once, so the list gets its own wait.
    QTRY_VERIFY_WITH_TIMEOUT(!ListedUser(app->GetController(), "zoe").isEmpty(), 10000);
}

// Relies on AddUser having run: zoe must be listed with the description "Night guard".
void TestUserEndToEnd::EditUser(UserAppWidget* app)
{
    UserListWidget* list = app->GetUserList();
    UserTest::SelectUsers(list, {"zoe"});
    UlvoBaseButton* edit = list->GetControl("edit");
    QVERIFY(edit->isEnabled());
    edit->click();
    QPointer<UserEditor> editor = VisibleTopLevel<UserEditor>();
    QVERIFY(editor);
    QTRY_VERIFY_WITH_TIMEOUT(UserTest::Calls(m_Server).last().method == "Detail", 5000);
    QTest::qWait(100);
    // Seeing the stored text first proves the Detail reply has filled the form. Typing earlier
    // would risk the reply overwriting the new text.
    QCOMPARE(editor->GetForm()->GetDescriptionField()->text(), QString("Night guard"));
    editor->GetForm()->GetDescriptionField()->setText("Day guard");
    editor->GetButton(BOTTOM_BAR_OK)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!editor, 10000);
    // The list's record keeps the description under "fullname", while the requests call it
    // "userDesc".
    QTRY_COMPARE_WITH_TIMEOUT(ListedUser(app->GetController(), "zoe").value("fullname").toString(),
                              QString("Day guard"), 10000);
}

void TestUserEndToEnd::AddEditDisableDelete_data()
{
    // An id of 0 means the app is launched without HbId and its changes carry no redirectHbId; any
    // other id is expected in both places.
    QTest::addColumn<int>("serverId");
    QTest::newRow("logged-in server") << 0;
    QTest::newRow("recording server 5") << 5;
}

void TestUserEndToEnd::AddEditDisableDelete()
{
    QFETCH(int, serverId);
    Json::Value launch(Json::objectValue);
    if (serverId != 0)
        launch["HbId"] = serverId;
    std::unique_ptr<UserAppWidget> app(new UserAppWidget(launch));
    QSignalSpy loaded(app->GetController(), &UserController::SigDoneLoading);
    app->show();
    // wait() only counts signals emitted while it runs, so loading has to finish from the event
    // loop and not already inside show().
    QVERIFY(loaded.wait(10000));
    UserListWidget* list = app->GetUserList();

    // Add: the photo reaches the server before the user, whose record names it.
    int from = UserTest::Calls(m_Server).size();
    // Uploads go to an API of their own and are counted apart from the user calls. Comparing with
    // the earlier count proves exactly one upload, whatever was logged before.
    const int uploadsBefore = m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Photo", "Upload").size();
    AddUser(app.get());
    // A failed check inside AddUser only leaves AddUser. Without this the test would carry on with
    // a user that may not exist.
    if (QTest::currentTestFailed())
        return;
    const QJsonArray uploads = m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Photo", "Upload");
    QCOMPARE(uploads.size(), uploadsBefore + 1);
    const QJsonArray parts = uploads.last().toObject().value("multipart").toArray();
    QCOMPARE(parts.first().toObject().value("name").toString(), QString("userPhoto"));
    QList<Call> changes = ChangesSince(from);
    // The new profile and the user travel together in one CreateUser, so a separate call to create
    // the profile would fail here.
    QCOMPARE(changes.size(), 1);
    const Call create = changes.first();
    QCOMPARE(create.method, QString("CreateUser"));
    QCOMPARE(create.hbId, serverId);
    if (serverId != 0)
        QCOMPARE(create.params.value("redirectHbId").toInt(), serverId);
    else
        QVERIFY(!create.params.contains("redirectHbId"));
    QCOMPARE(create.params.value("userName").toString(), QString("zoe"));
    QCOMPARE(create.params.value("userDesc").toString(), QString("Night guard"));
    QCOMPARE(create.params.value("userPwd").toString(), kPassword);
    // The profile does not exist yet, so -1 is sent with its name and description. The server
    // assigns the id, which is read back from its store below.
    QCOMPARE(create.params.value("privProfileId").toInt(), -1);
    QCOMPARE(create.params.value("name").toString(), QString("zoe-profile"));
    QCOMPARE(create.params.value("desc").toString(), QString("Guards at night"));
    QCOMPARE(create.params.value("photoName").toString(), QString("photo_1_zoe.png"));
    QCOMPARE(create.params.value("photoWidth").toInt(), 320);
    QCOMPARE(create.params.value("photoHeight").toInt(), 240);
    // The camera section travels as the JSON text of its objects.
    const QJsonObject cameraText =
        QJsonDocument::fromJson(create.params.value("authCamList").toString().toUtf8()).object();
    // Text that cannot be parsed gives an empty object, so it fails here rather than in the search
    // below.
    QVERIFY(cameraText.value("data").isArray());
    // Starts false, so an entrance missing from the list fails just like one listed without live
    // view.
    bool entranceLive = false;
    for (const QJsonValue& object : cameraText.value("data").toArray())
        if (object.toObject().value("type").toInt() == 0 && object.toObject().value("objId").toInt() == 1)
            entranceLive = object.toObject().value("liveview").toBool();
    QVERIFY(entranceLive);
    // What the server made of it: the new profile with that right, the user on it, and the list showing both.
    const QJsonObject profile = ServerProfile(m_Server, "zoe-profile");
    QVERIFY(!profile.isEmpty());
    QCOMPARE(ServerUser(m_Server, "zoe").value("privProfileId").toInt(), profile.value("id").toInt());
    QCOMPARE(ServerUser(m_Server, "zoe").value("photoName").toString(), QString("photo_1_zoe.png"));
    const QVariantMap listed = ListedUser(app->GetController(), "zoe");
    QCOMPARE(listed.value("privProfileId").toInt(), profile.value("id").toInt());
    QCOMPARE(listed.value("status").toInt(), 1);
    QCOMPARE(app->GetController()->GetProfileById(profile.value("id").toInt()).GetId(), profile.value("id").toInt());

    // Edit: only what changed is saved, under the user's own name.
    from = UserTest::Calls(m_Server).size();
    EditUser(app.get());
    if (QTest::currentTestFailed())
        return;
    changes = ChangesSince(from);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().method, QString("EditUser"));
    QCOMPARE(changes.first().params.value("userName").toString(), QString("zoe"));
    QCOMPARE(changes.first().params.value("userDesc").toString(), QString("Day guard"));
    QCOMPARE(changes.first().params.value("editInfo").toBool(), true);
    // The user does have a photo, so the missing name shows that untouched parts are left out of
    // the request.
    QVERIFY(!changes.first().params.contains("photoName"));
    if (serverId != 0)
        QCOMPARE(changes.first().params.value("redirectHbId").toInt(), serverId);

    // Disable from the list's Enable menu.
    from = UserTest::Calls(m_Server).size();
    UserTest::SelectUsers(list, {"zoe"});
    UlvoBaseButton* disable = list->GetControl("disable");
    QVERIFY(disable->isEnabled());
    disable->click();
    // Status was 1 after the add and becomes 2 here; the server's own record is checked for the
    // same value below.
    QTRY_COMPARE_WITH_TIMEOUT(ListedUser(app->GetController(), "zoe").value("status").toInt(), 2, 10000);
    changes = ChangesSince(from);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().method, QString("Disable"));
    QCOMPARE(changes.first().params.value("users").toString(), QString("zoe"));
    QCOMPARE(ServerUser(m_Server, "zoe").value("status").toInt(), 2);
    // A disabled local user may be enabled again, not disabled twice.
    UserTest::SelectUsers(list, {"zoe"});
    QVERIFY(list->GetControl("enable")->isEnabled());
    QVERIFY(!list->GetControl("disable")->isEnabled());

    // Delete through the prompt, after the server said whether home folders are on.
    from = UserTest::Calls(m_Server).size();
    UserTest::SelectUsers(list, {"zoe"});
    UlvoBaseButton* remove = list->GetControl("delete");
    QVERIFY(remove->isEnabled());
    remove->click();
    QTRY_VERIFY_WITH_TIMEOUT(VisibleTopLevel<UserDeletePromptWidget>(), 5000);
    // Return in the prompt refuses: nothing is deleted, the user stays listed.
    QPointer<UserDeletePromptWidget> refused = VisibleTopLevel<UserDeletePromptWidget>();
    // Key input depends on focus, so the prompt's window must be active first. If no widget has
    // the focus, the key goes to the prompt itself.
    QApplication::setActiveWindow(refused->window());
    QVERIFY(QTest::qWaitForWindowActive(refused->window()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : refused.data(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!refused || !refused->isVisible(), 5000);
    // A request that should not come cannot be waited for, so this leaves time for a wrongly sent
    // deletion to reach the log.
    QTest::qWait(300);
    QVERIFY(ChangesSince(from).isEmpty());
    QVERIFY(!ListedUser(app->GetController(), "zoe").isEmpty());
    QVERIFY(!ServerUser(m_Server, "zoe").isEmpty());
    // The deletion takes a click on OK.
    from = UserTest::Calls(m_Server).size();
    UserTest::SelectUsers(list, {"zoe"});
    remove->click();
    QTRY_VERIFY_WITH_TIMEOUT(VisibleTopLevel<UserDeletePromptWidget>(), 5000);
    // A plain pointer is enough because it is not used after the click, which may lead to the
    // prompt's destruction.
    UserDeletePromptWidget* prompt = VisibleTopLevel<UserDeletePromptWidget>();
    QCOMPARE(prompt->GetNamesLabel()->FullText(), QString("zoe"));
    prompt->GetButton(7)->click();
    QTRY_VERIFY_WITH_TIMEOUT(ListedUser(app->GetController(), "zoe").isEmpty(), 10000);
    changes = ChangesSince(from);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().method, QString("DeleteUser"));
    QCOMPARE(changes.first().params.value("users").toString(), QString("zoe"));
    QCOMPARE(changes.first().params.value("mode").toString(), QString("1"));
    if (serverId != 0)
        QCOMPARE(changes.first().params.value("redirectHbId").toInt(), serverId);
    QVERIFY(ServerUser(m_Server, "zoe").isEmpty());
    // The profile made for the user outlives it.
    QVERIFY(!ServerProfile(m_Server, "zoe-profile").isEmpty());

    // Every request of the window went to its server; the lookups never name a redirect.
    for (const Call& call : UserTest::Calls(m_Server)) {
        // Covers the whole log, not just the calls since the last mark, so the log must hold no
        // calls from a row with another server id.
        QVERIFY2(call.hbId == serverId, qPrintable(call.method + QStringLiteral(" went to server %1").arg(call.hbId)));
        if (QStringList{"Enum", "Detail", "CheckPwdrules"}.contains(call.method))
            QVERIFY2(!call.params.contains("redirectHbId"), qPrintable(call.method));
    }
}

// The object has no parent, so the caller owns it.
QObject* NewTestUserEndToEnd()
{
    return new TestUserEndToEnd;
}
#include "TestUserEndToEnd.moc"
