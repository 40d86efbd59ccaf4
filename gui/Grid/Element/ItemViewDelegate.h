#pragma once
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QStyledItemDelegate>

class ItemViewElement;

// Paints each item by letting the root element paint itself in the item's rectangle, and
// routes the item's mouse and tool-tip events into the tree with positions relative to
// the item. Watches the view it is given as parent, so a Leave of the view ends every
// hover state. Owns nothing of the tree but through the root's QObject parent (set by
// the builder). Never consumes an event; GUI thread.
class ItemViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ItemViewDelegate(QObject* parent, ItemViewElement* root);

    void AddSignal(class ItemViewDelegateSignal* signal);
    ItemViewElement* GetRoot() const { return m_pRoot; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void SigUpdate(QModelIndex index);
    void SigRelayout();
    void SigScrollTo(QModelIndex index);
    void SigCursor(int cursor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<ItemViewElement> m_pRoot;
};

// Connects signals of elements in a tree to signals of its own once attached to a root.
class ItemViewDelegateSignal : public QObject
{
    Q_OBJECT
public:
    explicit ItemViewDelegateSignal(QObject* parent = nullptr) : QObject(parent) {}
    virtual void Attach(ItemViewElement* root) = 0;
};
