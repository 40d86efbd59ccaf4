#include "main/misc/View/LiveviewView.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/misc/PlayerController/MultiStreamController.h"
#include "gui/Widget/UlvoStatusIcons.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Widget/ViewStatusIcon.h"
#include "gui/Window/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "lib/Utils/ClientSettings.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/UlvoServerState.h"
#include "main/misc/View/CameraAppOpener.h"
#include "main/misc/View/EmapAppOpener.h"
#include "main/misc/View/GuiThreadCheck.h"
#include "main/misc/View/ImgView.h"
#include "main/misc/View/InstantPlaybackOpener.h"
#include "main/misc/View/LiveTileStatus.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "main/app/Transaction/TransOsdMsgWidget.h"
#include "media/common_lib/src/CamStatusMgr.h"
#include "media/common_lib/src/Emap/UlvoEmapPlayer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/VideoView.h"
#include "platform/D3d9Device.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QThread>
#include <QVector>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
constexpr int FEATURE_BARS_AND_ICONS = UlvoOsdPanel::FEATURE_BUTTONS | UlvoOsdPanel::FEATURE_ICONS;

// Channels are the same cell when what the tile shows and how it is steered agree.
bool SameChannel(const ChannelInfo& a, const ChannelInfo& b)
{
    if (a.ItemType == -1 && b.ItemType == -1)
        return true;
    return a.strItemName == b.strItemName && a.strName == b.strName && a.strRegionName == b.strRegionName &&
           a.VideoType == b.VideoType && a.ItemType == b.ItemType && a.ItemId == b.ItemId && a.CamId == b.CamId &&
           a.HBId == b.HBId && a.PtzCap == b.PtzCap && a.szHBIP == b.szHBIP && a.PTZDirection == b.PTZDirection &&
           a.blDirectAccessCam == b.blDirectAccessCam && a.blAnalyticsAlert == b.blAnalyticsAlert &&
           a.blAnalyticsFrame == b.blAnalyticsFrame && a.blAnalyticsLine == b.blAnalyticsLine &&
           a.blAnalyticsVirtualFence == b.blAnalyticsVirtualFence && a.AnalyticsDwellTime == b.AnalyticsDwellTime &&
           a.AnalyticsObjSize == b.AnalyticsObjSize && a.AnalyticsDirection == b.AnalyticsDirection &&
           a.AnalyticsSens == b.AnalyticsSens && a.AnalyticsType == b.AnalyticsType &&
           a.strAnalyticsRegion == b.strAnalyticsRegion;
}

int AnalyticsMode(const ChannelInfo& c)
{
    return 2 * int(c.blAnalyticsFrame) + 4 * int(c.blAnalyticsLine) + 8 * int(c.blAnalyticsVirtualFence);
}

// Whether a style sheet in effect for the widget has a rule on the dynamic property
// "StatusIcon". Re-polishing a label costs tens of microseconds, and one status message
// may change every tile of a layout; without such a rule it changes nothing. Each sheet
// (the application's, the tile's ancestors') is searched once: a status change of every
// tile would otherwise search the window's whole sheet again. GUI thread.
constexpr int kSearchedSheetsKept = 8;

bool SheetSelectsStatusIcon(const QString& sheet)
{
    static const QRegularExpression selector(QStringLiteral("\\[\\s*StatusIcon\\b"));
    static QVector<QPair<QString, bool>> searched;
    if (sheet.isEmpty())
        return false;
    // Unchanged, a sheet is the same shared string and compares at once.
    auto known = std::find_if(searched.cbegin(), searched.cend(),
                              [&sheet](const QPair<QString, bool>& entry) { return entry.first == sheet; });
    if (known != searched.cend())
        return known->second;
    const bool selects = sheet.contains(selector);
    if (searched.size() >= kSearchedSheetsKept)
        searched.removeFirst();
    searched.append(qMakePair(sheet, selects));
    return selects;
}

bool StyleSheetsSelectStatusIcon(const QWidget* widget)
{
    if (SheetSelectsStatusIcon(qApp->styleSheet()))
        return true;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (SheetSelectsStatusIcon(w->styleSheet()))
            return true;
    }
    return false;
}

bool IsEngineVideoType(int videoType)
{
    switch (videoType) {
    case 1: case 2: case 3: case 5: case 6: case 7: case 8:
        return true;
    default:
        return false;
    }
}
} // namespace

QList<int> LiveviewView::OsdButtonTypes(bool innerOfSequence)
{
    if (innerOfSequence)
        return {};
    return {0,  1,  2,  51, 3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
            22, 23, 24, 25, 26, 27, 30, 28, 29, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
}

LiveviewView::LiveviewView(QWidget* parent, bool created, bool innerOfSequence)
    : UlvoOsdPanelContainer(parent), m_blCreated(created), m_blInnerOfSequence(innerOfSequence)
{
    m_WorkerPool.setMaxThreadCount(1);
    m_pCentral = new QWidget(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pCentral, 1);
    m_pInfoBar = new QLabel(this);
    m_pStatusLabel = new QLabel(m_pInfoBar);
    m_pAudioIcon = new QWidget(m_pInfoBar);
    m_pStatusOverlay = new ViewStatusIcon(this);
    m_pStatusOverlay->hide();
    m_pVideoArea = new ImgView(this);
    m_pVideoArea->setObjectName(QStringLiteral("ViewImageArea"));
    m_pVideoArea->SetStatusSource(this);
    m_pSpinnerHolder = new QWidget(this);
    m_pSpinner = new UlvoMovieWidget(ScalePath(QStringLiteral(":/gui/images/%x/Loading/loading_spinner_l.gif")),
                                     m_pSpinnerHolder);
    m_pAlertFrame = new ViewFocusWidget(parent, 1);
    m_pAlertFrame->hide();

    setFrameStyle(QFrame::NoFrame);
    setMouseTracking(true);
    Reset();

    m_pInfoBar->setObjectName(QStringLiteral("ViewInfoBar"));
    m_pInfoBar->setAlignment(Qt::AlignCenter);
    m_pInfoBar->hide();
    m_pInfoBar->setMouseTracking(true);
    BindPlayerBackgroundColor(m_pInfoBar);
    m_pStatusLabel->setGeometry(0, 2, ICON_WIDTH, ICON_HEIGHT);
    Clear();
    m_pStatusLabel->hide();
    m_pAudioIcon->setToolTip(GetTextByKey(QStringLiteral("camera_camera_audio")));
    m_pAudioIcon->setObjectName(QStringLiteral("AudioIcon"));
    m_pAudioIcon->hide();
    BindPlayerBackgroundColor(m_pVideoArea);
    m_pVideoArea->setMouseTracking(true);
    m_pVideoArea->hide();
    m_pConnectingMovie =
        new QMovie(ScalePath(QStringLiteral(":/Liveview/images/%x/InfoBar/icon_info_camera_connecting.gif")), QByteArray(),
                   this);
    m_pConnectingMovie->setScaledSize(QSize(ICON_WIDTH, ICON_HEIGHT));
    m_pSpinner->setFixedSize(64, 48);
    auto* spinnerLayout = new QHBoxLayout(m_pSpinnerHolder);
    spinnerLayout->addWidget(m_pSpinner, 0, Qt::AlignCenter);
    m_pSpinnerHolder->hide();

    auto* osd = new UlvoOsdPanel(this, OsdButtonTypes(innerOfSequence),
                                 innerOfSequence ? QList<int>() : QList<int>{0, 1}, true);
    AttachOsdPanel(osd);
    connect(this, &LiveviewView::SigCamConnReady, this, &UlvoOsdPanelContainer::SlotUpdateOsdPanelEnabled);
    connect(osd, &UlvoOsdPanel::SigPause, this, &LiveviewView::SigPause);
    connect(osd, &UlvoOsdPanel::SigPause, this, &LiveviewView::SlotPause);
    connect(osd, &UlvoOsdPanel::SigDewarpViewPtzHome, this, &UlvoOsdPanelContainer::SlotDewarpViewMoveHome);
    connect(osd, &UlvoOsdPanel::SigPlayback, this, &LiveviewView::SlotInstantPlayback);
    connect(osd, &UlvoOsdPanel::SigCamEdit, this, &LiveviewView::SlotOpenCameraApp);
    connect(osd, &UlvoOsdPanel::SigEmapEdit, this, &LiveviewView::SlotOpenEmapApp);

    m_pStreamCtrl = new MultiStreamController(this);
    m_pStreamCtrl->EnableStreamSwitch(true);
    connect(osd, &UlvoOsdPanel::SigStreamProfile, this, [this](int profile, bool pressed) {
        if (pressed)
            m_pStreamCtrl->StartSecondStream(profile, false);
    });
    connect(m_pStreamCtrl, &MultiStreamController::SigShowLoading, this, &LiveviewView::ShowStreamLoading);
    connect(m_pStreamCtrl, &MultiStreamController::SigInitAnalyticsState, this, &LiveviewView::InitAnalyticsState);
    connect(m_pStreamCtrl, &MultiStreamController::SigRelayoutView, this, &LiveviewView::ReLayoutViewPanel);
    connect(m_pStreamCtrl, &MultiStreamController::SigSetPlayer, this, &LiveviewView::SetPlayer);
}

LiveviewView::~LiveviewView()
{
    // A tile deleted without Release still leaves its player's stop to its pool.
    ReleasePlayer();
    m_WorkerPool.waitForDone();
    delete m_pAlertFrame.data();
}

void LiveviewView::Reset()
{
    m_nItemType = -1;
    m_Channel = ChannelInfo();
    m_nItemId = m_nIdOnHost = m_nServerId = m_nServerPort = 0;
    m_nPtzCap = m_nPtzDirection = m_nPtzAutoPanType = m_nVideoType = m_nAudioType = 0;
    m_strServerAddress.clear();
    m_blCamConnReady = m_blCallerFlag = m_blPaused = m_blDirectAccessCam = false;
    m_pInfoBar->hide();
    ResetDigitalZoom();
    HideAlertFrame();
    m_blAlertMark = m_blAnalyticsMark = false;
    ShowHint(0);
    SetUnsupportHintVisible(false);
    MaskView(false);
    UpdateInfoBarTitle();
    m_blCamConnReady = false;
    ShowTransactionIcon(false, true);
    GetTransOsdMsgWidget()->Clear();
    m_pStatusLabel->hide();
}

void LiveviewView::Clear()
{
    if (IsVideoItem())
        SetCamStatus(-1, 0);
    Reset();
    ClearOsdPanel();
}

void LiveviewView::Release()
{
    if (GetPlayer())
        ReleasePlayer();
    setParent(nullptr);
    QPointer<LiveviewView> self(this);
    // The pool has one thread: the deletion is queued behind every stop queued before.
    m_WorkerPool.start([self] {
        if (self)
            QMetaObject::invokeMethod(self, "deleteLater", Qt::QueuedConnection);
    });
}

void LiveviewView::SetInfoBarVisible(bool visible)
{
    if (visible == m_pInfoBar->isVisible())
        return;
    m_pInfoBar->setVisible(visible);
    ReLayoutViewPanel();
    update();
}

bool LiveviewView::IsHintVisible() const
{
    return GetUnsupportHint()->isVisible();
}

bool LiveviewView::IsUnplayable()
{
    return m_nVideoType == 0 || GetUnsupportHintType() != 0;
}

void LiveviewView::MaskView(bool blMask)
{
    ULVO_REQUIRE_GUI_THREAD("MaskView");
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG3,
             "View[%d] MaskView: m_VideoType=[%d] blMask=[%d] m_blCamConnReady=[%d]", m_nItemId, m_nVideoType, blMask,
             m_blCamConnReady);
    if (m_nItemType == 1) {
        // A masked map paints black; it stays the tile's picture either way.
        m_pVideoArea->SetMasked(blMask);
        m_pVideoArea->show();
        m_pVideoArea->raise();
        return;
    }
    m_pVideoArea->setVisible(blMask);
    if (blMask)
        m_pVideoArea->raise();
    if (IsUnplayable())
        SetUnsupportHintVisible(!blMask);
}

void LiveviewView::SetViewInfo(const ChannelInfo& channel)
{
    if (SameChannel(channel, m_Channel))
        return;
    if (channel.HBId != m_nServerId || channel.CamId != m_nItemId)
        SetCamStatus(-1, 0);
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG3, "Setting Liveview View Info: %s",
             channel.ToViewInfoJson().c_str());
    m_Channel = channel;
    m_nItemType = channel.ItemType;
    m_nItemId = channel.ItemType == 5 ? channel.ItemId : channel.CamId;
    m_nIdOnHost = channel.IdOnHost;
    m_nServerId = channel.HBId;
    m_nPtzCap = channel.PtzCap;
    m_strServerAddress = channel.szHBIP;
    m_nServerPort = channel.HBPort;
    m_nPtzDirection = channel.PTZDirection;
    m_nPtzAutoPanType = channel.PtzAutoPanType;
    m_blDirectAccessCam = channel.blDirectAccessCam;
    if (OwnDevice() != m_LastEvtDevice) {
        // The events of the camera shown before must not pick the new camera's stream;
        // the status stream reports the new one's own when it has any.
        m_pStreamCtrl->ForgetEvents();
        m_LastEvtDevice = OwnDevice();
        m_nLastEvtBits = 0;
    }
    TileAnalyticsSetting* setting = GetAnalyticsSetting();
    setting->Enabled = channel.AnalyticsType != 0;
    setting->DwellSec = channel.AnalyticsDwellTime;
    setting->ObjectSize = channel.AnalyticsObjSize;
    setting->Sensitivity = channel.AnalyticsSens;
    setting->Type = channel.AnalyticsType;
    setting->strRegion = channel.strAnalyticsRegion;
    SetAnalyticsMode(AnalyticsMode(channel));
    UpdateInfoBarTitle();
    m_nVideoType = channel.VideoType;
    if (channel.strItemName.isEmpty() || !IsVideoItem()) {
        m_blCamConnReady = false;
        m_pStatusLabel->hide();
    } else {
        m_blCamConnReady = IsCamConnected();
        if (m_blCamConnReady)
            emit SigCamConnReady();
        m_pStatusLabel->show();
        m_pStatusLabel->raise();
    }
    m_blAlertMark = m_blAnalyticsMark = false;
    ReLayoutViewPanel();
}

void LiveviewView::Play()
{
    const sMediaInfo info = FillMediaInfoFromItem(m_Channel);
    UlvoOsdPanel* osd = GetOsdPanel();
    if (m_nItemType == 5) {
        SetMediaInfo(info);
        if (m_nItemId > 0) {
            TransOsdMsgWidget* overlay = GetTransOsdMsgWidget();
            overlay->SetPosDevice(GlobalStore::GetSrcList()->GetPosDeviceByRecServerId(m_nServerId, m_nItemId));
            overlay->SetDeviceStatus(m_nPosStatus);
            overlay->SlotSetEnabled(true);
        }
        if (osd)
            osd->SetBtnChecked(UlvoOsdPanel::BTN_TRANSACTION, true, true);
    }
    const int itemType = info.ItemType;
    if (!sMediaInfo::IsPlayable(info)) {
        ShowHint(8);
    } else if (itemType != 0 && itemType != 1 && itemType != 2 && itemType != 3 && itemType != 5) {
        ShowHint(2);
    } else if (info.VideoType == 0) {
        ShowHint(1);
    } else {
        ShowHint(0);
        if (itemType == 5 && m_Channel.CamId <= 0) {
            if (osd)
                osd->ConfigOsdPanel(this, FEATURE_BARS_AND_ICONS);
            EnableOsdPanel(true);
            ShowTransactionIcon(true, true);
        } else if (itemType == 2 && GlobalStore::GetSrcList()->GetCamByRecServerId(m_nServerId, m_Channel.CamId).id < 1) {
            ShowHint(7);
        } else {
            ShowTransactionIcon(false, true);
            if (IsEngineVideoType(info.VideoType))
                PlayWithUlvoPlayer(info);
            else if (info.VideoType == 4 && info.blEmapDeleted)
                SetEmapDeleted(1);
            else if (info.VideoType == 4) {
                SetEmapDeleted(0);
                PlayWithEmapPlayer(info);
                EnableOsdPanel(true);
            }
        }
    }
    emit SigPlayed();
}

void LiveviewView::PlayWithUlvoPlayer(const sMediaInfo& info)
{
    sMediaInfo described = info;
    // A camera channel's description leaves the live address to whoever opens the stream.
    if (described.strCamPath.isEmpty() && !described.blDirectAccessCam)
        described.strCamPath = MakeLiveviewPath(described.HBId, described.CamId, described.IdOnHost,
                                                described.StmInfo.profiles.value(0).type, described.blEnableMulticast);
    SetMediaInfo(described);
    SubscribeVolumeCamStatus(described.HBId, described.CamId, true);
    SetFisheyeMultiViewInfo(m_Channel.FisheyeView);
    ReleasePlayer();
    CreatePlayer();
    ConfigOsd();
    InitAnalyticsState();
    CMediaPlayer* player = GetPlayer();
    if (dynamic_cast<UlvoMpeg4Player*>(player))
        player->Play();
    else
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "Player is NULL");
}

void LiveviewView::PlayWithEmapPlayer(const sMediaInfo& info)
{
    SetUnsupportHintVisible(false);
    SetMediaInfo(info);
    ReleasePlayer();
    CreatePlayer();
    ConfigEmapOsd();
    if (auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer())) {
        emap->SetMediaView(this);
        emap->Play();
    } else {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "Player is NULL");
    }
}

bool LiveviewView::CreatePlayer()
{
    if (m_MediaInfo.VideoType == 4) {
        auto* emap = new UlvoEmapPlayer();
        if (!emap->Init(this, frameGeometry(), QString(), m_MediaInfo, 0, GetOsdPanel(), 1, nullptr, true)) {
            delete emap;
            return false;
        }
        connect(emap, &UlvoEmapPlayer::SigEmapInfoUpdated, this, &LiveviewView::SigEmapInfoUpdated);
        {
            QMutexLocker lock(&m_PlayerMutex);
            m_pPlayer = emap;
        }
        ReLayoutViewPanel();
        return true;
    }
    if (!IsEngineVideoType(m_MediaInfo.VideoType))
        return false;
    auto* player = new UlvoMpeg4Player();
    // A new player plays the profile the tile has chosen, not the camera's default.
    m_pStreamCtrl->InitMultiStreamParam(this, player, &m_MediaInfo);
    const QString chosenPath = m_pStreamCtrl->GetStreamPath(m_pStreamCtrl->GetCurrentKey());
    if (!chosenPath.isEmpty())
        m_MediaInfo.strCamPath = chosenPath;
    if (!player->Init(this, frameGeometry(), QString(), m_MediaInfo, 0, GetOsdPanel(), 1, GetFisheyeView(), true)) {
        delete player;
        return false;
    }
    ConnectPlayer(player, true);
    {
        QMutexLocker lock(&m_PlayerMutex);
        m_pPlayer = player;
    }
    ReLayoutViewPanel();
    return true;
}

void LiveviewView::ConnectPlayer(CMediaPlayer* player, bool on)
{
    auto* engine = dynamic_cast<UlvoMpeg4Player*>(player);
    if (!engine)
        return;
    UlvoOsdPanel* osd = GetOsdPanel();
    if (on) {
        if (osd)
            engine->ConnectChangeRenderTypeSignal(osd, SLOT(SlotUpdateRenderType(int)), Qt::AutoConnection);
        engine->ConnectStatusChangeSignal(this, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)), Qt::QueuedConnection);
    } else {
        if (osd)
            engine->DisConnectChangeRenderTypeSignal(osd, SLOT(SlotUpdateRenderType(int)));
        engine->DisConnectStatusChangeSignal(this, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)));
    }
}

void LiveviewView::ReleasePlayer()
{
    // A stream still starting must not take over a tile whose player is going, and the
    // player going (deleted on the pool) is no longer the controller's.
    m_pStreamCtrl->SlotSecondStreamStop();
    m_pStreamCtrl->ForgetMainPlayer();
    if (!GetPlayer())
        return;
    StopAnalytics();
    CMediaPlayer* player = nullptr;
    {
        QMutexLocker lock(&m_PlayerMutex);
        std::swap(player, m_pPlayer);
    }
    if (!player)
        return;
    player->ShowVideo(false);
    ConnectPlayer(player, false);
    StopAndDeletePlayerAsync(player, &m_WorkerPool);
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SlotUpdateRenderType(0);
}

void LiveviewView::SetPlayer(CMediaPlayer* player)
{
    int renderType = 0;
    {
        QMutexLocker lock(&m_PlayerMutex);
        ConnectPlayer(m_pPlayer, false);
        m_pPlayer = player;
        // The stream controller may have connected the new player's status already.
        ConnectPlayer(player, false);
        ConnectPlayer(player, true);
        if (auto* engine = dynamic_cast<UlvoMpeg4Player*>(player))
            renderType = engine->GetVideoView() ? engine->GetVideoView()->GetRenderType() : 0;
    }
    SlotUpdateRenderType(renderType);
}

CMediaPlayer* LiveviewView::GetPlayer()
{
    QMutexLocker lock(&m_PlayerMutex);
    return m_pPlayer;
}

void LiveviewView::Stop()
{
    QMutexLocker lock(&m_PlayerMutex);
    if (!m_pPlayer || m_pPlayer->IsStopped())
        return;
    CMediaPlayer* player = m_pPlayer;
    lock.unlock();
    StopAnalytics();
    player->ShowVideo(false);
    m_WorkerPool.start([player] { player->Stop(); });
    ShowTransactionIcon(false, true);
}

bool LiveviewView::Pause()
{
    CMediaPlayer* player = GetPlayer();
    return player ? player->Pause() : false;
}

bool LiveviewView::IsStopped()
{
    CMediaPlayer* player = GetPlayer();
    return player ? player->IsStopped() : false;
}

void LiveviewView::SetFisheyeMultiViewInfo(const FisheyeMultiViewInfo& info)
{
    m_FisheyeView = info;
    m_MediaInfo.FisheyeRegionType = info.GetRegionType();
    ApplyFisheyeParameter();
}

void LiveviewView::SetMediaInfo(const sMediaInfo& info)
{
    m_MediaInfo = info;
    SetVideoSize(info.ResoW, info.ResoH);
    m_nVideoType = info.VideoType;
}

void LiveviewView::SetVideoSize(int width, int height)
{
    m_nVideoWidth = width;
    m_nVideoHeight = height;
}

void LiveviewView::FillMediaInfo(sMediaInfo& info)
{
    info.strHBIP = m_strServerAddress;
    info.HBPort = m_nServerPort;
    info.ItemType = m_nItemType;
    info.CamId = m_nItemId;
    info.HBId = m_nServerId;
    info.strName = m_Channel.strName;
    info.FisheyeParam = m_MediaInfo.FisheyeParam;
}

void LiveviewView::SetPaused(bool paused)
{
    m_blPaused = paused;
    if (UlvoOsdPanel* osd = GetOsdPanel()) {
        osd->SetBtnChecked(19, paused, true);
        osd->SetIconVisible(UlvoOsdPanel::ICON_PAUSE, paused);
    }
}

void LiveviewView::ShowJoystickIcon(bool show)
{
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetIconVisible(UlvoOsdPanel::ICON_JOYSTICK, show);
}

void LiveviewView::SetEmapDeleted(int deleted)
{
    m_nEmapDeleted = deleted;
    MaskView(false);
    update();
}

void LiveviewView::SetAudioType(int type)
{
    m_nAudioType = type;
    m_pAudioIcon->setVisible(type != 0);
    if (type != 0)
        m_pAudioIcon->raise();
}

void LiveviewView::SetKeepAspectRatio(bool keep)
{
    if (keep == m_blKeepAspectRatio)
        return;
    m_blKeepAspectRatio = keep;
    ReLayoutViewPanel();
    update();
}

void LiveviewView::SetCamConnReady(bool ready)
{
    m_blCamConnReady = ready;
    if (ready)
        emit SigCamConnReady();
    if (CMediaPlayer* player = GetPlayer())
        player->ShowVideo(ready);
}

void LiveviewView::ShowWaitIcon(bool show)
{
    QMetaObject::invokeMethod(this, "SlotShowWaitIcon", Qt::QueuedConnection, Q_ARG(bool, show));
}

void LiveviewView::ReloadEmap()
{
    if (auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer()))
        emap->RefreshStatus();
}

void LiveviewView::ForwardTriggerDone(const ViewItemInfo& item, int output, int state)
{
    if (!IsEmapItem())
        return;
    if (auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer()))
        emap->SetDigitalOutState(item.GetDeviceIdentifier(), output, state);
}

ChannelInfo LiveviewView::GetEmapChannelInfo()
{
    auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer());
    return emap ? emap->GetSelectedChannelInfo() : ChannelInfo();
}

void LiveviewView::ClearEmap()
{
    m_pVideoArea->Clear();
}

void LiveviewView::UpdateEmap()
{
    if (m_blKeepAspectRatio)
        ReLayoutViewPanel();
    m_pVideoArea->update();
}

void LiveviewView::EmitUpdateItemAlert(DeviceIdentifier item, int alertType, int detectTypes)
{
    emit SigUpdateItemAlert(item, alertType, detectTypes);
}

void LiveviewView::SlotLoadEmapData(QImage Image, EmapItemInfoList EmapItems, bool blHideItemName, bool blSmallIcon)
{
    m_pVideoArea->SetImage(Image);
    m_pVideoArea->SetItems(EmapItems);
    m_pVideoArea->SetShowItemName(!blHideItemName);
    const int iconSet = blSmallIcon ? 0 : 1;
    if (iconSet != m_pVideoArea->GetIconSet())
        m_pVideoArea->SetIconSet(iconSet);
    UpdateEmap();
}

void LiveviewView::SelectItem(const ViewItemInfo& info, bool select)
{
    if (m_pVideoArea->SelectItem(info, select)) {
        if (m_blKeepAspectRatio)
            ReLayoutViewPanel();
        m_pVideoArea->update();
    }
    if (auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer()))
        emap->SelectItem(info.GetDeviceIdentifier(), select);
}

ViewItemInfo LiveviewView::GetItemAt(const QPoint& point)
{
    const ViewItemInfo hit = m_pVideoArea->GetItemAt(point, geometry());
    return hit.ItemId == -1 ? GetItemInfo() : hit;
}

ViewItemInfo LiveviewView::GetEmapItemAt(const QPoint& point)
{
    ViewItemInfo hit = m_pVideoArea->GetItemAt(point, geometry());
    if (hit.ItemId == -1)
        return ViewItemInfo();
    switch (hit.ItemType) {
    case 0: hit.ItemStatus = GetEmapCamStatus(hit.HbId, hit.ItemId); break;
    case 2: hit.EmapItemStatus = SrcItemFlagToViewType(GetEmapDoorStatus(hit.HbId, hit.ItemId)); break;
    case 4: hit.EmapItemStatus = GetEmapIoStatus(hit.HbId, hit.ItemId); break;
    case 5: hit.PosStatus = GetEmapPosStatus(hit.HbId, hit.ItemId); break;
    default: break;
    }
    return hit;
}

ViewItemInfo LiveviewView::GetItemInfo()
{
    ViewItemInfo info;
    info.ItemType = m_nItemType;
    info.ItemId = m_nItemId;
    if (m_nItemType == 5) {
        const int posId = GlobalStore::GetSrcList()->GetPosDeviceByRecServerId(m_nServerId, m_nIdOnHost).id;
        if (posId > 0)
            info.ItemId = posId;
    }
    info.HbId = m_nServerId;
    info.CamId = m_Channel.CamId;
    info.ItemStatus = m_nCamStatus;
    info.PosStatus = m_nPosStatus;
    info.Name = m_Channel.strItemName;
    return info;
}

UlvoEmapPlayer* LiveviewView::EmapPlayerWith(int hbId, int id, int viewType)
{
    if (!IsEmapItem())
        return nullptr;
    auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer());
    return emap && emap->HasItem(DeviceIdentifier(hbId, id, viewType, -1)) ? emap : nullptr;
}

int LiveviewView::GetEmapCamStatus(int hbId, int id)
{
    return EmapPlayerWith(hbId, id, 0) ? CamStatusMgr::GetCamStatus(hbId, id) : -1;
}

int LiveviewView::GetEmapDoorStatus(int hbId, int id)
{
    return EmapPlayerWith(hbId, id, 2) ? CamStatusMgr::GetDoorStatus(hbId, id) : 0;
}

int LiveviewView::GetEmapIoStatus(int hbId, int id)
{
    return EmapPlayerWith(hbId, id, 3) ? CamStatusMgr::GetIOModuleStatus(hbId, id) : 0;
}

void LiveviewView::SetPosStatus(int status)
{
    m_nPosStatus = status;
    GetTransOsdMsgWidget()->SetDeviceStatus(status);
}

int LiveviewView::GetEmapPosStatus(int hbId, int id)
{
    return EmapPlayerWith(hbId, id, 4) ? CamStatusMgr::GetPosStatus(hbId, id) : 0;
}

void LiveviewView::SlotShowWaitIcon(bool blShow)
{
    ULVO_REQUIRE_GUI_THREAD("SlotShowWaitIcon");
    if (!m_blWaitEnabled)
        return;
    MaskView(blShow);
    if (blShow) {
        if (m_nWaitCounter++ == 0)
            ShowSpinner(true);
    } else if (m_nWaitCounter > 0 && --m_nWaitCounter == 0) {
        m_blWaitEnabled = false;
        ShowSpinner(false);
    }
}

void LiveviewView::ShowSpinner(bool show)
{
    if (show) {
        m_pSpinner->Start();
        m_pSpinnerHolder->raise();
        m_pSpinnerHolder->show();
    } else {
        m_pSpinner->Stop();
        m_pSpinnerHolder->lower();
        m_pSpinnerHolder->hide();
    }
}

void LiveviewView::ShowStreamLoading(bool show)
{
    // The player's own wait keeps the spinner while it lasts.
    if (show || m_nWaitCounter == 0)
        ShowSpinner(show);
}

// OSD --------------------------------------------------------------------------------

QRect LiveviewView::GetOsdRect(UlvoOsdPanel* overlay)
{
    QWidget* parent = overlay ? overlay->parentWidget() : nullptr;
    const QRect area = m_pVideoArea->geometry();
    return parent && parent != this ? QRect(mapTo(parent, area.topLeft()), area.size()) : area;
}

void LiveviewView::EnableOsdPanel(bool enable)
{
    if (!GetOsdPanel())
        return;
    const bool effective = enable && !(IsVideoItem() && !IsCamConnected()) && m_nWaitCounter <= 0 &&
                           !IsHintVisible() && m_nItemId != 0;
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "EnableOsdPanel(): m_ItemId=[%d] blEnable=[%d] m_CamStatus=[%d]",
             m_nItemId, effective, m_nCamStatus);
    UlvoOsdPanelContainer::EnableOsdPanel(effective);
}

void LiveviewView::ConfigOsd()
{
    UlvoOsdPanel* osd = GetOsdPanel();
    if (!osd || !GetPlayer())
        return;
    int features = UlvoOsdPanel::FEATURE_ICONS;
    if (!m_blInnerOfSequence) {
        features = UlvoOsdPanel::FEATURE_BUTTONS | UlvoOsdPanel::FEATURE_PTZ | UlvoOsdPanel::FEATURE_ZOOM |
                   UlvoOsdPanel::FEATURE_ICONS;
        if (IsFisheyeOriginalView())
            features |= UlvoOsdPanel::FEATURE_FISHEYE;
        if (IsSingleDewarpView())
            features |= UlvoOsdPanel::FEATURE_DRAG_MOVE;
    }
    osd->ConfigOsdPanel(this, features);
}

void LiveviewView::ConfigEmapOsd()
{
    UlvoOsdPanel* osd = GetOsdPanel();
    if (osd && GetPlayer())
        osd->ConfigOsdPanel(this, FEATURE_BARS_AND_ICONS);
}

void LiveviewView::RefreshOsdHover()
{
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SendMouseMove();
}

void LiveviewView::SetCursorShape(int cursorType)
{
    setCursor(GetAppCursor(cursorType));
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetMouseCursor(cursorType);
}

void LiveviewView::SlotShowHwAccIcon(bool blShow)
{
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetIconVisible(UlvoOsdPanel::ICON_HW_ACC, m_nRenderType == 1 && blShow);
}

void LiveviewView::SlotUpdateRenderType(int Type)
{
    m_nRenderType = Type;
    const ClientSettings settings;
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetIconVisible(UlvoOsdPanel::ICON_HW_ACC, Type == 1 && settings.ShowHwLabel);
}

void LiveviewView::SlotInstantPlayback()
{
    // The app window that shows the tile owns the player; a tile outside one lends its top window.
    QWidget* owner = GetParentAppWin(this);
    OpenInstantPlaybackWindow(owner ? owner : window(), m_nIdOnHost, m_nServerId);
}

void LiveviewView::SlotOpenCameraApp()
{
    const CameraAppLocation location = LocateTileCamera(IsCmsHostMode(), m_nItemType, m_nServerId, m_nIdOnHost);
    QWidget* owner = GetParentAppWin(this);
    OpenCameraApp(owner ? owner : window(), location.categoryKey, location.entry, location.camId);
}

void LiveviewView::SlotOpenEmapApp()
{
    // On an e-map tile the item's id on its host is the map's id.
    QWidget* owner = GetParentAppWin(this);
    OpenEmapApp(owner ? owner : window(), m_Channel.IdOnHost);
}

void LiveviewView::UpdateHwDecodeLoad(bool add)
{
    const HwLoadInfo load = GetHwDecodeLoad(FillMediaInfoFromItem(m_Channel));
    if (D3d9Device* device = D3d9Device::GetInstance())
        device->UpdateHwAccCnt(GetWidget(), &load, add);
}

// Analytics ----------------------------------------------------------------------------

void LiveviewView::InitAnalyticsState()
{
    if (!GetOsdPanel() || !GetPlayer())
        return;
    GetImgAnalytics()->Init(this, ImgAnalytics::USAGE_LIVE);
    SetAnalyticsMode(AnalyticsMode(m_Channel));
    ReapplyAnalyticsSetting();
    disconnect(GetImgAnalytics(), SIGNAL(SigShowAlertIcon(int)), this, SLOT(SlotShowAnalyticsAlertIcon(int)));
    connect(GetImgAnalytics(), SIGNAL(SigShowAlertIcon(int)), this, SLOT(SlotShowAnalyticsAlertIcon(int)));
}

void LiveviewView::SlotShowAnalyticsAlertIcon(int Type)
{
    const DeviceIdentifier device(m_MediaInfo.HBId, m_MediaInfo.CamId, 0, -1);
    if (Type == 1) {
        if (!m_blAnalyticsAlertRaised) {
            m_blAnalyticsAlertRaised = true;
            emit SigUpdateItemAlert(device, 16 << GetImgAnalytics()->GetAnalyticsType(), -1);
        }
        emit SigAnalyticsTrigger(m_MediaInfo.CamId, m_MediaInfo.HBId);
    } else if (Type == 2 && m_blAnalyticsAlertRaised) {
        m_blAnalyticsAlertRaised = false;
        emit SigUpdateItemAlert(device, 8192, -1);
    }
}

void LiveviewView::SlotPause(bool)
{
    SetItemAnalyticsMark(OwnDevice(), m_blAnalyticsMark, m_nAnalyticsDetectBits);
    if (m_blAnalyticsAlertRaised) {
        m_blAnalyticsAlertRaised = false;
        emit SigUpdateItemAlert(DeviceIdentifier(m_MediaInfo.HBId, m_MediaInfo.CamId, 0, -1), 8192, -1);
    }
}

// Status display -------------------------------------------------------------------------

void LiveviewView::SetCamStatus(int status, int)
{
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG3,
             "ViewItem[%d]: SetCamStatus(): Status=[%d][%d] ShowUnsupport=[%d]\n", m_nItemId, m_nCamStatus, status,
             IsHintVisible());
    if (status != -2 && m_blConnecting) {
        m_blConnecting = false;
        m_pConnectingMovie->stop();
        m_pStatusLabel->setMovie(nullptr);
    }
    if (UlvoOsdPanel* osd = GetOsdPanel()) {
        osd->SetBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING, status == 3, true);
        if (status == 7)
            osd->SetBtnVisible(0, false);
    }
    if (IsConnectedCamStatus(m_nCamStatus) && IsConnectedCamStatus(status)) {
        m_nCamStatus = status;
        UpdateStatusIcon();
        if (m_pVideoArea->isVisible()) {
            SetCamConnReady(true);
            update();
        } else {
            m_pStatusLabel->update();
        }
        return;
    }
    m_nCamStatus = status;
    // As ShowStatusLabel, but the one relayout comes at the end, once the state is set.
    if (m_nItemType != 1)
        MaskView(false);
    UpdateStatusIcon();
    switch (status) {
    case -100: case -2: case 0: case 5:
        SetCamConnReady(false);
        break;
    case 1: case 2: case 3: case 4: case 7:
        SetCamConnReady(true);
        break;
    case 6:
        SetCamConnReady(false);
        ShowHint(6);
        break;
    default:
        break;
    }
    ReLayoutViewPanel();
}

void LiveviewView::ShowStatusLabel()
{
    ULVO_REQUIRE_GUI_THREAD("ShowStatusLabel");
    if (m_nItemType == 1)
        return;
    MaskView(false);
    ReLayoutViewPanel();
}

void LiveviewView::UpdateStatusIcon()
{
    m_pStatusLabel->show();
    const CamStatusLook look = LookOfCamStatus(m_nCamStatus);
    if (look.hidesLabel)
        m_pStatusLabel->hide();
    bool restyle = false;
    if (look.changesIcon) {
        if (m_pStatusLabel->property("StatusIcon").toString() != look.iconProperty) {
            m_pStatusLabel->setProperty("StatusIcon", look.iconProperty);
            restyle = true;
        }
        m_pStatusLabel->setToolTip(look.tooltip);
    }
    if (look.animated && !m_blConnecting) {
        m_blConnecting = true;
        m_pStatusLabel->setMovie(m_pConnectingMovie);
        m_pConnectingMovie->start();
    }
    // The style sheet applies a new property only once the label is polished again; an
    // unchanged property, or one no rule selects on, leaves the look as it is.
    if (restyle && StyleSheetsSelectStatusIcon(m_pStatusLabel)) {
        m_pStatusLabel->style()->unpolish(m_pStatusLabel);
        m_pStatusLabel->style()->polish(m_pStatusLabel);
    }
}

bool LiveviewView::StatusOverlayShows() const
{
    const bool noOverlay = m_Channel.strItemName.isEmpty() || (m_nItemType == 5 && m_Channel.IdOnHost <= 0);
    return !noOverlay && LookOfCamStatus(m_nCamStatus).overlay != CamStatusLook::OVERLAY_HIDDEN;
}

// Raised by the relayout that calls it, together with the transaction marks.
void LiveviewView::UpdateStatusOverlay(const QRect& area)
{
    if (!StatusOverlayShows()) {
        m_pStatusOverlay->hide();
        return;
    }
    const CamStatusLook look = LookOfCamStatus(m_nCamStatus);
    const bool small = IsSmallStatusArea(area.width(), area.height());
    switch (look.overlay) {
    case CamStatusLook::OVERLAY_DISCONNECTED: m_pStatusOverlay->SetDisconnected(small); break;
    case CamStatusLook::OVERLAY_DISABLED: m_pStatusOverlay->SetDisabled(small); break;
    default: m_pStatusOverlay->SetActivate(); break;
    }
    m_pStatusOverlay->show();
    const QSize size = m_pStatusOverlay->size();
    m_pStatusOverlay->move((area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void LiveviewView::ShowHint(int type)
{
    SetUnsupportHint(type);
    if (type == 0) {
        SetUnsupportHintVisible(false);
        return;
    }
    MaskView(false);
    ReLayoutViewPanel();
}

void LiveviewView::UpdateInfoBarTitle()
{
    const QString text = InfoBarTitle(m_nItemType, m_Channel.strItemName, m_Channel.strName, m_Channel.RegionId,
                                      m_Channel.strRegionName);
    const int room = qMax(0, m_pInfoBar->width() - TITLE_MARGIN);
    m_pInfoBar->setText(m_pInfoBar->fontMetrics().elidedText(text, Qt::ElideRight, room));
    m_pInfoBar->setToolTip(text.isEmpty() ? QString()
                                          : QStringLiteral("%1 [%2]").arg(text, GetRecServerName(m_nServerId)));
}

DeviceIdentifier LiveviewView::OwnDevice() const
{
    return DeviceIdentifier(m_nServerId, m_Channel.CamId, 0, -1);
}

bool LiveviewView::ContainsDevice(DeviceIdentifier device, bool cameraOnly)
{
    // A map holds the devices of its items.
    if (IsEmapItem() && !m_pVideoArea->GetItems().isEmpty())
        return m_pVideoArea->ContainsDevice(device, cameraOnly);
    const DeviceIdentifier camera = OwnDevice();
    if (device.HbId == camera.HbId && device.ItemId == camera.ItemId && device.ViewType == camera.ViewType)
        return true;
    if (cameraOnly || m_nItemType != 5)
        return false;
    return device.HbId == m_nServerId && device.ItemId == m_nItemId && device.ViewType == 4;
}

void LiveviewView::SetItemAlert(DeviceIdentifier device, bool on)
{
    if (IsHintVisible() || !ContainsDevice(device, false))
        return;
    if (IsEmapItem() && !m_pVideoArea->GetItems().isEmpty()) {
        if (m_pVideoArea->SetAlertMark(device, on)) {
            if (m_blKeepAspectRatio)
                ReLayoutViewPanel();
            m_pVideoArea->update();
        }
        return;
    }
    if (m_blAlertMark == on)
        return;
    m_blAlertMark = on;
    if (m_blKeepAspectRatio)
        ReLayoutViewPanel();
    m_pVideoArea->update();
}

void LiveviewView::UpdateAlertIcon(DeviceIdentifier device)
{
    if (!ContainsDevice(device, false))
        return;
    UlvoOsdPanel* osd = GetOsdPanel();
    if (!osd)
        return;
    if (m_blAlertMark)
        osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS, false);
    osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS_ALERT, m_blAlertMark);
    osd->SetReserveAnalyticsIconSlot(m_blAlertMark);
}

void LiveviewView::UpdateAlertFrame(DeviceIdentifier device)
{
    if (!ContainsDevice(device, false))
        return;
    if (m_nVideoType != 4 && IsUnplayable())
        return;
    SetAlertFrameVisible(m_blAlertMark);
}

void LiveviewView::SetAlertFrameVisible(bool visible)
{
    if (!m_pAlertFrame)
        return;
    if (!visible) {
        m_pAlertFrame->hide();
        return;
    }
    m_pAlertFrame->AttachTo(this);
    m_pAlertFrame->show();
    m_pAlertFrame->raise();
}

void LiveviewView::RaiseAlertFrame()
{
    if (m_pAlertFrame)
        m_pAlertFrame->raise();
}

void LiveviewView::HideAlertFrame()
{
    if (m_pAlertFrame)
        m_pAlertFrame->hide();
}

void LiveviewView::SetItemAnalyticsMark(DeviceIdentifier device, bool mark, int detectBits)
{
    if (IsHintVisible() || !ContainsDevice(device, false))
        return;
    CMediaPlayer* player = GetPlayer();
    const bool paused = player && player->IsPaused();
    m_nAnalyticsDetectBits = detectBits;
    m_blAnalyticsMark = mark;
    const bool blue = m_blAnalyticsMark && !m_blAlertMark;
    // Bits 4 to 12 are the client-side detectors, which stop with a paused picture.
    const bool show = blue && (!paused || (detectBits & ~0x1FF0) != 0);
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS, show);
}

void LiveviewView::ClearAnalyticsIcons()
{
    if (UlvoOsdPanel* osd = GetOsdPanel()) {
        osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS_ALERT, false);
        osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS, false);
    }
}

void LiveviewView::ClearAlertIcon(const DeviceIdentifier& device)
{
    if (!IsEmapItem() && !(device.HbId == m_nServerId && device.ItemId == m_nItemId))
        return;
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS_ALERT, false);
}

// Layout -----------------------------------------------------------------------------------

void LiveviewView::ReLayoutViewPanel()
{
    ULVO_REQUIRE_GUI_THREAD("ReLayoutViewPanel");
    QRect area(QPoint(0, 0), m_pCentral->size());
    if (m_pInfoBar->isVisible())
        area.setTop(area.top() + INFO_BAR_HEIGHT);
    QRect video = area;
    if (m_blKeepAspectRatio) {
        const int sourceWidth = IsEmapItem() ? m_pVideoArea->GetImageWidth() : m_nVideoWidth;
        const int sourceHeight = IsEmapItem() ? m_pVideoArea->GetImageHeight() : m_nVideoHeight;
        const QRect fitted = CalcVideoRect(m_MediaInfo, area, sourceWidth, sourceHeight);
        if (fitted.height() >= area.height()) {
            video = QRect(fitted.left(), area.top(), fitted.width(), area.height());
            video.setRight(qMin(video.right(), area.right()));
        } else {
            video = QRect(area.left(), fitted.top(), area.width(), fitted.height());
            video.setTop(qMax(video.top(), area.top()));
            video.setBottom(qMin(video.bottom(), area.bottom()));
        }
    }
    m_pVideoArea->setGeometry(video);
    if (CMediaPlayer* player = GetPlayer())
        player->SetDisplayRect(video);
    const int hint = GetUnsupportHintType();
    if (IsHintVisible() && m_nItemId == 0 && hint != 3 && hint != 4 && hint != 7)
        SetUnsupportHintVisible(false);
    GetUnsupportHint()->setGeometry(area);
    m_pSpinnerHolder->setGeometry(area);
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetOsdRect(GetOsdRect(osd));
    GetTransIconLabel()->setGeometry(area);
    GetTransOsdMsgWidget()->setGeometry(video);
    // The status overlay, when it shows, lies above the transaction marks.
    if (StatusOverlayShows())
        RaiseInOrder({GetTransIconLabel(), GetTransOsdMsgWidget(), m_pStatusOverlay});
    else
        RaiseInOrder({GetTransIconLabel(), GetTransOsdMsgWidget()});
    ShowTransactionIcon(!GetTransIconLabel()->pixmap(Qt::ReturnByValue).isNull(), true);
    UpdateStatusOverlay(area);
}

void LiveviewView::resizeEvent(QResizeEvent* event)
{
    UlvoOsdPanelContainer::resizeEvent(event);
    ReLayoutViewPanel();
    m_pInfoBar->setGeometry(0, 0, m_pCentral->width(), INFO_BAR_HEIGHT);
    UpdateInfoBarTitle();
    m_pAudioIcon->setGeometry(m_pCentral->width() - ICON_WIDTH, 2, ICON_WIDTH, ICON_HEIGHT);
    if (m_pAlertFrame && m_pAlertFrame->isVisible())
        m_pAlertFrame->AttachTo(this);
    // A profile chosen by size may no longer fit the new cell.
    m_pStreamCtrl->CheckStreamBySize();
}

bool LiveviewView::UpdateStreamByEvt(DeviceIdentifier device, int bits)
{
    if (!ContainsDevice(device, true))
        return false;
    m_LastEvtDevice = device;
    m_nLastEvtBits = bits;
    return m_pStreamCtrl->UpdateStreamByEvt(uint32_t(bits));
}

bool LiveviewView::RecheckStreamByEvt()
{
    if (IsEmapItem() || m_Channel.CamId <= 0)
        return false;
    const DeviceIdentifier camera = OwnDevice();
    // Events of a camera the tile showed before do not count for the one it shows now.
    return UpdateStreamByEvt(camera, m_LastEvtDevice == camera ? m_nLastEvtBits : 0);
}

void LiveviewView::moveEvent(QMoveEvent* event)
{
    UlvoOsdPanelContainer::moveEvent(event);
    if (m_pAlertFrame && m_pAlertFrame->isVisible())
        m_pAlertFrame->AttachTo(this);
}
