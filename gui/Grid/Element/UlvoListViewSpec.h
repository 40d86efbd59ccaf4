#pragma once
#include "gui/Grid/Element/ListViewItem.h"
#include "gui/Grid/Element/TextElement.h"

#include <QColor>
#include <QPixmap>

class ItemViewElement;

// What a standard list card shows for a model index: its key, icon, colours and texts, and
// the label and value lines of its expand area. The apps derive one per list; the builder
// turns it into getters.
class UlvoListViewSpec
{
public:
    virtual ~UlvoListViewSpec() = default;
    virtual QString GetKey(const QModelIndex& index) = 0;
    virtual QPixmap GetIcon(const QModelIndex& index) = 0;
    virtual QColor GetIconFillColor(const QModelIndex& index);
    virtual QColor GetIconBorderColor(const QModelIndex& index);
    virtual TextElementPtr GetTitle(const QModelIndex& index) = 0;
    virtual TextElementPtr GetTitleSuffix(const QModelIndex& index);
    virtual TextElementPtr GetDescription(const QModelIndex& index);
    virtual TextElementPtr GetRightTop(const QModelIndex& index);
    virtual TextElementPtr GetRightBottom(const QModelIndex& index);
    virtual int GetExpandRowCount();
    virtual TextElementPtr GetExpandRowLabel(const QModelIndex& index, int row);
    virtual TextElementPtr GetExpandRowValue(const QModelIndex& index, int row);
    // An element placed after the expand lines; the caller owns what it gets. Null by default.
    virtual ItemViewElement* CreateExpandElement();
    // Getters bound to this object; a derived spec returns an empty one to leave a part out.
    virtual PixmapGetter MakeIconGetter();
    virtual TextGetter MakeTitleSuffixGetter();
    virtual TextGetter MakeDescriptionGetter();
    virtual TextGetter MakeRightTopGetter();
    virtual TextGetter MakeRightBottomGetter();
};
