#include "main/app/HomeMode/HomeModeWebMapView.h"

#include "main/app/HomeMode/HomeModeMapService.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
// The map page trusts what the system trusts, and otherwise only the certificate the login
// accepted or the map service's own one of the settings.
class HomeModeMapPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool certificateError(const QWebEngineCertificateError& error) override
    {
        const QList<QSslCertificate> chain = error.certificateChain();
        const bool accepted = !chain.isEmpty() && IsAcceptedMapCertificate(chain.first());
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Map page certificate error %d: %s",
                 int(error.error()), accepted ? "the accepted certificate" : "refused");
        return accepted;
    }
};
} // namespace

HomeModeWebMapView::HomeModeWebMapView(QWidget* parent)
    : HomeModeMapView(parent), m_pView(new QWebEngineView(this)), m_pChannel(new QWebChannel(this))
{
    auto* page = new HomeModeMapPage(m_pView);
    page->setWebChannel(m_pChannel);
    m_pView->setPage(page);
    m_pView->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pView);
    connect(m_pView, &QWebEngineView::loadFinished, this, &HomeModeMapView::SigLoadFinished);
}

void HomeModeWebMapView::SetPage(const QString& html)
{
    // An empty base refuses "qrc:///qtwebchannel/qwebchannel.js"; a qrc base allows it.
    m_pView->setHtml(html, QUrl(QStringLiteral("qrc:///HomeMode/")));
}

void HomeModeWebMapView::RunScript(const QString& script)
{
    m_pView->page()->runJavaScript(script);
}

void HomeModeWebMapView::SetBridge(QObject* bridge)
{
    m_pChannel->registerObject(QStringLiteral("Bridge"), bridge);
}
