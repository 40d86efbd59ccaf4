#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/Camera/Ptz/PtzPresetInfo.h"

#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QWidget>

class PtzAppMain;
class QLabel;
class QTimer;
class UlvoAddDelGridPanel;
class UlvoComboBox;
class UlvoLineEdit;
struct sMediaInfo;
namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// Keeps the camera's home preset (item type 1) at the top of the preset list in both orders.
class PtzPresetSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // The item role that holds the preset's type.
    static constexpr int TYPE_ROLE = Qt::UserRole + 1;
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The presets tab of the PTZ window: lists the camera's presets, moves the camera to the one
// clicked, adds one at the camera's current position, sets or binds the home preset and
// deletes presets through a server task whose progress it polls. Every list it loads goes on
// to the other PTZ tabs (SigLoadPresetDone).
class PtzAppPreset : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int POLL_INTERVAL_MS = 1000;
    // A deletion whose progress stays put this long is given up.
    static constexpr int POLL_STALL_MS = 60000;

    PtzAppPreset(QWidget* parent, PtzAppMain* window);

    void Save();
    void Retranslate();
    // Tests shorten the deletion poll's pace and patience.
    void SetDelPollTiming(int intervalMs, int stallMs);

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return m_blNotLoaded; }
    void Commit() override {}

    static int FirstFreePosition(const QList<PresetInfo>& presets);

    const QList<PresetInfo>& GetPresets() const { return m_presets; }
    const PresetInfo& GetShown() const { return m_shown; }
    int GetDelTaskId() const { return m_nDelTaskId; }
    bool IsHomeSettable() const { return m_blHomeSettable; }
    bool IsHomeBindable() const { return m_blHomeBindable; }
    UlvoAddDelGridPanel* GetPanel() const { return m_pPanel; }
    UlvoLineEdit* GetNameEdit() const { return m_pNameEdit; }
    UlvoComboBox* GetSpeedCombo() const { return m_pSpeedCombo; }
    UlvoComboBox* GetPositionCombo() const { return m_pPosCombo; }
    QWidget* GetPreviewArea() const { return m_pPreviewArea; }

signals:
    void SigPlayPlayer(bool blPlay, const QRect& Rect);
    void SigSetOsdEnabled(bool blEnabled);
    void SigExecPreset(const PresetInfo& Info);
    void SigLoadPresetDone(const QList<PresetInfo>& InfoList);
    void SigAfterShowPreset();

public slots:
    void SlotItemlSelected(QModelIndex ModelIdx);
    void SlotSelectionChanged();
    void SlotAddPreset();
    void SlotDelPreset();
    void SlotConfirmDelPreset();
    void SlotLoadPresetDone(bool blSuccess, const Json::Value& data);
    void SlotSetPresetDone(bool blSuccess, const Json::Value& data);
    void SlotDelPresetDone(bool blSuccess, const Json::Value& data);
    void SlotGetDelProgressDone(bool blSuccess, const Json::Value& data);
    void SlotRegFinishProgressDone(bool blSuccess, const Json::Value& data);
    void SlotDelProgressPolling();
    void SlotPlayPreview();
    void SlotPosIndexChanged(int Index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void InitUi();
    void ShowPresetInfo(bool blEditable, int index);
    void LoadPresets();
    void ReloadAfterChange();
    void EndDelTask();
    void ShowWebApiError(const Json::Value& data);
    void ShowMessage(const QString& text);
    const sMediaInfo& Camera() const;
    int HbId() const;
    int PresetIndexOfPosition(int position) const;

    PtzAppMain* m_pWindow;
    QList<PresetInfo> m_presets;
    PresetInfo m_shown;
    PresetInfo m_edited;
    bool m_blHomeSettable = false;
    bool m_blHomeBindable = false;
    int m_nSavedBindPos = 0;
    int m_nEditedBindPos = 0;
    bool m_blNotLoaded = true;
    int m_nDelTaskId = -1;
    int m_nLastProgress = -1;
    int m_nStalledMs = 0;
    int m_nPollIntervalMs = POLL_INTERVAL_MS;
    int m_nPollStallMs = POLL_STALL_MS;
    int m_nListReq = 0;

    UlvoAddDelGridPanel* m_pPanel = nullptr;
    PtzPresetSortFilterProxyModel* m_pProxy = nullptr;
    QLabel* m_pNameLabel = nullptr;
    UlvoLineEdit* m_pNameEdit = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    UlvoComboBox* m_pSpeedCombo = nullptr;
    QLabel* m_pPosLabel = nullptr;
    UlvoComboBox* m_pPosCombo = nullptr;
    QWidget* m_pPreviewArea = nullptr;
    QLabel* m_pNoteLabel = nullptr;
    QTimer* m_pPollTimer = nullptr;
};
