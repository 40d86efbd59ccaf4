/*
 * Supplies the defaults a concrete editor may keep and answers questions about what is entered at
 * the moment. The answers are read from the widgets through GetEditor on each call and are not
 * cached; a widget that is missing or of another type leads to a fixed fallback. The command calls
 * go on to whatever GetCmdExecutor returns. The duplicate check joins the host, port, mount type
 * and channel answers with the cameras of the global source list.
 */
#include "main/app/Camera/Model/AbstractCameraEdit.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>
#include <QLineEdit>

#define EDIT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// Vendor and model are recognised by the key stored as item data under this role, not by the text
// shown.
constexpr int kKeyRole = Qt::UserRole;

QByteArray Utf8(const QString& text)
{
    return text.toUtf8();
}
} // namespace

AbstractCameraEdit::~AbstractCameraEdit() = default;

void AbstractCameraEdit::ShowEditor(int index)
{
    SetEditorVisible(index, true, QVariantList());
}

void AbstractCameraEdit::HideEditor(int index)
{
    SetEditorVisible(index, false, QVariantList());
}

QString AbstractCameraEdit::GetSaveConfirmText()
{
    return IsDuplicateIpPort() ? TranslateTextKey("camera_confirm_repeat_cam_ipport_edit") : QString();
}

int AbstractCameraEdit::GetCamId() const
{
    // An editor of a saved camera has to return its own id instead: IsDuplicateIpPort leaves out
    // the camera with this id, and with 0 the saved camera could be found as its own duplicate.
    return 0;
}

int AbstractCameraEdit::GetCamIdOnRecServer() const
{
    return 0;
}

void AbstractCameraEdit::ClearCmds()
{
    if (CamEditCmdExecutor* executor = GetCmdExecutor())
        executor->ClearCommands();
}

// The command is handed over in either case: the executor gets it, or it is deleted at once when
// there is none. The caller must not rely on the pointer afterwards.
void AbstractCameraEdit::AddCmd(AbstractCamEditCmd* cmd)
{
    if (CamEditCmdExecutor* executor = GetCmdExecutor())
        executor->AddCommand(cmd);
    else
        delete cmd;
}

void AbstractCameraEdit::ExecuteCmds()
{
    if (CamEditCmdExecutor* executor = GetCmdExecutor())
        executor->ExecuteAll();
}

RbCameraSelector* AbstractCameraEdit::GetRuleEngine()
{
    return nullptr;
}

CamInfo* AbstractCameraEdit::GetCamInfo() const
{
    return nullptr;
}

ShareFolderInfo* AbstractCameraEdit::GetShareFolderInfo()
{
    return nullptr;
}

IOModuleCap* AbstractCameraEdit::GetIOModuleCap()
{
    return nullptr;
}

QString AbstractCameraEdit::GetCurrentChannelId()
{
    auto* combo = qobject_cast<QComboBox*>(GetEditor(EDITOR_CHANNEL, QVariantList()));
    if (!combo) {
        EDIT_LOG(LOG_ERROR, "Channel editor is null");
        return QStringLiteral("1");
    }
    // isHidden reads the combo's own hidden flag, so a combo on a tab page that is not in front
    // still counts with its text. isVisible would turn it into "1" there.
    return combo->isHidden() ? QStringLiteral("1") : combo->currentText();
}

int AbstractCameraEdit::GetCurrentMountType()
{
    auto* combo = qobject_cast<QComboBox*>(GetEditor(EDITOR_MOUNT_TYPE, QVariantList()));
    if (!combo) {
        EDIT_LOG(LOG_ERROR, "mount type editor is null");
        return 0;
    }
    return combo->isHidden() ? 0 : MapMountType(combo->currentText());
}

bool AbstractCameraEdit::IsCurrentCameraGeneric()
{
    auto* vendor = qobject_cast<QComboBox*>(GetEditor(EDITOR_VENDOR, QVariantList()));
    auto* model = qobject_cast<QComboBox*>(GetEditor(EDITOR_MODEL, QVariantList()));
    if (!vendor || !model) {
        EDIT_LOG(LOG_ERROR, "Vendor or model combo box is null, abort");
        return false;
    }
    return IsGenericModel(vendor->currentData(kKeyRole).toString(), model->currentData(kKeyRole).toString());
}

// A null string stands for a missing combo, and also for a combo without a current item, whose
// invalid data converts to null. The callers test isNull, so a key that is empty but not null
// still reaches the vendor rule.
QString AbstractCameraEdit::CurrentVendorKey(const char* missingLog)
{
    auto* vendor = qobject_cast<QComboBox*>(GetEditor(EDITOR_VENDOR, QVariantList()));
    if (!vendor) {
        EDIT_LOG(LOG_ERROR, "%s", missingLog);
        return QString();
    }
    return vendor->currentData(kKeyRole).toString();
}

bool AbstractCameraEdit::IsCurrentCameraOnvif()
{
    const QString key = CurrentVendorKey("Vendor combo box is null");
    return !key.isNull() && IsOnvifVendor(key);
}

bool AbstractCameraEdit::IsCurrentCameraUserDefined()
{
    const QString key = CurrentVendorKey("Vendor combo box is null");
    return !key.isNull() && IsUserDefinedVendor(key);
}

bool AbstractCameraEdit::IsDuplicateIpPort()
{
    // A user-defined camera takes no part on either side: the one being edited stops here, and the
    // stored ones are skipped in the loop below.
    if (IsCurrentCameraUserDefined())
        return false;
    auto* host = qobject_cast<QLineEdit*>(GetEditor(EDITOR_HOST, QVariantList()));
    auto* port = qobject_cast<QLineEdit*>(GetEditor(EDITOR_PORT, QVariantList()));
    // Compared as text with the stored host and port, so host "cam1" and port "80" give "cam1:80",
    // and letter case counts. A missing field adds an empty piece.
    const QString address = (host ? host->text() : QString()) + QLatin1Char(':') + (port ? port->text() : QString());
    const int mountType = GetCurrentMountType();
    const QString channel = GetCurrentChannelId();
    const int camId = GetCamId();

    UlvoSrcList* store = GlobalStore::GetSrcList();
    if (!store)
        return false;
    // The local server's cameras and those of the recording servers are searched alike, so a match
    // on another server counts too.
    QList<RecServerSrc> sources{store->GetLocalServerSrc()};
    sources += store->GetAllRecServerSrcs();
    for (const RecServerSrc& source : sources) {
        for (const SrcItemInfo& cam : source.cameras) {
            if (cam.deleted || cam.vendor == QLatin1String("User") || cam.id == camId)
                continue;
            // The address alone is not enough: two channels of one device share host and port and
            // differ in channelId, so both can be added without being called duplicates.
            if (cam.host + QLatin1Char(':') + QString::number(cam.port) == address && cam.camMountType == mountType &&
                cam.channelId == channel)
                return true;
        }
    }
    return false;
}

bool AbstractCameraEdit::IsLiveMobileEqual()
{
    auto* live = qobject_cast<QComboBox*>(GetEditor(EDITOR_LIVE_STREAM, QVariantList()));
    auto* mobile = qobject_cast<QComboBox*>(GetEditor(EDITOR_MOBILE_STREAM, QVariantList()));
    if (!live || !mobile)
        return false;
    // One stream chosen for both uses needs no look at the stream fields, which may not have been
    // built yet.
    if (live->currentText() == mobile->currentText()) {
        EDIT_LOG(LOG_DEBUG3, "Live mobile are same stream");
        return true;
    }
    const int liveNo = MapStreamNo(live->currentText());
    const int mobileNo = MapStreamNo(mobile->currentText());
    // Stream fields exist once per stream, so the number goes along as the option: with live view
    // on stream 1 and mobile on stream 2, the frame rates come from the widgets for {1} and {2}.
    auto combo = [this](int index, int stmNo) {
        return qobject_cast<QComboBox*>(GetEditor(index, QVariantList{stmNo}));
    };
    QComboBox* liveFps = combo(EDITOR_FPS, liveNo);
    QComboBox* liveReso = combo(EDITOR_RESOLUTION, liveNo);
    QComboBox* liveCtrl = combo(EDITOR_BITRATE_CTRL, liveNo);
    QComboBox* mobileFps = combo(EDITOR_FPS, mobileNo);
    QComboBox* mobileReso = combo(EDITOR_RESOLUTION, mobileNo);
    QComboBox* mobileCtrl = combo(EDITOR_BITRATE_CTRL, mobileNo);
    if (!liveFps || !liveReso || !liveCtrl || !mobileFps || !mobileReso || !mobileCtrl) {
        EDIT_LOG(LOG_ERROR, "Some of the stream editors are null");
        return false;
    }
    EDIT_LOG(LOG_DEBUG3, "Live (Stm, Fps, Reso, BitCtrl) = (%d, %s, %s, %s)", liveNo,
             Utf8(liveFps->currentText()).constData(), Utf8(liveReso->currentText()).constData(),
             Utf8(liveCtrl->currentText()).constData());
    EDIT_LOG(LOG_DEBUG3, "Mobile (Stm, Fps, Reso, BitCtrl) = (%d, %s, %s, %s)", mobileNo,
             Utf8(mobileFps->currentText()).constData(), Utf8(mobileReso->currentText()).constData(),
             Utf8(mobileCtrl->currentText()).constData());
    if (liveFps->currentText() != mobileFps->currentText() || liveReso->currentText() != mobileReso->currentText() ||
        liveCtrl->currentText() != mobileCtrl->currentText())
        return false;

    QComboBox* liveQuality = combo(EDITOR_QUALITY, liveNo);
    QComboBox* mobileQuality = combo(EDITOR_QUALITY, mobileNo);
    QComboBox* liveCbrList = combo(EDITOR_CBR_COMBO, liveNo);
    QComboBox* mobileCbrList = combo(EDITOR_CBR_COMBO, mobileNo);
    auto* liveCbrEdit = qobject_cast<QLineEdit*>(GetEditor(EDITOR_CBR_EDIT, QVariantList{liveNo}));
    auto* mobileCbrEdit = qobject_cast<QLineEdit*>(GetEditor(EDITOR_CBR_EDIT, QVariantList{mobileNo}));
    if (!liveQuality || !mobileQuality || !liveCbrList || !mobileCbrList || !liveCbrEdit || !mobileCbrEdit)
        return false;

    // Both streams have the same control by now, so the live one's text speaks for both. It picks
    // the one further value to compare: the bitrate for CBR, the quality for VBR. The test uses
    // translated texts because the combo holds those.
    const QString control = liveCtrl->currentText();
    if (control == TranslateTextKey("camera_cbr")) {
        // The live stream's widgets decide whether the rate comes from the list or the edit field,
        // and the mobile rate is then read from the same kind of widget. isHidden is needed
        // because both widgets exist and one may hold a value that is not in use.
        if (!liveCbrList->isHidden())
            return liveCbrList->currentText() == mobileCbrList->currentText();
        if (!liveCbrEdit->isHidden())
            return liveCbrEdit->text() == mobileCbrEdit->text();
        EDIT_LOG(LOG_INFO, "Both cbr range and list are hidden");
        return false;
    }
    if (control == TranslateTextKey("camera_vbr"))
        return liveQuality->currentText() == mobileQuality->currentText();
    // A control other than these two counts as different, even when the fields compared so far are
    // equal.
    EDIT_LOG(LOG_ERROR, "Unhandled bitrate control '%s'", Utf8(control).constData());
    return false;
}
