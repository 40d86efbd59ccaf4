#pragma once
#include "lib/MediaInfo/MediaInfo.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class CMediaPlayer;
class QWidget;
class UlvoMpeg4Player;
class UlvoOsdPanel;
class UlvoOsdPanelContainer;

// What the controller asks of the live-view window that holds its tile: whether the tile
// is the window's current cell shown alone. The preview player has no such window.
class MultiStreamWindow
{
public:
    virtual bool IsTileShownAlone(const QWidget* tile) const = 0;

protected:
    ~MultiStreamWindow() = default;
};

// Chooses the stream profile a live tile plays and changes it without a black gap: a
// second player starts on the new stream in the background, the old one stays on screen
// until the new one shows its first picture, then the two are swapped. Key 0 is the
// automatic profile (home mode, tile size or events decide); keys 1 to 3 are the
// camera's profiles. GUI thread.
class MultiStreamController : public QObject
{
    Q_OBJECT
public:
    static constexpr uint32_t SHOWN_ALONE_BIT = 0x40000000;
    static constexpr int BTN_STREAM = 39;
    static constexpr int BTN_STREAM_KEY0 = 40;

    explicit MultiStreamController(QObject* parent = nullptr);
    ~MultiStreamController() override;

    void EnableStreamSwitch(bool enable) { m_blEnabled = enable; }
    void SetLiveviewWindow(MultiStreamWindow* window) { m_pWindow = window; }
    void InitMultiStreamParam(UlvoOsdPanelContainer* tile, UlvoMpeg4Player* player, MediaInfo* mediaInfo);
    // The tile let its main player go (it is stopped and deleted elsewhere).
    void ForgetMainPlayer() { m_pMainPlayer.clear(); }
    QString GetStreamPath(int key);
    StreamProfileInfo GetStreamEntry(int key) const;
    bool HasThirdStream() const;
    void SetStreamProfile(int key);
    void StartSecondStream(int key, bool fromEvent);
    // True when the camera's events changed what the controller holds (a switch or the
    // switch-back wait started).
    bool UpdateStreamByEvt(uint32_t bits);
    void CheckStreamBySize();
    // The tile shows another camera: the events of the one before no longer count.
    void ForgetEvents();
    void UpdateStreamOsdButton();

    int GetCurrentKey() const { return m_nCurrentKey; }
    int GetPreviousKey() const { return m_nPreviousKey; }
    uint32_t GetEventBits() const { return m_EventBits; }
    bool IsSwitchBackPending() const { return m_SwitchBackTimer.isActive(); }
    UlvoMpeg4Player* GetSecondPlayer() const;
    UlvoMpeg4Player* GetMainPlayer() const;

    // Rules of key 0, for the owner's own use.
    bool IsHomeModeStream(int* key = nullptr) const;
    bool IsAdvLiveAuto() const;
    bool IsAdvLiveByEvent() const;

signals:
    void SigShowLoading(bool blShow);
    void SigRelayoutView();
    void SigInitAnalyticsState();
    void SigUpdateCmbStreamProfile();
    void SigSetPlayer(CMediaPlayer* pMDPlayer);

public slots:
    void SlotSecondStreamReady();
    void SlotSecondStreamStop();
    void SlotHomeModeChanged(int HbId);

private:
    QString MakeStreamPath(const StreamProfileInfo& entry) const;
    void SwitchToSecondPlayer();
    void CopyPlayerState();
    void ReleaseOldPlayer();
    void DisconnectSecond();
    void SetDelayedHide(bool delayed);
    void OnSwitchBackTimer();

    MultiStreamWindow* m_pWindow = nullptr;
    QPointer<UlvoOsdPanelContainer> m_pTile;
    QPointer<UlvoMpeg4Player> m_pMainPlayer;
    QPointer<UlvoMpeg4Player> m_pSecondPlayer;
    QPointer<QObject> m_pOsdPanel;
    MediaInfo* m_pMediaInfo = nullptr;
    int m_nCurrentKey = 0;
    int m_nPreviousKey = 0;
    uint32_t m_EventBits = 0;
    bool m_blEnabled = false;
    QTimer m_SwitchBackTimer;
    StreamProfileInfo m_SavedDefault;
};
