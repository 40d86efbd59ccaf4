#pragma once
#include "gui/Tab/UlvoInvalidPage.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "main/app/User/UserRecords.h"

#include <QList>

class PrivilegeEditForm;
class ProfileNameValidator;
class UlvoComboBox;
class UlvoLeftTabWidget;
class UlvoLineEdit;
class UserController;

// The editors' common frame: an "Information" tab and one privilege form per section in
// use, their server ticks and modes shared between the forms; Close asks when something
// changed. Both stay open after a save.
class ProfileWindowBase : public UlvoBaseWindow, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    ProfileWindowBase(UserController* controller, QWidget* infoPage);
    ~ProfileWindowBase() override;

    UlvoLeftTabWidget* GetTabs() const { return m_pTabs; }
    const QList<PrivilegeEditForm*>& GetForms() const { return m_forms; }
    UlvoComboBox* GetTypeCombo() const { return m_pType; }
    UlvoLineEdit* GetDescription() const { return m_pDesc; }
    // A form still makes its rows (a long section, in slices); the window is masked meanwhile.
    bool IsLoadingForms() const;

public slots:
    void SlotClose();
    virtual void SlotSave() = 0;
    void SlotTypeComboBoxChanged(int Index);
    void SlotFormContentReady();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Loads a profile's sections into the forms, read-only for the built-in profiles.
    void LoadForms(const ProfileData& profile, bool readOnly);
    // Writes the forms' contents (with the defaults hidden operations save with) into the
    // record; true when a form changed.
    bool StoreForms(ProfileData& profile);
    // Sends a change with the window masked; on failure says so. True on success.
    bool RunSave(const std::function<bool()>& send);
    void ShowFormsLoading();

    UserController* m_pController;
    UlvoLeftTabWidget* m_pTabs = nullptr;
    QList<PrivilegeEditForm*> m_forms;
    QList<int> m_sections;
    UlvoLineEdit* m_pDesc = nullptr;
    UlvoComboBox* m_pType = nullptr;
    bool m_blFormsLoading = false;
};

// Edits one profile: name, description, type and the rights of every section.
class ProfileEditor : public ProfileWindowBase
{
    Q_OBJECT
public:
    explicit ProfileEditor(UserController* controller);
    ~ProfileEditor() override;

    void SetProfile(const ProfileData& profile);
    UlvoLineEdit* GetName() const { return m_pName; }
    const ProfileData& GetProfile() const { return m_profile; }

public slots:
    void SlotSave() override;

private:
    void SaveProfile();
    // The info page's checks: the name and the description.
    void ShowName(const QString& name);
    QList<UlvoInvalidPage::Page> InfoChecks() const;

    ProfileData m_profile;
    UlvoLineEdit* m_pName = nullptr;
    ProfileNameValidator* m_pNameValidator = nullptr;
};

// Gives one or more users a profile, and may change that profile's description, type and
// rights on the way. Users of different profiles start on the built-in spectator profile.
class UserProfileSelector : public ProfileWindowBase
{
    Q_OBJECT
public:
    explicit UserProfileSelector(UserController* controller);
    ~UserProfileSelector() override;

    void SetUsers(const QList<int>& userIds);
    UlvoComboBox* GetProfileCombo() const { return m_pProfile; }
    bool IsMixed() const { return m_blMixed; }

public slots:
    void SlotSave() override;
    void SlotProfileComboBoxChanged(int Index);

private:
    void SaveProfile();

    QList<int> m_userIds;
    UlvoComboBox* m_pProfile = nullptr;
    bool m_blMixed = false;
    UlvoRevertableGroup m_content;
};
