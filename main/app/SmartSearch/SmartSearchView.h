#pragma once
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"

#include <QRect>

class QLabel;
class UlvoMovieWidget;
class UlvoMpeg4Player;

// The smart search's one video tile: the recording being searched, an info bar with the
// playing time, a mask (with "There is no recording to play." when asked) and a loading
// spinner. Every decoded picture passes the tile's analytics before it is shown. It never
// plays sound. GUI thread.
class SmartSearchView : public UlvoOsdPanelContainer
{
    Q_OBJECT
public:
    static constexpr int INFO_BAR_HEIGHT = 21;

    explicit SmartSearchView(QWidget* parent);

    void SetPlayer(UlvoMpeg4Player* player);
    void Play(int rate);
    void Stop(bool clearPicture);
    void Pause();
    bool SetRate(int rate);
    void SetTimeText(const QString& text);
    QString GetTimeText() const;
    void ShowLoading(bool show);
    bool IsLoadingShown() const;
    void SetMediaInfo(const MediaInfo& info) { m_MediaInfo = info; }
    void SetFisheyeInfo(const FisheyeMultiViewInfo& info);
    void SetShowInfo(bool show);
    bool IsMaskVisible() const;
    bool IsMaskMessageVisible() const;
    int GetRate() const { return m_nRate; }
    QRect GetVideoRect() const { return m_VideoRect; }
    QLabel* GetTimeLabel() const { return m_pTimeLabel; }
    QLabel* GetInfoBar() const { return m_pInfoBar; }
    UlvoMpeg4Player* GetMpeg4Player() const { return m_pPlayer; }

    // The tile base.
    CMediaPlayer* GetPlayer() override;
    MediaInfo GetMediaInfo() override { return m_MediaInfo; }
    QRect GetOsdRect(UlvoOsdPanel*) override { return QRect(); }
    bool IsMasked() override { return IsMaskVisible(); }
    bool IsRecordingTile() override { return true; }
    bool IsAudioActive() override { return false; }

public slots:
    void SlotSetVideoMask(bool blVideoMask, bool blShowInfo);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyLayout();
    void PlaceTimeLabel();

    UlvoMpeg4Player* m_pPlayer = nullptr;
    MediaInfo m_MediaInfo;
    QLabel* m_pInfoBar;
    QLabel* m_pTimeLabel;
    QWidget* m_pMask;
    QLabel* m_pMaskText;
    QWidget* m_pLoading;
    UlvoMovieWidget* m_pSpinner;
    bool m_blShowInfo = true;
    int m_nRate = 100;
    QRect m_VideoRect;
};
