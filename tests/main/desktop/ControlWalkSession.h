#pragma once
// The demo site and the logged-in client the control walk runs in, and what it checks after
// a walk: what would end the walk itself is never pressed, and every PTZ move that started
// stopped.
#include "ControlWalk.h"
#include "UlvoTestServer.h"

#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QStringList>

class MainDialog;
class UlvoBaseWindow;

// The apps the walk opens, as the client's module list has them: all but the help, which
// opens in a process of its own.
QList<int> WalkedApps();
// The app's name in the walk's rows: the folder of its module.
QString WalkedAppName(int type);

// The seeds of a walk: ULVO_WALK_SEED=<seed> alone, else the CI seed and, with
// ULVO_WALK_SEEDS=<n>, the numbers after it up to n seeds.
QList<quint32> WalkSeeds();
// ULVO_WALK_ROUNDS, else 1.
int WalkRounds();

// Why a control is never pressed (it would end the walk, not a fault of it), or empty.
QString WalkExcludedBecause(const WalkControl& control);
// The questions the walk only refuses: their Yes restarts the client, the walk's own process.
bool WalkRefusedQuestion(const QString& text);

// The PTZ moves of the request log that started and never stopped: "method on server s,
// camera c (last: ...)" for each Start without a later Stop of the same camera and method.
QStringList UnstoppedMoves(const QJsonArray& calls);

// One test class's demo site and session. GUI thread.
class WalkSession
{
public:
    // Starts the demo and sets up what no press may reach past the machine.
    bool Start();
    void Stop();
    // Before each row: the server as it started, a desktop that opens no window by itself.
    bool Reset();
    // A new main window logged in through its login window, at a common screen's size.
    bool LogIn();
    // The session's windows gone, logged out.
    void End();
    bool Alive() const;
    // Opens the app's window as the task bar does and waits for its first load.
    UlvoBaseWindow* OpenApp(int type);
    // A walk set up for this session: what it never presses, the windows that are none of it.
    void Prepare(ControlWalk& walk);
    // Waits for the Stops of the moves that started and returns those that never came.
    QStringList WaitForStops();

    UlvoTestServer& Server() { return m_server; }
    MainDialog* Dialog() const { return m_dialog; }
    const QString& ErrorText() const { return m_error; }

private:
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;
    QStringList m_shellActions;
    QString m_error;
};
