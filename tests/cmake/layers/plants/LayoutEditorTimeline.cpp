#include "main/app/Timeline/TimelineWidget.h"

// Checked as a source of the layout editor: it reads an archive task's layouts from below the
// apps, so the timeline window is out of its reach.
