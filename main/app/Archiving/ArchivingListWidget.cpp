/*
 * Builds the page of archiving tasks and carries out its commands. The constructor joins a button
 * bar, a category panel with a status and a type view, the list with its related apps, and a hint
 * that replaces them when there are no tasks. User actions read the selection through
 * SelectedSourceIndexes, which maps proxy rows back to the model, and SlotSelected decides from
 * the same rows which buttons are usable. Enable, disable and delete go out through
 * SlotSendWebApi, and the rows change when the server's push arrives, not when the button is
 * pressed. The tick on m_pStatusItem is the shared switch that tells which view is current.
 */
#include "main/app/Archiving/ArchivingListWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoFlowLayout.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoRadioMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Archiving/ArchivingAppIcon.h"
#include "main/app/Archiving/ArchivingHooks.h"
#include "main/app/Archiving/ArchivingMain.h"
#include "main/app/Archiving/Batch/ArchBatchEditWizard.h"
#include "main/app/Archiving/Editor/ArchivingEditor.h"
#include "main/app/Archiving/ArchivingListDelegate.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/app/Archiving/BandwidthControlApp.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QEvent>
#include <QLabel>
#include <QSignalMapper>
#include <QSortFilterProxyModel>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The archiving tasks one server keeps, with room to spare.
constexpr int kMaxArchivingTasks = 10000;
const char* const kArchivingApi = "ULVO.Tarnwatch.Archiving.Pull";
// The limit text depends on half-hour slots, so checking once a minute shows a new slot within
// about a minute of its start.
constexpr int kSpeedLimitIntervalMs = 60000;
constexpr int kTaskRefreshMs = 250;
} // namespace

ArchivingListWidget::ArchivingListWidget(QWidget* parent)
    : QWidget(parent), UlvoLocalListPage(this, QLatin1String(kArchStatusCategory))
{
    // The bar comes first because IsStatusView reads m_pStatusItem, and the schema and counts
    // asked for by the category depend on it.
    BuildButtonBar();

    m_store.reset(new UlvoWebApiStore);
    m_store->SetApi(QLatin1String(kArchivingApi), QStringLiteral("ListTask"), 1);
    m_store->SetParams(Json::Value());
    m_store->SetKeys(QStringLiteral("task"), QStringLiteral("total"), QStringLiteral("id"));
    // The member names come from the task code's own list, so a field added there is declared to
    // the store without a change here.
    std::set<std::string> members;
    for (const QString& name : ArchTaskMemberNames())
        members.insert(name.toStdString());
    m_store->SetOptionalFieldNames(members);
    m_store->SetTotalFromReply(false);
    m_store->SetFlag(false);
    m_store->SetMaxRecords(kMaxArchivingTasks);
    m_store->Init(m_store);
    // SlotBeforeLoad masks the page and SlotLoad unmasks it, so the two connections belong
    // together.
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &ArchivingListWidget::SlotBeforeLoad);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &ArchivingListWidget::SlotLoad);

    auto* stackHost = new QWidget(this);
    m_pStack = new QStackedLayout(stackHost);
    // The entry keys registered here are the ones GetCategorySchema requires and the listing code
    // tests. A new entry has to be added in those places as well.
    NewLocalCategory(stackHost, {{QLatin1String(kArchStatusCategory),
                                  {{"-1", ListTextId("tq_common_categ_all_status")},
                                   {"0", ListTextId("tq_common_common_enabled")},
                                   {"1", ListTextId("tq_common_common_disabled")},
                                   {"2", ListTextId("archive_onetime_task_complete")},
                                   {"3", ListTextId("tq_common_status_abnormal")}}},
                                 {QLatin1String(kArchTypeCategory),
                                  {{"-1", ListTextId("tq_common_categ_all_status")},
                                   {"1", ListTextId("archive_one_time")},
                                   {"3", ListTextId("archive_schedule_execution")}}}});
    m_pCategory->SetManualStoreLoad(true);
    // LoadLocalData and OnEntrySelected answer by signal, not by return value. Both connections
    // therefore have to stand before LoadCategory runs at the end of the constructor.
    connect(this, &ArchivingListWidget::SigLocalDataCategoryReady, m_pCategory,
            &UlvoCategory::SlotLocalDataCategoryReady);
    connect(this, &ArchivingListWidget::SigLocalDataRecordReady, m_pCategory, &UlvoCategory::SlotLocalDataRecordReady);

    // The list has to exist before it can be moved into the column below, and the column with its
    // layout before BuildAppIcons appends its strip to it.
    BuildListView();
    m_pCategoryPage = new UlvoCategoryPage(m_pCategory, true, false);
    // The page lays its content out side by side: the list and the related apps below it
    // share one column of their own.
    m_pListColumn = new QWidget(m_pCategoryPage);
    auto* column = new QVBoxLayout(m_pListColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pListView->setParent(m_pListColumn);
    column->addWidget(m_pListView, 1);
    m_pCategoryPage->AddContentWidget(m_pListColumn);
    m_pCategoryPage->SetHintTextId(ListTextId("tq_common_no_item_category_tip"));
    m_pCategory->AddContentWidget(m_pCategoryPage);
    BuildAppIcons();

    m_pHint = new UlvoHintPanel(stackHost);
    m_pHint->SetHint(
        GetTextWithArgs(ListTextId("archive_no_task_tip"), QStringLiteral("#ADD"), QStringLiteral("#0079BC")), 1);
    // The link's target is ignored: activating a link in the hint opens the wizard for a new task.
    connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, [this](const QString&) { SlotAdd(); });
    // ShowPanelOrHint selects these by number, 0 for the panel and 1 for the hint, so their order
    // matters.
    m_pStack->addWidget(m_pCategory);
    m_pStack->addWidget(m_pHint);
    m_pStack->setCurrentWidget(m_pCategory);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pButtonBar);
    layout->addWidget(stackHost, 1);

    // The timer is only prepared here. SlotLoad starts it once there are rows whose text it can
    // update.
    m_pSpeedLimitTimer = new QTimer(this);
    m_pSpeedLimitTimer->setInterval(kSpeedLimitIntervalMs);
    connect(m_pSpeedLimitTimer, &QTimer::timeout, this, &ArchivingListWidget::SlotUpdateSpeedLimit);
    // Each refresh counts every task and rebuilds the category tree: a burst of task pushes
    // refreshes at once for its first few and then once per quarter second, not once a push.
    m_taskRefresh = new UlvoCoalescedRun(this, kTaskRefreshMs, [this] { RunCategoryRefresh(); });
    m_taskRefresh->SetRunsAtOnce(UlvoCoalescedRun::kPushRunsAtOnce);

    // The texts need the widgets of both the bar and the list area, so they are set after
    // everything is built. SlotSelected then puts the buttons into the state for an empty
    // selection, and the first load comes last.
    SetTexts();
    SlotSelected();
    m_pCategory->LoadCategory(false, false);
}

ArchivingListWidget::~ArchivingListWidget()
{
    // SlotPreDel keeps one dialog for repeated use, so it is released here along with the page.
    if (m_pDeleteConfirm)
        m_pDeleteConfirm->deleteLater();
}

void ArchivingListWidget::BuildButtonBar()
{
    NewButtonBar();
    m_pAdd = new UlvoButton(m_pButtonBar);
    m_pDelete = new UlvoButton(m_pButtonBar);
    m_pEditMenu = NewEntryMenu(m_pButtonBar, {&m_pEditItem, &m_pBatchEditItem});
    m_pActionMenu = NewEntryMenu(m_pButtonBar, {&m_pEnableItem, &m_pDisableItem});
    m_pFilter = new UlvoFilterTextBar(m_pButtonBar);
    m_pViewMenu = new UlvoMenuButton(m_pButtonBar);
    m_pViewMenu->SetButtonType(1);
    m_pStatusItem = new UlvoTickButton(m_pViewMenu);
    m_pTypeItem = new UlvoTickButton(m_pViewMenu);
    for (UlvoTickButton* tick : {m_pStatusItem, m_pTypeItem})
        tick->setCheckable(true);
    // The initial tick agrees with the status category passed to the base class in the
    // constructor. The two have to start on the same view.
    m_pStatusItem->setChecked(true);
    m_pViewMenu->InitMenu({m_pStatusItem, m_pTypeItem});

    PlaceButtons({m_pAdd, m_pDelete, m_pEditMenu, m_pActionMenu}, {m_pViewMenu, m_pFilter});

    connect(m_pAdd, &QPushButton::clicked, this, &ArchivingListWidget::SlotAdd);
    connect(m_pEditItem, &QPushButton::clicked, this, &ArchivingListWidget::SlotEdit);
    connect(m_pBatchEditItem, &QPushButton::clicked, this, &ArchivingListWidget::SlotBatchEdit);
    connect(m_pDelete, &QPushButton::clicked, this, &ArchivingListWidget::SlotPreDel);
    // Enable and disable differ in nothing but the API method, so the mapper turns each button
    // into its method name and one slot sends both.
    m_pMethodMapper = new QSignalMapper(this);
    m_pMethodMapper->setMapping(m_pEnableItem, QStringLiteral("EnableTask"));
    m_pMethodMapper->setMapping(m_pDisableItem, QStringLiteral("DisableTask"));
    // The cast picks the overload of map without arguments, which finds the button through
    // sender().
    connect(m_pEnableItem, &QPushButton::clicked, m_pMethodMapper,
            static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    connect(m_pDisableItem, &QPushButton::clicked, m_pMethodMapper,
            static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    // The lambda lets KeepRec take its default. The signal carries one argument, so a direct
    // connection to the two-argument slot would not compile.
    connect(m_pMethodMapper, &QSignalMapper::mappedString, this,
            [this](const QString& method) { SlotSendWebApi(method); });
    connect(m_pStatusItem, &QPushButton::clicked, this, &ArchivingListWidget::SlotShowStatusCateg);
    connect(m_pTypeItem, &QPushButton::clicked, this, &ArchivingListWidget::SlotShowTypeCateg);
    connect(m_pFilter, &QLineEdit::textChanged, this, &ArchivingListWidget::SlotUpdateFilter);
}

void ArchivingListWidget::BuildListView()
{
    m_pModel = new QStandardItemModel(this);
    m_pProxy = new QSortFilterProxyModel(this);
    // The filter and the view work on the proxy, while rows are added, filled and removed in the
    // model beneath. An index from the view therefore has to be mapped before it is used on the
    // model.
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pProxy->setFilterRole(ARCH_ROLE_FILTER_TEXT);
    m_pListView = new UlvoMultiSelectListView(this);
    m_pDelegate = new ArchivingListDelegate(m_pListView);
    SetUpListView(m_pDelegate, m_pProxy);
    connect(m_pListView, &UlvoListView::SigSelected, this, &ArchivingListWidget::SlotSelected);
    // The selection model belongs to the model set on the view, so this connection has to follow
    // SetUpListView. SlotSelected works everything out anew from the selection, and being reached
    // by both signals gives the same result.
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ArchivingListWidget::SlotSelected);
    // A double click reaches SlotEdit without passing the edit button, so that slot checks the
    // task's state itself.
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &ArchivingListWidget::SlotEdit);
    connect(m_pDelegate, &UlvoListDelegate::SigToggleExpList, this, &ArchivingListWidget::SlotToggleExpList);
    // The context menu entries are tied to the bar's own buttons, whose state SlotSelected
    // maintains.
    AddContextEntries({{"tq_common_common_edit", m_pEditItem},
                       {"tq_common_common_enable", m_pEnableItem},
                       {"tq_common_common_disable", m_pDisableItem},
                       {"tq_common_common_delete", m_pDelete},
                       {nullptr, nullptr},
                       {"tq_common_batch_edit", m_pBatchEditItem}});
}

void ArchivingListWidget::BuildAppIcons()
{
    auto* strip = new QWidget(m_pListColumn);
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(0);
    auto* title = new QLabel(ListText("desktop_user_app"), strip);
    m_pIconHint = new QLabel(strip);
    m_pIconContainer = new QWidget(strip);
    m_pIconContainer->setFixedHeight(100);
    auto* flow = new UlvoFlowLayout(m_pIconContainer, 0, 0, true);
    flow->setContentsMargins(0, 5, 0, 5);
    flow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stripLayout->addWidget(title);
    stripLayout->addWidget(m_pIconContainer);
    stripLayout->addWidget(m_pIconHint);

    // The hooks are looked at once, while the page is built, to decide which icons appear. They
    // have to be installed before that; the bandwidth icon needs no hook.
    const ArchivingHooks& hooks = GetArchivingHooks();
    struct IconRow
    {
        QString path;
        QString text;
        void (ArchivingListWidget::*slot)();
        bool shown;
    };
    const IconRow rows[] = {
        {GetAppIconPath(3, GetApplicationResourcesName(PW_RECORDING), QString()),
         GetText(GetTaskbarIconTooltipStringId(PW_RECORDING)), &ArchivingListWidget::SlotLaunchRecApp,
         bool(hooks.openRecordings)},
        {GetAppIconPath(3, GetApplicationResourcesName(PW_TIMELINE), QString()),
         GetText(GetTaskbarIconTooltipStringId(PW_TIMELINE)), &ArchivingListWidget::SlotLaunchTimelineApp,
         bool(hooks.openTimeline)},
        {GetAppIconPath(3, QStringLiteral("Archiving"), QStringLiteral("BandwidthControl")),
         ListText("archive_bandwidth_control"), &ArchivingListWidget::SlotLaunchBandwidthApp, true},
    };
    for (const IconRow& row : rows) {
        auto* icon = new ArchivingAppIcon(m_pIconContainer, row.path, row.text);
        connect(icon, &QPushButton::clicked, this, row.slot);
        icon->setVisible(row.shown);
        flow->addWidget(icon);
        // Hidden icons are kept in the list too, so SlotSelected can treat them alike.
        m_appIcons.append(icon);
    }
    m_pListColumn->layout()->addWidget(strip);
}

void ArchivingListWidget::SetTexts()
{
    m_pAdd->SetElidedText(ListText("tq_common_common_add"));
    m_pDelete->SetElidedText(ListText("tq_common_common_delete"));
    m_pEditMenu->SetElidedText(ListText("tq_common_common_edit"));
    m_pEditItem->setText(ListText("tq_common_common_edit"));
    m_pBatchEditItem->setText(ListText("tq_common_batch_edit"));
    m_pActionMenu->SetElidedText(ListText("tq_common_common_enable"));
    m_pEnableItem->setText(ListText("tq_common_common_enable"));
    m_pDisableItem->setText(ListText("tq_common_common_disable"));
    m_pStatusItem->SetElidedText(ListText("tq_common_status"));
    m_pTypeItem->SetElidedText(ListText("archive_task_type"));
    m_pIconHint->setText(ListText("archive_no_task_sel_alert"));
    m_pCategoryPage->Retranslate();
    m_pListView->RetranslateContextMenu();
}

bool ArchivingListWidget::IsNoTaskHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

bool ArchivingListWidget::IsStatusView() const
{
    // The schema, counts, sort order and listing all ask here, so moving the tick changes their
    // rules. SwitchView follows a change with a reload.
    return m_pStatusItem->isChecked();
}

QModelIndexList ArchivingListWidget::SelectedSourceIndexes() const
{
    QModelIndexList rows;
    // The selection is in proxy rows, and the text filter can make those differ from the model's:
    // the first visible row may be the model's fifth.
    for (const QModelIndex& index : SelectedRows())
        if (index.isValid())
            rows.append(m_pProxy->mapToSource(index));
    return rows;
}

QList<int> ArchivingListWidget::SelectedTaskIds() const
{
    QList<int> ids;
    for (const QModelIndex& index : SelectedSourceIndexes())
        ids.append(index.data(ARCH_ROLE_ID).toInt());
    return ids;
}

void ArchivingListWidget::SlotSelected()
{
    const QModelIndexList rows = SelectedSourceIndexes();
    const int n = rows.size();
    bool anyDisabled = false;
    bool anyEnabled = false;
    // The conditional picks which flag to set. With one enabled and one disabled task selected
    // both flags become true, and both commands are offered.
    for (const QModelIndex& row : rows)
        (row.data(ARCH_ROLE_ENABLED).toBool() ? anyEnabled : anyDisabled) = true;
    m_pDelete->setEnabled(n >= 1);
    // Editing needs exactly one task that is neither migrating nor at status 7. SlotEdit repeats
    // this rule, so the two should change together.
    bool editable = false;
    if (n == 1)
        editable = !rows.first().data(ARCH_ROLE_MIGRATING).toBool() && rows.first().data(ARCH_ROLE_STATUS).toInt() != 7;
    m_pEditMenu->setEnabled(editable);
    m_pEditItem->setEnabled(editable);
    m_pBatchEditItem->setEnabled(editable);
    m_pActionMenu->setEnabled(n >= 1);
    m_pEnableItem->setEnabled(anyDisabled);
    m_pDisableItem->setEnabled(anyEnabled);
    for (ArchivingAppIcon* icon : m_appIcons)
        icon->setEnabled(n == 1);
    // The icons and their hint share the place and exclude each other. With no row or several
    // selected, the hint asks for a single task.
    m_pIconContainer->setVisible(n == 1);
    m_pIconHint->setVisible(n != 1);
}

void ArchivingListWidget::SlotSendWebApi(const QString& strMethod, int KeepRec)
{
    QStringList ids;
    for (int id : SelectedTaskIds())
        ids.append(QString::number(id));
    Json::Value params(Json::objectValue);
    // One request covers the whole selection: tasks 3, 7 and 12 go out as "3,7,12". Nothing
    // selected would send an empty list, which SlotSelected prevents by turning the buttons off.
    params["id"] = ids.join(QLatin1Char(',')).toStdString();
    // keepRec goes along with DeleteTask alone; for the other methods KeepRec is left unused.
    if (strMethod == QLatin1String("DeleteTask"))
        params["keepRec"] = KeepRec;
    // The server's push brings the change; the reply itself tells the list nothing.
    SendWebApi(QLatin1String(kArchivingApi), strMethod, 1, 0, params, UlvoNetworkCallbackPtr());
}

void ArchivingListWidget::SlotPreDel()
{
    UlvoBaseWindow* owner = GetParentBaseWin(this);
    // The dialog is built on first use and kept, since closing it does not clear the pointer here.
    // Later deletions find it ready, with its connections in place.
    if (!m_pDeleteConfirm) {
        m_pDeleteConfirm =
            ShowRadioMsgBox(ListText("tq_common_common_delete"), ListText("archive_delete_task_tip"),
                            {ListText("archive_delete_all_archived_file"), ListText("archive_keep_all_archived_file")},
                            this, &ArchivingListWidget::SlotDel, &ArchivingListWidget::SlotCloseConfDelWin);
        m_pDeleteConfirm->setMinimumSize(500, 200);
        // OK deletes: Return refuses, and the deletion takes a click.
        UlvoDialogKeys::Of(m_pDeleteConfirm)->SetDefaultButton(m_pDeleteConfirm->GetButton(BOTTOM_BAR_CANCEL));
        m_pDeleteConfirm->SetParentModalWin(owner);
        m_pDeleteConfirm->SetParentAppWin(owner);
    }
    // The dialog remembers its last choice, so each opening goes back to the first option, which
    // deletes the archived files.
    m_pDeleteConfirm->SetCheckedIndex(0);
    OpenDesktopWin(m_pDeleteConfirm, this);
    // Centring on the page can put part of the dialog off the screen when the window is near an
    // edge, so the move into the available area has to come after it.
    MoveCenteredOn(m_pDeleteConfirm, this);
    MoveIntoAvailableArea(m_pDeleteConfirm, 0);
}

void ArchivingListWidget::SlotDel()
{
    if (!m_pDeleteConfirm)
        return;
    // The option's position is sent as keepRec: 0 deletes the archived files and 1 keeps them. The
    // order of the two texts in SlotPreDel therefore carries meaning.
    SlotSendWebApi(QStringLiteral("DeleteTask"), m_pDeleteConfirm->GetCheckedIndex());
    SlotCloseConfDelWin();
}

void ArchivingListWidget::SlotCloseConfDelWin()
{
    // Closed, not hidden: the close lifts the owner's modal mask and takes the dialog off the
    // desktop's window stack, which would otherwise bring it back over the list.
    if (m_pDeleteConfirm && m_pDeleteConfirm->isVisible())
        m_pDeleteConfirm->close();
}

void ArchivingListWidget::SlotShowStatusCateg()
{
    SwitchView(QLatin1String(kArchStatusCategory));
}

void ArchivingListWidget::SlotShowTypeCateg()
{
    SwitchView(QLatin1String(kArchTypeCategory));
}

void ArchivingListWidget::SwitchView(const QString& key)
{
    // Key and ticks have to change before the schema is reloaded, because GetCategorySchema reads
    // both. If TakeCategoryKey returns false, the view and its loaded data stay as they are.
    if (!TakeCategoryKey(key, {{m_pStatusItem, kArchStatusCategory}, {m_pTypeItem, kArchTypeCategory}}))
        return;
    // The counts of the other view follow another rule; the default filter starts on All.
    m_pCategory->ReloadCategorySchema();
    // The keyword is cleared before the load, so the new view does not start narrowed by a search
    // made in the other one.
    m_pCategory->SetKeyword(QString());
    m_pCategory->LoadCategory(false, false);
}

void ArchivingListWidget::SlotUpdateFilter(const QString& strFilterText)
{
    // The text is matched literally, so a dot or a star has no special meaning, and an empty text
    // shows every row again. The rows stay in the model and keep receiving updates while hidden.
    m_pProxy->setFilterFixedString(strFilterText);
}

void ArchivingListWidget::SlotToggleExpList(QModelIndex Index)
{
    if (!Index.isValid())
        return;
    // The index may belong to the proxy or to the model; the state is stored in the model, so a
    // proxy index is mapped first.
    const QModelIndex source = Index.model() == m_pProxy ? m_pProxy->mapToSource(Index) : Index;
    m_pModel->setData(source, !source.data(ARCH_ROLE_EXPANDED).toBool(), ARCH_ROLE_EXPANDED);
    // The delegate's sizeHint takes the row height from the role just changed, so the view has to
    // lay its rows out again.
    m_pListView->RefreshLayout();
}

void ArchivingListWidget::SlotLaunchRecApp()
{
    const QList<int> ids = SelectedTaskIds();
    const ArchivingHooks& hooks = GetArchivingHooks();
    // The hook is tested again at the time of the call, and the app opens for a single task.
    if (ids.size() == 1 && hooks.openRecordings)
        hooks.openRecordings(GetParentAppWin(this), ids.first());
}

void ArchivingListWidget::SlotLaunchTimelineApp()
{
    const QList<int> ids = SelectedTaskIds();
    const ArchivingHooks& hooks = GetArchivingHooks();
    if (ids.size() == 1 && hooks.openTimeline)
        hooks.openTimeline(GetParentAppWin(this), ids.first());
}

ArchivingEditor* ArchivingListWidget::GetOpenEditor(int taskId) const
{
    // Gives null when no editor is open for the task.
    return m_openEditors.value(taskId);
}

void ArchivingListWidget::SlotAdd()
{
    auto* wizard = new ArchivingWizard();
    // Under an ArchivingMain window the wizard's own event signal is chained to the application's,
    // so events reach the wizard while it is open. Under another window it opens without that
    // link.
    if (auto* app = qobject_cast<ArchivingMain*>(GetParentAppWin(this)))
        connect(app, &ArchivingMain::SigOnEvent, wizard, &ArchivingWizard::SigOnEvent);
    OpenDesktopWin(wizard, this);
}

void ArchivingListWidget::SlotEdit()
{
    const QList<int> ids = SelectedTaskIds();
    if (ids.size() != 1) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG,
                 "Should not open editor when more than one item selected");
        return;
    }
    const int taskId = ids.first();
    // A task has one editor at a time: a second request raises the open one. This comes before the
    // state check below, so an editor already open can still be brought forward while its task
    // migrates.
    if (ArchivingEditor* open = m_openEditors.value(taskId)) {
        RaiseHostDesktopWin(open);
        return;
    }
    // The disabled button does not cover a double click in the list, so a migrating task or one at
    // status 7 is turned away here.
    const QModelIndexList rows = SelectedSourceIndexes();
    if (!rows.isEmpty() &&
        (rows.first().data(ARCH_ROLE_MIGRATING).toBool() || rows.first().data(ARCH_ROLE_STATUS).toInt() == 7))
        return;
    auto* editor = new ArchivingEditor(taskId);
    editor->SetParentAppWin(GetParentAppWin(this));
    connect(editor, &UlvoBaseWindow::SigClose, this, [this, taskId](UlvoBaseWindow*) { m_openEditors.remove(taskId); });
    connect(editor, &QObject::destroyed, this, [this, taskId]() { m_openEditors.remove(taskId); });
    m_openEditors.insert(taskId, editor);
    OpenOnDesktop(editor);
}

void ArchivingListWidget::SlotBatchEdit()
{
    const QModelIndexList rows = SelectedSourceIndexes();
    // The wizard is opened from one chosen task, whose id it receives. The server process it
    // starts is then followed in SlotBatchProcessStart.
    if (rows.size() != 1) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG,
                 "Should not open batch editor when more than one item selected");
        return;
    }
    if (rows.first().data(ARCH_ROLE_MIGRATING).toBool()) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG, "Should not open batch editor if item migrating");
        return;
    }
    auto* wizard = new ArchBatchEditWizard(rows.first().data(ARCH_ROLE_ID).toInt());
    wizard->SetParentAppWin(GetParentAppWin(this));
    connect(wizard, &ArchBatchEditWizard::SigBatchEditProcessStart, this, &ArchivingListWidget::SlotBatchProcessStart);
    OpenOnDesktop(wizard);
}

void ArchivingListWidget::SlotBatchProcessStart(int BatchProcessId)
{
    // The helper is made for the first batch and serves later ones. The failure handler is a
    // lambda, which Qt::UniqueConnection cannot recognise as a repeat, so it is connected inside
    // this branch, where it happens once.
    if (!m_pBatchHelper) {
        m_pBatchHelper = new ArchBatchEditHelper(this);
        // A failed poll ends the process as well: say so instead of closing as if done.
        connect(m_pBatchHelper, &ArchBatchEditHelper::SigGetProgressFailed, this, [this](const QString& text) {
            UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        });
    }
    m_pBatchHelper->StartAddProgressPolling(BatchProcessId);
    m_pProgressBox = UlvoMsgWidget::ShowMsgBox(this, ListText("tq_common_msg_waiting"), MSG_ICON_NONE, MSG_BUTTONS_NONE,
                                               true, false, 2);
    // The progress box is new for each batch, so the helper's progress is connected to the current
    // one.
    if (m_pProgressBox)
        connect(m_pBatchHelper, &ArchBatchEditHelper::SigUpdateAddProgress, m_pProgressBox.data(),
                &UlvoMsgWidget::SlotUpdateProgress, Qt::UniqueConnection);
    // This runs for each batch on the same helper. Without the unique flag a second batch would
    // call SlotCloseProgress twice when it is done.
    connect(m_pBatchHelper, &ArchBatchEditHelper::SigBatchProcessDone, this, &ArchivingListWidget::SlotCloseProgress,
            Qt::UniqueConnection);
}

void ArchivingListWidget::SlotCloseProgress()
{
    // The member is handed over and cleared at once, so a batch started within the next 300
    // milliseconds gets its own box and the timer closes the old one. The QPointer turns null if
    // the box is destroyed earlier, and the timer then does nothing.
    QPointer<UlvoMsgWidget> box = m_pProgressBox;
    m_pProgressBox = nullptr;
    QTimer::singleShot(300, this, [box]() {
        if (box)
            box->close();
    });
}

void ArchivingListWidget::SlotLaunchBandwidthApp()
{
    const QList<int> ids = SelectedTaskIds();
    // The bandwidth window works on one task, the same rule by which SlotSelected enables the
    // icon.
    if (ids.size() != 1) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "IndexList.size() not 1");
        return;
    }
    BandwidthControlApp::Launch(ids.first(), GetParentBaseWin(this));
}

void ArchivingListWidget::SlotUpdateSpeedLimit()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int day = now.date().dayOfWeek();
    // The day has 48 slots of half an hour, from 0 to 47. At 14:45 the slot is 14 * 2 + 1 = 29,
    // the ticks up to 14:59 return early, and the one at 15:00 sees 30 and updates the rows.
    const int slot = now.time().hour() * 2 + now.time().minute() / 30;
    // The day is compared as well because slots start over at midnight: after slot 47 on Monday,
    // slot 0 on Tuesday is smaller but still new.
    if (day == m_lastSpeedLimitSlot.first && m_lastSpeedLimitSlot.second >= slot)
        return;
    m_lastSpeedLimitSlot = qMakePair(day, slot);
    // The loop goes over the index, not the proxy, so rows hidden by the filter are updated too.
    // qAsConst keeps the loop from detaching the shared container.
    for (QStandardItem* item : qAsConst(m_itemIndex))
        UpdateSpeedLimitText(item);
}

void ArchivingListWidget::UpdateSpeedLimitText(QStandardItem* item)
{
    UpdateSpeedLimitRole(item);
}
