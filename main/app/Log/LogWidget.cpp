/*
 * Builds the Log window as four tabs and routes outside requests to the page concerned. The
 * constructor creates the pages, registers them for unsaved-change checks and connects their mask
 * signals to the window, so a page that is loading covers all the tabs. Launch parameters and
 * events go to the list, and a language change goes through Retranslate, which also gives the tabs
 * their first texts. The tab order is shared knowledge: addTab, AddRevertable, the text keys and
 * kAdvancedTab must all agree on it.
 */
#include "main/app/Log/LogWidget.h"

#include "gui/Category/ArchiveSettingPage.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "main/app/Log/LogAdvancedWidget.h"
#include "main/app/Log/LogDetailWin.h"
#include "main/app/Log/LogListWidget.h"
#include "main/app/Log/LogSendWidget.h"

namespace {
// Must stay the position at which the constructor adds m_pAdvanced, as GetHelpPage picks the page
// by it.
constexpr int kAdvancedTab = 1;
} // namespace

LogWidget::LogWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabs->SetConfirmLostChange(true);
    m_pList = new LogListWidget(m_pTabs);
    m_pAdvanced = new LogAdvancedWidget(m_pTabs);
    m_pArchive = new ArchiveSettingPage(m_pTabs, QStringLiteral("ULVO.Tarnwatch.Log"), 3,
                                        QStringLiteral("GetArchiveSetting"), QStringLiteral("SetArchiveSetting"));
    m_pTabs->addTab(m_pList, QString());
    m_pTabs->addTab(m_pAdvanced, QString());
    m_pSend = new LogSendWidget(m_pTabs);
    m_pTabs->addTab(m_pArchive, QString());
    m_pTabs->addTab(m_pSend, QString());
    // The list holds nothing to save, so an object that is never dirty stands in for it and the
    // revertables keep the order of the tabs. It is static because the tab widget keeps using it
    // after the constructor has returned.
    static UlvoNoDirty neverDirty;
    m_pTabs->AddRevertable(&neverDirty);
    m_pTabs->AddRevertable(m_pAdvanced);
    m_pTabs->AddRevertable(m_pArchive);
    m_pTabs->AddRevertable(m_pSend);
    const bool admin = IsAdminUser();
    // Starts at 1, so tab 0, the list, stays open to everyone; with four tabs, 1 to 3 are disabled
    // for other users. Their pages still exist, so the other methods need no check for them.
    for (int tab = 1; tab < m_pTabs->count(); ++tab)
        m_pTabs->setTabEnabled(tab, admin);
    connect(m_pList, &LogListWidget::SigMaskAll, this, [this] { SlotMask(); });
    connect(m_pList, &LogListWidget::SigUnmaskAll, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pList, &LogListWidget::SigOpenDetail, this, [this](const QModelIndex& index) {
        auto* detail = new LogDetailWin(index);
        detail->SetParentAppWin(this);
        detail->SetParentModalWin(this);
        OpenDesktopWinOver(detail, this);
    });
    connect(m_pAdvanced, &LogAdvancedWidget::SigMaskAll, this, [this] { SlotMask(); });
    connect(m_pAdvanced, &LogAdvancedWidget::SigUnmaskAll, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pSend, &LogSendWidget::SigMaskAll, this, [this] { SlotMask(); });
    connect(m_pSend, &LogSendWidget::SigUnmaskAll, this, &UlvoBaseWindow::SlotUnmask);
    // The archive page chooses the kind of mask itself through the flag; the other pages take
    // SlotMask's default.
    connect(m_pArchive, &ArchiveSettingPage::SigMaskAll, this, [this](bool loading) { SlotMask(loading); });
    connect(m_pArchive, &ArchiveSettingPage::SigUnmaskAll, this, &UlvoBaseWindow::SlotUnmask);
    AddContentWidget(m_pTabs);
    setMinimumSize(940, 515);
    SetIcon(GetAppIconPath(1, QStringLiteral("Log"), QString()));
    Retranslate();
}

QString LogWidget::GetHelpPage()
{
    // On every other tab the page name is empty, which leaves the choice to the app type.
    const QString page = m_pTabs->currentIndex() == kAdvancedTab ? QStringLiteral("log_advanced.html") : QString();
    return GetHelpPageIdForServer(APP_TYPE, QStringList{page}, 0);
}

void LogWidget::HandleLaunchParam(const Json::Value& param)
{
    // A desktop shortcut opens a log group: the list shows it.
    m_pTabs->setCurrentWidget(m_pList);
    m_pList->HandleLaunchParam(param);
}

void LogWidget::OnEvent(QObject* target, QEvent* event)
{
    // A tab widget hides the pages that are not current, so the list gets events only while its
    // tab is chosen.
    if (m_pList && !m_pList->isHidden())
        m_pList->OnEvent(target, event);
}

void LogWidget::Retranslate()
{
    SetTitle(TranslateTextKey("tq_common_common_log"));
    const char* keys[] = {"tq_common_common_log", "tq_common_advanced", "tq_log_arch_settings", "tq_log_sendLog"};
    // Stops at the shorter of the tab count and the key array, so a tab added without a key keeps
    // its text instead of reading past the array.
    for (int tab = 0; tab < m_pTabs->count() && tab < int(sizeof(keys) / sizeof(keys[0])); ++tab) {
        const QString text = TranslateTextKey(keys[tab]);
        m_pTabs->SetTabTextElided(tab, text);
        m_pTabs->setTabToolTip(tab, text);
    }
    m_pTabs->UpdateSelectedTab();
    m_pList->Retranslate();
    m_pAdvanced->Retranslate();
    m_pSend->Retranslate();
    UlvoAppWindow::Retranslate();
}
