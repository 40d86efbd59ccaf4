/*
 * Sets the camera name field from the stored camera or from a proposal built out of vendor and
 * model. Complete keeps its last proposal in a dynamic property on the field itself, and replaces
 * the text only while it is empty or still equal to that proposal. It reads the data of the vendor
 * and model combos, so both should be selected first. Clear leaves the property in place; the
 * empty text alone lets the next proposal in.
 */
#include "main/app/Camera/Command/Device/CmdName.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

namespace {
const char* const kAutoCompleteName = "PropertyAutoCompleteName";
}

void CmdNameClear::Execute()
{
    auto* name = CheckCameraEdit() && CheckEditors({AbstractCameraEdit::EDITOR_NAME})
                     ? CmdEditor<UlvoLineEdit>(GetCameraEdit(), AbstractCameraEdit::EDITOR_NAME)
                     : nullptr;
    if (!name) {
        CMD_LOG(LOG_NOTICE, "name clear command abort");
        return;
    }
    UlvoSignalBlocker blocker(name);
    name->clear();
}

void CmdNameSelect::Execute()
{
    auto* name = CheckCameraEdit() && CheckCamInfo() && CheckEditors({AbstractCameraEdit::EDITOR_NAME})
                     ? CmdEditor<UlvoLineEdit>(GetCameraEdit(), AbstractCameraEdit::EDITOR_NAME)
                     : nullptr;
    if (!name) {
        CMD_LOG(LOG_NOTICE, "name select command abort");
        return;
    }
    const CamInfo* camInfo = GetCameraEdit()->GetCamInfo();
    const QString stored = camInfo->GetName();
    if (stored.isEmpty()) {
        CMD_LOG(LOG_ERROR, "name gotten from cam info is empty");
        return;
    }
    {
        // The inner scope ends the blocker before UpdateExistingNames runs.
        UlvoSignalBlocker blocker(name);
        name->setText(stored);
        // Setting the text puts the cursor at its end; moving it to 0 makes a name longer than the
        // field show its beginning.
        name->setCursorPosition(0);
    }
    // The full editor refuses the names the server's other cameras already have.
    GetCameraEdit()->UpdateExistingNames(camInfo->GetOwnerHbId());
}

void CmdNameComplete::Execute()
{
    CMD_LOG(LOG_INFO, "Name complete command start");
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    if (!edit || !CheckEditors({AbstractCameraEdit::EDITOR_NAME, AbstractCameraEdit::EDITOR_VENDOR,
                                AbstractCameraEdit::EDITOR_MODEL})) {
        CMD_LOG(LOG_DEBUG, "Name complete command abort");
        return;
    }
    auto* name = CmdEditor<UlvoLineEdit>(edit, AbstractCameraEdit::EDITOR_NAME);
    auto* vendor = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_VENDOR);
    auto* model = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_MODEL);
    if (!name || !vendor || !model) {
        CMD_LOG(LOG_DEBUG, "Name complete command abort");
        return;
    }
    // Say the last proposal was "V - M1". After a change to M2 the text still equals the property
    // and becomes "V - M2"; once the user types "Door" it differs and is left alone. On a field
    // without the property the comparison is with an empty string, so text already there stays.
    const QString current = name->text();
    // The proposal follows the model for as long as the user keeps it.
    if (!current.isEmpty() && current != name->property(kAutoCompleteName).toString())
        return;
    const QString proposed = MapAutoCompleteName(vendor->currentData().toString(), model->currentData().toString());
    CMD_LOG(LOG_INFO, "Complete name = '%s', current name = '%s'", qUtf8Printable(proposed), qUtf8Printable(current));
    UlvoSignalBlocker blocker(name);
    name->setText(proposed);
    // The property has to change together with the text. If it kept the old proposal, the next run
    // would take the new one for the user's own name.
    name->setProperty(kAutoCompleteName, proposed);
    // Validation is called by hand because the text was set under the blocker.
    name->Validate();
}
