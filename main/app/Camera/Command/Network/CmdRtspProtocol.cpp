#include "main/app/Camera/Command/Network/CmdRtspProtocol.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"

#include <optional>

namespace {
enum {
    INDEX_VIDEO_TYPE = 9,
    INDEX_PROTOCOL = 80,
    INDEX_KEEP_ALIVE = 81,
    W_RTSP_PROTOCOL = 30,
};

// The two combos of the field set; each missing one is named in the log.
struct RtspCombos
{
    explicit RtspCombos(AbstractCameraEdit* edit)
        : protocol(CmdEditor<UlvoComboBox>(edit, INDEX_PROTOCOL)),
          keepAlive(CmdEditor<UlvoComboBox>(edit, INDEX_KEEP_ALIVE))
    {
        if (!protocol)
            CMD_LOG(LOG_ERROR, "Rtsp protocol combobox is null");
        if (!keepAlive)
            CMD_LOG(LOG_ERROR, "Keep alive method combobox is null");
    }
    bool Complete() const { return protocol && keepAlive; }

    UlvoComboBox* protocol;
    UlvoComboBox* keepAlive;
};

// The editor's two combos, each missing one logged; false without the editor or a combo.
bool FetchCombos(AbstractCameraEdit* edit, std::optional<RtspCombos>& combos)
{
    if (!edit) {
        CMD_LOG(LOG_ERROR, "Camera edit is null");
        return false;
    }
    combos.emplace(edit);
    return combos->Complete();
}

CameraCapInfo* CapThere(AbstractCameraEdit* edit)
{
    CameraCapInfo* capInfo = edit->GetCapInfo();
    if (!capInfo)
        CMD_LOG(LOG_ERROR, "Cap info is null");
    return capInfo;
}
} // namespace

CmdRtspProtocolClear::CmdRtspProtocolClear() : AbstractCamEditCmd(STEP_CLEAR, 0, W_RTSP_PROTOCOL) {}

void CmdRtspProtocolClear::Execute()
{
    std::optional<RtspCombos> combos;
    if (!FetchCombos(GetCameraEdit(), combos))
        return;
    const UlvoSignalBlocker blocker(QList<QObject*>{combos->protocol, combos->keepAlive});
    combos->protocol->clear();
    combos->keepAlive->clear();
}

CmdRtspProtocolLoad::CmdRtspProtocolLoad() : AbstractCamEditCmd(STEP_LOAD, 5, W_RTSP_PROTOCOL) {}

void CmdRtspProtocolLoad::Execute()
{
    std::optional<RtspCombos> combos;
    if (!FetchCombos(GetCameraEdit(), combos))
        return;
    CameraCapInfo* capInfo = CapThere(GetCameraEdit());
    if (!capInfo)
        return;
    const CamStreamCap cap = capInfo->GetStreamCap();
    CMD_LOG(LOG_DEBUG, "Rtsp protocol list = '%s', Rtsp keep alive list = '%s'",
            qUtf8Printable(cap.rtspProtocolList.join(QStringLiteral(", "))),
            qUtf8Printable(cap.rtspKeepAliveList.join(QStringLiteral(", "))));
    if (cap.rtspProtocolList.isEmpty()) {
        CMD_LOG(LOG_ERROR, "No rtsp protocol retrieved from camera cap info");
        return;
    }
    if (cap.rtspKeepAliveList.isEmpty()) {
        CMD_LOG(LOG_ERROR, "No keep alive method retrieved from camera cap info");
        return;
    }
    {
        const UlvoSignalBlocker blocker(combos->protocol);
        for (const QString& protocol : cap.rtspProtocolList) {
            if (!protocol.isEmpty())
                combos->protocol->AddItem(protocol);
        }
    }
    const UlvoSignalBlocker blocker(combos->keepAlive);
    for (const QString& method : cap.rtspKeepAliveList) {
        if (!method.isEmpty())
            combos->keepAlive->AddItem(method);
    }
}

CmdRtspProtocolSelect::CmdRtspProtocolSelect(int source)
    : AbstractCamEditCmd(STEP_SELECT, 10, W_RTSP_PROTOCOL), dataSource(source)
{
}

void CmdRtspProtocolSelect::Execute()
{
    std::optional<RtspCombos> combos;
    if (!FetchCombos(GetCameraEdit(), combos))
        return;
    if (combos->protocol->count() == 0 || combos->keepAlive->count() == 0) {
        CMD_LOG(LOG_ERROR, "Rtsp protocol or keep alive method combobox is empty");
        return;
    }
    const UlvoSignalBlocker blocker(QList<QObject*>{combos->protocol, combos->keepAlive});
    if (dataSource == 0)
        SelectFromCapInfo();
    else if (dataSource == 1)
        SelectFromCamInfo();
    else
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
}

void CmdRtspProtocolSelect::SelectFromCapInfo()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    CameraCapInfo* capInfo = CapThere(edit);
    if (!capInfo)
        return;
    const RtspCombos combos(edit);
    const CamStreamCap cap = capInfo->GetStreamCap();
    if (combos.protocol->SetCurrentByText(cap.defRtspProtocol, -1) < 0)
        CMD_LOG(LOG_ERROR, "Defult rtsp procotol '%s' not found in rtsp protocol combobox",
                qUtf8Printable(cap.defRtspProtocol));
    if (combos.keepAlive->SetCurrentByText(cap.defRtspKeepAlive, -1) < 0)
        CMD_LOG(LOG_ERROR, "Default keep alive method '%s' not found in keep alive method combobox",
                qUtf8Printable(cap.defRtspKeepAlive));
}

void CmdRtspProtocolSelect::SelectFromCamInfo()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    const CamInfo* camera = edit->GetCamInfo();
    if (!camera) {
        CMD_LOG(LOG_ERROR, "Load from cam info with cam info null");
        return;
    }
    const RtspCombos combos(edit);
    const QString protocol = camera->GetRtspProtocol();
    if (combos.protocol->SetCurrentByText(protocol, -1) < 0)
        CMD_LOG(LOG_ERROR, "Rtsp protocol from cam info '%s' is not in rtsp protocol combo box",
                qUtf8Printable(protocol));
    // The stored method is found by its position: the default one carries a decorated text.
    const int stored = camera->GetRtspKeepAlive();
    int method = stored;
    if (static_cast<unsigned>(stored) > 2u) {
        CMD_LOG(LOG_ERROR, "Keep alive method from cam info '%d' is not in kepp alive method combo box", stored);
        method = 0;
    }
    combos.keepAlive->setCurrentIndex(method < combos.keepAlive->count() ? method : -1);
}

CmdRtspProtocolEnable::CmdRtspProtocolEnable() : AbstractCamEditCmd(STEP_ENABLE, 6, W_RTSP_PROTOCOL) {}

void CmdRtspProtocolEnable::Execute()
{
    std::optional<RtspCombos> combos;
    if (!FetchCombos(GetCameraEdit(), combos))
        return;
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* video = CmdEditor<UlvoComboBox>(edit, INDEX_VIDEO_TYPE);
    if (!video) {
        CMD_LOG(LOG_ERROR, "Video type combobox is null");
        return;
    }
    CameraCapInfo* capInfo = CapThere(edit);
    if (!capInfo)
        return;
    const bool rtsp = capInfo->GetVideoStmProtocol(video->currentText()) == QLatin1String("RTSP");
    combos->protocol->setEnabled(rtsp && combos->protocol->count() > 0);
    combos->keepAlive->setEnabled(rtsp && combos->keepAlive->count() > 0);
}
