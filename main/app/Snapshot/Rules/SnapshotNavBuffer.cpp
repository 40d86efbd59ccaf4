/*
 * Keeps a sliding window of the snapshot list around an anchor id, so that stepping through
 * snapshots rarely waits for the server. NeededLoad picks the next request, Merge joins its reply
 * to the entries held, and PickNeighbour finds the id to step to, while CountStep moves the counts
 * that NeededLoad looks at. The lists ids and records run in parallel: index i in one belongs to
 * index i in the other.
 */
#include "main/app/Snapshot/Rules/SnapshotNavBuffer.h"

#include "dupfromtq/src/jsonutils.h"

#include <algorithm>

// The anchor, the pending request, the last direction and the sort key are left as they are.
void SnapshotNavBuffer::Clear()
{
    ids.clear();
    records.clear();
    before = after = 0;
    headReached = tailReached = false;
}

int SnapshotNavBuffer::NeededLoad() const
{
    if (IsEmpty())
        return 3;
    if (before <= kRefill && !headReached)
        return 1;
    if (after <= kRefill && !tailReached)
        return 2;
    return 0;
}

SnapshotNavBuffer::MergeResult SnapshotNavBuffer::Merge(int loadMethod, const QList<Json::Value>& received)
{
    if (received.isEmpty())
        return MergeEmpty;
    QList<int> newIds;
    for (const Json::Value& record : received)
        newIds.append(GetJsonIntInRange(record, "id", 0));
    // Both ends reopen with each reply that holds records, since the far side is cut to kSide
    // entries below and may no longer reach its end.
    headReached = tailReached = false;
    QList<int> mergedIds;
    QList<Json::Value> mergedRecords;
    if (loadMethod == 3) {
        mergedIds = newIds;
        mergedRecords = received;
        const int at = newIds.indexOf(anchorId);
        // A full reply has 41 records, 20 on each side of the anchor. With 30 records and the
        // anchor at index 5, the head is reached (5 < 20) but the tail is not (24 after it).
        if (received.size() < 2 * kSide + 1 && at >= 0) {
            headReached = at < kSide;
            tailReached = received.size() - 1 - at < kSide;
        }
    } else {
        if (received.size() < kLimit) {
            if (loadMethod == 1)
                headReached = true;
            else
                tailReached = true;
        }
        const int oldAt = ids.indexOf(anchorId);
        if (oldAt < 0)
            return MergeAnchorMissing;
        if (loadMethod == 1) {
            // Records for method 1 arrive nearest first and are turned round into list order. The
            // old entries are taken from after the anchor, so the anchor itself must come with the
            // reply; 21 records put it at index 20.
            for (int i = received.size() - 1; i >= 0; --i) {
                mergedIds.append(newIds[i]);
                mergedRecords.append(received[i]);
            }
            for (int i = oldAt + 1; i < ids.size() && i <= oldAt + kSide; ++i) {
                mergedIds.append(ids[i]);
                mergedRecords.append(records.value(i));
            }
        } else {
            for (int i = std::max(0, oldAt - kSide); i < oldAt; ++i) {
                mergedIds.append(ids[i]);
                mergedRecords.append(records.value(i));
            }
            mergedIds += newIds;
            mergedRecords += received;
        }
    }
    ids = mergedIds;
    records = mergedRecords;
    const int at = ids.indexOf(anchorId);
    before = at < 0 ? 0 : at;
    after = at < 0 ? 0 : ids.size() - 1 - at;
    return MergeOk;
}

int SnapshotNavBuffer::PickNeighbour(int id, int direction, bool fallback)
{
    const int at = ids.indexOf(id);
    if (at < 0)
        return -1;
    // Sets lastDirection on a hit only, so a failed try leaves the earlier direction standing.
    auto take = [&](int index, int dir) {
        if (index < 0 || index >= ids.size())
            return -1;
        lastDirection = dir;
        return ids[index];
    };
    int picked = -1;
    if (direction == 1) {
        picked = take(at + 1, 1);
        if (picked < 0 && fallback)
            picked = take(at - 1, 2);
    } else if (direction == 2) {
        picked = take(at - 1, 2);
        if (picked < 0 && fallback)
            picked = take(at + 1, 1);
    } else {
        picked = take(at - 1, 2);
        if (picked < 0)
            picked = take(at + 1, 1);
    }
    return picked;
}

void SnapshotNavBuffer::Remove(int id)
{
    const int at = ids.indexOf(id);
    if (at < 0)
        return;
    ids.removeAt(at);
    if (at < records.size())
        records.removeAt(at);
}

bool SnapshotNavBuffer::HasPrevious(int id) const
{
    const int at = ids.indexOf(id);
    return at > 0;
}

bool SnapshotNavBuffer::HasNext(int id) const
{
    const int at = ids.indexOf(id);
    // An id that is not in the list still shows Next as long as other entries remain.
    if (at < 0)
        return !ids.isEmpty();
    return at + 1 < ids.size();
}

void SnapshotNavBuffer::CountStep(int direction)
{
    if (direction == 1) {
        ++before;
        --after;
    } else if (direction == 2) {
        --before;
        ++after;
    }
}
