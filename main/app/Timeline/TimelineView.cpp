/*
 * Runs one tile of the timeline window: it drives a media player handed to it and lays the title
 * bar, mask, loading area and button panel around the picture. SetPlayer comes first; SetMediaInfo
 * and SeekTimeMS then fill a media description under its own mutex, and Play gives the player a
 * copy of it. The tile also registers as the player's data processor, so pictures pass through
 * ProcessPicture, which keeps an unenhanced copy for redrawing when a slider moves. Mask and time
 * text are recorded at once but reach the widgets only while the tile is visible; showEvent
 * catches up on the rest.
 */
#include "main/app/Timeline/TimelineView.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/app/Timeline/TimelineImgEnhanceWidget.h"
#include "main/app/Timeline/TimelineRates.h"
#include "main/app/Timeline/TimelineRenderEnhance.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/ImgEnhanceParam.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/VideoPic.h"
#include "platform/D3d9Device.h"
#include "lib/MediaInfo/MediaInfo.h"

#include <QApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#define TIMELINE_VIEW_LOG(level, ...) ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kNoTime = QStringLiteral("--:--:--");
constexpr int kCodecMpeg4 = 2;
constexpr int kBtnSnapshot = 17;

// Width of a time text in the labels' font. The tiles of a playing window show the same few
// texts (one second, or no time): each is laid out once, not once per tile and tick.
// Widgets live on the GUI thread only, so the cache needs no lock; a label in another font
// or on a screen of another resolution starts it afresh.
int TimeTextWidth(const QLabel* label, const QString& text)
{
    static QHash<QString, int> widths;
    static QString fontKey;
    const QString key = label->font().key() + QLatin1Char('@') + QString::number(label->logicalDpiX());
    // Playing keeps producing new texts, so a cache of more than 256 entries is dropped whole to
    // bound its size.
    if (key != fontKey || widths.size() > 256) {
        widths.clear();
        fontKey = key;
    }
    auto found = widths.constFind(text);
    if (found == widths.constEnd())
        found = widths.insert(text, label->fontMetrics().horizontalAdvance(text));
    return *found;
}

// The order brightness, contrast, saturation, sharpness is the one in which m_Enhance is filled by
// the slider slots.
ImgEnhanceParam ToParam(const int values[4])
{
    ImgEnhanceParam param;
    param.SetBrightness(values[0]);
    param.SetContrast(values[1]);
    param.SetSaturation(values[2]);
    param.SetSharpness(values[3]);
    return param;
}
} // namespace

// The child widgets are owned through their Qt parents. An owner may be null, which leaves the
// tile without a parent widget.
TimelineView::TimelineView(UlvoBaseWindow* owner)
    : UlvoOsdPanelContainer(owner ? owner->GetContentWidget() : nullptr), m_pOwner(owner)
{
    setFrameStyle(QFrame::NoFrame);
    m_pInfoBar = new QLabel(this);
    m_pInfoBar->setObjectName(QStringLiteral("ViewInfoBar"));
    m_pInfoBar->setAlignment(Qt::AlignCenter);
    m_pInfoBar->hide();
    m_pTimeLabel = new QLabel(m_pInfoBar);
    m_pTimeLabel->setObjectName(QStringLiteral("ViewInfoBarRightText"));
    m_pTimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QApplication::font().family());
    font.setPointSize(12);
    m_pTimeLabel->setFont(font);
    m_pLoadingArea = new QWidget(this);
    m_pLoadingArea->hide();
    BindPlayerBackgroundColor(m_pInfoBar);
    BindPlayerBackgroundColor(m_pLoadingArea);
    // With no player there is no picture, so the tile starts masked.
    if (QWidget* mask = GetMaskWidget()) {
        BindPlayerBackgroundColor(mask);
        mask->show();
        m_blMaskWanted = true;
    }

    SetTitle(QString(), QString());
    // The tile is not visible yet, so this only records the text; the label gets it from
    // showEvent.
    SetTimeText(kNoTime);
}

// Applies what was put off while the tile was hidden: the mask's visibility and the time text. The
// first showing also builds the button panel.
void TimelineView::showEvent(QShowEvent* event)
{
    UlvoOsdPanelContainer::showEvent(event);
    if (QWidget* mask = GetMaskWidget())
        mask->setVisible(m_blMaskWanted);
    if (!m_blOsdBuilt)
        BuildOsdPanel();
    ShowTimeText();
}

void TimelineView::BuildOsdPanel()
{
    // Built on the tile's first showing rather than with the window: a window holds a
    // hundred tiles, and most layouts show a few of them.
    m_blOsdBuilt = true;
    auto* osd = new UlvoOsdPanel(this, {17, 18, 20, 21, 33, 34}, {0}, true);
    AttachOsdPanel(osd);
    osd->ConfigOsdPanel(this, FeatureMask());
    osd->SetEnabled(false, true);
    connect(osd, &UlvoOsdPanel::SigImgEnhance, this, &TimelineView::SlotOpenImgEnhancePage);
    connect(osd, &UlvoOsdPanel::SigDewarpViewPtzHome, this, &UlvoOsdPanelContainer::SlotDewarpViewMoveHome);
    // What the panel would have been told had it been there from the start: the render
    // type of a playing player, its place, its enabled state, and the layers raised over it.
    if (auto* mpeg4 = dynamic_cast<UlvoMpeg4Player*>(m_pMediaPlayer); mpeg4 && IsPlayerActive())
        mpeg4->ConnectChangeRenderTypeSignal(osd, SLOT(SlotUpdateRenderType(int)), Qt::QueuedConnection);
    UpdateOsdBtnPosition();
    EnableOsdPanel(true);
    // The loading area is raised after the mask, so it ends up on top when both are wanted.
    if (IsMasked())
        GetMaskWidget()->raise();
    if (IsLoading())
        m_pLoadingArea->raise();
    osd->show();
}

// The picture copy is shared with ProcessPicture and therefore freed under its mutex. The player
// is not deleted here; the tile only uses it.
TimelineView::~TimelineView()
{
    QMutexLocker lock(&m_PictureMutex);
    delete m_pRawPicture;
    m_pRawPicture = nullptr;
}

// The pointer is stored whatever its type; only the status connection needs the MPEG-4 player.
// That connection is queued, so the slot runs from the event loop of the tile's thread and not
// inside the player's call.
void TimelineView::SetPlayer(CMediaPlayer* player)
{
    m_pMediaPlayer = player;
    auto* mpeg4 = dynamic_cast<UlvoMpeg4Player*>(player);
    if (!mpeg4) {
        TIMELINE_VIEW_LOG(LOG_DEBUG, "Player is null");
        return;
    }
    mpeg4->ConnectStatusChangeSignal(this, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)), Qt::QueuedConnection);
}

void TimelineView::Play(int rateIndex)
{
    if (!m_pMediaPlayer) {
        TIMELINE_VIEW_LOG(LOG_DEBUG, "Play: m_pMediaPlayer is null");
        return;
    }
    // The held picture stays until the new source's first one replaces it.
    m_blHoldPicture = false;
    MediaInfo source;
    {
        // The lock covers only the defaulting and the copy, so it is not held while the player is
        // being started. A video type of 0 is replaced for good, not just for this run.
        std::lock_guard<std::mutex> lock(m_mediaInfoMutex);
        if (m_MediaInfo.VideoType == 0)
            m_MediaInfo.VideoType = kCodecMpeg4;
        source = m_MediaInfo;
    }
    // Source and data processor are set before Play, so that they are in place when the first
    // picture arrives.
    m_pMediaPlayer->SetSource(source, 1);
    m_pMediaPlayer->SetMediaDataProcess(this);
    m_pMediaPlayer->Play();
    // Without a panel there is nothing to connect; BuildOsdPanel makes this connection later if
    // the player is active by then.
    if (auto* mpeg4 = dynamic_cast<UlvoMpeg4Player*>(m_pMediaPlayer)) {
        if (UlvoOsdPanel* osd = GetOsdPanel())
            mpeg4->ConnectChangeRenderTypeSignal(osd, SLOT(SlotUpdateRenderType(int)), Qt::QueuedConnection);
    }
    // Forgetting the old rate makes SetPlayRate pass its early return. Otherwise a restart at the
    // same rate as before would never tell the player. The call has to follow Play, because an
    // idle player is refused a rate.
    m_nRateIndex = -1;
    SetPlayRate(rateIndex);
    // Play may run off the GUI thread (the seek tasks): the widget work goes to the tile's thread.
    QMetaObject::invokeMethod(this, "SlotSetUnsupportVisible", Qt::AutoConnection, Q_ARG(bool, false));
    // On the tile's own thread these run at once, otherwise they wait in its event queue. The mask
    // slot reads the player's state when it runs, so a player that has stopped by then is masked
    // despite the false.
    QMetaObject::invokeMethod(this, "SlotSetVideoMask", Qt::AutoConnection, Q_ARG(bool, false));
    QMetaObject::invokeMethod(this, "SlotConfigOsdPanel", Qt::AutoConnection);
}

// Returns whether the wanted rate is in force. m_nRateIndex changes only when the player accepts,
// so after a refusal the next call tries again. An index out of range is clamped and then counts
// as met at the nearest limit.
bool TimelineView::SetPlayRate(int index)
{
    if (index == m_nRateIndex)
        return true;
    if (!m_pMediaPlayer || m_pMediaPlayer->GetState() == 0)
        return false;
    const int clamped = ClampTimelineRateIndex(index);
    if (m_pMediaPlayer->SetRate(TimelineRateValue(clamped))) {
        m_nRateIndex = clamped;
        // Sound follows IsAudioActive: it plays only at normal speed.
        ApplyVolume();
    }
    return m_nRateIndex == clamped;
}

// The player's Pause call toggles, as ResumeVideo uses the same one. The state test is therefore
// essential: without it, pausing a paused tile would set it playing.
void TimelineView::PauseVideo()
{
    if (m_pMediaPlayer && m_pMediaPlayer->GetState() == 1) {
        m_pMediaPlayer->Pause();
        m_pMediaPlayer->SetMute(true);
    }
}

// Acts only on a paused player, so an idle or playing tile is left as it is when the whole window
// resumes.
void TimelineView::ResumeVideo()
{
    if (m_pMediaPlayer && m_pMediaPlayer->GetState() == 2) {
        m_pMediaPlayer->SetMute(false);
        m_pMediaPlayer->Pause();
    }
}

// False means no player or no further frame to step to; the window's frame stepping then tries
// another recording.
bool TimelineView::NextFrame()
{
    return m_pMediaPlayer && m_pMediaPlayer->NextFrame();
}

bool TimelineView::PreviousFrame()
{
    return m_pMediaPlayer && m_pMediaPlayer->PreviousFrame();
}

bool TimelineView::IsPlayerActive()
{
    return m_pMediaPlayer && m_pMediaPlayer->GetState() != 0;
}

// The position is also kept in the media description, so a later Play starts its source with it.
// Without a player nothing is recorded.
void TimelineView::SeekTimeMS(int ms)
{
    if (!m_pMediaPlayer) {
        TIMELINE_VIEW_LOG(LOG_DEBUG, "SeekTimeMS: m_pMediaPlayer is null");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mediaInfoMutex);
        m_MediaInfo.SeekPosMs = ms;
    }
    m_pMediaPlayer->SeekTimeMS(ms);
}

// Ends playing but leaves the last picture on show, to bridge the gap until the next recording
// opens. A player of another type cannot keep its picture and gets a plain stop.
void TimelineView::StopHoldingPicture()
{
    auto* mpeg4 = dynamic_cast<UlvoMpeg4Player*>(m_pMediaPlayer);
    if (!mpeg4) {
        Stop();
        return;
    }
    // Raised before the player stops: SlotSetVideoMask masks an idle player unless this flag is
    // set, so a status change from the stop would otherwise cover the picture.
    m_blHoldPicture = true;
    mpeg4->SetClearViewOnStop(false);
    StopPlayer();
    // Keeping the picture is meant for this one stop, so the player goes back to clearing its
    // view.
    mpeg4->SetClearViewOnStop(true);
}

// The exchange reads and lowers the flag in one step, so each held picture is cleared once, and a
// second Stop finds nothing to clear.
void TimelineView::Stop()
{
    StopPlayer();
    // A plain stop after a holding one drops the picture the player kept.
    if (m_blHoldPicture.exchange(false)) {
        if (auto* mpeg4 = dynamic_cast<UlvoMpeg4Player*>(m_pMediaPlayer))
            mpeg4->ClearView();
    }
}

void TimelineView::StopPlayer()
{
    if (!m_pMediaPlayer) {
        TIMELINE_VIEW_LOG(LOG_DEBUG, "Stop: m_pMediaPlayer is null");
        return;
    }
    m_pMediaPlayer->Stop();
    // The panel first: a tile never shown has none, and a recording's end stops every tile.
    if (UlvoOsdPanel* osd = GetOsdPanel()) {
        if (auto* mpeg4 = dynamic_cast<UlvoMpeg4Player*>(m_pMediaPlayer))
            mpeg4->DisConnectChangeRenderTypeSignal(osd, SLOT(SlotUpdateRenderType(int)));
    }
    // With the copy gone, a slider moved after the stop does not bring back a picture of the old
    // recording.
    QMutexLocker lock(&m_PictureMutex);
    delete m_pRawPicture;
    m_pRawPicture = nullptr;
}

void TimelineView::SetFisheyeMultiViewInfo(const FisheyeMultiViewInfo& info)
{
    m_FisheyeView = info;
    {
        std::lock_guard<std::mutex> lock(m_mediaInfoMutex);
        m_MediaInfo.FisheyeRegionType = info.GetRegionType();
    }
    // Called after the lock is released. The mutex is not recursive, so code running under it must
    // not call GetMediaInfo or SetMediaInfo.
    ApplyFisheyeParameter();
}

// Changes only the stored description; the player gets it with the next Play.
void TimelineView::SetMediaInfo(const MediaInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mediaInfoMutex);
    m_MediaInfo = info;
    m_nStartTimeSec = info.StartTime;
}

MediaInfo TimelineView::GetMediaInfo()
{
    std::lock_guard<std::mutex> lock(m_mediaInfoMutex);
    return m_MediaInfo;
}

bool TimelineView::IsAudioActive()
{
    return m_nRateIndex == TIMELINE_RATE_NORMAL && UlvoOsdPanelContainer::IsAudioActive();
}

// Answers from the wanted state, not from the widget, because a hidden tile's mask may lag behind
// until it is shown.
bool TimelineView::IsMasked()
{
    return GetMaskWidget() && m_blMaskWanted;
}

// The panel covers the picture area, which is smaller than the tile when the info bar shows or the
// aspect ratio is fixed.
QRect TimelineView::GetOsdRect(UlvoOsdPanel*)
{
    return m_DisplayRect;
}

// Depends on the fisheye state at the time of the call, which is why Play has the panel configured
// again.
int TimelineView::FeatureMask()
{
    int mask = UlvoOsdPanel::FEATURE_BUTTONS | UlvoOsdPanel::FEATURE_ZOOM | UlvoOsdPanel::FEATURE_ICONS;
    if (IsFisheyeOriginalView())
        mask |= UlvoOsdPanel::FEATURE_FISHEYE;
    if (HasFisheyeRegionView())
        mask |= UlvoOsdPanel::FEATURE_DRAG_MOVE;
    return mask;
}

void TimelineView::SlotConfigOsdPanel()
{
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->ConfigOsdPanel(this, FeatureMask());
}

void TimelineView::SlotSetVideoMask(bool blVideoMask)
{
    QWidget* mask = GetMaskWidget();
    if (!mask)
        return;
    // A false argument is only a request. With an idle player the mask still comes up, unless a
    // last picture is being held: state 0 with m_blHoldPicture set gives no mask, state 0 without
    // it gives one.
    m_blMaskWanted = blVideoMask || !m_pMediaPlayer || (m_pMediaPlayer->GetState() == 0 && !m_blHoldPicture);
    // Showing or hiding a widget costs as much under a hidden tile as under a shown one, and
    // a recording's end stops all hundred cells at once, most of them out of the layout: a
    // hidden tile's mask follows its state when the tile is shown. The raise is not put off,
    // so the layers keep the order they would have had.
    if (isVisible())
        mask->setVisible(m_blMaskWanted);
    // The mask is put back in its place among the layers even if the tile is hidden, as the widget
    // order is not restored in showEvent.
    if (m_blMaskWanted)
        RaiseInOrder({mask});
}

void TimelineView::SlotSetUnsupportVisible(bool blShowUnsupport)
{
    SetUnsupportHintVisible(blShowUnsupport);
}

void TimelineView::SetUnsupportType(int type)
{
    SetUnsupportHint(type);
}

void TimelineView::SlotSetFixedAspectRatio(bool blSet)
{
    m_blFixedRatio = blSet;
    UpdateVideoRect();
}

void TimelineView::SetShowInfo(bool show)
{
    m_blShowInfo = show;
    UpdateVideoRect();
}

void TimelineView::SetLoading(bool loading)
{
    if (loading && !m_pSpinner) {
        // Made when first needed: every tile has one, most never load.
        m_pSpinner = new UlvoMovieWidget(ScalePath(QStringLiteral(":/gui/images/%x/Loading/loading_spinner_l.gif")),
                                         m_pLoadingArea);
        m_pSpinner->setFixedSize(64, 48);
        auto* spinnerLayout = new QHBoxLayout(m_pLoadingArea);
        spinnerLayout->setContentsMargins(0, 0, 0, 0);
        spinnerLayout->addWidget(m_pSpinner, 0, Qt::AlignCenter);
    }
    if (loading) {
        m_pSpinner->Start();
        m_pLoadingArea->show();
        m_pLoadingArea->raise();
    } else {
        // A tile that never loaded has no spinner.
        if (m_pSpinner)
            m_pSpinner->Stop();
        m_pLoadingArea->hide();
    }
}

bool TimelineView::IsLoading() const
{
    // isHidden tells whether the area itself was hidden. isVisible would also be false when just
    // the tile is hidden, and a loading tile would then look idle.
    return !m_pLoadingArea->isHidden();
}

void TimelineView::SetTitle(const QString& name, const QString& location)
{
    m_strCamName = name;
    m_strLocation = location;
    ElideTitle();
}

void TimelineView::ElideTitle()
{
    // Three label widths are kept free of the title, which is centred in the bar. A bar of 400
    // with a label of 60 leaves 220 pixels; a bar of 150 would give -30, which is taken as 0.
    const int available = m_pInfoBar->width() - 3 * m_pTimeLabel->width();
    m_pInfoBar->setText(m_pInfoBar->fontMetrics().elidedText(m_strCamName, Qt::ElideRight, qMax(0, available)));
    m_pInfoBar->setToolTip(m_strLocation.isEmpty() ? QString()
                                                   : QStringLiteral("%1 [%2]").arg(m_strCamName, m_strLocation));
}

void TimelineView::PlaceTimeLabel()
{
    const int textWidth = TimeTextWidth(m_pTimeLabel, m_pTimeLabel->text());
    // Six pixels stay free at the right edge: a bar of 400 and a text of 60 put the label at 334.
    m_pTimeLabel->setGeometry(m_pInfoBar->width() - textWidth - 6, 0, textWidth, INFO_BAR_HEIGHT);
}

void TimelineView::SetTimeText(const QString& text)
{
    // Only camera cells show a recording time.
    const QString shown = m_nItemType != 0 ? QString() : text;
    // Compared with the recorded text, not the label's, since the label of a hidden tile may still
    // show an older one.
    if (shown == m_strTimeText)
        return;
    m_strTimeText = shown;
    // Laying texts out costs more than the rest of a play tick: a hidden tile (most of the
    // hundred are) takes its text when it is shown.
    if (isVisible())
        ShowTimeText();
}

// The order matters: the text sets the label's width, and that width decides how much room the
// title has. An empty text leaves the label where it was.
void TimelineView::ShowTimeText()
{
    if (m_pTimeLabel->text() == m_strTimeText)
        return;
    m_pTimeLabel->setText(m_strTimeText);
    if (!m_strTimeText.isEmpty())
        PlaceTimeLabel();
    ElideTitle();
}

QString TimelineView::GetTimeText() const
{
    return m_strTimeText;
}

// The mask gets its new geometry before UpdateVideoRect, which takes the mask's rectangle as its
// area. The panel is placed last because it follows the display rectangle worked out there.
void TimelineView::resizeEvent(QResizeEvent* event)
{
    UlvoOsdPanelContainer::resizeEvent(event);
    const int top = m_blShowInfo ? INFO_BAR_HEIGHT : 0;
    const QRect video(0, top, width(), height() - top);
    m_pInfoBar->setGeometry(0, 0, width(), INFO_BAR_HEIGHT);
    if (QWidget* mask = GetMaskWidget())
        mask->setGeometry(video);
    m_pLoadingArea->setGeometry(video);
    ElideTitle();
    PlaceTimeLabel();
    if (GetUnsupportHint())
        GetUnsupportHint()->setGeometry(video);
    UpdateVideoRect();
    UpdateOsdBtnPosition();
}

void TimelineView::UpdateVideoRect()
{
    const int top = m_blShowInfo ? INFO_BAR_HEIGHT : 0;
    QWidget* mask = GetMaskWidget();
    QRect area = mask ? mask->geometry() : QRect(0, top, width(), height() - top);
    // Setting the top keeps the bottom edge, so switching the info bar changes the height. An area
    // 300 high whose top moves from 0 to 20 becomes 280 high.
    area.setTop(top);
    if (mask)
        mask->setGeometry(area);
    QRect loading = m_pLoadingArea->geometry();
    loading.setTop(top);
    m_pLoadingArea->setGeometry(loading);
    m_pInfoBar->setVisible(m_blShowInfo);
    // Works on a copy, so the description is not locked during the calculation and the player
    // call.
    const MediaInfo shown = GetMediaInfo();
    m_DisplayRect = m_blFixedRatio ? CalcVideoRect(shown, area, shown.ResoW, shown.ResoH) : area;
    if (m_pMediaPlayer)
        m_pMediaPlayer->SetDisplayRect(m_DisplayRect);
}

void TimelineView::UpdateOsdBtnPosition()
{
    if (!m_pMediaPlayer) {
        TIMELINE_VIEW_LOG(LOG_DEBUG, "UpdateOsdBtnPosition: m_pMediaPlayer is null");
        return;
    }
    // A tile that has no size yet is skipped; resizeEvent places the panel once it has one.
    if (width() == 0 || height() == 0)
        return;
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->setGeometry(GetOsdRect(osd));
}

// The point is in the parent's coordinates, as geometry() is. The row is as high as the snapshot
// button; without that button the band has height 0 and contains no point, so the answer is false.
bool TimelineView::IsInOsdButtonRow(const QPoint& point)
{
    UlvoOsdPanel* osd = GetOsdPanel();
    if (IsMasked() || !osd || osd->isHidden())
        return false;
    UlvoOsdButtonPanel* bar = osd->GetButtonPanel();
    QWidget* snapshot = bar ? bar->FindButton(kBtnSnapshot) : nullptr;
    const int band = snapshot ? snapshot->height() : 0;
    const QRect tile = geometry();
    return QRect(tile.left(), tile.top(), tile.width(), band).contains(point);
}

// The load is worked out from the channel on removal just as on adding, so both calls need the
// same channel to balance. Without a device nothing is counted.
void TimelineView::RegisterHwDecoding(bool add, const ChannelInfo& channel)
{
    const HwLoadInfo load = GetHwDecodeLoad(FillMediaInfoFromItem(channel));
    if (D3d9Device* device = D3d9Device::GetInstance())
        device->UpdateHwAccCnt(this, &load, add);
}

// Resets only the values. The picture on show is not redrawn; the next one to arrive uses the
// zeros.
void TimelineView::ResetImgEnhance()
{
    for (auto& value : m_Enhance)
        value = 0;
}

// Returns 0 only when there is no picture. The renderer is offered the values first, and if it
// takes them the pixels stay untouched and no copy is kept. Otherwise active values are applied
// here, in place.
int TimelineView::ProcessPicture(VideoPic* picture)
{
    if (!picture)
        return 0;
    const int values[4] = {m_Enhance[0], m_Enhance[1], m_Enhance[2], m_Enhance[3]};
    if (HandEnhanceToRenderImage(picture, values))
        return 1;
    const ImgEnhanceParam param = ToParam(values);
    if (!param.IsActive())
        return 1;
    // The copy has to be taken before Apply changes the pixels. Its buffer is reused from picture
    // to picture, and the mutex keeps RedrawEnhanced from cloning it halfway through.
    QMutexLocker lock(&m_PictureMutex);
    if (!m_pRawPicture)
        m_pRawPicture = VideoPic::Clone(picture);
    else
        VideoPic::CopyFrom(m_pRawPicture, picture);
    param.Apply(picture);
    return 1;
}

// Applies the present values to the last unenhanced picture, so a change shows even while paused.
// Starting from the raw copy keeps changes from adding up: brightness 10 followed by 20 gives 20,
// not 30.
void TimelineView::RedrawEnhanced()
{
    VideoPic* copy = nullptr;
    {
        // Only the cloning is locked; enhancing and drawing work on a private copy and do not hold
        // up ProcessPicture.
        QMutexLocker lock(&m_PictureMutex);
        if (m_pRawPicture)
            copy = VideoPic::Clone(m_pRawPicture);
    }
    if (!copy)
        return;
    if (copy->m_Width > 0 && copy->m_Height > 0 && m_pMediaPlayer) {
        const int values[4] = {m_Enhance[0], m_Enhance[1], m_Enhance[2], m_Enhance[3]};
        ToParam(values).Apply(copy);
        m_pMediaPlayer->ShowImageOnVideoView(copy, false);
    }
    delete copy;
}

// Like the three slots after it, stores the value for coming pictures first and then redraws the
// last one, which reads the stored values.
void TimelineView::SlotSetBrightness(int Value)
{
    m_Enhance[0] = Value;
    RedrawEnhanced();
}

void TimelineView::SlotSetContrast(int Value)
{
    m_Enhance[1] = Value;
    RedrawEnhanced();
}

void TimelineView::SlotSetSaturation(int Value)
{
    m_Enhance[2] = Value;
    RedrawEnhanced();
}

void TimelineView::SlotSetSharpness(int Value)
{
    m_Enhance[3] = Value;
    RedrawEnhanced();
}

TimelineImgEnhanceWidget* TimelineView::GetImgEnhancePage() const
{
    return m_pEnhancePage;
}

void TimelineView::SlotOpenImgEnhancePage()
{
    // An earlier page stays open on its own; both drive this tile.
    auto* page = new TimelineImgEnhanceWidget(m_pOwner);
    m_pEnhancePage = page;
    page->SetName(m_strCamName);
    page->RefreshTitle();
    // The page is filled before its signals are connected below, so setting the start values does
    // not run the slots and cause four redraws.
    page->SetBrightness(m_Enhance[0]);
    page->SetContrast(m_Enhance[1]);
    page->SetSaturation(m_Enhance[2]);
    page->SetSharpness(m_Enhance[3]);
    page->SetStickToWin(m_pOwner);
    // Without a desktop host the page opens as an ordinary window.
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(page);
    else
        page->show();
    connect(page, &TimelineImgEnhanceWidget::SigBrightnessChanged, this, &TimelineView::SlotSetBrightness);
    connect(page, &TimelineImgEnhanceWidget::SigContrastChanged, this, &TimelineView::SlotSetContrast);
    connect(page, &TimelineImgEnhanceWidget::SigSaturationChanged, this, &TimelineView::SlotSetSaturation);
    connect(page, &TimelineImgEnhanceWidget::SigSharpnessChanged, this, &TimelineView::SlotSetSharpness);
}
