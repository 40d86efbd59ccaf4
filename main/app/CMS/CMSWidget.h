#pragma once
#include "gui/Window/UlvoWindow.h"

class CMSFailoverServerWidget;
class CMSFailoverSettingWidget;
class CMSMigrationWidget;
class CMSAdvancedWidget;
class CMSRecServerWidget;
class CMSServerWidget;
class UlvoTabWidget;

// The central-management app (app type 19). Its tabs are chosen once, from the CMS role
// of the logged-in server at construction: a later role change restarts the client
// session rather than rebuilding the tabs. Every page is built with the window.
class CMSWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 19;

    explicit CMSWidget(const Json::Value& launchParam);

    void HandleLaunchParam(const Json::Value& param) override;
    void Activate() override {}
    void Deactivate() override {}
    void Retranslate() override;
    void OnEvent(QObject* target, QEvent* event) override;
    void Abort() override {}

    UlvoTabWidget* GetTabWidget() const { return m_pTabWidget; }
    // A page of the other role's tab set is null.
    CMSServerWidget* GetServerWidget() const { return m_pServerWidget; }
    CMSFailoverServerWidget* GetFailoverServerWidget() const { return m_pFailoverServerWidget; }
    CMSFailoverSettingWidget* GetFailoverSettingWidget() const { return m_pFailoverSetting; }
    CMSMigrationWidget* GetMigrationWidget() const { return m_pMigration; }
    CMSAdvancedWidget* GetAdvancedWidget() const { return m_pAdvanced; }
    CMSRecServerWidget* GetRecServerWidget() const { return m_pRecServer; }
    bool IsHostLayout() const { return m_blHost; }

public slots:
    void SlotManualSelectServerItem(QString strHbId, int Role);

private:
    void AddPage(QWidget* page);

    bool m_blHost = false;
    UlvoTabWidget* m_pTabWidget = nullptr;
    CMSServerWidget* m_pServerWidget = nullptr;
    CMSFailoverServerWidget* m_pFailoverServerWidget = nullptr;
    CMSFailoverSettingWidget* m_pFailoverSetting = nullptr;
    CMSMigrationWidget* m_pMigration = nullptr;
    CMSAdvancedWidget* m_pAdvanced = nullptr;
    CMSRecServerWidget* m_pRecServer = nullptr;
};
