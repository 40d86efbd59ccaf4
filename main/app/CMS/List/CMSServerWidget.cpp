/*
 * Keeps the recording-server list loaded and shows it through a category panel, a list view and a
 * strip of app icons. A reply enters at LoadCallback, which stops early when nothing changed and
 * otherwise stores it and reloads the panel. The panel then asks LoadLocalData for its counts and
 * OnEntrySelected for the rows of one entry, both answered from the stored reply behind
 * ListData(), and SlotLoad turns the resulting records into rows. m_strCategoryKey decides in
 * these steps between grouping by status ("recServ") and by model. Both the unchanged path and
 * SlotLoad restart the poll timer.
 */
#include "main/app/CMS/List/CMSServerWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoTabBar.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "lib/WebSocket/UlvoPushReload.h"
#include "main/app/CMS/List/CMSAppIconList.h"
#include "main/app/CMS/List/CMSServerDelegate.h"
#include "main/app/CMS/List/CMSListShared.h"
#include "main/app/CMS/List/CMSServerListData.h"
#include "main/app/CMS/List/CMSShortcutDelegates.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <memory>

namespace {
constexpr int kReloadMs = 10000;
constexpr int kBusyReloadMs = 5000;

// Gives one map per id in the order of the text, whatever GetServer finds for it. Empty parts are
// skipped, so "3,,7" gives two entries and an empty text none.
QVariantList FailoverServerEntries(const QString& expanded)
{
    QVariantList list;
    UlvoServerList* servers = GlobalStore::GetServerList();
    for (const QString& part : expanded.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        RecServerInfo info;
        servers->GetServer(part.toInt(), info);
        QVariantMap entry;
        entry.insert(QStringLiteral("Name"), info.GetDisplayName());
        entry.insert(QStringLiteral("Model"), info.hb_model);
        entry.insert(QStringLiteral("Ip"), info.ip);
        entry.insert(QStringLiteral("HbId"), part.toInt());
        list.append(entry);
    }
    return list;
}

// "-2" stands for any failover server and becomes the ids of them all, so with servers 4 and 9 it
// gives "4,9". Other text passes through unchanged.
QString ExpandFailoverIds(const QString& text)
{
    if (text != QLatin1String("-2"))
        return text;
    QStringList ids;
    for (const RecServerInfo& info : GlobalStore::GetServerList()->GetServerList(1))
        ids << QString::number(info.id);
    return ids.join(QLatin1Char(','));
}
} // namespace

CMSServerWidget::CMSServerWidget(QWidget* parent) : CMSServerListBase(parent, 0, QStringLiteral("recServ"))
{
    // The list is asked for first, so the server and the network thread work on it while
    // the widgets are built; its reply is read only once the window is up.
    LoadServerList();
    // Made before the panel, because AddContextMenuAction takes it as the target of the shortcut
    // action; the panel and list view it works on are handed to it once BuildListView has made
    // them.
    m_createShortcut = std::make_unique<CMSCreateDesktopShortcutDelegate>(this);
    // Server changes come in bursts: one list load per window, none while one is under way.
    m_changeReload = new UlvoPushReload(
        this, 250, [this] { LoadServerList(); }, [this] { return m_nLoadReqId > 0; });
    m_changeReload->Follow(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateHb);

    BuildToolBar();
    QWidget* stackHost = BuildListView(QStringLiteral("CMSServerList"), true);
    m_pCategory->AddContextMenuAction(GetTextIdByKey(QStringLiteral("desktop_add_desktop_shortcut")),
                                      SLOT(SlotAddCategItemShortcut()), nullptr, m_createShortcut.get());
    m_createShortcut->SetCategory(m_pCategory);
    m_createShortcut->SetListView(m_pListView);
    BuildContextMenu();

    // The page has to exist before BuildAppsPanel, which parents its column to it and moves the
    // list view there.
    m_pPage = new UlvoCategoryPage(m_pCategory, true, true);
    BuildAppsPanel();
    m_pCategory->AddContentWidget(m_pPage);

    m_pHint = new UlvoHintPanel(stackHost);
    // Only an administrator gets the link that adds a server; for other users the hint is plain
    // text.
    if (IsAdminUser()) {
        m_pHint->SetHint(MakeHtmlLink(TranslateTextKey("tq_centralized_no_server_tip"), QStringLiteral("#ADD")), 1);
        connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, &CMSServerWidget::SigAddServerRequested);
        connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, &CMSServerWidget::SlotAddServer);
    } else {
        m_pHint->SetHint(TranslateTextKey("tq_privilege_no_camera_found"), 1);
    }
    // The window stays masked and unpainted until there is something to show; SlotLoad turns
    // updates on again and lifts the mask once the rows are in.
    emit SigMaskAll(true);
    LayOut(stackHost);
    setUpdatesEnabled(false);
}

CMSServerWidget::~CMSServerWidget() = default;

void CMSServerWidget::LoadServerList()
{
    LoadList();
}

void CMSServerWidget::LoadCallback(bool blSuccess, const Json::Value& data)
{
    // Cleared before anything else, since m_changeReload holds its reloads back while this id is
    // above zero.
    m_nLoadReqId = 0;
    // A failed load returns below and does not get to SlotLoad, so the mask has to be lifted here.
    if (!blSuccess || !data.isObject())
        emit SigUnmaskAll();
    if (IsFailedLoad(blSuccess, data))
        return;
    // The first reply takes the full path even if it is empty, as m_blDataReady is still false;
    // the panel is filled and SigCategDataReady sent only there.
    if (m_blDataReady && IsShownReply(data)) {
        // Most polls bring the list unchanged: the rows, counts and busy marks already show it.
        m_reloadTimer.start(kReloadMs);
        // SlotLoad does not run on this path, so the mask is lifted here.
        emit SigUnmaskAll();
        return;
    }
    // Has to come before the category reload, whose counts and rows are read from ListData().
    AcceptReply(data);
    emit SigRecServDataChanged(data);
    // The key of the selected entry is set again as the keyword before the reload, or "-1" (all)
    // if the entry has no key. With nothing selected the keyword is left alone.
    const Json::Value selected = m_pCategory->GetSelectedEntryJson();
    if (!selected.isNull())
        m_pCategory->SetKeyword(QString::fromStdString(GetJsonString(selected, "entry", "-1")));
    m_pCategory->LoadCategory(false, false);
    // Set before the signal, at which a launch parameter kept by ApplyLaunchParam is carried out.
    m_blDataReady = true;
    emit SigCategDataReady();
}

// The keys are the ones CountServersByStatus counts under, so a new status entry has to be added
// in both places.
Json::Value CMSServerWidget::GetCategorySchema()
{
    return MakeCmsCategorySchema(m_strCategoryKey == QLatin1String("recServ"), "recServ",
                                 {"-1", "0", "1", "3", "15", "18", "21"});
}

// Answers the panel without a request. The counts go under the member named like the category key,
// and a copy of the params goes back with them so the answer can be matched to its question.
void CMSServerWidget::LoadLocalData(const Json::Value& params)
{
    Json::Value data(Json::objectValue);
    if (m_strCategoryKey == QLatin1String("recServ"))
        data["recServ"] = CountServersByStatus(ListData());
    else
        data["model"] = CountServersByModel(ListData());
    emit SigLocalDataCategoryReady(JsonValuePtr(new Json::Value(std::move(data))),
                                   JsonValuePtr(new Json::Value(params)));
}

// Filters to positions instead of records. A filter without a status or model reads as -1, which
// takes all servers.
void CMSServerWidget::OnEntrySelected(const Json::Value& filter)
{
    const QVector<int> rows = m_strCategoryKey == QLatin1String("recServ")
                                  ? ServerRowsByStatus(ListData(), GetJsonIntInRange(filter, "status", -1))
                                  : ServerRowsByModel(ListData(), GetJsonString(filter, "model", "-1"));
    // The sort order in the filter wins over the one in the reply; with neither, extra stays an
    // empty object.
    Json::Value extra(Json::objectValue);
    if (filter.isObject() && filter.isMember("sortInfo"))
        extra["sortInfo"] = filter["sortInfo"];
    else if (ListData().isObject() && ListData().isMember("sortInfo"))
        extra["sortInfo"] = ListData()["sortInfo"];
    // The positions refer to the "slavehb" array of the current reply, so m_listRecords must have
    // been built from that same reply.
    m_store->LoadRecords(PickCmsRecords(m_listRecords, rows), extra, CreateStoreCallback());
}

std::function<bool(const std::string&, const std::string&)> CMSServerWidget::GetEntrySortFunc()
{
    if (m_strCategoryKey == QLatin1String("recServ"))
        return CompareStatusEntries;
    // Models sort by their leading number, so "-1" (all) comes first, then names without a number,
    // which read as 0, then the rest upwards. Two models with the same number compare as equal.
    return [](const std::string& a, const std::string& b) { return LeadingKeyNumber(a) < LeadingKeyNumber(b); };
}

// Also enters the item in m_rowsById under its server id, so the map has to be kept in step with
// the model's rows.
void CMSServerWidget::FillServerItem(QStandardItem* item, const Json::Value& r, int position, bool isNew)
{
    const QVariantList entries =
        FailoverServerEntries(ExpandFailoverIds(QString::fromUtf8(GetJsonString(r, "failoverServer", "").c_str())));
    FillCmsServerItem(item, r, position, isNew, entries, CMS_ROLE_ASSIGNED_FAILOVER, fontMetrics(), PageBarWidth());
    m_rowsById.insert(GetJsonIntInRange(r, "id", 0), item);
}

void CMSServerWidget::SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records)
{
    // Saved before the refill, which may rebuild the rows, and restored after it; the app icons
    // and command states that follow read the selection and so must come later.
    m_pListView->SaveSelection();
    bool busy = false;
    const bool rebuilt = RefillRows(
        pStore, Records,
        [this](QStandardItem* item, const Json::Value& record, int position, bool isNew) {
            FillServerItem(item, record, position, isNew);
        },
        busy);
    TickSortEntries();
    m_pListView->RestoreSelection();
    m_pAppIcons->UpdateForSelection(SelectedRows(), true);
    SlotSelected();
    UpdateHint();
    m_pPage->ShowHint(Records.isEmpty());
    m_pPage->SetTotalCount(Records.size());
    setUpdatesEnabled(true);
    // The short wait needs both a rebuild and a busy row: busy rows refilled in place still wait
    // the full 10000 ms.
    m_reloadTimer.start(rebuilt && busy ? kBusyReloadMs : kReloadMs);
    emit SigUnmaskAll();
}

// Looks at the whole reply, not the chosen entry. A category without servers therefore keeps the
// panel in view, with the page's own hint, and only an empty list swaps in m_pHint.
void CMSServerWidget::UpdateHint()
{
    const bool empty = CountServerRecords(ListData()) == 0;
    m_pStack->setCurrentWidget(empty ? static_cast<QWidget*>(m_pHint) : static_cast<QWidget*>(m_pCategory));
}

// Applies a shortcut's parameter at once if the list is there, otherwise when SigCategDataReady
// comes. A stored "hb_model" is turned back into "model" first.
void CMSServerWidget::ApplyLaunchParam(const Json::Value& param)
{
    const auto apply = [this](const Json::Value& p) {
        // A parameter that is not an object has no categInfo to index; it reads as an empty type,
        // which leaves the category as it is.
        const QString type = CMSCreateDesktopShortcutDelegate::ListCategoryKey(
            QString::fromStdString(GetJsonString(p.isObject() ? p["categInfo"] : Json::Value(), "type", "")));
        if (type == QLatin1String("recServ") || type == QLatin1String("model"))
            ChangeCategory(type);
        // A shortcut to a category carries no itemId, reads as -1 here and selects no row.
        const int itemId = GetJsonIntInRange(p, "itemId", -1);
        if (itemId >= 0)
            ManualSelectServerItem(QStringLiteral("-1"), QString::number(itemId));
    };
    if (m_blDataReady) {
        apply(param);
        return;
    }
    // The handler reads the member when the signal comes, so a later call made before then
    // replaces this parameter.
    m_launchParam = param;
    // The handler must drop its own connection, whose handle exists only after connect returns;
    // the shared holder lets the lambda capture it beforehand.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &CMSServerWidget::SigCategDataReady, this, [this, apply, connection] {
        // SigCategDataReady is sent again for later changed replies, and without this each would
        // move the user's selection back to the shortcut's server.
        disconnect(*connection);
        apply(m_launchParam);
        m_launchParam = Json::Value();
    });
}

// The entry is applied first because the search covers only the rows then in the model; "-1"
// brings in all servers. If no row has the id, the current row stays as it is.
void CMSServerWidget::ManualSelectServerItem(const QString& entryKey, const QString& strHbId)
{
    m_pCategory->ApplyKeyword(entryKey);
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        if (QString::number(index.data(CMS_ROLE_ID).toInt()) == strHbId) {
            m_pListView->setCurrentIndex(index);
            m_pListView->scrollTo(index);
            return;
        }
    }
}

void CMSServerWidget::BuildAppsPanel()
{
    // The apps of the selected server, in a tab under the list: the page lays its content
    // side by side, so the list and the tab share a column of their own.
    auto* column = new QWidget(m_pPage);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    m_pListView->setParent(column);
    columnLayout->addWidget(m_pListView, 1);
    m_pAppsTabs = new UlvoTabWidget(column);
    m_pAppsTabs->setObjectName(QStringLiteral("CMSAppsPanel"));
    // A starting height only; the fitApps() call below replaces it.
    m_pAppsTabs->setFixedHeight(200);
    // The panel is as high as the strip's rows of icons: every title whole, and no empty band
    // taken from the server list above when one row holds them all.
    const auto fitApps = [this] {
        // With a tab bar of 30 and icons needing 80 pixels the panel becomes 30 + 80 + 6 = 116
        // high.
        m_pAppsTabs->setFixedHeight(m_pAppsTabs->GetTabBar()->sizeHint().height() + m_pAppIcons->GetNeededHeight() + 6);
    };
    auto* tab = new QWidget(m_pAppsTabs);
    auto* row = new QHBoxLayout(tab);
    row->setContentsMargins(0, 0, 0, 0);
    m_pAppsHint = new UlvoLabel(TranslateTextKey("tq_common_no_items"), tab);
    m_pAppsHint->setAlignment(Qt::AlignCenter);
    m_pAppsHint->hide();
    m_pAppIcons = new CMSAppIconListWidget(tab);
    row->addWidget(m_pAppsHint);
    row->addWidget(m_pAppIcons);
    m_pAppsTabs->addTab(tab, TranslateTextKey("desktop_user_app"));
    columnLayout->addWidget(m_pAppsTabs);
    m_pPage->AddContentWidget(column);
    connect(m_pAppIcons, &CMSAppIconListWidget::SigShowEmptyStyle, m_pAppsHint, &QWidget::setVisible);
    connect(m_pAppIcons, &CMSAppIconListWidget::SigRowsChanged, this, fitApps);
    fitApps();
    connect(m_pListView, &QAbstractItemView::clicked, this,
            [this](const QModelIndex&) { m_pAppIcons->UpdateForSelection(SelectedRows(), false); });
    // Comes after the connections above, so the hint and the height follow the empty start state.
    m_pAppIcons->UpdateForSelection({}, false);
}
