/*
 * Builds help page ids as plain strings from an app type, an optional sub-application and an
 * optional page. The functions that take a page list resolve the index with PageAt and then go the
 * same way as those that take a page.
 */
#include "gui/Window/Help/HelpPageLocator.h"

#include "lib/Tools/UlvoAppTypes.h"

namespace {
const char kAppPrefix[] = "ULVO.TQ.App.";

// With 3 pages, index -1 or 3 gives an empty page, which AppendPage leaves out of the id.
QString PageAt(const QStringList& pages, int index)
{
    return (index >= 0 && index < pages.size()) ? pages.at(index) : QString();
}

QString AppendPage(QString id, const QString& page)
{
    if (!page.isEmpty())
        id += QLatin1Char(':') + page;
    return id;
}
} // namespace

QString GetHelpPageId(int appType, const QString& page)
{
    const QString className =
        QLatin1String(kAppPrefix) + QString::fromStdString(AppTypeToString(appType)) + QStringLiteral(".Instance");
    return AppendPage(className, page);
}

QString GetHelpPageIdForServer(int appType, const QStringList& pages, const int& index)
{
    return GetHelpPageId(appType, PageAt(pages, index));
}

QString GetHelpPageIdForApplication(int appType, const QString& subName, const QString& page)
{
    const QString app = QString::fromStdString(AppTypeToString(appType));
    QString id = QLatin1String(kAppPrefix) + app;
    // The dot only parts two names: app X alone gives X.Application, with sub name Y it gives
    // X.Y.Application.
    if (!app.isEmpty() && !subName.isEmpty())
        id += QLatin1Char('.');
    id += subName + QStringLiteral(".Application");
    return AppendPage(id, page);
}

QString GetHelpPageIdForApplication(int appType, const QString& subName, const QStringList& pages, const int& index)
{
    return GetHelpPageIdForApplication(appType, subName, PageAt(pages, index));
}
