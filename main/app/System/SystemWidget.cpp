/*
 * Builds the System window in one pass and fills its tabs later. The constructor makes the five
 * pages, wires their signals to the window and adds them to the tab widget; two one-shot timers
 * then call InitTab on the information page first and on the others afterwards. The pages report
 * back through signals alone, which drive the window's mask and close handling.
 */
#include "main/app/System/SystemWidget.h"

#include "gui/Tab/UlvoTabWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/System/SysFirmwareWidget.h"
#include "main/app/System/SysInfoWidget.h"
#include "main/app/System/SysNetworkWidget.h"
#include "main/app/System/SysStorageWidget.h"
#include "main/app/System/SysTimeWidget.h"

#include <QLayout>
#include <QTimer>

// Stays a free function outside any namespace because Q_INIT_RESOURCE declares a function of its
// own and fails to link from inside one.
static void InitSystemBundle()
{
    Q_INIT_RESOURCE(UlvoSystem);
}

void InitSystemResources()
{
    // The comma expression runs the registration while the static is initialized, so later calls
    // skip it.
    static const bool done = (InitSystemBundle(), true);
    (void)done;
}

SystemWidget::SystemWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    // Comes before the pages and the icon are made, so that image paths into the bundle can
    // resolve.
    InitSystemResources();
    setFocusPolicy(Qt::StrongFocus);
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pInfo = new SysInfoWidget(m_pTabs);
    m_pStorage = new SysStorageWidget(m_pTabs);
    m_pNetwork = new SysNetworkWidget(m_pTabs);
    m_pTime = new SysTimeWidget(m_pTabs);
    m_pFirmware = new SysFirmwareWidget(m_pTabs);

    // Connected before any InitTab runs, so a mask raised by a page's first load already reaches
    // the window.
    connect(m_pInfo, &SysInfoWidget::SigMask, this, &UlvoBaseWindow::SlotMask);
    connect(m_pInfo, &SysInfoWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pStorage, &SysStorageWidget::SigMask, this, &UlvoBaseWindow::SlotMask);
    connect(m_pStorage, &SysStorageWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pStorage, &SysStorageWidget::SigClose, this, &UlvoBaseWindow::SigCloseClicked);
    connect(m_pNetwork, &SysNetworkWidget::SigMask, this, &UlvoBaseWindow::SlotMask);
    connect(m_pNetwork, &SysNetworkWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pTime, &SysTimeWidget::SigMask, this, &UlvoBaseWindow::SlotMask);
    connect(m_pTime, &SysTimeWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pTime, &SysTimeWidget::SigSetMaskText, this, &SystemWidget::SlotSetMaskText);
    connect(m_pTime, &SysTimeWidget::SigClose, this, &UlvoBaseWindow::SigCloseClicked);
    connect(m_pFirmware, &SysFirmwareWidget::SigMask, this, &UlvoBaseWindow::SlotMask);
    connect(m_pFirmware, &SysFirmwareWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pFirmware, &SysFirmwareWidget::SigClose, this, &UlvoBaseWindow::SigCloseClicked);
    // The only link between two pages: a changed time zone makes the information page load again.
    connect(m_pTime, &SysTimeWidget::SigTimeZoneChanged, m_pInfo, &SysInfoWidget::SlotLoadInfo);

    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    SetTitle(TranslateTextKey("tq_common_system"));
    // One AddRevertable goes before each addTab, which keeps the revertables in tab order; pages
    // with nothing to revert pass GetNoDirty. The order must also match the TAB_ values: m_pTime
    // is added fourth, as TAB_TIME is 3.
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pTabs->addTab(m_pInfo, TranslateTextKey("tq_common_device_info"));
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pTabs->addTab(m_pStorage, TranslateTextKey("camera_storage"));
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pTabs->addTab(m_pNetwork, TranslateTextKey("viewdeck_network"));
    m_pTabs->AddRevertable(m_pTime);
    m_pTabs->addTab(m_pTime, TranslateTextKey("tq_common_time"));
    m_pTabs->AddRevertable(m_pFirmware);
    m_pTabs->addTab(m_pFirmware, TranslateTextKey("firmware_update_firmware_update"));
    m_pTabs->SetConfirmLostChange(true);
    AddContentWidget(m_pTabs);
    if (QLayout* body = GetBodyWidget()->layout())
        body->setContentsMargins(12, 0, 12, 0);
    setMinimumSize(1100, 570);
    SetIcon(GetAppIconPath(1, QStringLiteral("System"), QString()));
    // With this window as context object, Qt drops a pending call if the window is destroyed
    // first.
    QTimer::singleShot(kFirstTabDelayMs, this, &SystemWidget::SlotInitFirstTab);
    QTimer::singleShot(kOtherTabDelayMs, this, &SystemWidget::SlotInitOtherTab);
}

void SystemWidget::SlotInitFirstTab()
{
    m_pInfo->InitTab();
}

void SystemWidget::SlotInitOtherTab()
{
    m_pTime->InitTab();
    m_pStorage->InitTab();
    m_pNetwork->InitTab();
    m_pFirmware->InitTab();
}

void SystemWidget::SlotSetMaskText(const QString& strText)
{
    SetMaskText(strText);
}

void SystemWidget::Retranslate()
{
    SetTitle(TranslateTextKey("tq_common_system"));
    const char* const keys[] = {"tq_common_general", "localdisplay_volume", "viewdeck_network", "tq_common_time"};
    for (int tab = 0; tab < 4; ++tab) {
        const QString text = TranslateTextKey(keys[tab]);
        m_pTabs->SetTabTextElided(tab, text);
    }
    m_pTabs->UpdateSelectedTab();
    m_pTime->Retranslate();
    UlvoAppWindow::Retranslate();
}
