/*
 * Turns the list reply's "slavehb" array into what the category panel needs: counts for its
 * entries, the rows behind a chosen entry, and the order of the entries. The functions keep no
 * state and read the reply through one bounded record count, so counts and row numbers cover the
 * same stretch of the array. Row functions return indexes into that array, and the filter
 * functions pass them on to be copied into a smaller reply of the same shape. Recording and
 * failover servers share the counting loop but have their own row and ranking rules. The rest
 * converts the sort choice to and from text and computes a page count.
 */
#include "main/app/CMS/List/CMSServerListData.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Tools/FailoverStatus.h"
#include "lib/Tools/UlvoServerStatus.h"

#include <QStringList>
#include <cstdlib>

namespace {
// The reference points into data, so data must outlive it and stay unchanged; callers keep i below
// CountServerRecords.
const Json::Value& RecordAt(const Json::Value& data, int i)
{
    return data["slavehb"][Json::ArrayIndex(i)];
}

// Sorts entries as 0, 1, 3, 18, 15, then the rest. A key without leading digits also reads as
// number 0, so the empty key is caught by hand and goes last instead of beside "0".
int StatusRank(const std::string& key)
{
    switch (LeadingKeyNumber(key)) {
    case 0:
        return key.empty() || key[0] == '-' ? 6 : 1;
    case 1:
        return 2;
    case 3:
        return 3;
    case 18:
        return 4;
    case 15:
        return 5;
    default:
        return 6;
    }
}
} // namespace

// The smaller of "total" and the array's size, never below 0, so loops up to it stay inside the
// array. With 8 records listed, a total of 5 gives 5, a total of 20 gives 8 and a total of -1
// gives 0.
int CountServerRecords(const Json::Value& data)
{
    if (!data.isObject() || !data["slavehb"].isArray())
        return 0;
    const int listed = int(data["slavehb"].size());
    const int total = GetJsonIntInRange(data, "total", listed);
    return total < 0 ? 0 : (total < listed ? total : listed);
}

namespace {
// Both lists count a failed-over server under 18 whatever its status, and status 19
// under 3. The recording-server list counts abnormal servers under 21 and leaves other
// statuses uncounted; the failover list puts both under 20.
Json::Value CountByStatus(const Json::Value& data, bool failoverList)
{
    const char* const recKeys[] = {"0", "1", "3", "15", "18", "21"};
    const char* const failoverKeys[] = {"0", "1", "3", "15", "18", "20"};
    const char* other = failoverList ? "20" : "21";
    Json::Value counts(Json::objectValue);
    const int n = CountServerRecords(data);
    counts["-1"] = n;
    // Every entry starts at 0, so one without servers is still present in the result.
    for (const char* key : failoverList ? failoverKeys : recKeys)
        counts[key] = 0;
    for (int i = 0; i < n; ++i) {
        const Json::Value& r = RecordAt(data, i);
        const int status = GetJsonIntInRange(r, "status", 0);
        const char* key = failoverList ? other : nullptr;
        // The order of the tests decides: a failed-over server with status 1 counts under 18, and
        // an abnormal one with status 1 under the other key, before the plain status is looked at.
        if (IsFailedOverStatus(GetJsonIntInRange(r, "failoverStatus", 0)))
            key = "18";
        else if (IsServerAbnormal(status, GetJsonIntInRange(r, "pkgStatus", -1), GetJsonIntInRange(r, "volStatus", -1)))
            key = other;
        else if (status == 0)
            key = "0";
        else if (status == 1)
            key = "1";
        else if (status == 3 || status == 19)
            key = "3";
        else if (status == 15)
            key = "15";
        // A null key leaves the server in the "-1" total only, so the recording-server entries may
        // add up to less than that total.
        if (key)
            counts[key] = counts[key].asInt() + 1;
    }
    return counts;
}

// Unlike StatusRank, 18 comes directly after 0 here, giving 0, 18, 1, 3, 15, then the rest, with
// the empty key last.
int FailoverStatusRank(const std::string& key)
{
    switch (LeadingKeyNumber(key)) {
    case 0:
        return key.empty() || key[0] == '-' ? 6 : 0;
    case 18:
        return 1;
    case 1:
        return 2;
    case 3:
        return 3;
    case 15:
        return 4;
    default:
        return 5;
    }
}
} // namespace

Json::Value CountServersByStatus(const Json::Value& data)
{
    return CountByStatus(data, false);
}

Json::Value CountFailoverServersByStatus(const Json::Value& data)
{
    return CountByStatus(data, true);
}

// A failed-over server is matched as 18 in place of its own status, so one with status 1 appears
// for entry 18 and not for entry 1. Entry -1 takes all rows.
QVector<int> FailoverServerRowsByStatus(const Json::Value& data, int entry)
{
    QVector<int> rows;
    const int n = CountServerRecords(data);
    for (int i = 0; i < n; ++i) {
        const Json::Value& r = RecordAt(data, i);
        const int value =
            IsFailedOverStatus(GetJsonIntInRange(r, "failoverStatus", 0)) ? 18 : GetJsonIntInRange(r, "status", 0);
        if (entry == -1 || entry == value)
            rows.append(i);
    }
    return rows;
}

Json::Value FilterFailoverServersByStatus(const Json::Value& data, int entry)
{
    return ServerRecordsAt(data, FailoverServerRowsByStatus(data, entry));
}

bool CompareFailoverStatusEntries(const std::string& a, const std::string& b)
{
    return FailoverStatusRank(a) < FailoverStatusRank(b);
}

QList<int> ProtectedServerIds(const Json::Value& recServerData, int failoverId)
{
    QList<int> ids;
    const int n = CountServerRecords(recServerData);
    const QString self = QString::number(failoverId);
    for (int i = 0; i < n; ++i) {
        const Json::Value& r = RecordAt(recServerData, i);
        const QString text = QString::fromStdString(GetJsonString(r, "failoverServer", ""));
        const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Whole parts are compared, so id 1 does not match "12,3". The text "-2" matches whichever
        // failover id is asked for, and an empty text matches none.
        if (!parts.isEmpty() && (text == QLatin1String("-2") || parts.contains(self)))
            ids.append(GetJsonIntInRange(r, "id", 0));
    }
    return ids;
}

Json::Value CountServersByModel(const Json::Value& data)
{
    Json::Value counts(Json::objectValue);
    const int n = CountServerRecords(data);
    counts["-1"] = n;
    for (int i = 0; i < n; ++i) {
        // Servers that give no model are counted together under the empty key.
        const std::string model = GetJsonString(RecordAt(data, i), "hb_model", "");
        counts[model] = (counts.isMember(model) ? counts[model].asInt() : 0) + 1;
    }
    return counts;
}

QVector<int> ServerRowsByStatus(const Json::Value& data, int entry)
{
    QVector<int> rows;
    const int n = CountServerRecords(data);
    for (int i = 0; i < n; ++i) {
        const Json::Value& r = RecordAt(data, i);
        const int value =
            IsFailedOverStatus(GetJsonIntInRange(r, "failoverStatus", 0)) ? 18 : GetJsonIntInRange(r, "status", 0);
        bool take = entry == -1 || entry == value;
        // Entry 21 replaces the equality test: it takes values outside the five listed, such as 7.
        // A failed-over server has already become 18 and stays out.
        if (entry == 21)
            take = value != 0 && value != 1 && value != 3 && value != 15 && value != 18;
        if (take)
            rows.append(i);
    }
    return rows;
}

QVector<int> ServerRowsByModel(const Json::Value& data, const std::string& model)
{
    QVector<int> rows;
    const int n = CountServerRecords(data);
    for (int i = 0; i < n; ++i)
        if (model == "-1" || GetJsonString(RecordAt(data, i), "hb_model", "") == model)
            rows.append(i);
    return rows;
}

// Copies the records in the order of rows, which must have been computed from this same data. The
// result has no "total", so CountServerRecords falls back on its array size; no rows give an empty
// array.
Json::Value ServerRecordsAt(const Json::Value& data, const QVector<int>& rows)
{
    Json::Value out(Json::objectValue);
    out["slavehb"] = Json::Value(Json::arrayValue);
    for (int i : rows)
        out["slavehb"].append(RecordAt(data, i));
    return out;
}

Json::Value FilterServersByStatus(const Json::Value& data, int entry)
{
    return ServerRecordsAt(data, ServerRowsByStatus(data, entry));
}

Json::Value FilterServersByModel(const Json::Value& data, const std::string& model)
{
    return ServerRecordsAt(data, ServerRowsByModel(data, model));
}

// Text after the digits is ignored and a key without leading digits gives 0, the same as "0", so
// callers that care must look at the key itself.
int LeadingKeyNumber(const std::string& key)
{
    return std::atoi(key.c_str());
}

// Strictly less, as sorting requires: keys of equal rank, such as "-1" and "7", come before
// neither.
bool CompareStatusEntries(const std::string& a, const std::string& b)
{
    return StatusRank(a) < StatusRank(b);
}

QString MakeServerSortInfo(int sortRole, int order)
{
    QString key = QStringLiteral("default");
    if (sortRole == CMS_ROLE_SORT_NAME)
        key = QStringLiteral("name");
    else if (sortRole == CMS_ROLE_SORT_IP)
        key = QStringLiteral("ip");
    else if (sortRole == CMS_ROLE_VERSION)
        key = QStringLiteral("version");
    return QStringLiteral("%1,%2").arg(key, order == 1 ? QStringLiteral("dec") : QStringLiteral("asc"));
}

// Reads back what MakeServerSortInfo writes: "ip,dec" gives the IP role and order 1. Without
// exactly two parts it returns false and leaves both outputs untouched. An unknown key falls back
// to creation order, while an unknown direction still returns true with order -1.
bool ParseServerSortInfo(const QString& info, int& sortRole, int& order)
{
    const QStringList parts = info.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    const QString& key = parts[0];
    sortRole = key == QLatin1String("ip")        ? CMS_ROLE_SORT_IP
               : key == QLatin1String("name")    ? CMS_ROLE_SORT_NAME
               : key == QLatin1String("version") ? CMS_ROLE_VERSION
                                                 : CMS_ROLE_CREATION_ORDER;
    order = parts[1] == QLatin1String("asc") ? 0 : parts[1] == QLatin1String("dec") ? 1 : -1;
    return true;
}

// Rounds up to pages of three: 6 gives 2, 7 gives 3. Adding the remainder's page separately avoids
// the overflow that count + 2 could cause.
int RelatedPageCount(int count)
{
    return count <= 0 ? 0 : count / 3 + (count % 3 ? 1 : 0);
}
