#pragma once
#include "gui/Category/UlvoCategoryDelegate.h"
#include "lib/Json/JsonValue.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/Door/DoorAppTabWidget.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QStandardItemModel;
class UlvoBaseButton;
class UlvoButtonBar;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoConditionBar;
class UlvoFilterButton;
class UlvoMenuButton;
class UlvoMsgWidget;
class UlvoMultiSelectListView;
class UlvoShadowButton;
class UlvoTickButton;
class UlvoWebApiStore;
class DoorCardholderEditor;
class DoorCardholderWizard;
class DoorCardholderFilter;
class CardholderBatchEditWizard;
class DoorCardholderImportDialog;

// The cardholder tab of the door app: the cardholders of the app's server, 50 a page, in
// status categories, sorted by a chosen field and narrowed by the filter pop-up; with add,
// edit, delete, block and unblock, and the fetch from the controllers. Long server work
// (the fetch, an import, a batch edit) runs as a server process that the tab follows with
// a progress box of its own per process until it reports 100 or more, then refreshes.
// GUI thread.
class DoorCardholderListTab : public DoorAppTabWidget, public UlvoCategoryDelegate
{
    Q_OBJECT
public:
    // Advanced privileges: edit cardholders, add and delete, import, block.
    enum { kEditPriv = 37, kAddDeletePriv = 38, kImportPriv = 39, kBlockPriv = 40 };
    enum { PENDING_COUNT = 1, PENDING_LIST = 2 };
    static const int kPageSize = 50;
    // Sort values of the sort menu (the program's sort-key numbers).
    enum { SORT_FIRST_NAME = 1476, SORT_LAST_NAME = 1477, SORT_LAST_ACCESS = 1478, SORT_CREATION = 1466 };
    enum { POLL_MS = 1000, FINISH_MS = 500 };
    // Runs fn after ms on the tab's behalf; tests put their own clock here.
    using Scheduler = std::function<void(int ms, std::function<void()> fn)>;

    explicit DoorCardholderListTab(QWidget* parent);

    void Refresh() override;

    // UlvoCategoryDelegate
    UlvoWebApiStoreCallback* CreateStoreCallback() override { return nullptr; }
    Json::Value MakeFilterParam(const Json::Value& entry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    // "first_name,asc" and so on, from the checked sort entries.
    QString GetSortInfo() const;
    // The ids of the selected rows whose blocked flag equals blocked, in selection order.
    Json::Value CollectSelectedIds(bool blocked) const;
    // [{"id": 3}, ...] of the selected rows, in selection order.
    Json::Value CollectSelectedRecords() const;
    void DeleteCardholders(const Json::Value& records);
    void BlockCardholders(const Json::Value& ids);

    // Following server processes.
    void StartProgress(qint64 pid, const QString& text);
    void PollProgress(qint64 pid);
    void FinishProgress(qint64 pid);
    void SyncAllCardholders();
    void SetScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }
    UlvoMsgWidget* GetProgressBox(qint64 pid) const;
    QList<qint64> GetRunningProcesses() const { return m_progressBoxes.keys(); }

    int GetServerId() const;
    int GetPendingFlags() const { return m_nPending; }
    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetPage() const { return m_pPage; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_store; }
    DoorCardholderFilter* GetFilter() const { return m_pFilter; }
    UlvoConditionBar* GetConditionBar() const { return m_pConditionBar; }
    UlvoShadowButton* GetAddButton() const { return m_pAdd; }
    UlvoShadowButton* GetDeleteButton() const { return m_pDelete; }
    UlvoMenuButton* GetEditMenu() const { return m_pEditMenu; }
    UlvoBaseButton* GetEditItem() const { return m_pEditItem; }
    UlvoMenuButton* GetBlockMenu() const { return m_pBlockMenu; }
    UlvoBaseButton* GetBlockItem() const { return m_pBlockItem; }
    UlvoBaseButton* GetUnblockItem() const { return m_pUnblockItem; }
    UlvoMenuButton* GetImportMenu() const { return m_pImportMenu; }
    UlvoBaseButton* GetFromCtrlersItem() const { return m_pFromCtrlersItem; }
    UlvoTickButton* GetSortTick(int sortValue) const;
    UlvoTickButton* GetOrderTick(int order) const;
    UlvoMsgWidget* GetLastMessage() const;
    // The editor SlotEdit opened last, while it is open.
    DoorCardholderEditor* GetEditor() const;
    // The add wizard SlotAdd opened last, while it is open.
    DoorCardholderWizard* GetWizard() const;
    UlvoBaseButton* GetEditBatchItem() const { return m_pEditBatchItem; }
    // The batch edit wizard SlotBatchEdit opened last, while it is open.
    CardholderBatchEditWizard* GetBatchWizard() const;
    UlvoBaseButton* GetFromFileItem() const { return m_pFromFileItem; }
    // The import dialog SlotOpenImportDialog opened last, while it is open.
    DoorCardholderImportDialog* GetImportDialog() const;

signals:
    void SigUpdateProgress(int);

public slots:
    void SlotRefresh();
    void SlotUpdateButtonStatus();
    void SlotAdd();
    void SlotDelete();
    void SlotEdit();
    void SlotBlock();
    void SlotUnblock();
    void SlotRetrieveFromCtrl();
    void SlotSortButtonClicked(QAbstractButton* button, bool checked);
    void SlotPartialRefresh();
    void SlotFilterChanged();
    void SlotResultClose();
    void SlotBatchEdit();
    void SlotOpenImportDialog();

private:
    void BuildButtons();
    void BuildSortMenu();
    void BuildList();
    void CreateListDelegate();
    void OnCountsLoaded();
    void OnListLoaded(const UlvoWebApiStore* store, const RecordPtrList& records);
    void UpdateTotalCount();
    void ReloadPage();
    void ReloadFromPageStart();
    void ShowMessage(const QString& text, int iconKind, int buttonSet);
    int SelectedEntryCount(int fallback) const;
    void OnEnumCtrlers(bool ok, const Json::Value& data);
    void OnSync(bool ok, const Json::Value& data);
    void OnProgress(bool ok, const Json::Value& data, const Json::Value& request);
    void OnProgressDone(bool ok);
    void OnOperationDone(bool ok, const Json::Value& data);
    void CloseProgressBox(qint64 pid);
    void Schedule(int ms, std::function<void()> fn);

    Json::Value m_lastEntry;
    UlvoButtonBar* m_pBar = nullptr;
    UlvoShadowButton* m_pAdd = nullptr;
    UlvoShadowButton* m_pDelete = nullptr;
    UlvoMenuButton* m_pEditMenu = nullptr;
    UlvoBaseButton* m_pEditItem = nullptr;
    UlvoMenuButton* m_pBlockMenu = nullptr;
    UlvoBaseButton* m_pBlockItem = nullptr;
    UlvoBaseButton* m_pUnblockItem = nullptr;
    UlvoMenuButton* m_pImportMenu = nullptr;
    UlvoBaseButton* m_pFromCtrlersItem = nullptr;
    UlvoMenuButton* m_pSortMenu = nullptr;
    QMap<int, UlvoTickButton*> m_sortTicks;
    QMap<int, UlvoTickButton*> m_orderTicks;
    UlvoFilterButton* m_pFilterButton = nullptr;
    DoorCardholderFilter* m_pFilter = nullptr;
    QButtonGroup* m_pCategoryGroup = nullptr;
    QButtonGroup* m_pSortFieldGroup = nullptr;
    QButtonGroup* m_pSortOrderGroup = nullptr;
    UlvoConditionBar* m_pConditionBar = nullptr;
    int m_nFilterChanged = 0;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    UlvoMultiSelectListView* m_pListView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QSharedPointer<UlvoWebApiStore> m_store;
    QMap<qint64, QPointer<UlvoMsgWidget>> m_progressBoxes;
    QMap<QAbstractButton*, int> m_sortMap;
    int m_nPending = 0;
    QPointer<UlvoMsgWidget> m_pLastMessage;
    QPointer<DoorCardholderEditor> m_pEditor;
    QPointer<DoorCardholderWizard> m_pWizard;
    Scheduler m_scheduler;
    UlvoBaseButton* m_pEditBatchItem = nullptr;
    QPointer<CardholderBatchEditWizard> m_pBatchWizard;
    UlvoBaseButton* m_pFromFileItem = nullptr;
    QPointer<DoorCardholderImportDialog> m_pImportDialog;
};
