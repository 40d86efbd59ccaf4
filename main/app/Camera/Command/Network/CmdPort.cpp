#include "main/app/Camera/Command/Network/CmdPort.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

void CmdPortClear::Execute(const CamEditCmdParams&)
{
    CMD_LOG(LOG_INFO, "Clear port command start");
    auto* port = CheckCameraEdit() && CheckEditors({AbstractCameraEdit::EDITOR_PORT})
                     ? CmdEditor<UlvoLineEdit>(GetCameraEdit(), AbstractCameraEdit::EDITOR_PORT)
                     : nullptr;
    if (!port) {
        CMD_LOG(LOG_DEBUG, "Clear port command abort");
        return;
    }
    UlvoSignalBlocker blocker(port);
    port->clear();
}

void CmdPortSelect::Execute(const CamEditCmdParams& params)
{
    CMD_LOG(LOG_INFO, "Select port command start");
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    auto* port = edit && CheckEditors({AbstractCameraEdit::EDITOR_PORT})
                     ? CmdEditor<UlvoLineEdit>(edit, AbstractCameraEdit::EDITOR_PORT)
                     : nullptr;
    if (!port) {
        CMD_LOG(LOG_DEBUG, "Select port command abort");
        return;
    }
    QList<QObject*> blocked{port};
    for (int index : {AbstractCameraEdit::EDITOR_VENDOR, AbstractCameraEdit::EDITOR_MODEL})
        if (QWidget* combo = edit->GetEditor(index, QVariantList()))
            blocked.append(combo);
    UlvoSignalBlocker blocker(blocked);
    switch (params.capSource) {
    case CamEditCmdParams::SOURCE_CAP: {
        if (!CheckCapInfo()) {
            CMD_LOG(LOG_ERROR, "Select port from cap info abort");
            return;
        }
        QString defPort = edit->GetCapInfo()->GetDeviceCap().defPort;
        if (defPort.isEmpty())
            defPort = QStringLiteral("80");
        port->setText(defPort);
        CMD_LOG(LOG_INFO, "Default port = [%s]", qUtf8Printable(defPort));
        return;
    }
    case CamEditCmdParams::SOURCE_CAM_INFO:
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_ERROR, "Select port from cam info abort");
            return;
        }
        port->setText(edit->GetCamInfo()->GetPort());
        return;
    default:
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", params.capSource);
    }
}
