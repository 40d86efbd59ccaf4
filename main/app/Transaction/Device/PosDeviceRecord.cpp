/*
 * Converts POS device records between their JSON form and what the editing pages work with.
 * FillPosDeviceItem spreads a record over item roles, putting a default where a member is absent,
 * and then stores the verdict of IsReadablePosDevice beside them, so a page can tell a stored
 * value from a substituted one. NewPosDeviceRecord supplies the starting record instead when there
 * is nothing stored, and the small helpers keep the port, pairing and read-only keys in the form a
 * save expects. The functions share no state, so the key names must agree between them.
 */
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/UlvoMemberReader.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStandardItem>

namespace {
QString PosRecordText(const Json::Value& record, const char* key, const char* absent)
{
    return QString::fromStdString(GetJsonString(record, key, absent));
}
} // namespace

void FillPosDeviceItem(QStandardItem* item, const Json::Value& record)
{
    if (!item)
        return;
    // Both ids are read up front because the POS_ROLE_ID_ON_REC_SERVER role below is chosen from
    // them.
    const int hbId = GetJsonIntInRange(record, "hb_id", 0);
    const int id = GetJsonIntInRange(record, "id", 0);
    // These defaults stand in for members a stored record lacks and differ from the values of
    // NewPosDeviceRecord: data bits are 0 here and 8 there, the font size 12 against 14, pairing
    // off against on. Changing one set does not change the other.
    item->setData(GetJsonIntInRange(record, "baudrate", 9600), POS_ROLE_BAUDRATE);
    item->setData(GetJsonIntInRange(record, "connector", 0), POS_ROLE_CONNECTOR);
    item->setData(GetJsonIntInRange(record, "databits", 0), POS_ROLE_DATABITS);
    item->setData(hbId, POS_ROLE_HB_ID);
    item->setData(GetJsonBool(record, "enable", true), POS_ROLE_ENABLE);
    item->setData(PosRecordText(record, "encoding", ""), POS_ROLE_ENCODING);
    item->setData(GetJsonIntInRange(record, "flowcontrol", 0), POS_ROLE_FLOWCONTROL);
    item->setData(PosRecordText(record, "host", ""), POS_ROLE_HOST);
    item->setData(id, POS_ROLE_ID);
    // With hb_id 0 the device's own id is used and the member is not looked at: hb_id 0 and id 7
    // give 7. With hb_id 3, id 7 and id_on_rec_server 2 the role holds 2, or 0 if that member is
    // absent.
    item->setData(hbId != 0 ? GetJsonIntInRange(record, "id_on_rec_server", 0) : id, POS_ROLE_ID_ON_REC_SERVER);
    item->setData(PosRecordText(record, "name", ""), POS_ROLE_NAME);
    item->setData(GetJsonIntInRange(record, "osd_position", 0), POS_ROLE_OSD_POSITION);
    item->setData(PosRecordText(record, "osd_fontcolor", ""), POS_ROLE_OSD_FONTCOLOR);
    item->setData(GetJsonIntInRange(record, "osd_fontsize", 12), POS_ROLE_OSD_FONTSIZE);
    item->setData(GetJsonIntInRange(record, "osd_fontstyle", 0), POS_ROLE_OSD_FONTSTYLE);
    item->setData(GetJsonIntInRange(record, "osd_textalign", 0), POS_ROLE_OSD_TEXTALIGN);
    item->setData(PosRecordText(record, "osd_bg_color", ""), POS_ROLE_OSD_BG_COLOR);
    item->setData(GetJsonIntInRange(record, "osd_bg_trans", 0), POS_ROLE_OSD_BG_TRANS);
    item->setData(GetJsonBool(record, "osd_enable", true), POS_ROLE_OSD_ENABLE);
    item->setData(GetJsonIntInRange(record, "pairedcam_id", 0), POS_ROLE_PAIREDCAM_ID);
    item->setData(GetJsonIntInRange(record, "pairedcam_stream", 0), POS_ROLE_PAIREDCAM_STREAM);
    item->setData(GetJsonBool(record, "pairedcam_enable", false), POS_ROLE_PAIREDCAM_ENABLE);
    item->setData(GetJsonIntInRange(record, "paritycheck", 0), POS_ROLE_PARITYCHECK);
    item->setData(GetJsonIntInRange(record, "port", 0), POS_ROLE_PORT);
    // The rule is held as JSON text, not as a value. A missing rule gives a null string, while a
    // rule that is present but empty still gives text.
    item->setData(record.isMember("pos_parsing_rule")
                      ? QString::fromStdString(JsonToString(record["pos_parsing_rule"], true))
                      : QString(),
                  POS_ROLE_PARSING_RULE);
    item->setData(GetJsonIntInRange(record, "status", 0), POS_ROLE_STATUS);
    item->setData(GetJsonIntInRange(record, "stopbits", 0), POS_ROLE_STOPBITS);
    item->setData(GetJsonIntInRange(record, "trans_source", 0), POS_ROLE_TRANS_SOURCE);
    item->setData(PosRecordText(record, "omit_segments", "0"), POS_ROLE_OMIT_SEGMENTS);
    item->setData(GetJsonIntInRange(record, "osd_keep_seconds", 10), POS_ROLE_OSD_KEEP_SECONDS);
    item->setData(GetJsonIntInRange(record, "osd_clear_trigger", 0), POS_ROLE_OSD_CLEAR_TRIGGER);
    item->setData(PosRecordText(record, "osd_clear_trigger_text", ""), POS_ROLE_OSD_CLEAR_TRIGGER_TEXT);
    item->setData(!IsReadablePosDevice(record), POS_ROLE_UNREADABLE);
}

bool IsReadablePosDevice(const Json::Value& record)
{
    // The values read are thrown away; the reads matter because the reader remembers whether one
    // of them failed. A key that FillPosDeviceItem reads must also be listed here under its kind,
    // or a bad value would turn into a default without marking the item.
    UlvoMemberReader read(record);
    for (const char* number : {"hb_id",
                               "id",
                               "id_on_rec_server",
                               "status",
                               "trans_source",
                               "connector",
                               "port",
                               "baudrate",
                               "databits",
                               "stopbits",
                               "paritycheck",
                               "flowcontrol",
                               "pairedcam_id",
                               "pairedcam_stream",
                               "osd_position",
                               "osd_textalign",
                               "osd_fontsize",
                               "osd_fontstyle",
                               "osd_bg_trans",
                               "osd_keep_seconds",
                               "osd_clear_trigger"})
        read.Int(number, 0);
    for (const char* flag : {"enable", "pairedcam_enable", "osd_enable"})
        read.BoolOrNumber(flag, false);
    for (const char* text :
         {"name", "host", "encoding", "osd_fontcolor", "osd_bg_color", "omit_segments", "osd_clear_trigger_text"})
        read.Text(text, false);
    read.Object("pos_parsing_rule");
    // Checked once after all the reads, so a record with several bad members is logged once per
    // call. FillPosDeviceItem calls this too, so filling an item can log.
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::TRANSACTION, "POS device", read);
    return read.IsReadable();
}

Json::Value NewPosDeviceRecord(int hbId)
{
    // omit_segments, osd_keep_seconds and the osd_clear_trigger keys are left out;
    // FillPosDeviceItem would show them as "0", 10, 0 and an empty text.
    Json::Value record(Json::objectValue);
    record["hb_id"] = hbId;
    record["id"] = 0;
    record["name"] = "";
    record["status"] = kPosSaveStatus;
    record["enable"] = true;
    record["trans_source"] = 0;
    record["connector"] = int(POS_CONNECTOR_TCP);
    record["host"] = "";
    // A string, unlike the other numbers, to match what PosPortText returns for a blank field.
    record["port"] = "0";
    record["baudrate"] = 9600;
    record["databits"] = 8;
    record["stopbits"] = 1;
    record["paritycheck"] = 0;
    record["flowcontrol"] = 0;
    record["encoding"] = "UTF-8";
    record["pos_parsing_rule"] = Json::Value(Json::objectValue);
    record["pairedcam_enable"] = true;
    record["pairedcam_id"] = 0;
    record["pairedcam_stream"] = 1;
    record["osd_position"] = 0;
    record["osd_textalign"] = 0;
    record["osd_fontsize"] = 14;
    record["osd_fontstyle"] = 1;
    record["osd_fontcolor"] = "#00FF00";
    record["osd_bg_color"] = "#000000";
    record["osd_bg_trans"] = 100;
    return record;
}

bool PosHasDataDefinition(int connector)
{
    // Any other number, including one outside the enum, gives false.
    return connector == POS_CONNECTOR_TCP || connector == POS_CONNECTOR_SERIAL;
}

QString PosPortText(const QString& field)
{
    const QString trimmed = field.trimmed();
    bool ok = false;
    // The conversion fails on empty, non-decimal or overflowing text, and such input ends as "0",
    // as do zero and negative numbers. Going through the number also normalizes the digits: " 0080
    // " becomes "80".
    const int port = trimmed.toInt(&ok, 10);
    return ok && port > 0 ? QString::number(port) : QStringLiteral("0");
}

QString PosPortField(int port)
{
    // Mirrors PosPortText: a blank field is sent as "0", and 0 is shown as blank again. Negative
    // values are blank too.
    return port > 0 ? QString::number(port) : QString();
}

void SetPosPairing(Json::Value& record, bool enable, int camId, int stream)
{
    // With enable false the other two arguments are ignored: (false, 12, 2) writes camera 0 and
    // stream 1, so no earlier pairing stays in the record.
    record["pairedcam_enable"] = enable;
    record["pairedcam_id"] = enable ? camId : 0;
    record["pairedcam_stream"] = enable ? stream : 1;
}

void StripReadOnlyPosKeys(Json::Value& record)
{
    // JsonCpp's removeMember may not be called on an array or a scalar, so such a record is left
    // as it is.
    if (!record.isObject())
        return;
    // The record is changed in place, so a caller that still needs one of these values must read
    // it first. Removing an absent key does nothing.
    for (const char* key : {"id_on_rec_server", "osd_enable", "notifyschedule", "alert_event"})
        record.removeMember(key);
}
