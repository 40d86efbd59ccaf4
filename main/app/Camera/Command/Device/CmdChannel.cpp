#include "main/app/Camera/Command/Device/CmdChannel.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

namespace {
const QString kOriginalChannel = QStringLiteral("originalChannel");
}

void CmdChannelClear::Execute()
{
    CMD_LOG(LOG_INFO, "Clear channel command start");
    if (!CheckCameraEdit() || !CheckEditors({AbstractCameraEdit::EDITOR_CHANNEL})) {
        CMD_LOG(LOG_INFO, "Clear channel command abort");
        return;
    }
    auto* combo = CmdEditor<UlvoComboBox>(GetCameraEdit(), AbstractCameraEdit::EDITOR_CHANNEL);
    if (!combo) {
        CMD_LOG(LOG_INFO, "Clear channel command abort");
        return;
    }
    SaveField(kOriginalChannel, combo->currentText());
    UlvoSignalBlocker blocker(combo);
    combo->clear();
}

void CmdChannelLoad::Execute(const CamEditCmdParams&)
{
    CMD_LOG(LOG_INFO, "Load channel command start");
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({AbstractCameraEdit::EDITOR_CHANNEL, AbstractCameraEdit::EDITOR_MOUNT_TYPE})) {
        CMD_LOG(LOG_INFO, "Load channel command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_CHANNEL);
    auto* mount = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_MOUNT_TYPE);
    if (!combo || !mount) {
        CMD_LOG(LOG_INFO, "Load channel command abort");
        return;
    }
    UlvoSignalBlocker blocker(QList<QObject*>{combo, mount});
    CameraCapInfo* capInfo = edit->GetCapInfo();
    const QStringList channels = capInfo->GetDeviceCap().channelList;
    const QString mountType = mount->currentText();
    CMD_LOG(LOG_INFO, "Mount type = [%s], channel list = [%s], ", qUtf8Printable(mountType),
            qUtf8Printable(channels.join(QStringLiteral(", "))));
    for (const QString& channel : channels) {
        if (channel == QLatin1String("1") || capInfo->GetMntTypeDispMode(mountType, channel))
            combo->AddItem(channel);
    }
}

void CmdChannelSelect::Execute(const CamEditCmdParams& params)
{
    CMD_LOG(LOG_INFO, "Select channel command start");
    if (!CheckCameraEdit() || !CheckEditors({AbstractCameraEdit::EDITOR_CHANNEL})) {
        CMD_LOG(LOG_INFO, "Select channel command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* combo = CmdEditor<UlvoComboBox>(edit, AbstractCameraEdit::EDITOR_CHANNEL);
    if (!combo) {
        CMD_LOG(LOG_INFO, "Select channel command abort");
        return;
    }
    UlvoSignalBlocker blocker(combo);
    switch (params.capSource) {
    case CamEditCmdParams::SOURCE_CAP: {
        const QString channel =
            params.editorKind == CamEditCmdParams::KIND_BATCH_ADD ? params.channel : QStringLiteral("1");
        combo->SetCurrentByText(channel, 0);
        return;
    }
    case CamEditCmdParams::SOURCE_CAM_INFO: {
        const QString original = Field(kOriginalChannel).toString();
        if (!original.isEmpty()) {
            if (combo->findText(original) < 0)
                CMD_LOG(LOG_NOTICE, "Orignal channel '%s' is not in channel combo box", qUtf8Printable(original));
            combo->SetCurrentByText(original, 0);
            return;
        }
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_INFO, "Select channel from cam info abort");
            return;
        }
        combo->SetCurrentByText(edit->GetCamInfo()->GetChannel(), 0);
        return;
    }
    default:
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", params.capSource);
    }
}

void CmdChannelShow::Execute(const CamEditCmdParams&)
{
    CMD_LOG(LOG_INFO, "Show channel command start");
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors({AbstractCameraEdit::EDITOR_CHANNEL})) {
        CMD_LOG(LOG_INFO, "Show channel command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    UlvoSignalBlocker blocker(edit->GetEditor(AbstractCameraEdit::EDITOR_CHANNEL, QVariantList()));
    edit->SetEditorVisible(AbstractCameraEdit::EDITOR_CHANNEL,
                           edit->GetCapInfo()->GetDeviceCap().channelList.size() > 1);
}
