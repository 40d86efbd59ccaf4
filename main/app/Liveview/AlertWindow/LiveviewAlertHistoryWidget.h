/*
 * Declares a list page whose rows, selection and buttons are driven by the results of its
 * controller. Load and the paging, filter and refresh slots send requests, and SlotEventLoadDone
 * takes in what comes back. The two share the row limit, the saved selection and the flag for a
 * newly applied filter. SetLayout gives the controller the layout that its requests and the
 * filter's sources depend on.
 */
#pragma once
#include "gui/Category/UlvoCategoryPage.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QSet>
#include <QWidget>
#include <functional>

class AlertController;
class LiveviewAlertHistoryFilter;
class QStandardItem;
class QStandardItemModel;
class QTimer;
class UlvoBaseButton;
class UlvoConditionBar;
class UlvoFilterButton;
class UlvoGroupFilterModel;
class UlvoListView;
class UlvoMenuButton;
class UlvoShadowButton;
class UlvoWebApiStore;

// The past alert events of the devices of a live-view layout, newest first, in an endless
// list that asks for 50 more events at its end and refreshes itself 10 s after each result
// while shown. The operator filters, plays, downloads, locks, unlocks and deletes events;
// the page's own alert controller sends every request. Widget owned by its Qt parent; GUI
// thread.
class LiveviewAlertHistoryWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit LiveviewAlertHistoryWidget(QWidget* parent);
    ~LiveviewAlertHistoryWidget() override;

    // Does nothing until the controller's emap data is ready. blLoadMore raises the row limit by
    // one page.
    void Load(bool blMask, bool blLoadMore);
    void SetLayout(const Json::Value& layout);
    void Retranslate();

    void ResetToDefault() override;
    // The page holds no settings to save, so it reports itself as unchanged and default, and
    // Revert and Commit are empty. ResetToDefault is the one call with an effect: it empties the
    // list and the filter.
    void Revert() override {}
    bool IsDirty() override { return false; }
    bool IsDefault() override { return true; }
    void Commit() override {}

    // The getters hand out the page's own objects without passing ownership.
    AlertController* GetController() const { return m_pController; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoGroupFilterModel* GetProxy() const { return m_pProxy; }
    UlvoListView* GetListView() const { return m_pListView; }
    LiveviewAlertHistoryFilter* GetFilter() const { return m_pFilter; }
    UlvoConditionBar* GetConditionBar() const { return m_pConditionBar; }
    UlvoCategoryPage* GetCategoryPage() const { return m_pCategoryPage; }
    UlvoShadowButton* GetPlayButton() const { return m_pPlayButton; }
    UlvoShadowButton* GetDownloadButton() const { return m_pDownloadButton; }
    UlvoMenuButton* GetDeleteMenuButton() const { return m_pDeleteButton; }
    UlvoBaseButton* GetDeleteSelectedItem() const { return m_pDeleteSelected; }
    UlvoBaseButton* GetDeleteAllItem() const { return m_pDeleteAll; }
    UlvoMenuButton* GetLockMenuButton() const { return m_pLockButton; }
    UlvoBaseButton* GetLockItem() const { return m_pLockItem; }
    UlvoBaseButton* GetUnlockItem() const { return m_pUnlockItem; }
    QTimer* GetRefreshTimer() const { return m_pRefreshTimer; }
    int GetLimit() const { return m_nLimit; }
    bool IsLoaded() const { return m_blLoaded; }

    // Makes a row of this page from an alert event record.
    static QStandardItem* MakeRow(const Json::Value& record);

signals:
    void SigMask();
    void SigUnmask();

public slots:
    void SlotCheckToShowEmptyStyle();
    void SlotPagelessLoad();
    // pStore may be null, which counts as a total of 0; ResetToDefault relies on this.
    void SlotEventLoadDone(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotPlay();
    void SlotDownload();
    void SlotConfirmDeleteSelected();
    void SlotConfirmDeleteAll();
    void SlotDeleteSelected();
    void SlotDeleteAll();
    void SlotLock();
    void SlotUnlock();
    void SlotUpdateSelectionButtonStatus();
    void SlotClearCondition();
    void SlotUpdateDeleteAllText();
    void SlotFilteredLoad();
    void SlotUpdateFilterSource();
    void SlotPageBtnClicked(PAGEBAR_BUTTON Button);
    void SlotLoadUpdate();
    void SlotSaveCurrentSelection(const QModelIndex& Selected);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildButtonBar(QWidget* bar);
    void BuildFilterSources();
    QModelIndexList SelectedSourceRows() const;
    // An empty keep function takes every selected row. The map goes from server id to row numbers
    // of the source model.
    QMap<int, QList<int>> SelectionMap(const std::function<bool(const QModelIndex&)>& keep) const;
    QModelIndex CurrentSourceRow() const;

    // Set by Load once a request really goes out, and cleared by ResetToDefault. It keeps
    // SlotUpdateFilterSource from loading a second time.
    bool m_blLoaded = false;
    // The number of rows last asked for, counted from the start of the list. A value above the
    // model's row count means that the last answer was not full.
    int m_nLimit = 50;
    // True from a filter change until its result arrives, which then shows or hides the condition
    // bar and clears the flag.
    bool m_blFilterApplied = false;
    AlertController* m_pController;
    QTimer* m_pRefreshTimer;
    // Event ids recorded at the last mouse press, used to select the same events again after the
    // model has been synced.
    QSet<int> m_savedSelection;
    QStandardItemModel* m_pModel;
    // Sits between m_pModel and the view, so indexes from the view must be mapped to the source
    // before their row numbers are used.
    UlvoGroupFilterModel* m_pProxy;
    UlvoShadowButton* m_pPlayButton = nullptr;
    UlvoShadowButton* m_pDownloadButton = nullptr;
    UlvoMenuButton* m_pDeleteButton = nullptr;
    // This and m_pDeleteAll are entries in the menu of m_pDeleteButton, as the lock and unlock
    // items are in that of m_pLockButton.
    UlvoBaseButton* m_pDeleteSelected = nullptr;
    UlvoBaseButton* m_pDeleteAll = nullptr;
    UlvoMenuButton* m_pLockButton = nullptr;
    UlvoBaseButton* m_pLockItem = nullptr;
    UlvoBaseButton* m_pUnlockItem = nullptr;
    UlvoFilterButton* m_pFilterButton = nullptr;
    LiveviewAlertHistoryFilter* m_pFilter = nullptr;
    UlvoConditionBar* m_pConditionBar = nullptr;
    UlvoCategoryPage* m_pCategoryPage = nullptr;
    UlvoListView* m_pListView = nullptr;
};
