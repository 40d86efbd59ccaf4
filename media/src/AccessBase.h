#pragma once
#include "media/src/ModuleBase.h"
#include <QDeadlineTimer>
#include <cstdint>

// A byte source of the file chain (local file or HTTP with byte ranges). Used on the
// demux thread; Abort may come from any thread.
class AccessBase : public ModuleBase
{
public:
    // STATE_FAILED: the source broke off before its end (a failed read or seek, or a body
    // shorter than announced); it comes with STATE_EOF, so the reader stops as at the end
    // and can still tell the two apart.
    enum State : uint32_t { STATE_OPENED = 0x1, STATE_EOF = 0x2, STATE_FAILED = 0x4 };
    enum Capability : uint32_t { CAN_SEEK = 0x1, CAN_FASTSEEK = 0x2 };

    AccessBase(const QString& name, GlobalInfoBase* registry);
    ~AccessBase() override;

    virtual int Open(const QString& url) = 0;
    virtual int Close() = 0;
    virtual int64_t Read(uint8_t* buffer, int64_t length) = 0;
    // Returns once at least `least` bytes have come (fewer only at the end or on a
    // failure, as Read), with whatever else has already arrived, up to `most`. A source
    // that has its bytes at hand reads `most`, as Read does.
    virtual int64_t ReadArrived(uint8_t* buffer, int64_t least, int64_t most);
    virtual int Seek(int64_t position) = 0;
    virtual int64_t GetSize();
    virtual int64_t GetPos();
    virtual void Abort();
    virtual void SetLargeBufferSize(bool large);
    // No connect or read runs past this deadline (Forever lifts it); set and read on the
    // thread that reads. A local file has nothing to bound.
    virtual void SetDeadline(const QDeadlineTimer& deadline);

    bool HasState(uint32_t bits) const { return (m_State & bits) != 0; }
    bool HasCapability(uint32_t bits) const { return (m_Capability & bits) != 0; }

protected:
    uint32_t m_State = 0;
    uint32_t m_Capability = 0;
    int64_t m_Size = 0;
    int64_t m_Position = 0;
};
