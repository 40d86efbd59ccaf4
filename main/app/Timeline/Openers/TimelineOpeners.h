#pragma once
#include "lib/Json/JsonValue.h"

#include <functional>

class ArchLayoutInfo;
class QEvent;
class QObject;
class UlvoAppWindow;
class UlvoBaseWindow;

// The layout editor that the timeline's side panel opens sits above it: it installs its
// opener at start-up and removes it on the way out (the timeline may not include it). While
// the opener is missing its button stays hidden. The smart-search app opens through the
// shell, on the focused camera ("HbId", "CamId", "MountId", "StartTime"); its button shows
// while the client has that app. GUI thread.

// What the layout editor is opened with.
struct TimelineLayoutEditorRequest
{
    UlvoAppWindow* owner = nullptr;
    // The layout the editor selects first.
    int layoutId = -1;
    // The archive task whose layouts are edited (0: the server's own) and its layout list.
    int archId = 0;
    ArchLayoutInfo* archLayouts = nullptr;
    bool fixedRatio = false;
    // Called when the editor changed the order of the layouts.
    std::function<void()> sortInfoChanged;
};

// The editor the opener made, not yet shown: the timeline titles it, makes itself its
// parent and opens it on the desktop. onEvent receives the application's events while the
// editor shows.
struct TimelineLayoutEditor
{
    UlvoBaseWindow* window = nullptr;
    std::function<void(QObject* target, QEvent* event)> onEvent;
};

using TimelineLayoutEditorOpener = std::function<TimelineLayoutEditor(const TimelineLayoutEditorRequest& request)>;

// Unset openers hide their buttons.
struct TimelineOpeners
{
    TimelineLayoutEditorOpener layoutEditor;
};

void SetTimelineOpeners(const TimelineOpeners& openers);
const TimelineOpeners& GetTimelineOpeners();
