/*
 * Lets the user check which digital inputs trigger a recording, and turns the checks into an int
 * mask and back. The input count fixes the external input's bit and which numbered entries are
 * enabled, so SetInputCount comes before Import and Export. A user's change of checks ends in a
 * new text on the trigger button.
 */
#include "main/app/Camera/ScheduleFields/DigitalInputMenu.h"

#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

namespace {
enum { TEXT_ALL = 620, TEXT_NONE = 3433, TEXT_EXTERNAL = 1047, TEXT_INPUT = 3708, MAX_INPUTS = 8 };
} // namespace

DigitalInputChkBtn::DigitalInputChkBtn(QWidget* parent, int id, int textId) : CheckMenuEntry(parent, id, textId)
{
    // While the base constructor runs, a virtual call does not reach this class's override, so the
    // text is applied here.
    ApplyStringId(textId);
}

void DigitalInputChkBtn::ApplyStringId(int textId)
{
    QString text = ::GetText(textId);
    if (GetId() != 0 && blShowNumber)
        text += QLatin1Char(' ') + QString::number(GetId());
    SetText(text);
    setToolTip(text);
}

DigitalInputMenu::DigitalInputMenu(QWidget* owner) : TriggerCheckMenu(owner)
{
    UlvoAction* all = AddShortcut(TEXT_ALL);
    UlvoAction* none = AddShortcut(TEXT_NONE);
    AddSeparator();
    AddItem(new DigitalInputChkBtn(GetItemsWidget(), 0, TEXT_EXTERNAL));
    for (int id = 1; id <= MAX_INPUTS; ++id)
        AddItem(new DigitalInputChkBtn(GetItemsWidget(), id, TEXT_INPUT));
    // Connects only the entries present, so it follows the last AddItem.
    RegSignal();
    connect(all, &QAbstractButton::clicked, this, &DigitalInputMenu::SlotAllDigitalInputClicked);
    connect(none, &QAbstractButton::clicked, this, &DigitalInputMenu::SlotNoneDigitalInputClicked);
}

DigitalInputChkBtn* DigitalInputMenu::GetInput(int id) const
{
    for (CheckMenuEntry* entry : GetEntries()) {
        if (entry->GetId() == id)
            return static_cast<DigitalInputChkBtn*>(entry);
    }
    return nullptr;
}

void DigitalInputMenu::SlotAllDigitalInputClicked()
{
    // SetChecks blocks the entries' signals, so the button text has to be set here.
    SetChecks([](const CheckMenuEntry*) { return true; });
    SetTriggerButtonText(GetText(TEXT_ALL));
}

void DigitalInputMenu::SlotNoneDigitalInputClicked()
{
    SetChecks([](const CheckMenuEntry*) { return false; });
    SetTriggerButtonText(GetText(TEXT_NONE));
}

bool DigitalInputMenu::AreAllChecked() const
{
    for (const CheckMenuEntry* entry : GetEntries()) {
        if (entry->isEnabled() && !entry->isChecked())
            return false;
    }
    return true;
}

bool DigitalInputMenu::AreNoneChecked() const
{
    for (const CheckMenuEntry* entry : GetEntries()) {
        if (entry->isEnabled() && entry->isChecked())
            return false;
    }
    return true;
}

void DigitalInputMenu::SlotUpdateTriggerButton()
{
    if (!CheckTriggerButton())
        return;
    // With no enabled entry both tests hold, and asking for none first makes the text read none.
    if (AreNoneChecked())
        SetTriggerButtonText(GetText(TEXT_NONE));
    else if (AreAllChecked())
        SetTriggerButtonText(GetText(TEXT_ALL));
    else
        SetTriggerButtonText(CheckedTexts(true).join(QLatin1Char(',')));
}

int DigitalInputMenu::Export()
{
    int mask = 0;
    for (const CheckMenuEntry* entry : GetEntries()) {
        // With 4 inputs, input 1 is bit 0 and the external input bit 4, so both checked give 1 +
        // 16 = 17. Bits from 31 up are left out to keep the shift within an int.
        if (entry->isEnabled() && entry->isChecked() && BitOf(entry->GetId()) < 31)
            mask |= 1 << BitOf(entry->GetId());
    }
    return mask;
}

void DigitalInputMenu::Import(int mask)
{
    for (CheckMenuEntry* entry : GetEntries()) {
        // Entries stand in rising id order, so the first id above the count ends the loop. Later
        // ones keep their checks, but once SetInputCount has disabled them Export skips them.
        if (entry->GetId() > inputCount)
            break;
        const QSignalBlocker blocker(entry);
        entry->setChecked(BitOf(entry->GetId()) < 31 && ((mask >> BitOf(entry->GetId())) & 1));
    }
    SlotUpdateTriggerButton();
}

void DigitalInputMenu::SetInputCount(int count)
{
    inputCount = count;
    for (int id = 1; id <= MAX_INPUTS; ++id) {
        if (id <= count)
            ShowInput(id);
        else
            HideInput(id, true);
    }
}

void DigitalInputMenu::SetMultiInput(bool multi)
{
    blMultiInput = multi;
    for (CheckMenuEntry* entry : GetEntries()) {
        auto* input = static_cast<DigitalInputChkBtn*>(entry);
        input->SetShowNumber(multi);
        input->Retranslate();
    }
}

void DigitalInputMenu::ShowInput(int id)
{
    if (DigitalInputChkBtn* input = GetInput(id)) {
        input->show();
        input->setEnabled(true);
        if (GetTriggerButton())
            SlotUpdateTriggerButton();
    }
    if (id != 0)
        return;
    // With no camera inputs the external entry is the whole choice, so the button follows it.
    // Otherwise, without separate inputs, input 1 follows it; that inner call stops at the id test
    // above.
    if (inputCount == 0)
        EnableTriggerButton(true);
    else if (!blMultiInput)
        ShowInput(1);
}

void DigitalInputMenu::HideInput(int id, bool disable)
{
    if (DigitalInputChkBtn* input = GetInput(id)) {
        input->hide();
        // An entry hidden without being disabled still counts in Export.
        if (disable)
            input->setEnabled(false);
        if (GetTriggerButton())
            SlotUpdateTriggerButton();
    }
    if (id != 0)
        return;
    if (inputCount == 0)
        DisableTriggerButton();
    else if (!blMultiInput)
        HideInput(1, false);
}
