#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <QStringList>

class QModelIndex;

// The names of the causes of an alert event. A reason is a bit mask; each set bit names one
// cause. Application events (reasons above 0xFFFFFF) carry their own names in the record's
// "event_name". Every name is read from the text table at the time of the call.

// A name the server gives an event (one of an application's "event_name", a digital input's
// "diName") as the alert lists show it: a text as it is, null empty, anything else as compact
// JSON; cut to what a row shows, as the lists measure and elide it at every paint.
QString EventNameOf(const Json::Value& value);

// The name of one reason bit; the record supplies "diName" (bit 8), "index" (0x80000) and
// "event_name" (bits 24 to 30). An unnamed bit reads "unknown".
QString GetEventName(int bit, const Json::Value& record);
// The names of every set bit, lowest bit first, leaving out empty names.
QStringList GetEventNames(int reason, const Json::Value& record);
QString JoinEventNames(int reason, const Json::Value& record);

// The reason text of an alert row: the bit names of item data 295 (without the record's own
// details); for application events the names of item data 296, each marked "ACAP - ".
QString GetReasonTextFromRow(const QModelIndex& row, const QString& separator);
// The same for a reason and its record: application events read the record's "event_name"
// array.
QString GetReasonTextFromRecord(int reason, const Json::Value& record, const QString& separator);

// The name of a live-view analytics type: 0 none, 1 to 8 its kinds, else empty.
QString GetAnalyticsTypeName(int type);

// Lets the widget library's alert cards show the reason texts. Called once at start-up.
void InstallAlertTypeText();
