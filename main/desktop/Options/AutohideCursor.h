#pragma once
#include "main/desktop/Options/IdleTask.h"

// Hides the mouse cursor ten seconds into idleness while the main window is full
// screen, and shows it again at the next mouse input. It restores only the cursor it
// hid itself, also when it is removed while the cursor is hidden.
class AutohideCursor : public IdleTask
{
    Q_OBJECT
public:
    static constexpr qint64 kHideAfterMs = 10000;

    explicit AutohideCursor(QObject* scheduler);
    ~AutohideCursor() override;

    bool IsCursorHidden() const { return m_blHidden; }

public slots:
    void SlotHideCursor();
    void SlotRestoreCursor();

protected:
    void SetupIdleSchedule() override;

private:
    bool m_blHidden = false;
};
