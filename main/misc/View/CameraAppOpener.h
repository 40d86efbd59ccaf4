#pragma once
#include <QString>

class QObject;

// A live tile's "edit camera" opens the camera management app on the tile's camera, and the
// app sits above the tiles: the desktop installs the opener at start-up and removes it on the
// way out. The opener gets the window that owns the tile, the category key and entry under
// which the camera is shown, and the camera's id on the logged-in server. GUI thread.
using CameraAppOpener = void (*)(QObject* owner, const QString& categoryKey, const QString& entry, int camId);
void SetCameraAppOpener(CameraAppOpener opener);

// Hands the request to the installed opener; false, with a log line, when none is installed.
bool OpenCameraApp(QObject* owner, const QString& categoryKey, const QString& entry, int camId);

// Where a tile's camera is found in the camera app: on a central host under its server, else
// under its brand (a POS tile names its paired camera).
struct CameraAppLocation
{
    QString categoryKey;
    QString entry;
    int camId = 0;
};
CameraAppLocation LocateTileCamera(bool cmsHost, int itemType, int serverId, int idOnHost);
