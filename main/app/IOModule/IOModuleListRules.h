#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <QVector>
#include <functional>
#include <string>

// The module list's local categories: which modules a keyword keeps, how they count per
// status and brand, which belong to a selected entry, and the order of the entries. Plain
// functions over "Enum" records, so the page and its tests read them the same way.

extern const char* const kIOModuleStatusKey;
extern const char* const kIOModuleBrandKey;

// Looks up a recording server's name; the page passes the server list's.
using IOModuleServerNameFn = std::function<QString(int hbId)>;

// Host, name, model, brand, the owner server's name and, for "0.0.0.0", "unknown": the
// record matches when one of them holds the keyword, ignoring case; "" matches all.
bool IOModuleMatchesKeyword(const Json::Value& record, const QString& keyword, const IOModuleServerNameFn& serverName);
// The positions in modules of the records that match, in order. Positions rather than copies:
// the list holds up to 10,000 modules and filters them again at each keystroke.
QVector<int> IOModuleRowsMatching(const Json::Value& modules, const QString& keyword,
                                  const IOModuleServerNameFn& serverName);
// {"total", "iomodule_status": {"-1", "1", "3", "7", "12"}, "iomodule_brand": {"-1", vendor...}}
// over the modules at those positions.
Json::Value CountIOModuleCategories(const Json::Value& modules, const QVector<int>& rows);
// The category counts with every count 0.
Json::Value IOModuleDefaultCounts();
// The shape the category checks counts against.
Json::Value IOModuleCategorySchema();
// The record belongs to the entry of that category ("-1" holds every record).
bool IsIOModuleInEntry(const Json::Value& record, const std::string& category, const std::string& entry);
// The positions among rows of the modules of one entry, in their order.
QVector<int> IOModuleRowsOfEntry(const Json::Value& modules, const QVector<int>& rows, const std::string& category,
                                 const std::string& entry);
// Status entries 1, 3, 7 first, then the others; brands in byte order with "unrecognized" last.
std::function<bool(const std::string&, const std::string&)> IOModuleEntrySortFunc(const std::string& category);
