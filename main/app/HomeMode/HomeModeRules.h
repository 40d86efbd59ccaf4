#pragma once
#include "lib/Json/JsonValue.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The home-mode pages' small decisions, apart from their widgets.

// A JSON object, and not null (which the JSON value counts as an empty object): the store
// answers null while a server's record is still being loaded.
inline bool IsJsonObject(const Json::Value& value)
{
    return value.type() == Json::objectValue;
}

// "mode_schedule_next_time" of a record: a whole number of microseconds, or -1 when it is
// missing, of another type or beyond the 64-bit range.
qint64 NextSwitchMicroseconds(const Json::Value& record);

// The next scheduled switch as the overview shows it: "--" when switching by schedule is
// off or no switch is due (-1); otherwise "Today hh:mm", "Tomorrow hh:mm" (month and day
// compared with now's) or "yyyy-MM-dd hh:mm", local time. nextUs is in microseconds.
QString NextSwitchTimeText(bool scheduleOn, qint64 nextUs, const QDateTime& now);

// A trigger delay in seconds: 0 "None", below a minute "N sec.", else the minutes rounded
// to the nearest whole one, halves up, and "minute".
QString TriggerDelayText(int seconds);
// "Radius: 300 meters / Trigger delay: 2 minute".
QString GeofenceSettingsText(int radius, int delaySeconds);

// The device ids a selection field saves. A stored "-1" stays "-1" while every option is
// still checked; ids the field has no option for (a device it does not list) are kept
// after the checked ones.
QString SavedDeviceIds(const QString& stored, const QList<int>& checkedIds, const QList<int>& optionIds);

// The six stream-profile choices of a stored text: exactly six whole numbers (empty pieces
// skipped) or nothing (an empty list) when the text has another count or a piece that is
// no number. A number outside 0 to 2 is kept as it is: the page shows no choice for it.
QList<int> ParseStreamProfile(const QString& text);
// The text saved back: each shown choice's index, and for a choice the user left without an
// item (-1) the stored number in its place.
QString BuildStreamProfile(const QList<int>& stored, const QList<int>& shown);

// The active action-rule ids of the stored text, split at "," keeping empty pieces.
QStringList ActionRuleIdPieces(const QString& stored);
bool IsAllActionRules(const QStringList& pieces);
