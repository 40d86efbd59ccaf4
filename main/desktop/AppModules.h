#pragma once
#include <QList>

class AppModule;
class DesktopWinMgr;
struct AppModuleContext;

// The one list of the apps the client has, each declared by its own module; the only place
// of the desktop that names the apps. GUI thread.
const QList<const AppModule*>& AppModules();
// The module of an app type, or null.
const AppModule* FindAppModule(int appType);

// Loads every app's own resources and gives the window manager each app's window factory.
void RegisterAppFactories(DesktopWinMgr* winMgr);
// The hooks the apps keep for the whole run, installed once at the program's start.
void InstallAppModulesForRun();
// The hooks the apps install with the main window, and take out (in reverse order) when it goes.
void InstallAppModules(const AppModuleContext& context);
void RemoveAppModules();
