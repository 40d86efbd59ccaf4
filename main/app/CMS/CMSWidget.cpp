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

#include <QSignalBlocker>
#include <utility>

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
    if (m_blHost) {
        m_pServerWidget = new CMSServerWidget(this);
        m_pTabWidget->AddRevertable(m_pTabWidget->GetNoDirty());
        m_pTabWidget->addTab(m_pServerWidget, QString());
        connect(m_pServerWidget, &CMSServerWidget::SigTextLinkClicked, this, &CMSWidget::SlotManualSelectServerItem);
        AddPendingTab([this] { return BuildFailoverServerPage(); });
        AddPendingTab([this] { return m_pFailoverSetting = new CMSFailoverSettingWidget(this); });
        AddPendingTab([this] { return m_pMigration = new CMSMigrationWidget(this); });
    } else {
        m_pRecServer = new CMSRecServerWidget(this);
        m_pTabWidget->AddRevertable(m_pRecServer);
        m_pTabWidget->addTab(m_pRecServer, QString());
    }
    AddPendingTab([this] { return BuildAdvancedPage(); });
    AddContentWidget(m_pTabWidget);
    Retranslate();
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &CMSWidget::SlotBuildShownPage);

    if (m_pServerWidget && m_pTabWidget->currentWidget() == m_pServerWidget &&
        GlobalStore::GetServerList()->CountFailedOver() > 0)
        m_pServerWidget->ManualSelectServerItem(QStringLiteral("18"), QStringLiteral("-1"));
}

void CMSWidget::AddPendingTab(std::function<QWidget*()> build)
{
    auto* standIn = new QWidget(m_pTabWidget);
    m_pendingPages.insert(standIn, std::move(build));
    // An empty stand-in holds no edits; its page takes its place in the check when built.
    m_pTabWidget->AddRevertable(m_pTabWidget->GetNoDirty());
    m_pTabWidget->addTab(standIn, QString());
}

CMSFailoverServerWidget* CMSWidget::BuildFailoverServerPage()
{
    m_pFailoverServerWidget = new CMSFailoverServerWidget(this);
    connect(m_pFailoverServerWidget, &CMSFailoverServerWidget::SigTextLinkClicked, this,
            &CMSWidget::SlotManualSelectServerItem);
    connect(m_pFailoverServerWidget, &CMSFailoverServerWidget::SigUpdateSelectedStatus, m_pServerWidget,
            &CMSServerWidget::SlotUpdateSelectedStatus);
    // The recording-server list announced before this page existed is handed in before the
    // page's own first reply can fill its rows.
    if (const CmsShownReplyPtr& announced = m_pServerWidget->GetAnnouncedList())
        m_pFailoverServerWidget->SlotRecServDataChanged(*announced);
    connect(m_pServerWidget, &CMSServerWidget::SigRecServDataChanged, m_pFailoverServerWidget,
            &CMSFailoverServerWidget::SlotRecServDataChanged);
    m_pFailoverServerWidget->Retranslate();
    return m_pFailoverServerWidget;
}

CMSAdvancedWidget* CMSWidget::BuildAdvancedPage()
{
    m_pAdvanced = new CMSAdvancedWidget(this);
    m_pAdvanced->Retranslate();
    return m_pAdvanced;
}

void CMSWidget::SlotBuildShownPage(int index)
{
    QWidget* standIn = m_pTabWidget->widget(index);
    const auto pending = m_pendingPages.find(standIn);
    if (pending == m_pendingPages.end())
        return;
    const std::function<QWidget*()> build = std::move(pending.value());
    m_pendingPages.erase(pending);
    QWidget* page = build();
    const QString text = m_pTabWidget->tabText(index);
    const QString tip = m_pTabWidget->tabToolTip(index);
    {
        // The page takes the stand-in's place; the tab stays the one the user chose.
        const QSignalBlocker quiet(m_pTabWidget);
        // Leaving an edited page asks first: the page's edits join the tab widget's check
        // at its tab's place, and removing the stand-in's tab drops the stand-in's entry.
        auto* edits = dynamic_cast<UlvoRevertable*>(page);
        m_pTabWidget->InsertRevertable(index, edits ? edits : m_pTabWidget->GetNoDirty());
        m_pTabWidget->insertTab(index, page, text);
        m_pTabWidget->setTabToolTip(index, tip);
        m_pTabWidget->removeTab(index + 1);
        m_pTabWidget->setCurrentIndex(index);
    }
    delete standIn;
    m_pTabWidget->SlotUpdateUIPosition();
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
        // Showing the tab builds the failover list the first time.
        m_pTabWidget->setCurrentIndex(1);
        if (m_pFailoverServerWidget)
            m_pFailoverServerWidget->SelectServerById(QStringLiteral("-1"), strHbId);
    } else if (m_pTabWidget->currentIndex() == 1) {
        m_pTabWidget->setCurrentIndex(0);
        m_pServerWidget->ManualSelectServerItem(QStringLiteral("-1"), strHbId);
    }
}
