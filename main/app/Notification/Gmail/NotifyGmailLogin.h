#pragma once
#include <QUrl>
#include <QVariant>
#include <QWebEngineView>

// The Gmail sign-in of the e-mail notification settings: a top-level web view on the
// maker's sign-in service. When the view reaches the service's redirect page it hides,
// reads the page's "data" and hands back the account's address, access token, expiry and
// refresh token. The tokens are read only on the configured redirect page (scheme, host,
// port and path exactly), never on a page that merely looks like it, and never logged.
// It deletes itself when closed. GUI thread.
class NotifyGmailLogin : public QWebEngineView
{
    Q_OBJECT
public:
    NotifyGmailLogin(const QUrl& signInPage, const QUrl& redirectPage);

    static bool IsRedirectPage(const QUrl& url, const QUrl& redirectPage);
    // The four values from the page's "data", or false when one is missing. ExpiresIn is
    // `now` plus "expires_in" less half an hour, so the server renews the token in time.
    static bool ReadSignIn(const QVariant& data, qint64 now, QString& email, QString& accessToken, qint64& expiresIn,
                           QString& refreshToken);

    // The addresses come from the client settings "GmailSignInUrl" and "GmailRedirectUrl";
    // they have no default, and without them the sign-in reports that it cannot start.
    static void Install();

signals:
    void SigLoggedIn(QString strEmail, QString strAccessToken, qint64 ExpiresIn, QString strRefreshToken);

public slots:
    void SlotStart();
    void SlotLoadFinished(bool ok);

private:
    void OnData(const QVariant& data);

    QUrl m_signIn;
    QUrl m_redirect;
    bool m_reading = false;
};
