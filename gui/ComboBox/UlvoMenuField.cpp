/*
 * Turns a set of checkable menu buttons into one field with a summary text. Buttons are found by
 * id in a map, a separate list keeps the order in which they were added, and hidden ids are left
 * out of the selection. Changes to the options lead to UpdateText, which rebuilds the summary and
 * emits SigSelectionChanged when it differs from the last one. The field's checked state and the
 * menu's visibility drive each other.
 */
#include "gui/ComboBox/UlvoMenuField.h"

#include "gui/Menu/UlvoContextMenu.h"
#include "lib/Text/TextLookup.h"

#include <QSignalBlocker>
#include <QStringList>
#include <memory>
#include <vector>

UlvoMenuField::UlvoMenuField(QWidget* parent) : UlvoTriggerButton(parent)
{
    setCheckable(true);
    m_pMenu = new UlvoContextMenu(this);
    m_pAllEntry = new UlvoAction(m_pMenu->GetItemsWidget(), ::GetText(3374), true, static_cast<QWidget*>(nullptr));
    m_pNoneEntry = new UlvoAction(m_pMenu->GetItemsWidget(), ::GetText(3433), true, static_cast<QWidget*>(nullptr));
    m_pMenu->AddWidget(m_pAllEntry);
    m_pMenu->AddWidget(m_pNoneEntry);
    m_pMenu->AddSeparator();
    connect(m_pAllEntry, &QAbstractButton::clicked, this, [this] { SetAllChecked(true); });
    connect(m_pNoneEntry, &QAbstractButton::clicked, this, [this] { SetAllChecked(false); });
    connect(this, &QAbstractButton::toggled, this, &UlvoMenuField::ShowMenu);
    // Closes the circle with the line above. It does not run on endlessly, because setChecked
    // emits toggled only on a real change.
    connect(m_pMenu, &UlvoContextMenu::SigVisible, this, &QAbstractButton::setChecked);
    UpdateText();
}

// Ids must be unique. An id inside the mask should be a single bit: 3 would count as chosen for
// mask 1, since 3 & 1 is not 0.
void UlvoMenuField::AddOption(int id, QAbstractButton* button, bool outsideMask)
{
    if (!button)
        return;
    button->setCheckable(true);
    button->setChecked(true);
    if (auto* action = qobject_cast<UlvoAction*>(button))
        action->SetCheckable(true);
    // Connected after the initial check, so adding an option does not run OnOptionToggled.
    connect(button, &QAbstractButton::toggled, this, &UlvoMenuField::OnOptionToggled);
    m_pMenu->AddWidget(button);
    m_optionsById.insert(id, button);
    m_optionIds.append(id);
    if (outsideMask && !m_idsOutsideMask.contains(id))
        m_idsOutsideMask.append(id);
    UpdateText();
}

void UlvoMenuField::RemoveOption(int id)
{
    QAbstractButton* button = m_optionsById.value(id);
    if (!button)
        return;
    m_pMenu->RemoveWidget(button);
    m_optionsById.remove(id);
    m_optionIds.removeAll(id);
    m_idsOutsideMask.removeAll(id);
    m_hiddenIds.remove(id);
    UpdateText();
}

void UlvoMenuField::SetOptionVisible(int id, bool visible)
{
    if (QAbstractButton* button = m_optionsById.value(id)) {
        button->setVisible(visible);
        // Tracked separately because isVisible() on a button is also false while the menu is
        // closed.
        if (visible)
            m_hiddenIds.remove(id);
        else
            m_hiddenIds.insert(id);
        UpdateText();
    }
}

void UlvoMenuField::SetSelection(int mask, QList<int> ids)
{
    if (m_blKeepSelection && mask == 0 && ids.isEmpty())
        return;
    QList<int> chosen;
    for (auto it = m_optionsById.cbegin(); it != m_optionsById.cend(); ++it) {
        const int id = it.key();
        // Mask 5 picks the options 1 and 4 but not 2; ids outside the mask are looked up in the
        // list instead.
        if (m_idsOutsideMask.contains(id) ? ids.contains(id) : (id & mask) != 0)
            chosen.append(id);
    }
    ApplySelection(chosen);
}

void UlvoMenuField::ApplySelection(QList<int> ids)
{
    if (m_blKeepSelection && ids.isEmpty())
        return;
    {
        // Silences the buttons until the whole choice is set. Otherwise, with keep-selection,
        // going from option 1 to option 4 would uncheck 1 first, leave nothing checked and make
        // OnOptionToggled check everything. The block ends before UpdateText, which then reports
        // the change once.
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QAbstractButton* button : qAsConst(m_optionsById))
            blockers.emplace_back(new QSignalBlocker(button));
        for (auto it = m_optionsById.cbegin(); it != m_optionsById.cend(); ++it)
            it.value()->setChecked(ids.contains(it.key()));
    }
    UpdateText();
}

void UlvoMenuField::EnsureSelection()
{
    if (!m_blKeepSelection || AnyVisibleChecked())
        return;
    for (auto it = m_optionsById.cbegin(); it != m_optionsById.cend(); ++it)
        if (!m_hiddenIds.contains(it.key()))
            it.value()->setChecked(true);
}

QList<int> UlvoMenuField::GetSelectedIds() const
{
    // The map is walked by key, so the ids come out in ascending order, not in the order added.
    QList<int> ids;
    for (auto it = m_optionsById.cbegin(); it != m_optionsById.cend(); ++it)
        if (!m_hiddenIds.contains(it.key()) && it.value()->isChecked())
            ids.append(it.key());
    return ids;
}

int UlvoMenuField::GetSelectedMask() const
{
    // With 1, 4 and 8 checked and 8 outside the mask, the result is 5.
    int mask = 0;
    for (int id : GetSelectedIds())
        if (!m_idsOutsideMask.contains(id))
            mask |= id;
    return mask;
}

void UlvoMenuField::SetAllText(const QString& text)
{
    m_pAllEntry->SetText(text);
    UpdateText();
}

void UlvoMenuField::SetNoneVisible(bool visible)
{
    m_pNoneEntry->setVisible(visible);
}

void UlvoMenuField::SetAllChecked(bool checked)
{
    // Signals stay on here. With keep-selection, unchecking the last visible option makes
    // OnOptionToggled check them all again, so the none entry ends with everything checked.
    for (QAbstractButton* button : qAsConst(m_optionsById))
        button->setChecked(checked);
    UpdateText();
}

void UlvoMenuField::OnOptionToggled(bool checked)
{
    // The nested calls arrive with checked set to true and skip this branch, which ends the
    // recursion.
    if (m_blKeepSelection && !checked && !AnyVisibleChecked())
        for (QAbstractButton* button : qAsConst(m_optionsById))
            button->setChecked(true);
    UpdateText();
}

bool UlvoMenuField::AnyVisibleChecked() const
{
    return !GetSelectedIds().isEmpty();
}

void UlvoMenuField::ShowMenu(bool show)
{
    if (!show) {
        m_pMenu->hide();
        return;
    }
    QWidget* parent = m_pMenu->parentWidget();
    const QPoint global = mapToGlobal(QPoint(0, height() + 2));
    // A child widget is placed in its parent's coordinates, a top-level one in global ones.
    m_pMenu->move(parent ? parent->mapFromGlobal(global) : global);
    m_pMenu->show();
    m_pMenu->raise();
    m_pMenu->adjustSize();
    // After adjustSize, so the height fits the entries while the width follows the field.
    m_pMenu->resize(width(), m_pMenu->height());
}

void UlvoMenuField::UpdateText()
{
    QStringList texts;
    bool all = true;
    for (int id : qAsConst(m_optionIds)) {
        QAbstractButton* button = m_optionsById.value(id);
        if (!button || m_hiddenIds.contains(id))
            continue;
        if (button->isChecked())
            texts << button->text();
        else
            all = false;
    }
    QString text;
    // Tested before the all case: without visible options, all is still true and would select the
    // wrong text.
    if (texts.isEmpty())
        text = m_pNoneEntry->GetText();
    else if (all)
        text = m_pAllEntry->GetText();
    else
        text = texts.join(QStringLiteral(", "));
    const bool changed = text != m_strFullText;
    m_strFullText = text;
    SetElidedText(text);
    // Emitted last, so a listener that calls GetFieldText gets the new text. The signal follows
    // the text, so a new all text emits it too while everything is checked.
    if (changed)
        emit SigSelectionChanged();
}
