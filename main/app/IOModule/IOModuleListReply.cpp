#include "main/app/IOModule/IOModuleListReply.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/Network/ReplyReader.h"

#include <functional>
#include <string>

namespace {
quint64 Mix(quint64 digest, quint64 value)
{
    // FNV-1a over the 64-bit values: order matters, as the rows follow the list's order.
    return (digest ^ value) * 1099511628211ULL;
}

bool HasReadableId(const Json::Value& module, const std::string& idKey)
{
    if (!module.isObject())
        return false;
    const Json::Value& id = module[idKey];
    return id.isInt() || id.isString();
}
} // namespace

quint64 DigestIOModules(const Json::Value& modules, std::vector<quint64>* each)
{
    quint64 digest = 1469598103934665603ULL;
    const std::hash<std::string> hash;
    for (const Json::Value& module : modules) {
        const quint64 own = hash(JsonToString(module, true));
        if (each)
            each->push_back(own);
        digest = Mix(digest, own);
    }
    return Mix(digest, modules.size());
}

std::unique_ptr<IOModuleList> ReadIOModuleList(Json::Value modules, const WebApiListShape& shape,
                                               const UlvoWebApiStore* store)
{
    auto list = std::make_unique<IOModuleList>();
    if (!modules.isArray() || modules.isNull())
        return list;
    list->modules = std::move(modules);
    const Json::ArrayIndex count = list->modules.size();
    list->records.reserve(int(count));
    list->roles.reserve(count);
    list->digests.reserve(count);
    list->digest = DigestIOModules(list->modules, &list->digests);
    for (const Json::Value& module : list->modules) {
        list->readable = list->readable && HasReadableId(module, shape.idKey);
        list->records.append(MakeListRecord(module, shape, store));
        list->roles.push_back(ReadIOModuleRoles(module));
    }
    return list;
}

void ReadIOModuleListReply(ReplyReading& reading, const WebApiListShape& shape, const UlvoWebApiStore* store)
{
    RefuseOversizedIOModuleReply(reading);
    auto* holder = dynamic_cast<IOModuleListHolder*>(reading.Custom.data());
    if (!reading.Ok || !holder || !reading.Data.isObject() || !reading.Data.isMember("modules"))
        return;
    Json::Value& modules = reading.Data["modules"];
    if (modules.isNull() || !modules.isArray())
        return;
    Json::Value taken;
    taken.swap(modules);
    holder->Set(ReadIOModuleList(std::move(taken), shape, store));
}
