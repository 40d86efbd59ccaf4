#pragma once
#include "gui/Grid/Element/ItemViewDelegate.h"
#include "gui/Grid/Element/ListViewItem.h"

#include <QList>
#include <QSharedPointer>

class ItemViewHorizontalLayout;
class ItemViewVerticalLayout;
class UlvoListView;
class UlvoListViewSpec;

// The delegate of a standard card list: item height from the tree at the view's width;
// repaint, relayout, scroll and cursor requests go to the view.
class StandardListViewDelegate : public ItemViewDelegate
{
    Q_OBJECT
public:
    StandardListViewDelegate(UlvoListView* view, ItemViewElement* root);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPointer<UlvoListView> m_pView;
};

// Builds the element tree of a standard card (background; icon, title and description,
// right texts, expand button; expand area of label/value lines) from getters, in steps a
// derived builder can replace. A local object: fill it, CreateDelegate once, drop it.
class StandardListViewDelegateBuilder
{
public:
    struct ExpandRow
    {
        TextGetter label;
        TextGetter value;
    };

    StandardListViewDelegateBuilder();
    virtual ~StandardListViewDelegateBuilder();

    void SetSpec(const QSharedPointer<UlvoListViewSpec>& spec);
    StandardListViewDelegate* CreateDelegate(UlvoListView* view);

    KeyGetter keyGetter;
    PixmapGetter iconGetter;
    ColorGetter iconFillColorGetter;
    ColorGetter iconBorderColorGetter;
    TextGetter titleGetter;
    TextGetter titleSuffixGetter;
    TextGetter descriptionGetter;
    TextGetter rightTopGetter;
    TextGetter rightBottomGetter;
    QList<ExpandRow> expandRows;
    ItemViewElement* expandElement = nullptr;

protected:
    virtual ItemViewElement* BuildItem();
    virtual ItemViewElement* BuildRow(ItemViewElement* parent);
    virtual void BuildIcon(ItemViewHorizontalLayout* row);
    virtual void BuildLeftColumn(ItemViewHorizontalLayout* row);
    virtual ItemViewElement* BuildTitle(ItemViewVerticalLayout* column);
    virtual ItemViewElement* BuildDescription(ItemViewVerticalLayout* column);
    virtual void BuildRightColumn(ItemViewHorizontalLayout* row);
    virtual ItemViewElement* BuildRightTop(ItemViewVerticalLayout* column);
    virtual ItemViewElement* BuildRightBottom(ItemViewVerticalLayout* column);
    virtual void BuildButton(ItemViewHorizontalLayout* row);
    virtual ItemViewElement* BuildExpandArea(ItemViewElement* item);
    virtual void BuildExpandContent(ItemViewVerticalLayout* column);
    virtual ItemViewElement* CreateText(ItemViewElement* parent, const TextGetter& getter, int height, int alignment);
    // The right column (top text, stretch, bottom text) added to the row with that stretch
    // factor, or that fixed width when stretch is false; nothing when both texts are missing.
    void AddRightColumn(ItemViewHorizontalLayout* row, int value, bool stretch);
};
