#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/UlvoRequestToken.h"

#include <QObject>

class QNetworkReply;
class UlvoCallbackParam;

// Carries one request's reply from the network handler's thread to its callback's
// thread. Created per request on the handler's thread; it deletes itself once the
// callback has run (or is deleted by the handler at once when the request is aborted).
class UlvoNetworkCallbackInvoker : public QObject
{
    Q_OBJECT
public:
    UlvoNetworkCallbackInvoker(UlvoNetworkCallbackPtr callback, UlvoCallbackParam* param);
    ~UlvoNetworkCallbackInvoker() override;

    virtual void ProcessReply(QNetworkReply* reply) = 0;
    // True when the callback takes over the reply and the handler must not delete it.
    virtual bool KeepsReply() const = 0;
    // The request's abort token travels with the parameter to the callback's thread.
    void SetToken(UlvoRequestTokenPtr token);

signals:
    void SigParamReady(UlvoCallbackParam* pParam);

public slots:
    void SlotDeleteLater(QObject* pSender);

protected:
    UlvoNetworkCallbackPtr Callback;
    UlvoCallbackParam* Param = nullptr;
};
