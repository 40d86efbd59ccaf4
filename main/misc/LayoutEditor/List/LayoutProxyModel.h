#pragma once
#include <QSortFilterProxyModel>

// The sort proxy of the layout lists: case-insensitive, the layout with id 0 (role 256)
// always on top, layouts of one type (role 258) by name.
class LayoutProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit LayoutProxyModel(QObject* parent);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
