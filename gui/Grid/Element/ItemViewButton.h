#pragma once
#include "gui/Grid/Element/ItemViewElement.h"
#include "gui/Grid/Element/TextElement.h"

#include <QMap>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSize>

// A clickable area with normal (0), hover (1) and pressed (2) looks. One element serves
// every row, so it remembers the hovered and the pressed item. An optional predicate
// switches the button off for some items.
class ItemViewButton : public ItemViewElement
{
    Q_OBJECT
public:
    using VisiblePredicate = std::function<bool(const QModelIndex&)>;
    ItemViewButton(ItemViewElement* parent, const QSize& size);

    virtual void OnClicked(const QModelIndex& index) = 0;

    int GetState(const QModelIndex& index) const;
    void SetVisiblePredicate(VisiblePredicate predicate) { m_visible = std::move(predicate); }
    bool IsVisibleFor(const QModelIndex& index) const { return !m_visible || m_visible(index); }
    QSize GetSize() const { return m_size; }

    int GetHeight(const QModelIndex& index, int width) override;
    void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    void MouseLeave() override;

protected:
    QSize m_size;
    QPersistentModelIndex m_hoverIndex;
    QPersistentModelIndex m_pressedIndex;
    VisiblePredicate m_visible;
};

// A button drawn from a state image; the path's "%1" is the state name.
class ItemViewImageButton : public ItemViewButton
{
    Q_OBJECT
public:
    ItemViewImageButton(ItemViewElement* parent, const QSize& size, const QString& pathPattern,
                        const QMap<int, QString>& stateNames);

    virtual QPixmap GetPixmap(const QModelIndex& index) const;
    QString GetStateName(int state) const;

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;

protected:
    QString m_strPathPattern;
    QMap<int, QString> m_stateNames;
};

// A button that is a fixed text, centred; its size is the text's.
class ItemViewTextButton : public ItemViewButton
{
    Q_OBJECT
public:
    ItemViewTextButton(ItemViewElement* parent, TextElementPtr text);

    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;

protected:
    TextElementPtr m_text;
};
