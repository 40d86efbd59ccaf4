#pragma once
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

class ExtDIPortMenu;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoTriggerButton;

// The camera editor's advanced recording tab: switching recording or its audio off, what
// rotation does at its limits, and an I/O module's ports used as the camera's digital
// inputs. It keeps no editor: changes reach the editor through its two signals.
class RecAdvEdit : public CamEditTab, public CamStatePage
{
    Q_OBJECT
public:
    enum INDEX {
        INDEX_DISABLE_REC = 100,
        INDEX_ROTATION = 101,
        INDEX_MUTE_AUDIO = 102,
        INDEX_EXT_DI = 103,
        INDEX_IO_MODULE = 104,
        INDEX_PORTS = 105,
    };

    explicit RecAdvEdit(QWidget* parent);
    // The save requests read the page through its exported state.
    QVariantHash ExportState() override { return CamEditTab::ExportState(); }

    void InitUI() override;
    bool IsUIInited() const override { return blInited; }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void SaveState(QVariantHash& state) override;
    void SaveOriginalState() override;
    void HandleOutsidePress(QObject* watched, QEvent* event) override;

    QString GetHelpPage() override { return QStringLiteral("recording_settings_advance.html"); }
    void ResetToDefault() override;
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}

    ExtDIPortMenu* GetPortMenu() const { return portMenu; }

signals:
    void SigExtDIStsChanged();
    void SigIOModualDevChanged();

public slots:
    void SlotEnableExtDI(bool blEnable);
    void SlotFieldSetSizeChanged();

private:
    void InitRecordingField();
    void InitRotatePolicyField();
    void InitExtDIField();
    UlvoFieldSet* NewFieldSet(int titleId, QWidget*& fieldContent);
    QGridLayout* NewGrid(QWidget* fieldContent);
    void AddToContent(UlvoFieldSet* set);

    bool blInited = false;
    QVBoxLayout* contentLayout = nullptr;
    UlvoFieldSet* recordingSet = nullptr;
    UlvoFieldSet* rotationSet = nullptr;
    UlvoFieldSet* extDISet = nullptr;
    UlvoCheckBox* disableRec = nullptr;
    QWidget* disableRecLine = nullptr;
    UlvoCheckBox* muteAudio = nullptr;
    QLabel* rotationLabel = nullptr;
    UlvoComboBox* rotation = nullptr;
    UlvoCheckBox* extDI = nullptr;
    QLabel* moduleLabel = nullptr;
    QWidget* moduleField = nullptr;
    UlvoComboBox* module = nullptr;
    QLabel* portsLabel = nullptr;
    UlvoTriggerButton* portsButton = nullptr;
    ExtDIPortMenu* portMenu = nullptr;
};
