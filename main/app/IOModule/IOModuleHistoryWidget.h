/*
 * Declares a widget that supplies its category control with parameters, count schema and sort
 * order, and receives load events back through its public slots. The category key, the page and
 * the committed filter together define a request, and the getters expose the parts for use from
 * outside. A load passes from the category counts to the store's records and then to the model,
 * with SigMask and SigUnmask around it.
 */
#pragma once
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QWidget>

class UlvoPushReload;
class IOModuleHistoryDelegate;
class IOModuleHistoryFilter;
class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QStandardItemModel;
class UlvoButtonBar;
class UlvoCategory;
class UlvoConditionBar;
class UlvoFilterButton;
class UlvoMenuButton;
class UlvoMsgWidget;
class UlvoMultiSelectListView;
class UlvoTickButton;
class UlvoWebApiStore;

// The port event history of the I/O module app: entries counted by day, module or server,
// 50 a page, with a filter, clearing and a downloadable report of all entries or one
// category, pushed entries applied in place, and the paired camera played around an entry.
// Loads on its first show. GUI thread.
class IOModuleHistoryWidget : public QWidget, public UlvoCategoryDelegate, public UlvoAutoUpdateDelegate
{
    Q_OBJECT
public:
    // The values index m_pButtons, so they must stay consecutive from 0 and agree with its size of
    // 4.
    enum BUTTON { BTN_CLEAR_ALL, BTN_CLEAR_CATEG, BTN_DOWNLOAD_ALL, BTN_DOWNLOAD_CATEG };

    explicit IOModuleHistoryWidget(QWidget* parent);
    ~IOModuleHistoryWidget() override;

    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;
    // These three overrides do nothing or return empty values. Pushed entries reach the rows
    // through ReadLogPush instead.
    void UpdateRecord(const Json::Value&) override {}
    Json::Value GetUpdateSchema() override { return Json::Value(); }
    QMap<int, int> GetRecordTimestamps() override { return {}; }
    void SilentRefresh();

    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetPage() const { return m_pPage; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    IOModuleHistoryFilter* GetFilter() const { return m_pFilter; }
    UlvoConditionBar* GetConditionBar() const { return m_pConditionBar; }
    // Takes a BUTTON value from 0 to 3 and does not check the range.
    QPushButton* GetButton(int which) const { return m_pButtons[which]; }
    UlvoMenuButton* GetClearMenu() const { return m_pClearMenu; }
    UlvoMenuButton* GetDownloadMenu() const { return m_pDownloadMenu; }
    // Takes 0 for day, 1 for module and 2 for server, without a range check.
    UlvoTickButton* GetKeyTick(int which) const { return m_pTicks[which]; }
    QString GetCategoryKey() const { return m_strKey; }
    // May be null: before the first message, and again once the box has been destroyed.
    UlvoMsgWidget* GetLastMessage() const;

signals:
    void SigMask();
    // Comes from the store callback, or directly from SlotCategoryLoad when there are no entries
    // and so no page load follows.
    void SigUnmask();

public slots:
    void SlotBeforeCategoryLoad();
    void SlotCategoryLoad();
    void SlotChangeCurrentCateg(bool blToServerLevel);
    void SlotSetFilterSource(QVariant source);
    void SlotBeforeLoad(const UlvoWebApiStore* pStore);
    void SlotHistoryLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotHistoryLoadCallback(RecordPtrList Records, bool blSuccess);
    void SlotPageBtnClicked(PAGEBAR_BUTTON Button);
    void SlotCategoryTypeChanged(QAbstractButton* button, bool checked);
    void SlotUpdateCondition();
    void SlotClearCondition();
    // Only asks the question. The request is sent by SlotDoClear after a yes.
    void SlotClear();
    void SlotDoClear();
    void SlotDownload();
    void SlotUpdateButtonStatus();
    void SlotPlayRec();
    void SlotRefresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Changes the shown rows a log push names; true when the page is to be reloaded.
    bool ReadLogPush(const Json::Value& data);
    void BuildToolBar();
    void BuildList();
    void UpdateTicks();
    void ReloadSelected();
    // The selected entry's count, or -1 when it has none.
    int SelectedCount() const;
    void ClearDone(bool ok, const Json::Value& reply);

    QSharedPointer<UlvoWebApiStore> m_store;
    QStandardItemModel* m_pModel = nullptr;
    UlvoMultiSelectListView* m_pListView = nullptr;
    IOModuleHistoryDelegate* m_pDelegate = nullptr;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    UlvoConditionBar* m_pConditionBar = nullptr;
    UlvoButtonBar* m_pToolBar = nullptr;
    UlvoMenuButton* m_pClearMenu = nullptr;
    UlvoMenuButton* m_pDownloadMenu = nullptr;
    UlvoMenuButton* m_pKeyMenu = nullptr;
    UlvoFilterButton* m_pFilterButton = nullptr;
    IOModuleHistoryFilter* m_pFilter = nullptr;
    QPushButton* m_pButtons[4] = {};
    UlvoTickButton* m_pTicks[3] = {};
    QButtonGroup* m_pTickGroup = nullptr;
    // A guarded pointer, because the box can be destroyed while this widget lives on.
    QPointer<UlvoMsgWidget> m_pLastMessage;
    // One of "date", "iomodule_name" or "server". It must agree with the checked tick.
    QString m_strKey;
    // Set by the first show event and never reset.
    bool m_blShown = false;
    // True from the commit of a filter until the first load that follows it, which then shows the
    // condition bar.
    bool m_blConditionPending = false;
    // The id of the running clear request, 0 when there is none.
    int m_nClearRequestId = 0;
    UlvoPushReload* m_pushReload = nullptr;
};
