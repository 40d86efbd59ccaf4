#pragma once
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/Json/JsonValue.h"

#include <QHash>
#include <QList>

// The server's e-map list ("ULVO.Tarnwatch.Emap" "List" with its items) as the alert lists
// read it: which cameras, I/O modules and POS devices an e-map of a layout places.

// Whether the reply carries an "emap" list whose maps and items have their ids, names,
// servers and types.
bool IsValidAlertEmapList(const Json::Value& reply);
// The e-map of the id in the list (the last one when several have it); null when none.
Json::Value FindAlertEmap(int emapId, const Json::Value& emapList);
// The cameras (type 0) or I/O modules (type 3) the e-map places; nothing for other types.
QList<SrcItemInfo> AlertEmapItems(int emapId, const Json::Value& emapList, int type);
// The POS devices the e-map places.
QList<PosDeviceInfo> AlertEmapPosDevices(int emapId, const Json::Value& emapList);
// The e-maps of the list by id (the last one of an id), read in one pass: a layout's e-map
// cells then find theirs without a walk of a list of 100,000 e-maps each.
QHash<int, Json::Value> IndexAlertEmaps(const Json::Value& emapList);
// As AlertEmapItems and AlertEmapPosDevices, of the e-map found already (null: none).
QList<SrcItemInfo> AlertEmapItemsOf(int emapId, const Json::Value& emap, int type);
QList<PosDeviceInfo> AlertEmapPosDevicesOf(int emapId, const Json::Value& emap);
