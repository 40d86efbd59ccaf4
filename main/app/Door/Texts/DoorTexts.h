#pragma once
#include <QString>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json
class QStandardItem;

// The door app's texts and records that the door views share.

// The UI text of one door status bit (0x1 "Normal" ... 0x20000 "Incompatible"); empty
// for a value that is not one known bit.
QString DoorStatusBitText(int bit);
// The UI text of a door event type (1 "Access Granted" ... 58); "Unknown" for any other.
// Types 36 and 37 hold "{0}" for a count the caller fills in.
QString DoorEventTypeText(int eventType);
// The name shown for an owner or source without one, by its type: 0 "Unknown", 1 and 2
// "Anonymous", 3 and 4 "Unknown Schedule", 5 "Unknown Controller", 6 to 8 "Unknown Door";
// empty for any other type.
QString DoorPlaceholderName(int type);
// "Exit" for 1, "Enter" for 0.
QString DoorDirectionText(int flag);
// "REX" for 1, "Reader" for 0.
QString DoorIdentificationText(int flag);

// Data roles of a door log row: 257 + the member's place in kDoorLogMembers.
constexpr int kDoorLogFirstRole = 257;
constexpr int kDoorLogMemberCount = 20;
extern const char* const kDoorLogMembers[kDoorLogMemberCount];
constexpr int kDoorLogTimeRole = 261;
constexpr int kDoorLogPlaybackRole = 273;
constexpr int kDoorLogCamServerRole = 274;
constexpr int kDoorLogCamRole = 275;
constexpr int kDoorLogCamOnServerRole = 276;

// A new row of a door log record: each member in its role, converted unchanged (a missing
// member leaves its role empty).
QStandardItem* ToDoorLogItem(const Json::Value& record);
