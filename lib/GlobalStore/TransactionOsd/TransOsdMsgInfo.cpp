/*
 * Fills the display settings of a POS device's transaction text from its JSON object and compares
 * two such settings.
 */
#include "lib/GlobalStore/TransactionOsd/TransOsdMsgInfo.h"
#include "dupfromtq/src/jsonutils.h"

TransOsdMsgInfo::TransOsdMsgInfo(const Json::Value& device)
{
    ReadJson(*this, device);
}

// Sets every field, so nothing of an earlier device stays in a reused info. The fallbacks here are
// separate from the member defaults: an object without the members gives transparency 0, a
// default-constructed info 100.
void TransOsdMsgInfo::ReadJson(TransOsdMsgInfo& info, const Json::Value& device)
{
    info.transparency = GetJsonIntInRange(device, "osd_bg_trans", 0);
    info.position = GetJsonIntInRange(device, "osd_position", 0);
    info.fontSize = GetJsonIntInRange(device, "osd_fontsize", 14);
    info.fontStyle = GetJsonIntInRange(device, "osd_fontstyle", 1);
    info.textAlign = GetJsonIntInRange(device, "osd_textalign", 0);
    info.bgColor = QString::fromStdString(GetJsonString(device, "osd_bg_color", "#000000"));
    info.fontColor = QString::fromStdString(GetJsonString(device, "osd_fontcolor", "#FFFFFF"));
    // Sent as text; one that is not a decimal number gives 0.
    info.omitSegments = QString::fromStdString(GetJsonString(device, "omit_segments", "0")).toInt(nullptr, 10);
    // Seconds on the wire; kept in milliseconds, bounded so a huge value cannot overflow.
    const qint64 keepSeconds = GetJsonIntInRange(device, "osd_keep_seconds", 10);
    // 10 gives 10000, -5 gives 0, and 3000000 is held at 2147483, whose 2147483000 ms still fit an
    // int.
    info.keepMs = int(qBound<qint64>(0, keepSeconds, 2147483) * 1000);
    info.clearTrigger = GetJsonIntInRange(device, "osd_clear_trigger", 0);
    info.clearTriggerText = QString::fromStdString(GetJsonString(device, "osd_clear_trigger_text", ""));
}

bool TransOsdMsgInfo::operator==(const TransOsdMsgInfo& o) const
{
    // A new field must be added here as well as in ReadJson, or a change of it goes unnoticed.
    return transparency == o.transparency && position == o.position && fontSize == o.fontSize &&
           fontStyle == o.fontStyle && textAlign == o.textAlign && bgColor == o.bgColor && fontColor == o.fontColor &&
           omitSegments == o.omitSegments && keepMs == o.keepMs && clearTrigger == o.clearTrigger &&
           clearTriggerText == o.clearTriggerText;
}
