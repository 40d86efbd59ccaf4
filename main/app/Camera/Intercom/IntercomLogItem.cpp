#include "main/app/Camera/Intercom/IntercomLogItem.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValue.h"
#include "lib/Text/TextLookup.h"

#include <QStandardItem>

void FillIntercomLogItem(QStandardItem* item, const Json::Value& entry)
{
    item->setText(QString());
    item->setData(GetJsonInt(entry, "camera_id", 0), kIntercomCameraRole);
    item->setData(GetJsonInt(entry, "id", 0), kIntercomIdRole);
    item->setData(GetJsonInt(entry, "timestamp", 0), kIntercomTimeRole);
    const QString user = GetJsonBool(entry, "is_from_host", false)
                             ? GetTextByKey(QStringLiteral("tq_log_host_server"))
                             : QString::fromStdString(GetJsonString(entry, "log_user", ""));
    item->setData(user, kIntercomUserRole);
    item->setData(QString::fromStdString(GetJsonString(entry, "snapshot_medium", "")), kIntercomSnapshotRole);
    item->setData(GetJsonInt(entry, "type", 0), kIntercomTypeRole);
}
