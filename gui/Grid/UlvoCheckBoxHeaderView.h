#pragma once
#include "gui/Grid/UlvoHeaderView.h"

#include <QMap>
#include <QMargins>
#include <QModelIndexList>
#include <functional>

class QAbstractItemModel;

// The horizontal header of tables with check boxes in some columns. A check-box column
// shows a box and its title in its section; clicking the box sets every row of the column,
// and the box follows the rows: checked when every enabled row is, disabled when no row
// can be toggled. The state lives in the model's header data (3138-3142), so it reads the
// same through any proxy. Rows inserted or removed are weighed by themselves against the state
// the box was last worked out from, so a long table's new row costs a row, not the table.
// GUI thread.
class UlvoCheckBoxHeaderView : public UlvoHeaderView
{
    Q_OBJECT
public:
    UlvoCheckBoxHeaderView(Qt::Orientation orientation, QWidget* parent);

    static void SetCheckBoxColumn(int column, QAbstractItemModel* model, int checkRole, bool hideBox);
    void SetToggleOnBoxOnly(bool on) { m_blBoxOnly = on; }
    Q_INVOKABLE void SetCustomMargins(int Column, QMargins Margin) { m_customMargins[Column] = Margin; }
    bool IsPreviewMode() const { return m_blPreview; }
    QRect GetBoxRect() const { return m_boxRect; }
    // Switches the data-change tracking; switching it on recomputes every column.
    bool SetTrackDataChanges(bool on);
    // A click on a box writes the column's cells with their model quiet and then reports
    // them in one dataChanged per run of rows, for a table that works out what a toggle
    // implies once, after it, rather than per cell. Off by default: each cell reports its
    // own change.
    void SetQuietToggleWrites(bool on) { m_blQuietWrites = on; }
    // The rows the box states were worked out from so far (each row read counted once a read).
    qint64 GetRowsRead() const { return m_rowsRead; }

    void setModel(QAbstractItemModel* model) override;
    bool IsSectionSortable(int logicalIndex) const override;
    int SectionTitleWidth(int logicalIndex) const override;

signals:
    void SigToggled(int LogicalIndex);

public slots:
    void SlotToggleEdit(bool blEdit);
    void SlotToEditMode();
    void SlotToPreviewMode();
    void SlotToggleHeader(int logicalIndex);
    void SlotUpdateCheckStat(const QModelIndex& TopLeft, const QModelIndex& BottomRight);
    void SlotUpdateCheckStatOnRowChange(const QModelIndex& parent, int first, int last);
    void SlotUpdateCheckStatOnRowsInserted(const QModelIndex& parent, int first, int last);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool ShowsBox(int column) const;
    bool IsBoxActive(int column) const;
    // Calls visit with each row of the column (as a source index) until it returns false;
    // false when it stopped early.
    bool VisitCheckRows(int column, const std::function<bool(const QModelIndex&)>& visit) const;
    QModelIndexList CollectCheckRows(int column, bool includeDisabled) const;
    void UpdateColumns(int first, int last);
    // What a column's rows say, as its box was last worked out: whether a row is enabled,
    // every enabled row is checked and (known only while no row is enabled) every disabled one.
    struct BoxRows
    {
        bool anyEnabled = false;
        bool enabledChecked = true;
        bool disabledChecked = true;
        bool disabledKnown = true;
    };
    // The same of the rows first..last alone, and whether an enabled or a disabled one of them
    // is unchecked.
    struct RowsSay
    {
        bool anyEnabled = false;
        bool enabledUnchecked = false;
        bool disabledUnchecked = false;
    };
    RowsSay ReadRows(int column, int role, int first, int last);
    bool CanWeighRows() const;
    void ApplyBoxRows(int column, const BoxRows& rows);
    void ForgetBoxRows(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void WeighRemovedRows(const QModelIndex& parent, int first, int last);
    void UpdateAfterRemoval(const QModelIndex& parent, int first, int last);
    void WriteQuietly(const QModelIndexList& cells, bool value, int role);

    bool m_blPreview = false;
    bool m_blBoxOnly = false;
    QMap<int, QMargins> m_customMargins;
    QPoint m_lastPress;
    mutable QRect m_boxRect;
    bool m_blTracking = true;
    bool m_blQuietWrites = false;
    // While a click sets a column, the column whose box state it sets itself: only whether
    // the box is enabled is worked out for it.
    int m_nToggledColumn = -1;
    // By column, what its rows said when its box was last worked out; a column missing here
    // is worked out from all its rows at its next change.
    QMap<int, BoxRows> m_boxRows;
    // By column, what the rows about to be removed say, until they are gone.
    QMap<int, RowsSay> m_removing;
    mutable qint64 m_rowsRead = 0;
};
