/*
 * Builds a live tile with a log panel attached beside it, collapsed at first, and hands each
 * change of the panel's state to the side-panel relayout as a callback.
 */
#include "main/misc/View/IntercomView/IntercomView.h"

#include "main/app/Camera/Intercom/IntercomLogPanel.h"
#include "main/misc/View/DoorView/TileSidePanel.h"

IntercomView::IntercomView(QWidget* parent) : LiveviewView(parent, true, false)
{
    m_pIntercomPanel = new IntercomLogPanel(this, 0);
    connect(m_pIntercomPanel, &IntercomLogPanel::SigExpandPanel, this, &IntercomView::SlotExpandPanel);
    AttachTileSidePanel(this, m_pIntercomPanel);
    SlotExpandPanel(false);
}

void IntercomView::SlotExpandPanel(bool blExpand)
{
    RelayoutTileSidePanel(this, [this, blExpand] { m_pIntercomPanel->SetExpanded(blExpand); });
}

void IntercomView::StartIntercomPanel()
{
    // An item id of 0 only adds the hint: the panel still gets its privileges and camera below,
    // with 0 as the id.
    if (GetItemId() == 0)
        ShowHint(kNoCameraHintType);
    m_pIntercomPanel->UpdatePrivileges();
    m_pIntercomPanel->SetCamera(GetChannel().HBId, GetItemId(), GetChannel().strName);
}
