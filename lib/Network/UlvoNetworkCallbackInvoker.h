#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/UlvoRequestToken.h"

#include <QByteArray>
#include <QObject>

#include <vector>

class QNetworkReply;
class UlvoCallbackParam;

// Carries one request's reply from the network handler's thread to its callback's
// thread. Created per request on the handler's thread; it deletes itself once the
// callback has run (or is deleted by the handler at once when the request is aborted).
//
// Threads: the object lives on the handler's thread. A reply read apart (UlvoReplyReadingPool)
// is read on a reading thread while the handler's thread goes on with other requests: from
// TakeOutcome to the hand-back (HandBackRead) the members are that reading thread's alone,
// handed over and back under the pool's lock, so none of them has a lock of its own.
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
    // The reply's counter saw a text past the cut where the callback declares none long: the
    // parsed reply is cut (CutLongReplyTexts) before anyone reads it, and a body read from its
    // text is cut in its text first (CutLongBodyTexts), at spans, the counter's places of them.
    void SetTextsToCut(bool cut, std::vector<ReplyTextSpan> spans = {})
    {
        m_textsToCut = cut;
        m_textSpans = std::move(spans);
    }
    // True when the callback takes over the reply and the handler must not delete it.
    virtual bool KeepsReply() const = 0;
    // The request's abort token travels with the parameter to the callback's thread.
    void SetToken(UlvoRequestTokenPtr token);

    // True when the reply may be parsed and read apart from the handler's thread.
    virtual bool ReadsApart() const { return false; }
    // The callback, for the order of its replies read apart. Any thread.
    const UlvoNetworkCallback* GetCallback() const { return Callback.data(); }
    // The decoded body the handler read, in bytes: about what its parse will cost.
    qint64 ReadBodyBytes() const { return ReadBody.size(); }
    // On the handler's thread, before the reply goes: keeps of it what the reading needs.
    virtual void TakeOutcome(QNetworkReply* reply);
    // Parses and reads what TakeOutcome kept; on a reading thread.
    virtual void ReadTaken();
    // Back on the handler's thread once read: posts the result to the callback, or, for a
    // request aborted meanwhile, lets go of what the reading built (on a pool thread, a
    // large tree taking a while to free); then SigReplyRead.
    void HandBackRead(bool deliver);

    // At the network manager's end, on the application's thread once every network thread has
    // ended: the invokers whose reply was posted to a callback of this thread and not yet dealt
    // with are deleted, and their posted calls with them. The application's event loop has
    // ended by then, so those calls would never run, and nothing else could delete them.
    static void DropUndelivered();

signals:
    void SigParamReady(UlvoCallbackParam* pParam);
    // A reply read apart was handed back (HandBackRead).
    void SigReplyRead();

public slots:
    void SlotDeleteLater(QObject* pSender);

protected:
    // What HandBackRead lets go of for an aborted request.
    virtual void DropRead() {}
    // Posts the parameter to the callback, noting this invoker as one with a delivery on
    // its way until it is deleted.
    void PostParam();

    UlvoNetworkCallbackPtr Callback;
    UlvoCallbackParam* Param = nullptr;
    QByteArray ReadBody;
    bool HasReadBody = false;
    qint64 RefusedBodyLimit = 0;
    Json::ArrayIndex m_refusedListRows = 0;
    bool m_textsToCut = false;
    std::vector<ReplyTextSpan> m_textSpans;
};
