#pragma once
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Grid/UlvoListDelegate.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/CMS/List/CMSListShared.h"
#include "main/app/CMS/List/CMSReplyRecords.h"
#include "main/app/CMS/Wizard/CMSAddBatchWin.h"

#include <QHash>
#include <QList>
#include <QModelIndexList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class CMSServerDelegate;
class QPushButton;
class QStackedLayout;
class QStandardItem;
class QStandardItemModel;
class UlvoButton;
class UlvoButtonBar;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoMultiSelectListView;
class UlvoWebApiStore;

// What the recording-server list and the failover-server list of the CMS app share: the one
// "SlavehbList" "Load" of their slave mode (0 recording, 1 failover servers) that gives the
// whole list, the category panel over it (status or model; the counts, the list of one
// entry and its sort order are computed on the client), the rows with their related
// servers, the sort and category choices, the tool bar's Add, Delete, Edit and Enable, and
// the requests of the server editors. Reloads on a timer the list sets after each load and
// keeps the timer after a failed one. GUI thread only.
class CMSServerListBase : public QWidget, public UlvoCategoryDelegate
{
    Q_OBJECT
public:
    ~CMSServerListBase() override;

    // Category panel delegate: the list counts its own records.
    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override;
    Json::Value GetDefaultFilter() override;
    bool IsLocalData() override { return true; }

    // The reply of the list's "Load".
    virtual void LoadCallback(bool blSuccess, const Json::Value& data) = 0;
    void ChangeCategory(const QString& key);

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    UlvoCategory* GetCategory() const { return m_pCategory; }
    QString GetCategoryKey() const { return m_strCategoryKey; }
    QTimer* GetReloadTimer() { return &m_reloadTimer; }
    int GetRebuildCount() const { return m_nRebuilds; }
    bool IsHintShown() const;

signals:
    void SigMaskAll(bool blShowLoading);
    void SigUnmaskAll();
    void SigLocalDataCategoryReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);
    void SigLocalDataRecordReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);
    // A command's reply came: the confirmation it left open closes.
    void SigWebapiBack();
    void SigTextLinkClicked(QString strHbId, int Role);

public slots:
    void SlotLoadCallback(RecordPtrList Records, bool blSuccess);
    virtual void SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records) = 0;
    virtual void SlotSelected() = 0;
    void SlotRefresh();
    void SlotReloadData();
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
    void SlotUpdateHyperLinkTextData(QModelIndex Index, QVariantMap MapData, int Role);
    void SlotAddServer();
    void SlotAddBatch();
    void SlotEdit();
    virtual void SlotDelete() = 0;
    virtual void SlotEnable() = 0;
    virtual void SlotDisable() = 0;
    virtual void SlotStopFailoverByLink(QString strHbId, int Role) = 0;

protected:
    // statusKey names the list's status category ("recServ", "failover").
    CMSServerListBase(QWidget* parent, int slaveMode, const QString& statusKey);

    void resizeEvent(QResizeEvent* event) override;

    // Sends the list's "Load", dropping one still under way.
    void LoadList();
    // A failed load: logged, a refusal of a list too long to show said once, the polling
    // kept. False for a reply to read.
    bool IsFailedLoad(bool blSuccess, const Json::Value& data);
    // Whether a read reply equals the list the rows show (a poll that changed nothing).
    bool IsShownReply(const Json::Value& data) const;
    // Takes a changed reply as the list data and its records, built by the reply reader
    // on the network thread when it could, else here.
    void AcceptReply(const Json::Value& data);
    // The common end of a command's reply: a refusal is told and the list reloaded.
    void CommandDone(bool blSuccess, const Json::Value& reply, const char* failure);

    // The tool bar in two steps around the list's own menus: first Add (its server and batch
    // entries), Delete, Edit and Enable (Enable and Disable), their menus opened on
    // menuHost; then the bar is laid out with the extra menus after Enable, and the
    // category and sort options at the right, their menu on optionsHost.
    void StartToolBar(QWidget* menuHost);
    void EndToolBar(const QList<QWidget*>& menus, QWidget* optionsHost);
    void RetranslateToolBar();
    // The category panel and the list view on a widget that holds them and the hint in a
    // stack; the row painter draws recording servers (with their failover links) or
    // failover servers.
    QWidget* BuildListView(const QString& objectName, bool recordingServers);
    // A context menu entry that presses the tool bar's twin button.
    void AddMenuEntry(const char* key, QPushButton* twin);
    // The stack's category panel and hint under the tool bar, the panel shown first.
    void LayOut(QWidget* stackHost);

    // Fills the rows from the store's records and sorts them as the reply's "sortInfo"
    // says. True after a rebuild; busy tells whether a record carries busy bits.
    bool RefillRows(const UlvoWebApiStore* pStore, const RecordPtrList& Records,
                    const std::function<void(QStandardItem*, const Json::Value&, int, bool)>& fill, bool& busy);
    void SetSortRole(int role);
    void SetSortOrder(int order);
    void TickSortEntries();
    void SetRecordFlags(int id, int flags);
    QModelIndexList SelectedRows() const;
    void OpenConfirm(const QString& title, const QString& text, const QString& checkText,
                     const std::function<void()>& onConfirm);
    int PageBarWidth() const;

    const int m_nSlaveMode;
    const QString m_strStatusKey;
    // The list the rows show: the reply while it is unmarked, else the marked copy.
    const Json::Value& ListData() const { return m_shownReply ? *m_shownReply : m_markedList; }
    RecordPtrList m_listRecords; // of ListData(), in its order
    // The reply the list shows while it is unmarked, the only copy the list keeps of it; the
    // next poll's reader compares with it. Null after a mark, so that poll reads its reply again.
    CmsShownReplyPtr m_shownReply;
    // The list with its busy marks, copied from the reply at the first mark; empty while the
    // reply is unmarked.
    Json::Value m_markedList;
    bool m_refusalShown = false;
    QSharedPointer<UlvoWebApiStore> m_store;
    QString m_strCategoryKey;
    int m_nSortRole;
    int m_nSortOrder = 0;
    QTimer m_reloadTimer;
    QHash<int, QStandardItem*> m_rowsById;
    int m_nLoadReqId = 0;
    int m_nRebuilds = 0;

    QStackedLayout* m_pStack = nullptr;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoMultiSelectListView* m_pListView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    CMSServerDelegate* m_pDelegate = nullptr;

    UlvoButtonBar* m_pToolBar = nullptr;
    UlvoMenuButton* m_pAddMenu = nullptr;
    QPushButton* m_pAddServerItem = nullptr;
    QPushButton* m_pAddBatchItem = nullptr;
    QPointer<CMSAddBatchWin> m_pBatchWin;
    UlvoButton* m_pDeleteBtn = nullptr;
    UlvoButton* m_pEditBtn = nullptr;
    UlvoMenuButton* m_pEnableMenu = nullptr;
    QPushButton* m_pEnableItem = nullptr;
    QPushButton* m_pDisableItem = nullptr;
    UlvoMenuButton* m_pAdvancedMenu = nullptr;
    CmsListOptions m_options;

private:
    // The list call's reply: the records its reader built, then the list's LoadCallback.
    void ListReplyCallback(bool blSuccess, const Json::Value& data, DestructiblePtr custom);

    CmsRecordPlanPtr m_recordPlan;
    // The reader's work for the reply being handled, while LoadCallback runs.
    QSharedPointer<CmsReplyRecords> m_arrivedRecords;
};
