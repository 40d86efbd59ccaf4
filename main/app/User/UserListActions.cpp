/*
 * Builds the widgets behind the user list's actions and fills them from the caller's arguments.
 * The profile selector and the profile editor get their data before OpenUserAppWindow receives
 * them, while the delete prompt passes its answer to the caller's callback through a signal.
 */
#include "main/app/User/UserListActions.h"

#include "main/app/User/ProfileEditors.h"
#include "main/app/User/UserDeletePromptWidget.h"
#include "main/app/User/UserWindowOpen.h"

void OpenUserDeletePrompt(QWidget* from, UserController*, const QStringList& localNames,
                          const QStringList& directoryNames,
                          const std::function<void(bool, const QStringList&)>& confirmed)
{
    auto* prompt = new UserDeletePromptWidget(from);
    prompt->SetUsers(localNames, directoryNames);
    prompt->CheckHomeEnable();
    // The lambda holds a copy of the callback, as the signal can come after the referenced
    // argument is gone. Since from is the context object, destroying it drops the connection and
    // the callback no longer runs.
    QObject::connect(prompt, &UserDeletePromptWidget::SigDeleteConfirmed, from,
                     [confirmed](bool hollex, const QStringList& names) { confirmed(hollex, names); });
}

void OpenUserAddWizard(QWidget*, UserController*) {}
void OpenUserEditorWindow(QWidget*, UserController*, const UserData&) {}
void OpenUserProfileSelector(QWidget* from, UserController* controller, const QList<int>& userIds)
{
    auto* selector = new UserProfileSelector(controller);
    selector->SetUsers(userIds);
    OpenUserAppWindow(from, selector);
}

void OpenProfileAddWizard(QWidget*, UserController*) {}

void OpenProfileEditor(QWidget* from, UserController* controller, const ProfileData& profile)
{
    auto* editor = new ProfileEditor(controller);
    editor->SetProfile(profile);
    OpenUserAppWindow(from, editor);
}
