// The digital-output panel of the live-view window: a chooser of the focused device's
// outputs and a toggle that sets the chosen one, for a camera or an I/O module; and the
// stop of every manual recording of the window's tiles.
#include "main/app/Liveview/Window/LiveviewWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/MediaView.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"

namespace {
// The context of one trigger request: what was focused and asked when it left.
class DOTriggerDataHolder : public Destructible
{
public:
    DOTriggerDataHolder(const ChannelInfo& cell, bool state, int row, int focus)
        : cell(cell), state(state), row(row), focus(focus)
    {
    }
    ChannelInfo cell;
    bool state;
    int row;
    int focus;
};
} // namespace

void LiveviewWidget::SlotDOChange(int Idx)
{
    m_pDoTriggerBtn->setEnabled(true);
    DigitalOutInfo& entry = m_FocusedChannel.DigitalOutMap[Idx];
    m_pDoTriggerBtn->setChecked(entry.trigger_state);
}

void LiveviewWidget::SlotDOTrigger()
{
    const int row = m_pDoCombo->CurrentIndex();
    DigitalOutInfo& entry = m_FocusedChannel.DigitalOutMap[row];
    const bool state = !entry.trigger_state;
    DestructiblePtr context(new DOTriggerDataHolder(m_FocusedChannel, state, row, m_IdxFocus));
    auto callback = MakeCustomCallback(this, &LiveviewWidget::SlotDOTriggerDone);
    if (m_FocusedChannel.ItemType == 0) {
        Json::Value params(Json::objectValue);
        params["trigger_state"] = state;
        params["camId"] = m_FocusedChannel.IdOnHost;
        params["idx"] = entry.idx;
        // The server checks the user's right to the output: never ask it to skip that.
        params["isCheckPriv"] = true;
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.DigitalOutput"), QStringLiteral("Save"), 1, 0, params, context,
                   callback);
    } else if (m_FocusedChannel.ItemType == 4) {
        Json::Value port(Json::objectValue);
        port["idx"] = entry.idx;
        port["trigger_state"] = state;
        Json::Value params(Json::objectValue);
        params["id"] = m_FocusedChannel.ItemId;
        params["DIOdata"] = Json::Value(Json::arrayValue);
        params["DIOdata"].append(port);
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.IOModule"), QStringLiteral("PortSetting"), 1, m_FocusedChannel.HBId,
                   params, context, callback);
    } else {
        // Nothing went out, so no reply would enable the controls again.
        return;
    }
    m_pDoCombo->setEnabled(false);
    m_pDoTriggerBtn->setEnabled(false);
}

void LiveviewWidget::SlotDOTriggerDone(bool blApiSuccess, const Json::Value& jsonResp, const Json::Value& jsonParam,
                                       DestructiblePtr context)
{
    Q_UNUSED(jsonResp)
    Q_UNUSED(jsonParam)
    auto* holder = dynamic_cast<DOTriggerDataHolder*>(context.data());
    if (!blApiSuccess || !holder) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Failed to send digital out webapi.");
        m_pDoCombo->setEnabled(true);
        m_pDoTriggerBtn->setEnabled(true);
        return;
    }
    const bool sameDevice = holder->cell.GetDeviceIdentifier() == m_FocusedChannel.GetDeviceIdentifier();
    // The cell that was focused may show another device by now (the layout changed while
    // the request was out): only a cell still showing that device takes the new state.
    if (holder->focus >= 0 && holder->focus < m_Views.size() && !m_Views[holder->focus]->IsEmapItem()) {
        ChannelInfo& channel = m_Layout.GetChannel(holder->focus);
        if (channel.GetDeviceIdentifier() == holder->cell.GetDeviceIdentifier())
            channel.DigitalOutMap[holder->row].trigger_state = holder->state;
    }
    if (sameDevice) {
        m_FocusedChannel.DigitalOutMap[holder->row].trigger_state = holder->state;
        m_pDoTriggerBtn->setChecked(holder->state);
        m_pDoCombo->setEnabled(true);
        m_pDoTriggerBtn->setEnabled(true);
    }
}

void LiveviewWidget::SlotStopManualRecording()
{
    const bool allowed = HasAdvancedPriv(0);
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG,
             "Stopping manual recording, has manual record privilege = [%d]", allowed);
    if (!allowed)
        return;
    for (MediaView* view : m_Views) {
        UlvoOsdPanelContainer* tile = view->GetOsdContainer();
        UlvoOsdPanel* osd = tile ? tile->GetOsdPanel() : nullptr;
        if (osd && osd->IsBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING))
            osd->PostButtonClick(UlvoOsdPanel::BTN_MANUAL_RECORDING);
    }
}
