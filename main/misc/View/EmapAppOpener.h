#pragma once

class QObject;

// A live tile's "edit e-map" opens the e-map app on the tile's map, and the app sits above
// the tiles: the desktop installs the opener at start-up and removes it on the way out. The
// opener gets the window that owns the tile and the map's id. GUI thread.
using EmapAppOpener = void (*)(QObject* owner, int emapId);
void SetEmapAppOpener(EmapAppOpener opener);

// Hands the request to the installed opener; false, with a log line, when none is installed.
bool OpenEmapApp(QObject* owner, int emapId);
