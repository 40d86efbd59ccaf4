/*
 * Builds the bar with its mode menu, wires it to a group table and switches both to a given mode.
 * MakeBatchModeBar comes first, since the other two functions work through the pointers in the
 * struct it returns. ConnectBatchModeBar ties only the expand and collapse items to the table; a
 * mode reaches the table through SetBatchFormMode.
 */
#include "gui/Grid/UlvoBatchModeBar.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoGroupTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Text/TextLookup.h"

#include <QButtonGroup>

namespace {
UlvoTickButton* NewModeItem(const char* key, bool checkable, QWidget* parent)
{
    auto* item = new UlvoTickButton(parent);
    item->SetElidedText(GetTextByKey(QLatin1String(key)));
    item->setCheckable(checkable);
    return item;
}
} // namespace

UlvoBatchModeBar MakeBatchModeBar(QWidget* parent, QWidget* rightMost)
{
    UlvoBatchModeBar bar;
    bar.bar = new UlvoButtonBar(parent);
    bar.menuButton = new UlvoMenuButton(bar.bar);
    if (rightMost)
        rightMost->setParent(bar.bar);
    bar.editItem = NewModeItem("tq_common_edit_mode", true, bar.menuButton);
    bar.previewItem = NewModeItem("tq_common_preview_mode", true, bar.menuButton);
    bar.collapseItem = NewModeItem("tq_common_collapse_all", false, bar.menuButton);
    bar.expandItem = NewModeItem("tq_common_expand_all", false, bar.menuButton);
    bar.menuButton->InitMenu({bar.editItem, bar.previewItem, nullptr, bar.collapseItem, bar.expandItem});
    bar.menuButton->SetItemList({0, 1});
    bar.menuButton->SetButtonType(2);
    // Checking one of the two modes unchecks the other, so SetBatchFormMode only has to check the
    // one it wants. Collapse and expand stay outside the group because they have no check state.
    auto* group = new QButtonGroup(bar.menuButton);
    group->setExclusive(true);
    group->addButton(bar.editItem);
    group->addButton(bar.previewItem);
    bar.editItem->setChecked(true);
    bar.menuButton->SetCurrentIndex(0);
    // The right row fills from the right edge inwards.
    if (rightMost)
        bar.bar->AddRight(rightMost);
    bar.bar->AddRight(bar.menuButton);
    return bar;
}

// Call it once per bar and table: a second call would run each slot twice per click.
void ConnectBatchModeBar(const UlvoBatchModeBar& bar, UlvoGroupTable* table)
{
    QObject::connect(bar.expandItem, &QPushButton::clicked, table, &UlvoGroupTable::SlotExpandAll);
    QObject::connect(bar.collapseItem, &QPushButton::clicked, table, &UlvoGroupTable::SlotCollapseAll);
}

void SetBatchFormMode(const UlvoBatchModeBar& bar, UlvoGroupTable* table, int mode)
{
    // Folds the mode into a menu index: 0 stays 0, while 1, 2 or -1 give 1.
    const int shown = mode != 0 ? 1 : 0;
    bar.menuButton->SetCurrentIndex(shown);
    (shown ? bar.previewItem : bar.editItem)->setChecked(true);
    table->SetMode(shown);
}
