#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>
#include <QLineEdit>

#define CAP_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

OnvifCapInfo::OnvifCapInfo(QObject* parent) : CameraCapInfo(parent) {}

bool OnvifCapInfo::IsJsonFetched()
{
    return !GetCurrentCameraCap().isNull();
}

bool OnvifCapInfo::IsDataReady()
{
    return IsJsonFetched();
}

QString OnvifCapInfo::GetCapMethod() const
{
    return QStringLiteral("CamCapRemote");
}

void OnvifCapInfo::LoadParams()
{
    CAP_LOG(LOG_DEBUG, "Loading cap info with onvif params");
    if (!editor) {
        CAP_LOG(LOG_ERROR, "Load params with null camera edit");
        return;
    }
    auto combo = [this](int index) { return qobject_cast<QComboBox*>(editor->GetEditor(index)); };
    auto line = [this](int index) { return qobject_cast<QLineEdit*>(editor->GetEditor(index)); };
    QComboBox* vendorCombo = combo(AbstractCameraEdit::EDITOR_VENDOR);
    QComboBox* modelCombo = combo(AbstractCameraEdit::EDITOR_MODEL);
    QComboBox* channelCombo = combo(AbstractCameraEdit::EDITOR_CHANNEL);
    QLineEdit* hostEdit = line(AbstractCameraEdit::EDITOR_HOST);
    QLineEdit* portEdit = line(AbstractCameraEdit::EDITOR_PORT);
    QLineEdit* userEdit = line(AbstractCameraEdit::EDITOR_USER);
    QLineEdit* passwordEdit = line(AbstractCameraEdit::EDITOR_PASSWORD);
    const struct
    {
        const void* widget;
        const char* missing;
    } needed[] = {{vendorCombo, "Vendor combo box is null"},   {modelCombo, "Model combo box is null"},
                  {channelCombo, "Channel combo box is null"}, {hostEdit, "Ip line edit is null"},
                  {portEdit, "Port line edit is null"},        {userEdit, "User line edit is null"},
                  {passwordEdit, "Password line edit is null"}};
    bool complete = true;
    for (const auto& widget : needed) {
        if (!widget.widget) {
            CAP_LOG(LOG_ERROR, "%s", widget.missing);
            complete = false;
        }
    }
    if (!complete)
        return;
    vendor = vendorCombo->currentData(Qt::UserRole).toString();
    model = modelCombo->currentData(Qt::UserRole).toString();
    ip = hostEdit->text();
    port = portEdit->text();
    params = Json::Value(Json::objectValue);
    params["camId"] = editor->GetCamId();
    params["vendor"] = vendor.toStdString();
    params["model"] = model.toStdString();
    params["camChannel"] = channelCombo->currentText().toStdString();
    params["camIP"] = ip.toStdString();
    params["camPort"] = port.toStdString();
    params["camUser"] = userEdit->text().toStdString();
    params["camPass"] = passwordEdit->text().toStdString();
    params["camCapCmd"] = camCapCmd;
}

void OnvifCapInfo::LoadParams(const CapRefreshParams& p)
{
    CAP_LOG(LOG_DEBUG, "Loading cap info with onvif params");
    vendor = p.vendor;
    model = p.model;
    ip = p.ip;
    port = QString::number(p.port);
    params = Json::Value(Json::objectValue);
    params["camId"] = p.camId;
    params["vendor"] = vendor.toStdString();
    params["model"] = model.toStdString();
    params["camChannel"] = p.channel.toStdString();
    params["camIP"] = ip.toStdString();
    params["camPort"] = port.toStdString();
    params["camUser"] = p.user.toStdString();
    params["camPass"] = p.password.toStdString();
    params["camCapCmd"] = camCapCmd;
}

const Json::Value& OnvifCapInfo::GetCurrentCameraCap()
{
    const auto byVendor = capsByDevice.constFind(vendor);
    if (byVendor == capsByDevice.constEnd()) {
        CAP_LOG(LOG_ERROR, "Cap info hash does not contain vendor '%s'", qUtf8Printable(vendor));
        return nullCap;
    }
    const auto byModel = byVendor->constFind(model);
    if (byModel == byVendor->constEnd()) {
        CAP_LOG(LOG_ERROR, "Cap info hash does not contain model '%s'", qUtf8Printable(model));
        return nullCap;
    }
    const auto byHost = byModel->constFind(ip);
    if (byHost == byModel->constEnd()) {
        CAP_LOG(LOG_ERROR, "Cap info hash does not contain ip '%s'", qUtf8Printable(ip));
        return nullCap;
    }
    const auto byPort = byHost->constFind(port);
    if (byPort == byHost->constEnd()) {
        CAP_LOG(LOG_ERROR, "Cap info hash does not contain port '%s'", qUtf8Printable(port));
        return nullCap;
    }
    return CameraCapOfReply(*byPort);
}

Json::Value& OnvifCapInfo::GetCapJson()
{
    return capsByDevice[vendor][model][ip][port];
}

void OnvifCapInfo::SetCapJson(const Json::Value& reply)
{
    capsByDevice[vendor][model][ip][port] = reply;
}
