#pragma once
#include "main/misc/RecordingPlayer/SectionParam.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "media/common_lib/src/ImgProcess/ImgEnhanceParam.h"
#include "media/common_lib/src/Player/MediaPlayer.h"

#include <QImage>
#include <QMutex>
#include <QRecursiveMutex>
#include <atomic>
#include <memory>

class QLabel;
class UlvoMpeg4Player;
struct SectionPlayJob;

// One play section of the recording player: a video tile with a 21 px header (camera
// name or section marker, and the time), its own player and picture settings. The
// player opens and starts on a pool thread; a stop or restart never waits for that
// opening on the GUI thread: it aborts the opening and the player is stopped and freed
// off the GUI thread once the opening has returned. GUI thread unless said otherwise.
class SectionView : public UlvoOsdPanelContainer, public CMediaDataProcess
{
    Q_OBJECT
public:
    static constexpr int HEADER_HEIGHT = 21;

    explicit SectionView(QWidget* parent = nullptr);
    ~SectionView() override;

    void SetSectionInfo(int index, const QRect& rect, int headerMode, int videoType);
    bool SetMediaInfo(const MediaInfo& info, const SectionParam& param);
    void StartPlay();
    void Stop();
    void PauseForModeChange();
    void Pause();
    void Resume();
    void NextFrame();
    void PrevFrame();
    bool Seek(int ms);
    bool SetRate(int level);
    void SetFixedRatio(bool fixed) { m_blFixedRatio = fixed; }
    void SetHeaderMode(int mode) { m_nHeaderMode = mode; }
    void SetSectionRect(const QRect& rect);
    void ApplyVideoRect();
    void ShowMask(bool show, bool onlyIfShown);
    void ShowUnsupported(bool show);
    void ClearTimeText(bool keep);
    int UpdateTime();
    void SetTimeLabel(int ms);
    // For a play without a clip of its own, which counts from a start it knows itself.
    void SetTimeLabelText(const QString& text);
    QString TimeText(int ms, bool absolute) const;
    // A moment as the time label shows it: "yyyy/MM/dd hh:mm:ss" in the display time zone.
    static QString ClockText(uint secs);
    // Any thread.
    bool ContainsPoint(const QPoint& point) const;
    bool IsPlaying();
    bool IsStopped();
    void SetBrightness(int value);
    void SetContrast(int value);
    void SetSaturation(int value);
    void SetSharpness(int value);
    QImage GetLastFrame() const { return m_LastFrame; }
    // Sound of the section: its volume (0 to 100) and whether the user lets it play; it
    // plays only at normal speed in the focused section.
    void SetVolume(int volume);
    int GetVolume() const { return m_nVolume; }
    void SetAudioEnabled(bool enabled);
    bool IsAudioEnabled() const { return m_blAudioEnabled; }
    void ApplyVolume();

    int GetIndex() const { return m_nIndex; }
    int GetRateLevel() const { return m_nRateLevel; }
    QRect GetVideoRect() const { return m_VideoRect; }
    QString GetTimeLabelText() const;
    QLabel* GetNameLabel() const { return m_pNameLabel; }
    QLabel* GetMarkerLabel() const { return m_pMarkerLabel; }
    const MediaInfo& GetSectionMediaInfo() const { return m_MediaInfo; }
    const SectionParam& GetSectionParam() const { return m_Param; }
    // The speed a player is asked for at a rate level: 1, 2, 4, 8 and -2, -4, -8 (a
    // negative speed plays the fraction 1/|speed|).
    static int SpeedOfLevel(int level);

    // The tile base.
    CMediaPlayer* GetPlayer() override;
    MediaInfo GetMediaInfo() override { return m_MediaInfo; }
    QRect GetOsdRect(UlvoOsdPanel* overlay) override;
    bool IsMasked() override { return false; }
    bool IsRecordingTile() override { return true; }
    bool IsAudioActive() override;

    // The picture hook; the player's output thread.
    int ProcessPicture(VideoPic* picture) override;
    void OnPictureShown(VideoPic* picture) override;
    // Pictures that passed the hook since the last start (tests and the benchmark read it).
    int GetShownPictureCount() const { return m_nPictures.load(); }

signals:
    void SigPlayStarted();
    void SigTimestamp(bool blSet);

public slots:
    void SlotSetTimestamp(bool blSet) override { emit SigTimestamp(blSet); }
    void SlotCheckPlayStarted(MAGENT_STS Status);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePlayer();
    void FreePlayer();
    void PrepareFisheye();
    void ConfigOsdPanel();
    void ElideName();
    void ApplyImageSettings();
    ImgEnhanceParam CurrentAdjust() const;

    bool m_blFixedRatio = false;
    int m_nIndex = 0;
    // Set on the GUI thread; the tile base asks whether sound may play from the player's threads.
    std::atomic<int> m_nRateLevel{0};
    QRect m_SectionRect;
    QRect m_VideoRect;
    mutable QMutex m_GeometryMutex;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    QLabel* m_pMarkerLabel = nullptr;
    QString m_strCameraName;
    int m_nHeaderMode = 0;
    MediaInfo m_MediaInfo;
    SectionParam m_Param;
    UlvoMpeg4Player* m_pPlayer = nullptr;
    // The opening of the current player on the pool; shared with the pool task.
    std::shared_ptr<SectionPlayJob> m_pJob;
    QImage m_LastFrame;
    // Written on the GUI thread, read per picture on the output thread.
    std::atomic<int> m_Adjust[4] = {{0}, {0}, {0}, {0}};
    VideoPic* m_pUnadjusted = nullptr;
    QRecursiveMutex m_PictureMutex;
    std::atomic<int> m_nPictures{0};
    int m_nVolume = 50;
    bool m_blAudioEnabled = true;
};
