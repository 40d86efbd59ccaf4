#include "main/app/CMS/CMSWidget.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/List/CMSFailoverServerWidget.h"
#include "main/app/CMS/Settings/CMSFailoverSettingWidget.h"
#include "main/app/CMS/Migration/CMSMigrationWidget.h"
#include "main/app/CMS/Settings/CMSRoleWidgets.h"
#include "main/app/CMS/List/CMSServerWidget.h"

namespace {
// The tab texts, in tab order, of a CMS host and of any other server.
const char* const kHostTabKeys[] = {"tq_common_recording_server", "tq_common_failover_server",
                                    "failover_failover_setting", "tq_centralized_migration", "tq_common_advanced"};
const char* const kServerTabKeys[] = {"tq_common_tarnwatch_server", "tq_common_advanced"};
} // namespace

CMSWidget::CMSWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    SetIcon(GetAppIconPath(1, QStringLiteral("CMS"), QStringLiteral("CMS")));
    setMinimumSize(940, 515);
    m_blHost = IsCmsHostMode();

    m_pTabWidget = new UlvoTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("CMSTabWidget"));
    m_pTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabWidget->SetConfirmLostChange(true);
    // Every page is built, and sends its first load, with the window: the failover list
    // polls and tells the recording-server list which servers it protects from the start.
    if (m_blHost) {
        m_pServerWidget = new CMSServerWidget(this);
        AddPage(m_pServerWidget);
        connect(m_pServerWidget, &CMSServerWidget::SigTextLinkClicked, this, &CMSWidget::SlotManualSelectServerItem);
        m_pFailoverServerWidget = new CMSFailoverServerWidget(this);
        AddPage(m_pFailoverServerWidget);
        connect(m_pFailoverServerWidget, &CMSFailoverServerWidget::SigTextLinkClicked, this,
                &CMSWidget::SlotManualSelectServerItem);
        connect(m_pFailoverServerWidget, &CMSFailoverServerWidget::SigUpdateSelectedStatus, m_pServerWidget,
                &CMSServerWidget::SlotUpdateSelectedStatus);
        connect(m_pServerWidget, &CMSServerWidget::SigRecServDataChanged, m_pFailoverServerWidget,
                &CMSFailoverServerWidget::SlotRecServDataChanged);
        m_pFailoverSetting = new CMSFailoverSettingWidget(this);
        AddPage(m_pFailoverSetting);
        m_pMigration = new CMSMigrationWidget(this);
        AddPage(m_pMigration);
    } else {
        m_pRecServer = new CMSRecServerWidget(this);
        AddPage(m_pRecServer);
    }
    m_pAdvanced = new CMSAdvancedWidget(this);
    AddPage(m_pAdvanced);
    AddContentWidget(m_pTabWidget);
    Retranslate();

    if (m_pServerWidget && m_pTabWidget->currentWidget() == m_pServerWidget &&
        GlobalStore::GetServerList()->CountFailedOver() > 0)
        m_pServerWidget->ManualSelectServerItem(QStringLiteral("18"), QStringLiteral("-1"));
}

void CMSWidget::AddPage(QWidget* page)
{
    // Leaving an edited page asks first: a page with edits of its own takes part in the tab
    // widget's check at its tab's place.
    auto* edits = dynamic_cast<UlvoRevertable*>(page);
    m_pTabWidget->AddRevertable(edits ? edits : m_pTabWidget->GetNoDirty());
    m_pTabWidget->addTab(page, QString());
}

void CMSWidget::Retranslate()
{
    SetTitle(TranslateTextKey("tq_common_common_central_management"));
    const auto setTabTexts = [this](const auto& keys) {
        int index = 0;
        for (const char* key : keys)
            m_pTabWidget->SetTabTextElided(index++, TranslateTextKey(key));
    };
    if (m_blHost)
        setTabTexts(kHostTabKeys);
    else
        setTabTexts(kServerTabKeys);
    if (m_pServerWidget)
        m_pServerWidget->Retranslate();
    if (m_pFailoverServerWidget)
        m_pFailoverServerWidget->Retranslate();
    if (m_pRecServer)
        m_pRecServer->Retranslate();
    if (m_pAdvanced)
        m_pAdvanced->Retranslate();
}

void CMSWidget::HandleLaunchParam(const Json::Value& param)
{
    if (m_pServerWidget)
        m_pServerWidget->ApplyLaunchParam(param);
}

void CMSWidget::OnEvent(QObject* target, QEvent* event)
{
    // The list's drop-down menus close on a press anywhere else while its tab is shown.
    if (m_pServerWidget && m_pTabWidget->currentIndex() == 0)
        m_pServerWidget->HideMenus(target, event);
}

void CMSWidget::SlotManualSelectServerItem(QString strHbId, int role)
{
    if (role != CMS_ROLE_LINK_RELATED && role != CMS_ROLE_LINK_SOURCE)
        return;
    // The links name a server of the other list: switch to it and select that server.
    if (!m_blHost)
        return;
    if (m_pTabWidget->currentIndex() == 0) {
        m_pTabWidget->setCurrentIndex(1);
        m_pFailoverServerWidget->SelectServerById(QStringLiteral("-1"), strHbId);
    } else if (m_pTabWidget->currentIndex() == 1) {
        m_pTabWidget->setCurrentIndex(0);
        m_pServerWidget->ManualSelectServerItem(QStringLiteral("-1"), strHbId);
    }
}
