/*
 * Forms a tree of elements that paint and take mouse events inside the items of a view. Calls run
 * down from parent to child, while notices and subscriptions climb to the root, which emits the
 * signals and holds the handlers. Hover ends by subscription: a routed mouse event arms a tracking
 * element with the pointer's position, and a later dispatched event from another position, or a
 * Leave, calls its MouseLeave.
 */
#include "gui/Grid/Element/ItemViewElement.h"

#include "lib/Tools/UlvoWidgetHbId.h"

#include <QMouseEvent>
#include <QWidget>

ItemViewElement::ItemViewElement(ItemViewElement* parent) : QObject(parent), m_pParentElement(parent) {}

// Both links must change together: m_pParentElement leads notices to the root, and the QObject
// parent decides who deletes the element.
void ItemViewElement::SetParentElement(ItemViewElement* parent)
{
    m_pParentElement = parent;
    setParent(parent);
}

ItemViewElement* ItemViewElement::Root()
{
    ItemViewElement* root = this;
    while (root->m_pParentElement)
        root = root->m_pParentElement;
    return root;
}

void ItemViewElement::NotifyRoot(int kind, const QModelIndex& index, const QVariantList& args)
{
    ItemViewElement* root = Root();
    switch (kind) {
    case NOTIFY_UPDATE:
        emit root->SigUpdate(index);
        break;
    case NOTIFY_RELAYOUT:
        emit root->SigRelayout();
        break;
    case NOTIFY_SCROLL_TO:
        emit root->SigScrollTo(index);
        break;
    case NOTIFY_CURSOR:
        emit root->SigCursor(args.value(0).toInt());
        break;
    default:
        break;
    }
}

// The entry goes to the root of the moment, so an element must join its tree before it subscribes,
// or the entry stays behind in the old map. An element has one handler per event type, and a
// second call replaces the first.
void ItemViewElement::Subscribe(ItemViewElement* element, int eventType, EventHandler handler)
{
    if (m_pParentElement) {
        m_pParentElement->Subscribe(element, eventType, std::move(handler));
        return;
    }
    m_subscriptions[eventType][element] = std::move(handler);
}

void ItemViewElement::Unsubscribe(ItemViewElement* element, int eventType)
{
    if (m_pParentElement) {
        m_pParentElement->Unsubscribe(element, eventType);
        return;
    }
    auto it = m_subscriptions.find(eventType);
    if (it == m_subscriptions.end())
        return;
    it->remove(element);
    if (it->isEmpty())
        m_subscriptions.erase(it);
}

int ItemViewElement::SubscriptionCount(int eventType) const
{
    const ItemViewElement* root = this;
    while (root->m_pParentElement)
        root = root->m_pParentElement;
    return root->m_subscriptions.value(eventType).size();
}

void ItemViewElement::DispatchEvent(QEvent* event)
{
    ItemViewElement* root = Root();
    const auto it = root->m_subscriptions.constFind(event->type());
    if (it == root->m_subscriptions.cend())
        return;
    // A copy: handlers may subscribe and unsubscribe while the dispatch runs.
    const QList<EventHandler> handlers = it->values();
    for (const EventHandler& handler : handlers)
        handler(event);
}

void ItemViewElement::MouseEvent(QMouseEvent* event, const QSize&, const QPoint&, const QModelIndex&)
{
    if (!m_blTrackHover || !event)
        return;
    const QPoint globalPos = event->globalPos();
    Subscribe(this, QEvent::Leave, [this](QEvent*) {
        MouseLeave();
        StopTracking();
    });
    // The event that arms this handler is itself dispatched afterwards, so an equal position is
    // ignored. Armed at 10,10 it stays quiet for that event; a move to 12,10 either re-arms the
    // element first, with 12,10, or meets the old position and ends the hover.
    const EventHandler moved = [this, globalPos](QEvent* e) {
        auto* mouse = dynamic_cast<QMouseEvent*>(e);
        if (!mouse || mouse->globalPos() == globalPos)
            return;
        MouseLeave();
        StopTracking();
    };
    Subscribe(this, QEvent::MouseButtonRelease, moved);
    Subscribe(this, QEvent::MouseMove, moved);
}

// Also runs inside the very handlers it removes, which live on in the copy that DispatchEvent
// walks through.
void ItemViewElement::StopTracking()
{
    for (int type : {int(QEvent::Leave), int(QEvent::MouseButtonRelease), int(QEvent::MouseMove)})
        Unsubscribe(this, type);
}

void ItemViewElement::HelpEvent(QHelpEvent*, const QSize&, const QPoint&, const QModelIndex&) {}

void ItemViewElement::MouseLeave() {}

// The wrapped element becomes a child of this one, so it is deleted with it, and its notices pass
// through here to the root.
ItemViewElementDecorator::ItemViewElementDecorator(ItemViewElement* parent, ItemViewElement* element)
    : ItemViewElement(parent), m_pElement(element)
{
    if (m_pElement)
        m_pElement->SetParentElement(this);
}

int ItemViewElementDecorator::GetHeight(const QModelIndex& index, int width)
{
    return m_pElement ? m_pElement->GetHeight(index, width) : 0;
}

void ItemViewElementDecorator::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                     const QModelIndex& index)
{
    if (m_pElement)
        m_pElement->Paint(painter, option, rect, index);
}

void ItemViewElementDecorator::MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos,
                                          const QModelIndex& index)
{
    if (m_pElement)
        m_pElement->MouseEvent(event, size, pos, index);
    ItemViewElement::MouseEvent(event, size, pos, index);
}

void ItemViewElementDecorator::HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos,
                                         const QModelIndex& index)
{
    if (m_pElement)
        m_pElement->HelpEvent(event, size, pos, index);
}

// Not passed down: a child that tracks hover has its own subscriptions and is called through them.
void ItemViewElementDecorator::MouseLeave() {}

ItemViewElementMargins::ItemViewElementMargins(ItemViewElement* parent, ItemViewElement* element,
                                               const QMargins& margins)
    : ItemViewElementDecorator(parent, element), m_margins(margins)
{
}

int ItemViewElementMargins::GetHeight(const QModelIndex& index, int width)
{
    // With side margins of 8 and margins of 4 above and below, a width of 200 leaves the child
    // 184, and a child height of 20 makes 28.
    const int inner = m_pElement ? m_pElement->GetHeight(index, width - m_margins.left() - m_margins.right()) : 0;
    return m_margins.top() + inner + m_margins.bottom();
}

void ItemViewElementMargins::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                   const QModelIndex& index)
{
    if (m_pElement)
        m_pElement->Paint(painter, option,
                          QRect(QPoint(rect.left() + m_margins.left(), rect.top() + m_margins.top()),
                                QPoint(rect.right() - m_margins.right(), rect.bottom() - m_margins.bottom())),
                          index);
}

void ItemViewElementMargins::MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos,
                                        const QModelIndex& index)
{
    // A point in the margin is passed on too, as a position outside the child: with 8 at the left
    // and 4 above, 3,2 becomes -5,-2, which lets a button there end its hover.
    if (m_pElement)
        m_pElement->MouseEvent(event, size.shrunkBy(m_margins), pos - QPoint(m_margins.left(), m_margins.top()), index);
    ItemViewElement::MouseEvent(event, size, pos, index);
}

void ItemViewElementMargins::HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos,
                                       const QModelIndex& index)
{
    if (m_pElement)
        m_pElement->HelpEvent(event, size.shrunkBy(m_margins), pos - QPoint(m_margins.left(), m_margins.top()), index);
}

// The search starts at the element itself and stops at the nearest widget; with no widget among
// the parents the result is 0.
int GetElementHbId(QObject* element)
{
    for (QObject* object = element; object; object = object->parent())
        if (auto* widget = qobject_cast<QWidget*>(object))
            return GetWidgetHbId(widget);
    return 0;
}
