#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/Camera/Ptz/PtzPresetInfo.h"

#include <QWidget>

class PtzAppMain;
class QLabel;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
struct sMediaInfo;
namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// The advanced tab of the PTZ window: whether the camera keeps its own speeds, the pan/tilt
// and zoom speeds, and where the camera returns to when idle and after how long. Loaded on
// first show; a save sends only what changed.
class PtzAppAdvanced : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int CURRENT_POSITION = -2;

    PtzAppAdvanced(QWidget* parent, PtzAppMain* window);

    void SaveAdvanced();
    void Retranslate();

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return m_blNotLoaded; }
    void Commit() override;

    UlvoCheckBox* GetKeepOriginCheck() const { return m_pKeepOrigin; }
    UlvoComboBox* GetPanTiltCombo() const { return m_pPanTilt; }
    UlvoComboBox* GetZoomCombo() const { return m_pZoom; }
    UlvoComboBox* GetInitPosCombo() const { return m_pInitPos; }
    UlvoComboBox* GetIdleTimeCombo() const { return m_pIdleTime; }

signals:
    void SigPlayPlayer(bool blPlay, const QRect& Rect);
    void SigSetOsdEnabled(bool blEnabled);
    void SigAfterShowAdvance();

public slots:
    void SlotKeepOrigChecked(bool blChecked);
    void SlotSaveAdvancedDone(bool blSuccess, const Json::Value& data);
    void SlotPlayPreview();
    void SlotSetCmbAutoPanPos(const QList<PresetInfo>& InfoList);
    void SloChangeIdleTimeCmbState(const QString& strAutoPanPos);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitUi();
    void LoadAdvanced();
    void PresetGetInfoCallBack(bool blSuccess, const Json::Value& data);
    void ApplyKeepOrigin();
    void ShowContents(bool show);
    const sMediaInfo& Camera() const;

    PtzAppMain* m_pWindow;
    bool m_blPanTiltSupported = false;
    bool m_blZoomSupported = false;
    bool m_blKeepOrigin = true;
    int m_nPanTiltSpeed = 3;
    int m_nZoomSpeed = 3;
    int m_nInitPos = CURRENT_POSITION;
    int m_nIdleTime = 10;
    bool m_blNotLoaded = true;
    // The last load answered with members that could not be read: nothing is saved.
    bool m_blUnreadable = false;

    UlvoFieldSet* m_pSpeedSet = nullptr;
    UlvoFieldSet* m_pAutoPanSet = nullptr;
    QWidget* m_pSpeedContent = nullptr;
    QWidget* m_pAutoPanContent = nullptr;
    UlvoCheckBox* m_pKeepOrigin = nullptr;
    QLabel* m_pPanTiltLabel = nullptr;
    UlvoComboBox* m_pPanTilt = nullptr;
    QLabel* m_pZoomLabel = nullptr;
    UlvoComboBox* m_pZoom = nullptr;
    QLabel* m_pInitPosLabel = nullptr;
    UlvoComboBox* m_pInitPos = nullptr;
    UlvoComboBox* m_pIdleTime = nullptr;
    QWidget* m_pPreviewArea = nullptr;
};
