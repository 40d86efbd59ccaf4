#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"
#include "main/app/Camera/Utils/AudioPatternData.h"

#include <QList>
#include <QPointer>

class AbstractCameraEdit;
class AudioPatternLister;
class QLabel;
class QPushButton;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoLabel;
class UlvoLineEdit;
class UlvoWidgetCombo;

// The camera editor's intercom page: which relay drives the door lock, which doorbell and
// which input is the door button, how long the door stays unlocked, and whether a call
// notifies the desktop with an audio pattern (which one, for how long), with a preview of
// the pattern on the local speakers. The editor's commands fill the widgets by editor
// index; the save reads the state keys. The widgets exist from the first show (or InitUI).
class IntercomEdit : public CamEditTab, public CamStatePage, public UlvoLockable
{
    Q_OBJECT
public:
    enum INDEX {
        INDEX_DOOR_LOCK = 91,
        INDEX_DOORBELL = 92,
        INDEX_REX_BUTTON = 93,
        INDEX_UNLOCK_TIME = 94,
        INDEX_CALLING_NOTIFY = 95,
        INDEX_AUDIO_PATTERN = 96,
        INDEX_PATTERN_DURATION = 97,
    };
    // The duration shown while the notification is off.
    static const QString kNoDuration;

    // `parent` is the camera editor, which is also the editor whose commands fill the page.
    explicit IntercomEdit(QWidget* parent);

    void SetCameraEdit(AbstractCameraEdit* edit) { editor = edit; }

    void InitUI() override;
    bool IsUIInited() const override { return blInited; }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void SaveState(QVariantHash& state) override;
    void SaveOriginalState() override;
    void SaveCurrentState() override;
    QVariantHash GetCurrentState() const override { return currentState; }
    // Only the pattern duration: back to the value last recorded.
    void RevertEditor(int index) override;
    void HandleOutsidePress(QObject* watched, QEvent* event) override;
    QVariantHash ExportState() override { return CamEditTab::ExportState(); }
    // The unlock time's check; the editor returns it from the page's initialisation.
    int Validate();

    QString GetHelpPage() override { return QStringLiteral("camera_settings_intercom.html"); }
    void ResetToDefault() override {}
    void Revert() override {}
    // The pattern and its duration count only while the notification is on.
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}
    // Kept on the page while the unlock time is not legal.
    bool IsLocked() override;

    const QList<AudioPatternData>& GetPatterns() const { return patterns; }
    QPushButton* GetPlayButton() const { return playButton; }
    UlvoFieldSet* GetFieldSet(int set) const { return set >= 0 && set < 3 ? fieldSets[set] : nullptr; }

signals:
    // The pattern list has been answered (or refused).
    void SigAudioPatternsListed();

public slots:
    void SlotPlayClicked();
    void SlotFieldSetSizeChanged();
    void SlotDesktopNotifyToggled(bool blChecked);
    void SlotAudioPatternListed(const QString& strErrorMessage, QList<AudioPatternData> PatternList);
    void SlotAudioPatternStopped();

private:
    UlvoFieldSet* NewFieldSet(const char* titleKey, QGridLayout*& grid);
    UlvoLabel* NewLabel(const QString& text, QWidget* parent);
    UlvoLineEdit* NewSecondsEdit(QWidget* parent, int max);
    AudioPatternData FindShownPattern() const;
    void StopOwnPlayback();
    void RefitFieldSet(int set);

    AbstractCameraEdit* editor = nullptr;
    bool blInited = false;
    QWidget* content = nullptr;
    UlvoFieldSet* fieldSets[3] = {};
    QWidget* fieldContents[3] = {};
    AudioPatternLister* lister = nullptr;
    QList<AudioPatternData> patterns;
    UlvoLabel* doorLockLabel = nullptr;
    UlvoLabel* doorbellLabel = nullptr;
    UlvoLabel* rexLabel = nullptr;
    UlvoLabel* unlockLabel = nullptr;
    UlvoLabel* patternLabel = nullptr;
    UlvoLabel* durationLabel = nullptr;
    UlvoComboBox* doorLock = nullptr;
    UlvoComboBox* doorbell = nullptr;
    UlvoComboBox* rexButton = nullptr;
    UlvoLineEdit* unlockTime = nullptr;
    UlvoCheckBox* callingNotify = nullptr;
    UlvoWidgetCombo* patternCombo = nullptr;
    QPushButton* playButton = nullptr;
    UlvoLineEdit* duration = nullptr;
};
