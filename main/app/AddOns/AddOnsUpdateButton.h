#pragma once
#include "gui/Button/UlvoButtons.h"

// The page's update button; its state is the page's view of the package update:
// 0 nothing to update (hidden), 1 "Update", 2 "Downloading...", 3 "Try Again",
// 4 "Updating...", 5 "Cancel" (a download started from the page runs).
class AddOnsUpdateButton : public UlvoYellowButton
{
    Q_OBJECT
public:
    enum { STATE_NONE = 0, STATE_UPDATE, STATE_DOWNLOADING, STATE_RETRY, STATE_UPDATING, STATE_CANCEL };

    explicit AddOnsUpdateButton(QWidget* parent);

    void SetState(int state);
    int GetState() const { return m_nState; }

private:
    int m_nState = STATE_NONE;
};
