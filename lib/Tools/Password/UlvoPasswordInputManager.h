#pragma once
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"
#include <QObject>

class QLineEdit;
class UlvoLineEdit;
class PasswordValidator;
class PasswordConfirmValidator;

// Ties a password field to its confirmation field: the password is checked against the
// policy, the confirmation must repeat it, and a confirmation showing an error is checked
// again once the password field is left.
class UlvoPasswordInputManager : public QObject, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    UlvoPasswordInputManager(UlvoLineEdit* passwordEdit, UlvoLineEdit* confirmEdit, QObject* parent);

    void SetPolicy(const Json::Value& policy);
    void SetUserNameEdit(QLineEdit* edit);
    void SetDescriptionEdit(QLineEdit* edit);
    // Shows an unchanged password as count masked placeholder characters, committed.
    void SetPlaceholder(int count);
    bool IsValid();

private:
    UlvoLineEdit* m_pPasswordEdit;
    UlvoLineEdit* m_pConfirmEdit;
    PasswordValidator* m_pPasswordValidator;
    PasswordConfirmValidator* m_pConfirmValidator;
};
