#pragma once
#include "gui/Widget/UlvoGroupCustomFilter.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QVector>
#include <functional>
#include <set>

// A sort/filter proxy for flat lists of group header rows each followed by its items.
// Three independent ways hide rows: collapsed groups hide their items, hidden groups hide
// header and items, and shared row filters that every shown row must satisfy (a header
// stays when one of its items is accepted, an item when its header is). Emits
// SigFilterInvalidated after every refilter. GUI thread.
class UlvoGroupFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit UlvoGroupFilterModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* sourceModel) override;

    void ShowAllGroups();
    void HideAllGroups();
    void SetGroupsShown(const QMap<QString, bool>& shown);
    bool IsGroupShown(const QString& name) const;
    void SetGroupExpandStates(const QMap<QString, bool>& expanded);
    void AddFilter(const UlvoGroupCustomFilterPtr& filter);
    void RemoveFilter(const UlvoGroupCustomFilterPtr& filter);
    void Refilter();
    QModelIndex FindGroupRow(const QString& name) const;
    int CountItemRows(bool includeGroupRows, bool fromSource) const;
    QList<QModelIndex> CollapsedGroupItems(int proxyRow, int column) const;
    // Calls visit with each item (as a source index of that column) that the collapsed group
    // at proxyRow hides and the filters accept, until it returns false; false when it
    // stopped early. Nothing for an expanded group or an item row.
    bool VisitCollapsedGroupItems(int proxyRow, int column, const std::function<bool(const QModelIndex&)>& visit) const;
    // Whether the source row is a group header row, from the group index rather than a read
    // of the row's data.
    bool IsGroupSourceRow(int sourceRow) const;
    const QSet<QString>& GetHiddenGroups() const { return m_hiddenGroups; }
    int FilterCount() const { return int(m_filters.size()); }
    // The passes that read rows into the group index (a whole one, or the rows appended at
    // the end), for the log and the tests: one per change of the rows, never one per row.
    int IndexPasses() const { return m_nIndexPasses; }

signals:
    void SigFilterInvalidated();

public slots:
    void SlotClearAllGroup();
    void SlotSetGroupExpand(QString strGroup, bool blExpand);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Where the group rows stand and which group each row names, built once per change of
    // the rows or of a row's group roles and kept across refilters: a keystroke or a header
    // toggle refilters thousands of rows whose groups have not moved, and reading a row's
    // roles costs more than the rest of its test.
    struct GroupIndex
    {
        QHash<QString, int> firstRowByName;
        QVector<int> headerAbove;      // per source row: the nearest header row at or above, -1
        QVector<int> groupEnd;         // per header row: one past its last item
        QVector<QString> names;        // the group names the rows give, each once
        QVector<int> groupOf;          // per source row: a header's name, an item's group (in names)
        QVector<int> itemHeader;       // per item row: the first header of its group's name, -1
        QHash<QString, int> keyByName; // a name's place in names
    };
    const GroupIndex& Groups() const;
    // Reads the rows from first to the end into the index; false when rows above them
    // changed group, and only a whole pass is right.
    bool IndexRows(int first) const;
    int GroupKey(const QString& name) const;
    void RowsInserted(const QModelIndex& parent, int first, int last);
    void MarkGroupsDirty() { m_blGroupsDirty = true; }
    bool AcceptedByFilter(UlvoGroupCustomFilter* filter, int sourceRow) const;
    bool AcceptedByAll(int sourceRow) const;

    struct ByObject
    {
        bool operator()(const UlvoGroupCustomFilterPtr& a, const UlvoGroupCustomFilterPtr& b) const
        {
            return std::less<UlvoGroupCustomFilter*>()(a.data(), b.data());
        }
    };

    QSet<QString> m_hiddenGroups;
    // Ordered by object, so one filter object is held once.
    std::set<UlvoGroupCustomFilterPtr, ByObject> m_filters;
    mutable GroupIndex m_groups;
    mutable bool m_blGroupsDirty = true;
    mutable int m_nIndexPasses = 0;
};
