#include "main/app/Notification/NotifyEmailWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kMailOwnApi = QStringLiteral("ULVO.Tarnwatch.Notification.Email");
const QString kMailHollexApi = QStringLiteral("ULVO.Core.Notification.Mail.Conf");
constexpr int kMailFreeText = 0;
constexpr int kMailHostInput = 5;
constexpr int kMailPortInput = 6;
constexpr int kMailEmailInput = 10;
constexpr int kMailEmailListInput = 11;
constexpr int kMailStatusNoChange = 257;
constexpr int kMailStatusInvalid = 259;
constexpr int kMailStatusLoading = 513;
constexpr int kMailStatusSaving = 514;
constexpr int kMailTestMailTimeoutMs = 120000;

NotifyEmailWidget::GmailLoginMaker& LoginMaker()
{
    static NotifyEmailWidget::GmailLoginMaker maker;
    return maker;
}

ULVO_REGISTER_HOOK("NotifyEmailWidget::SetGmailLoginMaker", [] { return bool(LoginMaker()); });

UlvoLineEdit* MailEdit(QWidget* parent, int type, bool blankAllowed, int maxLength)
{
    auto* edit = new UlvoLineEdit(parent, type, blankAllowed, maxLength);
    // Revert shows the saved values again; they need no fresh error marks.
    edit->SetValidateOnRevert(false);
    edit->setFixedWidth(260);
    return edit;
}

bool FieldLegal(UlvoLineEdit* edit)
{
    return edit->Validate() == LINE_EDIT_OK;
}
} // namespace

void NotifyEmailWidget::SetGmailLoginMaker(GmailLoginMaker maker)
{
    LoginMaker() = std::move(maker);
}

NotifyEmailWidget::NotifyEmailWidget(QWidget* parent) : NotifyMailPage(parent)
{
    m_presets = DefaultSmtpPresets();
    QGridLayout* grid = StartForm();
    QWidget* content = grid->parentWidget();
    int row = 0;
    auto addRow = [&](QWidget* field) {
        auto* label = new QLabel(content);
        label->setTextFormat(Qt::PlainText);
        label->setFixedWidth(223);
        m_labels << label;
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1, 1, 2);
        ++row;
        return label;
    };

    m_pDesc = new QLabel(content);
    m_pDesc->setWordWrap(true);
    m_pDesc->setTextFormat(Qt::PlainText);
    grid->addWidget(m_pDesc, row++, 0, 1, -1);
    m_pEnable = new UlvoCheckBox(content);
    grid->addWidget(m_pEnable, row++, 0, 1, -1);
    m_pRecipients = MailEdit(content, kMailEmailListInput, false, 255);
    addRow(WithInfoIcon(content, m_pRecipients, &m_pRecipientsTip));
    m_pSubject = MailEdit(content, kMailFreeText, true, 32);
    addRow(m_pSubject);
    m_pServerTitle = new QLabel(content);
    m_pServerTitle->setTextFormat(Qt::PlainText);
    grid->addWidget(m_pServerTitle, row++, 0, 1, -1);
    m_pProvider = new UlvoComboBox(content);
    m_pProvider->setFixedWidth(260);
    for (int provider = SMTP_GMAIL; provider < SMTP_PROVIDER_COUNT; ++provider)
        m_pProvider->addItem(TranslateTextKey(SmtpProviderTextKey(provider).toUtf8().constData()), provider);
    addRow(m_pProvider);
    m_pServer = MailEdit(content, kMailHostInput, false, 255);
    m_customOnly << m_pServer << addRow(m_pServer);
    m_pPort = MailEdit(content, kMailPortInput, false, -1);
    m_pPort->SetRange(1, 65535, true);
    m_customOnly << m_pPort << addRow(m_pPort);
    m_pAuth = new UlvoCheckBox(content);
    m_customOnly << m_pAuth;
    grid->addWidget(m_pAuth, row++, 1);
    m_pLogin = new QPushButton(content);
    grid->addWidget(m_pLogin, row++, 1, Qt::AlignLeft);
    m_pUser = MailEdit(content, kMailFreeText, false, 256);
    QLabel* userLabel = addRow(m_pUser);
    m_pPassword = MailEdit(content, kMailFreeText, false, 256);
    m_pPassword->setEchoMode(QLineEdit::Password);
    QLabel* passwordLabel = addRow(m_pPassword);
    m_pSsl = new UlvoCheckBox(content);
    m_customOnly << m_pSsl;
    grid->addWidget(m_pSsl, row++, 1);
    m_pSenderName = MailEdit(content, kMailFreeText, true, 64);
    m_customOnly << m_pSenderName << addRow(m_pSenderName);
    m_pSenderMail = MailEdit(content, kMailEmailInput, true, 64);
    QWidget* senderCell = WithInfoIcon(content, m_pSenderMail, &m_pSenderTip);
    m_customOnly << m_pSenderMail << m_pSenderTip << senderCell << addRow(senderCell);
    MakeMessageOptions(content);
    grid->addWidget(m_pSnapshot, row++, 0, 1, -1);
    grid->addWidget(m_pIntervalBox, row++, 0, 1, -1);
    addRow(m_pIntervalCell);
    m_pTest = new UlvoButton(content);
    grid->addWidget(m_pTest, row++, 1, Qt::AlignLeft);
    m_pUser->setProperty("notifyLabel", QVariant::fromValue<QObject*>(userLabel));
    m_pPassword->setProperty("notifyLabel", QVariant::fromValue<QObject*>(passwordLabel));
    EndForm(grid, row);

    connect(m_pEnable, &QAbstractButton::toggled, this, &NotifyEmailWidget::SlotEnableEmailChanged);
    connect(m_pEnable, &QAbstractButton::clicked, this, &NotifyEmailWidget::SlotEnableEmailValidate);
    for (UlvoLineEdit* edit : {m_pRecipients, m_pSubject, m_pServer, m_pPort, m_pUser, m_pPassword, m_pSenderName,
                               m_pSenderMail, m_pInterval})
        connect(edit, &QLineEdit::editingFinished, this, &NotifyEmailWidget::SlotUpdateBtnTest);
    connect(m_pProvider, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NotifyEmailWidget::SlotProviderChanged);
    connect(m_pAuth, &QAbstractButton::toggled, this, &NotifyEmailWidget::SlotAuthChanged);
    connect(m_pAuth, &QAbstractButton::clicked, this, &NotifyEmailWidget::SlotAuthValidate);
    connect(m_pSsl, &QAbstractButton::toggled, this, &NotifyEmailWidget::SlotUpdateBtnTest);
    connect(m_pLogin, &QPushButton::clicked, this, &NotifyEmailWidget::SlotLoginLogoutGmail);
    connect(m_pTest, &QPushButton::clicked, this, &NotifyEmailWidget::SlotSendTestEmail);

    Retranslate();
    ResetToDefault();
    SlotEnableEmailChanged();
    SlotProviderChanged();
    m_pTestTimer = new QTimer(this);
    m_pTestTimer->setSingleShot(true);
    m_pTestTimer->setInterval(kMailTestMailTimeoutMs);
    connect(m_pTestTimer, &QTimer::timeout, this, &NotifyEmailWidget::SlotSendTestMailTimeout);
}

NotifyEmailWidget::~NotifyEmailWidget()
{
    AbortRequests();
}

void NotifyEmailWidget::AbortOwn()
{
    if (m_ownRequestId > 0)
        AbortReq(m_ownRequestId);
    m_ownRequestId = 0;
}

void NotifyEmailWidget::AbortHollex()
{
    if (m_hollexRequestId > 0)
        AbortReq(m_hollexRequestId);
    m_hollexRequestId = 0;
}

void NotifyEmailWidget::AbortRequests()
{
    AbortOwn();
    AbortHollex();
}

int NotifyEmailWidget::CurrentProvider() const
{
    return m_pProvider->CurrentDataToInt();
}

void NotifyEmailWidget::Retranslate()
{
    const QStringList keys{"tq_notification_mail_recipient",
                           "tq_notification_mail_subject_prefix",
                           "tq_notification_label_smtp_provider",
                           "tq_mail_smtp_server",
                           "tq_mail_smtp_port",
                           "tq_mail_username",
                           "tq_mail_password",
                           "tq_notification_smtp_sender_name",
                           "tq_notification_smtp_sender_mail"};
    for (int i = 0; i < m_labels.size() && i < keys.size(); ++i)
        m_labels[i]->setText(TranslateTextKey(keys[i].toUtf8().constData()) + QLatin1Char(':'));
    if (m_labels.size() > keys.size())
        m_labels[keys.size()]->setText(IntervalLabelText());
    m_pDesc->setText(TranslateTextKey("tq_notification_email_desc"));
    m_pEnable->setText(TranslateTextKey("tq_mail_mailnotify_enable"));
    m_pRecipientsTip->setToolTip(
        QStringLiteral("<a>%1</a>").arg(TranslateTextKey("tq_notification_pushservice_account_limit")));
    m_pSenderTip->setToolTip(QStringLiteral("<a>%1</a>").arg(TranslateTextKey("tq_notification_smtp_sender_mail_tip")));
    m_pServerTitle->setText(TranslateTextKey("tq_notification_label_mail_server"));
    for (int provider = SMTP_GMAIL; provider < SMTP_PROVIDER_COUNT; ++provider)
        m_pProvider->setItemText(provider, TranslateTextKey(SmtpProviderTextKey(provider).toUtf8().constData()));
    m_pAuth->setText(TranslateTextKey("tq_mail_auth_need"));
    m_pSsl->setText(TranslateTextKey("tq_mail_alert_use_ssl"));
    RetranslateMessageOptions();
    m_pTest->setText(TranslateTextKey("tq_mail_alert_test"));
    UpdateLoginText(m_pCurrent->blOAuth);
}

void NotifyEmailWidget::UpdateLoginText(bool signedIn)
{
    m_pLogin->setText(TranslateTextKey(signedIn ? "tq_mail_smtp_gmail_logout" : "tq_mail_smtp_gmail_login"));
}

bool NotifyEmailWidget::Shown(QWidget* field) const
{
    return !field->isHidden();
}

// ---- load ----

void NotifyEmailWidget::SlotLoad()
{
    emit SigMask(false);
    emit SigShowStatus(kMailStatusLoading);
    AbortRequests();
    const int server = GetHbIdByWidget(this);
    m_ownRequestId = SendWebApi(kMailOwnApi, QStringLiteral("GetSetting"), 1, server, Json::Value(Json::objectValue),
                                MakeCustomCallback(this, &NotifyEmailWidget::OnOwnLoaded));
    m_hollexRequestId = SendWebApi(kMailHollexApi, QStringLiteral("get"), 1, server, Json::Value(Json::objectValue),
                                   MakeCustomCallback(this, &NotifyEmailWidget::OnHollexLoaded));
    UlvoWebApiCompounder* group = CreateWebApiCompounder(this, SLOT(SlotLoadDone()));
    group->AddReq(m_ownRequestId);
    group->AddReq(m_hollexRequestId);
    m_allOk = true;
}

void NotifyEmailWidget::OnOwnLoaded(bool ok, const Json::Value& data)
{
    m_ownRequestId = 0;
    const std::optional<NotifyMailConf> conf = ok ? ReadOwnMailConf(data) : std::nullopt;
    const std::optional<NotifyMailExtras> extras = ok ? ReadOwnMailExtras(data) : std::nullopt;
    if (!conf || !extras) {
        m_allOk = false;
        return;
    }
    m_own = *conf;
    m_ownRead = true;
    MessageOptions().Show(*extras);
}

void NotifyEmailWidget::OnHollexLoaded(bool ok, const Json::Value& data)
{
    m_hollexRequestId = 0;
    const std::optional<NotifyMailConf> conf = ok ? ReadHollexMailConf(data, &m_sendWelcome) : std::nullopt;
    if (!conf) {
        m_allOk = false;
        return;
    }
    m_hollex = *conf;
    m_hollexRead = true;
}

void NotifyEmailWidget::SlotLoadDone(bool blClearStatus)
{
    if (blClearStatus) {
        emit SigUnmask();
        emit SigClearStatus();
        if (!m_allOk) {
            SetSaveAllowed(false);
            ShowMessage(m_load.WhyNoSave());
            return;
        }
    }
    // The snapshot and interval options are sent with either set, so the own set must have
    // been read as well.
    if (!m_ownRead || (IsHollexMode() && !m_hollexRead)) {
        SetSaveAllowed(false);
        return;
    }
    NotifyMailConf& conf = *m_pCurrent;
    UpdateLoginText(conf.blOAuth);
    m_pEnable->setChecked(conf.blEnable);
    m_pRecipients->setText(JoinRecipients(conf));
    m_pSubject->setText(conf.subjectPrefix);
    const int provider = DetectSmtpProvider(conf, m_presets);
    const int index = m_pProvider->findData(provider);
    if (index != m_pProvider->currentIndex())
        m_pProvider->setCurrentIndex(index);
    m_pServer->setText(conf.preset.server);
    m_pPort->setText(QString::number(conf.preset.port));
    m_pAuth->setChecked(conf.preset.auth);
    m_pUser->setText(conf.user);
    m_pPassword->setText(conf.password);
    m_pSsl->setChecked(conf.preset.ssl);
    if (provider != SMTP_CUSTOM) {
        conf.senderName.clear();
        conf.senderMail = conf.user;
    }
    m_pSenderName->setText(conf.senderName);
    m_pSenderMail->setText(conf.senderMail);
    m_presets.insert(SMTP_CUSTOM, conf.preset);
    Commit();
    SlotEnableEmailChanged();
    SlotUpdateBtnTest();
    SetSaveAllowed(true);
}

bool NotifyEmailWidget::RefuseUnreadSave()
{
    return m_load.RefuseSaveInBox(this);
}

void NotifyEmailWidget::SlotUpdateSyncHollex(bool blSyncHollex)
{
    m_pCurrent = blSyncHollex ? &m_hollex : &m_own;
    if (m_ownRequestId == 0 && m_hollexRequestId == 0)
        SlotLoadDone(false);
}

// ---- form rules ----

void NotifyEmailWidget::ApplyVisibility(int provider)
{
    const bool custom = provider == SMTP_CUSTOM;
    for (QWidget* widget : m_customOnly)
        widget->setVisible(custom);
    m_pLogin->setVisible(provider == SMTP_GMAIL);
    for (UlvoLineEdit* edit : {m_pUser, m_pPassword}) {
        edit->setVisible(provider != SMTP_GMAIL);
        if (auto* label = qobject_cast<QWidget*>(edit->property("notifyLabel").value<QObject*>()))
            label->setVisible(provider != SMTP_GMAIL);
    }
}

void NotifyEmailWidget::SlotProviderChanged()
{
    const int provider = CurrentProvider();
    const NotifySmtpPreset preset = SmtpPresetOf(m_presets, provider);
    ApplyVisibility(provider);
    m_pServer->setText(preset.server);
    m_pPort->setText(QString::number(preset.port));
    m_pAuth->setChecked(preset.auth);
    m_pSsl->setChecked(preset.ssl);
    if (provider == SMTP_CUSTOM) {
        m_pUser->SetType(kMailFreeText);
    } else {
        m_pUser->SetType(kMailEmailInput);
        if (m_pSenderMail->text().isEmpty())
            m_pSenderMail->setText(m_pUser->text());
    }
    if (!m_pUser->text().isEmpty())
        m_pUser->Validate();
    if (!m_pSenderName->text().isEmpty())
        m_pSenderName->Validate();
    SlotAuthChanged();
    SlotUpdateBtnTest();
}

void NotifyEmailWidget::SlotEnableEmailChanged()
{
    const bool on = m_pEnable->isChecked();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pRecipients, m_pSubject, m_pProvider, m_pServer, m_pPort, m_pAuth, m_pSsl,
                                         m_pSenderName, m_pSenderMail, m_pIntervalBox, m_pLogin})
        widget->setEnabled(on);
    m_pSnapshot->setEnabled(on && !m_compactMsg);
    SlotAuthChanged();
    SlotIntervalChanged();
    SlotUpdateBtnTest();
}

void NotifyEmailWidget::SlotAuthChanged()
{
    const bool on = m_pAuth->isEnabled() && m_pAuth->isChecked();
    m_pUser->setEnabled(on);
    m_pPassword->setEnabled(on);
    SlotUpdateBtnTest();
}

void NotifyEmailWidget::SlotUpdateBtnTest()
{
    // A test mail goes out with the saved settings, so it waits until the form is saved.
    m_pTest->setEnabled(m_pEnable->isChecked() && !IsDirty());
}

void NotifyEmailWidget::SlotEnableEmailValidate()
{
    if (!m_pEnable->isChecked()) {
        for (UlvoLineEdit* edit : {m_pRecipients, m_pSubject, m_pSenderName, m_pSenderMail})
            edit->SetLegal(true);
    }
    SlotAuthValidate();
    SlotIntervalValidate();
}

void NotifyEmailWidget::SlotAuthValidate()
{
    if (!m_pAuth->isChecked() || !m_pAuth->isEnabled()) {
        m_pUser->SetLegal(true);
        m_pPassword->SetLegal(true);
    }
}

// ---- revertable ----

bool NotifyEmailWidget::IsMailSwitchedOn() const
{
    return m_pEnable->isChecked();
}

QList<UlvoRevertable*> NotifyEmailWidget::Fields() const
{
    return {m_pEnable,   m_pRecipients, m_pSubject,    m_pProvider,   m_pServer,   m_pPort,        m_pAuth,    m_pUser,
            m_pPassword, m_pSsl,        m_pSenderName, m_pSenderMail, m_pSnapshot, m_pIntervalBox, m_pInterval};
}

bool NotifyEmailWidget::IsDirty()
{
    if (m_pEnable->IsDirty())
        return true;
    const QList<QPair<QWidget*, UlvoRevertable*>> enabled{{m_pRecipients, m_pRecipients},   {m_pSubject, m_pSubject},
                                                          {m_pProvider, m_pProvider},       {m_pUser, m_pUser},
                                                          {m_pPassword, m_pPassword},       {m_pSnapshot, m_pSnapshot},
                                                          {m_pIntervalBox, m_pIntervalBox}, {m_pInterval, m_pInterval}};
    for (const auto& field : enabled)
        if (field.first->isEnabled() && field.second->IsDirty())
            return true;
    const QList<QPair<QWidget*, UlvoRevertable*>> shown{{m_pServer, m_pServer},
                                                        {m_pPort, m_pPort},
                                                        {m_pAuth, m_pAuth},
                                                        {m_pSsl, m_pSsl},
                                                        {m_pSenderName, m_pSenderName},
                                                        {m_pSenderMail, m_pSenderMail}};
    for (const auto& field : shown)
        if (field.first->isEnabled() && Shown(field.first) && field.second->IsDirty())
            return true;
    return false;
}

// ---- save ----

bool NotifyEmailWidget::ValidateForm()
{
    bool legal = true;
    const QList<UlvoLineEdit*> edits{m_pRecipients, m_pSubject,    m_pServer,     m_pPort,    m_pUser,
                                     m_pPassword,   m_pSenderName, m_pSenderMail, m_pInterval};
    QList<bool> results;
    for (UlvoLineEdit* edit : edits)
        results << FieldLegal(edit);
    for (int i = 0; i < edits.size(); ++i) {
        UlvoLineEdit* edit = edits[i];
        const bool mustBeShown = edit == m_pServer || edit == m_pPort || edit == m_pSenderName || edit == m_pSenderMail;
        if (!edit->isEnabled() || (mustBeShown && !Shown(edit)))
            continue;
        legal = legal && results[i];
    }
    return legal;
}

void NotifyEmailWidget::SlotSave()
{
    if (RefuseUnreadSave())
        return;
    if (!IsDirty()) {
        emit SigShowStatus(kMailStatusNoChange);
        return;
    }
    if (!ValidateForm()) {
        emit SigShowStatus(kMailStatusInvalid);
        return;
    }
    if (CurrentProvider() != SMTP_GMAIL || !m_pEnable->isChecked()) {
        DoSave();
        return;
    }
    // A Gmail set only works once the account is signed in; ask the server first.
    const int server = GetHbIdByWidget(this);
    if (IsHollexMode()) {
        AbortHollex();
        m_hollexRequestId = SendWebApi(kMailHollexApi, QStringLiteral("get"), 1, server, Json::Value(Json::objectValue),
                                       MakeCustomCallback(this, &NotifyEmailWidget::OnCheckOAuth));
    } else {
        AbortOwn();
        m_ownRequestId =
            SendWebApi(kMailOwnApi, QStringLiteral("GetSetting"), 1, server, Json::Value(Json::objectValue),
                       MakeCustomCallback(this, &NotifyEmailWidget::OnCheckOAuth));
    }
}

void NotifyEmailWidget::OnCheckOAuth(bool ok, const Json::Value& data)
{
    const bool hollex = IsHollexMode();
    (hollex ? m_hollexRequestId : m_ownRequestId) = 0;
    const char* key = hollex ? "enable_oauth" : "oauthApply";
    const bool signedIn = data.isObject() && data[key].isBool() && data[key].asBool();
    UpdateLoginText(signedIn);
    m_pCurrent->blOAuth = signedIn;
    if (ok && signedIn)
        DoSave();
    else
        ShowMessage(TranslateTextKey("tq_mail_alert_google_oauth"));
}

void NotifyEmailWidget::CollectForm()
{
    const QPair<QString, QString> recipients = SplitRecipients(m_pRecipients->text());
    m_edited.primary = recipients.first;
    m_edited.secondary = recipients.second;
    m_edited.blEnable = m_pEnable->isChecked();
    m_edited.subjectPrefix = m_pSubject->text().trimmed();
    m_edited.preset.server = m_pServer->text().trimmed();
    m_edited.preset.port = m_pPort->text().toInt();
    m_edited.preset.auth = m_pAuth->isChecked();
    m_edited.user = m_pUser->text().trimmed();
    m_edited.password = m_pPassword->text();
    m_edited.preset.ssl = m_pSsl->isChecked();
    m_edited.MovePrimary();
    if (CurrentProvider() == SMTP_CUSTOM) {
        m_edited.senderName = m_pSenderName->text().trimmed();
        m_edited.senderMail = m_pSenderMail->text().trimmed();
    } else {
        m_edited.senderName.clear();
        m_edited.senderMail = m_edited.user;
    }
}

void NotifyEmailWidget::DoSave()
{
    if (RefuseUnreadSave())
        return;
    emit SigMask(false);
    emit SigShowStatus(kMailStatusSaving);
    AbortRequests();
    CollectForm();
    const int provider = CurrentProvider();
    const int server = GetHbIdByWidget(this);
    const NotifyMailExtras extras = MessageOptions().Read();
    const bool own = !IsHollexMode();
    if (!own) {
        const Json::Value hollex = NotifyHollexMailParams(m_edited, provider, m_sendWelcome, m_pAuth->IsDirty(),
                                                          m_pUser->IsDirty(), m_pPassword->IsDirty());
        m_hollexRequestId = SendWebApi(kMailHollexApi, QStringLiteral("set"), 1, server, hollex,
                                       MakeCustomCallback(this, &NotifyEmailWidget::OnSaveReply));
    }
    const Json::Value params = NotifyOwnMailParams(extras, own, m_edited, provider, m_pRecipients->text());
    m_ownRequestId = SendWebApi(kMailOwnApi, QStringLiteral("SetSetting"), 1, server, params,
                                MakeCustomCallback(this, &NotifyEmailWidget::OnSaveReply));
    UlvoWebApiCompounder* group = CreateWebApiCompounder(this, SLOT(SlotSaveDone()));
    group->AddReq(m_ownRequestId);
    group->AddReq(m_hollexRequestId);
    m_allOk = true;
}

void NotifyEmailWidget::OnSaveReply(bool ok)
{
    if (!ok)
        m_allOk = false;
}

void NotifyEmailWidget::SlotSaveDone()
{
    m_ownRequestId = 0;
    m_hollexRequestId = 0;
    emit SigUnmask();
    if (m_allOk) {
        SlotLoad();
        return;
    }
    emit SigClearStatus();
    ShowMessage(TranslateTextKey("tq_common_error_system"));
}

// ---- Gmail ----

void NotifyEmailWidget::SlotLoginLogoutGmail()
{
    if (m_pCurrent->blOAuth) {
        // Signing out stops the mails; the token must not stay as the SMTP password, and the
        // placeholder is no password either, so the field is emptied.
        m_pEnable->click();
        m_pPassword->setText(QString());
        m_pCurrent->blOAuth = false;
        DoSave();
        return;
    }
    const bool recipientsLegal = FieldLegal(m_pRecipients);
    FieldLegal(m_pInterval);
    if (!recipientsLegal) {
        ShowMessage(TranslateTextKey("tq_common_forminvalid"));
        return;
    }
    if (!m_pGmailLogin) {
        // No sign-in view (no web engine, or its pages are not configured): say so.
        m_pGmailLogin = LoginMaker() ? LoginMaker()() : nullptr;
        if (!m_pGmailLogin) {
            ShowMessage(TranslateTextKey("tq_common_error_system"));
            return;
        }
        connect(m_pGmailLogin, SIGNAL(SigLoggedIn(QString, QString, qint64, QString)), this,
                SLOT(SlotSaveGmailAuthInfo(QString, QString, qint64, QString)));
    }
    QMetaObject::invokeMethod(m_pGmailLogin, "SlotStart");
    m_pGmailLogin->show();
}

void NotifyEmailWidget::SlotSaveGmailAuthInfo(QString strEmail, QString strAccessToken, qint64 ExpiresIn,
                                              QString strRefreshToken)
{
    if (CurrentProvider() != SMTP_GMAIL || m_pCurrent->blOAuth)
        return;
    const NotifySmtpPreset gmail = SmtpPresetOf(m_presets, SMTP_GMAIL);
    m_pServer->setText(gmail.server);
    m_pPort->setText(QString::number(gmail.port));
    m_pSsl->setChecked(true);
    m_pAuth->setChecked(true);
    m_pUser->setText(strEmail);
    m_pPassword->setText(strAccessToken);
    m_pSenderName->setText(QString());
    m_pSenderMail->setText(strEmail);
    m_edited.expiresIn = ExpiresIn;
    m_edited.refreshToken = strRefreshToken;
    m_pCurrent->blOAuth = true;
    if (!FieldLegal(m_pInterval)) {
        m_pInterval->setText(QStringLiteral("1"));
        m_pInterval->Validate();
    }
    DoSave();
}

// ---- test mail ----

void NotifyEmailWidget::SlotSendTestEmail()
{
    emit SigMask(false);
    emit SigShowStatus(kMailStatusSaving);
    AbortOwn();
    m_ownRequestId =
        SendWebApi(kMailOwnApi, QStringLiteral("SendTestMail"), 1, GetHbIdByWidget(this),
                   Json::Value(Json::objectValue), MakeCustomCallback(this, &NotifyEmailWidget::OnSendTestMail));
    m_pTestTimer->start();
}

void NotifyEmailWidget::OnSendTestMail(bool ok, const Json::Value& data)
{
    m_ownRequestId = 0;
    m_pTestTimer->stop();
    emit SigUnmask();
    emit SigClearStatus();
    if (ok)
        ShowMessage(TranslateTextKey("tq_notification_mail_test_success"));
    else
        ShowMessage(TestMailFailureText(TestMailFailureDetail(data)));
}

void NotifyEmailWidget::SlotSendTestMailTimeout()
{
    AbortOwn();
    emit SigUnmask();
    emit SigClearStatus();
    ShowMessage(
        QStringLiteral("<span>%1<br>%2</span>")
            .arg(TranslateTextKey("tq_notification_mail_test_failed"), TranslateTextKey("tq_common_error_timeout")));
}
