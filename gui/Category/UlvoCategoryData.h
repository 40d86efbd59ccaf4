#pragma once
#include "lib/Json/JsonValue.h"

#include <QMap>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Plain readers of the category panel's server data: the count reply, its entries in
// build order, and the poll reply of the auto update. They take values and return values,
// never throw, and log nothing but what their callers log.

struct CategoryReply
{
    Json::Value data;   // the accepted category JSON (the defaults when invalid)
    std::string key;    // the category key to show ("" when the data has none)
    bool valid = false; // the data passed the rule (or was taken unvalidated)
};

// Takes the count reply: validated against schema unless validate is false; invalid data
// becomes defaults. The key stays currentKey when the data has it, else the first member
// other than "total".
CategoryReply ReadCategoryReply(const Json::Value& reply, const Json::Value& schema, const Json::Value& defaults,
                                bool validate, const std::string& currentKey);

// The first member name other than "total" ("" when none).
std::string GetFirstCategoryKey(const Json::Value& data);

// The entries of one key in build order: "-1" first, then the others sorted by lessThan.
// For "evt_cam" and "iomodule_name" the value of each member is an object per server whose
// members (other than "-1") are the real entries. Non-object input gives no entries.
using CategoryEntryList = std::vector<std::pair<std::string, Json::Value>>;
CategoryEntryList FlattenCategoryEntries(const std::string& key, const Json::Value& entries,
                                         const std::function<bool(const std::string&, const std::string&)>& lessThan);

struct UpdateReply
{
    bool valid = false;
    int timestamp = 0; // "timestamp" (a string of digits) as an int
    std::string timestampText;
    int auTimestamp = 0; // "auInfo" "timestamp", 0 when absent
    Json::Value recCnt;  // "recCntData" "recCnt"
};
// Reads a poll reply after checking it against schema.
UpdateReply ReadUpdateReply(const Json::Value& reply, const Json::Value& schema);

// The rule of a poll reply of a list whose records come under recordsKey and whose counts
// satisfy countRule: "auInfo" with its deletions, the records, "recCntData", "timestamp" and
// "total", all required.
Json::Value MakeUpdateSchema(const char* recordsKey, const Json::Value& countRule);

// The "update" member of a poll: the record stamps as compact JSON text, "{}" when none.
std::string MakeUpdateStampsText(const QMap<int, int>& stamps);
