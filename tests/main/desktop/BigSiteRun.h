#pragma once
// The client on the big site (the demo grown to 100,000 cameras and every list to the size the
// product supports, tests/server/demo/big_site.py): a login through the login window, every app
// of the module list opened and closed in turn while every push kind storms, and the program
// ended by SIGTERM at a moment of a session. Shared by the test (TestBigSite.cpp), which asserts
// what does not depend on the machine, and the benchmark (bench/main/desktop/BenchBigSite.cpp),
// which prints the GUI thread's gaps and the SIGTERM times.
#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class MainDialog;
class QWidget;

// What the runs need of the local test server.
class BigSiteServer
{
public:
    virtual ~BigSiteServer() = default;
    virtual int Port() const = 0;
    // Posts to the control call /__test__/<name>; the answer, or null on an error.
    virtual QJsonValue Control(const QString& name, const QJsonValue& body) = 0;
    // How many requests of this api and method (empty: any) the server has logged since its reset.
    virtual int CountRequests(const QString& api = QString(), const QString& method = QString()) = 0;
};

// Turns the event loop until done() holds or `ms` passed and records the longest single turn:
// the longest the GUI thread was held by what it ran. While it turns, a watchdog thread ends
// the process, naming what runs (the label) and printing the GUI thread's stack (gdb), when the
// thread has not come back for `freezeMs`: a client frozen for good says where.
class BigSiteMeter
{
public:
    static void InstallWatchdog(int freezeMs);
    static void SetWatchdogLabel(const QByteArray& label);
    bool Wait(const std::function<bool()>& done, int ms);
    void Turn(int ms);
    // Runs work on the GUI thread as one turn: what it holds the thread counts as a turn does
    // (an app's construction, a click's handling), watched as the turns are.
    void Run(const std::function<void()>& work);
    qint64 longestMs = 0;
};

// Counts the layout passes Qt runs (a widget's layout laid out again) while it lives.
class BigSiteLayoutPasses : public QObject
{
public:
    BigSiteLayoutPasses();
    ~BigSiteLayoutPasses() override;
    int passes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The apps of the module list that open a window of the desktop's (Help opens in a process of
// its own).
QList<int> BigSiteApps();

// Starts a storm of `pushes` pushes of every kind in turn, `perSecond` a second.
bool BigSiteStorm(BigSiteServer& server, int pushes, int perSecond);

// A main window as the program builds it, logged in through its login window as "admin" with
// the demo password; null when the desktop was not up within `ms`.
MainDialog* BigSiteLogIn(BigSiteServer& server, const char* password, BigSiteMeter& meter, int ms);

struct BigSiteAppFigures
{
    // The texts on screen, while the app was open, that say a list from the server was too long.
    QStringList tooLongShown;
    bool opened = false;
    bool loaded = false;
    bool closed = false;
    int requests = 0;
    int widgets = 0;
    int layoutPasses = 0;
    qint64 openMs = 0;
    qint64 openGapMs = 0;
    qint64 closeGapMs = 0;
    // The phases of the run, each with the longest turn of the GUI thread in it: the app's
    // construction (the click's handling), until its first load is shown, its use (what that load
    // asked for next, and whileOpen), its close. The moments between them are on the monotonic
    // clock (QElapsedTimer::msecsSinceReference), for a probe outside the process to match.
    qint64 buildGapMs = 0;
    qint64 loadGapMs = 0;
    qint64 useGapMs = 0;
    qint64 clickedAt = 0;
    qint64 builtAt = 0;
    qint64 loadedAt = 0;
    qint64 usedAt = 0;
    qint64 closedAt = 0;
};

// Opens the app in the logged-in window while a storm runs, waits (at most `ms`) for its first
// load and for what that load asked for next, runs `whileOpen` on its window (when given), and
// closes it with its header's close button.
BigSiteAppFigures BigSiteOpenAndClose(BigSiteServer& server, MainDialog* dialog, int type, int ms,
                                      const std::function<void(QWidget*)>& whileOpen = {});

// The texts of the widgets on screen (labels, buttons, text fields) that hold `text`.
QStringList BigSiteShownTexts(const QString& text);

// Points the demo administrator's desktop document at one remembered window of each given app
// type (none: none), with no default app.
bool BigSiteRestoreWindows(BigSiteServer& server, const QList<int>& types);

struct BigSiteSigterm
{
    bool reached = false;
    bool ended = false;
    qint64 endedMs = 0;
    int exitCode = -1;
    QByteArray errors;
};

// The program (the client executable) logged in on the site with --auto-login (its password
// sealed by the source tree's scripts/protect-password.py); once a request of api/method went out
// (and `afterMs` later, a storm under way), SIGTERM, and the time until it ended (at most `endMs`;
// then it is killed). It draws on the given Qt platform (the X server of DISPLAY with "xcb").
BigSiteSigterm BigSiteSigtermRun(BigSiteServer& server, const QString& client, const QString& sourceDir,
                                 const char* password, const QString& api, const QString& method, int afterMs,
                                 int loadMs, int endMs, const QString& platform = QStringLiteral("offscreen"));
