/*
 * Builds one page that shows the filter, condition and input widgets with sample values.
 * Everything that needs no geometry is set up at once, from top to bottom: filter row, condition
 * bar, then a grid of captioned fields. What depends on the final layout runs afterwards from
 * single-shot timers at 200, 300, 350 and 400 ms, so it needs a running event loop and happens in
 * that order.
 */
#include "tools/gallery/GalleryFields.h"

#include "gui/ComboBox/UlvoColorField.h"
#include "gui/ComboBox/UlvoLangComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/ConditionBar/UlvoConditionButton.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Field/UlvoFilterWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoLabels.h"

#include <QGridLayout>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Makes a named condition button with one entry per key; the parent owns it.
UlvoKeyMultiConditionButton* Condition(const QString& name, const QStringList& keys, QWidget* parent)
{
    auto* button = new UlvoKeyMultiConditionButton(parent);
    button->SetName(name);
    for (const QString& key : keys)
        button->AddKey(key);
    return button;
}
} // namespace

QWidget* BuildFieldsPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(16);

    // The list window's filter row: search box and filter button on the right, the pop-up
    // dropping down to the left of the button over the condition bar.
    auto* filterRow = new QHBoxLayout;
    filterRow->addStretch(1);
    filterRow->addWidget(new UlvoFilterTextBar(page, true, false));
    auto* filterButton = new UlvoFilterButton(page);
    filterButton->setText(QStringLiteral("Filter"));
    filterRow->addWidget(filterButton);
    column->addLayout(filterRow);
    // A child of the page but in none of its layouts, so it takes no room in the column and can
    // lie over the other widgets.
    auto* filter = new UlvoFilterWidget(page, false);
    auto* keyword = new UlvoLineEdit(nullptr);
    keyword->setText(QStringLiteral("door"));
    filter->AddFilterItem(0, 3449, keyword, false, 0);
    auto* start = new UlvoDateTimeField(nullptr, false);
    auto* end = new UlvoDateTimeField(nullptr, false);
    filter->AddFilterItem(0, 1724, start, true, 0);
    filter->AddFilterItem(0, 1724, end, true, 0);
    // Gets the date and time halves of the same two fields, the start first in both calls, so both
    // fields must exist by now.
    auto* restrict = new UlvoDateRestrict(filter);
    restrict->SetDateFields(start->GetDateField(), end->GetDateField());
    restrict->SetTimeFields(start->GetTimeField(), end->GetTimeField());
    auto* cameras = new FilterCamList(nullptr, FilterCamList::ModeCamera);
    // The number of each camera is the row count of the source model plus one, so it follows the
    // order of this list.
    for (const char* name : {"Entrance", "Lobby", "Car park", "Gate (north)", "Reception"})
        cameras->AddCamera(cameras->GetSourceModel()->rowCount() + 1, 0, QString::fromLatin1(name));
    cameras->Commit();
    cameras->setMinimumHeight(180);
    filter->AddFilterItem(1, 3377, cameras, true, 1);
    // The check box is looked up by its field, so this has to come after the AddFilterItem call
    // for the cameras.
    filter->GetItemCheckBox(cameras)->setChecked(true);
    filter->SetFilterButton(filterButton);

    auto* bar = new UlvoConditionBar(page);
    bar->SetResultCount(128);
    // Conditions go in once the bar has its width, as after a filter is applied.
    QTimer::singleShot(200, bar, [bar] {
        bar->AddConditionButton(
            Condition(QStringLiteral("Camera"), {QStringLiteral("Entrance"), QStringLiteral("Lobby")}, bar));
        bar->AddConditionButton(
            Condition(QStringLiteral("Event"),
                      {QStringLiteral("Motion"), QStringLiteral("Alarm input"), QStringLiteral("Tampering")}, bar));
    });
    column->addWidget(bar);

    auto* fields = new QWidget(page);
    auto* form = new QGridLayout(fields);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(10);
    int row = 0;
    // Each field takes two grid columns, caption and widget: col 0 fills columns 0 and 1, col 1
    // fills columns 2 and 3. The row is captured by reference, so each ++row below moves the next
    // fields down.
    const auto add = [&](const QString& caption, QWidget* field, int col) {
        form->addWidget(new UlvoLabel(caption, fields), row, col * 2);
        form->addWidget(field, row, col * 2 + 1);
    };
    auto* from = new UlvoPairTimeField(fields);
    auto* to = new UlvoPairTimeField(fields);
    // The start time is chosen before the two fields are paired and the end time after it, so
    // 18:00 is set on a field that already belongs to the pair.
    from->SetCurrentByText(QStringLiteral("08:00"), 0);
    UlvoPairTimeField::MakeTimePair(from, to);
    to->SetCurrentByText(QStringLiteral("18:00"), 0);
    add(QStringLiteral("From"), from, 0);
    add(QStringLiteral("To"), to, 1);
    ++row;
    auto* modes = new UlvoMultiSelectField(fields);
    modes->AddSelectAll(3374, 3374);
    modes->AddSeparator();
    modes->AddOption(1, QStringLiteral("Continuous"), QStringLiteral("Continuous"));
    modes->AddOption(2, QStringLiteral("Motion"), QStringLiteral("Motion"));
    modes->AddOption(4, QStringLiteral("Alarm"), QStringLiteral("Alarm"));
    modes->EndAddOptions();
    // The value lists option numbers, not positions: "1,4" stands for Continuous and Alarm and
    // leaves out Motion, which is 2. The options must have been added before.
    modes->SetValue(QStringLiteral("1,4"));
    add(QStringLiteral("Recording mode"), modes, 0);
    auto* colour = new UlvoColorField(fields);
    colour->SetColor(QStringLiteral("#0079BC"));
    add(QStringLiteral("Text colour"), colour, 1);
    ++row;
    auto* language = new UlvoLangComboBox(fields, true);
    add(QStringLiteral("Language"), language, 0);
    auto* tree = new UlvoTreeComboBox(fields, page);
    tree->SetTreeStyle(true, true);
    tree->SetFixedWidth(220);
    // The two area rows carry an empty value, while the cameras below them carry the numbers 1 to
    // 3.
    tree->AddItem(QStringLiteral("Lobby"), QVariant(), false, true);
    tree->AddItem(QStringLiteral("Entrance"), 1, true, true);
    tree->AddItem(QStringLiteral("Reception"), 2, true, true);
    tree->AddSeparator();
    tree->AddItem(QStringLiteral("Car park"), QVariant(), false, true);
    tree->AddItem(QStringLiteral("Gate (north)"), 3, true, true);
    // Reception is both row 2, counted from zero, and the item with the value 2.
    tree->SetCurrentIndex(2, true);
    add(QStringLiteral("Camera"), tree, 1);
    ++row;
    auto* date = new UlvoDateField(fields, true);
    add(QStringLiteral("Date"), date, 0);
    // Columns 1 and 3 hold the fields and share the spare width; the caption columns keep their
    // own size.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    column->addWidget(fields);
    // Takes up the height left over, so the content stays together at the top.
    column->addStretch(1);
    // Opened once the page has its geometry, so the pop-up is placed under the box.
    QTimer::singleShot(300, tree, [tree] { tree->SlotPressed(); });
    QTimer::singleShot(350, date, [date] { date->setChecked(true); });
    // Comes last, when the bar already holds the two conditions added at 200 ms. The bar is
    // updated after SlotApply so that it reflects the applied filter, and the second ShowFilter
    // brings the filter up again for the page's final state. Filter and bar are both children of
    // the page, so neither outlives it.
    QTimer::singleShot(400, filter, [filter, bar] {
        filter->ShowFilter();
        filter->SlotApply();
        filter->UpdateConditionBar(bar);
        filter->ShowFilter();
    });
    return page;
}
