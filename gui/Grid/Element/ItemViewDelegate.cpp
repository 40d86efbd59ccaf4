/*
 * Links an item view to a tree of elements. Painting and item events go down to the root, while
 * its requests for update, relayout, scrolling and cursor come back as signals of the delegate.
 * Mouse events can take two ways into the tree: routed by position to the item's elements, and
 * dispatched to the subscriptions that end a hover. Once the root is gone, these calls do nothing.
 */
#include "gui/Grid/Element/ItemViewDelegate.h"

#include "gui/Grid/Element/ItemViewElement.h"
#include "gui/Grid/UlvoGridPaint.h"

#include <QHelpEvent>
#include <QMouseEvent>

ItemViewDelegate::ItemViewDelegate(QObject* parent, ItemViewElement* root) : QStyledItemDelegate(parent), m_pRoot(root)
{
    if (root) {
        connect(root, &ItemViewElement::SigUpdate, this, &ItemViewDelegate::SigUpdate);
        connect(root, &ItemViewElement::SigRelayout, this, &ItemViewDelegate::SigRelayout);
        connect(root, &ItemViewElement::SigScrollTo, this, &ItemViewDelegate::SigScrollTo);
        connect(root, &ItemViewElement::SigCursor, this, &ItemViewDelegate::SigCursor);
    }
    if (parent)
        parent->installEventFilter(this);
}

void ItemViewDelegate::AddSignal(ItemViewDelegateSignal* signal)
{
    if (!signal)
        return;
    // The delegate takes ownership here. Attach runs only in this call, so a signal added without
    // a root stays unconnected.
    signal->setParent(this);
    if (m_pRoot)
        signal->Attach(m_pRoot);
}

void ItemViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_pRoot)
        m_pRoot->Paint(painter, option, option.rect, index);
}

bool ItemViewDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || !m_pRoot)
        return false;
    // Positions become relative to the item: a pointer at 30,95 over an item at 0,80 arrives as
    // 30,15.
    if (TrackedMouseEvent(event))
        m_pRoot->MouseEvent(mouse, option.rect.size(), mouse->pos() - option.rect.topLeft(), index);
    // Routed first, so the element under the pointer re-arms its tracking before the
    // dispatch ends the hover of every other one.
    m_pRoot->DispatchEvent(event);
    return false;
}

bool ItemViewDelegate::helpEvent(QHelpEvent* event, QAbstractItemView*, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    if (event && event->type() == QEvent::ToolTip && m_pRoot)
        m_pRoot->HelpEvent(event, option.rect.size(), event->pos() - option.rect.topLeft(), index);
    return false;
}

bool ItemViewDelegate::eventFilter(QObject*, QEvent* event)
{
    // The view, not an editor, is watched: its events only feed the subscriptions.
    if (m_pRoot)
        m_pRoot->DispatchEvent(event);
    return false;
}
