#include "main/app/CMS/CMSWidget.h"
#include "gui/Tab/UlvoTabWidget.h"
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

CMSWidget::CMSWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    SetIcon(GetAppIconPath(1, QStringLiteral("CMS"), QStringLiteral("CMS")));
    setMinimumSize(940, 515);
    m_blHost = IsCmsHostMode();

    m_pTabWidget = new UlvoTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("CMSTabWidget"));
    m_pTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabWidget->SetConfirmLostChange(true);
    if (m_blHost) {
        m_pServerWidget = new CMSServerWidget(this);
        m_pTabWidget->addTab(m_pServerWidget, QString());
        connect(m_pServerWidget, &CMSServerWidget::SigTextLinkClicked, this, &CMSWidget::SlotManualSelectServerItem);
        m_pFailoverServerWidget = new CMSFailoverServerWidget(this);
        m_pTabWidget->addTab(m_pFailoverServerWidget, QString());
        connect(m_pFailoverServerWidget, &CMSFailoverServerWidget::SigTextLinkClicked, this,
                &CMSWidget::SlotManualSelectServerItem);
        connect(m_pFailoverServerWidget, &CMSFailoverServerWidget::SigUpdateSelectedStatus, m_pServerWidget,
                &CMSServerWidget::SlotUpdateSelectedStatus);
        connect(m_pServerWidget, &CMSServerWidget::SigRecServDataChanged, m_pFailoverServerWidget,
                &CMSFailoverServerWidget::SlotRecServDataChanged);
        m_pFailoverSetting = new CMSFailoverSettingWidget(this);
        m_pTabWidget->addTab(m_pFailoverSetting, QString());
        m_pMigration = new CMSMigrationWidget(this);
        m_pTabWidget->addTab(m_pMigration, QString());
    } else {
        m_pRecServer = new CMSRecServerWidget(this);
        m_pTabWidget->addTab(m_pRecServer, QString());
    }
    m_pAdvanced = new CMSAdvancedWidget(this);
    m_pTabWidget->addTab(m_pAdvanced, QString());
    AddContentWidget(m_pTabWidget);
    Retranslate();

    if (m_pServerWidget && m_pTabWidget->currentWidget() == m_pServerWidget &&
        GlobalStore::GetServerList()->CountFailedOver() > 0)
        m_pServerWidget->ManualSelectServerItem(QStringLiteral("18"), QStringLiteral("-1"));
}

void CMSWidget::Retranslate()
{
    SetTitle(TranslateTextKey("tq_common_common_central_management"));
    if (m_pServerWidget) {
        m_pTabWidget->SetTabTextElided(m_pTabWidget->indexOf(m_pServerWidget),
                                       TranslateTextKey("tq_common_recording_server"));
        m_pServerWidget->Retranslate();
    }
    if (m_pFailoverServerWidget) {
        m_pTabWidget->SetTabTextElided(m_pTabWidget->indexOf(m_pFailoverServerWidget),
                                       TranslateTextKey("tq_common_failover_server"));
        m_pFailoverServerWidget->Retranslate();
    }
    if (m_pFailoverSetting)
        m_pTabWidget->SetTabTextElided(m_pTabWidget->indexOf(m_pFailoverSetting),
                                       TranslateTextKey("failover_failover_setting"));
    if (m_pMigration)
        m_pTabWidget->SetTabTextElided(m_pTabWidget->indexOf(m_pMigration),
                                       TranslateTextKey("tq_centralized_migration"));
    if (m_pRecServer) {
        m_pTabWidget->SetTabTextElided(m_pTabWidget->indexOf(m_pRecServer),
                                       TranslateTextKey("tq_common_tarnwatch_server"));
        m_pRecServer->Retranslate();
    }
    if (m_pAdvanced) {
        m_pTabWidget->SetTabTextElided(m_pTabWidget->indexOf(m_pAdvanced), TranslateTextKey("tq_common_advanced"));
        m_pAdvanced->Retranslate();
    }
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
    if (!m_pServerWidget || !m_pFailoverServerWidget)
        return;
    if (m_pTabWidget->currentIndex() == 0) {
        m_pTabWidget->setCurrentIndex(1);
        m_pFailoverServerWidget->SelectServerById(QStringLiteral("-1"), strHbId);
    } else if (m_pTabWidget->currentIndex() == 1) {
        m_pTabWidget->setCurrentIndex(0);
        m_pServerWidget->ManualSelectServerItem(QStringLiteral("-1"), strHbId);
    }
}
