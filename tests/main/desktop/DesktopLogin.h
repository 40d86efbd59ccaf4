#pragma once
#include <QJsonObject>
#include <QString>

class MainDialog;
class UlvoTestServer;

// A server that lets "admin" in with "pw" and answers what a login loads (the seeded
// stores with these replies replaced; members of "info" go into the admin's server
// information; no CMS, an empty task queue). Resets the server first.
bool PrepareDesktopLogin(UlvoTestServer& server, const QJsonObject& storeReplies = QJsonObject());

// Logs in through the main window's login window the way the operator does, and waits
// (bounded) until the desktop is built.
bool LogInThroughLoginWindow(MainDialog* dialog, const UlvoTestServer& server,
                             const QString& user = QStringLiteral("admin"),
                             const QString& password = QStringLiteral("pw"));
