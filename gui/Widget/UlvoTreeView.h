#pragma once
#include <QTreeView>

// The common base of the library's tree-shaped views (grouped tables, the server folder
// tree). It adds no behaviour: it gives the application style sheet one type to address,
// so every derived view gets 28 px rows, the hover and selection blues and the branch
// arrows without a style sheet of its own.
class UlvoTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit UlvoTreeView(QWidget* parent = nullptr);
};
