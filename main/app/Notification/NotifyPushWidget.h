#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Notification/NotifyMailPage.h"
#include "main/app/Notification/NotifyPushRules.h"

class QLabel;
class QPushButton;
class QTimer;
class UlvoCheckBox;
class UlvoLineEdit;

// The Push Service tab of the Notification app: notification mails through the maker's
// mail server to one or two recipients, and push messages to paired mobile devices. It
// follows the recipients' address confirmation every 10 s while some are unconfirmed,
// re-sends the verification mail, sends a test message and opens the paired-device
// windows. Like the e-mail tab it shows the server application's own set or Hollex's, as
// the advanced tab's sync option says. GUI thread.
class NotifyPushWidget : public NotifyMailPage
{
    Q_OBJECT
public:
    static constexpr int POLL_INTERVAL_MS = 10000;

    explicit NotifyPushWidget(QWidget* parent);
    ~NotifyPushWidget() override;

    void Retranslate();

    bool IsDirty() override;

    bool IsHollexMode() const { return m_pCurrent == &m_hollex; }
    const NotifyPushConf& Current() const { return *m_pCurrent; }
    UlvoCheckBox* GetMailBox() const { return m_pMail; }
    UlvoLineEdit* GetRecipients() const { return m_pRecipients; }
    UlvoCheckBox* GetMobileBox() const { return m_pMobile; }
    QLabel* GetVerifyNote() const { return m_pNote; }
    QPushButton* GetVerifyButton() const { return m_pVerify; }
    QPushButton* GetLumeyeButton() const { return m_pLumeye; }
    QPushButton* GetFerrowinButton() const { return m_pFerrowin; }
    QPushButton* GetTestButton() const { return m_pTest; }
    QTimer* GetPollTimer() const { return m_pPollTimer; }

    void OnOwnLoaded(bool ok, const Json::Value& data);
    void OnHollexMailLoaded(bool ok, const Json::Value& data);
    void OnHollexMobileLoaded(bool ok, const Json::Value& data);
    void OnPolled(bool ok, const Json::Value& data, DestructiblePtr context);
    void OnOwnSaved(bool ok, const Json::Value& data);
    void OnHollexMailSaved(bool ok);
    void OnHollexMobileSaved(bool ok);
    void OnVerifyMail(bool ok);
    void OnTestMessage(bool ok);

public slots:
    void SlotLoad();
    void SlotSave();
    void SlotUpdateSyncHollex(bool blSyncHollex);
    void SlotPolling(bool blUnmask = false);
    void SlotLoadDone(bool blUnmask = true, bool blClearStatus = true);
    void SlotSaveDone();
    void SlotEnableEmailChanged() override;
    void SlotEnableEmailValidate();
    void SlotUpdateBtnTest() override;
    void SlotSendVerifyEmail();
    void SlotSendTestEmail();
    void SlotManagePairedLumeye();
    void SlotManagePairedFerrowin();

protected:
    bool IsMailSwitchedOn() const override;
    void AbortRequests() override;
    QList<UlvoRevertable*> Fields() const override;

private:
    void AbortPoll();
    void UpdateVerifyNote();
    void UpdateMobileButtons();
    void CollectForm();
    bool ValidateForm();
    void OpenDevices(int kind);
    NotifyMailExtras FormExtras() const;

    NotifyPushConf m_own;
    NotifyPushConf m_hollex;
    NotifyPushConf m_edited;
    NotifyPushConf* m_pCurrent = &m_own;
    int m_ownRequestId = 0;
    int m_hollexMailRequestId = 0;
    int m_hollexMobileRequestId = 0;
    int m_pollRequestId = 0;
    // m_own with the message options on the form, and both parts of m_hollex, hold what
    // the server sent.
    bool m_ownRead = false;
    bool m_hollexMailRead = false;
    bool m_hollexMobileRead = false;
    QTimer* m_pPollTimer;

    QList<QLabel*> m_labels;
    QLabel* m_pDesc;
    QWidget* m_pRecipientsTip = nullptr;
    QWidget* m_pLumeyeTip = nullptr;
    QWidget* m_pFerrowinTip = nullptr;
    // The Ferrowin button with its icon, shown only on a Hollex server.
    QWidget* m_pFerrowinCell = nullptr;
    QLabel* m_pNote;
    UlvoCheckBox* m_pMail;
    UlvoLineEdit* m_pRecipients;
    QPushButton* m_pVerify;
    UlvoCheckBox* m_pMobile;
    QPushButton* m_pLumeye;
    QPushButton* m_pFerrowin;
    QPushButton* m_pTest;
};
