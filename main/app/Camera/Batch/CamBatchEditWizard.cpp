#include "main/app/Camera/Batch/CamBatchEditWizard.h"

#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Batch/CamAttributeSelectPage.h"
#include "main/app/Camera/Batch/CamSelectPages.h"
#include "main/app/Camera/List/CamBatchAddHelper.h"
#include "main/misc/Debug/DebugLogger.h"

CamBatchEditWizard::CamBatchEditWizard(const CamEditorParams& params) : m_params(params)
{
    RegisterBatchRecordTypes();
    setAttribute(Qt::WA_DeleteOnClose);
    SetWizardTitle(GetTextByKey(QStringLiteral("camera_batch_camera_batch_edit")));
    AddWindowFlags(4);
    SetStartId(0);
}

CamBatchAddHelper* CamBatchEditWizard::GetHelper()
{
    if (!m_helper) {
        m_helper = new CamBatchAddHelper(this);
        connect(m_helper, &CamBatchAddHelper::SigBatchEditApplied, this, &CamBatchEditWizard::SlotCamEdited);
        connect(m_helper, &CamBatchAddHelper::SigBatchEditFailed, this, &CamBatchEditWizard::SlotShowMsgWidget);
    }
    return m_helper;
}

void CamBatchEditWizard::CreatePage(int id)
{
    switch (id) {
    case 0:
        if (!m_attributePage) {
            m_attributePage = new CamAttributeSelectPage(m_params.camId);
            SetPage(0, m_attributePage);
        }
        break;
    case 1:
        if (!m_cameraPage) {
            m_cameraPage = new CamCameraSelectPage(m_params.camId);
            SetPage(1, m_cameraPage);
        }
        break;
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Create page with unhandled id = '%d'", id);
        break;
    }
}

CamAttributeSelectPage* CamBatchEditWizard::GetAttributePage()
{
    CreatePage(0);
    return m_attributePage;
}

CamCameraSelectPage* CamBatchEditWizard::GetCameraPage()
{
    CreatePage(1);
    return m_cameraPage;
}

void CamBatchEditWizard::DoFinish()
{
    ShowStatusByCode(STATUS_SAVING);
    Json::Value params(Json::objectValue);
    params["goldCamId"] = m_params.camId;
    params["camOwnerHbId"] = m_params.ownerHbId;
    GetAttributePage()->FillAttrParams(params);
    GetCameraPage()->FillSelectedIds(params);
    GetHelper()->BatchEditCam(params);
}

void CamBatchEditWizard::SlotCamEdited(int EditProcessId)
{
    close();
    emit SigBatEditProcessStart(EditProcessId);
}

// A refused copy leaves nothing being saved: the saving status goes with the message.
void CamBatchEditWizard::SlotShowMsgWidget(QString strMsg)
{
    ClearStatusAfter(0);
    ShowMsgBox(this, strMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
