#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

class AbstractCameraEdit;
class HourMinuteWidget;
class UlvoButton;
class UlvoCheckBox;
class UlvoFieldSet;
class UlvoLineEdit;
class UlvoMovieWidget;

// The camera editor's page for the scheduled forced restart of a camera (every n days at a
// time of day), with "Restart Now", which asks the recording server to restart the camera at
// once. The forced-restart commands fill it.
class OptimizationAdvanced : public CamEditTab, public UlvoLockable, public CamStatePage
{
    Q_OBJECT
public:
    enum INDEX { INDEX_ENABLE = 154, INDEX_DAYS = 155, INDEX_TIME = 156, INDEX_RESTART_NOW = 157 };

    explicit OptimizationAdvanced(QWidget* parent);
    // The save requests read the page through its exported state.
    QVariantHash ExportState() override { return CamEditTab::ExportState(); }
    // The editor is the parent; a tab hosted elsewhere is given one.
    void SetCameraEdit(AbstractCameraEdit* edit) { editor = edit; }

    void InitUI() override;
    bool IsUIInited() const override { return blInited; }
    bool IsInited() const { return blInited; }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    // The editor routes no visibility to this page.
    void SetEditorVisible(int, bool, const QVariantList& = QVariantList()) override {}
    void SaveState(QVariantHash& state) override;
    void SaveOriginalState() override;

    QString GetHelpPage() override { return QString(); }
    void ResetToDefault() override;
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}
    bool IsLocked() override;

    QWidget* GetDoneMark() const { return doneMark; }
    UlvoMovieWidget* GetRestartAnimation() const { return animation; }
    int GetPendingRestartRequest() const { return restartReqId; }

public slots:
    void SlotForceRestart();
    void SlotUpdateRestartEdit(bool checked);
    void SlotCommitEditText();

private:
    void RestartCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    AbstractCameraEdit* editor = nullptr;
    bool blInited = false;
    int restartReqId = 0;
    UlvoFieldSet* restartSet = nullptr;
    UlvoCheckBox* enable = nullptr;
    UlvoLineEdit* days = nullptr;
    HourMinuteWidget* time = nullptr;
    UlvoButton* restartNow = nullptr;
    UlvoMovieWidget* animation = nullptr;
    QWidget* doneMark = nullptr;
};
