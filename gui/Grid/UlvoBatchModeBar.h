#pragma once

class QWidget;
class UlvoButtonBar;
class UlvoGroupTable;
class UlvoMenuButton;
class UlvoTickButton;

// The mode menu of the batch edit pages: a split button switching between Edit mode and
// Preview mode, with Collapse all and Expand all in its menu.
struct UlvoBatchModeBar
{
    UlvoButtonBar* bar = nullptr;
    UlvoMenuButton* menuButton = nullptr;
    UlvoTickButton* editItem = nullptr;
    UlvoTickButton* previewItem = nullptr;
    UlvoTickButton* collapseItem = nullptr;
    UlvoTickButton* expandItem = nullptr;
};

// The bar with its menu button; the caller's filter control, if any, sits at its right end.
UlvoBatchModeBar MakeBatchModeBar(QWidget* parent, QWidget* rightMost);
// Expand all and Collapse all act on the table.
void ConnectBatchModeBar(const UlvoBatchModeBar& bar, UlvoGroupTable* table);
// Any mode but 0 is preview mode; the menu and the table follow.
void SetBatchFormMode(const UlvoBatchModeBar& bar, UlvoGroupTable* table, int mode);
