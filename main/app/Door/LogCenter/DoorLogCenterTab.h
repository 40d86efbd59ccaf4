#pragma once
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/app/Door/DoorAppTabWidget.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>

class DoorLogFilter;
class DoorLogListSpec;
class QAbstractButton;
class QStandardItemModel;
class UlvoButtonBar;
class UlvoCategory;
class UlvoConditionBar;
class UlvoFilterButton;
class UlvoLoadingMask;
class UlvoMenuButton;
class UlvoMsgWidget;
class UlvoMultiSelectListView;
class UlvoTickButton;
class UlvoWebApiStore;

// What an acknowledge, clear or download covers.
enum DoorLogItemSet { ITEMSET_CATEGORY = 0, ITEMSET_FILTERED_CATEGORY, ITEMSET_ALL, ITEMSET_FILTERED };

// The log center tab of the door app: the door log by day, by status or by controller with
// counts per entry, 50 entries a page, narrowed by the log filter; alarms acknowledged, logs
// cleared and downloaded per item set; polled every 10 s, reloading quietly (keeping the
// selection) only when a poll shows a change that concerns the entry. GUI thread.
class DoorLogCenterTab : public DoorAppTabWidget, public UlvoCategoryDelegate, public UlvoAutoUpdateDelegate
{
    Q_OBJECT
public:
    enum { PENDING_COUNT = 1, PENDING_LIST = 2, PENDING_NAMES = 4 };
    enum VIEW_MODE { VIEW_DATE = 0, VIEW_STATUS, VIEW_CONTROLLER };
    // Advanced privileges: acknowledge alarms, download, clear.
    enum { kAckPriv = 41, kDownloadPriv = 42, kClearPriv = 43 };
    static const int kPageSize = 50;

    explicit DoorLogCenterTab(QWidget* parent);

    void Refresh() override;

    // UlvoCategoryDelegate
    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;
    // UlvoAutoUpdateDelegate
    void UpdateRecord(const Json::Value& reply) override;
    Json::Value GetUpdateSchema() override;
    QMap<int, int> GetRecordTimestamps() override { return m_timestamps; }
    bool IsRecordInCategory(const Json::Value& record, const Json::Value& entry) const;
    void SetRecordTimestamp(int key, int time);
    void SilentRefresh();

    // The params of an action over an item set: the filter's conditions and, for the
    // category sets, the entry's restriction; never a page offset, since an action covers
    // the whole set.
    Json::Value MakeItemSetParam(int ItemSet);
    // The download queue's task of an item set: the log as "AccessControlLog.html".
    DownloadTaskInfo MakeDownloadTask(int ItemSet);
    // The clear question of an item set with its count filled in.
    QString ClearQuestion(int ItemSet) const;

    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetPage() const { return m_pPage; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    DoorLogFilter* GetFilter() const { return m_pFilter; }
    UlvoConditionBar* GetConditionBar() const { return m_pConditionBar; }
    QSharedPointer<DoorLogListSpec> GetListSpec() const { return m_spec; }
    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_store; }
    int GetPendingFlags() const { return m_nPending; }
    int GetViewMode() const { return m_nViewMode; }
    const QMap<int, int>& GetIdRows() const { return m_idRows; }
    // The menu items of the Acknowledge (0), Clear (1) and Download (2) menus in item-set order.
    QList<QAbstractButton*> GetMenuItems(int menu) const { return m_menuItems.value(menu); }
    UlvoMenuButton* GetMenuButton(int menu) const { return m_menus.value(menu); }
    UlvoTickButton* GetViewButton(int mode) const { return m_viewButtons.value(mode); }
    UlvoMsgWidget* GetLastMessage() const { return m_pLastMessage.data(); }
    int GetServerId() const;

signals:
    void SigFiltering(bool blFiltering);
    void SigCategoryChange(int Count, bool blLogLevelEvent);

public slots:
    void SlotAck(int ItemSet);
    void SlotClear(int ItemSet);
    void SlotDownload(int ItemSet);
    void SlotRefresh();
    void SlotChangeFilter();
    void SlotClearCondition();
    void SlotUpdateButtonStatus();
    void SlotHideListViewDate();
    void SlotPlaySelected();
    void SlotPlay(const QModelIndex& Index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitUi();
    void CreateButtonBar();
    UlvoMenuButton* CreateMenuButton(int menu, int textId, const QList<QPair<int, int>>& items, const char* slot);
    void CreateFilter();
    void CreateContent();
    void CreateStore();
    void CreateListDelegate();
    void ConnectSignals();
    void OnCategoryLoaded();
    void OnControllerEnum(bool ok, const Json::Value& data);
    void OnStoreLoaded(const UlvoWebApiStore* store, const RecordPtrList& records);
    void OnPageButtonClicked(PAGEBAR_BUTTON Button);
    void OnActionDone(bool ok, const Json::Value& data);
    void SendLogAction(const QString& method, const Json::Value& params);
    void LoadList();
    void ClearPending(int bit);
    void FinishLoad();
    void RefreshPageCount();
    void RefreshConditionBar();
    void ScrollToTop();
    void ShowMessage(const QString& text, int iconKind, int buttonSet);

    int m_nPending = 0;
    QMap<int, QString> m_categoryKeys;
    QMap<int, int> m_idRows;
    int m_nViewMode = VIEW_DATE;
    Json::Value m_lastEntry;
    UlvoButtonBar* m_pBar = nullptr;
    QList<UlvoMenuButton*> m_menus;
    QMap<int, QList<QAbstractButton*>> m_menuItems;
    UlvoMenuButton* m_pViewMenu = nullptr;
    QList<UlvoTickButton*> m_viewButtons;
    UlvoConditionBar* m_pConditionBar = nullptr;
    UlvoFilterButton* m_pSearchButton = nullptr;
    DoorLogFilter* m_pFilter = nullptr;
    UlvoLoadingMask* m_pListMask = nullptr;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    UlvoMultiSelectListView* m_pListView = nullptr;
    QSharedPointer<DoorLogListSpec> m_spec;
    QStandardItemModel* m_pModel = nullptr;
    QSharedPointer<UlvoWebApiStore> m_store;
    QMap<int, int> m_timestamps;
    QPointer<UlvoMsgWidget> m_pLastMessage;
    bool m_blListFailed = false;
};
