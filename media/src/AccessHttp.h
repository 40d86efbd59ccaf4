#pragma once
#include "media/src/AccessBase.h"
#include "media/src/UrlInfo.h"
#include <QMutex>

class TqHttpClient;

// Reads a file a server delivers over HTTP or HTTPS, asking for byte ranges so the
// reader can seek. Used on the demux thread; Abort may come from another thread.
class AccessHttp : public AccessBase
{
public:
    explicit AccessHttp(GlobalInfoBase* registry);
    ~AccessHttp() override;
    int Open(const QString& url) override;
    int Close() override;
    int64_t Read(uint8_t* buffer, int64_t length) override;
    int Seek(int64_t position) override;
    void Abort() override;
    void SetLargeBufferSize(bool large) override;
    void MoveToThread(QThread* thread) override;
    void CloseConnection() override;

private:
    int Connect();
    void DeleteClient();

    TqHttpClient* m_pClient = nullptr;
    QMutex m_ClientLock; // Abort reaches the client from other threads
    UrlInfo m_Address;
};
