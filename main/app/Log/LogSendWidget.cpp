/*
 * Runs the form that edits the server's log forwarding and the window that uploads a certificate
 * for it. A load reads the reply into a LogSendConfig, fills the controls, commits them as the
 * unchanged state and works out which are enabled; saving and testing send the form's values back.
 * Load, save and test share one request id, so starting one cancels the one before. The controls'
 * dirty state decides whether Save sends anything and whether a test is offered. The upload window
 * has its own network manager and reply.
 */
#include "main/app/Log/LogSendWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHttpMultiPart>
#include <QLabel>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslError>
#include <QTimer>

namespace {
const QString kSendApi = QStringLiteral("ULVO.Tarnwatch.Log");
constexpr int kHostNameInput = 5;
constexpr int kPortInput = 6;
constexpr int kStatusLoading = 513;
constexpr int kStatusSaving = 514;
constexpr int kStatusUploading = 518;
constexpr int kStatusNoChange = 257;
constexpr int kStatusInvalid = 259;
constexpr int kStatusApplied = 1025;

QString ColonText(const char* key)
{
    return QStringLiteral("%1:").arg(TranslateTextKey(key));
}

void ShowPlainBox(QWidget* parent, const char* key)
{
    UlvoMsgWidget::ShowMsgBox(parent, TranslateTextKey(key), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
} // namespace

LogSendWidget::LogSendWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPanel = new ScrollAreaButtonPanel(this, 0);
    layout->addWidget(m_pPanel);

    auto* form = new QWidget(m_pPanel);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(12, 0, 12, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    // Columns 0 and 1 indent the rows below the enable box, and column 4 takes the spare width, so
    // the fields do not grow with the window.
    grid->setColumnMinimumWidth(0, 27);
    grid->setColumnMinimumWidth(1, 27);
    grid->setColumnMinimumWidth(2, 180);
    grid->setColumnMinimumWidth(3, 200);
    grid->setColumnStretch(4, 1);
    grid->setRowMinimumHeight(0, 28);
    grid->setRowMinimumHeight(5, 28);
    grid->setRowMinimumHeight(7, 4);
    grid->setRowStretch(9, 1);

    m_pEnable = new UlvoCheckBox(form);
    grid->addWidget(m_pEnable, 0, 0, 1, -1);
    m_pDestination = new UlvoLineEdit(form, kHostNameInput, true, 255);
    m_pPort = new UlvoLineEdit(form, kPortInput, false, 5);
    m_pPort->SetRange(1, 65535, true);
    m_pProtocol = new UlvoComboBox(form);
    // TCP must stay the first item, because SlotUpdateCrtBtns() tests for index 0. The second
    // argument is the value exchanged with the server.
    m_pProtocol->AddItem(QStringLiteral("TCP"), QStringLiteral("tcp"));
    m_pProtocol->AddItem(QStringLiteral("UDP"), QStringLiteral("udp"));
    m_pFormat = new UlvoComboBox(form);
    m_pFormat->AddItem(QStringLiteral("BSD (RFC 3164)"), QStringLiteral("BSD"));
    m_pFormat->AddItem(QStringLiteral("IETF (RFC 5424)"), QStringLiteral("IETF"));
    // This order also fixes the labels: Retranslate() fills m_labels by index with keys for
    // destination, port, protocol and format. Field 0 lands in grid row 1, field 3 in row 4.
    QWidget* fields[] = {m_pDestination, m_pPort, m_pProtocol, m_pFormat};
    for (int row = 0; row < 4; ++row) {
        auto* label = new QLabel(form);
        label->setTextFormat(Qt::PlainText);
        m_labels << label;
        grid->addWidget(label, row + 1, 1, 1, 2);
        grid->addWidget(fields[row], row + 1, 3);
    }
    m_pSsl = new UlvoCheckBox(form);
    grid->addWidget(m_pSsl, 5, 1, 1, -1);
    m_pImport = new UlvoButton(form);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(m_pImport);
    importRow->addStretch(1);
    grid->addLayout(importRow, 6, 2, 1, -1);
    m_pSendTest = new UlvoButton(form);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(m_pSendTest);
    testRow->addStretch(1);
    grid->addLayout(testRow, 8, 1, 1, -1);
    m_pPanel->AddWidget(form);
    m_pPanel->AddStretch(1);

    connect(m_pPanel, &ScrollAreaButtonPanel::SigSaveClicked, this, &LogSendWidget::SlotSave);
    connect(m_pPanel, &ScrollAreaButtonPanel::SigCloseClicked, this, [this] {
        if (UlvoBaseWindow* window = GetParentBaseWin(this))
            emit window->SigCloseClicked();
    });
    connect(m_pEnable, &QAbstractButton::toggled, this, &LogSendWidget::SlotChkEnableSendChanged);
    connect(m_pDestination, &QLineEdit::textEdited, this, &LogSendWidget::SlotUpdateSendTestBtn);
    connect(m_pPort, &QLineEdit::textEdited, this, &LogSendWidget::SlotUpdateSendTestBtn);
    connect(m_pProtocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogSendWidget::SlotUpdateSendTestBtn);
    connect(m_pProtocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LogSendWidget::SlotUpdateCrtBtns);
    connect(m_pFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogSendWidget::SlotUpdateSendTestBtn);
    connect(m_pSsl, &QAbstractButton::toggled, this, &LogSendWidget::SlotUpdateSendTestBtn);
    connect(m_pImport, &QAbstractButton::clicked, this, &LogSendWidget::SlotImportCrt);
    connect(m_pSendTest, &QAbstractButton::clicked, this, &LogSendWidget::SlotSendTestLog);
    Retranslate();
    // The page is the administrator's only: another user's window would only meet a refusal.
    if (IsAdminUser())
        QTimer::singleShot(0, this, &LogSendWidget::SlotLoad);
}

LogSendWidget::~LogSendWidget()
{
    AbortRequest();
}

void LogSendWidget::AbortRequest()
{
    // An id above 0 marks a pending request. The done handlers set it back to 0, so a finished
    // request is not aborted here.
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
    m_nRequestId = 0;
}

int LogSendWidget::ServerId() const
{
    // Looked up for each request and not stored, so the id is that of the window holding the page
    // at that moment.
    return GetHbIdByWidget(const_cast<LogSendWidget*>(this));
}

void LogSendWidget::Retranslate()
{
    m_pEnable->setText(TranslateTextKey("syslog_setting_svr_enable"));
    const char* labels[] = {"helptoc_server", "tq_common_port", "tq_log_title_transmode", "tq_log_setting_svr_format"};
    for (int i = 0; i < m_labels.size(); ++i)
        static_cast<QLabel*>(m_labels[i])->setText(ColonText(labels[i]));
    m_pSsl->setText(TranslateTextKey("tq_log_enable_tls"));
    m_pImport->setText(TranslateTextKey("tq_log_import_crt"));
    m_pSendTest->setText(TranslateTextKey("tq_log_send_test_log"));
}

// ---- values ----

LogSendConfig LogSendWidget::GetValues() const
{
    // Disabled controls are read too, so switching forwarding off still sends the destination,
    // port, protocol and format along.
    LogSendConfig config;
    config.enableSend = m_pEnable->isChecked();
    config.destination = m_pDestination->text();
    bool ok = false;
    const int port = m_pPort->text().toInt(&ok);
    // Text that is no number becomes 0, which LogSendPortText() shows as an empty field: a stored
    // 0 loads as "" and is sent back as 0, while "514" gives 514.
    config.port = ok ? port : 0;
    // A protocol or format the boxes do not offer stays the server's: nobody chose another.
    config.protocol = m_pProtocol->currentIndex() < 0 ? m_loaded.protocol : m_pProtocol->currentData().toString();
    config.format = m_pFormat->currentIndex() < 0 ? m_loaded.format : m_pFormat->currentData().toString();
    config.enableSsl = m_pSsl->isChecked();
    return config;
}

void LogSendWidget::ApplyValues(const LogSendConfig& config)
{
    // Keeps the enabling slots from running against a half-filled form; the caller runs
    // SlotChkEnableSendChanged() afterwards. The line edits need no blocker, since setText() does
    // not emit textEdited.
    const QSignalBlocker a(m_pEnable), b(m_pProtocol), c(m_pFormat), d(m_pSsl);
    m_pEnable->setChecked(config.enableSend);
    m_pDestination->setText(config.destination);
    m_pPort->setText(LogSendPortText(config.port));
    // findData() gives -1 for a value the box does not list, which leaves nothing selected. A
    // loaded protocol "sctp" would select nothing, and GetValues() would send "sctp" back from
    // m_loaded.
    m_pProtocol->setCurrentIndex(m_pProtocol->findData(config.protocol));
    m_pFormat->setCurrentIndex(m_pFormat->findData(config.format));
    m_pSsl->setChecked(config.enableSsl);
}

// ---- revertable ----

namespace {
template <typename Fn>
void ForEachSendControl(const std::initializer_list<UlvoRevertable*>& controls, Fn fn)
{
    for (UlvoRevertable* control : controls)
        fn(control);
}
} // namespace

void LogSendWidget::ResetToDefault()
{
    ForEachSendControl({m_pEnable, m_pDestination, m_pPort, m_pProtocol, m_pFormat, m_pSsl},
                       [](UlvoRevertable* c) { c->ResetToDefault(); });
}

void LogSendWidget::Revert()
{
    ForEachSendControl({m_pEnable, m_pDestination, m_pPort, m_pProtocol, m_pFormat, m_pSsl},
                       [](UlvoRevertable* c) { c->Revert(); });
}

void LogSendWidget::Commit()
{
    ForEachSendControl({m_pEnable, m_pDestination, m_pPort, m_pProtocol, m_pFormat, m_pSsl},
                       [](UlvoRevertable* c) { c->Commit(); });
}

bool LogSendWidget::IsDirty()
{
    const QPair<QWidget*, UlvoRevertable*> controls[] = {{m_pEnable, m_pEnable}, {m_pDestination, m_pDestination},
                                                         {m_pPort, m_pPort},     {m_pProtocol, m_pProtocol},
                                                         {m_pFormat, m_pFormat}, {m_pSsl, m_pSsl}};
    // Disabled controls do not count. With forwarding saved as off, ticking the box, typing a port
    // and unticking it again leaves nothing dirty, because the port field is disabled. isEnabled()
    // is also false while a parent widget is disabled, and so is the result then.
    for (const auto& control : controls)
        if (control.first->isEnabled() && control.second->IsDirty())
            return true;
    return false;
}

// ---- requests ----

void LogSendWidget::SlotLoad()
{
    // The constructor reaches this through a zero timer, so whoever creates the page can connect
    // the mask signals before they are emitted.
    AbortRequest();
    emit SigMaskAll();
    m_pPanel->ShowStatusByCode(kStatusLoading);
    m_nRequestId = SendWebApi(kSendApi, QStringLiteral("GetSendLogSetting"), 3, ServerId(), Json::Value(),
                              MakeCustomCallback(this, &LogSendWidget::LoadDone));
}

void LogSendWidget::LoadDone(bool ok, const Json::Value& data)
{
    m_nRequestId = 0;
    emit SigUnmaskAll();
    m_pPanel->ClearStatusAfter(0);
    // Read into a local first: a failed or unreadable reply leaves the form, m_loaded and
    // m_blLoaded as they were.
    LogSendConfig config;
    if (!ok || !ReadLogSendConfig(data, config)) {
        // When the request succeeded but its settings did not read, data describes no error, so an
        // empty value is passed.
        ShowErrorMsgBox(this, ok ? Json::Value() : data);
        return;
    }
    m_loaded = config;
    // The order matters: Commit() must see the applied values, and SlotChkEnableSendChanged() must
    // come after it, because the test button depends on IsDirty() and ApplyValues() kept the slots
    // from running.
    ApplyValues(config);
    Commit();
    m_blLoaded = true;
    SlotChkEnableSendChanged();
}

void LogSendWidget::SlotSave()
{
    if (!m_blLoaded) {
        ShowErrorMsgBox(this, Json::Value());
        return;
    }
    // With forwarding off, destination and port are not checked, so it can be switched off while
    // they are blank.
    if (m_pEnable->isChecked()) {
        // Both checks run before either result is used, so a bad destination does not skip the
        // port.
        const bool destinationOk = m_pDestination->Validate() == LINE_EDIT_OK;
        const bool portOk = m_pPort->Validate() == LINE_EDIT_OK && IsLogSendPortValid(m_pPort->text());
        if (!destinationOk || !portOk) {
            m_pPanel->ShowStatusByCode(kStatusInvalid);
            return;
        }
    }
    // Comes after the validation, so an unchanged but invalid form is reported as invalid and not
    // as having no changes.
    if (!IsDirty()) {
        m_pPanel->ShowStatusByCode(kStatusNoChange);
        return;
    }
    AbortRequest();
    emit SigMaskAll();
    m_pPanel->ShowStatusByCode(kStatusSaving);
    m_nRequestId = SendWebApi(kSendApi, QStringLiteral("SetSendLogSetting"), 3, ServerId(), LogSendParams(GetValues()),
                              MakeCustomCallback(this, &LogSendWidget::SaveDone));
}

void LogSendWidget::SaveDone(bool ok, const Json::Value& data)
{
    m_nRequestId = 0;
    emit SigUnmaskAll();
    if (!ok) {
        m_pPanel->ClearStatusAfter(0);
        ShowErrorMsgBox(this, data);
        return;
    }
    Commit();
    // Must follow Commit(): before it, the edits just saved would still count as dirty and keep
    // the test button disabled.
    m_pSendTest->setEnabled(m_pEnable->isChecked() && !IsDirty());
    m_pPanel->ShowStatusByCode(kStatusApplied);
}

void LogSendWidget::SlotSendTestLog()
{
    // The request carries the form's present values. They stand for the saved ones because
    // SlotUpdateSendTestBtn() disables the button while an enabled control has unsaved edits.
    AbortRequest();
    emit SigMaskAll();
    m_pPanel->ShowStatusByCode(kStatusSaving);
    m_nRequestId = SendWebApi(kSendApi, QStringLiteral("SendTestLog"), 3, ServerId(), LogSendParams(GetValues()),
                              MakeCustomCallback(this, &LogSendWidget::SendTestDone));
}

void LogSendWidget::SendTestDone(bool ok, const Json::Value& data)
{
    m_nRequestId = 0;
    emit SigUnmaskAll();
    m_pPanel->ClearStatusAfter(0);
    if (ok)
        ShowPlainBox(this, "tq_log_testlog_sent_done");
    else
        ShowErrorMsgBox(this, data);
}

// ---- enabling rules ----

void LogSendWidget::SlotChkEnableSendChanged()
{
    // Runs on each toggle and after a load. SSL and import also depend on the protocol, so
    // SlotUpdateCrtBtns() handles them. The test button comes last, because IsDirty() skips
    // disabled controls and needs their final states.
    const bool on = m_pEnable->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_pDestination), static_cast<QWidget*>(m_pPort),
                             static_cast<QWidget*>(m_pProtocol), static_cast<QWidget*>(m_pFormat)})
        control->setEnabled(on);
    SlotUpdateCrtBtns();
    SlotUpdateSendTestBtn();
}

void LogSendWidget::SlotUpdateCrtBtns()
{
    // Index 0 is TCP. UDP, an unlisted protocol (index -1) or forwarding switched off disables
    // both the SSL box and the import button.
    const bool tcp = m_pEnable->isChecked() && m_pProtocol->currentIndex() == 0;
    m_pSsl->setEnabled(tcp);
    m_pImport->setEnabled(tcp);
}

void LogSendWidget::SlotUpdateSendTestBtn()
{
    // The test uses the saved values, so it waits until the edits are saved.
    m_pSendTest->setEnabled(m_pEnable->isChecked() && !IsDirty());
}

void LogSendWidget::SlotImportCrt()
{
    auto* window = new LogUploadCertWindow(ServerId());
    OpenDesktopWinOver(window, this);
}

// ---- certificate upload ----

LogUploadCertWindow::LogUploadCertWindow(int serverId)
    : UlvoWindow(Json::Value()), m_nServerId(serverId), m_pManager(new QNetworkAccessManager(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(650, 200);
    QWidget* content = GetContentWidget();
    auto* body = new QWidget(content);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(10);
    grid->setHorizontalSpacing(5);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* description = new QLabel(TranslateTextKey("tq_log_service_ssl_crt_desc"), body);
    description->setTextFormat(Qt::PlainText);
    grid->addWidget(description, 0, 0, 1, -1);
    auto* label = new QLabel(TranslateTextKey("tq_log_certification"), body);
    label->setTextFormat(Qt::PlainText);
    grid->addWidget(label, 1, 0);
    m_pFileEdit = new UlvoLineEdit(body);
    m_pFileEdit->setReadOnly(true);
    grid->addWidget(m_pFileEdit, 1, 1);
    m_pBrowse = new UlvoFileButton(TranslateTextKey("tq_common_upload_browse"), body);
    m_pBrowse->SetFilter(QStringLiteral("All files (*.*)"));
    m_pBrowse->setSizePolicy(QSizePolicy::Fixed, m_pBrowse->sizePolicy().verticalPolicy());
    grid->addWidget(m_pBrowse, 1, 2);
    grid->setColumnMinimumWidth(0, 150);
    grid->setColumnMinimumWidth(1, 200);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(2, 1);
    AddContentWidget(body);
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_OK);
    // Queued, so the slot runs from the event loop after the button has finished emitting.
    connect(m_pBrowse, &UlvoFileButton::SigPathSelected, this, &LogUploadCertWindow::SlotSelectFile,
            Qt::QueuedConnection);
    connect(GetButton(BOTTOM_BAR_OK), &QAbstractButton::clicked, this, &LogUploadCertWindow::SlotUpload);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this, &QWidget::close);
}

LogUploadCertWindow::~LogUploadCertWindow()
{
    // Aborting finishes the reply at once: its handlers must not run on a window that is
    // going away.
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply->abort();
    }
}

void LogUploadCertWindow::SlotSelectFile(QString strFileName)
{
    m_strFilePath = strFileName;
    m_pFileEdit->setText(QFileInfo(strFileName).fileName());
}

QHttpMultiPart* LogUploadCertWindow::MakeUploadBody(const QString& path, QString* mimeType)
{
    // Returns null when the file cannot be opened, with nothing left to free. Otherwise the caller
    // owns the body, and the body owns the open file.
    auto* file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return nullptr;
    }
    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    if (mimeType)
        *mimeType = mime;
    QString name = QFileInfo(path).fileName();
    // A quote or line break in a file name would end the header's quoted value.
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"crtFile\"; filename=\"%1\"").arg(name));
    part.setHeader(QNetworkRequest::ContentTypeHeader, mime);
    part.setBodyDevice(file);
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The part reads from the file while the upload runs, so the file must stay open and alive as
    // long as the body does.
    file->setParent(body);
    body->append(part);
    return body;
}

void LogUploadCertWindow::SlotUpload()
{
    // One upload at a time: m_pReply is set from the post until SlotUploadDone() clears it.
    if (m_pReply)
        return;
    // Checked at upload time, because the file may have gone since it was selected. An empty path
    // means that nothing was chosen.
    if (m_strFilePath.isEmpty() || !QFileInfo(m_strFilePath).isFile()) {
        ULVO_LOG(DebugLogger::LOG, DebugLogger::LOG_ERROR, "Wrong path, strPath %s", qUtf8Printable(m_strFilePath));
        return;
    }
    QString mime;
    QHttpMultiPart* body = MakeUploadBody(m_strFilePath, &mime);
    if (!body) {
        ULVO_LOG(DebugLogger::LOG, DebugLogger::LOG_ERROR, "Wrong path, strPath %s", qUtf8Printable(m_strFilePath));
        return;
    }
    const QUrl url(MakeWebApiUrl(kSendApi, QStringLiteral("UploadCrt"), 3, m_nServerId, {}, {}, true));
    // The header must name the boundary of this very body, or the server cannot tell where the
    // part begins and ends.
    QNetworkRequest request = MakeNetworkRequest(
        url, QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(body->boundary()), true);
    DebugLogger::Instance()->Log(DebugLogger::LOG, DebugLogger::LOG_ALARM, __FILE__, __LINE__, __func__,
                                 QStringLiteral("Url[%1] [%2] [%3]")
                                     .arg(url.toString(QUrl::RemoveQuery), mime, QFileInfo(m_strFilePath).fileName()));
    m_pReply = m_pManager->post(request, body);
    // The body must outlive the transfer. Owned by the reply, it goes when SlotUploadDone()
    // deletes the reply, and takes the file with it.
    body->setParent(m_pReply);
    connect(m_pReply, &QNetworkReply::sslErrors, this, &LogUploadCertWindow::OnSslErrors);
    connect(m_pReply, &QNetworkReply::finished, this, &LogUploadCertWindow::SlotUploadDone);
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(kStatusUploading);
}

void LogUploadCertWindow::OnSslErrors(const QList<QSslError>& errors)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // Only the certificate accepted at login is trusted beyond the system's own.
    const QSslCertificate accepted = GlobalStore::GetLoginInfo()->GetSslCert();
    QSslCertificate peer = reply->sslConfiguration().peerCertificate();
    // When the SSL configuration holds no peer certificate, the first one found in the error list
    // is compared instead.
    for (int i = 0; peer.isNull() && i < errors.size(); ++i)
        peer = errors.at(i).certificate();
    // Only the errors passed in are ignored. Otherwise, also when no certificate was accepted at
    // login, abort() makes the reply finish, so SlotUploadDone() runs and reports the failure.
    if (!accepted.isNull() && peer == accepted)
        reply->ignoreSslErrors(errors);
    else
        reply->abort();
}

void LogUploadCertWindow::SlotUploadDone()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
    if (!reply) {
        ULVO_LOG(DebugLogger::LOG, DebugLogger::LOG_ERROR, "Failed to convert the sender to a reply object");
        return;
    }
    const QByteArray bytes = reply->readAll();
    // Deleted later because the reply is still emitting finished. m_pReply is cleared at once, so
    // IsUploading() turns false and a failed upload can be tried again.
    reply->deleteLater();
    m_pReply = nullptr;
    ULVO_LOG(DebugLogger::LOG, DebugLogger::LOG_DEBUG, "[%s]", bytes.left(4096).constData());
    Json::Value answer;
    const bool parsed = Parse(bytes.toStdString(), answer, false) == 0;
    // An empty body, broken JSON or an object without "success" all count as failure, since the
    // default is false.
    const bool success = parsed && answer.isObject() && GetJsonBool(answer, "success", false);
    emit SigUploadFinished(success);
    if (success) {
        close();
        return;
    }
    // After a failure the window stays open and keeps the chosen path, so OK sends the file again.
    UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("image_selector_user_file_upload_fail"), MSG_ICON_NONE,
                              MSG_BUTTONS_OK, true);
}
