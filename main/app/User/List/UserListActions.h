#pragma once
#include "main/app/User/UserRecords.h"

#include <QList>
#include <QStringList>

#include <functional>

class QWidget;
class UserController;

// The windows the two lists open over their app window, each working on the controller.
void OpenUserAddWizard(QWidget* from, UserController* controller);
void OpenUserEditorWindow(QWidget* from, UserController* controller, const UserData& user);
void OpenUserProfileSelector(QWidget* from, UserController* controller, const QList<int>& userIds);
void OpenProfileAddWizard(QWidget* from, UserController* controller);
void OpenProfileEditor(QWidget* from, UserController* controller, const ProfileData& profile);
// The delete prompt: opens when the server has said whether home folders are on; the
// choice goes to `confirmed` (from Hollex too, the names to delete).
void OpenUserDeletePrompt(QWidget* from, UserController* controller, const QStringList& localNames,
                          const QStringList& directoryNames,
                          const std::function<void(bool, const QStringList&)>& confirmed);
