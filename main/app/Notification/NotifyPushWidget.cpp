#include "main/app/Notification/NotifyPushWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Notification/NotifyPushMobileManageWin.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kPushOwnApi = QStringLiteral("ULVO.Tarnwatch.Notification.PushService");
const QString kPushMailApi = QStringLiteral("ULVO.Core.Notification.Push.Mail");
const QString kPushConfApi = QStringLiteral("ULVO.Core.Notification.Push.Conf");
constexpr int kPushEmailListInput = 11;
constexpr int kPushNoChange = 257;
constexpr int kPushInvalid = 259;
constexpr int kPushLoading = 513;
constexpr int kPushSaving = 514;
constexpr int kPushApplied = 1025;

// Whether a poll reply unmasks the window: the first poll after a load or save does.
class PollingUnmask : public Destructible
{
public:
    explicit PollingUnmask(bool unmask) : Unmask(unmask) {}
    bool Unmask;
};

QLabel* PushLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

NotifyPushWidget::NotifyPushWidget(QWidget* parent) : NotifyMailPage(parent)
{
    QGridLayout* grid = StartForm();
    QWidget* content = grid->parentWidget();
    int row = 0;
    m_pDesc = PushLabel(content);
    m_pDesc->setWordWrap(true);
    grid->addWidget(m_pDesc, row++, 0, 1, -1);
    m_pMail = new UlvoCheckBox(content);
    grid->addWidget(m_pMail, row++, 0, 1, -1);
    m_labels << PushLabel(content);
    m_labels.last()->setFixedWidth(223);
    m_pRecipients = new UlvoLineEdit(content, kPushEmailListInput, false, 255);
    m_pRecipients->SetValidateOnRevert(false);
    m_pRecipients->setFixedWidth(260);
    grid->addWidget(m_labels.last(), row, 0);
    grid->addWidget(WithInfoIcon(content, m_pRecipients, &m_pRecipientsTip), row++, 1, 1, 2);
    MakeMessageOptions(content);
    grid->addWidget(m_pSnapshot, row++, 0, 1, -1);
    grid->addWidget(m_pIntervalBox, row++, 0, 1, -1);
    m_labels << PushLabel(content);
    grid->addWidget(m_labels.last(), row, 0);
    grid->addWidget(m_pIntervalCell, row++, 1);
    m_pNote = new QLabel(content);
    m_pNote->setTextFormat(Qt::RichText);
    m_pNote->setWordWrap(true);
    grid->addWidget(m_pNote, row++, 0, 1, -1);
    m_pVerify = new UlvoButton(content);
    grid->addWidget(m_pVerify, row++, 0, Qt::AlignLeft);
    m_pMobile = new UlvoCheckBox(content);
    grid->addWidget(m_pMobile, row++, 0, 1, -1);
    m_pLumeye = new UlvoButton(content);
    grid->addWidget(WithInfoIcon(content, m_pLumeye, &m_pLumeyeTip), row++, 0, 1, -1);
    m_pFerrowin = new UlvoButton(content);
    m_pFerrowinCell = WithInfoIcon(content, m_pFerrowin, &m_pFerrowinTip);
    grid->addWidget(m_pFerrowinCell, row++, 0, 1, -1);
    m_pTest = new UlvoButton(content);
    grid->addWidget(m_pTest, row++, 0, Qt::AlignLeft);
    EndForm(grid, row);
    m_pNote->hide();
    m_pVerify->hide();
    m_pFerrowin->hide();
    m_pFerrowinTip->hide();
    m_pFerrowinCell->hide();

    m_pPollTimer = new QTimer(this);
    m_pPollTimer->setSingleShot(true);
    m_pPollTimer->setInterval(POLL_INTERVAL_MS);
    connect(m_pMail, &QAbstractButton::toggled, this, &NotifyPushWidget::SlotEnableEmailChanged);
    connect(m_pMail, &QAbstractButton::clicked, this, &NotifyPushWidget::SlotEnableEmailValidate);
    connect(m_pRecipients, &QLineEdit::editingFinished, this, &NotifyPushWidget::SlotUpdateBtnTest);
    connect(m_pInterval, &QLineEdit::editingFinished, this, &NotifyPushWidget::SlotUpdateBtnTest);
    connect(m_pMobile, &QAbstractButton::toggled, this, &NotifyPushWidget::SlotUpdateBtnTest);
    connect(m_pVerify, &QPushButton::clicked, this, &NotifyPushWidget::SlotSendVerifyEmail);
    connect(m_pTest, &QPushButton::clicked, this, &NotifyPushWidget::SlotSendTestEmail);
    connect(m_pPollTimer, &QTimer::timeout, this, [this]() { SlotPolling(); });
    connect(m_pLumeye, &QPushButton::clicked, this, &NotifyPushWidget::SlotManagePairedLumeye);
    connect(m_pFerrowin, &QPushButton::clicked, this, &NotifyPushWidget::SlotManagePairedFerrowin);
    Retranslate();
    ResetToDefault();
    SlotEnableEmailChanged();
    UpdateMobileButtons();
}

NotifyPushWidget::~NotifyPushWidget()
{
    AbortRequests();
}

void NotifyPushWidget::AbortPoll()
{
    m_pPollTimer->stop();
    if (m_pollRequestId > 0)
        AbortReq(m_pollRequestId);
    m_pollRequestId = 0;
}

void NotifyPushWidget::AbortRequests()
{
    for (int* id : {&m_ownRequestId, &m_hollexMailRequestId, &m_hollexMobileRequestId}) {
        if (*id > 0)
            AbortReq(*id);
        *id = 0;
    }
    AbortPoll();
}

void NotifyPushWidget::Retranslate()
{
    m_pDesc->setText(TranslateTextKey("tq_pushservice_pushservice_tip"));
    m_pMail->setText(TranslateTextKey("tq_notification_push_mail_server_desc"));
    m_labels[0]->setText(TranslateTextKey("tq_notification_mail_recipient") + QLatin1Char(':'));
    m_labels[1]->setText(IntervalLabelText());
    m_pRecipientsTip->setToolTip(
        QStringLiteral("<a>%1</a>").arg(TranslateTextKey("tq_notification_pushservice_account_limit")));
    RetranslateMessageOptions();
    m_pVerify->setText(TranslateTextKey("tq_notification_push_mail_send_verify"));
    m_pMobile->setText(TranslateTextKey("tq_pushservice_pushservice_mobile_enable"));
    m_pLumeye->setText(TranslateTextKey("tq_notification_manage_pair_lumeye"));
    m_pLumeyeTip->setToolTip(QStringLiteral("<a>%1</a>").arg(TranslateTextKey("tq_notification_mobile_lumeye_hint")));
    m_pFerrowin->setText(TranslateTextKey("tq_notification_manage_pair_ferrowin"));
    m_pFerrowinTip->setToolTip(
        QStringLiteral("<a>%1</a>").arg(TranslateTextKey("tq_notification_mobile_ferrowin_hint")));
    m_pTest->setText(TranslateTextKey("tq_pushservice_send_test_notification"));
    UpdateVerifyNote();
}

// ---- load ----

void NotifyPushWidget::SlotLoad()
{
    emit SigMask(false);
    emit SigShowStatus(kPushLoading);
    AbortRequests();
    const int server = GetHbIdByWidget(this);
    const Json::Value none(Json::objectValue);
    m_ownRequestId = SendWebApi(kPushOwnApi, QStringLiteral("GetSetting"), 1, server, none,
                                MakeCustomCallback(this, &NotifyPushWidget::OnOwnLoaded));
    m_hollexMailRequestId = SendWebApi(kPushMailApi, QStringLiteral("get"), 1, server, none,
                                       MakeCustomCallback(this, &NotifyPushWidget::OnHollexMailLoaded));
    m_hollexMobileRequestId = SendWebApi(kPushConfApi, QStringLiteral("get"), 1, server, none,
                                         MakeCustomCallback(this, &NotifyPushWidget::OnHollexMobileLoaded));
    UlvoWebApiCompounder* group = CreateWebApiCompounder(this, SLOT(SlotLoadDone()));
    group->AddReq(m_ownRequestId);
    group->AddReq(m_hollexMailRequestId);
    group->AddReq(m_hollexMobileRequestId);
    m_allOk = true;
}

void NotifyPushWidget::OnOwnLoaded(bool ok, const Json::Value& data)
{
    m_ownRequestId = 0;
    const std::optional<NotifyPushConf> conf = ok ? ReadOwnPushConf(data) : std::nullopt;
    const std::optional<NotifyMailExtras> extras = ok ? ReadOwnMailExtras(data) : std::nullopt;
    if (!conf || !extras) {
        m_allOk = false;
        return;
    }
    m_own = *conf;
    m_ownRead = true;
    MessageOptions().Show(*extras);
}

void NotifyPushWidget::OnHollexMailLoaded(bool ok, const Json::Value& data)
{
    m_hollexMailRequestId = 0;
    const std::optional<NotifyPushConf> conf = ok ? ReadHollexPushMail(data) : std::nullopt;
    if (!conf) {
        m_allOk = false;
        return;
    }
    const bool mobile = m_hollex.blMobile;
    m_hollex = *conf;
    m_hollex.blMobile = mobile;
    m_hollexMailRead = true;
}

void NotifyPushWidget::OnHollexMobileLoaded(bool ok, const Json::Value& data)
{
    m_hollexMobileRequestId = 0;
    const std::optional<bool> mobile = ok ? ReadHollexPushMobile(data) : std::nullopt;
    if (!mobile) {
        m_allOk = false;
        return;
    }
    m_hollex.blMobile = *mobile;
    m_hollexMobileRead = true;
}

void NotifyPushWidget::SlotLoadDone(bool blUnmask, bool blClearStatus)
{
    if (blClearStatus)
        emit SigClearStatus();
    if (!m_allOk) {
        if (blUnmask)
            emit SigUnmask();
        SetSaveAllowed(false);
        ShowMessage(m_load.WhyNoSave());
        return;
    }
    // The snapshot and interval options are sent with either set, so the own set must have
    // been read as well.
    if (!m_ownRead || (IsHollexMode() && !(m_hollexMailRead && m_hollexMobileRead))) {
        if (blUnmask)
            emit SigUnmask();
        SetSaveAllowed(false);
        return;
    }
    const NotifyPushConf& conf = *m_pCurrent;
    m_pRecipients->setText(conf.secondary.isEmpty() ? conf.primary : conf.primary + QLatin1Char(';') + conf.secondary);
    m_pMail->setChecked(conf.blEnable);
    m_pMobile->setChecked(conf.blMobile);
    m_pFerrowin->setVisible(IsHollexMode());
    m_pFerrowinTip->setVisible(IsHollexMode());
    m_pFerrowinCell->setVisible(IsHollexMode());
    Commit();
    SlotPolling(blUnmask);
    SlotEnableEmailChanged();
    UpdateVerifyNote();
    UpdateMobileButtons();
    SlotUpdateBtnTest();
    SetSaveAllowed(true);
}

void NotifyPushWidget::SlotUpdateSyncHollex(bool blSyncHollex)
{
    AbortPoll();
    m_pCurrent = blSyncHollex ? &m_hollex : &m_own;
    if (m_ownRequestId == 0 && m_hollexMailRequestId == 0 && m_hollexMobileRequestId == 0)
        SlotLoadDone(false, false);
}

// ---- verification ----

void NotifyPushWidget::SlotPolling(bool blUnmask)
{
    AbortPoll();
    const NotifyPushConf& conf = *m_pCurrent;
    const bool hollex = IsHollexMode();
    const bool hasRecipient = !conf.primary.isEmpty() || !conf.secondary.isEmpty();
    if (!hasRecipient || (!hollex && conf.unverified.isEmpty())) {
        if (blUnmask)
            emit SigUnmask();
        return;
    }
    // The own set is asked, not written: the poll must not store settings every 10 s.
    const DestructiblePtr context(new PollingUnmask(blUnmask));
    m_pollRequestId =
        SendWebApi(hollex ? kPushMailApi : kPushOwnApi,
                   hollex ? QStringLiteral("status") : QStringLiteral("GetSetting"), 1, GetHbIdByWidget(this),
                   Json::Value(Json::objectValue), context, MakeCustomCallback(this, &NotifyPushWidget::OnPolled));
}

void NotifyPushWidget::OnPolled(bool ok, const Json::Value& data, DestructiblePtr context)
{
    m_pollRequestId = 0;
    const auto* unmask = dynamic_cast<const PollingUnmask*>(context.data());
    if (unmask && unmask->Unmask)
        emit SigUnmask();
    if (!ok) {
        ShowMessage(TranslateTextKey("tq_common_error_system"));
        return;
    }
    NotifyPushConf& conf = *m_pCurrent;
    // An unreadable answer keeps the recipients' state as it was.
    const std::optional<QString> unverified =
        IsHollexMode() ? HollexUnverified(conf, data) : ReadOwnPushConf(data).value_or(conf).unverified;
    conf.unverified = unverified.value_or(conf.unverified);
    UpdateVerifyNote();
    if (!conf.unverified.isEmpty())
        m_pPollTimer->start(POLL_INTERVAL_MS);
}

void NotifyPushWidget::UpdateVerifyNote()
{
    const bool show = !m_pCurrent->unverified.isEmpty() && m_pCurrent->blEnable;
    if (show)
        m_pNote->setText(PushVerifyNoteText(m_pCurrent->unverified));
    m_pNote->setVisible(show);
    m_pVerify->setVisible(show);
}

void NotifyPushWidget::SlotSendVerifyEmail()
{
    emit SigMask(false);
    emit SigShowStatus(kPushLoading);
    const int server = GetHbIdByWidget(this);
    if (IsHollexMode()) {
        if (m_hollexMailRequestId > 0)
            AbortReq(m_hollexMailRequestId);
        m_hollexMailRequestId =
            SendWebApi(kPushMailApi, QStringLiteral("send_verify"), 1, server, Json::Value(Json::objectValue),
                       MakeCustomCallback(this, &NotifyPushWidget::OnVerifyMail));
        return;
    }
    if (m_ownRequestId > 0)
        AbortReq(m_ownRequestId);
    Json::Value params(Json::objectValue);
    params["mailAccounts"] = m_pCurrent->unverified.toStdString();
    m_ownRequestId = SendWebApi(kPushOwnApi, QStringLiteral("SendVerificationMail"), 1, server, params,
                                MakeCustomCallback(this, &NotifyPushWidget::OnVerifyMail));
}

void NotifyPushWidget::OnVerifyMail(bool ok)
{
    (IsHollexMode() ? m_hollexMailRequestId : m_ownRequestId) = 0;
    emit SigUnmask();
    emit SigClearStatus();
    ShowMessage(TranslateTextKey(ok ? "tq_notification_alert_mail_verification_success"
                                    : "tq_notification_alert_mail_verification_failed"));
}

// ---- form rules ----

void NotifyPushWidget::SlotEnableEmailChanged()
{
    const bool on = m_pMail->isChecked();
    m_pRecipients->setEnabled(on);
    m_pIntervalBox->setEnabled(on);
    m_pSnapshot->setEnabled(on && !m_compactMsg);
    SlotIntervalChanged();
    SlotUpdateBtnTest();
}

void NotifyPushWidget::SlotEnableEmailValidate()
{
    if (!m_pMail->isChecked())
        m_pRecipients->SetLegal(true);
    SlotIntervalValidate();
}

void NotifyPushWidget::SlotUpdateBtnTest()
{
    // A test message goes out with the saved settings, so it waits until the form is saved.
    m_pTest->setEnabled((m_pMail->isChecked() || m_pMobile->isChecked()) && !IsDirty());
}

void NotifyPushWidget::UpdateMobileButtons()
{
    m_pLumeye->setEnabled(m_pMobile->isChecked());
    m_pFerrowin->setEnabled(m_pMobile->isChecked());
    SlotUpdateBtnTest();
}

// ---- revertable ----

bool NotifyPushWidget::IsMailSwitchedOn() const
{
    return m_pMail->isChecked();
}

QList<UlvoRevertable*> NotifyPushWidget::Fields() const
{
    return {m_pMail, m_pRecipients, m_pSnapshot, m_pIntervalBox, m_pInterval, m_pMobile};
}

bool NotifyPushWidget::IsDirty()
{
    if (m_pMail->IsDirty())
        return true;
    const QList<QPair<QWidget*, UlvoRevertable*>> fields{{m_pRecipients, m_pRecipients},
                                                         {m_pSnapshot, m_pSnapshot},
                                                         {m_pIntervalBox, m_pIntervalBox},
                                                         {m_pInterval, m_pInterval},
                                                         {m_pMobile, m_pMobile}};
    for (const auto& field : fields)
        if (field.first->isEnabled() && field.second->IsDirty())
            return true;
    return false;
}

// ---- save ----

bool NotifyPushWidget::ValidateForm()
{
    const bool recipients = m_pRecipients->Validate() == LINE_EDIT_OK || !m_pRecipients->isEnabled();
    const bool interval = m_pInterval->Validate() == LINE_EDIT_OK || !m_pInterval->isEnabled();
    return recipients && interval;
}

NotifyMailExtras NotifyPushWidget::FormExtras() const
{
    return MessageOptions().Read();
}

void NotifyPushWidget::CollectForm()
{
    m_edited.blEnable = m_pMail->isChecked();
    const QPair<QString, QString> recipients = SplitRecipients(m_pRecipients->text());
    m_edited.primary = recipients.first;
    m_edited.secondary = recipients.second;
    m_edited.blMobile = m_pMobile->isChecked();
    m_edited.unverified = m_pCurrent->unverified;
    m_edited.MovePrimary();
}

void NotifyPushWidget::SlotSave()
{
    if (m_load.RefuseSaveInBox(this))
        return;
    if (!IsDirty()) {
        emit SigShowStatus(kPushNoChange);
        return;
    }
    if (!ValidateForm()) {
        emit SigShowStatus(kPushInvalid);
        return;
    }
    emit SigMask(false);
    emit SigShowStatus(kPushSaving);
    AbortRequests();
    CollectForm();
    const int server = GetHbIdByWidget(this);
    const bool own = !IsHollexMode();
    if (!own) {
        m_hollexMailRequestId =
            SendWebApi(kPushMailApi, QStringLiteral("set"), 1, server, NotifyHollexPushMailParams(m_edited),
                       MakeCustomCallback(this, &NotifyPushWidget::OnHollexMailSaved));
        Json::Value mobile(Json::objectValue);
        mobile["mobile_enable"] = m_edited.blMobile;
        m_hollexMobileRequestId = SendWebApi(kPushConfApi, QStringLiteral("set"), 1, server, mobile,
                                             MakeCustomCallback(this, &NotifyPushWidget::OnHollexMobileSaved));
    }
    m_ownRequestId = SendWebApi(kPushOwnApi, QStringLiteral("SetSetting"), 1, server,
                                NotifyPushOwnParams(FormExtras(), own, m_edited),
                                MakeCustomCallback(this, &NotifyPushWidget::OnOwnSaved));
    UlvoWebApiCompounder* group = CreateWebApiCompounder(this, SLOT(SlotSaveDone()));
    group->AddReq(m_ownRequestId);
    group->AddReq(m_hollexMailRequestId);
    group->AddReq(m_hollexMobileRequestId);
    m_allOk = true;
}

void NotifyPushWidget::OnOwnSaved(bool ok, const Json::Value& data)
{
    m_ownRequestId = 0;
    if (!ok) {
        m_allOk = false;
        return;
    }
    if (!IsHollexMode())
        m_edited.unverified = ReadOwnPushConf(data).value_or(m_edited).unverified;
}

void NotifyPushWidget::OnHollexMailSaved(bool ok)
{
    m_hollexMailRequestId = 0;
    if (!ok)
        m_allOk = false;
}

void NotifyPushWidget::OnHollexMobileSaved(bool ok)
{
    m_hollexMobileRequestId = 0;
    if (!ok)
        m_allOk = false;
    UpdateMobileButtons();
}

void NotifyPushWidget::SlotSaveDone()
{
    if (!m_allOk) {
        emit SigUnmask();
        emit SigClearStatus();
        ShowMessage(TranslateTextKey("tq_common_error_system"));
        return;
    }
    emit SigShowStatus(kPushApplied);
    *m_pCurrent = m_edited;
    SlotLoadDone(true, false);
}

// ---- test message and devices ----

void NotifyPushWidget::SlotSendTestEmail()
{
    emit SigMask(false);
    emit SigShowStatus(kPushLoading);
    if (m_ownRequestId > 0)
        AbortReq(m_ownRequestId);
    m_ownRequestId = SendWebApi(kPushOwnApi, QStringLiteral("SendTestMessage"), 1, GetHbIdByWidget(this),
                                NotifyPushTestParams(*m_pCurrent, FormExtras(), m_pRecipients->text()),
                                MakeCustomCallback(this, &NotifyPushWidget::OnTestMessage));
}

void NotifyPushWidget::OnTestMessage(bool ok)
{
    m_ownRequestId = 0;
    emit SigUnmask();
    emit SigClearStatus();
    ShowMessage(TranslateTextKey(ok ? "tq_pushservice_pushserv_test_success" : "tq_common_error_system"));
}

void NotifyPushWidget::OpenDevices(int kind)
{
    auto* window = new NotifyPushMobileManageWin(kind, GetHbIdByWidget(this));
    OpenDesktopWinOver(window, GetParentAppWin(this) ? static_cast<QWidget*>(GetParentAppWin(this)) : this);
}

void NotifyPushWidget::SlotManagePairedLumeye()
{
    OpenDevices(0);
}

void NotifyPushWidget::SlotManagePairedFerrowin()
{
    OpenDevices(1);
}
