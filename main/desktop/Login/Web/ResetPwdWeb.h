#pragma once
#include <QUrl>
#include <QWebEngineView>

// The server's own web login page in a dialog, switched by script to its change-password
// panel for the account that must change its password. It stays hidden until the panel
// is open, and closes (deleting itself) when the page moves away from "index.cgi".
// The scripts are retried while the page is not ready, a bounded number of times; then
// the window closes, which fails the login attempt like any other close. GUI thread.
class ResetPwdWeb : public QWebEngineView
{
    Q_OBJECT
public:
    // At 50 ms a try, about 15 s for each of the two scripts.
    static constexpr int kMaxScriptTries = 300;

    ResetPwdWeb(const QString& account, QWidget* parent);
    ~ResetPwdWeb() override;

    // Loads "<scheme>://<host>:<port>/index.cgi" of the login server.
    void Load();
    bool IsEntered() const { return m_entered; }
    void SetMaxScriptTries(int tries) { m_maxTries = tries; }

    // Makes the login's password page from this class (the maker of LoginHooks).
    static void Install();

public slots:
    void SlotLoadFinished();
    void SlotEnterPwdChangePage();
    void SlotCheckUrl(QUrl Url);

private:
    void OpenChangePasswordPage();
    bool CountTry();

    bool m_entered = false;
    bool m_entering = false;
    int m_tries = 0;
    int m_maxTries = kMaxScriptTries;
    QString m_account;
    QString m_stringScript;
};
