/*
 * Turns the server's user and profile list reply into model rows, counts and sort states, and
 * writes a profile's privilege sections as request parameters. The work is split in two: the Take
 * functions build rows by emptying the reply and touch no model, so they can run on the network
 * thread, while ApplyEnumReply swaps the rows into the models on the thread that owns them. Its
 * shorter overloads build the rows they were not given and end in the longest one. Size bounds
 * must be checked before the rows are taken, because taking empties the lists.
 */
#include "main/app/User/UserEnumReply.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/UserRecords.h"
#include "main/app/User/UserRowItem.h"
#include "main/app/User/Tables/PrivilegeTables.h"
#include "main/desktop/CoreTables/ServerDataTables.h"
#include "main/app/User/Tables/UserListTables.h"

#include <QStandardItemModel>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <utility>

namespace {
// An int member of any numeric or numeric-text kind; 0 for anything else, never a throw.
int SafeInt(const Json::Value& value)
{
    if (value.isBool())
        return value.asBool() ? 1 : 0;
    if (value.isIntegral())
        return IntInRange(value, 0);
    if (value.isDouble()) {
        const double number = value.asDouble();
        // Casting a double outside int's range is undefined, so it is tested first. 3.7 gives 3,
        // 3000000000.5 gives 0, and a NaN fails both comparisons and gives 0 too.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return int(number);
        return 0;
    }
    if (value.isString()) {
        bool ok = false;
        // " 12 " gives 12; "12a" and "99999999999" both leave ok false and give 0.
        const int number = QString::fromStdString(value.asString()).trimmed().toInt(&ok);
        return ok ? number : 0;
    }
    return 0;
}

const Json::Value& Member(const Json::Value& object, const char* name)
{
    // Static, so that the reference returned for a missing member outlives the call. A reference
    // to a found member lasts only as long as the object it came from.
    static const Json::Value null;
    return object.isObject() && object.isMember(name) ? object[name] : null;
}

QVector<QVector<QStringList>> BuildCategoryCountKeys()
{
    // The shared count-key table holds sets; a fixed order keeps the sums reproducible.
    QVector<QVector<QStringList>> keys;
    for (const auto& type : UserCountKeys()) {
        QVector<QStringList> entries;
        for (const auto& set : type) {
            QStringList list = set.values();
            list.sort();
            entries << list;
        }
        keys << entries;
    }
    return keys;
}
} // namespace

QString UserSortKeyToString(int key)
{
    return SortColumnToKey(UserSortKeyTable(), key);
}
QString ProfileSortKeyToString(int key)
{
    return SortColumnToKey(ProfileSortKeyTable(), key);
}
int UserSortKeyFromString(const QString& name)
{
    return SortKeyToColumn(UserSortKeyTable(), name);
}
int ProfileSortKeyFromString(const QString& name)
{
    return SortKeyToColumn(ProfileSortKeyTable(), name);
}
QString SortOrderToString(bool descending)
{
    return descending ? QStringLiteral("desc") : QStringLiteral("asc");
}

const QVector<QVector<QStringList>>& CategoryCountKeys()
{
    // Built on first use: the shared table it reads lives in another library's statics.
    static const QVector<QVector<QStringList>> keys = BuildCategoryCountKeys();
    return keys;
}

Json::Value MakeEnumParams()
{
    Json::Value params(Json::objectValue);
    params["start"] = 0;
    params["limit"] = -1;
    params["enumMode"] = 0;
    params["status"] = "1,2,3,4";
    params["privilege"] = 4;
    params["blGetSortInfo"] = true;
    return params;
}

// Reads "column,order" text. "asc" in any case gives order 0; everything else, a missing second
// part included, gives 1, and value() keeps a text without a comma from failing.
SortState ParseSortText(const QString& text, bool profileList)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    const QString name = parts.value(0);
    SortState state;
    state.key = profileList ? ProfileSortKeyFromString(name) : UserSortKeyFromString(name);
    state.order = parts.value(1).toLower() == QLatin1String("asc") ? 0 : 1;
    return state;
}

namespace {
// True when a list of the reply is past its bound; reading then holds the refusal.
bool RefuseOversizedLists(ReplyReading& reading, const Json::Value& data)
{
    // Needs data to be an object, which the caller checks. The first list past its bound ends the
    // check, so reading holds one refusal.
    if (RefuseLongReplyList(reading, data["Account"], kMaxUsers, "user list") ||
        RefuseLongReplyList(reading, data["ProfList"], kMaxProfiles, "privilege profile list"))
        return true;
    const Json::Value& profiles = data["ProfList"];
    // The array test comes before size() because a JSON object has a size as well but cannot be
    // indexed by number.
    for (Json::ArrayIndex i = 0; profiles.isArray() && i < profiles.size(); ++i)
        for (const QString& key : PrivObjListKeys())
            if (RefuseLongReplyList(reading, Member(profiles[i], key.toUtf8().constData()), kMaxPrivilegeEntries,
                                    "privilege entries"))
                return true;
    return false;
}
} // namespace

void RefuseOversizedEnumReply(ReplyReading& reading)
{
    // A reply that has already failed is left alone, so its first error is kept.
    if (reading.Ok && reading.Data.isObject())
        RefuseOversizedLists(reading, reading.Data);
}

// Moves the accounts out instead of copying them, so "Account" must not be read afterwards. The
// rows belong to the caller until a model takes them. A missing list or one that is no array gives
// no rows.
QList<QStandardItem*> TakeUserRows(Json::Value& data)
{
    QList<QStandardItem*> rows;
    if (!data.isObject() || !data.isMember("Account"))
        return rows;
    Json::Value& list = data["Account"];
    if (!list.isArray())
        return rows;
    rows.reserve(static_cast<int>(list.size()));
    // Each row keeps its account as parsed and converts it to a record when that is read.
    for (Json::Value& element : list)
        rows.append(new UserRowItem(std::move(element)));
    return rows;
}

// Serves a reply that must stay whole: only its account list is copied, and TakeUserRows then
// empties the copy.
QList<QStandardItem*> BuildUserRows(const Json::Value& data)
{
    const Json::Value& list = Member(data, "Account");
    if (!list.isArray())
        return {};
    Json::Value accounts(Json::objectValue);
    accounts["Account"] = list;
    return TakeUserRows(accounts);
}

// The id goes through SafeInt, so the text "1" counts like the number 1. ApplyEnumReply names the
// same two ids in the client's language.
bool IsBuiltInProfile(const Json::Value& profile)
{
    const int id = SafeInt(Member(profile, "id"));
    return profile.isObject() && (id == 1 || id == 2);
}

void GrantModule(Json::Value& module)
{
    // Indexing by name would turn a null into an object and fail on other kinds, so these are
    // passed over.
    if (module.isObject())
        module["access"] = true;
}

QStandardItem* TakeProfileRow(Json::Value& element)
{
    Json::Value profile = std::move(element);
    if (IsBuiltInProfile(profile)) {
        // Indexing adds a null "authIOList" where the profile has none; the array test then ends
        // the loop at once.
        Json::Value& modules = profile["authIOList"];
        for (Json::ArrayIndex m = 0; modules.isArray() && m < modules.size(); ++m)
            GrantModule(modules[m]);
    }
    auto* item = new QStandardItem;
    // The record is a converted copy, so it has to be made after the modules are granted and
    // before the profile is moved away.
    item->setData(ToQVariant(profile), kRecordRole);
    // The tree of a site's cameras takes long to free: the caller goes on meanwhile.
    FreeOnPoolThread(std::move(profile));
    return item;
}

QList<QStandardItem*> TakeProfileRows(Json::Value& data)
{
    QList<QStandardItem*> rows;
    if (!data.isObject() || !data.isMember("ProfList"))
        return rows;
    Json::Value& list = data["ProfList"];
    if (!list.isArray())
        return rows;
    rows.reserve(static_cast<int>(list.size()));
    for (Json::Value& element : list)
        rows.append(TakeProfileRow(element));
    return rows;
}

// Gives the size of the longest section beyond kMaxPrivilegeEntries, or 0 when none is. A section
// of exactly that many entries is still within the bound.
Json::ArrayIndex LongestSectionPastBound(const Json::Value& profile)
{
    Json::ArrayIndex longest = 0;
    for (const QString& key : PrivObjListKeys()) {
        const Json::Value& section = Member(profile, key.toUtf8().constData());
        if (section.isArray() && section.size() > Json::ArrayIndex(kMaxPrivilegeEntries))
            longest = std::max(longest, section.size());
    }
    return longest;
}

EnumReplyState ApplyEnumReply(const Json::Value& data, QStandardItemModel* users, QStandardItemModel* profiles)
{
    return ApplyEnumReply(data, users, profiles, BuildUserRows(data));
}

EnumReplyState ApplyEnumReply(const Json::Value& data, QStandardItemModel* users, QStandardItemModel* profiles,
                              QList<QStandardItem*> userRows)
{
    Json::Value copy(Json::objectValue);
    // The reply is const and TakeProfileRows empties what it reads, so it gets a copy. Callers
    // that have built the profile rows already use the longest overload and save this.
    copy["ProfList"] = Member(data, "ProfList");
    return ApplyEnumReply(data, users, profiles, std::move(userRows), TakeProfileRows(copy));
}

// Takes the rows over and reads only flags, counts and sorts from data, whose two lists may
// therefore be empty by now.
EnumReplyState ApplyEnumReply(const Json::Value& data, QStandardItemModel* users, QStandardItemModel* profiles,
                              QList<QStandardItem*> userRows, QList<QStandardItem*> profileRows)
{
    EnumReplyState state;
    state.accountNumOverLimit = GetJsonBool(data, "blAccountNumOverLimit", true);
    state.domainEnabled = GetJsonBool(data, "isEnableDomain", false);
    state.domainSyncing = GetJsonBool(data, "isDomainSyncing", false);

    {
        // The old rows' accounts are freed on a pool thread, not in the window's time.
        const UserRowFreeing freeing(users->rowCount());
        // The braces end the guard right after clear(), before new rows go in, so it covers the
        // old rows alone.
        users->clear();
    }
    // The root item is fetched after clear(), which replaces it. Appending the whole list in one
    // call makes views and proxies handle one insertion, not one for each row.
    if (!userRows.isEmpty())
        users->invisibleRootItem()->appendRows(userRows);

    {
        const ModelRecordFreeing freeing(profiles);
        profiles->clear();
    }
    // The built-in profiles read in the client's language; the text table is this thread's.
    for (QStandardItem* row : profileRows) {
        QVariant record = row->data(kRecordRole);
        if (record.type() != QVariant::Map)
            continue;
        QVariantMap map = record.toMap();
        const int id = map.value(QStringLiteral("id")).toInt();
        if (id != 1 && id != 2)
            continue;
        map.insert(QStringLiteral("name"),
                   GetTextByKey(id == 1 ? QStringLiteral("tq_privilege_privilege_profile_all_obj_manager")
                                        : QStringLiteral("tq_privilege_privilege_profile_all_obj_spectator")));
        // toMap() gave a copy, so the renamed record is stored back. The row is in no model yet,
        // so no change signal goes out.
        row->setData(map, kRecordRole);
    }
    if (!profileRows.isEmpty())
        profiles->invisibleRootItem()->appendRows(profileRows);

    // Without this member every count below is 0.
    const Json::Value& category = Member(data, "catogInfo");
    for (const auto& type : CategoryCountKeys()) {
        QVector<int> counts;
        for (const QStringList& keys : type) {
            // Summed in 64 bits and clamped at the end: 2147483647 plus 1 stays 2147483647 instead
            // of turning negative.
            qint64 sum = 0;
            for (const QString& key : keys)
                sum += SafeInt(Member(category, key.toUtf8().constData()));
            counts << int(qBound<qint64>(std::numeric_limits<int>::min(), sum, std::numeric_limits<int>::max()));
        }
        state.counts << counts;
    }
    // The fallback "," has nothing after its comma, so a reply without sort information gives
    // order 1, descending.
    state.userSort = ParseSortText(QString::fromStdString(GetJsonString(category, "sortInfo", ",")), false);
    state.profileSort = ParseSortText(QString::fromStdString(GetJsonString(category, "privSortInfo", ",")), true);
    return state;
}

// The section travels as a text holding an object with a "data" array, not as nested JSON. A
// section the profile lacks, or one that is no list, is sent with an empty array;
// ParseSectionParamText reads the text back.
std::string SectionParamText(const ProfileData& profile, int section)
{
    Json::Value wrapper(Json::objectValue);
    const QString key = GetSectionListKey(section);
    const QVariant objects = profile.value(key);
    Json::Value data = profile.contains(key) ? FromQVariant(QVariant(objects.toList())) : Json::Value(Json::arrayValue);
    if (!data.isArray())
        data = Json::Value(Json::arrayValue);
    wrapper["data"] = data;
    return JsonToString(wrapper, true);
}

void AddPrivilegeSections(Json::Value& params, const ProfileData& profile)
{
    // Asks for the section list itself. Code that builds parameters on a pool thread passes in a
    // list fetched beforehand instead.
    AddPrivilegeSections(params, profile, GetPrivilegeSections());
}

void AddPrivilegeSections(Json::Value& params, const ProfileData& profile, const QList<int>& sections)
{
    for (int section : sections)
        params[GetSectionListKey(section).toStdString()] = SectionParamText(profile, section);
}

Json::Value ParseSectionParamText(const std::string& text)
{
    Json::Value parsed;
    // The object test must precede the look at "data", since indexing an array or a number by name
    // fails. An unreadable text thus gives the same empty array as an empty section.
    if (Parse(text, parsed, false) != 0 || !parsed.isObject() || !parsed["data"].isArray())
        return Json::Value(Json::arrayValue);
    return parsed["data"];
}
