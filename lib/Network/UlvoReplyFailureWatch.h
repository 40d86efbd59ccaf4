#pragma once
#include <QObject>

// Tells who cares that a reply handler threw, with the object it ran on: the handler never
// finished, so whatever it would have undone at its end (a window's loading mask above all)
// is still there. Windows listen and lift their mask when the receiver is theirs.
//
// Reports come from the receiver's own thread; only those made on the GUI thread are passed
// on, so every listener runs at once, while the receiver still exists.
class UlvoReplyFailureWatch : public QObject
{
    Q_OBJECT
public:
    static UlvoReplyFailureWatch* Instance();
    // A handler called on receiver threw (receiver may be null: nothing is reported).
    static void Report(QObject* receiver);

signals:
    void SigReplyHandlerFailed(QObject* pReceiver);

private:
    UlvoReplyFailureWatch() = default;
};
