#pragma once
// The editors of the big site that open over a list of the site's size, as a user opens them
// from their app: the User app's profile editor over a profile that lists every camera (opened,
// one right changed and saved, closed) and the e-map editor of the first map (opened until its
// device tree is filled, closed), each by clicks on their buttons under the stall meter, each
// phase's moments on the monotonic clock for the outside probe.
#include "BigSiteUserSteps.h"

#include <QtGlobal>

#include <functional>

class MainDialog;

struct ProfileEditorFigures
{
    bool ended = false;
    int cameras = 0;
    // From the Edit click until every row is in and the editor unmasked; from the Save click
    // until the save was answered and the lists reloaded.
    qint64 openMs = 0;
    qint64 saveMs = 0;
    // The longest the GUI thread was held in each phase (-1: the phase did not come): from the
    // Edit click until the editor loaded, from the right's change and the Save click until the
    // reload, from the close click until it closed.
    qint64 openGapMs = -1;
    qint64 saveGapMs = -1;
    qint64 closeGapMs = -1;
    // The moments between the phases (QElapsedTimer::msecsSinceReference): the Edit click, the
    // editor loaded, the save answered and reloaded, the editor closed.
    qint64 clickedAt = 0;
    qint64 loadedAt = 0;
    qint64 savedAt = 0;
    qint64 closedAt = 0;
};

// In an open User app of the dialog; -1 figures when it did not come.
ProfileEditorFigures MeasureProfileEditor(MainDialog* dialog, int ms);

struct EmapEditorFigures
{
    // From the Edit click until the source tree is filled and the editor unmasked (and what it
    // asked for next), and its close by its close button.
    BigSiteStepFigures step;
    // From the Edit click until the source tree is filled and the editor unmasked.
    qint64 filledMs = 0;
    // Each of the tree's loads, from the click until it came in (in the order of its bits:
    // cameras, e-maps, doors, I/O modules, POS devices).
    qint64 loadMs[5] = {-1, -1, -1, -1, -1};
    // The process's resident memory before the click and after the close, each once the pool's
    // tasks were done and the heap trimmed (what earlier windows freed handed back), and at its
    // highest between them (the kernel's high-water mark); and how long each settling took.
    qint64 rssBeforeMb = 0;
    qint64 rssPeakMb = 0;
    qint64 rssAfterMb = 0;
    qint64 settleBeforeMs = 0;
    qint64 settleAfterMs = 0;
};

// Opens the e-map app, then the editor of its first map with its Edit button; beforeClick runs
// once the memory before it was taken, just before the click (a storm's start).
EmapEditorFigures MeasureEmapEditor(MainDialog* dialog, int ms, const std::function<void()>& beforeClick = {});
