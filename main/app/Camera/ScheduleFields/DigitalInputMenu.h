#pragma once
#include "main/app/Camera/ScheduleFields/TriggerCheckMenu.h"

// An input entry: the external input (id 0) or input n (1 to 8), which carries its number
// when the camera reports several inputs separately.
class DigitalInputChkBtn : public CheckMenuEntry
{
    Q_OBJECT
public:
    DigitalInputChkBtn(QWidget* parent, int id, int textId);
    void SetShowNumber(bool show) { blShowNumber = show; }
    void ApplyStringId(int textId) override;

private:
    bool blShowNumber = false;
};

// The inputs that trigger a custom schedule setting. Mask: input n at bit n - 1, the
// external input at the bit after the camera's own inputs (bit = input count). Only enabled
// entries count.
class DigitalInputMenu : public TriggerCheckMenu
{
    Q_OBJECT
public:
    explicit DigitalInputMenu(QWidget* owner);

    int Export() override;
    void Import(int mask) override;
    void SetInputCount(int count);
    int GetInputCount() const { return inputCount; }
    void SetMultiInput(bool multi);
    void ShowInput(int id);
    void HideInput(int id, bool disable);
    bool AreAllChecked() const;
    bool AreNoneChecked() const;
    DigitalInputChkBtn* GetInput(int id) const;

public slots:
    void SlotAllDigitalInputClicked();
    void SlotNoneDigitalInputClicked();
    void SlotUpdateTriggerButton();

protected:
    void SelectDefault() override { SlotNoneDigitalInputClicked(); }
    void UpdateTriggerButton() override { SlotUpdateTriggerButton(); }
    bool TidiesSeparators() const override { return true; }

private:
    int BitOf(int id) const { return id == 0 ? inputCount : id - 1; }

    int inputCount = 0;
    bool blMultiInput = false;
};
