#include "lib/GlobalStore/CameraListMerge.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/SliceReading.h"
#include "lib/Json/JsonReader.h"
#include "lib/Utils/DisplayText.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
SrcItemInfo ReadCamera(const Json::Value& element)
{
    SrcItemInfo item;
    FillCameraItem(item, element);
    // Only the tree, the tiles and the pickers show these names: a name of megabytes is
    // cut here once, not elided whole on every paint.
    item.name = CutDisplayText(item.name, kDisplayNameChars, "camera name");
    return item;
}

// How often a full list's reading asks whether to stop: a few microseconds of rows.
constexpr int kStopCheckRows = 256;

using Key = std::pair<int, int>;

bool OrderedByServerAndId(const SrcItemInfo& a, const SrcItemInfo& b)
{
    return a.ownerHbId < b.ownerHbId || (a.ownerHbId == b.ownerHbId && a.id < b.id);
}

// Each item of items, in order, inserted into list as a push's insertion is (CameraStep): an
// entry of its id and server, listed or added before, is overwritten where it stands; else it
// goes before the first entry ordered after it by (ownerHbId, id), and an entry of its id on
// another server leaves. The list need not be sorted. One pass and one sort, where inserting
// one by one walks the list each time.
QList<SrcItemInfo> MergeSortedInsertions(const QList<SrcItemInfo>& list, const QList<SrcItemInfo>& items)
{
    if (items.isEmpty())
        return list;
    const auto keyOf = [](const SrcItemInfo& item) { return Key(item.ownerHbId, item.id); };
    // A walk from the front stops before the first entry ordered after the item, which is
    // where the largest key met so far first passes it: found by halving, list sorted or not.
    std::vector<Key> largest;
    largest.reserve(static_cast<std::size_t>(list.size()));
    QHash<int, int> firstOfId;
    firstOfId.reserve(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const Key key = keyOf(list.at(i));
        largest.push_back(largest.empty() ? key : std::max(largest.back(), key));
        firstOfId.insert(list.at(i).id, qMin(i, firstOfId.value(list.at(i).id, i)));
    }
    QList<SrcItemInfo> kept = list;
    std::vector<char> gone(static_cast<std::size_t>(list.size()), 0); // listed entries that moved away
    struct Added
    {
        int gap; // the entry of the list it goes before; list.size() for the end
        int order;
        SrcItemInfo item;
    };
    std::vector<Added> added;
    QHash<int, int> addedOfId;
    for (const SrcItemInfo& item : items) {
        const int gap =
            static_cast<int>(std::upper_bound(largest.begin(), largest.end(), keyOf(item)) - largest.begin());
        // A listed entry of the id is the first of it; else one added before is.
        const int listed = firstOfId.value(item.id, -1);
        if (listed >= 0 && !gone[size_t(listed)]) {
            if (keyOf(kept.at(listed)) == keyOf(item)) {
                kept[listed] = item;
                continue;
            }
            gone[size_t(listed)] = 1;
        }
        const auto again = addedOfId.constFind(item.id);
        if (again != addedOfId.constEnd()) {
            Added& earlier = added[static_cast<std::size_t>(again.value())];
            if (keyOf(earlier.item) != keyOf(item))
                earlier.gap = gap;
            earlier.item = item;
            continue;
        }
        addedOfId.insert(item.id, static_cast<int>(added.size()));
        added.push_back(Added{gap, static_cast<int>(added.size()), item});
    }
    // Within a gap the walk stops at the first added entry ordered after the item: they
    // stand sorted, equal keys in the order they came.
    std::sort(added.begin(), added.end(), [](const Added& a, const Added& b) {
        if (a.gap != b.gap)
            return a.gap < b.gap;
        if (OrderedByServerAndId(a.item, b.item) || OrderedByServerAndId(b.item, a.item))
            return OrderedByServerAndId(a.item, b.item);
        return a.order < b.order;
    });
    QList<SrcItemInfo> merged;
    merged.reserve(list.size() + static_cast<int>(added.size()));
    std::size_t next = 0;
    for (int i = 0; i <= list.size(); ++i) {
        for (; next < added.size() && added[next].gap == i; ++next)
            merged.append(std::move(added[next].item));
        if (i < list.size() && !gone[size_t(i)])
            merged.append(kept.at(i));
    }
    return merged;
}

bool Unrecognized(const Json::Value& element)
{
    return GetJsonBool(element, "isStatusUnrecognized", true);
}

// A camera of "delcam" carries the deleted mark after its name.
SrcItemInfo ReadDeletedCamera(const Json::Value& element, const QString& deletedSuffix)
{
    SrcItemInfo item = ReadCamera(element);
    if (element.isObject() && !element.isNull())
        item.name += deletedSuffix;
    return item;
}
// Thrown when an element's text does not parse: the whole reply does not either.
struct UnparsableElement
{
};

// A full list: "cameras" (the first `live` elements) then "delcam". It comes in reply order;
// only "delcam" is placed by sorted insertion. Each camera is read on its own, so a site's
// many are read in slices side by side, each into its own place, and then dealt out in order.
// elementAt gives the i-th element, in scratch (one per slice) when it has to be parsed.
CameraLists ReadFullList(size_t total, size_t live,
                         const std::function<const Json::Value*(size_t i, Json::Value& scratch)>& elementAt,
                         const QString& deletedSuffix, const std::function<bool()>& stopped)
{
    std::vector<SrcItemInfo> items(total);
    std::vector<char> taken(total, 0);
    ReadInSlices(total, [&](size_t from, size_t to) {
        Json::Value scratch;
        for (size_t i = from; i < to; ++i) {
            if (stopped && (i - from) % kStopCheckRows == kStopCheckRows - 1 && stopped())
                throw std::runtime_error("reading stopped: the client is ending");
            const Json::Value& element = *elementAt(i, scratch);
            if (Unrecognized(element))
                continue;
            items[i] = i < live ? ReadCamera(element) : ReadDeletedCamera(element, deletedSuffix);
            taken[i] = 1;
        }
    });
    CameraLists read;
    QList<SrcItemInfo> deletedInserts;
    for (size_t i = 0; i < total; ++i) {
        if (!taken[i])
            continue;
        QList<SrcItemInfo>& into = i >= live ? deletedInserts : items[i].deleted ? read.deleted : read.cameras;
        into.append(std::move(items[i]));
    }
    read.deleted = MergeSortedInsertions(read.deleted, deletedInserts);
    return read;
}
} // namespace

bool ReadCameraListTexts(const std::vector<TextSpan>& cameras, const std::vector<TextSpan>& delcam,
                         const QString& deletedSuffix, CameraLists& lists, const std::function<bool()>& stopped)
{
    try {
        lists = ReadFullList(
            cameras.size() + delcam.size(), cameras.size(),
            [&](size_t i, Json::Value& scratch) {
                const TextSpan& text = i < cameras.size() ? cameras[i] : delcam[i - cameras.size()];
                Json::Reader reader;
                if (!reader.parse(text.first, text.second, scratch, false))
                    throw UnparsableElement();
                return &scratch;
            },
            deletedSuffix, stopped);
    } catch (const UnparsableElement&) {
        return false;
    }
    return true;
}

void MergeCameraList(const Json::Value& data, bool replace, const QString& deletedSuffix, CameraLists& lists,
                     const std::function<bool()>& stopped)
{
    const Json::Value& cameras = data["cameras"];
    const Json::Value& delcam = data["delcam"];
    if (replace) {
        std::vector<const Json::Value*> elements;
        for (const Json::Value& element : cameras)
            elements.push_back(&element);
        const size_t live = elements.size();
        for (const Json::Value& element : delcam)
            elements.push_back(&element);
        lists = ReadFullList(
            elements.size(), live, [&elements](size_t i, Json::Value&) { return elements[i]; }, deletedSuffix, stopped);
        return;
    }
    // Nothing is written before every element was read: a conversion that throws leaves the
    // lists as they were.
    CameraPushSteps steps;
    ReadCameraPushData(data, deletedSuffix, steps);
    UlvoCameraListIndex live;
    UlvoCameraListIndex deleted;
    live.Merge(lists.cameras, steps.live);
    deleted.Merge(lists.deleted, steps.deleted);
}

void ReadCameraPushData(const Json::Value& data, const QString& deletedSuffix, CameraPushSteps& steps)
{
    for (const Json::Value& element : data["cameras"]) {
        const bool unrecognized = Unrecognized(element);
        SrcItemInfo item = ReadCamera(element);
        if (unrecognized) {
            steps.live.push_back(CameraStep::Removal(item.id));
            steps.deleted.push_back(CameraStep::Removal(item.id));
        } else if (item.deleted) {
            steps.live.push_back(CameraStep::Removal(item.id));
            steps.deleted.push_back(CameraStep::Insertion(std::move(item)));
        } else {
            steps.live.push_back(CameraStep::Insertion(std::move(item)));
        }
    }
    for (const Json::Value& element : data["delcam"]) {
        const bool unrecognized = Unrecognized(element);
        SrcItemInfo item = ReadDeletedCamera(element, deletedSuffix);
        steps.deleted.push_back(unrecognized ? CameraStep::Removal(item.id) : CameraStep::Insertion(std::move(item)));
    }
}
