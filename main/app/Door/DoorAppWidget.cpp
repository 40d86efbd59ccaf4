#include "main/app/Door/DoorAppWidget.h"

#include "gui/Tab/UlvoTabWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Door/AccessRule/DoorAccessRuleListTab.h"
#include "main/app/Door/CardholderTab/DoorCardholderListTab.h"
#include "main/app/Door/Advanced/DoorAdvancedTab.h"
#include "main/app/Door/ControllerTab/DoorControllerListTab.h"
#include "main/app/Door/DoorResources.h"
#include "main/app/Door/LogCenter/DoorLogCenterTab.h"
#include "gui/Window/Help/HelpPageLocator.h"

DoorAppWidget::DoorAppWidget(const Json::Value& params) : UlvoAppWindow(APP_TYPE, params)
{
    InitDoorResources();
    setMinimumSize(940, 515);
    SetTitle(GetAppWindowTitle(APP_TYPE, GetLaunchParams()));
    SetIcon(GetAppIconPath(1, QStringLiteral("Door"), QString()));
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pControllerTab = new DoorControllerListTab(m_pTabs);
    AddTab(m_pControllerTab, 322, QStringLiteral("axisacsctrler_list.html"), false);
    m_pCardholderTab = new DoorCardholderListTab(m_pTabs);
    AddTab(m_pCardholderTab, GetTextIdByKey(QStringLiteral("axis_access_controller_card_holder")),
           QStringLiteral("axisacsctrler_cardholder.html"), false);
    m_pRuleTab = new DoorAccessRuleListTab(m_pTabs);
    AddTab(m_pRuleTab, 326, QStringLiteral("axisacsctrler_list.html"), false);
    AddTab(new DoorLogCenterTab(m_pTabs), 469, QStringLiteral("axisacsctrler_log_center.html"), false);
    auto* advanced = new DoorAdvancedTab(m_pTabs);
    AddTab(advanced, 3333, QStringLiteral("axisacsctrler_advanced.html"), true);
    m_pTabs->SetConfirmLostChange(true);
    AddContentWidget(m_pTabs);
    for (int i = 1; i < m_tabs.size(); ++i)
        m_pTabs->setTabEnabled(i, false);
    connect(m_pControllerTab, &DoorControllerListTab::SigHasController, this,
            &DoorAppWidget::SlotUpdateTabEnableStatus);
    for (DoorAppTabWidget* tab : m_tabs) {
        connect(tab, &DoorAppTabWidget::SigMask, this, [this] { SlotMask(true); });
        connect(tab, &DoorAppTabWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    }
    const QList<DoorAppTabWidget*> tabs = m_tabs;
    connect(m_pTabs, &QTabWidget::currentChanged, this, [tabs](int index) {
        if (index >= 0 && index < tabs.size() && tabs.at(index))
            tabs.at(index)->Refresh();
    });
    m_pControllerTab->Refresh();
}

void DoorAppWidget::AddTab(DoorAppTabWidget* tab, int textId, const QString& helpPage, bool revertable)
{
    m_pTabs->AddRevertable(revertable ? dynamic_cast<UlvoRevertable*>(tab) : m_pTabs->GetNoDirty());
    m_pTabs->addTab(tab, GetText(textId));
    m_tabs.append(tab);
    m_helpPages.append(helpPage);
    if (revertable)
        m_pAdvancedTab = tab;
}

void DoorAppWidget::SlotUpdateTabEnableStatus(bool blHasController)
{
    for (int i = 1; i < m_tabs.size(); ++i) {
        const bool advanced = m_tabs.at(i) == m_pAdvancedTab;
        m_pTabs->setTabEnabled(i, blHasController && (!advanced || HasAdvancedPriv(kAdvancedTabPriv)));
    }
}

QString DoorAppWidget::GetHelpPage()
{
    const int index = m_pTabs->currentIndex();
    return GetHelpPageId(APP_TYPE, index >= 0 && index < m_helpPages.size() ? m_helpPages.at(index) : QString());
}
