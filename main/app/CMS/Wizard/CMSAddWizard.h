#pragma once
#include "gui/Window/UlvoPageLoadState.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

class CMSPageMgr;
class UlvoTabWidget;

// The wizard page around the manager's information page: Next or Finish tests the
// connection first and waits for the answer.
class CMSWizardPageInfo : public UlvoWizardPage
{
    Q_OBJECT
public:
    CMSWizardPageInfo(UlvoWizard* wizard, CMSPageMgr* pageMgr);
    int NextId() override;
    void ValidatePage(int* result) override;

private:
    CMSPageMgr* m_pPageMgr;
};

class CMSWizardPageAdv : public UlvoWizardPage
{
    Q_OBJECT
public:
    CMSWizardPageAdv(UlvoWizard* wizard, CMSPageMgr* pageMgr);
    int NextId() override { return -1; }
};

// Adds a server to the group: a recording server (slave mode 0) on two pages, a failover
// server (slave mode 1) on the information page alone.
class CMSAddWizard : public UlvoWizard
{
    Q_OBJECT
public:
    CMSAddWizard(int slaveMode, const Json::Value& listData);
    void DoFinish() override;
    CMSPageMgr* GetPageMgr() const { return m_pPageMgr; }

signals:
    void SigSaveSuccess();

public slots:
    void SlotTestGoNextDone(bool blSuccess);
    void SlotSaveDone(bool blSuccess, QString strMsg);

private:
    CMSPageMgr* m_pPageMgr;
};

// Changes a group member's connection settings (and, for a recording server, its
// failover and pairing options). It loads once; a failed load leaves nothing to save.
class CMSEditWin : public UlvoWindow
{
    Q_OBJECT
public:
    CMSEditWin(int slaveMode, const Json::Value& listData, int serverId, const QString& serverName);
    CMSPageMgr* GetPageMgr() const { return m_pPageMgr; }
    UlvoTabWidget* GetTabWidget() const { return m_pTabs; }
    const UlvoPageLoadState& GetLoadState() const { return m_loads; }

signals:
    void SigSaveSuccess();

public slots:
    void SlotSave();
    void SlotSaveDone(bool blSuccess, QString strMsg);
    void SlotCheckClose();

private:
    void SlotLoadDone(bool blSuccess);

    // One Load fills both pages; until it has answered, and after it failed, they hold no
    // server's values, and nothing may be saved over the server from them.
    enum Page { PAGE_SERVER };
    UlvoPageLoadState m_loads;
    CMSPageMgr* m_pPageMgr;
    UlvoTabWidget* m_pTabs = nullptr;
};
