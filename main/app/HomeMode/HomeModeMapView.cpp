#include "main/app/HomeMode/HomeModeMapView.h"

#include "main/app/HomeMode/HomeModeMapService.h"
#include "main/app/HomeMode/Texts/HomeModeTexts.h"
#include "main/app/HomeMode/HomeModeWebMapView.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include <QFile>

namespace {
HomeModeMapView::Factory& MapFactory()
{
    static HomeModeMapView::Factory factory;
    return factory;
}
} // namespace

// The web engine is the working default; tests put their stand-in in its place.
ULVO_REGISTER_SEAM("HomeModeMapView::SetMapViewFactory");

void HomeModeMapView::SetMapViewFactory(Factory factory)
{
    MapFactory() = std::move(factory);
}

HomeModeMapView* HomeModeMapView::Create(QWidget* parent)
{
    if (MapFactory())
        return MapFactory()(parent);
    return new HomeModeWebMapView(parent);
}

QString FillMapPage(const QString& resource, const QString& lat, const QString& lng, const QString& radius)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString page = QString::fromUtf8(file.readAll());
    const QString language = GetMapLanguage();
    const QString region = GetMapRegion();
    const QString script = MapScriptUrl(HomeModeMapService::Current(), language, region).toString(QUrl::FullyEncoded);
    // The fill-ins go in one pass, so a value never meets another's marker.
    const QString filled = page.arg(lat, lng, radius, language, region);
    QString out = filled;
    out.replace(QStringLiteral("@MAP_SCRIPT@"), script.toHtmlEscaped());
    return out;
}
