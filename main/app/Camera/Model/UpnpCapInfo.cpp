#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>

#define CAP_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kDefaultFirmware = QStringLiteral("default_firmware");

QComboBox* Combo(AbstractCameraEdit* editor, int index)
{
    return qobject_cast<QComboBox*>(editor->GetEditor(index));
}

QString ItemData(QComboBox* combo)
{
    return combo->currentData(Qt::UserRole).toString();
}
} // namespace

void ParseVendorModelPair(const Json::Value& cap, QString& vendor, QString& model)
{
    const QString id = cap.type() == Json::objectValue && cap["id"].type() == Json::stringValue
                           ? QString::fromStdString(cap["id"].asString())
                           : QString();
    if (id.isEmpty()) {
        CAP_LOG(LOG_ERROR, "Preloading cap with empty id, aborting");
        return;
    }
    const int blank = id.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        CAP_LOG(LOG_ERROR, "Format error in id '%s', aborting", qUtf8Printable(id));
        return;
    }
    vendor = id.left(blank);
    model = id.mid(blank + 1);
}

UpnpCapInfo::UpnpCapInfo(QObject* parent) : CameraCapInfo(parent) {}

bool UpnpCapInfo::IsJsonFetched()
{
    return !GetCurrentCameraCap().isNull();
}

bool UpnpCapInfo::IsDataReady()
{
    return IsJsonFetched();
}

QString UpnpCapInfo::GetCapMethod() const
{
    return QStringLiteral("CamCap");
}

void UpnpCapInfo::LoadParams()
{
    CAP_LOG(LOG_DEBUG, "Load params with upnp cap info");
    if (!editor) {
        CAP_LOG(LOG_ERROR, "Load params with null camera edit");
        return;
    }
    QComboBox* vendorCombo = Combo(editor, AbstractCameraEdit::EDITOR_VENDOR);
    QComboBox* modelCombo = Combo(editor, AbstractCameraEdit::EDITOR_MODEL);
    QComboBox* firmwareCombo = Combo(editor, AbstractCameraEdit::EDITOR_FIRMWARE);
    QComboBox* channelCombo = Combo(editor, AbstractCameraEdit::EDITOR_CHANNEL);
    if (!vendorCombo || !modelCombo || !firmwareCombo || !channelCombo) {
        CAP_LOG(LOG_ERROR, "One of vendor, model, firmware, channel editor is invalid");
        return;
    }
    vendor = ItemData(vendorCombo);
    model = ItemData(modelCombo);
    firmware = firmwareCombo->count() > 0 ? ItemData(firmwareCombo) : kDefaultFirmware;
    channel = channelCombo->currentText();
    params = Json::Value(Json::objectValue);
    params["vendor"] = vendor.toStdString();
    params["model"] = model.toStdString();
    params["channel"] = channel.toStdString();
    params["firmware"] = firmware.toStdString();
}

void UpnpCapInfo::LoadParams(const CapRefreshParams& refreshParams)
{
    CAP_LOG(LOG_DEBUG, "Load params with upnp cap info");
    vendor = refreshParams.vendor;
    model = refreshParams.model;
    firmware = refreshParams.firmware;
    channel = refreshParams.channel;
    params = Json::Value(Json::objectValue);
    params["vendor"] = vendor.toStdString();
    params["model"] = model.toStdString();
    params["firmware"] = firmware.toStdString();
    params["channel"] = channel.toStdString();
}

const Json::Value& UpnpCapInfo::GetCurrentCameraCap()
{
    const ModelKey key(vendor, model);
    const auto forModel = capsByModel.constFind(key);
    if (forModel == capsByModel.constEnd()) {
        CAP_LOG(LOG_INFO, "No cap info hash for vendor '%s' with model '%s'", qUtf8Printable(vendor),
                qUtf8Printable(model));
        return nullCap;
    }
    const auto entry = forModel->constFind(firmware);
    if (entry == forModel->constEnd()) {
        CAP_LOG(LOG_INFO, "No cap info for camera firmware version '%s'", qUtf8Printable(firmware));
        return nullCap;
    }
    if (!entry->isNull())
        return CameraCapOfReply(*entry);
    const auto preloaded = preloadedCaps.constFind(key);
    if (preloaded != preloadedCaps.constEnd())
        return *preloaded->cap;
    CAP_LOG(LOG_ERROR, "Missing preloaded camera firmware version '%s'", qUtf8Printable(firmware));
    return nullCap;
}

Json::Value& UpnpCapInfo::GetCapJson()
{
    const ModelKey key(vendor, model);
    QHash<QString, Json::Value>& forModel = capsByModel[key];
    Json::Value& entry = forModel[firmware];
    if (firmware.isEmpty() && entry.isNull()) {
        const auto preloaded = preloadedCaps.constFind(key);
        if (preloaded != preloadedCaps.constEnd())
            entry["camCap"][0u] = *preloaded->cap;
    }
    return entry;
}

void UpnpCapInfo::SetCapJson(const Json::Value& reply)
{
    if (firmware == kDefaultFirmware) {
        const Json::Value& list = CameraCapOfReply(reply)["FirmwareList"];
        if (list.type() == Json::arrayValue && list.size() > 0 && list[list.size() - 1].type() == Json::stringValue)
            firmware = QString::fromStdString(list[list.size() - 1].asString());
    }
    capsByModel[ModelKey(vendor, model)][firmware] = reply;
}

void UpnpCapInfo::PreloadCap(const CameraVendorInfo& vendorInfo)
{
    CAP_LOG(LOG_DEBUG, "Upnp cap info preloading cap...");
    const std::shared_ptr<const Json::Value> reply = vendorInfo.GetPreloadReply();
    const Json::Value& list = vendorInfo.GetCamCapList();
    CAP_LOG(LOG_DEBUG3, "Cap list size = '%u'", list.size());
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        QString pairVendor;
        QString pairModel;
        ParseVendorModelPair(list[i], pairVendor, pairModel);
        if (pairVendor.isEmpty() || pairModel.isEmpty()) {
            CAP_LOG(LOG_DEBUG3, "Preload upnp cap parsing vendor / model failed, skipping...");
            continue;
        }
        CAP_LOG(LOG_DEBUG3, "Cap list index '%d', vendor = '%s', model = '%s'", int(i), qUtf8Printable(pairVendor),
                qUtf8Printable(pairModel));
        if (pairVendor == QLatin1String("ONVIF"))
            continue;
        CAP_LOG(LOG_DEBUG3, "Cap list index '%d', preloading", int(i));
        Preload({reply, &list[i]}, pairVendor, pairModel);
    }
}

void UpnpCapInfo::PreloadCap(const Json::Value& cap, const QString& pairVendor, const QString& pairModel)
{
    auto own = std::make_shared<const Json::Value>(cap);
    Preload({own, own.get()}, pairVendor, pairModel);
}

void UpnpCapInfo::Preload(const PreloadedCap& preloaded, const QString& pairVendor, const QString& pairModel)
{
    if (pairVendor.isEmpty()) {
        CAP_LOG(LOG_ERROR, "Preload upnp cap with vendor empty, aborting...");
        return;
    }
    if (pairModel.isEmpty()) {
        CAP_LOG(LOG_ERROR, "Preload upnp cap with model empty, aborting...");
        return;
    }
    const ModelKey key(pairVendor, pairModel);
    capsByModel[key][QString()] = Json::Value();
    preloadedCaps[key] = preloaded;
}
