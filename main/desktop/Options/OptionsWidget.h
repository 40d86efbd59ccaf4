#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoAbortable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Tools/PinnableWindow.h"

class AccountTab;
class AdvancedTab;
class DesktopTab;
class LocalDisplaySettingTab;
class OthersTab;
class UlvoTabWidget;
class UserSettingMgr;

// The operator's personal options (app type 28): five pages over three stores, the
// per-user desktop settings (UserSettingMgr), the account ("ULVO.Tarnwatch.UserPrivilege")
// and the recorder's own monitor ("ULVO.Tarnwatch.LocalDisplay", administrators of
// "NVR" models only). Save writes only the dirty pages and completes once, after the
// last outstanding reply. One window at a time (the option menu sees to it); deleted
// when closed. GUI thread.
class OptionsWidget : public UlvoWindow, public UlvoAbortable
{
    Q_OBJECT
public:
    static constexpr int kAppType = PW_OPTIONS;

    explicit OptionsWidget(UserSettingMgr* mgr);

    // Opens the window on the desktop and loads every page.
    void Open();
    // Whether the local-display page belongs to this login.
    static bool HasLocalDisplayPage();

    QString GetHelpPage() override;
    void Abort() override;

    UlvoTabWidget* GetTabWidget() const { return m_pTabWidget; }
    AccountTab* GetAccountTab() const { return m_pAccountTab; }
    bool IsAccountUnreadable() const { return m_blAccountUnreadable; }
    DesktopTab* GetDesktopTab() const { return m_pDesktopTab; }
    OthersTab* GetOthersTab() const { return m_pOthersTab; }
    LocalDisplaySettingTab* GetLocalDisplayTab() const { return m_pLocalDisplayTab; }
    AdvancedTab* GetAdvancedTab() const { return m_pAdvancedTab; }

signals:
    void SigResMonStateChanged(bool blEnabled);

public slots:
    void SlotSave();
    void SlotCheckClose();
    void SlotShowSuccApplied();
    void SlotResetDesktop();
    void SlotResetDesktopDone(bool blSuccess);
    void SlotRevertAndClose();
    void SlotLoadSettingBack();

private:
    void LoadOptionsCallback(bool blSuccess, const Json::Value& data);
    void SetPagesEnabled(bool enabled, bool all);
    bool ValidateInput();
    void SavePreferences();
    void SaveAdvanced();

    UserSettingMgr* m_pSettingMgr;
    AccountTab* m_pAccountTab;
    DesktopTab* m_pDesktopTab;
    OthersTab* m_pOthersTab;
    LocalDisplaySettingTab* m_pLocalDisplayTab = nullptr;
    AdvancedTab* m_pAdvancedTab;
    UlvoTabWidget* m_pTabWidget;
    bool m_blSaving = false;
    // The account's options could not be loaded or read: its page stays off.
    bool m_blAccountUnreadable = false;
};
