// The recording player's section modes: single view, time slicing (four quarters of the
// row side by side) and fisheye multi-view (the whole circle and three regions), with the
// focus, the mode switches and what each section plays.
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/misc/RecordingPlayer/FadeOutImageLabel.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerSetting.h"
#include "main/misc/RecordingPlayer/RecPlayerSlider.h"
#include "main/misc/RecordingPlayer/SectionView.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"

#include <QMouseEvent>
#include <cmath>

namespace {
const QPoint kDefaultRegionCentres[RecPlayerMainWin::SECTION_COUNT] = {{0, 0}, {250, 600}, {500, 600}, {750, 600}};
}

int RecPlayerMainWin::SliceLength() const
{
    const int whole = RowDuration() * 1000;
    if (m_nSectionMode != 1)
        return whole;
    return int(std::ceil(double(whole) / SECTION_COUNT));
}

bool RecPlayerMainWin::IsFisheyeOriginalViewRow() const
{
    return m_MediaInfo.FisheyeParam.IsValid() && m_MediaInfo.blFisheyeOriginView;
}

QRect RecPlayerMainWin::SectionGeometry(int index, int mode) const
{
    const QRect area = GetVideoArea();
    if (mode == 0)
        return index == m_nCurrent ? area : QRect();
    const int w = area.width();
    const int h = area.height();
    const int a = int(std::ceil((w - 2) * 0.5));
    const int b = int(std::ceil((h - 4) * 0.5));
    switch (index) {
    case 0:
        return QRect(2, 38, a, b);
    case 1:
        return QRect(a + 4, 38, w - 2 - a, b);
    case 2:
        return QRect(2, b + 40, a, h - 4 - b);
    case 3:
        return QRect(a + 4, b + 40, w - 2 - a, h - 4 - b);
    default:
        return QRect();
    }
}

void RecPlayerMainWin::LayoutSections()
{
    for (int i = 0; i < m_Sections.size(); ++i) {
        m_Sections[i]->SetHeaderMode(m_nSectionMode);
        m_Sections[i]->SetSectionRect(SectionGeometry(i, m_nSectionMode));
        m_Sections[i]->repaint();
    }
    UpdateFocusFrame();
}

void RecPlayerMainWin::UpdateFocusFrame()
{
    m_pFocusFrame->hide();
    if (m_nSectionMode == 0 || m_pLastFrameLabel->isVisible())
        return;
    m_pFocusFrame->setGeometry(SectionGeometry(m_nCurrent, m_nSectionMode).adjusted(-2, -2, 2, 2));
    m_pFocusFrame->show();
    m_pFocusFrame->raise();
}

void RecPlayerMainWin::FocusSection(int index)
{
    if (index < 0 || index >= SECTION_COUNT)
        return;
    if (index == m_nCurrent) {
        UpdateFisheyeRegionOsd(index);
        return;
    }
    const int oldIndex = m_nCurrent;
    SectionView* old = m_Sections[oldIndex];
    old->SetFocused(false);
    if (UlvoOsdPanel* osd = old->GetOsdPanel())
        osd->SlotHideBtnPanel();
    m_nCurrent = index;
    m_Sections[index]->SetFocused(true);
    if (UlvoOsdPanel* osd = m_Sections[index]->GetOsdPanel())
        osd->SlotShowBtnPanel();
    UpdateFocusFrame();
    UpdateFisheyeRegionOsd(oldIndex);
    UpdateFisheyeRegionOsd(index);
}

// In fisheye multi-view the whole picture (section 0) outlines the region of the focused
// region section, and dragging the outline moves that region.
void RecPlayerMainWin::UpdateFisheyeRegionOsd(int index)
{
    if (index < 1 || index >= SECTION_COUNT || m_nSectionMode != 2 || !IsFisheyeOriginalViewRow())
        return;
    SectionView* whole = m_Sections[0];
    if (index == m_nCurrent)
        whole->ConnectFisheyeOsd(m_Sections[index]);
    else if (UlvoOsdPanel* osd = whole->GetOsdPanel())
        osd->HideFisheyePanel();
}

void RecPlayerMainWin::FocusSectionAt(const QPoint& point)
{
    for (int i = 0; i < m_Sections.size(); ++i) {
        if (m_Sections[i]->isVisible() && m_Sections[i]->ContainsPoint(point)) {
            FocusSection(i);
            if (m_nSectionMode == 1 && (m_nState == STATE_PLAYING || m_nState == STATE_PAUSED))
                UpdateProgress(true);
            return;
        }
    }
}

void RecPlayerMainWin::FocusSectionOfPosition()
{
    const int slice = SliceLength();
    const int index = slice > 0 ? qBound(0, int(m_MediaInfo.SeekPosMs / slice), SECTION_COUNT - 1) : 0;
    if (index == m_nCurrent)
        UpdateFocusFrame();
    FocusSection(index);
}

void RecPlayerMainWin::InitFisheyeViews()
{
    if (!m_blFisheyeViewsReady) {
        for (int i = 0; i < SECTION_COUNT; ++i) {
            m_SectionParams[i].PanX = kDefaultRegionCentres[i].x();
            m_SectionParams[i].PanY = kDefaultRegionCentres[i].y();
            m_RegionCentres[i] = kDefaultRegionCentres[i];
        }
        m_blFisheyeViewsReady = true;
        return;
    }
    for (int i = 1; i < SECTION_COUNT; ++i) {
        m_SectionParams[i].PanX = m_RegionCentres[i].x();
        m_SectionParams[i].PanY = m_RegionCentres[i].y();
    }
}

void RecPlayerMainWin::PlaySections(bool blPlay)
{
    const int pos = int(m_MediaInfo.SeekPosMs);
    if (m_nSectionMode == 1) {
        FocusSectionOfPosition();
        const int slice = SliceLength();
        for (int i = 0; i < SECTION_COUNT; ++i) {
            SectionParam& param = m_SectionParams[i];
            param.RegionId = m_MediaInfo.FisheyeRegionType;
            param.StartOffsetMs = i * slice + (slice > 0 ? pos % slice : 0);
            m_Sections[i]->SetMediaInfo(m_MediaInfo, param);
            if (blPlay)
                m_Sections[i]->StartPlay();
            m_Sections[i]->SetFocused(i == m_nCurrent);
            if (i == m_nCurrent)
                m_pSlider->SetPosition(param.StartOffsetMs);
        }
        m_blSlicesStarted = true;
        return;
    }
    if (m_nSectionMode == 2) {
        InitFisheyeViews();
        m_pSlider->SetPosition(pos);
        for (int i = 0; i < SECTION_COUNT; ++i) {
            SectionParam& param = m_SectionParams[i];
            param.ViewIdx = i;
            param.RegionId = i == 0 ? -1 : 0;
            param.StartOffsetMs = pos;
            m_Sections[i]->SetFocused(i == m_nCurrent);
            m_Sections[i]->SetMediaInfo(m_MediaInfo, param);
            if (blPlay)
                m_Sections[i]->StartPlay();
        }
        return;
    }
    for (int i = 0; i < SECTION_COUNT; ++i) {
        m_SectionParams[i].StartOffsetMs = pos;
        m_Sections[i]->SetMediaInfo(m_MediaInfo, m_SectionParams[i]);
        m_Sections[i]->SetFocused(false);
    }
    m_pSlider->SetPosition(pos);
    m_Sections[m_nCurrent]->SetFocused(true);
    if (blPlay)
        m_Sections[m_nCurrent]->StartPlay();
    m_blSingleStarted = true;
}

bool RecPlayerMainWin::HaltForModeChange()
{
    if (m_nState != STATE_PLAYING)
        return false;
    if (!IsPreservePlayRate())
        SetRate(0);
    for (SectionView* section : PlayingSections())
        section->PauseForModeChange();
    // In time slicing the focused section's own time is already a time of the row.
    m_MediaInfo.SeekPosMs = GetSectionTime(m_nCurrent);
    m_MediaInfo.FisheyeRegionType = m_SectionParams[m_nCurrent].RegionId;
    return true;
}

void RecPlayerMainWin::SetSectionMode(int mode)
{
    const bool wasPlaying = HaltForModeChange();
    m_nSectionMode = mode;
    if (!IsPreservePlayRate())
        SetRate(0);
    LayoutSections();
    if (!wasPlaying)
        return;
    if (mode == 0) {
        m_Sections[0]->SetDigitalZoomLevel(1);
        if (m_blSlicesStarted) {
            for (SectionView* section : qAsConst(m_Sections))
                section->SetDigitalZoomLevel(1);
        }
    } else if (mode == 1) {
        m_Sections[m_nCurrent]->SetDigitalZoomLevel(1);
        FocusSectionOfPosition();
    }
    SetLoading(true);
    for (SectionView* section : PlayingSections())
        section->ClearTimeText(false);
    ResumeByMode();
}

void RecPlayerMainWin::ResumeByMode()
{
    if (m_nSectionMode == 0) {
        // The focused section may not hold a play of the row yet (it was a slice or a
        // region before): it starts where the row was.
        if (m_Sections[m_nCurrent]->GetPlayer())
            Resume();
        else
            DoPlay();
    } else if (m_nSectionMode == 1) {
        if (m_blSlicesStarted)
            Resume();
        else
            DoPlay();
    } else {
        const int pos = GetSectionTime(m_nCurrent);
        if (m_blSlicesStarted || m_blSingleStarted) {
            Stop();
            m_MediaInfo.SeekPosMs = pos;
            DoPlay();
            if (m_nPendingFocus >= 0 && m_nPendingFocus < SECTION_COUNT) {
                FocusSection(m_nPendingFocus);
                m_nPendingFocus = -1;
            }
        } else {
            Resume();
            SeekAll(pos);
        }
    }
}

int RecPlayerMainWin::TimeslicingMode() const
{
    const bool fe = IsFisheyeOriginalViewRow();
    const bool checked = m_pSettingPanel->IsTimeslicingChecked();
    switch (m_nSectionMode) {
    case 0:
        return !fe ? 1 : (checked ? 1 : 2);
    case 1:
        return fe ? 2 : 0;
    default:
        return 1;
    }
}

int RecPlayerMainWin::DoubleClickMode() const
{
    if (m_nSectionMode == 0)
        return m_pSettingPanel->IsTimeslicingChecked() ? 1 : 2;
    return 0;
}

void RecPlayerMainWin::SlotEnableTimeslicing(bool blEnabled)
{
    if (blEnabled && m_nSectionMode == 2)
        m_nPendingFocus = m_nCurrent;
    SetSectionMode(TimeslicingMode());
    if (m_pLastFrameLabel->isVisible())
        m_pFocusFrame->hide();
}

void RecPlayerMainWin::SlotSaveFisheyeRegion()
{
    if (m_nSectionMode != 2 || m_nCurrent < 1 || m_nCurrent >= SECTION_COUNT)
        return;
    FisheyeMultiViewInfo* views = m_Sections[m_nCurrent]->GetFisheyeView();
    if (FisheyeViewInfo* view = views ? views->GetViewInfo(0) : nullptr)
        m_RegionCentres[m_nCurrent] = view->m_Pos;
}

void RecPlayerMainWin::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_nState != STATE_IDLE)
        FocusSectionAt(event->pos());
    UlvoBaseWindow::mousePressEvent(event);
}

void RecPlayerMainWin::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        UlvoBaseWindow::mouseDoubleClickEvent(event);
        return;
    }
    if (!m_Sections[m_nCurrent]->ContainsPoint(event->pos()) ||
        (m_nState != STATE_PLAYING && m_nState != STATE_STOPPED) || m_MediaInfo.RecEvtType == REC_SOURCE_TRANSACTION)
        return;
    if (IsFisheyeOriginalViewRow())
        SetSectionMode(DoubleClickMode());
    else
        m_pSettingPanel->ClickTimeslicing();
}
