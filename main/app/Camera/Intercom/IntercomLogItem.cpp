/*
 * Turns one JSON log entry into the data roles of a list row, and the entry's type number into
 * texts. FillIntercomLogItem writes the roles that the side panel and the log list read back
 * later, PlaySelectedIntercomEntry among them. Both text getters go through TextsOf, so a type's
 * name and its sentence are chosen in one place.
 */
#include "main/app/Camera/Intercom/IntercomLogItem.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValue.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/Texts/DoorLogPlay.h"

#include <QItemSelectionModel>
#include <QStandardItem>
#include <QWidget>

namespace {
// Both strings are keys for TranslateTextKey, not display text; namesUser marks the sentences
// whose {0} is replaced by the user.
struct IntercomTypeTexts
{
    const char* type;
    const char* desc;
    bool namesUser;
};

// A type without a case of its own, such as the 0 of an entry lacking "type", ends in the default
// and reads as unknown in both texts.
IntercomTypeTexts TextsOf(int type)
{
    switch (type) {
    case INTERCOM_LOG_MANUAL_LOCK:
        return {"axis_access_controller_manual_lock", "camera_door_lock_desc", true};
    case INTERCOM_LOG_MANUAL_UNLOCK:
        return {"axis_access_controller_manual_unlock", "camera_door_unlock_desc", true};
    case INTERCOM_LOG_MANUAL_ACCESS:
        return {"axis_access_controller_manual_access", "camera_door_access_desc", true};
    case INTERCOM_LOG_DOORBELL:
        return {"camera_intercom_doorbell", "camera_doorbell_desc", false};
    case INTERCOM_LOG_REX:
        return {"axis_access_controller_rex", "camera_rex_pressed_desc", false};
    case INTERCOM_LOG_DOOR_LOCKED:
        return {"camera_intercom_evt_door_lock", "camera_door_physical_lock_desc", false};
    case INTERCOM_LOG_DOOR_UNLOCKED:
        return {"camera_intercom_evt_door_unlock", "camera_door_physical_unlock_desc", false};
    default:
        return {"tq_common_status_unknown", "tq_common_status_unknown", false};
    }
}
} // namespace

void FillIntercomLogItem(QStandardItem* item, const Json::Value& entry)
{
    item->setText(QString());
    item->setData(GetJsonIntInRange(entry, "camera_id", 0), kIntercomCameraRole);
    item->setData(GetJsonIntInRange(entry, "id", 0), kIntercomIdRole);
    item->setData(GetJsonIntInRange(entry, "timestamp", 0), kIntercomTimeRole);
    const QString user = GetJsonBool(entry, "is_from_host", false)
                             ? GetTextByKey(QStringLiteral("tq_log_host_server"))
                             : QString::fromStdString(GetJsonString(entry, "log_user", ""));
    item->setData(user, kIntercomUserRole);
    item->setData(QString::fromStdString(GetJsonString(entry, "snapshot_medium", "")), kIntercomSnapshotRole);
    item->setData(GetJsonIntInRange(entry, "type", 0), kIntercomTypeRole);
}

QString GetIntercomLogTypeText(int type)
{
    return TranslateTextKey(TextsOf(type).type);
}

QString GetIntercomLogDesc(int type, const QString& user)
{
    const IntercomTypeTexts texts = TextsOf(type);
    QString desc = TranslateTextKey(texts.desc);
    // The name goes in after translation, because {0} can stand at a different place in each
    // language.
    if (texts.namesUser)
        desc.replace(QStringLiteral("{0}"), user, Qt::CaseSensitive);
    return desc;
}

void PlaySelectedIntercomEntry(QWidget* parent, int serverId, const QItemSelectionModel* selection)
{
    const QModelIndexList rows = selection ? selection->selectedIndexes() : QModelIndexList();
    // A null selection model counts as an empty selection and ends here too.
    if (rows.size() != 1)
        return;
    const QModelIndex row = rows.first();
    const int time = row.data(kIntercomTimeRole).toInt();
    auto* launcher = new DoorLogPlayLauncher(serverId, parent);
    launcher->Launch(parent, serverId, row.data(kIntercomCameraRole).toInt(), time, time);
    // Deletion waits until control is back in the event loop, so the launcher outlives the Launch
    // call.
    launcher->deleteLater();
}
