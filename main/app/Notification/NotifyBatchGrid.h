#pragma once
#include "main/app/Notification/Grid/NotifySettingsDelegate.h"

#include <QString>

class QStandardItemModel;
class QWidget;
class UlvoCheckBoxHeaderView;
class UlvoGroupFilterModel;
class UlvoTable;

// The delegate of the schedule batch edit's tables: tick cells and names (with the row's
// icon before the text when asked), group rows as the plain grid draws them. A tick the
// user makes, by a click on a tick cell or a double click anywhere in the row, is reported
// through SigCheckBoxClicked with the tick cell, which already holds its new value.
class NotifySettingsBatchDelegate : public NotifySettingsDelegate
{
    Q_OBJECT
public:
    NotifySettingsBatchDelegate(QTableView* view, QObject* parent, bool blIcons);

    void DrawGroupRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void SigCheckBoxClicked(const QModelIndex& Index);

private:
    UlvoCheckBoxDelegateHelper* m_pBatchCheckBox;
    bool m_blIcons;
    int m_nPressedRow = -1;
    int m_nPressedColumn = -1;
};

// The two-column grouped table (name, tick) of the batch edit's pages, with its header,
// delegate, model and group filter; everything is owned by the table.
struct NotifyBatchGrid
{
    UlvoTable* table = nullptr;
    UlvoCheckBoxHeaderView* header = nullptr;
    NotifySettingsBatchDelegate* delegate = nullptr;
    QStandardItemModel* model = nullptr;
    UlvoGroupFilterModel* proxy = nullptr;
};

// Builds the table under parent: column 0 titled `title`, column 1 the tick column with a
// header box; a click on a group row folds or unfolds it.
NotifyBatchGrid CreateNotifyBatchGrid(QWidget* parent, bool icons, const QString& title);
// The tick cell of a row of the model (column 1).
QModelIndex NotifyTickCell(const QModelIndex& anyCell);
