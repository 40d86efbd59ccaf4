#include "main/app/Camera/Command/Network/CmdPassword.h"

#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

void CmdPasswordClear::Execute()
{
    auto* password = CheckCameraEdit() && CheckEditors({AbstractCameraEdit::EDITOR_PASSWORD})
                         ? CmdEditor<UlvoLineEdit>(GetCameraEdit(), AbstractCameraEdit::EDITOR_PASSWORD)
                         : nullptr;
    if (!password) {
        CMD_LOG(LOG_INFO, "Clear password command abort");
        return;
    }
    UlvoSignalBlocker blocker(password);
    password->clear();
}

void CmdPasswordSelect::Execute()
{
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    auto* password = edit && CheckEditors({AbstractCameraEdit::EDITOR_PASSWORD})
                         ? CmdEditor<UlvoLineEdit>(edit, AbstractCameraEdit::EDITOR_PASSWORD)
                         : nullptr;
    if (!password) {
        CMD_LOG(LOG_INFO, "Select password command abort");
        return;
    }
    UlvoSignalBlocker blocker(password);
    switch (dataSource) {
    case CamEditCmdParams::SOURCE_CAP: {
        if (!CheckCapInfo()) {
            CMD_LOG(LOG_INFO, "Select password from cap info abort");
            return;
        }
        auto* user = CmdEditor<UlvoLineEdit>(edit, AbstractCameraEdit::EDITOR_USER);
        if (!user) {
            CMD_LOG(LOG_ERROR, "User lineedit is null");
            return;
        }
        // A default password means nothing without a user to go with it.
        if (user->text().isEmpty())
            return;
        password->setText(edit->GetCapInfo()->GetDeviceCap().defPass);
        break;
    }
    case CamEditCmdParams::SOURCE_CAM_INFO: {
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_INFO, "Select password from cam info abort");
            return;
        }
        const QString stored = edit->GetCamInfo()->GetPassword();
        if (stored.isEmpty()) {
            CMD_LOG(LOG_ERROR, "Password is empty");
            return;
        }
        password->setText(stored);
        break;
    }
    default:
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
        return;
    }
    password->setCursorPosition(0);
}
