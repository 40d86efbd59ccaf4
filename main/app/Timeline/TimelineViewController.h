#pragma once
#include "lib/GlobalStore/SrcItemInfo.h"
#include "main/app/Timeline/Scale/RecordingSection.h"
#include "media/src/ChannelInfo.h"

#include <QObject>

class TimelineView;

// The state of one timeline cell that the window's logic reads and writes: its camera,
// its recordings of the shown day (sorted by start), the one being played and the one
// after it, its event runs and its current time. The window keeps 100 of them.
//
// The current and next sections are kept as positions in the list (-1: none) rather than
// list iterators, so that replacing the list can never leave a dangling position; the
// list and both positions are replaced together.
class TimelineViewController : public QObject
{
    Q_OBJECT
public:
    TimelineViewController() = default;

    void SetView(TimelineView* view) { m_pView = view; }
    TimelineView* GetView() const { return m_pView; }
    bool IsShowInfo() const { return m_blShowInfo; }

    qint64 GetCurrentTime() const { return m_CurrentTime; }
    void SetCurrentTime(qint64 time) { m_CurrentTime = time; }
    qint64 GetSliderTime() const { return m_SliderTime; }
    void SetSliderTime(qint64 time) { m_SliderTime = time; }

    // The camera of the cell (id -1: the cell is empty) and the layout channel it came from.
    const SrcItemInfo& GetChannel() const { return m_Channel; }
    const ChannelInfo& GetLayoutChannel() const { return m_LayoutChannel; }
    void SetChannel(const SrcItemInfo& channel, const ChannelInfo& layoutChannel);
    bool HasCamera() const { return m_Channel.id != -1; }

    const RecordingSectionList& GetSections() const { return m_Sections; }
    // Whether each section ends after it starts and no later than the next one starts: such
    // a list can be searched by halves on its ends as well as on its starts.
    bool AreSectionsInSequence() const { return m_blSectionsInSequence; }
    // Replaces the list; positions out of its range become "none".
    void SetSections(const RecordingSectionList& sections, int current = -1, int next = -1);
    int GetCurrentIndex() const { return m_nCurrent; }
    int GetNextIndex() const { return m_nNext; }
    void SetCurrentIndex(int index) { m_nCurrent = ValidIndex(index); }
    void SetNextIndex(int index) { m_nNext = ValidIndex(index); }
    bool HasCurrentSection() const { return m_nCurrent >= 0; }
    // The section played (or after it); only with HasCurrentSection (or a next one).
    const RecordingSection& CurrentSection() const { return m_Sections.at(m_nCurrent); }
    bool HasNextSection() const { return m_nNext >= 0; }
    const RecordingSection& NextSection() const { return m_Sections.at(m_nNext); }

    const EventSlotRunList& GetEvents() const { return m_Events; }
    void SetEvents(const EventSlotRunList& events) { m_Events = events; }

    void ClearSections();
    // Resets the tile for a new layout.
    void ResetView();

public slots:
    void SlotShowInfo(bool blShow);
    void SlotSetFixedAspectRatio(bool blFixed);

private:
    int ValidIndex(int index) const { return index >= 0 && index < m_Sections.size() ? index : -1; }

    bool m_blShowInfo = false;
    bool m_blSecondFlag = false;
    qint64 m_CurrentTime = 0;
    qint64 m_SliderTime = 0;
    SrcItemInfo m_Channel;
    ChannelInfo m_LayoutChannel;
    RecordingSectionList m_Sections;
    bool m_blSectionsInSequence = true;
    int m_nCurrent = -1;
    int m_nNext = -1;
    EventSlotRunList m_Events;
    TimelineView* m_pView = nullptr;
};
