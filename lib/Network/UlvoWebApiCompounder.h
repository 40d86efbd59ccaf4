#pragma once
#include <QList>
#include <QObject>

// A one-shot group of requests: the receiver's slot is called once, when every
// request added has left the request manager (ended, or dropped from its queue
// by an abort), and the group then deletes itself; it is the receiver's child, so
// it goes with the receiver at the latest. GUI thread only.
class UlvoWebApiCompounder : public QObject
{
    Q_OBJECT
public:
    // `slot` is a slot signature in the string form the SLOT() macro produces.
    UlvoWebApiCompounder(QObject* receiver, const char* slot);
    ~UlvoWebApiCompounder() override;

    // Ids of 0 or below (no request sent) are ignored.
    void AddReq(int reqId);
    // Cancels the group: its requests are aborted and the slot is never called.
    void AbortAll();

signals:
    void SigFinished();

public slots:
    void SlotReqRemoved(int ReqId);

private:
    void DisconnectManager();

    QList<int> ReqIds;
};

// Creates a group; when the slot cannot be connected the group deletes itself
// from the event loop and never signals.
UlvoWebApiCompounder* CreateWebApiCompounder(QObject* receiver, const char* slot);
