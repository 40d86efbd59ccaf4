#pragma once
#include "gui/Window/UlvoWindow.h"

class ArchiveSettingPage;
class IOModuleHistoryWidget;
class IOModuleListWidget;
class UlvoTabWidget;

// The I/O module app (app type 13): the module list, the port event history and the
// history's archive settings (administrators only), one tab each. One window per desktop;
// GUI thread.
class IOModuleApp : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 13;
    enum { TAB_LIST = 0, TAB_HISTORY, TAB_ARCHIVE };

    explicit IOModuleApp(const Json::Value& launchParam);

    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
    void Retranslate() override;
    // "moduleName" (text) with "entryText" (text): the module to show (ShowModule), for a
    // window opened at a module.
    void SetInitParam(const Json::Value& param) override;

    // Shows one module in the list: the entry of that text, then the row of that name;
    // a dirty archive tab asks first.
    void ShowModule(const QString& entryText, const QString& moduleName);

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    IOModuleListWidget* GetList() const { return m_pList; }
    IOModuleHistoryWidget* GetHistory() const { return m_pHistory; }
    ArchiveSettingPage* GetArchivePage() const { return m_pArchive; }

private:
    UlvoTabWidget* m_pTabs;
    IOModuleListWidget* m_pList;
    IOModuleHistoryWidget* m_pHistory;
    ArchiveSettingPage* m_pArchive;
};
