#pragma once
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class IntercomFilter;
class IntercomListDelegate;
class QPushButton;
class QStandardItemModel;
class UlvoButtonBar;
class UlvoCategory;
class UlvoPushReload;
class UlvoConditionBar;
class UlvoFilterButton;
class UlvoListView;
class UlvoLoadingMask;
class UlvoMenuButton;
class UlvoWebApiStore;

// The log tab of the intercom app: one camera's door log counted by day on the side, 50
// entries a page, with a filter on time and event, clearing, a downloadable report and
// playback around an entry. Pushed entries reload the page silently (a burst of them once
// per quarter second, each reload waiting for the one under way). Built on its first show
// after SetCamera. GUI thread.
class IntercomLogWidget : public QWidget, public UlvoCategoryDelegate, public UlvoAutoUpdateDelegate
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 50;

    explicit IntercomLogWidget(QWidget* parent);

    void SetCamera(int serverId, int cameraId);
    void Retranslate();

    // The list and count parameters: the filter, the entry's day window (unless clearing
    // or the entry names none) and the page's first row.
    Json::Value MakeFilterParam(const Json::Value& entry, bool forClearing);

    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override
    {
        return MakeFilterParam(selectedEntry, false);
    }
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;

    void UpdateRecord(const Json::Value& reply) override;
    Json::Value GetUpdateSchema() override;
    QMap<int, int> GetRecordTimestamps() override { return {}; }
    void SilentRefresh();
    // Silent reloads the pushed entries have made so far.
    int GetEntryReloads() const;

    bool IsBuilt() const { return m_blBuilt; }
    int GetServerId() const { return m_nServerId; }
    int GetCameraId() const { return m_nCameraId; }
    int GetTotalCount() const { return m_nTotalCount; }
    int GetEntryCount() const { return m_nEntryCount; }
    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetPage() const { return m_pPage; }
    UlvoListView* GetListView() const { return m_pListView; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    IntercomListDelegate* GetDelegate() const { return m_pDelegate; }
    IntercomFilter* GetFilter() const { return m_pFilter; }
    UlvoConditionBar* GetConditionBar() const { return m_pConditionBar; }
    UlvoFilterButton* GetFilterButton() const { return m_pFilterButton; }
    UlvoMenuButton* GetClearButton() const { return m_pClearButton; }
    UlvoMenuButton* GetDownloadButton() const { return m_pDownloadButton; }
    QPushButton* GetMenuItem(int item) const;
    UlvoLoadingMask* GetLoadingMask() const { return m_pLoadingMask; }
    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_Store; }

    enum MENU_ITEM { ITEM_CLEAR_CATEG, ITEM_CLEAR_ALL, ITEM_DOWNLOAD_CATEG, ITEM_DOWNLOAD_ALL };

signals:
    void SigMaskAll(bool);
    void SigUnmaskAll();

public slots:
    void SlotBeforeCategoryLoad();
    void SlotCategoryLoadDone();
    void SlotBeforeLoad(const UlvoWebApiStore* pStore);
    void SlotListLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotInitPage();
    void SlotFilterChange();
    void SlotResultClose();
    void SlotDownloadCateg();
    void SlotDownloadAll();
    void SlotShowMsgClearCateg();
    void SlotShowMsgClearAll();
    void SlotClearCateg();
    void SlotClearAll();
    void SlotPageBtnClicked(PAGEBAR_BUTTON Button);
    void SlotRefresh();
    void SlotLoadCallback(const RecordPtrList& Records, bool blSuccess);
    void SlotPlayRec();
    void SlotSelected();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupContent();
    void SetupList();
    void SetupButtonBar();
    void SetupStore();
    void ReloadPage();
    bool IsDateEntrySelected() const;
    bool IsFilterApplied() const;
    void UpdateButtonsEnabled(bool hasEntries);
    void ShowConditionBar();
    void UpdateMenuTexts();
    void EndLoadMasks();
    void ShowClearQuestion(const QString& text, void (IntercomLogWidget::*onYes)());
    void ClearLog(const Json::Value& params);
    void ClearLogDone(bool success, const Json::Value& data);
    void DownloadLog(const Json::Value& params);

    bool m_blBuilt = false;
    bool m_blFilterChanged = false;
    bool m_blSilent = false;
    int m_nServerId = 0;
    int m_nCameraId = 0;
    int m_nTotalCount = 0;
    int m_nEntryCount = 0;
    int m_nRememberedId = -1;
    UlvoCategory* m_pCategory = nullptr;
    UlvoButtonBar* m_pButtonBar = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    UlvoListView* m_pListView = nullptr;
    IntercomListDelegate* m_pDelegate = nullptr;
    UlvoFilterButton* m_pFilterButton = nullptr;
    IntercomFilter* m_pFilter = nullptr;
    UlvoConditionBar* m_pConditionBar = nullptr;
    QSharedPointer<UlvoWebApiStore> m_Store;
    UlvoLoadingMask* m_pLoadingMask = nullptr;
    UlvoMenuButton* m_pClearButton = nullptr;
    UlvoMenuButton* m_pDownloadButton = nullptr;
    QPushButton* m_pItems[4] = {};
    UlvoPushReload* m_entryReload = nullptr;
};
