#pragma once
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/ListPage/UlvoLocalListPage.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/IOModule/IOModuleRecord.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

class UlvoPushReload;
class IOModuleGlobalInfo;
struct IOModuleList;
class IOModuleListDelegate;
class QPushButton;
class QStackedLayout;
class QStandardItem;
class QStandardItemModel;
class QTimer;
class UlvoButton;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoFilterTextBar;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoMsgWidget;
class UlvoMultiSelectListView;
class UlvoTickButton;
class UlvoWebApiStore;

// The module list of the I/O module app: every module of the site, counted by connection
// status or brand on the client, filtered by a keyword and sorted, with add, edit, enable,
// disable and delete. It reloads itself quietly five seconds after each load, on module
// notices and after its own commands, keeping the selection and the unfolded rows. The
// network thread reads each reload into records and digests: a quiet reload that brings the
// modules as shown changes nothing, one that changed some refills only their rows. GUI thread.
class IOModuleListWidget : public QWidget, public UlvoLocalListPage, public UlvoAutoUpdateDelegate
{
    Q_OBJECT
public:
    enum { kRefreshIntervalMs = 5000 };
    // Advanced privileges: adding and deleting modules, and editing one.
    enum { kAddDeletePriv = 22, kEditPriv = 21 };

    explicit IOModuleListWidget(QWidget* parent);
    ~IOModuleListWidget() override;

    // UlvoCategoryDelegate: the counts and records come from the page's own Enum.
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    void LoadLocalData(const Json::Value& params) override;
    void OnEntrySelected(const Json::Value& filter) override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;
    // UlvoAutoUpdateDelegate
    void UpdateRecord(const Json::Value& reply) override;
    Json::Value GetUpdateSchema() override;
    QMap<int, int> GetRecordTimestamps() override { return m_ownerTimestamps; }

    // Picks the category entry of that text and then the row of that module name.
    void SelectModule(const QString& entryText, const QString& moduleName);
    void SilentRefresh();
    // An unfiltered "Enum" reply read on this thread (the page's own loads are read on the
    // network thread).
    void LoadIOModuleListCallback(bool ok, const Json::Value& reply);
    void ModuleCommandCallback(bool ok, const Json::Value& reply);
    // The ids of the selected rows in selection order.
    QList<int> SelectedModuleIds() const;

    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetCategoryPage() const { return m_pCategoryPage; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    IOModuleListDelegate* GetDelegate() const { return m_pDelegate; }
    IOModuleGlobalInfo* GetCapSource() const { return m_pCapSource; }
    UlvoFilterTextBar* GetFilterBox() const { return m_pFilter; }
    UlvoHintPanel* GetHintPanel() const { return m_pHint; }
    bool IsHintShown() const;
    QTimer* GetRefreshTimer() const { return m_pRefreshTimer; }
    UlvoButton* GetAddButton() const { return m_pAdd; }
    UlvoButton* GetDeleteButton() const { return m_pDelete; }
    UlvoButton* GetEditButton() const { return m_pEdit; }
    UlvoMenuButton* GetActionMenu() const { return m_pActionMenu; }
    QPushButton* GetEnableItem() const { return m_pEnableItem; }
    QPushButton* GetDisableItem() const { return m_pDisableItem; }
    UlvoTickButton* GetViewTick(int which) const;
    QString GetCategoryKey() const { return m_strCategoryKey; }
    int GetSortRole() const { return m_nSortRole; }
    Qt::SortOrder GetSortOrder() const { return m_sortOrder; }
    const Json::Value& GetAllModules() const { return m_allModules; }
    QStandardItem* ItemOfModule(int id) const { return m_itemsById.value(id); }
    UlvoMsgWidget* GetLastMessage() const;

    // Which view or sort entry GetViewTick returns.
    enum ViewTick { TICK_STATUS, TICK_BRAND, TICK_NAME, TICK_IP, TICK_CREATION, TICK_ASC, TICK_DESC };

signals:
    void SigMask();
    void SigUnmask();
    void SigLocalDataCategoryReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);
    void SigLocalDataRecordReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);

public slots:
    void SlotLoadEnumData(const UlvoWebApiStore* pStore, const RecordPtrList& RecPtrList);
    void SlotRefresh(bool blSilent = false);
    void SlotToggleExpList(QModelIndex Index);
    void SlotUpdateButtonStatus();
    void SlotAdd();
    void SlotEdit();
    void SlotSetEnable();
    void SlotSetDisable();
    void SlotDelete();
    void SlotDoDelete();
    void SlotViewStatus();
    void SlotViewBrand();
    void SlotSortByName();
    void SlotSortByIp();
    void SlotSoryByAddOrder();
    void SlotSortAsc();
    void SlotSortDesc();
    void SlotUpdateFilter();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolBar();
    void BuildListView();
    void SetTexts();
    void SetCategoryView(const QString& key);
    void SetSortRole(int role);
    void SetSortOrder(Qt::SortOrder order);
    void ApplySort();
    void SendModuleCommand(const QString& method);
    bool IsRecordInEntry(const Json::Value& record, const Json::Value& entry) const;
    void LoadIOModuleListReply(bool ok, const Json::Value& reply, DestructiblePtr custom);
    void ApplyModuleList(bool ok, const Json::Value& reply, std::unique_ptr<IOModuleList> list);
    // A quiet reload of the modules shown (their digest), and its end that changes nothing.
    bool IsShownList(quint64 digest) const;
    void KeepShownList();
    // Ends a quiet reload that changes nothing the category shows; false when it must be shown.
    bool KeepShownCategory(const Json::Value& counts);
    void RemoveRowsNotKept(const QSet<QStandardItem*>& kept);
    // Makes the row of that module name current; false when no row has it.
    bool SelectRowNamed(const QString& name);

    UlvoButton* m_pAdd = nullptr;
    UlvoButton* m_pDelete = nullptr;
    UlvoButton* m_pEdit = nullptr;
    UlvoMenuButton* m_pActionMenu = nullptr;
    QPushButton* m_pEnableItem = nullptr;
    QPushButton* m_pDisableItem = nullptr;
    UlvoMenuButton* m_pViewMenu = nullptr;
    QList<UlvoTickButton*> m_viewTicks;
    QStackedLayout* m_pStack = nullptr;
    IOModuleListDelegate* m_pDelegate = nullptr;
    WebApiListShape m_shape;
    IOModuleGlobalInfo* m_pCapSource = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    UlvoNetworkCallbackPtr m_enumCallback;
    bool m_refusalShown = false;
    UlvoPushReload* m_changeRefresh = nullptr;
    UlvoNetworkCallbackPtr m_commandCallback;

    Json::Value m_allModules;
    // The store's records of m_allModules with their items' role values and the digests of
    // their modules (same positions), each record's position; the positions that match the
    // keyword; the digest each row was filled from.
    RecordPtrList m_allRecords;
    std::vector<IOModuleRoleValues> m_allRoles;
    std::vector<quint64> m_allDigests;
    QHash<const Record*, int> m_recordPositions;
    QVector<int> m_filteredRows;
    QHash<QStandardItem*, quint64> m_filledDigests;
    quint64 m_shownDigest = 0;
    // The category key of the counts last handed to the category; empty before the first.
    QString m_strShownKey;
    int m_nSortRole;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QHash<int, QStandardItem*> m_itemsById;
    QMap<int, int> m_ownerTimestamps;
    bool m_blSelectPending = false;
    QString m_strPendingName;
    bool m_blSilent = false;
    bool m_blShown = false;
};
