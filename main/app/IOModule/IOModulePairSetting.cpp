/*
 * Fetches the camera pairings of one module, builds one panel per record and collects the panels'
 * records again for saving. Both load entry points drop the old panels before sending, and a new
 * request aborts the one still pending, so only the latest reply is acted on. The load state set
 * along the way decides whether the page counts as valid.
 */
#include "main/app/IOModule/IOModulePairSetting.h"

#include "lib/Json/JsonQtModel.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/app/IOModule/IoModulePairFieldSet.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QVBoxLayout>

namespace {
// Each pairing goes back whole on Save: a flag or an id that could not be read would be
// saved as its default, unpairing the port's camera or pairing it with camera 0.
bool ArePairingsReadable(const Json::Value& records)
{
    return AreIOModuleElementsReadable(records, "camera pairing of I/O module port", [](UlvoMemberReader& read) {
        read.Int("iomodule_id", 0);
        read.BoolOrNumber("blEnablePairing", false);
        read.Int("cam_owner_hb_id", 0);
        read.Int("cam_id", 0);
    });
}
} // namespace

IOModulePairSetting::IOModulePairSetting(QWidget* parent) : UlvoScrollArea(parent)
{
    setWidgetResizable(true);
    m_pContent = new QWidget(this);
    m_pLayout = new QVBoxLayout(m_pContent);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // The stretch stays last because panels are inserted at their record index, ahead of it: with
    // three panels it sits at index 3 and keeps them packed at the top.
    m_pLayout->addStretch();
    setWidget(m_pContent);
}

IOModulePairSetting::~IOModulePairSetting()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

void IOModulePairSetting::LoadForModule(const QModelIndex& row)
{
    m_nModuleHbId = row.data(IOM_ROLE_OWNER_HB_ID).toInt();
    RemoveAllPanels();
    Json::Value params(Json::objectValue);
    params["Id"] = QString::number(row.data(IOM_ROLE_ID).toInt()).toStdString();
    params["Vendor"] = row.data(IOM_ROLE_VENDOR).toString().toStdString();
    params["Model"] = row.data(IOM_ROLE_MODEL).toString().toStdString();
    SendLoad(params);
}

void IOModulePairSetting::Load(int hbId, const Json::Value& params)
{
    m_nModuleHbId = hbId;
    RemoveAllPanels();
    SendLoad(params);
}

void IOModulePairSetting::SendLoad(const Json::Value& params)
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_lastParams = params;
    m_loadState = LoadState::Loading;
    m_nReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.IOModule"), QStringLiteral("GetCamPairing"), 1, 0, params,
                          MakeCustomCallback(this, &IOModulePairSetting::GetCamPairingCallBack));
}

void IOModulePairSetting::GetCamPairingCallBack(bool ok, const Json::Value& data)
{
    // The request is over, so its id is cleared first; a later load or the destructor then has
    // nothing to abort.
    m_nReqId = 0;
    if (!ok || !data.isArray() || !ArePairingsReadable(data)) {
        ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_ERROR, "Operation fail");
        m_loadState = LoadState::Failed;
        emit SigLoadFinished(false);
        return;
    }
    // Both loads have already cleared the panels, but this callback is public, and a direct call
    // must replace the panels rather than add to them.
    RemoveAllPanels();
    for (Json::ArrayIndex i = 0; i < data.size(); ++i) {
        auto* panel = new IoModulePairFieldSet(m_pContent);
        panel->Fill(int(i), m_nModuleHbId, data[i]);
        // The first port starts expanded and the others collapsed.
        panel->SetCollapsed(i != 0);
        m_pLayout->insertWidget(int(i), panel);
        AddRevertable(panel);
        m_panels.append(panel);
        connect(panel, &UlvoPanel::SigSizeChanged, m_pContent, &QWidget::adjustSize);
    }
    m_loadState = LoadState::Loaded;
    emit SigLoadFinished(true);
}

void IOModulePairSetting::RemoveAllPanels()
{
    for (IoModulePairFieldSet* panel : m_panels) {
        // Each panel leaves the revertable group before it is deleted, or the group would keep a
        // dangling pointer.
        RemoveRevertable(panel);
        m_pLayout->removeWidget(panel);
        delete panel;
    }
    m_panels.clear();
}

bool IOModulePairSetting::IsValid() const
{
    // A page that was never loaded passes: it has no panels and yields an empty array. Callers
    // that must tell this from a loaded module without ports use IsLoaded.
    if (m_loadState == LoadState::Loading || m_loadState == LoadState::Failed)
        return false;
    for (const IoModulePairFieldSet* panel : m_panels)
        if (!panel->IsValid())
            return false;
    return true;
}

Json::Value IOModulePairSetting::GetPairingJson() const
{
    Json::Value records(Json::arrayValue);
    for (const IoModulePairFieldSet* panel : m_panels)
        records.append(panel->GetPairingRecord());
    return records;
}

QVariant IOModulePairSetting::GetPairingVariant() const
{
    return ToQVariant(GetPairingJson());
}
