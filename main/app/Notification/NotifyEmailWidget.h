#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Notification/NotifyEmailRules.h"
#include "main/app/Notification/NotifyMailPage.h"

#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoLineEdit;

// The E-mail tab of the Notification app: whether notification mails are sent, to whom,
// and through which SMTP server (a public provider's preset or one entered by hand), with
// a Gmail sign-in and a test mail. The server keeps the settings twice, in the server
// application and in Hollex; the advanced tab's sync option chooses which set is shown
// and saved, while the snapshot and interval options always stay in the application's
// own set. GUI thread.
class NotifyEmailWidget : public NotifyMailPage
{
    Q_OBJECT
public:
    // Makes the Gmail sign-in view: a top-level widget with the signal
    // SigLoggedIn(QString, QString, qint64, QString) and the slot SlotStart(). The program
    // installs it at start-up, so that only it links the web engine.
    using GmailLoginMaker = std::function<QWidget*()>;
    static void SetGmailLoginMaker(GmailLoginMaker maker);

    explicit NotifyEmailWidget(QWidget* parent);
    ~NotifyEmailWidget() override;

    void Retranslate();

    bool IsDirty() override;

    bool IsHollexMode() const { return m_pCurrent == &m_hollex; }
    int CurrentProvider() const;
    UlvoCheckBox* GetEnableBox() const { return m_pEnable; }
    UlvoLineEdit* GetRecipients() const { return m_pRecipients; }
    UlvoLineEdit* GetSubject() const { return m_pSubject; }
    UlvoComboBox* GetProviderBox() const { return m_pProvider; }
    UlvoLineEdit* GetServer() const { return m_pServer; }
    UlvoLineEdit* GetPort() const { return m_pPort; }
    UlvoCheckBox* GetAuthBox() const { return m_pAuth; }
    UlvoLineEdit* GetUser() const { return m_pUser; }
    UlvoLineEdit* GetPassword() const { return m_pPassword; }
    UlvoCheckBox* GetSslBox() const { return m_pSsl; }
    UlvoLineEdit* GetSenderName() const { return m_pSenderName; }
    UlvoLineEdit* GetSenderMail() const { return m_pSenderMail; }
    QPushButton* GetLoginButton() const { return m_pLogin; }
    QPushButton* GetTestButton() const { return m_pTest; }
    QTimer* GetTestTimer() const { return m_pTestTimer; }
    QWidget* GetGmailLogin() const { return m_pGmailLogin; }

    void OnOwnLoaded(bool ok, const Json::Value& data);
    void OnHollexLoaded(bool ok, const Json::Value& data);
    void OnCheckOAuth(bool ok, const Json::Value& data);
    void OnSaveReply(bool ok);
    void OnSendTestMail(bool ok, const Json::Value& data);

public slots:
    void SlotLoad();
    void SlotSave();
    void SlotUpdateSyncHollex(bool blSyncHollex);
    void SlotLoadDone(bool blClearStatus = true);
    void SlotSaveDone();
    void SlotEnableEmailChanged() override;
    void SlotEnableEmailValidate();
    void SlotProviderChanged();
    void SlotAuthChanged();
    void SlotAuthValidate();
    void SlotUpdateBtnTest() override;
    void SlotSendTestEmail();
    void SlotLoginLogoutGmail();
    void SlotSaveGmailAuthInfo(QString strEmail, QString strAccessToken, qint64 ExpiresIn, QString strRefreshToken);
    void SlotSendTestMailTimeout();

protected:
    bool IsMailSwitchedOn() const override;
    void AbortRequests() override;
    QList<UlvoRevertable*> Fields() const override;

private:
    // Says why and gives true while Save is refused.
    bool RefuseUnreadSave();
    void AbortOwn();
    void AbortHollex();
    void DoSave();
    void CollectForm();
    bool ValidateForm();
    void UpdateLoginText(bool signedIn);
    void ApplyVisibility(int provider);
    bool Shown(QWidget* field) const;

    NotifyMailConf m_own;
    NotifyMailConf m_hollex;
    NotifyMailConf m_edited;
    NotifyMailConf* m_pCurrent = &m_own;
    NotifySmtpPresetMap m_presets;
    bool m_sendWelcome = false;
    int m_ownRequestId = 0;
    int m_hollexRequestId = 0;
    // m_own with the message options on the form, and m_hollex, hold what the server sent.
    bool m_ownRead = false;
    bool m_hollexRead = false;
    QPointer<QWidget> m_pGmailLogin;
    QTimer* m_pTestTimer;

    QList<QLabel*> m_labels;
    QList<QWidget*> m_customOnly;
    QLabel* m_pDesc;
    QLabel* m_pServerTitle;
    QWidget* m_pRecipientsTip = nullptr;
    QWidget* m_pSenderTip = nullptr;
    UlvoCheckBox* m_pEnable;
    UlvoLineEdit* m_pRecipients;
    UlvoLineEdit* m_pSubject;
    UlvoComboBox* m_pProvider;
    UlvoLineEdit* m_pServer;
    UlvoLineEdit* m_pPort;
    UlvoCheckBox* m_pAuth;
    QPushButton* m_pLogin;
    UlvoLineEdit* m_pUser;
    UlvoLineEdit* m_pPassword;
    UlvoCheckBox* m_pSsl;
    UlvoLineEdit* m_pSenderName;
    UlvoLineEdit* m_pSenderMail;
    QPushButton* m_pTest;
};
