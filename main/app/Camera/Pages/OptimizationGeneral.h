#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

class AbstractCameraEdit;
class HourMinuteWidget;
class OsdFormatMenu;
class QGridLayout;
class QLabel;
class SyncTimeComboBox;
class UlvoButton;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoInfoIcon;
class UlvoMovieWidget;
class UlvoTriggerButton;
class UlvoWidgetCombo;
class UlvoWordWrapLabel;

// The camera editor's page of camera-side clock and picture settings: time synchronisation
// (with "Sync Now", which asks the recording server to set the camera's clock at once),
// on-screen display, exposure and video orientation. The edit commands fill its widgets;
// the page reads the chosen texts back as its state.
class OptimizationGeneral : public CamEditTab, public UlvoLockable, public CamStatePage
{
    Q_OBJECT
public:
    enum INDEX {
        INDEX_NTP_LABEL = 130,
        INDEX_NTP = 131,
        INDEX_FORCE_SYNC = 132,
        INDEX_SYNC_PERIOD = 133,
        INDEX_SYNC_TIME = 134,
        INDEX_SYNC_NOW = 135,
        INDEX_MIRROR_LABEL = 136,
        INDEX_FLIP_LABEL = 137,
        INDEX_ROTATION_LABEL = 138,
        INDEX_MIRROR = 139,
        INDEX_FLIP = 140,
        INDEX_ROTATION = 141,
        INDEX_EXPO_CTRL_LABEL = 142,
        INDEX_EXPO_CTRL = 143,
        INDEX_EXPO_MODE_LABEL = 144,
        INDEX_EXPO_MODE = 145,
        INDEX_DAY_FROM = 146,
        INDEX_DAY_TO = 147,
        INDEX_STAMP_LABEL = 148,
        INDEX_STAMP = 149,
        INDEX_OSD_FORMAT = 150,
        INDEX_OSD_POSITION = 151,
    };

    explicit OptimizationGeneral(QWidget* parent);
    // The save requests read the page through its exported state.
    QVariantHash ExportState() override { return CamEditTab::ExportState(); }
    // The editor is the parent; a tab hosted elsewhere is given one.
    void SetCameraEdit(AbstractCameraEdit* edit) { editor = edit; }

    void InitUI() override;
    bool IsUIInited() const override { return blInited; }
    bool IsInited() const { return blInited; }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void SaveState(QVariantHash& state) override;
    void SaveOriginalState() override;
    void HandleOutsidePress(QObject* watched, QEvent* event) override;

    QString GetHelpPage() override { return QStringLiteral("optimization_normal.html"); }
    void ResetToDefault() override;
    void Revert() override {}
    bool IsDirty() override;
    bool IsModified() override { return IsDirty(); }
    bool IsDefault() override { return true; }
    void Commit() override {}
    bool IsLocked() override { return false; }

    QLabel* GetSyncResultLabel() const { return syncResult; }
    UlvoMovieWidget* GetSyncAnimation() const { return syncAnimation; }
    int GetPendingSyncRequest() const { return syncReqId; }

signals:
    void SigTimeStampChanged();

public slots:
    void SlotSyncTime();
    void SlotDayNightModeChanged();
    void SlotNtpSourceChanged();
    void SlotUpdateSyncHourMinute(bool blUnitDay);

private:
    UlvoFieldSet* NewFieldSet(int titleId, QWidget*& fieldContent, QGridLayout*& grid);
    void InitTimeSyncField();
    void InitOsdField();
    void InitExposureField();
    void InitOrientationField();
    void Relay(UlvoFieldSet* set, QWidget* fieldContent);
    void ShowForceSyncGroup(bool visible);
    void RunCommands(const QList<QByteArray>& names);
    void SyncTimeCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    AbstractCameraEdit* editor = nullptr;
    bool blInited = false;
    int syncReqId = 0;
    QWidget* content = nullptr;

    UlvoFieldSet* timeSyncSet = nullptr;
    QWidget* timeSyncContent = nullptr;
    UlvoWordWrapLabel* ntpLabel = nullptr;
    UlvoWidgetCombo* ntp = nullptr;
    UlvoCheckBox* forceSync = nullptr;
    SyncTimeComboBox* syncPeriod = nullptr;
    UlvoInfoIcon* periodInfo = nullptr;
    QLabel* syncTimeLabel = nullptr;
    HourMinuteWidget* syncTime = nullptr;
    UlvoButton* syncNow = nullptr;
    UlvoMovieWidget* syncAnimation = nullptr;
    QLabel* syncResult = nullptr;

    UlvoFieldSet* osdSet = nullptr;
    QWidget* osdContent = nullptr;
    UlvoWordWrapLabel* stampLabel = nullptr;
    UlvoWidgetCombo* stamp = nullptr;
    QLabel* formatLabel = nullptr;
    UlvoTriggerButton* formatButton = nullptr;
    OsdFormatMenu* formatMenu = nullptr;
    QLabel* positionLabel = nullptr;
    UlvoComboBox* position = nullptr;

    UlvoFieldSet* exposureSet = nullptr;
    QWidget* exposureContent = nullptr;
    UlvoWordWrapLabel* expoCtrlLabel = nullptr;
    UlvoWidgetCombo* expoCtrl = nullptr;
    UlvoWordWrapLabel* expoModeLabel = nullptr;
    UlvoWidgetCombo* expoMode = nullptr;
    QLabel* scheduleLabel = nullptr;
    QWidget* scheduleBox = nullptr;
    UlvoComboBox* dayFrom = nullptr;
    UlvoComboBox* dayTo = nullptr;
    UlvoInfoIcon* rangeInfo = nullptr;

    UlvoFieldSet* orientationSet = nullptr;
    QWidget* orientationContent = nullptr;
    UlvoWordWrapLabel* mirrorLabel = nullptr;
    UlvoWordWrapLabel* flipLabel = nullptr;
    UlvoWordWrapLabel* rotationLabel = nullptr;
    UlvoWidgetCombo* mirror = nullptr;
    UlvoWidgetCombo* flip = nullptr;
    UlvoWidgetCombo* rotation = nullptr;
};
