#include "main/app/HomeMode/HomeModeMultiSelectField.h"

HomeModeMultiSelectField::HomeModeMultiSelectField(QWidget* parent) : UlvoMultiSelectField(parent) {}

void HomeModeMultiSelectField::SetSelectedIds(QList<int> ids)
{
    m_allMarker = ids.size() == 1 && ids.first() == -1;
    UlvoMultiSelectField::SetSelectedIds(ids);
    ApplyAllMarker();
    SlotUpdateMultiSelectText();
}

void HomeModeMultiSelectField::Revert()
{
    UlvoMultiSelectField::Revert();
    ApplyAllMarker();
    SlotUpdateMultiSelectText();
}

void HomeModeMultiSelectField::ApplyAllMarker()
{
    const QList<int> committed = GetCommittedIds();
    if (!(committed.size() == 1 && committed.first() == -1))
        return;
    const QSignalBlocker blocker(GetMenu());
    GetMenu()->SetCheckedIds(GetOptionIds());
}

QList<int> HomeModeMultiSelectField::GetOptionIds() const
{
    // Read from the options, not their buttons: a button is made only when its row is shown,
    // and a site's cameras or I/O modules are thousands of options.
    const MultiSelectMenu* menu = GetMenu();
    QList<int> ids;
    ids.reserve(menu->GetOptionCount());
    for (int i = 0; i < menu->GetOptionCount(); ++i)
        ids << menu->GetOptionIdAt(i);
    return ids;
}
