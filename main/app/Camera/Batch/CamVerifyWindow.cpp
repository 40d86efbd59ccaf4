#include "main/app/Camera/Batch/CamVerifyWindow.h"

#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Batch/CamBatchSingleVerify.h"

#include <QPushButton>

CamVerifyWindow::CamVerifyWindow() : UlvoWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(600, 430);
    SetTitle(GetTextByKey(QStringLiteral("tq_common_common_edit")));
    m_form = new CamBatchSingleVerify(this);
    AddContentWidget(m_form);
    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &CamVerifyWindow::SlotVerifyCam);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &CamVerifyWindow::SlotClose);
    connect(m_form, &CamBatchSingleVerify::SigBeforeCamVerify, this, &CamVerifyWindow::SlotBeforeCamVerify);
    connect(m_form, &CamBatchSingleVerify::SigVerifyFailed, this, &CamVerifyWindow::SlotVerifyFailed);
    connect(m_form, &CamBatchSingleVerify::SigVerified, this, &CamVerifyWindow::SlotCamVerified);
}

void CamVerifyWindow::SetServerId(int serverId)
{
    m_form->SetServerId(serverId);
}

void CamVerifyWindow::SetVerifyData(const CamVerifyData& camera)
{
    m_form->SetVerifyData(camera);
}

void CamVerifyWindow::SetNameList(const QStringList& names)
{
    m_form->SetNameList(names);
}

void CamVerifyWindow::SetCredentials(const QString& user, const QString& password)
{
    m_form->SetCredentials(user, password);
}

void CamVerifyWindow::SlotVerifyCam()
{
    if (m_form->IsLocked())
        return;
    m_form->VerifyCam();
}

void CamVerifyWindow::SlotClose()
{
    if (!m_form->IsDirty()) {
        close();
        return;
    }
    UlvoMsgWidget* box = ShowMsgBox(this, GetTextByKey(QStringLiteral("tq_common_confirm_lostchange")),
                                    MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

void CamVerifyWindow::SlotBeforeCamVerify()
{
    ShowLoadingStatus(GetTextByKey(QStringLiteral("tq_common_common_saving")), 0);
    SlotMask(false);
}

void CamVerifyWindow::SlotCamVerified(const QList<CamVerifyData>& VerifyDataList)
{
    GetBottomBar()->ClearStatusAfter(0);
    SlotUnmask();
    close();
    emit SigVerified(VerifyDataList);
}

void CamVerifyWindow::SlotVerifyFailed(const QString& strErrorMsg)
{
    GetBottomBar()->ClearStatusAfter(0);
    SlotUnmask();
    ShowMsgBox(this, strErrorMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
