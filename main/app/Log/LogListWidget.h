#pragma once
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QMap>
#include <QSharedPointer>
#include <QWidget>
#include <functional>
#include <memory>

class LogDelegate;
class LogFilter;
class QPushButton;
class QStandardItemModel;
class LogCreateDesktopShortcutDelegate;
class LogLaunchDesktopShortcutDelegate;
class UlvoButtonBar;
class UlvoCategory;
class UlvoConditionBar;
class UlvoFilterButton;
class UlvoHintPanel;
class UlvoLoadingMask;
class UlvoMenuButton;
class UlvoTickButton;
class UlvoTable;
class UlvoWebApiStore;

// Roles of the log table's cells that the detail window reads.
enum LogListRole { LOG_ROLE_ID = 257, LOG_ROLE_SERVER = 258, LOG_ROLE_TIME_TEXT = 259 };

// Where the list asks whether the server records nothing (its storage is gone); installed
// by the Log module from the state the desktop keeps. Without it the list is always shown.
using LogNonRecModeSource = std::function<bool()>;
void SetLogNonRecModeSource(LogNonRecModeSource source);

// The log list page of the Log app: the server's log grouped by date, level or (on a
// central management host) server in the category panel, 50 records a page in a
// five-column table, filtered through the filter pop-up, polled every 10 s for changes,
// cleared and downloaded on the server. GUI thread only.
class LogListWidget : public QWidget, public UlvoCategoryDelegate, public UlvoAutoUpdateDelegate
{
    Q_OBJECT
public:
    enum LoadFlag { LOAD_COUNTS = 1, LOAD_LIST = 2 };

    explicit LogListWidget(QWidget* parent);
    ~LogListWidget() override;

    void Retranslate();

    // UlvoCategoryDelegate
    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    // UlvoAutoUpdateDelegate
    void UpdateRecord(const Json::Value& reply) override;
    Json::Value GetUpdateSchema() override;
    QMap<int, int> GetRecordTimestamps() override { return m_stamps; }
    void SetRecordTimestamp(int hbId, int time);

    Json::Value GetListParams(const Json::Value& entry, int page);
    void Reload();
    void SilentRefresh();
    void SetCategoryKey(const QString& key);
    // The params Clear sends for "all" and for the selected group, and Download's.
    Json::Value ClearAllParams();
    Json::Value DownloadAllParams();

    QString GetCategoryKey() const { return m_categoryKey; }
    QString GetCurrentLogId() const { return m_currentLogId; }
    int GetLoadFlags() const { return m_loadFlags; }
    int GetTotal() const { return m_total; }
    const Json::Value& GetCurrentListParams() const { return m_currentParams; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoTable* GetTable() const { return m_pTable; }
    UlvoCategory* GetCategory() const { return m_pCategory; }
    // Opens a desktop shortcut to a log group.
    void HandleLaunchParam(const Json::Value& param);
    LogCreateDesktopShortcutDelegate* GetCreateShortcut() const { return m_createShortcut.get(); }
    LogLaunchDesktopShortcutDelegate* GetLaunchShortcut() const { return m_launchShortcut.get(); }
    UlvoCategoryPage* GetPage() const { return m_pPage; }
    UlvoConditionBar* GetConditionBar() const { return m_pConditionBar; }
    UlvoHintPanel* GetHintPanel() const { return m_pHint; }
    LogFilter* GetFilter() const { return m_pFilter; }
    UlvoMenuButton* GetClearButton() const { return m_pClearButton; }
    UlvoMenuButton* GetDownloadButton() const { return m_pDownloadButton; }
    QPushButton* GetClearAllItem() const { return m_pClearAll; }
    QPushButton* GetClearCategItem() const { return m_pClearCateg; }
    QPushButton* GetDownloadAllItem() const { return m_pDownloadAll; }
    QPushButton* GetDownloadCategItem() const { return m_pDownloadCateg; }
    UlvoMenuButton* GetModeButton() const { return m_pModeButton; }
    UlvoFilterButton* GetFilterButton() const { return m_pFilterButton; }
    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_store; }

signals:
    void SigMaskAll();
    void SigUnmaskAll();
    void SigOpenDetail(const QModelIndex& Index);

public slots:
    void OnBeforeCategoryLoad();
    void OnCategoryLoad();
    void OnEvent(QObject* pTarget, QEvent* pEvent);
    void SlotBeforeLoad(const UlvoWebApiStore* pStore);
    void SlotChangeCurrentCateg(bool blFirstLevel);
    void SlotCheckBeforeClearAll();
    void SlotCheckBeforeClearCateg();
    void SlotClearAll();
    void SlotClearCateg();
    void SlotClearCondition();
    void SlotDateChanged();
    void SlotDownloadAll();
    void SlotDownloadCateg();
    void SlotLogLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotLogLoadCallback(const RecordPtrList& Records, bool blSuccess);
    void SlotModeDate();
    void SlotModeServer();
    void SlotModeType();
    void SlotPageBtnClicked(PAGEBAR_BUTTON Button);
    void SlotRefresh();
    void SlotSetFilterSource(QVariant Key);
    void SlotUpdateCondition();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitStore();
    void InitUi();
    void InitCategory();
    void UpdateListVisibility(bool empty);
    // A count load that failed: the rows go and the page says so.
    void ShowCountFailure();
    void UpdateConditionBar();
    int ShownResultCount() const;
    void UpdateModeButtons();
    void SetItemTexts(bool filtered);
    bool IsFilteredView() const;
    void SendClear(const Json::Value& params);
    void ClearLogDone(bool ok, const Json::Value& data);
    void StartDownload(Json::Value params);

    QSharedPointer<UlvoWebApiStore> m_store;
    std::unique_ptr<LogCreateDesktopShortcutDelegate> m_createShortcut;
    std::unique_ptr<LogLaunchDesktopShortcutDelegate> m_launchShortcut;
    QStandardItemModel* m_pModel = nullptr;
    UlvoTable* m_pTable = nullptr;
    LogDelegate* m_pDelegate = nullptr;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    UlvoButtonBar* m_pButtonBar = nullptr;
    UlvoConditionBar* m_pConditionBar = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoLoadingMask* m_pMask = nullptr;
    UlvoFilterButton* m_pFilterButton = nullptr;
    LogFilter* m_pFilter = nullptr;
    UlvoMenuButton* m_pClearButton = nullptr;
    UlvoMenuButton* m_pDownloadButton = nullptr;
    UlvoMenuButton* m_pModeButton = nullptr;
    QPushButton* m_pClearAll = nullptr;
    QPushButton* m_pClearCateg = nullptr;
    QPushButton* m_pDownloadAll = nullptr;
    QPushButton* m_pDownloadCateg = nullptr;
    UlvoTickButton* m_pModeDate = nullptr;
    UlvoTickButton* m_pModeType = nullptr;
    UlvoTickButton* m_pModeServer = nullptr;

    QString m_currentLogId;
    QString m_categoryKey = QStringLiteral("date");
    Json::Value m_currentParams;
    QMap<int, int> m_stamps;
    int m_total = 0;
    int m_loadFlags = 0;
    int m_clearRequestId = 0;
    bool m_blInitialized = false;
    bool m_blShowConditions = true;
    bool m_blSilent = false;
};
