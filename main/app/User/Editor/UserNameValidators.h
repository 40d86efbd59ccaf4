#pragma once
#include "gui/Widget/UlvoLineEditValidators.h"

#include <QPointer>

class UserController;

// Name checks of the user and profile fields against the loaded lists: required, not the
// name of another user (or profile) — the edited one's own name passes — and, for users,
// never "admin" in any letter case.
class UserNameValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    using UlvoLineEditValidator::UlvoLineEditValidator;
    void SetController(UserController* controller) { m_pController = controller; }
    void SetOwnName(const QString& name) { m_ownName = name; }
    bool Validate(const QString& input, QString& errorText) override;

private:
    QPointer<UserController> m_pController;
    QString m_ownName;
};

class ProfileNameValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    using UlvoLineEditValidator::UlvoLineEditValidator;
    void SetController(UserController* controller) { m_pController = controller; }
    void SetOwnName(const QString& name) { m_ownName = name; }
    bool Validate(const QString& input, QString& errorText) override;

private:
    QPointer<UserController> m_pController;
    QString m_ownName;
};
