#pragma once
#include "media/common_lib/src/BaseThread.h"
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <cstdint>

class AccessBase;
class DemuxBase;
class GlobalInfoBase;
class StreamBase;

// The pipeline's single source thread: builds the source modules through the factory,
// reports the result, then demuxes until the end, an error or a stop, and tears the
// source side down. The agent's thread starts, aborts and destroys it; m_Mutex guards
// the module pointers, the address parts and the start position. An abort also
// interrupts a reader's Open in progress, so a stop never waits out its time-outs.
class DemuxThread : public BaseThread
{
public:
    DemuxThread();
    ~DemuxThread() override;

    int PlayMediaURL(const QString& url, int mode, GlobalInfoBase* registry);
    void SetStartPosition(int64_t lengthMs, float fraction);
    void Abort();
    void ClearAbort();
    bool IsAborted();
    int DestroyModules();
    bool IsFailed();
    DemuxBase* GetDemux();

    QString GetAccessName();
    QString GetDemuxName();
    QString GetPath();
    // The address split on its own, for the tests of the split rule.
    static void SplitAddress(const QByteArray& url, QByteArray* access, QByteArray* demux, QByteArray* path);

protected:
    void Execute() override;

private:
    void CloseConnections();

    DemuxBase* m_pDemux = nullptr;
    AccessBase* m_pAccess = nullptr;
    StreamBase* m_pStream = nullptr;
    QByteArray m_AccessName;
    QByteArray m_DemuxName;
    QByteArray m_Path;
    QString m_Url;
    int m_SourceMode = 0;
    GlobalInfoBase* m_pRegistry = nullptr;
    int64_t m_StartLength = 0;
    float m_StartFraction = 0;
    bool m_Failed = false;
    bool m_Abort = false;
    DemuxBase* m_pOpening = nullptr; // the reader whose Open runs now; under m_AbortMutex
    QMutex m_AbortMutex;
    QMutex m_Mutex;
};
