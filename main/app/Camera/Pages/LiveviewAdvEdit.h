#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"
#include "main/app/Camera/Utils/MulticastRules.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoLineEdit;

// The camera editor's multicast tab: whether the server streams the camera by multicast, to
// which group address and ports, and how long a shared stream path stays valid. It checks the
// address and ports on every edit and every show and keeps the editor on it while they are
// invalid.
class LiveviewAdvEdit : public CamEditTab, public UlvoLockable, public CamStatePage
{
    Q_OBJECT
public:
    enum INDEX {
        INDEX_FIELDSET = 120,
        INDEX_ENABLE = 121,
        INDEX_ADDRESS = 122,
        INDEX_VIDEO_PORT = 123,
        INDEX_VIDEO_PORT2 = 124,
        INDEX_AUDIO_PORT = 125,
        INDEX_AUDIO_PORT2 = 126,
        INDEX_VALIDITY = 127,
    };

    explicit LiveviewAdvEdit(QWidget* parent);
    // The save requests read the page through its exported state.
    QVariantHash ExportState() override { return CamEditTab::ExportState(); }

    void InitUI() override;
    bool IsUIInited() const override { return blInited; }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void SaveState(QVariantHash& state) override;
    void SaveOriginalState() override;

    bool IsValidMulticastPort(QLineEdit* field) const;
    void ValidateGroupAddress(UlvoLineEdit* field);
    void ValidateVideoAudioPorts(UlvoLineEdit* video, UlvoLineEdit* audio);
    void Validate();
    bool IsValid();
    bool IsLocked() override { return !IsValid(); }
    QLabel* GetValidityTip() const { return validityTip; }

    QString GetHelpPage() override { return QStringLiteral("camera_settings_liveview_setting_advanced.html"); }
    void ResetToDefault() override;
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}

signals:
    void SigEnsureVideoEditInited();

public slots:
    void SlotValidateIps();
    void SlotValidatePorts();
    void SlotSetSecondPortText(const QString& text);
    void SlotCheckDirty();
    // The editor's name for Validate, called after it reloaded the multicast settings.
    void ValidateMulticast() { Validate(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildMulticast();
    void BuildSharing();
    QWidget* BuildPortPair(UlvoLineEdit*& first, UlvoLineEdit*& second);
    bool MulticastOn() const;

    bool blInited = false;
    QWidget* content = nullptr;
    UlvoFieldSet* multicastSet = nullptr;
    QWidget* videoPorts = nullptr;
    QWidget* audioPorts = nullptr;
    UlvoCheckBox* enable = nullptr;
    QLabel* addressLabel = nullptr;
    QWidget* addressInfo = nullptr;
    UlvoLineEdit* address = nullptr;
    QLabel* videoLabel = nullptr;
    UlvoLineEdit* videoPort = nullptr;
    UlvoLineEdit* videoPort2 = nullptr;
    QLabel* audioLabel = nullptr;
    UlvoLineEdit* audioPort = nullptr;
    UlvoLineEdit* audioPort2 = nullptr;
    UlvoFieldSet* sharingSet = nullptr;
    QLabel* validityLabel = nullptr;
    UlvoComboBox* validity = nullptr;
    QLabel* validityTip = nullptr;
};
