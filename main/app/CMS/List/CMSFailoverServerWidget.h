#pragma once
#include "main/app/CMS/Wizard/CMSAddBatchWin.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Grid/UlvoListDelegate.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/CMS/List/CMSListShared.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

class QPushButton;
class QStackedLayout;
class QStandardItem;
class QStandardItemModel;
class CMSServerDelegate;
class UlvoButton;
class UlvoButtonBar;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoMultiSelectListView;
class UlvoRightMenuButton;
class UlvoTickButton;
class UlvoWebApiStore;

// What one row tells the failover list's command rules.
struct CmsFailoverRow
{
    bool enabled = false;
    bool busy = false;
    int failoverStatus = 0;
};

// Which toolbar entries the failover list's selection allows.
struct CmsFailoverCommandStates
{
    bool disable = false;
    bool enableItem = false;
    bool enableMenu = false;
    bool remove = false;
    bool edit = false;
    bool advanced = false;
    bool stopRecover = false;
    bool replace = false;
};

// Busy selected rows count for Delete only; the failover commands need exactly one row.
CmsFailoverCommandStates ComputeFailoverCommandStates(const QList<CmsFailoverRow>& selected);
// The busy bit the failover list sets: Enable 1, Disable 2, Delete 4, any other 32.
int GetFailoverActionFlag(const QString& method);

// The failover servers of the CMS group and, under each, the recording servers it
// protects. One "SlavehbList" "Load" (slave mode 1) gives the whole list; counts by
// status or model, the list of one category and its sort order are computed here. Polls
// 10 s after each load (5 s after a rebuild while a command runs), and keeps polling
// after a failed load. Same ids refill the rows in place. GUI thread only.
class CMSFailoverServerWidget : public QWidget, public UlvoCategoryDelegate
{
    Q_OBJECT
public:
    explicit CMSFailoverServerWidget(QWidget* parent);
    ~CMSFailoverServerWidget() override;

    void ReloadFailoverServers();
    void Retranslate();
    void SelectServerById(const QString& keyword, const QString& strHbId);

    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    bool IsLocalData() override { return true; }
    void LoadLocalData(const Json::Value& params) override;
    void OnEntrySelected(const Json::Value& filter) override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    void LoadCallback(bool blSuccess, const Json::Value& data);
    void CmsWebApiCallback(bool blSuccess, const Json::Value& reply);
    void ReplaceCallback(bool blSuccess, const Json::Value& reply);
    void RestoreCallback(bool blSuccess, const Json::Value& reply);

    void SendSlavehbListAction(const QString& method);
    void MarkSelectedBusy(const QString& method);
    void StopRecovering();
    void ReplaceServer(int target);
    void ManualRestore(int hbId);

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    UlvoCategory* GetCategory() const { return m_pCategory; }
    const Json::Value& GetFailoverData() const { return m_failoverData; }
    QString GetCategoryKey() const { return m_strCategoryKey; }
    QTimer* GetReloadTimer() { return &m_reloadTimer; }
    int GetRebuildCount() const { return m_nRebuilds; }
    bool IsHintShown() const;
    const CmsFailoverCommandStates& GetCommandStates() const { return m_states; }

signals:
    void SigMaskAll(bool blShowLoading);
    void SigUnmaskAll();
    void SigLocalDataCategoryReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);
    void SigLocalDataRecordReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);
    void SigWebapiBack();
    void SigTextLinkClicked(QString strHbId, int Role);
    void SigUpdateSelectedStatus(QList<int> IdList);

public slots:
    void SlotBeforeLoad(const UlvoWebApiStore*) {}
    void SlotLoadCallback(RecordPtrList Records, bool blSuccess);
    void SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotSelected();
    void SlotRefresh();
    void SlotReloadData();
    void SlotDelete();
    void SlotEdit();
    void SlotAddServer();
    void SlotAddBatch();
    void SlotEnable();
    void SlotDisable();
    void SlotStopRecover();
    void SlotReplaceServ();
    void SlotShowStatusCateg();
    void SlotShowModelCateg();
    void SlotSetSortAddOrder();
    void SlotSetSortNamne();
    void SlotSetSortIP();
    void SlotSetSortVersion();
    void SlotSetSortAsc();
    void SlotSetSortDsc();
    void SlotToggleExpList(QModelIndex Index);
    void SlotUpdateServerTable(QModelIndex Index, LIST_DELEGATE_TRACKED_BUTTONS Btn);
    void SlotRecServDataChanged(const Json::Value& jsonRecServData);
    void SlotUpdateHyperLinkTextData(QModelIndex Index, QVariantMap MapData, int Role);
    void SlotStopFailoverByLink(QString strHbId, int Role);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildToolBar();
    void SetItemData(QStandardItem* item, const Json::Value& record, int position, bool isNew);
    QVariantList ProtectedServers(int failoverId) const;
    QModelIndexList SelectedRows() const;
    void SetRecordFlags(int id, int flags);
    void ConfirmListAction(const char* titleKey, const QString& method, bool alwaysAsk);
    void OpenConfirm(const QString& title, const QString& text, const QString& checkText,
                     const std::function<void()>& onConfirm);
    void SetSortRole(int role);
    void SetSortOrder(int order);
    void ChangeCategory(const QString& key);
    int PageBarWidth() const;

    Json::Value m_failoverData;
    RecordPtrList m_failoverRecords; // of m_failoverData, in its order
    bool m_refusalShown = false;
    Json::Value m_recServerData;
    bool m_blLoaded = false;
    bool m_blRecDataChanged = false;
    QStackedLayout* m_pStack = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    QSharedPointer<UlvoWebApiStore> m_store;
    UlvoMultiSelectListView* m_pListView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    CMSServerDelegate* m_pDelegate = nullptr;
    QPushButton* m_pDisableItem = nullptr;
    QPushButton* m_pEnableItem = nullptr;
    QPushButton* m_pReplaceItem = nullptr;
    QPushButton* m_pStopRecoverItem = nullptr;
    UlvoButton* m_pDeleteBtn = nullptr;
    UlvoButton* m_pEditBtn = nullptr;
    UlvoMenuButton* m_pAddMenu = nullptr;
    QPushButton* m_pAddServerItem = nullptr;
    QPushButton* m_pAddBatchItem = nullptr;
    QPointer<CMSAddBatchWin> m_pBatchWin;
    UlvoButtonBar* m_pToolBar = nullptr;
    UlvoMenuButton* m_pEnableMenu = nullptr;
    UlvoMenuButton* m_pAdvancedMenu = nullptr;
    CmsListOptions m_options;
    QString m_strCategoryKey = QStringLiteral("failover");
    int m_nSortRole;
    int m_nSortOrder = 0;
    QTimer m_reloadTimer;
    QHash<int, QStandardItem*> m_rowsById;
    CmsFailoverCommandStates m_states;
    int m_nLoadReqId = 0;
    int m_nRebuilds = 0;
};
