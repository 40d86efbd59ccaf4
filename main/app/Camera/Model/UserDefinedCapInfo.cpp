#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>
#include <QLineEdit>

#define CAP_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const char kParamsRule[] =
    "{type: object, required: {camId: int, vendor: string, model: string, camIP: string, camPort: string, "
    "camUser: string, camPass: string, camSourcePath: string, camVdoType: string}}";
} // namespace

UserDefinedCapInfo::UserDefinedCapInfo(QObject* parent) : CameraCapInfo(parent)
{
    deviceCap.audioCap = true;
    deviceCap.defAudio = CAM_AUDIO_USER_DEFINE;
    deviceCap.audioList = QStringList{AudioDisableEntry(), TranslateTextKey("camera_camera_field_disable_msg")};
}

QString UserDefinedCapInfo::GetVideoStmProtocol(const QString& videoType)
{
    static const char* const rtspTypes[] = {"H.264", "MPEG4", "H.264+", "H.265", "H.265+"};
    for (const char* type : rtspTypes) {
        if (videoType == QLatin1String(type))
            return QStringLiteral("RTSP");
    }
    if (videoType == QLatin1String("MJPEG"))
        return QStringLiteral("HTTP");
    CAP_LOG(LOG_ERROR, "Unhandled video type '%s'", qUtf8Printable(videoType));
    return QStringLiteral("RTSP");
}

int UserDefinedCapInfo::GetServerId() const
{
    return editor ? editor->GetHbId() : 0;
}

QString UserDefinedCapInfo::GetCapMethod() const
{
    return QStringLiteral("CamCapUserDefineReso");
}

void UserDefinedCapInfo::LoadParams()
{
    CAP_LOG(LOG_DEBUG, "Loading cap info with user defined params");
    if (!editor) {
        CAP_LOG(LOG_ERROR, "Load params with null camera edit, abort");
        return;
    }
    auto combo = [this](int index) { return qobject_cast<QComboBox*>(editor->GetEditor(index)); };
    auto line = [this](int index) { return qobject_cast<QLineEdit*>(editor->GetEditor(index)); };
    QComboBox* vendorCombo = combo(AbstractCameraEdit::EDITOR_VENDOR);
    QComboBox* modelCombo = combo(AbstractCameraEdit::EDITOR_MODEL);
    QLineEdit* hostEdit = line(AbstractCameraEdit::EDITOR_HOST);
    QLineEdit* portEdit = line(AbstractCameraEdit::EDITOR_PORT);
    QLineEdit* pathEdit = line(AbstractCameraEdit::EDITOR_SOURCE_PATH);
    QLineEdit* userEdit = line(AbstractCameraEdit::EDITOR_USER);
    QLineEdit* passwordEdit = line(AbstractCameraEdit::EDITOR_PASSWORD);
    if (!vendorCombo || !modelCombo || !hostEdit || !portEdit || !pathEdit || !userEdit || !passwordEdit) {
        CAP_LOG(LOG_ERROR, "Some editor not exist, aborting");
        return;
    }
    QComboBox* videoTypeCombo = combo(AbstractCameraEdit::EDITOR_VIDEO_TYPE);
    QString videoType = videoTypeCombo ? videoTypeCombo->currentText() : QString();
    // Without a choice in the editor, the saved camera's type; with neither, none.
    if (videoType.isEmpty() && editor->GetCamInfo())
        videoType = editor->GetCamInfo()->GetVideoType();
    params = Json::Value(Json::objectValue);
    params["camId"] = editor->GetCamIdOnRecServer();
    params["vendor"] = vendorCombo->currentData(Qt::UserRole).toString().toStdString();
    params["model"] = modelCombo->currentData(Qt::UserRole).toString().toStdString();
    params["camIP"] = hostEdit->text().toStdString();
    params["camPort"] = portEdit->text().toStdString();
    params["camUser"] = userEdit->text().toStdString();
    params["camPass"] = passwordEdit->text().toStdString();
    params["camSourcePath"] = pathEdit->text().toStdString();
    params["camVdoType"] = videoType.toStdString();
}

void UserDefinedCapInfo::LoadParams(const CapRefreshParams& p)
{
    CAP_LOG(LOG_DEBUG, "Loading cap info with user defined params");
    params = Json::Value(Json::objectValue);
    params["camId"] = p.camId;
    params["vendor"] = p.vendor.toStdString();
    params["model"] = p.model.toStdString();
    params["camIP"] = p.ip.toStdString();
    params["camPort"] = QString::number(p.port).toStdString();
    params["camUser"] = p.user.toStdString();
    params["camPass"] = p.password.toStdString();
    params["camSourcePath"] = p.sourcePath.toStdString();
    params["camVdoType"] = p.videoType.toStdString();
}

bool UserDefinedCapInfo::CheckParams()
{
    return Validate(kParamsRule, params) == 0;
}

void UserDefinedCapInfo::ParseDeviceCap(const Json::Value& reply)
{
    const Json::Value& reso = reply.type() == Json::objectValue ? reply["userDefineReso"] : reply;
    deviceCap.userDefineReso = reso.type() == Json::stringValue ? QString::fromStdString(reso.asString()) : QString();
}

void UserDefinedCapInfo::NotifyRefetched()
{
    emit SigBeforeRefetch();
    emit SigRefetch(CAM_CAP_REFETCH_OK);
}
