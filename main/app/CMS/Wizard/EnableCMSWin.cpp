/*
 * Asks for the administrator account of a found server and sends it with the server's address to
 * have the CMS service enabled there. OK passes through up to two questions before SendEnable: one
 * when the record says Samba is off, and one when the slave mode is not 0. The request id ties the
 * rest together: it is set when a request is sent, cleared by the reply, and used by the
 * destructor to abort what is still running.
 */
#include "main/app/CMS/Wizard/EnableCMSWin.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/List/CMSConfirmWins.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The record is copied into the window, so the caller's record may go away while the window is
// open.
EnableCMSWin::EnableCMSWin(const HbRecord& server, int slaveMode)
    : UlvoWindow(Json::Value()), m_nSlaveMode(slaveMode), m_server(server)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(600, 400);
    SetTitle(TranslateTextKey("tq_centralized_login_hb_name"));
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);

    m_pInfoSet = new UlvoFieldSet(this);
    m_pInfoSet->SetTitle(TranslateTextKey("tq_centralized_server_info"));
    auto* info = new QWidget(m_pInfoSet);
    auto* grid = new QGridLayout(info);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnMinimumWidth(1, 220);
    grid->setRowMinimumHeight(0, 28);
    grid->setRowMinimumHeight(1, 28);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(3);
    grid->setColumnStretch(2, 1);
    grid->addWidget(new UlvoLabel(TranslateTextKey("tq_centralized_server_name"), info), 0, 0);
    grid->addWidget(new UlvoLabel(server.name + QStringLiteral(" (") + server.model + QLatin1Char(')'), info), 0, 1);
    grid->addWidget(new UlvoLabel(TranslateTextKey("tq_common_ip_address"), info), 1, 0);
    grid->addWidget(new UlvoLabel(server.address, info), 1, 1);
    grid->addWidget(new UlvoLabel(TranslateTextKey("tq_common_username"), info), 2, 0);
    m_pUser = new UlvoLineEdit(info, 0, true, 64);
    m_pUser->setText(QStringLiteral("admin"));
    grid->addWidget(m_pUser, 2, 1);
    grid->addWidget(new UlvoLabel(TranslateTextKey("tq_common_password"), info), 3, 0);
    m_pPassword = new UlvoLineEdit(info, 0, true, 127);
    m_pPassword->setEchoMode(QLineEdit::Password);
    grid->addWidget(m_pPassword, 3, 1);
    m_pInfoSet->SetContentWidget(info);
    AddContentWidget(m_pInfoSet);
    AddContentSpacing(8);

    m_pAdvancedSet = new UlvoFieldSet(this);
    m_pAdvancedSet->SetTitle(TranslateTextKey("camera_camera_advanced"));
    auto* advanced = new QWidget(m_pAdvancedSet);
    auto* column = new QVBoxLayout(advanced);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(4);
    m_pNoAccess = new UlvoCheckBox(TranslateTextKey("tq_centralized_no_access_recserver"), advanced);
    // Only mode 0 offers this choice, ticked in advance. In other modes the box is unticked and
    // its field set hidden, so BuildParams sends cms_masked as false.
    m_pNoAccess->setChecked(slaveMode == 0);
    column->addWidget(m_pNoAccess);
    m_pAdvancedSet->SetContentWidget(advanced);
    m_pAdvancedSet->setVisible(slaveMode == 0);
    AddContentWidget(m_pAdvancedSet);
    AddContentStretch(1);

    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &EnableCMSWin::SlotEnableCms);
}

EnableCMSWin::~EnableCMSWin()
{
    // A reply must not reach a window that is gone. The id is 0 when nothing was sent or the reply
    // has already come, and then there is nothing to abort.
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

bool EnableCMSWin::IsAdvancedShown() const
{
    // isHidden reports the field set's own flag, so the answer is also right before the window is
    // shown; isVisible would be false until then.
    return !m_pAdvancedSet->isHidden();
}

void EnableCMSWin::SlotEnableCms()
{
    // With Samba already on there is nothing to warn about. Otherwise only Yes leads on to
    // ConfirmMode, and any other answer leaves the form as it was.
    if (m_server.sambaEnabled) {
        ConfirmMode();
        return;
    }
    UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("tq_centralized_enable_samba_warning"), MSG_ICON_QUESTION,
                                    MSG_BUTTONS_YES_NO, true);
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &EnableCMSWin::ConfirmMode);
}

void EnableCMSWin::ConfirmMode()
{
    // Mode 0 sends at once; other modes wait for OK in the second confirmation.
    if (m_nSlaveMode == 0) {
        SendEnable();
        return;
    }
    auto* confirm = new DoubleConfirmWin;
    // This window is the connection's context object, so Qt drops the connection if the window is
    // destroyed while the confirmation is still open.
    connect(confirm, &DoubleConfirmWin::SigOkClicked, this, [this, confirm] {
        SendEnable();
        confirm->close();
    });
    OpenDesktopWin(confirm, this);
}

// Reads the fields at the moment of the call, so a second attempt after an error sends what the
// user has corrected.
Json::Value EnableCMSWin::BuildParams() const
{
    Json::Value params(Json::objectValue);
    params["slavehbName"] = m_server.name.toStdString();
    params["slavehbIP"] = m_server.address.toStdString();
    params["slavehbPort"] = m_server.port;
    params["adminUsername"] = m_pUser->text().toStdString();
    params["adminPasswd"] = m_pPassword->text().toStdString();
    params["cms_masked"] = m_pNoAccess->isChecked();
    params["slaveMode"] = m_nSlaveMode;
    return params;
}

void EnableCMSWin::SendEnable()
{
    GetBottomBar()->ShowLoadingStatus(TranslateTextKey("tq_common_common_saving"), 0);
    SlotMask(false);
    // An earlier request is aborted before its id is overwritten; otherwise its reply could still
    // arrive and the destructor could no longer reach it.
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.CMS.SlavehbWizard"), QStringLiteral("Enable"), 1, 0,
                          BuildParams(), DestructiblePtr(), MakeCustomCallback(this, &EnableCMSWin::EnableCallback));
}

void EnableCMSWin::EnableCallback(bool blSuccess, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    // Cleared first, because close() below leads to the destructor, which would otherwise try to
    // abort a request that has already been answered.
    m_nReqId = 0;
    GetBottomBar()->ClearStatusAfter(0);
    SlotUnmask();
    if (blSuccess) {
        // Emitted before closing, while the window still exists; the search window answers it with
        // a new search.
        emit SigEnableDone();
        close();
        return;
    }
    ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_DEBUG, "Failed to send enable webapi");
    // After a failure the window stays open with its fields filled, so the account can be
    // corrected and sent again.
    ShowMsgBox(this, GetText(GetReplyErrorTextId(data)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
