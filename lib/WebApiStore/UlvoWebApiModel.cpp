/*
 * Turns a store's records into a tree of model rows. SetStore connects SigLoad to SlotLoad, which
 * drops the old rows and passes each non-null record to AddRecord from depth 0. AddRecord appends
 * a plain row, or finds or makes the group row for the record's text and recurses beneath it;
 * BuildRow fills a row by resolving each role's path and handing the value to its getter.
 * Configuration is read during a rebuild, so a change to it shows at the next load.
 */
#include "lib/WebApiStore/UlvoWebApiModel.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include <QHash>
#include <exception>
#include <unordered_map>

JsonPath JsonPath::Member(const char* name, const Json::Value& defaultValue)
{
    JsonPath path;
    Step step;
    step.name = name ? name : "";
    path.steps.push_back(step);
    path.defaultValue = defaultValue;
    return path;
}

// The result refers into data or to this path's defaultValue, so it must not outlive either.
const Json::Value& JsonPath::Resolve(const Json::Value& data) const
{
    const Json::Value* current = &data;
    for (const Step& step : steps) {
        if (step.isIndex) {
            if (current->type() != Json::arrayValue || step.index >= current->size())
                return defaultValue;
            current = &(*current)[step.index];
        } else {
            if (!current->isMember(step.name))
                return defaultValue;
            current = &(*current)[step.name];
        }
    }
    return *current;
}

namespace {
bool IsContainer(const Json::Value& value)
{
    return value.type() == Json::arrayValue || value.type() == Json::objectValue;
}

// The text a group key or string role reads; empty for containers.
QString TextOf(const Json::Value& value)
{
    if (IsContainer(value))
        return QString();
    const std::string text = value.asString();
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

const QList<UlvoWebApiModel::RoleDef>& DefaultRoles()
{
    static const QList<UlvoWebApiModel::RoleDef> roles = [] {
        const UlvoWebApiModel::GetterPtr text(new UlvoWebApiModel::JsonStrGetter);
        const UlvoWebApiModel::GetterPtr number(new UlvoWebApiModel::JsonIntGetter);
        QList<UlvoWebApiModel::RoleDef> list;
        list.append({JsonPath::Member("name", Json::Value("")), text, Qt::DisplayRole});
        list.append({JsonPath::Member("name", Json::Value("")), text, Qt::ToolTipRole});
        list.append({JsonPath::Member("id", Json::Value(0)), number, Qt::UserRole});
        return list;
    }();
    return roles;
}
} // namespace

UlvoWebApiModel::JsonValueGetter::~JsonValueGetter() = default;

QVariant UlvoWebApiModel::JsonIntGetter::Get(const Json::Value& value)
{
    // Record data comes from the server: a member with no int gives no data rather
    // than an exception out of the rebuild.
    if (IsContainer(value))
        return QVariant();
    try {
        return QVariant(value.asInt());
    } catch (const std::exception&) {
        return QVariant();
    }
}

QVariant UlvoWebApiModel::JsonStrGetter::Get(const Json::Value& value)
{
    if (IsContainer(value))
        return QVariant();
    return QVariant(TextOf(value));
}

// Per rebuild: for each visible parent, its group texts and their row numbers.
struct UlvoWebApiModel::Rebuild
{
    // Item pointers and row numbers stay valid as keys and values because a rebuild only appends
    // rows once SlotLoad has cleared the model.
    std::unordered_map<QStandardItem*, QHash<QString, int>> groups;
};

UlvoWebApiModel::UlvoWebApiModel(QObject* parent) : QStandardItemModel(parent) {}

UlvoWebApiModel::~UlvoWebApiModel() = default;

void UlvoWebApiModel::SetStore(QSharedPointer<UlvoWebApiStore> store)
{
    // Without this the previous store's loads would still rebuild the model, and setting the same
    // store again would connect it twice.
    if (m_store)
        disconnect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &UlvoWebApiModel::SlotLoad);
    m_store = store;
    if (m_store)
        connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &UlvoWebApiModel::SlotLoad);
}

// Levels follow the order of the calls: the first key groups depth 0, the second depth 1. A record
// without the member resolves to an empty text and gets no row of its own at that depth or below.
void UlvoWebApiModel::AddGroupKey(const char* member, GetterPtr getter)
{
    m_groupKeys.append({JsonPath::Member(member, Json::Value("")), getter});
}

void UlvoWebApiModel::AddRole(int depth, const char* member, const Json::Value& defaultValue, int role,
                              GetterPtr getter)
{
    if (depth < 0)
        return;
    // Depths skipped on the way get empty lists: a first call with depth 1 also creates depth 0,
    // whose rows then carry no roles instead of the default ones.
    if (m_roleDefs.size() <= depth)
        m_roleDefs.resize(depth + 1);
    m_roleDefs[depth].append({JsonPath::Member(member, defaultValue), getter, role});
}

void UlvoWebApiModel::SetRowPrototype(int depth, QSharedPointer<QStandardItem> item)
{
    if (depth < 0)
        return;
    if (m_prototypes.size() <= depth)
        m_prototypes.resize(depth + 1);
    m_prototypes[depth] = item;
}

void UlvoWebApiModel::SetMaxDepth(int maxDepth)
{
    m_maxDepth = maxDepth;
}

void UlvoWebApiModel::SlotLoad(const UlvoWebApiStore* store, const RecordPtrList& RecordList)
{
    Q_UNUSED(store)
    if (!m_store)
        return;
    // A failed load is announced with an empty list, so it leaves the model empty.
    removeRows(0, rowCount());
    Rebuild rebuild;
    for (const RecordPtr& record : RecordList) {
        if (record)
            AddRecord(rebuild, record->data, 0, invisibleRootItem());
    }
    emit SigLoadDone();
}

void UlvoWebApiModel::AddRecord(Rebuild& rebuild, const Json::Value& data, int depth, QStandardItem* parent)
{
    // With one group key, a maximum of 1 gives group rows alone; 2 adds a row per record beneath
    // them.
    if (depth >= m_maxDepth)
        return;
    const QList<RoleDef>& roles = depth < m_roleDefs.size() ? m_roleDefs.at(depth) : DefaultRoles();

    // The clone goes in once per parent, ahead of the rows built from records.
    if (depth < m_prototypes.size() && m_prototypes.at(depth) && parent->rowCount() == 0)
        parent->appendRow(m_prototypes.at(depth)->clone());

    if (depth >= m_groupKeys.size()) {
        BuildRow(data, roles, parent);
        return;
    }

    const QString text = TextOf(m_groupKeys.at(depth).path.Resolve(data));
    if (text.isEmpty())
        return;

    QHash<QString, int>& table = rebuild.groups[parent];
    QStandardItem* group = nullptr;
    auto found = table.constFind(text);
    if (found != table.constEnd()) {
        group = parent->child(found.value());
    } else {
        // The row number is read before BuildRow appends, so it is the new row's own. Texts A, B,
        // A give rows 0, 1 and 0 again; behind a prototype row they give 1, 2 and 1.
        table.insert(text, parent->rowCount());
        // The group's roles come from the first record with this text; later records leave them
        // unchanged.
        group = BuildRow(data, roles, parent);
    }
    if (group)
        AddRecord(rebuild, data, depth + 1, group);
}

QStandardItem* UlvoWebApiModel::BuildRow(const Json::Value& data, const QList<RoleDef>& roles, QStandardItem* parent)
{
    auto* item = new QStandardItem;
    for (const RoleDef& def : roles) {
        if (!def.getter)
            continue;
        // Getters of other components read server data too; one that throws leaves
        // its role empty instead of ending the rebuild.
        try {
            item->setData(def.getter->Get(def.path.Resolve(data)), def.role);
        } catch (const std::exception&) {
        }
    }
    // The item joins the model after its roles are set, so views see one insertion of a filled
    // row. The parent owns it from here.
    parent->appendRow(item);
    return item;
}
