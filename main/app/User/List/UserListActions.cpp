#include "main/app/User/List/UserListActions.h"

#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"

#include "main/app/User/Profile/ProfileEditors.h"
#include "main/app/User/Editor/UserAddWizards.h"
#include "main/app/User/List/UserDeletePromptWidget.h"
#include "main/app/User/Editor/UserEditor.h"
#include "main/app/User/UserWindowOpen.h"

namespace {
// An editor on a record it cannot read whole would save defaults in place of the server's
// values: the list says so instead of opening it.
void SayUnreadable(QWidget* from)
{
    UlvoMsgWidget::ShowMsgBox(from, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
} // namespace

void OpenUserDeletePrompt(QWidget* from, UserController*, const QStringList& localNames,
                          const QStringList& directoryNames,
                          const std::function<void(bool, const QStringList&)>& confirmed)
{
    auto* prompt = new UserDeletePromptWidget(from);
    prompt->SetUsers(localNames, directoryNames);
    prompt->CheckHomeEnable();
    QObject::connect(prompt, &UserDeletePromptWidget::SigDeleteConfirmed, from,
                     [confirmed](bool hollex, const QStringList& names) { confirmed(hollex, names); });
}

void OpenUserAddWizard(QWidget* from, UserController* controller)
{
    OpenUserAppWindow(from, new UserAddWizard(controller));
}

void OpenUserEditorWindow(QWidget* from, UserController* controller, const UserData& user)
{
    if (!user.IsEditable()) {
        SayUnreadable(from);
        return;
    }
    // Accounts of a directory service keep the name, description and password it gives them.
    auto* editor = new UserEditor(controller, user.GetAuthType() != 1);
    editor->SetUser(user);
    OpenUserAppWindow(from, editor);
}
void OpenUserProfileSelector(QWidget* from, UserController* controller, const QList<int>& userIds)
{
    auto* selector = new UserProfileSelector(controller);
    selector->SetUsers(userIds);
    OpenUserAppWindow(from, selector);
}

void OpenProfileAddWizard(QWidget* from, UserController* controller)
{
    OpenUserAppWindow(from, new ProfileAddWizard(controller));
}

void OpenProfileEditor(QWidget* from, UserController* controller, const ProfileData& profile)
{
    if (!profile.IsEditable()) {
        SayUnreadable(from);
        return;
    }
    auto* editor = new ProfileEditor(controller);
    editor->SetProfile(profile);
    OpenUserAppWindow(from, editor);
}
