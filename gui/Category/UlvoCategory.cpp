/*
 * Shows a tree of categories with their counts beside a content area and turns the selected entry
 * into the filter of the store's list. A load asks for the counts, from the server or from the
 * delegate's local data; the reply rebuilds the tree, and the records are loaded either alongside
 * the counts or by the selection made in the new tree. The remembered key carries the selection
 * across a rebuild and also decides which of these two ways is taken. In level mode 1 a first
 * level lists totals, and a click on a count opens the second level for that server. Auto update
 * later changes the same tree in place, without a reload.
 */
#include "gui/Category/UlvoCategory.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Category/UlvoAutoUpdate.h"
#include "gui/Category/UlvoCategoryData.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/DestructibleJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoListener.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QLayoutItem>
#include <QVBoxLayout>

namespace {
const char* kRecordingApi = "ULVO.Tarnwatch.Recording";
const char* kLogApi = "ULVO.Tarnwatch.Log";
const char* kIOModuleApi = "ULVO.Tarnwatch.IOModule";

QString Compact(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}
} // namespace

// Gives 0 for a widget that is in no app window.
int GetHbIdByWidget(QWidget* widget)
{
    UlvoAppWindow* window = GetParentAppWin(widget);
    return window ? window->GetHbId() : 0;
}

UlvoCategory::UlvoCategory(QWidget* parent) : QWidget(parent)
{
    UlvoStoreAccess* stores = GetStoreAccess();
    // Both signals only redraw the tree from the counts already held; no request is sent.
    connect(stores, &UlvoStoreAccess::SigDeviceLoaded, this, &UlvoCategory::SlotUpdateCategTree);
    connect(stores, &UlvoStoreAccess::SigGrpMntListLoaded, this, &UlvoCategory::SlotUpdateCategTree);

    m_pLeftPanel = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(m_pLeftPanel);
    leftLayout->setAlignment(Qt::AlignTop);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    m_pLeftPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pLeftPanel->setMinimumWidth(kPanelWidth);

    m_pBackButton = new UlvoBaseButton(m_pLeftPanel);
    m_pBackButton->SetElidedText(GetText(3571));
    m_pBackButton->setFixedHeight(30);
    m_pBackButton->setObjectName(QStringLiteral("CategoryPreviousBtn"));
    m_pBackButton->SetIconDelegate(
        new UlvoButtonIconDelegate(QStringLiteral(":/gui/images/%x/CategoryPage/icon_btn_back_%1.png"), QPoint(12, 0),
                                   Qt::AlignVCenter, QStringLiteral("pressed"), QMap<int, QString>()));
    m_pBackButton->hide();
    connect(m_pBackButton, &QAbstractButton::clicked, this, &UlvoCategory::SlotBackFirstLevel);
    leftLayout->addWidget(m_pBackButton);

    auto* divider = new QWidget(this);
    divider->setFixedWidth(4);
    divider->setObjectName(QStringLiteral("DividerShadowLeft"));

    m_pContentArea = new QWidget(this);
    m_pContentArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* contentLayout = new QHBoxLayout(m_pContentArea);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pLeftPanel);
    layout->addSpacing(-3);
    layout->addWidget(divider);
    layout->addSpacing(16);
    layout->addWidget(m_pContentArea);

    m_pContextMenu = new UlvoContextMenu(parent ? static_cast<QObject*>(parent) : this);

    // Looked up once, during construction: the panel has to be inside its app window by now for
    // showing and hiding that window to resume and stop the auto update.
    if (UlvoAppWindow* window = GetParentAppWin(this)) {
        auto* listener = new UlvoListener(this);
        window->installEventFilter(listener);
        connect(listener, &UlvoListener::SigShowListened, this, &UlvoCategory::SlotAppShowEvent);
        connect(listener, &UlvoListener::SigHideListened, this, &UlvoCategory::SlotAppHideEvent);
    }
}

// The count request names this object as its receiver, so it is aborted before the object goes.
UlvoCategory::~UlvoCategory()
{
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
}

void UlvoCategory::AddContentWidget(QWidget* widget)
{
    if (widget)
        m_pContentArea->layout()->addWidget(widget);
}

// Has to run before EnableAutoUpdate, which hands the store held at that time to the auto update
// and connects its polls to it. Null is accepted and connects nothing.
void UlvoCategory::SetStore(QSharedPointer<UlvoWebApiStore> store)
{
    m_store = store;
    if (!store)
        return;
    connect(store.data(), &UlvoWebApiStore::SigLoad, this, &UlvoCategory::SigStoreLoaded);
    connect(store.data(), &UlvoWebApiStore::SigBeforeLoad, this, [this]() { m_blStoreLoading = true; });
    connect(store.data(), &UlvoWebApiStore::SigLoad, this, [this]() {
        m_blStoreLoading = false;
        // A failed load announces no records: the pages must not call the category empty.
        const bool failed = m_store && m_store->IsLoadFailed();
        const bool unreadable = m_store && m_store->IsLoadUnreadable();
        // The pages are searched for at every load, at any depth, so one added after SetStore is
        // told as well.
        for (UlvoCategoryPage* page : findChildren<UlvoCategoryPage*>())
            page->SetLoadFailed(failed, unreadable);
    });
}

void UlvoCategory::SetDelegate(UlvoCategoryDelegate* delegate)
{
    m_pDelegate = delegate;
    ReloadCategorySchema();
}

// Replies are checked against this copy, not against the delegate, so it has to be fetched again
// whenever the delegate's rule changes.
void UlvoCategory::ReloadCategorySchema()
{
    if (m_pDelegate)
        m_schema = m_pDelegate->GetCategorySchema();
}

void UlvoCategory::SetCategoryKey(const QString& key)
{
    m_categoryKey = key.toStdString();
    m_pLeftPanel->setFixedWidth(kPanelWidth);
}

// Any mode but 0 starts on level 1, while mode 0 has no levels. Only mode 1 is treated specially
// when loading and building.
void UlvoCategory::SetLevelMode(int mode)
{
    m_nLevelMode = mode;
    m_nLevel = mode != 0 ? 1 : 0;
}

// The texts are kept here as well as passed on, because the tree exists only after the first reply
// and is replaced by every full reload; BuildTree hands the kept ones to each new tree. The same
// goes for SetEntryTexts and SetLockOwner.
void UlvoCategory::SetEntryTextIds(const QMap<QString, QMap<QString, int>>& ids)
{
    m_entryTextIds = ids;
    if (m_pTree)
        m_pTree->SetEntryTextIds(ids);
}

void UlvoCategory::SetEntryTexts(const QMap<QString, QMap<QString, QString>>& texts)
{
    m_entryTexts = texts;
    if (m_pTree)
        m_pTree->SetEntryTexts(texts);
}

void UlvoCategory::SetLockOwner(QObject* owner)
{
    m_pLockOwner = owner;
    if (m_pTree)
        m_pTree->SetLockOwner(owner);
}

void UlvoCategory::AddContextMenuButton(int textId, QWidget* button)
{
    // The leading 2 is what Qt's SIGNAL macro puts before a signature. The menu entry is thus tied
    // to the button's own clicked signal and runs whatever is connected to the button.
    m_pContextMenu->AddAction(textId, "2clicked()", button, button);
}

void UlvoCategory::AddContextMenuAction(int textId, const char* member, QWidget* data, QObject* receiver)
{
    m_pContextMenu->AddAction(textId, member, data, receiver);
}

void UlvoCategory::AddContextMenuSeparator()
{
    m_pContextMenu->AddSeparator();
}

void UlvoCategory::HideSidePanel()
{
    QLayout* main = layout();
    // Runs backwards because takeAt moves the later items down. The layout holds panel, gap,
    // divider, gap and content at 0 to 4: the gaps go at 3 and then at 1, and no index still to
    // come changes.
    for (int i = main->count() - 1; i >= 0; --i) {
        QLayoutItem* item = main->itemAt(i);
        if (QWidget* widget = item->widget()) {
            if (widget != m_pContentArea)
                widget->hide();
        } else if (item->spacerItem()) {
            // A hidden widget takes no room in a layout but a spacer does, so the gaps have to be
            // removed for the content to start at the edge.
            delete main->takeAt(i);
        }
    }
}

// The filter for no selection, joined with the params set on the store. A server chosen by
// SlotChangeToSecondLevel gets into the count request this way.
Json::Value UlvoCategory::DefaultFilterParams() const
{
    Json::Value params = m_pDelegate ? m_pDelegate->MakeFilterParam(Json::Value()) : Json::Value();
    return MergeJson(params, m_store ? m_store->GetParams() : Json::Value(), false);
}

// Exact opposite of the selectionLoads condition in RebuildTree, so a full load fetches the
// records once: at once if nothing particular is to be selected, else after the reply, with the
// filter of the entry then selected. With the key "5" remembered, LoadCategory asks for the counts
// only, and SlotEntrySelected loads the records of entry 5. Change both conditions together.
bool UlvoCategory::ShouldLoadStore() const
{
    return m_strKeyword.isEmpty() && !m_blFirstLevel && !m_blManualStoreLoad &&
           !(m_pDelegate && m_pDelegate->IsLocalData());
}

void UlvoCategory::LoadCategory(bool silent, bool onlyUpdateCount)
{
    // A silent load gives way to a request under way; any other load aborts that request and takes
    // its place.
    if (!m_store || !m_pDelegate || (silent && m_nRequestId > 0))
        return;
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
    m_nRequestId = 0;
    // This signal also stops the polls, see EnableAutoUpdate; a silent load leaves them running.
    if (!silent)
        emit SigBeforeLoad();

    Json::Value params = DefaultFilterParams();
    const QString api = m_store->GetApi();
    // The first level asks for totals over the servers, with the id member that the API in
    // question uses set to -1. The second level keeps the id that SlotChangeToSecondLevel put into
    // the store's params.
    if (m_nLevelMode == 1) {
        if (m_nLevel == 1) {
            if (api == QLatin1String(kRecordingApi)) {
                params["evtSrcId"] = -1;
                params["evtSrcType"] = 2;
            } else if (api == QLatin1String(kLogApi) || api == QLatin1String(kIOModuleApi)) {
                params["hbId"] = -1;
            }
            params["blTotalCntOnly"] = true;
        } else if (m_nLevel == 2) {
            params["blTotalCntOnly"] = false;
        }
    }
    // Copied before the members below are added, so the offset, the limit and the time zone of the
    // count request stay out of it.
    m_lastParams = params;
    UlvoStoreAccess* stores = GetStoreAccess();
    params["offset"] = 0;
    params["limit"] = 0;
    params["timezoneOffset"] = stores->GetUtcOffsetMinutes(stores->GetServerNow(), api != QLatin1String(kRecordingApi));
    // Set before the local load starts: SlotLocalDataUnchanged and SlotLocalDataUnread ignore an
    // answer while this is false, even one that comes within the call.
    m_blLoading = true;
    if (m_pDelegate->IsLocalData()) {
        m_pDelegate->LoadLocalData(params);
    } else {
        // Sent along so that Callback finds it again in the request it is given; the silent flag
        // travels in the custom object instead and is read by FinishLoad.
        params["blOnlyUpdateCount"] = onlyUpdateCount;
        DestructiblePtr custom(new TqJson::DestructibleJson(Json::Value(silent)));
        UlvoNetworkCallbackPtr callback(new UlvoCustomCallback<UlvoCategory>(this, &UlvoCategory::Callback));
        m_nRequestId =
            SendWebApi(api, m_strCountMethod, m_store->GetVersion(), m_store->GetServerId(), params, custom, callback);
    }
    // Makes the filter anew instead of passing params, whose limit of 0 and total-only flag are
    // meant for the counts.
    if (!onlyUpdateCount && ShouldLoadStore())
        m_store->Load(DefaultFilterParams(), m_pDelegate->CreateStoreCallback());
}

// Ends a load of either kind. Local loads pass no custom object, so the cast gives null and
// SigLoad is emitted; a server load emits it unless it was silent.
void UlvoCategory::FinishLoad(const DestructiblePtr& custom)
{
    m_blLoading = false;
    m_nRequestId = 0;
    if (auto* silent = dynamic_cast<TqJson::DestructibleJson*>(custom.data())) {
        const bool isSilent = silent->Value.isBool() && silent->Value.asBool();
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG, "pJsonSilent(%d)", isSilent ? 1 : 0);
        if (!isSilent)
            emit SigLoad();
        return;
    }
    emit SigLoad();
}

// Takes the counts of both server and local loads. Every path has to end in FinishLoad, or the
// panel would count as loading for good and later silent loads would be turned away by the old
// request id.
void UlvoCategory::Callback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom)
{
    m_blCountLoadFailed = !ok;
    if (!ok) {
        // A failed reply carries an error, not counts: the tree shown stays as it is.
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR, "Failed to load categ data: [%s]",
                 qUtf8Printable(Compact(data)));
        FinishLoad(custom);
        return;
    }
    m_categoryData = Json::Value();
    const bool onlyUpdateCount = GetJsonBool(request, "blOnlyUpdateCount", false);
    // First-level replies hold totals per server, so they are read without the check against the
    // delegate's rule.
    const bool unvalidated = m_nLevelMode == 1 && m_nLevel == 1;
    const Json::Value defaults = m_pDelegate ? m_pDelegate->GetDefaultFilter() : Json::Value();
    CategoryReply reply = ReadCategoryReply(data, m_schema, defaults, !unvalidated, m_categoryKey);
    if (!reply.valid)
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR, "Failed to validate categ data: [%s]",
                 qUtf8Printable(Compact(data)));
    m_categoryData = reply.data;
    // The reply may be grouped under another key than the one asked for; the tree follows the
    // reply. An empty key means that no usable category was found, and the old tree stays.
    if (reply.key != m_categoryKey) {
        m_categoryKey = reply.key;
        m_pLeftPanel->setFixedWidth(kPanelWidth);
    }
    if (!m_categoryKey.empty()) {
        RebuildTree(onlyUpdateCount);
        if (m_categoryData.isObject())
            m_categoryData.removeMember("total");
    } else {
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR, "Fatal error: cannot get valid category");
    }
    FinishLoad(custom);
}

void UlvoCategory::RebuildTree(bool onlyUpdateCount)
{
    // Dropping every connection also makes m_countClick test as false, which lets BuildTree
    // connect the count click of the new tree.
    if (m_pTree) {
        // The old tree still signals while it empties and goes; none of that is a selection.
        disconnect(m_pTree, nullptr, this, nullptr);
        m_pTree->ClearEntries();
        m_pTree->hide();
        // Left to the event loop, so that a call still running inside the old tree can return to
        // it.
        m_pTree->deleteLater();
        m_pTree = nullptr;
    }
    BuildTree(m_categoryKey, 0);
    if (!m_pTree)
        return;
    // Selects before the signals are connected below, so this cannot start a load by itself; the
    // explicit call that follows does so, and only once.
    m_pTree->SelectByKey(m_strKeyword, m_blFirstLevel);
    const bool selectionLoads =
        !m_strKeyword.isEmpty() || m_blFirstLevel || m_blManualStoreLoad || (m_pDelegate && m_pDelegate->IsLocalData());
    if (selectionLoads && !onlyUpdateCount)
        SlotEntrySelected();
    // The key serves one rebuild. If it stayed, ShouldLoadStore would hold back the records of the
    // following loads.
    m_strKeyword.clear();
    // Connected before SigEntrySelected, and Qt calls slots in that order: the load of the new
    // selection has begun when others hear of it.
    connect(m_pTree, &UlvoCategoryTreeWidget::SigAfterTreeItemSelected, this, &UlvoCategory::SlotEntrySelected);
    connect(m_pTree, &UlvoCategoryTreeWidget::SigAfterTreeItemSelected, this, &UlvoCategory::SigEntrySelected);
}

// Fills the tree from m_categoryData, creating it if there is none, and otherwise updates the
// entries in place. It removes nothing. Full loads and redraws pass a timestamp of 0, UpdateCateg
// the stamp of the poll. Without data under the key it returns and leaves things as they are,
// which may mean no tree at all.
void UlvoCategory::BuildTree(const std::string& key, int timestamp)
{
    if (!m_categoryData.isObject() || !m_categoryData.isMember(key))
        return;
    const Json::Value& entries = m_categoryData[key];
    if (!m_pTree) {
        m_pTree = new UlvoCategoryTreeWidget(m_pLeftPanel);
        m_pTree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_pTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Index 1 is the place below the back button, which sits at 0.
        static_cast<QVBoxLayout*>(m_pLeftPanel->layout())->insertWidget(1, m_pTree);
        m_pTree->SetContextMenu(m_pContextMenu);
        if (!m_entryTextIds.isEmpty())
            m_pTree->SetEntryTextIds(m_entryTextIds);
        if (!m_entryTexts.isEmpty())
            m_pTree->SetEntryTexts(m_entryTexts);
        if (m_pLockOwner)
            m_pTree->SetLockOwner(m_pLockOwner);
    }
    m_pTree->SetTreeMode(m_nTreeMode);
    // Once per tree: a lambda is never a unique connection, and a poll builds the same tree
    // again, which would open the second level once per build for one click.
    if (m_nLevelMode == 1 && m_nLevel == 1 && !m_countClick)
        m_countClick = connect(m_pTree, &UlvoCategoryTreeWidget::SigAfterTreeCountTextSelected, this,
                               [this](int hbId) { SlotChangeToSecondLevel(hbId); });
    int index = 0;
    const auto sortFunc =
        m_pDelegate ? m_pDelegate->GetEntrySortFunc() : std::function<bool(const std::string&, const std::string&)>();
    for (const auto& entry : FlattenCategoryEntries(key, entries, sortFunc)) {
        // Only an entry "-1" that comes first gets the first-level flag. With "-1", "3" and "7" in
        // this order, "-1" has index 0 and gets m_blFirstLevel, while "3" and "7" get false;
        // sorted to any other place, "-1" gets false too.
        const bool all = entry.first == "-1" && index == 0 && entries.isMember("-1");
        m_pTree->UpdateEntry(key, entry.first, entry.second, index++, timestamp, all ? m_blFirstLevel : false);
    }
    m_pTree->setFixedWidth(kPanelWidth);
    m_pTree->show();
}

void UlvoCategory::SlotEntrySelected()
{
    if (!m_pTree || !m_pDelegate)
        return;
    // Made before it is known who loads, so each path has to dispose of it: the store's Load is
    // given it, and the local path and the one without a store delete it.
    UlvoWebApiStoreCallback* callback = m_pDelegate->CreateStoreCallback();
    const Json::Value filter = m_pDelegate->MakeFilterParam(m_pTree->GetSelectedJson());
    if (m_nLevelMode == 1 && m_nLevel == 1) {
        // On the first level the selection becomes the base of the last params, again as a request
        // for totals only. Elsewhere they stay as LoadCategory set them.
        m_lastParams = MergeJson(filter, m_store ? m_store->GetParams() : Json::Value(), false);
        m_lastParams["blTotalCntOnly"] = true;
    }
    if (m_pDelegate->IsLocalData()) {
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_INFO, "Entry Selected, Reload FromLocalData");
        delete callback;
        m_pDelegate->OnEntrySelected(filter);
        // No store callback will report the end of a local load, so the tree is told directly.
        m_pTree->SlotAfterEntryLoad();
        return;
    }
    ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_INFO, "Entry Selected, Reload From WebApiStore");
    if (callback)
        connect(callback, &UlvoWebApiStoreCallback::SigCallback, m_pTree, &UlvoCategoryTreeWidget::SlotAfterEntryLoad);
    if (m_store)
        m_store->Load(filter, callback);
    else
        delete callback;
}

// Brings the counts of a poll into the tree shown, keeping the selection and loading no records.
// Data that fails the check, lacks the current key or equals what is held changes nothing.
void UlvoCategory::UpdateCateg(const Json::Value& newData, int timestamp)
{
    CategoryReply reply = ReadCategoryReply(newData, m_schema, Json::Value(), true, m_categoryKey);
    if (!reply.valid) {
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR, "Failed to validate categ data: [%s]",
                 qUtf8Printable(Compact(newData)));
        return;
    }
    const bool hasKey = newData.isObject() && newData.isMember(m_categoryKey);
    const bool equal = newData == m_categoryData;
    if (!hasKey || equal) {
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG, "Category data is equal [%d]", equal ? 1 : 0);
        return;
    }
    if (!m_pTree)
        return;
    ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG, "New category data = [%s]",
             qUtf8Printable(Compact(newData)));
    ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG, "Old category data = [%s]",
             qUtf8Printable(Compact(m_categoryData)));
    // Selecting again below would otherwise signal like a click and reload the list at every poll
    // that changes a count. The earlier state is put back at the end, in case a caller had blocked
    // the signals already.
    const bool blocked = m_pTree->blockSignals(true);
    // Painting waits until the entries are updated, removed and selected, so no half-done tree
    // shows.
    m_pTree->setUpdatesEnabled(false);
    // Read before the entries change, while the tree still has the user's selection.
    StoreSelectedKey();
    m_categoryData = newData;
    BuildTree(m_categoryKey, timestamp);
    // Needed because BuildTree only updates entries; it runs before the selection, so that an
    // entry about to go is not picked.
    m_pTree->RemoveDeletedEntries();
    m_pTree->SelectByKey(m_strKeyword, m_blFirstLevel);
    m_strKeyword.clear();
    m_pTree->setUpdatesEnabled(true);
    m_pTree->blockSignals(blocked);
}

// Remembering the key first makes LoadCategory leave the records to the selection after the
// rebuild, so they are loaded with the filter of the same entry.
void UlvoCategory::ReloadSelected(bool silent)
{
    StoreSelectedKey();
    LoadCategory(silent, false);
}

// Selects at once if there is a tree, and keeps the key for the next rebuild either way. False
// without a tree does not mean that the key is lost.
bool UlvoCategory::ApplyKeyword(const QString& key)
{
    m_strKeyword = key;
    return m_pTree ? m_pTree->SelectByKey(key, m_blFirstLevel) : false;
}

// Without a tree the key remembered earlier stays, so one applied before the first reply survives.
void UlvoCategory::StoreSelectedKey()
{
    if (m_pTree)
        m_strKeyword = m_pTree->GetSelectedKey();
}

// The stop is needed because a start does nothing while running. It also aborts a poll under way,
// and the next one comes a full interval later.
void UlvoCategory::RestartAutoUpdate()
{
    if (!m_pAutoUpdate)
        return;
    m_pAutoUpdate->SlotStopAutoUpdate();
    m_pAutoUpdate->SlotStartAutoUpdate(false);
}

Json::Value UlvoCategory::GetSelectedEntryJson() const
{
    return m_pTree ? m_pTree->GetSelectedJson() : Json::Value();
}

// Gives -1 rather than 0 where no count can be read, so that an unknown count is not taken for an
// empty category.
int UlvoCategory::GetSelectedCount() const
{
    return GetJsonIntInRange(GetSelectedEntryJson(), "count", -1);
}

int UlvoCategory::GetFirstEntryCount() const
{
    return m_pTree ? m_pTree->GetFirstEntryCount() : 0;
}

void UlvoCategory::SetBackButtonText(const QString& name)
{
    const QFontMetrics metrics(m_pBackButton->font());
    // A name 201 pixels wide is shown whole; from 202 on it is shortened to fit 201. The tooltip
    // keeps the full name.
    m_pBackButton->setText(metrics.horizontalAdvance(name) >= 202 ? metrics.elidedText(name, Qt::ElideRight, 201)
                                                                  : name);
    m_pBackButton->setToolTip(name);
}

// Opens the list of one server. A negative id changes the level without choosing a server: the
// store's params and the id remembered for the way back stay as they were.
void UlvoCategory::SlotChangeToSecondLevel(int HbId, bool blShowBackButton)
{
    m_nLevel = 2;
    m_blFirstLevel = false;
    if (HbId < 0) {
        m_pBackButton->hide();
    } else {
        Json::Value params = m_store ? m_store->GetParams() : Json::Value();
        QString name;
        const QVariant source = GetStoreAccess()->GetServerSrcInfo(HbId, &name);
        emit SigSetFilterSource(source);
        SetBackButtonText(name);
        const QString api = m_store ? m_store->GetApi() : QString();
        if (api == QLatin1String(kRecordingApi)) {
            params["evtSrcId"] = HbId;
            params["evtSrcType"] = 2;
        } else if (api == QLatin1String(kLogApi) || api == QLatin1String(kIOModuleApi)) {
            params["hbId"] = HbId;
        }
        // Has to precede LoadCategory below, which builds both its count request and its record
        // filter from the store's params.
        if (m_store)
            m_store->SetParams(params);
        m_pBackButton->setVisible(blShowBackButton);
        // Remembered for SlotBackFirstLevel, which selects this server again.
        m_nCurrentHbId = HbId;
    }
    emit SigChangeCategory(false);
    StoreSelectedKey();
    LoadCategory(false, false);
}

void UlvoCategory::SlotBackFirstLevel()
{
    m_nLevel = 1;
    m_blFirstLevel = true;
    m_pBackButton->hide();
    SetCategoryKey(QStringLiteral("server"));
    emit SigSetFilterSource(GetStoreAccess()->GetServerSrcInfo(0, nullptr));
    emit SigChangeCategory(true);
    StoreSelectedKey();
    LoadCategory(false, false);
    // Replaces the key stored above, which came from the second-level tree. The tree built from a
    // later reply then selects the server just left, for example "7" after leaving the one with id
    // 7.
    m_strKeyword = QString::number(m_nCurrentHbId);
}

// Local counts take the same way as a successful server reply. Null pointers become empty values,
// and without "blOnlyUpdateCount" in the params the rebuilt tree also triggers its selection.
void UlvoCategory::SlotLocalDataCategoryReady(JsonValuePtr data, JsonValuePtr params)
{
    Callback(true, data ? *data : Json::Value(), params ? *params : Json::Value(), DestructiblePtr());
}

void UlvoCategory::SlotLocalDataRecordReady(JsonValuePtr records, JsonValuePtr)
{
    if (m_store && m_pDelegate)
        m_store->LoadLocal(records ? *records : Json::Value(), m_pDelegate->CreateStoreCallback());
}

// The answer of a local load whose data did not change: the tree and the list stay. It is ignored
// when no load is under way.
void UlvoCategory::SlotLocalDataUnchanged()
{
    if (!m_blLoading)
        return;
    FinishLoad(DestructiblePtr());
    // The reload showed the list as it is now, as a load of the store would have: the next
    // poll is due a poll's interval after it, not after the load before.
    if (m_pAutoUpdate && !m_pAutoUpdate->IsWebSocketMode() && m_pAutoUpdate->IsRunning()) {
        m_pAutoUpdate->SlotStopAutoUpdate();
        m_pAutoUpdate->SlotStartAutoUpdate(false);
    }
    // Emitted by hand, since the store itself did not load and would not announce an end.
    emit SigStoreLoaded();
}

// Ends the load like SlotLocalDataUnchanged, but leaves the interval of a running poll alone.
void UlvoCategory::SlotLocalDataUnread()
{
    if (!m_blLoading)
        return;
    FinishLoad(DestructiblePtr());
    emit SigStoreLoaded();
}

void UlvoCategory::SlotUpdateCategTree()
{
    if (m_pTree)
        BuildTree(m_categoryKey, 0);
}

// Takes effect once; later calls are ignored, even with another delegate or mode. Push mode starts
// right away, while polls wait for the first load of the store.
void UlvoCategory::EnableAutoUpdate(UlvoAutoUpdateDelegate* updateDelegate, bool webSocketMode)
{
    if (m_pAutoUpdate)
        return;
    m_pAutoUpdate = new UlvoAutoUpdate(updateDelegate, this, m_store, webSocketMode);
    if (webSocketMode) {
        m_pAutoUpdate->SlotStopAutoUpdate();
        m_pAutoUpdate->SlotStartAutoUpdate(false);
        return;
    }
    if (!m_store) {
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR, "The store is null");
        return;
    }
    // A poll asks for the changes since the list shown: it runs from a load on to the start of
    // the next one. Before the first load there is nothing to bring up to date.
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, m_pAutoUpdate, [this]() {
        // Armed means that a list is shown which polls may update; it is kept apart from running.
        // Hiding the window stops the polls but leaves this set, so showing it again resumes them,
        // while a window shown before the first load starts none.
        m_blPollArmed = true;
        m_pAutoUpdate->SlotStartAutoUpdate();
    });
    // Stopping also aborts the poll under way, so a reply about the old list cannot reach the one
    // being loaded.
    const auto disarm = [this]() {
        m_blPollArmed = false;
        m_pAutoUpdate->SlotStopAutoUpdate();
    };
    // Both signals are needed: a new selection loads the store alone, and a reload of the category
    // begins with its count request.
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, m_pAutoUpdate, disarm);
    connect(this, &UlvoCategory::SigBeforeLoad, m_pAutoUpdate, disarm);
    // A load that found the rows unchanged keeps the list shown: it is as current as after a load.
    connect(this, &UlvoCategory::SigStoreLoaded, m_pAutoUpdate, [this]() { m_blPollArmed = true; });
}

void UlvoCategory::SlotAppShowEvent()
{
    // Push mode has no list to wait for, so it starts again without being armed. If it is already
    // running, the call does nothing.
    if (m_pAutoUpdate && (m_blPollArmed || m_pAutoUpdate->IsWebSocketMode()))
        m_pAutoUpdate->SlotStartAutoUpdate(false);
}

void UlvoCategory::SlotAppHideEvent()
{
    if (m_pAutoUpdate)
        m_pAutoUpdate->SlotStopAutoUpdate();
}
