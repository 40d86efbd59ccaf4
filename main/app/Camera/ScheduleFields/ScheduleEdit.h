#pragma once
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

class AbstractScheduleLegend;
class DetectionModeField;
class DigitalInputMenu;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class SchedulePicker;
class UlvoComboBox;
class UlvoInfoIcon;
class UlvoTriggerButton;
class UlvoWordWrapLabel;

// The camera editor's recording schedule tab: the week's picker under its legend, either the
// general recording schedule (continuous, motion, two custom settings) or, when the camera
// retrieves its card's recordings on a schedule, the edge download schedule; and for the
// general one, what custom settings 1 and 2 record on (detections and digital inputs). The
// schedule commands fill it; the home-mode app builds one too, with a tip on the detections.
class ScheduleEdit : public CamEditTab, public CamStatePage
{
    Q_OBJECT
public:
    enum INDEX {
        INDEX_PICKER = 71,
        INDEX_CUSTOM_AREA = 72,
        INDEX_CUSTOM1_DETECT = 73,
        INDEX_CUSTOM2_DETECT = 74,
        INDEX_CUSTOM1_DI = 75,
        INDEX_CUSTOM2_DI = 76,
    };
    enum LEGEND { LEGEND_GENERAL = 0, LEGEND_EDGE = 1 };

    explicit ScheduleEdit(QWidget* parent);
    // The save requests read the page through its exported state.
    QVariantHash ExportState() override { return CamEditTab::ExportState(); }
    ScheduleEdit(QWidget* parent, const QString& detectionTip);
    ~ScheduleEdit() override;

    void InitUI() override;
    bool IsUIInited() const override { return blInited; }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void SaveState(QVariantHash& state) override;
    void SaveOriginalState() override;
    void HandleOutsidePress(QObject* watched, QEvent* event) override;

    // Shows the general (0) or the edge download (1) schedule with its legend.
    void LegendChange(int legendType);
    int GetLegendType() const { return legendType; }
    AbstractScheduleLegend* GetLegend() const { return legend; }
    UlvoComboBox* GetCustomSelector() const { return customSelector; }
    UlvoTriggerButton* GetTriggerButton(int custom) const { return custom == 1 ? trigger1 : trigger2; }

    QString GetHelpPage() override { return QStringLiteral("recording_settings_sche.html"); }
    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override { SaveOriginalState(); }

public slots:
    void SlotCustomChanged(int index);

private:
    void BuildCustomArea();
    void ConnectLegend();

    QWidget* content = nullptr;
    QVBoxLayout* outerLayout = nullptr;
    bool blInited = false;
    QString detectionTip;
    AbstractScheduleLegend* legend = nullptr;
    int legendIndex = 0;
    QWidget* customArea = nullptr;
    UlvoWordWrapLabel* customLabel = nullptr;
    UlvoComboBox* customSelector = nullptr;
    QLabel* detectionLabel = nullptr;
    DetectionModeField* detection1 = nullptr;
    DetectionModeField* detection2 = nullptr;
    QLabel* inputLabel = nullptr;
    UlvoTriggerButton* trigger1 = nullptr;
    UlvoTriggerButton* trigger2 = nullptr;
    DigitalInputMenu* inputMenu1 = nullptr;
    DigitalInputMenu* inputMenu2 = nullptr;
    UlvoInfoIcon* infoIcon = nullptr;
    SchedulePicker* picker = nullptr;
    int legendType = LEGEND_GENERAL;
};
