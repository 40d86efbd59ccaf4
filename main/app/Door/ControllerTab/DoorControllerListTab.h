#pragma once
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/Door/DoorAppTabWidget.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>

class QPushButton;
class QSortFilterProxyModel;
class QStackedLayout;
class QStandardItemModel;
class UlvoButtonBar;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoMsgWidget;
class UlvoMultiSelectListView;
class UlvoShadowButton;
class UlvoWebApiStore;

// The controller tab of the door app: the server's door controllers with their doors, in
// status categories, with add, delete, edit, enable and disable, a door's pairing and its
// camera's preview. Polled every 10 s after each load; a poll that shows a change reloads
// quietly and keeps the selection. GUI thread.
class DoorControllerListTab : public DoorAppTabWidget, public UlvoCategoryDelegate, public UlvoAutoUpdateDelegate
{
    Q_OBJECT
public:
    // Advanced privileges: edit a controller, add and delete, enable and disable.
    enum { kEditPriv = 34, kAddDeletePriv = 35, kEnablePriv = 36 };
    enum { PENDING_COUNT = 1, PENDING_LIST = 2 };
    // The door controllers one server manages, with room to spare.
    static constexpr int kMaxDoorControllers = 1000;

    explicit DoorControllerListTab(QWidget* parent);

    void Refresh() override;

    // UlvoCategoryDelegate
    // Tells the tab whether the list load failed, before the store hands over its records.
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

    // The proxy's status filter for a category entry ("-1", "0", "1", "2", "4"): the whole
    // text of role 263 must match, so "Normal" (0) never takes in 10 or 20.
    static QString StatusFilterPattern(int entry);
    // "[3,7]": the ids of the selected rows, in the selection model's order.
    QString GetSelectedIdsText() const;
    void EnableControllers(bool blEnable, const QString& idsText);
    void OnOperationDone(bool ok, const Json::Value& reply);
    void AddController();

    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetCategoryPage() const { return m_pPage; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    QSortFilterProxyModel* GetProxy() const { return m_pProxy; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    UlvoHintPanel* GetHintPanel() const { return m_pHint; }
    bool IsHintShown() const;
    UlvoShadowButton* GetAddButton() const { return m_pAdd; }
    UlvoShadowButton* GetDeleteButton() const { return m_pDelete; }
    UlvoShadowButton* GetEditButton() const { return m_pEdit; }
    UlvoMenuButton* GetEnableMenu() const { return m_pEnableMenu; }
    QPushButton* GetEnableItem() const { return m_pEnableItem; }
    QPushButton* GetDisableItem() const { return m_pDisableItem; }
    int GetPendingFlags() const { return m_nPending; }
    const QMap<int, int>& GetIdRows() const { return m_idRows; }
    UlvoMsgWidget* GetLastMessage() const;
    int GetServerId() const;

signals:
    void SigHasController(bool blHasController);

public slots:
    void SlotRefresh();
    void SlotApplyStatusFilter();
    void SlotUpdateButtonStatus();
    void SlotCheckAdd();
    void SlotDeletePrompt();
    void SlotDeleteConfirmed();
    void SlotEdit();
    void SlotEnable();
    void SlotDisable();
    void SlotEditDoor(const QModelIndex& Index, int DoorIndex);
    void SlotPlayDoor(const QModelIndex& Index, int DoorIndex);

private:
    void SetupStore();
    void CreateListDelegate();
    void OnStoreLoaded(const UlvoWebApiStore* store, const RecordPtrList& records);
    void OnCategoryLoaded();
    void FinishLoad();
    // A list refused for its length is told so, as the other windows tell it.
    void ShowLoadFailure(bool refused);
    void ShowMessage(const QString& text, int iconKind, int buttonSet);
    // Opens the editor of a row, on a door's tab when door >= 0.
    void OpenEditor(const QModelIndex& sourceIndex, int door);

    int m_nPending = 0;
    UlvoButtonBar* m_pBar = nullptr;
    UlvoShadowButton* m_pAdd = nullptr;
    UlvoShadowButton* m_pDelete = nullptr;
    UlvoShadowButton* m_pEdit = nullptr;
    UlvoMenuButton* m_pEnableMenu = nullptr;
    QPushButton* m_pEnableItem = nullptr;
    QPushButton* m_pDisableItem = nullptr;
    QStackedLayout* m_pStack = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    QSharedPointer<UlvoWebApiStore> m_store;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    UlvoMultiSelectListView* m_pListView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
    QMap<int, int> m_idRows;
    QMap<int, int> m_timestamps;
    QPointer<UlvoMsgWidget> m_pLastMessage;
    bool m_blListFailed = false;
};
