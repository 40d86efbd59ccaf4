#pragma once
#include "gui/Window/UlvoWindow.h"
#include "main/app/User/UserRecords.h"

#include <QPointer>
#include <QVariantMap>

class UserController;
class UserInfoForm;

// The "Edit User Info" window of one user: the user form of a local account, or the
// reduced one of a directory account. OK checks the form (and a changed name with the
// server), asks before a photo is deleted and saves with one EditUser; a new photo is
// uploaded first. Deletes itself when closed.
class UserEditor : public UlvoWindow
{
    Q_OBJECT
public:
    UserEditor(UserController* controller, bool blNonLocal);
    ~UserEditor() override;

    void SetUser(const UserData& user);
    UserInfoForm* GetForm() const { return m_pForm; }
    // The EditUser parameters of the shown form, without the photo step.
    QVariantMap BuildEditParams();

public slots:
    void SlotSave();
    void SlotSaveConfirmed();
    void SlotClose();
    void SlotShowFailureMessage();

private:
    void OnFormChecked(bool verdict);
    bool SaveUser();

    QPointer<UserController> m_pController;
    bool m_blNonLocal;
    UserData m_user;
    UserInfoForm* m_pForm;
};
