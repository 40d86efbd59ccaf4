#pragma once
#include <QModelIndex>
#include <functional>

class QItemSelectionModel;
class QWidget;

// Playing the recording around a door log row (its camera's server, roles 274 to 276, and
// the event time, role 261) is the recording player's work, which sits above the door
// views: the client installs the player at start-up. (parent, recording-server id, row).
using DoorLogPlayer = std::function<void(QWidget*, int, const QModelIndex&)>;
void SetDoorLogPlayer(DoorLogPlayer player);

// Plays the row through the installed player; false (and logged) when none is installed.
bool PlayDoorLogRow(QWidget* parent, int serverId, const QModelIndex& row);

// Plays the selection of a door log list: only exactly one row whose recording can be
// played (role 273); any other selection does nothing and answers false.
bool PlaySelectedDoorLogRow(QWidget* parent, int serverId, const QItemSelectionModel* selection);
