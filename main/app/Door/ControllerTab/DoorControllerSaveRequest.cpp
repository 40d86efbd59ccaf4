#include "main/app/Door/ControllerTab/DoorControllerSaveRequest.h"

#include "dupfromtq/src/jsonutils.h"
#include "main/app/Door/ControllerTab/DoorControllerEditAdv.h"
#include "main/app/Door/ControllerTab/DoorControllerEditDoor.h"
#include "main/app/Door/ControllerTab/DoorControllerEditInfo.h"

namespace DoorControllerSave {

Json::Value MakeDoor(const DoorControllerEditDoor& door, const DoorControllerEditAdv& adv, int doorIndex,
                     const QString& token)
{
    Json::Value json(Json::objectValue);
    json["name"] = door.GetName().toStdString();
    json["enable_cam"] = door.GetEnableCam();
    json["cam_hb_id"] = door.GetCamHbId();
    json["cam_id"] = door.GetCamId();
    json["access_time"] = adv.GetAccessTime(doorIndex);
    json["long_access_time"] = adv.GetLongAccessTime(doorIndex);
    json["token"] = token.toStdString();
    json["auth_profile_schedule"] = door.GetAuthProfileSchedule();
    return json;
}

Json::Value MakeController(bool enable, int id, const DoorControllerEditInfo& info, const DoorControllerEditAdv& adv,
                           const Json::Value& doors)
{
    Json::Value json(Json::objectValue);
    json["enable"] = enable;
    json["door"] = doors;
    json["id"] = id;
    json["name"] = info.GetName().toStdString();
    json["host"] = info.GetHost().toStdString();
    json["port"] = info.GetPort();
    json["username"] = info.GetUserName().toStdString();
    json["password"] = info.GetPassword().toStdString();
    json["time_server"] = adv.GetTimeServer().toStdString();
    json["time_zone"] = adv.GetTimeZone().toStdString();
    json["idpoint"] = adv.GetIdPointsJson();
    return json;
}

Json::Value MakeParams(const Json::Value& controller)
{
    Json::Value list(Json::arrayValue);
    list.append(controller);
    Json::Value params(Json::objectValue);
    params["arrayJson"] = JsonToString(list, true);
    return params;
}

} // namespace DoorControllerSave
