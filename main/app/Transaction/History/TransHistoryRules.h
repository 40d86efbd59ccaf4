#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <functional>
#include <string>

#include <QList>
#include <QModelIndex>

// The request rules of the transaction history, as plain functions over JSON so that the
// page and its tests read them the same way: what a category entry adds to the filter's
// parameters, the shape and fallback of the count reply per level, the entry order, and
// whether a pushed transaction concerns the page.

enum { kTransHistoryPageSize = 50 };

// The filter's committed parameters with what the entry of that level adds: a member the
// filter set wins over the entry's, a date entry's day is cut to the filter's range. "start"
// is the page times 50; "all" is false.
Json::Value MakeTransFilterParam(const Json::Value& committed, const std::string& levelKey, const Json::Value& entry,
                                 int page);
// The rule a count reply must meet at that level; null for an unknown level.
Json::Value TransCategorySchema(const std::string& levelKey);
// The counts shown when a reply fails the rule.
Json::Value TransDefaultCategory();
// Numeric order for "server" and "trans_status"; newest first (descending text) otherwise.
std::function<bool(const std::string&, const std::string&)> TransEntrySortFunc(const std::string& levelKey);

// Whether a pushed transaction record belongs to what the parameters of the shown entry ask
// for. At the server level every server counts; otherwise only the parameters' "hbId".
bool IsTransactionRelevant(const Json::Value& record, const Json::Value& shownParams, bool serverLevel);
// Whether a "transactionsLogUpdate" notice calls for a reload: one of its records (array
// elements or object members) asks for it with "refresh" or is relevant.
bool TransPushNeedsReload(const Json::Value& notice, const Json::Value& shownParams, bool serverLevel);

// The selected scope of the history actions: "filterIds" as the compact JSON text of
// [{"pos_id", "transaction_id"}...] in selection order and "hbId" of the first row; null when
// nothing is selected.
Json::Value TransSelectedParams(const QModelIndexList& rows);
// The selected rows grouped by their server, each group with its own parameters, in the order
// the servers first appear.
QList<Json::Value> TransSelectedParamsPerServer(const QModelIndexList& rows);
