#include "main/app/Camera/Command/Network/CmdSourcePath.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

void CmdSourcePathClear::Execute()
{
    auto* path = CheckCameraEdit() && CheckEditors({AbstractCameraEdit::EDITOR_SOURCE_PATH})
                     ? CmdEditor<UlvoLineEdit>(GetCameraEdit(), AbstractCameraEdit::EDITOR_SOURCE_PATH)
                     : nullptr;
    if (!path) {
        CMD_LOG(LOG_INFO, "Clear source path command abort");
        return;
    }
    UlvoSignalBlocker blocker(path);
    path->clear();
}

void CmdSourcePathSelect::Execute()
{
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    auto* path = edit && CheckEditors({AbstractCameraEdit::EDITOR_SOURCE_PATH})
                     ? CmdEditor<UlvoLineEdit>(edit, AbstractCameraEdit::EDITOR_SOURCE_PATH)
                     : nullptr;
    if (!path) {
        CMD_LOG(LOG_INFO, "Select source path command abort");
        return;
    }
    UlvoSignalBlocker blocker(path);
    switch (dataSource) {
    case CamEditCmdParams::SOURCE_CAP:
        path->setText(QString());
        return;
    case CamEditCmdParams::SOURCE_CAM_INFO:
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_INFO, "Select source path from cam info abort");
            return;
        }
        path->setText(edit->GetCamInfo()->GetSourcePath());
        return;
    default:
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
    }
}

void CmdSourcePathShow::Execute()
{
    AbstractCameraEdit* edit = CheckCameraEdit() ? GetCameraEdit() : nullptr;
    if (!edit || !CheckEditors({AbstractCameraEdit::EDITOR_VENDOR, AbstractCameraEdit::EDITOR_SOURCE_PATH})) {
        CMD_LOG(LOG_INFO, "Show source path command abort");
        return;
    }
    auto* vendor = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_VENDOR);
    auto* path = CmdEditor<UlvoLineEdit>(edit, AbstractCameraEdit::EDITOR_SOURCE_PATH);
    if (!vendor || !path) {
        CMD_LOG(LOG_INFO, "Show source path command abort");
        return;
    }
    UlvoSignalBlocker blocker(QList<QObject*>{vendor, path});
    // Only a camera given by its stream path has one.
    if (vendor->currentData().toString() == QLatin1String("User")) {
        edit->ShowEditor(AbstractCameraEdit::EDITOR_SOURCE_PATH);
        path->setCursorPosition(0);
    } else {
        edit->HideEditor(AbstractCameraEdit::EDITOR_SOURCE_PATH);
    }
}
