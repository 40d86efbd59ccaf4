#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/RecordingPlayer/SectionParam.h"
#include "media/common_lib/src/Player/MediaPlayer.h"

#include <QList>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPoint>

class FadeOutImageLabel;
class QAbstractItemModel;
class QEvent;
class QLabel;
class QMovie;
class QStandardItem;
class QStandardItemModel;
class RecPlayerCtrlPanel;
class RecPlayerSetting;
class RecPlayerSlider;
class RecPlaylistDelegate;
class SectionView;
class UlvoLabel;
class UlvoListEmptyPanel;
class UlvoListView;

// The desktop window that plays recordings and events: a playlist of recording rows,
// four play sections (one shown in single view), the control panel with the progress
// slider, the settings panel and the stop overlay. Other apps open it through the entry
// functions below; at most five exist at once. GUI thread.
class RecPlayerMainWin : public UlvoBaseWindow
{
    Q_OBJECT
public:
    enum State {
        STATE_IDLE = 0,
        STATE_PLAYING = 1,
        STATE_OPENING = 2,
        STATE_PAUSED = 3,
        STATE_STOPPED = 4,
        STATE_HINT = 5
    };
    static constexpr int MAX_WINDOWS = 5;
    static constexpr int SECTION_COUNT = 4;

    RecPlayerMainWin(int videoType, bool wide);
    ~RecPlayerMainWin() override;

    // The open player windows, transaction players included.
    static int OpenWindowCount();
    // The open window whose current row is the clip of row (same event, server and source); null for none.
    static RecPlayerMainWin* FindWindowPlaying(const QModelIndex& row);
    // The window's own play road, for the entry functions and the derived player.
    void InitPlayback();
    void CopyPlaylist(QAbstractItemModel* source);
    void SetPlaylistMode(int mode);
    void ApplyTexts();
    void StartPlay(int eventId, const QModelIndex& row);
    // Sends the Recording List request of a desktop shortcut's parameters, or of a live
    // tile's camera; the reply fills the playlist and emits the done signal (the window
    // is opened from the reply, nothing waits for it).
    void LoadFromJsonParam(const Json::Value& params);
    void LoadInstantPlayback(int cameraId, int evtSrcId);
    void FillPlaylist(const Json::Value& reply);
    void PrepareRow(QStandardItem* item);
    bool GetMediaInfoFromCurrentItem(MediaInfo& info);

    // Read-outs for the desktop, tests and the derived player.
    int GetState() const { return m_nState; }
    int GetRateLevel() const { return m_nRateLevel; }
    int GetSectionMode() const { return m_nSectionMode; }
    int GetPlaylistMode() const { return m_nPlaylistMode; }
    int GetCurrentSection() const { return m_nCurrent; }
    QStandardItemModel* GetPlaylistModel() const { return m_pPlaylistModel; }
    QModelIndex GetCurrentRow() const { return m_CurrentRow; }
    SectionView* GetSection(int index) const;
    RecPlayerCtrlPanel* GetCtrlPanel() const { return m_pCtrlPanel; }
    RecPlayerSlider* GetSlider() const { return m_pSlider; }
    RecPlayerSetting* GetSettingPanel() const { return m_pSettingPanel; }
    FadeOutImageLabel* GetLastFrameLabel() const { return m_pLastFrameLabel; }
    QLabel* GetHintLabel() const { return m_pHintLabel; }
    QLabel* GetSpinner() const { return m_pSpinner; }
    QWidget* GetPlaylistPanel() const { return m_pPlaylistPanel; }
    QLabel* GetListFooter() const { return m_pListFooter; }
    UlvoListView* GetPlaylistView() const { return m_pListView; }
    RecPlaylistDelegate* GetPlaylistDelegate() const { return m_pListDelegate; }
    // Replaces the painter of the play list's rows (a derived player paints its own kind of
    // row); the view takes it over and the one it had is deleted.
    void SetPlaylistDelegate(RecPlaylistDelegate* delegate);
    UlvoLabel* GetListTitle() const { return m_pListTitle; }
    const MediaInfo& GetCurrentMediaInfo() const { return m_MediaInfo; }
    int GetCheckRequestId() const { return m_nCheckRequestId; }
    bool IsCheckTimerRunning() const { return m_nCheckTimerId != 0; }
    QList<int> GetFlushRequestIds() const { return m_FlushRequests.values(); }
    QRect GetVideoArea() const;
    QString MakeWindowTitle() const;
    // The section length of time slicing: a quarter of the row, rounded up, in ms; the
    // whole row in the other modes.
    int SliceLength() const;
    // Where a section lies in a mode (0 single view, 1 time slicing, 2 fisheye views).
    QRect SectionGeometry(int index, int mode) const;
    QPoint GetRegionCentre(int section) const { return m_RegionCentres[section & 3]; }
    const SectionParam& GetSectionParam(int section) const { return m_SectionParams[section & 3]; }

    // What a subclass (the transaction player) may replace.
    bool HasHelp() override { return true; }
    QString GetHelpPage() override;
    virtual void PlaySections(bool blPlay);
    virtual int GetSectionTime(int section);
    virtual bool IsStopped();
    virtual bool IsPlaying();
    virtual QImage GetSectionImage(int section);
    virtual void Stop();
    virtual void Pause();
    virtual void Resume();
    virtual bool SeekSection(int section, int ms);
    virtual QString GetTimeText(int ms);

    // The camera key of the window's volume and mute store: server, camera on its
    // server and mount, so a mounted copy keeps its own.
    static QString MakeAudioKey(const MediaInfo& info);
    PlayerAudioSetting* GetAudioState(const QString& key) const { return m_AudioStates.value(key); }

    // Texts of the control panel's time display.
    static QString FormatTimeHtml(const QString& text);
    static QString TrimLeadingZeros(const QString& text);

signals:
    void SigOnPlay();
    void SigLoadFromJsonParamDone();
    void SigInstPlaybackLoadDone();

public slots:
    void SlotPlay();
    void SlotPause();
    void SlotStop();
    void SlotPreviousRec();
    void SlotNextRec();
    void SlotPrevFrame();
    void SlotNextFrame();
    void SlotRateFast();
    void SlotRateSlow();
    void SlotProgSliderPressed();
    void SlotProgSliderReleased();
    void SlotProgSliderMoved(int Pos);
    void SlotShowTimeTip();
    void SlotHideTimeTip();
    void SlotClose();
    virtual void SlotPlayStarted();
    void SlotAfterStop();
    void SlotSetFixedRatio(bool blFixed);
    void SlotEnableTimeslicing(bool blEnabled);
    void SlotToggleList();
    void SlotPlayItemOnPlaylist(QModelIndex Index);
    void SlotHandleItemDeleted(QModelIndex Index);
    void SlotConfigAudioVolume();
    void SlotSaveVolumeChange();
    void SlotSaveFisheyeRegion();
    void SlotDownload();
    void SlotToggleSetting();
    void SlotHandleQEvent(QObject* pObject, QEvent* pEvent);
    void SlotSetBrightness(int Value);
    void SlotSetContrast(int Value);
    void SlotSetSaturation(int Value);
    void SlotSetSharpness(int Value);

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void UpdateControls();
    void Relayout();
    void LayoutSections();
    void SetLoading(bool loading);
    void UpdateFocusFrame();
    void FocusSection(int index);
    void UpdateFisheyeRegionOsd(int index);
    void FocusSectionAt(const QPoint& point);
    void FocusSectionOfPosition();
    void SetSectionMode(int mode);
    bool HaltForModeChange();
    void ResumeByMode();
    int TimeslicingMode() const;
    int DoubleClickMode() const;
    void InitFisheyeViews();
    bool IsFisheyeOriginalViewRow() const;
    void ShowHint(bool show, const QString& text);
    void ShowNoItem();
    void UpdateListFooter();
    void DoPlay();
    void ShowLastFrame();
    // After the row played to its end: the strip at the end and the time text "end / end".
    void ShowRowEnd();
    void AdmitHwDecoding();
    void RegisterHwDecoding(bool add, int section);
    bool SetRate(int level);
    void ReapplyRate();
    void SeekAll(int pos);
    void UpdateProgress(bool force);
    void SetHideDashLine(bool hide);
    void OnItemEnd();
    void PlayNeighbour(int delta);
    void StartItem();
    void FlushHeader(const QModelIndex& row);
    void FlushHeaderCallBack(bool ok, const Json::Value& data, DestructiblePtr context);
    void SendCheckEventValid();
    void CheckRecValidCallback(bool ok, const Json::Value& data);
    void SendMarkAsViewed(const QModelIndex& row);
    void StopCheckEventValid();
    void JsonParamListDone(bool ok, const Json::Value& data);
    void LoadCamAudio();
    void LoadCamAudioCallback(bool ok, const Json::Value& data, DestructiblePtr context);
    void UpdateAudioStatus();
    void SaveAudioChange(Json::Value params);
    void SaveVolumeCallback(bool ok, const Json::Value& data);
    void InstantListDone(bool ok, const Json::Value& data);
    QList<SectionView*> PlayingSections() const;
    int RowDuration() const { return m_MediaInfo.StopTime - m_MediaInfo.StartTime; }
    bool IsPreservePlayRate() const;

private:
    // Adds a row that passes the playlist's filter (prepared); deletes any other.
    void AppendPlaylistRow(QStandardItem* item);
    void BuildOverlays();
    void BuildPlaylistPanel();
    void Register();

    bool m_blStarted = false;
    bool m_blSlicesStarted = false;
    bool m_blSingleStarted = false;
    bool m_blWide = false;
    int m_nCurrent = 0;
    int m_nCheckRequestId = 0;
    int m_nCheckTimerId = 0;
    int m_nProgressTimerId = 0;
    int m_nRateLevel = 0;
    int m_nSectionMode = 0;
    int m_nState = STATE_IDLE;
    bool m_blShowsRowEnd = false; // stopped at the row's end: the strip and time show the end
    int m_nLastShownPos = -1;
    int m_nPendingFocus = -1;
    UlvoRelayConnection m_eventConnection;
    bool m_blFisheyeViewsReady = false;
    QPoint m_RegionCentres[SECTION_COUNT];
    MediaInfo m_MediaInfo;
    SectionParam m_SectionParams[SECTION_COUNT];
    QLabel* m_pSpinner = nullptr;
    QMovie* m_pSpinnerMovie = nullptr;
    RecPlayerSetting* m_pSettingPanel = nullptr;
    RecPlayerCtrlPanel* m_pCtrlPanel = nullptr;
    RecPlayerSlider* m_pSlider = nullptr;
    QWidget* m_pDashLine = nullptr;
    QLabel* m_pTimeTipLabel = nullptr;
    QWidget* m_pFocusFrame = nullptr;
    QLabel* m_pHintLabel = nullptr;
    FadeOutImageLabel* m_pLastFrameLabel = nullptr;
    QList<SectionView*> m_Sections;
    QStandardItemModel* m_pPlaylistModel = nullptr;
    int m_nPlaylistMode = 1;
    QWidget* m_pPlaylistPanel = nullptr;
    UlvoLabel* m_pListTitle = nullptr;
    QLabel* m_pListFooter = nullptr;
    UlvoListView* m_pListView = nullptr;
    RecPlaylistDelegate* m_pListDelegate = nullptr;
    UlvoListEmptyPanel* m_pEmptyPanel = nullptr;
    QPersistentModelIndex m_CurrentRow;
    QMap<int, int> m_FlushRequests;
    QMap<QString, PlayerAudioSetting*> m_AudioStates;
    UlvoNetworkCallbackPtr m_pFlushCallback;
    UlvoNetworkCallbackPtr m_pCheckCallback;
    UlvoNetworkCallbackPtr m_pJsonListCallback;
    UlvoNetworkCallbackPtr m_pInstantListCallback;
    UlvoNetworkCallbackPtr m_pAudioCallback;
    UlvoNetworkCallbackPtr m_pSaveVolumeCallback;
};

// Entry functions of other apps. Each opens nothing while five player windows exist
// (the user is told) and returns the window it opened, or null.
RecPlayerMainWin* OpenRecPlayerWin(QWidget* privParent, QWidget* parentWin, QAbstractItemModel* source,
                                   int playlistMode, int eventId, const QModelIndex& row);
RecPlayerMainWin* OpenEventPlayer(QWidget* parentWin, const Json::Value& launch);
RecPlayerMainWin* OpenInstantPlayback(QWidget* parentWin, int cameraId, int evtSrcId);
