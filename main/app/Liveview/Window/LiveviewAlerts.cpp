// Alerts in the live view: the agent's marks on the tiles, the alert panel beside the
// layout, the alert and analytics settings merged into the layouts, and the agent's
// start and stop with the layout.
#include "main/app/Liveview/Window/LiveviewWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/app/Liveview/Alert/AlertCamSetting.h"
#include "main/app/Liveview/Alert/AnalyticsSettings.h"
#include "main/app/Liveview/AlertControl/AlertCtrlAgent.h"
#include "main/app/Liveview/AlertPanel/AlertPanel.h"
#include "main/app/Liveview/Layout/LayoutCells.h"
#include "main/app/Liveview/ShellHooks/LiveviewShellHooks.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/LiveviewView.h"
#include "main/misc/View/MediaView.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
const QString SETTING_API = QStringLiteral("ULVO.Tarnwatch.Alert.Setting");
// The members taken over from the GetAdvSetting reply; ApplyAlertAdvSetting reads the same names,
// so a new setting is added in both places.
const char* const ADV_KEYS[] = {"enableBeep", "enableIconFlash", "frameType", "maxPopout"};

// The channels of every layout by the id of their camera on the logged-in server, built in
// one walk: a reply naming each of 20,000 cameras costs its cameras plus the channels, not
// their product. firstPerLayout keeps only the first channel of a camera in each layout.
struct ChannelsByCamera
{
    // Stores pointers into `layouts`, not copies: the index holds only while no layout or channel
    // is added, removed or replaced. Writing members of a channel is fine.
    ChannelsByCamera(Json::Value& layouts, bool firstPerLayout)
    {
        if (!layouts.isArray())
            return;
        for (Json::Value& layout : layouts) {
            if (!layout.isObject() || layout.isNull() || !layout.isMember("Channels") || !layout["Channels"].isArray())
                continue;
            QSet<int> seen;
            for (Json::Value& channel : layout["Channels"]) {
                // Counted before the duplicate check, so repeated cameras count too: the figure is
                // the work done, not the number of entries stored.
                ++visited;
                // A channel without an id falls back to -2, a camera in ApplyAlertEvents to -1, so
                // the two are never taken for a match.
                const int camId = GetJsonIntInRange(channel, "idOnHost", -2);
                if (firstPerLayout && !IsNewCamera(&seen, camId))
                    continue;
                byCamera[camId].push_back(&channel);
            }
        }
    }
    static bool IsNewCamera(QSet<int>* seen, int camId)
    {
        // Inserting an id already in the set leaves its size as it was, so growth tells a new
        // camera without a separate lookup.
        const int before = seen->size();
        seen->insert(camId);
        return seen->size() != before;
    }
    const std::vector<Json::Value*>& Find(int camId) const
    {
        // One lasting empty list lets an unknown camera be answered by reference too; the caller's
        // loop then simply runs zero times.
        static const std::vector<Json::Value*> none;
        const auto it = byCamera.constFind(camId);
        return it == byCamera.cend() ? none : it.value();
    }

    QHash<int, std::vector<Json::Value*>> byCamera;
    int visited = 0;
};

// The analytics settings reply as its reader leaves it: the site's cameras read into their
// settings beside the GUI thread, which only writes them onto the layouts' channels.
class AnalyticsReading : public Destructible
{
public:
    // Set once the reply's camera array has been read, even an empty one: a site without cameras
    // counts as read, while a failed or malformed reply leaves this false and is logged by
    // FetchAnalyticsSettingsDone.
    bool read = false;
    AnalyticsSettings settings;
};

// Works before the window's callback and passes its result through the request's custom object: on
// any early return the carrier stays unread, which the callback treats as a failure.
void ReadAnalyticsReply(ReplyReading& reading)
{
    auto* carrier = dynamic_cast<AnalyticsReading*>(reading.Custom.data());
    const Json::Value& data = reading.Data;
    if (!carrier || !reading.Ok || !data.isObject() || !data["cameras"].isArray())
        return;
    carrier->settings = ReadAnalyticsSettings(data["cameras"]);
    carrier->read = true;
    // The window reads nothing else of it: the tree of 100,000 cameras goes to a pool thread
    // rather than being freed after the callback on the GUI thread.
    Json::Value read(Json::objectValue);
    read["cameras"] = Json::Value(Json::arrayValue);
    ReplaceReplyData(reading, std::move(read));
}

// Merges member by member: keys the setting lacks keep their value in the channel, while a nested
// object is replaced as a whole.
void CopyMembers(const Json::Value& setting, Json::Value* channel)
{
    for (const std::string& key : setting.getMemberNames())
        (*channel)[key] = setting[key];
}
} // namespace

// Reads the cameras and applies them in one go on the calling thread; FetchAnalyticsSettingsDone
// uses the other overload because the reply reader has already done the reading.
int LiveviewWidget::ApplyAnalyticsSettings(Json::Value& layouts, const Json::Value& cameras)
{
    if (!cameras.isArray())
        return 0;
    return ApplyAnalyticsSettings(layouts, ReadAnalyticsSettings(cameras));
}

// Makes one hash lookup per channel, so the cost follows the number of channels, not of cameras.
// Unlike ApplyAlertEvents it writes to every channel of a camera, including a second one in the
// same layout.
int LiveviewWidget::ApplyAnalyticsSettings(Json::Value& layouts, const AnalyticsSettings& settings)
{
    if (!layouts.isArray() || settings.isEmpty())
        return 0;
    int visited = 0;
    for (Json::Value& layout : layouts) {
        if (!layout.isObject() || !layout.isMember("Channels") || !layout["Channels"].isArray())
            continue;
        for (Json::Value& channel : layout["Channels"]) {
            ++visited;
            const auto setting = settings.constFind(GetJsonIntInRange(channel, "idOnHost", -2));
            if (setting != settings.cend() && channel.isObject())
                WriteAnalyticsSetting(setting.value(), channel);
        }
    }
    // The channels looked at, whether or not a setting was found for them.
    return visited;
}

int LiveviewWidget::ApplyAlertEvents(Json::Value& layouts, const Json::Value& cams)
{
    if (!cams.isArray())
        return 0;
    // Only the first channel of a camera in each layout is indexed: with camera 7 in the first and
    // fourth channel, just the first one gets the new alertEvents. The pointers stay good below
    // because the loop changes members of the channels, never the channel arrays.
    const ChannelsByCamera channels(layouts, true);
    for (const Json::Value& cam : cams)
        for (Json::Value* channel : channels.Find(GetJsonIntInRange(cam, "id", -1)))
            (*channel)["alertEvents"] = cam["checkEvents"];
    return channels.visited;
}

std::shared_ptr<Json::Value> LiveviewWidget::SharedAlertSettings()
{
    // Every live-view window reads and writes the same advanced settings; they live as
    // long as some window holds them.
    static std::weak_ptr<Json::Value> shared;
    // Null for the first window, or once the last holder has gone: a fresh null value is then
    // made, which the setters below turn into an object before they write.
    std::shared_ptr<Json::Value> settings = shared.lock();
    if (!settings) {
        settings = std::make_shared<Json::Value>();
        shared = settings;
    }
    return settings;
}

// Needs the alert button and the panel toggle to exist already, and has to run before
// ConnectAlertSubscription and the fetches, which use the agent, the panel and the callbacks made
// here.
void LiveviewWidget::InitAlerts()
{
    m_pAlertAgent.reset(new AlertCtrlAgent);
    AlertCtrlAgent::SetPreviewParent(this);
    m_pAlertSettings = SharedAlertSettings();
    m_pAlertPanel = new AlertPanel(GetContentWidget());
    connect(m_pAlertAgent.get(), &AlertCtrlAgent::SigShowAlert, this, &LiveviewWidget::SlotShowAlert);
    connect(m_pAlertAgent.get(), &AlertCtrlAgent::SigShowDetect, this, &LiveviewWidget::SlotShowDetect);
    connect(m_pAlertAgent.get(), &AlertCtrlAgent::SigHideAlertIcon, this, &LiveviewWidget::SlotHideAlertIcon);
    connect(m_pAlertAgent.get(), &AlertCtrlAgent::SigHideAlertFrame, this, &LiveviewWidget::SlotHideAlertFrame);
    connect(m_pAlertAgent.get(), &AlertCtrlAgent::SigHideAllAlertFrame, this, &LiveviewWidget::SlotHideAllAlertFrame);
    connect(m_pAlertAgent.get(), &AlertCtrlAgent::SigHideAllAlertIconFrame, this,
            &LiveviewWidget::SlotHideAllAlertIconFrame);
    connect(m_pAlertMgmtBtn, &QAbstractButton::clicked, this, &LiveviewWidget::SlotOpenAlertManagement);
    connect(m_pAlertPanelToggle, &QAbstractButton::clicked, this, &LiveviewWidget::SlotToggleAlertPanel);
    // Each callback is made once and handed to every later request of its kind, so the list bound
    // and the reader set below hold for all analytics fetches.
    m_pAlertAdvCallback = MakeCustomCallback(this, &LiveviewWidget::FetchAlertAdvSettingDone);
    m_pCamAlertCallback = MakeCustomCallback(this, &LiveviewWidget::FetchCamAlertSettingDone);
    m_pAnalyticsCallback = MakeCustomCallback(this, &LiveviewWidget::FetchAnalyticsSettingsDone);
    // The settings of every camera of the site: a list as long as the site's, read where it
    // arrives (on a big site 200 ms of the GUI thread at each activation).
    m_pAnalyticsCallback->SetReplyListBounds({{{"data", "cameras"}, kSiteListBound, "live view analytics settings"}});
    m_pAnalyticsCallback->SetReplyReader(&ReadAnalyticsReply);
}

// Device alerts go through the agent, whose own signals InitAlerts connected to the tile slots;
// triggered events and analytics reports come straight to the window. These are plain connections:
// a second call for the same subscription would deliver each signal twice.
void LiveviewWidget::ConnectAlertSubscription(CamStatusSubscription* sub)
{
    connect(sub, &CamStatusSubscription::SigDeviceAlertChanged, m_pAlertAgent.get(),
            &AlertCtrlAgent::SlotUpdateItemAlert);
    connect(sub, &CamStatusSubscription::SigDeviceTriggeredEvent, this, &LiveviewWidget::SlotDeviceTriggeredEvent);
    connect(sub, &CamStatusSubscription::SigNeedToReloadAlert, m_pAlertPanel, &AlertPanel::SlotAlertChanged);
    connect(sub, &CamStatusSubscription::SigAcapInfoChanged, this, &LiveviewWidget::SlotAcapInfoChanged);
}

// In one-screen mode only the tile on screen takes the marks.
QList<MediaView*> LiveviewWidget::AlertTiles()
{
    // There may be more tile widgets than the layout shows cells; those past the visible count get
    // no marks.
    const int count = std::min<int>(m_Views.size(), VisibleCellCount());
    if (!m_Layout.IsOneScreenMode())
        return m_Views.mid(0, count);
    // The focused tile is taken first; without a valid focus the one shown alone is looked for. If
    // neither exists the list is empty and the mark slots do nothing.
    if (m_IdxFocus >= 0 && m_IdxFocus < m_Views.size())
        return {m_Views[m_IdxFocus]};
    for (int i = 0; i < count; ++i) {
        if (IsTileShownAlone(m_Views[i]->GetWidget()))
            return {m_Views[i]};
    }
    return {};
}

void LiveviewWidget::SlotShowAlert(DeviceIdentifier Item, bool blAlert, bool blFrameEnabled)
{
    // Each report names one device: only the tiles that show it take the marks.
    for (MediaView* view : AlertTiles()) {
        if (!view->ContainsDevice(Item, false))
            continue;
        // The state is stored before the icon and frame are updated, since those two calls are
        // given only the device and not whether it is in alert.
        view->SetItemAlert(Item, blAlert);
        view->UpdateAlertIcon(Item);
        if (blFrameEnabled)
            view->UpdateAlertFrame(Item);
    }
}

void LiveviewWidget::SlotShowDetect(DeviceIdentifier Item, bool blDetect, int DetectTypes)
{
    for (MediaView* view : AlertTiles()) {
        if (view->ContainsDevice(Item, false))
            view->SetItemAnalyticsMark(Item, blDetect, DetectTypes);
    }
}

void LiveviewWidget::SlotHideAlertIcon(DeviceIdentifier Item)
{
    // Every tile is asked without a ContainsDevice check, as ClearAlertIcon is told which device
    // is meant.
    for (MediaView* view : AlertTiles())
        view->ClearAlertIcon(Item);
}

void LiveviewWidget::SlotHideAlertFrame(DeviceIdentifier Item)
{
    for (MediaView* view : AlertTiles()) {
        // HideAlertFrame takes no device and would drop the frame whatever raised it, so the tile
        // is matched first.
        if (view->ContainsDevice(Item, false))
            view->HideAlertFrame();
    }
}

void LiveviewWidget::SlotHideAllAlertFrame()
{
    for (MediaView* view : AlertTiles())
        view->HideAlertFrame();
}

void LiveviewWidget::SlotHideAllAlertIconFrame()
{
    const QList<MediaView*> tiles = AlertTiles();
    for (int i = 0; i < tiles.size(); ++i) {
        MediaView* view = tiles[i];
        view->HideAlertFrame();
        // The position in `tiles` is not the cell number: in one-screen mode with the sixth tile
        // shown, i is 0 while its cell is 5. The server id has to come from that cell.
        const int location = m_Views.indexOf(view);
        const ChannelInfo& channel = m_Layout.GetChannel(location);
        view->ClearAlertIcon(DeviceIdentifier(channel.HBId, view->GetItemId(), 0));
    }
}

// Walks all tiles rather than AlertTiles(), so a tile hidden in one-screen mode gets the event as
// well.
void LiveviewWidget::SlotDeviceTriggeredEvent(DeviceIdentifier Item, int TriggeredEvt)
{
    // Each tile of the camera may switch to its event stream; a sequence cell answers
    // through the tile of the camera it shows now.
    for (MediaView* view : m_Views) {
        if (view->IsEmapItem())
            continue;
        // The cast gives null for a tile whose overlay container is of another kind, and that tile
        // is passed over.
        if (auto* live = dynamic_cast<LiveviewView*>(view->GetOsdContainer()))
            live->UpdateStreamByEvt(Item, TriggeredEvt);
    }
}

void LiveviewWidget::SlotAcapInfoChanged(DeviceIdentifier Item, AcapDetectInfoVecType Infos)
{
    for (MediaView* view : AlertTiles()) {
        if (view->IsEmapItem() || !view->ContainsDevice(Item, true))
            continue;
        // Each report stands for the device's whole state: a non-empty list sets the mark and an
        // empty one takes it off. No detection types are passed on.
        view->SetItemAnalyticsMark(Item, !Infos.isEmpty(), 0);
    }
}

// Leaves the agent as it is when the selected layout is unknown, has no valid type or is of type
// 0. Callers that changed settings stop the agent first, so for such a layout it stays stopped.
void LiveviewWidget::SlotStartAlertAgent()
{
    const int type = GetJsonIntInRange(GetLayoutJson(m_nSelectedLayoutId), "type", -1);
    if (!IsValidLayoutType(type) || type == 0)
        return;
    // Started before the status is emitted, so that the agent is already running when the current
    // states reach it. The subscription may be null, and then only later changes count.
    m_pAlertAgent->Start();
    if (m_pStatusSub)
        m_pStatusSub->EmitCurrentStatus();
}

void LiveviewWidget::SlotStopAlertAgent()
{
    m_pAlertAgent->Stop();
}

// Hands the shared settings to this window's agent; members not fetched yet fall back to off and
// 0.
void LiveviewWidget::ApplyAlertAdvSetting()
{
    const Json::Value& s = *m_pAlertSettings;
    m_pAlertAgent->SetAlertSettings(GetJsonBool(s, "enableBeep", false), GetJsonBool(s, "enableIconFlash", false),
                                    GetJsonIntInRange(s, "frameType", 0), GetJsonIntInRange(s, "maxPopout", 0));
}

void LiveviewWidget::FetchAlertAdvSetting()
{
    SendWebApi(SETTING_API, QStringLiteral("GetAdvSetting"), 1, 0, Json::Value(), m_pAlertAdvCallback);
}

void LiveviewWidget::FetchAlertAdvSettingDone(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Failed to fetch alert adv setting.");
        return;
    }
    Json::Value& s = *m_pAlertSettings;
    if (!s.isObject())
        s = Json::Value(Json::objectValue);
    // All four keys are overwritten: one the reply lacks becomes null instead of keeping its
    // former value, and so falls back to its default when applied.
    for (const char* key : ADV_KEYS)
        s[key] = data.isObject() ? data[key] : Json::Value();
    // The agent is stopped while its settings change and then started again, which also has the
    // current status emitted anew under the new settings.
    m_pAlertAgent->Stop();
    ApplyAlertAdvSetting();
    SlotStartAlertAgent();
}

void LiveviewWidget::SlotAlertAdvancedChanged(bool blEnableBeep, bool blFlashIcon, int FrameType, int MaxPopout)
{
    Json::Value& s = *m_pAlertSettings;
    if (!s.isObject())
        s = Json::Value(Json::objectValue);
    s["enableBeep"] = blEnableBeep;
    s["enableIconFlash"] = blFlashIcon;
    s["frameType"] = FrameType;
    s["maxPopout"] = MaxPopout;
    // Reaches this window's agent only, without a restart. Other windows share the stored values,
    // and their agents take them at their next ApplyAlertAdvSetting.
    m_pAlertAgent->SetAlertSettings(blEnableBeep, blFlashIcon, FrameType, MaxPopout);
}

void LiveviewWidget::SlotAlertSettingsChanged(Json::Value jsonCamList)
{
    // Merged into every layout, not just the shown one, so a later switch already has the new
    // events. The reload at the end has to follow, as it reads from m_LayoutList.
    ApplyAlertEvents(m_LayoutList, jsonCamList["camList"]);
    m_pAlertAgent->Stop();
    ApplyAlertAdvSetting();
    SlotStartAlertAgent();
    ReapplyCurrentLayout();
}

void LiveviewWidget::FetchCamAlertSetting()
{
    const int index = FindLayoutIndex(m_nSelectedLayoutId);
    if (index < 0 || m_LayoutList.isNull())
        return;
    Json::Value list(Json::arrayValue);
    for (const Json::Value& channel : m_LayoutList[index]["Channels"]) {
        if (GetJsonIntInRange(channel, "status", 0) == 2)
            continue;
        Json::Value entry(Json::objectValue);
        // Only items of type 0 carry an id; the others are described by type and location alone.
        if (GetJsonIntInRange(channel, "itemType", -1) == 0)
            entry["id"] = GetJsonIntInRange(channel, "idOnHost", 0);
        entry["itemType"] = channel["itemType"];
        entry["location"] = channel["location"];
        list.append(std::move(entry));
    }
    Json::Value params(Json::objectValue);
    params["camList"] = std::move(list);
    SendWebApi(SETTING_API, QStringLiteral("GetCamSetting"), 1, 0, params, m_pCamAlertCallback);
}

void LiveviewWidget::FetchCamAlertSettingDone(bool ok, const Json::Value& data)
{
    // Looked up anew, since the list or the selection may have changed while the request was under
    // way; an index kept from the sending could point at another layout.
    const int index = FindLayoutIndex(m_nSelectedLayoutId);
    if (!ok || index < 0)
        return;
    if (ApplyAnalyticsAlertSetting(m_LayoutList[index]["Channels"], data))
        ReapplyCurrentLayout();
}

// Every request gets a carrier of its own, so two fetches under way at once do not write into each
// other's settings.
void LiveviewWidget::FetchAnalyticsSettings()
{
    Json::Value params(Json::objectValue);
    params["liveviewAnalytics"] = true;
    params["basic"] = true;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"), 8, 0, params,
               DestructiblePtr(new AnalyticsReading), m_pAnalyticsCallback);
}

void LiveviewWidget::FetchAnalyticsSettingsDone(bool ok, const Json::Value& data, const Json::Value& request,
                                                DestructiblePtr custom)
{
    Q_UNUSED(request)
    auto* reading = dynamic_cast<AnalyticsReading*>(custom.data());
    // A successful reply is not enough: without a camera array the reader leaves `read` false, and
    // applying the empty settings would pass for a result.
    if (!ok || !reading || !reading->read) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "FetchAnalyticsSettingsDone failed");
        // A site whose list is refused for its length shows its tiles without their analytics
        // marks: the window says why, as it says why a layout cannot be shown.
        if (!ok && IsRefusedForRows(data))
            ShowErrorMsgBox(this, data);
        return;
    }
    // The settings come from the carrier; `data` holds only the empty camera array the reader left
    // in place of the tree.
    ApplyAnalyticsSettings(m_LayoutList, reading->settings);
    // The settings of 100,000 cameras are let go of beside the GUI thread too.
    FreeOnPoolThread(std::exchange(reading->settings, AnalyticsSettings()));
    ReapplyCurrentLayout();
}

// Updates one camera in all layouts, on every channel that shows it, but only in m_LayoutList: the
// tiles change when ReapplyCurrentLayout runs afterwards.
void LiveviewWidget::ApplyAnalyticsSetting(int camId, const Json::Value& setting)
{
    if (!m_LayoutList.isArray())
        return;
    for (Json::Value& layout : m_LayoutList) {
        if (!layout.isObject() || layout.isNull() || !layout.isMember("Channels") || !layout["Channels"].isArray())
            continue;
        for (Json::Value& channel : layout["Channels"])
            if (GetJsonIntInRange(channel, "idOnHost", -2) == camId)
                CopyMembers(setting, &channel);
    }
}

// Loads the selected layout again from m_LayoutList, so changes to the list have to be made before
// the call. An unknown layout or one of type 0 is left alone.
void LiveviewWidget::ReapplyCurrentLayout()
{
    const Json::Value& layout = GetLayoutJson(m_nSelectedLayoutId);
    if (layout.isNull() || GetJsonIntInRange(layout, "type", -1) == 0)
        return;
    // Output states triggered since the layout was shown live only in the cells: a cell that
    // still shows the same device keeps them through the reload.
    const int count = m_Layout.GetViewCount();
    // Copies, because LoadLayout rewrites the cells they are taken from.
    std::vector<ChannelInfo> before;
    for (int i = 0; i < count; ++i)
        before.push_back(m_Layout.GetChannel(i));
    m_Layout.LoadLayout(layout, false);
    // Bounded by both counts, as the reloaded layout may have fewer or more cells than before.
    for (int i = 0; i < count && i < m_Layout.GetViewCount(); ++i) {
        ChannelInfo& channel = m_Layout.GetChannel(i);
        // A cell that now shows another device keeps the states just loaded, or it would take over
        // the former device's triggered outputs.
        if (before[size_t(i)].GetDeviceIdentifier() != channel.GetDeviceIdentifier())
            continue;
        for (auto& [row, output] : channel.DigitalOutMap) {
            // Matched by output row: if row 5 was triggered before and is still there, it stays
            // triggered, while a row new to the cell keeps its loaded state.
            const auto it = before[size_t(i)].DigitalOutMap.find(row);
            if (it != before[size_t(i)].DigitalOutMap.end())
                output.trigger_state = it->second.trigger_state;
        }
    }
    // Comes last, so the tiles are refreshed from cells that already have their output states
    // back.
    RefreshChangedTiles();
}

void LiveviewWidget::SlotOpenAlertManagement()
{
    // One management window per live view: a further click raises the open one, or does nothing
    // without a desktop host.
    if (m_pAlertMgmtWin) {
        if (UlvoDesktopHost* host = GetDesktopHost())
            host->RaiseDesktopWin(m_pAlertMgmtWin);
        return;
    }
    const LiveviewShellHooks& hooks = GetLiveviewShellHooks();
    if (!hooks.openAlertManagement)
        return;
    // The opener may return null; the member then stays null and the next click tries again.
    m_pAlertMgmtWin = hooks.openAlertManagement(this, GetLayoutJson(m_nSelectedLayoutId));
    // The unique connection keeps SlotReleaseChildWin from running twice for one close, should the
    // opener hand back a window connected earlier.
    if (m_pAlertMgmtWin)
        connect(m_pAlertMgmtWin, &UlvoBaseWindow::SigClose, this, &LiveviewWidget::SlotReleaseChildWin,
                Qt::UniqueConnection);
}

void LiveviewWidget::SlotToggleAlertPanel()
{
    const bool on = m_pAlertPanelToggle->isChecked();
    if (on) {
        // The panel gets the selected layout each time it is opened, before it becomes visible, so
        // it does not come up with the one it had when it was closed.
        m_pAlertPanel->SetLayout(GetLayoutJson(m_nSelectedLayoutId));
        m_pAlertPanel->raise();
    }
    m_pAlertPanel->setVisible(on);
    // Done for hiding as well as showing: the panel sits beside the layout, so the tiles' area
    // changes both ways.
    PlaceAlertPanel();
    UpdateLayoutArea();
}
