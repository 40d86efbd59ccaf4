#pragma once
#include <QString>
#include <QStringList>

// Help page ids: "ULVO.TQ.App.<app>.Instance", followed by ":" and the page file when
// one is given. The help process shows the contents entry whose id equals the page id.

// The front page of an app (empty page) or one of its pages.
QString GetHelpPageId(int appType, const QString& page);
// The page at the index of a window's page list (its tabs); an index outside the list
// gives the app's front page.
QString GetHelpPageIdForServer(int appType, const QStringList& pages, const int& index);
// A sub-application's page id: "ULVO.TQ.App.<app>.<sub>.Application[:page]".
QString GetHelpPageIdForApplication(int appType, const QString& subName, const QString& page);
QString GetHelpPageIdForApplication(int appType, const QString& subName, const QStringList& pages, const int& index);
