#include "main/app/Camera/Cgi/SpaceEstimater.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Cgi/CamEditFields.h"
#include "main/app/Camera/Loader/CamSaveSource.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamEditFields;

SpaceEstimater::SpaceEstimater(QObject* parent) : CamEditRequest(parent, "Camera edit used for estimate space is null")
{
}

void SpaceEstimater::Estimate()
{
    // The settings moved on: an estimate still under way answers for the old ones.
    Abort();
    emit SigBeforeEstimate();
    if (PerformEstimate() < 0)
        emit SigEstimateFailed(QString());
}

int SpaceEstimater::PerformEstimate()
{
    CAM_LOG(LOG_DEBUG, "Start estimation");
    AbstractCameraEdit* edit = editor ? editor->GetSaveEditor() : nullptr;
    if (!edit) {
        CAM_LOG(LOG_ERROR, "No camera edit is available for getting information");
        return -1;
    }
    const int hbId = edit->GetHbId();
    const int camId = CamIdOnServer(hbId, edit->GetCamId());

    QLineEdit* host = Line(edit, AbstractCameraEdit::EDITOR_HOST);
    QLineEdit* port = Line(edit, AbstractCameraEdit::EDITOR_PORT);
    QComboBox* vendor = Combo(edit, AbstractCameraEdit::EDITOR_VENDOR);
    QComboBox* model = Combo(edit, AbstractCameraEdit::EDITOR_MODEL);
    QComboBox* channel = Combo(edit, AbstractCameraEdit::EDITOR_CHANNEL);
    QComboBox* videoType = Combo(edit, AbstractCameraEdit::EDITOR_VIDEO_TYPE);
    QLineEdit* sourcePath = Line(edit, AbstractCameraEdit::EDITOR_SOURCE_PATH);
    QLineEdit* user = Line(edit, AbstractCameraEdit::EDITOR_USER);
    QLineEdit* password = Line(edit, AbstractCameraEdit::EDITOR_PASSWORD);
    QComboBox* recStream = Combo(edit, AbstractCameraEdit::EDITOR_REC_STREAM);
    if (!recStream) {
        CAM_LOG(LOG_ERROR, "Record stream combo box is null");
        return -2;
    }
    const int stmNo = MapStreamNo(recStream->currentText());
    QComboBox* fps = Combo(edit, AbstractCameraEdit::EDITOR_FPS, stmNo);
    QComboBox* resolution = Combo(edit, AbstractCameraEdit::EDITOR_RESOLUTION, stmNo);
    QComboBox* quality = Combo(edit, AbstractCameraEdit::EDITOR_QUALITY, stmNo);
    QComboBox* rtspProtocol = Combo(edit, 80);

    const std::pair<QWidget*, const char*> required[] = {
        {host, "Ip line edit is null"},
        {port, "Port line edit is null"},
        {vendor, "Vendor combo box is null"},
        {model, "Model combo box is null"},
        {videoType, "Video format combo box is null"},
        {sourcePath, "Source path line edit is null"},
        {user, "User line edit is null"},
        {password, "Password line edit is null"},
        {fps, "Fps combobox is null"},
        {resolution, "Resolution combo box is null"},
        {quality, "Vbr quality combo box is null"},
        {rtspProtocol, "Rtsp protocol combo box is null"},
        {channel, "Channel combo box is null"},
    };
    int code = -3;
    for (const auto& field : required) {
        if (!field.first) {
            CAM_LOG(LOG_ERROR, "%s", field.second);
            return code;
        }
        --code;
    }

    Json::Value params(Json::objectValue);
    params["camId"] = camId;
    params["camIP"] = host->text().toStdString();
    params["camPort"] = port->text().toStdString();
    params["camDevice"] = QStringLiteral("%1 %2").arg(ComboKey(vendor), ComboKey(model)).toStdString();
    params["camVideoType"] = videoType->currentText().toStdString();
    CameraCapInfo* capInfo = edit->GetCapInfo();
    params["camStreamingType"] =
        (capInfo ? capInfo->GetVideoStmProtocol(videoType->currentText()) : QString()).toStdString();
    params["camChannel"] = channel->currentText().toStdString();
    const QString path = sourcePath->text();
    params["camSourcePath"] =
        (path.isEmpty() ? GetTextByKey(QStringLiteral("camera_camera_default_path")) : path).toStdString();
    params["camUserName"] = user->text().toStdString();
    params["camPassWord"] = password->text().toStdString();
    params["camFps"] = fps->currentText().toStdString();
    params["camResolution"] = resolution->currentText().toStdString();
    params["camQuality"] = quality->currentText().left(1).toStdString();
    params["camRtspProtocol"] = MapRtspProtocol(rtspProtocol->currentText());

    Send(QStringLiteral("ULVO.Tarnwatch.Camera.VolEval"), "CamVolEval", hbId, params,
         MakeCustomCallback(this, &SpaceEstimater::CamVolEstimateCallback));
    return 0;
}

void SpaceEstimater::CamVolEstimateCallback(bool ok, const Json::Value& data)
{
    reqId = 0;
    if (!ok) {
        CAM_LOG(LOG_NOTICE, "Get space estimation FAILED");
        emit SigEstimateFailed(GetErrorMsg(data));
        return;
    }
    CAM_LOG(LOG_NOTICE, "Get space estimation SUCCESS");
    const int result = GetJsonIntInRange(data, "result", 0);
    if (result != 0) {
        const QString text = GetVolEvalErrorText(result);
        CAM_LOG(LOG_DEBUG3, "Result = '%d', Error message = '%s'", result, qUtf8Printable(text));
        emit SigEstimateFailed(text);
        return;
    }
    const QString estimate = data.isObject() && data["evalValue"].isString()
                                 ? QString::fromStdString(data["evalValue"].asString())
                                 : QString();
    bool valid = false;
    const int perSecond = estimate.toInt(&valid, 10);
    spaceUsage = valid ? perSecond : 0;
    CAM_LOG(LOG_DEBUG3, "Result = 0, Estimate = '%s', SpaceUsagePerSec = '%d'", qUtf8Printable(estimate), spaceUsage);
    if (!valid) {
        CAM_LOG(LOG_ERROR, "Convert string strEstimation '%s' to int failed", qUtf8Printable(estimate));
        emit SigEstimateFailed(QString());
        return;
    }
    emit SigEstimateSuccess();
}

QString SpaceEstimater::GetSpaceUsageText() const
{
    const int gbPerDay = int(std::ceil(double(spaceUsage) * 60 * 60 * 24 / double(1 << 30)));
    return QStringLiteral("%1: %2 (%3)")
        .arg(GetTextByKey(QStringLiteral("camera_volume_usage")), QString::number(gbPerDay),
             GetTextByKey(QStringLiteral("tq_common_size_gb")));
}

QString SpaceEstimater::GetVolEvalErrorText(int result)
{
    switch (result) {
    case 4:
        return GetTextByKey(QStringLiteral("camera_conn_test_err_host"));
    case 5:
        return GetTextByKey(QStringLiteral("camera_conn_test_err_model"));
    case 6:
        return GetTextByKey(QStringLiteral("camera_conn_test_err_auth"));
    case 7:
        return GetTextByKey(QStringLiteral("camera_conn_test_err_multipart"));
    case 8:
        return GetTextByKey(QStringLiteral("camera_conn_test_err_mjpeg"));
    case 15:
        return GetTextByKey(QStringLiteral("camera_conn_test_err_stream"));
    default:
        return GetTextByKey(QStringLiteral("camera_conn_test_error"));
    }
}
