#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/CameraStatus/CamStatusDisplay.h"

#include <QHash>
#include <QList>
#include <QString>

class QStandardItem;
class QThread;

// The item roles of the alert settings list.
namespace AlertSettingRoles {
enum Role {
    RoleDeviceId = 257,
    RoleDevType = 258,
    RoleEventId = 259,
    RoleInputIndex = 260,
    RoleStatusText = 261,
    RoleStatusColor = 262,
    RoleSuffix = 263,
    RoleSuffixColor = 264,
    RoleRowKey = 265,
    RoleGroupExpanded = 919,
    RoleGroupId = 920,
    RoleGroupSearch = 921,
    RoleItemGroup = 922,
    RoleItemSearch = 923,
    RoleHeaderCheck = 3139,
};
} // namespace AlertSettingRoles

// What the rows show that only the GUI thread may read (the recording servers' names, the
// record mode), taken there before the list is asked for.
struct AlertSettingLabels
{
    QHash<int, QString> serverNames;
    // The name of a server the list does not know: the logged-in server's.
    QString unknownServerName;
    bool nonRecMode = false;

    // Taken from the stores; GUI thread.
    static AlertSettingLabels Current(bool nonRecMode);
};

// A device's type, 1 (a camera) when the entry names none.
int AlertSettingDevType(const Json::Value& entry);
CamStatusDisplay AlertSettingStatus(const Json::Value& entry, bool nonRecMode);

// The reply's entries, checked and ordered by device (each device's entries in their order);
// false, with entries untouched, for a reply that is not such a list.
bool ReadAlertSettingEntries(const Json::Value& data, QList<Json::Value>& entries);

// An event row's first cell as the entry says it.
void FillAlertEventItem(QStandardItem* item, const Json::Value& entry);

// The list's rows of entries ordered by device: a device row above each device's event rows,
// the event cells in rows and the "alert" check cells beside them in checks. Items of no model,
// so built on any thread.
void BuildAlertSettingItems(const QList<Json::Value>& entries, const AlertSettingLabels& labels,
                            QList<QStandardItem*>& rows, QList<QStandardItem*>& checks);

// A load of the list: the labels it was asked with, and what its reply reader made of the
// reply. The items it still holds when it goes are deleted with it, on whichever thread.
class AlertSettingRows : public Destructible
{
public:
    explicit AlertSettingRows(AlertSettingLabels labels) : labels(std::move(labels)) {}
    ~AlertSettingRows() override;

    const AlertSettingLabels labels;
    bool read = false;
    QThread* madeOn = nullptr;
    QList<Json::Value> entries;
    QList<QStandardItem*> rows;
    QList<QStandardItem*> checks;
};

// The reader of a "GetCamSetting" reply, on the network thread: a list of 100,000 entries took
// the GUI thread most of a second to check, order and make into rows. Reads the reply into its
// load's AlertSettingRows and frees the reply's tree on a pool thread; a reply it cannot read
// is left to its callback.
void ReadAlertSettingReply(ReplyReading& reading);
