#include "main/app/CMS/Wizard/CMSAddWizard.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/Pages/CMSPageAdv.h"
#include "main/app/CMS/Pages/CMSPageInfo.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"

#include <QPushButton>

namespace {
// Bottom-bar statuses of the edit window.
constexpr int kStatusNoChange = 257;
constexpr int kStatusFormInvalid = 259;
constexpr int kStatusSaving = 514;
constexpr int kStatusApplied = 1025;

QString EditWindowTitle(const QString& serverName)
{
    return TranslateTextKey("tq_centralized_edit_slave_hb") + QStringLiteral(" - ") + serverName;
}

QString LoadFailedText(const QString& serverName)
{
    return TranslateTextKey("tq_common_sever_conn_failed").replace(QStringLiteral("{0}"), serverName.toHtmlEscaped());
}
} // namespace

CMSWizardPageInfo::CMSWizardPageInfo(UlvoWizard* wizard, CMSPageMgr* pageMgr) : m_pPageMgr(pageMgr)
{
    SetTitle(TranslateTextKey("tq_common_device_info"));
    SetPageContent(pageMgr->GetPageInfo(wizard));
}

int CMSWizardPageInfo::NextId()
{
    return m_pPageMgr->GetSlaveMode() != 0 ? -1 : 1;
}

void CMSWizardPageInfo::ValidatePage(int* result)
{
    CMSPageInfo* page = m_pPageMgr->PageInfo();
    page->ValidateAll();
    if (!page->IsValid()) {
        *result = INVALID;
        return;
    }
    if (UlvoWizard* wizard = GetWizard())
        wizard->SlotMask(true);
    page->SendTest(m_pPageMgr->GetSlaveMode() == 0 ? CMSPageInfo::TEST_NEXT_PAGE : CMSPageInfo::TEST_SAVE);
    *result = PENDING_SELF;
}

CMSWizardPageAdv::CMSWizardPageAdv(UlvoWizard* wizard, CMSPageMgr* pageMgr)
{
    SetTitle(TranslateTextKey("camera_camera_advanced"));
    SetPageContent(pageMgr->GetPageAdv(wizard));
}

CMSAddWizard::CMSAddWizard(int slaveMode, const Json::Value& listData)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(600, 400);
    SetWizardTitle(TranslateTextKey("tq_centralized_add_server_wizard"));
    m_pPageMgr = new CMSPageMgr(this, slaveMode, listData, 0, QString());
    SetPage(0, m_pPageMgr->CreatePage(0, this));
    SetPage(1, m_pPageMgr->CreatePage(1, this));
    SetStartId(0);
    connect(m_pPageMgr->PageInfo(), &CMSPageInfo::SigTestGoNextDone, this, &CMSAddWizard::SlotTestGoNextDone);
    connect(m_pPageMgr, &CMSPageMgr::SigSaveDone, this, &CMSAddWizard::SlotSaveDone);
    connect(m_pPageMgr, &CMSPageMgr::SigUnMaskParentWidget, this, &UlvoBaseWindow::SlotUnmask);
}

void CMSAddWizard::DoFinish()
{
    SlotMask(true);
    m_pPageMgr->TestAndSave();
}

void CMSAddWizard::SlotTestGoNextDone(bool blSuccess)
{
    SlotUnmask();
    if (blSuccess)
        GotoNextPage();
}

void CMSAddWizard::SlotSaveDone(bool blSuccess, QString)
{
    SlotUnmask();
    if (!blSuccess)
        return;
    emit SigSaveSuccess();
    SlotClose();
}

CMSEditWin::CMSEditWin(int slaveMode, const Json::Value& listData, int serverId, const QString& serverName)
    : UlvoWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(600, 400);
    // The name is shown as text, never read as markup.
    SetTitle(EditWindowTitle(serverName));
    m_pPageMgr = new CMSPageMgr(this, slaveMode, listData, serverId, serverName);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &CMSEditWin::SlotCheckClose);
    connect(m_pPageMgr, &CMSPageMgr::SigSaveDone, this, &CMSEditWin::SlotSaveDone);
    connect(m_pPageMgr, &CMSPageMgr::SigUnMaskParentWidget, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pPageMgr, &CMSPageMgr::SigLoadDone, this, &CMSEditWin::SlotLoadDone);

    m_pTabs = new UlvoTabWidget(this);
    m_pTabs->addTab(m_pPageMgr->GetPageInfo(m_pTabs), TranslateTextKey("tq_common_device_info"));
    if (slaveMode == 0)
        m_pTabs->addTab(m_pPageMgr->GetPageAdv(m_pTabs), TranslateTextKey("camera_camera_advanced"));
    AddContentWidget(m_pTabs);

    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &CMSEditWin::SlotCheckClose);
    connect(GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &CMSEditWin::SlotSave);
    SlotMask(true);
    m_loads.SetPending(PAGE_SERVER);
    m_pPageMgr->SendLoad();
}

void CMSEditWin::SlotLoadDone(bool blSuccess)
{
    SlotUnmask();
    if (blSuccess) {
        m_loads.SetLoaded(PAGE_SERVER);
        return;
    }
    m_loads.SetFailed(PAGE_SERVER, LoadFailedText(m_pPageMgr->GetServerName()));
    ShowMsgBox(this, m_loads.WhyNoSave(), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void CMSEditWin::SlotCheckClose()
{
    if (!m_pPageMgr->IsDirty()) {
        close();
        return;
    }
    if (UlvoMsgWidget* box = ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

void CMSEditWin::SlotSave()
{
    // A failed Load is said as it was when it came; one still on its way shows on the bar.
    if (m_loads.IsFailed(PAGE_SERVER)) {
        ShowMsgBox(this, m_loads.WhyNoSave(), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    if (m_loads.RefuseSave(GetBottomBar()))
        return;
    if (!m_pPageMgr->IsDirty()) {
        GetBottomBar()->ShowStatusByCode(kStatusNoChange);
        return;
    }
    if (!m_pPageMgr->IsInfoValid()) {
        GetBottomBar()->ShowStatusByCode(kStatusFormInvalid);
        return;
    }
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(kStatusSaving);
    m_pPageMgr->TestAndSave();
}

void CMSEditWin::SlotSaveDone(bool blSuccess, QString)
{
    SlotUnmask();
    if (!blSuccess) {
        GetBottomBar()->ClearStatusAfter(0);
        return;
    }
    emit SigSaveSuccess();
    GetBottomBar()->ShowStatusByCode(kStatusApplied);
    if (CMSPageInfo* info = m_pPageMgr->PageInfo()) {
        info->Commit();
        // The server is known by the name just saved.
        SetTitle(EditWindowTitle(info->GetNameEdit()->text()));
    }
    if (m_pPageMgr->GetSlaveMode() == 0)
        if (CMSPageAdv* adv = m_pPageMgr->PageAdv())
            adv->Commit();
}
