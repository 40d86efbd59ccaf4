#include "platform/Shell/DesktopShell.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>

namespace DesktopShell {
namespace {

std::function<bool(const Action&)>& Handler()
{
    static std::function<bool(const Action&)> handler;
    return handler;
}

bool Run(const Action& action)
{
    if (Handler())
        return Handler()(action);
    if (action.kind == ActionKind::OpenUrl)
        return QDesktopServices::openUrl(action.target);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{action.target.toString(QUrl::FullyEncoded)} << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

bool OpenFile(const QString& path)
{
    return Run({ActionKind::OpenUrl, QUrl::fromLocalFile(path)});
}

bool OpenUrl(const QUrl& url)
{
    return Run({ActionKind::OpenUrl, url});
}

bool RevealInFolder(const QString& path)
{
    const QFileInfo file(path);
    if (Run({ActionKind::ShowItems, QUrl::fromLocalFile(file.absoluteFilePath())}))
        return true;
    return Run({ActionKind::OpenUrl, QUrl::fromLocalFile(file.absolutePath())});
}

ULVO_REGISTER_SEAM("DesktopShell::SetActionHandler");

void SetActionHandler(std::function<bool(const Action&)> handler)
{
    Handler() = std::move(handler);
}

} // namespace DesktopShell
