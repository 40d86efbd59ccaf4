#include "tools/gallery/GalleryFields.h"

#include "gui/ComboBox/UlvoColorField.h"
#include "gui/ComboBox/UlvoLangComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/ConditionBar/UlvoConditionButton.h"
#include "gui/Widget/UlvoLabels.h"

#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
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

    auto* bar = new UlvoConditionBar(page);
    bar->SetResultCount(128);
    // Conditions go in once the bar has its width, as after a filter is applied.
    QTimer::singleShot(200, bar, [bar] {
        bar->AddConditionButton(Condition(QStringLiteral("Camera"), {QStringLiteral("Entrance"), QStringLiteral("Lobby")},
                                          bar));
        bar->AddConditionButton(Condition(QStringLiteral("Event"),
                                          {QStringLiteral("Motion"), QStringLiteral("Alarm input"),
                                           QStringLiteral("Tampering")},
                                          bar));
    });
    column->addWidget(bar);

    auto* fields = new QWidget(page);
    auto* form = new QGridLayout(fields);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(10);
    int row = 0;
    const auto add = [&](const QString& caption, QWidget* field, int col) {
        form->addWidget(new UlvoLabel(caption, fields), row, col * 2);
        form->addWidget(field, row, col * 2 + 1);
    };
    auto* from = new UlvoPairTimeField(fields);
    auto* to = new UlvoPairTimeField(fields);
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
    tree->AddItem(QStringLiteral("Lobby"), QVariant(), false, true);
    tree->AddItem(QStringLiteral("Entrance"), 1, true, true);
    tree->AddItem(QStringLiteral("Reception"), 2, true, true);
    tree->AddSeparator();
    tree->AddItem(QStringLiteral("Car park"), QVariant(), false, true);
    tree->AddItem(QStringLiteral("Gate (north)"), 3, true, true);
    tree->SetCurrentIndex(2, true);
    add(QStringLiteral("Camera"), tree, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    column->addWidget(fields);
    column->addStretch(1);
    // Opened once the page has its geometry, so the pop-up is placed under the box.
    QTimer::singleShot(300, tree, [tree] { tree->SlotPressed(); });
    return page;
}
