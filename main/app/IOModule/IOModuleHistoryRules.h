#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <functional>
#include <string>

class QStandardItem;
class QStandardItemModel;

// One port event of the I/O module history under item roles.
enum IOModuleHistoryRole {
    IOMH_ROLE_PORT_NAME = 256,
    IOMH_ROLE_MODULE_NAME,
    IOMH_ROLE_TYPE,
    IOMH_ROLE_ACTIVE_TIME,
    IOMH_ROLE_PORT_TYPE,
    IOMH_ROLE_TIMESTAMP,
    IOMH_ROLE_ID,
    IOMH_ROLE_HB_ID,
    IOMH_ROLE_SNAPSHOT,
    IOMH_ROLE_PAIRED_CAM_HB_ID,
    IOMH_ROLE_PAIRED_CAM_ID,
    IOMH_ROLE_PAIRED_CAM_ID_ON_REC,
};

constexpr int kIOModuleHistoryPageSize = 50;

// Copies a history record into the item; a snapshot is kept as its decoded picture only
// (an undecodable one leaves an empty picture).
void FillIOModuleHistoryItem(QStandardItem* item, const Json::Value& record);

// The counts of "LogCountByCategory" as the category checks them, per category key.
Json::Value IOModuleHistoryCountSchema(const std::string& key);
Json::Value IOModuleHistoryDefaultCounts();
// Modules by their id as a number, days newest first, anything else by its text.
std::function<bool(const std::string&, const std::string&)> IOModuleHistoryEntrySortFunc(const std::string& key);

// The parameters of every history request: the committed filter, the page's first row,
// and what the selected entry (a day, a module or a server) narrows.
Json::Value MakeIOModuleHistoryParams(const Json::Value& committedFilter, const std::string& key, int page,
                                      const Json::Value& entry);

// A value pushed for a server concerns the list: always, unless the list is by server, where
// only the selected server's.
bool IOModuleHistoryServerMatches(int serverId, const Json::Value& params, const std::string& key);
// A pushed history element passes the list's parameters.
bool IOModuleHistoryPushMatches(const Json::Value& element, const Json::Value& params, const std::string& key);

// Applies an "iomodLog" push array to the rows of a page: true when the page must be loaded
// again (a refresh for the list's server, or a new entry); otherwise the matching entries of
// the list's server refill their rows in place (the last one of each id wins).
bool ApplyIOModuleHistoryPush(QStandardItemModel* model, const Json::Value& pushed, const Json::Value& params,
                              const std::string& key);
