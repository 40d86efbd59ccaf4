#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QWidget>

class PasswordValidator;
class QLabel;
class UlvoLineEdit;

// The options window's first page: the operator's account name, its description and
// a new password, saved with "ULVO.Tarnwatch.UserPrivilege" "SaveOptions". Directory
// accounts whose server names a password page get a link to it instead of the
// password rows. GUI thread; owned by the options window's tab widget.
class AccountTab : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    // Shown in the two password fields after loading: each holds a tab, which cannot be
    // typed, so a field still holding it was not edited.
    static const QString kPwdPlaceholder;
    static const QString kConfirmPlaceholder;
    // Sent in place of a password that was not edited; the server keeps the password.
    static const QString kPwdUnchanged;
    static const QString kConfirmUnchanged;

    explicit AccountTab(QWidget* parent);

    // The reply data of "LoadOptions".
    // False, with the tab left as it was, when the reply cannot be read whole.
    bool ShowUserInfo(const Json::Value& data);
    // Sends "SaveOptions"; SigSetUserInfoDone follows its reply.
    void SetUserInfo();
    static QString MakeChangePasswordLink(const QString& pageUrl);

    bool IsDone() const { return m_blDone; }
    bool IsLastSaveOk() const { return m_blLastSaveOk; }
    // The failed reply of the last "SaveOptions" (its error code names the text).
    const Json::Value& GetLastSaveReply() const { return m_lastSaveReply; }
    bool IsConfirmLegal() const;
    bool IsDescriptionLegal() const;

    UlvoLineEdit* GetDescriptionEdit() const { return m_pDescEdit; }
    UlvoLineEdit* GetPasswordEdit() const { return m_pPwdEdit; }
    UlvoLineEdit* GetConfirmEdit() const { return m_pConfirmEdit; }
    QLabel* GetNameLabel() const { return m_pNameLabel; }
    QLabel* GetLinkLabel() const { return m_pLinkLabel; }

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

signals:
    void SigSetUserInfoDone();

public slots:
    void SlotValidatePwd();

private:
    void SetUserInfoCallback(bool blSuccess, const Json::Value& data, DestructiblePtr custom);
    QWidget* AddRow(const QString& labelKey, QWidget* value);

    QLabel* m_pNameLabel;
    QLabel* m_pDescLabel;
    UlvoLineEdit* m_pDescEdit;
    UlvoLineEdit* m_pPwdEdit;
    UlvoLineEdit* m_pConfirmEdit;
    QWidget* m_pPwdRow = nullptr;
    QWidget* m_pConfirmRow = nullptr;
    QLabel* m_pLinkLabel;
    PasswordValidator* m_pValidator;
    bool m_blDone = true;
    bool m_blLastSaveOk = true;
    bool m_blDescEditable = true;
    Json::Value m_lastSaveReply;
};
