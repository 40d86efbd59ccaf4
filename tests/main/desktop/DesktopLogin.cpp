/*
 * Readies a test server for a desktop login and then drives the client's login window against it.
 * The server has to be prepared before the login function runs, as the replies that let the login
 * through are set up there. Both functions report failure by returning false, so a test checks
 * each result before it goes on.
 */
#include "DesktopLogin.h"
#include "UlvoTestServer.h"
#include "main/desktop/Login/LoginController.h"
#include "main/desktop/Login/Window/LoginWindow.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

bool PrepareDesktopLogin(UlvoTestServer& server, const QJsonObject& storeReplies)
{
    QJsonObject info{{"userPriv", 1},
                     {"version", QJsonObject{{"major", 9}, {"minor", 1}, {"small", 0}, {"build", 5448}}},
                     {"HBModelName", "TW-1600"},
                     {"hostname", "shell-host"},
                     {"TarnClientMinVersion", "1.1.2-0384"}};
    // Members of a given "info" replace those of the admin's above.
    const QJsonObject given = storeReplies.value(QStringLiteral("info")).toObject();
    // The merge goes one level deep: a given "version" of {"major": 10} replaces the whole version
    // object, and minor, small and build are then absent.
    for (auto it = given.begin(); it != given.end(); ++it)
        info.insert(it.key(), it.value());
    // The merged object goes back in under "info", otherwise a caller's partial "info" would
    // displace the defaults above.
    QJsonObject replies = storeReplies;
    replies.insert(QStringLiteral("info"), info);
    // The steps are chained with &&, so the first one that fails ends the preparation and the
    // later fixtures are not added.
    return server.Reset() &&
           !server.Control(QStringLiteral("global-stores"), QJsonObject{{"seed", 5}, {"override", replies}}).isNull() &&
           server.AddFixture({{"path", "/webapi/auth.cgi"},
                              {"api", "ULVO.API.Auth"},
                              {"method", "Login"},
                              {"version", 6},
                              {"handler", "auth_login"},
                              {"accounts", QJsonObject{{"admin", "pw"}}}}) &&
           server.AddFixture({{"api", "ULVO.Tarnwatch.CMS"},
                              {"method", "GetInfo"},
                              {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"isCMS", false}}}}}}) &&
           server.AddFixture({{"api", "ULVO.Tarnwatch.Info"}, {"method", "SetLoginInfo"}}) &&
           // The poll finds the server as the login left it (a changed CMS mode restarts).
           server.AddFixture({{"api", "ULVO.Tarnwatch.TaskQueue"},
                              {"method", "List"},
                              {"reply", QJsonObject{{"success", true},
                                                    {"data", QJsonObject{{"taskqueue", QJsonArray()},
                                                                         {"msgqueue", QJsonArray()},
                                                                         {"nonRecMode", false},
                                                                         {"camNonRecCnt", 0}}}}}});
}

bool LogInThroughLoginWindow(MainDialog* dialog, const UlvoTestServer& server, const QString& user,
                             const QString& password)
{
    dialog->SlotCheckLoginStatus();
    LoginWindow* login = dialog->GetLoginWindow();
    login->SetHost(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
    login->SetUser(user);
    login->SetPassword(password);
    // The click has to wait until the login window's controller runs.
    if (!QTest::qWaitFor([login] { return login->GetController()->IsRunning(); }, kDesktopFrozenMs))
        return false;
    login->GetInputPanel()->GetLoginButton()->GetButton()->click();
    // Visible alone is not enough: the window manager must also have finished the desktop before a
    // test opens anything on it.
    return QTest::qWaitFor([dialog] { return dialog->isVisible() && dialog->GetWinMgr()->IsDesktopInitialized(); },
                           kDesktopFrozenMs);
}
