#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/IOModule/IOModuleRecord.h"

#include <QtGlobal>
#include <memory>
#include <vector>

struct ReplyReading;

// The module list of one "Enum" reply as the network thread reads it: the modules taken out
// of the reply, one list-store record and the list item's role values per module, and a
// digest per module and of the whole list, so that the page tells an unchanged reload from a
// changed one, and a changed row from the others, without comparing or converting 10,000
// modules on the GUI thread. Built once, then only read.
struct IOModuleList
{
    Json::Value modules = Json::Value(Json::arrayValue);
    RecordPtrList records;
    std::vector<IOModuleRoleValues> roles;
    std::vector<quint64> digests;
    quint64 digest = 0;
    // Every module is an object with an int or text "id", as the list store requires.
    bool readable = true;
    // The modules are those of the list the page showed when the load left: only their
    // digests were read, and records and roles stay empty, since the page keeps its rows.
    bool sameAsShown = false;
};

// The digest of each module's JSON text (into each, when given) and of the whole list.
quint64 DigestIOModules(const Json::Value& modules, std::vector<quint64>* each);

// The modules (an array) read into a list: records of the store's shape, role values, digests
// of the modules' JSON texts. A plain function of values, for either thread. When the list's
// digest is shownDigest (not 0), the list is marked sameAsShown and only its digests are read.
std::unique_ptr<IOModuleList> ReadIOModuleList(Json::Value modules, const WebApiListShape& shape,
                                               const UlvoWebApiStore* store, quint64 shownDigest = 0);

// The context object of one list load: what the reader built on the network thread, taken
// once on the GUI thread.
class IOModuleListHolder : public Destructible
{
public:
    // shownDigest: the digest of the list the page shows and would keep as the load leaves
    // (0: none), so that a reply bringing that list again builds no records.
    explicit IOModuleListHolder(quint64 shownDigest = 0) : m_shownDigest(shownDigest) {}
    quint64 ShownDigest() const { return m_shownDigest; }
    void Set(std::unique_ptr<IOModuleList> list) { m_list = std::move(list); }
    std::unique_ptr<IOModuleList> Take() { return std::move(m_list); }

private:
    const quint64 m_shownDigest;
    std::unique_ptr<IOModuleList> m_list;
};

// The reader of the page's unfiltered "Enum", on the network thread: refuses a reply past the
// site's bounds, then moves its "modules" into the load's holder, read into a list.
void ReadIOModuleListReply(ReplyReading& reading, const WebApiListShape& shape, const UlvoWebApiStore* store);
