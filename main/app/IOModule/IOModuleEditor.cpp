/*
 * Edits one stored module in a window of tabs, with an advanced tab only while the capability has
 * time server support. The window opens masked, and m_loads tracks what the pages still have to
 * load and whether Save must be refused. Save checks all pages, masks the window and sends the
 * data. If brand or model changed, it first tests the connection and reloads ports and pairing,
 * tracked in m_reloads. Each way out of a save lifts the mask again, through EndSaving or
 * SaveCallback.
 */
#include "main/app/IOModule/IOModuleEditor.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/LogJsonText.h"
#include "main/app/IOModule/IOModuleAdvSetting.h"
#include "main/app/IOModule/IOModuleDeviceInfo.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModulePairSetting.h"
#include "main/app/IOModule/IOModulePortSetting.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPushButton>
#include <initializer_list>

namespace {
// Position of the advanced tab after device (0), ports (1) and pairing (2). It has to change if a
// tab is put before it.
constexpr int kAdvPageIndex = 3;
} // namespace

// The row's flags are copied now because they are needed later: the time settings once the
// capability is in, the enabled flag at save. An invalid index yields null data, which would read
// as disabled, hence the explicit true for that case.
IOModuleEditor::IOModuleEditor(const QModelIndex& listItem, IOModuleGlobalInfo* capSource)
    : UlvoWindow(Json::Value()),
      m_blModuleEnabled(listItem.isValid() ? listItem.data(IOM_ROLE_ENABLED).toBool() : true),
      m_blNtpEnabled(listItem.data(IOM_ROLE_NTP_ENABLED).toBool()),
      m_strTimeServer(listItem.data(IOM_ROLE_TIME_SERVER).toString()), m_capSource(capSource)
{
    SetTitle(TranslateTextKey("iomodule_edit_iomodule"));
    setFixedSize(710, 530);
    // close() therefore destroys the editor; nothing may use it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    const int ownerHbId = listItem.data(IOM_ROLE_OWNER_HB_ID).toInt();
    const int id = listItem.data(IOM_ROLE_ID).toInt();
    const int idOnRecServer = listItem.data(IOM_ROLE_ID_ON_REC_SERVER).toInt();

    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->SetConfirmLostChange(true);
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pDeviceInfo = new IOModuleDeviceInfo(capSource, id, m_pTabs);
    m_pPorts = new IOModulePortSetting(capSource, ownerHbId, id, idOnRecServer, m_pTabs);
    m_pAdvanced = new IOModuleAdvSetting(capSource, m_pTabs);
    // It is a child of the tab widget but not yet a tab; without this it would appear on top of
    // the others when the window is shown.
    m_pAdvanced->hide();
    m_pPairing = new IOModulePairSetting(m_pTabs);

    connect(m_pDeviceInfo, &IOModuleDeviceInfo::SigDeviceInfoReady, this, &IOModuleEditor::SlotUpdateAndSetAdvPage);
    connect(m_pPorts, &IOModulePortSetting::SigSavePortSettingStarted, this, &IOModuleEditor::SlotShowSaving);
    connect(m_pDeviceInfo, &IOModuleDeviceInfo::SigVendorOrModelChanged, this, &IOModuleEditor::SlotUpdateAdvPage);
    connect(m_pPorts, &IOModulePortSetting::SigSavePortSettingFinished, this, &IOModuleEditor::SlotUpdateStatus);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &IOModuleEditor::SlotClearStatus);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &IOModuleEditor::SlotConfirmClose);

    m_pTabs->AddRevertable(m_pDeviceInfo);
    m_pTabs->addTab(m_pDeviceInfo, TranslateTextKey("tq_common_device_info"));
    m_pTabs->AddRevertable(m_pPorts);
    m_pTabs->addTab(m_pPorts, TranslateTextKey("camera_io_port"));
    m_pTabs->AddRevertable(m_pPairing);
    m_pTabs->addTab(m_pPairing, TranslateTextKey("iomodule_camera_pairing"));
    AddContentWidget(m_pTabs);

    UlvoBottomBar* bar = GetBottomBar();
    bar->AddRight(BOTTOM_BAR_CLOSE);
    bar->AddRight(BOTTOM_BAR_SAVE);
    bar->RetranslateButtons();
    connect(bar->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &IOModuleEditor::SlotConfirmClose);
    connect(bar->GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &IOModuleEditor::SlotSave);

    SlotMask(false);
    bar->ShowStatusByCode(IOM_SHOW_LOADING);
    // Marked before the loads start at the end of the constructor, so that no result arrives for a
    // page not yet registered.
    for (int page : {PAGE_DEVICE, PAGE_PORTS, PAGE_PAIRING, PAGE_ADVANCED})
        m_loads.SetPending(page);
    // Connected after SlotUpdateAndSetAdvPage on the same signal. That slot runs first and marks
    // the advanced page as loaded before this one checks whether the mask can go.
    connect(m_pDeviceInfo, &IOModuleDeviceInfo::SigDeviceInfoReady, this, &IOModuleEditor::SlotUnmaskIfReady);
    connect(m_pPorts, &IOModulePortSetting::SigLoadPortSettingFinished, this, &IOModuleEditor::OnPortsLoaded);
    connect(m_pPairing, &IOModulePairSetting::SigLoadFinished, this, [this](bool ok) {
        m_loads.SetDone(PAGE_PAIRING, ok);
        if (m_blReloadingForSave)
            OnReloadPartDone(false, ok);
    });
    if (capSource) {
        // The information tab waits for its capability; when that fails, the editor would
        // stay masked for good: it opens with what it has and says why. The advanced page
        // then never learnt the module's time settings, so it blocks Save.
        connect(capSource, &IOModuleGlobalInfo::SigCapQueryFailed, this, [this](const QString& text) {
            // Once the information tab has loaded, later failures, such as after another model was
            // picked, are not handled here.
            if (!m_loads.IsPending(PAGE_DEVICE))
                return;
            m_loads.SetLoaded(PAGE_DEVICE);
            m_loads.SetFailed(PAGE_ADVANCED, text);
            // Only this slot is cut off. SlotUpdateAndSetAdvPage stays connected, so a capability
            // that arrives later still fills the advanced page and marks it loaded.
            disconnect(m_pDeviceInfo, &IOModuleDeviceInfo::SigDeviceInfoReady, this,
                       &IOModuleEditor::SlotUnmaskIfReady);
            // The sender is the capability source here, so the slot skips its own marking and
            // disconnecting; both were done above.
            SlotUnmaskIfReady();
            UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        });
    }

    // Started last, when all connections stand, so that an early answer is not missed.
    m_pDeviceInfo->LoadFromListRow(listItem);
    m_pPorts->LoadFromListRow(listItem);
    m_pPairing->LoadForModule(listItem);
}

bool IOModuleEditor::IsAdvPageShown() const
{
    return m_pTabs->indexOf(m_pAdvanced) >= 0;
}

void IOModuleEditor::SlotUnmaskIfReady()
{
    // Runs once: after the first answer the device page is disconnected. Calls that come from the
    // other pages skip this part.
    if (sender() == m_pDeviceInfo) {
        m_loads.SetLoaded(PAGE_DEVICE);
        disconnect(m_pDeviceInfo, &IOModuleDeviceInfo::SigDeviceInfoReady, this, &IOModuleEditor::SlotUnmaskIfReady);
    }
    // During a reload the mask belongs to the running save and has to stay up until that ends.
    if (!IsWaitingForLoad() && IsMasked() && !m_blReloadingForSave) {
        SlotUnmask();
        GetBottomBar()->ClearStatusAfter(0);
    }
}

void IOModuleEditor::OnPortsLoaded()
{
    // Recorded for reloads as well, so m_loads holds the latest result and a later Save is judged
    // by it.
    m_loads.SetDone(PAGE_PORTS, m_pPorts->IsLoadSucceeded());
    if (m_blReloadingForSave) {
        OnReloadPartDone(true, m_pPorts->IsLoadSucceeded());
        return;
    }
    SlotUnmaskIfReady();
}

void IOModuleEditor::ShowAdvPage(bool shown)
{
    if (!shown) {
        // removeTab takes out the tab but does not delete the page, so it can be added again. The
        // count check makes hiding an absent tab harmless.
        if (m_pTabs->count() > kAdvPageIndex)
            m_pTabs->removeTab(kAdvPageIndex);
        m_pAdvanced->hide();
        return;
    }
    if (!IsAdvPageShown()) {
        m_pTabs->AddRevertable(m_pAdvanced);
        m_pTabs->addTab(m_pAdvanced, TranslateTextKey("tq_common_advanced"));
    }
    m_pAdvanced->SlotUpdateNtpServerList();
}

// For a changed model: only shows or removes the tab. The module's stored time settings are not
// applied again, so the user's edits there remain.
void IOModuleEditor::SlotUpdateAdvPage()
{
    ShowAdvPage(m_capSource && m_capSource->HasNtpCap());
}

void IOModuleEditor::SlotUpdateAndSetAdvPage()
{
    const bool ntp = m_capSource && m_capSource->HasNtpCap();
    ShowAdvPage(ntp);
    // Marked also when there is no time server support, as there is nothing to wait for then.
    m_loads.SetLoaded(PAGE_ADVANCED);
    if (!ntp)
        return;
    // The list row's values go in after ShowAdvPage has updated the server list. The Commit keeps
    // them from counting as edits.
    m_pAdvanced->SetNtpEnabled(m_blNtpEnabled);
    m_pAdvanced->SetTimeServer(m_strTimeServer);
    m_pAdvanced->Commit();
}

bool IOModuleEditor::IsPageValid(QWidget* page)
{
    if (page == m_pDeviceInfo)
        return !m_pDeviceInfo->HasInvalidField();
    if (page == m_pPorts)
        return !m_pPorts->HasInvalidPortName();
    if (page == m_pPairing)
        return m_pPairing->IsValid();
    // The advanced page has no check of its own and counts as valid.
    return true;
}

void IOModuleEditor::SlotSave()
{
    if (m_loads.RefuseSave(GetBottomBar()))
        return;
    // Every page is asked, so every invalid field shows its mark.
    bool valid = true;
    // The call stands left of &&; the other way round, the first invalid page would keep the rest
    // from being asked.
    for (QWidget* page : std::initializer_list<QWidget*>{m_pDeviceInfo, m_pPorts, m_pPairing})
        valid = IsPageValid(page) && valid;
    if (!valid) {
        GetBottomBar()->ShowWarningByCode(IOM_WARN_FORM_INVALID, 5000);
        return;
    }
    bool dirty = false;
    for (UlvoRevertable* page :
         std::initializer_list<UlvoRevertable*>{m_pDeviceInfo, m_pPorts, m_pAdvanced, m_pPairing})
        dirty = page->IsDirty() || dirty;
    if (!dirty) {
        GetBottomBar()->ShowWarningByCode(IOM_WARN_NO_CHANGE, 5000);
        return;
    }
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(IOM_SHOW_SAVING);
    // With brand and model unchanged, the ports and pairing on screen still fit the device, so
    // neither test nor reload is needed.
    if (!m_pDeviceInfo->IsVendorOrModelChanged()) {
        SlotSendSaveWebapi();
        return;
    }
    // Connected for this one save and cut again in SlotTestConnPostProc; left in place, a second
    // save would run that slot twice. Tests by the button do not emit this signal.
    connect(m_pDeviceInfo, &IOModuleDeviceInfo::SigTestConnFinished, this, &IOModuleEditor::SlotTestConnPostProc);
    m_pDeviceInfo->StartTestConn();
}

void IOModuleEditor::SlotTestConnPostProc(bool blSuccess)
{
    disconnect(m_pDeviceInfo, &IOModuleDeviceInfo::SigTestConnFinished, this, &IOModuleEditor::SlotTestConnPostProc);
    if (!blSuccess) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("camera_conn_test_fail_msg"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
        EndSaving();
        return;
    }
    Json::Value portParams = m_pDeviceInfo->GetTestConnParams();
    // Ports are asked for with id 0, the id a new module has in the form, while the pairing
    // request keeps the module's own id.
    portParams["Id"] = 0;
    const Json::Value pairParams = m_pDeviceInfo->GetPairParams();
    // The flag and both pending marks are set before either load starts. Otherwise the first part
    // to finish could find nothing pending and send the save without the other. Clear drops the
    // results of an earlier attempt.
    m_blReloadingForSave = true;
    m_reloads.Clear();
    m_reloads.SetPending(PAGE_PORTS);
    m_reloads.SetPending(PAGE_PAIRING);
    m_pPorts->LoadPorts(portParams);
    m_pPairing->Load(m_pPairing->GetServerId(), pairParams);
}

void IOModuleEditor::OnReloadPartDone(bool portsPart, bool ok)
{
    const int page = portsPart ? PAGE_PORTS : PAGE_PAIRING;
    m_reloads.SetDone(page, ok);
    // The parts may finish in either order; only the second one goes on.
    if (m_reloads.IsAnyPending())
        return;
    m_blReloadingForSave = false;
    // Saving after a failed reload would store the old model's ports or an empty pairing.
    if (!m_reloads.CanSave()) {
        // The box covers a failure of the pairing alone; when the ports failed, none is shown
        // here. Either way nothing is sent.
        if (m_pPorts->IsLoadSucceeded())
            UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(Json::Value()), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        EndSaving();
        return;
    }
    SlotSendSaveWebapi();
}

// Reads the pages as they stand, so after a change of model it may run only once the reloads are
// in.
Json::Value IOModuleEditor::BuildSaveParams() const
{
    IOModuleSaveFields fields;
    fields.id = m_pDeviceInfo->GetModuleId();
    fields.name = m_pDeviceInfo->GetName();
    fields.ip = m_pDeviceInfo->GetIp();
    fields.port = m_pDeviceInfo->GetPort();
    fields.vendor = m_pDeviceInfo->GetVendor();
    fields.model = m_pDeviceInfo->GetModel();
    fields.userName = m_pDeviceInfo->GetUserName();
    fields.passWord = m_pDeviceInfo->GetPassword();
    // The module's own flag: an edit must not switch a disabled module back on.
    fields.enabled = m_blModuleEnabled;
    Json::Value ports(Json::arrayValue);
    for (const QVariantMap& entry : m_pPorts->GetPortSettings())
        ports.append(FromQVariant(entry));
    fields.dioData = ports;
    fields.camPairing = FromQVariant(m_pPairing->GetPairingVariant());
    fields.ntpEnable = m_pAdvanced->IsNtpEnabled();
    fields.timeServer = m_pAdvanced->GetTimeServer();
    return BuildIOModuleSaveParams(fields);
}

void IOModuleEditor::SlotSendSaveWebapi()
{
    const Json::Value params = BuildSaveParams();
    Json::Value logged = params;
    // Only the copy for the log loses the password; the request keeps it.
    logged.removeMember("passWord");
    ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_DEBUG, "Sending io module save, params = '%s'",
             MaskedJsonText(logged).constData());
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.IOModule"), QStringLiteral("Save"), 1, 0, params,
               MakeCustomCallback(this, &IOModuleEditor::SaveCallback));
}

void IOModuleEditor::SaveCallback(bool ok, const Json::Value& data)
{
    if (ok)
        GetBottomBar()->ShowStatusByCode(IOM_SHOW_APPLIED);
    else
        GetBottomBar()->ClearStatusAfter(0);
    // Lifted on failure too. The pages are then not committed, so they stay dirty and the user can
    // save again.
    SlotUnmask();
    if (!ok) {
        ShowErrorMsgBox(this, data);
        return;
    }
    m_pDeviceInfo->Commit();
    m_pPorts->Commit();
    m_pAdvanced->Commit();
    m_pPairing->Commit();
    m_pPorts->RefreshOutputStates();
    emit SigFinished();
}

// Ends a save that was given up before sending; the edits stay as they are.
void IOModuleEditor::EndSaving()
{
    GetBottomBar()->ClearStatusAfter(0);
    SlotUnmask();
}

// The port page also runs saves of its own; they show in the same bottom bar but do not mask the
// window from here.
void IOModuleEditor::SlotShowSaving()
{
    GetBottomBar()->ShowStatusByCode(IOM_SHOW_SAVING);
}

void IOModuleEditor::SlotUpdateStatus(bool ok)
{
    if (ok)
        GetBottomBar()->ShowStatusByCode(IOM_SHOW_APPLIED);
    else
        GetBottomBar()->ClearStatusAfter(0);
}

// Runs on a tab change, so that a status about one page does not linger on the next.
void IOModuleEditor::SlotClearStatus()
{
    GetBottomBar()->ClearStatusAfter(0);
}

// Serves both the bottom bar's button and the window's own close signal. Unchanged pages close at
// once; otherwise only Yes in the box closes, and if no box comes up the window stays open.
void IOModuleEditor::SlotConfirmClose()
{
    if (!m_pTabs->IsDirty()) {
        close();
        return;
    }
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}
