#pragma once
#include <QMap>
#include <QMargins>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QVariantList>
#include <functional>

class QEvent;
class QHelpEvent;
class QMouseEvent;
class QPainter;
class QStyleOptionViewItem;

// A node of an element tree that describes how one item of a list view looks and reacts:
// one tree serves every row, and each call names the row's model index. Elements fetch
// their data through getters on every call and keep no geometry. The root relays
// repaint, relayout, scroll and cursor requests through its signals, and holds the event
// subscriptions by which an element learns that the mouse has left it. Every element is
// owned by its parent element (QObject parent); GUI thread only.
class ItemViewElement : public QObject
{
    Q_OBJECT
public:
    using EventHandler = std::function<void(QEvent*)>;
    enum NotifyKind { NOTIFY_UPDATE = 0, NOTIFY_RELAYOUT = 1, NOTIFY_SCROLL_TO = 2, NOTIFY_CURSOR = 3 };

    explicit ItemViewElement(ItemViewElement* parent);

    virtual int GetHeight(const QModelIndex& index, int width) = 0;
    virtual void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                       const QModelIndex& index) = 0;
    // size: the element's area; pos: the pointer relative to the area's top-left corner.
    virtual void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index);
    virtual void HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index);
    virtual void MouseLeave();

    void SetParentElement(ItemViewElement* parent);
    ItemViewElement* GetParentElement() const { return m_pParentElement; }
    ItemViewElement* Root();
    void SetHoverTracking(bool on) { m_blTrackHover = on; }
    bool IsHoverTracking() const { return m_blTrackHover; }
    // Makes the root emit SigUpdate, SigRelayout, SigScrollTo or SigCursor(args[0]).
    void NotifyRoot(int kind, const QModelIndex& index, const QVariantList& args = QVariantList());

    // Subscriptions live at the root, whichever element is asked.
    void Subscribe(ItemViewElement* element, int eventType, EventHandler handler);
    void Unsubscribe(ItemViewElement* element, int eventType);
    void DispatchEvent(QEvent* event);
    int SubscriptionCount(int eventType) const;

signals:
    void SigRelayout();
    void SigUpdate(QModelIndex index);
    void SigScrollTo(QModelIndex index);
    void SigCursor(int cursor);

private:
    void StopTracking();

    bool m_blTrackHover = false;
    QMap<int, QMap<ItemViewElement*, EventHandler>> m_subscriptions;
    ItemViewElement* m_pParentElement = nullptr;
};

// Wraps one element and passes everything on to it.
class ItemViewElementDecorator : public ItemViewElement
{
    Q_OBJECT
public:
    ItemViewElementDecorator(ItemViewElement* parent, ItemViewElement* element);

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
    void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    void HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    void MouseLeave() override;
    ItemViewElement* GetElement() const { return m_pElement; }

protected:
    ItemViewElement* m_pElement;
};

// Margins around one element. A point in a margin still reaches the element, with
// coordinates outside its area.
class ItemViewElementMargins : public ItemViewElementDecorator
{
    Q_OBJECT
public:
    ItemViewElementMargins(ItemViewElement* parent, ItemViewElement* element, const QMargins& margins);

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
    void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    void HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;

private:
    QMargins m_margins;
};

// The recording-server id of the view the element's tree serves (its first widget
// ancestor), 0 when there is none.
int GetElementHbId(QObject* element);
