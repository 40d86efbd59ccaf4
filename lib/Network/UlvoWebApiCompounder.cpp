#include "lib/Network/UlvoWebApiCompounder.h"

#include "lib/Network/UlvoNetworkMgr.h"
#include "lib/Network/WebApiSend.h"

#include <QMetaMethod>

namespace {
// The receiver's method named by a signature in the SLOT()/SIGNAL() string form
// ("1name(args)" or "2name(args)"); a bare signature is taken as a slot.
QMetaMethod FindReceiverMethod(QObject* receiver, const char* signature)
{
    if (!receiver || !signature || !*signature)
        return QMetaMethod();
    if (*signature == '1' || *signature == '2')
        ++signature;
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const int index = receiver->metaObject()->indexOfMethod(normalized.constData());
    return index < 0 ? QMetaMethod() : receiver->metaObject()->method(index);
}
}

// The receiver owns the group: one whose requests are still out when the receiver goes (a
// window closed mid-load, the client's end) goes with it instead of staying behind.
UlvoWebApiCompounder::UlvoWebApiCompounder(QObject* receiver, const char* slot) : QObject(receiver)
{
    // Callers name the slot in the SLOT() string form; one that cannot be
    // connected makes the group go away quietly.
    const QMetaMethod target = FindReceiverMethod(receiver, slot);
    if (!target.isValid() ||
        !connect(this, QMetaMethod::fromSignal(&UlvoWebApiCompounder::SigFinished), receiver, target)) {
        deleteLater();
        return;
    }
    UlvoNetworkMgr* mgr = UlvoNetworkMgr::Instance();
    connect(mgr, &UlvoNetworkMgr::SigReqRemoved, this, &UlvoWebApiCompounder::SlotReqRemoved);
    // A request aborted while still queued never reaches a handler; without this
    // the group would wait for it for ever.
    connect(mgr, &UlvoNetworkMgr::SigReqDropped, this, &UlvoWebApiCompounder::SlotReqRemoved);
}

UlvoWebApiCompounder::~UlvoWebApiCompounder() = default;

void UlvoWebApiCompounder::AddReq(int reqId)
{
    if (reqId > 0)
        ReqIds.append(reqId);
}

void UlvoWebApiCompounder::DisconnectManager()
{
    disconnect(UlvoNetworkMgr::Instance(), nullptr, this, nullptr);
}

void UlvoWebApiCompounder::AbortAll()
{
    DisconnectManager();
    disconnect(this, nullptr, nullptr, nullptr);
    const QList<int> ids = ReqIds;
    ReqIds.clear();
    for (int reqId : ids)
        AbortReq(reqId);
    deleteLater();
}

void UlvoWebApiCompounder::SlotReqRemoved(int ReqId)
{
    ReqIds.removeAll(ReqId);
    if (!ReqIds.isEmpty())
        return;
    DisconnectManager();
    emit SigFinished();
    deleteLater();
}

UlvoWebApiCompounder* CreateWebApiCompounder(QObject* receiver, const char* slot)
{
    return new UlvoWebApiCompounder(receiver, slot);
}
