/*
 * Converts home-mode record values into the texts the pages show, and page selections into the
 * texts that are saved. The functions share no state and can be called in any order.
 * ParseStreamProfile and BuildStreamProfile work as a pair: the list parsed at loading comes back
 * as the stored argument at saving. In device ids and action-rule ids, a text of just "-1" stands
 * for all of them.
 */
#include "main/app/HomeMode/HomeModeRules.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"

#include <QSet>
#include <cmath>

qint64 NextSwitchMicroseconds(const Json::Value& record)
{
    // The type test comes first, since looking up a member makes sense for an object only.
    if (!IsJsonObject(record) || !record.isMember("mode_schedule_next_time"))
        return -1;
    const Json::Value& value = record["mode_schedule_next_time"];
    return value.isBool() ? -1 : NumberInInt64Range(value, -1);
}

QString NextSwitchTimeText(bool scheduleOn, qint64 nextUs, const QDateTime& now)
{
    if (!scheduleOn || nextUs == -1)
        return QStringLiteral("--");
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(nextUs / 1000).toLocalTime();
    const QDate today = now.toLocalTime().date();
    // addDays carries over the end of a month or year: on 31 December a switch on 1 January is
    // shown as tomorrow.
    const QDate tomorrow = today.addDays(1);
    const QDate day = when.date();
    const QString hhmm = when.toString(QStringLiteral("hh:mm"));
    if (day.month() == today.month() && day.day() == today.day())
        return QStringLiteral("%1 %2").arg(GetTextByKey(QStringLiteral("extlang_todayText")), hhmm);
    if (day.month() == tomorrow.month() && day.day() == tomorrow.day())
        return QStringLiteral("%1 %2").arg(GetTextByKey(QStringLiteral("extlang_tomorrow")), hhmm);
    return when.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

QString TriggerDelayText(int seconds)
{
    if (seconds <= 0)
        return GetTextByKey(QStringLiteral("tq_common_common_none"));
    if (seconds < 60)
        return QStringLiteral("%1 %2").arg(seconds).arg(GetTextByKey(QStringLiteral("tq_common_common_second")));
    // 89 seconds give 1.98 after adding the half and are cut to 1 minute; 90 seconds give exactly
    // 2.
    const int minutes = int(std::floor(seconds / 60.0 + 0.5));
    return QStringLiteral("%1 %2").arg(minutes).arg(GetTextByKey(QStringLiteral("tq_common_common_minute")));
}

QString GeofenceSettingsText(int radius, int delaySeconds)
{
    return GetTextByKey(QStringLiteral("home_mode_radius")) + QStringLiteral(": %1 ").arg(radius) +
           GetTextByKey(QStringLiteral("tq_common_meters")) + QStringLiteral(" / ") +
           GetTextByKey(QStringLiteral("home_mode_trigger_delay")) + QStringLiteral(": ") +
           TriggerDelayText(delaySeconds);
}

QString SavedDeviceIds(const QString& stored, const QList<int>& checkedIds, const QList<int>& optionIds)
{
    const QSet<int> checked(checkedIds.begin(), checkedIds.end());
    const QSet<int> options(optionIds.begin(), optionIds.end());
    // Any set contains the empty one, so the isEmpty test keeps a field without options from
    // counting as fully checked. Once an option is unchecked, "-1" gives way to a plain list:
    // options 1, 2, 3 with 1 and 2 checked are saved as "1,2".
    if (stored.trimmed() == QStringLiteral("-1") && checked.contains(options) && !options.isEmpty())
        return QStringLiteral("-1");
    QStringList out;
    for (int id : optionIds)
        if (checked.contains(id))
            out << QString::number(id);
    // "-1" is no device id and must not be carried into the list.
    if (stored.trimmed() != QStringLiteral("-1")) {
        for (const QString& piece : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int id = piece.trimmed().toInt(&ok);
            // An id with an option was decided by its check mark above, so it must not return
            // here. Stored "3,9" with options 1, 2, 3 and 1 and 3 checked gives "1,3,9".
            // Duplicates and pieces that are no number are dropped.
            if (ok && !options.contains(id) && !out.contains(QString::number(id)))
                out << QString::number(id);
        }
    }
    return out.join(QLatin1Char(','));
}

QList<int> ParseStreamProfile(const QString& text)
{
    QList<int> numbers;
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = piece.trimmed().toInt(&ok);
        // One bad piece rejects the whole text: leaving it out would move the later numbers to the
        // wrong choices.
        if (!ok)
            return {};
        numbers << value;
    }
    return numbers.size() == 6 ? numbers : QList<int>();
}

QString BuildStreamProfile(const QList<int>& stored, const QList<int>& shown)
{
    QStringList out;
    for (int i = 0; i < shown.size(); ++i) {
        int value = shown.at(i);
        // Stored 0,1,7,2,0,1 and shown 2,1,-1,2,0,1 give "2,1,7,2,0,1". Past the end of the stored
        // list the shown value is written unchanged.
        if (value < 0 && i < stored.size())
            value = stored.at(i);
        out << QString::number(value);
    }
    return out.join(QLatin1Char(','));
}

// An empty text gives one empty piece, not an empty list.
QStringList ActionRuleIdPieces(const QString& stored)
{
    return stored.split(QLatin1Char(','));
}

// The piece must stand alone and match exactly: "-1,5" is not all rules, and neither is "-1" with
// a space, as nothing is trimmed here.
bool IsAllActionRules(const QStringList& pieces)
{
    return pieces.size() == 1 && pieces.first() == QStringLiteral("-1");
}
