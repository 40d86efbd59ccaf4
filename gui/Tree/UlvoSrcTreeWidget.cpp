#include "gui/Tree/UlvoSrcTreeWidget.h"

#include "gui/Widget/UlvoDragExec.h"
#include "gui/Widget/UlvoDragLabels.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoScaleInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace {
const char* kLogFile = "gui/Tree/UlvoSrcListWidget";
const int kEmapAppType = 6;

// The tree's reply logs name the callback, as the list panel's code does.
void LogTree(int level, const char* function, const QString& text)
{
    if (ULVO_LOG_ON(DebugLogger::UI, level))
        DebugLogger::Instance()->Log(DebugLogger::UI, level, kLogFile, __LINE__, function, text);
}

int TreeColInt(const QTreeWidgetItem* item, int column)
{
    return item ? item->data(column, Qt::EditRole).toInt() : 0;
}

QString ColText(const QTreeWidgetItem* item, int column)
{
    return item ? item->data(column, Qt::EditRole).toString() : QString();
}

bool IsHeader(const QTreeWidgetItem* item)
{
    return item && item->data(SRC_COL_HEADER_MARK, Qt::EditRole).isValid() &&
           TreeColInt(item, SRC_COL_HEADER_MARK) == -1;
}

// The categories a load bit fills, in the order of the bits.
QList<int> CategoriesOf(int requestMask)
{
    static const QList<QPair<int, int>> bits{
        {0x1, SRC_TREE_CAMERA},   {0x2, SRC_TREE_CAMGROUP}, {0x4, SRC_TREE_EMAP},
        {0x8, SRC_TREE_MOUNT},    {0x10, SRC_TREE_DOOR},    {0x20, SRC_TREE_IOMODULE},
        {0x40, SRC_TREE_ARCHIVE}, {0x80, SRC_TREE_ARCHIVE}, {0x100, SRC_TREE_POS}};
    QList<int> categories;
    for (const auto& bit : bits) {
        if ((requestMask & bit.first) && !categories.contains(bit.second))
            categories.append(bit.second);
    }
    return categories;
}

QString TenDigits(quint32 value)
{
    return QStringLiteral("%1").arg(value, 10, 10, QLatin1Char('0'));
}
} // namespace

UlvoSrcTreeWidget::UlvoSrcTreeWidget(QWidget* parent, int mode, int hbId, int archId)
    : QTreeWidget(parent), m_nArchId(archId), m_nMode(mode), m_nHbId(hbId)
{
    UlvoStoreAccess* stores = GetStoreAccess();
    m_nListMode = hbId != 0 ? 1 : (stores->IsCmsHost() ? 0 : 1);
    switch (mode) {
    case 1:
        m_selectionMode = SingleSelection;
        m_nRequestMask = 0x135;
        break;
    case 2:
        m_selectionMode = ExtendedSelection;
        m_nRequestMask = 0x1;
        break;
    case 3:
        m_selectionMode = ExtendedSelection;
        m_nRequestMask = 0x117;
        break;
    case 4:
        m_selectionMode = ExtendedSelection;
        m_nRequestMask = 0x4B;
        break;
    case 5:
        m_selectionMode = ExtendedSelection;
        m_nRequestMask = 0x7;
        break;
    case 6:
        m_selectionMode = ExtendedSelection;
        m_nRequestMask = 0x80;
        break;
    default:
        m_selectionMode = NoSelection;
        m_nRequestMask = 0;
        break;
    }
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setCursor(GetAppCursor(CURSOR_ARROW));
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    setFrameShape(QFrame::NoFrame);
    setIconSize(QSize(16, 16));
    setSelectionMode(NoSelection);
    setAnimated(true);
    setDragEnabled(false);
    setMouseTracking(true);
    // One visible column; the others hold each item's data.
    setColumnCount(SRC_COL_COUNT);
    for (int column = 1; column < SRC_COL_COUNT; ++column)
        hideColumn(column);
    header()->close();
    m_serverIds = stores->GetServerIds(true, 0);
    connect(this, &UlvoSrcTreeWidget::SigWebApiFinish, this, &UlvoSrcTreeWidget::SlotGenTreeList);
    connect(this, &QTreeWidget::itemPressed, this, &UlvoSrcTreeWidget::SlotItemPressed);
}

UlvoSrcTreeWidget::~UlvoSrcTreeWidget()
{
    AbortOutstanding();
    m_items.Clear();
}

void UlvoSrcTreeWidget::AbortOutstanding()
{
    for (int id : qAsConst(m_requestIds))
        AbortReq(id);
    m_requestIds.clear();
}

void UlvoSrcTreeWidget::Send(const char* api, const char* method, int version, int serverId, const Json::Value& params,
                             Callback fn)
{
    UlvoNetworkCallbackPtr callback(new UlvoCustomCallback<UlvoSrcTreeWidget>(this, fn));
    m_requestIds.append(SendWebApi(QString::fromLatin1(api), QString::fromLatin1(method), version, serverId, params,
                                   DestructiblePtr(), callback));
}

void UlvoSrcTreeWidget::StartLoad()
{
    // Replies of an earlier load would add their sources a second time.
    AbortOutstanding();
    m_items.Clear();
    m_nPendingMask = m_nRequestMask;
    for (int bit = 1; bit <= LOAD_POS; bit <<= 1) {
        if (m_nRequestMask & bit)
            StartBit(bit);
    }
}

void UlvoSrcTreeWidget::StartBit(int bit)
{
    switch (bit) {
    case LOAD_CAMERAS: {
        Json::Value params;
        params["basic"] = true;
        params["ioList"] = true;
        if (m_nMode == 3 || m_nMode == 4 || m_nMode == 6)
            params["fisheye"] = true;
        emit SigListLoadStart();
        Send("ULVO.Tarnwatch.Camera", "List", 8, m_nHbId, params, &UlvoSrcTreeWidget::CamListCallback);
        break;
    }
    case LOAD_CAMGROUPS: {
        Json::Value params;
        params["privCamType"] = 1;
        Send("ULVO.Tarnwatch.Camera.Group", "Enum", 1, m_nHbId, params, &UlvoSrcTreeWidget::CamGroupListCallback);
        break;
    }
    case LOAD_EMAPS:
        Send("ULVO.Tarnwatch.Emap", "List", 1, m_nHbId, Json::Value(), &UlvoSrcTreeWidget::EmapListCallback);
        break;
    case LOAD_MOUNTS:
        Send("ULVO.Tarnwatch.Recording.Mount", "Load", 1, m_nHbId, Json::Value(),
             &UlvoSrcTreeWidget::RecMountListCallback);
        break;
    case LOAD_DOORS: {
        Json::Value params;
        params["service"] = 5;
        Send("ULVO.Tarnwatch.AddOns", "GetInfo", 1, m_nHbId, params, &UlvoSrcTreeWidget::AddOnsGetInfoCallback);
        break;
    }
    case LOAD_IOMODULES:
        Send("ULVO.Tarnwatch.IOModule", "Enum", 1, m_nHbId, Json::Value(), &UlvoSrcTreeWidget::IOModuleListCallback);
        break;
    case LOAD_ARCHIVES: {
        SrcItemList list;
        ReadArchiveTasks(GetStoreAccess()->GetArchiveTasks(), &list);
        TakeItems(list, nullptr);
        FinishBit(LOAD_ARCHIVES);
        break;
    }
    case LOAD_ARCHIVE_CAMERAS: {
        SrcItemList list;
        ReadArchiveTaskCameras(GetStoreAccess()->GetArchiveTask(m_nArchId), m_nArchId, &list);
        TakeItems(list, nullptr);
        FinishBit(LOAD_ARCHIVE_CAMERAS);
        break;
    }
    case LOAD_POS: {
        Json::Value params;
        params["service"] = 7;
        Send("ULVO.Tarnwatch.AddOns", "GetInfo", 1, m_nHbId, params, &UlvoSrcTreeWidget::GetPosInfoCallback);
        break;
    }
    default:
        break;
    }
}

void UlvoSrcTreeWidget::FinishBit(int bit)
{
    if (!(m_nPendingMask & bit))
        return;
    m_nPendingMask &= ~bit;
    if (m_nPendingMask == 0)
        emit SigWebApiFinish();
}

void UlvoSrcTreeWidget::TakeItems(SrcItemList& list, const char* callbackName)
{
    if (!list.missingKey.isEmpty() && callbackName)
        LogTree(DebugLogger::LOG_ERROR, callbackName,
                QString::asprintf("Key [%s] not found in json resp", qUtf8Printable(list.missingKey)));
    m_items.items.append(list.items);
    m_items.inactive.append(list.inactive);
    list.items.clear();
    list.inactive.clear();
}

void UlvoSrcTreeWidget::ReadReply(bool ok, const char* callbackName, int bit,
                                  const std::function<void(SrcItemList*)>& read)
{
    if (!ok) {
        LogTree(DebugLogger::LOG_ERROR, callbackName, QStringLiteral("WebApi error."));
    } else {
        SrcItemList list;
        read(&list);
        TakeItems(list, callbackName);
    }
    FinishBit(bit);
}

void UlvoSrcTreeWidget::CamListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    if (!ok) {
        LogTree(DebugLogger::LOG_ERROR, "CamListCallback", QStringLiteral("WebApi error."));
        FinishBit(LOAD_CAMERAS);
        return;
    }
    // Without the privilege the list is not shown here; the load still completes.
    if (m_nMode == 4 && !GetStoreAccess()->HasAdvancedPriv(2)) {
        FinishBit(LOAD_CAMERAS);
        return;
    }
    SrcItemList list;
    ReadCameraList(data, m_nMode, &list);
    const bool needsFisheye = list.needsRemoteFisheye && list.missingKey.isEmpty();
    TakeItems(list, "CamListCallback");
    if (needsFisheye)
        Send("ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad", 1, 0, Json::Value(),
             &UlvoSrcTreeWidget::CamExtraSettingsCallback);
    else
        FinishBit(LOAD_CAMERAS);
}

void UlvoSrcTreeWidget::CamExtraSettingsCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    if (!ok)
        ShowErrorMsgBox(this, data);
    else
        ApplyRemoteFisheye(data, m_items.items);
    FinishBit(LOAD_CAMERAS);
}

void UlvoSrcTreeWidget::CamGroupListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    ReadReply(ok, "CamGroupListCallback", LOAD_CAMGROUPS, [&](SrcItemList* list) { ReadCamGroupList(data, list); });
}

void UlvoSrcTreeWidget::EmapListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    ReadReply(ok, "EmapListCallback", LOAD_EMAPS, [&](SrcItemList* list) { ReadEmapList(data, list); });
}

void UlvoSrcTreeWidget::RecMountListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    ReadReply(ok, "RecMountListCallback", LOAD_MOUNTS, [&](SrcItemList* list) { ReadMountList(data, list); });
}

void UlvoSrcTreeWidget::AddOnsGetInfoCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    if (!ok) {
        // A failed query says nothing about the service: this load has no doors, later ones ask again.
        LogTree(DebugLogger::LOG_ERROR, "AddOnsGetInfoCallback", QStringLiteral("WebApi error."));
        FinishBit(LOAD_DOORS);
        return;
    }
    m_blDoorEnabled = GetJsonBool(data, "blEnabled", false);
    if (m_blDoorEnabled) {
        Send("ULVO.Tarnwatch.AxisAcsCtrler", "ListDoor", 1, m_nHbId, Json::Value(),
             &UlvoSrcTreeWidget::DoorListCallback);
        return;
    }
    m_nRequestMask &= ~LOAD_DOORS;
    FinishBit(LOAD_DOORS);
}

void UlvoSrcTreeWidget::DoorListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    ReadReply(ok, "DoorListCallback", LOAD_DOORS, [&](SrcItemList* list) { ReadDoorList(data, list); });
}

void UlvoSrcTreeWidget::IOModuleListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    ReadReply(ok, "IOModuleListCallback", LOAD_IOMODULES,
              [&](SrcItemList* list) { ReadIOModuleList(data, m_nMode, list); });
}

void UlvoSrcTreeWidget::GetPosInfoCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    if (!ok) {
        LogTree(DebugLogger::LOG_ERROR, "GetPosInfoCallback", QStringLiteral("WebApi error."));
        FinishBit(LOAD_POS);
        return;
    }
    m_blPosEnabled = GetJsonBool(data, "blEnabled", false);
    if (m_blPosEnabled) {
        Send("ULVO.Tarnwatch.Transactions.Device", "Enum", 1, m_nHbId, Json::Value(),
             &UlvoSrcTreeWidget::PosListCallback);
        return;
    }
    m_nRequestMask &= ~LOAD_POS;
    FinishBit(LOAD_POS);
}

void UlvoSrcTreeWidget::PosListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    ReadReply(ok, "PosListCallback", LOAD_POS, [&](SrcItemList* list) { ReadPosList(data, list); });
}

void UlvoSrcTreeWidget::SlotGenTreeList()
{
    m_requestIds.clear();
    m_serverIds = GetStoreAccess()->GetServerIds(true, 0);
    BuildTopLevelItems();
    FillTree(0);
    emit SigListLoadDone();
}

QTreeWidgetItem* UlvoSrcTreeWidget::AddHeader(const QString& name, int category, int serverId)
{
    auto* header = new QTreeWidgetItem;
    header->setData(SRC_COL_NAME, Qt::EditRole, name);
    for (int column = SRC_COL_POSITION; column <= SRC_COL_ID; ++column)
        header->setData(column, Qt::EditRole, -1);
    header->setData(SRC_COL_TOOLTIPS, Qt::EditRole, QStringList{QString(), name});
    header->setData(SRC_COL_CATEGORY, Qt::EditRole, category);
    header->setData(SRC_COL_NAME, kServerIdRole, serverId);
    header->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    header->setFlags(Qt::ItemIsEnabled);
    addTopLevelItem(header);
    return header;
}

bool UlvoSrcTreeWidget::IsEmapWindow() const
{
    UlvoBaseWindow* window = GetParentBaseWin(const_cast<UlvoSrcTreeWidget*>(this));
    return window && window->GetAppType() == kEmapAppType;
}

void UlvoSrcTreeWidget::BuildTopLevelItems()
{
    clear();
    m_blFlat = ((m_nListMode == 1 || m_nListMode == 2) && m_nMode == 2) || m_nListMode == 3;
    const bool archiveCameras = m_nArchId > 0;
    if (m_nListMode == 0) {
        AddHeader(GetText(3571), -1, 0);
        for (int id : m_serverIds)
            AddHeader(GetStoreAccess()->GetServerName(id), -1, id);
    } else if (m_nListMode == 1 && m_nMode != 2) {
        static const QList<int> order{3377, 3378, 3417, 3398, 393, 4939, 1422, 200};
        QList<int> categories;
        for (int category : CategoriesOf(m_nRequestMask)) {
            if (category == SRC_TREE_CAMGROUP && (m_nMode == 4 || m_nMode == 5))
                continue;
            categories.append(category);
        }
        std::stable_sort(categories.begin(), categories.end(), [&](int a, int b) {
            return order.indexOf(GetCategoryTextId(a, archiveCameras)) <
                   order.indexOf(GetCategoryTextId(b, archiveCameras));
        });
        for (int category : categories)
            AddHeader(GetCategoryName(category, archiveCameras), category, -1);
    } else if (m_nListMode == 2 && m_nMode != 2) {
        AddHeader(GetCategoryName(SRC_TREE_CAMERA, archiveCameras), SRC_TREE_CAMERA, -1);
        if (IsEmapWindow())
            AddHeader(GetCategoryName(SRC_TREE_IOMODULE, archiveCameras), SRC_TREE_IOMODULE, -1);
        if (m_nRequestMask & LOAD_POS)
            AddHeader(GetCategoryName(SRC_TREE_POS, archiveCameras), SRC_TREE_POS, -1);
    }
}

bool UlvoSrcTreeWidget::Excluded(int type) const
{
    return (type == SRC_TREE_IOMODULE && (m_nMode == 3 || m_nMode == 4)) ||
           (type == SRC_TREE_CAMGROUP && (m_nMode == 4 || m_nMode == 5));
}

void UlvoSrcTreeWidget::FillTree(int serverId)
{
    if (m_items.items.isEmpty())
        return;
    const bool archiveCameras = m_nArchId > 0;
    if (m_nListMode == 0) {
        for (int i = 0; i < topLevelItemCount(); ++i) {
            const int sid = i == 0 ? 0 : (i - 1 < int(m_serverIds.size()) ? m_serverIds[size_t(i - 1)] : INT_MIN);
            for (QTreeWidgetItem* item : qAsConst(m_items.items)) {
                if (TreeColInt(item, SRC_COL_HBID) == sid && !Excluded(TreeColInt(item, SRC_COL_TYPE)))
                    topLevelItem(i)->addChild(item->clone());
            }
        }
    } else if (m_nListMode == 3) {
        for (QTreeWidgetItem* item : qAsConst(m_items.items)) {
            if (TreeColInt(item, SRC_COL_TYPE) == SRC_TREE_CAMGROUP)
                addTopLevelItem(item->clone());
        }
    } else {
        for (QTreeWidgetItem* item : qAsConst(m_items.items)) {
            const int type = TreeColInt(item, SRC_COL_TYPE);
            if (TreeColInt(item, SRC_COL_HBID) != serverId || Excluded(type))
                continue;
            if (m_blFlat) {
                addTopLevelItem(item->clone());
                continue;
            }
            const QString category = GetCategoryName(type, archiveCameras);
            for (int i = 0; i < topLevelItemCount(); ++i) {
                if (topLevelItem(i)->text(SRC_COL_NAME) == category) {
                    topLevelItem(i)->addChild(item->clone());
                    break;
                }
            }
        }
    }
    if (GetStoreAccess()->IsCmsHost() && m_nHbId == 0) {
        if (QTreeWidgetItem* first = topLevelItem(0)) {
            first->setExpanded(true);
            for (int c = 0; c < first->childCount(); ++c) {
                if (first->child(c)->childCount() > 0)
                    first->child(c)->setExpanded(true);
            }
        }
    } else {
        expandAll();
    }
    ApplySort();
}

void UlvoSrcTreeWidget::SetListModeByName(const QString& entryText)
{
    int serverId = 0;
    if (entryText == GetText(3088) || entryText == GetText(3375)) {
        m_nListMode = 0;
    } else if (entryText == GetText(3571)) {
        m_nListMode = 1;
    } else if (entryText == GetText(3378)) {
        m_nListMode = 3;
    } else {
        m_nListMode = 2;
        for (int id : m_serverIds) {
            if (GetStoreAccess()->GetServerName(id) == entryText) {
                serverId = id;
                break;
            }
        }
    }
    BuildTopLevelItems();
    FillTree(serverId);
    emit SigListModeChanged();
}

void UlvoSrcTreeWidget::SetListModeForServer(int serverId)
{
    m_nListMode = 2;
    BuildTopLevelItems();
    FillTree(serverId);
    emit SigListModeChanged();
}

QString UlvoSrcTreeWidget::SortKey(const QTreeWidgetItem* item) const
{
    quint32 rank = quint32(GetSortRank(TreeColInt(item, SRC_COL_TYPE)));
    if (m_blSortDescending)
        rank = ~rank;
    const QString second =
        m_blSortByTime ? TenDigits(quint32(TreeColInt(item, SRC_COL_ID))) : ColText(item, SRC_COL_NAME).toCaseFolded();
    return TenDigits(rank) + second;
}

void UlvoSrcTreeWidget::SortChildren(QTreeWidgetItem* parent)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        child->setData(SRC_COL_SORT_KEY, Qt::EditRole, SortKey(child));
        if (child->childCount() > 0)
            SortChildren(child);
    }
    QList<QTreeWidgetItem*> children = parent->takeChildren();
    QList<bool> expanded;
    std::stable_sort(children.begin(), children.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const QString ka = ColText(a, SRC_COL_SORT_KEY);
        const QString kb = ColText(b, SRC_COL_SORT_KEY);
        return m_blSortDescending ? kb < ka : ka < kb;
    });
    for (QTreeWidgetItem* child : children)
        expanded.append(child->isExpanded());
    parent->addChildren(children);
    for (int i = 0; i < children.size(); ++i)
        children[i]->setExpanded(expanded[i] || children[i]->childCount() > 0);
}

void UlvoSrcTreeWidget::ApplySort()
{
    QList<bool> expanded;
    for (int i = 0; i < topLevelItemCount(); ++i)
        expanded.append(topLevelItem(i)->isExpanded());
    for (int i = 0; i < topLevelItemCount(); ++i) {
        SortChildren(topLevelItem(i));
        topLevelItem(i)->setExpanded(expanded[i]);
    }
    if ((m_nListMode != 0 && m_nMode == 2) || m_nListMode == 3)
        SortChildren(invisibleRootItem());
}

void UlvoSrcTreeWidget::SetSortOptions(bool byTime, bool descending)
{
    if (byTime == m_blSortByTime && descending == m_blSortDescending)
        return;
    m_blSortByTime = byTime;
    m_blSortDescending = descending;
    ApplySort();
}

bool UlvoSrcTreeWidget::Matches(const QTreeWidgetItem* item) const
{
    return m_strKeyword.isEmpty() || ColText(item, SRC_COL_NAME).contains(m_strKeyword, Qt::CaseInsensitive);
}

namespace {
// Hiding a row costs the view a persistent index even when the row already has that state.
void SetHiddenIfChanged(QTreeWidgetItem* item, bool hidden)
{
    if (item->isHidden() != hidden)
        item->setHidden(hidden);
}
} // namespace

bool UlvoSrcTreeWidget::FilterItem(QTreeWidgetItem* item, bool forced)
{
    const bool leaf = item->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator && item->childCount() == 0;
    if (leaf) {
        const bool visible = (forced || Matches(item)) &&
                             (m_hiddenKeySet.isEmpty() || !m_hiddenKeySet.contains(GetItemKey(item))) &&
                             (m_hiddenTypes.isEmpty() || !m_hiddenTypes.contains(TreeColInt(item, SRC_COL_TYPE)));
        SetHiddenIfChanged(item, !visible);
        return visible;
    }
    const int type = TreeColInt(item, SRC_COL_TYPE);
    if (!IsHeader(item)) {
        const bool selectable =
            (type == SRC_TREE_CAMERA || type == SRC_TREE_IOMODULE) && !m_hiddenKeySet.contains(GetItemKey(item));
        const Qt::ItemFlags flags =
            selectable ? item->flags() | Qt::ItemIsSelectable : item->flags() & ~Qt::ItemIsSelectable;
        // Setting flags tells every view of a changed item even when nothing changed.
        if (flags != item->flags())
            item->setFlags(flags);
    }
    const bool childForced = forced || Matches(item);
    bool anyVisible = false;
    for (int i = 0; i < item->childCount(); ++i)
        anyVisible = FilterItem(item->child(i), childForced) || anyVisible;
    // A branch that matches keeps its children and stays visible.
    const bool visible = childForced || anyVisible;
    SetHiddenIfChanged(item, !visible);
    return visible;
}

void UlvoSrcTreeWidget::ApplyFilter()
{
    bool anyShown = false;
    const int count = topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        // The filter's answer is the row's state: asking the view again costs a look-up per row.
        const bool matched = FilterItem(top, false);
        const bool categoryHidden =
            !m_hiddenTypes.isEmpty() && m_hiddenTypes.contains(TreeColInt(top, SRC_COL_CATEGORY));
        if (matched && categoryHidden)
            top->setHidden(true);
        anyShown = anyShown || (matched && !categoryHidden);
    }
    if (!isHidden())
        emit SigEmptyResult(!anyShown && !m_strKeyword.isEmpty());
}

void UlvoSrcTreeWidget::SetKeyword(const QString& keyword)
{
    m_strKeyword = keyword;
    ApplyFilter();
}

void UlvoSrcTreeWidget::SetHiddenKeys(const QList<UlvoSrcKey>& keys)
{
    m_hiddenKeys = keys;
    m_hiddenKeySet = QSet<UlvoSrcKey>(keys.cbegin(), keys.cend());
    ApplyFilter();
}

void UlvoSrcTreeWidget::SetHiddenTypes(const QList<int>& types)
{
    m_hiddenTypes = types;
    ApplyFilter();
}

void UlvoSrcTreeWidget::SetHiddenKeysAndTypes(const QList<UlvoSrcKey>& keys, const QList<int>& types)
{
    // One filter pass for both: each pass touches every row of the tree.
    m_hiddenKeys = keys;
    m_hiddenKeySet = QSet<UlvoSrcKey>(keys.cbegin(), keys.cend());
    m_hiddenTypes = types;
    ApplyFilter();
}

void UlvoSrcTreeWidget::SetItemAvailable(QTreeWidgetItem* item, bool available)
{
    if (!item)
        return;
    const UlvoSrcKey key = GetItemKey(item);
    if (available) {
        m_hiddenKeys.removeAll(key);
        m_hiddenKeySet.remove(key);
    } else if (!m_hiddenKeySet.contains(key)) {
        m_hiddenKeys.append(key);
        m_hiddenKeySet.insert(key);
    }
    ApplyFilter();
}

QList<QTreeWidgetItem*> UlvoSrcTreeWidget::GetAllItems() const
{
    QList<QTreeWidgetItem*> all;
    for (const QList<QTreeWidgetItem*>* list : {&m_items.items, &m_items.inactive}) {
        for (QTreeWidgetItem* item : *list) {
            all.append(item);
            for (int c = 0; c < item->childCount(); ++c)
                all.append(item->child(c));
        }
    }
    return all;
}

QString UlvoSrcTreeWidget::GetItemName(const UlvoSrcKey& key) const
{
    for (QTreeWidgetItem* item : GetAllItems()) {
        if (GetItemKey(item) == key)
            return ColText(item, SRC_COL_NAME);
    }
    return QString();
}

int UlvoSrcTreeWidget::GetItemStatus(const UlvoSrcKey& key) const
{
    for (QTreeWidgetItem* item : GetAllItems()) {
        if (GetItemKey(item) == key)
            return TreeColInt(item, SRC_COL_STATUS);
    }
    return 0;
}

QTreeWidgetItem* UlvoSrcTreeWidget::FindItemByKey(const UlvoSrcKey& key) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        if (!IsHeader(top) && GetItemKey(top) == key)
            return top;
        for (int c = 0; c < top->childCount(); ++c) {
            QTreeWidgetItem* child = top->child(c);
            if (GetItemKey(child) == key)
                return child;
            for (int g = 0; g < child->childCount(); ++g) {
                if (GetItemKey(child->child(g)) == key)
                    return child->child(g);
            }
        }
    }
    return nullptr;
}

bool UlvoSrcTreeWidget::IsRemoteServerHeader(const QTreeWidgetItem* item) const
{
    return item && !item->parent() && m_nListMode == 0 && m_nHbId == 0 && GetStoreAccess()->IsCmsHost() &&
           item->text(SRC_COL_NAME) != GetText(3571);
}

bool UlvoSrcTreeWidget::AllowDefaultPress(const QPoint& pos, bool arrowTest)
{
    QTreeWidgetItem* item = itemAt(pos);
    if (!item)
        return false;
    if (item->isExpanded())
        return true;
    if (IsRemoteServerHeader(item)) {
        // The header carries its server's id; names may repeat or change.
        const int serverId = item->data(SRC_COL_NAME, kServerIdRole).toInt();
        if (!GetStoreAccess()->IsServerOnline(serverId)) {
            QString text = GetText(3658);
            text.replace(QStringLiteral("{0}"), item->text(SRC_COL_NAME));
            ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
            return false;
        }
        if (m_nMode == 3 || m_nMode == 4 || m_nMode == 6) {
            const int x = pos.x() - visualItemRect(item).left();
            if (!arrowTest || (x >= 0 && x <= 24)) {
                item->setExpanded(true);
                for (int c = 0; c < item->childCount(); ++c) {
                    if (item->child(c)->childCount() > 0)
                        item->child(c)->setExpanded(true);
                }
                return false;
            }
        }
    }
    return true;
}

void UlvoSrcTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (!AllowDefaultPress(event->pos(), true))
        return;
    QTreeWidgetItem* item = itemAt(event->pos());
    setIndentation(IsHeader(item) ? style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this) : 14);
    QTreeWidget::mousePressEvent(event);
}

void UlvoSrcTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (AllowDefaultPress(event->pos(), false))
        QTreeWidget::mouseDoubleClickEvent(event);
}

void UlvoSrcTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(GetAppCursor(itemAt(event->pos()) ? CURSOR_POINTING_HAND : CURSOR_ARROW));
    QTreeWidget::mouseMoveEvent(event);
}

bool UlvoSrcTreeWidget::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QTreeWidgetItem* item = itemAt(help->pos());
    const QVariantList zones = item ? item->data(SRC_COL_TOOLTIP_ZONES, Qt::EditRole).toList() : QVariantList();
    const QStringList texts = item ? item->data(SRC_COL_TOOLTIPS, Qt::EditRole).toStringList() : QStringList();
    for (int i = 0; i < zones.size() && i < texts.size(); ++i) {
        if (zones.at(i).toRect().contains(help->pos()) && !texts.at(i).isEmpty()) {
            QToolTip::showText(help->globalPos(), texts.at(i), viewport());
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

void UlvoSrcTreeWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeWidgetItem* item = itemFromIndex(index);
    if (!item)
        return;
    PainterStyleGuard guard(painter, QFont::Normal, 12, QColor(QStringLiteral("#36434D")));
    const QRect row = option.rect;
    const bool header = IsHeader(item);
    painter->fillRect(row,
                      QColor(item->isSelected() && !header ? QStringLiteral("#D5E5EE") : QStringLiteral("#F2F4F5")));
    const int arrowY = row.top() + (row.height() - 16) / 2 + 1;
    const int iconY = row.top() + (row.height() - 20) / 2;
    int arrowX = -1;
    int iconX = 30;
    int textX = 54;
    QString icon;
    const int type = TreeColInt(item, SRC_COL_TYPE);
    const int status = TreeColInt(item, SRC_COL_STATUS);
    const bool isPort = item->data(SRC_COL_IS_PORT, Qt::EditRole).toBool();
    bool halfOpacity = false;
    const auto indent = [&]() {
        iconX = 40;
        textX = 64;
    };
    if (header) {
        arrowX = 8;
        textX = 26;
        iconX = -1;
    } else {
        switch (type) {
        case SRC_TREE_CAMERA:
            if (isPort)
                icon = GetIOPortIconPath(status, TreeColInt(item, SRC_COL_PORT_TYPE));
            else if (TreeColInt(item, SRC_COL_SUB_ID) > 0)
                icon = GetFisheyeIconPath(status, TreeColInt(item, SRC_COL_REGION_TYPE), false);
            else
                icon = GetCameraIconPath(status, TreeColInt(item, SRC_COL_DEVICE_TYPE), false);
            if (item->childCount() > 0)
                arrowX = 14;
            if ((!isPort && TreeColInt(item, SRC_COL_SUB_ID) > 0) ||
                (item->parent() && TreeColInt(item->parent(), SRC_COL_TYPE) == SRC_TREE_CAMERA &&
                 !IsHeader(item->parent())) ||
                m_nListMode == 4)
                indent();
            halfOpacity = !(item->flags() & Qt::ItemIsSelectable);
            break;
        case SRC_TREE_EMAP:
            icon = GetTreeIconPath(QStringLiteral("emap"), QStringLiteral("normal"));
            break;
        case SRC_TREE_DOOR:
            icon = GetDoorIconPath(status);
            break;
        case SRC_TREE_IOMODULE:
            icon =
                isPort ? GetIOPortIconPath(status, TreeColInt(item, SRC_COL_PORT_TYPE)) : GetIOModuleIconPath(status);
            if (item->childCount() > 0)
                arrowX = 14;
            if (isPort && item->parent() && !IsHeader(item->parent()))
                indent();
            halfOpacity = !(item->flags() & Qt::ItemIsSelectable);
            break;
        case SRC_TREE_POS:
            icon = GetPosIconPath(TreeColInt(item, SRC_COL_POS_RAW_STATUS));
            break;
        case SRC_TREE_CAMGROUP:
            icon = GetTreeIconPath(QStringLiteral("camera_group"), QStringLiteral("normal"));
            if (m_nListMode == 4)
                arrowX = 14;
            break;
        case SRC_TREE_MOUNT:
            if (TreeColInt(item, SRC_COL_SUB_ID) > 0) {
                icon = GetCameraIconPath(1, TreeColInt(item, SRC_COL_DEVICE_TYPE), false);
                indent();
            } else {
                icon = GetTreeIconPath(QStringLiteral("mount"), QStringLiteral("normal"));
                arrowX = 14;
            }
            break;
        case SRC_TREE_ARCHIVE:
            if (TreeColInt(item, SRC_COL_ARCH_ID) > 0) {
                icon = GetCameraIconPath(1, TreeColInt(item, SRC_COL_DEVICE_TYPE), false);
                indent();
            } else {
                const bool enabled = item->data(SRC_COL_ARCH_ENABLED, Qt::EditRole).toBool();
                const QString state = !enabled ? QStringLiteral("disabled")
                                      : IsArchiveErrorStatus(TreeColInt(item, SRC_COL_ARCH_STATUS))
                                          ? QStringLiteral("error")
                                          : QStringLiteral("normal");
                icon = GetTreeIconPath(QStringLiteral("archiving"), state);
                arrowX = 14;
            }
            break;
        default:
            break;
        }
        if (m_blFlat) {
            iconX = 24;
            textX = 48;
        }
    }
    if (halfOpacity)
        painter->setOpacity(0.5);
    if (arrowX >= 0) {
        const QString arrow = item->isExpanded()
                                  ? QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_down_normal.png")
                                  : QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_right_normal.png");
        painter->drawPixmap(QRect(row.left() + arrowX, arrowY, 16, 16), QPixmap(ScalePath(arrow)));
    }
    QRect iconRect;
    if (iconX >= 0 && !icon.isEmpty()) {
        const QPixmap pixmap(icon);
        if (!pixmap.isNull()) {
            const int scale = GetImageScale();
            iconRect = QRect(row.left() + iconX, iconY, qRound(double(pixmap.width()) / scale),
                             qRound(double(pixmap.height()) / scale));
            painter->drawPixmap(iconRect, pixmap);
        }
    }
    QRect textRect(row.left() + textX, row.top(), qMax(0, row.right() - (row.left() + textX)), row.height());
    if (textRect.height() % 2 == 0)
        textRect.setHeight(textRect.height() - 1);
    const QString name = item->text(SRC_COL_NAME);
    const QString shown = painter->fontMetrics().elidedText(name, Qt::ElideRight, textRect.width());
    QRect drawn;
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown, &drawn);
    // The tooltip zones follow what was painted.
    item->setData(SRC_COL_TOOLTIP_ZONES, Qt::EditRole, QVariantList{iconRect, drawn});
}

QMimeData* MakeSrcDragMime(const QTreeWidgetItem* pressed, const QByteArray& scopeId, int selectedCount)
{
    auto* mime = new QMimeData;
    if (!pressed)
        return mime;
    // Values go as their byte form: decimal text, "true"/"false", empty when unset.
    const auto bytes = [pressed](int column) { return pressed->data(column, Qt::EditRole).toByteArray(); };
    mime->setText(pressed->text(SRC_COL_NAME));
    mime->setData(QStringLiteral("DragScopeId"), scopeId);
    mime->setData(QStringLiteral("DragFromSrcList"), QByteArray());
    mime->setData(QStringLiteral("ItemSelectedCount"), QByteArray::number(selectedCount));
    mime->setData(QStringLiteral("ItemType"), bytes(SRC_COL_TYPE));
    mime->setData(QStringLiteral("ItemHbId"), bytes(SRC_COL_HBID));
    mime->setData(QStringLiteral("ItemId"), bytes(SRC_COL_ID));
    mime->setData(QStringLiteral("ItemSubId"), bytes(SRC_COL_SUB_ID));
    mime->setData(QStringLiteral("ItemArchId"), bytes(SRC_COL_ARCH_ID));
    mime->setData(QStringLiteral("ItemIdOnRecServer"), bytes(SRC_COL_ID_ON_SERVER));
    mime->setData(QStringLiteral("ItemDeviceStatus"), bytes(SRC_COL_STATUS));
    mime->setData(QStringLiteral("ItemDeviceType"), bytes(SRC_COL_DEVICE_TYPE));
    const int type = pressed->data(SRC_COL_TYPE, Qt::EditRole).toInt();
    if ((type == 0 || type == 3) && pressed->data(SRC_COL_IS_PORT, Qt::EditRole).toBool()) {
        mime->setData(QStringLiteral("IOPortIdx"), bytes(SRC_COL_PORT_IDX));
        mime->setData(QStringLiteral("IOPortType"), bytes(SRC_COL_PORT_TYPE));
        mime->setData(QStringLiteral("IsIOPort"), bytes(SRC_COL_IS_PORT));
        mime->setData(QStringLiteral("PairedCamId"), bytes(SRC_COL_PAIRED_CAM));
    }
    return mime;
}

void UlvoSrcTreeWidget::SlotItemPressed(QTreeWidgetItem* pItem)
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !pItem)
        return;
    // The tree may be rebuilt while the drag runs (a reply arrives): the items are found
    // again by key afterwards instead of being held by pointer.
    const UlvoSrcKey pressedKey = GetItemKey(pItem);
    QList<UlvoSrcKey> selectedKeys;
    for (QTreeWidgetItem* item : selected)
        selectedKeys << GetItemKey(item);

    auto* drag = new QDrag(this);
    drag->setMimeData(MakeSrcDragMime(pItem, m_dragScopeId, selected.size()));
    QPixmap blank(1, 1);
    blank.fill(Qt::transparent);
    drag->setPixmap(blank);
    drag->setDragCursor(GetAppCursor(CURSOR_POINTING_HAND).pixmap(), Qt::MoveAction);
    UlvoDragLabels* labels = GetDragLabels();
    labels->StartDragLabel(selected.size());
    const Qt::DropAction result = ExecDrag(drag, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    labels->DeleteDragItem();

    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (result == Qt::IgnoreAction && !m_blDragOverPanel && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) {
        if (QTreeWidgetItem* pressed = FindItemByKey(pressedKey))
            setCurrentItem(pressed);
    }
    m_blDragOverPanel = false;
    if (result == Qt::IgnoreAction)
        return;
    bool hidden = false;
    for (const UlvoSrcKey& key : qAsConst(selectedKeys)) {
        if (QTreeWidgetItem* item = FindItemByKey(key))
            item->setSelected(false);
        if (result == Qt::MoveAction && !m_hiddenKeySet.contains(key)) {
            m_hiddenKeys.append(key);
            m_hiddenKeySet.insert(key);
            hidden = true;
        }
    }
    if (hidden)
        ApplyFilter();
}
