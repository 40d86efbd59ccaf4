#pragma once
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QSharedPointer>
#include <QWidget>

class DoorViewLogListDelegate;
class QStandardItemModel;
class UlvoCategory;
class UlvoListView;
class UlvoWebApiStore;

// The content of a door log window: the event counts by date on the left and the door's
// events, 50 a page, on the right. The counts come from "CountByCategoryLog", the pages
// from "ListLog" of the door API; the window's loading mask stays up until both have
// answered. GUI thread.
class DoorViewLogWinListWidget : public QWidget, public UlvoCategoryDelegate
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 50;
    enum BusyFlag { BUSY_COUNT = 1, BUSY_LIST = 2 };

    DoorViewLogWinListWidget(int serverId, QWidget* parent);

    void SetDoorId(int doorId) { m_DoorId = doorId; }
    int GetDoorId() const { return m_DoorId; }
    int GetServerId() const { return m_ServerId; }
    int GetBusyFlags() const { return m_BusyFlags; }
    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetPage() const { return m_pPage; }
    UlvoListView* GetListView() const { return m_pListView; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    DoorViewLogListDelegate* GetDelegate() const { return m_pDelegate; }
    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_Store; }

    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;

public slots:
    void SlotRefresh();
    void SlotPlayRec();
    void SlotLoadCallback(const RecordPtrList& Records, bool blSuccess);
    void SlotCategoryLoad();
    void SlotBeforeCategoryLoad();
    void SlotBeforeLoad(const UlvoWebApiStore* pStore);
    void SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotPageBtnClicked(PAGEBAR_BUTTON Button);

private:
    void SetBusy(int flag);
    void ClearBusy(int flag);

    int m_ServerId;
    int m_DoorId = -1;
    int m_BusyFlags = 0;
    UlvoCategory* m_pCategory;
    UlvoCategoryPage* m_pPage;
    QSharedPointer<UlvoWebApiStore> m_Store;
    UlvoListView* m_pListView;
    QStandardItemModel* m_pModel;
    DoorViewLogListDelegate* m_pDelegate;
};
