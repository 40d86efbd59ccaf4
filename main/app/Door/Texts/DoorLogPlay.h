#pragma once
#include <QModelIndex>
#include <QObject>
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

// Playing a camera's recordings over a span of time is also the recording player's work:
// (parent, recording-server id, camera id on that server, from, to), times in seconds.
using DoorLogRangePlayer = std::function<void(QWidget*, int, int, int, int)>;
void SetDoorLogRangePlayer(DoorLogRangePlayer player);

// Plays the recording around an event of a device that is not a camera (its paired camera):
// from 10 s before its start to 20 s after its stop, on the launcher's server when that is
// above 0, else on the one given. GUI thread.
class DoorLogPlayLauncher : public QObject
{
    Q_OBJECT
public:
    DoorLogPlayLauncher(int serverId, QObject* parent);
    // False (and logged) when no player is installed.
    bool Launch(QWidget* parent, int serverId, int camIdOnRec, int startTime, int stopTime);
    // Plays the recording around a door log row: the camera's server (role 274), its camera
    // there (role 276) or, on the logged-in server, its local id (role 275), at the row's time
    // (role 261). Callers only start it for rows that can be played (role 273).
    bool PlayIndex(QWidget* parent, const QModelIndex& index);

private:
    int m_nServerId;
};

// The door log row player the client installs (SetDoorLogPlayer): a launcher on the list's
// server plays the row.
void PlayDoorLogIndex(QWidget* parent, int serverId, const QModelIndex& row);
