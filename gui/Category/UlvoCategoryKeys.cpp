/*
 * Maps category keys and entry names to what the panel shows and sends: display texts, row keys,
 * counts and the extra members of a selection. Texts go through two steps for the status, device,
 * brand and model keys, where EntryTextKey picks a text key or literal that DefaultEntryText
 * resolves; the other keys use numbered texts directly. The entry "-1" stands for all entries and
 * is tested before an entry is split at its dash. The half-day texts that DefaultEntryText
 * produces are read back by AddSelectionExtras, so the two must stay in step.
 */
#include "gui/Category/UlvoCategoryKeys.h"

#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoStoreAccess.h"

#include <QDate>
#include <QHash>
#include <limits>
#include <set>

namespace {
// Used to parse days both for row keys and for selections, as in "2024/03/09". In Qt's format "MM"
// is the month, while "mm" would mean minutes.
const char* kDayFormat = "yyyy/MM/dd";

QString Text(int id)
{
    return GetText(id);
}

// The whole text has to be a number: "12a" fails. On failure *out is left as it was, so callers
// set it beforehand or test the result.
bool ToInt(const std::string& text, int* out)
{
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    if (ok)
        *out = value;
    return ok;
}

// Text of an entry from a table of numbers to text ids; the entry name when not listed.
QString FromTable(const std::string& entry, const QHash<int, int>& table)
{
    int number = 0;
    // A number missing from the table is shown as it came, so a status code the table does not
    // know appears as its digits rather than as an empty row.
    if (ToInt(entry, &number) && table.contains(number))
        return Text(table.value(number));
    return QString::fromStdString(entry);
}

QString StatusKey(int value, const QHash<int, const char*>& table, const QString& fallback)
{
    return table.contains(value) ? QString::fromLatin1(table.value(value)) : fallback;
}
} // namespace

// Only the first dash splits, so a name may hold dashes itself: "12-Front-Door" gives
// "Front-Door".
std::string AfterFirstDash(const std::string& entryName)
{
    const size_t dash = entryName.find('-');
    return dash == std::string::npos ? entryName : entryName.substr(dash + 1);
}

// An empty result has two meanings, no dash or nothing before it, and found tells them apart. "-1"
// gives "" with found true, which is why the callers handle "-1" before they come here.
std::string BeforeFirstDash(const std::string& entryName, bool* found)
{
    const size_t dash = entryName.find('-');
    if (found)
        *found = dash != std::string::npos;
    return dash == std::string::npos ? std::string() : entryName.substr(0, dash);
}

QString EntryTextKey(const QString& key, const QVariant& value)
{
    const QString text = value.toString();
    bool isInt = false;
    const int number = value.toInt(&isInt);
    // INT_MIN marks a value that is no number. It matches neither -1 nor a key of the tables
    // below, so a status that is not numeric falls back to its own text.
    const int n = isInt ? number : INT_MIN;
    if (key == QLatin1String("cam_status") || key == QLatin1String("iomodule_status")) {
        static const QHash<int, const char*> t{{1, "camera:conn_status_normal"},  {2, "camera:camera_deleted"},
                                               {3, "camera:conn_status_failed"},  {7, "camera:conn_status_disabled"},
                                               {12, "camera:conn_status_others"}, {-1, "tq_common:categ_all_status"}};
        return StatusKey(n, t, text);
    }
    if (key == QLatin1String("cam_group")) {
        if (n == -1)
            return QStringLiteral("tq_common:categ_all_camera_grp");
        // A group other than "all" gives the store's name for it, a literal rather than a
        // "section:key" text.
        return GetStoreAccess()->GetCamGroupName(n);
    }
    if (key == QLatin1String("cam_device")) {
        static const QHash<int, const char*> t{
            {1, "camera:categ_fix_camera"},         {2, "camera:categ_video_server"},
            {4, "camera:categ_ptz_camera"},         {8, "camera:categ_panoramic_camera"},
            {64, "camera:categ_multi_lens_camera"}, {128, "camera:categ_intercom_camera"},
            {-1, "tq_common:categ_all_device"}};
        return StatusKey(n, t, text);
    }
    if (key == QLatin1String("cam_brand") || key == QLatin1String("iomodule_brand")) {
        if (text == QLatin1String("-1"))
            return QStringLiteral("tq_common:categ_all_brand");
        if (text == QLatin1String("unrecognized"))
            return QStringLiteral("camera:conn_status_unrecognized");
        return text;
    }
    if (key == QLatin1String("server")) {
        if (n == -1)
            return QStringLiteral("tq_centralized:all_servers");
        // 0 is the local host and is answered without the store. Other ids are looked up there,
        // and an empty name or an entry that is no number ends up as unknown, so the row still has
        // a text.
        if (n == 0)
            return QStringLiteral("tq_common:local_host");
        const QString name = isInt ? GetStoreAccess()->GetServerName(n) : QString();
        return name.isEmpty() ? QStringLiteral("tq_common:status_unknown") : name;
    }
    if (key == QLatin1String("date"))
        return n == -1 ? QStringLiteral("tq_common:categ_all_dates") : text;
    if (key == QLatin1String("log_type")) {
        static const QHash<int, const char*> t{{-1, "tq_common:categ_all_types"},
                                               {1, "tq_log:log_information"},
                                               {2, "tq_log:log_warning"},
                                               {3, "tq_log:log_error"}};
        return StatusKey(n, t, text);
    }
    if (key == QLatin1String("usr_type")) {
        static const QHash<int, const char*> t{{-1, "tq_privilege:all_priv_type"},
                                               {1, "tq_privilege:privilege_manager"},
                                               {2, "tq_privilege:privilege_viewer"}};
        return StatusKey(n, t, text);
    }
    if (key == QLatin1String("usr_status")) {
        static const QHash<int, const char*> t{{-1, "tq_common:categ_all_status"},
                                               {0, "tq_privilege:user_acnt_unknow_status"},
                                               {1, "tq_privilege:user_acnt_normal"},
                                               {2, "tq_privilege:user_acnt_disabled"}};
        return StatusKey(n, t, text);
    }
    if (key == QLatin1String("recServ")) {
        static const QHash<int, const char*> t{
            {0, "camera:conn_status_normal"},         {1, "camera:conn_status_disabled"},
            {3, "camera:conn_status_failed"},         {15, "tq_common:incompatible"},
            {18, "tq_centralized:failovered_header"}, {21, "camera:conn_status_others"},
            {-1, "tq_common:categ_all_status"}};
        return StatusKey(n, t, text);
    }
    if (key == QLatin1String("model") || key == QLatin1String("vd_model")) {
        if (text == QLatin1String("-1"))
            return QStringLiteral("tq_common:categ_all_device");
        // An empty model name is a real entry and is shown under "others"; a named one is its own
        // literal text.
        return text.isEmpty() ? QStringLiteral("camera:conn_status_others") : text;
    }
    if (key == QLatin1String("vd_status")) {
        static const QHash<int, const char*> t{{0, "camera:conn_status_normal"},   {1, "camera:conn_status_failed"},
                                               {2, "camera:conn_status_disabled"}, {3, "tq_common:incompatible"},
                                               {4, "camera:conn_status_others"},   {-1, "tq_common:categ_all_status"}};
        return StatusKey(n, t, text);
    }
    return text;
}

QString DefaultEntryText(const std::string& key, const std::string& entry)
{
    // The "all" entry is recognised by its text, before any conversion to a number, so the test
    // works the same for keys with named entries and keys with numbered ones.
    const bool all = entry == "-1";
    const QString entryText = QString::fromStdString(entry);
    if (key == "date") {
        if (all)
            return Text(3350);
        // These two literals are also how AddSelectionExtras recognises a half-day row. If either
        // changes here alone, selecting that row filters the whole day.
        if (entry == "am")
            return QStringLiteral("00 - 12");
        if (entry == "pm")
            return QStringLiteral("12 - 24");
        return entryText;
    }
    if (key == "evt_cam")
        return all ? Text(3348) : QString::fromStdString(AfterFirstDash(entry));
    if (key == "camera")
        return all ? Text(3348) : entryText;
    static const std::set<std::string> numberKeys{"cam_status", "iomodule_status", "cam_group", "cam_device",
                                                  "log_type",   "server",          "vd_status", "recServ"};
    static const std::set<std::string> textKeys{"cam_brand", "vd_model", "model", "iomodule_brand"};
    const QString qkey = QString::fromStdString(key);
    if (numberKeys.count(key)) {
        int number = 0;
        // Text that is no number is passed on unchanged, and EntryTextKey then falls back to it
        // where the key's table has no match.
        const QVariant value = ToInt(entry, &number) ? QVariant(number) : QVariant(entryText);
        return GetTextBySecKey(EntryTextKey(qkey, value));
    }
    if (textKeys.count(key))
        return GetTextBySecKey(EntryTextKey(qkey, entryText));
    // Entry "1" shows text 915, and "7", which is not listed, shows as "7". The other table keys
    // below work the same way.
    if (key == "failover")
        return all ? Text(3352) : FromTable(entry, {{0, 3128}, {1, 915}, {3, 920}, {15, 3527}, {18, 3129}, {20, 924}});
    if (key == "pos_status") {
        if (all)
            return Text(3352);
        // An entry with no name is caught before the table, since empty text does not convert to a
        // number; it gets the same text as status 4.
        if (entry.empty())
            return Text(924);
        return FromTable(entry, {{0, 923}, {1, 920}, {2, 915}, {3, 778}, {4, 924}});
    }
    if (key == "archiving_status")
        return all ? Text(3352) : FromTable(entry, {{0, 3400}, {1, 3395}, {2, 231}, {3, 3672}});
    if (key == "archiving_type")
        return all ? Text(3352) : FromTable(entry, {{1, 228}, {3, 251}});
    if (key == "trans_status")
        return all ? Text(3352) : FromTable(entry, {{1, 4945}, {2, 4935}, {3, 4947}});
    if (key == "iomodule_name")
        return all ? QStringLiteral("All I/O Modules") : QString::fromStdString(AfterFirstDash(entry));
    if (key == "pos_device")
        return all ? Text(3351) : QString::fromStdString(AfterFirstDash(entry));
    return entryText;
}

QString DateItemKey(const QString& day, const QString& entryName)
{
    const QDate date = QDate::fromString(day, QString::fromLatin1(kDayFormat));
    // The added second or two keeps the rows of one day apart without reaching the next day's key:
    // midnight at 1000000 gives 1000000 for the day, 1000001 for "am" and 1000002 for "pm". A day
    // row passes its own date as entryName and so adds nothing.
    qint64 seconds = QDateTime(date, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    if (entryName == QLatin1String("am"))
        seconds += 1;
    else if (entryName == QLatin1String("pm"))
        seconds += 2;
    return QString::number(seconds);
}

QString ItemKey(const std::string& key, const std::string& entry, const std::string& parent)
{
    // Has to come first: for "evt_cam" the split below would find the dash in "-1" and return an
    // empty key.
    if (entry == "-1")
        return QStringLiteral("-1");
    if (key == "date")
        return DateItemKey(QString::fromStdString(parent), QString::fromStdString(entry));
    if (key == "evt_cam") {
        bool found = false;
        const std::string id = BeforeFirstDash(entry, &found);
        // "12-Front" gives "12". Entries without a dash share the key "-2", which stays distinct
        // from the "-1" of the "all" row.
        return found ? QString::fromStdString(id) : QStringLiteral("-2");
    }
    return QString::fromStdString(entry);
}

bool IsBigStyleKey(const std::string& key)
{
    // Matched by exact name. Keys left out, such as "date", "camera" and "iomodule_name", give
    // false, and a new key does too until it is listed here.
    static const std::set<std::string> keys{"cam_status", "cam_group",       "cam_device",       "cam_brand",
                                            "log_type",   "server",          "evt_cam",          "vd_status",
                                            "vd_model",   "iomodule_status", "iomodule_brand",   "model",
                                            "recServ",    "failover",        "archiving_status", "archiving_type"};
    return keys.count(key) > 0;
}

namespace {
// A count the server wrote as a number beyond int reads as unknown rather than throwing.
int CountOf(const Json::Value& value)
{
    // -1 is the mark for an unknown count, so a null, a text or an object ends here and callers
    // must not add the result up unchecked.
    if (!value.isInt())
        return -1;
    // Taken as 64 bits first, because narrowing before the range test would hide the overflow:
    // 3000000000 has to come out as -1, not as some other int.
    const Json::Int64 count = value.asInt64();
    if (count < std::numeric_limits<int>::min() || count > std::numeric_limits<int>::max())
        return -1;
    return int(count);
}
} // namespace

int EntryCount(const Json::Value& entry)
{
    // {"-1": 8, "am": 3, "pm": 5} counts 8, and so does a plain 8. The type test precedes
    // isMember, which may only be asked of an object or null. An object without a usable "-1" goes
    // on to CountOf and gives -1.
    if ((entry.isObject() || entry.isNull()) && entry.isMember("-1") && entry["-1"].isInt())
        return CountOf(entry["-1"]);
    return CountOf(entry);
}

// Adds members to the caller's selection and leaves those already there, unless they have the same
// name. The "all" row adds nothing, so its selection carries no narrowing by day or id.
void AddSelectionExtras(const std::string& key, const CategoryRowData& row, Json::Value& selection)
{
    if (row.entryName == "-1")
        return;
    if (key == "date") {
        // entryName must hold the day even for a half-day row; the half itself is read from the
        // display text below. A name that is no valid day adds no members at all.
        const QDate day = QDate::fromString(QString::fromStdString(row.entryName), QString::fromLatin1(kDayFormat));
        if (!day.isValid())
            return;
        UlvoStoreAccess* access = GetStoreAccess();
        const QDateTime midnight(day, QTime(0, 0));
        const QDateTime noon(day, QTime(12, 0));
        qint64 from = access->ToTimestampInZone(midnight);
        // The end is the next day's midnight found on the calendar, not 86400 seconds later, so a
        // day of 23 or 25 hours keeps its right length.
        qint64 to = access->ToTimestampInZone(QDateTime(day.addDays(1), QTime(0, 0)));
        // For 2024/03/09 a day row spans midnight to midnight of 03/10. "00 - 12" moves only the
        // end to noon and "12 - 24" only the start, so the two halves meet at noon and together
        // cover the day.
        if (row.text == QLatin1String("00 - 12")) {
            to = access->ToTimestampInZone(noon);
            selection["time_duration"] = "am";
        } else if (row.text == QLatin1String("12 - 24")) {
            from = access->ToTimestampInZone(noon);
            selection["time_duration"] = "pm";
        }
        selection["from_start"] = Json::Value(static_cast<Json::Int64>(from));
        selection["from_end"] = Json::Value(static_cast<Json::Int64>(to));
        return;
    }
    if (key == "evt_cam") {
        // Relies on itemKey being the one ItemKey built: "12" gives 12, and an entry without an id
        // sends -2.
        selection["item_id"] = row.itemKey.toInt();
        return;
    }
    if (key == "iomodule_name") {
        // The entry is "<id>-<name>": the id is the part before the dash, not the whole text.
        bool found = false;
        const std::string id = BeforeFirstDash(row.entryName, &found);
        // "4-Gate" gives 4. Without a dash the whole name is converted, and text that is no number
        // gives 0.
        selection["item_id"] = QString::fromStdString(found ? id : row.entryName).toInt();
    }
}
