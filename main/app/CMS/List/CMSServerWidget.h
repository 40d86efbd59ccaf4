#pragma once
#include "main/app/CMS/List/CMSServerListBase.h"

#include <QList>
#include <memory>

class UlvoPushReload;
class QPushButton;
class QStandardItem;
class CMSCreateDesktopShortcutDelegate;
class CMSAppIconListWidget;
class QLabel;
class UlvoTabWidget;
class UlvoMenuButton;
class UlvoRightMenuButton;

// What one row tells the command rules.
struct CmsCommandRow
{
    bool enabled = false;
    bool busy = false;
    bool lockable = false;
    bool locked = false;
    bool failedOver = false;
    bool stoppable = false;
};

// Which toolbar entries the selection allows.
struct CmsCommandStates
{
    bool lockSubMenus = false;
    bool disable = false;
    bool enableItem = false;
    bool enableMenu = false;
    bool lockSelected = false;
    bool unlockSelected = false;
    bool lockMenu = false;
    bool remove = false;
    bool edit = false;
    bool manualFailover = false;
    bool stopFailover = false;
    bool advanced = false;
};

// The rules over every row of the list and the selected ones; busy selected rows count
// for Delete only.
CmsCommandStates ComputeCmsCommandStates(const QList<CmsCommandRow>& all, const QList<CmsCommandRow>& selected);
CmsCommandRow CmsCommandRowFromIndex(const QModelIndex& index);
// The busy bit a command sets on its rows: Enable 1, Disable 2, Delete 4, Lock 8,
// Unlock 16, the failover commands 32; 0 for any other.
int GetActionFlag(const QString& action);
// What the stop-failover question says for a row of this status and package state.
QString GetStopFailoverText(int status, int pkgStatus);
QString GetStopFailoverCheckText(int status);

// The recording servers of the CMS group: one "SlavehbList" "Load" gives the whole list;
// counts by status or model, the list of one category and the sort order are computed
// here, and the category panel only shows them. Reloads 10 s after each load (5 s after
// a rebuild while a server command runs) and whenever the task queue says a server
// changed. When the ids are unchanged the rows are refilled in place, so selection,
// expanded rows and their pages stay. GUI thread only.
class CMSServerWidget : public CMSServerListBase
{
    Q_OBJECT
public:
    explicit CMSServerWidget(QWidget* parent);
    // Out of line: the shortcut delegate is complete only in the source.
    ~CMSServerWidget() override;

    void LoadServerList();
    void ApplyLaunchParam(const Json::Value& param);
    void ManualSelectServerItem(const QString& entryKey, const QString& strHbId);
    void Retranslate();

    // Category panel delegate.
    Json::Value GetCategorySchema() override;
    void LoadLocalData(const Json::Value& params) override;
    void OnEntrySelected(const Json::Value& filter) override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    void LoadCallback(bool blSuccess, const Json::Value& data) override;

    CMSServerDelegate* GetDelegate() const { return m_pDelegate; }
    CMSAppIconListWidget* GetAppIcons() const { return m_pAppIcons; }
    QLabel* GetAppsHint() const { return m_pAppsHint; }
    UlvoCategoryPage* GetPage() const { return m_pPage; }
    const Json::Value& GetServerData() const { return ListData(); }
    int GetSortKey() const { return m_nSortRole; }
    int GetSortOrder() const { return m_nSortOrder; }
    void SetSortKey(int role) { SetSortRole(role); }
    using CMSServerListBase::SetSortOrder;

    void SendServerAction(const QString& action);
    void SendFailoverAction(const QString& action);
    void MarkActionRunning(const QString& action);
    void HideMenus(QObject* pressed, QEvent* event);
    void CmsWebApiCallback(bool blSuccess, const Json::Value& reply);
    void FailoverCallback(bool blSuccess, const Json::Value& reply);
    const CmsCommandStates& GetCommandStates() const { return m_commandStates; }
    QList<int> GetSelectedIds() const;

signals:
    void SigCategDataReady();
    void SigRecServDataChanged(const Json::Value& data);
    void SigAddServerRequested();

public slots:
    void SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records) override;
    void SlotSelected() override;
    void SlotDelete() override;
    void SlotEnable() override;
    void SlotDisable() override;
    void SlotLockSelected();
    void SlotLockAll();
    void SlotUnlockSelected();
    void SlotUnlockAll();
    void SlotStartFailover();
    void SlotStopFailover();
    void SlotStopFailoverByLink(QString strHbId, int Role) override;
    void SlotUpdateSelectedStatus(QList<int> IdList);

private:
    void SendFailoverAction(const QString& action, int hbId);
    void BuildToolBar();
    void BuildAppsPanel();
    void BuildContextMenu();
    void FillServerItem(QStandardItem* item, const Json::Value& record, int position, bool isNew);
    void UpdateHint();

    Json::Value m_launchParam;
    bool m_blDataReady = false;
    UlvoPushReload* m_changeReload = nullptr;

    UlvoTabWidget* m_pAppsTabs = nullptr;
    QLabel* m_pAppsHint = nullptr;
    CMSAppIconListWidget* m_pAppIcons = nullptr;
    std::unique_ptr<CMSCreateDesktopShortcutDelegate> m_createShortcut;

    CmsCommandStates m_commandStates;
    UlvoMenuButton* m_pLockMenu = nullptr;
    UlvoRightMenuButton* m_pLockSub = nullptr;
    UlvoRightMenuButton* m_pUnlockSub = nullptr;
    QPushButton* m_pLockSelected = nullptr;
    QPushButton* m_pLockAll = nullptr;
    QPushButton* m_pUnlockSelected = nullptr;
    QPushButton* m_pUnlockAll = nullptr;
    QPushButton* m_pManualFailover = nullptr;
    QPushButton* m_pStopFailover = nullptr;
};
