#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QWidget;

// The one floating drag picture of the main window: while shortcuts, cameras, layouts or
// map items are dragged inside the client, a UlvoDragItem follows the mouse and shows
// whether the place under it takes the drop. It also tells drop targets when files
// dragged from outside the client enter or leave the window. One per main window (its
// GetDragDropManager); GUI thread.
class DragDropManager : public QObject
{
    Q_OBJECT
public:
    explicit DragDropManager(QWidget* mainWindow);

    void StartDragLabel(int count);
    void SetDragItem(QWidget* item);
    QWidget* GetDragItem() const { return m_pDragItem.data(); }
    void MoveDragItem(QWidget* ref, QPoint pos);
    void SetDragItemState(bool accepted);
    void DeleteDragItem();
    bool IsExternDragActive() const { return m_blExternDrag; }

    // The main window's own drag events.
    void DragEnter(QDragEnterEvent* event);
    void DragLeave(QDragLeaveEvent* event);
    void DragMove(QDragMoveEvent* event);
    void Drop(QDropEvent* event);

signals:
    void SigExternDragStarted();
    void SigExternDragEnded();
    void SigBeforeDragItemDelete();

public slots:
    void SlotSetExternDragStarted();
    void SlotSetExternDragEnded();

private:
    QWidget* m_pMainWindow;
    bool m_blExternDrag = false;
    QPointer<QWidget> m_pDragItem;
};

// The main window's manager, created on first use as its child; null while there is no
// main window.
DragDropManager* GetMainDragDropManager();
