#pragma once
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QPointer>
#include <QSet>
#include <QTableView>
#include <QVariant>
#include <functional>

class QHelpEvent;
class QMovie;
class QFocusEvent;
class UlvoContextMenu;
class UlvoListener;
class UlvoProxyModel;
class UlvoTableDelegate;

// The table of the widget library: its own header, an optional sort/filter proxy put
// between the view and the caller's model when sorting is switched on, fixed and
// proportional column widths, hover tracking for the delegate, hyperlink cells, loading
// animations per cell, two-part cell tool tips, a filter line edit, selection saved by key,
// full-width group rows, a context menu, a floating scroll bar and fading edges.
// Rows are 29 px, the header 26 px. Widget owned by its Qt parent; GUI thread.
class UlvoTable : public QTableView
{
    Q_OBJECT
public:
    explicit UlvoTable(QWidget* parent);
    ~UlvoTable() override;

    virtual void CreateProxyModel();

    void SetItemDelegate(UlvoTableDelegate* delegate);
    UlvoTableDelegate* GetTableDelegate() const;
    void SetSortingEnabled(bool enable, int sortRole);
    bool IsSortingRequested() const { return m_blSortingRequested; }
    void SetDynamicSortFilter(bool on);
    void ResortByIndicator();
    void SetUnsortableColumns(const QSet<int>& columns);
    UlvoProxyModel* GetProxyModel() const { return m_pProxyModel; }
    void SetFilterTextBar(QObject* bar);

    void SetSelectionKey(int role, int column);
    void SaveSelection();
    void RestoreSelection();
    QList<QVariant> GetSavedSelectionKeys() const { return m_savedSelectionKeys; }
    int GetSelectedRow() const;
    int SelectedRowCount() const;
    int SelectedIndexCount() const;
    void ConnectSelected(const char* slot, QObject* receiver);
    void SetAutoUnsetCursor(bool on) { m_blAutoUnsetCursor = on; }
    void SetCellToolTipEnabled(bool on) { m_blCellToolTipEnabled = on; }
    void SetRowHeight(int height);

    // Column widths: recorded here, applied at the next resize.
    void SetColumnWidth(int column, int width);
    void SetColumnStretch(int column, int stretch);
    void SetColumnVisible(int column, bool visible);
    void SetupHeaderResize(bool interactive, const QList<int>& fixedColumns);
    void SetupHeaderResizeOne(bool interactive, int fixedColumn);
    void ApplyColumnWidths();
    const QMap<int, int>& GetColumnWidths() const { return m_columnWidths; }
    const QMap<int, int>& GetColumnStretches() const { return m_columnStretches; }

    void StartAnimate(const QModelIndex& index, int kind);
    void StopAnimate(const QModelIndex& index);
    QMovie* GetAnimationMovie(int kind) const { return m_animationMovies.value(kind); }

    void AddContextMenuAction(int textId, const char* member, QWidget* data, QObject* receiver);
    void AddContextMenuCallback(int textId, const char* member, std::function<void()> callback, QObject* receiver);
    void AddContextMenuSeparator();
    void SetContextMenuParent(QWidget* parent);
    UlvoContextMenu* GetContextMenu() const;

signals:
    void SigSelected();
    void SigHyperTextClicked(QModelIndex Index);

public slots:
    virtual void SlotFilterFocusIn(QWidget* pFocusWidget, QFocusEvent* pFocusEvent);
    virtual void SlotFilterFocusOut(QWidget* pFocusWidget, QFocusEvent* pFocusEvent);
    virtual void SlotUpdateFilter(const QString& strFilterText);
    void dataChanged(const QModelIndex& TopLeft, const QModelIndex& BottomRight,
                     const QVector<int>& Roles = QVector<int>()) override;
    void SlotResizeSections(int ResizeSection, QPoint MousePos, QMap<int, int> OriginalSectionSizeMap);
    void SlotMovieUpdated();
    void SlotRowAboutToBeRemoved(const QModelIndex& parent, int StartRow, int EndRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    bool ShowCellToolTip(QHelpEvent* event);
    void UpdateHyperlinkCursor(const QModelIndex& index, const QPoint& pos);
    void ClearHoverRow();

    UlvoProxyModel* m_pProxyModel = nullptr;

private:
    bool CanApplyColumnWidths() const;
    void NormalizeColumnSettings();
    void CaptureColumnWidths();
    void WidenCutTitles(QMap<int, int>& widths) const;
    QAbstractItemModel* AnimationModel(const QModelIndex& index) const;

    QPointer<QObject> m_pFilterTextBar;
    QPointer<UlvoListener> m_pFilterListener;
    bool m_blWidthsDirty = false;
    // Set once the user has dragged a divider: the widths are then the user's own, and a
    // title they cut stays cut.
    bool m_blUserWidths = false;
    bool m_blAutoUnsetCursor = false;
    bool m_blCellToolTipEnabled = false;
    bool m_blSortingRequested = false;
    QMap<int, int> m_columnWidths;
    QMap<int, int> m_columnStretches;
    QPointer<UlvoTableDelegate> m_pTableDelegate;
    QPointer<UlvoContextMenu> m_pContextMenu;
    QMultiMap<QMovie*, QPersistentModelIndex> m_cellAnimations;
    QMap<int, QMovie*> m_animationMovies;
    int m_nSelectionKeyRole = 0;
    int m_nSelectionKeyColumn = 0;
    QList<QVariant> m_savedSelectionKeys;
};
