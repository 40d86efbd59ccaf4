/*
 * Gives a tile's overlay panel its two helpers, one for PTZ moves and one for the other camera
 * actions, and wires the panel's and its button bar's signals to them. The helpers are children of
 * the panel, which is also how they are found again, so no separate record of the pair is kept.
 */
#include "main/app/Liveview/Ptz/OsdHelperPair.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/app/Liveview/Ptz/OsdActionHelper.h"
#include "main/app/Liveview/Ptz/PtzActionHelper.h"

PtzActionHelper* FindOsdPtzHelper(UlvoOsdPanel* osd)
{
    // Looks at direct children only, so a helper that belongs to a panel nested deeper is not
    // taken for this one's.
    return osd ? osd->findChild<PtzActionHelper*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

PtzActionHelper* AttachOsdHelperPair(UlvoOsdPanel* osd, const sMediaInfo* info)
{
    if (!osd)
        return nullptr;
    // Attaching twice returns the first pair; a second set of connections would send two requests
    // per click. The info passed in the second call is not used.
    if (PtzActionHelper* helper = FindOsdPtzHelper(osd))
        return helper;
    auto* ptz = new PtzActionHelper(osd, info);
    auto* actions = new OsdActionHelper(osd, info);
    // The panel's signal has two arguments and the slot takes a third, which is filled with 0
    // here. Naming ptz as the context ends the connection when the helper is destroyed.
    QObject::connect(osd, &UlvoOsdPanel::SigPtzRequest, ptz,
                     [ptz](int type, bool start) { ptz->SlotSendPtzReq(type, start, 0); });
    QObject::connect(osd, &UlvoOsdPanel::SigPtzZoomRequest, ptz, &PtzActionHelper::SlotSendPtzZoom);
    QObject::connect(osd, &UlvoOsdPanel::SigPtzZoomStep, ptz, &PtzActionHelper::SlotSendPtzZoomStep);
    QObject::connect(osd, &UlvoOsdPanel::SigPtzHomeRequest, ptz, &PtzActionHelper::SlotSendPtzHome);
    QObject::connect(osd, &UlvoOsdPanel::SigAutoPanRequest, ptz, &PtzActionHelper::SlotSendPtzAutoPan);
    QObject::connect(osd, &UlvoOsdPanel::SigAbsRequest, ptz, &PtzActionHelper::SlotSendPtzAbsPos);
    QObject::connect(actions, &OsdActionHelper::SigSendManualRecordingDone, osd,
                     &UlvoOsdPanel::SlotSendManualRecordingDone);
    // The cast gives null for a main bar of another type; the panel's own signals are then still
    // connected, but no bar buttons are.
    if (auto* bar = dynamic_cast<UlvoOsdButtonPanel*>(osd->GetMainBar())) {
        QObject::connect(bar, &UlvoOsdButtonPanel::SigIris, ptz, &PtzActionHelper::SlotSendPtzIris);
        QObject::connect(bar, &UlvoOsdButtonPanel::SigFocus, ptz, &PtzActionHelper::SlotSendPtzFocus);
        QObject::connect(bar, &UlvoOsdButtonPanel::SigAutoFocus, ptz, &PtzActionHelper::SlotSendPtzAutoFocus);
        QObject::connect(bar, &UlvoOsdButtonPanel::SigAutoPan, ptz, &PtzActionHelper::SlotSendPtzAutoPan);
        QObject::connect(bar, &UlvoOsdButtonPanel::SigObjTracking, ptz, &PtzActionHelper::SlotSendPtzObjTracking);
        QObject::connect(bar, &UlvoOsdButtonPanel::SigManualRecording, actions,
                         &OsdActionHelper::SlotSendManualRecording);
        QObject::connect(bar, &UlvoOsdButtonPanel::SigLed, actions, &OsdActionHelper::SlotSendLed);
        QObject::connect(bar, &UlvoOsdButtonPanel::SigWiper, actions, &OsdActionHelper::SlotSendWiper);
        QObject::connect(bar, &UlvoOsdButtonPanel::SigSpeedDry, actions, &OsdActionHelper::SlotSendSpeedDry);
        QObject::connect(bar, &UlvoOsdButtonPanel::SigDownload, actions, &OsdActionHelper::SlotDownloadRecording);
    }
    return ptz;
}

PtzActionHelper* AttachOsdHelperPair(UlvoOsdPanel* osd, const std::function<const sMediaInfo*()>& source)
{
    // The pair starts without a record; once the source is set, the helpers' lookups go to it
    // instead. On a panel that already has its pair, this replaces the source and adds no
    // connections.
    PtzActionHelper* ptz = AttachOsdHelperPair(osd, static_cast<const sMediaInfo*>(nullptr));
    if (!ptz)
        return nullptr;
    ptz->SetInfoSource(source);
    if (auto* actions = osd->findChild<OsdActionHelper*>(QString(), Qt::FindDirectChildrenOnly))
        actions->SetInfoSource(source);
    return ptz;
}
