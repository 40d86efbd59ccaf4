/*
 * Builds the JSON that a page and its server category exchange, and wires the category panel to a
 * store and to this delegate. Server ids travel as text in entries, filters and category data, so
 * sorting and lookup share one text-to-number step, and "0" is there even when the page lists no
 * other server.
 */
#include "gui/Category/UlvoServerCategoryDelegate.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"

#include <QSharedPointer>
#include <QString>
#include <QWidget>

namespace {
// A row per recording server of the site, with room to spare.
constexpr int kMaxServerRows = 1000;

// Text that is not wholly a decimal int reads as 0: "12" gives 12, while "abc" and "12abc" give 0,
// the same number as the logged-in server.
int IdOfText(const std::string& text)
{
    return QString::fromStdString(text).toInt();
}
} // namespace

UlvoWebApiStoreCallback* UlvoServerCategoryDelegate::CreateStoreCallback()
{
    return new UlvoWebApiStoreCallback(nullptr);
}

Json::Value UlvoServerCategoryDelegate::MakeFilterParam(const Json::Value& entry)
{
    Json::Value filter(Json::objectValue);
    filter["hbId"] = GetJsonString(entry, "id", "0");
    return filter;
}

Json::Value UlvoServerCategoryDelegate::GetCategorySchema()
{
    Json::Value server(Json::objectValue);
    server["type"] = "object";
    // Mirrors what ServerCategoryData builds: the "0" member is there for an empty list too, the
    // other ids vary.
    server["required"]["0"] = "int";
    server["optional"]["*"]["type"] = "int";
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    schema["required"]["server"] = server;
    return schema;
}

Json::Value UlvoServerCategoryDelegate::GetDefaultFilter()
{
    return ServerCategoryData({});
}

std::function<bool(const std::string&, const std::string&)> UlvoServerCategoryDelegate::GetEntrySortFunc()
{
    // Compared as numbers, so "9" comes before "10"; as text "10" would come first.
    return [](const std::string& a, const std::string& b) { return IdOfText(a) < IdOfText(b); };
}

int UlvoServerCategoryDelegate::FilterServerId(const Json::Value& filter)
{
    return IdOfText(GetJsonString(filter, "hbId", "0"));
}

int UlvoServerCategoryDelegate::EntryServerId(const Json::Value& entry)
{
    return IdOfText(GetJsonString(entry, "id", "0"));
}

Json::Value UlvoServerCategoryDelegate::ServerCategoryData(const std::vector<int>& servers)
{
    Json::Value data(Json::objectValue);
    data["server"]["0"] = -1;
    // Ids 3 and 12 give {"server": {"0": -1, "3": -1, "12": -1}}. A repeated id, or a 0, just
    // writes the same member again.
    for (int id : servers)
        data["server"][std::to_string(id)] = -1;
    return data;
}

void UlvoServerCategoryDelegate::SetUpServerCategory(UlvoCategory* category, QWidget* content, const QString& api,
                                                     const QString& method, int version)
{
    QSharedPointer<UlvoWebApiStore> store(new UlvoWebApiStore);
    store->SetApi(api, method, version);
    store->SetMaxRecords(kMaxServerRows);
    store->Init(store);
    category->SetStore(store);
    category->SetDelegate(this);
    category->AddContentWidget(content);
    category->SetCategoryKey(QStringLiteral("server"));
    category->SetKeyword(QStringLiteral("0"));
    category->SetFirstLevel(true);
    category->SetTreeMode(2);
    if (!GetStoreAccess()->IsCmsHost())
        category->HideSidePanel();
}
