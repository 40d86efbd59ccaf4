/*
 * Runs the steps that add an IO module and sends the collected fields as one Save request. A
 * successful connection test on the device page triggers the slots here: they decide whether the
 * time page is needed, start loading ports and camera pairing, and then move on. Pages report
 * their values as named wizard fields, which BuildSaveParams reads back by the same names. The
 * mask shown while saving is lifted by the callback, whether or not the save worked.
 */
#include "main/app/IOModule/IOModuleAddWizard.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/IOModule/IOModuleAddWizardPages.h"
#include "main/app/IOModule/IOModuleAdvSetting.h"
#include "main/app/IOModule/IOModuleDeviceInfo.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModulePairSetting.h"
#include "main/app/IOModule/IOModulePortSetting.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "lib/Tools/Server/UlvoServerState.h"

IOModuleAddWizard::IOModuleAddWizard(IOModuleGlobalInfo* capSource) : m_capSource(capSource)
{
    SetWizardTitle(TranslateTextKey("iomodule_add_iomodule"));
    setFixedSize(718, 555);
    setAttribute(Qt::WA_DeleteOnClose);
    SetPage(1, m_pDevicePage = new IOModuleDeviceInfoPage(capSource));
    SetPage(2, m_pPortPage = new IOModulePortSettingPage(capSource));
    SetPage(3, m_pPairPage = new IOModulePairSettingPage);
    SetPage(4, m_pAdvPage = new IOModuleAdvSettingPage(capSource));
    const bool cmsHost = IsCmsHostMode();
    if (cmsHost) {
        SetPage(0, m_pServerPage = new IOModuleServerSelectPage);
        // The new module's name must be free on the server chosen for it.
        connect(m_pServerPage, &IOModuleServerSelectPage::SigServerChosen, m_pDevicePage->GetDeviceInfo(),
                &IOModuleDeviceInfo::SetOwnerServerId);
    }
    // Page 0 exists only on a central host; elsewhere the wizard has to start at 1, the device
    // page.
    SetStartId(cmsHost ? 0 : 1);
    // Qt runs directly connected slots in the order of connection. SlotNext is therefore last, so
    // the route is settled and both loads are started before the page changes.
    connect(m_pDevicePage, &IOModuleDeviceInfoPage::SigDataValidated, this,
            &IOModuleAddWizard::SlotSetPortSettingNextPage);
    connect(m_pDevicePage, &IOModuleDeviceInfoPage::SigDataValidated, this, &IOModuleAddWizard::SlotLoadPortInfo);
    connect(m_pDevicePage, &IOModuleDeviceInfoPage::SigDataValidated, this, &IOModuleAddWizard::SlotLoadPairInfo);
    connect(m_pDevicePage, &IOModuleDeviceInfoPage::SigDataValidated, this, &UlvoWizard::SlotNext);
}

void IOModuleAddWizard::SlotSetPortSettingNextPage()
{
    IOModuleAdvSetting* adv = m_pAdvPage->GetAdvSetting();
    // The test may be repeated for another model after going back, so both branches set the
    // pairing page's next page anew: 4 leads to the time page, -1 ends the wizard.
    if (m_capSource && m_capSource->HasNtpCap()) {
        adv->SlotUpdateNtpServerList();
        m_pPairPage->SetNextId(4);
        return;
    }
    adv->ResetToDefault();
    adv->Commit();
    // Empties the field that an earlier pass through the time page may have filled, so those time
    // settings do not reach the save of a model without the capability.
    OnFieldChanged(QStringLiteral("Adv"), QVariant());
    m_pPairPage->SetNextId(-1);
}

void IOModuleAddWizard::SlotLoadPortInfo()
{
    MaskWithStatus(IOM_SHOW_LOADING);
    m_pPortPage->GetPortSetting()->LoadPorts(m_pDevicePage->GetDeviceInfo()->GetTestConnParams());
}

void IOModuleAddWizard::SlotLoadPairInfo()
{
    SlotMask(false);
    ShowStatusByCode(IOM_SHOW_LOADING);
    // The parameters come from the device widget, because the DevInfo field is written only after
    // the validation signal has been handled.
    m_pPairPage->GetPairSetting()->Load(Field(QStringLiteral("ServerId")).toInt(),
                                        m_pDevicePage->GetDeviceInfo()->GetPairParams());
}

Json::Value IOModuleAddWizard::BuildSaveParams() const
{
    Json::Value params(Json::objectValue);
    params["id"] = 0;
    params["ownerHbId"] = IsCmsHostMode() ? Field(QStringLiteral("ServerId")).toInt() : 0;
    params["enabled"] = true;
    params["status"] = 0;
    params["actFromHost"] = IsCmsPairedMode();
    // An unset field does not convert to an array, so an empty array is sent in its place and
    // DIOdata has the same type in every request. CamPairing is treated likewise.
    const Json::Value ports = FromQVariant(Field(QStringLiteral("IOPort")));
    params["DIOdata"] = ports.isArray() ? ports : Json::Value(Json::arrayValue);
    const Json::Value pairing = FromQVariant(Field(QStringLiteral("CamPair")));
    params["CamPairing"] = pairing.isArray() ? pairing : Json::Value(Json::arrayValue);
    params["ntpEnable"] = false;
    params["timeServer"] = "";
    const Json::Value devInfo = FromQVariant(QVariant(Field(QStringLiteral("DevInfo")).toMap()));
    params = MergeJson(params, devInfo.isObject() ? devInfo : Json::Value(Json::objectValue), true);
    const Json::Value adv = FromQVariant(QVariant(Field(QStringLiteral("Adv")).toMap()));
    // Adv uses the same keys as the ntpEnable and timeServer defaults above, so it is merged after
    // them. When the time page was skipped, the map is empty and false and "" remain.
    params = MergeJson(params, adv.isObject() ? adv : Json::Value(Json::objectValue), true);
    return params;
}

void IOModuleAddWizard::DoFinish()
{
    MaskWithStatus(IOM_SHOW_SAVING);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.IOModule"), QStringLiteral("Save"), 1, 0, BuildSaveParams(),
               MakeCustomCallback(this, &IOModuleAddWizard::SaveCallback));
}

void IOModuleAddWizard::SaveCallback(bool ok, const Json::Value& data)
{
    UnmaskWithClear();
    // After a failure the wizard stays open with its fields, so the user can correct them and
    // finish again.
    if (!ok) {
        ShowErrorMsgBox(this, data);
        return;
    }
    // Emitted before closing, because closing also schedules the deletion of this object.
    emit SigFinished();
    SlotClose();
}
