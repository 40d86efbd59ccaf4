#pragma once
#include "lib/Network/UlvoCallbackParam.h"
#include "lib/Network/UlvoCustomCallbackInvoker.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoReplyFailureWatch.h"
#include "lib/Network/WebApiReply.h"

#include <QPointer>
#include <functional>

// The callback of a JSON web-API reply: a weak reference to the receiver and one
// of its member functions in one of four forms,
//   0 (ok)  1 (ok, data)  2 (ok, data, request)  3 (ok, data, request, custom)
// plus (ok, data, custom) for callers that want the context but not the request.
// The receiver must live on the thread that creates the callback; the member
// function runs there, and not at all once the receiver is gone.
template <class T>
class UlvoCustomCallback : public UlvoNetworkCallback
{
public:
    using Form0 = void (T::*)(bool);
    using Form1 = void (T::*)(bool, const Json::Value&);
    using Form2 = void (T::*)(bool, const Json::Value&, const Json::Value&);
    using Form3 = void (T::*)(bool, const Json::Value&, const Json::Value&, DestructiblePtr);
    using FormCustom = void (T::*)(bool, const Json::Value&, DestructiblePtr);

    UlvoCustomCallback(T* receiver, Form0 fn) : Receiver(receiver), Mode(0), Fn0(fn) {}
    UlvoCustomCallback(T* receiver, Form1 fn) : Receiver(receiver), Mode(1), Fn1(fn) {}
    UlvoCustomCallback(T* receiver, Form2 fn) : Receiver(receiver), Mode(2), Fn2(fn) {}
    UlvoCustomCallback(T* receiver, Form3 fn) : Receiver(receiver), Mode(3), Fn3(fn) {}
    UlvoCustomCallback(T* receiver, FormCustom fn) : Receiver(receiver), Mode(FormWithCustom), FnCustom(fn) {}

    // The explicit-form constructors: a form number that does not match the
    // member function's shape leaves the callback without a function (a no-op).
    UlvoCustomCallback(T* receiver, int mode, Form0 fn) : Receiver(receiver), Mode(mode)
    {
        if (mode == 0)
            Fn0 = fn;
    }
    UlvoCustomCallback(T* receiver, int mode, Form1 fn) : Receiver(receiver), Mode(mode)
    {
        if (mode == 1)
            Fn1 = fn;
    }
    UlvoCustomCallback(T* receiver, int mode, Form2 fn) : Receiver(receiver), Mode(mode)
    {
        if (mode == 2)
            Fn2 = fn;
    }
    UlvoCustomCallback(T* receiver, int mode, Form3 fn) : Receiver(receiver), Mode(mode)
    {
        if (mode == 3)
            Fn3 = fn;
    }

    int GetMode() const { return Mode; }

    void Invoke(UlvoCallbackParam* param) override
    {
        auto* p = dynamic_cast<UlvoCustomCallbackParam*>(param);
        if (!p || Receiver.isNull() || !HasFunction())
            return;
        static const Json::Value nullValue;
        const Json::Value& data = p->Data ? *p->Data : nullValue;
        const Json::Value& request = p->Request ? *p->Request : nullValue;
        const DestructiblePtr custom = p->Custom;
        // Server data is outside input: a conversion error in the receiver turns
        // into a failed reply rather than an exception out of the event loop, and the
        // window it belongs to hears of it (it may be masked for this request).
        if (!RunReplyHandler(p->Ok, [&](bool ok) { Call(ok, data, request, custom); }))
            UlvoReplyFailureWatch::Report(Receiver.data());
    }

    QObject* GetReceiver() const override { return Receiver.data(); }
    const void* ReceiverKey() const override { return Key; }

    UlvoNetworkCallbackInvoker* CreateInvoker(UlvoNetworkCallbackPtr self, JsonValuePtr request,
                                              DestructiblePtr custom) override
    {
        return new UlvoCustomCallbackInvoker(self, request, custom);
    }

private:
    static constexpr int FormWithCustom = 4;

    void Call(bool ok, const Json::Value& data, const Json::Value& request, const DestructiblePtr& custom)
    {
        T* r = Receiver.data();
        if (!r)
            return;
        switch (Mode) {
        case 0:
            std::invoke(Fn0, r, ok);
            break;
        case 1:
            std::invoke(Fn1, r, ok, data);
            break;
        case 2:
            std::invoke(Fn2, r, ok, data, request);
            break;
        case 3:
            std::invoke(Fn3, r, ok, data, request, custom);
            break;
        case FormWithCustom:
            std::invoke(FnCustom, r, ok, data, custom);
            break;
        default:
            break;
        }
    }

    bool HasFunction() const
    {
        switch (Mode) {
        case 0:
            return Fn0 != nullptr;
        case 1:
            return Fn1 != nullptr;
        case 2:
            return Fn2 != nullptr;
        case 3:
            return Fn3 != nullptr;
        case FormWithCustom:
            return FnCustom != nullptr;
        default:
            return false;
        }
    }

    QPointer<T> Receiver;
    // Taken here, on the receiver's thread, where the receiver is whole.
    const void* const Key = static_cast<const QObject*>(Receiver.data());
    int Mode = 0;
    Form0 Fn0 = nullptr;
    Form1 Fn1 = nullptr;
    Form2 Fn2 = nullptr;
    Form3 Fn3 = nullptr;
    FormCustom FnCustom = nullptr;
};

// Builds the callback and wraps it at once, e.g.
//   SendWebApi(..., MakeCustomCallback(this, &MyWidget::LoadDone));
template <class T, class Fn>
UlvoNetworkCallbackPtr MakeCustomCallback(T* receiver, Fn fn)
{
    return WrapCallback(new UlvoCustomCallback<T>(receiver, fn));
}
