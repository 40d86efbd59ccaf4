#pragma once
#include <QByteArray>

class AbstractCamEditCmd;

// Creates an edit command from its class name and the data source its constructor takes
// (-1: a command without one). Null, with one log line per name, for a class this build
// has not got.
AbstractCamEditCmd* CreateCamEditCmd(const QByteArray& className, int source);
