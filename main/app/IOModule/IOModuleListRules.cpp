/*
 * Filters, counts and orders module records without keeping any state. IOModuleRowsMatching turns
 * a keyword into positions, CountIOModuleCategories counts the modules at those positions, and
 * IOModuleRowsOfEntry narrows them to one entry. The positions mean something only with the array
 * they were made from, so the same unchanged array has to be passed at each step.
 */
#include "main/app/IOModule/IOModuleListRules.h"

#include "dupfromtq/src/jsonutils.h"
#include "main/app/IOModule/IOModuleRecord.h"

#include <QStringList>

const char* const kIOModuleStatusKey = "iomodule_status";
const char* const kIOModuleBrandKey = "iomodule_brand";

namespace {
const char* const kStatusEntries[] = {"-1", "1", "3", "7", "12"};

QString RecordText(const Json::Value& record, const char* name)
{
    return QString::fromStdString(GetJsonString(record, name, ""));
}

std::string StatusEntryOf(const Json::Value& record)
{
    // A record without a usable "status" counts as disconnected. Counting and selecting both go
    // through this function, so an entry's count agrees with the rows it shows.
    return std::to_string(IOModuleStatusCategory(GetJsonIntInRange(record, "status", IOM_STATUS_DISCONNECTED)));
}

int StatusRank(const std::string& entry)
{
    if (entry == "1")
        return 0;
    if (entry == "3")
        return 1;
    if (entry == "7")
        return 2;
    // "-1" and "12" share this rank, and the sort function then compares them as text: the full
    // order is "1", "3", "7", "-1", "12".
    return 3;
}
} // namespace

bool IOModuleMatchesKeyword(const Json::Value& record, const QString& keyword, const IOModuleServerNameFn& serverName)
{
    if (keyword.isEmpty())
        return true;
    const QString host = RecordText(record, "hostname");
    QStringList texts{host, RecordText(record, "name"), RecordText(record, "model"), RecordText(record, "vendor")};
    // An empty function is allowed; the server's name is then left out of the search.
    if (serverName)
        texts << serverName(GetJsonIntInRange(record, "owner_hb_id", 0));
    if (host == QLatin1String("0.0.0.0"))
        texts << QStringLiteral("unknown");
    for (const QString& text : texts)
        if (text.contains(keyword, Qt::CaseInsensitive))
            return true;
    return false;
}

QVector<int> IOModuleRowsMatching(const Json::Value& modules, const QString& keyword,
                                  const IOModuleServerNameFn& serverName)
{
    QVector<int> rows;
    if (!modules.isArray())
        return rows;
    rows.reserve(int(modules.size()));
    for (Json::ArrayIndex i = 0; i < modules.size(); ++i)
        if (IOModuleMatchesKeyword(modules[i], keyword, serverName))
            rows.append(int(i));
    return rows;
}

Json::Value IOModuleDefaultCounts()
{
    Json::Value counts(Json::objectValue);
    counts["total"] = 0;
    for (const char* entry : kStatusEntries)
        counts[kIOModuleStatusKey][entry] = 0;
    counts[kIOModuleBrandKey]["-1"] = 0;
    return counts;
}

Json::Value CountIOModuleCategories(const Json::Value& modules, const QVector<int>& rows)
{
    Json::Value counts = IOModuleDefaultCounts();
    if (!modules.isArray())
        return counts;
    const int total = rows.size();
    counts["total"] = total;
    // The "-1" entries are set once from the number of rows, and the loop adds to the specific
    // entries. Three modules of brands A, A and B give total 3, "-1" 3, A 2 and B 1.
    counts[kIOModuleStatusKey]["-1"] = total;
    counts[kIOModuleBrandKey]["-1"] = total;
    for (int row : rows) {
        const Json::Value& record = modules[Json::ArrayIndex(row)];
        Json::Value& status = counts[kIOModuleStatusKey][StatusEntryOf(record)];
        status = status.asInt() + 1;
        // A brand's entry comes into being at its first module, where the value is still null. A
        // record without "vendor" is counted under "".
        Json::Value& brand = counts[kIOModuleBrandKey][GetJsonString(record, "vendor", "")];
        brand = brand.isNull() ? 1 : brand.asInt() + 1;
    }
    return counts;
}

Json::Value IOModuleCategorySchema()
{
    Json::Value status(Json::objectValue);
    status["type"] = "object";
    for (const char* entry : kStatusEntries)
        status["required"][entry] = "int";
    Json::Value brand(Json::objectValue);
    brand["type"] = "object";
    brand["required"]["-1"] = "int";
    // Brand names are known only from the data, so any further key is allowed as long as its value
    // is an int.
    brand["optional"]["*"] = "int";
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    schema["required"]["total"] = "int";
    schema["required"][kIOModuleStatusKey] = status;
    schema["required"][kIOModuleBrandKey] = brand;
    return schema;
}

bool IsIOModuleInEntry(const Json::Value& record, const std::string& category, const std::string& entry)
{
    if (entry == "-1")
        return true;
    // Any category other than the brand one is treated as the status category.
    if (category == kIOModuleBrandKey)
        return GetJsonString(record, "vendor", "") == entry;
    return StatusEntryOf(record) == entry;
}

QVector<int> IOModuleRowsOfEntry(const Json::Value& modules, const QVector<int>& rows, const std::string& category,
                                 const std::string& entry)
{
    if (entry == "-1")
        return rows;
    QVector<int> kept;
    for (int row : rows)
        if (IsIOModuleInEntry(modules[Json::ArrayIndex(row)], category, entry))
            kept.append(row);
    return kept;
}

std::function<bool(const std::string&, const std::string&)> IOModuleEntrySortFunc(const std::string& category)
{
    if (category == kIOModuleBrandKey) {
        return [](const std::string& a, const std::string& b) {
            const bool aLast = a == "unrecognized";
            const bool bLast = b == "unrecognized";
            // When just one of the two is "unrecognized", a goes first exactly if b is that one.
            // Two equal names fall through to a < b, which is false, as a strict order for sorting
            // requires.
            if (aLast != bLast)
                return bLast;
            return a < b;
        };
    }
    return [](const std::string& a, const std::string& b) {
        const int ra = StatusRank(a);
        const int rb = StatusRank(b);
        return ra != rb ? ra < rb : a < b;
    };
}
