#pragma once
#include "main/app/Camera/ScheduleFields/TriggerCheckMenu.h"

#include <QStringList>

// The input ports of the I/O module chosen as a camera's external digital input. Port n
// (counted from 1 in the module's list) is bit n - 1 of the mask. A selection is never
// empty: unchecking the last port checks them all again.
class ExtDIPortMenu : public TriggerCheckMenu
{
    Q_OBJECT
public:
    explicit ExtDIPortMenu(QWidget* owner);

    // Replaces the entries by one per name, numbered from 1.
    void SetPorts(const QStringList& names);
    void AddItem(int port, const QString& name);
    // True when the menu is disabled or every entry is checked (also with no entry).
    bool IsAllChecked() const;
    int Export() override;
    void Import(int mask) override;

public slots:
    void SlotCheckAllExtDI();
    void SlotUpdateTriggerButton();

protected:
    // Attaching the button changes no selection.
    void SelectDefault() override {}
    void UpdateTriggerButton() override { SlotUpdateTriggerButton(); }
    bool RetranslatesOnShow() const override { return false; }

private:
    UlvoAction* allPorts = nullptr;
};
