#include "main/app/Snapshot/SnapshotAppWidget.h"

#include "gui/Tab/UlvoTabWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/app/Snapshot/SnapshotAdvancedWidget.h"
#include "main/app/Snapshot/SnapshotListWidget.h"
#include "main/app/Snapshot/SnapshotSetting.h"
#include "main/app/Snapshot/SnapshotShortcutDelegates.h"

#include <QLayout>

SnapshotAppWidget::SnapshotAppWidget(const Json::Value& param) : UlvoAppWindow(APP_TYPE, param)
{
    m_pTabs = new UlvoTabWidget(this);
    m_pList = new SnapshotListWidget(this);
    m_pAdvanced = new SnapshotAdvancedWidget(this);
    connect(m_pList, &SnapshotListWidget::SigMaskAll, this, [this] { SlotMask(); });
    connect(m_pList, &SnapshotListWidget::SigUnmaskAll, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pAdvanced, &SnapshotAdvancedWidget::SigMaskAll, this, &UlvoBaseWindow::SlotMask);
    connect(m_pAdvanced, &SnapshotAdvancedWidget::SigUnmaskAll, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pAdvanced, &SnapshotAdvancedWidget::SigCloseClicked, this, &UlvoBaseWindow::SigCloseClicked);
    // The list holds nothing to save; the settings page counts while it has unsaved values.
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pTabs->insertTab(0, m_pList, QString());
    m_pTabs->AddRevertable(m_pAdvanced);
    m_pTabs->insertTab(1, m_pAdvanced, QString());
    m_pTabs->SetConfirmLostChange(true);
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ClearBodyMargins();
    AddContentWidget(m_pTabs);
    setMinimumSize(940, 515);
    SetIcon(GetAppIconPath(1, QStringLiteral("Snapshot"), QStringLiteral("Snapshot")));
    const bool admin = IsAdminUser();
    m_pTabs->setTabEnabled(1, admin);
    Retranslate();
    m_pTabs->setCurrentIndex(admin && SnapshotSetting::Instance()->IsStorageEmpty() ? 1 : 0);
}

QString SnapshotAppWidget::GetHelpPage()
{
    return GetHelpPageIdForServer(APP_TYPE,
                                  {QStringLiteral("snapshot_list.html"), QStringLiteral("snapshot_advanced.html")},
                                  m_pTabs->currentIndex());
}

void SnapshotAppWidget::HandleLaunchParam(const Json::Value& param)
{
    m_pList->GetLaunchDelegate()->Launch(param);
}

void SnapshotAppWidget::Retranslate()
{
    SetTitle(GetAppWindowTitle(APP_TYPE, GetLaunchParams()));
    m_pTabs->SetTabTextElided(0, TranslateTextKey("tq_common_list"));
    m_pTabs->SetTabTextElided(1, TranslateTextKey("tq_common_advanced"));
    m_pList->RetranslateUi();
    m_pAdvanced->RetranslateUi();
}
