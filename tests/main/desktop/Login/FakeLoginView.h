/*
 * Stands in for the login window with plain public members: the getters return what a test wrote,
 * and the setters overwrite members a test reads back afterwards. Calls that would show something
 * are recorded instead, errors and messages as lists in call order and hides as a count. The
 * object is its own signal source and dialog parent, so a test emits the signals directly on it;
 * no setter here emits one.
 */
#pragma once
#include "main/desktop/Login/LoginView.h"

#include <QStringList>
#include <QWidget>

// The login window as the login road sees it: fields the test fills, and a record of
// what the road showed.
class FakeLoginView : public QWidget, public LoginView
{
    Q_OBJECT
public:
    // One ShowError call. The members stand in the order of its parameters, because ShowError
    // fills them by braces.
    struct Error
    {
        QString Title;
        QString Detail;
        bool Box = false;
    };

    QObject* GetSignalObject() override { return this; }
    QWidget* GetDialogParent() override { return this; }

    QString GetHost() const override { return Host; }
    QString GetUser() const override { return User; }
    QString GetPassword() const override { return Password; }
    QString GetOtpCode() const override { return OtpCode; }
    int GetPage() const override { return Page; }
    bool IsHttpsChecked() const override { return Https; }
    bool IsTrustDeviceChecked() const override { return TrustDevice; }

    void SetHost(const QString& host) override { Host = host; }
    void SetUser(const QString& user) override { User = user; }
    void SetPassword(const QString& password) override { Password = password; }
    void SetHttpsChecked(bool checked) override { Https = checked; }
    void FocusUser() override { Focus = QStringLiteral("user"); }
    void FocusPassword() override { Focus = QStringLiteral("password"); }
    void FocusOtpCode() override { Focus = QStringLiteral("otp"); }
    void SetInputEnabled(bool enabled) override { InputEnabled = enabled; }
    void SetPage(int page) override { Page = page; }
    void SetLoggingIn(bool loggingIn) override { LoggingIn = loggingIn; }
    void SetLoginButtonEnabled(bool enabled) override { LoginButtonEnabled = enabled; }
    void ShowError(const QString& title, const QString& detail, bool showBox) override
    {
        Errors.append({title, detail, showBox});
    }
    void ShowMessage(const QString& message) override { Messages.append(message); }
    void HideMessage() override { ++Hidden; }

    // Focus names the field asked for last and is empty until then.
    QString Host, User, Password, OtpCode, Focus;
    int Page = 0;
    bool Https = false;
    bool TrustDevice = false;
    bool InputEnabled = true;
    bool LoggingIn = false;
    bool LoginButtonEnabled = true;
    QList<Error> Errors;
    QStringList Messages;
    // Messages keeps its entries after a hide, so a message already hidden can still be checked.
    int Hidden = 0;

signals:
    void SigStartLogin();
    void SigCancelLogin();
    void SigCancelOtp();
    void SigSearchHbClicked();
    void SigLostPhoneClicked();
    void SigCloseApp();
};
