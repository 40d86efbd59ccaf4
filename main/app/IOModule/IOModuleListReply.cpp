#include "main/app/IOModule/IOModuleListReply.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/SliceReading.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/Network/ReplyReader.h"

#include <algorithm>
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

quint64 DigestOfIOModule(const Json::Value& module)
{
    return std::hash<std::string>()(JsonToString(module, true));
}

quint64 DigestOfIOModuleList(const std::vector<quint64>& each)
{
    quint64 digest = 1469598103934665603ULL;
    for (quint64 own : each)
        digest = Mix(digest, own);
    return Mix(digest, each.size());
}

quint64 DigestIOModules(const Json::Value& modules, std::vector<quint64>* each)
{
    std::vector<quint64> own;
    own.reserve(modules.size());
    for (const Json::Value& module : modules)
        own.push_back(DigestOfIOModule(module));
    const quint64 digest = DigestOfIOModuleList(own);
    if (each)
        each->insert(each->end(), own.begin(), own.end());
    return digest;
}

std::unique_ptr<IOModuleList> ReadIOModuleList(Json::Value modules, const WebApiListShape& shape,
                                               const UlvoWebApiStore* store, quint64 shownDigest)
{
    auto list = std::make_unique<IOModuleList>();
    if (!modules.isArray() || modules.isNull())
        return list;
    list->modules = std::move(modules);
    const Json::ArrayIndex count = list->modules.size();
    list->digests.resize(count);
    std::vector<char> readable(count, 1);
    // Each module is read on its own (its digest, record and role values), and a site's
    // thousands of modules with their ports take most of a second on one thread: the modules
    // are read in slices side by side, each slice writing only its own places. The digests
    // come first: a poll that brings the list shown needs nothing else.
    const Json::Value& all = list->modules;
    ReadInSlices(count, [&](size_t from, size_t to) {
        for (size_t at = from; at < to; ++at) {
            const Json::Value& module = all[Json::ArrayIndex(at)];
            list->digests[at] = DigestOfIOModule(module);
            readable[at] = HasReadableId(module, shape.idKey);
        }
    });
    list->digest = DigestOfIOModuleList(list->digests);
    list->readable = std::all_of(readable.begin(), readable.end(), [](char ok) { return ok != 0; });
    if (shownDigest != 0 && list->digest == shownDigest) {
        list->sameAsShown = true;
        return list;
    }
    std::vector<RecordPtr> records(count);
    list->roles.resize(count);
    const Json::Value blank = BlankListRecordData(shape);
    ReadInSlices(count, [&](size_t from, size_t to) {
        for (size_t at = from; at < to; ++at) {
            const Json::Value& module = all[Json::ArrayIndex(at)];
            records[at] = MakeListRecord(module, blank, shape.idKey, store);
            list->roles[at] = ReadIOModuleRoles(module);
        }
    });
    list->records.reserve(int(count));
    for (RecordPtr& record : records)
        list->records.append(std::move(record));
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
    holder->Set(ReadIOModuleList(std::move(taken), shape, store, holder->ShownDigest()));
}
