#pragma once
#include "gui/Widget/UlvoTreeView.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <functional>

class QHeaderView;
class QStandardItem;
class UlvoHintPanel;
class UlvoGroupTableDelegate;

// The horizontal header of the grouped tables comes from the camera batch code, which sits
// above this library and installs it at start-up: how to make one, and how to let it
// recompute its check boxes. Without hooks a plain table header is used.
struct UlvoGroupTableHeaderHooks
{
    std::function<QHeaderView*(QWidget* parent)> create;
    std::function<void(QHeaderView* header, const QModelIndex& topLeft, const QModelIndex& bottomRight)> updateChecks;
};
void SetGroupTableHeaderHooks(const UlvoGroupTableHeaderHooks& hooks);

// The proxy of the grouped tables: a group passes when one of its items passes; in
// checked-only mode an item passes only when its check cell is ticked.
class UlvoGroupProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit UlvoGroupProxyModel(QObject* parent);
    void SetShowCheckedOnly(const bool& on, const int& column);
    bool IsShowCheckedOnly() const { return m_blShowCheckedOnly; }
    int GetCheckColumn() const { return m_nCheckColumn; }

    virtual bool FilterAcceptsCheckedRow(const int& sourceRow, const QModelIndex& sourceParent) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool m_blShowCheckedOnly = false;
    int m_nCheckColumn = -1;
};

// A tree-shaped check table: top-level rows are group headers, their children the items.
// Edit mode (0) ticks items by click; preview mode (1) shows only ticked ones. Group rows
// expand and collapse on a press and keep their state across refiltering. Derived tables
// supply the source model and what a mode change does. GUI thread.
class UlvoGroupTable : public UlvoTreeView
{
    Q_OBJECT
public:
    UlvoGroupTable(QWidget* parent, int mode);

    QModelIndex AddGroupRow(const QString& title);
    // The item of a group row as AddGroupRow makes it, apart from any model: the rows built
    // under it join the model with it in one insertion.
    QStandardItem* NewGroupItem(const QString& title) const;
    void SetFilterTextBar(QObject* textBar, const QString& hintText);
    void SetSortingEnabled(bool enable, int sortRole);
    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    void SetColumnCheckIcon(int column, const QIcon& icon, const QSize& size);
    bool NoneChecked(const QModelIndex& index, int column) const;
    UlvoHintPanel* GetHintPanel() const;

    virtual QString GetIconToolTip(const QModelIndex& index) const;
    virtual QString GetTextToolTip(const QModelIndex& index) const;
    virtual QAbstractItemModel* GetSourceModel() const = 0;
    virtual void UpdateMode() = 0;
    virtual void UpdateHintPanel();
    virtual UlvoGroupProxyModel* GetProxyModel();

public slots:
    virtual void SlotCollapseAll();
    void SlotExpandAll();

protected slots:
    virtual void SlotUpdateFilter(const QString& strFitlerText);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void SaveExpandState();
    void RestoreExpandState();
    // Lets the header recompute its check boxes from the rows (through the installed hook).
    void UpdateHeaderChecks();
    // The header's box is writing its whole column right now, one cell after the other.
    bool IsHeaderTogglingAll() const;

private:
    UlvoHintPanel* HintPanel();
    QFont GroupRowFont() const;

    int m_nMode;
    UlvoGroupProxyModel* m_pProxy = nullptr;
    UlvoGroupTableDelegate* m_pDelegate;
    QHeaderView* m_pHeader;
    UlvoHintPanel* m_pHintPanel = nullptr;
    QPointer<QObject> m_pFilterTextBar;
};

// Paints every cell of the grouped table itself: background, a line under the cell, the
// expand arrow of group rows, and the icon and text placed by the alignment role; it
// records where icon and text were drawn (roles 356, 357) for the tool tips.
class UlvoGroupTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit UlvoGroupTableDelegate(QObject* parent);

    virtual void DrawBackground(QPainter* painter, const QStyleOptionViewItem& option) const;
    virtual void DrawBottomLine(QPainter* painter, QRect& rect) const;
    virtual void DrawExpandArea(QPainter* painter, const QModelIndex& index, QRect& rect) const;
    virtual void DrawExpandIcon(QPainter* painter, const QRect& rect, bool expanded) const;
    virtual void DrawContent(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                             QRect& rect) const;
    virtual void DrawIcon(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                          QRect& rect) const;
    virtual void DrawText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                          QRect& rect) const;
    virtual QSize ContentSize(const QModelIndex& index, bool* hasIcon, bool* hasText) const;
    virtual QSize TextSize(const QModelIndex& index, bool* hasText) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    QTreeView* View() const;
    bool HasIcon(const QModelIndex& index) const;
};
