#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoLineEdit;

// The advanced device tab of the full camera editor: the RTSP transport and keep-alive, and
// the codec optimization, keyframe interval, dynamic keyframe interval and dynamic frame rate.
// The edit commands fill it through the editor indexes 79 to 88; a setting the camera does not
// offer is disabled and leaves the saved state. Built on first show.
class DevAdvEdit : public CamEditTab, public UlvoLockable, public CamStatePage
{
    Q_OBJECT
public:
    explicit DevAdvEdit(QWidget* parent);
    ~DevAdvEdit() override;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}
    bool IsLocked() override;
    QString GetHelpPage() override { return QStringLiteral("camera_settings_advanced.html"); }

    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void InitUI() override;
    bool IsUIInited() const override { return uiBuilt; }
    void SaveOriginalState() override;
    QVariantHash GetCurrentState() const override { return currentState; }
    QVariantHash ExportState() override;

public slots:
    void SlotApplyGovLength(bool blEnable);

private slots:
    void SlotGovTextChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SaveState(QVariantHash& state);
    bool CompareText(const char* key);
    bool CompareInt(const char* key);
    bool CompareBool(const char* key);
    QGridLayout* MakeGrid(QWidget* widget);

    bool uiBuilt = false;
    QVariantHash currentState;
    QVariantHash cleanState;
    QWidget* content = nullptr;
    UlvoFieldSet* rtspSet = nullptr;
    UlvoFieldSet* codecSet = nullptr;
    QLabel* protocolLabel = nullptr;
    UlvoComboBox* protocolCombo = nullptr;
    QLabel* keepAliveLabel = nullptr;
    UlvoComboBox* keepAliveCombo = nullptr;
    UlvoCheckBox* codecCheck = nullptr;
    UlvoComboBox* codecCombo = nullptr;
    UlvoCheckBox* govCheck = nullptr;
    QWidget* govRow = nullptr;
    UlvoLineEdit* govEdit = nullptr;
    UlvoComboBox* govCombo = nullptr;
    UlvoCheckBox* dynamicGopCheck = nullptr;
    UlvoCheckBox* dynamicFpsCheck = nullptr;
};
