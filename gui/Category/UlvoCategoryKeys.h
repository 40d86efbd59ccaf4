#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <QVariant>
#include <string>

// The vocabulary of category keys ("cam_status", "date", "server", ...) and their entries:
// display texts, cache keys of tree rows, big-style keys and the extra members of a
// selection. Plain functions; the stores are read through GetStoreAccess().

// Display text of an entry when no tree-specific override exists.
QString DefaultEntryText(const std::string& categoryKey, const std::string& entryName);
// A "section:key" text key, or a literal text (a brand, a model, a server name).
QString EntryTextKey(const QString& categoryKey, const QVariant& value);
// The cache key of a row; parentEntryName is the row's own name for a top-level row.
QString ItemKey(const std::string& categoryKey, const std::string& entryName, const std::string& parentEntryName);
// The day's local midnight in seconds since 1970, plus 1 for "am" and 2 for "pm".
QString DateItemKey(const QString& day, const QString& entryName);
bool IsBigStyleKey(const std::string& categoryKey);
// The record count of an entry value: its "-1" member, or the value itself when an int; else -1.
int EntryCount(const Json::Value& entry);
// The part of "<id>-<name>" after the first dash (the whole text without one).
std::string AfterFirstDash(const std::string& entryName);
// The part before the first dash ("" without one).
std::string BeforeFirstDash(const std::string& entryName, bool* found = nullptr);

// What a selected row contributes: entry name (column 4), item key (column 5), display text.
struct CategoryRowData
{
    std::string entryName;
    QString itemKey;
    QString text;
};
// Adds "from_start"/"from_end"/"time_duration" for "date" and "item_id" for "evt_cam" and
// "iomodule_name"; nothing for the "all" entry or other keys.
void AddSelectionExtras(const std::string& categoryKey, const CategoryRowData& row, Json::Value& selection);
