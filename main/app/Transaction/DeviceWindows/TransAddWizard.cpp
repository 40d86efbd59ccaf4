#include "main/app/Transaction/DeviceWindows/TransAddWizard.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizardPages.h"
#include "main/app/Transaction/DeviceWindows/TransDeviceWindows.h"
#include "main/app/Transaction/Device/TransInputStreamClient.h"
#include "main/app/Transaction/Wizard/TransWizardDefinitionPage.h"
#include "main/app/Transaction/Wizard/TransWizardGeneralPage.h"
#include "main/app/Transaction/Wizard/TransWizardInfoPage.h"
#include "lib/Tools/Server/UlvoServerState.h"

#include <QPointer>

namespace {
constexpr int kSavingStatus = 514;
} // namespace

TransAddWizard::TransAddWizard(QWidget* creator) : m_pCreator(creator)
{
    // No taller than the desktop it opens in: its pages scroll, its buttons stay in view.
    setMinimumSize(850, TransWindowHeight(618));
    setMaximumHeight(TransWindowHeight(QWIDGETSIZE_MAX));
    SetWizardTitle(TranslateTextKey("transactions_add_trans_device"));
    m_pServerPage = new TransServerSelectPage;
    m_pInfoPage = new DeviceInfoPage;
    m_pDefinePage = new DefinePage;
    m_pGeneralPage = new GeneralPage;
    m_pClient = new TransInputStreamClient(this, GetHbIdByWidget(this));
    m_pDefinePage->GetContent()->SetInputStreamClient(m_pClient);
    connect(m_pDefinePage->GetContent(), &TransWizardDefinitionPage::SigConnectBtnClicked, this,
            &TransAddWizard::SlotConnectInput);
    connect(m_pServerPage, &UlvoWizardPage::SigFieldChanged, m_pGeneralPage, &GeneralPage::SlotUpdateHbToLoadCam);
    SetPage(TRANS_PAGE_SERVER, m_pServerPage);
    SetPage(TRANS_PAGE_INFO, m_pInfoPage);
    SetPage(TRANS_PAGE_DEFINE, m_pDefinePage);
    SetPage(TRANS_PAGE_GENERAL, m_pGeneralPage);
    SetStartId(IsCmsHostMode() ? TRANS_PAGE_SERVER : TRANS_PAGE_INFO);
    setAttribute(Qt::WA_DeleteOnClose);
}

void TransAddWizard::SlotConnectInput()
{
    if (!m_pInfoPage || !m_pDefinePage)
        return;
    Json::Value device(Json::objectValue);
    m_pInfoPage->GetContent()->FillDevice(device);
    m_pDefinePage->GetContent()->FillDevice(device);
    m_pClient->Connect(device);
}

Json::Value TransAddWizard::CollectDevice() const
{
    Json::Value device(Json::objectValue);
    m_pInfoPage->GetContent()->FillDevice(device);
    if (m_pInfoPage->GetContent()->GetConnector() != POS_CONNECTOR_WEBAPI)
        m_pDefinePage->GetContent()->FillDevice(device);
    m_pGeneralPage->GetContent()->FillDevice(device);
    return device;
}

void TransAddWizard::DoFinish()
{
    ShowStatusByCode(kSavingStatus);
    Json::Value params(Json::objectValue);
    params["objectJson"] = JsonToString(CollectDevice(), true);
    params["actFromHost"] = IsCmsPairedMode();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Transactions.Device"), QStringLiteral("Save"), 1, 0, params,
               MakeCustomCallback(this, &TransAddWizard::SaveBack));
}

void TransAddWizard::SaveBack(bool ok, const Json::Value&, const Json::Value&, DestructiblePtr)
{
    ClearStatusAfter(0);
    if (ok) {
        emit SigFinished();
        close();
        return;
    }
    UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
