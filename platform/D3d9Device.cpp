#include "platform/D3d9Device.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QObject>
#include <atomic>

extern "C" {
#include <libavcodec/codec_id.h>
}

QMutex D3d9DeviceMutex;
QMutex D3d9DecoderMutex;
QMutex D3d9HwAccMutex;

namespace {

std::atomic<D3d9Device*> deviceInstance{nullptr};

// Text ids of the adapter description before one is identified, and of the hint
// that the hardware libraries are missing on this system.
constexpr int undetectableTextId = 1846;
constexpr int noHardwareLibraryHintId = 1841;

}

D3d9Device::D3d9Device() = default;

void D3d9Device::Create()
{
    GetOrCreateUnderLock(deviceInstance, D3d9DeviceMutex, [] {
        D3d9Device* device = new D3d9Device;
        device->Init();
        return device;
    });
}

D3d9Device* D3d9Device::GetInstance()
{
    return deviceInstance.load(std::memory_order_acquire);
}

void D3d9Device::Destroy() {}

void D3d9Device::Init()
{
    // No adapter answers here: the description stays empty and reads as the "undetectable"
    // text of the language current when it is shown, not of the start (before any language).
    m_adapterDesc.clear();
    // There is no Direct3D 9 or DXVA2 library to load on this system.
    m_hintTextId = noHardwareLibraryHintId;
    m_initialized = false;
    ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_ERROR, "Failed to initialize d3d9 device");
}

bool D3d9Device::IsInitialized() const
{
    return m_initialized;
}

QString D3d9Device::GetAdapterDesc() const
{
    return m_adapterDesc.isEmpty() ? GetText(undetectableTextId) : m_adapterDesc;
}

QString D3d9Device::GetAdapterVendor() const
{
    return m_adapterVendor;
}

int D3d9Device::GetHintTextId() const
{
    return m_hintTextId;
}

qint64 D3d9Device::GetMaxHwLoad() const
{
    return m_stretchBudget;
}

bool D3d9Device::IsHwCodecId(int codecId)
{
    return codecId == AV_CODEC_ID_H264;
}

bool D3d9Device::IsHwVideoType(int videoType)
{
    // The server's "H.264" and "H.264+" video types.
    return videoType == 3 || videoType == 7;
}

D3D9Decoder* D3d9Device::CreateDecoder(AVCodecContext*)
{
    QMutexLocker locker(&D3d9DecoderMutex);
    return nullptr;
}

void D3d9Device::UpdateHwAccCnt(QObject* player, const HwLoadInfo* info, bool add)
{
    QMutexLocker locker(&D3d9HwAccMutex);
    if (!player)
        return;
    qint64 load = 0;
    if (add) {
        if (!info || !info->supported) {
            ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_ERROR, "Not Support");
            return;
        }
        load = qint64(info->fps) * info->area;
        auto found = m_hwPlayers.constFind(player);
        if (found != m_hwPlayers.constEnd() && !found->player.isNull()) {
            ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_ERROR, "The player is already contained in map");
            return;
        }
        if (found != m_hwPlayers.constEnd()) {
            // A destroyed player at the same address: settle its share first.
            m_hwPlayerCount -= 1;
            m_hwLoad -= found->load;
        }
        m_hwPlayers.insert(player, HwPlayer{player, load});
    } else {
        auto found = m_hwPlayers.find(player);
        if (found == m_hwPlayers.end())
            return;
        load = found->load;
        m_hwPlayers.erase(found);
    }
    const int countChange = add ? 1 : -1;
    const qint64 loadChange = add ? load : -load;
    m_hwPlayerCount += countChange;
    m_hwLoad += loadChange;
    ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_DEBUG, "%s", add ? "++++++[Add]" : "------[Delete]");
    ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_DEBUG, "Total fps : Max[%d] Cur[%lld] This[%lld]",
             int(m_stretchBudget), m_hwLoad, loadChange);
    ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_DEBUG, "Count: Cur[%d] This[%d]", m_hwPlayerCount, countChange);
}

void D3d9Device::PurgeDestroyedPlayers()
{
    for (auto it = m_hwPlayers.begin(); it != m_hwPlayers.end();) {
        if (it->player.isNull()) {
            m_hwPlayerCount -= 1;
            m_hwLoad -= it->load;
            it = m_hwPlayers.erase(it);
        } else {
            ++it;
        }
    }
}

qint64 D3d9Device::GetCurHwLoad()
{
    QMutexLocker locker(&D3d9HwAccMutex);
    PurgeDestroyedPlayers();
    return m_hwLoad;
}

int D3d9Device::GetCurHwCount()
{
    QMutexLocker locker(&D3d9HwAccMutex);
    PurgeDestroyedPlayers();
    return m_hwPlayerCount;
}
