#pragma once
#include <QString>
#include <QUrl>
#include <functional>

// Hands files and folders to the user's desktop: opening a file with its default
// application, and showing a file selected in the file manager. The file manager is
// asked over D-Bus (org.freedesktop.FileManager1 ShowItems); without one that
// answers, the file's folder is opened instead. A path is always passed as one
// URL, never through a shell. GUI thread only.
namespace DesktopShell {

enum class ActionKind { OpenUrl, ShowItems };

struct Action
{
    ActionKind kind;
    QUrl target;
};

// Opens the local file with the system's default application.
bool OpenFile(const QString& path);
// Opens a web or file address with the system's handler.
bool OpenUrl(const QUrl& url);
// Shows the file selected in the file manager, else opens its folder.
bool RevealInFolder(const QString& path);

// Sends every action to `handler` in place of the desktop (tests record them there);
// the handler's result stands for the action's success. An empty handler restores
// the desktop.
void SetActionHandler(std::function<bool(const Action&)> handler);

} // namespace DesktopShell
