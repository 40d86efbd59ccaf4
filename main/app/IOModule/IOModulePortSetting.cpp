#include "main/app/IOModule/IOModulePortSetting.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModulePortPanel.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char* const kPortApi = "ULVO.Tarnwatch.IOModule";
constexpr int kPollTimeoutMs = 10000;
constexpr int kPollRetryMs = 10000;

// Every member a port panel shows and the module's save sends back ("name", "type", "normal",
// "keep", "trigger_state") must be of its kind: a panel built on a member it could not read
// would send its default as the device's setting (an output saved as an input, a held
// output switched off).
bool ArePortRecordsReadable(const Json::Value& ports)
{
    return AreIOModuleElementsReadable(ports, "I/O module port", [](UlvoMemberReader& read) {
        read.Text("name", false);
        read.Int("io_type", 0);
        read.Int("normal_state", -1);
        read.BoolOrNumber("trigger_state", false);
        read.BoolOrNumber("keep_setting", false);
    });
}
} // namespace

IOModulePortSetting::IOModulePortSetting(IOModuleGlobalInfo* capSource, int ownerHbId, int moduleId, int idOnRecServer,
                                         QWidget* parent)
    : QWidget(parent), m_capSource(capSource), m_nOwnerHbId(ownerHbId),
      m_nModuleId(ownerHbId != 0 && idOnRecServer != 0 ? idOnRecServer : moduleId)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    m_pScroll = new UlvoScrollArea(this);
    m_pScroll->setWidgetResizable(true);
    layout->addWidget(m_pScroll);
    m_pRetryTimer = new QTimer(this);
    m_pRetryTimer->setSingleShot(true);
    connect(m_pRetryTimer, &QTimer::timeout, this, &IOModulePortSetting::SlotPollingDI);
}

IOModulePortSetting::~IOModulePortSetting()
{
    StopPolling();
    if (m_nEnumReqId > 0)
        AbortReq(m_nEnumReqId);
}

Json::Value IOModulePortSetting::GetCap() const
{
    return m_capSource ? m_capSource->GetCap() : Json::Value();
}

void IOModulePortSetting::LoadFromListRow(const QModelIndex& row)
{
    m_nModuleStatus = row.data(IOM_ROLE_STATUS).toInt();
    const int owner = row.data(IOM_ROLE_OWNER_HB_ID).toInt();
    Json::Value params(Json::objectValue);
    params["Id"] = owner != 0 ? row.data(IOM_ROLE_ID_ON_REC_SERVER).toInt() : row.data(IOM_ROLE_ID).toInt();
    params["IP"] = row.data(IOM_ROLE_HOST).toString().toStdString();
    params["Port"] = row.data(IOM_ROLE_PORT).toInt();
    params["Vendor"] = row.data(IOM_ROLE_VENDOR).toString().toStdString();
    params["Model"] = row.data(IOM_ROLE_MODEL).toString().toStdString();
    DiscardPanels();
    SendEnumPort(params);
}

void IOModulePortSetting::LoadPorts(const Json::Value& params)
{
    DiscardPanels();
    SendEnumPort(params);
}

void IOModulePortSetting::DiscardPanels()
{
    // A new load replaces the polling of the old ports: two chains would poll at once.
    StopPolling();
    m_blLoaded = false;
    m_panels.clear();
    if (m_pContainer) {
        m_pContainer->hide();
        m_pContainer->deleteLater();
        m_pContainer.clear();
    }
}

void IOModulePortSetting::StopPolling()
{
    m_pRetryTimer->stop();
    if (m_nPollReqId > 0)
        AbortReq(m_nPollReqId);
    m_nPollReqId = 0;
}

void IOModulePortSetting::SendEnumPort(const Json::Value& params)
{
    if (m_nEnumReqId > 0)
        AbortReq(m_nEnumReqId);
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &IOModulePortSetting::EnumPortCallback);
    // One panel per port is built: a list longer than a module has is refused unread, and
    // one far longer is ended at its first row past the bound while it arrives.
    callback->SetReplyListBounds({{{"data"}, kMaxIOModulePorts, "I/O module ports"}});
    callback->SetReplyReader([](ReplyReading& reading) {
        if (reading.Ok)
            RefuseLongReplyList(reading, reading.Data, kMaxIOModulePorts, "I/O module ports");
    });
    m_nEnumReqId = SendWebApi(QLatin1String(kPortApi), QStringLiteral("EnumPort"), 1, m_nOwnerHbId, params, callback);
}

void IOModulePortSetting::EnumPortCallback(bool ok, const Json::Value& data)
{
    m_nEnumReqId = 0;
    if (ok && !data.isArray()) {
        ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_ERROR, "The port list is not an array.");
        ok = false;
    }
    if (ok && !ArePortRecordsReadable(data)) {
        // No panels and a failed load: the editor and the wizard then refuse to save.
        ShowErrorMsgBox(this, Json::Value());
        emit SigLoadPortSettingFinished();
        return;
    }
    if (ok)
        BuildPanels(data);
    else
        ShowErrorMsgBox(this, data);
    emit SigLoadPortSettingFinished();
}

void IOModulePortSetting::BuildPanels(const Json::Value& ports)
{
    auto* container = new QWidget;
    m_pContainer = container;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const QPointer<IOModulePortSetting> self(this);
    const QPointer<QWidget> guard(container);
    for (Json::ArrayIndex i = 0; i < ports.size(); ++i) {
        auto* fieldSet = new UlvoFieldSet(container);
        fieldSet->SetTitle(QStringLiteral("%1 %2").arg(TranslateTextKey("camera_camera_attr_port")).arg(i + 1));
        auto* panel = new IOModulePortPanel(this, int(i), ports[i], fieldSet);
        fieldSet->SetContentWidget(panel);
        fieldSet->SetCollapsed(i != 0);
        layout->addWidget(fieldSet);
        m_panels.append(panel);
        connect(panel, &IOModulePortPanel::SigSavePortSettingStarted, this,
                &IOModulePortSetting::SigSavePortSettingStarted);
        connect(panel, &IOModulePortPanel::SigSavePortSettingFinished, this,
                &IOModulePortSetting::SigSavePortSettingFinished);
        // Many ports take a while to build: keep the window painting between them.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!self || !guard || m_pContainer != container) {
            // The widget closed or another load began meanwhile: this build is void.
            if (guard && (!self || m_pContainer != container))
                delete container;
            return;
        }
    }
    layout->addStretch();
    m_pScroll->setWidget(container);
    container->show();
    m_blLoaded = true;
    if (m_nModuleId != 0)
        SlotPollingDI();
}

QList<QVariantMap> IOModulePortSetting::GetPortSettings() const
{
    QList<QVariantMap> entries;
    for (const IOModulePortPanel* panel : m_panels)
        entries.append(panel->GetDioEntry(m_nModuleId != 0, m_nModuleId == 0));
    return entries;
}

bool IOModulePortSetting::HasInvalidPortName()
{
    bool invalid = false;
    for (IOModulePortPanel* panel : m_panels)
        if (!panel->IsNameLegal())
            invalid = true;
    return invalid;
}

void IOModulePortSetting::RefreshOutputStates()
{
    for (IOModulePortPanel* panel : m_panels)
        if (panel->IsDigitalOutput() && !panel->IsKeepChecked())
            panel->ShowExpectedOutput();
}

void IOModulePortSetting::SlotPollingDI()
{
    if (m_nModuleId == 0)
        return;
    Json::Value list(Json::arrayValue);
    for (const IOModulePortPanel* panel : m_panels) {
        Json::Value entry(Json::objectValue);
        entry["idx"] = panel->GetPortIdx();
        entry["trigger"] = panel->ShowsActive() ? 1 : 0;
        list.append(entry);
    }
    Json::Value params(Json::objectValue);
    params["Id"] = m_nModuleId;
    params["list"] = list;
    params["timeOut"] = kPollTimeoutMs;
    if (m_nPollReqId > 0)
        AbortReq(m_nPollReqId);
    m_nPollReqId = SendWebApi(QLatin1String(kPortApi), QStringLiteral("PollingDI"), 1, m_nOwnerHbId, params,
                              MakeCustomCallback(this, &IOModulePortSetting::PollingDICallback));
}

void IOModulePortSetting::PollingDICallback(bool ok, const Json::Value& data)
{
    m_nPollReqId = 0;
    if (ok && data.isObject() && data.isMember("list") && data["list"].isArray()) {
        for (const Json::Value& entry : data["list"]) {
            const int idx = GetJsonIntInRange(entry, "idx", -1);
            const int trigger = GetJsonIntInRange(entry, "trigger", -1);
            for (IOModulePortPanel* panel : m_panels)
                if (panel->GetPortIdx() == idx && panel->IsDigitalInput())
                    panel->ShowInputState(trigger);
        }
        SlotPollingDI();
        return;
    }
    for (IOModulePortPanel* panel : m_panels)
        if (panel->IsDigitalInput())
            panel->ShowInputState(-1);
    m_pRetryTimer->start(kPollRetryMs);
}

void IOModulePortSetting::Revert()
{
    for (IOModulePortPanel* panel : m_panels)
        if (panel->IsDirty())
            panel->Revert();
}

bool IOModulePortSetting::IsDirty()
{
    for (IOModulePortPanel* panel : m_panels)
        if (panel->IsDirty())
            return true;
    return false;
}

void IOModulePortSetting::Commit()
{
    for (IOModulePortPanel* panel : m_panels)
        if (panel->IsDirty())
            panel->Commit();
}
