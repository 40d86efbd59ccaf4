#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QHash>
#include <QModelIndex>
#include <QSharedPointer>
#include <QWidget>

class UlvoPushReload;
class QPushButton;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class TransListDelegate;
class TransWebApiDelegate;
class UlvoButton;
class UlvoButtonBar;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoMultiSelectListView;
class UlvoWebApiStore;

// The POS device list of the transactions app: the devices of the logged-in server and its
// recording servers, counted by status in the side panel, a hundred to a page, with add,
// edit, enable, disable, delete and the paired camera's live preview. POSUpdate pushes
// reload it quietly. GUI thread.
class TransListPage : public QWidget
{
    Q_OBJECT
public:
    enum { kPageSize = 100 };
    // Advanced privileges: edit, add and delete, enable and disable.
    enum { kEditPriv = 51, kAddDeletePriv = 52, kEnablePriv = 53 };

    explicit TransListPage(QWidget* parent);
    ~TransListPage() override;

    // Shows and selects a device; when the list does not show it now (another entry or
    // page, or a load under way), the next load selects it.
    void SelectDevice(int deviceId);
    // Sends a device command over the selected rows; extra members join the parameters.
    void SendDeviceAction(const QString& method, const Json::Value& extra);
    void ActionDone(bool ok, const Json::Value& data);
    // The "ids" text of the selected rows: their ids in selection order, as compact JSON.
    QString SelectedIdsText() const;

    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetCategoryPage() const { return m_pCategoryPage; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    TransListDelegate* GetDelegate() const { return m_pDelegate; }
    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_store; }
    UlvoButton* GetAddButton() const { return m_pAdd; }
    UlvoButton* GetDeleteButton() const { return m_pDelete; }
    UlvoButton* GetEditButton() const { return m_pEdit; }
    UlvoMenuButton* GetEnableMenu() const { return m_pEnableMenu; }
    QPushButton* GetEnableItem() const { return m_pEnableItem; }
    QPushButton* GetDisableItem() const { return m_pDisableItem; }
    UlvoHintPanel* GetHintPanel() const { return m_pHint; }
    bool IsHintShown() const;
    int GetPendingDeviceId() const { return m_nPendingId; }
    int GetCurrentPage() const;
    QStandardItem* ItemOfDevice(int id) const { return m_itemsById.value(id); }

signals:
    void SigShowMask(bool blMask);

public slots:
    void SlotRefreshPage(bool blSilent = false);
    void SlotUpdateEnumData(const UlvoWebApiStore* pStore, const RecordPtrList& records);
    void SlotUpdateButtonStatus();
    void SlotAdd();
    void SlotEdit();
    void SlotDelete();
    void SlotDoDelete(bool blKeep);
    void SlotSetEnable();
    void SlotSetDisable();
    void SlotOpenPreview(QModelIndex index);
    void SlotToggleExpList(QModelIndex index);

private:
    void BuildButtons();
    void BuildList();
    void SlotPageButton(int button);
    void BeforeStoreLoad();
    QModelIndexList SelectedRows() const;

    UlvoButtonBar* m_pButtonBar = nullptr;
    UlvoButton* m_pAdd = nullptr;
    UlvoButton* m_pDelete = nullptr;
    UlvoButton* m_pEdit = nullptr;
    UlvoMenuButton* m_pEnableMenu = nullptr;
    QPushButton* m_pEnableItem = nullptr;
    QPushButton* m_pDisableItem = nullptr;
    UlvoCategory* m_pCategory = nullptr;
    TransWebApiDelegate* m_pCategoryDelegate = nullptr;
    UlvoCategoryPage* m_pCategoryPage = nullptr;
    UlvoMultiSelectListView* m_pListView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    TransListDelegate* m_pDelegate = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QSharedPointer<UlvoWebApiStore> m_store;
    UlvoNetworkCallbackPtr m_actionCallback;
    UlvoPushReload* m_pushRefresh = nullptr;
    QHash<int, QStandardItem*> m_itemsById;
    int m_nPendingId = 0;
    // The entry the shown page belongs to: another entry starts again at page 0.
    std::string m_lastEntry = "-1";
};
