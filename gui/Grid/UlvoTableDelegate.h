#pragma once
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"

#include <QPen>
#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Paints the cells of the widget library's table: selection and hover bands, a line under
// each row, centred icons, check boxes (through its helper), a picture left of elided text
// or simple HTML, hyperlink text whose size is recorded for the table's hover cursor, and
// the current frame of a loading animation. Reads the cells through any chain of sort and
// filter proxies over a QStandardItemModel. GUI thread.
class UlvoTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit UlvoTableDelegate(QObject* parent);

    // The table painted for; null is logged (and stored all the same).
    void SetTableView(QWidget* table);
    QAbstractItemView* GetTableView() const { return m_pTableView; }
    // Row of the index's innermost source model (through every proxy); emits the change.
    void SetHoverRow(const QModelIndex& index);
    // Clears the hover row (-1) and emits the change; the table and its header call it.
    void ClearHoverRow();
    int GetHoverRow() const { return m_nHoverRow; }
    void SetCheckBoxPreview(bool preview);
    UlvoCheckBoxDelegateHelper* GetCheckBoxHelper() { return &m_checkBoxHelper; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void SigHoverRowChanged(int OldRow, int NewRow);

protected:
    void DrawCellIcon(QPainter* painter, const QStyleOptionViewItem& option, const QIcon& icon) const;
    void DrawDecorationPixmap(QPainter* painter, QRect& rect, const QModelIndex& index) const;
    void DrawCellText(QPainter* painter, QRect rect, const QModelIndex& index) const;
    void DrawRichText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void DrawMovieFrame(QPainter* painter, const QRect& rect, const QVariant& movie) const;

private:
    mutable UlvoCheckBoxDelegateHelper m_checkBoxHelper;
    QPointer<QAbstractItemView> m_pTableView;
    int m_nHoverRow = -1;
    QPen m_gridPen;
};
