#pragma once
#include "gui/Window/UlvoWindow.h"

class ClientDownloadWidget;
class ClientListWidget;
class UlvoTabWidget;

// The Client app (app type 21): downloads of the desktop client and the mobile app, and the
// sessions connected to the server (not for viewers). One window, neither resizable nor
// maximisable. GUI thread.
class ClientAppWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 21;
    enum { TAB_DOWNLOAD = 0, TAB_CONNECTED_CLIENTS };

    explicit ClientAppWidget(const Json::Value& launchParam);

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;
    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
    // "blConnectedClients" true (the desktop's client card) opens the window, or brings it
    // up, on its connected clients.
    void SetInitParam(const Json::Value& param) override;

    // The connected clients become the current tab; a viewer, who has none, stays on Download.
    void ShowConnectedClientsTab();

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    ClientDownloadWidget* GetDownloadTab() const { return m_pDownload; }
    ClientListWidget* GetListTab() const { return m_pList; }

private:
    UlvoTabWidget* m_pTabs;
    ClientDownloadWidget* m_pDownload;
    ClientListWidget* m_pList = nullptr;
};

// Makes the Client app's images and look reachable (":/Client/..."); once per process.
void InitClientResources();
