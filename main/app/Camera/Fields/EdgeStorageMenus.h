#pragma once
#include "main/app/Camera/ScheduleFields/TriggerCheckMenu.h"

// The days a camera records to its own storage card: bit d for day d (Sunday 0), every day
// 127. Shortcuts name the whole week, the weekend and the weekdays.
class EdgeDayMenu : public TriggerCheckMenu
{
    Q_OBJECT
public:
    explicit EdgeDayMenu(QWidget* owner);

    int Export() override;
    // Checks exactly the days of the mask; a mask without a day selects every day.
    void Import(int dayMask) override;

public slots:
    void OnEveryDayClicked();
    void OnWeekdayClicked();
    void OnWeekendClicked();
    void OnUpdateTriggerButton();

protected:
    void SelectDefault() override { OnEveryDayClicked(); }
    void UpdateTriggerButton() override { OnUpdateTriggerButton(); }
    bool OpensAbove() const override { return true; }

private:
    // Checks the days for which the rule holds, then shows the shortcut's text.
    void SelectDays(const std::function<bool(int day)>& rule, int textId);
};

// The events that make a camera record to its card: 0 the camera's own setting ("Same as
// camera"), 1 continuous, else the OR of 2 motion, 4 digital input, 8 audio, 16 tampering.
class EdgeModeMenu : public TriggerCheckMenu
{
    Q_OBJECT
public:
    explicit EdgeModeMenu(QWidget* owner);

    int Export() override;
    void Import(int mode) override;
    void UncheckAll();
    void HideItem(int id);
    void ShowItem(int id);
    // The trigger button's full text (the shown one may be elided).
    QString GetCurrentText() const { return currentText; }

signals:
    void SigSelectionChanged(QString strCurrentText);

public slots:
    void OnContinuousModeClicked();
    void SlotSameWithCamClicked();
    void OnUpdateTriggerButton();

protected:
    void SelectDefault() override { OnContinuousModeClicked(); }
    void UpdateTriggerButton() override { OnUpdateTriggerButton(); }
    bool OpensAbove() const override { return true; }
    bool TidiesSeparators() const override { return true; }

private:
    void SetText(const QString& text);

    QString currentText;
};
