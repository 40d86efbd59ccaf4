#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QWidget>

class UlvoCheckBox;
class UlvoComboBox;
class UlvoLineEdit;

// The options window's Advanced page: how video is shown (background colour, scaler,
// on-screen thumbnails, playback speed) and the automatic logout after idle minutes.
// The window reads the controls when it saves. GUI thread; owned by the tab widget.
class AdvancedTab : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int kMaxIdleMinutes = 65535;

    explicit AdvancedTab(QWidget* parent);

    void InitSettings(int videoBgColor, bool ffmpegScale, bool preservePlayRate, bool autoLogout, int idleMinutes,
                      bool exceptVideo, bool dispSnapshot, int dispDuration);
    bool IsInputLegal();
    // After a refused save: the idle-duration field says at once what it takes.
    void ShowInputError();
    void RevertIllegalIdleDuration();

    int GetVideoBgColor() const;
    bool IsUseFFmpegScale() const;
    bool IsDispSnapshot() const;
    // 1 to 5: 5 s, 10 s, 15 s, 20 s, forever.
    int GetDispDuration() const;
    bool IsPreservePlayRate() const;
    bool IsAutoLogoutEnable() const;
    int GetIdleMinutes() const;
    bool IsExceptVideo() const;

    UlvoComboBox* GetVideoBgBox() const { return m_pVideoBg; }
    UlvoComboBox* GetScalingBox() const { return m_pScaling; }
    UlvoCheckBox* GetSnapshotBox() const { return m_pSnapshot; }
    UlvoComboBox* GetDurationBox() const { return m_pDuration; }
    UlvoCheckBox* GetPlayRateBox() const { return m_pPlayRate; }
    UlvoCheckBox* GetAutoLogoutBox() const { return m_pAutoLogout; }
    UlvoLineEdit* GetIdleDurationEdit() const { return m_pIdleDuration; }
    UlvoCheckBox* GetExceptVideoBox() const { return m_pExceptVideo; }

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

public slots:
    void SlotUpdateAutoLogoutEnable();

private:
    UlvoComboBox* m_pVideoBg;
    UlvoComboBox* m_pScaling;
    UlvoCheckBox* m_pSnapshot;
    UlvoComboBox* m_pDuration;
    UlvoCheckBox* m_pPlayRate;
    UlvoCheckBox* m_pAutoLogout;
    UlvoLineEdit* m_pIdleDuration;
    UlvoCheckBox* m_pExceptVideo;
};
