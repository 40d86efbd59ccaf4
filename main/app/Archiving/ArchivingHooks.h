#pragma once
#include <functional>

class QWidget;

// What the archive task list opens in other apps. The desktop installs these at start-up;
// an empty one keeps its icon hidden. GUI thread.
struct ArchivingHooks
{
    // Raises the timeline of the archive task, or opens one for it (owner: the list's window).
    std::function<void(QWidget* owner, int taskId)> openTimeline;
    // Raises or opens the archived recordings of the task.
    std::function<void(QWidget* owner, int taskId)> openRecordings;
};

void SetArchivingHooks(const ArchivingHooks& hooks);
const ArchivingHooks& GetArchivingHooks();
