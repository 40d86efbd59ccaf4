/*
 * Each validator asks the controller whether the typed text is already taken and refuses a match
 * unless it equals the stored original value, so a decoder being edited does not collide with
 * itself.
 */
#include "main/app/Viewdeck/VdValidators.h"

#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"

VdNameValidator::VdNameValidator(UlvoLineEdit* edit, ViewdeckController* controller)
    : UlvoLineEditValidator(edit), m_pController(controller)
{
}

bool VdNameValidator::Validate(const QString& input, QString& errorText)
{
    // Once the controller is gone the QPointer is null and the text passes, as there is no list
    // left to compare with.
    if (m_pController && m_pController->HasName(input) && input != m_strOriginal) {
        errorText = GetTextByKey(QStringLiteral("tq_common_common_name_repetition"));
        return false;
    }
    return true;
}

VdIpValidator::VdIpValidator(UlvoLineEdit* edit, ViewdeckController* controller)
    : UlvoLineEditValidator(edit), m_pController(controller)
{
}

bool VdIpValidator::Validate(const QString& input, QString& errorText)
{
    if (m_pController && m_pController->HasIp(input) && input != m_strOriginal) {
        errorText = GetTextByKey(QStringLiteral("viewdeck_vd_has_been_added"));
        return false;
    }
    return true;
}
