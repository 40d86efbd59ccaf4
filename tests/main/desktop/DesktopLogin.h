#pragma once
#include <QJsonObject>
#include <QString>

class MainDialog;
class UlvoTestServer;

// The bound of the end-to-end desktop tests' waits for a login, a window or a page: a freeze
// detector. Alone they take seconds; in the sanitizer tree with twice as many suites as cores
// beside as many busy loops a login and its desktop took over 30 s. Only what is stuck waits
// this long.
constexpr int kDesktopFrozenMs = 120000;

// A server that lets "admin" in with "pw" and answers what a login loads (the seeded
// stores with these replies replaced; members of "info" go into the admin's server
// information; no CMS, an empty task queue). Resets the server first.
bool PrepareDesktopLogin(UlvoTestServer& server, const QJsonObject& storeReplies = QJsonObject());

// Logs in through the main window's login window the way the operator does, and waits
// (bounded) until the desktop is built.
bool LogInThroughLoginWindow(MainDialog* dialog, const UlvoTestServer& server,
                             const QString& user = QStringLiteral("admin"),
                             const QString& password = QStringLiteral("pw"));
