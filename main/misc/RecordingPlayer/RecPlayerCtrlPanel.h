/*
 * Gives the window one widget to drive through setters and to listen to through signals. BtnType
 * numbers the buttons and is the key for GetButton, SetBtnEnabled, SetBtnVisible and
 * SlotEmitBtnClicked. The volume methods work on a single slider, with the level to restore and
 * the state of its slide kept in the private members.
 */
#pragma once
#include "gui/Window/Host/UlvoRelayConnection.h"

#include <QSharedPointer>
#include <QTimeLine>
#include <QVector>
#include <QWidget>

class QAbstractButton;
class QEvent;
class QHBoxLayout;
class QLabel;
class QSignalMapper;
class QSlider;
class UlvoBaseButton;

// The bar under the recording player's video: transport buttons, the volume control with
// its sliding slider, the time text and the download, settings, loop and playlist
// buttons. Passive: it shows what the window sets and reports clicks as signals. GUI thread.
class RecPlayerCtrlPanel : public QWidget
{
    Q_OBJECT
public:
    // The values index m_Buttons and the button table, so their order matters and BTN_COUNT must
    // stay last.
    enum BtnType {
        BTN_PREV_REC = 0,
        BTN_PREV_FRAME,
        BTN_SLOW,
        BTN_PLAY,
        BTN_PAUSE,
        BTN_FAST,
        BTN_NEXT_FRAME,
        BTN_NEXT_REC,
        BTN_LOOP,
        BTN_DOWNLOAD,
        BTN_SETTING,
        BTN_SHOW_LIST,
        BTN_COUNT
    };

    explicit RecPlayerCtrlPanel(QWidget* parent = nullptr);

    QAbstractButton* GetButton(int type) const;
    void SetBtnEnabled(int type, bool enabled);
    void SetBtnVisible(int type, bool visible);
    void SetTimeText(const QString& text);
    void ResetTimeText();
    QString GetTimeText() const;
    void SetVolumeMute(bool mute);
    void SetVolume(int volume);
    int GetVolume() const;
    bool IsMuted() const;
    void SetVolumeBtnEnabled(bool enabled);
    int GetLoopMode() const { return m_nLoopMode; }
    // The volume slider's width while it slides (0 when collapsed, 80 when open).
    int GetVolumeSliderWidth() const;

signals:
    void SigPrevRecClicked();
    void SigPrevFrameClicked();
    void SigSlowClicked();
    void SigPlayClicked();
    void SigPauseClicked();
    void SigFastClicked();
    void SigNextFrameClicked();
    void SigNextRecClicked();
    void SigLoopClicked();
    void SigDownloadClicked();
    void SigSettingClicked();
    void SigShowListClicked();
    // Marks the end of a volume change: sent on release and after key or groove steps, while
    // SigVolumeChanged reports the values on the way.
    void SigVolumeSliderReleased();
    void SigVolumeChanged(int Value);
    // Sent for clicks on the volume icons; SetVolumeMute by itself does not emit it.
    void SigMuteChanged(bool blMute);

public slots:
    void SlotEmitBtnClicked(int BtnType);
    void SlotHandleQEvent(QObject* pTarget, QEvent* pEvent);
    void SlotToggleLoop();
    void SlotHandleVolumeBtnClicked();
    void SlotHandleVolumeChanged(int Value);
    void SlotResizeVolumeSlider(double Factor);
    void SlotDetectVolumeSliderStep(int Action);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void AnimateVolumeSlider(QTimeLine::Direction direction);
    bool IsOutsideLeftGroup(QPoint panelPos) const;

    QSignalMapper* m_pButtonMapper = nullptr;
    QVector<QAbstractButton*> m_Buttons;
    QHBoxLayout* m_pLeftLayout = nullptr;
    UlvoRelayConnection m_eventConnection;
    QLabel* m_pTimeLabel = nullptr;
    // Stays within 0..2; SlotToggleLoop advances it.
    int m_nLoopMode = 0;
    QWidget* m_pVolumeBox = nullptr;
    UlvoBaseButton* m_pVolumeOnBtn = nullptr;
    UlvoBaseButton* m_pVolumeOffBtn = nullptr;
    QSlider* m_pVolumeSlider = nullptr;
    // Level that unmuting restores. It is -1 until SetVolume or a release above 0 sets it, and the
    // slider clamps that to 0.
    int m_nLastVolume = -1;
    QSharedPointer<QTimeLine> m_pVolumeAnimation;
    // Slider width when the current slide began; SlotResizeVolumeSlider computes from it.
    int m_nAnimationStartWidth = 0;
    // While true, moving the mouse away does not close the slider.
    bool m_blSliderPressed = false;
};
