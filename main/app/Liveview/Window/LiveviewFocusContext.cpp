// The side panels follow the focused cell: a copy of its channel with a usable-or-not
// status value decides which choosers are enabled, and a change of the focused device
// refills them.
#include "main/app/Liveview/Window/LiveviewWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/View/MediaView.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"

namespace {
// The camera status of a tile as the side panels read it: 1 usable, 3 failed, 7 disabled.
int StatusValueOfCamStatus(int status)
{
    if (status < -1)
        return 1;
    if (status == -1 || status == 0 || status == 6)
        return 3;
    if (status == 5)
        return 7;
    return 1;
}

// Why a live camera's outputs cannot be used, from its layout channel: it has none, or the
// user may not use them. Empty when neither holds (or the channel is not found).
QString DigitalOutputReason(const Json::Value& layout, int location, int idOnHost)
{
    const Json::Value& channels = layout["Channels"];
    if (!channels.isArray())
        return QString();
    for (const Json::Value& channel : channels) {
        if (GetJsonIntInRange(channel, "location", -1) != location ||
            GetJsonIntInRange(channel, "idOnHost", -1) != idOnHost)
            continue;
        if (GetJsonIntInRange(channel, "digitalOut", 0) <= 0)
            return GetTextByKey(QStringLiteral("tq_common_not_support"));
        if (!GetJsonBool(channel, "digitalOutAccess", false))
            return GetTextByKey(QStringLiteral("tq_notification_access_denied"));
        return QString();
    }
    return QString();
}

} // namespace

bool LiveviewWidget::UpdateFocusedChannel()
{
    const DeviceIdentifier old = m_FocusedChannel.GetDeviceIdentifier();
    if (m_IdxFocus < 0 || m_IdxFocus >= m_Views.size()) {
        m_FocusedChannel = ChannelInfo();
    } else if (!m_Views[m_IdxFocus]->IsEmapItem()) {
        m_FocusedChannel = m_Layout.GetChannel(m_IdxFocus);
        m_FocusedChannel.CamStatus = StatusValueOfCamStatus(m_Views[m_IdxFocus]->GetCamStatus(0));
    } else {
        // The selected item of an e-map cell joins with the e-map tiles; until then none.
        m_FocusedChannel = ChannelInfo();
    }
    return old != m_FocusedChannel.GetDeviceIdentifier();
}

bool LiveviewWidget::IsSequenceContext()
{
    return IsSequenceSelected() || m_FocusedChannel.ItemType == ChannelInfo::ITEM_GROUP;
}

void LiveviewWidget::RefreshFocusPanels(bool changed)
{
    const bool live = IsFocusedTileLive();
    UpdatePtzPadEnabled(live);
    SyncDigitalZoom(live);
    UpdatePresetPatrolCombos(changed);
    UpdateDigitalOutputCombo(changed);
    UpdateAudioPanel(changed);
    SlotUpdateStreamCmb();
    m_pStreamCombo->setEnabled(live && !IsSequenceContext());
}

void LiveviewWidget::SyncDigitalZoom(bool live)
{
    bool enabled = true;
    if (live && m_IdxFocus >= 0 && m_IdxFocus < m_Views.size())
        if (UlvoOsdPanelContainer* tile = m_Views[m_IdxFocus]->GetOsdContainer())
            enabled = tile->IsDigitalZoomEnabled();
    SetDigitalZoomFlag(enabled);
}

void LiveviewWidget::SetDigitalZoomFlag(bool enabled)
{
    if (enabled == m_blDigitalZoom)
        return;
    m_blDigitalZoom = enabled;
    if (m_IdxFocus >= 0 && m_IdxFocus < m_Views.size())
        if (UlvoOsdPanelContainer* tile = m_Views[m_IdxFocus]->GetOsdContainer())
            tile->EnableDigitalZoom(enabled);
}

void LiveviewWidget::UpdatePresetPatrolCombos(bool changed)
{
    const bool enabled =
        !m_FocusedChannel.PresetList.isEmpty() && !IsSequenceContext() && m_FocusedChannel.CamStatus == 1;
    if (changed) {
        FillPresetCombo();
        FillPatrolCombo();
    }
    m_pPatrolCombo->setEnabled(enabled);
    m_pPresetCombo->setEnabled(enabled);
}

static void FillNamedCombo(UlvoTreeComboBox* combo, const QList<QPair<int, QString>>& entries)
{
    combo->Clear();
    // A chosen row is identified by its index: every row carries 0.
    for (const auto& entry : entries)
        combo->AddItem(entry.second, 0, false, true);
    combo->ClearSelection();
}

void LiveviewWidget::FillPresetCombo()
{
    FillNamedCombo(m_pPresetCombo, m_FocusedChannel.PresetList);
}

void LiveviewWidget::FillPatrolCombo()
{
    FillNamedCombo(m_pPatrolCombo, m_FocusedChannel.PatrolList);
}

void LiveviewWidget::UpdateDigitalOutputCombo(bool changed)
{
    const bool enabled = m_FocusedChannel.CamStatus == 1 && m_FocusedChannel.blDigitalOut && !IsSequenceContext();
    if (changed) {
        m_pDoCombo->Clear();
        const int count = int(m_FocusedChannel.DigitalOutMap.size());
        for (int i = 0; i < count; ++i) {
            if (m_FocusedChannel.ItemType == 0) {
                m_pDoCombo->AddItem(GetText(1307) + QLatin1Char(' ') + QString::number(i + 1), 0, false, true);
            } else if (m_FocusedChannel.ItemType == 4) {
                const auto it = m_FocusedChannel.DigitalOutMap.find(i);
                m_pDoCombo->AddItem(it != m_FocusedChannel.DigitalOutMap.end() ? it->second.name : QString(), 0, false,
                                    true);
            }
        }
        m_pDoTriggerBtn->setEnabled(false);
        m_pDoCombo->ClearSelection();
    }
    m_pDoCombo->setEnabled(enabled);
    // A greyed chooser of a live camera says why when pointed at (its button shows no tip
    // while disabled, so the chooser's own does): no output, or no right to use one.
    QString reason;
    if (!enabled && m_FocusedChannel.ItemType == 0 && m_FocusedChannel.CamStatus == 1 && !IsSequenceContext())
        reason = DigitalOutputReason(GetLayoutJson(m_nSelectedLayoutId), m_IdxFocus, m_FocusedChannel.IdOnHost);
    m_pDoCombo->setToolTip(reason);
}

void LiveviewWidget::SlotCamConnReady()
{
    if (m_IdxFocus < 0 || m_IdxFocus >= m_Views.size())
        return;
    QObject* tile = m_Views[m_IdxFocus]->GetOsdContainer();
    if (sender() && sender() == tile && m_Views[m_IdxFocus]->GetItemType() != ChannelInfo::ITEM_GROUP)
        RefreshFocusPanels(true);
}
