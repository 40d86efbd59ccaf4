/*
 * Shows archive tasks as rows together with a category panel, and carries the user's actions on
 * them to the server. The UlvoLocalListPage overrides give the panel its schema, filters and data,
 * while the public slots take button actions and store changes. A task is known by its integer id:
 * the row index, the open editors and the places recorded for the panel are keyed by it. Row
 * pointers sit in a plain hash that must be kept in step with the model, whereas windows that can
 * go away by themselves are held in QPointers.
 */
#pragma once
#include "gui/Category/ListPage/UlvoLocalListPage.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoRadioMsgWidget.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QWidget>

class ArchBatchEditHelper;
class ArchivingAppIcon;
class ArchivingEditor;
class ArchivingListDelegate;
class QLabel;
class QSignalMapper;
class QSortFilterProxyModel;
class QStackedLayout;
class QStandardItem;
class QStandardItemModel;
class QTimer;
class UlvoButton;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoCoalescedRun;
class UlvoFilterTextBar;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoMsgWidget;
class UlvoMultiSelectListView;
class UlvoTickButton;
class UlvoWebApiStore;

// The archive task list of the Archiving app: the tasks of the client's task store by
// status or by task type, one row per task, with enable, disable and delete sent straight
// to the server. It keeps no task data of its own: rows follow the store's signals, and
// the server's push changes the store. GUI thread only.
class ArchivingListWidget : public QWidget, public UlvoLocalListPage
{
    Q_OBJECT
public:
    explicit ArchivingListWidget(QWidget* parent);
    ~ArchivingListWidget() override;

    // UlvoCategoryDelegate: the panel counts and lists from the task store.
    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& entry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    void LoadLocalData(const Json::Value& params) override;
    void OnEntrySelected(const Json::Value& filter) override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    // Fills a row from a task and files it in the item index under the task id.
    void FillTaskItem(QStandardItem* item, const Json::Value& task);
    // The text depends on the current half hour as well as on the task, so it can become outdated
    // while the task stays the same and needs renewing on its own.
    void UpdateSpeedLimitText(QStandardItem* item);

    // The category, model, list view, filter box, hint and category page behind these getters are
    // not members of this class; they are inherited from UlvoLocalListPage.
    UlvoCategory* GetCategory() const { return m_pCategory; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    // Proxy indexes and indexes of GetModel() are not interchangeable: sorting or filtering gives
    // the same task a different row in each, so map an index before using it with the other model.
    QSortFilterProxyModel* GetProxy() const { return m_pProxy; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    ArchivingListDelegate* GetDelegate() const { return m_pDelegate; }
    UlvoButton* GetAddButton() const { return m_pAdd; }
    UlvoButton* GetDeleteButton() const { return m_pDelete; }
    UlvoMenuButton* GetEditMenu() const { return m_pEditMenu; }
    UlvoMenuButton* GetActionMenu() const { return m_pActionMenu; }
    QPushButton* GetEditItem() const { return m_pEditItem; }
    QPushButton* GetBatchEditItem() const { return m_pBatchEditItem; }
    QPushButton* GetEnableItem() const { return m_pEnableItem; }
    QPushButton* GetDisableItem() const { return m_pDisableItem; }
    UlvoTickButton* GetStatusItem() const { return m_pStatusItem; }
    UlvoTickButton* GetTypeItem() const { return m_pTypeItem; }
    UlvoFilterTextBar* GetFilterBox() const { return m_pFilter; }
    UlvoHintPanel* GetNoTaskHint() const { return m_pHint; }
    UlvoCategoryPage* GetCategoryPage() const { return m_pCategoryPage; }
    UlvoRadioMsgWidget* GetDeleteConfirmation() const { return m_pDeleteConfirm; }
    const QList<ArchivingAppIcon*>& GetAppIcons() const { return m_appIcons; }
    QWidget* GetIconContainer() const { return m_pIconContainer; }
    QLabel* GetIconHint() const { return m_pIconHint; }
    ArchBatchEditHelper* GetBatchHelper() const { return m_pBatchHelper; }
    UlvoMsgWidget* GetProgressBox() const { return m_pProgressBox; }
    // Defined outside the header because ArchivingEditor is only forward declared here, and a
    // QPointer needs the full type to hand out a plain pointer.
    ArchivingEditor* GetOpenEditor(int taskId) const;
    QTimer* GetSpeedLimitTimer() const { return m_pSpeedLimitTimer; }
    // Category refreshes the store's task changes have made so far.
    int GetTaskRefreshes() const;
    QString GetCategoryKey() const { return m_strCategoryKey; }
    bool IsNoTaskHintShown() const;
    // Returns nullptr for an id that has no row, so callers must check the result.
    QStandardItem* GetItem(int taskId) const { return m_itemIndex.value(taskId); }
    // The task ids of the selection, in the selection model's order.
    QList<int> SelectedTaskIds() const;

signals:
    void SigMaskAll();
    void SigUnmaskAll();
    void SigLocalDataCategoryReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);
    void SigLocalDataRecordReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);

public slots:
    void SlotAdd();
    void SlotEdit();
    void SlotBatchEdit();
    void SlotBatchProcessStart(int BatchProcessId);
    void SlotCloseProgress();
    void SlotLaunchRecApp();
    void SlotLaunchTimelineApp();
    void SlotLaunchBandwidthApp();
    void SlotBeforeLoad(const UlvoWebApiStore* pStore);
    void SlotLoadCallback(const RecordPtrList& Records, bool blSuccess);
    void SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotSelected();
    void SlotPreDel();
    void SlotDel();
    void SlotCloseConfDelWin();
    // A caller that passes only the method name gets KeepRec 0.
    void SlotSendWebApi(const QString& strMethod, int KeepRec = 0);
    void SlotShowStatusCateg();
    void SlotShowTypeCateg();
    void SlotUpdateFilter(const QString& strFilterText);
    void SlotToggleExpList(QModelIndex Index);
    void SlotUpdateTask(int TaskId, const Json::Value& task);
    void SlotRemoveTask(int TaskId);
    void SlotUpdateSpeedLimit();

private:
    void BuildButtonBar();
    void BuildListView();
    void BuildAppIcons();
    void SetTexts();
    void SwitchView(const QString& key);
    bool IsStatusView() const;
    void RefreshCategory();
    void RunCategoryRefresh();
    void ShowPanelOrHint();
    QModelIndexList SelectedSourceIndexes() const;
    void AppendTaskRow(const Json::Value& task);
    // The time is a parameter so that many rows can be filled against one clock reading and agree
    // on the half hour they show.
    void FillTaskItemAt(QStandardItem* item, const Json::Value& task, const QDateTime& now);

    // The plain widget pointers start as nullptr, and the getters return them unchecked, so a
    // getter yields nullptr until its widget has been created.
    UlvoButton* m_pAdd = nullptr;
    UlvoButton* m_pDelete = nullptr;
    UlvoMenuButton* m_pEditMenu = nullptr;
    QPushButton* m_pEditItem = nullptr;
    QPushButton* m_pBatchEditItem = nullptr;
    UlvoMenuButton* m_pActionMenu = nullptr;
    QPushButton* m_pEnableItem = nullptr;
    QPushButton* m_pDisableItem = nullptr;
    QSignalMapper* m_pMethodMapper = nullptr;
    UlvoMenuButton* m_pViewMenu = nullptr;
    UlvoTickButton* m_pStatusItem = nullptr;
    UlvoTickButton* m_pTypeItem = nullptr;
    QStackedLayout* m_pStack = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
    ArchivingListDelegate* m_pDelegate = nullptr;
    QWidget* m_pListColumn = nullptr;
    QWidget* m_pIconContainer = nullptr;
    QLabel* m_pIconHint = nullptr;
    QList<ArchivingAppIcon*> m_appIcons;
    // Task id to row item. The items are not owned here: removing a row from the model deletes its
    // item, so its entry must go at the same time or GetItem() returns a dangling pointer.
    QHash<int, QStandardItem*> m_itemIndex;
    // Becomes null by itself once the dialog is deleted. The inline getter compiles because the
    // header includes the dialog's full type.
    QPointer<UlvoRadioMsgWidget> m_pDeleteConfirm;
    // Editors by task id. When an editor is deleted its pointer turns null but its key stays, so
    // the presence of a key does not prove that an editor is open.
    QHash<int, QPointer<ArchivingEditor>> m_openEditors;
    ArchBatchEditHelper* m_pBatchHelper = nullptr;
    QPointer<UlvoMsgWidget> m_pProgressBox;
    QTimer* m_pSpeedLimitTimer = nullptr;
    UlvoCoalescedRun* m_taskRefresh = nullptr;
    // Where each task stood among the panel's entries, and the counts, at the panel's last
    // load: a refresh that would find them the same loads nothing.
    struct EntryPlaces
    {
        // Part of the comparison because entry numbers mean different things in the two views:
        // entry 1 holds disabled tasks by status but one-time tasks by type.
        bool statusView = true;
        // Task id to entry. Two hashes compare equal whatever order the tasks were inserted in, so
        // a mere reordering is no difference.
        QHash<int, int> places;
        QMap<QString, int> counts;
        bool operator==(const EntryPlaces& other) const
        {
            return statusView == other.statusView && places == other.places && counts == other.counts;
        }
    };
    EntryPlaces TaskEntryPlaces() const;
    EntryPlaces m_loadedPlaces;
    // A default EntryPlaces is a valid value in itself, so this flag is what tells a recorded load
    // from none at all.
    bool m_blPlacesKnown = false;
    // Starts at a pair that no day and half hour counted from 0 can equal, so the first comparison
    // with a real slot finds a difference.
    QPair<int, int> m_lastSpeedLimitSlot{-1, -1};
    // Qt runs a slot once per connection, so connecting the store's signals a second time would
    // handle each change twice.
    bool m_blStoreSignalsConnected = false;
};
