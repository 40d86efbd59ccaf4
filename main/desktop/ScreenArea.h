#pragma once

class QGuiApplication;

// Keeps the client settings' screen area (SetSettingsScreenArea) equal to the area the
// application's screens cover together, as screens come, go or change, until the
// application ends: a stored window geometry is read only when it fits the screens there
// are. GUI thread.
void FollowScreenArea(QGuiApplication* app);
