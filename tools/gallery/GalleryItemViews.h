#pragma once
class QWidget;

// The item views of the widget library on one page: a grouped check table, list cards and
// thumbnails with one item opened.
QWidget* BuildItemViews(QWidget* parent);
