#pragma once
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/Camera/List/CameraController.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <functional>

class CamAppIcon;
class CamFilter;
class CamListDelegate;
class CamThumbnailDelegate;
class QAbstractItemView;
class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class UlvoCategory;
class UlvoConditionBar;
class UlvoFilterButton;
class UlvoHintPanel;
class UlvoMsgWidget;
class UlvoMultiSelectListView;
class UlvoThumbnailView;
class UlvoWebApiStore;

// What the tool bar and the app bar allow for the current selection.
struct CamListButtonStates
{
    bool deleteOn = false;
    bool editOn = false;
    bool enableItemOn = false;
    bool disableItemOn = false;
    bool enableButtonOn = false;
    bool exportOn = false;
};

// One selected camera as the button rules read it.
struct CamSelectionRow
{
    int status = 0;
    int flags = 0;
    int recStorageStatus = 0;
};

// The rights the button rules read.
struct CamListRights
{
    bool adv5 = false;
    bool adv17 = false;
    bool adv18 = false;
};

CamListButtonStates ComputeCamListButtons(const QList<CamSelectionRow>& selection, bool noCameras,
                                          const CamListRights& rights);

// The camera management app (app type 5): the cameras of the server, 50 a page, counted by
// status, group, device type, brand or server in the category panel, in a list or a
// thumbnail grid; enable, disable and delete through the camera API; rows kept current by
// push messages. GUI thread.
class CamListWidget : public UlvoAppWindow, public UlvoCategoryDelegate, public UlvoAutoUpdateDelegate
{
    Q_OBJECT
public:
    static const int APP_TYPE = 5;

    explicit CamListWidget(const Json::Value& launchParam);
    ~CamListWidget() override;

    // UlvoAppWindow
    void Activate() override;
    void Deactivate() override {}
    void ResetPage() override {}
    void PreloadData() override {}
    void Retranslate() override;
    void OnEvent(QObject* target, QEvent* event) override;
    void SetInitParam(const Json::Value& param) override;
    bool IsCloseBlocked() override { return false; }
    // At logout: the page load and the snapshots under way stop.
    void Abort() override;

    // UlvoCategoryDelegate
    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    // UlvoAutoUpdateDelegate
    void UpdateRecord(const Json::Value& reply) override;
    void UpdateWebSocketData(WEBSOCKET_MSG_CMD type, const Json::Value& data) override;
    Json::Value GetUpdateSchema() override;
    QMap<int, int> GetRecordTimestamps() override { return m_updateTimes; }
    QMap<int, int> GetUpdateTimeMap() const { return m_updateTimes; }
    void UpdateTimestamp(int serverId, int updateTime);
    bool IsRecordInEntry(const Json::Value& record, const Json::Value& entry) const;
    void SilentRefresh();

    void LocateCamera(const QString& categoryKey, const QString& entryKey, int camId);
    void ApplyRecStorageFilter(int value);
    void SetCamStsFlag(const QModelIndex& index, int flags, bool add);
    void WebapiCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

    // For tests and the demo: what the window shows.
    QStandardItemModel* GetModel() const { return m_model; }
    UlvoCategory* GetCategory() const { return m_category; }
    UlvoCategoryPage* GetPage() const { return m_page; }
    UlvoMultiSelectListView* GetListView() const { return m_listView; }
    UlvoThumbnailView* GetThumbnailView() const { return m_thumbnailView; }
    CameraController* GetController() { return &m_controller; }
    QAbstractItemView* CurrentView() const;
    QPushButton* GetDeleteButton() const { return m_deleteButton; }
    QPushButton* GetEnableMenu() const { return m_enableMenu; }
    QAction* GetEnableItem() const { return m_enableItem; }
    QAction* GetDisableItem() const { return m_disableItem; }
    QAction* GetEditItem() const { return m_editItem; }
    QList<CamAppIcon*> GetAppIcons() const;
    QLabel* GetAppBarHint() const { return m_appBarHint; }
    QStackedWidget* GetStack() const { return m_stack; }
    bool IsActivated() const { return m_activated; }
    int GetSortRole() const { return m_sortRole; }
    int GetSortOrder() const { return m_sortOrder; }
    QString GetCategoryKey() const { return m_categoryKey; }
    int GetLoadingFlags() const { return m_loadingFlags; }
    CamFilter* GetFilterPanel() const { return m_filterPanel; }
    UlvoConditionBar* GetConditionBar() const { return m_conditionBar; }

public slots:
    void SlotViewModeToggled(int index);
    void SlotToggleExpList(QModelIndex index);
    void SlotBeforeCategoryLoad();
    void SlotCategoryLoad();
    void SlotBeforeLoad(const UlvoWebApiStore* pStore);
    void SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotLoadCallback(const RecordPtrList& Records, bool blSuccess);
    void SlotPageBtnClicked(PAGEBAR_BUTTON Button);
    void SlotRefresh();
    void SlotFilterChange();
    void SlotResultClose();
    void SlotViewStatus();
    void SlotViewGroup();
    void SlotViewDevice();
    void SlotViewBrand();
    void SlotViewServer();
    void SlotAddOrderSort();
    void SlotNameSort();
    void SlotIpSort();
    void SlotSortAscending();
    void SlotSortDescending();
    void SlotSelected();
    void SlotDelete();
    void SlotMsgBtnOK();
    void SlotSetEnable();
    void SlotSetDisable();
    void SlotPlayPreview(QModelIndex Index);
    void SlotRefreshCamList();
    void SlotTwoWayAudio();
    void SlotLaunchPtzApp();
    void SlotLiveViewAnalytics();
    void SlotLaunchFisheyeApp();
    void SlotLaunchEventDetection();
    void SlotLaunchIOPort();
    void SlotLaunchIntercomApp();
    void SlotLaunchEditor();

private:
    void BuildToolBar();
    void BuildViews();
    void BuildAppBar();
    void SetViewBy(const QString& key);
    void ApplySortRole(int role);
    void ApplySortOrder(int order);
    void LoadCameraList();
    void ReloadCountsSilently();
    void UpdateAppIconBar();
    QModelIndexList SelectedRows() const;
    QModelIndex CurrentIndex() const;
    void SendCameraRequest(const QString& method, const QList<int>& ids, bool keepEvents);
    void FillRow(QStandardItem* item, const Json::Value& record);

    bool m_activated = false;
    int m_lastRecCntTotal = 0;
    UlvoCategory* m_category = nullptr;
    UlvoCategoryPage* m_page = nullptr;
    QSharedPointer<UlvoWebApiStore> m_store;
    UlvoThumbnailView* m_thumbnailView = nullptr;
    CamThumbnailDelegate* m_thumbnailDelegate = nullptr;
    UlvoMultiSelectListView* m_listView = nullptr;
    QStandardItemModel* m_model = nullptr;
    CamListDelegate* m_listDelegate = nullptr;
    UlvoHintPanel* m_hintPanel = nullptr;
    QStackedWidget* m_stack = nullptr;
    CameraController m_controller;
    int m_pendingCamId = -1;
    bool m_silentLoad = false;
    QHash<int, QStandardItem*> m_rowsById;
    bool m_categoryConflict = false;
    CamAppIcon* m_twoWayAudioIcon = nullptr;
    CamAppIcon* m_ptzIcon = nullptr;
    CamAppIcon* m_fisheyeIcon = nullptr;
    CamAppIcon* m_analyticsIcon = nullptr;
    CamAppIcon* m_eventDetectionIcon = nullptr;
    CamAppIcon* m_ioPortIcon = nullptr;
    CamAppIcon* m_intercomIcon = nullptr;
    QLabel* m_appBarHint = nullptr;
    QPushButton* m_addMenu = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_editMenu = nullptr;
    QPushButton* m_enableMenu = nullptr;
    QPushButton* m_viewMenu = nullptr;
    QAction* m_editItem = nullptr;
    QAction* m_enableItem = nullptr;
    QAction* m_disableItem = nullptr;
    QAction* m_listModeTick = nullptr;
    QAction* m_thumbnailModeTick = nullptr;
    QList<QAction*> m_viewByTicks;
    QAction* m_byNameTick = nullptr;
    QAction* m_byIpTick = nullptr;
    QAction* m_byCreationTick = nullptr;
    QAction* m_ascendingTick = nullptr;
    QAction* m_descendingTick = nullptr;
    UlvoNetworkCallbackPtr m_requestCallback;
    QPointer<UlvoMsgWidget> m_deleteQuestion;
    QString m_categoryKey = QStringLiteral("cam_status");
    QString m_selectedEntryId;
    int m_sortRole;
    int m_sortOrder = 0;
    int m_loadingFlags = 0;
    bool m_pendingLocate = false;
    QString m_pendingEntry = QStringLiteral("\x01");
    bool m_skipNonRecFilter = false;
    int m_viewMode = 0;
    QMap<int, int> m_updateTimes;
    bool m_filterChanged = false;
    UlvoFilterButton* m_filterButton = nullptr;
    CamFilter* m_filterPanel = nullptr;
    UlvoConditionBar* m_conditionBar = nullptr;
};

// The main window's count of cameras in non-recording mode (installed at start-up).
using CamNonRecCountSource = std::function<int()>;
void SetCamListNonRecCountSource(CamNonRecCountSource source);
