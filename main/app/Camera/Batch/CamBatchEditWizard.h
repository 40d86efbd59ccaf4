#pragma once
#include "main/app/Camera/Batch/CamBatchRecords.h"
#include "main/misc/Wizard/UlvoWizard.h"

class CamAttributeSelectPage;
class CamBatchAddHelper;
class CamCameraSelectPage;

// Copies chosen settings of one camera (the gold camera) to many cameras in one request:
// the first page picks the settings, the second the target cameras and groups. The server
// applies the copy as a process the camera list follows. Deletes itself when closed.
class CamBatchEditWizard : public UlvoWizard
{
    Q_OBJECT
public:
    explicit CamBatchEditWizard(const CamEditorParams& params);

    void CreatePage(int id) override;
    void DoFinish() override;
    CamBatchAddHelper* GetHelper();
    CamAttributeSelectPage* GetAttributePage();
    CamCameraSelectPage* GetCameraPage();

signals:
    void SigBatEditProcessStart(int ProcessId);

public slots:
    void SlotCamEdited(int EditProcessId);
    void SlotShowMsgWidget(QString strMsg);

private:
    CamEditorParams m_params;
    CamAttributeSelectPage* m_attributePage = nullptr;
    CamCameraSelectPage* m_cameraPage = nullptr;
    CamBatchAddHelper* m_helper = nullptr;
};
