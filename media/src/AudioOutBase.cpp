/*
 * Plays timed PCM blocks through a sound sink while moving them round a fixed pool. A producer
 * gets a block from GetEmptyBlock, fills it and passes it to QueueBlock; the output thread takes
 * it, waits until it is due and hands it to PlayBlock. The sink drains the AudioIODevice queue
 * through readData, which gives each finished block back to the free list. Pause, mute and flush
 * set bits in a shared state word, and the output thread acts on them in ServiceOutput before it
 * takes the next block. No sink exists until CheckAndSetAudioFormat has reported a change.
 */
#include "media/src/AudioOutBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AudioBackend.h"
#include "media/src/AudioDeviceInfo.h"
#include "media/src/AudioVolume.h"
#include "media/src/Clock.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include <QCoreApplication>
#include <cstring>

namespace {
constexpr uint32_t kInList = 0x1;
// Passes of the output loop a freshly started sink gets before its status is looked at: passes 1
// to 10 return early, the 11th clears ST_STARTING and checks.
constexpr int kStartPasses = 10;
// A block exactly 100 ms late still plays; one at -101 is dropped.
constexpr int kLateLimitMs = -100;
constexpr int kWaitSliceMs = 10;
constexpr int kQueueWaitMs = 50;

const char* SampleTypeName(QAudioFormat::SampleType type)
{
    switch (type) {
    case QAudioFormat::SignedInt:
        return "SignedInt";
    case QAudioFormat::UnSignedInt:
        return "UnSignedInt";
    case QAudioFormat::Float:
        return "Float";
    default:
        return "Unknown";
    }
}

const char* ByteOrderName(QAudioFormat::Endian order)
{
    switch (order) {
    case QAudioFormat::BigEndian:
        return "BigEndian";
    case QAudioFormat::LittleEndian:
        return "LittleEndian";
    default:
        return "Unknown";
    }
}
} // namespace

AudioIODevice::AudioIODevice(AudioOutBase* owner) : m_pOwner(owner) {}

AudioIODevice::~AudioIODevice()
{
    // Queued blocks go back through m_pOwner, so the device has to be deleted while its owner
    // still exists.
    ClearQueue();
}

void AudioIODevice::Append(Block* block)
{
    if (!block)
        return;
    QMutexLocker lock(&m_Mutex);
    m_Queue.append(block);
}

void AudioIODevice::ClearQueue()
{
    QMutexLocker lock(&m_Mutex);
    for (Block* b : m_Queue)
        m_pOwner->ReleaseBlock(b);
    m_Queue.clear();
    m_Offset = 0;
}

bool AudioIODevice::IsQueueEmpty() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Queue.isEmpty();
}

qint64 AudioIODevice::bytesAvailable() const
{
    qint64 total = 0;
    {
        QMutexLocker lock(&m_Mutex);
        for (const Block* b : m_Queue)
            total += b->m_Position;
        total -= m_Offset;
    }
    return total + QIODevice::bytesAvailable();
}

qint64 AudioIODevice::readData(char* data, qint64 maxSize)
{
    const QAudioFormat format = m_pOwner->GetFormat();
    // Bytes per frame, 4 for 16-bit stereo; the floor of 1 keeps the modulo below from dividing by
    // zero on an unset format.
    const int frame = qMax(1, format.channelCount() * format.sampleSize() / 8);
    qint64 written = 0;
    while (written < maxSize) {
        QMutexLocker lock(&m_Mutex);
        if (m_Queue.isEmpty())
            break;
        Block* b = m_Queue.first();
        const int count = b->m_Position;
        if (m_Offset > count)
            m_Offset = 0;
        const qint64 left = count - m_Offset;
        qint64 n = qMin(left, maxSize - written);
        // A part of a block ends on a whole frame, so the volume never meets half a sample.
        if (n < left)
            n -= n % frame;
        if (n > 0) {
            // The volume is applied inside the block itself; as m_Offset then moves past these
            // bytes, none is scaled twice.
            uint8_t* src = b->m_pData + m_Offset;
            m_pOwner->ApplyVolume(src, int(n));
            std::memcpy(data + written, src, size_t(n));
            written += n;
            m_Offset += int(n);
        }
        // A block with no bytes also ends up here and is released without output.
        if (m_Offset >= count) {
            m_Queue.removeFirst();
            m_Offset = 0;
            m_pOwner->ReleaseBlock(b);
            continue;
        }
        // The block has bytes left, so the sink's buffer is full to the last whole frame: with
        // 4-byte frames, a request for 1022 bytes from a 4096-byte block copies 1020 and stops.
        // Another round would find less than a frame of room and never end.
        break;
    }
    return written;
}

AudioOutThread::AudioOutThread(AudioOutBase* owner, GlobalInfoBase* registry)
    : m_pObj(owner), m_DeviceInfo(AudioDeviceInfo::GetInstance()->GetDeviceInfo(QAudio::AudioOutput)),
      m_pRegistry(registry)
{
}

AudioOutThread::~AudioOutThread() = default;

bool AudioOutThread::ServiceOutput()
{
    QAudioFormat format;
    // Taking the snapshot also clears ST_FORMAT_CHANGED and ST_FLUSH in the shared state, so both
    // have to be served from snap in this pass.
    const uint32_t snap = m_pObj->TakeServiceSnapshot(&format);
    if (snap & AudioOutBase::ST_FORMAT_CHANGED) {
        delete m_pSink;
        m_pSink = AudioBackend::Get()->CreateSink(m_DeviceInfo, format);
    }
    // ST_SILENCED stays set, so this repeats on each pass while muted: blocks go on moving through
    // the device and back to the pool, and the producer does not run out of free ones.
    if (snap & (AudioOutBase::ST_FLUSH | AudioOutBase::ST_SILENCED | AudioOutBase::ST_PAUSED)) {
        if (m_pSink)
            m_pSink->Reset();
        m_pDevice->ClearQueue();
    }
    if (snap & AudioOutBase::ST_FORMAT_CHANGED) {
        if (!m_pDevice->isOpen())
            m_pDevice->open(QIODevice::ReadOnly);
        m_PassCount = 0;
        m_pObj->SetStateBits(AudioOutBase::ST_STARTING);
        if (m_pSink)
            m_pSink->Start(m_pDevice);
        return true;
    }
    if (m_pObj->GetState() & AudioOutBase::ST_PAUSED) {
        if (m_pSink)
            m_pSink->Suspend();
        // An event raised before the pause is still pending: only a resume ends the wait.
        while (m_pObj->GetState() & AudioOutBase::ST_PAUSED) {
            if (WaitEvent(-1) == WAIT_STOP)
                return false;
        }
    }
    if (snap & AudioOutBase::ST_DEVICE_ERROR)
        return true;
    if (snap & AudioOutBase::ST_STARTING) {
        if (++m_PassCount <= kStartPasses)
            return true;
        m_pObj->ClearStateBits(AudioOutBase::ST_STARTING);
    }
    CheckAudioStatus();
    return true;
}

void AudioOutThread::CheckAudioStatus()
{
    if (!m_pSink)
        return;
    const QAudio::Error error = m_pSink->Error();
    if (error != QAudio::NoError && error != QAudio::UnderrunError) {
        m_pObj->SetStateBits(AudioOutBase::ST_DEVICE_ERROR);
        m_pDevice->ClearQueue();
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Open Audio Error, Error Code: %d", int(error));
        return;
    }
    // An underrun is no failure: the sink is stopped here, and the StoppedState case starts it
    // again once a block is waiting.
    if (error == QAudio::UnderrunError)
        m_pSink->Stop();
    if (m_pDevice->IsQueueEmpty())
        return;
    switch (m_pSink->State()) {
    // Also the way back from a pause: ServiceOutput suspended the sink, and AudioOutBase::Resume
    // only clears the bit and wakes the thread.
    case QAudio::SuspendedState:
        m_pSink->Reset();
        m_pSink->Resume();
        break;
    case QAudio::StoppedState:
        m_PassCount = 0;
        m_pObj->SetStateBits(AudioOutBase::ST_STARTING);
        m_pSink->Start(m_pDevice);
        break;
    default:
        break;
    }
}

bool AudioOutThread::WaitUntilDue(Block* block, bool* stop)
{
    int64_t wait = 0;
    // A network source is not timed by the clock: wait stays 0 and its blocks play on arrival. The
    // same holds when there is no clock.
    const bool network = m_pRegistry && m_pRegistry->IsNetworkSource();
    Clock* clock = m_pObj->GetClock();
    if (!network && clock) {
        wait = clock->GetPTSDiff(Clock::AUDIO, block->m_Session, block->m_Pts);
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "Wait: %lld, Pts: %lld, Origin: %lld",
                 static_cast<long long>(wait), static_cast<long long>(block->m_Pts),
                 static_cast<long long>(block->m_Time));
    }
    if (wait < kLateLimitMs) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "Audio data too late [%10lld] MS , PTS = %10lld",
                 static_cast<long long>(wait), static_cast<long long>(block->m_Pts));
        return false;
    }
    // Off normal rate every block is dropped, so nothing is heard until SetNormalRate(true).
    if (m_pObj->GetState() & AudioOutBase::ST_NOT_NORMAL_RATE)
        return false;
    // Slices of at most 10 ms let the sink pull data through processEvents and let a stop or flush
    // be noticed early; a wait of 25 takes slices of 10, 10 and 5.
    while (wait > 0) {
        if (WaitEvent(int(qMin<int64_t>(wait, kWaitSliceMs))) == WAIT_STOP) {
            *stop = true;
            return false;
        }
        QCoreApplication::processEvents();
        wait -= kWaitSliceMs;
        // FlushBuffer cannot reach this block, as it has already left m_PlayQueue; returning false
        // makes Execute release it.
        if (m_pObj->GetState() & AudioOutBase::ST_FLUSH)
            return false;
    }
    return true;
}

void AudioOutThread::Execute()
{
    if (!m_pObj) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "m_pObj is NULL....");
        return;
    }
    // Created on this thread so that the QObject belongs to it.
    m_pDevice = new AudioIODevice(m_pObj);
    m_pObj->SetDevice(m_pDevice);
    setPriority(QThread::HighPriority);
    int exitStatus = MediaStatus::AOUT_THREAD_END;
    while (WaitEvent(0) != WAIT_STOP) {
        QCoreApplication::processEvents();
        if (!ServiceOutput())
            break;
        Block* block = m_pObj->TakeQueuedBlock(kQueueWaitMs);
        if (!block) {
            if (m_pObj->IsInterrupted())
                break;
            continue;
        }
        // With a failed device the blocks are still taken and released, which keeps the producer
        // supplied with free ones.
        if (m_pObj->GetState() & AudioOutBase::ST_DEVICE_ERROR) {
            m_pObj->ReleaseBlock(block);
            continue;
        }
        bool stop = false;
        if (!WaitUntilDue(block, &stop)) {
            m_pObj->ReleaseBlock(block);
            if (stop)
                break;
            continue;
        }
        m_pObj->PlayBlock(block);
    }
    m_pObj->SetExitStatus(exitStatus);
    // The sink goes before the device it reads from, and the device is withdrawn from the output
    // before it is deleted, so that GetDevice does not hand out a dead pointer. Its destructor
    // returns the blocks left in its queue.
    delete m_pSink;
    m_pSink = nullptr;
    m_pObj->SetDevice(nullptr);
    delete m_pDevice;
    m_pDevice = nullptr;
    m_pObj->NotifyThreadExit();
}

AudioOutBase::AudioOutBase(const QString& name, GlobalInfoBase* registry)
    : ThreadModuleBase(name, registry), m_Thread(this, registry)
{
    SetTypeMask(MOD_AUDIO_OUT);
    m_pThread = &m_Thread;
    m_pClock = registry ? registry->GetClock() : nullptr;
    // No sample rate is set, so the first CheckAndSetAudioFormat with a real rate sees a change,
    // and that change is what gets the sink created.
    m_Format.setChannelCount(2);
    m_Format.setSampleSize(16);
    m_Format.setCodec(QStringLiteral("audio/pcm"));
    m_Format.setByteOrder(QAudioFormat::LittleEndian);
    m_Format.setSampleType(QAudioFormat::SignedInt);
    m_SampleType = QAudioFormat::SignedInt;
    m_SampleSize = 16;
    for (Block& b : m_Blocks)
        m_FreeList.append(&b);
    // Every block starts in the free list; without the mark, a stray release of a free block would
    // list it twice.
    for (uint32_t& mark : m_ListMarks)
        mark = kInList;
}

AudioOutBase::~AudioOutBase()
{
    // Closing the lists first frees a thread blocked in GetBlock before the output thread is
    // destroyed.
    CloseLists();
    m_Thread.Destroy();
}

int AudioOutBase::PoolIndex(const Block* block) const
{
    const std::ptrdiff_t i = block - m_Blocks;
    return (i >= 0 && i < POOL_SIZE) ? int(i) : -1;
}

int AudioOutBase::StopDownstream()
{
    return MediaStatus::THREAD_OK;
}

int AudioOutBase::InterruptThread()
{
    SetInterrupt();
    {
        QMutexLocker lock(&m_Mutex);
        m_State |= ST_WAKE | ST_INTERRUPTED;
        m_FreeCond.wakeAll();
        m_QueueCond.wakeAll();
    }
    m_Thread.SignalEvent();
    return MediaStatus::THREAD_OK;
}

void AudioOutBase::CloseLists()
{
    QMutexLocker lock(&m_Mutex);
    m_State |= ST_WAKE | ST_CLOSING;
    m_FreeCond.wakeAll();
    m_QueueCond.wakeAll();
}

// Takes the first block, waiting up to timeoutMs, or without limit when that is negative. Once
// closing, it returns null even if blocks remain; an interrupt gives null only when the list is
// empty.
Block* AudioOutBase::GetBlock(QList<Block*>* list, QWaitCondition* cond, int timeoutMs)
{
    QMutexLocker lock(&m_Mutex);
    // wakeAll can wake several waiters for one block, so the list is checked again after each
    // wake; the timeout then starts afresh.
    for (;;) {
        if (m_State & ST_CLOSING)
            return nullptr;
        if (!list->isEmpty())
            break;
        if (m_State & (ST_WAKE | ST_CLOSING | ST_INTERRUPTED)) {
            // ST_WAKE is used up by the first caller that leaves empty-handed; ST_INTERRUPTED
            // stays and turns back later ones too.
            m_State &= ~static_cast<uint32_t>(ST_WAKE);
            return nullptr;
        }
        const bool woken =
            timeoutMs < 0 ? cond->wait(&m_Mutex) : cond->wait(&m_Mutex, static_cast<unsigned long>(timeoutMs));
        if (!woken && list->isEmpty())
            return nullptr;
    }
    Block* b = list->takeFirst();
    const int i = PoolIndex(b);
    if (i >= 0)
        m_ListMarks[i] &= ~kInList;
    return b;
}

void AudioOutBase::PutBlock(QList<Block*>* list, QWaitCondition* cond, Block* block)
{
    if (!block)
        return;
    QMutexLocker lock(&m_Mutex);
    const int i = PoolIndex(block);
    // A block outside both lists has a clear mark. A set one means it was already handed back, and
    // adding it again would let two users hold the same memory.
    if (i < 0 || (m_ListMarks[i] & kInList)) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "block[0x%08X] is already in List..",
                 static_cast<unsigned>(reinterpret_cast<uintptr_t>(block)));
        return;
    }
    m_ListMarks[i] |= kInList;
    list->append(block);
    cond->wakeAll();
}

Block* AudioOutBase::GetEmptyBlock()
{
    return GetBlock(&m_FreeList, &m_FreeCond, -1);
}

void AudioOutBase::ReleaseBlock(Block* block)
{
    PutBlock(&m_FreeList, &m_FreeCond, block);
}

void AudioOutBase::QueueBlock(Block* block)
{
    PutBlock(&m_PlayQueue, &m_QueueCond, block);
}

Block* AudioOutBase::TakeQueuedBlock(int timeoutMs)
{
    return GetBlock(&m_PlayQueue, &m_QueueCond, timeoutMs);
}

void AudioOutBase::CheckAndSetAudioFormat(int channels, int rate, int sampleBits, int sampleType)
{
    QMutexLocker lock(&m_Mutex);
    // A format still waiting for the output thread, or one it has taken, is not replaced: calls
    // return here while either bit is set.
    if (m_State & (ST_FORMAT_CHANGED | ST_FORMAT_FIXED))
        return;
    const auto type = static_cast<QAudioFormat::SampleType>(sampleType);
    bool changed = false;
    if (m_Format.channelCount() != channels) {
        m_Format.setChannelCount(channels);
        changed = true;
    }
    if (m_Format.sampleRate() != rate) {
        m_Format.setSampleRate(rate);
        changed = true;
    }
    if (m_Format.sampleSize() != sampleBits) {
        m_Format.setSampleSize(sampleBits);
        changed = true;
    }
    if (m_Format.sampleType() != type) {
        m_Format.setSampleType(type);
        changed = true;
    }
    if (!changed)
        return;
    // The bit is set before m_Format is final, but under the same lock, so TakeServiceSnapshot
    // sees only the finished format.
    m_State |= ST_FORMAT_CHANGED;
    AudioBackend* backend = AudioBackend::Get();
    const QAudioDeviceInfo& device = m_Thread.GetDeviceInfo();
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Audio Device [%s]",
             backend->DeviceName(device).toUtf8().constData());
    if (!backend->IsFormatSupported(device, m_Format)) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN,
                 "Default format not supported - trying to use nearest");
        QAudioFormat nearest = backend->NearestFormat(device, m_Format);
        // Only codec and byte order may come from the device's suggestion.
        nearest.setChannelCount(channels);
        nearest.setSampleRate(rate);
        nearest.setSampleSize(sampleBits);
        nearest.setSampleType(type);
        m_Format = nearest;
    }
    m_SampleType = int(m_Format.sampleType());
    m_SampleSize = m_Format.sampleSize();
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Audio:");
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "      Codec: %s, Freq: %d Hz",
             m_Format.codec().toUtf8().constData(), m_Format.sampleRate());
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "      Channel: %d, Sample Type: %s",
             m_Format.channelCount(), SampleTypeName(m_Format.sampleType()));
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "      Sample Size: %d bits, Byte Order: %s",
             m_Format.sampleSize(), ByteOrderName(m_Format.byteOrder()));
}

uint32_t AudioOutBase::TakeServiceSnapshot(QAudioFormat* format)
{
    QMutexLocker lock(&m_Mutex);
    const uint32_t snap = m_State;
    if (snap & ST_FORMAT_CHANGED)
        m_State |= ST_FORMAT_FIXED;
    // Only the one-shot requests are cleared; pause, mute and device error are conditions that
    // last until they are lifted.
    m_State &= ~static_cast<uint32_t>(ST_FORMAT_CHANGED | ST_FLUSH);
    *format = m_Format;
    return snap;
}

void AudioOutBase::SetStateBits(uint32_t bits)
{
    QMutexLocker lock(&m_Mutex);
    m_State |= bits;
}

void AudioOutBase::ClearStateBits(uint32_t bits)
{
    QMutexLocker lock(&m_Mutex);
    m_State &= ~bits;
}

uint32_t AudioOutBase::GetState()
{
    QMutexLocker lock(&m_Mutex);
    return m_State;
}

QAudioFormat AudioOutBase::GetFormat()
{
    QMutexLocker lock(&m_Mutex);
    return m_Format;
}

int AudioOutBase::FreeCount()
{
    QMutexLocker lock(&m_Mutex);
    return m_FreeList.size();
}

int AudioOutBase::QueuedCount()
{
    QMutexLocker lock(&m_Mutex);
    return m_PlayQueue.size();
}

void AudioOutBase::ApplyVolume(uint8_t* data, int byteCount)
{
    AudioVolume::VolumeAdjust(data, byteCount, m_SampleType, m_SampleSize, m_Volume);
}

void AudioOutBase::SetVolume(int volume)
{
    if (volume > 100)
        volume = 100;
    QMutexLocker lock(&m_Mutex);
    // While silenced only the saved value changes: at 60, then mute, then SetVolume(30), the
    // output stays at 0 and unmuting brings 30.
    m_SavedVolume = volume;
    if (!(m_State & ST_SILENCED))
        m_Volume = volume;
}

void AudioOutBase::SetMute(bool mute)
{
    QMutexLocker lock(&m_Mutex);
    if (mute) {
        // A second mute must not save the silence as the volume to come back to.
        if (!(m_State & ST_SILENCED))
            m_SavedVolume = m_Volume;
        m_State |= ST_SILENCED;
        m_Volume = 0;
    } else {
        m_State &= ~static_cast<uint32_t>(ST_SILENCED);
        m_Volume = m_SavedVolume;
    }
}

void AudioOutBase::SetNormalRate(bool normal)
{
    QMutexLocker lock(&m_Mutex);
    if (normal)
        m_State &= ~static_cast<uint32_t>(ST_NOT_NORMAL_RATE);
    else
        m_State |= ST_NOT_NORMAL_RATE;
}

int AudioOutBase::Pause()
{
    const bool network = m_pRegistry && m_pRegistry->IsNetworkSource();
    QMutexLocker lock(&m_Mutex);
    // ST_PAUSED would park the output thread in ServiceOutput while a network source keeps
    // delivering. Such a source is silenced instead: the thread goes on taking blocks and discards
    // them.
    m_State |= network ? ST_SILENCED : ST_PAUSED;
    return MediaStatus::AOUT_OK;
}

int AudioOutBase::Resume()
{
    const bool network = m_pRegistry && m_pRegistry->IsNetworkSource();
    {
        QMutexLocker lock(&m_Mutex);
        m_State &= ~static_cast<uint32_t>(network ? ST_SILENCED : ST_PAUSED);
    }
    // The bit has to be cleared before the signal, as the pause loop checks it on waking and would
    // otherwise wait again. A silenced network output never entered that loop.
    if (!network)
        m_Thread.SignalEvent();
    return MediaStatus::AOUT_OK;
}

void AudioOutBase::FlushBuffer()
{
    QMutexLocker lock(&m_Mutex);
    m_State |= ST_FLUSH;
    // Blocks move straight between the lists: kInList does not say which list, so the marks stay
    // right. ReleaseBlock would lock m_Mutex a second time and would refuse them as already
    // listed.
    while (!m_PlayQueue.isEmpty()) {
        Block* b = m_PlayQueue.takeFirst();
        m_FreeList.append(b);
    }
    m_FreeCond.wakeAll();
}

int AudioOutBase::Step()
{
    m_Thread.SignalEvent();
    return MediaStatus::AOUT_OK;
}
