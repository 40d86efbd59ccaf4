#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QWidget>
#include <string>

class UlvoAutoUpdate;
class UlvoAutoUpdateDelegate;
class UlvoBaseButton;
class UlvoCategoryDelegate;
class UlvoCategoryTreeWidget;
class UlvoContextMenu;
class UlvoWebApiStore;

// The category side panel of a list page: a column that shows the page's records counted
// by one category key as a tree of entries, and a content area for the page's list. It
// asks the server for the counts on the page's store, checks them against the page's rule,
// builds the tree, and turns a selection into a filter that reloads the store. On the
// central-management host it works in two levels: servers first, then one server's
// categories. The page keeps ownership of the store and the delegate. GUI thread only.
class UlvoCategory : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoCategory(QWidget* parent = nullptr);
    ~UlvoCategory() override;

    static const int kPanelWidth = 245;

    void AddContentWidget(QWidget* widget);
    void SetStore(QSharedPointer<UlvoWebApiStore> store);
    void SetDelegate(UlvoCategoryDelegate* delegate);
    void SetCountMethod(const QString& method) { m_strCountMethod = method; }
    void SetCategoryKey(const QString& key);
    void SetLevelMode(int mode);
    void SetFirstLevel(bool on) { m_blFirstLevel = on; }
    void SetTreeMode(int mode) { m_nTreeMode = mode; }
    void SetManualStoreLoad(bool on) { m_blManualStoreLoad = on; }
    void SetKeyword(const QString& key) { m_strKeyword = key; }
    void SetEntryTextIds(const QMap<QString, QMap<QString, int>>& ids);
    void SetEntryTexts(const QMap<QString, QMap<QString, QString>>& texts);
    void SetLockOwner(QObject* owner);
    void EnableAutoUpdate(UlvoAutoUpdateDelegate* updateDelegate, bool webSocketMode);
    void AddContextMenuButton(int textId, QWidget* button);
    void AddContextMenuAction(int textId, const char* member, QWidget* data, QObject* receiver);
    void AddContextMenuSeparator();
    void HideSidePanel();

    void LoadCategory(bool silent, bool onlyUpdateCount);
    void ReloadSelected(bool silent);
    bool ApplyKeyword(const QString& key);
    void StoreSelectedKey();
    void ReloadCategorySchema();
    void UpdateCateg(const Json::Value& newData, int timestamp);
    void RestartAutoUpdate();

    QString GetCategoryKey() const { return QString::fromStdString(m_categoryKey); }
    Json::Value GetSelectedEntryJson() const;
    int GetSelectedCount() const;
    int GetFirstEntryCount() const;
    bool IsLoading() const { return m_blLoading; }
    bool IsSecondLevel() const { return m_nLevelMode == 1 && m_nLevel == 2; }
    bool IsStoreLoading() const { return m_blStoreLoading; }
    const Json::Value& GetLastParams() const { return m_lastParams; }
    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_store; }
    UlvoCategoryTreeWidget* GetTree() const { return m_pTree; }
    UlvoContextMenu* GetContextMenu() const { return m_pContextMenu; }
    UlvoBaseButton* GetBackButton() const { return m_pBackButton; }
    UlvoAutoUpdate* GetAutoUpdate() const { return m_pAutoUpdate; }
    const Json::Value& GetCategoryData() const { return m_categoryData; }
    int GetLevel() const { return m_nLevel; }
    int GetRequestId() const { return m_nRequestId; }
    // Whether the last count reply was a failure (an error, or none within the time limit):
    // the tree and the list below it still show what was there before it was asked.
    bool IsCountLoadFailed() const { return m_blCountLoadFailed; }

    // The count reply (also fed by SlotLocalDataCategoryReady without custom data).
    void Callback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    void SigBeforeLoad();
    void SigLoad();
    void SigChangeCategory(bool blFirstLevel);
    void SigSetFilterSource(QVariant Key);
    void SigEntrySelected();
    void SigStoreLoaded();

public slots:
    void SlotLocalDataCategoryReady(JsonValuePtr data, JsonValuePtr params);
    void SlotLocalDataRecordReady(JsonValuePtr records, JsonValuePtr params);
    // The page's local data came again with the counts the tree shows: the load ends as a
    // load does (SigLoad, SigStoreLoaded, the auto update's poll due an interval later) and
    // the tree and its selection stay; the page has shown whatever records changed itself.
    void SlotLocalDataUnchanged();
    // The page's local data could not be read: the load ends and everything shown stays,
    // the auto update's poll too.
    void SlotLocalDataUnread();
    void SlotChangeToSecondLevel(int HbId = -1, bool blShowBackButton = true);
    void SlotBackFirstLevel();

private slots:
    void SlotEntrySelected();
    void SlotAppShowEvent();
    void SlotAppHideEvent();
    void SlotUpdateCategTree();

private:
    bool ShouldLoadStore() const;
    Json::Value DefaultFilterParams() const;
    void RebuildTree(bool onlyUpdateCount);
    void BuildTree(const std::string& key, int timestamp);
    void SetBackButtonText(const QString& name);
    void FinishLoad(const DestructiblePtr& custom);

    QWidget* m_pLeftPanel;
    QWidget* m_pContentArea;
    UlvoBaseButton* m_pBackButton;
    QString m_strCountMethod;
    std::string m_categoryKey;
    QSharedPointer<UlvoWebApiStore> m_store;
    UlvoCategoryDelegate* m_pDelegate = nullptr;
    Json::Value m_schema;
    Json::Value m_categoryData;
    Json::Value m_lastParams;
    UlvoCategoryTreeWidget* m_pTree = nullptr;
    QMetaObject::Connection m_countClick;
    UlvoContextMenu* m_pContextMenu;
    QMap<QString, QMap<QString, int>> m_entryTextIds;
    QMap<QString, QMap<QString, QString>> m_entryTexts;
    QPointer<QObject> m_pLockOwner;
    UlvoAutoUpdate* m_pAutoUpdate = nullptr;
    QString m_strKeyword;
    // A list load has come since the last load began: the auto update may poll.
    bool m_blPollArmed = false;
    bool m_blManualStoreLoad = false;
    bool m_blFirstLevel = false;
    bool m_blStoreLoading = false;
    bool m_blLoading = false;
    bool m_blCountLoadFailed = false;
    int m_nLevel = 0;
    int m_nRequestId = 0;
    int m_nCurrentHbId = 0;
    int m_nLevelMode = 0;
    int m_nTreeMode = 0;
};

// The recording-server id of the app window that holds the widget; 0 when none.
int GetHbIdByWidget(QWidget* widget);
