#pragma once

class QString;

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json
class QItemSelectionModel;
class QStandardItem;
class QWidget;

// Data roles of an intercom log row.
enum IntercomLogRole {
    kIntercomCameraRole = 256,
    kIntercomIdRole = 257,
    kIntercomTimeRole = 258,
    kIntercomUserRole = 259,
    kIntercomSnapshotRole = 260,
    kIntercomTypeRole = 261,
};

// The kinds of door log entry an intercom keeps; any other value reads as unknown.
enum INTERCOM_LOG_TYPE {
    INTERCOM_LOG_MANUAL_LOCK = 1,
    INTERCOM_LOG_MANUAL_UNLOCK = 2,
    INTERCOM_LOG_MANUAL_ACCESS = 3,
    INTERCOM_LOG_DOORBELL = 4,
    INTERCOM_LOG_REX = 5,
    INTERCOM_LOG_DOOR_LOCKED = 6,
    INTERCOM_LOG_DOOR_UNLOCKED = 7,
};

// Fills a row from an intercom log entry: camera, id, time, user (the host server's name
// text when the operation came from it), snapshot and type.
void FillIntercomLogItem(QStandardItem* item, const Json::Value& entry);

// The short name of an entry type.
QString GetIntercomLogTypeText(int type);
// The sentence describing an entry; the manual operations name their user.
QString GetIntercomLogDesc(int type, const QString& user);

// Plays the recording around the one selected entry (10 s before to 20 s after its time) on
// the entry's camera of `serverId`; any other selection plays nothing.
void PlaySelectedIntercomEntry(QWidget* parent, int serverId, const QItemSelectionModel* selection);
