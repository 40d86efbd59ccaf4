#pragma once
// Connecting to the relay's signal needs the whole event type, so it comes with the header.
#include <QEvent>
#include <QObject>

class QAbstractButton;
class QWidget;
class UlvoBaseWindow;

// The application-wide event relay of the main window: every event its filter sees is
// passed on here, so pop-ups and fields can react to presses elsewhere.
class UlvoAppEventRelay : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void SigQEvent(QObject* pTarget, QEvent* pEvent);
};

// The main window as the widget library needs it. The application core registers its
// main window once at start-up (SetDesktopHost); nothing here owns it. GUI thread only.
// The interface, its registration and the shortcuts below sit under every widget
// (ulvo_gui_host); the two window operations at the end need the base window and come with
// the window library.
class UlvoDesktopHost
{
public:
    virtual ~UlvoDesktopHost();
    // The top-level widget of the client.
    virtual QWidget* GetMainWidget() const = 0;
    // The widget in which the desktop shows its windows: the parent of every base window.
    virtual QWidget* GetDesktopArea() const = 0;
    // The process runs one app alone, and which one.
    virtual bool IsStandaloneApp() const = 0;
    virtual int GetStandaloneAppType() const = 0;
    // Places the window on the desktop, registers and shows it.
    virtual void OpenDesktopWin(UlvoBaseWindow* window) = 0;
    // Brings an open window to the front (a host without a window manager raises it among
    // its siblings).
    virtual void RaiseDesktopWin(UlvoBaseWindow* window) = 0;
    // The relay of application events; may be null before the main window exists.
    virtual UlvoAppEventRelay* GetEventRelay() const = 0;
    // Wires the standalone header's message button to the task queue and its full-screen
    // button to the main window.
    virtual void ConnectStandaloneButtons(QAbstractButton* messageButton, QAbstractButton* fullScreenButton,
                                          QObject* header) = 0;
    // Whether the client shows an app full screen (its task bar hidden); false by default.
    virtual bool IsAppFullScreen() const;
    // An app window asks the client to enter (on) or leave full screen: the task bar hides
    // or shows and the main window follows. Does nothing by default.
    virtual void ShowAppFullScreen(bool on);
};

void SetDesktopHost(UlvoDesktopHost* host);
UlvoDesktopHost* GetDesktopHost();
// Shortcuts that answer null or false while no host is registered.
QWidget* GetHostMainWidget();
QWidget* GetHostDesktopArea();
UlvoAppEventRelay* GetHostEventRelay();
bool IsHostStandaloneApp();
bool IsHostAppFullScreen();
void ShowHostAppFullScreen(bool on);
// Opens the window through the desktop as a modal child of the base window that holds
// `over` (the owner masks itself while it shows); without a host the window just shows.
// Brings an open window to the front through the desktop (raised directly without a host).
void RaiseHostDesktopWin(UlvoBaseWindow* window);
void OpenDesktopWinOver(UlvoBaseWindow* window, QWidget* over);
