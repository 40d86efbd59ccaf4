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
#include <QElapsedTimer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char* const kPortApi = "ULVO.Tarnwatch.IOModule";
constexpr int kPollTimeoutMs = 10000;
constexpr int kPollRetryMs = 10000;
// The longest the port list is built without the window painting.
constexpr qint64 kBuildSliceMs = 16;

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
    m_ports.clear();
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
    std::vector<Port> built;
    built.reserve(ports.size());
    QElapsedTimer sincePaint;
    sincePaint.start();
    for (Json::ArrayIndex i = 0; i < ports.size(); ++i) {
        auto* section = new UlvoFieldSet(container);
        section->SetTitle(QStringLiteral("%1 %2").arg(TranslateTextKey("camera_camera_attr_port")).arg(i + 1));
        // Folded at once, not slid shut: nothing of the page is on screen yet, and 255 slides
        // would each lay the page out again on every step.
        section->SetAnimated(false);
        section->SetCollapsed(i != 0);
        section->SetAnimated(true);
        layout->addWidget(section);
        Port port;
        port.record = ports[i];
        port.section = section;
        port.input = !IOModulePortPanel::IsOutputRecord(ports[i]);
        built.push_back(std::move(port));
        connect(section, &UlvoPanel::SigBeforeExpand, this, [this, section] {
            for (std::size_t at = 0; at < m_ports.size(); ++at)
                if (m_ports[at].section == section)
                    PanelAt(int(at));
        });
        // A long list takes a while: keep the window painting meanwhile.
        if (sincePaint.elapsed() < kBuildSliceMs)
            continue;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sincePaint.restart();
        if (!self || !guard || m_pContainer != container) {
            // The widget closed or another load began meanwhile: this build is void.
            if (guard && (!self || m_pContainer != container))
                delete container;
            return;
        }
    }
    m_ports = std::move(built);
    // The open section shows its fields; the others get theirs when they open.
    for (std::size_t i = 0; i < m_ports.size(); ++i)
        if (!m_ports[i].section->IsCollapsed())
            PanelAt(int(i));
    layout->addStretch();
    m_pScroll->setWidget(container);
    container->show();
    m_blLoaded = true;
    if (m_nModuleId != 0)
        SlotPollingDI();
}

IOModulePortPanel* IOModulePortSetting::PanelAt(int i)
{
    Port& port = m_ports[std::size_t(i)];
    if (port.panel)
        return port.panel;
    port.panel = new IOModulePortPanel(this, i, port.record, port.section);
    if (port.panel->IsDigitalInput() && port.inputState != 0)
        port.panel->ShowInputState(port.inputState);
    port.section->SetContentWidget(port.panel);
    connect(port.panel, &IOModulePortPanel::SigSavePortSettingStarted, this,
            &IOModulePortSetting::SigSavePortSettingStarted);
    connect(port.panel, &IOModulePortPanel::SigSavePortSettingFinished, this,
            &IOModulePortSetting::SigSavePortSettingFinished);
    return port.panel;
}

void IOModulePortSetting::BuildAllPanels()
{
    for (std::size_t i = 0; i < m_ports.size(); ++i)
        PanelAt(int(i));
}

const QList<IOModulePortPanel*>& IOModulePortSetting::GetPanels()
{
    BuildAllPanels();
    m_panels.clear();
    for (const Port& port : m_ports)
        m_panels.append(port.panel);
    return m_panels;
}

int IOModulePortSetting::GetBuiltPanelCount() const
{
    int built = 0;
    for (const Port& port : m_ports)
        built += port.panel ? 1 : 0;
    return built;
}

QList<QVariantMap> IOModulePortSetting::GetPortSettings()
{
    // The save sends every port as its panel reads it, the ones never opened too.
    QList<QVariantMap> entries;
    for (const IOModulePortPanel* panel : GetPanels())
        entries.append(panel->GetDioEntry(m_nModuleId != 0, m_nModuleId == 0));
    return entries;
}

bool IOModulePortSetting::HasInvalidPortName()
{
    // Every name is checked, so that each invalid one shows its mark.
    bool invalid = false;
    for (IOModulePortPanel* panel : GetPanels())
        if (!panel->IsNameLegal())
            invalid = true;
    return invalid;
}

void IOModulePortSetting::RefreshOutputStates()
{
    // A panel built later shows the expected output from the start.
    for (const Port& port : m_ports)
        if (port.panel && port.panel->IsDigitalOutput() && !port.panel->IsKeepChecked())
            port.panel->ShowExpectedOutput();
}

void IOModulePortSetting::SlotPollingDI()
{
    if (m_nModuleId == 0)
        return;
    Json::Value list(Json::arrayValue);
    for (std::size_t i = 0; i < m_ports.size(); ++i) {
        const Port& port = m_ports[i];
        Json::Value entry(Json::objectValue);
        entry["idx"] = int(i);
        const bool active = port.panel ? port.panel->ShowsActive() : port.input && port.inputState == 1;
        entry["trigger"] = active ? 1 : 0;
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

void IOModulePortSetting::ShowInputState(int i, int state)
{
    Port& port = m_ports[std::size_t(i)];
    if (port.panel) {
        if (port.panel->IsDigitalInput())
            port.panel->ShowInputState(state);
    } else if (port.input) {
        port.inputState = state;
    }
}

void IOModulePortSetting::PollingDICallback(bool ok, const Json::Value& data)
{
    m_nPollReqId = 0;
    if (ok && data.isObject() && data.isMember("list") && data["list"].isArray()) {
        for (const Json::Value& entry : data["list"]) {
            // A port's index is its place in the list.
            const int idx = GetJsonIntInRange(entry, "idx", -1);
            if (idx >= 0 && idx < int(m_ports.size()))
                ShowInputState(idx, GetJsonIntInRange(entry, "trigger", -1));
        }
        SlotPollingDI();
        return;
    }
    for (std::size_t i = 0; i < m_ports.size(); ++i)
        ShowInputState(int(i), -1);
    m_pRetryTimer->start(kPollRetryMs);
}

// Only a built panel can have been edited: the others still show what the module has.
void IOModulePortSetting::Revert()
{
    for (const Port& port : m_ports)
        if (port.panel && port.panel->IsDirty())
            port.panel->Revert();
}

bool IOModulePortSetting::IsDirty()
{
    for (const Port& port : m_ports)
        if (port.panel && port.panel->IsDirty())
            return true;
    return false;
}

void IOModulePortSetting::Commit()
{
    for (const Port& port : m_ports)
        if (port.panel && port.panel->IsDirty())
            port.panel->Commit();
}
