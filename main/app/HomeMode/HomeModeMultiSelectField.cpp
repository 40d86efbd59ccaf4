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
    QList<int> ids;
    for (MultiSelectCheckButton* option : GetOptionButtons())
        ids << option->GetOptionId();
    return ids;
}
