/*
 * Plays one camera stream in a tile and keeps the mask, the status icon, the on-screen controls
 * and the display rectangle in step with it. Play() builds the engine through the stream
 * controller, lifts the mask and then subscribes to the camera's status; from there
 * UpdateCamStatus() stops or restarts the stream as reports come in. m_MediaInfo is the shared
 * record of what is shown: it filters the reports, feeds the restart and gives the resolution for
 * the aspect ratio. StopPlayer() keeps the subscription so that a camera can come back by itself,
 * while ClearMessage() drops it too. Stopped players are closed on a one-thread pool, which the
 * destructor waits for.
 */
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/ViewStatusIcon.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Utils/LogMasking.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/PlayerController/MultiStreamController.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/VideoView.h"
#include "lib/MediaInfo/MediaInfo.h"
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>

namespace {
constexpr int kTextNoCamera = 489;
constexpr int kTextStreamingUnsupported = 2391;
constexpr int kTextFormatUnsupported = 5224;
constexpr int kTextDeleted = 778;
constexpr int kTextActivating = 928;
constexpr int kTextDisabled = 915;
constexpr int kTextDisconnected = 920;
constexpr int kBtnFixedRatio = 31;
constexpr int kViewCamera = 0;
constexpr int kViewPos = 4;
// This is compared with MediaInfo::ItemType, while the two values above are view types of a
// DeviceIdentifier: a POS item has type 5, but its device is subscribed with view type 4.
constexpr int kItemPos = 5;

#define PREVIEW_LOG(level, ...) ULVO_LOG(DebugLogger::PREVIEW, DebugLogger::level, __VA_ARGS__)
} // namespace

const QString UlvoPreviewPlayer::LOADING_MARKER = QStringLiteral("ShowLoadingGif");

UlvoPreviewPlayer::UlvoPreviewPlayer(QWidget* parent)
    : UlvoOsdPanelContainer(parent), m_pBody(new QWidget(this)), m_pMessageLabel(new QLabel(this)),
      m_pLoading(new UlvoMovieWidget(QStringLiteral(":/gui/images/%x/Loading/loading_spinner_l.gif"), this)),
      m_pStatusIcon(new ViewStatusIcon(this)), m_pController(new MultiStreamController(this))
{
    // One thread makes the stops run one after another, however quickly players are replaced.
    m_StopPool.setMaxThreadCount(1);
    ResetDigitalZoom();
    m_pBody->setObjectName(QStringLiteral("PlayerBody"));
    m_pBody->setMouseTracking(true);
    m_pMessageLabel->setObjectName(QStringLiteral("ViewHintLabel"));
    m_pMessageLabel->setWordWrap(true);
    m_pMessageLabel->setAlignment(Qt::AlignCenter);
    m_pMessageLabel->hide();
    BindPlayerBackgroundColor(m_pMessageLabel);
    m_pLoading->setFixedSize(64, 48);
    m_pLoading->Start();
    m_pLoading->hide();
    m_pStatusIcon->hide();
    // The tile starts masked: m_blMasked is false until this call, so the message label is shown
    // here, empty, together with the animation.
    ShowLoading(true);

    connect(this, &UlvoPreviewPlayer::SigUpdatePlayerBodyRect, this, &UlvoPreviewPlayer::SlotUpdatePlayerBodyRect,
            Qt::QueuedConnection);
    connect(m_pController, &MultiStreamController::SigRelayoutView, this, &UlvoPreviewPlayer::UpdateBodyLayout);
    // The controller switches only the animation; m_blMasked stays as it is and SigPlayerMasked is
    // not emitted.
    connect(m_pController, &MultiStreamController::SigShowLoading, this, [this](bool show) {
        m_pLoading->setVisible(show);
        m_pLoading->raise();
    });
}

UlvoPreviewPlayer::~UlvoPreviewPlayer()
{
    PREVIEW_LOG(LOG_DEBUG3, "Destruction");
    // This must come before the controller is deleted, because stopping the player still detaches
    // it from the controller.
    UlvoPreviewPlayer::ClearMessage();
    delete m_pController;
    m_pController = nullptr;
    // A stop handed to the pool still holds its player; it ends before the tile does.
    m_StopPool.waitForDone();
}

QString UlvoPreviewPlayer::GetPreviewCamStatusText(int status)
{
    switch (status) {
    case 5:
        return GetText(kTextDisabled);
    case 6:
        return GetText(kTextDeleted);
    case 8:
        return GetText(kTextActivating);
    default:
        return GetText(kTextDisconnected);
    }
}

// Masking --------------------------------------------------------------------------------

void UlvoPreviewPlayer::SetMask(bool blMask, const QString& message)
{
    if (blMask) {
        if (message == LOADING_MARKER) {
            m_pLoading->show();
            m_pLoading->raise();
            // The marker itself must not appear as text, so the label stays empty under the
            // animation.
            m_pMessageLabel->clear();
        } else {
            m_pLoading->hide();
            if (m_pMessageLabel->text() != message)
                m_pMessageLabel->setText(message);
        }
    } else {
        m_pLoading->hide();
    }
    if (blMask == m_blMasked)
        return;
    m_blMasked = blMask;
    m_pMessageLabel->setVisible(blMask);
    if (blMask)
        m_pMessageLabel->raise();
    emit SigPlayerMasked(blMask);
}

void UlvoPreviewPlayer::ShowLoading(bool show)
{
    SetMask(show, LOADING_MARKER);
}

void UlvoPreviewPlayer::ShowNoCamera()
{
    SetMask(true, GetText(kTextNoCamera));
}

// Playing --------------------------------------------------------------------------------

void UlvoPreviewPlayer::Play(const MediaInfo& info)
{
    // A move started on the picture is stopped on the camera it was started on.
    if (UlvoOsdPanel* osd = GetOsdPanel(); osd && (info.HBId != m_MediaInfo.HBId || info.CamId != m_MediaInfo.CamId))
        osd->EndGestures();
    m_MediaInfo = info;
    if (!MediaInfo::IsPlayable(m_MediaInfo)) {
        SetMask(true, GetText(kTextStreamingUnsupported));
        return;
    }
    if (IsUnknownVideoType(m_MediaInfo.VideoType)) {
        SetMask(true, GetText(kTextFormatUnsupported));
        return;
    }
    if (m_blPlaying) {
        PREVIEW_LOG(LOG_DEBUG, "Player is playing now");
        ShowLoading(false);
        return;
    }
    PlayWithUlvoPlayer();
    SetMask(false, QString());
    m_blPlaying = true;
    if (m_pPlayer && m_MediaInfo.blHasAudio && !m_pPlayer->SetVolume(m_nVolume))
        PREVIEW_LOG(LOG_ERROR, "Failed to set volume [%d]", m_nVolume);
    // m_pPlayer is null here when the engine failed to initialise; ConnectRenderType() ignores
    // null.
    ConnectRenderType(m_pPlayer, true);
    // Subscribing comes last. The first report arrives from the event loop, when m_blPlaying is
    // already true, so UpdateCamStatus() does not start the stream again.
    RegisterStatus();
}

void UlvoPreviewPlayer::PlayWithUlvoPlayer()
{
    auto* player = new UlvoMpeg4Player();
    // The controller has to be set up before it is asked for the path, since the path belongs to
    // its current stream key. The result replaces strCamPath in the tile's own copy of the info.
    m_pController->InitMultiStreamParam(this, player, &m_MediaInfo);
    m_MediaInfo.strCamPath = m_pController->GetStreamPath(m_pController->GetCurrentKey());
    player->Stop();
    if (!player->Init(m_pBody, m_pBody->geometry(), m_MediaInfo.strCamPath, m_MediaInfo, 0, GetOsdPanel(), 1,
                      GetFisheyeView(), true)) {
        PREVIEW_LOG(LOG_ERROR, "Failed to init player");
        delete player;
        // The controller was given this player above, so it gets null now and does not hold on to
        // a deleted object.
        m_pController->InitMultiStreamParam(this, nullptr, &m_MediaInfo);
        return;
    }
    player->ConnectStatusChangeSignal(this, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)), Qt::QueuedConnection);
    player->EnableAudio(m_MediaInfo.blHasAudio);
    player->Play();
    m_pPlayer = player;
    PREVIEW_LOG(LOG_INFO, "blUnsupported = [%d] hasAudio = [%d] strPath = [%s]",
                int(IsUnknownVideoType(m_MediaInfo.VideoType)), int(m_MediaInfo.blHasAudio),
                qUtf8Printable(MaskUrlSecrets(m_MediaInfo.strCamPath)));
    // With m_pPlayer now set, the layout pass hands the new player its display rectangle.
    UpdateBodyLayout();
}

void UlvoPreviewPlayer::StopPlayer()
{
    if (m_pPlayer) {
        PREVIEW_LOG(LOG_DEBUG, "Stop player");
        CMediaPlayer* player = m_pPlayer;
        // The member is cleared before the teardown, so GetPlayer() and the layout code no longer
        // reach a player that is on its way to the pool.
        m_pPlayer = nullptr;
        ConnectRenderType(player, false);
        if (auto* engine = dynamic_cast<UlvoMpeg4Player*>(player))
            engine->DisConnectStatusChangeSignal(this, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)));
        // The picture disappears at once, even if closing the stream takes much longer.
        player->ShowVideo(false);
        // A live stream may take long to close: the GUI thread does not wait for it.
        StopAndDeletePlayerAsync(player, &m_StopPool);
        if (m_pController)
            m_pController->InitMultiStreamParam(this, nullptr, &m_MediaInfo);
    }
    // These resets run even without a player, so after any stop zoom and volume are at their
    // defaults and Play() may start again.
    ResetDigitalZoom();
    m_nVolume = DEFAULT_VOLUME;
    m_blPlaying = false;
    ClearOsdPanel();
}

void UlvoPreviewPlayer::ClearMessage()
{
    SetMask(true, QString());
    if (m_pSubscription) {
        // Deletion is deferred because this can run inside a signal of the same subscription: its
        // status report leads through UpdateCamStatus() to this method.
        m_pSubscription->deleteLater();
        m_pSubscription = nullptr;
    }
    StopPlayer();
}

// Moves the render type connection from the old player to the new one and reports the new type, or
// 0 without a player or video view. The old player is neither stopped nor deleted here.
void UlvoPreviewPlayer::SetPlayer(CMediaPlayer* player)
{
    ConnectRenderType(m_pPlayer, false);
    m_pPlayer = player;
    ConnectRenderType(player, true);
    int renderType = 0;
    if (player && player->GetVideoView())
        renderType = player->GetVideoView()->GetRenderType();
    emit SigUpdateRenderType(renderType);
}

void UlvoPreviewPlayer::ConnectRenderType(CMediaPlayer* player, bool on)
{
    // Only this engine type has the signal; for null or another kind of player the cast gives null
    // and nothing is connected.
    auto* engine = dynamic_cast<UlvoMpeg4Player*>(player);
    if (!engine)
        return;
    if (on)
        engine->ConnectChangeRenderTypeSignal(this, SLOT(SlotUpdateRenderType(int)), Qt::UniqueConnection);
    else
        engine->DisConnectChangeRenderTypeSignal(this, SLOT(SlotUpdateRenderType(int)));
}

void UlvoPreviewPlayer::SlotUpdateRenderType(int Type)
{
    emit SigUpdateRenderType(Type);
}

int UlvoPreviewPlayer::GetBitrate()
{
    return m_pPlayer ? m_pPlayer->GetBitrate() : 0;
}

void UlvoPreviewPlayer::SetPause(bool pause)
{
    if (m_pPlayer) {
        m_pPlayer->Pause();
        if (auto* engine = dynamic_cast<UlvoMpeg4Player*>(m_pPlayer))
            engine->EnableAudio(!pause && m_MediaInfo.blHasAudio);
    }
    UpdateBodyLayout();
}

// Status ---------------------------------------------------------------------------------

void UlvoPreviewPlayer::SetPosDevice(int serverId, int deviceId)
{
    m_nPosServerId = serverId;
    m_nPosDeviceId = deviceId;
}

// Collects what the tile follows: the camera if it has a positive id, and for a POS item also its
// device. SetPosDevice() must therefore be called before Play() for the POS device to be included.
void UlvoPreviewPlayer::RegisterStatus()
{
    QList<DeviceIdentifier> devices;
    if (m_MediaInfo.CamId > 0)
        devices.append(DeviceIdentifier(m_MediaInfo.HBId, m_MediaInfo.CamId, kViewCamera, -1));
    if (m_MediaInfo.ItemType == kItemPos && m_nPosDeviceId > 0)
        devices.append(DeviceIdentifier(m_nPosServerId, m_nPosDeviceId, kViewPos, -1));
    RegisterCamStatus(devices);
}

void UlvoPreviewPlayer::RegisterCamStatus(const QList<DeviceIdentifier>& devices)
{
    if (m_pSubscription)
        m_pSubscription->deleteLater();
    m_pSubscription = SubscribeCamStatus(devices);
    if (!m_pSubscription) {
        PREVIEW_LOG(LOG_ERROR, "Failed to new CamStatusMf");
        return;
    }
    connect(m_pSubscription, qOverload<DeviceIdentifier, int>(&CamStatusSubscription::SigDeviceStatusChanged), this,
            &UlvoPreviewPlayer::SlotUpdateCamStatus);
    connect(m_pSubscription, &CamStatusSubscription::SigDeviceTriggeredEvent, this,
            &UlvoPreviewPlayer::SlotDeviceTriggeredEvent);
    // The current status is requested from the event loop, after the caller has finished. By then
    // the subscription may have been replaced or deleted, which the guarded pointer detects.
    QPointer<CamStatusSubscription> subscription(m_pSubscription);
    QTimer::singleShot(0, this, [subscription] {
        if (subscription)
            subscription->EmitCurrentStatus();
    });
}

void UlvoPreviewPlayer::SlotUpdateCamStatus(DeviceIdentifier Item, int Status)
{
    // Server, item and view type must all match, since a camera id alone may also exist on another
    // server and a report may concern the POS device.
    if (Item.ViewType == kViewCamera && Item.HbId == m_MediaInfo.HBId && Item.ItemId == m_MediaInfo.CamId) {
        UpdateCamStatus(Status);
        return;
    }
    // The transaction overlay of a POS device takes its status; the tile keeps nothing of it.
}

void UlvoPreviewPlayer::SlotDeviceTriggeredEvent(DeviceIdentifier Item, int Event)
{
    if (Item.ViewType == kViewCamera && Item.HbId == m_MediaInfo.HBId && Item.ItemId == m_MediaInfo.CamId)
        m_pController->UpdateStreamByEvt(uint32_t(Event));
}

// Turns a status into mask, icon, recording button and player state. 0, -100, 5, 6 and 8 stop the
// stream; any other value lets it run and starts it if needed. For example, 0 during play masks
// the tile, shows the disconnected icon and stops the player, but the subscription lives on; a
// later 3 finds m_blPlaying false and starts the stream again.
void UlvoPreviewPlayer::UpdateCamStatus(int status)
{
    bool stop = true;
    switch (status) {
    case 0:
    case -100:
    case 5:
        SetMask(true, QString());
        break;
    case 6:
    case 8:
        SetMask(true, GetPreviewCamStatusText(status));
        break;
    // Status 3 leaves the mask alone and checks the manual recording button below. If the stream
    // has to be started, Play() sets the mask.
    case 3:
        stop = false;
        break;
    default:
        SetMask(false, QString());
        stop = false;
        break;
    }
    ShowStatusIcon(status);
    SetOsdManualRecording(status == 3);
    if (stop) {
        StopPlayer();
    } else if (!m_blPlaying) {
        // A copy is taken because ClearMessage() passes a pointer to m_MediaInfo to the
        // controller, and Play() then assigns to that member from its argument.
        const MediaInfo info = m_MediaInfo;
        ClearMessage();
        Play(info);
    }
}

void UlvoPreviewPlayer::ShowStatusIcon(int status)
{
    // Falling short in one dimension is enough: 400 x 300 takes the small icon because of its
    // width, 500 x 250 the large one.
    const bool small = width() < 425 || height() < 220;
    if (status == 0 || status == -100) {
        m_pStatusIcon->SetDisconnected(small);
    } else if (status == 5) {
        m_pStatusIcon->SetDisabled(small);
    } else {
        m_pStatusIcon->hide();
        // Clears the tooltip left from an earlier disconnected or disabled status.
        if (UlvoOsdPanel* osd = GetOsdPanel())
            osd->setToolTip(QString());
        return;
    }
    // The icon needs its final size first, as the centring below uses its width and height.
    m_pStatusIcon->adjustSize();
    m_pStatusIcon->move(m_pBody->geometry().center() - QPoint(m_pStatusIcon->width() / 2, m_pStatusIcon->height() / 2));
    m_pStatusIcon->show();
    m_pStatusIcon->raise();
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->setToolTip(m_pStatusIcon->toolTip());
}

void UlvoPreviewPlayer::SetOsdManualRecording(bool checked)
{
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING, checked, true);
}

// Layout ---------------------------------------------------------------------------------

void UlvoPreviewPlayer::UpdateBodyLayout()
{
    UlvoOsdPanel* osd = GetOsdPanel();
    const bool fixed = osd && osd->IsBtnChecked(kBtnFixedRatio);
    m_pBody->setGeometry(rect());
    m_pBody->setFixedSize(size());
    m_pMessageLabel->setGeometry(m_pBody->geometry());
    // The offset is half of the animation's fixed 64 x 48. In a 640 x 480 body the centre is (319,
    // 239), so it goes to (287, 215).
    m_pLoading->move(m_pBody->geometry().center() - QPoint(32, 24));
    m_pStatusIcon->move(m_pBody->geometry().center() - QPoint(m_pStatusIcon->width() / 2, m_pStatusIcon->height() / 2));
    SlotSetFixedAspectRatio(fixed);
}

void UlvoPreviewPlayer::SlotSetFixedAspectRatio(bool blSet)
{
    // The whole tile is used unless a fixed ratio is asked for and the resolution is known.
    QRect area = rect();
    if (blSet && m_MediaInfo.ResoW > 0 && m_MediaInfo.ResoH > 0)
        area = CalcVideoRect(m_MediaInfo, m_pBody->geometry(), m_MediaInfo.ResoW, m_MediaInfo.ResoH);
    if (UlvoOsdPanel* osd = GetOsdPanel()) {
        QWidget* osdParent = osd->parentWidget();
        // The area is in tile coordinates, but the controls may belong to another parent. With the
        // tile at (100, 50) in that parent, an area starting at (0, 60) is passed on as starting
        // at (100, 110).
        const QPoint origin = osdParent && osdParent != this ? mapTo(osdParent, QPoint(0, 0)) : QPoint(0, 0);
        osd->SetOsdRect(area.translated(origin));
    }
    ApplyDisplayRect(area);
    if (QLabel* icon = GetTransIconLabel()) {
        icon->setGeometry(m_pBody->geometry());
        icon->raise();
        if (!icon->pixmap(Qt::ReturnByValue).isNull())
            ShowTransactionIcon(true, true);
    }
    GetTransOsdMsgWidget()->setGeometry(area);
    // Raised after the transaction icon, so the messages lie above it.
    GetTransOsdMsgWidget()->raise();
}

void UlvoPreviewPlayer::ApplyDisplayRect(const QRect& rect)
{
    // The rectangle is remembered even without a player, so GetDisplayRect() answers at any time.
    m_DisplayRect = rect;
    if (m_pPlayer)
        m_pPlayer->SetDisplayRect(rect);
}

QRect UlvoPreviewPlayer::GetOsdRect(UlvoOsdPanel* overlay)
{
    // A window may keep its on-screen controls as its own child while the player moves between
    // its pages (the PTZ window): the controls then cover the player where it is in that
    // parent, not the parent's top-left corner.
    QWidget* parent = overlay ? overlay->parentWidget() : nullptr;
    // mapTo() requires an ancestor, so for any other parent the tile's own rectangle is returned.
    if (!parent || parent == this || !parent->isAncestorOf(this))
        return rect();
    return QRect(mapTo(parent, QPoint(0, 0)), size());
}

QRect UlvoPreviewPlayer::GetVideoRect(QWidget* reference) const
{
    QRect body = m_pBody->geometry();
    // Going through global coordinates works for any target widget, ancestor or not. If the body
    // starts at global (300, 200) and the target at (100, 100), the result starts at (200, 100).
    // Without a reference or its parent, the rectangle stays in tile coordinates.
    if (QWidget* target = reference ? reference->parentWidget() : nullptr)
        body.moveTopLeft(target->mapFromGlobal(mapToGlobal(body.topLeft())));
    return body;
}

void UlvoPreviewPlayer::SlotUpdateLayoutCallback()
{
    DoDigitalZoom(GetStoredZoomLevel(), QPoint(), true);
}

void UlvoPreviewPlayer::SetFisheyeMultiViewInfo(const FisheyeMultiViewInfo& info)
{
    m_FisheyeView = info;
    // The values are copied into the media info too, so a restart from UpdateCamStatus(), which
    // plays that info again, keeps them.
    m_MediaInfo.CamMountType = info.GetMountType();
    m_MediaInfo.FisheyeRegionType = info.GetRegionType();
    ApplyFisheyeParameter();
}

void UlvoPreviewPlayer::UpdateDewarpRect(int width, int height)
{
    if (width == 0 && height == 0)
        return;
    // Only mount type 0 with region type 1 keeps the ratio of the given size; every other
    // combination fills the tile.
    if (m_FisheyeView.GetMountType() != 0 || m_FisheyeView.GetRegionType() != 1) {
        ApplyDisplayRect(rect());
        return;
    }
    ApplyDisplayRect(CalcVideoRect(m_MediaInfo, m_pBody->geometry(), width, height));
}

// Events ---------------------------------------------------------------------------------

void UlvoPreviewPlayer::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass has to draw this primitive itself for a style sheet background to
    // appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void UlvoPreviewPlayer::resizeEvent(QResizeEvent* event)
{
    UlvoOsdPanelContainer::resizeEvent(event);
    UpdateBodyLayout();
    // Checked after the layout, so the controller finds the body at its new size.
    m_pController->CheckStreamBySize();
}

void UlvoPreviewPlayer::showEvent(QShowEvent* event)
{
    UlvoOsdPanelContainer::showEvent(event);
    emit SigUpdatePlayerBodyRect();
}
