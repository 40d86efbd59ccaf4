/*
 * Implements the wizard's pages, which wrap an editor widget each and pass its values on through
 * SigFieldChanged. ValidatePage answers through its result pointer: VALID lets the step go on,
 * while the other values hold it back. The device page is the asynchronous one: it answers
 * PENDING_SELF, waits for the connection test and then signals that its data is valid. That signal
 * makes the wizard load the data for the port and pairing pages.
 */
#include "main/app/IOModule/IOModuleAddWizardPages.h"

#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/IOModule/IOModuleAdvSetting.h"
#include "main/app/IOModule/IOModuleDeviceInfo.h"
#include "main/app/IOModule/IOModulePairSetting.h"
#include "main/app/IOModule/IOModulePortSetting.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QVariantMap>

namespace {
void ShowPageMessage(QWidget* page, const char* key)
{
    UlvoMsgWidget::ShowMsgBox(page, TranslateTextKey(key), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
} // namespace

IOModuleServerSelectPage::IOModuleServerSelectPage()
{
    SetTitle(TranslateTextKey("common_device"));
    m_pTable = new ServerTable(this, 0);
    SetPageContent(m_pTable);
    // The page is masked from the start of a refresh until SigRefresh arrives, which also reports
    // a failure, so the mask is lifted in both cases.
    connect(m_pTable, &ServerTable::SigBeforeRefresh, this, &IOModuleServerSelectPage::SlotMask);
    connect(m_pTable, &ServerTable::SigRefresh, this, &IOModuleServerSelectPage::SlotUnmask);
}

void IOModuleServerSelectPage::InitializePage()
{
    // The table is refreshed on each showing until a server has been accepted once. After that,
    // going back keeps the table as it was, including its selection.
    if (!m_blLoaded)
        m_pTable->Refresh();
    // Drops the earlier choice; ValidatePage writes the field again from the table's selection.
    emit SigFieldChanged(QStringLiteral("ServerId"), QVariant());
}

void IOModuleServerSelectPage::SlotMask()
{
    Mask(true);
}

void IOModuleServerSelectPage::SlotUnmask(SERVER_TABLE_REFRESH_STATE State)
{
    Unmask();
    if (State == SERVER_TABLE_REFRESH_FAILED) {
        ShowPageMessage(this, "tq_common_error_system");
        ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_NOTICE, "Failed to refresh server table.");
    }
}

void IOModuleServerSelectPage::ValidatePage(int* result)
{
    const int serverId = m_pTable->GetSelectedServerId();
    // A negative id means that no row is selected. The user has been told by the message box here,
    // so the result is HANDLED, whereas the pages that show no message of their own return
    // INVALID.
    if (serverId < 0) {
        ShowPageMessage(this, "tq_common_select_server");
        *result = HANDLED;
        return;
    }
    emit SigFieldChanged(QStringLiteral("ServerId"), serverId);
    emit SigServerChosen(serverId);
    m_blLoaded = true;
    *result = VALID;
}

IOModuleDeviceInfoPage::IOModuleDeviceInfoPage(IOModuleGlobalInfo* capSource)
{
    SetTitle(TranslateTextKey("tq_common_device_info"));
    m_pDeviceInfo = new IOModuleDeviceInfo(capSource, 0, this);
    SetPageContent(m_pDeviceInfo);
    connect(m_pDeviceInfo, &IOModuleDeviceInfo::SigTestConnFinished, this,
            &IOModuleDeviceInfoPage::SlotTestConnPostProc);
}

void IOModuleDeviceInfoPage::InitializePage()
{
    // Shown again after going back: the next step tests the connection anew.
    m_blValidated = false;
    emit SigFieldChanged(QStringLiteral("DevInfo"), QVariant());
}

void IOModuleDeviceInfoPage::ValidatePage(int* result)
{
    // This runs twice for one step forward. The first call starts the test and returns
    // PENDING_SELF; once the test succeeds the flag is set, and the next call returns VALID
    // without testing again.
    if (m_blValidated) {
        *result = VALID;
        return;
    }
    if (m_pDeviceInfo->HasInvalidField()) {
        *result = INVALID;
        return;
    }
    m_pDeviceInfo->StartTestConn();
    *result = PENDING_SELF;
}

void IOModuleDeviceInfoPage::SlotTestConnPostProc(bool blSuccess)
{
    // The flag stays false after a failed test, so the next attempt starts a new one.
    if (!blSuccess) {
        ShowPageMessage(this, "camera_conn_test_fail_msg");
        return;
    }
    // Must be set before the signal, whose slots end with the wizard's own next step; with the
    // flag still false, ValidatePage would start another test.
    m_blValidated = true;
    emit SigDataValidated();
    // The keys are those of the save request, since BuildSaveParams merges this map without
    // renaming anything. A renamed key here would change what is sent.
    QVariantMap info;
    info.insert(QStringLiteral("name"), m_pDeviceInfo->GetName());
    info.insert(QStringLiteral("ip"), m_pDeviceInfo->GetIp());
    info.insert(QStringLiteral("port"), m_pDeviceInfo->GetPort());
    info.insert(QStringLiteral("vendor"), m_pDeviceInfo->GetVendor());
    info.insert(QStringLiteral("model"), m_pDeviceInfo->GetModel());
    info.insert(QStringLiteral("userName"), m_pDeviceInfo->GetUserName());
    info.insert(QStringLiteral("passWord"), m_pDeviceInfo->GetPassword());
    emit SigFieldChanged(QStringLiteral("DevInfo"), info);
}

IOModulePortSettingPage::IOModulePortSettingPage(IOModuleGlobalInfo* capSource)
{
    SetTitle(TranslateTextKey("camera_io_port"));
    m_pPorts = new IOModulePortSetting(capSource, 0, 0, 0, this);
    SetPageContent(m_pPorts);
    connect(m_pPorts, &IOModulePortSetting::SigLoadPortSettingFinished, this, &IOModulePortSettingPage::SlotUnmask);
}

void IOModulePortSettingPage::SlotUnmask()
{
    // Lifts the mask that the wizard put up when it started loading the ports. A page that is not
    // in a wizard has nothing to lift.
    if (UlvoWizard* wizard = GetWizard())
        wizard->UnmaskWithClear();
}

void IOModulePortSettingPage::ValidatePage(int* result)
{
    // Without the module's ports the save would store a module with none.
    if (!m_pPorts->IsLoadSucceeded() || m_pPorts->HasInvalidPortName()) {
        *result = INVALID;
        return;
    }
    // Each port's map becomes one list element, which the wizard converts to a JSON array for
    // DIOdata.
    QVariantList ports;
    for (const QVariantMap& entry : m_pPorts->GetPortSettings())
        ports.append(entry);
    emit SigFieldChanged(QStringLiteral("IOPort"), ports);
    *result = VALID;
}

IOModulePairSettingPage::IOModulePairSettingPage()
{
    SetTitle(TranslateTextKey("iomodule_camera_pairing"));
    m_pPairing = new IOModulePairSetting(this);
    SetPageContent(m_pPairing);
}

void IOModulePairSettingPage::ValidatePage(int* result)
{
    // Nothing is written to the field while the pairing is invalid, so the wizard does not pick up
    // a half-finished pairing.
    if (!m_pPairing->IsValid()) {
        *result = INVALID;
        return;
    }
    emit SigFieldChanged(QStringLiteral("CamPair"), m_pPairing->GetPairingVariant());
    *result = VALID;
}

IOModuleAdvSettingPage::IOModuleAdvSettingPage(IOModuleGlobalInfo* capSource)
{
    SetTitle(TranslateTextKey("tq_common_advanced"));
    m_pAdvanced = new IOModuleAdvSetting(capSource, this);
    SetPageContent(m_pAdvanced);
}

void IOModuleAdvSettingPage::ValidatePage(int* result)
{
    // The wizard comes here only for models with the time server capability. These two keys
    // replace the defaults in the save request.
    QVariantMap adv;
    adv.insert(QStringLiteral("ntpEnable"), m_pAdvanced->IsNtpEnabled());
    adv.insert(QStringLiteral("timeServer"), m_pAdvanced->GetTimeServer());
    emit SigFieldChanged(QStringLiteral("Adv"), adv);
    *result = VALID;
}
