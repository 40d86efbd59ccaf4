/*
 * Shows help pages in a web view and keeps each one covered until its style has arrived. After a
 * load, SlotShow asks the page for its background colour and CheckPageBackground either reveals
 * the page or schedules another check, until the time allowed runs out. The same loadFinished
 * signal also refreshes the back and forward buttons and applies the model script. Slots run in
 * the order they were connected, and the history reset relies on that. New windows a page asks for
 * are turned into links for the external browser.
 */
#include "main/app/Help/HelpWebView.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/Help/HelpPageRules.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDesktopServices>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>

HelpWebView::HelpWebView(QWidget* parent) : QWebEngineView(parent)
{
    page()->setBackgroundColor(QColor(QStringLiteral("#EEEEEE")));
    // The cover is a sibling of the view, not its child, so the view's geometry() can be used for
    // it unchanged. The parent may destroy it before the view, hence the guarded pointer and the
    // null checks.
    m_pCover = new QWidget(parent);
    m_pCover->setObjectName(QStringLiteral("HelpWebViewCover"));
    m_pCover->setAttribute(Qt::WA_StyledBackground);
    m_pCover->setStyleSheet(QStringLiteral("#HelpWebViewCover { background: #EEEEEE; }"));
    m_pCover->hide();
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QWebEngineView::urlChanged, this, &HelpWebView::SlotNotifyHistoryChange, Qt::UniqueConnection);
    // The address changes as a navigation starts, before the history holds its entry: the
    // first page opened after the start page would leave "<" grey. The buttons are asked
    // again once the page has loaded (a history reset due then clears them afterwards).
    connect(this, &QWebEngineView::loadFinished, this, [this] { SlotNotifyHistoryChange(); });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // The time allowed for the style counts from the end of the load, so the clock starts
        // before the first check.
        m_styleWait.start();
        SlotShow(ok);
    });
    connect(this, &QWebEngineView::loadFinished, this, &HelpWebView::SlotApplyModelSpecificVisibility);
}

HelpWebView::~HelpWebView()
{
    *m_alive = false;
}

void HelpWebView::ShowUrl(const QUrl& url, bool force)
{
    if (this->url() == url && !force)
        return;
    // The zoom is set with the new address and again in RevealPage, so m_zoom also holds for the
    // loaded page.
    setUrl(url);
    setZoomFactor(m_zoom);
}

void HelpWebView::SetZoom(double zoom)
{
    m_zoom = zoom;
    setZoomFactor(zoom);
}

void HelpWebView::ShowCover()
{
    if (!m_pCover)
        return;
    m_pCover->setGeometry(geometry());
    m_pCover->show();
    m_pCover->raise();
    // Paints at once instead of waiting for the event loop, so the cover is drawn before the
    // caller goes on.
    m_pCover->repaint();
}

void HelpWebView::ClearHistory()
{
    history()->clear();
    emit SigCanNavigate(history()->canGoBack(), history()->canGoForward());
}

void HelpWebView::ResetHistoryOnNextLoad()
{
    // Arms a single reset: SlotReset clears the history after the next load, then undoes both
    // lines here. Until then address changes are not announced. The unique connection keeps two
    // calls before one load from resetting twice.
    connect(this, &QWebEngineView::loadFinished, this, &HelpWebView::SlotReset, Qt::UniqueConnection);
    disconnect(this, &QWebEngineView::urlChanged, this, &HelpWebView::SlotNotifyHistoryChange);
}

void HelpWebView::SlotReset()
{
    ClearHistory();
    disconnect(this, &QWebEngineView::loadFinished, this, &HelpWebView::SlotReset);
    connect(this, &QWebEngineView::urlChanged, this, &HelpWebView::SlotNotifyHistoryChange, Qt::UniqueConnection);
}

void HelpWebView::SlotShow(bool blSuccess)
{
    if (!blSuccess) {
        if (m_pCover)
            m_pCover->hide();
        return;
    }
    const std::weak_ptr<bool> alive = m_alive;
    // The answer arrives later through the callback, which may run during destruction; the weak
    // pointer covers both a flag already cleared and one already gone.
    page()->runJavaScript(QStringLiteral("getComputedStyle(document.body).backgroundColor"),
                          [this, alive](const QVariant& result) {
                              const auto whole = alive.lock();
                              if (whole && *whole)
                                  CheckPageBackground(result.toString());
                          });
}

void HelpWebView::CheckPageBackground(const QString& colour)
{
    if (IsStyledHelpBackground(colour)) {
        RevealPage();
        return;
    }
    // A page that never takes the help style is shown anyway once it has had its time,
    // instead of being checked and hidden for good.
    if (m_styleWait.isValid() && m_styleWait.elapsed() >= kHelpStyleWaitMs) {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_WARN, "Page not styled after %d ms, shown as it is",
                 kHelpStyleWaitMs);
        RevealPage();
        return;
    }
    QPointer<HelpWebView> self = this;
    // Comes back through SlotShow, which asks the page for its colour again, so the checks repeat
    // until one of the two exits above is taken.
    QTimer::singleShot(kHelpStyleCheckMs, this, [self] {
        if (self)
            self->SlotShow(true);
    });
}

void HelpWebView::RevealPage()
{
    m_styleWait.invalidate();
    setZoomFactor(m_zoom);
    update();
    // The cover stays 100 ms longer so that the page can be drawn at its zoom beneath it. The
    // timer is bound to the cover and lapses if that is destroyed first.
    if (m_pCover)
        QTimer::singleShot(100, m_pCover.data(), &QWidget::hide);
}

void HelpWebView::SlotApplyModelSpecificVisibility()
{
    UlvoTqInfo* info = GlobalStore::GetTqInfo();
    const QString model = info ? info->GetString(QStringLiteral("HBModelName")) : QString();
    page()->runJavaScript(ModelClassScript(model));
}

void HelpWebView::SlotNotifyHistoryChange(QUrl)
{
    emit SigCanNavigate(history()->canGoBack(), history()->canGoForward());
}

void HelpWebView::SlotOpenLinkInExternalBrowser(QUrl Url)
{
    if (!IsExternalHelpLink(Url)) {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_WARN, "Link not opened outside: [%s]",
                 qPrintable(Url.toDisplayString()));
        return;
    }
    QDesktopServices::openUrl(Url);
}

void HelpWebView::moveEvent(QMoveEvent* event)
{
    if (m_pCover && m_pCover->isVisible())
        m_pCover->setGeometry(geometry());
    QWebEngineView::moveEvent(event);
}

void HelpWebView::resizeEvent(QResizeEvent* event)
{
    if (m_pCover && m_pCover->isVisible())
        m_pCover->setGeometry(geometry());
    QWebEngineView::resizeEvent(event);
}

QWebEngineView* HelpWebView::createWindow(QWebEnginePage::WebWindowType)
{
    // A hidden view stands in for the new window just to learn its address. The first address
    // change passes the link on and then deletes the view, deferred because the view is still
    // sending the signal.
    auto* view = new QWebEngineView;
    view->hide();
    connect(view, &QWebEngineView::urlChanged, this, &HelpWebView::SlotOpenLinkInExternalBrowser);
    connect(view, &QWebEngineView::urlChanged, view, &QObject::deleteLater);
    return view;
}
