/*
 * Builds the three pages, hands them to the tab widget and then only routes events between them.
 * The constructor registers each page as revertable and gives one shared bottom bar to the
 * schedule and settings pages. Later a tab change shows or hides that bar, and its buttons look up
 * the current page and reach it through the interface it implements, so no slot needs to know the
 * page's class.
 */
#include "main/app/HomeMode/HomeModeAppWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"
#include "main/app/HomeMode/HomeModeOverviewWidget.h"
#include "main/app/HomeMode/HomeModeProfileRec.h"
#include "main/app/HomeMode/HomeModeProfileWidget.h"
#include "main/app/HomeMode/HomeModeResources.h"
#include "main/app/HomeMode/HomeModeScheduleWidget.h"

HomeModeAppWidget::HomeModeAppWidget(const Json::Value& params) : UlvoAppWindow(APP_TYPE, params)
{
    InitHomeModeResources();
    SetIcon(GetAppIconPath(1, QStringLiteral("HomeMode"), QStringLiteral("HomeMode")));
    setMinimumSize(1000, 800);
    m_pTabs = new UlvoLeftTabWidget(GetContentWidget());
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    AddContentWidget(m_pTabs);
    m_pOverview = new HomeModeOverviewWidget(m_pTabs);
    m_pSchedule = new HomeModeScheduleWidget(m_pTabs);
    m_pProfile = new HomeModeProfileWidget(m_pTabs);
    // The tabs go in by the order of the TAB_ enum, because SlotLeftTabChanged compares the index
    // it receives with that enum. A tab put in front of the overview needs the enum changed too.
    m_pTabs->AddTab(QStringLiteral("HomeModeOverview"), GetTextIdByKey(QStringLiteral("tq_common_overview")),
                    m_pOverview, false);
    m_pTabs->AddTab(QStringLiteral("HomeModeSchedule"), GetTextIdByKey(QStringLiteral("tq_common_schedule")),
                    m_pSchedule, false);
    m_pTabs->AddTab(QStringLiteral("HomeModeProfile"), GetTextIdByKey(QStringLiteral("tq_common_setting")), m_pProfile,
                    false);
    m_pTabs->AddRevertable(m_pOverview);
    m_pTabs->AddRevertable(m_pSchedule);
    m_pTabs->AddRevertable(m_pProfile);

    UlvoBottomBar* bar = m_pTabs->GetBottomBar();
    bar->AddRight(BOTTOM_BAR_RESET);
    bar->AddRight(BOTTOM_BAR_SAVE);
    bar->hide();
    m_pSchedule->SetBottomBar(bar);
    m_pProfile->SetBottomBar(bar);

    connect(m_pTabs, &UlvoLeftTabWidget::SigLeftTabChanged, this, &HomeModeAppWidget::SlotLeftTabChanged);
    connect(bar->GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, this, &HomeModeAppWidget::SlotSave);
    connect(bar->GetButton(BOTTOM_BAR_RESET), &QAbstractButton::clicked, this, &HomeModeAppWidget::SlotReset);
    // Has to follow the creation of the pages, because Retranslate uses m_pProfile without a
    // check.
    Retranslate();
    GlobalStore::GetHomeModeInfo()->Load(GetHbId());
}

void HomeModeAppWidget::Retranslate()
{
    SetTitle(GetAppWindowTitle(APP_TYPE, GetLaunchParams()));
    m_pProfile->Retranslate();
    UlvoAppWindow::Retranslate();
}

void HomeModeAppWidget::OnEvent(QObject* target, QEvent* event)
{
    // Passes every event on while a schedule edit exists; the edit itself judges whether the
    // target lies outside it.
    if (ScheduleEdit* edit = m_pProfile->GetRec()->GetScheduleEdit())
        edit->HandleOutsidePress(target, event);
}

void HomeModeAppWidget::SlotLeftTabChanged(int Idx)
{
    if (UlvoBottomBar* bar = m_pTabs->GetBottomBar())
        bar->setVisible(Idx != TAB_OVERVIEW);
}

void HomeModeAppWidget::SlotSave()
{
    // The cast gives null for a page that does not implement UlvoSavable, and the click then does
    // nothing.
    if (auto* page = dynamic_cast<UlvoSavable*>(m_pTabs->GetCurrentPage()))
        page->Save();
}

void HomeModeAppWidget::SlotReset()
{
    if (auto* page = dynamic_cast<UlvoRevertable*>(m_pTabs->GetCurrentPage()))
        page->Revert();
}
