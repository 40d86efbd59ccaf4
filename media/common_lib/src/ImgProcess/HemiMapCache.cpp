#include "media/common_lib/src/ImgProcess/HemiMapCache.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeMapping.h"
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"
#include <QMutex>
#include <cmath>
#include <map>
#include <new>
#include <string>
#include <tuple>
#include <vector>

// One cached table. Built once under its own lock, only read afterwards.
struct HemiMapEntry
{
    QMutex lock;
    std::vector<float> table;
    bool built = false;
};

namespace {
using HemiKey = std::tuple<std::string, int, int, int, int, int>;

// The cache lock guards the map and the entries' use counts: windows are only copied
// from the map under it, so an entry the map alone holds cannot gain a user meanwhile.
QMutex g_CacheLock;
std::map<HemiKey, std::shared_ptr<HemiMapEntry>>& Cache()
{
    static std::map<HemiKey, std::shared_ptr<HemiMapEntry>> cache;
    return cache;
}

void PruneLocked()
{
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.use_count() == 1)
            it = cache.erase(it);
        else
            ++it;
    }
}
} // namespace

HemiMapWindow GetHEMIMapWrapper(int outputWidth, int outputHeight, int sourceWidth, int sourceHeight, int positionX,
                                int positionY, double zoom, const FisheyeParameter& lens, int mountType, int dewarpType)
{
    HemiMapWindow window;
    // A full turn needs at least two columns and a row.
    if (outputWidth < 2 || outputHeight < 1)
        return window;
    std::shared_ptr<HemiMapEntry> entry;
    {
        QMutexLocker lock(&g_CacheLock);
        const HemiKey key(lens.m_strLensText, mountType, outputWidth, outputHeight, sourceWidth, sourceHeight);
        auto& cache = Cache();
        auto found = cache.find(key);
        if (found == cache.end()) {
            PruneLocked();
            found = cache.emplace(key, std::make_shared<HemiMapEntry>()).first;
        }
        entry = found->second;
    }
    QMutexLocker lock(&entry->lock);
    if (!entry->built) {
        const size_t count = static_cast<size_t>(outputHeight) * static_cast<size_t>(outputWidth - 1) * 4;
        try {
            entry->table.assign(count, -1.0f);
        } catch (const std::bad_alloc&) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to set mapping buffer size(%lld)",
                     static_cast<long long>(count));
            return window;
        }
        // A failed mapping leaves every position outside the source: black.
        if (BuildMappingTable(entry->table.data(), outputWidth, outputHeight, sourceWidth, sourceHeight, positionX,
                              positionY, zoom, lens, mountType, dewarpType) != 0)
            std::fill(entry->table.begin(), entry->table.end(), -1.0f);
        entry->built = true;
    }
    window.table = entry->table.data();
    window.rowLength = 4 * outputWidth - 4;
    window.rows = outputHeight;
    window.columnOffset = 0;
    window.rowOffset = 0;
    window.windowWidth = 2 * outputWidth;
    window.holder = entry;
    return window;
}

void PruneHemiMaps()
{
    QMutexLocker lock(&g_CacheLock);
    PruneLocked();
}

int HemiMapCount()
{
    QMutexLocker lock(&g_CacheLock);
    return static_cast<int>(Cache().size());
}

int GetPanoramaColumnShift(int positionX, int positionY, int columns)
{
    float phi = std::atan2(static_cast<float>(positionY - 500.0), static_cast<float>(positionX - 500.0)) - 1.5707964f;
    if (phi < -3.1415927f)
        phi += 6.2831855f;
    return static_cast<int>(static_cast<float>(columns) * phi / 6.2831855f);
}
