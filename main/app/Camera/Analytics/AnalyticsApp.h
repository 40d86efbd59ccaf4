#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/MediaInfo/MediaInfo.h"

#include <QString>
#include <functional>

class AnalyticsPlayerWin;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class UlvoButton;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoWordWrapCheckBox;

// The live-view analytics setting of one camera, as the camera keeps it and the window edits it.
struct AnalyticsInfo
{
    bool flag = false;
    bool showFrame = false;
    bool showLine = false;
    bool showVirtualFence = false;
    int dwellTime = 5;
    int objSize = 2;
    int direction = 0;
    int sens = 1;
    int type = 0;
    QString region;
};

// What a saved setting changes elsewhere: the live views showing the camera and the live-view
// alert settings (event 16). Installed at start-up; (recording-server id, camera id there,
// camera id on the logged-in server as the window knows it, the saved setting).
using AnalyticsSavedHook = std::function<void(int, int, int, const AnalyticsInfo&)>;
void SetAnalyticsSavedHook(AnalyticsSavedHook hook);

// The live-view analytics window of one camera: the kind of analysis, its zone (drawn on the
// live preview), sensitivity, object size and dwell time and what the tiles draw; Simulation
// runs the analysis on the preview; Save stores it and updates the live views. One per camera,
// at most five. GUI thread.
class AnalyticsApp : public UlvoWindow, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int MAX_WINDOWS = 5;
    static constexpr int CAMERA_APP_TYPE = 5;
    static const QString kLoiteringRegion;

    static AnalyticsApp* Launch(QWidget* owner, int camId, const QString& camName);
    static QList<AnalyticsApp*> OpenWindows();

    AnalyticsApp();
    ~AnalyticsApp() override;

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;

    void ResetToDefault() override;
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

    void ApplySettings(const AnalyticsInfo& info);
    void Retranslate();
    // The form's values as the server takes them ("region" from the preview).
    Json::Value MakeSaveParams();

    int GetCamId() const { return m_nCamId; }
    const AnalyticsInfo& GetBaseline() const { return m_baseline; }
    UlvoComboBox* GetTypeBox() const { return m_pType; }
    UlvoComboBox* GetSensBox() const { return m_pSens; }
    UlvoComboBox* GetObjSizeBox() const { return m_pObjSize; }
    UlvoComboBox* GetDwellBox() const { return m_pDwell; }
    UlvoWordWrapCheckBox* GetShowBox(int which) const;
    UlvoFieldSet* GetZonePanel() const { return m_pZonePanel; }
    UlvoButton* GetSimulationButton() const { return m_pSimulation; }
    AnalyticsPlayerWin* GetPreview() const { return m_pPreview; }

public slots:
    void SlotSave();
    void SlotClose();
    void SlotReset();
    void SlotTypeChanged();
    void SlotSimulationClicked();
    void SlotSetZoneOperation(QAbstractButton* pButton);
    void SlotSensitivityChanged();
    void SlotObjSizeChanged();
    void SlotDwellTimeChanged();
    void SlotEnableAllBtn(bool blEnable);

private:
    void InitUi();
    QWidget* InitSettingFields();
    void InitZonePanels();
    QWidget* InitSimulationArea();
    void InitConnections();
    void LoadCamData();
    void LoadCamDataDone(bool success, const Json::Value& data);
    static bool AnalyticsMembersReadable(const Json::Value& data);
    void SaveSettingDone(bool success, const Json::Value& data);
    void EnableControls(bool enabled);
    bool ZoneMissing();
    void ShowSetZoneMessage();
    void NotifyLiveViews();
    int BoxValue(UlvoComboBox* box) const;

    // The camera's analytics members could not be read whole: nothing is shown or saved.
    bool m_blUnreadable = false;
    bool m_blZoneNeeded = false;
    bool m_blObjSizeNeeded = false;
    bool m_blZonePanelVisible = false;
    bool m_blPreviewEnabled = false;
    int m_nCamId = -1;
    QString m_strCamName;
    MediaInfo m_camera;
    AnalyticsInfo m_baseline;
    QWidget* m_pSettings = nullptr;
    QLabel* m_pTypeLabel = nullptr;
    QLabel* m_pSensLabel = nullptr;
    QLabel* m_pObjSizeLabel = nullptr;
    QLabel* m_pDwellLabel = nullptr;
    UlvoComboBox* m_pType = nullptr;
    UlvoComboBox* m_pSens = nullptr;
    UlvoComboBox* m_pObjSize = nullptr;
    UlvoComboBox* m_pDwell = nullptr;
    UlvoFieldSet* m_pZonePanel = nullptr;
    UlvoFieldSet* m_pDisplayPanel = nullptr;
    QButtonGroup* m_pZoneGroup = nullptr;
    UlvoButton* m_pZoneButtons[4] = {};
    UlvoWordWrapCheckBox* m_pShow[3] = {};
    UlvoButton* m_pSimulation = nullptr;
    QWidget* m_pPlayerFrame = nullptr;
    AnalyticsPlayerWin* m_pPreview = nullptr;
};
