#pragma once
#include "gui/Grid/UlvoAddDelListViewDelegate.h"

#include <QStyledItemDelegate>
#include <QTableView>

// The wallpaper picker's grid of images: four per row, each cell 146 x 170 with the
// image above its name; one cell selectable, nothing editable. GUI thread.
class ImageGridView : public QTableView
{
    Q_OBJECT
public:
    static constexpr int kColumns = 4;
    static constexpr int kRowHeight = 170;
    static constexpr int kColumnWidth = 146;

    explicit ImageGridView(QWidget* parent);
};

// Paints one grid cell: the highlight, the image within 120 x 120 and the name under it.
class ImageGridViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ImageGridViewDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Paints the picker's category rows: the icon at the left, the elided text, the
// selected or hovered background.
class ImageCategListDelegate : public UlvoAddDelListViewDelegate
{
    Q_OBJECT
public:
    explicit ImageCategListDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
