#include "main/app/User/UserRowItem.h"

#include "lib/Json/JsonQtModel.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/app/User/UserRecords.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QString>

#include <utility>

namespace {
// In the order of the names, so that each goes in at a map's end.
const QString& ListKeyName(int key)
{
    static const QString names[] = {QStringLiteral("id"), QStringLiteral("privilege"), QStringLiteral("status"),
                                    QStringLiteral("user")};
    return names[key];
}
constexpr int kListKeyCount = 4;
constexpr const char* kListKeyMembers[kListKeyCount] = {"id", "privilege", "status", "user"};

// The innermost UserRowFreeing of this thread, if any.
thread_local UserRowFreeing* t_freeing = nullptr;

QVariantMap ListKeysOf(const QVariantMap& record)
{
    QVariantMap keys;
    for (int key = 0; key < kListKeyCount; ++key) {
        const auto found = record.constFind(ListKeyName(key));
        if (found != record.cend())
            keys.insert(keys.cend(), found.key(), found.value());
    }
    return keys;
}
} // namespace

UserRowItem::UserRowItem(Json::Value&& account)
{
    m_account.swap(account);
    // A null value counts as an object to isObject(); its record stays null.
    if (m_account.type() != Json::objectValue)
        return;
    // One look-up a member: a missing member reads as null, and a null one is left out, which
    // every reader of these members (value()) reads as it reads a missing one.
    const Json::Value& parsed = m_account;
    for (int key = 0; key < kListKeyCount; ++key) {
        const Json::Value& member = parsed[kListKeyMembers[key]];
        if (!member.isNull())
            m_listKeys.insert(m_listKeys.cend(), ListKeyName(key), ToQVariant(member));
    }
}

UserRowItem::~UserRowItem()
{
    if (t_freeing)
        t_freeing->m_held.push_back({std::move(m_account), std::move(m_record), std::move(m_listKeys)});
}

QVariant UserRowItem::data(int role) const
{
    if (role == kRecordRole) {
        Convert();
        return m_record;
    }
    if (role == kUserListKeysRole)
        return m_listKeys;
    return QStandardItem::data(role);
}

void UserRowItem::setData(const QVariant& value, int role)
{
    if (role != kRecordRole && role != kUserListKeysRole) {
        QStandardItem::setData(value, role);
        return;
    }
    // The record is the row's one source: the filtered members follow what is written.
    m_account = Json::Value();
    m_record = role == kRecordRole ? value : QVariant();
    m_converted = true;
    m_listKeys = m_record.type() == QVariant::Map ? ListKeysOf(m_record.toMap()) : QVariantMap();
    emitDataChanged();
}

QStandardItem* UserRowItem::clone() const
{
    Convert();
    auto* copy = new UserRowItem(Json::Value());
    copy->m_record = m_record;
    copy->m_converted = true;
    copy->m_listKeys = m_listKeys;
    return copy;
}

void UserRowItem::Convert() const
{
    if (m_converted)
        return;
    m_record = ToQVariant(m_account);
    m_converted = true;
    // The map holds every member now; the JSON is not read again.
    m_account = Json::Value();
}

UserRowFreeing::UserRowFreeing(int rows) : m_outer(t_freeing)
{
    m_held.reserve(static_cast<size_t>(qMax(rows, 0)));
    t_freeing = this;
}

UserRowFreeing::~UserRowFreeing()
{
    t_freeing = m_outer;
    if (!m_held.empty())
        FreeOnPoolThread(std::move(m_held));
}

ModelRecordFreeing::ModelRecordFreeing(const QAbstractItemModel* model)
{
    if (!model)
        return;
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    m_records.reserve(static_cast<size_t>(rows) * static_cast<size_t>(qMax(columns, 0)));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QVariant record = model->index(row, column).data(kRecordRole);
            if (record.isValid())
                m_records.push_back(std::move(record));
        }
    }
}

ModelRecordFreeing::~ModelRecordFreeing()
{
    if (!m_records.empty())
        FreeOnPoolThread(std::move(m_records));
}

QMap<int, QVariant> UserRowModel::itemData(const QModelIndex& index) const
{
    QMap<int, QVariant> roles = QStandardItemModel::itemData(index);
    if (dynamic_cast<const UserRowItem*>(itemFromIndex(index))) {
        const QVariant record = index.data(kRecordRole);
        if (record.isValid())
            roles.insert(kRecordRole, record);
    }
    return roles;
}

bool UserRowModel::setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles)
{
    auto* row = dynamic_cast<UserRowItem*>(itemFromIndex(index));
    if (!row || !roles.contains(kRecordRole))
        return QStandardItemModel::setItemData(index, roles);
    QMap<int, QVariant> others = roles;
    const QVariant record = others.take(kRecordRole);
    const bool ok = QStandardItemModel::setItemData(index, others);
    row->setData(record, kRecordRole);
    return ok;
}

QVariantMap GetUserListKeys(const QModelIndex& index)
{
    const QVariant keys = index.data(kUserListKeysRole);
    if (keys.type() == QVariant::Map)
        return keys.toMap();
    return GetIndexRecord(index, kRecordRole);
}
