#pragma once
#include "gui/Category/UlvoCategoryDelegate.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QModelIndex>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QWidget>

struct DownloadTaskInfo;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class TransHistoryDelegate;
class TransHistoryFilter;
class UlvoButtonBar;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoPushReload;
class UlvoConditionBar;
class UlvoFilterButton;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoMsgWidget;
class UlvoMultiSelectListView;
class UlvoRightMenuButton;
class UlvoTickButton;
class UlvoWebApiStore;

// The transaction history of the transactions app: the recorded transactions, fifty to a
// page, counted by server, day, POS device or status, narrowed by the filter pop-up and
// reloaded by pushes that concern what it shows (a burst of them once per quarter second,
// each reload waiting for the one under way). Rows are locked, unlocked, deleted and
// reported by selection, category or all. The clicked transaction stays current across
// reloads. GUI thread.
class TransHistoryPage : public QWidget, public UlvoCategoryDelegate
{
    Q_OBJECT
public:
    // Advanced privileges: lock and unlock, delete, reports.
    enum { kLockPriv = 55, kDeletePriv = 56, kReportPriv = 57 };
    // Report size estimate per transaction.
    enum { kReportBytesPerRow = 4096 };
    enum ACTION_ITEM {
        LOCK_SELECTED,
        LOCK_CATEG,
        LOCK_ALL,
        UNLOCK_SELECTED,
        UNLOCK_CATEG,
        UNLOCK_ALL,
        DELETE_SELECTED,
        DELETE_CATEG,
        DELETE_ALL,
        REPORT_SELECTED,
        REPORT_CATEG,
        REPORT_ALL,
        ACTION_ITEM_COUNT
    };
    enum LEVEL_TICK { TICK_SERVER, TICK_DATE, TICK_DEVICE, TICK_STATUS };

    explicit TransHistoryPage(QWidget* parent);
    ~TransHistoryPage() override;

    // UlvoCategoryDelegate
    UlvoWebApiStoreCallback* CreateStoreCallback() override { return nullptr; }
    Json::Value MakeFilterParam(const Json::Value& entry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    bool IsLocalData() override { return false; }
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    // Scopes of the actions.
    Json::Value GetAllParams();
    Json::Value GetCategoryParams();
    Json::Value GetSelectedParams() const;
    bool IsTransactionRelevant(const Json::Value& record);
    void SendTransactionAction(const QString& method, const Json::Value& params);
    void ActionDone(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    // Queues the report of that scope; the size is estimated from the count of rows.
    void DownloadTransactionLog(Json::Value params, int count);
    // The report task of a scope: its parameters with the display zone's offset in minutes.
    static DownloadTaskInfo MakeReportTask(Json::Value params, int count);
    void RefreshActionTexts();

    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetCategoryPage() const { return m_pCategoryPage; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    TransHistoryDelegate* GetDelegate() const { return m_pDelegate; }
    TransHistoryFilter* GetFilter() const { return m_pFilter; }
    UlvoConditionBar* GetConditionBar() const { return m_pConditionBar; }
    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_store; }
    QPushButton* GetActionItem(int which) const { return m_pItems[which]; }
    UlvoMenuButton* GetLockMenu() const { return m_pLockMenu; }
    UlvoMenuButton* GetDeleteMenu() const { return m_pDeleteMenu; }
    UlvoMenuButton* GetReportMenu() const { return m_pReportMenu; }
    UlvoTickButton* GetLevelTick(int which) const { return m_pTicks[which]; }
    UlvoHintPanel* GetHintPanel() const { return m_pHint; }
    // Reloads the pushes have made so far.
    int GetPushReloads() const;
    bool IsHintShown() const;
    int GetRememberedTransaction() const { return m_nRememberedTrans; }
    UlvoMsgWidget* GetLastMessage() const;

signals:
    void SigShowMask(bool blMask);
    // A row asks to be played or shown in detail; the app window opens the windows.
    void SigOpenPlayer(QModelIndex index);
    void SigOpenDetail(QModelIndex index);

public slots:
    void SlotRefreshPage();
    void SlotBeforeLoad(const UlvoWebApiStore* pStore);
    void SlotUpdateEnumData(const UlvoWebApiStore* pStore, const RecordPtrList& records);
    void SlotToggleExpList(QModelIndex index);
    void SlotItemClicked(QModelIndex index);
    void SlotOpenDetail(const QModelIndex& index);
    void SlotOpenTransPlayer(QModelIndex index = QModelIndex());
    void SlotClearFilterResult();
    void SlotChangeCurrentCateg();
    void SlotChangeCategLevel(bool blToServerLevel);
    void SlotSetFilterSource(QVariant key);
    void SlotUpdateButtonStatus();
    void SlotLockSelected();
    void SlotLockCateg();
    void SlotLockAll();
    void SlotUnlockSelected();
    void SlotUnlockCateg();
    void SlotUnlockAll();
    void SlotDeleteSelected();
    void SlotDeleteCateg();
    void SlotDeleteAll();
    void SlotDownloadLogSelected();
    void SlotDownloadLogCateg();
    void SlotDownloadLogAll();

private:
    void BuildList();
    void BuildButtons();
    void BuildActionMenus();
    void ConnectActions();
    void UpdateLevelTicks();
    void OnFilterConditionChange();
    void ShowFilterResult();
    void ConfirmDelete(int scope);
    QModelIndexList SelectedRows() const;
    std::string LevelKey() const;

    UlvoButtonBar* m_pButtonBar = nullptr;
    UlvoMenuButton* m_pLockMenu = nullptr;
    UlvoRightMenuButton* m_pLockSub = nullptr;
    UlvoRightMenuButton* m_pUnlockSub = nullptr;
    UlvoMenuButton* m_pDeleteMenu = nullptr;
    UlvoMenuButton* m_pReportMenu = nullptr;
    QPushButton* m_pItems[ACTION_ITEM_COUNT] = {};
    UlvoFilterButton* m_pFilterButton = nullptr;
    TransHistoryFilter* m_pFilter = nullptr;
    UlvoConditionBar* m_pConditionBar = nullptr;
    UlvoMenuButton* m_pLevelMenu = nullptr;
    UlvoTickButton* m_pTicks[4] = {};
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pCategoryPage = nullptr;
    UlvoMultiSelectListView* m_pListView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    TransHistoryDelegate* m_pDelegate = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QSharedPointer<UlvoWebApiStore> m_store;
    UlvoPushReload* m_pushReload = nullptr;
    UlvoNetworkCallbackPtr m_actionCallback;
    QPointer<UlvoMsgWidget> m_pLastMessage;
    QString m_strLastEntryId;
    int m_nLastTotal = 0;
    int m_nRememberedTrans = 0;
    Json::Value m_lastEntry;
    bool m_blShowResult = false;
};
