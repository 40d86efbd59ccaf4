#include "main/app/Camera/Fields/ExtDIPortMenu.h"

#include "lib/Text/TextLookup.h"

#include <QAbstractButton>

namespace {
enum { TEXT_ALL_PORTS = 1044 };
} // namespace

ExtDIPortMenu::ExtDIPortMenu(QWidget* owner) : TriggerCheckMenu(owner)
{
    allPorts = AddShortcut(TEXT_ALL_PORTS);
    AddSeparator();
    connect(allPorts, &QAbstractButton::clicked, this, &ExtDIPortMenu::SlotCheckAllExtDI);
}

void ExtDIPortMenu::SetPorts(const QStringList& names)
{
    RemoveAllItems();
    for (int i = 0; i < names.size(); ++i)
        AddItem(i + 1, names.at(i));
}

void ExtDIPortMenu::AddItem(int port, const QString& name)
{
    CheckMenuEntry* entry = TriggerCheckMenu::AddItem(new CheckMenuEntry(GetItemsWidget(), port, name));
    connect(entry, &QAbstractButton::toggled, this, &ExtDIPortMenu::SlotUpdateTriggerButton);
}

bool ExtDIPortMenu::IsAllChecked() const
{
    if (!isEnabled())
        return true;
    for (const CheckMenuEntry* entry : GetEntries()) {
        if (!entry->isChecked())
            return false;
    }
    return true;
}

int ExtDIPortMenu::Export()
{
    int mask = 0;
    for (int port : CheckedIds(true)) {
        if (port >= 1 && port <= 31)
            mask |= 1 << (port - 1);
    }
    return mask;
}

void ExtDIPortMenu::Import(int mask)
{
    SetChecks([mask](const CheckMenuEntry* entry) {
        const int port = entry->GetId();
        return port >= 1 && port <= 31 && ((mask >> (port - 1)) & 1);
    });
    SlotUpdateTriggerButton();
}

void ExtDIPortMenu::SlotCheckAllExtDI()
{
    SetChecks([](const CheckMenuEntry*) { return true; });
    SlotUpdateTriggerButton();
}

void ExtDIPortMenu::SlotUpdateTriggerButton()
{
    if (!CheckTriggerButton())
        return;
    if (IsAllChecked()) {
        SetTriggerButtonText(GetText(TEXT_ALL_PORTS));
        return;
    }
    const QStringList names = CheckedTexts(true);
    if (!names.isEmpty())
        SetTriggerButtonText(names.join(QLatin1Char(',')));
    else
        SlotCheckAllExtDI();
}
