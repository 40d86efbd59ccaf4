// The live-view window's shell: construction, the left column and its panels, the
// clock, timers, full screen, the desktop's life cycle and the close check.
#include "main/app/Liveview/Window/LiveviewWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "gui/Panel/UlvoPanel.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Liveview/Window/LiveviewPanelFit.h"
#include "main/app/Liveview/ShellHooks/LiveviewShellHooks.h"
#include "main/app/Liveview/AlertControl/AlertCtrlAgent.h"
#include "main/app/Liveview/AlertPanel/AlertPanel.h"
#include "main/app/Liveview/Ptz/PtzActionHelper.h"
#include "main/app/Liveview/Window/PtzControllerPanel.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/ManualRecord/ManualRecordConfirmWindow.h"
#include "main/misc/View/MediaView.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "resources/Liveview/UlvoLiveviewResources.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QLocale>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <utility>

namespace {
// Geometry of the left column, in pixels. The panel container starts at x 12 and is as wide as a
// panel, so 12 + 176 leaves the same 12 free on the right of the 200. Its y of 192 lies below the
// PTZ pad, which ends at 2 + 170 = 172.
constexpr int LEFT_COLUMN_WIDTH = 200;
constexpr int PANEL_WIDTH = 176;
constexpr QPoint PANEL_CONTAINER_POS(12, 192);
// In the order of the buttons in m_ActionButtons. The connections, the checkable test in
// BuildLayoutContent and GetActionButton go by index, so a new or moved name shifts them all.
const char* const ACTION_NAMES[] = {"ActionInfo", "ActionEmap", "ActionFixedRatio", "ActionFullScreen"};

QWidget* ActionSeparator(QWidget* parent)
{
    auto* separator = new QWidget(parent);
    separator->setFixedSize(1, 32);
    separator->setStyleSheet(QStringLiteral("QWidget{border:1px solid #CCCCCC;}"));
    return separator;
}
} // namespace

// Creates the bare widgets first, because the build steps below lay them out through the members.
// InitAlerts precedes InitContent, which already places the alert panel, and Retranslate follows
// it, since it writes to the panels, combos and clock labels.
LiveviewWidget::LiveviewWidget(const Json::Value& params) : UlvoAppWindow(APP_TYPE, params)
{
    setMouseTracking(true);
    ClearBodyMargins();
    setFocusPolicy(Qt::ClickFocus);

    QWidget* content = GetContentWidget();
    m_pFocusFrame = new ViewFocusWidget(content, 0);
    m_pLeftPanel = new QWidget(content);
    m_pPtzPad = new PtzControllerPanel(m_pLeftPanel);
    m_pPanelContainer = new QWidget(m_pLeftPanel);
    for (int i = 0; i < PANEL_COUNT; ++i)
        m_Panels.append(new UlvoPanel(m_pPanelContainer));
    m_pLayoutContent = new QWidget(this);
    m_pLayoutEditorBtn = new UlvoButton(m_pLayoutContent);
    m_pAlertContent = new QWidget(this);
    m_pAlertMgmtBtn = new UlvoButton(m_pAlertContent);
    m_pAlertPanelToggle = new UlvoToggleButton(m_pAlertContent);
    m_pLayoutCombo = new LayoutItemComboBox(m_pLayoutContent, GetHostMainWidget(), 0);
    m_pStreamContent = new QWidget(this);
    m_pStreamCombo = new UlvoTreeComboBox(m_pStreamContent, GetHostMainWidget());
    m_pStreamLabel = new UlvoElideLabel(QString(), m_pStreamContent);
    m_pPtzContent = new QWidget(this);
    m_pPatrolCombo = new UlvoTreeComboBox(m_pPtzContent, GetHostMainWidget());
    m_pPresetCombo = new UlvoTreeComboBox(m_pPtzContent, GetHostMainWidget());
    m_pDoContent = new QWidget(this);
    m_pDoTriggerBtn = new UlvoToggleButton(m_pDoContent);
    m_pDoCombo = new UlvoTreeComboBox(m_pDoContent, GetHostMainWidget());
    m_pAudioContent = new QWidget(this);
    m_pAudioCombo = new UlvoTreeComboBox(m_pAudioContent, GetHostMainWidget());

    InitAlerts();
    InitContent();
    Retranslate();
    // The content area takes its new size after the window's own resize event.
    GetContentWidget()->installEventFilter(this);

    // Connected after the build and Retranslate, so whatever the combos emit while they are being
    // cleared and filled there reaches none of these slots.
    connect(m_pLayoutCombo, &UlvoTreeComboBox::SigActive, this, &LiveviewWidget::SlotChangeLayout);
    connect(GlobalStore::GetLayoutInfo(), &UlvoLayoutInfo::SigLoadLayoutFinished, this,
            &LiveviewWidget::SlotNotifyUpdateLayout);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &LiveviewWidget::SlotCheckClose);
    connect(this, &LiveviewWidget::SigSetFocusStyle, this, &LiveviewWidget::SlotSetFocusStyle);
    connect(this, &LiveviewWidget::SigJoystickOneScreen, this, &LiveviewWidget::OnSwitchOneScreenMode);
    // m_ActionButtons is filled by InitContent, so this must stay after it. Toggling the button,
    // rather than calling the slot, keeps its checked state and the shown information together:
    // toggled leads on to SlotShowInfo.
    connect(this, &LiveviewWidget::SigJoystickShowInfo, m_ActionButtons[0], &QAbstractButton::toggle);
    connect(this, &LiveviewWidget::SigJoystickFullScreen, this, &LiveviewWidget::SlotToggleFullScreen);
    connect(this, &LiveviewWidget::SigJoystickPlayPause, this, &LiveviewWidget::OnTogglePlayPause);
    connect(this, &LiveviewWidget::SigJoyMoveFocus, this, &LiveviewWidget::OnJoyMoveFocus);
    connect(this, &LiveviewWidget::SigJoyFixAspectRatio, this, &LiveviewWidget::SlotJoyFixAspectRatio);
    connect(this, &LiveviewWidget::SigJoyManualRecord, this, &LiveviewWidget::SlotJoyManualRecord);
    connect(this, &LiveviewWidget::SigJoystickHome, this, &LiveviewWidget::OnPTZHome);
    connect(this, &LiveviewWidget::SigJoystickPreset, this, &LiveviewWidget::SlotPresetChange);
    connect(this, &LiveviewWidget::SigJoystickPatrol, this, &LiveviewWidget::SlotPatrolChange);
    connect(this, &LiveviewWidget::SigJoystickNextPreset, this, &LiveviewWidget::OnPresetOffset);
    connect(this, &LiveviewWidget::SigJoystickPrevPreset, this, &LiveviewWidget::OnPresetOffset);
    connect(this, &LiveviewWidget::SigJoyPtz, this, &LiveviewWidget::OnJoyPtz);
    connect(this, &LiveviewWidget::SigJoyObjTracking, this, &LiveviewWidget::SlotJoyObjTracking);
    connect(this, &LiveviewWidget::SigJoyAutoPan, this, &LiveviewWidget::SlotJoyAutoPan);
    connect(this, &LiveviewWidget::SigJoyDO, this, &LiveviewWidget::SlotJoyDO);
    connect(this, &LiveviewWidget::SigJoyAO, this, &LiveviewWidget::SlotJoyAO);
    // The lambda fills in the slot's default Speed of 0. A direct connection would not compile, as
    // the slot takes one argument more than the signal hands on.
    connect(m_pPtzPad, &PtzControllerPanel::SigPressed, this, [this](int code) { OnUIPTZPressed(code); });
    connect(m_pPtzPad, &PtzControllerPanel::SigReleased, this, &LiveviewWidget::OnPTZEnd);
    connect(m_pPtzPad, &PtzControllerPanel::SigHome, this, &LiveviewWidget::OnPTZHome);
    connect(m_pPresetCombo, &UlvoTreeComboBox::SigActive, this, &LiveviewWidget::SlotPresetChange);
    connect(m_pPatrolCombo, &UlvoTreeComboBox::SigActive, this, &LiveviewWidget::SlotPatrolChange);
    connect(m_pDoCombo, &UlvoTreeComboBox::SigActive, this, &LiveviewWidget::SlotDOChange);
    connect(m_pDoTriggerBtn, &QAbstractButton::clicked, this, &LiveviewWidget::SlotDOTrigger);

    m_Sequence.Clear();
    // Single shot: each start gives one timeout, so a running sequence needs the timer started
    // again for every further step.
    m_SeqTimer.setSingleShot(true);
    m_SeqTimer.setInterval(10000);
    connect(&m_SeqTimer, &QTimer::timeout, this, &LiveviewWidget::SlotChangeSeqLayout);
    // An interval of 0 fires once per turn of the event loop, which spreads the release of
    // replaced tiles over several turns. The timer is just prepared here, not started.
    m_RetireTimer.setInterval(0);
    connect(&m_RetireTimer, &QTimer::timeout, this, &LiveviewWidget::ReleaseRetiredView);
}

LiveviewWidget::~LiveviewWidget()
{
    // In a window that is already inactive this ends a held PTZ move and returns early. That is
    // why the status subscription is stopped again below, whatever state the window was in.
    Deactivate();
    m_SeqTimer.stop();
    StopCamStatusSubscription();
    ReleaseRetiredViews();
    for (MediaView* view : m_Views)
        view->Release();
    // The views were given up by Release, so the pointers must not stay in the list, where code
    // that walks m_Views would still use them.
    m_Views.clear();
    // A big site's layouts go beside the closing window, not before it closes.
    FreeOnPoolThread(std::move(m_LayoutList));
}

// Builds the clock and the shadow that PlaceLeftColumn moves without a null check, so it has to
// finish before the window's first resize event.
void LiveviewWidget::InitContent()
{
    setMinimumSize(1280, 628);
    SetIcon(GetAppTypeIconPath(APP_TYPE));
    m_blDigitalZoom = true;
    BuildLeftColumn();
    BuildClock();
    m_pFocusFrame->hide();
    m_pFocusFrame->SetFocusStyle(0);
    PlaceAlertPanel();
    m_pLeftShadow = new QWidget(m_pLeftPanel);
    m_pLeftShadow->setObjectName(QStringLiteral("LeftShadowWidget"));
    m_pLeftShadow->setFixedWidth(4);
}

void LiveviewWidget::BuildLayoutContent()
{
    auto* box = new QVBoxLayout(m_pLayoutContent);
    box->setContentsMargins(0, 10, 0, 10);
    box->setSpacing(10);
    m_pLayoutEditorBtn->setFixedWidth(PANEL_WIDTH);
    // Without an openLayoutEditor hook there is nothing for the button to open, so it is hidden
    // and the layout closes the gap.
    m_pLayoutEditorBtn->setVisible(bool(GetLiveviewShellHooks().openLayoutEditor));
    box->addWidget(m_pLayoutEditorBtn, 0, Qt::AlignHCenter);
    m_pLayoutCombo->SetFixedWidth(PANEL_WIDTH);
    box->addWidget(m_pLayoutCombo, 0, Qt::AlignHCenter);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 10, 0, 2);
    bar->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            bar->addWidget(ActionSeparator(m_pLayoutContent));
        auto* button = new UlvoBaseButton(m_pLayoutContent);
        button->setObjectName(QLatin1String(ACTION_NAMES[i]));
        button->setFixedSize(32, 32);
        // Information (0) and fixed ratio (2) are states that stay on or off, so they are
        // checkable and connected through toggled. The e-map (1) and full screen (3) are single
        // actions connected through clicked.
        button->setCheckable(i == 0 || i == 2);
        bar->addWidget(button);
        m_ActionButtons.append(button);
    }
    box->addLayout(bar);
    connect(m_ActionButtons[0], &QAbstractButton::toggled, this, &LiveviewWidget::SlotShowInfo);
    connect(m_ActionButtons[1], &QAbstractButton::clicked, this, &LiveviewWidget::SlotShowEmapOfLayout);
    connect(m_ActionButtons[2], &QAbstractButton::toggled, this, &LiveviewWidget::SlotFixRatio);
    connect(m_ActionButtons[3], &QAbstractButton::clicked, this, &LiveviewWidget::SlotToggleFullScreen);
    connect(m_pLayoutEditorBtn, &QAbstractButton::clicked, this, &LiveviewWidget::SlotShowLayoutEditor);
}

void LiveviewWidget::BuildLeftColumn()
{
    BuildLayoutContent();
    auto* alertBox = new QVBoxLayout(m_pAlertContent);
    alertBox->setContentsMargins(0, 10, 0, 10);
    alertBox->setSpacing(10);
    m_pAlertMgmtBtn->setFixedWidth(PANEL_WIDTH);
    m_pAlertPanelToggle->setFixedWidth(PANEL_WIDTH);
    alertBox->addWidget(m_pAlertMgmtBtn, 0, Qt::AlignHCenter);
    alertBox->addWidget(m_pAlertPanelToggle, 0, Qt::AlignHCenter);
    BuildStreamContent();
    auto* ptzBox = new QVBoxLayout(m_pPtzContent);
    ptzBox->setContentsMargins(0, 10, 0, 10);
    ptzBox->addWidget(m_pPatrolCombo, 0, Qt::AlignHCenter);
    ptzBox->addWidget(m_pPresetCombo, 0, Qt::AlignHCenter);
    auto* doBox = new QVBoxLayout(m_pDoContent);
    doBox->setContentsMargins(0, 10, 0, 10);
    doBox->setSpacing(10);
    m_pDoTriggerBtn->setFixedWidth(PANEL_WIDTH);
    m_pDoTriggerBtn->setEnabled(false);
    doBox->addWidget(m_pDoTriggerBtn, 0, Qt::AlignHCenter);
    doBox->addWidget(m_pDoCombo, 0, Qt::AlignHCenter);
    BuildAudioContent();
    for (UlvoTreeComboBox* combo : {m_pPatrolCombo, m_pPresetCombo, m_pDoCombo})
        combo->SetFixedWidth(PANEL_WIDTH);

    auto* box = new QVBoxLayout(m_pPanelContainer);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    // In the order of the PANEL_ enumerators: index i picks the panel, its content and, in
    // Retranslate, its title. A new or moved panel needs the same change in the enum, here and in
    // the titles.
    QWidget* contents[PANEL_COUNT] = {m_pLayoutContent, m_pAlertContent, m_pStreamContent,
                                      m_pPtzContent,    m_pDoContent,    m_pAudioContent};
    for (int i = 0; i < PANEL_COUNT; ++i) {
        UlvoPanel* panel = m_Panels[i];
        panel->SetCollapsible(true);
        // The fitting rules fold and unfold several panels at once: no sliding.
        panel->SetAnimated(false);
        panel->SetContentWidget(contents[i]);
        // Only the layout panel starts unfolded; the fitting rules may open the alert one.
        if (i == PANEL_ALERT || i == PANEL_STREAM || i == PANEL_AUDIO || i == PANEL_DO || i == PANEL_PTZ)
            panel->SetCollapsed(true);
        box->addWidget(panel);
        // Connected after the initial fold, so that fold is not taken for one made by the user.
        connect(panel, &UlvoPanel::SigBeforeExpand, this, &LiveviewWidget::SlotAutoCollapsePanel);
        connect(panel, &UlvoPanel::SigBeforeCollapse, this, &LiveviewWidget::SlotCollapsePanel);
    }
    // Takes up the spare height, so that folded panels stay together at the top instead of
    // spreading out.
    box->addStretch(1);
    m_pPanelContainer->move(PANEL_CONTAINER_POS);
    m_pPanelContainer->setFixedWidth(PANEL_WIDTH);
}

void LiveviewWidget::BuildClock()
{
    // Must come before the fonts are added, as their paths point into the Liveview resources.
    InitLiveviewResources();
    // Fonts added to the application show up in this list, so a second live-view window, or a
    // system that has the family installed, does not load the file again.
    const QStringList families = QFontDatabase().families();
    if (!families.contains(QStringLiteral("Roboto Light")))
        QFontDatabase::addApplicationFont(QStringLiteral(":/Liveview/Roboto-Light.ttf"));
    if (!families.contains(QStringLiteral("Roboto")))
        QFontDatabase::addApplicationFont(QStringLiteral(":/Liveview/Roboto-Regular.ttf"));
    m_pClock = new QWidget(m_pLeftPanel);
    m_pClock->setObjectName(QStringLiteral("ClockWidget"));
    // The height is the sum of the parts below: margin 8, date 18, spacing 5, time 34 and margin 6
    // make 71. PlaceLeftColumn repeats the 197 by 71, so a change here has to be made there too.
    m_pClock->setFixedSize(197, 71);
    auto* box = new QVBoxLayout(m_pClock);
    box->setContentsMargins(0, 8, 0, 6);
    box->setSpacing(5);
    m_pDateLabel = new QLabel(m_pClock);
    m_pDateLabel->setObjectName(QStringLiteral("ClockDate"));
    m_pDateLabel->setFixedHeight(18);
    m_pTimeLabel = new QLabel(m_pClock);
    m_pTimeLabel->setObjectName(QStringLiteral("ClockTime"));
    m_pTimeLabel->setFixedHeight(34);
    for (QLabel* label : {m_pDateLabel, m_pTimeLabel}) {
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        label->setAlignment(Qt::AlignCenter);
        box->addWidget(label);
    }
    // The time is written with blanks between hours, minutes and seconds, and a colon is
    // drawn over each blank: the digits keep their places while the colons stay put.
    for (int x : {70, 115}) {
        auto* colon = new QLabel(QStringLiteral(":"), m_pTimeLabel);
        colon->setObjectName(QStringLiteral("ClockColon"));
        colon->setAlignment(Qt::AlignCenter);
        // Relative to the time label, which is the parent, and as high as that label. The two
        // positions fit the width of the clock, the font and its letter spacing; changing one of
        // those moves the digits away from the colons.
        colon->setGeometry(x, 0, 11, 34);
    }
}

void LiveviewWidget::Retranslate()
{
    SetTitle(GetText(3420));
    // Text ids in the order of the PANEL_ enumerators.
    const int titles[PANEL_COUNT] = {2340, 2259, 1177, 799, 1307, 275};
    for (int i = 0; i < PANEL_COUNT; ++i)
        m_Panels[i]->SetTitle(GetText(titles[i]));
    for (MediaView* view : m_Views)
        view->Retranslate();
    m_pLayoutEditorBtn->setText(GetText(1595));
    // Only the default layout's row carries the " (<default>)" mark.
    for (int row = 0; row < m_pLayoutCombo->Count(); ++row) {
        const QString text = m_pLayoutCombo->ItemText(row);
        const int mark = text.indexOf(QStringLiteral(" ("));
        if (mark < 0)
            continue;
        m_pLayoutCombo->SetItemText(row, text.left(mark) + QStringLiteral(" (") + GetText(3476) + QLatin1Char(')'));
        break;
    }
    m_pAlertMgmtBtn->setText(GetText(1595));
    m_pAlertPanelToggle->setText(GetText(2257));
    m_pPresetCombo->SetPlaceholderText(GetText(847));
    m_pPresetCombo->Clear();
    m_pPatrolCombo->SetPlaceholderText(GetText(836));
    m_pPatrolCombo->Clear();
    m_pDoCombo->SetPlaceholderText(GetText(1307));
    m_pDoCombo->Clear();
    m_pDoTriggerBtn->setText(GetText(1165));
    m_pAudioCombo->SetPlaceholderText(GetText(282));
    FillAudioCombo();
    FillStreamCombo();
    SetToolTips();
    UlvoAppWindow::Retranslate();
    QFont dateFont(QStringLiteral("Roboto Light"));
    // Percentage spacing scales each character's advance: at 115 an advance of 10 pixels becomes
    // 11.5.
    dateFont.setLetterSpacing(QFont::PercentageSpacing, 115);
    m_pDateLabel->setFont(dateFont);
    QFont timeFont(QStringLiteral("Roboto"));
    timeFont.setLetterSpacing(QFont::PercentageSpacing, 110);
    m_pTimeLabel->setFont(timeFont);
}

// Geometry ----------------------------------------------------------------------------------

void LiveviewWidget::PlaceLeftColumn()
{
    // The height of the whole window, not of the content area. Inside the panel, which is h - 42
    // high, the clock ends at h - 113 + 71 = h - 42, exactly on the lower edge. With the minimum
    // height of 628 the panel is 586 high and the clock starts at 515.
    const int h = height();
    m_pLeftPanel->setGeometry(0, 3, LEFT_COLUMN_WIDTH, h - 42);
    m_pPtzPad->setGeometry(15, 2, 170, 170);
    m_pClock->setGeometry(3, h - 113, 197, 71);
    m_pLeftShadow->setGeometry(196, 0, 4, h - 42);
    // The shadow covers x 196 to 199, where the clock also reaches, so it has to be raised above
    // its siblings to be seen along the full edge.
    m_pLeftShadow->raise();
}

void LiveviewWidget::PlaceAlertPanel()
{
    QRect rect = GetContentWidget()->rect().adjusted(0, 3, 0, -3);
    // isHidden asks whether the panel itself was hidden, so the column still counts while the
    // whole window is not yet on screen; isVisible would be false then. The left edge is set
    // before the width, because setLeft keeps the right edge: after setWidth(200) on a rectangle
    // starting at 0, setLeft(200) would leave a width of 0.
    rect.setLeft(m_pLeftPanel->isHidden() ? 0 : m_pLeftPanel->width());
    rect.setWidth(200);
    m_pAlertPanel->SetPanelGeometry(rect);
}

// Gives the cells what the left column and the alert panel leave over. With both shown and 200
// wide, the grid starts at x 400; in full screen, with the left column hidden, it starts at 0 or
// right after the alert panel. The new rectangle must be in m_Layout before UpdateViewGeometry
// places the views by it.
void LiveviewWidget::UpdateLayoutArea()
{
    QRect area = GetContentWidget()->rect();
    area.setLeft((m_pLeftPanel->isHidden() ? 0 : m_pLeftPanel->width()) +
                 (m_pAlertPanel->isHidden() ? 0 : m_pAlertPanel->width()));
    m_Layout.SetLayoutRect(area);
    UpdateViewGeometry();
}

void LiveviewWidget::resizeEvent(QResizeEvent* event)
{
    UlvoAppWindow::resizeEvent(event);
    UpdateLayoutArea();
    PlaceLeftColumn();
    PlaceAlertPanel();
    // Comes last, because PanelRoom measures up to the clock, and PlaceLeftColumn has just moved
    // the clock to fit the new height.
    AutoFitPanels();
}

bool LiveviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The side panels are not fitted again here: their room depends on the window's height, which
    // resizeEvent has handled. The event is passed on in any case, so the content widget still
    // gets its resize.
    if (watched == GetContentWidget() && event->type() == QEvent::Resize) {
        UpdateLayoutArea();
        PlaceAlertPanel();
    }
    return UlvoAppWindow::eventFilter(watched, event);
}

// The height between the top of the panel container and the clock, both measured in the left
// panel. At the minimum window height this is 515 - 192 = 323 pixels. It is right only after
// PlaceLeftColumn has run for the current height.
int LiveviewWidget::PanelRoom() const
{
    return m_pClock->y() - m_pPanelContainer->y();
}

// A snapshot in panel order, so that the fitting rules can work on plain values and no panel folds
// before the whole result is known.
std::vector<SidePanelState> LiveviewWidget::PanelStates() const
{
    std::vector<SidePanelState> states;
    for (UlvoPanel* panel : m_Panels)
        states.push_back({panel->IsCollapsed(), panel->GetContentHeight()});
    return states;
}

// Changes just the panels whose state differs, so a fit that alters nothing leaves them all
// untouched. The double bound keeps a vector of another length from reading past either end.
void LiveviewWidget::ApplyPanelStates(const std::vector<SidePanelState>& states)
{
    for (int i = 0; i < m_Panels.size() && i < int(states.size()); ++i)
        if (m_Panels[i]->IsCollapsed() != states[size_t(i)].collapsed)
            m_Panels[i]->SetCollapsed(states[size_t(i)].collapsed);
}

void LiveviewWidget::AutoFitPanels()
{
    std::vector<SidePanelState> states = PanelStates();
    FitSidePanels(states, PanelRoom(), m_nLastExpandedPanel);
    ApplyPanelStates(states);
}

void LiveviewWidget::SlotAutoCollapsePanel()
{
    auto* panel = qobject_cast<UlvoPanel*>(sender());
    const int index = m_Panels.indexOf(panel);
    // Also covers a direct call: there is no sender then, the cast gives null, and indexOf finds
    // nothing.
    if (index < 0)
        return;
    m_nLastExpandedPanel = index;
    std::vector<SidePanelState> states = PanelStates();
    CollapseForExpanding(states, PanelRoom(), index);
    // Runs while the sending panel is about to unfold by itself. Writing its present state back
    // over whatever the rules chose makes ApplyPanelStates skip it; otherwise SetCollapsed could
    // be called on it in the middle of its own change. The other panels still fold to make room.
    states[size_t(index)].collapsed = m_Panels[index]->IsCollapsed();
    ApplyPanelStates(states);
}

void LiveviewWidget::SlotCollapsePanel()
{
    auto* panel = qobject_cast<UlvoPanel*>(sender());
    // Folding some other panel leaves the remembered one in place; folding the remembered one
    // clears it, so AutoFitPanels no longer passes a closed panel as the last one opened.
    if (panel && m_Panels.indexOf(panel) == m_nLastExpandedPanel)
        m_nLastExpandedPanel = -1;
}

// Full screen and clock --------------------------------------------------------------------

void LiveviewWidget::SetFullScreen(bool on)
{
    ShowHostAppFullScreen(on);
    if (!ApplyFullScreenFrame(on)) {
        // The events run meanwhile may close the window.
        const QPointer<LiveviewWidget> self(this);
        // Lets pending resize events arrive first, so the four calls below read the new sizes and
        // not the old ones.
        QCoreApplication::processEvents();
        if (!self)
            return;
        UpdateLayoutArea();
        PlaceLeftColumn();
        PlaceAlertPanel();
        AutoFitPanels();
    }
}

void LiveviewWidget::SlotToggleFullScreen()
{
    const bool fullScreen = IsHostAppFullScreen();
    // The column is shown when full screen ends and hidden when it begins: fullScreen is still the
    // state before the switch. It is set first because the geometry methods that SetFullScreen
    // runs check whether the panel is hidden.
    m_pLeftPanel->setVisible(fullScreen);
    SetFullScreen(!fullScreen);
}

void LiveviewWidget::UpdateClock()
{
    if (isHidden())
        return;
    const QDateTime now = GetServerClockNow();
    // A fixed English locale keeps the weekday the same under any system language; a Tuesday is
    // shown as TUE.
    const QLocale english(QLocale::English);
    m_pDateLabel->setText(english.toString(now, QStringLiteral("yyyy/MM/dd ddd")).toUpper());
    // The blanks leave room for the colons drawn by BuildClock: five past two in the afternoon and
    // nine seconds gives 14 05 09. Colons in the format would appear twice.
    m_pTimeLabel->setText(now.toString(QStringLiteral("HH mm ss")));
}

// Takes the id by reference and sets it to 0, the mark for no timer. A second call then does
// nothing, and timerEvent can no longer match a stale id.
void LiveviewWidget::KillTimer(int& id)
{
    if (id != 0)
        killTimer(id);
    id = 0;
}

void LiveviewWidget::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    if (id == 0 || m_IdxFocus < 0 || m_IdxFocus >= m_Views.size())
        return;
    if (id == m_nClockTimerId)
        UpdateClock();
    else if (id == m_nReconnectTimerId)
        ReconnectAbnormalCamera();
    else if (id == m_nTriggerTimerId)
        FlushAnalyticsTriggers();
}

// Life cycle ---------------------------------------------------------------------------------

void LiveviewWidget::Activate()
{
    if (m_blActive)
        return;
    m_blActive = true;
    if (m_IdxFocus >= 0 && m_IdxFocus < m_Views.size())
        DoFocusView(m_IdxFocus, false);
    // A window shown again keeps the layout it showed; a fresh or reset one takes the default.
    const bool resume = m_blCellsStopped && m_nSelectedLayoutId >= 0;
    // Cleared once resume has been worked out from it; the next Deactivate sets it again if there
    // are tiles to bring back.
    m_blCellsStopped = false;
    // Its layout is chosen already, as for a window launched with one: the display
    // settings' reply does not fall back to the default layout.
    if (resume)
        m_blLaunchedWithLayout = true;
    // A null list has not been loaded yet, and the combo box is left as it is.
    if (!m_LayoutList.isNull())
        m_pLayoutCombo->SetLayoutList(m_LayoutList, resume ? m_nSelectedLayoutId : GetDefaultLayoutId());
    FetchAlertAdvSetting();
    FetchAnalyticsSettings();
    ConnectJoystick(true);
    // Each timer is killed before its id is overwritten; otherwise the old one would keep firing
    // with no id left to stop it.
    KillTimer(m_nReconnectTimerId);
    KillTimer(m_nClockTimerId);
    m_nReconnectTimerId = startTimer(RECONNECT_INTERVAL_MS, Qt::CoarseTimer);
    m_nClockTimerId = startTimer(CLOCK_INTERVAL_MS, Qt::CoarseTimer);
    // The trigger flush survives deactivation; a new activation replaces it.
    KillTimer(m_nTriggerTimerId);
    m_nTriggerTimerId = startTimer(TRIGGER_FLUSH_MS, Qt::CoarseTimer);
    // Shows the time at once, not after the first tick 500 ms later.
    UpdateClock();
    SlotPlayerMask(false);
    // Deactivate released the players and ended the status subscription, so both have to be
    // started again. A fresh window skips this and gets its cells through a layout change.
    if (resume) {
        StartCells(IsSequenceSelected());
        StartCamStatusSubscription();
    }
    UpdateLayoutArea();
    PlaceLeftColumn();
    PlaceAlertPanel();
    AutoFitPanels();
    LoadLayoutSetting();
}

void LiveviewWidget::Deactivate()
{
    // First, while the tiles and their helpers are as the press found them; also for a
    // window never activated, whose pad still steers.
    EndHeldPtz();
    if (!m_blActive)
        return;
    m_blActive = false;
    KillTimer(m_nReconnectTimerId);
    KillTimer(m_nClockTimerId);
    SlotShowPlayerMask();
    // Hidden, the window plays nothing: every tile stops and statuses stop coming.
    for (MediaView* view : m_Views) {
        // This first pass resets pause, zoom and status while the players still exist, and skips
        // tiles that have none. The second pass releases the players and visits each tile, as a
        // patrol or a volume subscription may need ending even without one.
        if (!view->GetPlayer())
            continue;
        view->SetPaused(false);
        if (UlvoOsdPanelContainer* tile = view->GetOsdContainer())
            tile->ResetDigitalZoom();
        view->SetCamStatus(-1, 0);
    }
    // Between the two passes on purpose: the tiles' zoom has been reset, but the focused tile
    // still has its player when it is asked whether it is live.
    SyncDigitalZoom(IsFocusedTileLive());
    for (MediaView* view : m_Views) {
        view->UpdateHwDecodeLoad(false);
        if (view->GetPlayer())
            view->ReleasePlayer();
        view->SetCamConnReady(false);
        // The tile's volume follows its camera's status only while it plays: kept, it would
        // hold that camera's status stream open in a pooled window through a logout. The
        // next start of the tile subscribes again.
        if (UlvoOsdPanelContainer* tile = view->GetOsdContainer())
            tile->ReleaseVolumeCamStatus();
        if (PtzActionHelper* helper = FindPtzHelper(view))
            helper->StopRunningPatrol();
    }
    StopCamStatusSubscription();
    // Without tiles there is nothing to resume, and the next Activate falls back to the default
    // layout.
    m_blCellsStopped = !m_Views.isEmpty();
    // Not -1 or -2: negative ids already stand for no layout or the empty one, so the mark is a
    // value outside them.
    m_nStartedLayoutId = kNoStartedLayout;
    ConnectJoystick(false);
    m_pAlertAgent->Reset();
    for (UlvoTreeComboBox* combo :
         {static_cast<UlvoTreeComboBox*>(m_pLayoutCombo), m_pPatrolCombo, m_pPresetCombo, m_pDoCombo, m_pAudioCombo})
        combo->HidePopup();
    // Last, since SetFullScreen may run events. The column is shown before it, so that the cells
    // are laid out beside the column and not beneath it.
    if (IsHostAppFullScreen()) {
        m_pLeftPanel->show();
        SetFullScreen(false);
    }
}

void LiveviewWidget::ResetState()
{
    // Makes the next Activate start from the default layout instead of resuming the one shown
    // before.
    m_blCellsStopped = false;
    m_FocusedChannel = ChannelInfo();
    m_Layout.SetOneScreenMode(false);
    m_blShowInfo = m_blFixedRatio = false;
    // Has to happen before the index is cleared, because the index is what leads to the focused
    // tile.
    if (m_IdxFocus >= 0 && m_IdxFocus < m_Views.size())
        if (UlvoOsdPanelContainer* tile = m_Views[m_IdxFocus]->GetOsdContainer())
            tile->SetFocused(false);
    m_IdxFocus = -1;
    m_pFocusFrame->hide();
    if (m_pAlertPanelToggle->isChecked()) {
        // setChecked does not emit clicked, so the slot is called by hand, once the button has its
        // new state.
        m_pAlertPanelToggle->setChecked(false);
        SlotToggleAlertPanel();
    }
    m_pAlertPanel->Reset();
    // Folds the layout panel too, which a newly built window leaves open; the AutoFitPanels call
    // in the next Activate starts from all panels closed.
    for (UlvoPanel* panel : m_Panels)
        panel->SetCollapsed(true);
    m_nLastExpandedPanel = -1;
    const int id = GetDefaultLayoutId();
    // A negative id means there is no default layout to go to; the selection and the cells then
    // stay as they are.
    if (id >= 0) {
        m_pLayoutCombo->SelectByData(id, true);
        DoChangeLayout(id, false);
    }
    UlvoAppWindow::ResetState();
}

void LiveviewWidget::OnEvent(QObject* target, QEvent* event)
{
    // The cast gives the list a single element type: LayoutItemComboBox is a derived class, and a
    // braced list of mixed pointer types does not compile in a range-based for.
    for (UlvoTreeComboBox* combo : {static_cast<UlvoTreeComboBox*>(m_pLayoutCombo), m_pPatrolCombo, m_pPresetCombo,
                                    m_pAudioCombo, m_pDoCombo, m_pStreamCombo})
        combo->OnQEvent(target, event);
}

void LiveviewWidget::PreloadData()
{
    // Runs in the next turn of the event loop, so the caller is not held up. With this as the
    // context object, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, &LiveviewWidget::SlotPreloadLayoutList);
}

void LiveviewWidget::HandleLaunchParam(const Json::Value& params)
{
    int itemId = 0;
    // The outer check comes first because looking up a key in a const Json value that is neither
    // an object nor null is an error. When either check fails, itemId stays 0 and the layout check
    // is still requested.
    if (params.isObject() && params["param"].isObject())
        itemId = GetJsonIntInRange(params["param"], "itemId", 0);
    // Set before the request, and for an itemId of 0 as well, so that a reply with the display
    // settings does not put the default layout in place of the one being checked.
    m_blLaunchedWithLayout = true;
    RequestLayoutCheck(itemId);
}

void LiveviewWidget::Abort()
{
    if (IsHostAppFullScreen()) {
        // Shown before full screen is left, as in Deactivate, so the new layout makes room for the
        // column.
        m_pLeftPanel->show();
        SetFullScreen(false);
    }
}

// Closing ------------------------------------------------------------------------------------

void LiveviewWidget::SlotCheckClose()
{
    const bool has = HasAdvancedPriv(0);
    const bool contains = HasManualRecordingView();
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG,
             "Has manual record privilege = [%d], contain manual record view = [%d]", has, contains);
    if (has && contains) {
        // Cancel leaves the window open; stop and keep close it.
        auto* confirm = new ManualRecordConfirmWindow(1);
        // Qt calls slots in the order they were connected, so the recordings are stopped before
        // SlotClose runs. The other way round, the window could already be closing when the stop
        // is sent.
        connect(confirm, &ManualRecordConfirmWindow::SigStopManualRecording, this,
                &LiveviewWidget::SlotStopManualRecording);
        connect(confirm, &ManualRecordConfirmWindow::SigStopManualRecording, this, &LiveviewWidget::SlotClose);
        connect(confirm, &ManualRecordConfirmWindow::SigKeepManualRecording, this, &LiveviewWidget::SlotClose);
        OpenDesktopWinOver(confirm, this);
        return;
    }
    SlotClose();
}

void LiveviewWidget::SlotClose()
{
    // Only announces the wish to close; whoever is connected to SigClose carries it out.
    emit SigClose(this);
}

void LiveviewWidget::SlotReleaseChildWin(UlvoBaseWindow* pWin)
{
    // The QPointer would clear itself when the window is destroyed; this clears it as soon as the
    // window is given up, so a window still waiting to be destroyed is not used again. Other
    // windows, and null, are ignored.
    if (pWin && pWin == m_pAlertMgmtWin)
        m_pAlertMgmtWin.clear();
}
