#pragma once
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QObject>

#include <mutex>
#include <vector>

class UlvoCallbackParam;
class UlvoNetworkCallbackInvoker;

// Base of every web-API callback. A callback lives on its receiver's thread; the
// invoker of each request posts the finished request's parameters to it there.
// One callback may serve several requests at once: each gets its own invoker.
class UlvoNetworkCallback : public QObject
{
    Q_OBJECT
public:
    UlvoNetworkCallback();
    ~UlvoNetworkCallback() override;

    virtual void Invoke(UlvoCallbackParam* param) = 0;
    // Called instead of Invoke for a reply whose request was aborted after the reply
    // was handed over: releases what the parameter holds without calling the receiver.
    virtual void Discard(UlvoCallbackParam* param);
    // The object the receiver's code runs on, while it exists; null for none. On the
    // receiver's thread only: elsewhere the object may be half destroyed under the call.
    virtual QObject* GetReceiver() const;
    // The receiver's address as it was when the callback was made, for telling which replies
    // belong to one receiver on any thread; never dereferenced, null for none.
    virtual const void* ReceiverKey() const;
    virtual UlvoNetworkCallbackInvoker* CreateInvoker(UlvoNetworkCallbackPtr self, JsonValuePtr request,
                                                      DestructiblePtr custom) = 0;

    // The reader of this callback's JSON replies, run on the network thread or a reading
    // thread beside it, one reply at a time (ReplyReader.h).
    // Set it before the callback's first request: it is read there without a lock.
    void SetReplyReader(ReplyReader reader) { Reader = std::move(reader); }
    // Runs the reader, if any; one that throws fails the reply. On the thread reading the reply.
    void ReadReply(ReplyReading& reading) const;
    // The reader of this callback's reply texts (ReplyReader.h), set as the reply reader is.
    void SetReplyTextReader(ReplyTextReader reader) { m_textReader = std::move(reader); }
    bool HasReplyTextReader() const { return bool(m_textReader); }
    // Runs the text reader; false when there is none, it left the text to the parse, or it
    // threw (the parse then reads the text as if it had not run). On the thread reading the reply.
    bool ReadReplyText(ReplyTextReading& reading) const;
    // The rows this callback's replies may hold, so that a reply's body is read with a limit
    // fitting them and one past it is ended while it arrives, before anything parses it:
    // rowBound rows (the bound of an unpaged list), or with pagedByLimit the page a request
    // asks with its own "limit", when it has one. Set before the first request, as the reader.
    void SetReplyRows(Json::ArrayIndex rowBound, bool pagedByLimit = false)
    {
        RowBound = rowBound;
        PagedByLimit = pagedByLimit;
    }
    // The body limit for this callback's reply to request (ReplyBodyLimitForRows); 0 when the
    // callback bounds no rows. Any thread.
    qint64 ReplyBodyLimit(const Json::Value& request) const;
    // Lists of this callback's replies that hold at most so many rows, more or fewer than the
    // default bound every other list of every reply is held to (kDefaultReplyListBound): a reply
    // with a list past its bound is ended while it arrives, at the first row past it, and heard
    // as refused for its rows (RefusedReplyOfRows) without being parsed. Set before the first
    // request.
    void SetReplyListBounds(std::vector<ReplyListBound> bounds) { m_listBounds = std::move(bounds); }
    const std::vector<ReplyListBound>& GetReplyListBounds() const { return m_listBounds; }
    // The texts of this callback's replies meant to be longer than the cut every other text
    // value of a reply is held to (kDefaultReplyTextCut): pictures as base64, files, documents
    // the settings store keeps. Set before the first request.
    void SetReplyLongTexts(std::vector<ReplyLongText> texts) { m_longTexts = std::move(texts); }
    const std::vector<ReplyLongText>& GetReplyLongTexts() const { return m_longTexts; }

    // Hands a reference to this callback back to its own thread, which lets go of it there
    // (a callback not made by WrapCallback is deleted by whoever lets go of it last, and that
    // must be its own thread). Any thread; the reference is passed through a lock of this
    // object, so that a race checker sees the hand-over, and the thread is woken by a plain
    // event carrying nothing.
    void LetGoOnOwnThread(UlvoNetworkCallbackPtr reference);

signals:
    void SigExecuted(QObject* pSender);

public slots:
    void SlotInvokeCallback(UlvoCallbackParam* pCallbackParam);

protected:
    bool event(QEvent* event) override;

private:
    // The references handed back to this thread and not let go of yet; m_handedBackMutex.
    std::mutex m_handedBackMutex;
    std::vector<UlvoNetworkCallbackPtr> m_handedBack;
    ReplyReader Reader;
    ReplyTextReader m_textReader;
    Json::ArrayIndex RowBound = 0;
    bool PagedByLimit = false;
    std::vector<ReplyListBound> m_listBounds;
    std::vector<ReplyLongText> m_longTexts;
};

// Wraps a new callback so that, whoever lets go of it last, it is deleted on its
// own thread (never while its slot may still run on another one). Let go of on its
// own thread it is deleted at once, so that releasing it never posts an event: the
// last reference may be dropped while Qt tears down the event queue of that thread
// and holds its lock (a posted deleteLater would then deadlock the exit).
UlvoNetworkCallbackPtr WrapCallback(UlvoNetworkCallback* callback);

// True when the object's thread has ended (a worker thread stopped or deleted before the
// network let go of the callbacks made there): nothing runs there any more, and what is
// posted to it is never delivered, so its callbacks are deleted where they are let go.
bool HasThreadEnded(const QObject* object);
