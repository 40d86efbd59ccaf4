/*
 * Builds the options window and carries its load and save cycles across the tab pages. Open masks
 * the window, fills pages from the settings manager and requests the server's values;
 * SlotLoadSettingBack then commits the loaded pages as the unedited baseline and unmasks. SlotSave
 * validates, hands dirty pages to their stores and lets SlotShowSuccApplied finish once the
 * account and local-display pages both report done. m_blSaving marks that span, and
 * m_blAccountUnreadable keeps an account that failed to load disabled and unsaved. The constructor
 * loads no values, so Open has to follow it.
 */
#include "main/desktop/Options/OptionsWidget.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/desktop/Options/AccountTab.h"
#include "main/desktop/Options/AdvancedTab.h"
#include "main/desktop/Options/DesktopTab.h"
#include "main/desktop/Options/LocalDisplaySettingTab.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "main/desktop/Options/OptionsHooks.h"
#include "main/desktop/Options/OthersTab.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPushButton>

namespace {
const int kSmallIcon = 0;
const int kMediumIcon = 2;
const int kAppliedMs = 5000;

// Takes the same object twice, once through each of its two base classes, so no cast is needed.
// The call order fixes the tab indexes that GetHelpPage looks up: account 0, desktop 1,
// preferences 2.
void AddPage(UlvoTabWidget* tabs, QWidget* page, UlvoRevertable* revertable, const QString& key)
{
    // The group's members stand in tab order.
    tabs->AddRevertable(revertable);
    tabs->addTab(page, GetTextByKey(key));
}
} // namespace

// Both tests must hold. Upper-casing first makes the match ignore case: a name such as "nvr100" is
// compared as "NVR100" and passes.
bool OptionsWidget::HasLocalDisplayPage()
{
    return GetRecServerModelName(0).toUpper().contains(QStringLiteral("NVR")) && IsAdminUser();
}

OptionsWidget::OptionsWidget(UserSettingMgr* mgr) : UlvoWindow(Json::Value()), m_pSettingMgr(mgr)
{
    setFixedSize(850, 500);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_DeleteOnClose);
    const QString folder = QStringLiteral("Options");
    SetIcon(GetAppIconPath(kSmallIcon, folder, folder));
    SetTaskBarInfo(GetAppIconPath(kMediumIcon, folder, folder),
                   GetTextByKey(QStringLiteral("tq_common_common_options")), true);
    SetTitle(GetTextByKey(QStringLiteral("tq_common_user_setting")));
    AddWindowFlags(WIN_FLAG_MINIMIZE);
    SetAppType(kAppType);

    m_pTabWidget = new UlvoTabWidget(this);
    m_pTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Switching tabs keeps every page's edits and asks nothing.
    m_pTabWidget->SetConfirmLostChange(false);
    m_pAccountTab = new AccountTab(m_pTabWidget);
    m_pDesktopTab = new DesktopTab(m_pTabWidget);
    m_pOthersTab = new OthersTab(m_pTabWidget, this);
    // The app box has to be filled before Open calls InitSettings, which selects by item index.
    if (m_pSettingMgr)
        SetDefAppList(m_pOthersTab, m_pSettingMgr->GetDefaultAppCandidates());
    m_pAdvancedTab = new AdvancedTab(m_pTabWidget);
    AddPage(m_pTabWidget, m_pAccountTab, m_pAccountTab, QStringLiteral("options_account"));
    AddPage(m_pTabWidget, m_pDesktopTab, m_pDesktopTab, QStringLiteral("tq_common_desktop"));
    AddPage(m_pTabWidget, m_pOthersTab, m_pOthersTab, QStringLiteral("watermark_setting"));
    // Without this page the pointer stays null and the advanced page is tab 3 instead of 4.
    if (HasLocalDisplayPage()) {
        m_pLocalDisplayTab = new LocalDisplaySettingTab(m_pTabWidget, this);
        AddPage(m_pTabWidget, m_pLocalDisplayTab, m_pLocalDisplayTab, QStringLiteral("options_local_display_setting"));
    }
    AddPage(m_pTabWidget, m_pAdvancedTab, m_pAdvancedTab, QStringLiteral("tq_common_advanced"));
    AddContentWidget(m_pTabWidget);

    CreateBottomBar();
    // The right row fills from the right edge: Close stands outermost, Save beside it, as in
    // every other editor.
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
    connect(GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, this, &OptionsWidget::SlotSave);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this, &OptionsWidget::SlotCheckClose);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &OptionsWidget::SlotCheckClose);

    // Either reply may arrive last, so both signals lead to the same slot, which waits for both
    // pages.
    connect(m_pAccountTab, &AccountTab::SigSetUserInfoDone, this, &OptionsWidget::SlotShowSuccApplied);
    if (m_pLocalDisplayTab)
        connect(m_pLocalDisplayTab, &LocalDisplaySettingTab::SigSaveUserInfoDone, this,
                &OptionsWidget::SlotShowSuccApplied);
    if (m_pSettingMgr)
        connect(m_pSettingMgr, &UserSettingMgr::SigResetDesktopDone, this, &OptionsWidget::SlotResetDesktopDone);
    // Calling an empty std::function throws, so it is tested first; its result may still be null.
    if (DesktopWinMgr* winMgr = GetOptionsHooks().winMgr ? GetOptionsHooks().winMgr() : nullptr) {
        // winMgr is also the context object, so Qt drops the connection when it is destroyed and
        // the captured pointer is not used afterwards.
        connect(m_pDesktopTab, &DesktopTab::SigSetWallpaper, winMgr,
                [winMgr](bool customColor, bool customWallpaper, const QString& bgColor, DESKTOP_WALLPAPER_POS pos,
                         const QImage& image) {
                    winMgr->SlotSetWallpaper(customColor, customWallpaper, bgColor, pos, image);
                });
        // The desktop's shortcut text follows the colour when the window manager offers it.
        if (winMgr->metaObject()->indexOfSlot("SlotSetShortcutTextColor(QString)") >= 0)
            QMetaObject::connect(m_pDesktopTab,
                                 m_pDesktopTab->metaObject()->indexOfSignal("SigSetShortcutTextColor(QString)"), winMgr,
                                 winMgr->metaObject()->indexOfSlot("SlotSetShortcutTextColor(QString)"));
    }
}

// The settings manager's values are filled in at once, while the server's arrive through the
// compounder. The baseline is therefore committed in SlotLoadSettingBack, not here, after both
// kinds are in.
void OptionsWidget::Open()
{
    SetStickToWin(GetHostDesktopArea());
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(this);
    else
        show();

    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(STATUS_LOADING);
    SetPagesEnabled(false, false);

    UlvoWebApiCompounder* group = CreateWebApiCompounder(this, SLOT(SlotLoadSettingBack()));
    m_pDesktopTab->InitSettings(m_pSettingMgr);
    if (m_pSettingMgr) {
        UserSettingMgr* m = m_pSettingMgr;
        m_pOthersTab->InitSettings(m->IsResourceMonitorEnabled(), m->IsRememberWindowState(), m->IsEnableDefApp(),
                                   m->GetDefaultApp(), m->IsDefaultAppFullScreen(), m->IsDisplayTimeFromClient());
        m_pAdvancedTab->InitSettings(m->GetVideoBgColor(), m->IsUseFFmpegScale(), m->IsPreservePlayRate(),
                                     m->IsAutoLogoutEnable(), m->GetAutoLogoutIdleDuration(),
                                     m->IsAutoLogoutRefreshTimer(), m->IsDispSnapshot(), m->GetDispDuration());
    }
    group->AddReq(SendWebApi(QStringLiteral("ULVO.Tarnwatch.UserPrivilege"), QStringLiteral("LoadOptions"), 1, 0,
                             Json::Value(Json::objectValue),
                             MakeCustomCallback(this, &OptionsWidget::LoadOptionsCallback)));
    if (m_pLocalDisplayTab)
        group->AddReq(m_pLocalDisplayTab->LoadAutoLogin());
}

// The || stops at a failed request, so ShowUserInfo sees only a successful reply; its returning
// false marks the account unreadable just as a failed request does.
void OptionsWidget::LoadOptionsCallback(bool blSuccess, const Json::Value& data)
{
    if (!blSuccess)
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Failed to get user info.");
    // An account that could not be read is not saved: its page stays off and says why.
    m_blAccountUnreadable = !blSuccess || !m_pAccountTab->ShowUserInfo(data);
}

// With all false, the advanced and local-display pages are left as they are. The unreadable checks
// outrank enabled: after a failed account load, (true, true) turns on the desktop page but not the
// account page.
void OptionsWidget::SetPagesEnabled(bool enabled, bool all)
{
    m_pAccountTab->setEnabled(enabled && !m_blAccountUnreadable);
    m_pDesktopTab->setEnabled(enabled);
    m_pOthersTab->setEnabled(enabled);
    if (all) {
        m_pAdvancedTab->setEnabled(enabled);
        if (m_pLocalDisplayTab)
            m_pLocalDisplayTab->setEnabled(enabled && !m_pLocalDisplayTab->IsUnreadable());
    }
}

// Committing now makes the loaded values the baseline against which later edits count as dirty. A
// local-display page whose load failed is not committed.
void OptionsWidget::SlotLoadSettingBack()
{
    m_pAccountTab->Commit();
    m_pDesktopTab->Commit();
    m_pOthersTab->Commit();
    if (m_pLocalDisplayTab && m_pLocalDisplayTab->IsSuccess())
        m_pLocalDisplayTab->Commit();
    m_pAdvancedTab->Commit();
    SetPagesEnabled(true, true);
    GetBottomBar()->ClearStatusAfter(0);
    if (m_blAccountUnreadable)
        GetBottomBar()->ShowWarningStatus(GetTextByKey(QStringLiteral("tq_common_error_system")), 0);
    SlotUnmask();
}

// Checks the pages in tab order and stops at the first failure, so one Save brings up one page's
// problem. The preferences page holds only check boxes and lists and is not checked.
bool OptionsWidget::ValidateInput()
{
    m_pAccountTab->SlotValidatePwd();
    if (!m_pAccountTab->IsConfirmLegal() || !m_pAccountTab->IsDescriptionLegal())
        return false;
    if (!m_pDesktopTab->AreColorsLegal()) {
        m_pTabWidget->setCurrentWidget(m_pDesktopTab);
        return false;
    }
    if (m_pLocalDisplayTab && !m_pLocalDisplayTab->IsInputLegal()) {
        m_pTabWidget->setCurrentWidget(m_pLocalDisplayTab);
        return false;
    }
    if (!m_pAdvancedTab->IsInputLegal()) {
        m_pTabWidget->setCurrentWidget(m_pAdvancedTab);
        m_pAdvancedTab->ShowInputError();
        return false;
    }
    return true;
}

void OptionsWidget::SlotSave()
{
    if (!m_pTabWidget->IsDirty()) {
        GetBottomBar()->ShowWarningByCode(STATUS_NOTHING_CHANGED, kAppliedMs);
        return;
    }
    if (!ValidateInput()) {
        GetBottomBar()->ShowWarningByCode(STATUS_FORM_INVALID, kAppliedMs);
        return;
    }
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(STATUS_SAVING);
    SetPagesEnabled(false, true);
    // Must be set before SlotShowSuccApplied runs, which returns at once without it and would
    // leave the window masked.
    m_blSaving = true;

    const bool desktopDirty = m_pDesktopTab->IsDirty();
    const bool othersDirty = m_pOthersTab->IsDirty();
    const bool advancedDirty = m_pAdvancedTab->IsDirty();
    // Compared before SavePreferences stores the new value, after which both sides would match.
    // With client time stored and server time chosen, false != true, so the restart question
    // follows.
    const bool timeSourceChanged =
        othersDirty && m_pSettingMgr && m_pOthersTab->IsTimeFromClient() != m_pSettingMgr->IsDisplayTimeFromClient();
    if (m_pSettingMgr) {
        if (desktopDirty)
            m_pSettingMgr->SetWallpaper(m_pDesktopTab->GetWallpaperSetting());
        if (othersDirty)
            SavePreferences();
        if (advancedDirty)
            SaveAdvanced();
        if (desktopDirty || othersDirty || advancedDirty)
            m_pSettingMgr->ApplySettings();
    }
    if (m_pLocalDisplayTab && m_pLocalDisplayTab->IsDirty() && !m_pLocalDisplayTab->IsUnreadable())
        m_pLocalDisplayTab->SaveUserInfo();
    if (m_pAccountTab->IsDirty() && !m_blAccountUnreadable)
        m_pAccountTab->SetUserInfo();
    // With only the desktop page dirty, neither page request is started, so this direct call
    // completes the save. While a request is pending it returns early and the page's done signal
    // completes the save.
    SlotShowSuccApplied();

    if (timeSourceChanged) {
        UlvoMsgWidget* box = ShowMsgBox(this, GetTextByKey(QStringLiteral("tq_client_time_setting_restart_confirm")),
                                        MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
        if (box)
            connect(box, &UlvoMsgWidget::SigYesClicked, this, [] { RestartShellClient(false); });
    }
}

// Has to run before the pages are committed, because the resource monitor box is asked at the end
// whether it changed. The signal carries false for a non-administrator even when the box is
// checked.
void OptionsWidget::SavePreferences()
{
    m_pAdvancedTab->RevertIllegalIdleDuration();
    UserSettingMgr* m = m_pSettingMgr;
    m->SetRememberWindowState(m_pOthersTab->GetRestoreWindowsBox()->isChecked());
    m->SetEnableDefApp(m_pOthersTab->GetRunAppBox()->isChecked());
    m->SetDefaultApp(m_pOthersTab->GetDefaultApp(), m_pOthersTab->IsDefaultAppFullScreen());
    m->SetResourceMonitorEnabled(m_pOthersTab->GetResourceMonitorBox()->isChecked());
    m->SetDisplayTimeFromClient(m_pOthersTab->IsTimeFromClient());
    UlvoCheckBox* resMon = m_pOthersTab->GetResourceMonitorBox();
    if (resMon->IsDirty())
        emit SigResMonStateChanged(IsAdminUser() && resMon->isChecked());
}

// Needs a settings manager, which SlotSave tests for. Auto logout is applied with the same three
// values that were just stored.
void OptionsWidget::SaveAdvanced()
{
    UserSettingMgr* m = m_pSettingMgr;
    AdvancedTab* page = m_pAdvancedTab;
    m->SetVideoBgColor(page->GetVideoBgColor(), true);
    m->SetUseFFmpegScale(page->IsUseFFmpegScale());
    m->SetSnapshotDisplay(page->IsDispSnapshot(), page->GetDispDuration());
    m->SetPreservePlayRate(page->IsPreservePlayRate());
    m->SetAutoLogoutEnable(page->IsAutoLogoutEnable());
    m->SetAutoLogoutIdleDuration(page->GetIdleMinutes());
    m->SetAutoLogoutRefreshTimer(page->IsExceptVideo());
    m->ApplyAutoLogout(page->IsAutoLogoutEnable(), page->GetIdleMinutes(), page->IsExceptVideo());
}

// Called directly by SlotSave and by the done signals of two pages, in any order. The first call
// that finds both done clears m_blSaving, so later calls and signals outside a save do nothing.
void OptionsWidget::SlotShowSuccApplied()
{
    if (!m_blSaving)
        return;
    if ((m_pLocalDisplayTab && !m_pLocalDisplayTab->IsDone()) || !m_pAccountTab->IsDone())
        return;
    m_blSaving = false;

    // A page whose save failed stays dirty, so the next Save sends it again.
    const bool accountOk = m_pAccountTab->IsLastSaveOk();
    const bool localOk = !m_pLocalDisplayTab || m_pLocalDisplayTab->IsSuccess();
    if (accountOk)
        m_pAccountTab->Commit();
    // These two and the advanced page are committed whatever the replies say. If desktop and
    // account were dirty and the account failed, only the account stays dirty for the next Save.
    m_pDesktopTab->Commit();
    m_pOthersTab->Commit();
    if (localOk && m_pLocalDisplayTab)
        m_pLocalDisplayTab->Commit();
    m_pAdvancedTab->Commit();
    SetPagesEnabled(true, true);

    if (!localOk)
        GetBottomBar()->ClearStatusAfter(0);
    else if (!accountOk)
        ShowErrorMsgBox(this, m_pAccountTab->GetLastSaveReply());
    else
        GetBottomBar()->ShowSuccessStatus(GetTextByKey(QStringLiteral("tq_common_setting_applied")), kAppliedMs);
    if (!accountOk)
        GetBottomBar()->ClearStatusAfter(0);
    // Reset only after localOk was read, so this save's failure is not carried into a later save
    // that leaves the page out.
    if (m_pLocalDisplayTab)
        m_pLocalDisplayTab->SetSuccess(true);
    SlotUnmask();
}

void OptionsWidget::SlotCheckClose()
{
    if (!m_pTabWidget->IsDirty()) {
        close();
        return;
    }
    if (UlvoMsgWidget* box = ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &OptionsWidget::SlotRevertAndClose);
}

void OptionsWidget::SlotRevertAndClose()
{
    // Reverting puts the desktop preview back to the stored look.
    if (m_pDesktopTab->IsDirty())
        m_pDesktopTab->Revert();
    close();
}

void OptionsWidget::SlotResetDesktop()
{
    GetBottomBar()->ShowStatusByCode(STATUS_LOADING);
    if (m_pSettingMgr)
        m_pSettingMgr->ResetDesktop();
}

void OptionsWidget::SlotResetDesktopDone(bool blSuccess)
{
    GetBottomBar()->ClearStatusAfter(0);
    if (!blSuccess) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("tq_common_error_system")), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // Closes directly rather than through SlotCheckClose, so pending edits are dropped without a
    // question. Deletion is deferred, which keeps this object valid until the slot returns.
    close();
    ResetShellDesktop();
}

// The list follows the first three tab indexes; value() gives an empty name for later tabs instead
// of reading out of range.
QString OptionsWidget::GetHelpPage()
{
    static const QStringList pages{QStringLiteral("options_account.html"), QStringLiteral("options_desktop.html"),
                                   QStringLiteral("options_others.html")};
    return GetAppHelpPage(pages.value(m_pTabWidget->currentIndex()));
}

// Closes without asking about unsaved edits, unlike SlotCheckClose.
void OptionsWidget::Abort()
{
    close();
}
