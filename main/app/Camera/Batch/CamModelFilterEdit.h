#pragma once
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Model/CamEditCmdParams.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class UlvoComboBox;
class UlvoEditableComboBox;
class UlvoLineEdit;
class UlvoWordWrapLabel;

// The vendor, model, firmware, TV standard, mount type and channel fields of one camera model,
// filled by the same edit commands as the full camera editor, so that its choices follow the
// server's vendor list and the chosen model's capabilities. GUI thread.
class CamModelFilterEdit : public QWidget, public AbstractCameraEdit
{
    Q_OBJECT
public:
    explicit CamModelFilterEdit(QWidget* parent);

    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    CamEditCmdExecutor* GetCmdExecutor() override;
    CameraVendorInfo* GetVendorInfo() override;
    CameraCapInfo* GetCapInfo() override;

    void LoadVendors();
    void SetCapInfo(CameraCapInfo* capInfo);
    bool IsVendorModelValid();
    CamEditCmdParams GetCmdParams();
    QString GetVendor() const;
    QString GetModel() const;
    QString GetFirmware() const;
    QString GetChannelText() const;
    QString GetMountTypeText() const;
    QString GetTvStandardText() const;
    bool IsRowVisible(int index) const;

public slots:
    void SlotCapRefreshed(CAMERA_CAP_REFETCH_STATE RefreshState);
    void SlotVendorChanged();
    void SlotModelChanged();
    void SlotFirmwareChanged();
    void SlotMountTypeChanged();

private:
    void AddRow(int row, int index, const char* labelKey, QWidget* field);
    UlvoEditableComboBox* MakeEditableCombo(UlvoLineEdit** edit);

    CamEditCmdExecutor* m_executor = nullptr;
    QPointer<CameraCapInfo> m_capInfo;
    CameraVendorInfo* m_vendorInfo = nullptr;
    bool m_blKeepFirmware = false;
    UlvoEditableComboBox* m_vendorCombo = nullptr;
    UlvoEditableComboBox* m_modelCombo = nullptr;
    UlvoLineEdit* m_vendorEdit = nullptr;
    UlvoLineEdit* m_modelEdit = nullptr;
    UlvoComboBox* m_firmwareCombo = nullptr;
    UlvoComboBox* m_tvCombo = nullptr;
    UlvoComboBox* m_mountCombo = nullptr;
    UlvoComboBox* m_channelCombo = nullptr;
    QWidget* m_testStandIn = nullptr;
    QHash<int, QWidget*> m_fields;
    QHash<int, UlvoWordWrapLabel*> m_labels;
};

// Page 3 of the batch add wizard: the camera model every added camera is set up as. Writes
// "filter_params" (the search lists only that vendor and model), "cmd_params" (the choices,
// which preset the shared camera editor) and "cap_info" (the model's capability source).
class CamModelFilterPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    CamModelFilterPage();

    CameraCapInfo* GetCapInfo();
    CamModelFilterEdit* GetEdit() const { return m_edit; }
    int NextId() override { return 4; }
    void InitializePage() override;
    void CleanupPage() override {}
    void ValidatePage(int* result) override;

signals:
    void SigLeavePage();

private:
    bool m_blFirstVisit = true;
    CamModelFilterEdit* m_edit = nullptr;
};
