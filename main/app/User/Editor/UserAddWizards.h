#pragma once
#include "main/app/User/UserRecords.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QPointer>

class UserController;

// "Add User Wizard": the user's information, then an existing profile (shown read-only) or
// a new one section by section; Finish sends CreateUser. Page ids: 0 information,
// 1 profile choice, 2 the existing profile, 3 the new profile's information, 4 onwards one
// page per section in use. A failed request keeps the wizard open with everything entered.
class UserAddWizard : public UlvoWizard
{
    Q_OBJECT
public:
    explicit UserAddWizard(UserController* controller);
    ~UserAddWizard() override;

    void CreatePage(int id) override;
    void DoFinish() override;
    bool CreateUser();

private:
    QPointer<UserController> m_pController;
};

// "Add Privilege Profile Wizard": the profile's information (page 0), then one page per
// section in use (1 onwards); Finish stores the new profile.
class ProfileAddWizard : public UlvoWizard
{
    Q_OBJECT
public:
    explicit ProfileAddWizard(UserController* controller);
    ~ProfileAddWizard() override;

    void CreatePage(int id) override;
    void DoFinish() override;
    bool CreateProfile();

private:
    QPointer<UserController> m_pController;
};
