#pragma once
#include "gui/Grid/UlvoTable.h"

// A table that never scrolls its rows: its size hint is its header plus all its rows, so a
// page can stack several and give each the height of its content.
class UlvoFitContentHeightTable : public UlvoTable
{
    Q_OBJECT
public:
    explicit UlvoFitContentHeightTable(QWidget* parent);
    QSize sizeHint() const override;
};

// The height of the widget's size hint.
int SizeHintHeight(const QWidget* widget);
