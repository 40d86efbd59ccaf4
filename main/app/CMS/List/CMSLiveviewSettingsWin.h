#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

class LiveviewAlertAdvancedWidget;

// The live-view alert settings of one recording server, opened from the CMS app: the
// live-view app's advanced alert page bound to that server, so its calls go there. At most
// one window per server and five in all (LaunchCmsLiveviewSettings). Deletes itself on close.
class CMSLiveviewSettingsWin : public UlvoBaseWindow, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int kMaxOpen = 5;

    // params: "HbId" (int) and "HbName" (string).
    explicit CMSLiveviewSettingsWin(const Json::Value& params);

    int GetHbId() const { return m_nHbId; }
    LiveviewAlertAdvancedWidget* GetPage() const { return m_pPage; }

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;

    void ResetToDefault() override;
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

    // Closes at once when nothing changed, else after the operator agrees to lose the changes.
    void RequestClose();

private:
    int m_nHbId = 0;
    QString m_strHbName;
    LiveviewAlertAdvancedWidget* m_pPage = nullptr;
};

// Raises the open settings window of params' "HbId", or opens a new one attached to the
// launcher's window while fewer than five are open; says so when five are. Returns the
// window raised or opened, null when none.
CMSLiveviewSettingsWin* LaunchCmsLiveviewSettings(QObject* launcher, const Json::Value& params);
