#pragma once
#include "main/app/HomeMode/HomeModeMapView.h"

class QWebChannel;
class QWebEngineView;

// The map area in a web engine view with a web channel for the bridge.
class HomeModeWebMapView : public HomeModeMapView
{
    Q_OBJECT
public:
    explicit HomeModeWebMapView(QWidget* parent);

    void SetPage(const QString& html) override;
    void RunScript(const QString& script) override;
    void SetBridge(QObject* bridge) override;

    QWebEngineView* GetView() const { return m_pView; }

private:
    QWebEngineView* m_pView;
    QWebChannel* m_pChannel;
};
