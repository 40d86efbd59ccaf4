#pragma once
#include "gui/Window/UlvoWindow.h"

#include <QMap>
#include <QPointer>
#include <functional>

class AddOnsContentWidget;
class UlvoButtonBar;
class UlvoLeftTabWidget;
class UlvoMsgWidget;
class UlvoShadowButton;

// The Add-ons app (app type 18): one tab per add-on service of the window's server with its
// package page, the count of available updates on the task bar badge, the manual install,
// and the start of every package update. GUI thread.
class AddOnsWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 18;
    static const int kRefreshMaskDelayMs = 100;

    explicit AddOnsWidget(const Json::Value& launchParam);
    ~AddOnsWidget() override;

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;
    void HandleLaunchParam(const Json::Value&) override {}
    void ResetPage() override {}
    void Activate() override;
    void Deactivate() override {}
    void Retranslate() override;
    void OnEvent(QObject* target, QEvent* event) override;
    void PreloadData() override {}
    void SetInitParam(const Json::Value&) override {}
    bool IsCloseBlocked() override { return false; }
    void Abort() override {}

    void GetUpdateInfo(bool blRefresh);
    // What ends a local Rigbook update (and the pages' restarts); the client's restart unless a
    // test puts its own.
    void SetRestartHandler(std::function<void()> restart);

    UlvoLeftTabWidget* GetTabs() const { return m_pTabs; }
    AddOnsContentWidget* GetPage(int serviceId) const { return m_pages.value(serviceId); }
    QList<AddOnsContentWidget*> GetPages() const;
    UlvoShadowButton* GetRefreshButton() const { return m_pRefresh; }
    UlvoShadowButton* GetManualInstButton() const { return m_pManualInst; }
    bool IsUpdateInfoPending() const { return m_nUpdateInfoReq != 0; }

public slots:
    void SlotCheckRefreshFinished();
    void SlotDoRefresh();
    void SlotRefreshCurrent();
    void SlotManualInstClick();
    void SlotStartUpdate(int ServiceId, QString strFilePath);
    void SlotUpdateAvailable(int ServiceId, bool blAvailable);

private:
    void InitUi();
    void InitButtonBar();
    void InitTabs();
    void ShowUpdatingMsg();
    AddOnsContentWidget* CurrentPage() const;
    void GetUpdateInfoCallback(bool ok, const Json::Value& data);
    void StartUpdateCallback(bool ok, const Json::Value& data);

    UlvoButtonBar* m_pButtonBar = nullptr;
    UlvoShadowButton* m_pManualInst = nullptr;
    UlvoShadowButton* m_pRefresh = nullptr;
    UlvoLeftTabWidget* m_pTabs = nullptr;
    QMap<int, AddOnsContentWidget*> m_pages;
    int m_nUpdateInfoReq = 0;
    QPointer<UlvoMsgWidget> m_pUpdatingBox;
    std::function<void()> m_restart;
};

// Makes the Add-ons app's images and look reachable (":/AddOns/..."); once per process.
void InitAddOnsResources();
