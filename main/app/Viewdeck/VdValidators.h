#pragma once
#include "gui/Widget/UlvoLineEditValidators.h"

#include <QPointer>

class UlvoLineEdit;
class ViewdeckController;

// Refuses a decoder name another decoder of the server already has; the decoder's own
// name (in the editor) passes. Exact, case-sensitive comparison.
class VdNameValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    VdNameValidator(UlvoLineEdit* edit, ViewdeckController* controller);
    void SetOriginalValue(const QString& value) { m_strOriginal = value; }
    QString GetOriginalValue() const { return m_strOriginal; }
    bool Validate(const QString& input, QString& errorText) override;

private:
    QPointer<ViewdeckController> m_pController;
    QString m_strOriginal;
};

// The same for the decoder's IP address.
class VdIpValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    VdIpValidator(UlvoLineEdit* edit, ViewdeckController* controller);
    void SetOriginalValue(const QString& value) { m_strOriginal = value; }
    bool Validate(const QString& input, QString& errorText) override;

private:
    QPointer<ViewdeckController> m_pController;
    QString m_strOriginal;
};
