#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>

// The decoder list's rules over decoder records: category entries and counts, the records
// of an entry, which buttons a selection enables and which decoders a command concerns.

// The "vd_status" entry of a status: 0 "0", 2 "1", 5 "2", 11 "3", anything else "4".
QString VdStatusEntryKey(int status);
// The counts of the filtered records: "total", "vd_status" ("-1", "0".."4") and "vd_model"
// ("-1" and one member per model name).
Json::Value VdCategoryCounts(const Json::Value& filtered);
// The counts with every listed count 0 and "vd_model" with only "-1".
Json::Value VdDefaultCounts();
// The rule the counts are checked against.
Json::Value VdCategorySchema();
// The records of one entry: all for "-1", else by status entry or exact model name.
Json::Value VdRecordsOfEntry(const Json::Value& filtered, const QString& category, const QString& entry);
// Entry order: "vd_status" by number; "vd_model" "-1" first, empty names last, the others
// by byte order.
bool VdEntryLess(const QString& category, const QString& a, const QString& b);

// A row the commands may concern: its model, firmware and server requirement are compatible.
bool IsVdRowCompatible(const Json::Value& record);

struct VdButtonState
{
    bool deleteButton = false;
    bool editMenu = false;
    bool editSettings = false;
    bool editLiveView = false;
    bool enableMenu = false;
    bool enable = false;
    bool disable = false;
    bool lockMenu = false;
    bool lock = false;
    bool unlock = false;
};
// The buttons a selection (in selection order) enables. A decoder of another recording
// server or one being configured leaves only Delete.
VdButtonState VdButtonRules(const QList<Json::Value>& selected);

enum VdCommand { VD_CMD_DELETE = 0, VD_CMD_ENABLE, VD_CMD_DISABLE, VD_CMD_LOCK, VD_CMD_UNLOCK };
// "Delete", "Enable", "Disable", "Lock", "Unlock"; empty for another number.
QString VdCommandName(int method);
// The "vdlists" of a command: the ids of the selected rows it concerns, joined by ",".
QString VdCommandIds(const QList<Json::Value>& selected, int method);
// Whether a command or editor must refuse the selection: some decoder is incompatible (11).
bool VdSelectionProhibited(const QList<Json::Value>& selected);
// Whether the command checks the selection first (Disable, Lock, Unlock).
bool VdCommandChecksCompatibility(int method);

// What a decoder row shows of its status: the text key (empty for a normal unlocked decoder),
// the text colour, and the icon path with "%x" for the scale folder (empty while it is being
// configured: the spinner shows instead).
QString VdStatusTextKey(int status, bool locked, int ownerHbId);
QString VdStatusColor(int status);
QString VdStatusIconPath(int status);
bool IsVdStatusLoading(int status);
// Registers the decoder app's image bundle (app icons, row icons). Safe to call often.
void InitViewdeckResources();
