#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>
#include <QVector>
#include <string>

// The local side of the recording-server list: the one "SlavehbList" "Load" reply is
// counted, filtered and given its sort order here, so the category panel never asks the
// server again. Plain functions over the reply's data object.

// The records the reply really holds: "total", but never more than the "slavehb" array has.
int CountServerRecords(const Json::Value& serverData);

// {"-1": total, "0", "1", "3", "15", "18", "21"}: a failed-over server counts under 18,
// an abnormal one under 21, status 19 under 3.
Json::Value CountServersByStatus(const Json::Value& serverData);
// {"-1": total, then one member per model text}.
// The failover list's {"-1", "0", "1", "3", "15", "18", "20"}: abnormal servers and every
// other status count under 20.
Json::Value CountFailoverServersByStatus(const Json::Value& serverData);
// The failover list filters on the raw status (18 when failed over); -1 takes all.
Json::Value FilterFailoverServersByStatus(const Json::Value& serverData, int entry);
QVector<int> FailoverServerRowsByStatus(const Json::Value& serverData, int entry);
// Standby, Failed over, Disabled, Disconnected, Incompatible, then the rest.
bool CompareFailoverStatusEntries(const std::string& a, const std::string& b);
// The recording servers whose "failoverServer" names the failover server, or "-2" for
// any; in the order of the recording-server data.
QList<int> ProtectedServerIds(const Json::Value& recServerData, int failoverId);
Json::Value CountServersByModel(const Json::Value& serverData);
// The records of a status entry ("-1" all; 21 every value outside 0, 1, 3, 15, 18).
Json::Value FilterServersByStatus(const Json::Value& serverData, int entry);
Json::Value FilterServersByModel(const Json::Value& serverData, const std::string& model);
// The same filters as positions in "slavehb": a selection picks records already built
// instead of copying the reply's.
QVector<int> ServerRowsByStatus(const Json::Value& serverData, int entry);
QVector<int> ServerRowsByModel(const Json::Value& serverData, const std::string& model);
// {"slavehb": the records at those positions}.
Json::Value ServerRecordsAt(const Json::Value& serverData, const QVector<int>& rows);
// The panel's order of the status entries: Normal, Disabled, Disconnected, Failed Over,
// Incompatible, then the rest.
bool CompareStatusEntries(const std::string& a, const std::string& b);
// The integer value of a key's leading digits (a minus sign allowed), 0 without any.
int LeadingKeyNumber(const std::string& key);

// Sort key role <-> "default|name|ip|version"; order 0 "asc", 1 "dec".
QString MakeServerSortInfo(int sortRole, int order);
// Splits "key,order": false unless there are exactly two parts; an unknown key gives the
// creation order, an unknown order -1.
bool ParseServerSortInfo(const QString& info, int& sortRole, int& order);

// Pages of a related-server table of three rows a page.
int RelatedPageCount(int count);
