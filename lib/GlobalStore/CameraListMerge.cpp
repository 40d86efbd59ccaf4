#include "lib/GlobalStore/CameraListMerge.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/SliceReading.h"
#include "lib/GlobalStore/UlvoSrcItemListEdit.h"
#include "lib/Utils/DisplayText.h"

#include <stdexcept>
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

// A push names a camera or a few: each step is done on the list itself, as a walk is
// cheaper than indexing the whole list. Past this many the steps are gathered.
constexpr int kFewSteps = 16;
// How often a full list's reading asks whether to stop: a few microseconds of rows.
constexpr int kStopCheckRows = 256;

int IndexOfCameraId(const QList<SrcItemInfo>& list, int id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return i;
    }
    return -1;
}

bool RemoveFirstCamera(QList<SrcItemInfo>& list, int id)
{
    const int i = IndexOfCameraId(list, id);
    if (i < 0)
        return false;
    list.removeAt(i);
    return true;
}

// Before the first entry ordered after it by (ownerHbId, id); an entry of the same id met
// on the way is overwritten instead.
void SortedInsertCamera(QList<SrcItemInfo>& list, const SrcItemInfo& item)
{
    for (int i = 0; i < list.size(); ++i) {
        const SrcItemInfo& e = list.at(i);
        if (e.id == item.id) {
            list[i] = item;
            return;
        }
        if (item.ownerHbId < e.ownerHbId || (item.ownerHbId == e.ownerHbId && item.id < e.id)) {
            list.insert(i, item);
            return;
        }
    }
    list.append(item);
}

// The steps of a push on the lists themselves (few of them).
class DirectEdit
{
public:
    explicit DirectEdit(const QList<SrcItemInfo>& list) : m_list(list) {}
    bool Remove(int id) { return RemoveFirstCamera(m_list, id); }
    void Insert(const SrcItemInfo& item) { SortedInsertCamera(m_list, item); }
    QList<SrcItemInfo> Finish() { return std::move(m_list); }

private:
    QList<SrcItemInfo> m_list;
};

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
template <typename Edit>
QList<int> RemoveEach(const QList<int>& ids, CameraLists& lists)
{
    Edit live(lists.cameras);
    Edit deleted(lists.deleted);
    QList<int> missing;
    for (int id : ids) {
        if (!live.Remove(id))
            missing.append(id);
        if (!deleted.Remove(id))
            missing.append(id);
    }
    lists.cameras = live.Finish();
    lists.deleted = deleted.Finish();
    return missing;
}

// The steps of a push, in order, on both lists.
template <typename Edit>
void ApplyPush(const Json::Value& cameras, const Json::Value& delcam, const QString& deletedSuffix, CameraLists& lists)
{
    Edit live(lists.cameras);
    Edit deleted(lists.deleted);
    for (const Json::Value& element : cameras) {
        const bool unrecognized = Unrecognized(element);
        const SrcItemInfo item = ReadCamera(element);
        if (unrecognized) {
            live.Remove(item.id);
            deleted.Remove(item.id);
        } else if (item.deleted) {
            live.Remove(item.id);
            deleted.Insert(item);
        } else {
            live.Insert(item);
        }
    }
    for (const Json::Value& element : delcam) {
        const bool unrecognized = Unrecognized(element);
        const SrcItemInfo item = ReadDeletedCamera(element, deletedSuffix);
        if (unrecognized)
            deleted.Remove(item.id);
        else
            deleted.Insert(item);
    }
    // Nothing is written before every element was read: a conversion that throws leaves
    // the lists as they were.
    CameraLists merged;
    merged.cameras = live.Finish();
    merged.deleted = deleted.Finish();
    lists = std::move(merged);
}
} // namespace

void MergeCameraList(const Json::Value& data, bool replace, const QString& deletedSuffix, CameraLists& lists,
                     const std::function<bool()>& stopped)
{
    const Json::Value& cameras = data["cameras"];
    const Json::Value& delcam = data["delcam"];
    if (replace) {
        // A full list comes in reply order; only "delcam" is placed by sorted insertion. Each
        // camera is read on its own, so a site's many are read in slices side by side, each
        // into its own place, and then dealt out in order.
        std::vector<const Json::Value*> elements;
        for (const Json::Value& element : cameras)
            elements.push_back(&element);
        const size_t live = elements.size();
        for (const Json::Value& element : delcam)
            elements.push_back(&element);
        const size_t total = elements.size();
        std::vector<SrcItemInfo> items(total);
        std::vector<char> taken(total, 0);
        ReadInSlices(total, [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i) {
                if (stopped && (i - from) % kStopCheckRows == kStopCheckRows - 1 && stopped())
                    throw std::runtime_error("reading stopped: the client is ending");
                const Json::Value& element = *elements[i];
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
        lists = std::move(read);
        return;
    }
    const int steps = static_cast<int>(cameras.size() + delcam.size());
    if (steps <= kFewSteps || !IsSortedByServerAndId(lists.cameras) || !IsSortedByServerAndId(lists.deleted))
        ApplyPush<DirectEdit>(cameras, delcam, deletedSuffix, lists);
    else
        ApplyPush<UlvoSrcItemListEdit>(cameras, delcam, deletedSuffix, lists);
}

QList<int> RemoveCameras(const QList<int>& ids, CameraLists& lists)
{
    // Removals alone keep any order: gathered past a few, whatever the lists' order.
    return ids.size() <= kFewSteps ? RemoveEach<DirectEdit>(ids, lists) : RemoveEach<UlvoSrcItemListEdit>(ids, lists);
}
