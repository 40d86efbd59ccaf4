#pragma once
#include "main/misc/View/LiveviewView.h"

class DoorViewLogPanel;

// The live tile of a door: plays the door's paired camera like any camera tile and shows
// the door log panel to the right of the video. The panel starts collapsed and idle;
// StartDoorPanel, called once a layout has been applied, starts its door monitor. Door
// requests always go to the logged-in server. GUI thread.
class DoorView : public LiveviewView
{
    Q_OBJECT
public:
    explicit DoorView(QWidget* parent);

    // Keeps the channel's door id and operation rights, then sets up the live tile.
    void SetViewInfo(const ChannelInfo& channel) override;
    void StartDoorPanel();

    int GetDoorId() const { return m_DoorId; }
    int GetOperationPriv() const { return m_OperationPriv; }
    DoorViewLogPanel* GetDoorPanel() const { return m_pDoorPanel; }

private:
    void ExpandPanel(bool expand);

    int m_DoorId = 0;
    int m_OperationPriv = 0;
    DoorViewLogPanel* m_pDoorPanel = nullptr;
};
