#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QWidget>

class OptionsWidget;
class ParamEncryptHelper;
class UlvoCheckBox;
class UlvoLineEdit;
class UlvoTestConnWidget;

// The options window's page for the recorder's own monitor: whether its login screen
// signs an account in by itself, and with which name and password
// ("ULVO.Tarnwatch.LocalDisplay"). The password leaves only encrypted. Shown to
// administrators of recorders whose model is an "NVR". GUI thread.
class LocalDisplaySettingTab : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    LocalDisplaySettingTab(QWidget* parent, OptionsWidget* window);

    // Sends "GetAutoLogin"; the id joins the window's load group.
    int LoadAutoLogin();
    bool IsInputLegal();
    // Sends "SetAutoLogin"; SigSaveUserInfoDone follows its reply.
    void SaveUserInfo();
    void TestPassword();

    bool IsDone() const { return m_blDone; }
    bool IsSuccess() const { return m_blSuccess; }
    // Its settings could not be loaded or read: nothing of the page may be saved.
    bool IsUnreadable() const { return m_blUnreadable; }
    void SetSuccess(bool success) { m_blSuccess = success; }

    UlvoCheckBox* GetAutoLoginBox() const { return m_pAutoLogin; }
    UlvoLineEdit* GetUserEdit() const { return m_pUser; }
    UlvoLineEdit* GetPasswordEdit() const { return m_pPassword; }
    UlvoTestConnWidget* GetTestWidget() const { return m_pTest; }

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

signals:
    void SigSaveUserInfoDone();

private:
    void GetAutoLoginCallback(bool blSuccess, const Json::Value& data);
    void CheckLoginCallback(bool blSuccess, const Json::Value& data);
    void SetAutoLoginCallback(bool blSuccess, const Json::Value& data);
    void ShowMessage(const QString& key);
    Json::Value CredentialParams() const;

    OptionsWidget* m_pWindow;
    UlvoCheckBox* m_pAutoLogin;
    UlvoLineEdit* m_pUser;
    UlvoLineEdit* m_pPassword;
    UlvoTestConnWidget* m_pTest;
    ParamEncryptHelper* m_pEncrypt;
    bool m_blDone = true;
    bool m_blSuccess = true;
    bool m_blUnreadable = false;
};
