#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

class QStandardItem;

// How a POS device sends its text.
enum POS_CONNECTOR {
    POS_CONNECTOR_TCP = 0,
    POS_CONNECTOR_SERIAL = 1,
    POS_CONNECTOR_WEBAPI = 2,
};

// Item data roles of the POS device list: one per record key, for the pages that edit it.
enum POS_DEVICE_ROLE {
    POS_ROLE_BAUDRATE = 256,
    POS_ROLE_CONNECTOR = 257,
    POS_ROLE_DATABITS = 258,
    POS_ROLE_HB_ID = 259,
    POS_ROLE_ENABLE = 260,
    POS_ROLE_ENCODING = 261,
    POS_ROLE_FLOWCONTROL = 262,
    POS_ROLE_HOST = 263,
    POS_ROLE_ID = 264,
    POS_ROLE_ID_ON_REC_SERVER = 265,
    POS_ROLE_NAME = 266,
    POS_ROLE_OSD_POSITION = 267,
    POS_ROLE_OSD_FONTCOLOR = 268,
    POS_ROLE_OSD_FONTSIZE = 269,
    POS_ROLE_OSD_FONTSTYLE = 270,
    POS_ROLE_OSD_TEXTALIGN = 271,
    POS_ROLE_OSD_BG_COLOR = 272,
    POS_ROLE_OSD_BG_TRANS = 273,
    POS_ROLE_OSD_ENABLE = 274,
    POS_ROLE_PAIREDCAM_ID = 275,
    POS_ROLE_PAIREDCAM_STREAM = 276,
    POS_ROLE_PAIREDCAM_ENABLE = 277,
    POS_ROLE_PARITYCHECK = 278,
    POS_ROLE_PORT = 279,
    POS_ROLE_PARSING_RULE = 280,
    POS_ROLE_STATUS = 281,
    POS_ROLE_STOPBITS = 282,
    POS_ROLE_TRANS_SOURCE = 283,
    POS_ROLE_OMIT_SEGMENTS = 285,
    POS_ROLE_OSD_KEEP_SECONDS = 286,
    POS_ROLE_OSD_CLEAR_TRIGGER = 287,
    POS_ROLE_OSD_CLEAR_TRIGGER_TEXT = 288,
    // True when a member the editor sends back is of another kind (or wider than an int).
    POS_ROLE_UNREADABLE = 289,
};

// The status a saved device is always sent with: the server configures it anew.
constexpr int kPosSaveStatus = 5;

// A device list item filled from one record; a member of another type counts as absent in
// its role, and marks the item unreadable (the editor would send the role's default back).
void FillPosDeviceItem(QStandardItem* item, const Json::Value& record);
// Whether every member the editor sends back is of its kind; logs a record that is not.
bool IsReadablePosDevice(const Json::Value& record);

// The record of a device not saved yet on the given server: what the add wizard sends for
// every field the operator leaves alone.
Json::Value NewPosDeviceRecord(int hbId);

// Whether the encoding and parsing rule apply (and are sent) for a connector.
bool PosHasDataDefinition(int connector);

// "port" as sent: the decimal digits as a string, "0" for a blank field.
QString PosPortText(const QString& field);
// The field a stored port shows: blank for 0.
QString PosPortField(int port);

// The pairing keys; without pairing the camera is 0 and the stream 1.
void SetPosPairing(Json::Value& record, bool enable, int camId, int stream);

// The keys a recording-server device cannot send as they are read: "id_on_rec_server" is
// never sent, and what the device list read drops out of the record before a save.
void StripReadOnlyPosKeys(Json::Value& record);
