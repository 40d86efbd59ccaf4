#pragma once
#include "main/app/Camera/ScheduleFields/TriggerCheckMenu.h"

// The formats a camera's time stamp shows: date (1), time (2), date and time (3), text (4).
// Entry ids are format numbers, not bits: a stored format is a bit set (1 date, 2 time,
// 4 text) that SelectFormat maps onto the entries. A selection is never empty.
class OsdFormatMenu : public TriggerCheckMenu
{
    Q_OBJECT
public:
    explicit OsdFormatMenu(QWidget* owner);

    void ShowFormat(int value);
    void HideAll();
    // Checks the entries a stored format names (every entry at once, then the text once);
    // a stored 0 chooses the default format.
    void SelectFormat(int storedFormat, int defaultValue);
    void CheckOnly(int value);
    void CheckItem(int value);
    void UncheckItem(int value);
    void CheckAll();
    int Export() override;
    void Import(int mask) override { SelectFormat(mask, 0); }
    // No enabled entry unchecked (also when none is enabled).
    bool IsAllChecked() const;

public slots:
    void SlotUpdateTriggerButton();
    void SlotAllTypeClicked();

protected:
    void SelectDefault() override { SlotAllTypeClicked(); }
    void UpdateTriggerButton() override { SlotUpdateTriggerButton(); }

private:
    UlvoAction* allTypes = nullptr;
};
