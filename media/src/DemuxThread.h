#pragma once
#include "media/common_lib/src/BaseThread.h"
#include "media/src/ModuleFactory.h"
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
// the module pointers, the address parts, the start position and the end status. An
// abort also interrupts the Open in progress, down to the access module's socket, so a
// stop never waits out a server's time-outs; an open that takes longer than the open
// limit is called off the same way and fails.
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
    // How the last run ended: 0 while it runs (or before the first), else the result of a
    // failed creation or the demuxer's exit status (DEMUX_EOF at the end of the source).
    int GetEndStatus();
    DemuxBase* GetDemux();

    // How long the creation of the modules may take in all (60 s unless changed; tests
    // shorten it). Process-wide.
    static void SetOpenLimitMs(int ms);
    static int GetOpenLimitMs();
    // How long a playing stream with video may make no picture before it ends with an error
    // (20 s unless changed: above the longest key-picture interval of a healthy camera; tests
    // shorten it). Paused time, seeks and pictures waiting to be shown do not count.
    // Process-wide.
    static void SetPictureLimitMs(int ms);
    static int GetPictureLimitMs();

    QString GetAccessName();
    QString GetDemuxName();
    QString GetPath();
    // The address split on its own, for the tests of the split rule.
    static void SplitAddress(const QByteArray& url, QByteArray* access, QByteArray* demux, QByteArray* path);

protected:
    void Execute() override;

private:
    void CloseConnections();
    void SetEndStatus(int status);
    int CreateModules(const QString& url, const QString& accessName, int mode, GlobalInfoBase* registry);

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
    int m_EndStatus = 0;
    OpenGuard m_Guard;
    QMutex m_Mutex;
};
