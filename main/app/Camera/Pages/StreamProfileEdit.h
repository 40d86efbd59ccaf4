#pragma once
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

class AdvContRecModeField;
class QLabel;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;

// The camera editor's stream profile page: which of the three stream profiles each kind of
// recording uses, and the advanced continuous recording that switches to another profile
// while chosen events last. The edit commands fill it; it builds itself on first need,
// enables the advanced fields by their box and reports its changes.
class StreamProfileEdit : public CamEditTab, public CamStatePage
{
    Q_OBJECT
public:
    enum INDEX {
        INDEX_CONTINUOUS = 57,
        INDEX_MOTION = 58,
        INDEX_CUSTOM1 = 59,
        INDEX_CUSTOM2 = 60,
        INDEX_ALERT_CLIP = 61,
        INDEX_ACTION_RULE = 62,
        INDEX_MANUAL = 63,
        INDEX_EDGE = 64,
        INDEX_ENABLE_ADV = 65,
        INDEX_EVENTS = 66,
        INDEX_SWITCH_PROFILE = 67,
        INDEX_MIN_DURATION = 68,
    };

    explicit StreamProfileEdit(QWidget* parent);

    void InitUI() override;
    bool IsUIInited() const override { return blInited; }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void SaveState(QVariantHash& state) override;
    void SaveOriginalState() override;
    QVariantHash ExportState() override { return CamEditTab::ExportState(); }

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override {}
    QString GetHelpPage() override { return QStringLiteral("recording_settings_profile.html"); }

public slots:
    void SetAdvContRecEnabled(bool enabled);

private:
    void BuildScheduleRecordingSet();
    void BuildOtherRecordingSet();
    void BuildAdvContRecSet();
    QWidget* NewSetContent(UlvoFieldSet* set, QGridLayout*& grid);
    UlvoComboBox* NewProfileCombo(QWidget* parent);

    bool blInited = false;
    QWidget* content = nullptr;
    UlvoFieldSet* scheduleSet = nullptr;
    UlvoFieldSet* otherSet = nullptr;
    UlvoFieldSet* advancedSet = nullptr;
    // Indexes 57 to 64: the profile combos and their labels (legend entries for 57 to 60).
    QWidget* profileLabels[8] = {};
    UlvoComboBox* profileCombos[8] = {};
    UlvoCheckBox* enableAdv = nullptr;
    QLabel* eventsLabel = nullptr;
    QLabel* switchLabel = nullptr;
    QLabel* durationLabel = nullptr;
    AdvContRecModeField* events = nullptr;
    UlvoComboBox* switchProfile = nullptr;
    UlvoComboBox* minDuration = nullptr;
};
