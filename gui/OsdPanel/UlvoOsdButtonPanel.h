#pragma once
#include "gui/OsdPanel/UlvoOsdBar.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include <QHBoxLayout>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QSlider;
struct sMediaInfo;

// Whether the application runs in non-recording mode; the desktop installs the answer
// at start-up (recording stays allowed until then).
using OsdNonRecModeHook = bool (*)();
void SetOsdNonRecModeHook(OsdNonRecModeHook hook);
// The connection status of a camera (hbId, camId); the default asks the device status
// store. Tests install their own.
using OsdCamStatusHook = int (*)(int hbId, int camId);
void SetOsdCamStatusHook(OsdCamStatusHook hook);

// The strip of icon buttons at the bottom of a tile. Which buttons it can hold is fixed
// at construction from the tile kind's type list; which of them show is decided again on
// every UpdateButtons from the overlay's stream description, the user's rights and the
// camera's state. Buttons that do not fit are paged behind next/previous arrows; parent
// buttons open a child panel above themselves; the volume button pops up a slider. The
// bar sends nothing to the server: it emits signals the overlay routes. Child of the
// overlay, whose sMediaInfo it reads through a pointer. GUI thread.
class UlvoOsdButtonPanel : public QWidget, public UlvoOsdBar
{
    Q_OBJECT
public:
    static constexpr int AUTO_HIDE_MS = 5000;
    enum SliderKind { SLIDER_VOLUME = 0, SLIDER_MICROPHONE = 1 };

    UlvoOsdButtonPanel(QWidget* overlay, sMediaInfo* info, const QList<int>& types, const QList<int>& sliderKinds);
    ~UlvoOsdButtonPanel() override;

    QPushButton* FindButton(int type) const { return m_Buttons.value(type); }
    QSlider* FindSlider(int kind) const { return m_Sliders.value(kind); }
    bool IsAvailable(int type) const { return m_Available.contains(type); }
    int GetPageIndex() const { return m_nPage; }
    int GetSizeClass() const { return m_nSizeClass; }
    QWidget* GetChildPanel() const { return m_pChildPanel; }
    QWidget* GetVolumeHolder() const { return m_pVolumeHolder; }
    QWidget* GetMicHolder() const { return m_pMicHolder; }
    QWidget* GetPanelWidget() const { return m_pPanel; }
    // Buttons per page for a bar `width` pixels wide in a size class.
    static int ButtonsPerPage(int width, int sizeClass);
    void SetBtnVisible(int type, bool visible, bool relayout);
    void SetAudioState(bool hasAudio, bool muted, int volume);

    // UlvoOsdBar
    QWidget* GetBarWidget() override { return this; }
    int GetPanelHeight() override { return m_nSizeClass == 1 ? 40 : 28; }
    void SetBtnSize(int sizeClass) override;
    bool IsChildPanelVisible() override;
    bool HasButton(int type) override { return m_Buttons.contains(type); }
    bool IsBtnChecked(int type) override;
    void SetBtnChecked(int type, bool checked, bool silent) override;
    void SetBtnVisible(int type, bool visible) override;
    void UpdateButtons() override;
    void ShowPanel() override { SlotShowPanel(); }
    void HidePanel() override { SlotHidePanel(); }
    void ResetPanel() override { SlotResetPanel(); }
    void HideChildPanel() override { SlotHideChildPanel(); }
    void ClickButton(int type) override;
    void ReleaseHeldButtons() override;

signals:
    void SigPlayback();
    void SigCamEdit();
    void SigEmapEdit();
    void SigPtzHome();
    void SigZoom(bool blZoomIn, bool blStart);
    void SigIris(bool blIrisIn, bool blStart);
    void SigFocus(bool blFocusIn, bool blStart);
    void SigAbsPos(bool blSet);
    void SigAutoPan(bool blStart);
    void SigObjTracking(bool blStart);
    void SigSnapshot();
    void SigPause(bool blPause);
    void SigManualRecording(bool blSet);
    void SigAutoFocus();
    void SigFixedAspectRatio(bool blSet);
    void SigDownload();
    void SigTimestamp(bool blSet);
    void SigEnableAudio(bool blEnable);
    void SigVolumeChanged(int Value);
    void SigDragZoom();
    void SigImgEnhance();
    // Profile: a STREAM_PROFILE value.
    void SigStreamProfile(int Profile, bool blPressed);
    void SigSpeedDry();
    void SigWiper(bool blActivate);
    void SigLed(int Value);
    void SigMicrophone(bool blStart);
    void SigShowTransaction(bool blChecked);
    void SigSetChildBtnPanelVisible(bool blVisible);
    void SigHideSlider(OSD_BUTTON_TYPE ParentBtnType);

public slots:
    void SlotClickSignalMapper(int BtnType);
    void SlotPressSignalMapper(int BtnType);
    void SlotHidePanel();
    void SlotShowPanel();
    void SlotHideChildPanel();
    void SlotResetPanel();
    void SlotHideSlider(OSD_BUTTON_TYPE ParentBtnType);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateButtons(QList<int> types, const QList<int>& sliderKinds);
    QPushButton* CreateButton(int type, QWidget* parent);
    QWidget* CreateHolder();
    void ApplyBtnSize();
    void ApplyHolderSize();
    int ButtonWidth() const { return m_nSizeClass == 0 ? 24 : 32; }
    QPoint ButtonPosInOverlay(QAbstractButton* button) const;
    void SetAvailable(int type, bool available);
    void RebuildVisibleList();
    void ShowPage();
    void ShowChildPanel(int type, const QPoint& pos, bool visible);
    QList<int> ChildrenOf(int type) const;
    void ResetButtons(bool all);
    void RefreshToolTip(int type);
    void PlaceHolderOver(QWidget* holder, int type);
    void HoverEnter(QObject* watched);
    void HoverLeave(QObject* watched);
    void UpdateMicSliderPos();
    void ClickAndFollow(int type);

    sMediaInfo* m_pInfo;
    QWidget* m_pPanel;
    QWidget* m_pChildPanel;
    QWidget* m_pVolumeHolder;
    QWidget* m_pMicHolder;
    QHBoxLayout* m_pLeftGroup;
    QHBoxLayout* m_pRightGroup;
    QMap<int, QPushButton*> m_Buttons;
    QMap<int, QPushButton*> m_ChildButtons;
    QMap<int, QPushButton*> m_ParentButtons;
    QSet<int> m_Available;
    QMap<int, QSlider*> m_Sliders;
    QMap<QSlider*, int> m_SliderButton;
    int m_nSizeClass = -1;
    QTimer m_AutoHideTimer;
    bool m_blPanelHidding = false;
    QPointer<QPushButton> m_pHovered;
    QList<int> m_BarOrder;
    QList<QPushButton*> m_VisibleList;
    int m_nPage = 0;
    QButtonGroup* m_pStreamGroup = nullptr;
};
