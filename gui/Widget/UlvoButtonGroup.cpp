/*
 * Remembers a committed and a default button to compare the checked one with and return to; null
 * stands for no selection.
 */
#include "gui/Widget/UlvoButtonGroup.h"

#include <QAbstractButton>

UlvoButtonGroup::UlvoButtonGroup(QObject* parent) : QButtonGroup(parent)
{
    setExclusive(true);
}

void UlvoButtonGroup::Select(QAbstractButton* button)
{
    if (button) {
        button->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted just for that call.
        setExclusive(false);
        checked->setChecked(false);
        setExclusive(true);
    }
}

void UlvoButtonGroup::ResetToDefault()
{
    // Committing afterwards makes the default the new state for Revert.
    Select(m_pDefaultButton);
    Commit();
}

void UlvoButtonGroup::Revert()
{
    Select(m_pCommittedButton);
}
bool UlvoButtonGroup::IsDirty()
{
    return checkedButton() != m_pCommittedButton;
}
bool UlvoButtonGroup::IsDefault()
{
    return checkedButton() == m_pDefaultButton;
}
void UlvoButtonGroup::Commit()
{
    m_pCommittedButton = checkedButton();
}

UlvoRadioButtonGroup::UlvoRadioButtonGroup(QObject* parent) : UlvoButtonGroup(parent) {}
