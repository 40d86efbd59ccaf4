#include "main/app/Camera/Command/Network/CmdIp.h"

#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

void CmdIpClear::Execute()
{
    auto* ip = CheckCameraEdit() && CheckEditors({AbstractCameraEdit::EDITOR_HOST})
                   ? CmdEditor<UlvoLineEdit>(GetCameraEdit(), AbstractCameraEdit::EDITOR_HOST)
                   : nullptr;
    if (!ip) {
        CMD_LOG(LOG_NOTICE, "ip clear command abort");
        return;
    }
    UlvoSignalBlocker blocker(ip);
    ip->clear();
}

void CmdIpSelect::Execute()
{
    auto* ip = CheckCameraEdit() && CheckCamInfo() && CheckEditors({AbstractCameraEdit::EDITOR_HOST})
                   ? CmdEditor<UlvoLineEdit>(GetCameraEdit(), AbstractCameraEdit::EDITOR_HOST)
                   : nullptr;
    if (!ip) {
        CMD_LOG(LOG_NOTICE, "ip select command abort");
        return;
    }
    const QString host = GetCameraEdit()->GetCamInfo()->GetHost();
    if (host.isEmpty()) {
        CMD_LOG(LOG_ERROR, "ip gotten from cam info is empty");
        return;
    }
    UlvoSignalBlocker blocker(ip);
    ip->setText(host);
    ip->setCursorPosition(0);
}
