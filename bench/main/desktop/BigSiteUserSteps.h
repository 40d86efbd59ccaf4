#pragma once
// What bench_big_site does by a user's hand inside an open app, beyond opening and closing it:
// the e-map editor of a map, the live view's alert management window and the log list's filter
// pop-up, each opened by its button and closed by its own, metered as the app itself is
// (tests/main/desktop/BigSiteRun.h) and marked on the monotonic clock for the outside probe.
#include "tests/main/desktop/BigSiteRun.h"

#include <QtGlobal>

class MainDialog;
class QWidget;

// A click where the user's lands: the widget's middle, pressed and released.
void ClickMiddle(QWidget* widget);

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

// The e-map editor of the list's first map, opened by its Edit button in an open e-map app,
// until its source tree is filled and the editor unmasked, and closed by its close button.
BigSiteStepFigures OpenEmapEditor(MainDialog* dialog, int ms);

// The live view's alert management window, opened from the live view's button and closed by its
// close button, then the live view by its own. On the big site (`largest`) its settings page
// lists as many event rows as its reply may hold. *liveView: the live view's own opening until
// the button can be pressed, and its close.
BigSiteAppFigures OpenAlertManagement(BigSiteServer& site, MainDialog* dialog, bool largest, int ms,
                                      const std::function<void()>& beforeClick, BigSiteStepFigures* liveView);

// The Log app's filter pop-up (`logWindow` the Log app's window), opened by its filter button
// until it is shown with its entries, and closed by its Cancel button.
BigSiteStepFigures OpenLogFilter(QWidget* logWindow, int ms);
