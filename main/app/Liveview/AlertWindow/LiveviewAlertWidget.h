#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Json/JsonValue.h"

class LiveviewAlertAdvancedWidget;
class LiveviewAlertHistoryWidget;
class LiveviewAlertSettingsWidget;
class UlvoTabWidget;

// The window in which the operator manages the alerts of the current live-view layout: the
// per-camera alert settings, the alert history and the advanced alert settings, one tab
// each. It loads a tab when it is shown, lets each user only the tabs their rights allow,
// reloads when the alert settings change anywhere or the server's non-recording mode
// changes, and asks before closing over unsaved changes. The settings pages report saved
// settings straight to the live-view window. Deletes itself when closed; GUI thread.
class LiveviewAlertWidget : public UlvoBaseWindow
{
    Q_OBJECT
public:
    explicit LiveviewAlertWidget(UlvoBaseWindow* liveview);

    void SetLayout(const Json::Value& layout);
    void Retranslate();
    void UpdateCamAlertSetting(int deviceId, int eventId, const Json::Value& params);

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;
    void HandleLaunchParam(const Json::Value&) override {}

    UlvoTabWidget* GetTabWidget() const { return m_pTabs; }
    LiveviewAlertSettingsWidget* GetSettingsPage() const { return m_pSettings; }
    LiveviewAlertHistoryWidget* GetHistoryPage() const { return m_pHistory; }
    LiveviewAlertAdvancedWidget* GetAdvancedPage() const { return m_pAdvanced; }
    bool IsTabLoaded(int index) const { return index >= 0 && index < 3 && m_loaded[index]; }
    QString GetTitleText() const;

public slots:
    void SlotReload();
    void SlotConfirmClose();
    void SlotClose();
    void SlotLoadOnDemand(int Index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ApplyTitle();

    UlvoTabWidget* m_pTabs;
    LiveviewAlertSettingsWidget* m_pSettings;
    LiveviewAlertHistoryWidget* m_pHistory;
    LiveviewAlertAdvancedWidget* m_pAdvanced;
    bool m_loaded[3] = {false, false, false};
    bool m_blHiding = false;
    QString m_strLayoutName;
};
