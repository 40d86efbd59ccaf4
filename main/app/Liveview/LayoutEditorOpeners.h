#pragma once
#include "main/app/Timeline/Openers/TimelineOpeners.h"

class QWidget;

// The layout editor as the live view and the timeline open it: one editor per app window,
// titled, parented to that window and fed its application events while it shows.
void OpenLiveviewLayoutEditor(QWidget* owner, int layoutId, bool fixedRatio);
TimelineLayoutEditor OpenTimelineLayoutEditor(const TimelineLayoutEditorRequest& request);

// Adds both openers to the live view's and the timeline's hooks, and takes them out again.
void InstallLayoutEditorOpeners();
void RemoveLayoutEditorOpeners();
