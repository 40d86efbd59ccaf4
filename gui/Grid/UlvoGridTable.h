#pragma once
#include "gui/Grid/UlvoTable.h"

// A table in which a plain left press selects exactly the pressed row, also inside an
// extended selection.
class UlvoMultiSelectTable : public UlvoTable
{
    Q_OBJECT
public:
    explicit UlvoMultiSelectTable(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The plain grid tables of the apps: rows 29 px, no grid, no focus, whole-row selection
// (extended when multiSelect), an unclickable header with fixed sections.
UlvoTable* CreateGridTable(QWidget* parent, bool multiSelect);
void SetupGridTable(UlvoTable* table, bool multiSelect);
