#pragma once
#include <QString>

// The icon of an event that is still being recorded. The path keeps its "%x" for the
// display-scale folder: the scale is known only to the window library above this one,
// whose image loaders put it in.
QString GetRecordingIndicatorIconPath();
