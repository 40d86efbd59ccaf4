#pragma once
#include "gui/Window/UlvoWindow.h"

class ArchiveSettingPage;
class LogAdvancedWidget;
class LogListWidget;
class LogSendWidget;
class UlvoTabWidget;

// The Log app (app type 4): the log list, the log type settings, the log archive settings
// and log sending, one tab each; every tab but the list is the administrator's only.
// One window per desktop. GUI thread.
class LogWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 4;

    explicit LogWidget(const Json::Value& launchParam);

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;
    void Activate() override {}
    void Deactivate() override {}
    void Retranslate() override;
    void OnEvent(QObject* target, QEvent* event) override;
    void Abort() override {}
    void HandleLaunchParam(const Json::Value& param) override;

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    LogListWidget* GetList() const { return m_pList; }
    LogAdvancedWidget* GetAdvanced() const { return m_pAdvanced; }
    ArchiveSettingPage* GetArchivePage() const { return m_pArchive; }
    LogSendWidget* GetSendPage() const { return m_pSend; }

private:
    UlvoTabWidget* m_pTabs;
    LogListWidget* m_pList;
    LogAdvancedWidget* m_pAdvanced;
    ArchiveSettingPage* m_pArchive;
    LogSendWidget* m_pSend;
};
