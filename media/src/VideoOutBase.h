#pragma once
#include "media/common_lib/src/BaseThread.h"
#include "media/src/ModuleBase.h"
#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <cstdint>
#include <cstdlib>
#include <memory>

class BlockAverager;
class Clock;
class GlobalInfoBase;
class ImgBase;
class PicCtrlIF;
class VideoOutBase;

// One record of the video output's fixed pool of three. Moves between the decoder
// thread (fills it) and the output thread (shows it); flag 0x1 and list membership are
// guarded by the owning output's mutex.
class OutPicture
{
public:
    enum Flags : uint32_t { IN_LIST = 0x1, OWNS_BUFFER = 0x2 };
    OutPicture() = default;
    ~OutPicture();
    OutPicture(const OutPicture&) = delete;
    OutPicture& operator=(const OutPicture&) = delete;

    // Takes ownership of the renderer image that goes with the next lock (null drops it).
    void SetAttachment(ImgBase* image);
    ImgBase* TakeAttachment();
    VideoOutBase* GetParent() const { return m_pParent; }
    uint8_t* GetPixelBuffer() const { return m_pPixelBuffer; }
    int GetStride() const { return m_Stride; }

    int64_t m_Pts = 0;
    int64_t m_Time = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_Stride = 0;
    int m_Session = 0;
    PicCtrlIF* m_pPicCtrl = nullptr;
    int m_FrameNo = 0;
    ImgBase* m_pAttachment = nullptr;
    VideoOutBase* m_pParent = nullptr;
    uint32_t m_Flags = 0;
    // The output's flush count when the output thread took the picture for display.
    uint32_t m_FlushesWhenTaken = 0;
    uint8_t* m_pPixelBuffer = nullptr;
    GlobalInfoBase* m_pRegistry = nullptr;
    // While locked: the averager the conversion feeds the picture's rows to, when the
    // picture's analysis asked for its working picture.
    std::shared_ptr<BlockAverager> m_pAverager;
};

class VideoOutThread : public BaseThread
{
public:
    VideoOutThread(VideoOutBase* owner, GlobalInfoBase* registry) : m_pObj(owner), m_pRegistry(registry) {}

protected:
    void Execute() override;

private:
    VideoOutBase* m_pObj;
    GlobalInfoBase* m_pRegistry;
};

// The last module of a video branch: a pool of three pictures, a display queue, and a
// thread that shows each picture when the clock says it is due. m_Mutex guards both
// lists, the pictures' flag 0x1 and the state bits; the agent's thread, the decoder
// thread and the output thread all meet here.
class VideoOutBase : public ThreadModuleBase
{
public:
    enum State : uint32_t {
        ST_WAKE = 0x01,
        ST_CLOSING = 0x02,
        ST_INTERRUPTED = 0x04,
        ST_PAUSED = 0x08,
        ST_PAUSED_NETWORK = 0x10,
        ST_STEP = 0x20
    };
    static constexpr int POOL_SIZE = 3;

    VideoOutBase(const QString& name, GlobalInfoBase* registry);
    ~VideoOutBase() override;

    int StopDownstream() override;
    int InterruptThread() override;
    virtual int Open() = 0;
    virtual int Close() = 0;
    virtual void DisplayPicture(OutPicture* picture, bool show) = 0;

    OutPicture* GetEmptyPicture();
    bool LockPicture(OutPicture* picture, int* width, int* height, double ratioX, double ratioY);
    void UnlockPicture(OutPicture* picture);
    // Gives back the picture-control picture a successful lock lent, unshown, when the
    // frame cannot be written into it after all.
    void DropLockedPicture(OutPicture* picture);
    void Ready4Display(OutPicture* picture);
    void Release(OutPicture* picture);

    void SetPicCtrl(PicCtrlIF* picCtrl);
    PicCtrlIF* GetPicCtrl() const { return m_pPicCtrl; }
    int Pause();
    int Resume();
    int Step();
    bool IsQueueEmpty();
    bool IsInList(OutPicture* picture);
    void FlushBuffer();
    uint32_t GetState();
    int FreeCount();
    Clock* GetClock() const { return m_pClock; }

    // Output thread side.
    OutPicture* TakeDisplayPicture();
    // Whether a flush came after the picture was taken for display: the flush took its
    // image from the picture control, so it is neither shown nor dropped there.
    bool FlushedSinceTaken(const OutPicture* picture);
    void ClearStep();

protected:
    void PutPicture(QList<OutPicture*>* list, QWaitCondition* cond, OutPicture* picture);
    OutPicture* TakeFrom(QList<OutPicture*>* list, QWaitCondition* cond);
    void CloseLists();

    VideoOutThread m_Thread;
    QList<OutPicture*> m_DisplayQueue;
    QList<OutPicture*> m_FreeList;
    OutPicture m_Pictures[POOL_SIZE];
    QMutex m_Mutex;
    QWaitCondition m_FreeCond;
    QWaitCondition m_DisplayCond;
    uint32_t m_State = 0;
    uint32_t m_Flushes = 0;
    Clock* m_pClock = nullptr;
    PicCtrlIF* m_pPicCtrl = nullptr;
};

// Counts shown pictures of every video output of the process for the frame-rate log.
void UpdateVideoOutFps();
