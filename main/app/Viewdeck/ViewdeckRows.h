#pragma once
#include "lib/Json/JsonValue.h"

#include <QModelIndex>
#include <set>
#include <string>

class QStandardItem;

// The item-data roles of a decoder list row, counted from Qt's first user role. The
// editor, the layout editor and the row delegate read them.
enum VdListRole {
    VD_ROLE_ID = 256,
    VD_ROLE_NAME,
    VD_ROLE_IP,
    VD_ROLE_MASK,
    VD_ROLE_GATEWAY,
    VD_ROLE_DNS,
    VD_ROLE_DHCP,
    VD_ROLE_MAC,
    VD_ROLE_PLATFORM,
    VD_ROLE_VERSION,
    VD_ROLE_MAXCH,
    VD_ROLE_ENABLE,
    VD_ROLE_STATUS,
    VD_ROLE_HB_STATUS,
    VD_ROLE_LOCK,
    VD_ROLE_DEF_LAYOUT,
    VD_ROLE_TIMEZONE,
    VD_ROLE_LANGUAGE,
    VD_ROLE_CAP_FLAGS,
    VD_ROLE_OWNER_HB_ID,
    VD_ROLE_ID_ON_REC_SERVER,
    VD_ROLE_SERVER_NAME,
    VD_ROLE_TQ_MIN_VER,
    // The record's members that could not be read, for the log; empty when it read whole.
    VD_ROLE_UNREADABLE,
};

// The 22 record members the list keeps (the server name of a row has no member).
std::set<std::string> VdRecordMembers();
// Puts a decoder record into the item's roles; a member that is missing or of another type
// gets its default (empty text, 0, false).
void FillVdListItem(QStandardItem* item, const Json::Value& record);
// The record a row carries, back as JSON, for the rules that judge a selection.
Json::Value VdRecordOfRow(const QModelIndex& index);
