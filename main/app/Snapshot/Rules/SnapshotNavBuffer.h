#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>

// The editor's window onto the snapshot list around the shown snapshot: ids and records
// in list order, how many lie before and after the anchor of the last request, whether
// the server reported either end, and the one request that may be outstanding. Plain
// value; the editor owns it on the GUI thread.
class SnapshotNavBuffer
{
public:
    static constexpr int kLimit = 21;
    static constexpr int kSide = 20;
    static constexpr int kRefill = 10;

    enum MergeResult { MergeOk, MergeEmpty, MergeAnchorMissing };

    void Clear();
    bool IsEmpty() const { return ids.isEmpty() || records.isEmpty(); }
    int IndexOf(int id) const { return ids.indexOf(id); }
    // The request the shown id needs: 3 when the buffer is empty, 1 or 2 when 10 or fewer
    // entries remain before or after the anchor on an open side, else 0. The first wins.
    int NeededLoad() const;
    // Merges a navigation reply's records taken with the given load method, anchored at
    // the id current when it was sent.
    MergeResult Merge(int loadMethod, const QList<Json::Value>& received);
    // The previous or next entry of the id: direction 1 next, 2 previous, 0 previous then
    // next; with fallback the other side when the wanted one is missing. -1 when none.
    int PickNeighbour(int id, int direction, bool fallback);
    void Remove(int id);
    // Previous and Next as the buttons show them for the id.
    bool HasPrevious(int id) const;
    bool HasNext(int id) const;
    // A step from the shown snapshot moves one entry between the counts.
    void CountStep(int direction);

    QList<int> ids;
    QList<Json::Value> records;
    int anchorId = -1;
    int before = 0;
    int after = 0;
    bool headReached = false;
    bool tailReached = false;
    int pendingRequest = -1;
    int lastDirection = 0;
    QString sortKey;
};
