#pragma once
#include <QString>

class QObject;
class QWidget;

// What the login road needs of the login window: its fields, its look while logging
// in, its message line and its buttons. The window implements it; tests fake it.
//
// GetSignalObject() carries these signals (no arguments), which drive the login:
// SigStartLogin(), SigCancelLogin(), SigCancelOtp(), SigSearchHbClicked(),
// SigLostPhoneClicked(), SigCloseApp().
class LoginView
{
public:
    virtual ~LoginView() = default;

    virtual QObject* GetSignalObject() = 0;
    // The parent of the boxes and windows the login opens (may be null).
    virtual QWidget* GetDialogParent() = 0;

    virtual QString GetHost() const = 0;
    virtual QString GetUser() const = 0;
    virtual QString GetPassword() const = 0;
    virtual QString GetOtpCode() const = 0;
    // 0 the account page, 1 the one-time password page.
    virtual int GetPage() const = 0;
    virtual bool IsHttpsChecked() const = 0;
    virtual bool IsTrustDeviceChecked() const = 0;

    virtual void SetHost(const QString& host) = 0;
    virtual void SetUser(const QString& user) = 0;
    virtual void SetPassword(const QString& password) = 0;
    virtual void SetHttpsChecked(bool checked) = 0;
    virtual void FocusUser() = 0;
    virtual void FocusPassword() = 0;
    // The code field takes the focus with its code selected, so that typing replaces it.
    virtual void FocusOtpCode() = 0;
    virtual void SetInputEnabled(bool enabled) = 0;
    virtual void SetPage(int page) = 0;
    virtual void SetLoggingIn(bool loggingIn) = 0;
    virtual void SetLoginButtonEnabled(bool enabled) = 0;
    // The error line (title and detail), also in a message box when showBox is set.
    virtual void ShowError(const QString& title, const QString& detail, bool showBox) = 0;
    virtual void ShowMessage(const QString& message) = 0;
    virtual void HideMessage() = 0;
};
