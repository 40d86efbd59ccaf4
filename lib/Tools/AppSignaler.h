#pragma once
#include <QObject>

// The process-wide hub of changes that several apps follow. Created on first use under
// its creation lock, from any thread; never deleted. Its signals may be emitted from any
// thread; receivers connected with a context object get them on their own thread.
class AppSignaler : public QObject
{
    Q_OBJECT
public:
    static AppSignaler* Instance();

signals:
    // The operator chose a new video background colour: 0 grey, 1 black.
    void SigPlayerBgColorChange(int Color);

private:
    AppSignaler() = default;
};
