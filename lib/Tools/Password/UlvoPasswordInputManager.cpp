/*
 * Wires two line edits into one password entry. The constructor gives each field its validator,
 * and the setters hand the policy and name fields on to the strength check. SetPlaceholder fills
 * both fields for an existing password; IsValid runs both checks on demand.
 */
#include "lib/Tools/Password/UlvoPasswordInputManager.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/Password/PasswordValidator.h"

UlvoPasswordInputManager::UlvoPasswordInputManager(UlvoLineEdit* passwordEdit, UlvoLineEdit* confirmEdit,
                                                   QObject* parent)
    : QObject(parent), m_pPasswordEdit(passwordEdit), m_pConfirmEdit(confirmEdit),
      m_pPasswordValidator(new PasswordValidator(passwordEdit, 0)),
      m_pConfirmValidator(new PasswordConfirmValidator(confirmEdit))
{
    // Until a placeholder is shown, a typed run of placeholder characters is a password like
    // any other and must meet the rules.
    m_pPasswordValidator->SetPlaceholderAllowed(false);
    AddRevertable(passwordEdit);
    AddRevertable(confirmEdit);
    passwordEdit->AddValidator(m_pPasswordValidator);
    m_pConfirmValidator->SetWatchedField(passwordEdit);
    confirmEdit->AddValidator(m_pConfirmValidator);
    // The confirmation is the context object, so the connection ends with it. A confirmation that
    // is still legal is left alone here; IsValid checks it in any case.
    connect(passwordEdit, &QLineEdit::editingFinished, confirmEdit, [confirmEdit] {
        if (!confirmEdit->IsLegal())
            confirmEdit->Validate();
    });
}

void UlvoPasswordInputManager::SetPolicy(const Json::Value& policy)
{
    m_pPasswordValidator->SetPolicy(policy);
}

void UlvoPasswordInputManager::SetUserNameEdit(QLineEdit* edit)
{
    m_pPasswordValidator->SetUserNameEdit(edit);
}

void UlvoPasswordInputManager::SetDescriptionEdit(QLineEdit* edit)
{
    m_pPasswordValidator->SetDescriptionEdit(edit);
}

void UlvoPasswordInputManager::SetPlaceholder(int count)
{
    // Set before the texts change, so a check that setText sets off already accepts the
    // placeholder. A count of 0 or less empties both fields and turns the rules back on.
    m_pPasswordValidator->SetPlaceholderAllowed(count > 0);
    const QString text(qMax(0, count), kPasswordPlaceholderChar);
    m_pPasswordEdit->setText(text);
    m_pConfirmEdit->setText(text);
    m_pPasswordEdit->Commit();
    m_pConfirmEdit->Commit();
}

bool UlvoPasswordInputManager::IsValid()
{
    // Both fields are checked before either result is read, so a bad password does not leave the
    // confirmation unchecked.
    m_pPasswordEdit->Validate();
    m_pConfirmEdit->Validate();
    return m_pPasswordEdit->IsLegal() && m_pConfirmEdit->IsLegal();
}
