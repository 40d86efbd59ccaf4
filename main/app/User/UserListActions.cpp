#include "main/app/User/UserListActions.h"

#include "main/app/User/UserDeletePromptWidget.h"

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

void OpenUserAddWizard(QWidget*, UserController*) {}
void OpenUserEditorWindow(QWidget*, UserController*, const UserData&) {}
void OpenUserProfileSelector(QWidget*, UserController*, const QList<int>&) {}
void OpenProfileAddWizard(QWidget*, UserController*) {}
void OpenProfileEditor(QWidget*, UserController*, const ProfileData&) {}
