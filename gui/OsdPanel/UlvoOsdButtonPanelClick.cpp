// The OSD button bar's clicks and presses: what a button starts, its child panels (sliders
// and sub-bars), the reset of checked buttons and the tool tips.
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdPlayer.h"
#include "gui/OsdPanel/UlvoOsdResources.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include <QButtonGroup>
#include <QCursor>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

// Handles the clicks that need no work on the bar beyond paging. Qt toggles a checkable button
// before it emits clicked, so IsBtnChecked already gives the new state the signal should carry.
void UlvoOsdButtonPanel::ClickAndFollow(int type)
{
    switch (type) {
    case OSD_BTN_INSTANT_PLAYBACK:
        emit SigPlayback();
        break;
    case OSD_BTN_CAM_EDIT:
        emit SigCamEdit();
        break;
    case OSD_BTN_EMAP_EDIT:
        emit SigEmapEdit();
        break;
    case OSD_BTN_TRANSACTION:
        emit SigShowTransaction(IsBtnChecked(type));
        break;
    case OSD_BTN_PTZ_HOME:
        emit SigPtzHome();
        break;
    case OSD_BTN_ABS_POS:
        emit SigAbsPos(IsBtnChecked(type));
        break;
    case OSD_BTN_AUTO_PAN:
        // Reached only when the button is not checkable; otherwise SlotClickSignalMapper opens the
        // child panel and returns first.
        emit SigAutoPan(true);
        break;
    case OSD_BTN_AUTO_PAN_START:
        emit SigAutoPan(true);
        break;
    case OSD_BTN_AUTO_PAN_STOP:
        emit SigAutoPan(false);
        break;
    case OSD_BTN_OBJ_TRACKING_START:
        emit SigObjTracking(true);
        break;
    case OSD_BTN_OBJ_TRACKING_STOP:
        emit SigObjTracking(false);
        break;
    case OSD_BTN_SNAPSHOT:
        emit SigSnapshot();
        break;
    case OSD_BTN_DRAG_ZOOM:
        emit SigDragZoom();
        break;
    case OSD_BTN_PAUSE:
        emit SigPause(IsBtnChecked(type));
        break;
    case OSD_BTN_MANUAL_REC:
        emit SigManualRecording(IsBtnChecked(type));
        break;
    case OSD_BTN_AUTO_FOCUS:
        emit SigAutoFocus();
        break;
    case OSD_BTN_FIXED_ASPECT_RATIO:
        emit SigFixedAspectRatio(IsBtnChecked(type));
        break;
    case OSD_BTN_TIMESTAMP:
        emit SigTimestamp(IsBtnChecked(type));
        break;
    case OSD_BTN_DOWNLOAD:
        emit SigDownload();
        break;
    case OSD_BTN_IMG_ENHANCE:
        emit SigImgEnhance();
        break;
    case OSD_BTN_WIPER_ON:
        emit SigWiper(true);
        break;
    case OSD_BTN_WIPER_OFF:
        emit SigWiper(false);
        break;
    case OSD_BTN_LED_ON:
        emit SigLed(1);
        break;
    case OSD_BTN_LED_OFF:
        emit SigLed(0);
        break;
    case OSD_BTN_SPEED_DRY:
        emit SigSpeedDry();
        break;
    case OSD_BTN_NEXT_PAGE:
        // Needs no upper limit, because ShowPage hides this arrow on the last page.
        ++m_nPage;
        ShowPage();
        break;
    case OSD_BTN_PREV_PAGE:
        m_nPage = qMax(0, m_nPage - 1);
        ShowPage();
        break;
    default:
        break;
    }
}

// A parent button opens or closes its child panel and returns before ResetButtons, which would
// otherwise close the panel just opened. After another bar button, ResetButtons(false) closes an
// open panel; after a child button it is skipped, so the panel stays open for the next click.
void UlvoOsdButtonPanel::SlotClickSignalMapper(int BtnType)
{
    QPushButton* button = m_Buttons.value(BtnType);
    if (!button)
        return;
    QPoint pos = ButtonPosInOverlay(button);
    const bool opensChild = IsOsdParentType(BtnType) && (BtnType != OSD_BTN_AUTO_PAN || button->isCheckable());
    if (opensChild) {
        ShowChildPanel(BtnType, pos, button->isChecked());
        RefreshToolTip(BtnType);
        return;
    }
    if (BtnType == OSD_BTN_VOLUME) {
        SetBtnVisible(OSD_BTN_VOLUME, false, true);
        SetBtnVisible(OSD_BTN_VOLUME_OFF, true, true);
        ShowPage();
        // The two volume buttons trade places under a pointer that has not moved, so the hover
        // state is handed over explicitly.
        HoverLeave(button);
        HoverEnter(m_Buttons.value(OSD_BTN_VOLUME_OFF));
        emit SigEnableAudio(false);
    } else if (BtnType == OSD_BTN_VOLUME_OFF) {
        SetBtnVisible(OSD_BTN_VOLUME, true, true);
        SetBtnVisible(OSD_BTN_VOLUME_OFF, false, true);
        ShowPage();
        HoverEnter(m_Buttons.value(OSD_BTN_VOLUME));
        emit SigEnableAudio(true);
    } else if (BtnType == OSD_BTN_MICROPHONE) {
        const bool on = button->isChecked();
        if (QSlider* meter = m_Sliders.value(SLIDER_MICROPHONE))
            meter->setVisible(on);
        // ClickButton and SetBtnChecked can click the button while the bar is hidden, so the bar
        // is brought up before the meter is placed over it.
        if (m_pPanel->isHidden()) {
            SlotShowPanel();
            pos = ButtonPosInOverlay(button);
        }
        // Placed before it is shown, so that it does not appear at its old position first.
        PlaceHolderOver(m_pMicHolder, BtnType);
        m_pMicHolder->setVisible(on);
        emit SigMicrophone(on);
    } else {
        ClickAndFollow(BtnType);
    }
    if (!IsOsdChildType(BtnType))
        ResetButtons(false);
    RefreshToolTip(BtnType);
}

void UlvoOsdButtonPanel::ReleaseHeldButtons()
{
    for (auto it = m_Buttons.cbegin(); it != m_Buttons.cend(); ++it) {
        if (IsOsdPressType(it.key()) && it.value()->isDown()) {
            // setDown(false) emits no released signal, so the slot is called by hand. The order
            // matters: the slot reads isDown(), and must find false to send the stop, for instance
            // SigZoom(true, false) for a held zoom-in.
            it.value()->setDown(false);
            SlotPressSignalMapper(it.key());
        }
    }
}

// Runs once for the press and once for the release, and sends the button's state as the start or
// stop flag.
void UlvoOsdButtonPanel::SlotPressSignalMapper(int BtnType)
{
    QPushButton* button = m_Buttons.value(BtnType);
    if (!button)
        return;
    const bool down = button->isDown();
    switch (BtnType) {
    case OSD_BTN_ZOOM_IN:
        emit SigZoom(true, down);
        break;
    case OSD_BTN_ZOOM_OUT:
        emit SigZoom(false, down);
        break;
    case OSD_BTN_IRIS_IN:
        emit SigIris(true, down);
        break;
    case OSD_BTN_IRIS_OUT:
        emit SigIris(false, down);
        break;
    case OSD_BTN_FOCUS_IN:
        emit SigFocus(true, down);
        break;
    case OSD_BTN_FOCUS_OUT:
        emit SigFocus(false, down);
        break;
    default:
        // The profile is the distance from the first stream button, so by-camera gives 0 and the
        // next type 1; the stream button types must stay in the order of the STREAM_PROFILE
        // values.
        emit SigStreamProfile(BtnType - OSD_BTN_STREAM_BY_CAM, down);
        break;
    }
    // The countdown stops while a button is held, so the bar does not hide under it, and starts
    // again in full on release.
    if (down)
        m_AutoHideTimer.stop();
    else
        m_AutoHideTimer.start();
}

// Lists what a parent may offer, not what the tile has: ShowChildPanel matches it against
// m_ChildButtons, so a type without a button is ignored. The order on screen is that of creation,
// not of this list.
QList<int> UlvoOsdButtonPanel::ChildrenOf(int type) const
{
    const int cap = m_pInfo ? m_pInfo->PtzCap : 0;
    switch (type) {
    case OSD_BTN_ZOOM:
        return {OSD_BTN_ZOOM_IN, OSD_BTN_ZOOM_OUT};
    case OSD_BTN_AUTO_PAN:
        return {OSD_BTN_AUTO_PAN_START, OSD_BTN_AUTO_PAN_STOP};
    case OSD_BTN_OBJ_TRACKING:
        return {OSD_BTN_OBJ_TRACKING_START, OSD_BTN_OBJ_TRACKING_STOP};
    case OSD_BTN_IRIS:
        return {OSD_BTN_IRIS_IN, OSD_BTN_IRIS_OUT};
    case OSD_BTN_FOCUS: {
        QList<int> children;
        // A PtzCap with bit 64 alone gives just auto focus, 32 alone gives in and out, and both
        // give all three; without a stream description the list is empty.
        if (cap & 64)
            children << OSD_BTN_AUTO_FOCUS;
        if (cap & 32)
            children << OSD_BTN_FOCUS_IN << OSD_BTN_FOCUS_OUT;
        return children;
    }
    case OSD_BTN_STREAM: {
        QList<int> children{OSD_BTN_STREAM_BY_CAM, OSD_BTN_STREAM_HIGH_QUALITY, OSD_BTN_STREAM_BALANCED};
        if (m_pInfo && m_pInfo->StmInfo.blThirdStream)
            children << OSD_BTN_STREAM_LOW_BANDWIDTH;
        return children;
    }
    case OSD_BTN_WIPER:
        return {OSD_BTN_WIPER_ON, OSD_BTN_WIPER_OFF};
    case OSD_BTN_LED:
        return {OSD_BTN_LED_ON, OSD_BTN_LED_OFF};
    default:
        return {};
    }
}

// All parents share one panel, so opening it for one swaps the buttons shown in it.
void UlvoOsdButtonPanel::ShowChildPanel(int type, const QPoint& pos, bool visible)
{
    if (visible) {
        const QList<int> children = ChildrenOf(type);
        for (auto it = m_ChildButtons.cbegin(); it != m_ChildButtons.cend(); ++it)
            it.value()->setVisible(children.contains(it.key()));
        for (auto it = m_ParentButtons.cbegin(); it != m_ParentButtons.cend(); ++it) {
            // setChecked and not click(): a click would run the other parent's closing path and
            // hide the shared panel.
            if (it.key() != type)
                it.value()->setChecked(false);
        }
        // The height depends on which children show, so the panel is resized before it is placed.
        // With the button's top at 440 and a height of 70, it goes to 370 and ends where the
        // button begins.
        m_pChildPanel->adjustSize();
        m_pChildPanel->move(pos.x(), pos.y() - m_pChildPanel->height());
        m_pChildPanel->raise();
        m_pChildPanel->show();
    } else {
        m_pChildPanel->hide();
    }
    emit SigSetChildBtnPanelVisible(visible);
}

// Returns checked buttons to rest, which means unchecked for all but the transaction button. With
// all false, only parent buttons are touched.
void UlvoOsdButtonPanel::ResetButtons(bool all)
{
    for (auto it = m_Buttons.cbegin(); it != m_Buttons.cend(); ++it) {
        const int type = it.key();
        QPushButton* button = it.value();
        const bool rest = type == OSD_BTN_TRANSACTION;
        if (!button->isCheckable() || button->isChecked() == rest)
            continue;
        if (!all && !IsOsdParentType(type))
            continue;
        if (IsOsdParentType(type) || type == OSD_BTN_ABS_POS || type == OSD_BTN_DRAG_ZOOM) {
            // These need their off action as well: a parent closes its panel, and the other two
            // send their signals. The click re-enters SlotClickSignalMapper, but m_Buttons does
            // not change, so the iteration stays valid.
            button->click();
        } else {
            // No signal goes out here. The checked stream profile stays checked, since Qt does not
            // let the checked button of an exclusive group be unchecked.
            button->setChecked(rest);
            RefreshToolTip(type);
        }
    }
}

void UlvoOsdButtonPanel::RefreshToolTip(int type)
{
    if (QPushButton* button = m_Buttons.value(type))
        button->setToolTip(OsdButtonToolTip(type, button->isChecked()));
}

// Centres the holder on the button and rests its lower edge on the button's top. For a large
// button at (100, 440), x is 100 + (32 - 16) / 2 = 108 and y is 440 - 73 = 367.
void UlvoOsdButtonPanel::PlaceHolderOver(QWidget* holder, int type)
{
    QPushButton* button = m_Buttons.value(type);
    if (!button)
        return;
    const QPoint pos = ButtonPosInOverlay(button);
    holder->move(pos.x() + (ButtonWidth() - holder->width()) / 2, pos.y() - holder->height());
    holder->raise();
}
