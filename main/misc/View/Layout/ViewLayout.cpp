/*
 * Turns a layout record in JSON into a LayoutConf, makes such a record the current one and works
 * out where each view is drawn. CreateLayoutConf builds the record without touching an object's
 * state; ApplyLayoutConf stores it, then sets the grid and the cells. The grid has to be set
 * before the cells, because the cell text is checked against the grid's view count. GetViewRect
 * later combines the grid, the cells, the area from SetLayoutRect and the one-screen flag, so it
 * gives useful rectangles only once a layout and an area are set.
 */
#include "main/misc/View/Layout/ViewLayout.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonValue.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "main/app/Liveview/Layout/LayoutCells.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Channels/ChannelRecordReader.h"
#include "main/misc/View/Channels/GroupMemberRecords.h"
#include "main/misc/View/Layout/ChannelJsonReader.h"
#include "main/misc/View/Layout/HwDecoderAssignment.h"
#include "platform/D3d9Device.h"
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {
struct Grid
{
    int columns;
    int views;
};

// The grid is square, and columns is the length of its side. A layout can have fewer views than
// squares: type 6 is a 3 by 3 grid with six views, so a view there may span several squares. An
// unknown type gives one view on a 1 by 1 grid, so columns is at least 1 and GetViewRect can
// divide by it.
Grid GridOfType(int type)
{
    switch (type) {
    case 4:
        return {2, 4};
    case 6:
        return {3, 6};
    case 9:
        return {3, 9};
    case 10:
        return {4, 10};
    case 13:
        return {4, 13};
    case 14:
        return {4, 13};
    case 16:
        return {4, 16};
    case 25:
        return {5, 25};
    case 36:
        return {6, 36};
    case 49:
        return {7, 49};
    case 64:
        return {8, 64};
    case 81:
        return {9, 81};
    case 100:
        return {10, 100};
    default:
        return {1, 1};
    }
}

QString PosListText(const Json::Value& cells)
{
    // Flattens the array of cells into one comma-separated text: [[0,0,1,1],[1,0,1,1]] becomes
    // "0,0,1,1,1,0,1,1". SetChannelPosList splits it again in groups of four.
    QStringList numbers;
    for (Json::ArrayIndex i = 0; i < cells.size() && cells.isArray(); ++i) {
        const Json::Value& cell = cells[i];
        for (Json::ArrayIndex k = 0; k < cell.size() && cell.isArray(); ++k)
            numbers << QString::number(cell[k].asInt());
    }
    return numbers.join(QLatin1Char(',')).left(LayoutConf::POS_LIST_MAX);
}

// A location no grid shows: below 0, or past the most cells a layout has.
bool IsOutsideTheCells(int location)
{
    return location < 0 || location >= ViewLayout::MAX_LOCATIONS;
}

// The element of the list whose channel each location keeps: the last one there. A location
// outside the cells is kept for as many locations as a layout has cells, so that a layout of
// thousands of channels reads what it can show, not every one of them.
std::vector<Json::ArrayIndex> ChannelsKept(const Json::Value& list)
{
    // Inserting at a key that exists replaces its value, which is how the last element at a
    // location wins. With locations 3, 3 and 150 in the list, the map ends as 3 to element 1 and
    // 150 to element 2.
    QMap<int, Json::ArrayIndex> lastAt;
    for (Json::ArrayIndex i = 0; i < list.size() && list.isArray(); ++i) {
        int location = 0;
        if (!JsonTryConvert(DebugLogger::GENERAL, "channel location", [&] { location = list[i]["location"].asInt(); }))
            continue;
        lastAt.insert(location, i);
    }
    std::vector<Json::ArrayIndex> kept;
    int outside = 0;
    int dropped = 0;
    for (auto it = lastAt.constBegin(); it != lastAt.constEnd(); ++it) {
        // The counter moves only for locations outside the cells, so those inside are kept without
        // limit. The map runs in ascending order, so the lowest 100 outside locations are the ones
        // that stay.
        if (IsOutsideTheCells(it.key()) && outside++ >= ViewLayout::MAX_LOCATIONS) {
            ++dropped;
            continue;
        }
        kept.push_back(it.value());
    }
    if (dropped > 0)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_WARN,
                 "Layout channels at %d locations no cell shows are left out (%d are kept)", dropped,
                 ViewLayout::MAX_LOCATIONS);
    // In the list's order, as they were read before.
    std::sort(kept.begin(), kept.end());
    return kept;
}

void ReadChannels(LayoutConf& conf, const Json::Value& list, int interval, bool readGroupMembers)
{
    for (Json::ArrayIndex i : ChannelsKept(list)) {
        // The indices come from ChannelsKept, so each one is within the list and its location has
        // already been converted to an int once.
        const Json::Value& object = list[i];
        ChannelInfo channel;
        FillChannelInfoByJson(channel, object);
        if (channel.ItemType == ChannelInfo::ITEM_GROUP && readGroupMembers) {
            // Read with the layout list, off the GUI thread, when the list came from its fetcher.
            if (const GroupMemberTable::Members members = GroupMemberTable::Find(object))
                channel.GroupCamList = *members;
            else
                ReadGroupMemberRecords(object["grpCamList"], &CurrentChannelServer, &channel.GroupCamList);
        }
        // The switch interval belongs to the layout as a whole, so each channel gets the same
        // value.
        channel.SwitchIntervalInSecond = interval;
        if (channel.VideoType == 0)
            channel.VideoType = 3;
        // ChannelsKept leaves one element per location, so no insert here replaces an earlier
        // channel.
        conf.channels.insert(object["location"].asInt(), channel);
    }
}

void AssignGpuDecoders(LayoutConf& conf, bool allowHwWithAnalytics)
{
    D3d9Device* device = D3d9Device::GetInstance();
    // Without an initialized device there is no load to budget with, and the channels keep the
    // decoder choice they were read with.
    if (!device || !device->IsInitialized())
        return;
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    HwDecoderBudget budget;
    budget.autoBalance = settings->AutoBalance;
    budget.maxDecoderNum = settings->MaxGpuDecoderNum;
    budget.lowestResolution = settings->LowestResolution;
    budget.maxLoad = device->GetMaxHwLoad();
    budget.curLoad = device->GetCurHwLoad();
    budget.curCount = device->GetCurHwCount();
    AssignHwDecoders(conf.channels, budget, allowHwWithAnalytics);
}
} // namespace

ViewLayout::ViewLayout() : QObject(nullptr) {}

LayoutConf ViewLayout::CreateLayoutConf(const Json::Value& layout, bool allowHwWithAnalytics, bool readGroupMembers)
{
    LayoutConf conf;
    const int interval = GetJsonIntInRange(layout, "interval", 10);
    Json::Value custom;
    if (layout.isNull()) {
        // A null layout gives an empty record of type TYPE_NONE, with no custom positions.
        conf.type = LayoutConf::TYPE_NONE;
    } else {
        // A type that cannot be converted leaves conf.type at its initial value, and the rest of
        // the record is still built.
        JsonTryConvert(DebugLogger::GENERAL, "layout type", [&] { conf.type = layout["type"].asInt(); });
        custom = layout["customPosList"];
    }
    conf.emapId = GetJsonIntInRange(layout, "emapid", 0);

    Json::Value cells;
    // Positions stored with the layout take precedence; the standard ones for the type are looked
    // up only when there are none.
    if (custom.size() > 0)
        cells = custom;
    else
        GetLayoutChnPosList(0, conf.type, cells);
    JsonTryConvert(DebugLogger::GENERAL, "layout cells", [&] { conf.posList = PosListText(cells); });

    if (IsValidLayoutType(conf.type))
        ReadChannels(conf, layout["Channels"], interval, readGroupMembers);
    // Decoders are assigned before the empty locations are filled below, so only channels read
    // from the layout take part in the budget.
    AssignGpuDecoders(conf, allowHwWithAnalytics);
    // Fills each free location from 0 to 99 with a default channel, so later code finds an entry
    // for each of them.
    for (int location = 0; location < MAX_LOCATIONS; ++location) {
        if (!conf.channels.contains(location))
            conf.channels.insert(location, ChannelInfo());
    }
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "PrepareLayout: Type=[%d] PostList=[%s]", conf.type,
             qUtf8Printable(conf.posList));
    return conf;
}

void ViewLayout::LoadLayout(const Json::Value& layout, bool allowHwWithAnalytics)
{
    ApplyLayoutConf(CreateLayoutConf(layout, allowHwWithAnalytics, m_blReadsGroupMembers));
}

void ViewLayout::ApplyLayoutConf(const LayoutConf& conf)
{
    m_Conf = conf;
    // Compares with the previous type and text, so it must run before SetLayoutType and the
    // assignment to m_strPosList below overwrite them.
    if (m_nLayoutType != conf.type || m_strPosList != conf.posList)
        m_blOneScreen = false;
    // Sizes left from the previous layout are wiped first, because AddChnInfo writes only the
    // locations that hold a camera.
    for (QSize& size : m_VideoSizes)
        size = QSize(0, 0);
    AddChnInfo(conf);
    // The type goes first: SetChannelPosList expects four numbers for each view of the grid set
    // here.
    SetLayoutType(conf.type);
    SetChannelPosList(conf.posList);
    m_strPosList = conf.posList;
}

void ViewLayout::AddChnInfo(const LayoutConf& conf)
{
    for (auto it = conf.channels.constBegin(); it != conf.channels.constEnd(); ++it) {
        // The record may hold locations outside the cells, since ChannelsKept lets some through;
        // this check keeps them from indexing past m_VideoSizes.
        if (it->CamId == 0 || it.key() < 0 || it.key() >= MAX_LOCATIONS)
            continue;
        m_VideoSizes[it.key()] = QSize(it->ResoW, it->ResoH);
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, ">>> Location=[%d] VideoType=[%d] Width=[%d] Height=[%d]",
                 it.key(), it->VideoType, it->ResoW, it->ResoH);
    }
}

void ViewLayout::SetLayoutType(int type)
{
    m_nLayoutType = type;
    const Grid grid = GridOfType(type);
    m_nViewCount = grid.views;
    m_nColumns = grid.columns;
    m_nRows = grid.columns;
}

void ViewLayout::SetChannelPosList(const QString& posList)
{
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "SetChannelPosList: [%s]", qUtf8Printable(posList));
    const QStringList parts = posList.split(QLatin1Char(','));
    // A type 4 layout has four views and needs 16 numbers. An empty text splits into one empty
    // part, so it never matches.
    if (parts.size() != 4 * m_nViewCount) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR,
                 "Channel pos list is not match to layout: Viewcnt=[%d] CustomLayoutlength=[%d]", m_nViewCount,
                 int(parts.size()));
        return;
    }
    // Cleared only after the count has matched, so a refused text leaves the former cells in
    // place.
    m_Cells.clear();
    for (int i = 0; i + 3 < parts.size(); i += 4) {
        const LayoutCell cell{parts[i].toInt(), parts[i + 1].toInt(), parts[i + 2].toInt(), parts[i + 3].toInt()};
        m_Cells.push_back(cell);
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Add cube: [%d,%d][%dx%d]", cell.column, cell.row,
                 cell.columnSpan, cell.rowSpan);
    }
}

ChannelInfo& ViewLayout::GetChannel(int location)
{
    return m_Conf.channels[location];
}

QSize ViewLayout::GetVideoSize(int location) const
{
    if (location < 0 || location >= MAX_LOCATIONS)
        return QSize(0, 0);
    return m_VideoSizes[location];
}

QRect ViewLayout::GetViewRect(int index) const
{
    // One-screen mode uses a 1 by 1 grid and the default cell, so the index makes no difference
    // then. The stored grid stays untouched for when the mode ends.
    const int columns = m_blOneScreen ? 1 : m_nColumns;
    const int rows = m_blOneScreen ? 1 : m_nRows;
    LayoutCell cell;
    if (!m_blOneScreen && index >= 0 && index < int(m_Cells.size()))
        cell = m_Cells[size_t(index)];
    const QRect& r = m_LayoutRect;
    // A gap runs before each column and after the last one. In an area 201 wide at x 0 with two
    // columns, the gaps take 6 and cw is 195 / 2 = 97. Column 0 starts at 2 and is 97 wide; column
    // 1 starts at 101 and is 98 wide, taking the odd pixel and leaving a gap of 2.
    const int cw = (r.width() - (VIEW_GAP * columns + VIEW_GAP)) / columns;
    const int ch = (r.height() - (VIEW_GAP * rows + VIEW_GAP)) / rows;
    const int x = r.x() + VIEW_GAP + cell.column * (cw + VIEW_GAP);
    const int y = r.y() + VIEW_GAP + cell.row * (ch + VIEW_GAP);
    // The last column and row take the remainder of the divisions.
    const int width = cell.column + cell.columnSpan == columns ? r.x() + r.width() - 1 - x - 1
                                                               : cell.columnSpan * (cw + VIEW_GAP) - VIEW_GAP;
    const int height =
        cell.row + cell.rowSpan == rows ? r.y() + r.height() - 1 - y - 1 : cell.rowSpan * (ch + VIEW_GAP) - VIEW_GAP;
    return QRect(x, y, width, height);
}

int ViewLayout::GetViewCount() const
{
    return m_blOneScreen ? 1 : m_nViewCount;
}

bool ViewLayout::IsSingleView() const
{
    return m_nViewCount == 1 || m_blOneScreen;
}

void ViewLayout::SetLayoutRect(const QRect& rect)
{
    // GetViewRect works from this inset area: a rectangle of 200 by 100 at 0,0 is stored as 198 by
    // 98 at 1,1.
    m_LayoutRect = rect.adjusted(1, 1, -1, -1);
}
