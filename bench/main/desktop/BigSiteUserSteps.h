#pragma once
// What bench_big_site does by a user's hand inside an open app, beyond opening and closing it:
// the live view's alert management window and the log list's filter pop-up, each opened by its
// button and closed by its own, metered as the app itself is (tests/main/desktop/BigSiteRun.h)
// and marked on the monotonic clock for the outside probe. The editors (the e-map editor, the
// User app's profile editor) are BenchBigSiteEditors.h's.
#include "tests/main/desktop/BigSiteRun.h"

#include <QApplication>
#include <QWidget>
#include <QtGlobal>

class MainDialog;

// A click where the user's lands: the widget's middle, pressed and released.
void ClickMiddle(QWidget* widget);

// Now on the monotonic clock (QElapsedTimer::msecsSinceReference), the one the outside probe
// reads too: the moments between a step's phases.
qint64 BigSiteStepNow();

// The first shown widget of this class (a window an app opened of its own), or null.
template <typename Window>
Window* BigSiteShownWindow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<Window*>(widget))
            if (window->isVisible())
                return window;
    return nullptr;
}

// A window opened from an open app: the longest turn of the GUI thread while it opened and
// loaded, and while it closed (-1: it did not come, load or close), and the moments between
// (QElapsedTimer::msecsSinceReference).
struct BigSiteStepFigures
{
    qint64 openGapMs = -1;
    qint64 closeGapMs = -1;
    qint64 clickedAt = 0;
    qint64 loadedAt = 0;
    qint64 closedAt = 0;
    bool Ended() const { return openGapMs >= 0 && closeGapMs >= 0; }
};

// The live view's alert management window, opened from the live view's button and closed by its
// close button, then the live view by its own. On the big site (`largest`) its settings page
// lists as many event rows as its reply may hold. *liveView: the live view's own opening until
// the button can be pressed, and its close.
BigSiteAppFigures OpenAlertManagement(BigSiteServer& site, MainDialog* dialog, bool largest, int ms,
                                      const std::function<void()>& beforeClick, BigSiteStepFigures* liveView);

// The Log app's filter pop-up (`logWindow` the Log app's window), opened by its filter button
// until it is shown with its entries, and closed by its Cancel button.
BigSiteStepFigures OpenLogFilter(QWidget* logWindow, int ms);
