/*
 * Runs the Gmail sign-in in a web view and turns its outcome into one signal. Install registers a
 * maker, which builds the view from two configured addresses; SlotStart loads the first, and
 * SlotLoadFinished waits for the second. There the page's data is fetched asynchronously,
 * ReadSignIn checks it, and OnData emits the result and closes the view, which also deletes it.
 */
#include "main/app/Notification/Gmail/NotifyGmailLogin.h"

#include "lib/Utils/UlvoSettingsReader.h"
#include "main/app/Notification/NotifyEmailWidget.h"

#include <QDateTime>
#include <QPointer>
#include <QVariantMap>
#include <QWebEnginePage>

namespace {
// Renew the token half an hour before it runs out.
constexpr qint64 kExpiryMarginSeconds = 1800;

// Gives an empty string for a missing member and for one of another type, so ReadSignIn needs only
// one test for both.
QString MapText(const QVariantMap& map, const char* key)
{
    const QVariant value = map.value(QLatin1String(key));
    return value.type() == QVariant::String ? value.toString() : QString();
}
} // namespace

NotifyGmailLogin::NotifyGmailLogin(const QUrl& signInPage, const QUrl& redirectPage)
    : QWebEngineView(nullptr), m_signIn(signInPage), m_redirect(redirectPage)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(600, 700);
    connect(this, &QWebEngineView::loadFinished, this, &NotifyGmailLogin::SlotLoadFinished);
}

bool NotifyGmailLogin::IsRedirectPage(const QUrl& url, const QUrl& redirectPage)
{
    if (!redirectPage.isValid() || redirectPage.isEmpty() || !url.isValid())
        return false;
    // The query and fragment are not compared, so the service may append either. An unstated port
    // counts as -1, so an address with an explicit 443 does not match one without a port.
    return url.scheme() == redirectPage.scheme() && url.host() == redirectPage.host() &&
           url.port(-1) == redirectPage.port(-1) && url.path() == redirectPage.path() && url.userInfo().isEmpty();
}

bool NotifyGmailLogin::ReadSignIn(const QVariant& data, qint64 now, QString& email, QString& accessToken,
                                  qint64& expiresIn, QString& refreshToken)
{
    const QVariantMap root = data.toMap();
    const QVariantMap info = root.value(QStringLiteral("info")).toMap();
    const QVariantMap resp = root.value(QStringLiteral("resp")).toMap();
    const QVariantList emails = info.value(QStringLiteral("emails")).toList();
    if (emails.isEmpty())
        return false;
    email = MapText(emails.first().toMap(), "value");
    accessToken = MapText(resp, "access_token");
    refreshToken = MapText(resp, "refresh_token");
    const QVariant lifetime = resp.value(QStringLiteral("expires_in"));
    bool numeric = false;
    const double seconds = lifetime.toDouble(&numeric);
    const bool isNumber = lifetime.type() == QVariant::Double || lifetime.type() == QVariant::Int ||
                          lifetime.type() == QVariant::LongLong || lifetime.type() == QVariant::String;
    // On false the text outputs may already be filled, so callers must use none of them; expiresIn
    // is written only on success.
    if (email.isEmpty() || accessToken.isEmpty() || refreshToken.isEmpty() || !isNumber || !numeric || seconds < 0 ||
        seconds > 1e9)
        return false;
    // With now 1000000 and a lifetime of 3600 this gives 1001800.
    expiresIn = now + qint64(seconds) - kExpiryMarginSeconds;
    return true;
}

void NotifyGmailLogin::SlotStart()
{
    m_reading = false;
    load(m_signIn);
}

void NotifyGmailLogin::SlotLoadFinished(bool ok)
{
    // A sign-in passes through several pages and each one ends here; all but the redirect page are
    // ignored. m_reading keeps a second load of that page from reading twice.
    if (!ok || m_reading || !IsRedirectPage(url(), m_redirect))
        return;
    m_reading = true;
    hide();
    QPointer<NotifyGmailLogin> self(this);
    // The answer comes later, when the user may have closed the view, so the callback holds a
    // guarded pointer.
    page()->runJavaScript(QStringLiteral("data"), [self](const QVariant& data) {
        if (self)
            self->OnData(data);
    });
}

void NotifyGmailLogin::OnData(const QVariant& data)
{
    QString email, accessToken, refreshToken;
    qint64 expiresIn = 0;
    if (ReadSignIn(data, QDateTime::currentSecsSinceEpoch(), email, accessToken, expiresIn, refreshToken))
        emit SigLoggedIn(email, accessToken, expiresIn, refreshToken);
    // Closes after a failed read too, in which case no signal is sent. Emitting comes first
    // because closing schedules the deletion.
    close();
}

void NotifyGmailLogin::Install()
{
    NotifyEmailWidget::SetGmailLoginMaker([]() -> QWidget* {
        // Read at each sign-in, so changed settings apply without another Install.
        const QUrl signIn(ReadSettingText(QStringLiteral("GmailSignInUrl"), kMaxSettingTextChars));
        const QUrl redirect(ReadSettingText(QStringLiteral("GmailRedirectUrl"), kMaxSettingTextChars));
        if (!signIn.isValid() || signIn.isEmpty() || !redirect.isValid() || redirect.isEmpty())
            return nullptr;
        return new NotifyGmailLogin(signIn, redirect);
    });
}
