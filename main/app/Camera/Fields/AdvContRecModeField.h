#pragma once
#include "gui/ComboBox/UlvoMenuField.h"

// The events during which continuous recording switches to another profile: the camera's
// detections, inputs and intercom events, each a bit of the trigger-event mask. A selection
// is never empty.
class AdvContRecModeField : public UlvoMenuField
{
    Q_OBJECT
public:
    explicit AdvContRecModeField(QWidget* parent);

private:
    void AddModeOptions();
};
