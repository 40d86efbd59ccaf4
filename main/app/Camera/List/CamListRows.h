#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <functional>
#include <string>

class QStandardItem;

// How the camera window turns list records into rows and a category entry plus the filter
// panel's state into list parameters. Free functions, so the rules can be checked without
// a window.

// Lenient readers of a list record: numbers, numeric texts and booleans are taken; anything
// else gives the default.
int CamRecInt(const Json::Value& record, const char* key, int defaultValue);
bool CamRecBool(const Json::Value& record, const char* key, bool defaultValue);
double CamRecDouble(const Json::Value& record, const char* key, double defaultValue);
QString CamRecText(const Json::Value& record, const char* key);

// The audio codec name of an "audioType"; empty, with a warning, for an unknown type.
QString AdoType2Str(int audioType);
// "%05d-%1d-%08d" of server, deleted mark and id; descending creation order writes
// 99999 - server and flips the mark, so servers and deleted cameras keep their place.
QString MakeCreationSortKey(int ownerHbId, int camStatus, int camId, int sortRole, int sortOrder);
// The host with each part of a dotted IPv4 address padded to three digits, ":" and the port.
QString MakeIpSortKey(const QString& host, int port);
// "id", "name" or "ip" for the sort role, "asc" or "desc" for the order, joined by ",".
QString MakeSortInfo(int sortRole, int sortOrder);

// Writes every role of the row from a list record (see CamListRoles.h).
void FillCamItem(QStandardItem* item, const Json::Value& record, int sortRole, int sortOrder);

// The params of one list request: the filter panel's JSON, restricted by the category entry
// (none for a null entry or the all-cameras entry "-1"), with "start", "limit" and "sortInfo".
// conflict tells whether the entry contradicts the filter (the page then shows no rows).
Json::Value MakeCamListParams(const Json::Value& filter, const Json::Value& entry, int pageIndex, int sortRole,
                              int sortOrder, bool* conflict);
// Whether a record belongs to a category entry of the view-by key.
bool IsCamRecordInEntry(const Json::Value& record, const Json::Value& entry, const QString& categoryKey);
// The order of the entries of a view-by key in the category tree.
std::function<bool(const std::string&, const std::string&)> CamEntrySortFunc(const QString& categoryKey);

// What a CountByCategory reply must hold (the four count objects), and what a polling reply
// must hold (changed cameras, deleted ids, the counts and their timestamps).
Json::Value CamCategorySchema();
Json::Value CamUpdateSchema();

constexpr int kCamListPageSize = 50;
