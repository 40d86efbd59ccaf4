#pragma once
#include "gui/Window/UlvoBaseWindow.h"

class DoorViewLogWinListWidget;

// The full log of one door: "Log - <door>", counts by date and the paged events. One per
// recording server and door: opening it again raises the open one. Deletes itself on
// close. GUI thread.
class DoorViewLogWin : public UlvoBaseWindow
{
    Q_OBJECT
public:
    DoorViewLogWin(const QString& doorName, int serverId, int doorId);
    ~DoorViewLogWin() override;

    int GetServerId() const { return m_ServerId; }
    int GetDoorId() const { return m_DoorId; }
    DoorViewLogWinListWidget* GetListWidget() const { return m_pListWidget; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_ServerId;
    int m_DoorId;
    DoorViewLogWinListWidget* m_pListWidget;
};

// The open log window of the door on that recording server, or null.
DoorViewLogWin* FindDoorLogWindow(int serverId, int doorId);
// Raises the open log window of the door, or opens a new one on the desktop stuck to
// `stickTo`; returns the window either way.
DoorViewLogWin* OpenDoorLogWindow(QWidget* stickTo, const QString& doorName, int serverId, int doorId);
