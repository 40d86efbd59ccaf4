/*
 * Builds a tile's strip of icon buttons once, then decides from the stream description, the user's
 * rights and the camera's state which of them show. CreateButtons sorts the buttons into a paged
 * left group, a right group of paging arrows and a child panel, and keeps the left order in
 * m_BarOrder. Availability flows one way: SetAvailable fills m_Available, RebuildVisibleList
 * filters m_BarOrder through it into m_VisibleList, and ShowPage shows one page of that list.
 * Clicks and presses are wired here to the two mapper slots, which turn them into signals.
 */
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
OsdNonRecModeHook g_NonRecModeHook = nullptr;
OsdCamStatusHook g_CamStatusHook = nullptr;

// Connection status 7 (storage unavailable): the live tile hides instant playback for it
// too, so both agree on when a recording can be opened.
constexpr int CAM_STATUS_NO_PLAYBACK = 7;
constexpr int VIDEO_TYPE_EMAP = 4;
constexpr int ITEM_TYPE_POS = 5;
constexpr int USER_VIEWER = 4;

bool IsNonRecMode()
{
    return g_NonRecModeHook && g_NonRecModeHook();
}

int CamStatus(int hbId, int camId)
{
    return g_CamStatusHook ? g_CamStatusHook(hbId, camId) : CamStatusMgr::GetCamStatus(hbId, camId);
}

void Repolish(QWidget* widget)
{
    // A widget never polished yet takes its style, with the properties set by then, when it
    // is first polished (shown or measured): polishing it now as well is wasted work.
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    // Qt evaluates style sheet rules that depend on a dynamic property when it polishes a widget,
    // so a changed property such as OsdBtnSize shows only after this unpolish and polish.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// The order in which UpdateButtons decides the bar buttons.
const int UPDATE_ORDER[] = {0,  1,  2,  51, 3,  4,  5,  10, 11, 14, 31, 17, 19,
                            22, 23, 24, 27, 33, 32, 18, 34, 39, 44, 47, 50};
} // namespace

ULVO_REGISTER_HOOK("SetOsdNonRecModeHook", [] { return g_NonRecModeHook != nullptr; });
ULVO_REGISTER_SEAM("SetOsdCamStatusHook");

void SetOsdNonRecModeHook(OsdNonRecModeHook hook)
{
    g_NonRecModeHook = hook;
}

void SetOsdCamStatusHook(OsdCamStatusHook hook)
{
    g_CamStatusHook = hook;
}

// The order matters: the layouts, the child panel and both holders must exist before CreateButtons
// runs, because it parents buttons and sliders to them and adds them to their layouts.
UlvoOsdButtonPanel::UlvoOsdButtonPanel(QWidget* overlay, sMediaInfo* info, const QList<int>& types,
                                       const QList<int>& sliderKinds)
    : QWidget(overlay), UlvoOsdBar(QStringLiteral("Btn")), m_pInfo(info)
{
    InitOsdResources();
    setMouseTracking(true);
    m_AutoHideTimer.setSingleShot(true);
    m_AutoHideTimer.setInterval(AUTO_HIDE_MS);
    connect(&m_AutoHideTimer, &QTimer::timeout, this, &UlvoOsdButtonPanel::SlotHidePanel);
    // SigHideSlider carries this enum through a queued connection, and Qt can store the argument
    // in an event only when the type is registered.
    qRegisterMetaType<OSD_BUTTON_TYPE>("OSD_BUTTON_TYPE");

    m_pPanel = new QWidget(this);
    m_pPanel->setObjectName(QStringLiteral("OsdBtnPanel"));
    m_pPanel->setMouseTracking(true);
    m_pPanel->hide();
    m_pLeftGroup = new QHBoxLayout;
    m_pLeftGroup->setContentsMargins(5, 0, 5, 0);
    m_pLeftGroup->setSpacing(5);
    m_pLeftGroup->setAlignment(Qt::AlignVCenter);
    m_pRightGroup = new QHBoxLayout;
    m_pRightGroup->setContentsMargins(0, 0, 5, 0);
    m_pRightGroup->setSpacing(2);
    m_pRightGroup->setAlignment(Qt::AlignVCenter);
    auto* barLayout = new QHBoxLayout(m_pPanel);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    barLayout->addLayout(m_pLeftGroup);
    barLayout->addStretch(1);
    barLayout->addLayout(m_pRightGroup);

    // Parented to the overlay and not to the bar, because Qt clips a child widget to its parent's
    // rectangle and this panel opens above the bar. The two holders are parented the same way.
    m_pChildPanel = new QWidget(overlay);
    m_pChildPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pChildPanel->setMouseTracking(true);
    m_pChildPanel->hide();
    auto* childLayout = new QVBoxLayout(m_pChildPanel);
    childLayout->setSpacing(5);
    childLayout->setContentsMargins(0, 0, 0, 10);
    childLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pChildPanel->installEventFilter(this);

    m_pVolumeHolder = CreateHolder();
    m_pVolumeHolder->setObjectName(QStringLiteral("OsdSliderWidget"));
    m_pMicHolder = CreateHolder();
    m_pMicHolder->setObjectName(QStringLiteral("MicSliderWidget"));

    CreateButtons(types, sliderKinds);
}

// setChecked emits no clicked signal, so unchecking the microphone here does not run
// SlotClickSignalMapper and its SigMicrophone.
UlvoOsdButtonPanel::~UlvoOsdButtonPanel()
{
    // The child panel and the holders belong to the overlay: they must not outlive the bar on screen.
    if (m_Buttons.contains(OSD_BTN_MICROPHONE))
        m_Buttons[OSD_BTN_MICROPHONE]->setChecked(false);
    SlotHidePanel();
}

QWidget* UlvoOsdButtonPanel::CreateHolder()
{
    auto* holder = new QWidget(parentWidget());
    holder->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The large-size dimensions; ApplyHolderSize replaces them once a size class is set.
    holder->setFixedSize(16, 73);
    holder->move(0, 0);
    holder->hide();
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 4, 0, 4);
    return holder;
}

// Takes the list by value because it appends the paging types. Those three buttons therefore exist
// whatever the tile kind asks for, which ShowPage relies on when it uses them without a null
// check. A type listed twice gets one button, at its first place.
void UlvoOsdButtonPanel::CreateButtons(QList<int> types, const QList<int>& sliderKinds)
{
    types << OSD_BTN_PAGE_SPLIT << OSD_BTN_NEXT_PAGE << OSD_BTN_PREV_PAGE;
    for (int type : types) {
        if (m_Buttons.contains(type))
            continue;
        const bool child = IsOsdChildType(type);
        QPushButton* button = CreateButton(type, child ? m_pChildPanel : m_pPanel);
        if (child) {
            m_pChildPanel->layout()->addWidget(button);
            m_ChildButtons.insert(type, button);
        } else if (type >= OSD_BTN_PAGE_SPLIT) {
            // The paging separator and arrows stay out of m_BarOrder, so they are never counted or
            // paged away with the buttons they page.
            m_pRightGroup->addWidget(button);
        } else {
            m_pLeftGroup->addWidget(button);
            // The position in the type list fixes the left-to-right order and the page a button
            // falls on; UPDATE_ORDER has no influence on either.
            m_BarOrder << type;
        }
        if (IsOsdParentType(type))
            m_ParentButtons.insert(type, button);
        m_Buttons.insert(type, button);
        // Lets eventFilter see the button's events before the button handles them.
        button->installEventFilter(this);
    }
    for (int kind : sliderKinds) {
        QSlider* slider = nullptr;
        int buttonType = -1;
        if (kind == SLIDER_VOLUME) {
            slider = new QSlider(Qt::Vertical, m_pVolumeHolder);
            slider->setRange(0, 100);
            m_pVolumeHolder->layout()->addWidget(slider);
            // Connected to valueChanged, so a value set by code is reported just like one dragged
            // by the operator.
            connect(slider, &QSlider::valueChanged, this, &UlvoOsdButtonPanel::SigVolumeChanged);
            buttonType = OSD_BTN_VOLUME;
        } else if (kind == SLIDER_MICROPHONE) {
            auto* meter = new UlvoSlider(m_pMicHolder, Qt::Vertical);
            meter->SetMouseBlocked(true);
            m_pMicHolder->layout()->addWidget(meter);
            slider = meter;
            buttonType = OSD_BTN_MICROPHONE;
        } else {
            // A kind without a popup holder still gets a slider, so FindSlider returns one, but it
            // stays hidden and maps to button type -1, meaning no button.
            slider = new QSlider(Qt::Vertical, this);
            slider->hide();
        }
        m_Sliders.insert(kind, slider);
        m_SliderButton.insert(slider, buttonType);
        slider->installEventFilter(this);
    }
    // Queued, so SlotHideSlider runs from the event loop after the code that emitted the signal
    // has returned, not in the middle of it.
    connect(this, &UlvoOsdButtonPanel::SigHideSlider, this, &UlvoOsdButtonPanel::SlotHideSlider, Qt::QueuedConnection);
}

QPushButton* UlvoOsdButtonPanel::CreateButton(int type, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    button->setToolTip(OsdButtonToolTip(type, false));
    button->setMouseTracking(true);
    button->hide();
    button->setCheckable(IsOsdCheckableType(type));
    button->setProperty("OsdBtnType", type);
    // Sets the starting profile before any signal is connected, so nothing is announced for it.
    if (type == OSD_BTN_STREAM_BY_CAM)
        button->setChecked(true);
    if (IsOsdPressType(type)) {
        // Both edges go to the same slot, which tells them apart by isDown(): Qt has already
        // updated that flag when it emits either signal.
        connect(button, &QPushButton::pressed, this, [this, type] { SlotPressSignalMapper(type); });
        connect(button, &QPushButton::released, this, [this, type] { SlotPressSignalMapper(type); });
    } else {
        connect(button, &QPushButton::clicked, this, [this, type] { SlotClickSignalMapper(type); });
    }
    // The group is made with the first profile button, so a null m_pStreamGroup means the tile
    // offers no profiles. Each button's group id is its type, which ApplyBtnSize reads back to
    // pick the icon.
    if (type >= OSD_BTN_STREAM_BY_CAM && type <= OSD_BTN_STREAM_LOW_BANDWIDTH) {
        if (!m_pStreamGroup) {
            m_pStreamGroup = new QButtonGroup(this);
            m_pStreamGroup->setExclusive(true);
        }
        m_pStreamGroup->addButton(button, type);
    }
    return button;
}

// A button takes its width plus 5 pixels of spacing, and one place is given up for the paging
// controls. A 320 pixel bar in the small class gives 316 / 29 = 10, less 1, so 9 buttons; 640
// pixels in the large class give 636 / 37 = 17, less 1, so 16.
int UlvoOsdButtonPanel::ButtonsPerPage(int width, int sizeClass)
{
    const int b = sizeClass == 0 ? 24 : 32;
    return (width - 4) / (b + 5) - 1;
}

void UlvoOsdButtonPanel::SetBtnSize(int sizeClass)
{
    // m_nSizeClass starts at -1, so the first call with 0 or 1 gets past this test and applies the
    // sizes.
    if (sizeClass == m_nSizeClass)
        return;
    m_nSizeClass = sizeClass;
    ApplyBtnSize();
}

void UlvoOsdButtonPanel::ApplyBtnSize()
{
    m_pPanel->setProperty("OsdBtnSize", m_nSizeClass);
    Repolish(m_pPanel);
    const bool large = m_nSizeClass != 0;
    for (auto it = m_Buttons.cbegin(); it != m_Buttons.cend(); ++it) {
        QPushButton* button = it.value();
        const int type = it.key();
        if (type == OSD_BTN_SPLIT || type == OSD_BTN_PAGE_SPLIT)
            button->setFixedSize(2, large ? 40 : 28);
        else
            button->setFixedSize(large ? QSize(32, 32) : QSize(24, 24));
        button->setProperty("OsdBtnSize", m_nSizeClass);
        int shownType = type;
        if (type == OSD_BTN_STREAM) {
            // The stream button wears the icon of the chosen profile.
            QAbstractButton* chosen = m_pStreamGroup ? m_pStreamGroup->checkedButton() : nullptr;
            // Without a profile group the button keeps its own icon; with a group but no checked
            // profile it falls back to type 0.
            shownType = !m_pStreamGroup ? int(OSD_BTN_STREAM) : chosen ? m_pStreamGroup->id(chosen) : 0;
        }
        button->setProperty("OsdBtnType", shownType);
        Repolish(button);
    }
    ApplyHolderSize();
}

void UlvoOsdButtonPanel::ApplyHolderSize()
{
    const QSize size = m_nSizeClass == 0 ? QSize(16, 54) : QSize(16, 73);
    m_pVolumeHolder->setFixedSize(size);
    m_pMicHolder->setFixedSize(size);
}

bool UlvoOsdButtonPanel::IsChildPanelVisible()
{
    return m_pChildPanel->isVisible();
}

bool UlvoOsdButtonPanel::IsBtnChecked(int type)
{
    QPushButton* button = m_Buttons.value(type);
    return button && button->isChecked();
}

// An equal state returns early because a click toggles: clicking a button already in the wanted
// state would turn it the wrong way. isHidden() reads the button's own flag, so a button on a
// hidden bar is still clicked, while one hidden by paging is not.
void UlvoOsdButtonPanel::SetBtnChecked(int type, bool checked, bool silent)
{
    QPushButton* button = m_Buttons.value(type);
    if (!button || !button->isCheckable() || button->isChecked() == checked)
        return;
    if (silent) {
        button->setChecked(checked);
        RefreshToolTip(type);
    } else if (!button->isHidden()) {
        button->click();
    }
}

// Updates the list but not the page, so a caller can change several buttons and call ShowPage
// once, as the volume swap in SlotClickSignalMapper does.
void UlvoOsdButtonPanel::SetBtnVisible(int type, bool visible, bool relayout)
{
    SetAvailable(type, visible);
    if (relayout)
        RebuildVisibleList();
}

void UlvoOsdButtonPanel::SetBtnVisible(int type, bool visible)
{
    SetBtnVisible(type, visible, true);
    ShowPage();
}

// Also accepts types this tile has no button for: they enter m_Available, but RebuildVisibleList
// ignores them because it walks m_BarOrder. The button is shown or hidden at once, whatever its
// page, until ShowPage sorts that out.
void UlvoOsdButtonPanel::SetAvailable(int type, bool available)
{
    if (available)
        m_Available.insert(type);
    else
        m_Available.remove(type);
    if (QPushButton* button = m_Buttons.value(type))
        button->setVisible(available);
}

// Of the volume and muted buttons at most one is available, and neither without audio. The slider
// clamps to 0..100, so 130 becomes 100, and a value that differs from the current one also emits
// SigVolumeChanged.
void UlvoOsdButtonPanel::SetAudioState(bool hasAudio, bool muted, int volume)
{
    SetBtnVisible(OSD_BTN_VOLUME, hasAudio && !muted, true);
    SetBtnVisible(OSD_BTN_VOLUME_OFF, hasAudio && muted, true);
    if (QSlider* slider = m_Sliders.value(SLIDER_VOLUME))
        slider->setValue(volume);
}

void UlvoOsdButtonPanel::ClickButton(int type)
{
    QPushButton* button = m_Buttons.value(type);
    if (button && !button->isHidden())
        button->click();
}

// Decides the bar from scratch, so it can be called whenever the stream, the rights or the camera
// change. It returns to the first page and leaves the buttons as they are when there is no stream
// description.
void UlvoOsdButtonPanel::UpdateButtons()
{
    if (!m_pInfo)
        return;
    const sMediaInfo& info = *m_pInfo;
    const bool emap = info.VideoType == VIDEO_TYPE_EMAP;
    const bool recAllowed = !info.blDisableRec && !IsNonRecMode();
    const bool viewer = IsViewerUser();
    const bool manager = HasManagerPriv();

    bool instantPlayback = !emap;
    // A viewer depends on the stream's own flag, a manager on an advanced right; a user who is
    // neither is held back only by the map type and the camera status.
    if (viewer)
        instantPlayback = instantPlayback && info.blEnableInstPlayback;
    else if (manager)
        instantPlayback = instantPlayback && HasAdvancedPriv(2);
    // The status is asked for only while playback is still possible, since && stops at false.
    instantPlayback = instantPlayback && CamStatus(info.HBId, info.CamId) != CAM_STATUS_NO_PLAYBACK;
    const bool camEdit = !emap && !viewer;
    const bool emapEdit = emap && (!viewer || (info.Privilege & 1));

    auto* overlay = qobject_cast<UlvoOsdPanel*>(parentWidget());
    UlvoOsdPlayer* player = overlay ? overlay->GetPlayer() : nullptr;
    // Playing a recording and playing live need different rights. Without an overlay or a player
    // there is nothing to capture, so the button stays off.
    const bool snapshotRight = player && HasAdvancedPriv(player->IsPlayingRecording() ? 9 : 1);
    const bool downloadRight = info.EventId != 0 && HasAdvancedPriv(3);

    // Also forgets what SetBtnVisible and SetAudioState made available; a type not in UPDATE_ORDER
    // stays out of m_VisibleList until it is set again.
    m_Available.clear();
    // Suspended so that the many show and hide calls below do not rearrange the row one by one; it
    // is enabled again at the end.
    m_pPanel->layout()->setEnabled(false);
    for (int type : UPDATE_ORDER) {
        bool on = false;
        switch (type) {
        case OSD_BTN_INSTANT_PLAYBACK:
            on = instantPlayback;
            break;
        case OSD_BTN_CAM_EDIT:
            on = camEdit;
            break;
        case OSD_BTN_EMAP_EDIT:
            on = emapEdit;
            break;
        case OSD_BTN_SPLIT:
            on = instantPlayback || camEdit || emapEdit;
            break;
        case OSD_BTN_TRANSACTION:
            on = info.ItemType == ITEM_TYPE_POS;
            break;
        case OSD_BTN_PTZ_HOME:
            on = (info.PtzCap & 8) || info.RegionId > 0;
            break;
        case OSD_BTN_ZOOM:
            on = info.PtzCap & 4;
            break;
        case OSD_BTN_ABS_POS:
            on = info.PtzCap & 16;
            break;
        case OSD_BTN_AUTO_PAN:
            on = info.PtzAutoPanType > 0;
            break;
        case OSD_BTN_OBJ_TRACKING:
            on = info.blObjTrack;
            break;
        case OSD_BTN_SNAPSHOT:
            on = !emap && !IsNonRecMode() && snapshotRight;
            break;
        case OSD_BTN_MICROPHONE:
            on = info.blAudioOut;
            break;
        case OSD_BTN_MANUAL_REC:
            on = !emap && recAllowed && HasAdvancedPriv(0);
            break;
        case OSD_BTN_IRIS:
            on = info.PtzCap & 128;
            break;
        case OSD_BTN_FOCUS:
            // 96 is 64 + 32, the two bits ChildrenOf tests separately, so this button shows only
            // when its child panel has something to offer. For example, a PtzCap of 44 (32 + 8 +
            // 4) gives focus, home and zoom, but neither iris nor absolute position.
            on = info.PtzCap & 96;
            break;
        case OSD_BTN_DOWNLOAD:
            on = downloadRight;
            break;
        case OSD_BTN_WIPER:
            on = info.blWiper;
            break;
        case OSD_BTN_LED:
            on = info.blLed;
            break;
        case OSD_BTN_SPEED_DRY:
            on = info.blSpeedDry;
            break;
        default:
            on = !emap;
            break; // 18, 19, 31, 32, 34, 39
        }
        SetAvailable(type, on);
    }
    // With type 3 the button cannot be checked, and SlotClickSignalMapper then starts the pan
    // directly instead of opening the start and stop buttons.
    if (QPushButton* autoPan = m_Buttons.value(OSD_BTN_AUTO_PAN))
        autoPan->setCheckable(info.PtzAutoPanType != 3);
    // Child buttons start hidden; ShowChildPanel shows the ones that belong to a parent when it
    // opens.
    for (int type : m_ChildButtons.keys())
        SetAvailable(type, false);
    RebuildVisibleList();
    // The new list may be shorter than the old one, so the old page might no longer exist.
    m_nPage = 0;
    for (QPushButton* button : m_VisibleList)
        button->hide();
    ShowPage();
    m_pPanel->layout()->setEnabled(true);
}

void UlvoOsdButtonPanel::RebuildVisibleList()
{
    m_VisibleList.clear();
    for (int type : m_BarOrder) {
        if (m_Available.contains(type))
            m_VisibleList << m_Buttons.value(type);
    }
}

// With 12 buttons and 9 to a page, page 0 shows indices 0 to 8 and the next arrow; on page 1, 9 +
// 9 reaches past 12, so it counts as the last page and shows 9 to 11 with the previous arrow. Call
// it after RebuildVisibleList, as it works from m_VisibleList alone.
void UlvoOsdButtonPanel::ShowPage()
{
    const int perPage = ButtonsPerPage(width(), m_nSizeClass);
    for (QPushButton* button : m_VisibleList)
        button->hide();
    const int first = m_nPage * perPage;
    for (int i = qMax(0, first); i < first + perPage && i < m_VisibleList.size(); ++i)
        m_VisibleList[i]->show();
    QPushButton* split = m_Buttons.value(OSD_BTN_PAGE_SPLIT);
    QPushButton* next = m_Buttons.value(OSD_BTN_NEXT_PAGE);
    QPushButton* prev = m_Buttons.value(OSD_BTN_PREV_PAGE);
    if (m_VisibleList.size() <= perPage) {
        split->hide();
        next->hide();
        prev->hide();
    } else if (first + perPage >= m_VisibleList.size()) {
        prev->show();
        next->hide();
        split->show();
    } else if (m_nPage == 0) {
        prev->hide();
        next->show();
        split->show();
    }
}

// The child panel and the holders are placed with move(), which takes the overlay's coordinates.
// mapTo needs the overlay to be an ancestor, which holds for bar buttons and child buttons alike.
QPoint UlvoOsdButtonPanel::ButtonPosInOverlay(QAbstractButton* button) const
{
    return button->mapTo(parentWidget(), QPoint(0, 0));
}
