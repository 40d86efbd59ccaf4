/*
 * Registers itself as the desktop host for as long as it lives and gives widgets a real main
 * widget to open on. The widgets and the relay are built before it registers. Calls made through
 * the interface end up in public members, which a test reads afterwards, or sets beforehand to
 * pose as a standalone app.
 */
#pragma once
// A stand-in for the main window in widget tests: a main widget with a desktop area,
// an event relay, and an OpenDesktopWin that only records and shows the window.
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QWidget>

class TestDesktopHost : public UlvoDesktopHost
{
public:
    explicit TestDesktopHost(const QSize& size = QSize(1280, 800))
    {
        m_pMain = new QWidget;
        m_pMain->resize(size);
        m_pArea = new QWidget(m_pMain);
        m_pArea->setGeometry(QRect(QPoint(0, 0), size));
        m_pRelay = new UlvoAppEventRelay(m_pMain);
        SetDesktopHost(this);
        m_pMain->show();
    }
    ~TestDesktopHost() override
    {
        // Unregistering comes first, so code that runs while the widgets are deleted finds no host
        // with dead pointers. The area goes with m_pMain as its child.
        SetDesktopHost(nullptr);
        delete m_pMain;
    }

    QWidget* GetMainWidget() const override { return m_pMain; }
    QWidget* GetDesktopArea() const override { return m_pArea; }
    bool IsStandaloneApp() const override { return m_blStandalone; }
    int GetStandaloneAppType() const override { return m_nStandaloneType; }
    void OpenDesktopWin(UlvoBaseWindow* window) override
    {
        m_opened.append(window);
        window->show();
        window->raise();
    }
    void RaiseDesktopWin(UlvoBaseWindow* window) override
    {
        m_raised.append(window);
        window->raise();
    }
    UlvoAppEventRelay* GetEventRelay() const override { return m_pRelay; }
    void ConnectStandaloneButtons(QAbstractButton* message, QAbstractButton* fullScreen, QObject*) override
    {
        m_pMessageButton = message;
        m_pFullScreenButton = fullScreen;
    }
    bool IsAppFullScreen() const override { return m_blFullScreen; }
    void ShowAppFullScreen(bool on) override
    {
        // Each request is kept, even one that repeats the current state; m_blFullScreen holds only
        // the last.
        m_fullScreenAsked.append(on);
        m_blFullScreen = on;
    }

    QWidget* m_pMain;
    QWidget* m_pArea;
    UlvoAppEventRelay* m_pRelay;
    bool m_blStandalone = false;
    int m_nStandaloneType = 0;
    // An entry turns null when its window is deleted but stays in the list, so the count of
    // openings remains right.
    QList<QPointer<UlvoBaseWindow>> m_opened;
    QList<QPointer<UlvoBaseWindow>> m_raised;
    QAbstractButton* m_pMessageButton = nullptr;
    QAbstractButton* m_pFullScreenButton = nullptr;
    bool m_blFullScreen = false;
    QList<bool> m_fullScreenAsked;
};
