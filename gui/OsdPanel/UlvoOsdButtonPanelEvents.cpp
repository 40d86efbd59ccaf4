// The OSD button bar's hover, mouse, move and resize events, and its showing and hiding.
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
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

namespace {
const char* BoolText(bool value)
{
    return value ? "true" : "false";
}
} // namespace

// The WA_UnderMouse attribute set here doubles as the "keep open" mark that SlotHideSlider tests.
// A slider passes the mark to its parent button, so moving from the button onto its slider still
// counts as being over the button.
void UlvoOsdButtonPanel::HoverEnter(QObject* watched)
{
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        m_pHovered = button;
        button->setAttribute(Qt::WA_UnderMouse, true);
        if (button == m_Buttons.value(OSD_BTN_VOLUME)) {
            if (QSlider* slider = m_Sliders.value(SLIDER_VOLUME))
                slider->show();
            // The holder is placed before it is shown, so it does not appear at its previous
            // position first.
            PlaceHolderOver(m_pVolumeHolder, OSD_BTN_VOLUME);
            m_pVolumeHolder->show();
        }
    } else if (auto* slider = qobject_cast<QSlider*>(watched)) {
        // A slider with no entry gives type -1, for which the button lookup is expected to return
        // null.
        if (QPushButton* button = m_Buttons.value(m_SliderButton.value(slider, -1)))
            button->setAttribute(Qt::WA_UnderMouse, true);
    }
}

// Decides from the real cursor position, not from the event, whether the hovered button has been
// left. SlotShowPanel and SlotHidePanel call it with nullptr: the slider part is then skipped and
// just m_pHovered is settled.
void UlvoOsdButtonPanel::HoverLeave(QObject* watched)
{
    if (m_pHovered) {
        const QPoint global = QCursor::pos();
        const bool overButton =
            m_pHovered->isVisible() && m_pHovered->rect().contains(m_pHovered->mapFromGlobal(global));
        const bool isVolume = m_pHovered == m_Buttons.value(OSD_BTN_VOLUME);
        // The volume holder counts as part of its button, so the way from the button up to the
        // slider does not close it.
        const bool overHolder = isVolume && m_pVolumeHolder->isVisible() &&
                                m_pVolumeHolder->rect().contains(m_pVolumeHolder->mapFromGlobal(global));
        if (overButton || overHolder) {
            m_pHovered->setAttribute(Qt::WA_UnderMouse, true);
            return;
        }
        // The mark is cleared before the signal goes out, because SlotHideSlider does nothing
        // while the button still carries it.
        m_pHovered->setAttribute(Qt::WA_UnderMouse, false);
        if (isVolume)
            emit SigHideSlider(OSD_BTN_VOLUME);
        m_pHovered = nullptr;
    }
    if (auto* slider = qobject_cast<QSlider*>(watched)) {
        const int type = m_SliderButton.value(slider, -1);
        if (QPushButton* button = m_Buttons.value(type)) {
            button->setAttribute(Qt::WA_UnderMouse, false);
            emit SigHideSlider(OSD_BUTTON_TYPE(type));
        }
    }
}

// A hide request that arrives after the pointer has come back to the button or its slider finds
// the mark set again and is dropped.
void UlvoOsdButtonPanel::SlotHideSlider(OSD_BUTTON_TYPE ParentBtnType)
{
    QPushButton* button = m_Buttons.value(ParentBtnType);
    if (!button || button->testAttribute(Qt::WA_UnderMouse))
        return;
    m_pVolumeHolder->hide();
}

// Watches without consuming: the result is false for every event, so the watched widgets still
// handle their own clicks and moves. Mouse events also restart the auto-hide time through
// SlotShowPanel.
bool UlvoOsdButtonPanel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        HoverEnter(watched);
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        HoverLeave(watched);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        SlotShowPanel();
        break;
    default:
        break;
    }
    return false;
}

void UlvoOsdButtonPanel::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    SlotShowPanel();
}

void UlvoOsdButtonPanel::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    ResetButtons(false);
}

void UlvoOsdButtonPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks on the bar go no further (they would toggle the tile's full screen).
    event->accept();
}

void UlvoOsdButtonPanel::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    UpdateMicSliderPos();
}

void UlvoOsdButtonPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pPanel->setGeometry(rect());
    // The page index belongs to the old width, so paging starts again from the first page.
    m_nPage = 0;
    ShowPage();
    UpdateMicSliderPos();
}

// Repeated on moves and resizes so that the holder follows the bar. With the microphone button
// absent or unchecked, the holder is left as it is.
void UlvoOsdButtonPanel::UpdateMicSliderPos()
{
    QPushButton* mic = m_Buttons.value(OSD_BTN_MICROPHONE);
    if (!mic || !mic->isChecked())
        return;
    PlaceHolderOver(m_pMicHolder, OSD_BTN_MICROPHONE);
    m_pMicHolder->show();
}

// Each call restarts the auto-hide timer, so the bar stays up while the mouse keeps moving.
void UlvoOsdButtonPanel::SlotShowPanel()
{
    if (m_BarOrder.isEmpty() || !IsEnabled() || m_blPanelHidding) {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "IsEnabled: %s, m_blPanelHidding: %s",
                 BoolText(IsEnabled()), BoolText(m_blPanelHidding));
        return;
    }
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2, "ShowButtonPanel");
    m_pPanel->show();
    // Settles a hovered button that the pointer has left without a leave event reaching the
    // filter.
    if (m_pHovered && !m_pHovered->rect().contains(m_pHovered->mapFromGlobal(QCursor::pos())))
        HoverLeave(nullptr);
    m_AutoHideTimer.start();
}

void UlvoOsdButtonPanel::SlotHidePanel()
{
    QPushButton* mic = m_Buttons.value(OSD_BTN_MICROPHONE);
    // A checked microphone button keeps the bar open. isHidden() looks at the button's own flag,
    // so a hidden ancestor does not count here.
    if (mic && !mic->isHidden() && mic->isChecked())
        return;
    m_AutoHideTimer.stop();
    // While this is set SlotShowPanel returns at once, so events caused by the hiding below cannot
    // bring the bar back.
    m_blPanelHidding = true;
    m_pPanel->hide();
    m_pChildPanel->hide();
    m_pVolumeHolder->hide();
    m_pMicHolder->hide();
    ResetButtons(false);
    // Comes after the hides, because HoverLeave treats a button or holder as still hovered only
    // while it is visible.
    HoverLeave(nullptr);
    m_blPanelHidding = false;
}

void UlvoOsdButtonPanel::SlotResetPanel()
{
    ResetButtons(true);
}

void UlvoOsdButtonPanel::SlotHideChildPanel()
{
    ResetButtons(false);
}
