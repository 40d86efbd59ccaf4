#pragma once
// A stand-in for the main window as the apps' shell: it records what was asked of it and
// does nothing else. Registered for its lifetime.
#include "gui/Window/UlvoDesktopShell.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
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
    UlvoAppWindow* OpenAppWin(int appType, const Json::Value& params, UlvoBaseWindow* opener) override
    {
        m_opened.append(appType);
        m_openParams.append(params);
        m_openers.append(opener);
        return nullptr;
    }
    QList<UlvoAppWindow*> FindAppWins(int appType, const Json::Value&) const override { return m_found.value(appType); }
    bool CanOpenAppWin(int appType) const override { return m_openable.contains(appType); }
    void SetAppBadgeAlert(int appType, bool alert) override { m_badges.append({appType, alert}); }

    // Each restart asked, with or without the mask.
    QList<bool> m_restarts;
    int m_logouts = 0;
    int m_resets = 0;
    QWidget* m_pTop = nullptr;
    QList<QPair<QString, bool>> m_masks;
    QList<int> m_opened;
    // With each opening: its parameters and the window it opened from.
    QList<Json::Value> m_openParams;
    QList<UlvoBaseWindow*> m_openers;
    // What FindAppWins answers per app type, and the types CanOpenAppWin says yes to.
    QHash<int, QList<UlvoAppWindow*>> m_found;
    QSet<int> m_openable;
    QList<QPair<int, bool>> m_badges;
};
