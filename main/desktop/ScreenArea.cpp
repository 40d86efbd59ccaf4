#include "main/desktop/ScreenArea.h"

#include "lib/Utils/ClientSettings.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace {
void UpdateScreenArea()
{
    QRect area;
    for (const QScreen* screen : QGuiApplication::screens())
        area |= screen->geometry();
    SetSettingsScreenArea(area);
}

void WatchScreen(QScreen* screen, QObject* context)
{
    QObject::connect(screen, &QScreen::geometryChanged, context, [] { UpdateScreenArea(); });
}
} // namespace

void FollowScreenArea(QGuiApplication* app)
{
    for (QScreen* screen : QGuiApplication::screens())
        WatchScreen(screen, app);
    QObject::connect(app, &QGuiApplication::screenAdded, app, [app](QScreen* screen) {
        WatchScreen(screen, app);
        UpdateScreenArea();
    });
    // Queued: a screen leaves the list only after its signal.
    QObject::connect(
        app, &QGuiApplication::screenRemoved, app, [] { UpdateScreenArea(); }, Qt::QueuedConnection);
    QObject::connect(app, &QObject::destroyed, [] { SetSettingsScreenArea(QRect()); });
    UpdateScreenArea();
}
