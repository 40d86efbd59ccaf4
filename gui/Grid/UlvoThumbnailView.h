#pragma once
#include "lib/Tools/UlvoAppCursor.h"

#include <QAbstractItemView>
#include <QHash>
#include <QPointer>
#include <functional>
#include <utility>

class QStandardItemModel;
class UlvoContextMenu;
class UlvoThumbnailDelegate;

// The rows of an item model as a grid of 160 x 120 thumbnails (cells 180 px high, at
// least three a line), one of which can open into a full-width panel below its line. Lays
// out, hit-tests, selects and paints itself. A click gives it the keys: the arrows, Page Up
// and Down, Home and End move its current item. GUI thread.
class UlvoThumbnailView : public QAbstractItemView
{
    Q_OBJECT
public:
    enum { CELL_HEIGHT = 180, CELL_PITCH = 192, UNUSED_WIDTH = 36 };

    explicit UlvoThumbnailView(QWidget* parent);

    void SetSourceModel(QStandardItemModel* model);
    QStandardItemModel* GetSourceModel() const { return m_pSourceModel; }
    void SetThumbnailDelegate(UlvoThumbnailDelegate* delegate);
    UlvoThumbnailDelegate* GetThumbnailDelegate() const;
    void SetKeyRole(int role) { m_nKeyRole = role; }
    void SetExpandBaseHeight(int height) { m_nBaseExpansionHeight = height; }
    void AddExpandHeight(int role, int height) { m_extraHeights.insert(role, height); }
    void SaveItemStates();
    void RestoreItemStates();
    void ConnectPlay(const char* slot, QObject* receiver);
    void AddContextMenuAction(int textId, const char* slot, QObject* receiver);
    void AddContextMenuCallback(int textId, std::function<void()> callback);
    void AddContextMenuSeparator();
    void RetranslateContextMenu();
    UlvoContextMenu* GetContextMenu() const;

    int GetColumns() const { return m_nColumns; }
    int GetCellWidth() const;
    int GetExpandedRow() const { return m_nExpandedRow; }
    int ExpansionHeight(const QModelIndex& index) const;
    // The item whose thumbnail and texts (or open panel) lie under the point; invalid in a gap.
    QModelIndex ItemHit(const QPoint& point) const;
    bool IsBelowLastItem(const QPoint& point) const;
    void CollapseAll();

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void SigSelected();

public slots:
    void SlotCursorStyle(CURSOR_TYPE CursorType);
    void SlotToggleExpList(QModelIndex index);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    void UpdateScrollRange();
    void SyncExpandedRow();
    bool IsExpandedItem(int row) const;
    // The rows whose cells may meet a viewport rectangle: a range a line wider on each side
    // than the cells that do, found from the geometry rather than row by row.
    std::pair<int, int> CandidateRows(const QRect& area) const;

    int m_nColumns = 3;
    int m_nExpandedRow = -1;
    // Set by every change of the model: only then can a row have opened that the view does
    // not know of yet.
    bool m_blExpandedStale = true;
    int m_nBaseExpansionHeight = 0;
    int m_nKeyRole = 0;
    QHash<int, int> m_extraHeights;
    QHash<int, bool> m_savedFlags;
    QStandardItemModel* m_pSourceModel = nullptr;
    QPointer<UlvoThumbnailDelegate> m_pDelegate;
    QPointer<UlvoContextMenu> m_pContextMenu;
};

// Connects the view's doubleClicked(QModelIndex) to the slot (receiver: the view's parent
// when null).
void ConnectDoubleClicked(QAbstractItemView* view, const char* slot, QObject* receiver);
