#pragma once

class QWidget;
class UlvoButtonBar;
class UlvoGroupTable;
class UlvoMenuButton;
class UlvoTickButton;

// The mode menu of the batch edit pages: a split button switching between Edit mode and
// Preview mode, with Collapse all and Expand all in its menu.
struct CardholderBatchModeBar
{
    UlvoButtonBar* bar = nullptr;
    UlvoMenuButton* menuButton = nullptr;
    UlvoTickButton* editItem = nullptr;
    UlvoTickButton* previewItem = nullptr;
    UlvoTickButton* collapseItem = nullptr;
    UlvoTickButton* expandItem = nullptr;
};

// The bar with its menu button (the caller adds its own filter control to the right first).
CardholderBatchModeBar MakeCardholderBatchModeBar(QWidget* parent, QWidget* rightMost);
// Expand all and Collapse all act on the table.
void ConnectCardholderBatchModeBar(const CardholderBatchModeBar& bar, UlvoGroupTable* table);
// Any mode but 0 is preview mode; the menu and the table follow.
void SetCardholderBatchFormMode(const CardholderBatchModeBar& bar, UlvoGroupTable* table, int mode);
