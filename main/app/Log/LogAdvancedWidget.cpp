/*
 * Shows log types in a grouped table with enable boxes and saves the changed ones to the chosen
 * server. The page is built and first loaded when it is first shown. m_stored holds the states
 * known from the server, m_pending the ticks not yet saved, and m_saving the copy a running save
 * has sent. Loads and saves are asynchronous: SwitchServer and SlotSaveSetting send them, and
 * GetAdvListCallback and OnSetSettingDone bring the maps and the table up to date. Filter changes
 * and refreshes ask first when IsDirty finds unsaved ticks.
 */
#include "main/app/Log/LogAdvancedWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "main/app/Log/LogBatchEditWizard.h"
#include "main/app/Log/LogFilterParams.h"
#include "main/app/Log/LogGroupRows.h"
#include "main/app/Log/LogListRules.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// RebuildTable sets the key and the check mark flag on the enable cell only, so both must be read
// from that column.
constexpr int kRoleKey = 256;
constexpr int kRoleIsCheck = 257;
constexpr int kRoleRowNumber = 924;
constexpr int kNameColumn = 0;
constexpr int kEnableColumn = 1;
const QString kLogApi = QStringLiteral("ULVO.Tarnwatch.Log");

// The row type is read from column 0, so the answer is the same for whichever cell of the row is
// asked about.
bool IsGroupIndex(const QModelIndex& index)
{
    return index.sibling(index.row(), 0).data(ROLE_ROW_TYPE).toInt() == ROW_TYPE_GROUP;
}

void ShowOkBox(QObject* parent, const char* key)
{
    UlvoMsgWidget::ShowMsgBox(parent, TranslateTextKey(key), MSG_ICON_INFO, MSG_BUTTONS_OK, true);
}
} // namespace

// ---- LogAdvancedDelegate ----

LogAdvancedDelegate::LogAdvancedDelegate(QTableView* view, QObject* parent)
    : UlvoGridDelegate(view, parent), m_pCheckBox(new UlvoCheckBoxDelegateHelper)
{
    // The helper is created without a parent; this ties its lifetime to the delegate.
    m_pCheckBox->setParent(this);
}

// The helper sees only events on check box cells, and its result is not used. The base class then
// gets the event in every case, so clicks on group rows still reach it.
bool LogAdvancedDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    if (!IsGroupIndex(index) && index.data(kRoleIsCheck).toBool())
        m_pCheckBox->EditorEvent(event, model, option, index);
    return UlvoGridDelegate::editorEvent(event, model, option, index);
}

void LogAdvancedDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter || IsGroupIndex(index))
        return;
    if (index.data(kRoleIsCheck).toBool()) {
        m_pCheckBox->Paint(painter, rect, index);
        return;
    }
    DrawLogNameCell(painter, rect, index, 30);
}

// ---- LogAdvancedWidget ----

LogAdvancedWidget::LogAdvancedWidget(QWidget* parent) : QWidget(parent) {}

// An id above 0 marks a request under way, as both callbacks set theirs back to 0. Open requests
// are ended here because their callbacks are bound to this widget.
LogAdvancedWidget::~LogAdvancedWidget()
{
    if (m_nLoadRequestId > 0)
        AbortReq(m_nLoadRequestId);
    if (m_nSaveRequestId > 0)
        AbortReq(m_nSaveRequestId);
}

// Widgets and models do not exist before the first show, which is why Retranslate, IsDirty, Revert
// and Commit test m_blInitialized. The flag must be set before Retranslate runs below, or the
// buttons and column headings would stay without text.
void LogAdvancedWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_blInitialized)
        return;
    m_blInitialized = true;
    SetupUi();
    SetupConnections();
    LoadSettings(false);
    Retranslate();
}

void LogAdvancedWidget::SetupUi()
{
    // The server tree is created only on a CMS host, so code that uses m_pTree outside the tree's
    // own slot tests it first.
    const bool cms = GetStoreAccess()->IsCmsHost();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new UlvoButtonBar(this);
    bar->setContentsMargins(12, 0, 0, 0);
    m_pSave = new UlvoButton(bar);
    m_pEditBatch = new UlvoButton(bar);
    // Several servers' log types are set at once only from the group's central server.
    m_pEditBatch->setVisible(cms);
    m_pFilter = new UlvoComboBox(bar);
    m_pFilter->setMinimumWidth(210);
    bar->AddLeft(m_pSave);
    bar->AddLeft(m_pEditBatch);
    bar->AddRight(m_pFilter);
    layout->addWidget(bar);

    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_pModel = new QStandardItemModel(0, 2, this);
    // The view works on rows of this proxy, while FindKeyRow and SetRowChecked work on rows of
    // m_pModel. The two row numbers must not be mixed.
    m_pProxy = new UlvoGroupFilterModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pModel->setHeaderData(kNameColumn, Qt::Horizontal, 129, Qt::TextAlignmentRole);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(kEnableColumn, m_pModel, Qt::DisplayRole, false);

    m_pPage = new UlvoCategoryPage(content, false, true);
    m_pPage->SetPageBarVisible(false);
    m_pTable = CreateGridTable(m_pPage, false);
    m_pHeader = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pTable->setModel(m_pProxy);
    m_pDelegate = new LogAdvancedDelegate(m_pTable, m_pTable);
    m_pTable->setItemDelegate(m_pDelegate);
    m_pTable->SetAutoUnsetCursor(false);
    m_pTable->SetupHeaderResize(true, {});
    m_pTable->SetColumnStretch(kNameColumn, 715);
    m_pTable->SetColumnStretch(kEnableColumn, 285);
    m_pPage->AddContentWidget(m_pTable);

    if (cms) {
        m_pTree = new UlvoCategoryTreeWidget(content);
        m_pTree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        m_pTree->setFixedWidth(245);
        m_pTree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_pTree->SetDirtyWatch(this);
        // The entries are servers to choose, not groups with counts.
        m_pTree->SetTreeMode(2);
        // Each key comes back in SlotUpdateCurCategPage as the server id, with "0" for the local
        // host. A save sends the same number as hbId, hence the choice of hbId over id where it is
        // above 0.
        QMap<QString, QString> names{{QStringLiteral("0"), TranslateTextKey("tq_common_local_host")}};
        if (UlvoSrcList* sources = GlobalStore::GetSrcList())
            for (const RecServerSrc& server : sources->GetAllRecServerSrcs())
                names.insert(QString::number(server.hbId > 0 ? server.hbId : server.id), server.name);
        m_pTree->SetEntryTexts({{QStringLiteral("server"), names}});
        int index = 0;
        // The map runs in the text order of its keys, so server 10 is listed before server 2.
        for (auto it = names.constBegin(); it != names.constEnd(); ++it)
            m_pTree->UpdateEntry("server", it.key().toStdString(), Json::Value(), index++, 0, false);
        auto* divider = new QWidget(content);
        divider->setObjectName(QStringLiteral("Divider"));
        divider->setFixedWidth(4);
        row->addWidget(m_pTree);
        row->addSpacing(-3);
        row->addWidget(divider);
        row->addSpacing(16);
        // This runs before SetupConnections ties the tree to SlotUpdateCurCategPage, so it cannot
        // start a load there; showEvent makes the first one.
        m_pTree->SelectByKey(QStringLiteral("0"), false);
    } else {
        row->addSpacing(12);
    }
    row->addWidget(m_pPage, 1);
    layout->addWidget(content, 1);
}

void LogAdvancedWidget::SetupConnections()
{
    // Queued, so the expand slot runs only after the delegate has finished the event whose index
    // it is still working with.
    connect(m_pDelegate, &UlvoGridDelegate::SigGroupClicked, m_pProxy, &UlvoGroupFilterModel::SlotSetGroupExpand,
            Qt::QueuedConnection);
    connect(m_pHeader, &UlvoCheckBoxHeaderView::SigToggled, this, &LogAdvancedWidget::SlotCheckAll);
    connect(m_pDelegate->GetCheckBox(), &UlvoCheckBoxDelegateHelper::SigToggled, this,
            &LogAdvancedWidget::SlotChkBoxToggled);
    connect(m_pFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogAdvancedWidget::SlotFilterIndexChanged);
    connect(m_pSave, &QAbstractButton::clicked, this, &LogAdvancedWidget::SlotSaveSetting);
    // The page's Save sits in its tool bar, not in a bottom bar: Return in a field of the page
    // saves; Escape is no Cancel here.
    UlvoDialogKeys* keys = UlvoDialogKeys::Of(this);
    keys->SetDefaultButton(m_pSave);
    keys->SetCancelButton(nullptr);
    connect(m_pEditBatch, &QAbstractButton::clicked, this, &LogAdvancedWidget::SlotEditBatch);
    if (m_pTree)
        connect(m_pTree, &UlvoCategoryTreeWidget::SigAfterTreeItemSelected, this,
                &LogAdvancedWidget::SlotUpdateCurCategPage);
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, &LogAdvancedWidget::SlotPageBtnClicked);
}

void LogAdvancedWidget::Retranslate()
{
    if (!m_blInitialized)
        return;
    m_pSave->setText(TranslateTextKey("tq_common_common_save"));
    m_pEditBatch->setText(TranslateTextKey("tq_common_batch_edit"));
    m_pModel->setHeaderData(kNameColumn, Qt::Horizontal, TranslateTextKey("tq_log_log_desc"));
    m_pModel->setHeaderData(kEnableColumn, Qt::Horizontal, TranslateTextKey("tq_common_common_enable"));
}

// The wizard starts from the stored states, not from ticks still pending. When it finishes, the
// shown server is read again to pick up what the wizard changed.
void LogAdvancedWidget::SlotEditBatch()
{
    auto* wizard = new LogBatchEditWizard;
    wizard->SetSettingsSource(m_stored);
    connect(wizard, &UlvoWizard::SigFinished, this, [this]() { LoadSettings(true); });
    m_pBatchWizard = wizard;
    OpenDesktopWinOver(wizard, this);
}

// ---- loading ----

void LogAdvancedWidget::LoadSettings(bool refresh)
{
    SwitchServer(refresh ? -1 : m_nCurrentServer);
}

void LogAdvancedWidget::SwitchServer(int serverId)
{
    // -1 refreshes the shown server in place; any other id loads that server's table anew.
    const bool refresh = serverId < 0;
    const int target = refresh ? m_nCurrentServer : serverId;
    // A newer load replaces an older one, so that a late reply cannot show a server
    // that is no longer chosen.
    if (m_nLoadRequestId > 0) {
        // The mask raised for the replaced load is taken off here, so that each load keeps one
        // mask and one unmask.
        AbortReq(m_nLoadRequestId);
        emit SigUnmaskAll();
    }
    emit SigMaskAll();
    // The context carries the target and the refresh flag to the reply, because m_nCurrentServer
    // moves only once the reply has come and the old table stays up until then.
    m_nLoadRequestId = SendWebApi(kLogApi, QStringLiteral("GetSetting"), 3, target, Json::Value(Json::objectValue),
                                  DestructiblePtr(new LogAdvancedGetListMod(refresh, target)),
                                  MakeCustomCallback(this, &LogAdvancedWidget::GetAdvListCallback));
}

// Every way out emits one SigUnmaskAll to match the mask from SwitchServer. A failed load leaves
// m_stored, m_pending and the table as they were, and a reply with unreadable members is refused
// whole rather than shown in part.
void LogAdvancedWidget::GetAdvListCallback(bool ok, const Json::Value& data, const Json::Value&,
                                           DestructiblePtr context)
{
    m_nLoadRequestId = 0;
    auto* mod = dynamic_cast<LogAdvancedGetListMod*>(context.data());
    if (!mod) {
        ULVO_LOG(DebugLogger::LOG, DebugLogger::LOG_ERROR, "Failed to cast DestructiblePtr to LogAdvancedGetListMod");
    } else if (!ok) {
        // The table stays that of the server whose settings it shows.
        if (m_pTree && mod->GetServerId() != m_nCurrentServer)
            m_pTree->SelectByKey(QString::number(m_nCurrentServer), false);
    } else {
        QString unreadable;
        const LogTypeMap fresh = ReadLogTypeItems(
            data,
            [](int logGrp) { ULVO_LOG(DebugLogger::LOG, DebugLogger::LOG_NOTICE, "Invalid log group %d.", logGrp); },
            &unreadable);
        if (!unreadable.isEmpty()) {
            ULVO_LOG(DebugLogger::LOG, DebugLogger::LOG_ERROR,
                     "Cannot read the log type settings: unreadable members %s", qUtf8Printable(unreadable));
            // The tree already stands on the requested server, so the page moves to it even though
            // its table will be empty.
            m_nCurrentServer = mod->GetServerId();
            RefuseUnreadable();
            emit SigUnmaskAll();
            return;
        }
        m_blUnreadable = false;
        m_pSave->setEnabled(true);
        m_pending.clear();
        m_nCurrentServer = mod->GetServerId();
        // A refresh updates the existing rows, which leaves the filter and the open groups alone.
        // A load for another server rebuilds both the rows and the filter.
        if (mod->IsRefresh()) {
            MergeSettings(fresh);
        } else {
            m_stored = fresh;
            m_groupRows.clear();
            RebuildTable();
        }
        UpdateTotal(false);
    }
    emit SigUnmaskAll();
}

void LogAdvancedWidget::RefuseUnreadable()
{
    // The boxes would show states the server does not have, and ticking one would save it:
    // the table is emptied and Save stays off until a reply is read whole.
    m_blUnreadable = true;
    m_pending.clear();
    m_stored.clear();
    m_groupRows.clear();
    RebuildTable();
    UpdateTotal(false);
    m_pSave->setEnabled(false);
    ShowOkBox(this, "tq_common_error_system");
}

// Fills the table and the filter from m_stored. Callers clear m_groupRows beforehand, since
// removeRows takes away the group rows it describes and EnsureLogGroupRow would otherwise work
// from stale entries.
void LogAdvancedWidget::RebuildTable()
{
    {
        // Clearing and filling the box changes its current index; unblocked, that would run
        // SlotFilterIndexChanged in the middle of the rebuild. The Commit makes "All" the choice
        // later filter changes are compared with.
        const QSignalBlocker quiet(m_pFilter);
        m_pFilter->clear();
        m_pFilter->AddItem(TranslateTextKey("tq_common_common_all"), QStringLiteral("0"));
        m_pFilter->ResetToDefault();
        m_pFilter->Commit();
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
    const QSignalBlocker quiet(m_pFilter);
    for (const auto& entry : m_stored) {
        const Json::Value& item = entry.second;
        const int group = LogItemGroup(item);
        const QString name = LogItemName(item);
        EnsureLogGroupRow(m_pModel, m_pFilter, m_groupRows, group);
        auto* nameItem = new QStandardItem(name);
        nameItem->setToolTip(name);
        // The group id is stored as text because SlotSetFilterGroup names groups to the proxy by
        // the same text.
        nameItem->setData(QString::number(group), ROLE_ITEM_GROUP);
        // The row count is still the one before this item goes in, so the number equals the row
        // insertRow gives it below.
        nameItem->setData(m_pModel->rowCount(), kRoleRowNumber);
        auto* enableItem = new QStandardItem;
        enableItem->setData(LogTypeEnabled(item), Qt::DisplayRole);
        enableItem->setData(true, kRoleIsCheck);
        enableItem->setData(entry.first, kRoleKey);
        enableItem->setData(QString::number(group), ROLE_ITEM_GROUP);
        // No editor may open on these cells; the boxes are handled through the delegate's
        // editorEvent.
        for (QStandardItem* cell : {nameItem, enableItem})
            cell->setEditable(false);
        m_pModel->insertRow(m_pModel->rowCount(), {nameItem, enableItem});
    }
    ResetGroupExpandStates();
}

void LogAdvancedWidget::ResetGroupExpandStates()
{
    ResetLogGroupExpandStates(m_groupRows, m_pProxy);
}

// Compares each fresh state with both the stored one and the one on screen, since the caller has
// just dropped m_pending but not the ticks themselves. Example: stored off, ticked but unsaved,
// server still off. Now equals old, yet differs from shown, so the box is set back to off.
void LogAdvancedWidget::MergeSettings(const LogTypeMap& fresh)
{
    for (const auto& entry : fresh) {
        const int row = FindKeyRow(entry.first);
        const bool now = LogTypeEnabled(entry.second);
        const auto stored = m_stored.find(entry.first);
        // A key missing from m_stored counts as off; IsDirty and Revert follow the same rule.
        const bool old = stored == m_stored.end() ? false : LogTypeEnabled(stored->second);
        const bool shown = row >= 0 && m_pModel->index(row, kEnableColumn).data().toBool();
        if (now != old || now != shown) {
            if (row >= 0)
                SetRowChecked(row, now);
            m_stored[entry.first] = entry.second;
        }
    }
}

// Searches the source model, so a type is found even when the filter or a closed group hides its
// row. Gives -1 when no row has the key.
int LogAdvancedWidget::FindKeyRow(const QString& key) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (m_pModel->index(row, kEnableColumn).data(kRoleKey).toString() == key)
            return row;
    return -1;
}

// Writes the shown state only and leaves m_pending to the callers: GetAdvListCallback clears it
// before merging, Revert after its loop.
void LogAdvancedWidget::SetRowChecked(int row, bool checked)
{
    m_pModel->setData(m_pModel->index(row, kEnableColumn), checked, Qt::DisplayRole);
}

void LogAdvancedWidget::UpdateTotal(bool fromProxy)
{
    m_pPage->SetTotalCount(m_pProxy->CountItemRows(false, !fromProxy));
}

// ---- changes and saving ----

void LogAdvancedWidget::SlotChkBoxToggled(QModelIndex Index)
{
    const QModelIndex cell = Index.sibling(Index.row(), kEnableColumn);
    const QString key = cell.data(kRoleKey).toString();
    if (!key.isEmpty())
        m_pending[key] = cell.data(Qt::DisplayRole).toBool();
}

// Walks the source model, so rows hidden by the filter are noted as well, each with its present
// state whether or not it changed.
void LogAdvancedWidget::SlotCheckAll()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex cell = m_pModel->index(row, kEnableColumn);
        const QString key = cell.data(kRoleKey).toString();
        if (!key.isEmpty())
            m_pending[key] = cell.data(Qt::DisplayRole).toBool();
    }
}

void LogAdvancedWidget::SlotSaveSetting()
{
    if (m_blUnreadable) {
        ShowOkBox(this, "tq_common_error_system");
        return;
    }
    if (!IsDirty()) {
        ShowOkBox(this, "tq_common_setting_nochange");
        return;
    }
    Json::Value params(Json::objectValue);
    params["data"] = LogTypeSaveData(m_pending, m_stored);
    emit SigMaskAll();
    if (m_nSaveRequestId > 0)
        AbortReq(m_nSaveRequestId);
    auto callback = MakeCustomCallback(this, &LogAdvancedWidget::OnSetSettingDone);
    // The local host takes the call directly. For another server it is wrapped: for server 5, the
    // local Redirect call gets hbId 5 and, under webAPI, the data together with the api, version
    // and method to run there.
    if (m_nCurrentServer == 0) {
        m_nSaveRequestId = SendWebApi(kLogApi, QStringLiteral("SetSetting"), 3, 0, params, callback);
    } else {
        Json::Value redirect(Json::objectValue);
        redirect["hbId"] = m_nCurrentServer;
        Json::Value inner = params;
        inner["api"] = kLogApi.toStdString();
        inner["version"] = 3;
        inner["method"] = "SetSetting";
        redirect["webAPI"] = inner;
        m_nSaveRequestId =
            SendWebApi(QStringLiteral("ULVO.Tarnwatch.CMS"), QStringLiteral("Redirect"), 1, 0, redirect, callback);
    }
    // The saved states become the stored ones only once the server has taken them.
    m_saving = m_pending;
}

void LogAdvancedWidget::OnSetSettingDone(bool ok, const Json::Value&)
{
    m_nSaveRequestId = 0;
    if (ok) {
        // Works on the copy that was sent, not on m_pending, which may have changed since.
        // Example: a type is saved as on and unticked meanwhile. Stored becomes on, pending stays
        // off, and the page is still dirty. The opposite value as default keeps a missing key from
        // matching.
        for (auto it = m_saving.constBegin(); it != m_saving.constEnd(); ++it) {
            auto stored = m_stored.find(it.key());
            if (stored != m_stored.end())
                stored->second["enable"] = it.value();
            // A box ticked back while the save was under way stays a change of its own.
            if (m_pending.value(it.key(), !it.value()) == it.value())
                m_pending.remove(it.key());
        }
    } else {
        // m_pending is left untouched on failure, so the same changes can be saved again.
        ShowOkBox(this, "tq_common_error_system");
    }
    m_saving.clear();
    emit SigUnmaskAll();
}

// ---- revertable ----

bool LogAdvancedWidget::IsDirty()
{
    // An empty table is never dirty, which also covers the state RefuseUnreadable leaves behind.
    if (!m_blInitialized || m_pModel->rowCount() == 0 || m_pending.isEmpty())
        return false;
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        const auto stored = m_stored.find(it.key());
        const bool old = stored == m_stored.end() ? false : LogTypeEnabled(stored->second);
        if (old != it.value())
            return true;
    }
    return false;
}

void LogAdvancedWidget::Revert()
{
    if (m_blInitialized) {
        for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
            const int row = FindKeyRow(it.key());
            const auto stored = m_stored.find(it.key());
            if (row >= 0)
                SetRowChecked(row, stored == m_stored.end() ? false : LogTypeEnabled(stored->second));
        }
    }
    m_pending.clear();
}

// Takes the pending states over as the stored ones without sending anything to the server. Keys
// that m_stored does not have are dropped.
void LogAdvancedWidget::Commit()
{
    if (m_blInitialized && m_pModel->rowCount() > 0) {
        for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
            auto stored = m_stored.find(it.key());
            if (stored != m_stored.end())
                stored->second["enable"] = it.value();
        }
    }
    m_pending.clear();
}

// ---- group filter, server switch, refresh ----

void LogAdvancedWidget::SlotFilterIndexChanged()
{
    // IsDirty on the box is about the filter choice against its last Commit; the page's own
    // IsDirty below is about unsaved ticks.
    if (m_pFilter->currentIndex() < 0 || !m_pFilter->IsDirty())
        return;
    if (!IsDirty()) {
        SlotSetFilterGroup();
        return;
    }
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1);
    if (!box)
        return;
    connect(box, &UlvoMsgWidget::SigYesClicked, this, &LogAdvancedWidget::SlotSetFilterGroup);
    connect(box, &UlvoMsgWidget::SigNoClicked, this, &LogAdvancedWidget::SlotRevertCmbFilter);
}

// Drops unsaved ticks before the rows change, then commits the choice so that SlotRevertCmbFilter
// has it to return to.
void LogAdvancedWidget::SlotSetFilterGroup()
{
    Revert();
    m_pFilter->Commit();
    // Index 0 is the "All" entry, which RebuildTable adds first.
    if (m_pFilter->currentIndex() <= 0) {
        m_pProxy->ShowAllGroups();
        UpdateTotal(false);
        return;
    }
    const QString group = QString::number(m_pFilter->currentData().toInt());
    m_pProxy->SetGroupExpandStates({{group, true}});
    // Every known group gets an entry, not just the chosen one: with groups 1, 2 and 3 and 2
    // chosen, the map is 1 false, 2 true, 3 false.
    QMap<QString, bool> shown;
    for (int id : m_groupRows.keys())
        shown.insert(QString::number(id), QString::number(id) == group);
    m_pProxy->SetGroupsShown(shown);
    UpdateTotal(true);
}

void LogAdvancedWidget::SlotRevertCmbFilter()
{
    // Keeps the step back to the old choice from being taken as a new filter change.
    const QSignalBlocker quiet(m_pFilter);
    m_pFilter->Revert();
}

// A null selection, or one without a text id, stands for the local host; a value that is neither
// object nor null is ignored.
void LogAdvancedWidget::SlotUpdateCurCategPage()
{
    const Json::Value& selected = m_pTree->GetSelectedJson();
    if (!selected.isObject() && !selected.isNull())
        return;
    const QString idText = selected.isObject() && selected["id"].isString()
                               ? QString::fromStdString(selected["id"].asString())
                               : QStringLiteral("0");
    const int id = idText.toInt();
    // Also stops here if putting the tree back on the current server reports a selection again.
    if (id == m_nCurrentServer)
        return;
    // The local host is not asked for its status and counts as 0.
    const int status = id == 0 ? 0 : GetRecServerStatus(id);
    if (status != 0 && status != 14) {
        m_pTree->SelectByKey(QString::number(m_nCurrentServer), false);
        ShowOkBox(this, "tq_centralized_msg_connect_failed");
        return;
    }
    SwitchServer(id);
}

void LogAdvancedWidget::SlotPageBtnClicked(PAGEBAR_BUTTON Button)
{
    if (Button != PAGEBAR_REFRESH)
        return;
    if (!IsDirty()) {
        LoadSettings(true);
        return;
    }
    // Only Yes is connected, so any other answer leaves the table and the pending ticks as they
    // are.
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &LogAdvancedWidget::SlotRefresh);
}

void LogAdvancedWidget::SlotRefresh()
{
    // Pending ticks are dropped by a successful reply, not by this call, so a failed refresh keeps
    // them.
    LoadSettings(true);
}
