#include "main/desktop/TaskBar/Module/DragDropManager.h"

#include "gui/Widget/UlvoDragItems.h"
#include "gui/Window/Host/UlvoDesktopHost.h"

#include <QDragEnterEvent>
#include <QMetaObject>

DragDropManager::DragDropManager(QWidget* mainWindow) : QObject(mainWindow), m_pMainWindow(mainWindow) {}

void DragDropManager::StartDragLabel(int count)
{
    auto* label = new UlvoDragLabel(m_pMainWindow);
    label->SetItemCount(count);
    SetDragItem(label);
}

void DragDropManager::SetDragItem(QWidget* item)
{
    if (m_pDragItem && m_pDragItem != item)
        DeleteDragItem();
    m_pDragItem = item;
    if (item && item->parentWidget() != m_pMainWindow)
        item->setParent(m_pMainWindow);
}

void DragDropManager::MoveDragItem(QWidget* ref, QPoint pos)
{
    auto* item = qobject_cast<UlvoDragItem*>(m_pDragItem.data());
    if (!item || !ref)
        return;
    item->MoveToCursor(m_pMainWindow ? m_pMainWindow->mapFromGlobal(ref->mapToGlobal(pos)) : pos);
    item->raise();
    item->show();
}

void DragDropManager::SetDragItemState(bool accepted)
{
    if (auto* item = qobject_cast<UlvoDragItem*>(m_pDragItem.data()))
        item->SetAccepted(accepted);
}

void DragDropManager::DeleteDragItem()
{
    if (!m_pDragItem)
        return;
    emit SigBeforeDragItemDelete();
    QWidget* item = m_pDragItem.data();
    m_pDragItem = nullptr;
    // Only a picture the main window holds is ours to delete; a drop target may have
    // taken its own back.
    if (item && item->parentWidget() == m_pMainWindow)
        QMetaObject::invokeMethod(item, &QObject::deleteLater, Qt::QueuedConnection);
}

void DragDropManager::DragEnter(QDragEnterEvent* event)
{
    if (IsExternalFileDrop(event))
        SlotSetExternDragStarted();
    if (auto* item = qobject_cast<UlvoDragItem*>(m_pDragItem.data())) {
        item->SetAccepted(false);
        item->show();
        item->raise();
    }
    event->accept();
}

void DragDropManager::DragLeave(QDragLeaveEvent* event)
{
    SlotSetExternDragEnded();
    if (m_pDragItem)
        m_pDragItem->hide();
    event->accept();
}

void DragDropManager::DragMove(QDragMoveEvent* event)
{
    auto* item = qobject_cast<UlvoDragItem*>(m_pDragItem.data());
    if (!item) {
        event->ignore();
        return;
    }
    item->MoveToCursor(event->pos());
    event->accept();
}

void DragDropManager::Drop(QDropEvent* event)
{
    SlotSetExternDragEnded();
    event->ignore();
}

void DragDropManager::SlotSetExternDragStarted()
{
    m_blExternDrag = true;
    emit SigExternDragStarted();
}

void DragDropManager::SlotSetExternDragEnded()
{
    if (!m_blExternDrag)
        return;
    m_blExternDrag = false;
    emit SigExternDragEnded();
}

DragDropManager* GetMainDragDropManager()
{
    static QPointer<DragDropManager> manager;
    QWidget* main = GetHostMainWidget();
    if (manager && manager->parent() != main)
        manager = nullptr;
    if (!manager && main)
        manager = new DragDropManager(main);
    return manager.data();
}

UlvoDragIcon* GetMainDragIcon()
{
    DragDropManager* manager = GetMainDragDropManager();
    return qobject_cast<UlvoDragIcon*>(manager ? manager->GetDragItem() : nullptr);
}
