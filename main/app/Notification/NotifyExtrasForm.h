#pragma once
#include "main/app/Notification/NotifyEmailRules.h"

class UlvoCheckBox;
class UlvoLineEdit;

// The snapshot, interval and minimum-interval controls that the e-mail and push tabs both
// keep in the server application's own set.
struct NotifyExtrasForm
{
    UlvoCheckBox* snapshot = nullptr;
    UlvoCheckBox* intervalBox = nullptr;
    UlvoLineEdit* interval = nullptr;

    void Show(const NotifyMailExtras& extras) const;
    NotifyMailExtras Read() const;
};
