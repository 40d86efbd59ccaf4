#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

class DoorControllerEditAdv;
class DoorControllerEditDoor;
class DoorControllerEditInfo;

// The one "Save" request of a door controller, built the same way by the add wizard and the
// editor from their panels.
namespace DoorControllerSave {
// Door i: the door panel's name, pairing and schedules, the advanced panel's durations of
// door i, and the door's token as the server gave it.
Json::Value MakeDoor(const DoorControllerEditDoor& door, const DoorControllerEditAdv& adv, int doorIndex,
                     const QString& token);
// The controller object; doors is null when the controller has no door.
Json::Value MakeController(bool enable, int id, const DoorControllerEditInfo& info, const DoorControllerEditAdv& adv,
                           const Json::Value& doors);
// {"arrayJson": the compact text of [controller]}.
Json::Value MakeParams(const Json::Value& controller);
} // namespace DoorControllerSave
