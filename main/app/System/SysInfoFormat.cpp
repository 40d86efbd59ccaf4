/*
 * Turns the server's system replies into the label and value rows of the information lists. Each
 * builder reads its fields in display order, passes them through a formatter and hands the result
 * to AddRow. The formatters return an empty text for a value that is missing or makes no sense,
 * and AddRow drops rows with an empty value, so a field the server does not send simply has no
 * row. RefuseOversizedSysInfoReply works on the reading itself and limits the lists that the
 * builders walk through.
 */
#include "main/app/System/SysInfoFormat.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Text/TextLookup.h"

#include <QStringList>
#include <cmath>

const char* const kChannelSuffixModel = "NVR216";

namespace {
QString JsonText(const Json::Value& object, const char* name)
{
    return QString::fromStdString(GetJsonString(object, name, ""));
}

// Any number, whether written as a number or as its text; fallback otherwise.
double JsonNumber(const Json::Value& object, const char* name, double fallback)
{
    if (!object.isObject() || !object.isMember(name))
        return fallback;
    const Json::Value& value = object[name];
    // Some JsonCpp versions count a bool as numeric; the extra test keeps true from being read as
    // 1.
    if (value.isNumeric() && !value.isBool())
        return value.asDouble();
    if (value.isString()) {
        bool ok = false;
        const double parsed = QString::fromStdString(value.asString()).toDouble(&ok);
        return ok && std::isfinite(parsed) ? parsed : fallback;
    }
    return fallback;
}

QString ShortNumber(double value)
{
    // Up to six significant digits without trailing zeros, so 2.40 is written as 2.4.
    return QString::number(value, 'g', 6);
}

// This overload takes a text key and translates it; the one below takes a finished label. The
// label's type alone picks between them, so a ready text must be passed as a QString.
void AddRow(QList<InfoRow>& rows, const char* labelKey, const QString& value, int kind = INFO_ROW_PLAIN, bool ok = true,
            const QString& tip = QString())
{
    // Only a placeholder may have no value, since its label is the whole message.
    if (kind != INFO_ROW_PLACEHOLDER && value.isEmpty())
        return;
    rows.append({TranslateTextKey(labelKey), value, kind, ok, tip});
}

void AddRow(QList<InfoRow>& rows, const QString& label, const QString& value, int kind, bool ok, const QString& tip)
{
    if (kind != INFO_ROW_PLACEHOLDER && value.isEmpty())
        return;
    rows.append({label, value, kind, ok, tip});
}

// Returns the word's position counted from 1, and 0 for an unknown class. The order must match
// kKeys in UsbTypeKey: "disk" is at index 2, gives 3 and is looked up as kKeys[2].
int UsbTypeOf(const std::string& cls)
{
    static const char* const kWords[] = {"printer", "audio", "disk", "hub", "remote", "scard", "ups", "other"};
    for (int i = 0; i < 8; ++i)
        if (cls == kWords[i])
            return i + 1;
    return 0;
}

// Takes 1 to 8 only. The caller has to sort out 0 first, which would read before the table.
const char* UsbTypeKey(int type)
{
    static const char* const kKeys[] = {"system_usb_print", "system_usb_audio",  "system_usb_disk",
                                        "system_usb_hub",   "system_usb_remote", "system_usb_scard",
                                        "system_usb_ups",   "system_status_usb"};
    return kKeys[type - 1];
}

// Fills a gap with a word, which also keeps AddRow from dropping the device.
QString OrUnknown(const QString& text)
{
    return text.isEmpty() ? TranslateTextKey("tq_common_status_unknown") : text;
}

// Returns a reference, so the substitute for a missing, null or wrongly typed member is a static
// empty array that outlives the call. Callers can loop over it and ask its size without further
// tests.
const Json::Value& ArrayMember(const Json::Value& reply, const char* name)
{
    static const Json::Value empty(Json::arrayValue);
    if (!reply.isObject() || !reply.isMember(name) || reply[name].isNull() || !reply[name].isArray())
        return empty;
    return reply[name];
}
} // namespace

QString FormatCpuName(const Json::Value& reply)
{
    // The name is built only if the reply has all three parts; otherwise the row is left out.
    if (!reply.isObject() || !reply.isMember("cpu_vendor") || !reply.isMember("cpu_family") ||
        !reply.isMember("cpu_series"))
        return QString();
    return JsonText(reply, "cpu_vendor") + QLatin1Char(' ') + JsonText(reply, "cpu_family") + QLatin1Char(' ') +
           JsonText(reply, "cpu_series");
}

QString FormatCpuClock(double mhz)
{
    // Written as a negation so that NaN is caught as well as 0 and negative values.
    if (!(mhz > 0))
        return QString();
    if (mhz < 1000)
        return ShortNumber(std::round(mhz)) + QStringLiteral(" MHz");
    // Rounded to two decimals: 2133 gives 213.3, then 213 and "2.13 GHz".
    return ShortNumber(std::round(mhz / 10) / 100) + QStringLiteral(" GHz");
}

QString FormatPositiveInt(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

QString FormatRamSize(int megabytes)
{
    if (megabytes <= 0)
        return QString();
    // Sizes below 10 GB stay in megabytes, so 8192 is shown as it is. 16000 becomes 156.25 tenths,
    // rounded to 156, and is shown as 15.6 in gigabytes.
    if (megabytes < 10240)
        return QString::number(megabytes) + QLatin1Char(' ') + TranslateTextKey("tq_common_size_mb");
    const double tenths = std::round(double(megabytes) * 10 / 1024) / 10;
    return QString::number(tenths, 'f', 1) + QLatin1Char(' ') + TranslateTextKey("tq_common_size_gb");
}

// Expects hours, minutes and seconds, with hours that may exceed a day: "50:07:09" gives 2 days, 2
// hours, 7 minutes and 9 seconds. Days are left out when 0, the other parts are shown even then.
// "5:30" has no third part and ends with the minutes.
QString FormatUptime(const QString& upTime)
{
    if (upTime.isEmpty())
        return QString();
    const QStringList parts = upTime.split(QLatin1Char(':'));
    // A part the text does not have reads as -1, so it is left out rather than read.
    auto part = [&parts](int index) { return index < parts.size() ? parts.at(index).toInt() : -1; };
    const int h = part(0);
    const int m = part(1);
    const int s = part(2);
    const int days = h / 24;
    const int hours = h % 24;
    QStringList texts;
    if (days > 0)
        texts << QString::number(days) + QLatin1Char(' ') + TranslateTextKey("viewdeck_status_day");
    if (hours >= 0)
        texts << QString::number(hours) + QLatin1Char(' ') + TranslateTextKey("system_status_hour");
    if (m >= 0)
        texts << QString::number(m) + QLatin1Char(' ') + TranslateTextKey("system_status_minute");
    if (s >= 0)
        texts << QString::number(s) + QLatin1Char(' ') + TranslateTextKey("system_status_second");
    return texts.join(QLatin1Char(' '));
}

QString GetPowerStatusText(bool ok, bool supported)
{
    // The empty text makes AddRow drop the row on a model without this feature.
    if (!supported)
        return QString();
    return TranslateTextKey(ok ? "tq_common_status_normal" : "viewdeck_status_abnormal");
}

QString GetEunitLabel(const QString& model)
{
    return model.isEmpty() ? TranslateTextKey("system_eunit") : model;
}

QString GetThermalStatusText(bool present, bool warning)
{
    if (!present)
        return QString();
    return TranslateTextKey(warning ? "system_over_temperature" : "tq_common_status_normal");
}

QString FormatSystemTemperature(int celsius)
{
    // -1000 stands for "no temperature"; BuildBasicInfoRows passes it as the fallback, so the two
    // places must agree.
    if (celsius == -1000)
        return QString();
    // The product is rounded before 32 is added: 43 gives 77.4, then 77 and 109.
    const long fahrenheit = std::lround(celsius * 1.8) + 32;
    return QStringLiteral("%1 %2 / %3 %4")
        .arg(celsius)
        .arg(TranslateTextKey("localdisplay_celsius"))
        .arg(fahrenheit)
        .arg(TranslateTextKey("localdisplay_fahrenheit"));
}

QString FormatNtpServer(const Json::Value& reply)
{
    const QString server = JsonText(reply, "ntp_server");
    // With NTP on, an empty server leads to no row. With NTP off the note is added, so the row
    // appears even without a server.
    if (GetJsonBool(reply, "enabled_ntp", false))
        return server;
    return server + QLatin1Char(' ') + TranslateTextKey("system_status_not_enabled");
}

// The channel count is added only if the model contains channelModel, and it is read from the
// serial number: "NYN" gives 4 channels, "NGN" gives 9, in either case of letters. An empty
// channelModel is tested first because every text contains the empty one.
QString FormatModelName(const QString& model, const QString& serial, const QString& channelModel)
{
    if (channelModel.isEmpty() || !model.contains(channelModel, Qt::CaseInsensitive))
        return model;
    if (serial.contains(QLatin1String("NYN"), Qt::CaseInsensitive))
        return model + QStringLiteral(" (4 CH)");
    if (serial.contains(QLatin1String("NGN"), Qt::CaseInsensitive))
        return model + QStringLiteral(" (9 CH)");
    return model;
}

QList<InfoRow> BuildBasicInfoRows(const Json::Value& reply, const QString& channelModel)
{
    QList<InfoRow> rows;
    const QString serial = JsonText(reply, "serial");
    AddRow(rows, "tq_common_serial_number", serial);
    AddRow(rows, "viewdeck_model_name", FormatModelName(JsonText(reply, "model"), serial, channelModel));
    AddRow(rows, "camera_usage_cpu", FormatCpuName(reply));
    // Read with JsonNumber because the clock may come as a number or as its text.
    AddRow(rows, "system_cpu_clock_rate", FormatCpuClock(JsonNumber(reply, "cpu_clock_speed", 0)));
    AddRow(rows, "system_cpu_num", FormatPositiveInt(GetJsonIntInRange(reply, "cpu_num", 0)));
    AddRow(rows, "system_cpu_cores", JsonText(reply, "cpu_cores"));
    AddRow(rows, "system_cpu1_core", JsonText(reply, "cpu1_core"));
    AddRow(rows, "system_cpu2_core", JsonText(reply, "cpu2_core"));
    AddRow(rows, "system_ramsize", FormatRamSize(GetJsonIntInRange(reply, "ram_size", 0)));
    AddRow(rows, "system_sys_time", JsonText(reply, "time"));
    AddRow(rows, "system_uptime", FormatUptime(JsonText(reply, "up_time")));
    const QString abnormal = TranslateTextKey("viewdeck_status_abnormal");
    const bool supportRp = GetJsonBool(reply, "support_rp", false);
    // Only the value 1 is good; a missing field reads as 0 and counts as abnormal. Without
    // support_rp both rows disappear, so this does not matter there.
    const bool rp1 = GetJsonIntInRange(reply, "rp1", 0) == 1;
    const bool rp2 = GetJsonIntInRange(reply, "rp2", 0) == 1;
    AddRow(rows, "system_power_supply", GetPowerStatusText(rp1, supportRp), INFO_ROW_STATUS, rp1, abnormal);
    AddRow(rows, "system_power_supply", GetPowerStatusText(rp2, supportRp), INFO_ROW_STATUS, rp2, abnormal);
    // Each expansion unit gives two rows under the same label, one per power supply, with no
    // support flag to hide them.
    for (const Json::Value& unit : ArrayMember(reply, "eunit")) {
        const QString label = GetEunitLabel(JsonText(unit, "model"));
        const bool ok1 = GetJsonIntInRange(unit, "rp1", 0) == 1;
        const bool ok2 = GetJsonIntInRange(unit, "rp2", 0) == 1;
        AddRow(rows, label, GetPowerStatusText(ok1, true), INFO_ROW_STATUS, ok1, abnormal);
        AddRow(rows, label, GetPowerStatusText(ok2, true), INFO_ROW_STATUS, ok2, abnormal);
    }
    // Presence is tested apart from the value, because a missing warning must drop the row while
    // false must show the normal text. The temperature is only the row's tip.
    const bool hasWarn = reply.isObject() && reply.isMember("sys_tempwarn");
    const bool warning = GetJsonBool(reply, "sys_tempwarn", false);
    AddRow(rows, "viewdeck_CPU_temperature", GetThermalStatusText(hasWarn, warning), INFO_ROW_THERMAL, !warning,
           FormatSystemTemperature(GetJsonIntInRange(reply, "sys_temp", -1000)));
    return rows;
}

QList<InfoRow> BuildVersionInfoRows(const Json::Value& reply)
{
    QList<InfoRow> rows;
    // The name in front of the version is cut out, so that the row shows the version alone.
    AddRow(rows, "localdisplay_hollex_version", JsonText(reply, "firmware_ver").remove(QStringLiteral("Hollex ")));
    AddRow(rows, "system_tarn_version", JsonText(reply, "tq_version"));
    AddRow(rows, "system_local_display_version", JsonText(reply, "ld_version"));
    AddRow(rows, "system_rb_version", JsonText(reply, "rb_version"));
    return rows;
}

QList<InfoRow> BuildTimeInfoRows(const Json::Value& reply)
{
    QList<InfoRow> rows;
    AddRow(rows, "system_ntpdate_server", FormatNtpServer(reply));
    const QString desc = JsonText(reply, "time_zone_desc");
    // The description is preferred; the plain zone value serves when there is none.
    AddRow(rows, "tq_common_time_zone", desc.isEmpty() ? JsonText(reply, "time_zone") : desc);
    return rows;
}

QList<InfoRow> BuildExternalDeviceRows(const Json::Value& reply)
{
    QList<InfoRow> rows;
    const Json::Value& usb = ArrayMember(reply, "usb_dev");
    const Json::Value& sata = ArrayMember(reply, "sata_dev");
    const Json::Value& sd = ArrayMember(reply, "sd_dev");
    for (const Json::Value& device : usb) {
        const int type = UsbTypeOf(GetJsonString(device, "cls", ""));
        // A class without a label of its own is skipped and gives no row.
        if (type == 0)
            continue;
        // The level comes from the reply and is bound to 0..32 before it is turned into three
        // spaces each. Level 2 gives 6 spaces, and no label is indented by more than 96.
        const int level = qBound(0, GetJsonIntInRange(device, "level", 0), 32);
        const QString label = QString(level * 3, QLatin1Char(' ')) + TranslateTextKey(UsbTypeKey(type));
        const QString value =
            OrUnknown(JsonText(device, "product")) + QStringLiteral(" - ") + OrUnknown(JsonText(device, "producer"));
        AddRow(rows, label, value, INFO_ROW_PLAIN, true, QString());
    }
    for (const Json::Value& device : sata) {
        QString label;
        if (GetJsonBool(device, "isEUnit", false)) {
            label = TranslateTextKey("system_eunit");
            const int id = GetJsonIntInRange(device, "id", -1);
            // -1 means that the unit sent no number, and the label then stays without one.
            if (id != -1)
                label += QLatin1Char(' ') + QString::number(id);
        } else {
            label = TranslateTextKey("system_esata_device");
        }
        // Any status but "normal", a missing one included, shows the crashed text in place of the
        // model.
        const QString value = JsonText(device, "status") != QLatin1String("normal")
                                  ? TranslateTextKey("system_esata_crashed")
                                  : OrUnknown(JsonText(device, "model"));
        AddRow(rows, label, value, INFO_ROW_PLAIN, true, QString());
    }
    for (const Json::Value& card : sd)
        AddRow(rows, TranslateTextKey("system_sdcard"), OrUnknown(JsonText(card, "producer")), INFO_ROW_PLAIN, true,
               QString());
    if (usb.size() == 0 && sata.size() == 0 && sd.size() == 0)
        AddRow(rows, "system_usb_nodevice", QString(), INFO_ROW_PLACEHOLDER);
    return rows;
}

void RefuseOversizedSysInfoReply(ReplyReading& reading)
{
    // A failed reading keeps its own error, and a reply that is no object can't be asked for
    // members by name.
    if (!reading.Ok || !reading.Data.isObject())
        return;
    static const char* const kLists[][2] = {{"usb_dev", "USB devices"},
                                            {"sata_dev", "eSATA devices"},
                                            {"sd_dev", "SD cards"},
                                            {"eunit", "expansion units"}};
    const Json::Value& reply = reading.Data;
    // Stops at the first list that is refused, so the reading keeps the reason of that one. A list
    // the reply lacks is read as null, since the const access adds nothing to the reply.
    for (const auto& list : kLists)
        if (RefuseLongReplyList(reading, reply[list[0]], kMaxExternalDevices, list[1]))
            return;
}
