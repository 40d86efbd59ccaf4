#pragma once
#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"

#include <QTimer>

class UlvoAddDelListView;

// The display of a sequence layout: with preview off the list "Rotation Sequence" of its
// layouts (filled by dragging layouts from the form's layout list, reordered by dragging
// rows, emptied by dragging rows out); with preview on the current layout of the sequence
// as a preview grid, the next one every interval. Row data: the cell's location (256) and
// the referenced layout's id (257). GUI thread.
class SequenceLayoutDisplayWidget : public LayoutDisplayWidget
{
    Q_OBJECT
public:
    SequenceLayoutDisplayWidget(QWidget* parent, LayoutEditForm* form, LayoutEditStatusInfo* status);

    void SetDragScopeId(const QByteArray& id);
    void SetLayoutByType() override {}
    void UpdateLayoutAndText() override;
    void LoadPreviewImages() override;

    // The locations of the sequence's rows, top to bottom.
    QList<int> GetRowLocations() const;
    int RowLocationAt(const QPoint& pos) const;
    void DropFromSelf(QDropEvent* event);
    // Removes the dragged rows after a drag that moved them onto another target.
    void FinishRowDrag(Qt::DropAction result, bool ontoThisDisplay);
    void RemoveDraggedRows();

    UlvoAddDelListView* GetList() const { return m_pList; }
    QWidget* GetListPage() const { return m_pListPage; }
    LayoutDisplayBaseWidget* GetPreviewGrid() const { return m_pPreviewGrid; }
    LayoutEditSenseAreaWidget* GetOverlay() const { return m_pOverlay; }
    LayoutEditStatusInfo* GetPreviewStatus() const { return m_pPreviewStatus; }
    int GetRotationPosition() const { return m_nRotationPos; }
    QTimer* GetRotationTimer() { return &m_rotationTimer; }
    int GetDragSourceLocation() const { return m_nDragSrcLocation; }
    void SetDragSourceLocation(int location) { m_nDragSrcLocation = location; }

public slots:
    void SlotPress();
    void SlotDragLayout();
    void SlotDropFromSrcList(QDropEvent* pEvent);
    void SlotChangePreviewLayout();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<int> SelectedLocations() const;
    void CloseGaps(const QList<int>& removed);

    LayoutEditForm* m_pForm;
    QPointer<LayoutEditStatusInfo> m_pStatus;
    LayoutDisplayBaseWidget* m_pPreviewGrid;
    QWidget* m_pListPage;
    UlvoAddDelListView* m_pList;
    int m_nDragSrcLocation = -1;
    QByteArray m_dragScopeId;
    int m_nRotationPos = 0;
    QTimer m_rotationTimer;
    LayoutEditSenseAreaWidget* m_pOverlay;
    LayoutEditStatusInfo* m_pPreviewStatus = nullptr;
};
