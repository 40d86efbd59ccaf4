// The tile's geometry: its video, info bar and panels laid out in its area.
#include "main/misc/View/LiveviewView.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/misc/PlayerController/MultiStreamController.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Widget/ViewStatusIcon.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "lib/Utils/ClientSettings.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/misc/View/CameraAppOpener.h"
#include "main/misc/View/EmapAppOpener.h"
#include "main/misc/View/Tile/GuiThreadCheck.h"
#include "main/misc/View/Emap/ImgView.h"
#include "main/misc/View/InstantPlaybackOpener.h"
#include "main/misc/View/LiveTileStatus.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/Emap/UlvoEmapPlayer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/VideoView.h"
#include "platform/D3d9Device.h"
#include "lib/MediaInfo/MediaInfo.h"
#include <QLabel>

// Layout -----------------------------------------------------------------------------------

void LiveviewView::ReLayoutViewPanel()
{
    ULVO_REQUIRE_GUI_THREAD("ReLayoutViewPanel");
    // Starts from the tile's inner area and cuts the info bar off its top. For a central widget of
    // 320 by 240 with the bar shown, area starts at y 21 and is 219 high, since setTop leaves the
    // bottom edge where it is.
    QRect area(QPoint(0, 0), m_pCentral->size());
    if (m_pInfoBar->isVisible())
        area.setTop(area.top() + INFO_BAR_HEIGHT);
    QRect video = area;
    if (m_blKeepAspectRatio) {
        // The ratio comes from the map picture on an e-map tile and from the size last set for the
        // video on the others.
        const int sourceWidth = IsEmapItem() ? m_pVideoArea->GetImageWidth() : m_nVideoWidth;
        const int sourceHeight = IsEmapItem() ? m_pVideoArea->GetImageHeight() : m_nVideoHeight;
        const QRect fitted = CalcVideoRect(m_MediaInfo, area, sourceWidth, sourceHeight);
        // When the fitted picture is at least as high as the area, it gets the full height and
        // keeps its own left edge and width; otherwise it gets the full width and keeps its own
        // top and height. The clamps keep rounding or an oversized fit from reaching past the
        // area, and so from running under the info bar.
        if (fitted.height() >= area.height()) {
            video = QRect(fitted.left(), area.top(), fitted.width(), area.height());
            video.setRight(qMin(video.right(), area.right()));
        } else {
            video = QRect(area.left(), fitted.top(), area.width(), fitted.height());
            video.setTop(qMax(video.top(), area.top()));
            video.setBottom(qMin(video.bottom(), area.bottom()));
        }
    }
    // Must come before the OSD is placed below, because GetOsdRect reads this widget's geometry.
    m_pVideoArea->setGeometry(video);
    if (CMediaPlayer* player = GetPlayer())
        player->SetDisplayRect(video);
    const int hint = GetUnsupportHintType();
    // A tile without an item drops its hint on layout, except for hint types 3, 4 and 7, which
    // stay.
    if (IsHintVisible() && m_nItemId == 0 && hint != 3 && hint != 4 && hint != 7)
        SetUnsupportHintVisible(false);
    // The hint, spinner and transaction icon cover the whole area, while the transaction messages
    // keep to the fitted video.
    GetUnsupportHint()->setGeometry(area);
    m_pSpinnerHolder->setGeometry(area);
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetOsdRect(GetOsdRect(osd));
    GetTransIconLabel()->setGeometry(area);
    GetTransOsdMsgWidget()->setGeometry(video);
    // The status overlay, when it shows, lies above the transaction marks.
    if (StatusOverlayShows())
        RaiseInOrder({GetTransIconLabel(), GetTransOsdMsgWidget(), m_pStatusOverlay});
    else
        RaiseInOrder({GetTransIconLabel(), GetTransOsdMsgWidget()});
    // The label's own picture decides whether the icon shows, so a layout pass does not bring up
    // an empty one.
    ShowTransactionIcon(!GetTransIconLabel()->pixmap(Qt::ReturnByValue).isNull(), true);
    UpdateStatusOverlay(area);
}

void LiveviewView::resizeEvent(QResizeEvent* event)
{
    UlvoOsdPanelContainer::resizeEvent(event);
    ReLayoutViewPanel();
    // The bar is placed before the title is updated, so the title is worked out with the bar at
    // its new width.
    m_pInfoBar->setGeometry(0, 0, m_pCentral->width(), INFO_BAR_HEIGHT);
    UpdateInfoBarTitle();
    // Sits at the right end of the bar: in a central widget 320 wide it starts at x 292.
    m_pAudioIcon->setGeometry(m_pCentral->width() - ICON_WIDTH, 2, ICON_WIDTH, ICON_HEIGHT);
    // The frame is a child of the tile's parent, so it does not follow the tile by itself and is
    // attached again on a resize, as on a move. The pointer turns null if the parent has deleted
    // the frame.
    if (m_pAlertFrame && m_pAlertFrame->isVisible())
        m_pAlertFrame->AttachTo(this);
    // A profile chosen by size may no longer fit the new cell.
    m_pStreamCtrl->CheckStreamBySize();
}

bool LiveviewView::UpdateStreamByEvt(DeviceIdentifier device, int bits)
{
    // Reports for other cameras are dropped before anything is stored, so the remembered bits
    // belong to a camera this tile was showing at the time.
    if (!ContainsDevice(device, true))
        return false;
    m_LastEvtDevice = device;
    m_nLastEvtBits = bits;
    return m_pStreamCtrl->UpdateStreamByEvt(uint32_t(bits));
}

bool LiveviewView::RecheckStreamByEvt()
{
    // An e-map tile or one without a camera has no stream profile to weigh.
    if (IsEmapItem() || m_Channel.CamId <= 0)
        return false;
    const DeviceIdentifier camera = OwnDevice();
    // Events of a camera the tile showed before do not count for the one it shows now.
    return UpdateStreamByEvt(camera, m_LastEvtDevice == camera ? m_nLastEvtBits : 0);
}

void LiveviewView::moveEvent(QMoveEvent* event)
{
    UlvoOsdPanelContainer::moveEvent(event);
    if (m_pAlertFrame && m_pAlertFrame->isVisible())
        m_pAlertFrame->AttachTo(this);
}
