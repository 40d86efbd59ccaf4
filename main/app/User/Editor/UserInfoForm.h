#pragma once
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/User/UserRecords.h"

#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class PhotoSelector;
class StatusEditor;
class UlvoElideLabel;
class UlvoLangComboBox;
class UlvoLineEdit;
class UlvoPasswordInputManager;
class UserController;
class UserNameValidator;

// Carries a completion function through a web-API request as its custom data.
class DestructibleFunction : public Destructible
{
public:
    explicit DestructibleFunction(std::function<void(bool)> function) : m_function(std::move(function)) {}
    ~DestructibleFunction() override;
    void Call(bool verdict) const
    {
        if (m_function)
            m_function(verdict);
    }

private:
    std::function<void(bool)> m_function;
};

// What the form is for: adding a user, editing a local one, or editing an account of a
// directory service (whose name, description and password the server does not change).
enum UserInfoFormMode { USER_FORM_ADD = 0, USER_FORM_EDIT_LOCAL = 1, USER_FORM_EDIT_OTHER = 2 };

// The user information fields: name, description, password pair, display language, photo
// and, for a local account, its status. Shows a record (its revert point) and hands the
// edited record back. A changed name is checked with the server before it counts as valid;
// the server's password rules are asked for whenever a record is shown.
class UserInfoForm : public QWidget, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    UserInfoForm(UserController* controller, int mode, QWidget* parent);
    ~UserInfoForm() override;

    int GetMode() const { return m_nMode; }
    void SetUser(const UserData& user);
    UserData GetUserInfo();
    // False when a field is invalid (the completion is never called); otherwise true, and
    // the completion is called later, once, with the server's verdict on the name.
    bool Validate(std::function<void(bool)> completion);

    QString GetUserName() const;
    QString GetDescription() const;
    QString GetDisplayLang() const;
    int GetStatus() const;
    QString GetExpiredDate() const;
    QPair<QString, QString> GetPasswords();
    bool IsPhotoChanged();
    QString GetPhotoPath() const;
    QPixmap GetPhotoPixmap() const;

    UlvoLineEdit* GetNameField() const { return m_pNameEdit; }
    UlvoLineEdit* GetDescriptionField() const { return m_pDescEdit; }
    UlvoLineEdit* GetPasswordField() const { return m_pPassword; }
    UlvoLineEdit* GetConfirmField() const { return m_pConfirm; }
    UlvoElideLabel* GetNameLabel() const { return m_pNameLabel; }
    UlvoLangComboBox* GetLanguageBox() const { return m_pLang; }
    PhotoSelector* GetPhotoSelector() const { return m_pPhoto; }
    StatusEditor* GetStatusEditor() const { return m_pStatus; }

    void ResetToDefault() override;

signals:
    void SigWebFailure();

public slots:
    void SlotCheckUsername();

private:
    void BuildRow(int kind);
    void AddLabelledRow(const char* labelKey, QWidget* widget);
    void VerifyUserName(std::function<void(bool)> function);
    void OnPasswordRules(bool ok, const Json::Value& data);
    void CheckUsernameCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    int ServerId();

    QPointer<UserController> m_pController;
    int m_nMode;
    UserData m_user;
    UlvoLineEdit* m_pNameEdit = nullptr;
    UlvoElideLabel* m_pNameLabel = nullptr;
    UlvoLineEdit* m_pDescEdit = nullptr;
    UlvoElideLabel* m_pDescLabel = nullptr;
    UlvoLineEdit* m_pPassword = nullptr;
    UlvoLineEdit* m_pConfirm = nullptr;
    UlvoLangComboBox* m_pLang = nullptr;
    // The language of the user the form was filled from.
    QString m_strLoadedLang;
    PhotoSelector* m_pPhoto = nullptr;
    StatusEditor* m_pStatus = nullptr;
    UserNameValidator* m_pNameValidator = nullptr;
    UlvoPasswordInputManager* m_pPasswords = nullptr;
    // The name the server last found taken; the field's mark stands only while it shows it.
    QString m_takenName;
    // One check per typed name: leaving the field and pressing Next come together, and the
    // second asker takes the answer of the check already on its way, or the one it brought
    // while the field still shows that name.
    QString m_checkingName;
    std::shared_ptr<std::vector<std::function<void(bool)>>> m_checkingAskers;
    QString m_checkedName;
    bool m_blCheckedFree = false;
};
