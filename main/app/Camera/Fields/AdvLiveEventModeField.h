#pragma once
#include "gui/ComboBox/UlvoMenuField.h"

// The events that switch a camera's live profile: the maximized channel display (-1, never
// in the mask) and the camera's detections and inputs. A selection is never empty.
class AdvLiveEventModeField : public UlvoMenuField
{
    Q_OBJECT
public:
    enum { OPTION_SINGLE = -1 };

    explicit AdvLiveEventModeField(QWidget* parent);
    bool IsSingleSelected() const { return GetSelectedIds().contains(OPTION_SINGLE); }
};
