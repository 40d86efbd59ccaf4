#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>

struct ReplyReading;

// How the information tab shows the value of a row.
enum InfoRowKind { INFO_ROW_PLAIN = 0, INFO_ROW_STATUS = 1, INFO_ROW_THERMAL = 2, INFO_ROW_PLACEHOLDER = 3 };

// One row of the information tab: label, value and how the value is shown. A row of
// kind plain, status or thermal with an empty value is never built.
struct InfoRow
{
    QString label;
    QString value;
    int kind = INFO_ROW_PLAIN;
    bool ok = true;
    QString tip;
};

// The value texts of the server information ("ULVO.Tarnwatch.System" "Info"). Plain
// functions over the reply's values; GUI thread only for the translated texts.
QString FormatCpuName(const Json::Value& reply);
QString FormatCpuClock(double mhz);
QString FormatPositiveInt(int value);
QString FormatRamSize(int megabytes);
// "h:m:s" as days, hours, minutes and seconds; parts that are missing are left out.
QString FormatUptime(const QString& upTime);
QString GetPowerStatusText(bool ok, bool supported);
QString GetEunitLabel(const QString& model);
QString GetThermalStatusText(bool present, bool warning);
QString FormatSystemTemperature(int celsius);
QString FormatNtpServer(const Json::Value& reply);
// The model as shown: a model of the recorder named channelModel gets its channel count
// from the serial (" (4 CH)" for "NYN", " (9 CH)" for "NGN").
QString FormatModelName(const QString& model, const QString& serial, const QString& channelModel);

// The rows of the four panels, in panel order, from one reply.
QList<InfoRow> BuildBasicInfoRows(const Json::Value& reply, const QString& channelModel);
QList<InfoRow> BuildVersionInfoRows(const Json::Value& reply);
QList<InfoRow> BuildTimeInfoRows(const Json::Value& reply);
QList<InfoRow> BuildExternalDeviceRows(const Json::Value& reply);

// The recorder model whose serial tells its channel count.
extern const char* const kChannelSuffixModel;

// More devices of one kind (USB, eSATA, SD card, expansion unit) than a recorder can have.
constexpr Json::ArrayIndex kMaxExternalDevices = 256;
// The reader of an Info reply, on the network thread: a reply with a device list longer than
// kMaxExternalDevices is refused unread, as the tab would build and lay out a row per device.
void RefuseOversizedSysInfoReply(ReplyReading& reading);
