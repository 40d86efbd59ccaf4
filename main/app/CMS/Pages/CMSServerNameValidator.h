#pragma once
#include "gui/Widget/UlvoLineEditValidators.h"

// Refuses a server name that another server of the group already shows (its own name,
// or its failover partner's while it has one). Exact, case-sensitive match.
class CMSServerNameValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    CMSServerNameValidator(QObject* page, int editedServerId);
    bool Validate(const QString& name, QString& errorText) override;

private:
    int m_nServerId;
};
