#pragma once

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json
class QStandardItem;

// Data roles of an intercom log row.
enum IntercomLogRole {
    kIntercomCameraRole = 256,
    kIntercomIdRole = 257,
    kIntercomTimeRole = 258,
    kIntercomUserRole = 259,
    kIntercomSnapshotRole = 260,
    kIntercomTypeRole = 261,
};

// Fills a row from an intercom log entry: camera, id, time, user (the host server's name
// text when the operation came from it), snapshot and type.
void FillIntercomLogItem(QStandardItem* item, const Json::Value& entry);
