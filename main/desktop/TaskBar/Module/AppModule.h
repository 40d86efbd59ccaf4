#pragma once
#include "main/desktop/TaskBar/Module/AppFactory.h"

#include <QString>
#include <QStringList>

#include <functional>

class NonRecordingState;

// What the main window hands every app module when it installs them; all outlive Remove.
// Another app, its open windows and the apps' badges are reached through the shell
// (UlvoDesktopShell), never through the window manager.
struct AppModuleContext
{
    const NonRecordingState* nonRecState = nullptr;
    // The command line of a process of this program that runs one app alone, logged in as
    // this one: (app type, offline, launch parameter).
    std::function<QStringList(int appType, bool offline, const QString& launchParam)> standaloneArguments;
};

// One app as the desktop sees it: its type, the folder of its icons, its window factory and
// the hooks it installs into the lower libraries. Each app declares its module in its own
// folder; the desktop keeps the one list of modules and never names an app's inner classes.
// Modules are stateless singletons. GUI thread.
class AppModule
{
public:
    virtual ~AppModule() = default;
    // The app type (PINNABLE_WINDOW) whose window the module builds.
    virtual int AppType() const = 0;
    // The folder of the app's icons (":/<Folder>/images/%x/AppIcon/<Folder>_<size>.png").
    virtual QString IconFolder() const = 0;
    // The app's own resource bundles, which the task bar and the main menu read before its
    // window exists. Loaded with the window manager, before the factory is made.
    virtual void LoadResources() const {}
    // A new factory of the app's window; the window manager owns it.
    virtual AppFactoryBase* MakeFactory() const = 0;
    // The hooks that stay for the whole run, installed at the program's start before any
    // main window.
    virtual void InstallForRun() const {}
    // The hooks installed with the main window, and taken out again when it goes.
    virtual void Install(const AppModuleContext& context) const { Q_UNUSED(context); }
    virtual void Remove() const {}
};

// The module of an app that is its window class Window (with its type's limit of open
// windows), its icon folder and, when it has one, its own resource bundle. An app that also
// installs hooks derives from it and adds Install and Remove.
template <class Window>
class WindowAppModule : public AppModule
{
public:
    WindowAppModule(int appType, const char* iconFolder, void (*loadResources)() = nullptr)
        : m_appType(appType), m_iconFolder(iconFolder), m_loadResources(loadResources)
    {
    }
    int AppType() const override { return m_appType; }
    QString IconFolder() const override { return QLatin1String(m_iconFolder); }
    void LoadResources() const override
    {
        if (m_loadResources)
            m_loadResources();
    }
    AppFactoryBase* MakeFactory() const override { return new AppFactory<Window>(AppInstanceLimit(m_appType)); }

private:
    int m_appType;
    const char* m_iconFolder;
    void (*m_loadResources)();
};
