#include "main/app/Camera/Batch/CamBatchVerifyWizard.h"

#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Batch/CamBatchMultiVerify.h"
#include "main/app/Camera/Batch/CamSelectPages.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QVBoxLayout>

CamMultiVerifyPage::CamMultiVerifyPage()
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    m_form = new CamBatchMultiVerify(content);
    layout->addWidget(m_form);
    layout->addStretch();
    SetPageContent(content);
    connect(m_form, &CamBatchMultiVerify::SigBeforeCamVerify, this, &CamMultiVerifyPage::SigBeforeCamVerify);
    connect(m_form, &CamBatchMultiVerify::SigVerified, this, &CamMultiVerifyPage::SigVerified);
    connect(m_form, &CamBatchMultiVerify::SigVerifyFailed, this, &CamMultiVerifyPage::SigVerifyFailed);
}

void CamMultiVerifyPage::InitializePage()
{
    const QVariant list = Field(QStringLiteral("CamVerifyList"));
    if (list.userType() == qMetaTypeId<CamVerifyDataList>())
        m_form->SetVerifyList(list.value<CamVerifyDataList>());
}

void CamMultiVerifyPage::ValidatePage(int* result)
{
    *result = m_form->IsNamingLegal() ? 0 : 1;
}

void CamMultiVerifyPage::SetCredentials(const QString& user, const QString& password)
{
    m_form->SetCredentials(user, password);
}

void CamMultiVerifyPage::SetNameList(const QStringList& names)
{
    m_form->SetNameList(names);
}

void CamMultiVerifyPage::SetServerId(int serverId)
{
    m_form->SetServerId(serverId);
}

void CamMultiVerifyPage::StartVerify()
{
    m_form->Verify();
}

CamBatchVerifyWizard::CamBatchVerifyWizard()
{
    RegisterBatchRecordTypes();
    setAttribute(Qt::WA_DeleteOnClose);
    SetTitle(GetTextByKey(QStringLiteral("tq_common_batch_edit")));
    SetStartId(0);
}

void CamBatchVerifyWizard::SetCredentials(const QString& user, const QString& password)
{
    m_user = user;
    m_password = password;
}

void CamBatchVerifyWizard::CreatePage(int id)
{
    switch (id) {
    case 0: {
        auto* page = new CamMultiSelectPage(m_filter);
        SetPage(0, page);
        page->SetCamVerifyList(m_cameras);
        break;
    }
    case 1:
        m_verifyPage = new CamMultiVerifyPage;
        m_verifyPage->SetServerId(m_serverId);
        m_verifyPage->SetNameList(m_names);
        m_verifyPage->SetCredentials(m_user, m_password);
        connect(m_verifyPage, &CamMultiVerifyPage::SigBeforeCamVerify, this,
                &CamBatchVerifyWizard::SlotBeforeCamVerify);
        connect(m_verifyPage, &CamMultiVerifyPage::SigVerifyFailed, this, &CamBatchVerifyWizard::SlotVerifyFailed);
        connect(m_verifyPage, &CamMultiVerifyPage::SigVerified, this, &CamBatchVerifyWizard::SlotCamVerified);
        SetPage(1, m_verifyPage);
        break;
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Create page with unhandled id = '%d'", id);
        break;
    }
}

void CamBatchVerifyWizard::DoFinish()
{
    if (m_verifyPage)
        m_verifyPage->StartVerify();
}

void CamBatchVerifyWizard::SlotBeforeCamVerify()
{
    SlotMask(false);
    GetBottomBar()->ShowLoadingStatus(GetTextByKey(QStringLiteral("tq_common_common_saving")), 0);
}

void CamBatchVerifyWizard::SlotCamVerified(const QList<CamVerifyData>& VerifyDataList)
{
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
    close();
    emit SigVerified(VerifyDataList);
}

void CamBatchVerifyWizard::SlotVerifyFailed(const QString& strErrorMsg)
{
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
    ShowMsgBox(this, strErrorMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
