/*
 * Sets a server's CMS role and shows a server paired to a host its pairing. In CMSAdvancedWidget a
 * save runs through SlotSave, CheckSamba, ConfirmFailoverThenApply and Apply, and any of the first
 * three can end it before Apply sends the change. CMSRecServerWidget draws itself from the CMSInfo
 * singleton, again whenever CMSInfo reports a load, and a link in its status opens
 * CMSConfigHostWin to correct the host's address. The three classes each keep the request under
 * way in m_nReqId: later sends abort an older one, the callback sets it to 0 and the destructor
 * aborts what is left.
 */
#include "main/app/CMS/Settings/CMSRoleWidgets.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoButtonGroup.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/FailoverStatus.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/List/CMSConfirmWins.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/StoreUtilities.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* kCmsRoleApi = "ULVO.Tarnwatch.CMS";
const char* kHbStatusApi = "ULVO.Tarnwatch.CMS.GetHbStatus";
constexpr int kRoleLoading = 0x201;
constexpr int kRoleSaving = 0x202;
constexpr int kRoleNoChange = 0x101;
constexpr int kRoleApplied = 0x401;
constexpr int kRoleStatusMs = 5000;

int RoleSend(const char* api, const char* method, const Json::Value& params, UlvoNetworkCallbackPtr callback)
{
    return SendWebApi(QString::fromLatin1(api), QString::fromLatin1(method), 1, 0, params, DestructiblePtr(),
                      std::move(callback));
}

// Boxes of these pages stand above the desktop's screen mask.
UlvoMsgWidget* RoleBox(QWidget* parent, const QString& text, int icon, int buttons)
{
    // May be null, so callers that connect to the box test it first.
    UlvoMsgWidget* box = ShowMsgBox(parent, text, icon, buttons, true);
    if (box)
        ShowOverScreenMask(box);
    return box;
}

void ShowFailed(QWidget* parent)
{
    RoleBox(parent, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK);
}

// The page arrives as a plain QWidget, so the signals are connected by name at run time. A page
// passed here must declare SigMaskAll(bool) and SigUnmaskAll(); a misspelt or renamed signal still
// compiles and fails only with a runtime warning.
void ConnectToAppWindow(QWidget* page, QWidget* parent)
{
    UlvoAppWindow* app = GetParentAppWin(parent);
    if (!app)
        return;
    QObject::connect(page, SIGNAL(SigMaskAll(bool)), app, SLOT(SlotMask(bool)));
    QObject::connect(page, SIGNAL(SigUnmaskAll()), app, SLOT(SlotUnmask()));
}
} // namespace

CMSAdvancedWidget::CMSAdvancedWidget(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_pPanel = new ScrollAreaButtonPanel(this, 12);
    row->addWidget(m_pPanel);
    const bool embedded = IsEmbeddedRecorderModel(0);
    m_pFieldSet = new UlvoFieldSet(m_pPanel->GetContentWidget());
    m_pFieldSet->SetTitle(
        TranslateTextKey(embedded ? "tq_centralized_rec_pair_setting" : "tq_centralized_pair_setting"));
    auto* content = new QWidget(m_pFieldSet);
    content->setMinimumWidth(872);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(4);
    grid->setColumnMinimumWidth(0, 24);
    grid->setColumnMinimumWidth(1, 280);
    grid->setColumnMinimumWidth(2, 280);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(4, 1);
    m_pHostRadio = new UlvoRadioButton(TranslateTextKey("tq_centralized_host_server_mode"), content);
    m_pRecRadio = new UlvoRadioButton(TranslateTextKey("tq_centralized_recording_server_mode"), content);
    m_pFailoverRadio = new UlvoRadioButton(TranslateTextKey("tq_centralized_failover_server_mode"), content);
    m_pModeGroup = new UlvoButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // The button ids are the central_mode values that GetInfoCallback reads and Apply sends: 1
    // host, 2 recording server, 3 failover server. OnModeChecked and SlotSave compare against the
    // same numbers.
    m_pModeGroup->addButton(m_pHostRadio, 1);
    m_pModeGroup->addButton(m_pRecRadio, 2);
    m_pModeGroup->addButton(m_pFailoverRadio, 3);
    m_pModeGroup->SetDefaultButton(m_pHostRadio);
    m_pModeGroup->ResetToDefault();
    m_pRelayLabel = new UlvoLabel(TranslateTextKey("tq_centralized_video_relay_desc") + QLatin1Char(':'), content);
    m_pRelayCombo = new UlvoComboBox(content);
    m_pRelayCombo->addItem(
        TranslateTextKey("tq_centralized_auto") + QLatin1Char(' ') + TranslateTextKey("tq_centralized_recommended"), 0);
    m_pRelayCombo->addItem(TranslateTextKey("tq_centralized_enable"), 1);
    m_pRelayCombo->addItem(TranslateTextKey("tq_centralized_disable"), 2);
    m_pPreventBox = new UlvoCheckBox(TranslateTextKey("tq_centralized_no_access_recserver"), content);
    // Suits the host mode preselected above: OnModeChecked is connected further down and so has
    // not run for it.
    m_pPreventBox->setEnabled(false);
    grid->addWidget(m_pHostRadio, 0, 0, 1, 5);
    grid->addWidget(m_pRelayLabel, 1, 1);
    grid->addWidget(m_pRelayCombo, 1, 2);
    grid->addWidget(m_pRecRadio, 2, 0, 1, 5);
    grid->addWidget(m_pPreventBox, 3, 1, 1, 4);
    grid->addWidget(m_pFailoverRadio, 4, 0, 1, 5);
    // The host choice is hidden rather than left out, because the group's default, Retranslate,
    // loading and saving all go on using these widgets.
    if (embedded) {
        m_pHostRadio->hide();
        m_pRelayLabel->hide();
        m_pRelayCombo->hide();
    }
    m_pFieldSet->SetContentWidget(content);
    m_pPanel->AddWidget(m_pFieldSet);
    m_pPanel->AddStretch(1);

    connect(m_pPanel, &ScrollAreaButtonPanel::SigSaveClicked, this, &CMSAdvancedWidget::SlotSave);
    if (UlvoAppWindow* app = GetParentAppWin(parent))
        connect(m_pPanel, &ScrollAreaButtonPanel::SigCloseClicked, app, &UlvoBaseWindow::SigCloseClicked);
    ConnectToAppWindow(this, parent);
    // Switching modes toggles two buttons, the one released and the one pressed; acting on the
    // pressed one alone runs OnModeChecked once per switch.
    connect(m_pModeGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            OnModeChecked(id);
    });
    // Apply starts this timer when it stops the task queue. If ApplyCallback has not stopped it
    // within kQueuePauseMs, the timeout starts the queue again without waiting for the answer.
    m_queueResume.setSingleShot(true);
    m_queueResume.setInterval(kQueuePauseMs);
    connect(&m_queueResume, &QTimer::timeout, TaskQueueMgr::Instance(), &TaskQueueMgr::Start);
    Load();
}

CMSAdvancedWidget::~CMSAdvancedWidget()
{
    // The callback is bound to this page, so a request still under way must not outlive it.
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

void CMSAdvancedWidget::Retranslate()
{
    m_pHostRadio->setText(TranslateTextKey("tq_centralized_host_server_mode"));
    m_pRecRadio->setText(TranslateTextKey("tq_centralized_recording_server_mode"));
    m_pFailoverRadio->setText(TranslateTextKey("tq_centralized_failover_server_mode"));
    m_pRelayLabel->setText(TranslateTextKey("tq_centralized_video_relay_desc") + QLatin1Char(':'));
    m_pPreventBox->setText(TranslateTextKey("tq_centralized_no_access_recserver"));
}

// Null for an id without a button, such as 0.
UlvoRadioButton* CMSAdvancedWidget::GetModeRadio(int mode) const
{
    return qobject_cast<UlvoRadioButton*>(m_pModeGroup->button(mode));
}

void CMSAdvancedWidget::Revert()
{
    // The mode goes back first. If that checks another radio button, OnModeChecked overwrites the
    // relay and the prevent box, and their own Revert then restores the committed values; in the
    // other order those would be lost.
    m_pModeGroup->Revert();
    m_pRelayCombo->Revert();
    m_pPreventBox->Revert();
}

bool CMSAdvancedWidget::IsDirty()
{
    const bool mode = m_pModeGroup->IsDirty();
    const bool relay = m_pRelayCombo->IsDirty();
    const bool prevent = m_pPreventBox->IsDirty();
    return mode || relay || prevent;
}

void CMSAdvancedWidget::Commit()
{
    m_pModeGroup->Commit();
    m_pRelayCombo->Commit();
    m_pPreventBox->Commit();
}

// Called from the constructor. The window stays masked until GetInfoCallback, since the host mode
// preselected so far is not a loaded value.
void CMSAdvancedWidget::Load()
{
    emit SigMaskAll(false);
    m_pPanel->ShowStatusByCode(kRoleLoading);
    m_nReqId =
        RoleSend(kCmsRoleApi, "GetInfo", Json::Value(), MakeCustomCallback(this, &CMSAdvancedWidget::GetInfoCallback));
}

// Fills the page from the reply, then commits, so that only later edits make it dirty. A failure
// is only logged: the fields keep what they showed and nothing is committed.
void CMSAdvancedWidget::GetInfoCallback(bool blSuccess, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nReqId = 0;
    m_blLoadAnswered = true;
    m_pPanel->ClearStatusAfter(0);
    if (!blSuccess) {
        emit SigUnmaskAll();
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_DEBUG, "Get cms info failed");
        return;
    }
    CMSInfo::Instance()->SetInfo(data);
    // Has no field on this page; Apply sends it back unchanged as central_enable.
    m_blEnabled = GetJsonBool(data, "central_enable", false);
    // The fallback 0 has no button, so without a usable central_mode the preselected host mode
    // stays.
    const int mode = GetJsonIntInRange(data, "central_mode", 0);
    if (QAbstractButton* radio = m_pModeGroup->button(mode))
        radio->setChecked(true);
    // The mode must be checked before its own setting is filled in, because OnModeChecked resets
    // both settings. For mode 2 it ticks the prevent box first, and a loaded central_rec_mask_mode
    // of false then clears it; the other way round the box would end ticked.
    if (mode == 1)
        m_pRelayCombo->setCurrentIndex(m_pRelayCombo->findData(GetJsonIntInRange(data, "central_video_relay_type", 0)));
    else if (mode == 2)
        m_pPreventBox->setChecked(GetJsonBool(data, "central_rec_mask_mode", false));
    Commit();
    emit SigUnmaskAll();
}

// Gives the newly chosen mode its starting values: automatic relay for the host, relay disabled
// for the others, and the prevent box ticked only for a recording server. Going from host to
// recording server and back therefore ends at automatic, whatever relay was chosen before.
void CMSAdvancedWidget::OnModeChecked(int mode)
{
    m_pRelayCombo->setEnabled(mode == 1);
    m_pRelayCombo->setCurrentIndex(mode == 1 ? 0 : 2);
    m_pPreventBox->setChecked(mode == 2);
    m_pPreventBox->setEnabled(mode == 2);
}

// Finds out what the save would destroy by comparing the committed mode with the checked one, then
// asks the matching question. Without a confirmation nothing is sent and the edits stay in the
// fields.
void CMSAdvancedWidget::SlotSave()
{
    if (!IsDirty()) {
        m_pPanel->ShowStatusByCode(kRoleNoChange);
        return;
    }
    const int committed = m_pModeGroup->GetCommittedId();
    const int mode = m_pModeGroup->checkedId();
    // Every change of mode the server is asked first confirms a loss: leaving host mode removes
    // the recording servers' data and settings kept here, leaving recording or failover server
    // mode unpairs this server from its host, which alone can pair it again. Return keeps the
    // mode.
    const auto ask = [this](const char* key) {
        if (UlvoMsgWidget* box = RoleBox(this, TranslateTextKey(key), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO)) {
            box->SetConfirmsRisk();
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &CMSAdvancedWidget::CheckSamba);
        }
    };
    if (committed == mode) {
        CheckSamba();
    } else if (committed == 1) {
        ask("tq_generic_setting_del_all_layout_confirm");
    } else if (committed == 2) {
        ask("tq_generic_setting_change_from_rec_to_others_alert");
    } else if (committed == 3 && CMSInfo::Instance()->IsFailedOver()) {
        // A failover server that has taken over gets its own confirmation box, so this case must
        // come before the plain failover one below, which would match it as well.
        auto* box = new SingleChkMsgBox(TranslateTextKey("tq_centralized_switch_server_mode"),
                                        TranslateTextKey("failover_confirm_stop_failover"),
                                        TranslateTextKey("failover_confirm_stop_failover_will_delete_data"));
        connect(box, &SingleChkMsgBox::SigConfirm, this, &CMSAdvancedWidget::CheckSamba);
        // Qt calls slots in the order they were connected, so CheckSamba runs before the box
        // closes.
        connect(box, &SingleChkMsgBox::SigConfirm, box, &QWidget::close);
        OpenDesktopWin(box, this);
        ShowOverScreenMask(box);
    } else if (committed == 3) {
        ask("tq_generic_setting_change_from_failover_to_others_alert");
    } else {
        CheckSamba();
    }
}

// Host mode goes on directly; modes 2 and 3 first ask the server whether Samba is enabled. The
// mode is read from the buttons again, here and in the later steps, and is not passed along the
// chain.
void CMSAdvancedWidget::CheckSamba()
{
    if (m_pModeGroup->checkedId() == 1) {
        ConfirmFailoverThenApply();
        return;
    }
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = RoleSend(kCmsRoleApi, "CheckSambaEnabled", Json::Value(),
                        MakeCustomCallback(this, &CMSAdvancedWidget::SambaCallback));
}

// Samba being off is a warning, not a refusal: Yes goes on with the save. A failed query ends the
// save. No mask was set for this request, so unlike in ApplyCallback none is lifted here.
void CMSAdvancedWidget::SambaCallback(bool blSuccess, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nReqId = 0;
    if (!blSuccess) {
        ShowFailed(this);
        m_pPanel->ClearStatusAfter(0);
        return;
    }
    if (GetJsonBool(data, "sambaEnabled", false)) {
        ConfirmFailoverThenApply();
        return;
    }
    if (UlvoMsgWidget* box = RoleBox(this, TranslateTextKey("tq_centralized_enable_samba_warning"), MSG_ICON_QUESTION,
                                     MSG_BUTTONS_YES_NO))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &CMSAdvancedWidget::ConfirmFailoverThenApply);
}

// Asks once more only when the target is failover server mode. Modes 1 and 2 go straight to Apply.
void CMSAdvancedWidget::ConfirmFailoverThenApply()
{
    if (m_pModeGroup->checkedId() != 3) {
        Apply();
        return;
    }
    auto* confirm = new DoubleConfirmWin;
    // With this page as context the connection ends when the page is destroyed, so the lambda
    // cannot run on a deleted page.
    connect(confirm, &DoubleConfirmWin::SigOkClicked, this, [this, confirm] {
        Apply();
        confirm->close();
    });
    OpenDesktopWin(confirm, this);
    ShowOverScreenMask(confirm);
}

// Last step of the save, reached only after the questions above. It sends the complete option set,
// not just what changed, with central_enable as it was loaded.
void CMSAdvancedWidget::Apply()
{
    // The task queue would report the role change under way as news; it stays quiet
    // until the answer, at most 10 s.
    TaskQueueMgr* queue = TaskQueueMgr::Instance();
    queue->AbortPendingRequests();
    queue->Stop();
    m_queueResume.start();
    m_pPanel->ShowStatusByCode(kRoleSaving);
    emit SigMaskAll(false);
    Json::Value params(Json::objectValue);
    params["central_rec_mask_mode"] = m_pPreventBox->isChecked();
    params["central_enable"] = m_blEnabled;
    params["central_mode"] = m_pModeGroup->checkedId();
    // Item 2, relay disabled, is what OnModeChecked selects for modes 2 and 3, so those send 2.
    // With nothing selected the empty value converts to 0, the same as automatic.
    params["central_video_relay_type"] = m_pRelayCombo->currentData().toInt();
    params["action"] = 1;
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId =
        RoleSend(kCmsRoleApi, "ApplyOption", params, MakeCustomCallback(this, &CMSAdvancedWidget::ApplyCallback));
}

void CMSAdvancedWidget::ApplyCallback(bool blSuccess, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nReqId = 0;
    // Stopped first, so that the timer does not start the queue a second time.
    m_queueResume.stop();
    TaskQueueMgr::Instance()->Start();
    if (!blSuccess) {
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_DEBUG, "Apply cms option failed");
        ShowFailed(this);
        m_pPanel->ClearStatusAfter(0);
        emit SigUnmaskAll();
        return;
    }
    m_pPanel->ShowStatusByCode(kRoleApplied);
    CMSInfo::Instance()->SetInfo(data);
    // Must be worked out before Commit, after which nothing is dirty. Switching from mode 1 to 2
    // restarts the client; changing the relay from 0 to 1 in host mode is applied without a
    // restart.
    const bool restart = m_pModeGroup->IsDirty() || m_pPreventBox->IsDirty();
    Commit();
    emit SigUnmaskAll();
    // The whole client restarts (a new login) once this server's CMS role changed.
    if (restart)
        RestartShellClient(false);
}

CMSRecServerWidget::CMSRecServerWidget(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 0, 0, 0);
    column->setSpacing(0);
    auto* scroll = new UlvoScrollArea(this);
    auto* content = new QWidget(scroll);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(8);

    m_pHostSet = new UlvoFieldSet(content);
    m_pHostSet->SetTitle(TranslateTextKey("tq_centralized_paired_host_server"));
    auto* hostContent = new QWidget(m_pHostSet);
    hostContent->setMinimumWidth(660);
    auto* grid = new QGridLayout(hostContent);
    grid->setColumnMinimumWidth(0, 150);
    grid->setColumnMinimumWidth(1, 750);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(4);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(3, 1);
    const auto caption = [hostContent](const char* key) {
        return new UlvoLabel(TranslateTextKey(key) + QLatin1Char(':'), hostContent);
    };
    const auto value = [hostContent]() {
        auto* label = new UlvoLabel(QString(), hostContent);
        label->setFixedHeight(28);
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        // The host's name and address go into these labels; plain text keeps Qt from reading
        // markup in them.
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    m_pNameCaption = caption("tq_centralized_server_name");
    m_pName = value();
    m_pIpCaption = caption("tq_common_ip_address");
    m_pIp = value();
    m_pModeText = value();
    // Read once for the mode text and the lock group's visibility below; SlotUpdateContent leaves
    // both alone.
    const int mode = CMSInfo::Instance()->GetCmsMode();
    m_pModeText->setText(mode == 1   ? QStringLiteral("--")
                         : mode == 2 ? TranslateTextKey("tq_common_recording_server")
                         : mode == 3 ? TranslateTextKey("tq_common_failover_server")
                                     : QString());
    grid->addWidget(m_pNameCaption, 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(m_pIpCaption, 1, 0);
    grid->addWidget(m_pIp, 1, 1);
    grid->addWidget(caption("tq_centralized_pair_mode"), 2, 0);
    grid->addWidget(m_pModeText, 2, 1);
    grid->addWidget(caption("tq_centralized_pair_status"), 3, 0);
    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(4);
    m_pStatus = new UlvoLabel(QString(), hostContent);
    m_pStatus->setFixedHeight(28);
    m_pInfoIcon = new UlvoInfoIcon(hostContent);
    m_pInfoIcon->setToolTip(
        QStringLiteral("<a>%1</a>").arg(TranslateTextKey("tq_centralized_paired_with_one_way_conn_tip")));
    m_pInfoIcon->hide();
    statusRow->addWidget(m_pStatus);
    statusRow->addWidget(m_pInfoIcon);
    statusRow->addStretch(1);
    grid->addLayout(statusRow, 3, 1, 1, 3);
    m_pClearBtn = new UlvoShadowButton(TranslateTextKey("tq_centralized_clear_pairing_status"), hostContent);
    auto* clearRow = new QHBoxLayout;
    clearRow->addWidget(m_pClearBtn);
    clearRow->addStretch(1);
    grid->addLayout(clearRow, 4, 0, 1, 4);
    m_pHostSet->SetContentWidget(hostContent);

    m_pLockSet = new UlvoFieldSet(content);
    m_pLockSet->SetTitle(TranslateTextKey("tq_centralized_lock_setting"));
    auto* lockContent = new QWidget(m_pLockSet);
    lockContent->setMinimumWidth(660);
    auto* lockColumn = new QVBoxLayout(lockContent);
    lockColumn->setContentsMargins(4, 8, 4, 8);
    lockColumn->setSpacing(4);
    auto* hint = new UlvoLabel(TranslateTextKey("tq_centralized_lock_hint"), lockContent);
    hint->setFixedHeight(28);
    m_pLockRadio = new UlvoRadioButton(TranslateTextKey("tq_centralized_lock_rec_server"), lockContent);
    m_pUnlockRadio = new UlvoRadioButton(TranslateTextKey("tq_centralized_unlock_rec_server"), lockContent);
    m_pLockGroup = new UlvoButtonGroup(this);
    m_pLockGroup->setExclusive(true);
    m_pLockGroup->addButton(m_pLockRadio, 1);
    m_pLockGroup->addButton(m_pUnlockRadio, 0);
    m_pLockGroup->SetDefaultButton(m_pLockRadio);
    lockColumn->addWidget(hint);
    lockColumn->addWidget(m_pLockRadio);
    lockColumn->addWidget(m_pUnlockRadio);
    m_pLockSet->SetContentWidget(lockContent);
    // Whether a failover server has taken over is looked up at this moment: on standby the lock
    // group is hidden.
    if (mode == 3 && !CMSInfo::Instance()->IsFailedOver())
        m_pLockSet->hide();

    contentColumn->addWidget(m_pHostSet);
    contentColumn->addWidget(m_pLockSet);
    contentColumn->addStretch(1);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    column->addWidget(scroll, 1);
    m_pBottomBar = new UlvoBottomBar(this);
    m_pBottomBar->AddRight(BOTTOM_BAR_CLOSE);
    m_pBottomBar->AddRight(BOTTOM_BAR_SAVE);
    column->addWidget(m_pBottomBar);
    if (UlvoAppWindow* app = GetParentAppWin(parent))
        connect(m_pBottomBar->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, app,
                &UlvoBaseWindow::SigCloseClicked);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &CMSRecServerWidget::SlotSave);
    connect(m_pClearBtn, &QPushButton::clicked, this, &CMSRecServerWidget::SlotClearPair);
    // Only the rich text that SlotUpdateContent sets for status 17 carries a link, so this fires
    // in that state alone.
    connect(m_pStatus, &QLabel::linkActivated, this, &CMSRecServerWidget::SlotShowConfigHostWin);
    connect(CMSInfo::Instance(), &CMSInfo::SigCmsInfoLoaded, this, &CMSRecServerWidget::SlotUpdateContent);
    ConnectToAppWindow(this, parent);
    SlotUpdateContent();
}

CMSRecServerWidget::~CMSRecServerWidget()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

void CMSRecServerWidget::Retranslate()
{
    m_pClearBtn->setText(TranslateTextKey("tq_centralized_clear_pairing_status"));
    m_pLockRadio->setText(TranslateTextKey("tq_centralized_lock_rec_server"));
    m_pUnlockRadio->setText(TranslateTextKey("tq_centralized_unlock_rec_server"));
    SlotUpdateContent();
}

void CMSRecServerWidget::Revert()
{
    m_pLockGroup->Revert();
}

bool CMSRecServerWidget::IsDirty()
{
    return m_pLockGroup->IsDirty();
}

void CMSRecServerWidget::Commit()
{
    m_pLockGroup->Commit();
}

void CMSRecServerWidget::ShowPaired(bool paired)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pNameCaption, m_pName, m_pIpCaption, m_pIp, m_pClearBtn})
        w->setVisible(paired);
}

// Redraws the page from CMSInfo. The status text takes the first case that fits: unpaired, failed
// over, a recording status, standby. A failover server with recording status 0 that has not taken
// over shows standby, while a plain recording server with 0 shows the text for status 0.
void CMSRecServerWidget::SlotUpdateContent()
{
    CMSInfo* cms = CMSInfo::Instance();
    const bool paired = cms->IsPaired();
    const int rec = cms->GetRecStatus();
    const int failover = cms->GetFailoverStatus();
    QString text;
    if (!paired)
        text = TranslateTextKey("tq_centralized_unpaired");
    else if (IsFailedOverStatus(failover))
        text = GetFailoverStatusText(failover);
    else if (rec != 0 || !IsCmsFailoverServer())
        text = GetServerStatusText(rec);
    else
        text = TranslateTextKey("tq_centralized_failover_standby");
    // An unpaired server does not count as locked, so the unlock button ends up checked, and
    // disabled.
    const bool locked = paired && cms->IsLocked();
    if (paired) {
        m_pName->setText(cms->GetPairedHostDisplayName());
        m_pIp->setText(cms->GetHostIp());
    }
    ShowPaired(paired);
    // Of the paired states only 0, 1 and 17 keep the normal colour; a 5 turns red, and so does an
    // unpaired server, even with status 0.
    const bool normal = rec == 0 || rec == 1 || rec == 17;
    m_pStatus->setStyleSheet(normal && paired ? QString() : QStringLiteral("QLabel {color: #FA4B4B; }"));
    // Status 17 replaces the text chosen above with one holding a link. The label needs rich text
    // for the link to work, and the other branch must set plain text again because the label is
    // reused.
    if (paired && rec == 17) {
        m_pStatus->setTextFormat(Qt::RichText);
        m_pStatus->setText(GetTextWithArgs(GetTextIdByKey(QStringLiteral("tq_centralized_paired_with_one_way_conn")),
                                           QStringLiteral("#here"), QStringLiteral("#0079BC")));
        m_pInfoIcon->show();
    } else {
        m_pStatus->setTextFormat(Qt::PlainText);
        m_pStatus->setText(text);
        m_pInfoIcon->hide();
    }
    m_pLockRadio->setEnabled(paired);
    m_pUnlockRadio->setEnabled(paired);
    (locked ? m_pLockRadio : m_pUnlockRadio)->setChecked(true);
    // The shown lock state becomes the unedited one. A choice not yet saved when CMSInfo loads
    // gives way to the value from CMSInfo.
    Commit();
    m_pHostSet->UpdateContentGeometry();
    m_pLockSet->UpdateContentGeometry();
}

// Unpairs at once in the ordinary case. While the server has taken over, a box first warns that
// the failover stops and data is deleted, and only its confirmation sends the request.
void CMSRecServerWidget::SlotClearPair()
{
    if (!CMSInfo::Instance()->IsFailedOver()) {
        SendUnPair();
        return;
    }
    auto* box = new SingleChkMsgBox(TranslateTextKey("tq_centralized_clear_pairing_status"),
                                    TranslateTextKey("failover_confirm_stop_failover"),
                                    TranslateTextKey("failover_confirm_stop_failover_will_delete_data"));
    connect(box, &SingleChkMsgBox::SigConfirm, this, &CMSRecServerWidget::SendUnPair);
    connect(box, &SingleChkMsgBox::SigConfirm, box, &QWidget::close);
    OpenDesktopWin(box, this);
}

void CMSRecServerWidget::SendUnPair()
{
    emit SigMaskAll(false);
    m_pBottomBar->ShowLoadingStatus(TranslateTextKey("tq_common_common_saving"), 0);
    Json::Value params(Json::objectValue);
    params["cmsMode"] = 2;
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = RoleSend(kHbStatusApi, "UnPair", params, MakeCustomCallback(this, &CMSRecServerWidget::ClearPairBack));
}

// On success the page is drawn unpaired by hand, without waiting for the redraw that follows a
// load of CMSInfo. These lines repeat the unpaired case of SlotUpdateContent and must stay in step
// with it.
void CMSRecServerWidget::ClearPairBack(bool blSuccess, const Json::Value&, const Json::Value&, DestructiblePtr)
{
    m_nReqId = 0;
    if (!blSuccess) {
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_DEBUG, "Failed to clear pair");
        ShowFailed(this);
        m_pBottomBar->ClearStatusAfter(0);
        emit SigUnmaskAll();
        return;
    }
    m_pBottomBar->ShowSuccessStatus(TranslateTextKey("tq_common_setting_applied"), kRoleStatusMs);
    m_pStatus->setStyleSheet(QStringLiteral("QLabel {color: #FA4B4B; }"));
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setText(TranslateTextKey("tq_centralized_unpaired"));
    m_pInfoIcon->hide();
    ShowPaired(false);
    m_pHostSet->UpdateContentGeometry();
    CMSInfo::Instance()->Refresh();
    emit SigUnmaskAll();
}

void CMSRecServerWidget::SlotSave()
{
    if (!IsDirty()) {
        m_pBottomBar->ShowWarningStatus(TranslateTextKey("tq_common_setting_nochange"), kRoleStatusMs);
        return;
    }
    emit SigMaskAll(false);
    m_pBottomBar->ShowLoadingStatus(TranslateTextKey("tq_common_common_saving"), 0);
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    Json::Value params(Json::objectValue);
    params["locked"] = m_pLockRadio->isChecked();
    m_nReqId = RoleSend(kCmsRoleApi, "LockSelf", params, MakeCustomCallback(this, &CMSRecServerWidget::SaveCallback));
}

// Does not commit the choice itself: that is left to SlotUpdateContent when CMSInfo reports its
// next load. After a failure the choice stays dirty and can be saved again.
void CMSRecServerWidget::SaveCallback(bool blSuccess, const Json::Value&, const Json::Value&, DestructiblePtr)
{
    m_nReqId = 0;
    if (!blSuccess) {
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_DEBUG, "Apply cms option failed");
        ShowFailed(this);
        m_pBottomBar->ClearStatusAfter(0);
        emit SigUnmaskAll();
        return;
    }
    m_pBottomBar->ShowSuccessStatus(TranslateTextKey("tq_common_setting_applied"), kRoleStatusMs);
    CMSInfo::Instance()->Refresh();
    emit SigUnmaskAll();
}

void CMSRecServerWidget::SlotShowConfigHostWin()
{
    OpenDesktopWin(new CMSConfigHostWin, this);
}

CMSConfigHostWin::CMSConfigHostWin() : UlvoWindow(Json::Value())
{
    // SlotShowConfigHostWin keeps no pointer to the window, so it has to delete itself when
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(450, 220);
    // The host's name is shown as text, never read as markup.
    SetTitle(TranslateTextKey("login_join_account_title") + QStringLiteral(" - ") +
             CMSInfo::Instance()->GetPairedHostName().toHtmlEscaped());
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setSpacing(4);
    grid->setColumnMinimumWidth(0, 120);
    grid->setColumnMinimumWidth(1, 200);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(3, 1);
    m_pName = new UlvoLineEdit(content, 7, false, 6);
    m_pName->setText(CMSInfo::Instance()->GetPairedHostName());
    m_pName->setEnabled(false);
    m_pAddress = new UlvoLineEdit(content, 5, false);
    m_pAddress->setText(CMSInfo::Instance()->GetHostIp());
    m_pPort = new UlvoLineEdit(content, 6, false);
    m_pPort->setText(QString::number(CMSInfo::Instance()->GetHostPort()));
    m_pTestBtn = new UlvoShadowButton(TranslateTextKey("tq_centralized_test_slave_hb"), content);
    m_pTestWidget = new UlvoSyncingWidget(content, m_pTestBtn);
    m_pTestWidget->Clear();
    grid->addWidget(new UlvoLabel(TranslateTextKey("tq_common_common_name") + QLatin1Char(':'), content), 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(new UlvoLabel(TranslateTextKey("tq_common_ip_address") + QLatin1Char(':'), content), 1, 0);
    grid->addWidget(m_pAddress, 1, 1);
    grid->addWidget(new UlvoLabel(TranslateTextKey("camera_camera_attr_port") + QLatin1Char(':'), content), 2, 0);
    grid->addWidget(m_pPort, 2, 1);
    grid->addWidget(m_pTestWidget, 3, 1);
    AddContentWidget(content);
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &CMSConfigHostWin::SlotSave);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(m_pTestBtn, &QPushButton::clicked, this, &CMSConfigHostWin::SlotTestConn);
}

CMSConfigHostWin::~CMSConfigHostWin()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

void CMSConfigHostWin::SlotTestConn()
{
    // Both fields are validated before the results are joined, so a wrong address does not keep
    // the port from being checked in the same click.
    const bool address = m_pAddress->Validate() == LINE_EDIT_OK;
    const bool port = m_pPort->Validate() == LINE_EDIT_OK;
    if (!address || !port)
        return;
    // Disabled for the length of the test; the test branch of TestCallback enables it again.
    m_pTestBtn->setEnabled(false);
    m_pTestWidget->ShowSyncing();
    Send(false);
}

void CMSConfigHostWin::SlotSave()
{
    const bool address = m_pAddress->Validate() == LINE_EDIT_OK;
    const bool port = m_pPort->Validate() == LINE_EDIT_OK;
    if (!address || !port)
        return;
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(kRoleSaving);
    Send(true);
}

// Testing and saving use the same request, told apart by saveHostIp alone, and share m_nReqId, so
// either one aborts a request of the other still under way.
void CMSConfigHostWin::Send(bool save)
{
    Json::Value params(Json::objectValue);
    params["hostIp"] = m_pAddress->text().toStdString();
    params["hostPort"] = m_pPort->text().toStdString();
    params["saveHostIp"] = save;
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = RoleSend(kHbStatusApi, "TestHostHb", params, MakeCustomCallback(this, &CMSConfigHostWin::TestCallback));
}

void CMSConfigHostWin::TestCallback(bool blSuccess, const Json::Value& data, const Json::Value& request,
                                    DestructiblePtr)
{
    m_nReqId = 0;
    // One callback serves both buttons, so which of them sent the request is read from the
    // parameters handed back.
    const bool save = GetJsonBool(request, "saveHostIp", false);
    if (save) {
        SlotUnmask();
        GetBottomBar()->ClearStatusAfter(0);
    } else {
        m_pTestBtn->setEnabled(true);
        if (blSuccess)
            m_pTestWidget->ShowSaved();
        else
            m_pTestWidget->Clear();
    }
    if (!blSuccess) {
        // Two codes have a text of their own, 415 for a failed connection and 105 for a wrong
        // host; any other shows the general error. The window stays open so that the entries can
        // be corrected.
        const int code = GetErrorCode(data);
        const char* key = code == 415   ? "camera_conn_test_fail_msg"
                          : code == 105 ? "tq_centralized_conn_failed_wrong_host"
                                        : "tq_common_error_system";
        ShowMsgBox(this, TranslateTextKey(key), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // A successful save closes the window, which also deletes it; a successful test leaves it open
    // with its result shown.
    if (save) {
        CMSInfo::Instance()->Refresh();
        close();
    }
}
