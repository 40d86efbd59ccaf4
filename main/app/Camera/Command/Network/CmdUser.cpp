#include "main/app/Camera/Command/Network/CmdUser.h"

#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

void CmdUserClear::Execute()
{
    auto* user = CheckCameraEdit() && CheckEditors({AbstractCameraEdit::EDITOR_USER})
                     ? CmdEditor<UlvoLineEdit>(GetCameraEdit(), AbstractCameraEdit::EDITOR_USER)
                     : nullptr;
    if (!user) {
        CMD_LOG(LOG_INFO, "Clear user command abort");
        return;
    }
    UlvoSignalBlocker blocker(user);
    user->clear();
}

void CmdUserSelect::Execute()
{
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    auto* user = edit && CheckEditors({AbstractCameraEdit::EDITOR_USER})
                     ? CmdEditor<UlvoLineEdit>(edit, AbstractCameraEdit::EDITOR_USER)
                     : nullptr;
    if (!user) {
        CMD_LOG(LOG_INFO, "Select user command abort");
        return;
    }
    UlvoSignalBlocker blocker(user);
    switch (dataSource) {
    case CamEditCmdParams::SOURCE_CAP:
        if (!CheckCapInfo()) {
            CMD_LOG(LOG_INFO, "Select user from cap info abort");
            return;
        }
        user->setText(edit->GetCapInfo()->GetDeviceCap().defUser);
        break;
    case CamEditCmdParams::SOURCE_CAM_INFO:
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_INFO, "Select user from cam info abort");
            return;
        }
        user->setText(edit->GetCamInfo()->GetUserName());
        break;
    default:
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
        return;
    }
    user->setCursorPosition(0);
}
