#pragma once
#include "gui/Button/UlvoBaseButton.h"
#include "main/desktop/Login/LoginView.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QTimeLine;
class LoginController;
class UlvoBottomBar;
class UlvoLabel;
class UlvoWordWrapLabel;

// A line edit that paints its own placeholder (grey, 12 px, elided) while it is empty.
class CustomPlaceholderLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomPlaceholderLineEdit(QWidget* parent = nullptr);
    void SetPlaceholder(const QString& text);
    QString GetPlaceholder() const { return m_strPlaceholder; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strPlaceholder;
};

// The 269 x 36 frame of one login field: an icon, the line edit and a margin. While the
// mouse is over an enabled field the property "Hover" is true.
class LoginLineEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LoginLineEditWidget(QWidget* parent);
    CustomPlaceholderLineEdit* GetLineEdit() const { return m_pLineEdit; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QHBoxLayout* GetLayout() const { return m_pLayout; }

private:
    void SetHover(bool hover);

    QHBoxLayout* m_pLayout;
    QLabel* m_pIcon;
    CustomPlaceholderLineEdit* m_pLineEdit;
};

// The server field: the login field with a divider and a search button, whose click
// asks for the server selection window. Its tool tip follows the text.
class LoginHostEditWidget : public LoginLineEditWidget
{
    Q_OBJECT
public:
    explicit LoginHostEditWidget(QWidget* parent);
    UlvoBaseButton* GetSearchButton() const { return m_pSearchButton; }

signals:
    void SigSearchHb();

private:
    UlvoBaseButton* m_pSearchButton;
};

// The large 269 x 36 push button of the login window: a button under a centred label.
class LoginButton : public QWidget
{
    Q_OBJECT
public:
    explicit LoginButton(QWidget* parent);
    void SetText(const QString& text);
    QString GetText() const;
    UlvoBaseButton* GetButton() const { return m_pButton; }

signals:
    void SigClicked();

private:
    UlvoBaseButton* m_pButton;
    QLabel* m_pLabel;
};

// The hover pop-up of an error's detail: a frameless tool-tip window at most 268 wide.
class ErrorMessageLabel : public QWidget
{
    Q_OBJECT
public:
    ErrorMessageLabel();
    void SetText(const QString& text);
    UlvoWordWrapLabel* GetLabel() const { return m_pLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UlvoWordWrapLabel* m_pLabel;
};

// The info icon of the message line; hovering it shows the error's detail.
class LoginInfoIcon : public UlvoBaseButton
{
    Q_OBJECT
public:
    explicit LoginInfoIcon(QWidget* parent);
    ~LoginInfoIcon() override;
    void SetPopupText(const QString& text);
    ErrorMessageLabel* GetPopup() const { return m_pPopup; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<ErrorMessageLabel> m_pPopup;
};

// The message line under the login button: progress with running dots, information,
// or an error (property "Legal" false) whose detail the icon's pop-up carries.
class LoginInfoLabel : public QWidget
{
    Q_OBJECT
public:
    explicit LoginInfoLabel(QWidget* parent);
    void SetText(const QString& text);
    void ShowError(const QString& title, const QString& detail);
    void ShowLoading();
    void ShowMessage(const QString& text);
    void StopLoading();

    UlvoWordWrapLabel* GetLabel() const { return m_pLabel; }
    LoginInfoIcon* GetIcon() const { return m_pIcon; }
    QTimeLine* GetTimeLine() const { return m_pTimeLine; }
    QString GetLoadingText() const { return m_strLoadingText; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetLegal(bool legal);
    void SetIconShown(bool shown);

    QHBoxLayout* m_pLayout;
    UlvoWordWrapLabel* m_pLabel;
    LoginInfoIcon* m_pIcon;
    QString m_strLoadingText;
    QTimeLine* m_pTimeLine;
};

// The right half of the login window: page 0 asks for server, user and password,
// page 1 for a one-time password, page 2 (open in a new window) shows nothing.
class LoginInputPanel : public QWidget
{
    Q_OBJECT
public:
    enum Page { PAGE_INPUT = 0, PAGE_OTP = 1, PAGE_NEW_WINDOW = 2 };

    explicit LoginInputPanel(QWidget* parent);
    void SetPage(int page);
    int GetPage() const { return m_nPage; }
    bool Validate();
    void StripApplicationAlias();
    void SetInputEnabled(bool enabled);
    void SetLoggingIn(bool busy);

    LoginHostEditWidget* GetHostEdit() const { return m_pHostEdit; }
    LoginLineEditWidget* GetUserEdit() const { return m_pUserEdit; }
    LoginLineEditWidget* GetPasswordEdit() const { return m_pPasswordEdit; }
    LoginLineEditWidget* GetOtpEdit() const { return m_pOtpEdit; }
    QCheckBox* GetHttpsCheck() const { return m_pHttpsCheck; }
    QCheckBox* GetTrustCheck() const { return m_pTrustCheck; }
    UlvoWordWrapLabel* GetTrustLabel() const { return m_pTrustLabel; }
    UlvoBaseButton* GetOptionButton() const { return m_pOptionButton; }
    UlvoBaseButton* GetLostPhoneButton() const { return m_pLostPhoneButton; }
    LoginButton* GetOtpBackButton() const { return m_pOtpBackButton; }
    LoginButton* GetLoginButton() const { return m_pLoginButton; }
    LoginInfoLabel* GetInfoLabel() const { return m_pInfoLabel; }

signals:
    void SigStartLogin();
    void SigCancelLogin();
    void SigCancelOtp();
    void SigSearchHbClicked();
    void SigSettingsClicked();
    void SigLostPhoneClicked();

public slots:
    void SlotStartLogin();

private:
    void BuildInputPage();
    void BuildOtpPage();
    void SlotLoginButtonClicked();

    bool m_blPageInitialized = false;
    int m_nPage = PAGE_INPUT;
    LoginHostEditWidget* m_pHostEdit;
    LoginLineEditWidget* m_pUserEdit;
    LoginLineEditWidget* m_pPasswordEdit;
    LoginLineEditWidget* m_pOtpEdit;
    QCheckBox* m_pHttpsCheck;
    QCheckBox* m_pTrustCheck;
    UlvoWordWrapLabel* m_pTrustLabel;
    UlvoBaseButton* m_pOptionButton;
    UlvoBaseButton* m_pLostPhoneButton;
    LoginButton* m_pOtpBackButton;
    LoginButton* m_pLoginButton;
    LoginInfoLabel* m_pInfoLabel;
    QWidget* m_pDivider;
};

// The small waiting dialog of a process that opens one app in a window of its own and
// logs in by itself; a failure turns it into an error with an OK button.
class OpenInNewWinLoginDialog : public QDialog
{
    Q_OBJECT
public:
    OpenInNewWinLoginDialog();
    bool IsWaiting() const { return m_blWaiting; }
    UlvoLabel* GetMessageLabel() const { return m_pMessage; }
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }

signals:
    void SigCancel();

public slots:
    void SlotShowLoginFailedUi();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void EmitCancelOnce();

    bool m_blWaiting = false;
    UlvoBottomBar* m_pBottomBar;
    UlvoLabel* m_pMessage;
    QTimeLine* m_pTimeLine;
    QString m_strLoadingText;
};

// The first window an operator sees: the client logo and the input panel. It collects
// the input, checks the one-time password's form, shows progress and errors, and
// passes the operator's actions on as signals; its login controller runs the login.
class LoginWindow : public QWidget, public LoginView
{
    Q_OBJECT
public:
    LoginWindow();
    ~LoginWindow() override;

    // LoginView: what the login controller reads and drives.
    QObject* GetSignalObject() override { return this; }
    QWidget* GetDialogParent() override { return this; }
    QString GetHost() const override;
    QString GetUser() const override;
    QString GetPassword() const override;
    QString GetOtpCode() const override;
    int GetPage() const override;
    bool IsHttpsChecked() const override;
    bool IsTrustDeviceChecked() const override;
    void SetHost(const QString& host) override;
    void SetUser(const QString& user) override;
    void SetPassword(const QString& password) override;
    void SetHttpsChecked(bool checked) override;
    void FocusPassword() override;
    void FocusOtpCode() override;
    void FocusUser() override;
    void SetInputEnabled(bool enabled) override;
    void SetPage(int page) override;
    void SetLoggingIn(bool busy) override;
    void SetLoginButtonEnabled(bool enabled) override;
    void ShowError(const QString& title, const QString& detail, bool showBox) override;
    void ShowMessage(const QString& text) override;
    void HideMessage() override;

    // Fills the fields from the login record, taking the newest history entry into the
    // record first when it holds no server yet.
    void LoadLastLogin();
    void ShowLogin(int screen, bool allowAutoLogin, bool forceAutoLogin);
    void ShowOnScreen(int screen);
    void HideLogin();
    bool HasSavedPassword() const { return m_blSavedPassword; }

    LoginInputPanel* GetInputPanel() const { return m_pInputPanel; }
    LoginController* GetController() const { return m_pController; }
    OpenInNewWinLoginDialog* GetOpenInNewWinDialog() const { return m_pNewWinDialog; }

signals:
    void SigStartLogin();
    void SigCancelLogin();
    void SigCancelOtp();
    void SigSearchHbClicked();
    void SigSettingsClicked();
    void SigLostPhoneClicked();
    void SigLoginDone();
    void SigCloseApp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FocusForRetyping(QLineEdit* edit);
    void OpenInNewWinDialog();
    void CreateController();
    void StartController(bool autoLogin);

    bool m_blSavedPassword = false;
    LoginController* m_pController = nullptr;
    QLabel* m_pClientLogo;
    QLabel* m_pMakerLogo;
    QWidget* m_pDivider;
    LoginInputPanel* m_pInputPanel;
    QPointer<OpenInNewWinLoginDialog> m_pNewWinDialog;
};
