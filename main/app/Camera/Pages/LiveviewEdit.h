#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

class AdvLiveEventModeField;
class QGridLayout;
class QLabel;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoLabel;
class UlvoRadioButton;

// The camera editor's live-view page: where the desktop and mobile clients take the live
// stream from and with which profile, and the advanced rule that switches the live profile
// by display size or while chosen events are active.
class LiveviewEdit : public CamEditTab, public UlvoLockable, public CamStatePage
{
    Q_OBJECT
public:
    enum INDEX {
        INDEX_LIVE_SOURCE = 108,
        INDEX_LIVE_PROFILE = 109,
        INDEX_MOBILE_SOURCE = 110,
        INDEX_MOBILE_PROFILE = 111,
        INDEX_ADVANCED = 112,
        INDEX_TRIG_AUTO = 113,
        INDEX_TRIG_EVENT = 114,
        INDEX_EVENTS = 115,
        INDEX_ADV_PROFILE = 116,
        INDEX_MIN_DURATION = 117,
    };

    explicit LiveviewEdit(QWidget* parent);
    // The save requests read the page through its exported state.
    QVariantHash ExportState() override { return CamEditTab::ExportState(); }

    void InitUI() override;
    bool IsUIInited() const override { return blInited; }
    bool IsInited() const { return blInited; }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void SaveState(QVariantHash& state) override;
    void SaveOriginalState() override;

    QString GetHelpPage() override { return QStringLiteral("camera_settings_liveview_setting_general.html"); }
    void ResetToDefault() override;
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}
    bool IsLocked() override { return false; }

signals:
    void SigEnsureVideoEditInited();

public slots:
    void SlotCheckDirty();
    void SlotUpdateEnable();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    UlvoFieldSet* BuildSourceSet(int titleId, const QString& info, UlvoComboBox*& source, UlvoComboBox*& profile,
                                 QLabel*& sourceLabel, QLabel*& profileLabel);
    void BuildAdvancedSet();
    UlvoComboBox* NewProfileCombo(QWidget* parent);

    bool blInited = false;
    QWidget* content = nullptr;
    UlvoFieldSet* liveSet = nullptr;
    UlvoFieldSet* mobileSet = nullptr;
    UlvoFieldSet* advancedSet = nullptr;
    QLabel* liveSourceLabel = nullptr;
    QLabel* liveProfileLabel = nullptr;
    QLabel* mobileSourceLabel = nullptr;
    QLabel* mobileProfileLabel = nullptr;
    UlvoComboBox* liveSource = nullptr;
    UlvoComboBox* liveProfile = nullptr;
    UlvoComboBox* mobileSource = nullptr;
    UlvoComboBox* mobileProfile = nullptr;
    UlvoCheckBox* advanced = nullptr;
    UlvoRadioButton* trigAuto = nullptr;
    UlvoRadioButton* trigEvent = nullptr;
    AdvLiveEventModeField* events = nullptr;
    UlvoComboBox* advProfile = nullptr;
    UlvoComboBox* minDuration = nullptr;
    UlvoLabel* autoLabel = nullptr;
    UlvoLabel* eventLabel = nullptr;
    UlvoLabel* profileLabel = nullptr;
    UlvoLabel* durationLabel = nullptr;
};
