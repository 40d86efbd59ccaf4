#pragma once
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QWidget>

class QAbstractItemView;
class QButtonGroup;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class SnapshotCreateDesktopShortcutDelegate;
class SnapshotFilter;
class SnapshotLaunchDesktopShortcutDelegate;
class SnapshotListDelegate;
class SnapshotThumbnailDelegate;
class UlvoBaseButton;
class UlvoCategory;
class UlvoConditionBar;
class UlvoFilterButton;
class UlvoListView;
class UlvoLoadingMask;
class UlvoMenuButton;
class UlvoRightMenuButton;
class UlvoThumbnailView;
class UlvoTickButton;
class UlvoWebApiStore;

// The context of a snapshot list command: which command it was.
class SnapshotCmd : public Destructible
{
public:
    explicit SnapshotCmd(int cmd) : Cmd(cmd) {}
    int Cmd;
};

// Fills a row from a List record: the thumbnail again only when the edit count changed,
// the fixed facts once, the lock state, edit count and size always.
void FillSnapshotItem(QStandardItem* item, const Json::Value& record, bool timeOnly, int namingRule);

// The list page of the Snapshot app: the snapshots of the window's server by date, paged by
// 50, as a list or thumbnails, with a filter, commands on the selection, the date entry or
// everything filtered, downloads, the editor and desktop shortcuts. Push updates change rows
// in place or reload silently. GUI thread.
class SnapshotListWidget : public QWidget, public UlvoCategoryDelegate, public UlvoAutoUpdateDelegate
{
    Q_OBJECT
public:
    enum { LOADING_CATEGORY = 1, LOADING_LIST = 2 };

    explicit SnapshotListWidget(QWidget* parent);
    ~SnapshotListWidget() override;

    // UlvoCategoryDelegate
    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    // UlvoAutoUpdateDelegate
    void UpdateRecord(const Json::Value& reply) override;
    Json::Value GetUpdateSchema() override;
    QMap<int, int> GetRecordTimestamps() override { return m_lastUpdateTimes; }

    Json::Value BuildListParams(const Json::Value& entry, bool noDateRange);
    void SendCmd(int cmd, const Json::Value& params);
    void SendCmdBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void SilentRefresh();
    void RetranslateUi();
    bool HasSelection() const;
    int GetServerId() const;

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoListView* GetListView() const { return m_pListView; }
    UlvoThumbnailView* GetThumbnailView() const { return m_pThumbnailView; }
    QAbstractItemView* GetCurrentView() const;
    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetPage() const { return m_pPage; }
    SnapshotFilter* GetFilter() const { return m_pFilter; }
    UlvoConditionBar* GetConditionBar() const { return m_pConditionBar; }
    QPushButton* GetEditButton() const { return m_pEdit; }
    QPushButton* GetDownloadButton() const { return m_pDownload; }
    UlvoMenuButton* GetDeleteMenu() const { return m_pDeleteMenu; }
    UlvoMenuButton* GetLockMenu() const { return m_pLockMenu; }
    UlvoBaseButton* GetCmdEntry(int cmd) const { return m_cmdEntries.value(cmd); }
    UlvoFilterButton* GetFilterButton() const { return m_pFilterButton; }
    UlvoMenuButton* GetViewModeButton() const { return m_pViewMode; }
    SnapshotLaunchDesktopShortcutDelegate* GetLaunchDelegate() const { return m_pLaunchDelegate; }
    SnapshotCreateDesktopShortcutDelegate* GetCreateDelegate() const { return m_pCreateDelegate; }
    QString GetSortKey() const { return m_strSortKey; }
    int GetListTotal() const { return m_nListTotal; }
    int GetCategoryTotal() const { return m_nCategoryTotal; }
    int GetLoadingFlags() const { return m_nLoadingFlags; }
    const QList<int>& GetRememberedSelection() const { return m_rememberedIds; }
    QStandardItem* ItemOfRecord(const QString& recordId) const { return m_itemsByRecordId.value(recordId); }

signals:
    void SigMaskAll();
    void SigUnmaskAll();

public slots:
    void SlotInitPage();
    void SlotBeforeCategoryLoad();
    void SlotCategoryLoad();
    void SlotBeforeLoad(const UlvoWebApiStore* pStore);
    void SlotListLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotListLoadCallback(const RecordPtrList& Records, bool blSuccess);
    void SlotSelected();
    void SlotEditor(QModelIndex Index);
    void SlotEdit();
    void SlotDownload();
    void SlotCmdSelected(int Method, bool blSkipCheck = false);
    void SlotCmdCategory(int Method, bool blSkipCheck = false);
    void SlotCmdAll(int Method, bool blSkipCheck = false);
    void SlotShowConfirmDeleteMsg();
    void SlotDelete();
    void SlotDeleteCategory();
    void SlotDeleteAll();
    void SlotLock();
    void SlotUnlock();
    void SlotViewModeToggled(int Index);
    void SlotFilterChange();
    void SlotResultClose();
    void SlotPageBtnClicked(PAGEBAR_BUTTON Button);
    void SlotRefresh(bool blDelete = false);
    void SlotSilentRefresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolBar(QWidget* bar);
    void BuildViews();
    void BuildContextMenu(QAbstractItemView* view);
    void UpdateToolBar(bool hasRecords);
    void RememberSelection();
    void LoadPage();
    void UpdateMenuTexts(bool filtered);
    void SyncSortKey();
    bool IsDateEntrySelected(const Json::Value& entry) const;
    QModelIndexList SelectedIndexes() const;
    void SetLoading(int bit, bool on);
    void ConnectEditor(QObject* editor);
    void UpdateLastUpdateTime(int serverId, int time);

    QStandardItemModel* m_pModel = nullptr;
    QHash<QString, QStandardItem*> m_itemsByRecordId;
    QSharedPointer<UlvoWebApiStore> m_store;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    UlvoListView* m_pListView = nullptr;
    SnapshotListDelegate* m_pListDelegate = nullptr;
    UlvoThumbnailView* m_pThumbnailView = nullptr;
    SnapshotThumbnailDelegate* m_pThumbnailDelegate = nullptr;
    SnapshotFilter* m_pFilter = nullptr;
    UlvoFilterButton* m_pFilterButton = nullptr;
    UlvoConditionBar* m_pConditionBar = nullptr;
    UlvoLoadingMask* m_pLoadingMask = nullptr;
    QPushButton* m_pEdit = nullptr;
    QPushButton* m_pDownload = nullptr;
    UlvoMenuButton* m_pDeleteMenu = nullptr;
    UlvoMenuButton* m_pLockMenu = nullptr;
    UlvoRightMenuButton* m_pLockSub = nullptr;
    UlvoRightMenuButton* m_pUnlockSub = nullptr;
    QHash<int, UlvoBaseButton*> m_cmdEntries;
    UlvoMenuButton* m_pViewMode = nullptr;
    UlvoTickButton* m_pListTick = nullptr;
    UlvoTickButton* m_pThumbTick = nullptr;
    QButtonGroup* m_pViewGroup = nullptr;
    SnapshotCreateDesktopShortcutDelegate* m_pCreateDelegate = nullptr;
    SnapshotLaunchDesktopShortcutDelegate* m_pLaunchDelegate = nullptr;
    QMap<int, int> m_lastUpdateTimes;

    QString m_strCategoryKey = QStringLiteral("date");
    QString m_strEntryId = QStringLiteral("-1");
    QString m_strSortKey;
    int m_nCategoryTotal = 0;
    int m_nListTotal = 0;
    QList<int> m_rememberedIds;
    bool m_blTextsReady = false;
    bool m_blSilent = false;
    bool m_blRefreshPending = false;
    bool m_blFilterChanged = false;
    int m_nLoadingFlags = 0;
};
