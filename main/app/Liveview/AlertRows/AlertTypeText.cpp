/*
 * Turns the reason mask of an alert into the text a user reads. GetEventNames splits the mask into
 * bits and GetEventName names a single bit, so the reason functions just pick a source of names
 * and join them. A reason above kAppEventFloor takes the other path: its names come from the row
 * or the record and are marked, and its bits are not looked up. InstallAlertTypeText registers the
 * row variant with the alert list delegate, whose cards have a row but no record to hand over.
 */
#include "main/app/Liveview/AlertRows/AlertTypeText.h"

#include "gui/ComboBox/LenientMembers.h"
#include "gui/Grid/AlertListDelegate.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/DisplayText.h"
#include "dupfromtq/src/jsonutils.h"

#include <QModelIndex>

namespace {
const int kRoleReason = 295;
const int kRoleEventNames = 296;
const int kAppEventFloor = 0xFFFFFF; // reasons above it are application events

QString Joined(int first, int second)
{
    return GetText(first) + QStringLiteral(" - ") + GetText(second);
}

// The isObject test has to come first, as isMember may be asked only of an object or null. Without
// a name the result is empty, not an error.
QString EventNameText(const Json::Value& record)
{
    return EventNameOf(record.isObject() && record.isMember("event_name") ? record["event_name"] : Json::Value());
}

QStringList ApplicationNames(const QStringList& names)
{
    QStringList marked;
    for (const QString& name : names)
        marked.append(QStringLiteral("ACAP - ") + name);
    return marked;
}
} // namespace

// Null is answered before the JSON branch, so a missing name does not show up as JSON text.
QString EventNameOf(const Json::Value& value)
{
    if (value.isString())
        return CutDisplayText(value.asString(), kDisplayNameChars, "event name");
    if (value.isNull())
        return QString();
    return CutDisplayText(JsonToString(value, true), kDisplayNameChars, "event name");
}

QString GetEventName(int bit, const Json::Value& record)
{
    // Compared unsigned, because bit 31 is negative as an int. It matches no case and is above the
    // range tested in the default branch, so it reads as text 3680.
    switch (quint32(bit)) {
    case 0x1:
        return GetText(3713);
    case 0x2:
        return GetText(3706);
    case 0x4:
        return GetText(3716);
    case 0x8: {
        // A text goes through EventNameOf to be cut to display length; other kinds are left to
        // StringMember. An empty result falls back to the general text 3708.
        const bool named = record.isObject() && record["diName"].isString();
        const QString input = named ? EventNameOf(record["diName"]) : StringMember(record, "diName");
        return input.isEmpty() ? GetText(3708) : input;
    }
    case 0x10:
        return GetText(3421);
    case 0x20:
        return Joined(3421, 3026);
    case 0x40:
        return Joined(3421, 3025);
    case 0x80:
        return Joined(3421, 3023);
    case 0x100:
        return Joined(3421, 3028);
    case 0x200:
        return Joined(3421, 3022);
    case 0x400:
        return Joined(3421, 3024);
    case 0x800:
        return Joined(3421, 3027);
    case 0x1000:
        return Joined(3421, 3029);
    case 0x4000:
        return GetText(3714);
    case 0x10000:
        return Joined(3416, 3712);
    case 0x20000:
        return Joined(3416, 3709);
    case 0x40000:
        return GetText(4878);
    case 0x80000:
        return QStringLiteral("%1 %2").arg(GetText(818)).arg(IntMember(record, "index", 0));
    case 0x200000:
        return Joined(3416, 3715);
    case 0x400000:
        return Joined(3416, 3710);
    case 0x800000:
        return Joined(3416, 3711);
    default:
        // GetEventNames passes single bits, so this range means bits 24 to 30. The bits 0x2000,
        // 0x8000 and 0x100000 have no case and end at text 3680.
        if (quint32(bit) >= 0x1000000 && quint32(bit) <= 0x40000000)
            return GetText(1537) + QStringLiteral(" - ") + EventNameText(record);
        return GetText(3680);
    }
}

QStringList GetEventNames(int reason, const Json::Value& record)
{
    QStringList names;
    // The counter is 64 bits wide so that it can pass 0x80000000 and end the loop; a 32-bit one
    // would shift to 0 and run on. Reason 0x21 gives the names of 0x1 and 0x20, in that order.
    for (quint64 bit = 1; bit <= 0x80000000ULL; bit <<= 1) {
        if (!(quint64(quint32(reason)) & bit))
            continue;
        const QString name = GetEventName(int(quint32(bit)), record);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QString JoinEventNames(int reason, const Json::Value& record)
{
    return GetEventNames(reason, record).join(QStringLiteral(", "));
}

QString GetReasonTextFromRow(const QModelIndex& row, const QString& separator)
{
    const int reason = row.data(kRoleReason).toInt();
    // Low bits are not named once the reason is above the floor: 0x1000001 shows the application's
    // names and nothing for bit 0x1.
    if (reason > kAppEventFloor)
        return ApplicationNames(row.data(kRoleEventNames).toStringList()).join(separator);
    // With a null record, bit 0x8 reads as the general text 3708 and 0x80000 gets the number 0.
    return GetEventNames(reason, Json::Value()).join(separator);
}

QString GetReasonTextFromRecord(int reason, const Json::Value& record, const QString& separator)
{
    if (reason <= kAppEventFloor)
        return GetEventNames(reason, Json::Value()).join(separator);
    QStringList names;
    // Anything but an array leaves the list empty, and the joined text is then empty too.
    const Json::Value list = record.isObject() && record.isMember("event_name") ? record["event_name"] : Json::Value();
    if (list.isArray()) {
        for (Json::ArrayIndex i = 0; i < list.size(); ++i)
            names.append(EventNameOf(list[i]));
    }
    return ApplicationNames(names).join(separator);
}

QString GetAnalyticsTypeName(int type)
{
    // Indexed by type, so the order matters. Types 1 to 8 use the second text of reason bit 0x10
    // << type: type 3 is 3023, as for bit 0x80.
    static const int kTexts[] = {3433, 3026, 3025, 3023, 3028, 3022, 3024, 3027, 3029};
    if (type < 0 || type >= int(sizeof(kTexts) / sizeof(kTexts[0])))
        return QString();
    return GetText(kTexts[type]);
}

void InstallAlertTypeText()
{
    SetAlertTypeTextProvider(&GetReasonTextFromRow);
}
