#pragma once
#include <QLayout>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class UlvoDragIcon;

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

// The drag picture while it is an app icon (null otherwise).
UlvoDragIcon* GetMainDragIcon();

// Icons that took part in a drag are only hidden and kept: the drag's event loop still
// refers to them. Afterwards each one that is hidden and out of the layout is deleted
// later and leaves the set.
template <class T>
void DeleteRetiredWidgets(QSet<T*>& retired, QLayout* layout)
{
    for (auto it = retired.begin(); it != retired.end();) {
        T* widget = *it;
        if (widget->isHidden() && layout->indexOf(widget) < 0) {
            widget->deleteLater();
            it = retired.erase(it);
        } else {
            ++it;
        }
    }
}

// A drop target that a drag has left still cleans up when the drag ends elsewhere: its
// slot runs when the drag picture goes (on), or no longer (off).
template <class T>
void ListenForDragItemDelete(T* receiver, void (T::*slot)(), bool on)
{
    DragDropManager* manager = GetMainDragDropManager();
    if (!manager)
        return;
    if (on)
        QObject::connect(manager, &DragDropManager::SigBeforeDragItemDelete, receiver, slot, Qt::UniqueConnection);
    else
        QObject::disconnect(manager, &DragDropManager::SigBeforeDragItemDelete, receiver, slot);
}
