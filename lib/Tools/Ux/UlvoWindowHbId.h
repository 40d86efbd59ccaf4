#pragma once

class QWidget;

// The recording-server id ("HbId" launch parameter) of the app window that holds the
// widget; for a widget outside any app window, that of the app window owning its base
// window, else of the window that base window masks; 0 with none of these.
int ResolveWidgetHbIdFromWindows(QWidget* widget);

// Makes GetWidgetHbId answer through the windows; the application installs it at start-up.
void InstallWindowHbIdResolver();
