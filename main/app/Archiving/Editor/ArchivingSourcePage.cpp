#include "main/app/Archiving/Editor/ArchivingSourcePage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"
#include "main/app/Archiving/Editor/ArchivingPageUtils.h"
#include "main/app/Archiving/Editor/ArchivingSearchWin.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include "lib/Tools/Server/UlvoServerState.h"

#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>

namespace {

} // namespace

QString SourceLoginErrorText(const Json::Value& reply, const QString& address, bool forTest)
{
    const int code = reply.isObject() && reply.isMember("error") ? GetJsonIntInRange(reply["error"], "code", -1) : -1;
    switch (code) {
    case 464:
        return TranslateTextKey("camera_conn_test_err_auth");
    case 521:
        return TranslateTextKey("archive_hb_version_incompatible");
    case 105:
        return TranslateTextKey("tq_common_error_privilege_not_enough");
    case 489:
        if (forTest)
            return TranslateTextKey("tq_centralized_cannot_edit_cuz_duplicated");
        break;
    default:
        break;
    }
    return TranslateTextKey("tq_common_sever_conn_failed").replace(QStringLiteral("{0}"), address);
}

ArchivingSourcePage::ArchivingSourcePage(QWidget* parent, ArchivingPageMgr* mgr) : QWidget(parent), m_pMgr(mgr)
{
    setFocusPolicy(Qt::ClickFocus);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setColumnMinimumWidth(0, 150);
    grid->setColumnMinimumWidth(1, 260);
    grid->setColumnMinimumWidth(2, 10);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(3);

    auto* tip = new UlvoElideLabel(TranslateTextKey("archive_recording_source_server_tip"), this);
    tip->setMinimumHeight(28);
    m_pSource = new UlvoWidgetCombo(this, 0);
    m_pSource->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, TranslateTextKey("tq_common_remote_server"), -1, true);
    m_pSource->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, TranslateTextKey("tq_common_local_host"), 0, true);
    if (IsCmsHostMode()) {
        if (const UlvoServerList* servers = GlobalStore::GetServerList()) {
            bool first = true;
            for (const RecServerInfo& server : servers->GetServerList(0)) {
                if (server.id <= 0 || (server.status != 0 && !m_pMgr->IsEditMode()))
                    continue;
                if (first)
                    m_pSource->AddSeparator();
                first = false;
                m_pSource->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, server.name, server.id, true);
            }
        }
    }
    m_pSource->SetCurrentIndex(0);
    m_pAddress = new UlvoLineEdit(this, ARCH_EDIT_HOST, false, 255);
    m_pSearch = new UlvoButton(this);
    m_pSearch->setFixedSize(28, 28);
    m_pSearch->setFocusPolicy(Qt::NoFocus);
    m_pSearch->setIcon(QIcon(QStringLiteral(":/gui/images/1x/Filter/icon_search.png")));
    m_pSearch->setIconSize(QSize(24, 24));
    m_pSearch->setToolTip(TranslateTextKey("tq_common_common_search"));
    m_pPort = new UlvoLineEdit(this, ARCH_EDIT_PORT, false);
    m_pPort->setText(QStringLiteral("5000"));
    m_pHttps = new UlvoCheckBox(QStringLiteral("HTTPS"), this);
    m_pHttps->setFocusPolicy(Qt::NoFocus);
    m_pUser = new UlvoLineEdit(this, ARCH_EDIT_FREE_TEXT, false, 64);
    m_pUser->setText(QStringLiteral("admin"));
    m_pPassword = new UlvoLineEdit(this, ARCH_EDIT_FREE_TEXT, true);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pTest = new UlvoButton(this);
    m_pTest->SetElidedText(TranslateTextKey("tq_centralized_test_slave_hb"));
    m_pSyncing = new UlvoSyncingWidget(this, m_pTest);

    auto* sourceLabel = new UlvoElideLabel(ArchColonText("archive_archive_source"), this);
    auto* addressLabel = new UlvoElideLabel(ArchColonText("camera_camera_attr_ip"), this);
    auto* portLabel = new UlvoElideLabel(ArchColonText("camera_camera_attr_port"), this);
    auto* userLabel = new UlvoElideLabel(ArchColonText("tq_common_username"), this);
    auto* passwordLabel = new UlvoElideLabel(ArchColonText("tq_common_password"), this);
    grid->addWidget(tip, 0, 0, 1, -1);
    grid->addWidget(sourceLabel, 1, 0);
    grid->addWidget(m_pSource, 1, 1);
    grid->addWidget(addressLabel, 2, 0);
    grid->addWidget(m_pAddress, 2, 1);
    grid->addWidget(m_pSearch, 2, 2, 1, -1, Qt::AlignLeft);
    grid->addWidget(portLabel, 3, 0);
    grid->addWidget(m_pPort, 3, 1);
    grid->addWidget(m_pHttps, 3, 2, 1, -1);
    grid->addWidget(userLabel, 4, 0);
    grid->addWidget(m_pUser, 4, 1);
    grid->addWidget(passwordLabel, 5, 0);
    grid->addWidget(m_pPassword, 5, 1);
    grid->addWidget(m_pSyncing, 6, 1, 1, -1);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(3, 1);
    m_remoteWidgets = {addressLabel, m_pAddress, m_pSearch,     portLabel,   m_pPort,   m_pHttps,
                       userLabel,    m_pUser,    passwordLabel, m_pPassword, m_pSyncing};
    Commit();

    connect(m_pSearch, &QPushButton::clicked, this, &ArchivingSourcePage::SlotSearch);
    connect(m_pTest, &QPushButton::clicked, this, &ArchivingSourcePage::SlotTestConn);
    connect(m_pSource, &UlvoWidgetCombo::SigSelectionChanged, this, [this](int) { OnSourceChanged(); });

    // A stored task's source cannot change, but the operator still reads which one it is.
    if (m_pMgr->IsEditMode()) {
        m_pSource->SetShowDashWhenDisabled(false);
        m_pSource->setEnabled(false);
    }
    if (IsOneTimeTaskCompleted(m_pMgr->GetTaskId())) {
        for (QWidget* w :
             QList<QWidget*>{m_pSource, m_pAddress, m_pSearch, m_pPort, m_pHttps, m_pUser, m_pPassword, m_pTest})
            w->setEnabled(false);
    }
}

void ArchivingSourcePage::OnSourceChanged()
{
    const bool remote = m_pSource->GetText(m_pSource->GetCurrentIndex()) == TranslateTextKey("tq_common_remote_server");
    for (QWidget* w : qAsConst(m_remoteWidgets))
        w->setVisible(remote);
    if (!remote) {
        m_pAddress->Revert();
        m_pPort->Revert();
        m_pHttps->Revert();
        m_pUser->Revert();
        m_pPassword->Revert();
    }
}

Json::Value ArchivingSourcePage::Export()
{
    Json::Value result(Json::objectValue);
    const int source = m_pSource->GetCurrentData().toInt();
    QString host = m_pAddress->text();
    QString port = m_pPort->text();
    // A new task pulling from a recording server of the group reaches it at the address the
    // server list holds; the hidden remote-server fields still hold the remote defaults. A
    // stored task keeps what it was stored with.
    if (source > 0 && !m_pMgr->IsEditMode()) {
        const RecServerInfo server = GetServerInfo(source);
        if (server.valid) {
            host = server.ip;
            port = QString::number(server.port);
        }
    }
    result["srcHbId"] = source;
    result["hostname"] = host.toStdString();
    result["port"] = port.toStdString();
    result["protocol"] = m_pHttps->isChecked();
    result["username"] = m_pUser->text().toStdString();
    result["passwd"] = m_pPassword->text().toStdString();
    return result;
}

void ArchivingSourcePage::Import(const Json::Value& task)
{
    m_pSource->SelectByData(GetJsonIntInRange(task, "srcHbId", -1), 0);
    OnSourceChanged();
    m_pAddress->setText(QString::fromStdString(GetJsonString(task, "hostname", "")));
    m_pPort->setText(QString::number(GetJsonIntInRange(task, "port", 0)));
    m_pHttps->setChecked(GetJsonBool(task, "protocol", false));
    m_pUser->setText(QString::fromStdString(GetJsonString(task, "username", "")));
    m_pPassword->setText(QString::fromStdString(GetJsonString(task, "passwd", "")));
    Commit();
}

bool ArchivingSourcePage::IsDirty()
{
    const bool ip = m_pAddress->IsDirty();
    const bool port = m_pPort->IsDirty();
    const bool https = m_pHttps->IsDirty();
    const bool user = m_pUser->IsDirty();
    const bool password = m_pPassword->IsDirty();
    ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG3, "Ip:%d, Port:%d, Https:%d, Acc:%d, Pwd:%d", ip, port,
             https, user, password);
    return ip || port || https || user || password;
}

void ArchivingSourcePage::Commit()
{
    m_pAddress->Commit();
    m_pPort->Commit();
    m_pHttps->Commit();
    m_pUser->Commit();
    m_pPassword->Commit();
}

bool ArchivingSourcePage::ValidateFields()
{
    bool legal = true;
    for (UlvoLineEdit* edit : {m_pAddress, m_pPort, m_pUser}) {
        edit->Validate();
        if (!edit->isHidden() && !edit->IsLegal())
            legal = false;
    }
    return legal;
}

bool ArchivingSourcePage::IsLocked()
{
    return !ValidateFields();
}

void ArchivingSourcePage::SlotOnEvent(QObject* pTarget, QEvent* pEvent)
{
    if (UlvoWidgetMenu* menu = m_pSource->GetMenu())
        menu->OnQEvent(pTarget, pEvent);
}

void ArchivingSourcePage::SlotSearch()
{
    auto* window = new ArchivingSearchWin(m_pMgr);
    UlvoBaseWindow* base = GetParentBaseWin(this);
    window->SetParentModalWin(base);
    if (base)
        window->SetParentAppWin(base->GetParentAppWin());
    connect(window, &ArchivingSearchWin::SigHbSelect, this, &ArchivingSourcePage::SlotHbSelect);
    OpenDesktopWin(window, this);
}

void ArchivingSourcePage::SlotHbSelect(HbRecord Record)
{
    Json::Value picked(Json::objectValue);
    picked["hostname"] = Record.address.toStdString();
    picked["port"] = Record.port;
    picked["username"] = "admin";
    Import(picked);
    // The picked server is a change of the task: keep the page dirty against what was
    // there before the pick, so the editor saves it.
    m_pAddress->SetCommittedText(QString());
    m_pUser->SetCommittedText(QString());
}

void ArchivingSourcePage::SlotTestConn()
{
    if (!ValidateFields())
        return;
    m_pSyncing->ShowSyncing();
    m_pMgr->SendLoginSourceWebapi(TestConn);
}

void ArchivingSourcePage::SlotTestDone(bool blSuccess, const Json::Value& jsonResp)
{
    // Only a source that answered and asks for its one-time code counts as reached; a wrong
    // or refused code is a failed test.
    const bool codeAsked = !blSuccess && ArchivingPageMgr::IsOtpError(jsonResp) && jsonResp.isObject() &&
                           GetJsonIntInRange(jsonResp["error"]["errors"], "loginCode", 0) == 403;
    if (blSuccess || codeAsked) {
        m_pSyncing->ShowSaved();
        return;
    }
    m_pSyncing->Clear();
    QString text;
    const int loginCode =
        ArchivingPageMgr::IsOtpError(jsonResp) ? GetJsonIntInRange(jsonResp["error"]["errors"], "loginCode", 0) : 0;
    if (loginCode == 404)
        text = TranslateTextKey("login_error_otp_failed");
    else if (loginCode == 406)
        text = TranslateTextKey("login_error_otp_enforced");
    else
        text = SourceLoginErrorText(jsonResp, m_pAddress->text(), true);
    UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

ArchivingSourceWizardPage::ArchivingSourceWizardPage(QWidget* parent, ArchivingPageMgr* mgr) : m_pMgr(mgr)
{
    SetTitle(TranslateTextKey("archive_recording_src_server_info"));
    SetPageContent(mgr->GetSourcePage(parent));
}

void ArchivingSourceWizardPage::ValidatePage(int* result)
{
    if (m_pMgr->GetSourcePage(nullptr)->IsLocked()) {
        *result = INVALID;
        return;
    }
    MaskWithStatus(0x201);
    m_pMgr->SendLoginSourceWebapi(GoNext);
    *result = PENDING_STATUS;
}
