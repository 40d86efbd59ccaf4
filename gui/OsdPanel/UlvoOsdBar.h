#pragma once
#include "gui/OsdPanel/UlvoOsdFeatureBase.h"

class QWidget;

// What the overlay asks of a button bar: its height, its child panel and its buttons
// by type. The button bars implement it; the overlay places them on the bottom strip
// and reads the absolute-position button and the child panel for the control right.
class UlvoOsdBar : public UlvoOsdFeatureBase
{
public:
    using UlvoOsdFeatureBase::UlvoOsdFeatureBase;

    virtual QWidget* GetBarWidget() = 0;
    virtual int GetPanelHeight() = 0;
    // Size class: 1 large, 0 small.
    virtual void SetBtnSize(int sizeClass) = 0;
    virtual bool IsChildPanelVisible() = 0;
    virtual bool HasButton(int buttonType) = 0;
    virtual bool IsBtnChecked(int buttonType) = 0;
    // Silent sets the state without a click; otherwise a visible button is clicked.
    virtual void SetBtnChecked(int buttonType, bool checked, bool silent) = 0;
    virtual void SetBtnVisible(int buttonType, bool visible) = 0;
    virtual void UpdateButtons() = 0;
    virtual void ShowPanel() = 0;
    virtual void HidePanel() = 0;
    virtual void ResetPanel() = 0;
    virtual void HideChildPanel() = 0;
    // Clicks a visible button as the operator would.
    virtual void ClickButton(int buttonType) = 0;
    // Lets go of the buttons held down (zoom, focus, iris) as their release would.
    virtual void ReleaseHeldButtons() {}

protected:
    ~UlvoOsdBar() = default;
};
