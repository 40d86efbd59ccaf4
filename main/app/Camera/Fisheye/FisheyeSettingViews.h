#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "media/common_lib/src/Player/MediaPlayer.h"

#include <QMutex>
#include <QSize>
#include <functional>

class UlvoOsdPanel;

// The dewarped live preview of the fisheye window: the views of the region being edited side
// by side. A click focuses one view of a multi-view region (a blue frame marks it), a drag
// moves the focused view's centre and the wheel zooms it. The picture hook runs on the
// player's decoding thread and only records the picture size (under its mutex); the refit that
// follows a new size is queued to the GUI thread. Everything else: GUI thread.
class FisheyeSettingDewarpViewPlayer : public UlvoPreviewPlayer, public CMediaDataProcess
{
    Q_OBJECT
public:
    explicit FisheyeSettingDewarpViewPlayer(QWidget* parent);
    ~FisheyeSettingDewarpViewPlayer() override;

    void PlayWithViewInfo(const MediaInfo& info, const FisheyeMultiViewInfo& views);
    // 0 when the view was focused; for an index outside the views, the highest valid index and
    // no change.
    int SetFocusView(int index);
    int GetFocusView() { return m_nFocusView; }
    // The first view whose rectangle holds the point, edges included; -1 for none.
    int GetSelectedRegionLoc(const QPoint& point);
    QSize GetPictureSize();
    void RefreshVideoRect();
    void HideSelectionFrame();
    bool IsMovableView();
    QWidget* GetSelectionFrame() const { return m_pSelectionFrame; }

    // The container's queries.
    int GetFocusIdx() override { return GetFocusView(); }
    bool IsMovableFisheyeView() override { return IsMovableView(); }
    bool IsFisheyeSettingDewarpView() override { return true; }

    // The picture hook (decoding thread).
    int ProcessPicture(VideoPic* picture) override;
    void OnPictureShown(VideoPic*) override {}

signals:
    void SigPictureSizeChanged(int Width, int Height);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void InitSelectionFrame();
    void InitOsdPanel();
    void UpdateSelectionFrame();
    void SlotRefitVideo(int width, int height);

    QMutex m_PictureSizeMutex;
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    int m_nFocusView = 0;
    QWidget* m_pSelectionFrame = nullptr;
    UlvoOsdPanel* m_pOverlay = nullptr;
};

// The undewarped picture of the fisheye camera in a window of its own, with the outlines of
// the dewarp player's views drawn (and dragged) by its overlay's fisheye panel. Centred on the
// fisheye window the first time it shows. GUI thread.
class FisheyeSettingOriginViewWin : public UlvoBaseWindow
{
    Q_OBJECT
public:
    FisheyeSettingOriginViewWin();
    ~FisheyeSettingOriginViewWin() override;

    virtual void Retranslate();
    // Plays the camera undewarped with the fisheye panel on.
    void SetMediaInfo(const MediaInfo& info);
    UlvoPreviewPlayer* GetPlayer() const { return m_pPlayer; }
    UlvoOsdPanel* GetOverlay() const { return m_pOverlay; }
    // Runs fn once, when the player shows its first picture; dropped without a video view.
    void RunOnFirstImage(std::function<void()> fn);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitUi();

    bool m_blFirstShow = true;
    UlvoPreviewPlayer* m_pPlayer = nullptr;
    UlvoOsdPanel* m_pOverlay = nullptr;
};
