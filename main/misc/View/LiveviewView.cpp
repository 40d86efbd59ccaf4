/*
 * Runs one live view tile: it takes a channel, picks a player or a hint for it and keeps the info
 * bar, overlays and on-screen panel in step. SetViewInfo stores the channel and Play then acts on
 * it, so they are called in that order. A new player replaces the old one through ReleasePlayer
 * and CreatePlayer, or through SetPlayer when the stream controller switches streams. The player
 * pointer is shared under m_PlayerMutex, while slow stops and deletions go to a pool with a single
 * thread, which keeps them in the order they were queued.
 */
#include "main/misc/View/LiveviewView.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/misc/PlayerController/MultiStreamController.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Widget/ViewStatusIcon.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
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
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/misc/View/CameraAppOpener.h"
#include "main/misc/View/EmapAppOpener.h"
#include "main/misc/View/Tile/GuiThreadCheck.h"
#include "main/misc/View/Emap/ImgView.h"
#include "main/misc/View/InstantPlaybackOpener.h"
#include "main/misc/View/LiveTileStatus.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/Emap/UlvoEmapPlayer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/VideoView.h"
#include "platform/D3d9Device.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QStyle>
#include <QThread>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include "main/misc/View/LiveviewViewShared.h"

namespace {
// Channels are the same cell when what the tile shows and how it is steered agree.
bool SameChannel(const ChannelInfo& a, const ChannelInfo& b)
{
    // Two empty cells are equal whatever their other fields hold.
    if (a.ItemType == -1 && b.ItemType == -1)
        return true;
    // SetViewInfo ignores a channel that matches here. A difference only in a field not compared,
    // such as the switch interval or the resolution, therefore does not reach m_Channel. A new
    // field that must refresh the tile has to be added to this list.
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

// Type 4 is missing on purpose of the branches in Play and CreatePlayer: it goes to the map
// player. Type 0 has no player at all.
bool IsEngineVideoType(int videoType)
{
    switch (videoType) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        return true;
    default:
        return false;
    }
}
} // namespace

QList<int> LiveviewView::OsdButtonTypes(bool innerOfSequence)
{
    // The inner tile of a sequence still gets a panel, but one without buttons.
    if (innerOfSequence)
        return {};
    return {0,  1,  2,  51, 3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
            22, 23, 24, 25, 26, 27, 30, 28, 29, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
}

LiveviewView::LiveviewView(QWidget* parent, bool created, bool innerOfSequence)
    : UlvoOsdPanelContainer(parent), m_blCreated(created), m_blInnerOfSequence(innerOfSequence)
{
    // One thread makes the pool a queue. Stop, ReleasePlayer and Release rely on that: a player is
    // deleted only after an earlier stop of it has run, and the tile only after its players.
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
    // The frame is a child of the tile's parent, not of the tile, so the destructor has to delete
    // it.
    m_pAlertFrame = new ViewFocusWidget(parent, 1);
    m_pAlertFrame->hide();

    setFrameStyle(QFrame::NoFrame);
    setMouseTracking(true);
    // Reset uses the info bar, status label, picture area and alert frame, so they have to exist
    // by now. The panel and the stream controller do not exist yet, so what runs from here must
    // cope without them.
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
    m_pConnectingMovie = new QMovie(
        ScalePath(QStringLiteral(":/Liveview/images/%x/InfoBar/icon_info_camera_connecting.gif")), QByteArray(), this);
    m_pConnectingMovie->setScaledSize(QSize(ICON_WIDTH, ICON_HEIGHT));
    m_pSpinner->setFixedSize(64, 48);
    auto* spinnerLayout = new QHBoxLayout(m_pSpinnerHolder);
    spinnerLayout->addWidget(m_pSpinner, 0, Qt::AlignCenter);
    m_pSpinnerHolder->hide();

    auto* osd = new UlvoOsdPanel(this, OsdButtonTypes(innerOfSequence),
                                 innerOfSequence ? QList<int>() : QList<int>{0, 1}, true);
    AttachOsdPanel(osd);
    // A camera becoming ready makes the panel work out again which of its buttons are enabled.
    connect(this, &LiveviewView::SigCamConnReady, this, &UlvoOsdPanelContainer::SlotUpdateOsdPanelEnabled);
    connect(osd, &UlvoOsdPanel::SigPause, this, &LiveviewView::SigPause);
    connect(osd, &UlvoOsdPanel::SigPause, this, &LiveviewView::SlotPause);
    connect(osd, &UlvoOsdPanel::SigDewarpViewPtzHome, this, &UlvoOsdPanelContainer::SlotDewarpViewMoveHome);
    connect(osd, &UlvoOsdPanel::SigPlayback, this, &LiveviewView::SlotInstantPlayback);
    connect(osd, &UlvoOsdPanel::SigCamEdit, this, &LiveviewView::SlotOpenCameraApp);
    connect(osd, &UlvoOsdPanel::SigEmapEdit, this, &LiveviewView::SlotOpenEmapApp);

    m_pStreamCtrl = new MultiStreamController(this);
    m_pStreamCtrl->EnableStreamSwitch(true);
    // Only pressing a profile button starts a stream; releasing one is ignored.
    connect(osd, &UlvoOsdPanel::SigStreamProfile, this, [this](int profile, bool pressed) {
        if (pressed)
            m_pStreamCtrl->StartSecondStream(profile, false);
    });
    // The controller reports back through these signals. SigSetPlayer is the one that hands the
    // tile a different player when the stream changes.
    connect(m_pStreamCtrl, &MultiStreamController::SigShowLoading, this, &LiveviewView::ShowStreamLoading);
    connect(m_pStreamCtrl, &MultiStreamController::SigInitAnalyticsState, this, &LiveviewView::InitAnalyticsState);
    connect(m_pStreamCtrl, &MultiStreamController::SigRelayoutView, this, &LiveviewView::ReLayoutViewPanel);
    connect(m_pStreamCtrl, &MultiStreamController::SigSetPlayer, this, &LiveviewView::SetPlayer);
}

LiveviewView::~LiveviewView()
{
    // A tile deleted without Release still leaves its player's stop to its pool.
    ReleasePlayer();
    // Blocks until the queued stops have run, so no pool task is left when the members go.
    m_WorkerPool.waitForDone();
    // The parent may have deleted the frame already; the guarded pointer is then null and the
    // delete does nothing.
    delete m_pAlertFrame.data();
}

void LiveviewView::Reset()
{
    // The type is cleared before MaskView(false) runs below. With a map's type still set, MaskView
    // would keep the picture area shown instead of hiding it.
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
    SetStreamFailed(false);
    MaskView(false);
    UpdateInfoBarTitle();
    m_blCamConnReady = false;
    ShowTransactionIcon(false, true);
    GetTransOsdMsgWidget()->Clear();
    m_pStatusLabel->hide();
}

void LiveviewView::Clear()
{
    // The status is cleared first, because Reset wipes the item type and the ids that tell whose
    // status it is.
    if (IsVideoItem())
        SetCamStatus(-1, 0);
    Reset();
    ClearOsdPanel();
}

void LiveviewView::Release()
{
    // Queues the player's stop on the pool, so the task started below comes after it.
    if (GetPlayer())
        ReleasePlayer();
    // Without a parent the tile outlives its window area until the pool is done with its player.
    // From here on the tile deletes itself, so callers must drop their pointer.
    setParent(nullptr);
    QPointer<LiveviewView> self(this);
    // The pool has one thread: the deletion is queued behind every stop queued before.
    m_WorkerPool.start([self] {
        // The task runs on the pool's thread, and a widget has to be deleted on its own. The
        // queued deleteLater moves the deletion there.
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
    // A tile is unplayable when its channel has no video type or when a hint explains why nothing
    // plays.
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
    // For a video tile the picture area is the mask itself: shown and raised it covers the video,
    // hidden it uncovers it.
    m_pVideoArea->setVisible(blMask);
    if (blMask)
        m_pVideoArea->raise();
    // The hint and the mask take turns, so a hint is not shown over a masked tile and comes back
    // when the mask goes.
    if (IsUnplayable())
        SetUnsupportHintVisible(!blMask);
}

void LiveviewView::SetViewInfo(const ChannelInfo& channel)
{
    if (SameChannel(channel, m_Channel))
        return;
    // Compared before the members below are overwritten, since they still describe the previous
    // camera.
    if (channel.HBId != m_nServerId || channel.CamId != m_nItemId) {
        SetCamStatus(-1, 0);
        // Another camera's stream has not failed yet.
        SetStreamFailed(false);
    }
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG3, "Setting Liveview View Info: %s",
             channel.ToViewInfoJson().c_str());
    m_Channel = channel;
    m_nItemType = channel.ItemType;
    // An item of type 5 is known by its own id, because it may come without a camera; the others
    // use the camera's id.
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
    // Analytics type 0 means none, so the setting is switched off while its other values are still
    // copied.
    setting->Enabled = channel.AnalyticsType != 0;
    setting->DwellSec = channel.AnalyticsDwellTime;
    setting->ObjectSize = channel.AnalyticsObjSize;
    setting->Sensitivity = channel.AnalyticsSens;
    setting->Type = channel.AnalyticsType;
    setting->strRegion = channel.strAnalyticsRegion;
    SetAnalyticsMode(AnalyticsMode(channel));
    UpdateInfoBarTitle();
    m_nVideoType = channel.VideoType;
    // An unnamed channel or one that is no video item has no connection to report, so its status
    // icon goes away.
    if (channel.strItemName.isEmpty() || !IsVideoItem()) {
        m_blCamConnReady = false;
        m_pStatusLabel->hide();
    } else {
        // The ready flag comes from the status known now. When the camera is already connected,
        // the signal is sent at once rather than at the next status change.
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
    // The description is built from m_Channel, so Play shows whatever SetViewInfo accepted last.
    const sMediaInfo info = FillMediaInfoFromItem(m_Channel);
    UlvoOsdPanel* osd = GetOsdPanel();
    // The transaction overlay is prepared before the checks below, so an item of type 5 has it
    // with or without a camera.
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
    // The first check that matches picks the hint, and a player is started only when none does. A
    // channel of item type 0 with video type 0, for example, passes the item type check and ends
    // with hint 1.
    if (!sMediaInfo::IsPlayable(info)) {
        ShowHint(8);
    } else if (itemType != 0 && itemType != 1 && itemType != 2 && itemType != 3 && itemType != 5) {
        ShowHint(2);
    } else if (info.VideoType == 0) {
        ShowHint(1);
    } else {
        ShowHint(0);
        // Without a camera there is nothing to play: the tile gets its panel and the transaction
        // icon, and no player is created.
        if (itemType == 5 && m_Channel.CamId <= 0) {
            if (osd)
                osd->ConfigOsdPanel(this, FEATURE_BARS_AND_ICONS);
            EnableOsdPanel(true);
            ShowTransactionIcon(true, true);
        } else if (itemType == 2 &&
                   GlobalStore::GetSrcList()->GetCamByRecServerId(m_nServerId, m_Channel.CamId).id < 1) {
            // The camera behind an item of type 2 has to be in the source list; an id below 1
            // means that it was not found.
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
    // Sent at the end of each path, also when a hint is shown, so it does not tell that a picture
    // is playing.
    emit SigPlayed();
}

void LiveviewView::PlayWithUlvoPlayer(const sMediaInfo& info)
{
    // Works on a copy, because the live address may have to be added and the caller's description
    // is const.
    sMediaInfo described = info;
    // A camera channel's description leaves the live address to whoever opens the stream.
    if (described.strCamPath.isEmpty() && !described.blDirectAccessCam)
        described.strCamPath = MakeLiveviewPath(described.HBId, described.CamId, described.IdOnHost,
                                                described.StmInfo.profiles.value(0).type, described.blEnableMulticast);
    SetMediaInfo(described);
    SubscribeVolumeCamStatus(described.HBId, described.CamId, true);
    // Must follow SetMediaInfo, which replaces m_MediaInfo and with it the region type set here,
    // and precede CreatePlayer, which passes the fisheye view to the player.
    SetFisheyeMultiViewInfo(m_Channel.FisheyeView);
    // CreatePlayer overwrites m_pPlayer without looking at it, so the old player has to be handed
    // to the pool first.
    ReleasePlayer();
    CreatePlayer();
    ConfigOsd();
    InitAnalyticsState();
    CMediaPlayer* player = GetPlayer();
    // The cast gives null when CreatePlayer failed and left no player, so only the log line is
    // reached then.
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
        // The map player gets its view before it starts playing.
        emap->SetMediaView(this);
        emap->Play();
    } else {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "Player is NULL");
    }
}

// Builds the player that fits m_MediaInfo and stores it in m_pPlayer only after its Init has
// succeeded. On false m_pPlayer is unchanged, so it stays null after a ReleasePlayer.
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
            // The lock covers just the assignment; ReLayoutViewPanel runs after it is released.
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
    // An empty path means that the controller has no choice of its own, and the address set by
    // SetMediaInfo is used.
    if (!chosenPath.isEmpty())
        m_MediaInfo.strCamPath = chosenPath;
    if (!player->Init(this, frameGeometry(), QString(), m_MediaInfo, 0, GetOsdPanel(), 1, GetFisheyeView(), true)) {
        delete player;
        return false;
    }
    // Connected before the player is published and started, so its first status change is not
    // missed.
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
    // The cast is null for a map player and for a null pointer, so callers may pass either.
    if (!engine)
        return;
    UlvoOsdPanel* osd = GetOsdPanel();
    if (on) {
        if (osd)
            engine->ConnectChangeRenderTypeSignal(osd, SLOT(SlotUpdateRenderType(int)), Qt::AutoConnection);
        // Queued, so the slot runs from the tile's event loop and not inside the player's own
        // call.
        engine->ConnectStatusChangeSignal(this, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)), Qt::QueuedConnection);
    } else {
        if (osd)
            engine->DisConnectChangeRenderTypeSignal(osd, SLOT(SlotUpdateRenderType(int)));
        engine->DisConnectStatusChangeSignal(this, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)));
    }
    ConnectPictureShown(engine, on);
}

void LiveviewView::ConnectPictureShown(UlvoMpeg4Player* engine, bool on)
{
    // The picture signal is connected only while the stream counts as failed, so the same flag
    // must still be set when it is disconnected. SetStreamFailed orders its calls around this.
    if (!engine || !m_blStreamFailed)
        return;
    if (on)
        engine->ConnectShowImageSignal(this, SLOT(SlotPictureShown()), Qt::QueuedConnection);
    else
        engine->DisConnectShowImageSignal(this, SLOT(SlotPictureShown()));
}

void LiveviewView::ShowPlayStatus(MAGENT_STS, bool failed)
{
    // A stream that failed (one that cannot be opened, is cut for good, or makes no picture)
    // shows as a camera whose connection failed, whatever the server says of the camera; the
    // window's retries play it again and the first picture shown takes the overlay away.
    if (failed)
        SetStreamFailed(true);
}

void LiveviewView::SlotPictureShown()
{
    // Several queued pictures may arrive before the signal is disconnected; the later ones find
    // the flag already cleared and change nothing.
    SetStreamFailed(false);
}

void LiveviewView::SetStreamFailed(bool failed)
{
    if (failed == m_blStreamFailed)
        return;
    if (failed)
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_NOTICE, "View[%d]: the live stream failed", m_nItemId);
    // Connected to the current player exactly while the stream counts as failed.
    auto* engine = dynamic_cast<UlvoMpeg4Player*>(GetPlayer());
    // The flag changes between the two calls because ConnectPictureShown acts only while it is
    // set. Going from false to true, the first call does nothing and the second connects; going
    // from true to false, the first disconnects and the second does nothing.
    ConnectPictureShown(engine, false);
    m_blStreamFailed = failed;
    ConnectPictureShown(engine, true);
    ReLayoutViewPanel();
}

void LiveviewView::ReleasePlayer()
{
    // A stream still starting must not take over a tile whose player is going, and the
    // player going (deleted on the pool) is no longer the controller's.
    m_pStreamCtrl->SlotSecondStreamStop();
    m_pStreamCtrl->ForgetMainPlayer();
    // The controller is told even when the tile has no player, since a second stream may be
    // starting all the same.
    if (!GetPlayer())
        return;
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->EndGestures();
    StopAnalytics();
    CMediaPlayer* player = nullptr;
    {
        QMutexLocker lock(&m_PlayerMutex);
        // Takes the pointer out under the lock, so from here on GetPlayer returns null and no new
        // user gets the player that is going.
        std::swap(player, m_pPlayer);
    }
    if (!player)
        return;
    player->ShowVideo(false);
    // Disconnected before the stop, so that the old player's status changes do not mark the tile
    // as failed.
    ConnectPlayer(player, false);
    // The player belongs to the pool from this line on and must not be used here any more.
    StopAndDeletePlayerAsync(player, &m_WorkerPool);
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SlotUpdateRenderType(0);
}

// Swaps in a player made by the stream controller. The old one is only disconnected here, neither
// stopped nor deleted.
void LiveviewView::SetPlayer(CMediaPlayer* player)
{
    int renderType = 0;
    {
        QMutexLocker lock(&m_PlayerMutex);
        // ConnectPlayer runs with the lock held, so it works on the pointer it is given and must
        // not call GetPlayer, which takes the same mutex.
        ConnectPlayer(m_pPlayer, false);
        m_pPlayer = player;
        // The stream controller may have connected the new player's status already.
        ConnectPlayer(player, false);
        // Connecting on top of an existing connection would run the status slot twice for each
        // change, hence the disconnect before it.
        ConnectPlayer(player, true);
        if (auto* engine = dynamic_cast<UlvoMpeg4Player*>(player))
            renderType = engine->GetVideoView() ? engine->GetVideoView()->GetRenderType() : 0;
    }
    SlotUpdateRenderType(renderType);
}

CMediaPlayer* LiveviewView::GetPlayer()
{
    // The lock guards the pointer, not the player's lifetime; the caller uses the player after the
    // lock is gone.
    QMutexLocker lock(&m_PlayerMutex);
    return m_pPlayer;
}

void LiveviewView::Stop()
{
    QMutexLocker lock(&m_PlayerMutex);
    if (!m_pPlayer || m_pPlayer->IsStopped())
        return;
    CMediaPlayer* player = m_pPlayer;
    // Released early, so that the calls below can take the lock themselves.
    lock.unlock();
    StopAnalytics();
    player->ShowVideo(false);
    // The plain pointer stays valid, because ReleasePlayer deletes the player through this same
    // pool, behind this task. The player stays in m_pPlayer and the tile can still ask for its
    // state.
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
    // A tile without a player answers false, so false does not mean that something is playing.
    return player ? player->IsStopped() : false;
}

void LiveviewView::SetFisheyeMultiViewInfo(const FisheyeMultiViewInfo& info)
{
    m_FisheyeView = info;
    // Kept in the media description too, since that is what CreatePlayer passes to the player.
    m_MediaInfo.FisheyeRegionType = info.GetRegionType();
    ApplyFisheyeParameter();
}

void LiveviewView::SetMediaInfo(const sMediaInfo& info)
{
    // A move started on the picture is stopped on the camera it was started on.
    if (UlvoOsdPanel* osd = GetOsdPanel(); osd && (info.HBId != m_MediaInfo.HBId || info.CamId != m_MediaInfo.CamId))
        osd->EndGestures();
    // Replaced only after the gestures have ended, because until then m_MediaInfo names the camera
    // they were started on.
    m_MediaInfo = info;
    SetVideoSize(info.ResoW, info.ResoH);
    // IsUnplayable and MaskView read this copy of the type, so it has to follow the description.
    m_nVideoType = info.VideoType;
}

void LiveviewView::SetVideoSize(int width, int height)
{
    m_nVideoWidth = width;
    m_nVideoHeight = height;
}

void LiveviewView::FillMediaInfo(sMediaInfo& info)
{
    // Fills in only these fields; the rest of the caller's structure stays as it was.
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
    // Records and shows the paused state only. The player itself is paused by Pause.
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
    // Set before the repaint is requested, so that the next painting finds the new state.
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
    // Sent on each call with true, also when the camera was ready before, so receivers must accept
    // repeats.
    if (ready)
        emit SigCamConnReady();
    if (CMediaPlayer* player = GetPlayer())
        player->ShowVideo(ready);
}

void LiveviewView::ShowWaitIcon(bool show)
{
    // The queued call lets other threads ask for the icon while the widget is touched on its own
    // thread. The slot is found by its name at run time, so renaming it has to be done in this
    // string as well.
    QMetaObject::invokeMethod(this, "SlotShowWaitIcon", Qt::QueuedConnection, Q_ARG(bool, show));
}
