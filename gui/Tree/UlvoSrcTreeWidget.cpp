/*
 * Loads the sources a tree mode needs and shows them under server or category headers, or flat.
 * StartLoad marks a bit for each list to fetch and starts it; web replies are mostly read into
 * items and records on the network thread, and the callbacks move these into m_items on their way
 * to FinishBit. When the last pending bit ends, SlotGenTreeList builds the headers and FillTree
 * gives each section the indexes of its records, from which rows are built later as they near the
 * view. The sections are thus bound to m_items.records and have to be cleared whenever that list
 * is emptied. Changing the list mode arranges the same records again without a new load.
 */
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Tree/UlvoSrcTreeWidgetInternal.h"
#include "gui/Tree/UlvoSrcTreeText.h"

#include "gui/Widget/UlvoDragExec.h"
#include "gui/Widget/UlvoDragLabels.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <initializer_list>
#include <string>

namespace {
const char* kLogFile = "gui/Tree/UlvoSrcListWidget";

// Lists of the tree's replies that grow with the site's cameras: a site of the largest size
// has more rows in them than a reply's list holds by default.
std::vector<ReplyListBound> SiteLists(std::initializer_list<std::vector<std::string>> paths)
{
    std::vector<ReplyListBound> bounds;
    for (const std::vector<std::string>& path : paths)
        bounds.push_back({path, kSiteListBound, "a list of the site's devices"});
    return bounds;
}
// Steps of a bound's path that match more than one name: with kEach, {"data", "data", kEach,
// "camList"} bounds the camera list of each group in the array; kEachServer does the same for the
// members of an object keyed by server id.
const std::string kEach = ReplyListBound::kEachElement;
const std::string kEachServer = ReplyListBound::kEachMember;

// The sources a reader read from a reply on the network thread, for the reply's callback.
struct SrcTreeReading : Destructible
{
    // Frees what no callback took, as when a request is aborted or its reply is ignored. After
    // TakeReading the list here is the caller's former, empty one.
    ~SrcTreeReading() override { list.ClearOnPoolThread(); }
    SrcItemList list;
    // Tells a list that was read and came out empty from a reply that was not read at all.
    bool read = false;
};

// The tree's reply logs name the callback, as the list panel's code does.
void LogTree(int level, const char* function, const QString& text)
{
    // __LINE__ is the line of this helper, so the function name passed in is what leads to the
    // place that logged.
    if (ULVO_LOG_ON(DebugLogger::UI, level))
        DebugLogger::Instance()->Log(DebugLogger::UI, level, kLogFile, __LINE__, function, text);
}

// The categories a load bit fills, in the order of the bits.
QList<int> CategoriesOf(int requestMask)
{
    static const QList<QPair<int, int>> bits{
        {0x1, SRC_TREE_CAMERA},   {0x2, SRC_TREE_CAMGROUP}, {0x4, SRC_TREE_EMAP},
        {0x8, SRC_TREE_MOUNT},    {0x10, SRC_TREE_DOOR},    {0x20, SRC_TREE_IOMODULE},
        {0x40, SRC_TREE_ARCHIVE}, {0x80, SRC_TREE_ARCHIVE}, {0x100, SRC_TREE_POS}};
    QList<int> categories;
    // 0x40 and 0x80 fill the same category, hence the check for one already added. A mask of 0x135
    // is 0x1, 0x4, 0x10, 0x20 and 0x100: camera, emap, door, I/O module and POS.
    for (const auto& bit : bits) {
        if ((requestMask & bit.first) && !categories.contains(bit.second))
            categories.append(bit.second);
    }
    return categories;
}
} // namespace

UlvoSrcTreeWidget::UlvoSrcTreeWidget(QWidget* parent, int mode, int hbId, int archId)
    : QTreeWidget(parent), m_nArchId(archId), m_nMode(mode), m_nHbId(hbId)
{
    UlvoStoreAccess* stores = GetStoreAccess();
    // List mode 0 groups by server and makes sense only on a CMS host whose tree is not tied to
    // one server; otherwise the tree starts grouped by category.
    m_nListMode = hbId != 0 ? 1 : (stores->IsCmsHost() ? 0 : 1);
    // The mask decides both what is requested and, in list mode 1, which headers appear. Its bits
    // are those of CategoriesOf: 0x4B in mode 4, for instance, is cameras, camera groups, mounts
    // and archive tasks.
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
        // Other modes request nothing, so StartLoad starts no bit for them.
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
    // Qt's own selection is switched off; the mode chosen above is kept in m_selectionMode and not
    // handed to Qt here.
    setSelectionMode(NoSelection);
    setAnimated(true);
    setDragEnabled(false);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    // One visible column; the others hold each item's data.
    setColumnCount(SRC_COL_COUNT);
    for (int column = 1; column < SRC_COL_COUNT; ++column)
        hideColumn(column);
    header()->close();
    m_serverIds = stores->GetServerIds(true, 0);
    // Rows are built as they come near the view: after a scroll, a resize or an expansion.
    m_pFillTimer = new QTimer(this);
    // A single shot at interval 0 fires once the event loop gets its turn. Starting it again while
    // it waits only restarts it, so a burst of scroll signals ends in one FillShown.
    m_pFillTimer->setSingleShot(true);
    m_pFillTimer->setInterval(0);
    connect(m_pFillTimer, &QTimer::timeout, this, &UlvoSrcTreeWidget::FillShown);
    // The empty qOverload picks start() without arguments; start(int) would take the scroll
    // position as the timer's interval.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_pFillTimer, qOverload<>(&QTimer::start));
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, m_pFillTimer, qOverload<>(&QTimer::start));
    // A header's rows are built at once when it opens. Items without a section, such as a camera
    // with views, need no filling.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (FindSection(item))
            FillShown();
    });
    connect(this, &UlvoSrcTreeWidget::SigWebApiFinish, this, &UlvoSrcTreeWidget::SlotGenTreeList);
    connect(this, &QTreeWidget::itemPressed, this, &UlvoSrcTreeWidget::SlotItemPressed);
}

// Requests are aborted first, while the widget their callbacks belong to still exists. The
// collected items belong to m_items and not to the QTreeWidget, so they are released here.
UlvoSrcTreeWidget::~UlvoSrcTreeWidget()
{
    AbortOutstanding();
    m_items.ClearOnPoolThread();
}

// Send adds ids and nothing removes them one by one as replies arrive, so the list can also hold
// requests that are already answered. SlotGenTreeList empties it when a load ends.
void UlvoSrcTreeWidget::AbortOutstanding()
{
    for (int id : qAsConst(m_requestIds))
        AbortReq(id);
    m_requestIds.clear();
}

// Sends one request and keeps its id for AbortOutstanding. With read, the reply is turned into
// items on the network thread; with textList too, the member of "data" by that name is first tried
// straight from the reply's text. fn then runs with the context that carries the items, or with
// the plain data when there was no read.
void UlvoSrcTreeWidget::Send(const char* api, const char* method, int version, int serverId, const Json::Value& params,
                             Callback fn, std::vector<ReplyListBound> bounds, Reader read, const char* textList)
{
    UlvoNetworkCallbackPtr callback(new UlvoCustomCallback<UlvoSrcTreeWidget>(this, fn));
    if (textList && read) {
        // The list's bound as the counter of the arriving text holds it.
        Json::ArrayIndex bound = kSiteListBound;
        // The path has to match exactly, as {"data", "cameras"} does for textList "cameras";
        // without a match the default bound and an empty description stay.
        const char* what = "";
        for (const ReplyListBound& each : bounds)
            if (each.path == std::vector<std::string>{"data", textList}) {
                bound = each.bound;
                what = each.what;
            }
        // Runs after Send has returned and on another thread, so it captures copies and not the
        // widget. textList is copied as a pointer only: pass a string literal. Returning false
        // leaves the reply to the parse and to the reader below.
        callback->SetReplyTextReader([read, textList, bound, what](ReplyTextReading& text) {
            auto* product = dynamic_cast<SrcTreeReading*>(text.Custom.data());
            if (!product || !ReadSourceListText(text, textList, bound, what, read, &product->list))
                return false;
            // A refused or stopped reading has dealt with the text, so true is still returned, but
            // read stays false and the callback learns of the failure through ok.
            if (text.Ok) {
                product->list.MakeRecords();
                product->read = true;
            }
            return true;
        });
    }
    // Moved away only here, since the loop above still looks through the bounds.
    callback->SetReplyListBounds(std::move(bounds));
    DestructiblePtr context;
    if (read) {
        // A list of the site's size takes a second or more to read into items: read where the
        // reply was parsed, and free the parsed reply there too.
        context.reset(new SrcTreeReading);
        callback->SetReplyReader([read](ReplyReading& reading) {
            auto* product = dynamic_cast<SrcTreeReading*>(reading.Custom.data());
            // Read from its text already.
            if (!reading.Ok || !product || product->read)
                return;
            // Reached when the text reader was not set or declined the text. The records are made
            // here as well, to spare the GUI thread that work.
            read(reading.Data, &product->list);
            product->list.MakeRecords();
            product->read = true;
            // From here on the callback sees an empty object as its data, so it must try
            // TakeReading before it reads the data itself.
            ReplaceReplyData(reading, Json::Value(Json::objectValue));
        });
    }
    m_requestIds.append(SendWebApi(QString::fromLatin1(api), QString::fromLatin1(method), version, serverId, params,
                                   context, callback));
}

// Hands over the items read on the network thread. False means there are none to take and the
// caller has to read the reply's data itself. Pass an empty list: whatever it held goes to the
// context and is deleted with it.
bool UlvoSrcTreeWidget::TakeReading(const DestructiblePtr& context, SrcItemList* list)
{
    auto* product = dynamic_cast<SrcTreeReading*>(context.data());
    if (!product || !product->read)
        return false;
    std::swap(*list, product->list);
    return true;
}

void UlvoSrcTreeWidget::StartLoad()
{
    // Replies of an earlier load would add their sources a second time.
    AbortOutstanding();
    // The visible tree keeps its items until the new load arranges it again.
    m_sections.clear();
    // The sections went first because they hold indexes into m_items.records, which would point
    // past the end of the emptied list.
    m_items.ClearOnPoolThread();
    // The whole mask is pending before the first bit starts. The archive bits finish inside
    // StartBit, and if bits were added one at a time, such a bit could bring the mask to 0 and end
    // the load too early.
    m_nPendingMask = m_nRequestMask;
    // Doubles the bit up to LOAD_POS, which therefore has to stay the highest one; a bit above it
    // would remain pending and the load would not end.
    for (int bit = 1; bit <= LOAD_POS; bit <<= 1) {
        if (m_nRequestMask & bit)
            StartBit(bit);
    }
}

// Starts one bit. Each case either sends a request, whose callback finishes the bit, or reads from
// the store and finishes it before returning.
void UlvoSrcTreeWidget::StartBit(int bit)
{
    switch (bit) {
    case LOAD_CAMERAS: {
        Json::Value params;
        params["basic"] = true;
        params["ioList"] = true;
        // Asked for in the modes in which ReadCameraList makes fisheye views.
        if (m_nMode == 3 || m_nMode == 4 || m_nMode == 6)
            params["fisheye"] = true;
        // Emitted with the camera request and not by StartLoad, so a load without cameras, as in
        // mode 6, does not announce its start.
        emit SigListLoadStart();
        // Copied so that the reader, on the network thread, does not touch the widget.
        const int mode = m_nMode;
        Send(
            "ULVO.Tarnwatch.Camera", "List", 8, m_nHbId, params, &UlvoSrcTreeWidget::CamListCallback,
            SiteLists({{"data", "cameras"}}),
            [mode](const Json::Value& data, SrcItemList* list) { ReadCameraList(data, mode, list); }, "cameras");
        break;
    }
    case LOAD_CAMGROUPS: {
        Json::Value params;
        params["privCamType"] = 1;
        Send("ULVO.Tarnwatch.Camera.Group", "Enum", 1, m_nHbId, params, &UlvoSrcTreeWidget::CamGroupListCallback,
             SiteLists({{"data", "data"}, {"data", "data", kEach, "camList"}}), &ReadCamGroupList);
        break;
    }
    case LOAD_EMAPS:
        Send("ULVO.Tarnwatch.Emap", "List", 1, m_nHbId, Json::Value(), &UlvoSrcTreeWidget::EmapListCallback, {},
             &ReadEmapList);
        break;
    case LOAD_MOUNTS:
        Send("ULVO.Tarnwatch.Recording.Mount", "Load", 1, m_nHbId, Json::Value(),
             &UlvoSrcTreeWidget::RecMountListCallback,
             SiteLists({{"data", "eventmount"}, {"data", "eventmount", kEach, "camlist"}}), &ReadMountList);
        break;
    // Doors take two requests: this one asks whether the service is enabled, and
    // AddOnsGetInfoCallback then asks for the doors. The bit stays pending across both.
    case LOAD_DOORS: {
        Json::Value params;
        params["service"] = 5;
        Send("ULVO.Tarnwatch.AddOns", "GetInfo", 1, m_nHbId, params, &UlvoSrcTreeWidget::AddOnsGetInfoCallback);
        break;
    }
    case LOAD_IOMODULES: {
        const int mode = m_nMode;
        Send("ULVO.Tarnwatch.IOModule", "Enum", 1, m_nHbId, Json::Value(), &UlvoSrcTreeWidget::IOModuleListCallback, {},
             [mode](const Json::Value& data, SrcItemList* list) { ReadIOModuleList(data, mode, list); });
        break;
    }
    // The tasks are already in the store, so no request is sent and the bit ends here, perhaps
    // before later bits have started. With no callback name, TakeItems logs no missing key.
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
    // Two steps, as for the doors: GetPosInfoCallback asks for the devices if the service is
    // enabled.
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

// Ends one bit, after success and failure alike, so a failed list leaves a gap in the tree and
// does not hold up the rest. In mode 4 the mask goes from 0x4B to 0x0B once the archive tasks are
// in; the bit that brings it to 0 emits the signal.
void UlvoSrcTreeWidget::FinishBit(int bit)
{
    // A bit that is not pending is ignored, or a second call for it could emit SigWebApiFinish
    // again with the mask already at 0.
    if (!(m_nPendingMask & bit))
        return;
    m_nPendingMask &= ~bit;
    if (m_nPendingMask == 0)
        emit SigWebApiFinish();
}

// Moves a list's items into m_items, which owns them from then on. A missing key is logged, but
// what was read before it is still taken.
void UlvoSrcTreeWidget::TakeItems(SrcItemList& list, const char* callbackName)
{
    if (!list.missingKey.isEmpty() && callbackName)
        LogTree(DebugLogger::LOG_ERROR, callbackName,
                QString::asprintf("Key [%s] not found in json resp", qUtf8Printable(list.missingKey)));
    // Lists read on this thread come without records. FillTree goes by records alone, so an item
    // without one would not be shown.
    if (list.records.size() != size_t(list.items.size()))
        list.MakeRecords();
    // Items and records are both appended at the end and in the same order, which keeps the record
    // at an index matched with the item at that index.
    m_items.items.append(list.items);
    m_items.inactive.append(list.inactive);
    m_items.records.insert(m_items.records.end(), std::make_move_iterator(list.records.begin()),
                           std::make_move_iterator(list.records.end()));
    // Emptied without deleting: Clear() would destroy items that m_items now holds.
    list.items.clear();
    list.inactive.clear();
    list.records.clear();
}

void UlvoSrcTreeWidget::RefreshRecords()
{
    // Views added to collected cameras after their records were made.
    for (SrcRecord& record : m_items.records) {
        // The number of children is the sign of a change: a camera recorded with none that has
        // since been given four views gets a new record. It replaces the old one in place, so
        // indexes stay valid. A changed name alone would go unnoticed.
        if (record.children.size() != size_t(record.item->childCount()))
            record = MakeSrcRecord(record.item);
    }
}

// The common end of a reply that needs no second request. read is the fallback for a reply the
// network thread did not read; it runs before this method returns, which is why callers may
// capture their arguments by reference.
void UlvoSrcTreeWidget::ReadReply(bool ok, const char* callbackName, int bit, const DestructiblePtr& context,
                                  const std::function<void(SrcItemList*)>& read)
{
    if (!ok) {
        LogTree(DebugLogger::LOG_ERROR, callbackName, QStringLiteral("WebApi error."));
    } else {
        SrcItemList list;
        if (!TakeReading(context, &list))
            read(&list);
        TakeItems(list, callbackName);
    }
    // Last, because finishing the final bit builds the tree from m_items at once.
    FinishBit(bit);
}

// Does not go through ReadReply because LOAD_CAMERAS may have to stay pending for a second
// request, the remote fisheye settings.
void UlvoSrcTreeWidget::CamListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr context)
{
    if (!ok) {
        LogTree(DebugLogger::LOG_ERROR, "CamListCallback", QStringLiteral("WebApi error."));
        FinishBit(LOAD_CAMERAS);
        return;
    }
    // Without the privilege the list is not shown here; the load still completes.
    if (m_nMode == 4 && !GetStoreAccess()->HasAdvancedPriv(2)) {
        // Items already read stay in the context and are deleted with it.
        FinishBit(LOAD_CAMERAS);
        return;
    }
    SrcItemList list;
    if (!TakeReading(context, &list))
        ReadCameraList(data, m_nMode, &list);
    // An incomplete camera list is shown as it is, without asking for the extra settings.
    const bool needsFisheye = list.needsRemoteFisheye && list.missingKey.isEmpty();
    // The cameras must be in m_items before the next request, because CamExtraSettingsCallback
    // adds the views to them there.
    TakeItems(list, "CamListCallback");
    if (needsFisheye)
        Send(
            "ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad", 1, 0, Json::Value(),
            &UlvoSrcTreeWidget::CamExtraSettingsCallback,
            SiteLists(
                {{"data", "feRegion", kEachServer}, {"data", "preset", kEachServer}, {"data", "patrol", kEachServer}}));
    else
        FinishBit(LOAD_CAMERAS);
}

void UlvoSrcTreeWidget::CamExtraSettingsCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    // On failure the cameras stay in the tree without their remote views, and the load still ends.
    if (!ok)
        ShowErrorMsgBox(this, data);
    else {
        ApplyRemoteFisheye(data, m_items.items);
        // The records were made before these views existed; without a refresh their children would
        // be missing from them.
        RefreshRecords();
    }
    FinishBit(LOAD_CAMERAS);
}

void UlvoSrcTreeWidget::CamGroupListCallback(bool ok, const Json::Value& data, const Json::Value&,
                                             DestructiblePtr context)
{
    ReadReply(ok, "CamGroupListCallback", LOAD_CAMGROUPS, context,
              [&](SrcItemList* list) { ReadCamGroupList(data, list); });
}

void UlvoSrcTreeWidget::EmapListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr context)
{
    ReadReply(ok, "EmapListCallback", LOAD_EMAPS, context, [&](SrcItemList* list) { ReadEmapList(data, list); });
}

void UlvoSrcTreeWidget::RecMountListCallback(bool ok, const Json::Value& data, const Json::Value&,
                                             DestructiblePtr context)
{
    ReadReply(ok, "RecMountListCallback", LOAD_MOUNTS, context, [&](SrcItemList* list) { ReadMountList(data, list); });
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
        // LOAD_DOORS stays pending until DoorListCallback, so the tree is not built before the
        // doors are in.
        Send("ULVO.Tarnwatch.AxisAcsCtrler", "ListDoor", 1, m_nHbId, Json::Value(),
             &UlvoSrcTreeWidget::DoorListCallback, {}, &ReadDoorList);
        return;
    }
    // Taken out of the request mask and not just the pending one: later loads then skip the query,
    // and list mode 1 makes no door header. In mode 1 the mask goes from 0x135 to 0x125. This has
    // to precede FinishBit, which may build the headers right away.
    m_nRequestMask &= ~LOAD_DOORS;
    FinishBit(LOAD_DOORS);
}

void UlvoSrcTreeWidget::DoorListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr context)
{
    ReadReply(ok, "DoorListCallback", LOAD_DOORS, context, [&](SrcItemList* list) { ReadDoorList(data, list); });
}

void UlvoSrcTreeWidget::IOModuleListCallback(bool ok, const Json::Value& data, const Json::Value&,
                                             DestructiblePtr context)
{
    ReadReply(ok, "IOModuleListCallback", LOAD_IOMODULES, context,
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
        // The bound of the POS device store: a site may have more POS devices than cameras.
        Send("ULVO.Tarnwatch.Transactions.Device", "Enum", 1, m_nHbId, Json::Value(),
             &UlvoSrcTreeWidget::PosListCallback, PosDeviceListBounds(), &ReadPosList, "data");
        return;
    }
    // As for the doors, cleared before FinishBit. List mode 2 also looks at this bit before it
    // adds a POS header.
    m_nRequestMask &= ~LOAD_POS;
    FinishBit(LOAD_POS);
}

void UlvoSrcTreeWidget::PosListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr context)
{
    // A list past its bound leaves the category empty: the user is told why in words.
    if (!ok && IsRefusedForRows(data))
        ShowErrorMsgBox(this, data);
    // Still called after the message, to log the error and finish the bit.
    ReadReply(ok, "PosListCallback", LOAD_POS, context, [&](SrcItemList* list) { ReadPosList(data, list); });
}

void UlvoSrcTreeWidget::SlotGenTreeList()
{
    // Every bit has finished, so there is nothing left to abort and the ids are simply dropped.
    m_requestIds.clear();
    // Read again before the headers are built, because FillTree matches headers to servers by
    // their place in this list.
    m_serverIds = GetStoreAccess()->GetServerIds(true, 0);
    BuildTopLevelItems();
    // Server id 0 counts only in the list modes that show a single server; the others ignore it.
    FillTree(0);
    emit SigListLoadDone();
}

// Makes a top-level row that stands for a server or a category. The value that does not apply is
// -1: a server header has category -1, a category header has server id -1.
QTreeWidgetItem* UlvoSrcTreeWidget::AddHeader(const QString& name, int category, int serverId)
{
    auto* header = new QTreeWidgetItem;
    header->setData(SRC_COL_NAME, Qt::EditRole, name);
    // No source stands behind a header, so the columns from SRC_COL_POSITION to SRC_COL_ID hold
    // -1; the loop relies on the order of the column enum.
    for (int column = SRC_COL_POSITION; column <= SRC_COL_ID; ++column)
        header->setData(column, Qt::EditRole, -1);
    header->setData(SRC_COL_TOOLTIPS, Qt::EditRole, QStringList{QString(), name});
    header->setData(SRC_COL_CATEGORY, Qt::EditRole, category);
    header->setData(SRC_COL_NAME, kServerIdRole, serverId);
    // The header has no child rows yet, and by default Qt would draw no expand arrow for it.
    header->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    // Enabled but neither selectable nor draggable.
    header->setFlags(Qt::ItemIsEnabled);
    addTopLevelItem(header);
    return header;
}

bool UlvoSrcTreeWidget::IsEmapWindow() const
{
    UlvoBaseWindow* window = GetParentBaseWin(const_cast<UlvoSrcTreeWidget*>(this));
    return window && window->GetAppType() == PW_EMAP;
}

// Clears the tree and adds the headers of the current list mode: one per server in 0, one per
// category in 1, a fixed few for a single server in 2 and none in 3. FillTree has to follow, as
// the sections are left empty.
void UlvoSrcTreeWidget::BuildTopLevelItems()
{
    clear();
    m_sections.clear();
    m_blFiltered = false;
    // A flat tree has no headers and keeps its sources in the section of nullptr. Mode 2 loads
    // cameras alone, so a category header would add nothing.
    m_blFlat = ((m_nListMode == 1 || m_nListMode == 2) && m_nMode == 2) || m_nListMode == 3;
    const bool archiveCameras = m_nArchId > 0;
    if (m_nListMode == 0) {
        AddHeader(GetText(3571), -1, 0);
        // Server id 0 comes first, then m_serverIds in order. FillTree counts on these positions.
        for (int id : m_serverIds)
            AddHeader(GetStoreAccess()->GetServerName(id), -1, id);
    } else if (m_nListMode == 1 && m_nMode != 2) {
        // Text ids in the order their headers are shown. A category whose text id is not listed
        // gets index -1 and so comes first; the stable sort keeps such ties in the order of the
        // bits.
        static const QList<int> order{3377, 3378, 3417, 3398, 393, 4939, 1422, 200};
        QList<int> categories;
        // Modes 4 and 5 load camera groups but do not list them, so mode 4 with 0x4B gets headers
        // for cameras, mounts and archives.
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

// Sources that may be loaded but are not put into sections. The camera group part has to agree
// with the header choice in BuildTopLevelItems.
bool UlvoSrcTreeWidget::Excluded(int type) const
{
    return (type == SRC_TREE_IOMODULE && (m_nMode == 3 || m_nMode == 4)) ||
           (type == SRC_TREE_CAMGROUP && (m_nMode == 4 || m_nMode == 5));
}

// Sorts the records into sections by index and makes no rows. serverId matters in list modes 1 and
// 2; mode 0 takes the server from each header, and mode 3 takes the camera groups of every server.
void UlvoSrcTreeWidget::FillTree(int serverId)
{
    // With nothing collected, the bare headers stay as they are, neither expanded nor sorted.
    if (m_items.items.isEmpty())
        return;
    const bool archiveCameras = m_nArchId > 0;
    const std::vector<SrcRecord>& records = m_items.records;
    if (m_nListMode == 0) {
        for (int i = 0; i < topLevelItemCount(); ++i) {
            // With m_serverIds {3, 7}, headers 0, 1 and 2 stand for servers 0, 3 and 7. INT_MIN
            // stands for no server, should there be more headers than ids.
            const int sid = i == 0 ? 0 : (i - 1 < int(m_serverIds.size()) ? m_serverIds[size_t(i - 1)] : INT_MIN);
            Section& section = SectionOf(topLevelItem(i));
            for (size_t r = 0; r < records.size(); ++r) {
                if (records[r].hbId == sid && !Excluded(records[r].type))
                    section.order.push_back(int(r));
            }
        }
    } else if (m_nListMode == 3) {
        Section& section = SectionOf(nullptr);
        for (size_t r = 0; r < records.size(); ++r) {
            if (records[r].type == SRC_TREE_CAMGROUP)
                section.order.push_back(int(r));
        }
    } else {
        // The header of each category, the first of its name.
        QHash<int, QTreeWidgetItem*> headers;
        for (size_t r = 0; r < records.size(); ++r) {
            const int type = records[r].type;
            if (records[r].hbId != serverId || Excluded(type))
                continue;
            if (m_blFlat) {
                SectionOf(nullptr).order.push_back(int(r));
                continue;
            }
            // The header is looked up by its text once per type and then remembered, even when
            // there is none, so a large site does not compare names for every record.
            auto found = headers.find(type);
            if (found == headers.end()) {
                const QString category = GetCategoryName(type, archiveCameras);
                QTreeWidgetItem* header = nullptr;
                for (int i = 0; i < topLevelItemCount() && !header; ++i) {
                    if (topLevelItem(i)->text(SRC_COL_NAME) == category)
                        header = topLevelItem(i);
                }
                found = headers.insert(type, header);
            }
            // A type without a header in this list mode is left out, as doors are in list mode 2.
            // Its records stay in m_items for the next change of mode.
            if (found.value())
                SectionOf(found.value()).order.push_back(int(r));
        }
    }
    // With one header per server, opening them all would be a long list, so the others stay closed
    // until the user opens them.
    if (GetStoreAccess()->IsCmsHost() && m_nHbId == 0) {
        // The first header's sources with children are expanded as they are built.
        if (QTreeWidgetItem* first = topLevelItem(0))
            first->setExpanded(true);
    } else {
        expandAll();
    }
    // Comes last, when the sections hold all their records.
    ApplySort();
}

// Chooses the list mode from the text of the picked entry. The fixed texts are compared before the
// server names, and the first server of that name is taken. The tree is rearranged from the
// sources already loaded; no request is sent.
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
        // A text that matches no server leaves serverId at 0, so the sources of server id 0 are
        // shown.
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

// Shows one server by its id, with no comparison of names. List mode 2 is used for id 0 as well,
// whereas SetListModeByName has a fixed text that shows id 0 in list mode 1.
void UlvoSrcTreeWidget::SetListModeForServer(int serverId)
{
    m_nListMode = 2;
    BuildTopLevelItems();
    FillTree(serverId);
    emit SigListModeChanged();
}
