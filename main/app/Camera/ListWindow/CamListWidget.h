#pragma once
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/Snapshot/CameraController.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <functional>
#include <memory>

struct CameraPushNotice;
class CamAppIcon;
class CamBatchAddHelper;
class CamCreateDesktopShortcutDelegate;
class CamFilter;
class CamLaunchDesktopShortcutDelegate;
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
class UlvoLoadingMask;
class UlvoMultiSelectListView;
class UlvoRadioMsgWidget;
class UlvoThumbnailView;
class UlvoWebApiStore;
class UlvoCoalescedRun;

// What the tool bar and the app bar allow for the current selection.
struct CamListButtonStates
{
    bool deleteOn = false;
    bool editOn = false;
    bool editBatchOn = false;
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
    void HandleLaunchParam(const Json::Value& param) override;
    // "blSkipNonRecFilter" (bool): the first activation does not filter on the cameras that
    // do not record. "viewBy", "entry" (texts) and "camId" (int): the camera to locate in
    // that entry (LocateCamera), as soon as the window is active.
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
    // Switches the view-by key ("cam_status", "cam_group", "cam_device", "cam_brand", "server").
    void SetViewBy(const QString& key);
    // A window that a launcher opened for the list (the editor of camId, the add or batch add
    // wizard): the list follows its closing, raises an open editor instead of opening a second
    // one, and passes it the desktop's events through onEvent when given.
    void AdoptChildWindow(int app, UlvoBaseWindow* window, int camId = 0,
                          std::function<void(QObject*, QEvent*)> onEvent = {});
    void WebapiCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    // How long a row stays "Enabling", "Disabling" or "Deleting" after the server took the
    // request, waiting for the push that rewrites it, before the page is read again (ms).
    void SetPendingSettleTime(int ms) { m_pendingSettleMs = ms; }

    // For tests and the demo: what the window shows.
    QStandardItemModel* GetModel() const { return m_model; }
    UlvoCategory* GetCategory() const { return m_category; }
    UlvoCategoryPage* GetPage() const { return m_page; }
    UlvoLoadingMask* GetPageMask() const { return m_pageMask; }
    UlvoMultiSelectListView* GetListView() const { return m_listView; }
    UlvoThumbnailView* GetThumbnailView() const { return m_thumbnailView; }
    CameraController* GetController() { return &m_controller; }
    QAbstractItemView* CurrentView() const;
    QPushButton* GetDeleteButton() const { return m_deleteButton; }
    QPushButton* GetEnableMenu() const { return m_enableMenu; }
    QAction* GetEnableItem() const { return m_enableItem; }
    QAction* GetDisableItem() const { return m_disableItem; }
    QAction* GetEditItem() const { return m_editItem; }
    QAction* GetEditBatchItem() const { return m_editBatchItem; }
    QPushButton* GetAddMenu() const { return m_addMenu; }
    QPushButton* GetConfigMenu() const { return m_configMenu; }
    QPushButton* GetGroupButton() const { return m_groupButton; }
    QAction* GetExportItem() const { return m_exportItem; }
    QMenu* GetContextMenu() const { return m_contextMenu; }
    UlvoHintPanel* GetHintPanel() const { return m_hintPanel; }
    UlvoRadioMsgWidget* GetDeleteDialog() const;
    UlvoMsgWidget* GetDeleteQuestion() const { return m_deleteQuestion; }
    UlvoMsgWidget* GetProgressBox() const { return m_progressBox; }
    CamBatchAddHelper* GetBatchAddHelper() const { return m_batchAddHelper; }
    CamCreateDesktopShortcutDelegate* GetCreateShortcutDelegate() const { return m_createShortcutDelegate.get(); }
    UlvoBaseWindow* GetOpenEditor(int camId) const;
    QList<CamAppIcon*> GetAppIcons() const;
    QWidget* GetAppBarHint() const;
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
    void SlotCloseWindow();
    void SlotSetEnable();
    void SlotSetDisable();
    void SlotEditCamSingle();
    void SlotEditCamBatch();
    void SlotAddCamSingle();
    void SlotAddCamBatch();
    void SlotGroup();
    void SlotExportConfig();
    void SlotImportConfig();
    void SlotShowRtspPath();
    void SlotPlayPreview(QModelIndex Index);
    void SlotRefreshCamList();
    void SlotChildWinClosed(UlvoBaseWindow* pWin);
    void SlotBatchProcessStart(int BatchProcessId);
    void SlotBatchProcessDone();
    void SlotBatchProcessFailed(const QString& message);
    void SlotTwoWayAudio();
    void SlotLaunchPtzApp();
    void SlotLiveViewAnalytics();
    void SlotLaunchFisheyeApp();
    void SlotLaunchEventDetection();
    void SlotLaunchIOPort();
    void SlotLaunchIntercomApp();

private:
    void ApplyLaunchLocate();
    // The camUpdate pushes the source list merged: rows of the page rewritten, reloads asked.
    void FollowCameraPushes(const CameraPushNotice& notice);
    void RunPushRefresh();
    void BuildToolBar();
    void BuildViews();
    void BuildAppBar();
    void BuildContextMenus();
    void UpdateContextMenu();
    void RetranslateHint();
    CamAppTarget TargetOf(const QModelIndex& index) const;
    // Runs the app's launcher for the list and adopts the window it returns.
    void LaunchWindow(int app, const CamAppTarget& target);
    void LaunchForCurrent(int app);
    void ForgetChildWindow(QObject* window);
    void ApplySortRole(int role);
    void ApplySortOrder(int order);
    void LoadCameraList();
    void ReloadCountsSilently();
    void UpdateAppIconBar();
    QModelIndexList SelectedRows() const;
    QModelIndex CurrentIndex() const;
    void SendCameraRequest(const QString& method, const QList<int>& ids, bool keepEvents);
    // After the bounded wait: rows of these cameras that still carry the request's flag are
    // read again from the server, so no row waits for a push that never comes.
    void SettlePendingRows(const QList<int>& ids, int flag);
    void FillRow(QStandardItem* item, const Json::Value& record);

    bool m_activated = false;
    int m_lastRecCntTotal = 0;
    UlvoCategory* m_category = nullptr;
    UlvoCategoryPage* m_page = nullptr;
    UlvoLoadingMask* m_pageMask = nullptr;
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
    int m_pendingSettleMs = 10000;
    QPointer<UlvoMsgWidget> m_deleteQuestion;
    QPointer<UlvoBaseWindow> m_deleteDialog;
    // Child windows are tracked as QObjects: they are forgotten from their destroyed signal,
    // when nothing of them but the QObject is left.
    QPointer<QObject> m_addWizard;
    QPointer<QObject> m_batchAddWizard;
    CamBatchAddHelper* m_batchAddHelper = nullptr;
    QMap<int, QPointer<QObject>> m_openEditors;
    QHash<QObject*, std::function<void(QObject*, QEvent*)>> m_childEventSinks;
    QPointer<UlvoMsgWidget> m_progressBox;
    std::unique_ptr<CamCreateDesktopShortcutDelegate> m_createShortcutDelegate;
    std::unique_ptr<CamLaunchDesktopShortcutDelegate> m_launchShortcutDelegate;
    QPushButton* m_configMenu = nullptr;
    QPushButton* m_groupButton = nullptr;
    QAction* m_addCamItem = nullptr;
    QAction* m_addBatchItem = nullptr;
    QAction* m_editBatchItem = nullptr;
    QAction* m_exportItem = nullptr;
    QAction* m_importItem = nullptr;
    QMenu* m_contextMenu = nullptr;
    QPushButton* m_categoryShortcutButton = nullptr;
    QAction* m_ctxEdit = nullptr;
    QAction* m_ctxEnable = nullptr;
    QAction* m_ctxDisable = nullptr;
    QAction* m_ctxDelete = nullptr;
    QAction* m_ctxEditBatch = nullptr;
    QAction* m_ctxStreamPath = nullptr;
    QAction* m_ctxShortcut = nullptr;
    QString m_categoryKey = QStringLiteral("cam_status");
    QString m_selectedEntryId;
    int m_sortRole;
    int m_sortOrder = 0;
    int m_loadingFlags = 0;
    // Pushes ask for a quiet reload of the page or the counts; one runs per window.
    static constexpr int kPushRefreshMs = 250;
    UlvoCoalescedRun* m_pushRefresh = nullptr;
    bool m_pushWantsView = false;
    bool m_pushWantsPage = false;
    bool m_pushWantsCounts = false;
    bool m_pendingLocate = false;
    QString m_pendingEntry = QStringLiteral("\x01");
    bool m_skipNonRecFilter = false;
    // The camera a launch asked to locate, until the window is active.
    struct LaunchLocate
    {
        QString viewBy;
        QString entry;
        int camId = 0;
    };
    LaunchLocate m_launchLocate;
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
