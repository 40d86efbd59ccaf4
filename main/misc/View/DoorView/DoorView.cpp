/*
 * Adds a door log panel to a camera tile. SetViewInfo keeps the door's id and rights, and
 * StartDoorPanel hands them to the panel, so it has to run after SetViewInfo; before that both are
 * 0.
 */
#include "main/misc/View/DoorView/DoorView.h"

#include "main/misc/View/DoorView/DoorViewLogPanel.h"
#include "main/misc/View/DoorView/TileSidePanel.h"

DoorView::DoorView(QWidget* parent) : LiveviewView(parent, true, false)
{
    m_pDoorPanel = new DoorViewLogPanel(this, 0);
    connect(m_pDoorPanel, &DoorViewLogPanel::SigExpandPanel, this, [this](bool expand) { ExpandPanel(expand); });
    AttachTileSidePanel(this, m_pDoorPanel);
    ExpandPanel(false);
}

void DoorView::ExpandPanel(bool expand)
{
    RelayoutTileSidePanel(this, [this, expand] { m_pDoorPanel->SetExpanded(expand); });
}

void DoorView::SetViewInfo(const ChannelInfo& channel)
{
    m_DoorId = channel.ItemId;
    m_OperationPriv = channel.OperationPriv;
    LiveviewView::SetViewInfo(channel);
}

void DoorView::StartDoorPanel()
{
    // Without a camera only the hint is added: the panel is started all the same.
    if (GetIdOnHost() == 0)
        ShowHint(kNoCameraHintType);
    m_pDoorPanel->EnableLock(m_OperationPriv);
    // A door tile always talks to the logged-in server, whatever server its layout names.
    m_pDoorPanel->SetDoor(0, m_DoorId);
}
