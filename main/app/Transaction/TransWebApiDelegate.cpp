#include "main/app/Transaction/TransWebApiDelegate.h"

#include "dupfromtq/src/jsonutils.h"

#include <cstdlib>

Json::Value TransWebApiDelegate::MakeFilterParam(const Json::Value& entry)
{
    // Only an explicit "-1" is the whole list; an entry without the member counts as status 0.
    if (entry.isNull() || GetJsonString(entry, "entry", "") == "-1")
        return Json::Value();
    const int status = std::atoi(GetJsonString(entry, "entry", "0").c_str());
    Json::Value params(Json::objectValue);
    if (status == 4) {
        Json::Value others(Json::arrayValue);
        for (int s : {5, 6, 7, 8, 9})
            others.append(s);
        params["filterStatus"] = others;
    } else {
        params["filterStatus"] = status;
    }
    return params;
}

Json::Value TransWebApiDelegate::GetCategorySchema()
{
    Json::Value counts(Json::objectValue);
    counts["type"] = "object";
    // "3" (deleted) may be left out of the reply.
    for (const char* key : {"-1", "0", "1", "2", "4"})
        counts["required"][key] = "int";
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    schema["required"]["pos_status"] = counts;
    schema["optional"]["total"] = "int";
    return schema;
}

Json::Value TransWebApiDelegate::GetDefaultFilter()
{
    Json::Value filter(Json::objectValue);
    for (const char* key : {"-1", "0", "1", "2", "3", "4"})
        filter["pos_status"][key] = 0;
    filter["pos_device"]["-1"] = 0;
    filter["total"] = 0;
    return filter;
}

std::function<bool(const std::string&, const std::string&)> TransWebApiDelegate::GetEntrySortFunc()
{
    return [](const std::string& a, const std::string& b) { return std::atoi(a.c_str()) < std::atoi(b.c_str()); };
}
