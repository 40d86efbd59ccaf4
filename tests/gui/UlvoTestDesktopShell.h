#pragma once
// A stand-in for the main window as the apps' shell: it records what was asked of it and
// does nothing else. Registered for its lifetime.
#include "gui/Window/UlvoDesktopShell.h"

#include <QList>
#include <QPair>
#include <QString>

class TestDesktopShell : public UlvoDesktopShell
{
public:
    TestDesktopShell() { SetDesktopShell(this); }
    ~TestDesktopShell() override { SetDesktopShell(nullptr); }

    void RestartClient(bool withMask) override { m_restarts.append(withMask); }
    void LogoutClient() override { ++m_logouts; }
    void ResetClientDesktop() override { ++m_resets; }
    QWidget* GetTopDesktopWin() const override { return m_pTop; }
    void ShowLoadingMask(const QString& key, bool show) override { m_masks.append({key, show}); }
    UlvoAppWindow* OpenAppWin(int appType, const Json::Value&, UlvoBaseWindow*) override
    {
        m_opened.append(appType);
        return nullptr;
    }

    // Each restart asked, with or without the mask.
    QList<bool> m_restarts;
    int m_logouts = 0;
    int m_resets = 0;
    QWidget* m_pTop = nullptr;
    QList<QPair<QString, bool>> m_masks;
    QList<int> m_opened;
};
