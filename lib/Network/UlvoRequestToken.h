#pragma once
#include <QSharedPointer>
#include <atomic>

// The fate of one request's reply, shared by the handler that runs the request,
// the manager that can abort it and the parameter that carries its reply to the
// callback. Exactly one of "delivered" and "aborted" wins: an abort that comes
// after the reply was handed to the callback's thread still stops the call, and
// an abort that comes after the call has started reports that it was too late.
// Threads: any; the state is one atomic word.
class UlvoRequestToken
{
public:
    // True when the callback may run now; from then on an abort fails.
    bool TakeForDelivery()
    {
        int expected = kPending;
        return State.compare_exchange_strong(expected, kDelivered);
    }
    // True when this call stopped a callback that had not started: it never will.
    bool Abort()
    {
        int expected = kPending;
        return State.compare_exchange_strong(expected, kAborted);
    }
    bool IsAborted() const { return State.load() == kAborted; }

private:
    enum { kPending, kDelivered, kAborted };
    std::atomic<int> State{kPending};
};

using UlvoRequestTokenPtr = QSharedPointer<UlvoRequestToken>;
