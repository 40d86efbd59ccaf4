#pragma once
#include <QList>
#include <QObject>
#include <QVariant>

// A signal spy for signals that may be emitted on another thread (a network callback's).
// QSignalSpy records on the emitting thread, so a test reading its count races the append,
// and may even destroy the spy under it. This one lives on the test's thread: emissions from
// there are recorded at once, those from other threads reach it queued, through the event
// loop the test's waits run. Reads like QSignalSpy: size(), at(i).at(j).
class UlvoThreadSafeSpy : public QObject, public QList<QList<QVariant>>
{
public:
    template <typename Sender, typename Signal>
    UlvoThreadSafeSpy(const Sender* sender, Signal signal)
    {
        connect(sender, signal, this, [this](auto... args) { append(QList<QVariant>{QVariant::fromValue(args)...}); });
    }
};
