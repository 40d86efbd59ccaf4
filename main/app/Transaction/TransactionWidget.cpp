#include "main/app/Transaction/TransactionWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Transaction/Archive/TransArchivePage.h"
#include "main/app/Transaction/History/TransDetailWin.h"
#include "main/app/Transaction/History/TransHistoryPage.h"
#include "main/app/Transaction/Player/TransPlayerOpen.h"
#include "main/app/Transaction/TransListPage.h"
#include "main/app/Transaction/TransResources.h"

#include <QLayout>

namespace {
const char* const kTabKeys[] = {"common_device", "transactions_transactions_history", "tq_log_arch_settings"};
} // namespace

TransactionWidget::TransactionWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    InitTransactionResources();
    setMinimumSize(940, 515);
    SetIcon(GetAppIconPath(1, QStringLiteral("Transaction"), QStringLiteral("Transaction")));
    SetTitle(GetTextByKey(QStringLiteral("transactions_transactions")));

    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pListPage = new TransListPage(m_pTabs);
    m_pHistoryPage = new TransHistoryPage(m_pTabs);
    m_pArchivePage = new TransArchivePage(m_pTabs);
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pTabs->addTab(m_pListPage, QString());
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pTabs->addTab(m_pHistoryPage, QString());
    m_pTabs->AddRevertable(m_pArchivePage);
    m_pTabs->addTab(m_pArchivePage, QString());
    m_pTabs->SetConfirmLostChange(true);
    for (int tab = 0; tab < m_pTabs->count(); ++tab) {
        const QString text = GetTextByKey(QLatin1String(kTabKeys[tab]));
        m_pTabs->SetTabTextElided(tab, text);
        m_pTabs->setTabToolTip(tab, text);
    }

    // The pages were made before this window could hand them its mask slot.
    for (QObject* page : {static_cast<QObject*>(m_pListPage), static_cast<QObject*>(m_pHistoryPage),
                          static_cast<QObject*>(m_pArchivePage)})
        connect(page, SIGNAL(SigShowMask(bool)), this, SLOT(SlotUpdateMask(bool)), Qt::UniqueConnection);
    connect(m_pHistoryPage, &TransHistoryPage::SigOpenDetail, this, &TransactionWidget::OpenDetail);
    connect(m_pHistoryPage, &TransHistoryPage::SigOpenPlayer, this, &TransactionWidget::OpenPlayer);
    connect(m_pArchivePage, &TransArchivePage::SigCloseClicked, this, &UlvoBaseWindow::SigCloseClicked);

    const bool archive = HasAdvancedPriv(kArchivePriv);
    if (archive) {
        connect(m_pArchivePage, &TransArchivePage::SigUpdateValid, this, &TransactionWidget::SlotCheckInvalidPage);
        m_pArchivePage->Refresh();
    }
    m_pTabs->setTabEnabled(TAB_ARCHIVE, archive);
    AddContentWidget(m_pTabs);
    if (QLayout* layout = GetContentWidget()->layout())
        layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs->UpdateSelectedTab();
    if (UlvoServerList* servers = GlobalStore::GetServerList())
        connect(servers, &UlvoServerList::SigServerLoadDone, this, [this] { SlotRefresh(); });
}

void TransactionWidget::SetInitParam(const Json::Value& param)
{
    if (param.type() == Json::objectValue && param.isMember("posDeviceId"))
        SelectPosDevice(GetJsonIntInRange(param, "posDeviceId", 0));
}

void TransactionWidget::SelectPosDevice(int deviceId)
{
    m_pListPage->SelectDevice(deviceId);
    if (!m_pTabs->ConfirmTabChange(TAB_DEVICE))
        m_pTabs->setCurrentIndex(TAB_DEVICE);
}

void TransactionWidget::SlotRefresh()
{
    m_pListPage->SlotRefreshPage(false);
    m_pHistoryPage->SlotRefreshPage();
    if (HasAdvancedPriv(kArchivePriv))
        m_pArchivePage->Refresh();
}

void TransactionWidget::SlotCheckInvalidPage()
{
    if (m_pTabs->isTabEnabled(TAB_ARCHIVE) && !m_pArchivePage->IsValid())
        m_pTabs->SetCurrentPage(m_pArchivePage);
}

void TransactionWidget::SlotUpdateMask(bool blMask)
{
    QObject* page = sender();
    if (!page)
        return;
    m_masks.insert(page, blMask);
    if (IsMaskRequested())
        SlotMask(true);
    else
        SlotUnmask();
}

TransDetailWin* TransactionWidget::GetDetailWin() const
{
    return m_pDetail.data();
}

bool TransactionWidget::IsMaskRequested() const
{
    for (bool mask : m_masks)
        if (mask)
            return true;
    return false;
}

void TransactionWidget::OpenDetail(const QModelIndex& index)
{
    if (m_pDetail) {
        RaiseHostDesktopWin(m_pDetail);
    } else {
        m_pDetail = new TransDetailWin;
        m_pDetail->SetParentAppWin(this);
        connect(m_pDetail.data(), &TransDetailWin::SigPlay, this, &TransactionWidget::OpenPlayer);
        if (UlvoDesktopHost* host = GetDesktopHost())
            host->OpenDesktopWin(m_pDetail);
        else
            m_pDetail->show();
    }
    m_pDetail->ShowTransaction(index);
}

void TransactionWidget::OpenPlayer(const QModelIndex& index)
{
    OpenTransactionsPlayer(m_pHistoryPage, this, index);
}
