/*
 * Shows the server's web login page in a window that scripts drive to the change-password panel.
 * Load starts the page, the first loadFinished starts a chain of timed script runs, and the window
 * is shown only after the second script has returned a value. Both scripts share one try counter,
 * and a URL change away from the login page closes the window at any stage.
 */
#include "main/desktop/Login/Web/ResetPwdWeb.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/desktop/Login/LoginHooks.h"
#include "main/desktop/Login/ResetPwdScript.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>

#define RESET_LOG(level, ...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::level, __VA_ARGS__)

namespace {

// The page trusts what the system trusts, and otherwise only the certificate the
// login accepted for this server; any other TLS error stops the load.
class LoginServerPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool certificateError(const QWebEngineCertificateError& error) override
    {
        const QSslCertificate kept = GlobalStore::GetLoginInfo()->GetSslCert();
        const QList<QSslCertificate> chain = error.certificateChain();
        // Compares the server's own certificate, the first of the chain, for an exact match, so a
        // renewed one is refused even from the same issuer. With no kept certificate or an empty
        // chain the answer is no.
        const bool accepted = !kept.isNull() && !chain.isEmpty() && chain.first() == kept;
        RESET_LOG(LOG_DEBUG, "Password page certificate error %d: %s", int(error.error()),
                  accepted ? "the login's certificate, accepted" : "refused");
        return accepted;
    }
};

} // namespace

ResetPwdWeb::ResetPwdWeb(const QString& account, QWidget* parent)
    : QWebEngineView(parent), m_account(account), m_stringScript(BuildStringOverrideScript())
{
    // Set before any load, because certificateError is asked only of the page that does the
    // loading.
    setPage(new LoginServerPage(this));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(800, 600);
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMouseTracking(true);
    setWindowTitle(QStringLiteral(" "));
    connect(this, &QWebEngineView::loadFinished, this, &ResetPwdWeb::SlotLoadFinished);
    connect(this, &QWebEngineView::urlChanged, this, &ResetPwdWeb::SlotCheckUrl);
}

ResetPwdWeb::~ResetPwdWeb() = default;

void ResetPwdWeb::Install()
{
    SetPasswordPageMaker([](QWidget* parent) -> QWidget* {
        auto* page = new ResetPwdWeb(GlobalStore::GetLoginInfo()->GetUser(), parent);
        page->Load();
        return page;
    });
}

void ResetPwdWeb::Load()
{
    const UlvoLoginInfo* info = GlobalStore::GetLoginInfo();
    load(QUrl(QStringLiteral("%1://%2:%3/index.cgi")
                  .arg(GetServerScheme(0), UrlHostText(info->GetHost()))
                  .arg(info->GetPort())));
}

void ResetPwdWeb::SlotLoadFinished()
{
    // loadFinished can come more than once; m_entering is never reset, so only the first one
    // starts a chain of tries.
    if (m_entered || m_entering)
        return;
    m_entering = true;
    QTimer::singleShot(200, this, &ResetPwdWeb::SlotEnterPwdChangePage);
}

bool ResetPwdWeb::CountTry()
{
    // Counts before comparing: with a limit of 300, calls 1 to 300 pass and call 301 closes the
    // window.
    if (++m_tries <= m_maxTries)
        return true;
    RESET_LOG(LOG_ERROR, "The password page did not open its change panel after %d tries.", m_maxTries);
    close();
    return false;
}

void ResetPwdWeb::SlotEnterPwdChangePage()
{
    if (!CountTry())
        return;
    // The result arrives later through the callback. An invalid value means the page was not
    // ready, and the same step is tried again after 50 ms.
    page()->runJavaScript(m_stringScript, [this](const QVariant& result) {
        if (!result.isValid()) {
            QTimer::singleShot(50, this, &ResetPwdWeb::SlotEnterPwdChangePage);
            return;
        }
        // Gives the second script its full number of tries, whatever the first one used up.
        m_tries = 0;
        OpenChangePasswordPage();
    });
}

void ResetPwdWeb::OpenChangePasswordPage()
{
    if (!CountTry())
        return;
    page()->runJavaScript(BuildChangePasswordScript(m_account), [this](const QVariant& result) {
        if (!result.isValid()) {
            QTimer::singleShot(50, this, &ResetPwdWeb::OpenChangePasswordPage);
            return;
        }
        m_entered = true;
        QTimer::singleShot(250, this, &QWidget::show);
    });
}

void ResetPwdWeb::SlotCheckUrl(QUrl Url)
{
    if (!Url.isEmpty() && HasLeftLoginPage(Url.toString()))
        close();
}
