#pragma once
// The opening and closing lines the app-window tests share: the test server started with
// the login pointed at it, and the windows a test function left open closed before the next
// one starts (with the desktop host, so no window outlives the host it was opened on).
//
//   void TestX::initTestCase() { QVERIFY2(AppWindowTest::StartLoggedIn(Server, "x-session"), Server.ErrorText()); }
//   void TestX::cleanup() { delete Window; AppWindowTest::CloseAppWindows(Host); }
#include "UlvoTestServer.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <memory>

namespace AppWindowTest {

// Starts the server and logs the session in to it as "tester"; false when the server did not come up.
inline bool StartLoggedIn(UlvoTestServer& server, const QString& sessionId)
{
    if (!server.Start())
        return false;
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(sessionId);
    return true;
}

// Every app window still open goes, then the host; their deletions run before this returns.
inline void CloseAppWindows(std::unique_ptr<TestDesktopHost>& host)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<UlvoBaseWindow*>(w))
            w->deleteLater();
    host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace AppWindowTest
