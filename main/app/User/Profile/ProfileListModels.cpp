#include "main/app/User/Profile/ProfileListModels.h"

#include "lib/Text/TextLookup.h"
#include "main/app/User/UserRecords.h"
#include "main/app/User/UserRowItem.h"
#include "main/app/User/Tables/UserListTables.h"

ProfileExpandColumnModel::ProfileExpandColumnModel(QObject* parent) : QStandardItemModel(0, 4, parent) {}

void ProfileExpandColumnModel::SetSourceModel(QAbstractItemModel* source)
{
    m_source = source;
    Refresh();
}

void ProfileExpandColumnModel::Refresh()
{
    {
        // After a reload these rows hold the last copies of the old records, which may list a
        // whole site.
        const ModelRecordFreeing freeing(this);
        removeRows(0, rowCount());
    }
    const auto& getters = ProfileColumnGetters();
    if (m_source) {
        for (int row = 0; row < m_source->rowCount(); ++row) {
            const QVariantMap record = GetRecordFromIndex(m_source->index(row, 0));
            QList<QStandardItem*> items;
            for (int column = 0; column < getters.size(); ++column) {
                const QVariant raw = getters[column](record);
                auto* item = new QStandardItem;
                item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
                item->setData(raw, kRawRole);
                const bool empty = raw.type() == QVariant::String && raw.toString().isEmpty();
                item->setData(empty ? QVariant(QStringLiteral("--")) : raw, Qt::DisplayRole);
                item->setData(record, kRecordRole);
                items << item;
            }
            appendRow(items);
        }
    }
    const auto& headers = ProfileColumnHeaderTexts();
    for (int column = 0; column < headers.size() && column < columnCount(); ++column) {
        const QString title = GetText(headers[column]);
        setHeaderData(column, Qt::Horizontal, title, Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, title, Qt::EditRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
}

ProfileProxyModel::ProfileProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setFilterKeyColumn(-1);
    setFilterRole(ProfileExpandColumnModel::kRawRole);
    sort(0, Qt::AscendingOrder);
}

void ProfileProxyModel::SetKeyword(const QString& keyword)
{
    m_keyword = keyword;
    setFilterFixedString(keyword);
}

void ProfileProxyModel::SetSortKey(int key)
{
    m_sortKey = key;
    invalidate();
}

void ProfileProxyModel::SetSortOrder(int order)
{
    m_sortOrder = order;
    sort(0, order == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool ProfileProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return ProfileRowLess(m_sortKey, GetIndexRecord(left, kRecordRole), GetIndexRecord(right, kRecordRole));
}
