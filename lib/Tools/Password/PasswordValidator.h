#pragma once
#include "gui/Widget/UlvoLineEditValidators.h"
#include "lib/Json/JsonValue.h"
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

// A password field holding only this character stands for an unchanged password.
constexpr QChar kPasswordPlaceholderChar(0x1F);

// Checks a new password against the server's password-strength policy (the
// "strong_password" object of the user-information replies). Message mode 0 lists every
// failed rule, mode 1 gives the first failed rule only.
class PasswordValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    PasswordValidator(QObject* parent, int messageMode);

    void SetPolicy(const Json::Value& policy) { m_policy = policy; }
    void SetUserNameLabel(QLabel* label);
    void SetUserNameEdit(QLineEdit* edit);
    void SetDescriptionEdit(QLineEdit* edit);
    // Whether a text made only of placeholder characters stands for an unchanged password
    // (on by default); off where no placeholder was ever shown, so such a text gets the rules.
    void SetPlaceholderAllowed(bool allowed) { m_blPlaceholderAllowed = allowed; }

    bool Validate(const QString& input, QString& errorText) override;

private:
    QStringList FailedRules(const QString& password) const;
    QString UserName() const;

    int m_nMessageMode;
    bool m_blPlaceholderAllowed = true;
    Json::Value m_policy;
    QPointer<QLabel> m_pUserNameLabel;
    QPointer<QLineEdit> m_pUserNameEdit;
    QPointer<QLineEdit> m_pDescriptionEdit;
};

// Passes when the confirmation repeats the watched password field exactly.
class PasswordConfirmValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    explicit PasswordConfirmValidator(QObject* parent);

    void SetWatchedField(QLineEdit* passwordEdit);
    bool Validate(const QString& input, QString& errorText) override;

private:
    QPointer<QLineEdit> m_pPasswordEdit;
};
