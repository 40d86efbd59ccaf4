#pragma once

#include <QSortFilterProxyModel>

// Shows one window [start, start + count) of the top-level rows (mode 2) or columns
// (mode 1) of a flat source model, so a view can page through a long list locally.
// Children are never limited; any other mode limits nothing.
class UlvoItemLimitProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    enum Mode {
        LimitColumns = 1,
        LimitRows = 2,
    };

    UlvoItemLimitProxyModel(int mode, QObject* parent = nullptr);

    void SetStart(int start);
    void SetCount(int count);
    int GetStart() const { return m_iStart; }
    int GetCount() const { return m_iCount; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

private:
    bool InWindow(int position) const;

    int m_iMode;
    int m_iStart = 0;
    int m_iCount = 0;
};
