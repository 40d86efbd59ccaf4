#pragma once
#include "main/app/User/UserRecords.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QList>
#include <QPointer>

class PrivilegeEditForm;
class UlvoComboBox;
class UlvoLeftTabWidget;
class UlvoLineEdit;
class UlvoRadioButton;
class UserController;
class UserInfoForm;

// Wizard fields the user and profile pages share.
namespace UserWizardField {
inline QString User()
{
    return QStringLiteral("user");
}
inline QString Profile()
{
    return QStringLiteral("profile");
}
inline QString FormMode()
{
    return QStringLiteral("priv_form_mode");
}
} // namespace UserWizardField

// The new user's information. Next waits for the server's verdict on the name and then
// moves on by itself.
class UserInfoPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit UserInfoPage(UserController* controller);
    int NextId() override { return 1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    UserInfoForm* GetForm() const { return m_pForm; }

private:
    QPointer<UserController> m_pController;
    UserInfoForm* m_pForm;
};

// An existing profile for the new user, or a new one.
class UserProfileSelectPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit UserProfileSelectPage(UserController* controller);
    int NextId() override;
    void InitializePage() override;
    void ValidatePage(int* result) override;
    UlvoRadioButton* GetExistingRadio() const { return m_pExisting; }
    UlvoRadioButton* GetNewRadio() const { return m_pNew; }
    UlvoComboBox* GetProfileCombo() const { return m_pCombo; }

private:
    QPointer<UserController> m_pController;
    QWidget* m_pContent;
    UlvoRadioButton* m_pExisting;
    UlvoRadioButton* m_pNew;
    UlvoComboBox* m_pCombo;
};

// The chosen existing profile, read-only, a tab per section; a tab's form is built when the
// tab is first opened. The last page of its branch.
class ViewProfilePage : public UlvoWizardPage
{
    Q_OBJECT
public:
    ViewProfilePage();
    int NextId() override { return -1; }
    void InitializePage() override;
    void CleanupPage() override;
    UlvoLeftTabWidget* GetTabs() const { return m_pTabs; }
    const QList<PrivilegeEditForm*>& GetForms() const { return m_forms; }

public slots:
    void SlotInitializeTab(int Index);

private:
    void LoadForm(int index);

    UlvoLeftTabWidget* m_pTabs;
    QList<int> m_sections;
    QList<PrivilegeEditForm*> m_forms;
    QList<QWidget*> m_tabPages;
};

// A new profile's name, description and type; the name proposed from the user's.
class CreateProfilePage : public UlvoWizardPage
{
    Q_OBJECT
public:
    CreateProfilePage(UserController* controller, int nextId);
    int NextId() override { return m_nNextId; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    UlvoLineEdit* GetNameField() const { return m_pName; }
    UlvoLineEdit* GetDescriptionField() const { return m_pDesc; }
    UlvoComboBox* GetTypeCombo() const { return m_pType; }

private:
    QPointer<UserController> m_pController;
    QWidget* m_pContent;
    UlvoLineEdit* m_pName;
    UlvoLineEdit* m_pDesc;
    UlvoComboBox* m_pType;
    int m_nNextId;
};

// One section of the new profile. The servers granted on an earlier page decide which
// servers' objects it shows, and the form mode chosen on one page is the next one's start.
class EditPrivilegeSectionPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    EditPrivilegeSectionPage(int section, int nextId);
    int NextId() override { return m_nNextId; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    PrivilegeEditForm* GetForm() const { return m_pForm; }
    int GetSection() const { return m_nSection; }

private:
    PrivilegeEditForm* m_pForm;
    int m_nSection;
    int m_nNextId;
};
