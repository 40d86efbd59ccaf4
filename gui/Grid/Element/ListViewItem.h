#pragma once
#include "gui/Grid/Element/ItemViewButton.h"
#include "gui/Grid/Element/ItemViewDelegate.h"
#include "gui/Grid/Element/ItemViewText.h"

#include <QColor>
#include <QSet>

class QAbstractItemModel;
class ListViewItemExpandButton;

using PixmapGetter = std::function<QPixmap(const QModelIndex&)>;
using ColorGetter = std::function<QColor(const QModelIndex&)>;
using KeyGetter = std::function<QString(const QModelIndex&)>;

// The standard card: its row, and under it the expand area while the item is open.
class ListViewItem : public ItemViewElement
{
    Q_OBJECT
public:
    ListViewItem(ItemViewElement* parent, ItemViewElement* row);
    void SetExpandArea(ItemViewElement* area);
    ListViewItemExpandButton* GetExpandButton() const { return m_pExpandButton; }
    bool IsOpen(const QModelIndex& index) const;

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
    void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    void HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;

private:
    ListViewItemExpandButton* m_pExpandButton = nullptr;
    ItemViewElement* m_pRow;
    ItemViewElement* m_pExpandArea = nullptr;
};

// A picture scaled into its box keeping the aspect ratio, on an optional fill and border.
class ListViewItemIcon : public ItemViewElement
{
    Q_OBJECT
public:
    explicit ListViewItemIcon(ItemViewElement* parent);
    void SetIconSize(const QSize& size) { m_iconSize = size; }
    void SetPixmapGetter(PixmapGetter getter) { m_pixmapGetter = std::move(getter); }
    void SetFillColorGetter(ColorGetter getter) { m_fillColorGetter = std::move(getter); }
    void SetBorderColorGetter(ColorGetter getter) { m_borderColorGetter = std::move(getter); }

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;

private:
    QSize m_iconSize;
    PixmapGetter m_pixmapGetter;
    ColorGetter m_fillColorGetter;
    ColorGetter m_borderColorGetter;
};

// The card's background: selected, hovered or plain, with a line under it.
class ListViewItemBackground : public ItemViewElement
{
    Q_OBJECT
public:
    explicit ListViewItemBackground(ItemViewElement* parent);
    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
};

// The title, cut to a share of the width, followed by " - " and a suffix that wraps onto
// further lines.
class ListViewTitle : public ItemViewText
{
    Q_OBJECT
public:
    ListViewTitle(ItemViewElement* parent, TextGetter titleGetter, TextGetter suffixGetter, int lineHeight);
    void SetTitleSuffixGetter(TextGetter getter) { m_suffixGetter = std::move(getter); }
    void SetTitleWidthRatio(double ratio) { m_dWidthRatio = ratio; }
    QList<TextPiece> Pieces(const QModelIndex& index, const QRect& rect) const;

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
    void HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;

private:
    double m_dWidthRatio = 0.7;
    TextGetter m_suffixGetter;
};

// Opens and closes items; remembers the open ones by key, so they survive sorting and
// reloading as long as their keys stay.
class ListViewItemExpandButton : public ItemViewImageButton
{
    Q_OBJECT
public:
    ListViewItemExpandButton(ItemViewElement* parent, KeyGetter keyGetter);
    bool IsExpanded(const QModelIndex& index) const;
    void SetModel(QAbstractItemModel* model) { m_pModel = model; }
    // Forgets the keys of items that are no longer in the model.
    void RemoveStaleKeys();
    const QSet<QString>& GetExpandedKeys() const { return m_expandedKeys; }

    void OnClicked(const QModelIndex& index) override;
    QPixmap GetPixmap(const QModelIndex& index) const override;

signals:
    void SigExpand(bool blExpand, QModelIndex Index);

private:
    KeyGetter m_keyGetter;
    QPointer<QAbstractItemModel> m_pModel;
    QSet<QString> m_expandedKeys;
};

// The play button a list lays over an element while the pointer is over the item.
class ListItemPlayButton : public ItemViewImageButton
{
    Q_OBJECT
public:
    explicit ListItemPlayButton(ItemViewElement* parent);
    void OnClicked(const QModelIndex& index) override;

signals:
    void SigPlay(QModelIndex index);
};

// An element with a play button laid over it where playRect says.
class ListPlayButtonDecorator : public ItemViewElementDecorator
{
    Q_OBJECT
public:
    using PlayRect = std::function<QRect(const QModelIndex&, const QSize&)>;
    ListPlayButtonDecorator(ItemViewElement* parent, ItemViewElement* element, PlayRect playRect);
    void SetPlayVisiblePredicate(ItemViewButton::VisiblePredicate predicate);
    ListItemPlayButton* GetPlayButton() const { return m_pPlayButton; }

    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
    void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;

private:
    PlayRect m_playRect;
    ListItemPlayButton* m_pPlayButton;
};

// Collects the play buttons of a tree into one signal.
class ListItemPlaySignal : public ItemViewDelegateSignal
{
    Q_OBJECT
public:
    explicit ListItemPlaySignal(QObject* parent = nullptr) : ItemViewDelegateSignal(parent) {}
    void Attach(ItemViewElement* root) override;

signals:
    void SigPlay(QModelIndex index);
};
