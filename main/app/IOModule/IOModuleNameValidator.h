#pragma once
#include "gui/Widget/UlvoLineEditValidators.h"

#include <QPointer>

class IOModuleGlobalInfo;

// The module name must not be taken by another module of the same recording server.
// Reads the module list's model through the capability source; owned by the name field.
class IOModuleNameValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    IOModuleNameValidator(QObject* nameField, IOModuleGlobalInfo* capSource);

    void SetModuleId(int id) { m_nModuleId = id; }
    void SetOwnerServerId(int id) { m_nOwnerServerId = id; }
    int GetOwnerServerId() const { return m_nOwnerServerId; }
    bool Validate(const QString& input, QString& errorText) override;

private:
    QPointer<IOModuleGlobalInfo> m_capSource;
    int m_nModuleId = 0;
    int m_nOwnerServerId = -1;
};
