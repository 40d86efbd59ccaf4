#pragma once
#include "gui/Grid/UlvoAddDelListViewDelegate.h"

#include <QAbstractItemView>

// Paints a row of the layout lists: the add/delete list's background and name in the
// row's own colour, and the layout type's icon (28 x 28) at the left.
class LayoutEditorLayoutListDelegate : public UlvoAddDelListViewDelegate
{
    Q_OBJECT
public:
    explicit LayoutEditorLayoutListDelegate(QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QRect GetTextRect(const QRect& item) const override;
    QRect GetIconRect(const QRect& item) const override;
};

// The indicator icon of a layout type (-2 a camera group, 0 a sequence), scaled path.
// variant 2 is the video-wall editor, whose type 6 has an icon of its own.
QString GetLayoutTypeIconPath(int layoutType, int variant);
