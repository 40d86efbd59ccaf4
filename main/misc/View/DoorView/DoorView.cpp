#include "main/misc/View/DoorView/DoorView.h"

#include "main/misc/View/DoorView/DoorViewLogPanel.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace {
// The hint shown over a door whose camera is missing: "No corresponding camera."
constexpr int kNoCameraHint = 7;
}

DoorView::DoorView(QWidget* parent) : LiveviewView(parent, true, false)
{
    auto* separator = new QWidget(this);
    separator->setObjectName(QStringLiteral("DoorViewSeperator"));
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setFixedWidth(2);
    m_pDoorPanel = new DoorViewLogPanel(this, 0);
    connect(m_pDoorPanel, &DoorViewLogPanel::SigExpandPanel, this, [this](bool expand) { ExpandPanel(expand); });
    // The video area keeps stretch 1; the separator and the panel follow it on the right.
    if (auto* row = qobject_cast<QBoxLayout*>(layout())) {
        row->addWidget(separator);
        row->addWidget(m_pDoorPanel);
    }
    ExpandPanel(false);
}

void DoorView::ExpandPanel(bool expand)
{
    QLayout* row = layout();
    if (row)
        row->setEnabled(false);
    m_pDoorPanel->SetExpanded(expand);
    if (row) {
        row->setEnabled(true);
        row->activate();
    }
    // The video's width changed without the tile's: place the info bar, icons and overlay
    // for it now, as a resize of the tile would.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

void DoorView::SetViewInfo(const ChannelInfo& channel)
{
    m_DoorId = channel.ItemId;
    m_OperationPriv = channel.OperationPriv;
    LiveviewView::SetViewInfo(channel);
}

void DoorView::StartDoorPanel()
{
    if (GetIdOnHost() == 0)
        ShowHint(kNoCameraHint);
    m_pDoorPanel->EnableLock(m_OperationPriv);
    // A door tile always talks to the logged-in server, whatever server its layout names.
    m_pDoorPanel->SetDoor(0, m_DoorId);
}
