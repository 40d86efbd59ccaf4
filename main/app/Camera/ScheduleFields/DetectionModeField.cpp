/*
 * Fills a menu field with the fixed detections and keeps its own list of ids and map of buttons
 * beside the base field's options. Adding and removing go to the base class first and then update
 * both, so GetOptionIds and GetOption agree.
 */
#include "main/app/Camera/ScheduleFields/DetectionModeField.h"

#include "gui/Menu/UlvoContextMenu.h"
#include "lib/Text/TextLookup.h"

DetectionModeField::DetectionModeField(QWidget* parent) : UlvoMenuField(parent)
{
    SetKeepSelection(false);
    SetNoneVisible(true);
    SetAllText(GetText(619));
    const QString intercom = GetText(3416) + QStringLiteral(" - ");
    // Ids are single bits, so a mask is their sum: options 1 and 4 give 5. The options are added
    // in list order, not in order of id.
    const QList<QPair<int, QString>> options = {{1, GetText(1098)},
                                                {2, GetText(3716)},
                                                {4, GetText(3706)},
                                                {8, GetText(1122)},
                                                {16, intercom + GetText(3712)},
                                                {128, intercom + GetText(3715)},
                                                {32, intercom + GetText(3709)},
                                                {256, intercom + GetText(3710)},
                                                {512, intercom + GetText(3711)}};
    for (const auto& option : options)
        AddOption(option.first,
                  new UlvoAction(GetMenu()->GetItemsWidget(), option.second, false, static_cast<QWidget*>(nullptr)));
}

void DetectionModeField::AddOption(int id, QAbstractButton* button)
{
    UlvoMenuField::AddOption(id, button, false);
    // A null button or a repeated id leaves the list and the map as they are.
    if (button && !optionIds.contains(id)) {
        optionIds.append(id);
        buttons.insert(id, button);
    }
}

void DetectionModeField::RemoveOption(int id)
{
    UlvoMenuField::RemoveOption(id);
    optionIds.removeAll(id);
    buttons.remove(id);
}

QAbstractButton* DetectionModeField::GetOption(int id) const
{
    return buttons.value(id, nullptr);
}

void DetectionModeField::RemoveExtraOptions()
{
    // Loops over a copy, because RemoveOption takes ids out of optionIds.
    for (int id : QList<int>(optionIds)) {
        if (id >= FIRST_APPLICATION_ID)
            RemoveOption(id);
    }
}

void DetectionModeField::CheckAll()
{
    // -1 has every bit set.
    SetSelection(-1, {});
}
