/*
 * Builds the IO module window from three tabs: the module list, the history and the archive
 * settings. Mask and unmask requests of the tabs go to the window, which covers itself as a whole
 * while one of them is busy. Tab titles are set in Retranslate, so the constructor and a later
 * language change share the same code. A launch parameter that names a module leads to its row in
 * the list.
 */
#include "main/app/IOModule/IOModuleApp.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/ArchiveSettingPage.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/IOModule/IOModuleHistoryWidget.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/IOModule/IOModuleResources.h"

namespace {
// In the order in which the constructor adds the tabs, since Retranslate uses the tab index to
// look up the key. A new tab needs its key at the same position, or the loop would read past the
// end.
const char* const kTabKeys[] = {"tq_common_common_iomodule", "iomodule_log_history", "tq_log_arch_settings"};
} // namespace

IOModuleApp::IOModuleApp(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    InitIOModuleResources();
    setMinimumSize(970, 531);
    SetIcon(GetAppIconPath(1, QStringLiteral("IOModule"), QStringLiteral("IOModule")));
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pList = new IOModuleListWidget(m_pTabs);
    m_pHistory = new IOModuleHistoryWidget(m_pTabs);
    m_pArchive = new ArchiveSettingPage(m_pTabs, QStringLiteral("ULVO.Tarnwatch.IOModule"), 1,
                                        QStringLiteral("GetArchiveSetting"), QStringLiteral("SetArchiveSetting"));
    // A revertable is added before each tab, in the same order as the tabs. The list and the
    // history have nothing to save and so use the tab widget's no-dirty object, while the archive
    // page stands for itself.
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pTabs->addTab(m_pList, QString());
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pTabs->addTab(m_pHistory, QString());
    m_pTabs->AddRevertable(m_pArchive);
    m_pTabs->addTab(m_pArchive, QString());
    // Other users still see the archive tab but cannot open it.
    m_pTabs->setTabEnabled(m_pTabs->indexOf(m_pArchive), IsAdminUser());
    m_pTabs->SetConfirmLostChange(true);
    AddContentWidget(m_pTabs);

    connect(m_pList, &IOModuleListWidget::SigMask, this, [this] { SlotMask(); });
    connect(m_pList, &IOModuleListWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pHistory, &IOModuleHistoryWidget::SigMask, this, [this] { SlotMask(); });
    connect(m_pHistory, &IOModuleHistoryWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    // The archive page says whether it is loading, and that flag is passed on; the list and the
    // history call SlotMask without an argument.
    connect(m_pArchive, &ArchiveSettingPage::SigMaskAll, this, [this](bool loading) { SlotMask(loading); });
    connect(m_pArchive, &ArchiveSettingPage::SigUnmaskAll, this, &UlvoBaseWindow::SlotUnmask);
    // The tabs were added with empty titles, so this has to run after the last addTab.
    Retranslate();
}

void IOModuleApp::Retranslate()
{
    SetTitle(TranslateTextKey("tq_common_common_iomodule"));
    for (int tab = 0; tab < m_pTabs->count(); ++tab) {
        const QString text = TranslateTextKey(kTabKeys[tab]);
        m_pTabs->SetTabTextElided(tab, text);
        m_pTabs->setTabToolTip(tab, text);
    }
    m_pTabs->UpdateSelectedTab();
    UlvoAppWindow::Retranslate();
}

void IOModuleApp::SetInitParam(const Json::Value& param)
{
    const QString name = QString::fromStdString(GetJsonString(param, "moduleName", ""));
    // Without a module name the window stays as it is; an entry text alone selects nothing.
    if (!name.isEmpty())
        ShowModule(QString::fromStdString(GetJsonString(param, "entryText", "")), name);
}

void IOModuleApp::ShowModule(const QString& entryText, const QString& moduleName)
{
    // The row is selected even if the tab does not change. When ConfirmTabChange returns true, the
    // current tab is left in place here.
    m_pList->SelectModule(entryText, moduleName);
    if (!m_pTabs->ConfirmTabChange(TAB_LIST))
        m_pTabs->setCurrentIndex(TAB_LIST);
}
