// Device status of the shown layout: one subscription per layout, whose reports start
// the pending cells and stop or restart the players of cameras that go down or come back.
#include "main/app/Liveview/Window/LiveviewWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "main/app/Liveview/Layout/LayoutCells.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/View/MediaView.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"

void LiveviewWidget::StopCamStatusSubscription()
{
    m_pStatusSub.reset();
}

// Rebuilds the subscription from the visible cells. The old one is dropped first, so a layout
// without cameras ends up with none at all.
void LiveviewWidget::StartCamStatusSubscription()
{
    StopCamStatusSubscription();
    QList<DeviceIdentifier> devices;
    const int count = VisibleCellCount();
    for (int location = 0; location < count; ++location) {
        const ChannelInfo& channel = m_Layout.GetChannel(location);
        // Skips empty cells: apart from type 5, an entry needs a positive ItemId or CamId to count
        // as filled.
        if (channel.ItemType != 5 && channel.ItemId <= 0 && channel.CamId <= 0)
            continue;
        if (channel.ItemType == 0 || channel.ItemType == 2 || channel.ItemType == 5) {
            if (channel.CamId > 0)
                devices.append(DeviceIdentifier(channel.HBId, channel.CamId, 0));
        } else if (channel.ItemType == ChannelInfo::ITEM_GROUP) {
            // A group subscribes all its cameras, not just the one on show. Duplicates are not
            // filtered, so a camera used in two cells is listed twice.
            for (const ChannelInfo& camera : channel.GroupCamList)
                if (camera.CamId > 0)
                    devices.append(DeviceIdentifier(camera.HBId, camera.CamId, 0));
        }
    }
    if (devices.isEmpty())
        return;
    m_pStatusSub.reset(SubscribeCamStatus(devices));
    if (!m_pStatusSub) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Failed to get CamStatusMf");
        return;
    }
    connect(m_pStatusSub.get(), qOverload<DeviceIdentifier, int>(&CamStatusSubscription::SigDeviceStatusChanged), this,
            &LiveviewWidget::SlotUpdateCamStatus);
    ConnectAlertSubscription(m_pStatusSub.get());
    CamStatusSubscription* sub = m_pStatusSub.get();
    // The current status is emitted from the event loop, after the connections above are in place.
    // With sub as the timer's context object, the call is dropped if the subscription is deleted
    // before it runs.
    QTimer::singleShot(0, sub, [sub] { sub->EmitCurrentStatus(); });
}

void LiveviewWidget::SlotUpdateCamStatus(DeviceIdentifier Item, int Status)
{
    if (Item.ViewType != 0)
        return;
    // The loop does not stop at the first match, because the same camera may be shown in several
    // cells and each keeps its own status. Views beyond the visible cells are left out.
    for (int location = 0; location < m_Views.size() && location < VisibleCellCount(); ++location) {
        MediaView* view = m_Views[location];
        if (view->IsEmapItem())
            continue;
        const ChannelInfo& channel = m_Layout.GetChannel(location);
        const bool sequence = view->GetItemType() == ChannelInfo::ITEM_GROUP;
        // A group cell gets the report without a comparison of ids, as the ids of its layout entry
        // do not stand for all of its cameras.
        if (sequence || (channel.HBId == Item.HbId && channel.CamId == Item.ItemId))
            SlotUpdateCamStatusByChannel(location, Item.ItemId, Status);
    }
}

void LiveviewWidget::SlotUpdateCamStatusByChannel(int Channel, int CamId, int Status)
{
    if (Channel < 0 || Channel >= m_Views.size())
        return;
    MediaView* view = m_Views[Channel];
    // The old status must be read before SetCamStatus replaces it; everything below depends on the
    // change between the two.
    const int old = view->GetCamStatus(CamId);
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG3, "[Ch #%d] OldStatus=[%d] NewStatus=[%d]", Channel, old,
             Status);
    view->SetCamStatus(Status, CamId);
    // The focus is applied again only when the tile crosses between video and no video, not for
    // each change of status.
    if (Channel == m_IdxFocus && IsNoVideoStatus(old) != IsNoVideoStatus(Status))
        DoFocusView(m_IdxFocus, true);
    const ChannelInfo& channel = m_Layout.GetChannel(Channel);
    const int itemType = channel.ItemType;
    const bool cameraLike = itemType == 0 || itemType == 2 || itemType == 5;
    // An old status of -2 marks a cell still waiting for its first report. In a group with cameras
    // 7 and 9, a live report for 7 starts playback, while one for 9 is only recorded.
    if (old == -2) {
        const bool firstOfGroup = itemType == ChannelInfo::ITEM_GROUP && !channel.GroupCamList.isEmpty() &&
                                  channel.GroupCamList.first().CamId == CamId;
        if ((cameraLike || firstOfGroup) && IsLiveStatus(Status))
            PlayVideo(Channel, IsSequenceSelected());
    } else if (cameraLike) {
        // On later reports a player that is already running is left alone, so repeated live
        // reports do not restart the stream. Group cells are neither started nor stopped here.
        if (IsLiveStatus(Status)) {
            if (!view->GetPlayer() || view->IsStopped())
                PlayVideo(Channel, IsSequenceSelected());
        } else if (view->GetPlayer()) {
            view->Stop();
        }
    }
    // The stream chooser shows the focused tile's streams: another tile's status leaves it
    // as it is.
    if (Channel == m_IdxFocus)
        SlotUpdateStreamCmb();
}

// Collects triggers under their HbId until FlushAnalyticsTriggers sends them; a camera that
// triggers several times in between is listed once.
void LiveviewWidget::SlotAnalyticsTrigger(int CamId, int HbId)
{
    QList<int>& cameras = m_PendingTriggers[HbId];
    if (!cameras.contains(CamId))
        cameras.append(CamId);
}

// Sends one request for each HbId with its cameras as a comma-separated string, so 3 and 8 become
// "3,8". The list is emptied whatever becomes of the requests: the callback passed is empty, and
// nothing is kept for a second try.
void LiveviewWidget::FlushAnalyticsTriggers()
{
    for (auto it = m_PendingTriggers.constBegin(); it != m_PendingTriggers.constEnd(); ++it) {
        QStringList ids;
        for (int camera : it.value())
            ids << QString::number(camera);
        Json::Value params(Json::objectValue);
        params["trigCamIdList"] = ids.join(QLatin1Char(',')).toStdString();
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("Trigger"), 1, it.key(), params,
                   UlvoNetworkCallbackPtr());
    }
    m_PendingTriggers.clear();
}
