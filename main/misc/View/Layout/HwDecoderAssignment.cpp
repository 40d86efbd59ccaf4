#include "main/misc/View/Layout/HwDecoderAssignment.h"
#include "main/misc/View/Channels/GroupMemberRecords.h"

namespace {
struct StreamLoad
{
    int location = 0;
    int fps = 0;
    int area = 0;
};
} // namespace

QList<int> HwDecoderOrder(const QMap<int, ChannelInfo>& channels)
{
    QList<StreamLoad> order;
    for (auto it = channels.constBegin(); it != channels.constEnd(); ++it) {
        StreamLoad load{it.key(), 0, 0};
        it->GetMaxStreamLoad(&load.fps, &load.area);
        int at = 0;
        while (at < order.size() &&
               !(order[at].area < load.area || (order[at].area == load.area && order[at].fps < load.fps)))
            ++at;
        order.insert(at, load);
    }
    QList<int> locations;
    for (const StreamLoad& load : order)
        locations << load.location;
    return locations;
}

int AssignHwDecoders(QMap<int, ChannelInfo>& channels, const HwDecoderBudget& budget, bool allowHwWithAnalytics)
{
    qint64 curLoad = budget.curLoad;
    int count = budget.curCount + 1;
    int assigned = 0;
    for (int location : HwDecoderOrder(channels)) {
        ChannelInfo& channel = channels[location];
        if (!CanUseHwAcc(channel, allowHwWithAnalytics))
            continue;
        int fps = 0, area = 0;
        channel.GetMaxStreamLoad(&fps, &area);
        // 64 bits: a 4K picture at 300 fps already passes the 32-bit range.
        const qint64 load = qint64(area) * fps;
        const bool fits = budget.autoBalance ? budget.maxLoad >= curLoad + load
                                             : budget.maxDecoderNum >= count && budget.lowestResolution <= area;
        if (!fits)
            break;
        // A group whose members are the layout list's records takes them as marked once a list,
        // rather than a copy of them at each showing of its layout.
        if (channel.ItemType == ChannelInfo::ITEM_GROUP)
            if (const GroupMemberTable::Members marked = GroupMemberTable::MarkedForGpu(channel.GroupCamList))
                channel.GroupCamList = *marked;
        SetHwAcc(channel, true);
        curLoad += load;
        ++count;
        ++assigned;
    }
    return assigned;
}
