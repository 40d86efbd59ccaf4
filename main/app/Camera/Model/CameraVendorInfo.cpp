#include "main/app/Camera/Model/CameraVendorInfo.h"

#include "dupfromtq/src/jsonvalidator.h"
#include "lib/GlobalStore/CameraVendorStore.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <algorithm>

namespace {
QString StringOf(const Json::Value& object, const char* key)
{
    const Json::Value& v = object.type() == Json::objectValue ? object[key] : object;
    return v.type() == Json::stringValue ? QString::fromStdString(v.asString()) : QString();
}
} // namespace

CameraVendorInfo::CameraVendorInfo(QObject* parent) : QObject(parent), rule(Json::objectValue)
{
    rule["type"] = "object";
    rule["required"]["cameraModel"]["type"] = "array";
    rule["required"]["camCap"]["type"] = "array";
}

void CameraVendorInfo::Preload()
{
    if (preloadJson)
        return;
    if (pendingReqId > 0) {
        AbortReq(pendingReqId);
        pendingReqId = 0;
    }
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &CameraVendorInfo::PreloadCallback);
    // Every model of every vendor the server knows: tens of thousands, more than a reply's list
    // holds by default.
    callback->SetReplyListBounds({{{"data", "cameraModel"}, kSiteListBound, "camera models"},
                                  {{"data", "camCap"}, kSiteListBound, "camera model capabilities"}});
    pendingReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Preload"), QStringLiteral("CamModelCapPreload"), 1, 0,
                              Json::Value(), DestructiblePtr(), callback);
}

void CameraVendorInfo::PreloadCallback(bool ok, const Json::Value& data)
{
    pendingReqId = 0;
    if (!ok) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to preload vendor and cap");
        return;
    }
    if (ValidateJsonByRule(rule, data) != 0) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to validate preload respond");
        return;
    }
    preloadJson = std::make_shared<const Json::Value>(data);
    ParseVendorModel();
}

void CameraVendorInfo::ParseVendorModel()
{
    if (!preloadJson) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "CapInfo is null");
        return;
    }
    modelsByVendor.clear();
    for (const Json::Value& model : (*preloadJson)["cameraModel"]) {
        const QString vendor = StringOf(model, "vendor");
        if (vendor == QLatin1String("PSIA"))
            continue;
        modelsByVendor[vendor].append(StringOf(model, "model_no"));
    }
    vendorList = modelsByVendor.keys();
    std::sort(vendorList.begin(), vendorList.end(), VendorLessThan);
}

QStringList CameraVendorInfo::GetVendorList() const
{
    return vendorList;
}

QStringList CameraVendorInfo::GetModelList(const QString& vendor) const
{
    return modelsByVendor.value(vendor);
}

const Json::Value& CameraVendorInfo::GetCamCapList() const
{
    static const Json::Value empty(Json::arrayValue);
    if (!preloadJson)
        return empty;
    const Json::Value& list = (*preloadJson)["camCap"];
    return list.type() == Json::arrayValue ? list : empty;
}

void CameraVendorInfo::Clear()
{
    preloadJson.reset();
    // A reply still under way belongs to the login that is over.
    if (pendingReqId > 0) {
        AbortReq(pendingReqId);
        pendingReqId = 0;
    }
}

void InstallCameraVendorInfoHooks()
{
    CameraVendorInfoHooks hooks;
    hooks.create = [](QObject* holder) { return new CameraVendorInfo(holder); };
    hooks.clear = [](CameraVendorInfo* info) { info->Clear(); };
    hooks.preload = [](CameraVendorInfo* info) { info->Preload(); };
    SetCameraVendorInfoHooks(std::move(hooks));
}
