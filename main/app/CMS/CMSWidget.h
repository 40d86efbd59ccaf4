#pragma once
#include "gui/Window/UlvoWindow.h"

#include <QHash>
#include <functional>

class CMSFailoverServerWidget;
class CMSFailoverSettingWidget;
class CMSMigrationWidget;
class CMSAdvancedWidget;
class CMSRecServerWidget;
class CMSServerWidget;
class UlvoTabWidget;

// The central-management app (app type 19). Its tabs are chosen once, from the CMS role
// of the logged-in server at construction: a later role change restarts the client
// session rather than rebuilding the tabs. Only the first tab's page is built with the
// window; every other page is built, and so sends its first load, when its tab is first
// shown, so that the list the window opens on does not wait for pages nobody looked at.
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
    // A page not built yet (its tab never shown) is null.
    CMSServerWidget* GetServerWidget() const { return m_pServerWidget; }
    CMSFailoverServerWidget* GetFailoverServerWidget() const { return m_pFailoverServerWidget; }
    CMSFailoverSettingWidget* GetFailoverSettingWidget() const { return m_pFailoverSetting; }
    CMSMigrationWidget* GetMigrationWidget() const { return m_pMigration; }
    CMSAdvancedWidget* GetAdvancedWidget() const { return m_pAdvanced; }
    CMSRecServerWidget* GetRecServerWidget() const { return m_pRecServer; }
    bool IsHostLayout() const { return m_blHost; }

public slots:
    void SlotManualSelectServerItem(QString strHbId, int Role);

private slots:
    void SlotBuildShownPage(int index);

private:
    // A tab whose page is made by build on the tab's first showing; until then an empty
    // stand-in holds its place.
    void AddPendingTab(std::function<QWidget*()> build);
    CMSFailoverServerWidget* BuildFailoverServerPage();
    CMSAdvancedWidget* BuildAdvancedPage();

    bool m_blHost = false;
    UlvoTabWidget* m_pTabWidget = nullptr;
    QHash<QWidget*, std::function<QWidget*()>> m_pendingPages; // stand-in -> its page's builder
    CMSServerWidget* m_pServerWidget = nullptr;
    CMSFailoverServerWidget* m_pFailoverServerWidget = nullptr;
    CMSFailoverSettingWidget* m_pFailoverSetting = nullptr;
    CMSMigrationWidget* m_pMigration = nullptr;
    CMSAdvancedWidget* m_pAdvanced = nullptr;
    CMSRecServerWidget* m_pRecServer = nullptr;
};
