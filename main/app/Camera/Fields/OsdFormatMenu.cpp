#include "main/app/Camera/Fields/OsdFormatMenu.h"

#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

namespace {
enum {
    TEXT_ALL_MODES = 621,
    TEXT_DATE = 695,
    TEXT_DATE_TIME = 696,
    TEXT_TEXT = 717,
    TEXT_TIME = 718,
    FORMAT_DATE = 1,
    FORMAT_TIME = 2,
    FORMAT_DATE_TIME = 3,
    FORMAT_TEXT = 4,
};
} // namespace

OsdFormatMenu::OsdFormatMenu(QWidget* owner) : TriggerCheckMenu(owner)
{
    allTypes = AddShortcut(TEXT_ALL_MODES);
    AddSeparator();
    AddItem(new CheckMenuEntry(GetItemsWidget(), FORMAT_DATE, TEXT_DATE));
    AddItem(new CheckMenuEntry(GetItemsWidget(), FORMAT_TIME, TEXT_TIME));
    AddItem(new CheckMenuEntry(GetItemsWidget(), FORMAT_DATE_TIME, TEXT_DATE_TIME));
    AddItem(new CheckMenuEntry(GetItemsWidget(), FORMAT_TEXT, TEXT_TEXT));
    RegSignal();
    if (!allTypes) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "all type is null");
        return;
    }
    connect(allTypes, &QAbstractButton::clicked, this, &OsdFormatMenu::SlotAllTypeClicked);
}

void OsdFormatMenu::ShowFormat(int value)
{
    for (CheckMenuEntry* entry : GetEntries()) {
        if (entry->GetId() == value) {
            entry->setVisible(true);
            entry->setEnabled(true);
            SlotUpdateTriggerButton();
            return;
        }
    }
}

void OsdFormatMenu::HideAll()
{
    for (CheckMenuEntry* entry : GetEntries()) {
        entry->setVisible(false);
        entry->setEnabled(false);
    }
    SlotUpdateTriggerButton();
}

void OsdFormatMenu::SelectFormat(int storedFormat, int defaultValue)
{
    // Entry by entry, each change's text update would turn a passing empty selection into
    // "all", so the result would hang on the previous checks: set them all, then the text.
    if (storedFormat != 0) {
        SetChecks([storedFormat](const CheckMenuEntry* entry) {
            switch (entry->GetId()) {
            case FORMAT_TEXT:
                return (storedFormat & 4) != 0;
            case FORMAT_DATE_TIME:
                return (storedFormat & 3) != 0;
            case FORMAT_TIME:
                return (storedFormat & 2) != 0;
            case FORMAT_DATE:
                return (storedFormat & 1) != 0;
            default:
                return false;
            }
        });
    } else {
        SetChecks([defaultValue](const CheckMenuEntry* entry) { return entry->GetId() == defaultValue; });
    }
    SlotUpdateTriggerButton();
}

void OsdFormatMenu::CheckOnly(int value)
{
    SetChecks([value](const CheckMenuEntry* entry) { return entry->GetId() == value; });
    SlotUpdateTriggerButton();
}

void OsdFormatMenu::CheckItem(int value)
{
    for (CheckMenuEntry* entry : GetEntries()) {
        if (entry->GetId() == value)
            entry->setChecked(true);
    }
}

void OsdFormatMenu::UncheckItem(int value)
{
    for (CheckMenuEntry* entry : GetEntries()) {
        if (entry->GetId() == value)
            entry->setChecked(false);
    }
}

void OsdFormatMenu::CheckAll()
{
    SetChecks([](const CheckMenuEntry*) { return true; });
}

int OsdFormatMenu::Export()
{
    int sum = 0;
    for (int value : CheckedIds(true))
        sum += value;
    return sum;
}

bool OsdFormatMenu::IsAllChecked() const
{
    for (const CheckMenuEntry* entry : GetEntries()) {
        if (entry->isEnabled() && !entry->isChecked())
            return false;
    }
    return true;
}

void OsdFormatMenu::SlotAllTypeClicked()
{
    CheckAll();
    SetTriggerButtonText(GetText(TEXT_ALL_MODES));
}

void OsdFormatMenu::SlotUpdateTriggerButton()
{
    if (!CheckTriggerButton())
        return;
    if (IsAllChecked()) {
        SetTriggerButtonText(GetText(TEXT_ALL_MODES));
        return;
    }
    const QStringList texts = CheckedTexts(true);
    if (texts.isEmpty())
        SlotAllTypeClicked();
    else
        SetTriggerButtonText(texts.join(QLatin1Char(',')));
}
