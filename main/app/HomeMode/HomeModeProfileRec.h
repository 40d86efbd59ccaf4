#pragma once
#include "main/app/HomeMode/HomeModeProfilePage.h"

class DetectionModeField;
class DigitalInputMenu;
class ScheduleEdit;
class SchedulePicker;

// The recording page of the home-mode settings: the camera editor's schedule tab on its
// own, for the week's recording types and what triggers the two customized ones. Only the
// external digital input (bit 0) is shown; the other bits of a stored mask are kept.
class HomeModeProfileRec : public HomeModeProfilePage
{
    Q_OBJECT
public:
    explicit HomeModeProfileRec(QWidget* parent);

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    ScheduleEdit* GetScheduleEdit() const { return m_pEdit; }
    SchedulePicker* GetPicker() const { return m_pPicker; }
    DetectionModeField* GetDetection(int custom) const { return custom == 1 ? m_pDetect1 : m_pDetect2; }
    DigitalInputMenu* GetInputMenu(int custom) const { return custom == 1 ? m_pInput1 : m_pInput2; }

protected:
    bool Refresh(const Json::Value& info) override;
    QString SaveMethod() const override { return QStringLiteral("SaveSysSetting"); }
    Json::Value SaveParams() override;

private:
    ScheduleEdit* m_pEdit;
    SchedulePicker* m_pPicker = nullptr;
    DetectionModeField* m_pDetect1 = nullptr;
    DetectionModeField* m_pDetect2 = nullptr;
    DigitalInputMenu* m_pInput1 = nullptr;
    DigitalInputMenu* m_pInput2 = nullptr;
    int m_storedDi1 = 0;
    int m_storedDi2 = 0;
};

// A digital-input mask saved back: the page's bit 0 over the stored bits it does not show.
int MergeShownInputBit(int stored, int shown);
