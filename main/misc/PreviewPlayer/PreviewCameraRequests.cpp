/*
 * Builds the parameters for reading one camera's record and sends preset moves to the server that
 * holds the camera.
 */
#include "main/misc/PreviewPlayer/PreviewCameraRequests.h"

#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Network/WebApiSend.h"

Json::Value MakeCameraCapParams(int camId)
{
    Json::Value params(Json::objectValue);
    params["blIncludeRecCnt"] = false;
    params["blIncludeAuInfo"] = false;
    params["blIncludeDeletedCam"] = true;
    params["blCameraIdChecked"] = true;
    params["basic"] = true;
    params["ptz"] = true;
    params["optimize"] = true;
    // One bare id, not an array, although the key names a list.
    params["camIdList"] = camId;
    params["additional"] = "video";
    params["streamInfo"] = true;
    params["camStm"] = 1;
    return params;
}

void SendGoPreset(const sMediaInfo& camera, int position, int speed, int type)
{
    Json::Value params(Json::objectValue);
    params["cameraId"] = camera.CamId;
    params["position"] = position;
    params["speed"] = speed;
    params["type"] = type;
    params["isPreview"] = 1;
    // The empty callback drops the server's answer, so a refused move is not reported to the
    // caller.
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.PTZ"), QStringLiteral("GoPreset"), 4, camera.HBId, params,
               UlvoNetworkCallbackPtr());
}
