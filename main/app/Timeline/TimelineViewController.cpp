/*
 * Keeps one cell's recording list in step with its current and next positions, and passes display
 * settings and resets on to the cell's tile. The list methods touch no tile; the slots and the
 * reset leave the tile alone while none is set.
 */
#include "main/app/Timeline/TimelineViewController.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/app/Timeline/TimelineView.h"

void TimelineViewController::SetChannel(const SrcItemInfo& channel, const ChannelInfo& layoutChannel)
{
    m_Channel = channel;
    m_LayoutChannel = layoutChannel;
}

void TimelineViewController::SetSections(const RecordingSectionList& sections, int current, int next)
{
    m_Sections = sections;
    m_blSectionsInSequence = true;
    // Touching sections pass, overlapping or zero-length ones do not: 100-200 then 200-300 is in
    // sequence, 100-250 then 200-300 is not. An empty list counts as in sequence.
    for (int i = 0; i < sections.size() && m_blSectionsInSequence; ++i) {
        m_blSectionsInSequence = sections.at(i).stopTime > sections.at(i).startTime &&
                                 (i + 1 == sections.size() || sections.at(i).stopTime <= sections.at(i + 1).startTime);
    }
    // Checked against the list stored above, so the list has to be replaced first: with 3
    // sections, a next of 3 becomes -1.
    m_nCurrent = ValidIndex(current);
    m_nNext = ValidIndex(next);
}

void TimelineViewController::ClearSections()
{
    m_Sections.clear();
    m_blSectionsInSequence = true;
    m_Events.clear();
    m_nCurrent = -1;
    m_nNext = -1;
}

void TimelineViewController::SlotShowInfo(bool blShow)
{
    // Stored before the tile check, so the choice is kept even without a tile.
    m_blShowInfo = blShow;
    if (!m_pView)
        return;
    m_pView->SetShowInfo(blShow);
    m_pView->UpdateOsdBtnPosition();
}

void TimelineViewController::SlotSetFixedAspectRatio(bool blFixed)
{
    if (!m_pView)
        return;
    m_pView->SlotSetFixedAspectRatio(blFixed);
    m_pView->UpdateOsdBtnPosition();
}

void TimelineViewController::ResetView()
{
    if (!m_pView)
        return;
    m_pView->setCursor(GetAppCursor(0));
    if (UlvoOsdPanel* osd = m_pView->GetOsdPanel())
        osd->ClearPanel();
    if (CMediaPlayer* player = m_pView->GetPlayer())
        player->SetZoomLevel(1);
    if (m_pView->IsFisheyeOriginalView()) {
        if (UlvoOsdPanel* osd = m_pView->GetOsdPanel())
            osd->HideFisheyePanel();
    }
    // Drops the opened recording's info; the player is not stopped here.
    m_pView->SetMediaInfo(MediaInfo());
}
