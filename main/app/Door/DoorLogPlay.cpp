/*
 * Holds one process-wide player function that SetDoorLogPlayer replaces and both play functions
 * end up calling. PlaySelectedDoorLogRow filters the selection, then hands its row to
 * PlayDoorLogRow.
 */
#include "main/app/Door/DoorLogPlay.h"

#include "main/app/Door/DoorTexts.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QItemSelectionModel>

namespace {
DoorLogPlayer& Player()
{
    static DoorLogPlayer player;
    return player;
}
} // namespace

void SetDoorLogPlayer(DoorLogPlayer player)
{
    Player() = std::move(player);
}

bool PlayDoorLogRow(QWidget* parent, int serverId, const QModelIndex& row)
{
    if (!Player()) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_WARN, "No recording player for door log rows");
        return false;
    }
    Player()(parent, serverId, row);
    return true;
}

bool PlaySelectedDoorLogRow(QWidget* parent, int serverId, const QItemSelectionModel* selection)
{
    const QModelIndexList rows = selection ? selection->selectedRows() : QModelIndexList();
    // selectedRows() answers with column 0 of each fully selected row, so the playback role is
    // read there.
    if (rows.size() != 1 || !rows.first().data(kDoorLogPlaybackRole).toBool())
        return false;
    return PlayDoorLogRow(parent, serverId, rows.first());
}
