#include "main/app/Door/Texts/DoorLogPlay.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "main/app/Door/Texts/DoorTexts.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QItemSelectionModel>

namespace {
DoorLogPlayer& Player()
{
    static DoorLogPlayer player;
    return player;
}

DoorLogRangePlayer& RangePlayer()
{
    static DoorLogRangePlayer player;
    return player;
}

const int kSecondsBefore = 10;
const int kSecondsAfter = 20;
} // namespace

ULVO_REGISTER_HOOK("SetDoorLogPlayer", [] { return bool(Player()); });
ULVO_REGISTER_HOOK("SetDoorLogRangePlayer", [] { return bool(RangePlayer()); });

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
    if (rows.size() != 1 || !rows.first().data(kDoorLogPlaybackRole).toBool())
        return false;
    return PlayDoorLogRow(parent, serverId, rows.first());
}

void SetDoorLogRangePlayer(DoorLogRangePlayer player)
{
    RangePlayer() = std::move(player);
}

DoorLogPlayLauncher::DoorLogPlayLauncher(int serverId, QObject* parent) : QObject(parent), m_nServerId(serverId) {}

bool DoorLogPlayLauncher::Launch(QWidget* parent, int serverId, int camIdOnRec, int startTime, int stopTime)
{
    if (!RangePlayer()) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_WARN, "No recording player for event spans");
        return false;
    }
    RangePlayer()(parent, m_nServerId > 0 ? m_nServerId : serverId, camIdOnRec, startTime - kSecondsBefore,
                  stopTime + kSecondsAfter);
    return true;
}

bool DoorLogPlayLauncher::PlayIndex(QWidget* parent, const QModelIndex& index)
{
    const int serverId = index.data(kDoorLogCamServerRole).toInt();
    const int camId = index.data(serverId != 0 ? kDoorLogCamOnServerRole : kDoorLogCamRole).toInt();
    const int time = index.data(kDoorLogTimeRole).toInt();
    return Launch(parent, serverId, camId, time, time);
}

void PlayDoorLogIndex(QWidget* parent, int serverId, const QModelIndex& row)
{
    DoorLogPlayLauncher launcher(serverId, nullptr);
    launcher.PlayIndex(parent, row);
}
