/*
 * Assembles the camera window and gives the loading code its views, rows and selection. The
 * constructor sets up the store and its signals, then the toolbar, the category tree, the two
 * views, the application icons and the menus. Both views share one model, and the view mode
 * decides which of them selection, scrolling and shortcuts refer to. The first activation starts
 * the loading; a launch request to locate a camera waits for it if it comes earlier. Texts are set
 * in one place that can be run again.
 */
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "lib/Tools/UlvoCoalescedRun.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Category/UlvoCategoryTabPanel.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoThumbnailView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/Camera/ListWindow/CamAppIcon.h"
#include "main/app/Camera/ListWindow/CamCreateDesktopShortcutDelegate.h"
#include "main/app/Camera/ListWindow/CamFilter.h"
#include "main/app/Camera/ListWindow/CamLaunchDesktopShortcutDelegate.h"
#include "main/app/Camera/List/CamGroupViewFollower.h"
#include "main/app/Camera/List/CamListDelegate.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/List/CamListRows.h"
#include "main/app/Camera/List/CamThumbnailDelegate.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <set>

namespace {
// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialisation, whatever the order in which the source files are initialised.
CamNonRecCountSource& NonRecCount()
{
    static CamNonRecCountSource source;
    return source;
}

// Field names the constructor hands to the store as optional. SlotLoad reads "id", "ownerHbId" and
// "update_time" from the records and FillRow passes the whole record on, so check those readers
// before dropping a name.
const char* const kRecordMembers[] = {"id",
                                      "vendor",
                                      "model",
                                      "camIdOnRecServer",
                                      "name",
                                      "host",
                                      "port",
                                      "volume_space",
                                      "is_rotated_by_space",
                                      "rotation_by_space",
                                      "is_rotated_by_date",
                                      "rotation_by_date",
                                      "ownerHbId",
                                      "recStatus",
                                      "camStatus",
                                      "enabled",
                                      "enableMulticast",
                                      "status_flags",
                                      "resolution",
                                      "audioType",
                                      "type",
                                      "stm_info",
                                      "blThirdStream",
                                      "audioOut",
                                      "presetNum",
                                      "ptzCap",
                                      "snapshot_path",
                                      "blDisableRec",
                                      "update_time",
                                      "camRecShare",
                                      "camRecVolume",
                                      "camRecStorageStatus",
                                      "camRecShareMountType",
                                      "stmFisheyeType",
                                      "blPtzShowIcon",
                                      "DINum",
                                      "DONum",
                                      "blLiveviewPriv",
                                      "blAudioPriv",
                                      "deviceType",
                                      "privilege"};

// The key is kept in the action as a property, because Retranslate renews these texts by walking
// the ticks in one loop. No exclusive group is set up here: the handlers set the ticks that belong
// together themselves.
QAction* AddTick(QMenu* menu, const char* textKey, bool checked)
{
    QAction* action = menu->addAction(TranslateTextKey(textKey));
    action->setCheckable(true);
    action->setChecked(checked);
    action->setProperty("textKey", QByteArray(textKey));
    return action;
}
} // namespace

ULVO_REGISTER_HOOK("SetCamListNonRecCountSource", [] { return bool(NonRecCount()); });

// An empty source is allowed: Activate tests it before the call and then applies no filter. It is
// read at activation, so setting it later has no effect on a window that is already activated.
void SetCamListNonRecCountSource(CamNonRecCountSource source)
{
    NonRecCount() = std::move(source);
}

// The parts are built in order of need: BuildViews needs the category for its page, BuildAppBar
// puts its tab on that page, and BuildContextMenus needs the views, the category and the shortcut
// delegates. Retranslate touches widgets from all of them and the hint panel, so it comes last.
CamListWidget::CamListWidget(const Json::Value& launchParam)
    : UlvoAppWindow(APP_TYPE, launchParam), m_controller(this), m_sortRole(CAM_ROLE_SORT_CREATION)
{
    m_requestCallback = MakeCustomCallback(this, &CamListWidget::WebapiCallback);
    // Painting stays off until SlotLoad has filled the window and turns it on again, so the
    // half-built content is not drawn.
    GetContentWidget()->setUpdatesEnabled(false);
    setMinimumSize(970, 531);
    SetIcon(GetAppIconPath(1, QStringLiteral("Camera"), QStringLiteral("Camera")));

    m_store = QSharedPointer<UlvoWebApiStore>::create();
    m_store->SetApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"), 8);
    Json::Value defaults(Json::objectValue);
    defaults["start"] = 0;
    defaults["blFromCamList"] = true;
    defaults["blIncludeDeletedCam"] = true;
    defaults["privCamType"] = 3;
    defaults["basic"] = true;
    defaults["streamInfo"] = true;
    defaults["privilege"] = true;
    defaults["camStm"] = 1;
    defaults["blGetMulticastInfo"] = true;
    defaults["blGetSortInfo"] = true;
    m_store->SetParams(defaults);
    m_store->SetKeys(QStringLiteral("cameras"), QStringLiteral("total"), QStringLiteral("id"));
    m_store->SetOptionalFieldNames(std::set<std::string>(std::begin(kRecordMembers), std::end(kRecordMembers)));
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &CamListWidget::SlotBeforeLoad);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &CamListWidget::SlotLoad);
    // Created before the connection below, since FollowCameraPushes can end in a request to it.
    // The second function tells it whether a list load is still running.
    m_pushRefresh = new UlvoCoalescedRun(
        this, kPushRefreshMs, [this] { RunPushRefresh(); }, [this] { return m_store->IsLoading(); });
    connect(GlobalStore::GetSrcList(), &UlvoSrcList::SigCamerasPushed, this, &CamListWidget::FollowCameraPushes);

    BuildToolBar();

    m_category = new UlvoCategory(this);
    m_category->SetStore(m_store);
    m_category->SetDelegate(this);
    m_category->SetManualStoreLoad(true);
    m_category->SetCountMethod(QStringLiteral("CountByCategory"));
    m_category->SetCategoryKey(m_categoryKey);
    m_category->SetTreeMode(1);
    connect(m_category, &UlvoCategory::SigBeforeLoad, this, &CamListWidget::SlotBeforeCategoryLoad);
    connect(m_category, &UlvoCategory::SigLoad, this, &CamListWidget::SlotCategoryLoad);

    m_createShortcutDelegate = std::make_unique<CamCreateDesktopShortcutDelegate>(this);
    m_launchShortcutDelegate = std::make_unique<CamLaunchDesktopShortcutDelegate>(this);
    m_createShortcutDelegate->SetCategory(m_category);
    m_launchShortcutDelegate->SetCategory(m_category);

    BuildViews();
    BuildAppBar();
    BuildContextMenus();

    m_hintPanel = new UlvoHintPanel(this);
    m_hintPanel->hide();
    // The link must equal the one RetranslateHint writes into the hint; other links are ignored.
    connect(m_hintPanel, &UlvoHintPanel::SigLinkActivated, this, [this](const QString& link) {
        if (link == QLatin1String("#CAM_LIST_ADD"))
            SlotAddCamSingle();
    });
    // SlotLoad switches by index: 0 is the category with the list, 1 the hint. The order of the
    // two addWidget calls fixes these numbers.
    m_stack = new QStackedWidget(this);
    m_stack->addWidget(m_category);
    m_stack->addWidget(m_hintPanel);
    AddContentWidget(m_stack);
    m_category->EnableAutoUpdate(this, true);
    // The condition is passed as a function, so it is answered with the activation state and
    // view-by of the moment, not with those of construction.
    new CamGroupViewFollower(
        m_category, [this] { return m_activated && m_categoryKey == QLatin1String("cam_group"); }, this);
    Retranslate();
}

CamListWidget::~CamListWidget()
{
    // The delete dialog lives on the desktop, not under the window.
    delete m_deleteDialog.data();
}

// The buttons that act on selected cameras start disabled, as nothing is selected yet.
// UpdateContextMenu reads the state of these buttons and items for the context menu, so a change
// to their enabling shows up there as well.
void CamListWidget::BuildToolBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(12, 0, 12, 0);
    const bool adv18 = HasAdvancedPriv(18);

    // Buttons whose right the user lacks are created disabled and stay so; items whose window
    // is not part of the client yet stay hidden (SlotSelected follows the installed launchers).
    m_addMenu = new QPushButton(bar);
    auto* addMenu = new QMenu(m_addMenu);
    m_addCamItem = addMenu->addAction(TranslateTextKey("camera_add_camera"));
    m_addBatchItem = addMenu->addAction(TranslateTextKey("camera_batch_add_batch"));
    connect(m_addCamItem, &QAction::triggered, this, &CamListWidget::SlotAddCamSingle);
    connect(m_addBatchItem, &QAction::triggered, this, &CamListWidget::SlotAddCamBatch);
    m_addMenu->setMenu(addMenu);
    m_addMenu->setEnabled(adv18);

    m_deleteButton = new QPushButton(bar);
    m_deleteButton->setEnabled(false);
    connect(m_deleteButton, &QPushButton::clicked, this, &CamListWidget::SlotDelete);

    m_editMenu = new QPushButton(bar);
    auto* editMenu = new QMenu(m_editMenu);
    m_editItem = editMenu->addAction(TranslateTextKey("tq_common_common_edit"));
    m_editBatchItem = editMenu->addAction(TranslateTextKey("tq_common_batch_edit"));
    connect(m_editItem, &QAction::triggered, this, &CamListWidget::SlotEditCamSingle);
    connect(m_editBatchItem, &QAction::triggered, this, &CamListWidget::SlotEditCamBatch);
    m_editMenu->setMenu(editMenu);
    m_editMenu->setEnabled(false);

    m_enableMenu = new QPushButton(bar);
    auto* enableMenu = new QMenu(m_enableMenu);
    m_enableItem = enableMenu->addAction(TranslateTextKey("tq_common_common_enable"));
    m_disableItem = enableMenu->addAction(TranslateTextKey("tq_common_common_disable"));
    connect(m_enableItem, &QAction::triggered, this, &CamListWidget::SlotSetEnable);
    connect(m_disableItem, &QAction::triggered, this, &CamListWidget::SlotSetDisable);
    m_enableMenu->setMenu(enableMenu);
    m_enableMenu->setEnabled(false);

    m_configMenu = new QPushButton(bar);
    auto* configMenu = new QMenu(m_configMenu);
    m_exportItem = configMenu->addAction(TranslateTextKey("cam_archiving_camera_export"));
    m_importItem = configMenu->addAction(TranslateTextKey("cam_archiving_camera_import"));
    connect(m_exportItem, &QAction::triggered, this, &CamListWidget::SlotExportConfig);
    connect(m_importItem, &QAction::triggered, this, &CamListWidget::SlotImportConfig);
    m_importItem->setEnabled(adv18);
    m_configMenu->setMenu(configMenu);
    m_configMenu->setEnabled(adv18);

    m_groupButton = new QPushButton(bar);
    m_groupButton->setEnabled(IsAdminUser());
    connect(m_groupButton, &QPushButton::clicked, this, &CamListWidget::SlotGroup);

    m_viewMenu = new QPushButton(bar);
    auto* viewMenu = new QMenu(m_viewMenu);
    m_listModeTick = AddTick(viewMenu, "tq_common_list_view", true);
    m_thumbnailModeTick = AddTick(viewMenu, "tq_common_icon_view", false);
    connect(m_listModeTick, &QAction::triggered, this, [this] { SlotViewModeToggled(0); });
    connect(m_thumbnailModeTick, &QAction::triggered, this, [this] { SlotViewModeToggled(1); });
    viewMenu->addSeparator();
    QMenu* categoryMenu = viewMenu->addMenu(TranslateTextKey("tq_common_category"));
    // These texts, the slots below and the keys in SetViewBy run in the same order; position 1 is
    // the group in all three. A new view-by needs a place in each of them and a higher count in
    // the loops of 5.
    const char* viewByTexts[] = {"tq_common_status", "camera_group", "menu_menu_device", "camera_camera_attr_vendor",
                                 "tq_centralized_label_server"};
    void (CamListWidget::*viewBySlots[])() = {&CamListWidget::SlotViewStatus, &CamListWidget::SlotViewGroup,
                                              &CamListWidget::SlotViewDevice, &CamListWidget::SlotViewBrand,
                                              &CamListWidget::SlotViewServer};
    for (int i = 0; i < 5; ++i) {
        QAction* tick = AddTick(categoryMenu, viewByTexts[i], i == 0);
        connect(tick, &QAction::triggered, this, viewBySlots[i]);
        m_viewByTicks.append(tick);
    }
    // Outside host mode the server item is hidden rather than left out, so the list keeps its five
    // ticks and the positions SetViewBy works with stay right.
    m_viewByTicks.last()->setVisible(IsCmsHostMode());
    viewMenu->addSeparator();
    QMenu* sortMenu = viewMenu->addMenu(TranslateTextKey("tq_common_sort_by"));
    m_byNameTick = AddTick(sortMenu, "tq_common_common_name", false);
    m_byIpTick = AddTick(sortMenu, "tq_common_ip_address", false);
    // Ticked at the start to agree with the m_sortRole the constructor sets.
    m_byCreationTick = AddTick(sortMenu, "tq_common_time_order", true);
    sortMenu->addSeparator();
    m_ascendingTick = AddTick(sortMenu, "tq_common_order_asc", true);
    m_descendingTick = AddTick(sortMenu, "tq_common_order_desc", false);
    connect(m_byNameTick, &QAction::triggered, this, &CamListWidget::SlotNameSort);
    connect(m_byIpTick, &QAction::triggered, this, &CamListWidget::SlotIpSort);
    connect(m_byCreationTick, &QAction::triggered, this, &CamListWidget::SlotAddOrderSort);
    connect(m_ascendingTick, &QAction::triggered, this, &CamListWidget::SlotSortAscending);
    connect(m_descendingTick, &QAction::triggered, this, &CamListWidget::SlotSortDescending);
    m_viewMenu->setMenu(viewMenu);

    layout->addWidget(m_addMenu);
    layout->addWidget(m_deleteButton);
    layout->addWidget(m_editMenu);
    layout->addWidget(m_enableMenu);
    layout->addWidget(m_configMenu);
    layout->addWidget(m_groupButton);
    layout->addStretch(1);
    layout->addWidget(m_viewMenu);
    m_filterButton = new UlvoFilterButton(bar);
    layout->addWidget(m_filterButton);
    AddContentWidget(bar);

    m_filterPanel = new CamFilter(this, m_filterButton);
    // The panel follows its button's clicks itself (SetFilterButton connects them).
    connect(m_filterPanel, &CamFilter::SigConditionChange, this, &CamListWidget::SlotFilterChange);
    connect(m_filterPanel, &CamFilter::SigClearCondition, this, &CamListWidget::SlotResultClose);
    auto* conditionRow = new QWidget(this);
    auto* conditionLayout = new QHBoxLayout(conditionRow);
    conditionLayout->setContentsMargins(12, 0, 0, 0);
    m_conditionBar = new UlvoConditionBar(conditionRow);
    m_conditionBar->hide();
    conditionLayout->addWidget(m_conditionBar);
    connect(m_conditionBar, &UlvoConditionBar::SigConditionBarClosed, this, &CamListWidget::SlotResultClose);
    AddContentWidget(conditionRow);
}

// One model feeds both views, so a load or a push fills each row once and a switch of mode needs
// no reload. Camera ids serve as the keys for selection and expansion, because SlotLoad replaces
// the rows and row numbers do not outlast that.
void CamListWidget::BuildViews()
{
    m_model = new QStandardItemModel(this);
    m_listView = new UlvoMultiSelectListView(this);
    m_listDelegate = new CamListDelegate(m_listView, &m_controller);
    m_listDelegate->CreateLoadingMovie(true);
    m_listView->SetListDelegate(m_listDelegate);
    m_listView->setModel(m_model);
    m_listView->SetSelectionKeyRole(CAM_ROLE_ID);
    m_listView->SetExpandKeyRole(CAM_ROLE_ID);
    connect(m_listView, &UlvoListView::SigPlay, this, &CamListWidget::SlotPlayPreview);
    connect(m_listView, &UlvoListView::SigSelected, this, &CamListWidget::SlotSelected);
    connect(m_listDelegate, &UlvoListDelegate::SigToggleExpList, this, &CamListWidget::SlotToggleExpList);

    m_thumbnailView = new UlvoThumbnailView(this);
    m_thumbnailDelegate = new CamThumbnailDelegate(m_thumbnailView, &m_controller);
    m_thumbnailDelegate->CreateLoadingMovie(true);
    m_thumbnailView->SetSourceModel(m_model);
    m_thumbnailView->SetThumbnailDelegate(m_thumbnailDelegate);
    m_thumbnailView->SetKeyRole(CAM_ROLE_ID);
    m_thumbnailView->SetExpandBaseHeight(CamThumbnailDelegate::kExpandedHeight);
    m_thumbnailView->AddExpandHeight(CAM_ROLE_THIRD_STREAM, CamThumbnailDelegate::kThirdStreamExtra);
    m_thumbnailView->hide();
    connect(m_thumbnailDelegate, &UlvoThumbnailDelegate::SigPlay, this, &CamListWidget::SlotPlayPreview);
    connect(m_thumbnailView, &UlvoThumbnailView::SigSelected, this, &CamListWidget::SlotSelected);
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The lambda drops the signal's index, as the edit slot is called without one.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_listView), static_cast<QAbstractItemView*>(m_thumbnailView)})
        connect(view, &QAbstractItemView::doubleClicked, this, [this] { SlotEditCamSingle(); });

    // A SlotLoad that empties a filled model passes through here, so the controller resets its
    // snapshot maps before the new rows are inserted. Emptying a model without rows emits no
    // signal.
    connect(m_model, &QAbstractItemModel::rowsRemoved, &m_controller, &CameraController::SlotResetSnapshotMaps);
    // The cast picks the update() that takes an index, so the signal repaints one item and not the
    // whole view. Both views are connected, as either may be the one on screen.
    connect(&m_controller, &CameraController::SigUpdate, m_listView,
            static_cast<void (QAbstractItemView::*)(const QModelIndex&)>(&QAbstractItemView::update));
    connect(&m_controller, &CameraController::SigUpdate, m_thumbnailView,
            static_cast<void (QAbstractItemView::*)(const QModelIndex&)>(&QAbstractItemView::update));

    m_page = new UlvoCategoryPage(m_category, true, true);
    m_page->SetPageSize(kCamListPageSize);
    m_page->AddContentWidget(m_listView);
    m_page->AddContentWidget(m_thumbnailView);
    connect(m_page, &UlvoCategoryPage::SigPageBtnClicked, this, &CamListWidget::SlotPageBtnClicked);
    m_category->AddContentWidget(m_page);
    m_pageMask = new UlvoLoadingMask(m_page);
    m_pageMask->EnabledSizeTracking();
}

void CamListWidget::BuildAppBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 5, 0, 5);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Ties a field of the window, an image name and a click slot together. The field is held by
    // address, so the loop can store each new icon in the window's own pointer.
    struct IconRow
    {
        CamAppIcon** member;
        const char* image;
        void (CamListWidget::*slot)();
    };
    // The order here is the order in the bar. GetAppIcons and the icon texts in Retranslate repeat
    // it.
    const IconRow rows[] = {{&m_intercomIcon, "Intercom", &CamListWidget::SlotLaunchIntercomApp},
                            {&m_eventDetectionIcon, "EventDetection", &CamListWidget::SlotLaunchEventDetection},
                            {&m_ioPortIcon, "IOPort", &CamListWidget::SlotLaunchIOPort},
                            {&m_ptzIcon, "PTZ", &CamListWidget::SlotLaunchPtzApp},
                            {&m_twoWayAudioIcon, "TwoWayAudio", &CamListWidget::SlotTwoWayAudio},
                            {&m_fisheyeIcon, "Fisheye", &CamListWidget::SlotLaunchFisheyeApp},
                            {&m_analyticsIcon, "LiveviewAnalytics", &CamListWidget::SlotLiveViewAnalytics}};
    for (const IconRow& row : rows) {
        auto* icon = new CamAppIcon(bar);
        icon->SetIconImage(GetAppIconPath(3, QStringLiteral("Camera"), QLatin1String(row.image)));
        connect(icon, &QPushButton::clicked, this, row.slot);
        layout->addWidget(icon);
        *row.member = icon;
    }
    // Under the list, as the page's "Applications" tab.
    m_page->AddTab(bar, GetTextIdByKey(QStringLiteral("desktop_user_app")));
    m_page->SetTabPanelHeight(96);
}

// One menu serves both views. Its entries run the same slots as the toolbar, apart from stream
// path and shortcut, and their enabled state is worked out by UpdateContextMenu each time the menu
// is about to show.
void CamListWidget::BuildContextMenus()
{
    m_createShortcutDelegate->SetListView(m_listView);
    m_launchShortcutDelegate->SetListView(m_listView);
    m_contextMenu = new QMenu(this);
    m_ctxEdit = m_contextMenu->addAction(TranslateTextKey("tq_common_common_edit"));
    m_ctxEnable = m_contextMenu->addAction(TranslateTextKey("tq_common_common_enable"));
    m_ctxDisable = m_contextMenu->addAction(TranslateTextKey("tq_common_common_disable"));
    m_ctxDelete = m_contextMenu->addAction(TranslateTextKey("tq_common_common_delete"));
    m_contextMenu->addSeparator();
    m_ctxEditBatch = m_contextMenu->addAction(TranslateTextKey("camera_batch_batch_edit"));
    m_ctxStreamPath = m_contextMenu->addAction(TranslateTextKey("rtsp_get_stream_path"));
    m_ctxShortcut = m_contextMenu->addAction(TranslateTextKey("desktop_add_desktop_shortcut"));
    connect(m_ctxEdit, &QAction::triggered, this, &CamListWidget::SlotEditCamSingle);
    connect(m_ctxEnable, &QAction::triggered, this, &CamListWidget::SlotSetEnable);
    connect(m_ctxDisable, &QAction::triggered, this, &CamListWidget::SlotSetDisable);
    connect(m_ctxDelete, &QAction::triggered, this, &CamListWidget::SlotDelete);
    connect(m_ctxEditBatch, &QAction::triggered, this, &CamListWidget::SlotEditCamBatch);
    connect(m_ctxStreamPath, &QAction::triggered, this, &CamListWidget::SlotShowRtspPath);
    connect(m_ctxShortcut, &QAction::triggered, m_createShortcutDelegate.get(),
            &CreateDesktopShortcutDelegate::SlotAddListItemShortcut);
    // Stream paths and shortcuts are for managers only.
    m_ctxStreamPath->setVisible(HasManagerPriv());
    m_ctxShortcut->setVisible(HasManagerPriv());
    connect(m_contextMenu, &QMenu::aboutToShow, this, &CamListWidget::UpdateContextMenu);
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_listView), static_cast<QAbstractItemView*>(m_thumbnailView)}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // An item view reports the position in viewport coordinates, so it is mapped through the
        // viewport and not through the view, whose frame would shift it. The view is captured by
        // value, because the loop variable is gone when the signal arrives.
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& pos) {
            if (view == CurrentView())
                m_contextMenu->popup(view->viewport()->mapToGlobal(pos));
        });
    }
    // The tree's item: a never-shown button whose click the tree's menu runs.
    m_categoryShortcutButton = new QPushButton(this);
    m_categoryShortcutButton->hide();
    connect(m_categoryShortcutButton, &QPushButton::clicked, m_createShortcutDelegate.get(),
            &CreateDesktopShortcutDelegate::SlotAddCategItemShortcut);
    m_category->AddContextMenuButton(GetTextIdByKey(QStringLiteral("desktop_add_desktop_shortcut")),
                                     m_categoryShortcutButton);
}

// For edit, enable and disable, both the toolbar item and the button that opens its menu must be
// enabled. The item alone is not enough: it keeps its own state when only the button is disabled.
void CamListWidget::UpdateContextMenu()
{
    m_ctxEdit->setEnabled(m_editItem->isEnabled() && m_editMenu->isEnabled());
    m_ctxEnable->setEnabled(m_enableItem->isEnabled() && m_enableMenu->isEnabled());
    m_ctxDisable->setEnabled(m_disableItem->isEnabled() && m_enableMenu->isEnabled());
    m_ctxDelete->setEnabled(m_deleteButton->isEnabled());
    m_ctxEditBatch->setEnabled(m_editBatchItem->isEnabled() && m_editBatchItem->isVisible());
    const QModelIndexList rows = SelectedRows();
    // Offered for exactly one selected row, and only with status 1. The size is tested first,
    // because first() must not be called on an empty list.
    m_ctxStreamPath->setEnabled(rows.size() == 1 && rows.first().data(CAM_ROLE_STATUS).toInt() == 1);
    // One row with status 10 disables the shortcut for the whole selection: statuses 1, 1 and 10
    // give no shortcut, 1 and 1 do. An empty selection disables it too.
    bool anyUnknown = false;
    for (const QModelIndex& row : rows)
        anyUnknown = anyUnknown || row.data(CAM_ROLE_STATUS).toInt() == 10;
    m_ctxShortcut->setEnabled(!rows.isEmpty() && !anyUnknown);
}

// Retranslate pairs these by position with its seven texts, so an icon added or moved here needs
// the same change there. BuildAppBar must have run first, as it fills the pointers.
QList<CamAppIcon*> CamListWidget::GetAppIcons() const
{
    return {m_intercomIcon,    m_eventDetectionIcon, m_ioPortIcon,   m_ptzIcon,
            m_twoWayAudioIcon, m_fisheyeIcon,        m_analyticsIcon};
}

// Runs at the end of the constructor and again in Activate, so it must stay repeatable: it sets
// texts and builds nothing. Toolbar items and their context menu twins are separate actions, so
// each needs its own line.
void CamListWidget::Retranslate()
{
    SetTitle(TranslateTextKey("camera_ip_camera"));
    m_addMenu->setText(TranslateTextKey("tq_common_common_add"));
    m_deleteButton->setText(TranslateTextKey("tq_common_common_delete"));
    m_editMenu->setText(TranslateTextKey("tq_common_common_edit"));
    m_enableMenu->setText(TranslateTextKey("tq_common_common_enable"));
    m_configMenu->setText(TranslateTextKey("cam_archiving_configuration_archiving"));
    m_groupButton->setText(TranslateTextKey("camera_group"));
    m_addCamItem->setText(TranslateTextKey("camera_add_camera"));
    m_addBatchItem->setText(TranslateTextKey("camera_batch_add_batch"));
    m_editBatchItem->setText(TranslateTextKey("tq_common_batch_edit"));
    m_exportItem->setText(TranslateTextKey("cam_archiving_camera_export"));
    m_importItem->setText(TranslateTextKey("cam_archiving_camera_import"));
    m_ctxEdit->setText(TranslateTextKey("tq_common_common_edit"));
    m_ctxEnable->setText(TranslateTextKey("tq_common_common_enable"));
    m_ctxDisable->setText(TranslateTextKey("tq_common_common_disable"));
    m_ctxDelete->setText(TranslateTextKey("tq_common_common_delete"));
    m_ctxEditBatch->setText(TranslateTextKey("camera_batch_batch_edit"));
    m_ctxStreamPath->setText(TranslateTextKey("rtsp_get_stream_path"));
    m_ctxShortcut->setText(TranslateTextKey("desktop_add_desktop_shortcut"));
    m_editItem->setText(TranslateTextKey("tq_common_common_edit"));
    m_enableItem->setText(TranslateTextKey("tq_common_common_enable"));
    m_disableItem->setText(TranslateTextKey("tq_common_common_disable"));
    m_viewMenu->setText(TranslateTextKey("tq_common_category"));
    m_filterButton->setText(TranslateTextKey("tq_common_common_search"));
    m_filterPanel->RetranslateFilter();
    m_pageMask->RetranslateText();
    // The ticks carry their text key from AddTick, so a tick has to be in this combined list to be
    // renewed. The + makes a new list and leaves m_viewByTicks as it is.
    for (QAction* tick : m_viewByTicks + QList<QAction*>{m_listModeTick, m_thumbnailModeTick, m_byNameTick, m_byIpTick,
                                                         m_byCreationTick, m_ascendingTick, m_descendingTick})
        tick->setText(TranslateTextKey(tick->property("textKey").toByteArray().constData()));
    const char* iconTexts[] = {"camera_intercom_acs_log",
                               "camera_edit_event_detection",
                               "camera_io_port",
                               "camera_edit_ptz_control",
                               "camera_two_way_audio",
                               "camera_edit_fisheye_dewarping",
                               "tq_common_common_liveview_analytics"};
    const QList<CamAppIcon*> icons = GetAppIcons();
    for (int i = 0; i < icons.size(); ++i)
        icons[i]->SetTitle(TranslateTextKey(iconTexts[i]));
    RetranslateHint();
    m_page->Retranslate();
}

// Returns null when the page has no tab panel, so callers must check the result.
QWidget* CamListWidget::GetAppBarHint() const
{
    return m_page->GetTabPanel() ? m_page->GetTabPanel()->GetTabHint() : nullptr;
}

// Without right 18 a different text is shown, and no link. Otherwise the tip becomes a link if the
// wizard's launcher is there; if not, the placeholders are cut out, so "Click {0}Add{1}" would
// read "Click Add". The tip is copied for this because remove() changes the string it is called
// on.
void CamListWidget::RetranslateHint()
{
    if (!HasAdvancedPriv(18)) {
        m_hintPanel->SetHint(TranslateTextKey("tq_privilege_no_camera_found"), 1);
        return;
    }
    // The hint links to the add wizard; until the wizard is part of the client it reads plain.
    const QString tip = TranslateTextKey("camera_no_camera_item_tip");
    m_hintPanel->SetHint(HasCamAppLauncher(CAM_APP_ADD_WIZARD)
                             ? MakeHtmlLink(tip, QStringLiteral("#CAM_LIST_ADD"))
                             : QString(tip).remove(QStringLiteral("{0}")).remove(QStringLiteral("{1}")),
                         1);
}

void CamListWidget::HandleLaunchParam(const Json::Value& param)
{
    m_launchShortcutDelegate->Launch(param);
}

void CamListWidget::Abort()
{
    m_store->Abort();
    m_controller.SlotResetSnapshotMaps();
}

void CamListWidget::SetInitParam(const Json::Value& param)
{
    // Stored before the early return, so it counts even for a launch that locates no camera.
    // Activate reads it, so it has an effect only before the first activation.
    m_skipNonRecFilter = CamRecBool(param, "blSkipNonRecFilter", false);
    LaunchLocate locate;
    locate.viewBy = CamRecText(param, "viewBy");
    locate.entry = CamRecText(param, "entry");
    locate.camId = CamRecInt(param, "camId", 0);
    if (locate.viewBy.isEmpty() || locate.entry.isEmpty())
        return;
    // Located after the first activation has loaded the categories, so that the view-by
    // switch of the locate is not undone by that load.
    m_launchLocate = locate;
    if (m_activated)
        ApplyLaunchLocate();
}

void CamListWidget::ApplyLaunchLocate()
{
    // Taken and cleared first, so that a locate is carried out once. With nothing stored the
    // view-by is empty and nothing happens, so Activate can call this without a test.
    const LaunchLocate locate = m_launchLocate;
    m_launchLocate = LaunchLocate();
    if (!locate.viewBy.isEmpty())
        LocateCamera(locate.viewBy, locate.entry, locate.camId);
}

void CamListWidget::OnEvent(QObject* target, QEvent* event)
{
    m_filterPanel->OnEvent(target, event);
    // Copied: a sink may close its window, which removes it from the map.
    const auto sinks = m_childEventSinks;
    for (auto sink = sinks.cbegin(); sink != sinks.cend(); ++sink)
        if (sink.value())
            sink.value()(target, event);
}

// Does its work on the first call only. m_activated is set before the load starts, because
// FollowCameraPushes and the group follower's condition both depend on it.
void CamListWidget::Activate()
{
    if (m_activated)
        return;
    Retranslate();
    m_loadingFlags = 0;
    m_category->SetCountMethod(QStringLiteral("CountByCategory"));
    m_category->SetCategoryKey(m_categoryKey);
    m_activated = true;
    // When the source counts more than 0, the record-storage filter takes the place of the plain
    // load. That branch relies on the panel's change signal, which runs SlotFilterChange and with
    // it the category load. With a count of 0, no source or the skip flag, the categories load
    // directly.
    if (!m_skipNonRecFilter && NonRecCount() && NonRecCount()() > 0)
        ApplyRecStorageFilter(1);
    else
        m_category->LoadCategory(false, false);
    ApplyLaunchLocate();
}

void CamListWidget::ApplyRecStorageFilter(int value)
{
    m_filterPanel->SetRecStorageStatusFilter(value);
}

// Mode 1 is the thumbnail view, any other the list. Selection, current row and scrolling go
// through here, so they concern the view in use and not the hidden one, whose selection can
// differ.
QAbstractItemView* CamListWidget::CurrentView() const
{
    return m_viewMode == 1 ? static_cast<QAbstractItemView*>(m_thumbnailView) : m_listView;
}

// Keeps column 0 only, so a row counts once however many of its columns are selected. The order is
// that of the selection model and need not follow the rows on screen.
QModelIndexList CamListWidget::SelectedRows() const
{
    QModelIndexList rows;
    if (QItemSelectionModel* selection = CurrentView()->selectionModel())
        for (const QModelIndex& index : selection->selectedIndexes())
            if (index.column() == 0)
                rows.append(index);
    return rows;
}

QModelIndex CamListWidget::CurrentIndex() const
{
    return CurrentView()->currentIndex();
}

void CamListWidget::SlotViewModeToggled(int index)
{
    m_viewMode = index == 1 ? 1 : 0;
    // Setting both ticks undoes the toggle that a click applies to a checkable action, so choosing
    // the current mode again keeps its tick.
    m_listModeTick->setChecked(m_viewMode == 0);
    m_thumbnailModeTick->setChecked(m_viewMode == 1);
    m_listView->setVisible(m_viewMode == 0);
    m_thumbnailView->setVisible(m_viewMode == 1);
    QAbstractItemView* view = CurrentView();
    // The view just shown may not have had a selection yet. Row 0 is then made current; an
    // existing selection is left alone, and an empty model has no row to choose.
    if (view->selectionModel() && !view->selectionModel()->hasSelection() && m_model->rowCount() > 0)
        view->setCurrentIndex(m_model->index(0, 0));
    m_createShortcutDelegate->SetListView(view);
    m_launchShortcutDelegate->SetListView(view);
    SlotSelected();
}

// The expanded flag is stored in the item, which SlotLoad throws away. SlotLoad therefore has the
// list view save its expand states before the rows go and restore them afterwards.
void CamListWidget::SlotToggleExpList(QModelIndex index)
{
    QStandardItem* item = m_model->itemFromIndex(index);
    if (!item)
        return;
    item->setData(!item->data(CAM_ROLE_EXPANDED).toBool(), CAM_ROLE_EXPANDED);
    m_listView->RefreshLayout();
}

// Used by SlotLoad for new items and by the push and update paths for existing ones. Refilling an
// item in place keeps its pointer in m_rowsById valid and leaves the row where it is. The sort
// role and order are passed each time, so a row filled after a change of sorting follows the new
// one.
void CamListWidget::FillRow(QStandardItem* item, const Json::Value& record)
{
    FillCamItem(item, record, m_sortRole, m_sortOrder);
}
