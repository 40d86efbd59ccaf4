/*
 * Resolves a profile key to a stream address and replaces the tile's main player once a background
 * player on that address delivers a picture. Requests, events, size checks and home mode changes
 * meet in StartSecondStream, which gets the address from GetStreamPath and leaves the main player
 * alone if it already plays it. The new player's queued signals then lead to
 * SlotSecondStreamReady, which swaps the two pointers, or to SlotSecondStreamStop, which drops the
 * new player. InitMultiStreamParam has to come first, since it supplies the tile, player and media
 * info.
 */
#include "main/misc/PlayerController/MultiStreamController.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Button/UlvoBaseButton.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QUrl>

#include <limits>

#define STREAM_LOG(level, ...) ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::level, __VA_ARGS__)

namespace {
constexpr int kOsdPauseButton = 19;

// A camera's own stream address is used only for the schemes a player opens.
bool IsPlayableScheme(const QString& path)
{
    const QString scheme = QUrl(path).scheme().toLower();
    return scheme == QLatin1String("rtsp") || scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool Covers(const QSize& resolution, const QSize& tile)
{
    return resolution.width() >= tile.width() && resolution.height() >= tile.height();
}
} // namespace

MultiStreamController::MultiStreamController(QObject* parent) : QObject(parent)
{
    m_SwitchBackTimer.setSingleShot(true);
    connect(&m_SwitchBackTimer, &QTimer::timeout, this, &MultiStreamController::OnSwitchBackTimer);
    if (HomeModeInfo* homeMode = GlobalStore::GetHomeModeInfo())
        connect(homeMode, &HomeModeInfo::SigInfoUpdated, this, &MultiStreamController::SlotHomeModeChanged);
}

MultiStreamController::~MultiStreamController()
{
    if (m_pSecondPlayer)
        m_pSecondPlayer->deleteLater();
}

void MultiStreamController::OnSwitchBackTimer()
{
    StartSecondStream(m_nCurrentKey, true);
}

UlvoMpeg4Player* MultiStreamController::GetSecondPlayer() const
{
    return m_pSecondPlayer.data();
}

UlvoMpeg4Player* MultiStreamController::GetMainPlayer() const
{
    return m_pMainPlayer.data();
}

void MultiStreamController::InitMultiStreamParam(UlvoOsdPanelContainer* tile, UlvoMpeg4Player* player,
                                                 MediaInfo* mediaInfo)
{
    if (!tile) {
        STREAM_LOG(LOG_DEBUG3, "InitMultiStreamParam Failed");
        return;
    }
    m_pTile = tile;
    m_pMainPlayer = player;
    m_pOsdPanel = tile->GetOsdPanel();
    m_pMediaInfo = mediaInfo;
    // GetStreamPath overwrites entry 0 with the frame rate and resolution of whatever it picks, so
    // the default is kept here to rebuild or restore that entry.
    if (m_pMediaInfo)
        m_SavedDefault = m_pMediaInfo->StmInfo.profiles.value(0);
    const bool alone = m_pWindow && m_pWindow->IsTileShownAlone(tile);
    const uint32_t trig = m_pMediaInfo ? uint32_t(m_pMediaInfo->StmInfo.advLiveTrigEvt) : 0;
    if (alone)
        m_EventBits |= (trig & SHOWN_ALONE_BIT);
    else
        m_EventBits &= ~SHOWN_ALONE_BIT;
}

QString MultiStreamController::MakeStreamPath(const StreamProfileInfo& entry) const
{
    if (!m_pMediaInfo)
        return QString();
    // A directly accessed camera carries its own address as Base64 text. An address with another
    // scheme gives an empty path, and it is logged through MaskUrlSecrets.
    if (m_pMediaInfo->blDirectAccessCam) {
        const QString path = QString::fromUtf8(QByteArray::fromBase64(entry.camPath.toLatin1()));
        if (!IsPlayableScheme(path)) {
            STREAM_LOG(LOG_WARN, "Camera stream address refused: [%s]", qUtf8Printable(MaskUrlSecrets(path)));
            return QString();
        }
        return path;
    }
    return MakeLiveviewPath(m_pMediaInfo->HBId, m_pMediaInfo->CamId, m_pMediaInfo->IdOnHost, entry.type,
                            m_pMediaInfo->blEnableMulticast);
}

bool MultiStreamController::IsHomeModeStream(int* key) const
{
    HomeModeInfo* homeMode = GlobalStore::GetHomeModeInfo();
    if (!m_pMediaInfo || !homeMode)
        return false;
    const Json::Value info = homeMode->GetInfo(m_pMediaInfo->HBId);
    if (!info.isObject() || !info["on"].isBool() || !info["on"].asBool() || !info["streaming_on"].isBool() ||
        !info["streaming_on"].asBool() || !info["stream_profile"].isString())
        return false;
    // The first number of the list names the profile; an empty list sets none.
    const QString first = QString::fromStdString(info["stream_profile"].asString()).section(QLatin1Char(','), 0, 0);
    bool ok = false;
    const int number = first.trimmed().toInt(&ok);
    if (!ok)
        return false;
    // Profile numbers count from 0 and keys from 1: the list "1,0" has the first number 1 and
    // gives key 2. A number outside 0 to 2 gives key 0 but still counts as home mode.
    if (key)
        *key = number >= 0 && number <= 2 ? number + 1 : 0;
    return true;
}

bool MultiStreamController::IsAdvLiveAuto() const
{
    return m_pMediaInfo && m_pMediaInfo->StmInfo.blEnableAdvLive && m_pMediaInfo->StmInfo.blAdvLiveTrigAuto;
}

bool MultiStreamController::IsAdvLiveByEvent() const
{
    return m_pMediaInfo && m_pMediaInfo->StmInfo.blEnableAdvLive && !m_pMediaInfo->StmInfo.blAdvLiveTrigAuto;
}

// While switching is enabled, asking for key 0 is more than a query: it rewrites profile entry 0,
// from which SetStreamProfile reads the resolution. StartSecondStream therefore calls this before
// SetStreamProfile. Keys 1 to 3 skip the automatic rules.
QString MultiStreamController::GetStreamPath(int key)
{
    if (!m_pTile || !m_pMediaInfo)
        return QString();
    QMap<int, StreamProfileInfo>& profiles = m_pMediaInfo->StmInfo.profiles;
    if (!m_blEnabled)
        return MakeStreamPath(profiles.value(0));
    if (key != 0)
        return MakeStreamPath(profiles.value(key));
    // -1 means that no rule applies, which has to differ from 0 because home mode can choose entry
    // 0 itself. The order of the tests is the priority: home mode, then tile size, then events.
    int chosen = -1;
    int homeKey = 0;
    if (IsHomeModeStream(&homeKey)) {
        chosen = homeKey;
    } else if (IsAdvLiveAuto()) {
        const QSize tile = m_pTile->size();
        // Profile 3 is tried first, then 2, and 1 is the fallback without a test. With an enabled
        // profile 3 at 640x360 and profile 2 at 1280x720, a 600x300 tile gets 3, an 800x450 tile
        // gets 2 and a 1920x1080 tile gets 1.
        if (Covers(profiles.value(3).resolution, tile) && m_pMediaInfo->StmInfo.blThirdStream)
            chosen = 3;
        else if (Covers(profiles.value(2).resolution, tile))
            chosen = 2;
        else
            chosen = 1;
    } else if (IsAdvLiveByEvent() && m_EventBits != 0) {
        chosen = m_pMediaInfo->StmInfo.advLiveProfile;
    }
    if (chosen < 0) {
        // Undoes the values left by an earlier choice, so entry 0 describes the default stream
        // again.
        profiles[0] = m_SavedDefault;
        return MakeStreamPath(profiles.value(0));
    }
    const StreamProfileInfo picked = profiles.value(chosen);
    // Entry 0 keeps the default's other fields and takes over just these two values, so the size
    // reported for key 0 is that of the picked stream. The address returned comes from the picked
    // entry, not from entry 0.
    StreamProfileInfo entry = m_SavedDefault;
    entry.frameRate = picked.frameRate;
    entry.resolution = picked.resolution;
    profiles[0] = entry;
    return MakeStreamPath(picked);
}

StreamProfileInfo MultiStreamController::GetStreamEntry(int key) const
{
    if (!m_pMediaInfo)
        return StreamProfileInfo();
    return m_pMediaInfo->StmInfo.profiles.value(key);
}

bool MultiStreamController::HasThirdStream() const
{
    return m_pMediaInfo && m_pMediaInfo->StmInfo.blThirdStream;
}

void MultiStreamController::SetStreamProfile(int key)
{
    m_nCurrentKey = key;
    UpdateStreamOsdButton();
    if (m_pMediaInfo) {
        const QSize size = m_pMediaInfo->StmInfo.profiles.value(key).resolution;
        m_pMediaInfo->ResoW = size.width();
        m_pMediaInfo->ResoH = size.height();
    }
    emit SigUpdateCmbStreamProfile();
}

void MultiStreamController::UpdateStreamOsdButton()
{
    auto* osd = qobject_cast<UlvoOsdPanel*>(m_pOsdPanel.data());
    if (!osd) {
        STREAM_LOG(LOG_DEBUG3, "null OsdPanel");
        return;
    }
    if (m_nCurrentKey < 0 || m_nCurrentKey > 3)
        return;
    const int child = BTN_STREAM_KEY0 + m_nCurrentKey;
    osd->SetBtnChecked(child, true, true);
    UlvoOsdButtonPanel* buttons = osd->GetButtonPanel();
    if (QPushButton* stream = buttons ? buttons->FindButton(BTN_STREAM) : nullptr) {
        // The style sheet shows the chosen profile on the stream button.
        stream->setProperty("OsdBtnType", child);
        RepolishWidget(stream);
    }
}

void MultiStreamController::SetDelayedHide(bool delayed)
{
    // The overlay stays up while a second stream connects.
    if (auto* osd = qobject_cast<UlvoOsdPanel*>(m_pOsdPanel.data())) {
        osd->setProperty("DelayedHide", delayed);
        osd->raise();
    }
}

void MultiStreamController::StartSecondStream(int key, bool fromEvent)
{
    if (!m_blEnabled)
        return;
    const QString path = GetStreamPath(key);
    // An event restarts the current choice and must not replace the key that SlotSecondStreamStop
    // falls back to.
    if (key != m_nCurrentKey && !fromEvent)
        m_nPreviousKey = m_nCurrentKey;
    // A player still connecting is dropped first. This must precede SetStreamProfile(key), since
    // the stop slot sets the profile to the previous key and would otherwise overwrite the new
    // one.
    SlotSecondStreamStop();
    SetStreamProfile(key);
    if (!m_pMainPlayer || m_pMainPlayer->GetUrl() == path || !m_pTile || !m_pMediaInfo) {
        emit SigShowLoading(false);
        return;
    }
    m_pMediaInfo->strCamPath = path;
    auto* player = new UlvoMpeg4Player;
    QWidget* osd = qobject_cast<QWidget*>(m_pOsdPanel.data());
    if (!player->Init(m_pTile, m_pTile->frameGeometry(), m_pMediaInfo->strCamPath, *m_pMediaInfo, 0, osd, 1,
                      m_pTile->GetFisheyeView(), true)) {
        player->deleteLater();
        STREAM_LOG(LOG_DEBUG3, "Init Second Stream Player Failed");
        return;
    }
    m_pSecondPlayer = player;
    SetDelayedHide(true);
    player->Play();
    player->ShowVideo(false);
    player->SetFisheyeParam(m_pMediaInfo->FisheyeParam, m_pMediaInfo->CamMountType, m_pTile->GetFisheyeView());
    player->DisConnectShowImageSignal(this, SLOT(SlotSecondStreamReady()));
    // Queued, so the slot runs from the event loop and not inside the player's own emit. It may
    // therefore arrive late, which is why both slots check m_pSecondPlayer again.
    player->ConnectShowImageSignal(this, SLOT(SlotSecondStreamReady()), Qt::QueuedConnection);
    player->DisConnectAgentStopSignal(this, SLOT(SlotSecondStreamStop()));
    player->ConnectAgentStopSignal(this, SLOT(SlotSecondStreamStop()), Qt::QueuedConnection);
    emit SigShowLoading(true);
}

void MultiStreamController::DisconnectSecond()
{
    if (!m_pSecondPlayer)
        return;
    m_pSecondPlayer->DisConnectShowImageSignal(this, SLOT(SlotSecondStreamReady()));
    m_pSecondPlayer->DisConnectAgentStopSignal(this, SLOT(SlotSecondStreamStop()));
}

void MultiStreamController::SlotSecondStreamReady()
{
    if (!m_blEnabled || !m_pSecondPlayer || !m_pTile || !m_pOsdPanel || !m_pSecondPlayer->IsPlaying())
        return;
    // The order matters: up to the swap m_pSecondPlayer is the new player and m_pMainPlayer the
    // old one, as the first two calls expect, and afterwards ReleaseOldPlayer finds the old one in
    // m_pSecondPlayer. The new pointer is announced before the old player is released.
    SwitchToSecondPlayer();
    CopyPlayerState();
    std::swap(m_pMainPlayer, m_pSecondPlayer);
    emit SigSetPlayer(m_pMainPlayer.data());
    ReleaseOldPlayer();
    emit SigInitAnalyticsState();
    m_pTile->EnableOsdPanel(true);
    SetDelayedHide(false);
    emit SigRelayoutView();
}

void MultiStreamController::SwitchToSecondPlayer()
{
    if (m_pMainPlayer)
        m_pMainPlayer->DisConnectStatusChangeSignal(m_pTile, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)));
    m_pSecondPlayer->ConnectStatusChangeSignal(m_pTile, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)),
                                               Qt::QueuedConnection);
    m_pSecondPlayer->ShowVideo(true);
    emit SigShowLoading(false);
    // Without this, a further picture signal could start another swap, and a later stop would be
    // taken for a failed switch.
    DisconnectSecond();
}

void MultiStreamController::CopyPlayerState()
{
    auto* osd = qobject_cast<UlvoOsdPanel*>(m_pOsdPanel.data());
    if (osd && osd->IsBtnChecked(kOsdPauseButton))
        m_pSecondPlayer->Pause();
    const bool audible = m_pMainPlayer && m_pTile->IsFocused() && m_pMediaInfo && m_pMediaInfo->blHasAudio;
    m_pSecondPlayer->SetVolume(audible ? m_pMainPlayer->GetVolume() : 0);
    m_pSecondPlayer->SetMute(!audible);
    if (m_pMainPlayer && m_pTile->GetStoredZoomLevel() >= 2) {
        const QSize oldSize = m_pMainPlayer->GetVideoSize();
        const QSize newSize = m_pSecondPlayer->GetVideoSize();
        // The visible part is scaled to the new picture size, and the check avoids a division by
        // zero. From 1920x1080 to 960x540 both factors are 0.5, so the corners (960,540) and
        // (1919,1079) become (480,270) and (959,539), fractions being cut off.
        if (oldSize.width() > 0 && oldSize.height() > 0) {
            const double rx = double(newSize.width()) / oldSize.width();
            const double ry = double(newSize.height()) / oldSize.height();
            const QRect shown = m_pMainPlayer->GetShowRect();
            m_pSecondPlayer->SetZoomLevel(1);
            m_pSecondPlayer->SetShowRect(QRect(QPoint(int(shown.left() * rx), int(shown.top() * ry)),
                                               QPoint(int(shown.right() * rx), int(shown.bottom() * ry))));
        }
    }
}

void MultiStreamController::ReleaseOldPlayer()
{
    if (m_pSecondPlayer && m_pMainPlayer && m_pMainPlayer->IsPlaying() && m_pTile) {
        // Until the deferred delete its video-out thread still shows pictures, and the
        // tile's hook on it may be gone by then.
        m_pSecondPlayer->SetMediaDataProcess(nullptr);
        m_pSecondPlayer->deleteLater();
        m_pSecondPlayer = nullptr;
    }
}

void MultiStreamController::SlotSecondStreamStop()
{
    if (!m_pSecondPlayer)
        return;
    SetStreamProfile(m_nPreviousKey);
    SetDelayedHide(false);
    // deleteLater leaves the player alive until the event loop runs, so its signals are cut off
    // first.
    DisconnectSecond();
    m_pSecondPlayer->deleteLater();
    m_pSecondPlayer = nullptr;
    emit SigShowLoading(false);
}

bool MultiStreamController::UpdateStreamByEvt(uint32_t bits)
{
    if (!IsAdvLiveByEvent() || IsHomeModeStream())
        return false;
    if (m_pWindow && m_pTile && m_pWindow->IsTileShownAlone(m_pTile))
        bits |= SHOWN_ALONE_BIT;
    else
        bits &= ~SHOWN_ALONE_BIT;
    // Just the camera's configured triggers count: bits 0x5 with a trigger mask of 0x4 leave 0x4,
    // and if that was already held nothing happens.
    bits &= uint32_t(m_pMediaInfo->StmInfo.advLiveTrigEvt);
    if (bits == m_EventBits)
        return false;
    const uint32_t old = m_EventBits;
    // Stored before any switch, because GetStreamPath reads the bits to choose the profile.
    m_EventBits = bits;
    // When the last event ends the stream stays for the minimum duration, so 10 seconds start a
    // 10000 ms wait. If shown-alone was among the old bits, the change is made at once. New bits
    // also stop a running wait.
    if (bits == 0 && !(old & SHOWN_ALONE_BIT)) {
        // The server's duration is in seconds; a huge one must not wrap to a negative time.
        const qint64 ms = qint64(qMax(0, m_pMediaInfo->StmInfo.advLiveMinDuration)) * 1000;
        m_SwitchBackTimer.start(int(qMin<qint64>(ms, std::numeric_limits<int>::max())));
    } else {
        m_SwitchBackTimer.stop();
        StartSecondStream(m_nCurrentKey, true);
    }
    return true;
}

void MultiStreamController::ForgetEvents()
{
    // A wait left from the former camera would otherwise restart the stream of the new one.
    m_SwitchBackTimer.stop();
    m_EventBits = 0;
}

void MultiStreamController::CheckStreamBySize()
{
    if (!m_pMainPlayer || !m_pMainPlayer->IsPlaying() || m_nCurrentKey != 0)
        return;
    if (GetStreamPath(0) == m_pMainPlayer->GetUrl() || IsAdvLiveByEvent() || IsHomeModeStream())
        return;
    SetDelayedHide(false);
    StartSecondStream(m_nCurrentKey, true);
}

void MultiStreamController::SlotHomeModeChanged(int HbId)
{
    if (!m_pMediaInfo || HbId != m_pMediaInfo->HBId || !m_pMainPlayer || !m_pMainPlayer->IsPlaying() ||
        m_nCurrentKey != 0)
        return;
    // The address is compared first, so a home mode update that leaves it unchanged does not
    // disturb the player.
    if (GetStreamPath(0) == m_pMainPlayer->GetUrl())
        return;
    StartSecondStream(m_nCurrentKey, true);
}
