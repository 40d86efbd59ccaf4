#pragma once
#include <QString>
#include <QWidget>
#include <functional>

// The map area of the overview and the geofence editor: a page of HTML with a bridge
// object the page's script may call, and scripts run in the page. The client shows it in a
// web engine; logic tests put a recording stand-in in its place (SetMapViewFactory), so
// they run without one.
class HomeModeMapView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Loads the page with a qrc base, so the page may use the web channel's script.
    virtual void SetPage(const QString& html) = 0;
    virtual void RunScript(const QString& script) = 0;
    // Registers the object under the name "Bridge" for the page's script.
    virtual void SetBridge(QObject* bridge) = 0;

    using Factory = std::function<HomeModeMapView*(QWidget* parent)>;
    // Makes the map views from now on; an empty factory returns to the web engine.
    static void SetMapViewFactory(Factory factory);
    static HomeModeMapView* Create(QWidget* parent);

signals:
    void SigLoadFinished(bool ok);
};

// The page of the map resource with its fill-ins (%1 latitude, %2 longitude, %3 radius,
// %4 language, %5 region) and the map script's address put in.
QString FillMapPage(const QString& resource, const QString& lat, const QString& lng, const QString& radius);
