#pragma once
#include "main/app/CMS/Wizard/CMSAddBatchWin.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Grid/UlvoListDelegate.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/CMS/List/CMSListShared.h"

#include <QHash>
#include <QSharedPointer>
#include <QTimer>
#include <QVariantMap>
#include <QPointer>
#include <QWidget>
#include <memory>

class UlvoCoalescedRun;
class QPushButton;
class QStackedLayout;
class QStandardItem;
class QStandardItemModel;
class CMSCreateDesktopShortcutDelegate;
class CMSAppIconListWidget;
class CMSServerDelegate;
class QLabel;
class UlvoTabWidget;
class UlvoBaseButton;
class UlvoButton;
class UlvoButtonBar;
class UlvoCategory;
class UlvoMenuButton;
class UlvoRightMenuButton;
class UlvoTickButton;
class UlvoCategoryPage;
class UlvoHintPanel;
class UlvoMultiSelectListView;
class UlvoWebApiStore;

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
class CMSServerWidget : public QWidget, public UlvoCategoryDelegate
{
    Q_OBJECT
public:
    explicit CMSServerWidget(QWidget* parent);
    ~CMSServerWidget() override;

    void LoadServerList();
    void ApplyLaunchParam(const Json::Value& param);
    void ManualSelectServerItem(const QString& entryKey, const QString& strHbId);
    void ChangeCategory(const QString& key);
    void Retranslate();

    // Category panel delegate.
    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    bool IsLocalData() override { return true; }
    void LoadLocalData(const Json::Value& params) override;
    void OnEntrySelected(const Json::Value& filter) override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    void LoadCallback(bool blSuccess, const Json::Value& data);

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    CMSServerDelegate* GetDelegate() const { return m_pDelegate; }
    CMSAppIconListWidget* GetAppIcons() const { return m_pAppIcons; }
    QLabel* GetAppsHint() const { return m_pAppsHint; }
    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetPage() const { return m_pPage; }
    const Json::Value& GetServerData() const { return m_serverData; }
    QString GetCategoryKey() const { return m_strCategoryKey; }
    int GetSortKey() const { return m_nSortKey; }
    int GetSortOrder() const { return m_nSortOrder; }
    bool IsHintShown() const;
    QTimer* GetReloadTimer() { return &m_reloadTimer; }
    int GetRebuildCount() const { return m_nRebuilds; }
    void SetSortKey(int role);
    void SetSortOrder(int order);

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
    void SigLocalDataCategoryReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);
    void SigLocalDataRecordReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);
    void SigMaskAll(bool blShowLoading);
    void SigUnmaskAll();
    void SigRecServDataChanged(const Json::Value& data);
    void SigWebapiBack();
    void SigTextLinkClicked(QString strHbId, int Role);
    void SigAddServerRequested();

public slots:
    void SlotLoadCallback(RecordPtrList Records, bool blSuccess);
    void SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotRefresh();
    void SlotReloadData();
    void SlotShowStatusCateg();
    void SlotShowModelCateg();
    void SlotToggleExpList(QModelIndex Index);
    void SlotUpdateServerTable(QModelIndex Index, LIST_DELEGATE_TRACKED_BUTTONS Btn);
    void SlotUpdateHyperLinkTextData(QModelIndex Index, QVariantMap MapData, int Role);
    void SlotSetSortAddOrder();
    void SlotSetSortNamne();
    void SlotSetSortIP();
    void SlotSetSortVersion();
    void SlotSetSortAsc();
    void SlotSetSortDsc();

    void SlotSelected();
    void SlotDelete();
    void SlotEdit();
    void SlotAddServer();
    void SlotAddBatch();
    void SlotEnable();
    void SlotDisable();
    void SlotLockSelected();
    void SlotLockAll();
    void SlotUnlockSelected();
    void SlotUnlockAll();
    void SlotStartFailover();
    void SlotStopFailover();
    void SlotStopFailoverByLink(QString strHbId, int Role);
    void SlotUpdateSelectedStatus(QList<int> IdList);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SendFailoverAction(const QString& action, int hbId);
    void BuildToolBar();
    void BuildAppsPanel();
    void BuildContextMenu();
    void TickSortEntries();
    void SetRecordFlags(int id, int flags);
    QModelIndexList SelectedRows() const;
    void OpenConfirm(const QString& title, const QString& text, const QString& checkText,
                     const std::function<void()>& onConfirm);
    void FillServerItem(QStandardItem* item, const Json::Value& record, int position, bool isNew);
    int PageBarWidth() const;
    void UpdateHint();

    Json::Value m_serverData;
    RecordPtrList m_serverRecords; // of m_serverData, in its order
    bool m_refusalShown = false;
    Json::Value m_launchParam;
    bool m_blDataReady = false;
    QSharedPointer<UlvoWebApiStore> m_store;
    QString m_strCategoryKey = QStringLiteral("recServ");
    int m_nSortKey;
    int m_nSortOrder = 0;
    QTimer m_reloadTimer;
    QHash<int, QStandardItem*> m_rowsById;
    int m_nLoadReqId = 0;
    UlvoCoalescedRun* m_changeReload = nullptr;
    int m_nRebuilds = 0;

    QStackedLayout* m_pStack = nullptr;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoMultiSelectListView* m_pListView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    CMSServerDelegate* m_pDelegate = nullptr;
    UlvoTabWidget* m_pAppsTabs = nullptr;
    QLabel* m_pAppsHint = nullptr;
    CMSAppIconListWidget* m_pAppIcons = nullptr;
    std::unique_ptr<CMSCreateDesktopShortcutDelegate> m_createShortcut;

    CmsCommandStates m_commandStates;
    UlvoButtonBar* m_pToolBar = nullptr;
    UlvoButton* m_pDeleteBtn = nullptr;
    UlvoButton* m_pEditBtn = nullptr;
    UlvoMenuButton* m_pAddMenu = nullptr;
    QPushButton* m_pAddServerItem = nullptr;
    QPushButton* m_pAddBatchItem = nullptr;
    QPointer<CMSAddBatchWin> m_pBatchWin;
    UlvoMenuButton* m_pEnableMenu = nullptr;
    QPushButton* m_pEnableItem = nullptr;
    QPushButton* m_pDisableItem = nullptr;
    UlvoMenuButton* m_pLockMenu = nullptr;
    UlvoRightMenuButton* m_pLockSub = nullptr;
    UlvoRightMenuButton* m_pUnlockSub = nullptr;
    QPushButton* m_pLockSelected = nullptr;
    QPushButton* m_pLockAll = nullptr;
    QPushButton* m_pUnlockSelected = nullptr;
    QPushButton* m_pUnlockAll = nullptr;
    UlvoMenuButton* m_pAdvancedMenu = nullptr;
    QPushButton* m_pManualFailover = nullptr;
    QPushButton* m_pStopFailover = nullptr;
    CmsListOptions m_options;
};
