/*
 * Builds the login window, its input panel with a credentials page and a one-time code page, and
 * the small waiting dialog used when the login runs for a new window. The panel checks and tidies
 * the input and reports clicks as signals, which the window forwards; the controller is given the
 * window and reports back through signals of its own. ShowLogin is the entry point: it shows the
 * window or the dialog, prepares the busy look for an automatic login, and starts the controller
 * last. The text fields themselves hold the current input, so the getters read straight from them.
 */
#include "main/desktop/Login/Window/LoginWindow.h"
#include "resources/desktop/UlvoDesktopResources.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/LoginHistory.h"
#include "lib/Utils/PasswordCrypt.h"
#include "main/desktop/Login/LoginController.h"
#include "main/desktop/Login/LoginHooks.h"
#include "main/desktop/Login/Window/ServerSelectionWindow.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyleOption>
#include <QTimeLine>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {
QString Key(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

// An IPv6 literal is written in brackets, so that the port after it stays readable.
QString HostAndPort(const QString& host, int port)
{
    // The host must come without a port, since any colon in it is taken as a sign of IPv6. "::1"
    // with 5001 gives "[::1]:5001"; a host already in brackets is kept as it is, and a port of 0
    // or less is left out.
    const QString shown = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))
                              ? QLatin1Char('[') + host + QLatin1Char(']')
                              : host;
    return port > 0 ? shown + QLatin1Char(':') + QString::number(port) : shown;
}
} // namespace

// ---- LoginInputPanel

LoginInputPanel::LoginInputPanel(QWidget* parent)
    : QWidget(parent), m_pHostEdit(new LoginHostEditWidget(this)), m_pUserEdit(new LoginLineEditWidget(this)),
      m_pPasswordEdit(new LoginLineEditWidget(this)), m_pOtpEdit(new LoginLineEditWidget(this)),
      m_pHttpsCheck(new QCheckBox(QStringLiteral("HTTPS"), this)), m_pTrustCheck(new QCheckBox(this)),
      m_pTrustLabel(new UlvoWordWrapLabel(this)), m_pOptionButton(new UlvoBaseButton(this)),
      m_pLostPhoneButton(new UlvoBaseButton(this)), m_pOtpBackButton(new LoginButton(this)),
      m_pLoginButton(new LoginButton(this)), m_pInfoLabel(new LoginInfoLabel(this)), m_pDivider(new QWidget(this))
{
    m_pHostEdit->setObjectName(QStringLiteral("HostEditWidget"));
    m_pHostEdit->GetLineEdit()->SetPlaceholder(Key("tq_client_login_host"));
    m_pUserEdit->setObjectName(QStringLiteral("UsernameEditWidget"));
    m_pUserEdit->GetLineEdit()->SetPlaceholder(Key("tq_common_common_user"));
    m_pPasswordEdit->setObjectName(QStringLiteral("PasswordEditWidget"));
    m_pPasswordEdit->GetLineEdit()->SetPlaceholder(Key("tq_common_password"));
    m_pPasswordEdit->GetLineEdit()->setEchoMode(QLineEdit::Password);
    m_pOtpEdit->setObjectName(QStringLiteral("OtpEditWidget"));
    m_pOtpEdit->GetLineEdit()->setPlaceholderText(Key("login_enter_otp_desc"));
    // Looser than the check in Validate on purpose of typing: QLineEdit emits returnPressed only
    // for input its validator accepts, so a code that is still too short must pass here for Return
    // to reach Validate and its error message.
    m_pOtpEdit->GetLineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]{0,8}$")), m_pOtpEdit));
    m_pTrustLabel->SetLineHeight(24);
    m_pTrustLabel->SetText(Key("login_trust_device"));
    m_pTrustLabel->setObjectName(QStringLiteral("TrustDeviceLabel"));
    m_pTrustCheck->setObjectName(QStringLiteral("TrustDeviceCheck"));
    m_pOptionButton->setFixedSize(24, 24);
    m_pOptionButton->setObjectName(QStringLiteral("OptionButton"));
    // Named first: setting the text sizes the button, which polishes it, and a button
    // polished without its name keeps the plain button look instead of the link's.
    m_pLostPhoneButton->setObjectName(QStringLiteral("LostPhoneButton"));
    m_pLostPhoneButton->SetElidedText(Key("login_otp_lost_phone_desc"));
    m_pLostPhoneButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pOtpBackButton->SetText(Key("liveview_analytics_history_back"));
    m_pLoginButton->SetText(Key("common_login"));
    m_pDivider->setObjectName(QStringLiteral("DividerLineWidget"));
    m_pDivider->setFixedSize(1, 24);

    connect(m_pLoginButton, &LoginButton::SigClicked, this, &LoginInputPanel::SlotLoginButtonClicked);
    // Return goes straight to SlotStartLogin and not through the button's slot: a field that can
    // take the key is enabled, so there is no running login to cancel.
    for (LoginLineEditWidget* field :
         {static_cast<LoginLineEditWidget*>(m_pHostEdit), m_pUserEdit, m_pPasswordEdit, m_pOtpEdit})
        connect(field->GetLineEdit(), &QLineEdit::returnPressed, this, &LoginInputPanel::SlotStartLogin);
    connect(m_pOtpBackButton, &LoginButton::SigClicked, this, &LoginInputPanel::SigCancelOtp);
    connect(m_pHostEdit, &LoginHostEditWidget::SigSearchHb, this, &LoginInputPanel::SigSearchHbClicked);
    connect(m_pOptionButton, &QPushButton::clicked, this, &LoginInputPanel::SigSettingsClicked);
    connect(m_pLostPhoneButton, &QPushButton::clicked, this, &LoginInputPanel::SigLostPhoneClicked);
    // Needed to build the first layout; until then the child widgets have no arrangement.
    SetPage(PAGE_INPUT);
}

// The panel has no busy flag of its own. SetInputEnabled switches the host field together with the
// others, so that field's state decides which of its two meanings the click has; code that starts
// a login by another way must disable the input too.
void LoginInputPanel::SlotLoginButtonClicked()
{
    // While a login runs the fields are disabled and the button cancels it.
    if (!m_pHostEdit->isEnabled()) {
        m_pInfoLabel->hide();
        emit SigCancelLogin();
        return;
    }
    SlotStartLogin();
}

void LoginInputPanel::SlotStartLogin()
{
    if (!Validate())
        return;
    // Must come before the signal, so that whoever answers it by reading the host gets the tidied
    // text and the matching HTTPS state.
    StripApplicationAlias();
    emit SigStartLogin();
}

bool LoginInputPanel::Validate()
{
    // Only the code page is checked here; an empty host or user name passes.
    if (m_nPage != PAGE_OTP)
        return true;
    // Exactly 6 or 8 digits: "123456" passes, while the 7 digits of "1234567" can be typed but are
    // refused here.
    static const QRegularExpression otpForm(QStringLiteral("^([0-9]{6}|[0-9]{8})$"));
    if (otpForm.match(m_pOtpEdit->GetLineEdit()->text()).hasMatch())
        return true;
    ULVO_LOG(DebugLogger::LOGIN, DebugLogger::LOG_DEBUG, "Otp format is invalid.");
    m_pInfoLabel->ShowError(Key("tq_common_invalid_format"), Key("login_otp_wrong_input_format"));
    return false;
}

// Reduces the host field to address and port, in two steps: first the scheme goes, then everything
// from the first slash on. The order matters, because the slashes of the scheme would otherwise be
// the first ones found.
void LoginInputPanel::StripApplicationAlias()
{
    const QString original = m_pHostEdit->GetLineEdit()->text();
    QString host = original;
    // A server typed as a web address: its scheme chooses HTTPS, and only the address
    // and port are kept.
    static const QRegularExpression scheme(QStringLiteral("^(https?)://"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = scheme.match(host);
    if (match.hasMatch()) {
        m_pHttpsCheck->setChecked(match.captured(1).compare(QLatin1String("https"), Qt::CaseInsensitive) == 0);
        host.remove(0, match.capturedLength());
    }
    const int slash = host.indexOf(QLatin1Char('/'));
    // In "nas:5001/app" the slash is at index 8, which leaves "nas:5001". A slash at index 0 is
    // not cut, as that would empty the field.
    if (slash > 0)
        host.truncate(slash);
    // Text that needs no change is not written back, since setText would move the cursor to the
    // end.
    if (host == original)
        return;
    ULVO_LOG(DebugLogger::LOGIN, DebugLogger::LOG_DEBUG,
             "Stripping application alias, original host = [%s], modified host = [%s]", original.toUtf8().constData(),
             host.toUtf8().constData());
    m_pHostEdit->GetLineEdit()->setText(host);
}

// The login button is left out because it has to stay clickable as the Cancel button while the
// fields are locked.
void LoginInputPanel::SetInputEnabled(bool enabled)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_pHostEdit), static_cast<QWidget*>(m_pUserEdit),
                            static_cast<QWidget*>(m_pPasswordEdit), static_cast<QWidget*>(m_pOtpEdit),
                            static_cast<QWidget*>(m_pHttpsCheck), static_cast<QWidget*>(m_pTrustCheck),
                            static_cast<QWidget*>(m_pTrustLabel), static_cast<QWidget*>(m_pLostPhoneButton),
                            static_cast<QWidget*>(m_pOtpBackButton)})
        widget->setEnabled(enabled);
}

// Switches fields, message line and button text together. The fields' state is what makes
// SlotLoginButtonClicked cancel, so the text "Cancel" and the locked fields have to go hand in
// hand.
void LoginInputPanel::SetLoggingIn(bool busy)
{
    SetInputEnabled(!busy);
    if (busy) {
        m_pInfoLabel->ShowLoading();
        m_pLoginButton->SetText(Key("tq_common_common_cancel"));
    } else {
        m_pInfoLabel->StopLoading();
        m_pLoginButton->SetText(Key("common_login"));
    }
}

void LoginInputPanel::SetPage(int page)
{
    // The flag lets the very first call through even if m_nPage already holds the wanted page;
    // without it the constructor's call could return before any layout is built.
    if (m_blPageInitialized && page == m_nPage)
        return;
    m_blPageInitialized = true;
    m_nPage = page;
    // A widget takes only one layout, so the old one has to go before a page builder installs its
    // own. Deleting it leaves the widgets alive, as they are children of the panel; on the first
    // call it is null, which delete accepts.
    delete layout();
    const bool input = page == PAGE_INPUT;
    const bool otp = page == PAGE_OTP;
    for (QWidget* widget : {static_cast<QWidget*>(m_pHostEdit), static_cast<QWidget*>(m_pUserEdit),
                            static_cast<QWidget*>(m_pPasswordEdit), static_cast<QWidget*>(m_pHttpsCheck), m_pDivider,
                            static_cast<QWidget*>(m_pOptionButton)})
        widget->setVisible(input);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pOtpEdit), static_cast<QWidget*>(m_pTrustCheck), static_cast<QWidget*>(m_pTrustLabel),
          static_cast<QWidget*>(m_pLostPhoneButton), static_cast<QWidget*>(m_pOtpBackButton)})
        widget->setVisible(otp);
    // Both pages share this one button. For a page that is neither of the two, everything is
    // hidden and no layout is built.
    m_pLoginButton->setVisible(input || otp);
    m_pInfoLabel->hide();
    // Each change of page drops the typed code, so an earlier one is not there when the code page
    // opens again. The trust check box keeps its state.
    m_pOtpEdit->GetLineEdit()->clear();
    if (input)
        BuildInputPage();
    else if (otp)
        BuildOtpPage();
}

// Relies on SetPage having deleted the previous layout and set which widgets are visible.
void LoginInputPanel::BuildInputPage()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_pHostEdit);
    page->addSpacing(12);
    page->addWidget(m_pUserEdit);
    page->addSpacing(12);
    page->addWidget(m_pPasswordEdit);
    page->addSpacing(16);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(8);
    row->addWidget(m_pHttpsCheck);
    row->addStretch();
    // With the stretch before it, this keeps at least 16 pixels between the check box and the
    // divider, while the button stays at the right edge.
    row->addSpacing(16);
    row->addWidget(m_pDivider);
    row->addSpacing(4);
    row->addWidget(m_pOptionButton);
    row->addSpacing(4);
    page->addLayout(row);
    page->addSpacing(20);
    page->addWidget(m_pLoginButton);
    page->addSpacing(8);
    page->addWidget(m_pInfoLabel);
    page->addStretch();
}

void LoginInputPanel::BuildOtpPage()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_pOtpEdit);
    page->addSpacing(16);
    auto* trustRow = new QHBoxLayout;
    trustRow->setContentsMargins(0, 0, 0, 0);
    trustRow->setSpacing(0);
    trustRow->setAlignment(Qt::AlignTop);
    trustRow->addSpacing(8);
    trustRow->addWidget(m_pTrustCheck, 0, Qt::AlignTop);
    auto* trustColumn = new QVBoxLayout;
    trustColumn->setContentsMargins(0, 0, 0, 0);
    trustColumn->setSpacing(0);
    trustColumn->addWidget(m_pTrustLabel);
    trustColumn->addStretch();
    // The factor 1 hands the label's column all the width beside the check box, so the text wraps
    // as late as possible.
    trustRow->addLayout(trustColumn, 1);
    page->addLayout(trustRow);
    page->addSpacing(20);
    page->addWidget(m_pLoginButton);
    page->addSpacing(8);
    page->addWidget(m_pOtpBackButton);
    page->addSpacing(8);
    auto* lostRow = new QHBoxLayout;
    lostRow->setContentsMargins(0, 0, 0, 0);
    lostRow->setSpacing(0);
    lostRow->addWidget(m_pLostPhoneButton);
    lostRow->addStretch();
    page->addLayout(lostRow);
    page->addSpacing(8);
    page->addWidget(m_pInfoLabel);
    // The room left goes below the message line only: shared with the trust row (whose
    // words' column stretches too), it would be taken back when a message shows, and the
    // buttons would jump up under the pointer.
    page->addStretch(1);
    // Works at this point because SetPage has already made the field visible.
    m_pOtpEdit->GetLineEdit()->setFocus();
}

// ---- OpenInNewWinLoginDialog

OpenInNewWinLoginDialog::OpenInNewWinLoginDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_pBottomBar(new UlvoBottomBar(this)), m_pMessage(new UlvoLabel(this)), m_pTimeLine(new QTimeLine(1700, this)),
      m_strLoadingText(Key("tq_common_common_loading").remove(QLatin1Char('.')))
{
    setFixedSize(350, 130);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Key("tq_client_app_name"));
    m_pMessage->setWordWrap(true);
    m_pMessage->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(20, 20, 20, 0);
    content->addWidget(m_pMessage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(content, 1);
    layout->addWidget(m_pBottomBar);
    m_pBottomBar->AddRight(BOTTOM_BAR_CANCEL);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    // Zero means endless: the animation runs until the wait is cancelled or the login fails.
    m_pTimeLine->setLoopCount(0);
    connect(m_pTimeLine, &QTimeLine::valueChanged, this, [this](qreal value) {
        // The value runs from 0 to 1: 0.6 gives floor(2.4), so two dots, and 1.0 gives 4, which
        // qMin caps at three. The loading text had its own dots removed beforehand, so the count
        // starts from none.
        const int dots = qMin(3, int(std::floor(4 * value)));
        m_pMessage->setText(m_strLoadingText + QString(dots, QLatin1Char('.')));
    });
    m_pMessage->setText(m_strLoadingText);
}

void OpenInNewWinLoginDialog::showEvent(QShowEvent* event)
{
    // From here on, closing the dialog counts as cancelling the login.
    m_blWaiting = true;
    m_pTimeLine->start();
    QDialog::showEvent(event);
}

// Closing can pass through here twice, because QDialog::closeEvent calls reject() on a visible
// dialog. The flag lets only the first pass emit, and it is cleared before the signal so that a
// handler which closes the dialog does not set off another one.
void OpenInNewWinLoginDialog::EmitCancelOnce()
{
    if (!m_blWaiting)
        return;
    m_blWaiting = false;
    m_pTimeLine->stop();
    emit SigCancel();
}

void OpenInNewWinLoginDialog::closeEvent(QCloseEvent* event)
{
    EmitCancelOnce();
    QDialog::closeEvent(event);
}

// Escape calls reject() directly and not closeEvent, so the cancel has to be raised here as well.
void OpenInNewWinLoginDialog::reject()
{
    EmitCancelOnce();
    QDialog::reject();
}

void OpenInNewWinLoginDialog::SlotShowLoginFailedUi()
{
    // The login is already over, so closing the dialog from now on must not emit SigCancel.
    m_blWaiting = false;
    m_pTimeLine->stop();
    m_pMessage->setText(Key("tq_common_error_system"));
    m_pBottomBar->ClearButtons();
    m_pBottomBar->AddRight(BOTTOM_BAR_OK);
    // The OK button was only just added, so it needs its own connection; the one made in the
    // constructor belonged to Cancel.
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &QWidget::close);
}

// ---- LoginWindow

LoginWindow::LoginWindow()
    : m_pClientLogo(new QLabel(this)), m_pMakerLogo(new QLabel(this)), m_pDivider(new QWidget(this)),
      m_pInputPanel(new LoginInputPanel(this))
{
    // The logos come from the style sheet, out of the application core's bundle.
    InitDesktopResources();
    setObjectName(QStringLiteral("LoginWindow"));
    setFixedSize(753, 412);
    setWindowTitle(Key("tq_client_app_name"));
    m_pClientLogo->setObjectName(QStringLiteral("ClientLogoLabel"));
    m_pClientLogo->setGeometry(56, 98, 232, 198);
    m_pDivider->setObjectName(QStringLiteral("DividerLineWidget"));
    m_pDivider->setGeometry(353, 72, 1, 256);
    m_pMakerLogo->setObjectName(QStringLiteral("UlvoLogoLabel"));
    m_pMakerLogo->setGeometry(689, 389, 56, 15);
    m_pInputPanel->setGeometry(419, 87, 269, 325);

    connect(m_pInputPanel, &LoginInputPanel::SigStartLogin, this, &LoginWindow::SigStartLogin);
    connect(m_pInputPanel, &LoginInputPanel::SigCancelLogin, this, &LoginWindow::SigCancelLogin);
    connect(m_pInputPanel, &LoginInputPanel::SigCancelOtp, this, &LoginWindow::SigCancelOtp);
    connect(m_pInputPanel, &LoginInputPanel::SigSearchHbClicked, this, &LoginWindow::SigSearchHbClicked);
    connect(m_pInputPanel, &LoginInputPanel::SigSettingsClicked, this, &LoginWindow::SigSettingsClicked);
    connect(m_pInputPanel, &LoginInputPanel::SigLostPhoneClicked, this, &LoginWindow::SigLostPhoneClicked);
    // Takes the same way as the window's close button, so closeEvent also asks the main window to
    // close.
    connect(this, &LoginWindow::SigCloseApp, this, &QWidget::close);
    CreateController();
}

LoginWindow::~LoginWindow()
{
    // The dialog is created without a parent, so it is not deleted along with this window's
    // children.
    if (m_pNewWinDialog)
        delete m_pNewWinDialog.data();
    // Takes back what CreateController registered, so that no maker outlives the window.
    SetServerSelectionMaker({});
}

// This and the accessors below reach through the panel into its widgets and keep no copy: they
// return what the fields hold at the moment of the call.
QString LoginWindow::GetHost() const
{
    return m_pInputPanel->GetHostEdit()->GetLineEdit()->text();
}
QString LoginWindow::GetUser() const
{
    return m_pInputPanel->GetUserEdit()->GetLineEdit()->text();
}
QString LoginWindow::GetPassword() const
{
    return m_pInputPanel->GetPasswordEdit()->GetLineEdit()->text();
}
QString LoginWindow::GetOtpCode() const
{
    return m_pInputPanel->GetOtpEdit()->GetLineEdit()->text();
}
int LoginWindow::GetPage() const
{
    return m_pInputPanel->GetPage();
}
bool LoginWindow::IsHttpsChecked() const
{
    return m_pInputPanel->GetHttpsCheck()->isChecked();
}
bool LoginWindow::IsTrustDeviceChecked() const
{
    return m_pInputPanel->GetTrustCheck()->isChecked();
}
void LoginWindow::SetHost(const QString& host)
{
    m_pInputPanel->GetHostEdit()->GetLineEdit()->setText(host);
}
void LoginWindow::SetUser(const QString& user)
{
    m_pInputPanel->GetUserEdit()->GetLineEdit()->setText(user);
}
void LoginWindow::SetHttpsChecked(bool checked)
{
    m_pInputPanel->GetHttpsCheck()->setChecked(checked);
}
void LoginWindow::FocusPassword()
{
    FocusForRetyping(m_pInputPanel->GetPasswordEdit()->GetLineEdit());
}

void LoginWindow::FocusOtpCode()
{
    FocusForRetyping(m_pInputPanel->GetOtpEdit()->GetLineEdit());
}

void LoginWindow::FocusForRetyping(QLineEdit* edit)
{
    // Typing replaces what the field holds. While the error's box is open the window is
    // not active and the field cannot take the focus: it does so once the box is gone,
    // when the window is the operator's again.
    const auto focus = [edit] {
        edit->window()->activateWindow();
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    };
    // Looks for a box such as ShowError opens as a child of this window. An error must therefore
    // be shown before the focus is asked for, otherwise the box is not found and takes the focus
    // afterwards.
    for (UlvoDialogMsgBox* box : findChildren<UlvoDialogMsgBox*>()) {
        if (box->isVisible()) {
            // Queued, so that it runs after the box has finished closing. The field is the context
            // object, which drops the call if the field is destroyed first.
            connect(box, &QDialog::finished, edit, focus, Qt::QueuedConnection);
            return;
        }
    }
    focus();
}

void LoginWindow::FocusUser()
{
    m_pInputPanel->GetUserEdit()->GetLineEdit()->setFocus();
}
void LoginWindow::SetInputEnabled(bool enabled)
{
    m_pInputPanel->SetInputEnabled(enabled);
}
void LoginWindow::SetPage(int page)
{
    m_pInputPanel->SetPage(page);
}
void LoginWindow::SetLoggingIn(bool busy)
{
    m_pInputPanel->SetLoggingIn(busy);
}
void LoginWindow::SetLoginButtonEnabled(bool enabled)
{
    m_pInputPanel->GetLoginButton()->setEnabled(enabled);
}
void LoginWindow::ShowMessage(const QString& text)
{
    m_pInputPanel->GetInfoLabel()->ShowMessage(text);
}

void LoginWindow::HideMessage()
{
    m_pInputPanel->GetInfoLabel()->StopLoading();
    m_pInputPanel->GetInfoLabel()->hide();
}

void LoginWindow::SetPassword(const QString& password)
{
    m_pInputPanel->GetPasswordEdit()->GetLineEdit()->setText(password);
}

// The message line shows the error in every case; the box comes on top of it only when asked for.
void LoginWindow::ShowError(const QString& title, const QString& detail, bool showBox)
{
    m_pInputPanel->GetInfoLabel()->ShowError(title, detail);
    if (!showBox)
        return;
    // An error, not a question: the box carries the warning sign.
    auto* box = new UlvoDialogMsgBox(this, detail, MSG_BUTTONS_OK, MSG_ICON_WARNING);
    // show() does not block, so nobody is left to delete the box; it has to delete itself when
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->raise();
    box->show();
}

// Fills the fields from the login data in the global store. Data that already has a host wins;
// otherwise the first history entry is loaded into the store, and with neither the fields stay
// untouched.
void LoginWindow::LoadLastLogin()
{
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    const QJsonArray history = GetLoginHistory();
    if (!login->HasHost() && !history.isEmpty()) {
        const QJsonObject newest = history.first().toObject();
        login->SetDataByJson(newest);
        // Set only for a password that came from the history; ShowLogin needs this flag before it
        // logs in by the operator's setting.
        if (newest.contains(QLatin1String("Password")))
            m_blSavedPassword = true;
    }
    if (!login->HasHost())
        return;
    // The window has a single field for host and port, so the stored pair is joined again.
    SetHost(HostAndPort(login->GetHost(), login->GetPort()));
    SetUser(login->GetUser());
    SetPassword(DecryptPassword(login->GetPassword()));
    SetHttpsChecked(login->IsHttps());
}

// The page has to be chosen before this call, since it decides between the waiting dialog and the
// window itself.
void LoginWindow::ShowLogin(int screen, bool allowAutoLogin, bool forceAutoLogin)
{
    if (GetPage() == LoginInputPanel::PAGE_NEW_WINDOW)
        OpenInNewWinDialog();
    else
        ShowOnScreen(screen);
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    // A forced login ignores the setting and the saved password. Otherwise all three must hold:
    // the caller allows it, the setting is on and the history supplied a password.
    const bool autoLogin = forceAutoLogin || (allowAutoLogin && settings->AutoLogin && m_blSavedPassword);
    if (autoLogin) {
        // Gives the look of a running login, in which the button cancels. It has to follow
        // ShowOnScreen, which hides the message line that ShowLoading uses.
        SetInputEnabled(false);
        m_pInputPanel->GetInfoLabel()->ShowLoading();
        m_pInputPanel->GetLoginButton()->SetText(Key("tq_common_common_cancel"));
    }
    // Comes last, so that the dialog's connections to the controller are in place before the
    // controller can report anything.
    StartController(autoLogin);
}

void LoginWindow::ShowOnScreen(int screen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // value() returns the primary screen for an index outside the list, negative ones included.
    // With no screen at all it is null, and the window stays where it is.
    QScreen* target = screens.value(screen, QGuiApplication::primaryScreen());
    if (target) {
        QRect frame = frameGeometry();
        frame.moveCenter(target->geometry().center());
        move(frame.topLeft());
    }
    m_pInputPanel->GetInfoLabel()->hide();
    show();
    raise();
    // With the host filled in, the password is the likely next input; FocusPassword also selects
    // it, so typing replaces it.
    if (!GetHost().isEmpty())
        FocusPassword();
}

void LoginWindow::HideLogin()
{
    // When the window was never shown, as with the waiting dialog, password and page are left
    // alone.
    if (!isVisible())
        return;
    hide();
    m_pInputPanel->GetInfoLabel()->hide();
    // The setting is read at this moment, so a change made during the login already counts.
    if (!CurrentClientSettings()->RememberPassword)
        SetPassword(QString());
    // The next login starts from the credentials page; leaving the code page also clears the code.
    SetPage(LoginInputPanel::PAGE_INPUT);
}

// The dialog is the receiver of the controller's signals below, so those connections end with it
// and do not pile up over repeated logins.
void LoginWindow::OpenInNewWinDialog()
{
    m_pNewWinDialog = new OpenInNewWinLoginDialog;
    OpenInNewWinLoginDialog* dialog = m_pNewWinDialog.data();
    connect(dialog, &OpenInNewWinLoginDialog::SigCancel, this, &LoginWindow::SigCancelLogin);
    // Deleted and not closed: close() would emit SigCancel while the dialog is still waiting, and
    // so cancel a login that has just succeeded.
    connect(m_pController, &LoginController::SigFinished, dialog, &QObject::deleteLater);
    // A code is needed, which the dialog has no field for, so the real window takes over on the
    // first screen.
    connect(m_pController, &LoginController::SigOtpRequired, dialog, [this, dialog] {
        ShowOnScreen(0);
        dialog->deleteLater();
    });
    connect(m_pController, &LoginController::SigFailed, dialog, &OpenInNewWinLoginDialog::SlotShowLoginFailedUi);
    dialog->show();
}

void LoginWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // A QWidget subclass does not paint its style sheet background by itself.
    DrawStyledBackground(this);
}

void LoginWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closing the login window ends the program: the main window closes after this
    // event, since it owns and deletes this window.
    if (QWidget* main = GetHostMainWidget(); main && main != this)
        QMetaObject::invokeMethod(main, "close", Qt::QueuedConnection);
}

void LoginWindow::CreateController()
{
    // The login opens the server selection through its maker: the window lives here.
    SetServerSelectionMaker([](QWidget* parent) -> QWidget* { return new ServerSelectionWindow(parent); });
    m_pController = new LoginController(this, this);
    connect(m_pController, &LoginController::SigFinished, this, &LoginWindow::SigLoginDone);
}

void LoginWindow::StartController(bool autoLogin)
{
    // An automatic login waits for the controller to report that it runs, and then sends the
    // signal a click on the button would cause. It does not pass through the panel, so Validate
    // and StripApplicationAlias are not applied.
    if (autoLogin) {
        // Once only: the next start of the machine is the operator's.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(m_pController, &LoginController::SigStateMachineStarted, this, [this, connection] {
            // The handle exists only once connect() has returned, so the lambda shares it through
            // the pointer. Disconnecting before the signal keeps a restart from within its
            // handlers from logging in by itself again.
            disconnect(*connection);
            emit SigStartLogin();
        });
    }
    // Called after the connection is made, because the started signal could otherwise be missed.
    m_pController->Start(autoLogin);
}
