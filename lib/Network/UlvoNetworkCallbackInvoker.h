#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/UlvoRequestToken.h"

#include <QByteArray>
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
    // The body the handler read from the reply as it arrived (decoded); the reply's own
    // data is then gone, and ProcessReply parses this instead.
    void SetReadBody(const QByteArray& body)
    {
        ReadBody = body;
        HasReadBody = true;
    }
    // The handler ended the reply because its body passed its limit: the callback hears a
    // reply refused for its size (RefusedReplyOfBytes), not a bare network failure.
    void SetBodyRefused(qint64 limit) { RefusedBodyLimit = limit; }
    // The handler ended the reply at the first row past a list's bound: the callback hears a
    // reply refused for its rows (RefusedReplyOfRows), and nothing of the body is parsed.
    void SetListRefused(Json::ArrayIndex rows) { m_refusedListRows = rows; }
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
    QByteArray ReadBody;
    bool HasReadBody = false;
    qint64 RefusedBodyLimit = 0;
    Json::ArrayIndex m_refusedListRows = 0;
};
