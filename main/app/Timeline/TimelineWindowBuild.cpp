// The timeline window's widgets: the side panel (calendar, play controls, layout and go-to
// panels) and the 100-pixel strip (time scale, slider, recording bars), their geometry and
// their texts.
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Panel/UlvoPanel.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Timeline/PlaybackWidget.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/Scale/TimelineMonthLoader.h"
#include "main/app/Timeline/Scale/TimelineScale.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/app/Timeline/Scale/UlvoTlBarWidget.h"
#include "main/app/Timeline/Scale/UlvoTlSlider.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"

#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// The side panel is 200 pixels wide: a 12-pixel margin, the 176-pixel control column and 12 more
// pixels on the right, over whose last 4 the shadow lies.
constexpr int kSideWidth = 200;
constexpr int kStripWidth = 100;
constexpr int kAreaWidth = 176;
// Ticks are made in pairs, one large and one small, and hour labels in two lists of equal length,
// units and tens, so the same index is valid in both lists of a kind.
constexpr int kTickPairs = 33;
constexpr int kHourLabels = 26;

// Returns the widget it was given, so that creating and naming fit in one expression. Qt style
// sheets can select a widget by this object name, so changing a name here can change how the
// widget is drawn.
QWidget* Named(QWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QWidget* ActionSeparator(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setFixedSize(1, 32);
    line->setStyleSheet(QStringLiteral("QWidget{border-left:1px solid #C8C8C8;}"));
    return line;
}

QLabel* Colon(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral(":"), parent);
    label->setObjectName(QStringLiteral("LabelColon"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

// Runs after BuildSidePanel: the hour field and the calendar are handed to the scale and the month
// loader at the end, and both pointers are still null until the side panel is built.
void TimelineWidget::BuildStrip()
{
    QWidget* content = GetContentWidget();
    m_pFocusFrame = new ViewFocusWidget(content, 0);
    m_pFocusFrame->hide();
    m_pStrip = new QWidget(content);
    m_pStrip->setMouseTracking(true);
    m_pOverallBarBg = Named(new QWidget(m_pStrip), "SliderBg");
    m_pFocusBarBg = Named(new QWidget(m_pStrip), "SliderBg");
    m_pOverallBar = new UlvoTimelineWidget(m_pStrip);
    m_pOverallBar->setMouseTracking(true);
    for (int i = 0; i < CELL_COUNT; ++i) {
        auto* bar = new UlvoTimelineWidget(m_pStrip);
        bar->setMouseTracking(true);
        // Only the bar of cell 0 starts visible. LayoutTimelineStrip gives the cell bars one
        // shared rectangle, so two visible bars would cover each other.
        bar->setVisible(i == 0);
        m_ViewBars.append(bar);
    }
    for (int i = 0; i < kTickPairs; ++i) {
        m_LargeTicks.append(new UlvoTlBarWidget(true, m_pStrip));
        m_SmallTicks.append(new UlvoTlBarWidget(false, m_pStrip));
    }
    for (int i = 0; i < kHourLabels; ++i)
        m_UnitsLabels.append(new QLabel(m_pStrip));
    for (int i = 0; i < kHourLabels; ++i)
        m_TensLabels.append(new QLabel(m_pStrip));
    // The tip is a child of the content area, not of the strip: it starts at the strip's right
    // edge and reaches over the tiles, where a child of the strip would be clipped.
    m_pTimeTip = new QLabel(content);
    m_pTimeTip->setObjectName(QStringLiteral("LabelTimetip"));
    m_pTimeTip->setFixedSize(76, 27);
    m_pTimeTip->setAlignment(Qt::AlignCenter);
    m_pTimeTip->setMouseTracking(true);
    m_pTimeTip->hide();
    m_pSlider = new UlvoTlSlider(m_pStrip);
    m_pSlider->setOrientation(Qt::Vertical);
    // The range spans 86400 units, as many as a 24-hour day has seconds.
    m_pSlider->setRange(0, 86400);
    // A vertical QSlider has its minimum at the bottom; the inverted appearance puts it at the
    // top, so that values grow downwards.
    m_pSlider->setInvertedAppearance(true);
    // With both steps at zero, QAbstractSlider's own single-step and page-step actions leave the
    // value where it is.
    m_pSlider->setSingleStep(0);
    m_pSlider->setPageStep(0);
    m_pSlider->setMouseTracking(true);
    m_pHoverLine = new UlvoDashLine(m_pStrip, 1);
    // As wide as the slider, and placed at the same x of 37, so the line covers columns 37 to 95
    // and ends just before the shadow at 96.
    m_pHoverLine->setFixedWidth(59);
    m_pHoverLine->setMouseTracking(true);
    m_pHoverLine->hide();
    m_pScrollBar = new QScrollBar(Qt::Vertical, m_pStrip);
    m_pScrollBar->setInvertedControls(true);
    m_pScrollBar->setContextMenuPolicy(Qt::NoContextMenu);
    // Minimum equals maximum, so with this range there is nothing to scroll.
    m_pScrollBar->setRange(1, 1);
    m_pScrollBar->setPageStep(12);
    m_pStripShadow = Named(new QWidget(m_pStrip), "DividerShadowLeft");
    m_pUnionIcon = Named(new QWidget(m_pStrip), "IconCameraUnion");
    m_pUnionIcon->setFixedSize(18, 18);
    m_pFocusIcon = Named(new QWidget(m_pStrip), "IconCameraFocus");
    m_pFocusIcon->setFixedSize(18, 18);
    m_pSplitLine = Named(new QWidget(m_pStrip), "BtnSplit");
    m_pZoomInButton = new QPushButton(m_pStrip);
    m_pZoomInButton->setObjectName(QStringLiteral("BtnTimespanPlus"));
    m_pZoomOutButton = new QPushButton(m_pStrip);
    m_pZoomOutButton->setObjectName(QStringLiteral("BtnTimespanMinus"));
    // Mouse tracking is set per widget and is not inherited by children; without it Qt sends moves
    // only while a button is held, and hovering over these widgets would go unnoticed. The casts
    // give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* widget : {static_cast<QWidget*>(m_pOverallBarBg), m_pFocusBarBg,
                            static_cast<QWidget*>(m_pZoomInButton), static_cast<QWidget*>(m_pZoomOutButton)})
        widget->setMouseTracking(true);

    // Filled in only now because the scale takes the widgets as one bundle, and each pointer and
    // list has to be complete before it is handed over.
    TimelineStripWidgets widgets;
    widgets.content = content;
    widgets.strip = m_pStrip;
    widgets.scrollBar = m_pScrollBar;
    widgets.slider = m_pSlider;
    widgets.overallBar = m_pOverallBar;
    widgets.viewBars = m_ViewBars;
    widgets.largeTicks = m_LargeTicks;
    widgets.smallTicks = m_SmallTicks;
    widgets.unitsLabels = m_UnitsLabels;
    widgets.tensLabels = m_TensLabels;
    widgets.timeTip = m_pTimeTip;
    widgets.hoverLine = m_pHoverLine;
    widgets.hourField = m_pHourField;
    // The order is fixed by the arguments: the day loader takes the scale, and the month loader
    // takes the day loader.
    m_pScale = new TimelineScale(this, widgets, this);
    m_pDayLoader = new TimelineDayLoader(this, m_pScale, this);
    m_pMonthLoader = new TimelineMonthLoader(this, m_pCalendar, m_pDayLoader, this);
}

// Builds the widgets without their texts, apart from the colons; Retranslate supplies the labels
// and WireControls the connections. The column sits in its own child widget, so it can be enabled
// or disabled as one block.
void TimelineWidget::BuildSidePanel()
{
    QWidget* content = GetContentWidget();
    m_pSidePanel = new QWidget(content);
    m_pSideShadow = Named(new QWidget(content), "DividerShadowLeft");
    m_pSideContent = new QWidget(m_pSidePanel);

    // Day area: the calendar over the play controls and the sync button.
    m_pDayArea = new QWidget(m_pSideContent);
    m_pCalendar = new UlvoDatePicker(m_pDayArea);
    auto* playArea = new QWidget(m_pDayArea);
    m_pPlayControls = new PlaybackWidget(playArea);
    m_pSyncButton = new UlvoToggleButton(playArea);
    m_pSyncButton->setFixedWidth(kAreaWidth);
    auto* playBox = new QVBoxLayout(playArea);
    playBox->setContentsMargins(0, 0, 0, 0);
    playBox->setSpacing(10);
    playBox->addWidget(m_pPlayControls);
    playBox->addWidget(m_pSyncButton);
    auto* dayBox = new QVBoxLayout(m_pDayArea);
    dayBox->setContentsMargins(0, 0, 0, 0);
    dayBox->setSpacing(0);
    dayBox->addWidget(m_pCalendar);
    dayBox->addWidget(playArea);
    m_pDayArea->setFixedWidth(kAreaWidth);

    // Layout panel: the layout choice and the display buttons.
    m_pLayoutPanel = new UlvoPanel(m_pSideContent);
    auto* layoutArea = new QWidget(m_pLayoutPanel);
    m_pLayoutEditorButton = new UlvoButton(layoutArea);
    m_pLayoutEditorButton->setObjectName(QStringLiteral("BtnLayoutManagement"));
    m_pLayoutEditorButton->setFixedWidth(kAreaWidth);
    m_pLayoutCombo = new LayoutItemComboBox(layoutArea, GetHostMainWidget(), LAYOUT_APP_TYPE);
    m_pLayoutCombo->SetFixedWidth(kAreaWidth);
    auto* actionRow = new QWidget(layoutArea);
    m_pInfoButton = new UlvoBaseButton(actionRow);
    m_pInfoButton->setObjectName(QStringLiteral("ActionInfo"));
    // The info and fixed-ratio buttons hold a state and are wired through toggled. The full-screen
    // button is not made checkable and is wired through clicked.
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setFixedSize(32, 32);
    m_pFixedRatioButton = new UlvoBaseButton(actionRow);
    m_pFixedRatioButton->setObjectName(QStringLiteral("ActionFixedRatio"));
    m_pFixedRatioButton->setCheckable(true);
    m_pFixedRatioButton->setFixedSize(32, 32);
    m_pFullScreenButton = new UlvoBaseButton(actionRow);
    m_pFullScreenButton->setObjectName(QStringLiteral("ActionFullScreen"));
    m_pFullScreenButton->setFixedSize(32, 32);
    auto* actionBox = new QHBoxLayout(actionRow);
    actionBox->setContentsMargins(0, 0, 0, 12);
    actionBox->setSpacing(0);
    actionBox->addWidget(m_pInfoButton);
    actionBox->addWidget(ActionSeparator(actionRow));
    actionBox->addWidget(m_pFixedRatioButton);
    actionBox->addWidget(ActionSeparator(actionRow));
    actionBox->addWidget(m_pFullScreenButton);
    actionBox->addStretch(1);
    auto* layoutBox = new QVBoxLayout(layoutArea);
    layoutBox->setContentsMargins(0, 10, 0, 0);
    layoutBox->setSpacing(10);
    layoutBox->addWidget(m_pLayoutEditorButton);
    layoutBox->addWidget(m_pLayoutCombo);
    layoutBox->addWidget(actionRow);
    m_pLayoutPanel->SetContentWidget(layoutArea);
    m_pLayoutPanel->SetCollapsible(true);

    // Go-to panel: hour : minute : second and the go button.
    m_pGotoPanel = new UlvoPanel(m_pSideContent);
    auto* gotoArea = new QWidget(m_pGotoPanel);
    m_pHourField = new UlvoTimeField(gotoArea);
    m_pHourField->SetTimeFormat("H");
    m_pMinuteField = new UlvoTimeField(gotoArea);
    m_pMinuteField->SetTimeFormat("i");
    m_pSecondField = new UlvoTimeField(gotoArea);
    m_pSecondField->SetTimeFormat("s");
    m_pGoButton = new UlvoButton(gotoArea);
    m_pSmartSearchButton = new UlvoButton(gotoArea);
    m_pSmartSearchButton->setObjectName(QStringLiteral("BtnSmartSearch"));
    auto* grid = new QGridLayout(gotoArea);
    grid->setContentsMargins(0, 10, 0, 10);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(10);
    grid->setAlignment(Qt::AlignCenter);
    // Fields go to columns 0, 4 and 8, and each field after the first puts a colon two columns
    // before itself, at 2 and 6. The odd columns stay empty and take equal stretch. Of the 176
    // pixels the fields use 3 * 52 = 156, which leaves 20 for the colons and gaps.
    int column = 0;
    for (UlvoTimeField* field : {m_pHourField, m_pMinuteField, m_pSecondField}) {
        field->setFixedWidth(52);
        if (column > 0)
            grid->addWidget(Colon(gotoArea), 0, column - 2);
        grid->addWidget(field, 0, column);
        column += 4;
    }
    for (int stretchColumn : {1, 3, 5, 7})
        grid->setColumnStretch(stretchColumn, 1);
    // Spans columns 0 to 8, the full width of the field row. A change in the number of time
    // columns has to change the span of both buttons too.
    grid->addWidget(m_pGoButton, 2, 0, 1, 9);
    grid->addWidget(m_pSmartSearchButton, 3, 0, 1, 9);
    m_pGotoPanel->SetContentWidget(gotoArea);
    m_pGotoPanel->SetCollapsible(true);
    // The list starts in on-screen order, but SlotHandlePanelExpand reorders it by latest
    // expansion. The on-screen order is fixed by the box layout below and does not follow the
    // list.
    m_Panels = {m_pLayoutPanel, m_pGotoPanel};

    auto* sideBox = new QVBoxLayout(m_pSideContent);
    sideBox->setContentsMargins(0, 0, 0, 0);
    sideBox->setSpacing(0);
    sideBox->addWidget(m_pDayArea);
    sideBox->addWidget(m_pLayoutPanel);
    sideBox->addWidget(m_pGotoPanel);
    sideBox->addStretch(1);
    m_pSideContent->move(12, 0);
    m_pSideContent->setFixedWidth(kAreaWidth);
}

// Needs both build methods and the controllers to be finished, because it connects to the scale,
// the month loader and each controller. Call it once: the connections are not unique, so a second
// call would make each slot run twice per signal.
void TimelineWidget::WireControls()
{
    // The position in this list is the button index in PlaybackWidget: 0 is previous frame, 1
    // play, 5 pause, 7 next event. Reordering the buttons there without reordering this list would
    // attach the wrong actions.
    const QList<void (TimelineWidget::*)()> playSlots = {
        &TimelineWidget::SlotBtnPrevFrameClicked, &TimelineWidget::SlotBtnPlayClicked,
        &TimelineWidget::SlotBtnNextFrameClicked, &TimelineWidget::SlotBtnPrevEventClicked,
        &TimelineWidget::SlotBtnSlowRateClicked,  &TimelineWidget::SlotBtnPauseClicked,
        &TimelineWidget::SlotBtnFastRateClicked,  &TimelineWidget::SlotBtnNextEventClicked};
    for (int i = 0; i < playSlots.size(); ++i)
        connect(m_pPlayControls->GetButton(i), &QPushButton::clicked, this, playSlots[i]);
    // Unlike clicked, toggled also fires when code changes the checked state, so setting this
    // button from code runs the slot as a press would.
    connect(m_pSyncButton, &QPushButton::toggled, this, &TimelineWidget::SlotBtnSyncChecked);
    connect(m_pCalendar, &UlvoDatePicker::SigDateSelected, this, &TimelineWidget::SlotDateSelected);
    connect(m_pCalendar, &UlvoDatePicker::SigPageChanged, m_pMonthLoader, &TimelineMonthLoader::SlotLoadMonth);
    connect(m_pZoomOutButton, &QPushButton::clicked, m_pScale, &TimelineScale::SlotBtnTimespanMinusClicked);
    connect(m_pZoomInButton, &QPushButton::clicked, m_pScale, &TimelineScale::SlotBtnTimespanPlusClicked);
    for (UlvoPanel* panel : m_Panels)
        connect(panel, &UlvoPanel::SigBeforeExpand, this, &TimelineWidget::SlotHandlePanelExpand);
    connect(m_pInfoButton, &QPushButton::toggled, this, &TimelineWidget::SlotBtnInfoChecked);
    connect(m_pFixedRatioButton, &QPushButton::toggled, this, &TimelineWidget::SlotBtnFixedRatioChecked);
    connect(m_pFullScreenButton, &QPushButton::clicked, this, &TimelineWidget::SlotToggleFullScreen);
    connect(m_pGoButton, &QPushButton::clicked, this, &TimelineWidget::SlotBtnGotoClicked);
    connect(m_pSmartSearchButton, &QPushButton::clicked, this, &TimelineWidget::SlotRunSmartSearch);
    connect(m_pLayoutEditorButton, &QPushButton::clicked, this, &TimelineWidget::SlotOpenLayoutEditor);
    connect(m_pLayoutCombo, &UlvoTreeComboBox::SigActive, this, &TimelineWidget::SlotChangeLayout);
    // Direct connections run in the order they were made, so on a toggle the window's own slot,
    // connected above, runs before those of the controllers.
    for (auto& controller : m_Controllers) {
        connect(m_pInfoButton, &QPushButton::toggled, controller.get(), &TimelineViewController::SlotShowInfo);
        connect(m_pFixedRatioButton, &QPushButton::toggled, controller.get(),
                &TimelineViewController::SlotSetFixedAspectRatio);
    }
}

void TimelineWidget::LayoutSidePanel()
{
    const int h = GetContentWidget()->height();
    m_pSidePanel->setGeometry(0, 3, kSideWidth, h - 3);
    m_pSideShadow->setGeometry(196, 0, 4, h - 3);
    // The side panel has no layout of its own to size this column, so its height is taken from its
    // contents here; the width stays fixed.
    m_pSideContent->adjustSize();
}

// Apart from the strip and the time tip, the coordinates are relative to the strip. With a content
// height of 800, the tracks run from y 27 to 762 (height 735), the slider from 21 to 769, so it
// reaches 6 pixels above and 7 below them, and the zoom buttons start at 772.
void TimelineWidget::LayoutTimelineStrip()
{
    const int h = GetContentWidget()->height();
    // In full screen the side panel is hidden, so the strip takes its place at the left edge.
    m_pStrip->setGeometry(IsHostAppFullScreen() ? 0 : kSideWidth, 3, kStripWidth, h - 3);
    m_pScrollBar->setGeometry(88, 27, 8, h - 65);
    m_pStripShadow->setGeometry(96, 0, 4, h - 3);
    m_pUnionIcon->move(33, 0);
    m_pFocusIcon->move(59, 0);
    m_pOverallBarBg->setGeometry(36, 27, 12, h - 65);
    m_pFocusBarBg->setGeometry(62, 27, 12, h - 65);
    m_pSlider->setGeometry(37, 21, 59, h - 52);
    // The handle shows the focused cell's time, which the scale converts into a slider value;
    // without a scale this is skipped.
    if (m_pScale)
        m_pSlider->PlaceHandle(m_pScale->TimeToSliderValue(GetCellCurrentTime(GetFocusedCell())));
    // One pixel of the background stays visible on each side: the 12-pixel track at x 36 leaves a
    // 10-pixel bar at x 37.
    m_pOverallBar->setGeometry(m_pOverallBarBg->geometry().adjusted(1, 1, -1, -1));
    const QRect viewBar = m_pFocusBarBg->geometry().adjusted(1, 1, -1, -1);
    for (UlvoTimelineWidget* bar : m_ViewBars)
        bar->setGeometry(viewBar);
    m_pSplitLine->setGeometry(50, h - 28, 1, 20);
    m_pZoomOutButton->setGeometry(15, h - 28, 20, 20);
    m_pZoomInButton->setGeometry(65, h - 28, 20, 20);
    // QRect::right() is the last column inside the rectangle, so a strip at 200 with width 100
    // gives 299 and the tip starts at 296. Only x is set here; the tip and the hover line keep
    // their y.
    m_pTimeTip->move(m_pStrip->geometry().right() - 3, m_pTimeTip->y());
    m_pHoverLine->move(37, m_pHoverLine->y());
    // The hover state follows the new layout.
    QMouseEvent move(QEvent::MouseMove, mapFromGlobal(QCursor::pos()), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Called directly rather than posted, so the hover state is updated before this method
    // returns. Posting would need an event on the heap, and this one lives on the stack.
    mouseMoveEvent(&move);
}

// Needs the scale, so it may run only after BuildStrip. The strip comes before the layout
// rectangle, which starts at the strip's right edge.
void TimelineWidget::RelayoutAll(bool refocus)
{
    LayoutSidePanel();
    LayoutTimelineStrip();
    // Sets the level the scale already has, so the zoom is kept; the call comes after the strip
    // has its new geometry.
    m_pScale->SetZoomLevel(m_pScale->GetZoomLevel());
    QWidget* content = GetContentWidget();
    // Leaves one column free beside the strip. With the strip at 200 its last column is 299 and
    // the tiles start at 301, so a content width of 1200 leaves them 899; in full screen they
    // start at 101.
    const int left = m_pStrip->geometry().right() + 2;
    m_Layout.SetLayoutRect(QRect(left, 0, content->width() - left, content->height()));
    // Without refocus the tiles are not placed here, and a caller that wants them in the new
    // rectangle has to call PlaceViews itself.
    if (refocus)
        PlaceViews(GetFocusedCell());
}

// The tips are computed only when this is called, so it has to run after a state change. The sync
// tip reads the seek state's flag, not the button, so that flag must be updated first; the info
// tip reads the button.
void TimelineWidget::UpdateToggleTips()
{
    m_pSyncButton->setToolTip(GetTextByKey(IsSyncMode() ? QStringLiteral("event_non_sync_mode")
                                                        : QStringLiteral("event_switch_to_sync_mode")));
    m_pInfoButton->setToolTip(GetTextByKey(m_pInfoButton->isChecked()
                                               ? QStringLiteral("liveview_liveview_hide_cam_label")
                                               : QStringLiteral("liveview_liveview_show_cam_label")));
}

void TimelineWidget::RetranslateTooltips()
{
    m_pFixedRatioButton->setToolTip(GetTextByKey(QStringLiteral("liveview_fix_aspect_ratio")));
    m_pFullScreenButton->setToolTip(GetTextByKey(QStringLiteral("liveview_liveview_full_screen")));
    // Zooming out shows a longer time span, hence the "increase" text on the minus button and the
    // "decrease" text on the plus button.
    m_pZoomOutButton->setToolTip(GetTextByKey(QStringLiteral("tq_common_timespan_increase")));
    m_pZoomInButton->setToolTip(GetTextByKey(QStringLiteral("tq_common_timespan_decrease")));
    m_pUnionIcon->setToolTip(GetTextByKey(QStringLiteral("tq_privilege_all_cameras")));
    m_pPlayControls->RetranslateTooltips();
}

// Has to run once after both build methods, as the buttons and panels get their first texts here,
// and again whenever the language changes. A new widget with a text needs its line here or in
// RetranslateTooltips.
void TimelineWidget::Retranslate()
{
    SetTitle(GetTextByKey(QStringLiteral("event_event_timeline")));
    m_pLayoutPanel->SetTitle(GetTextByKey(QStringLiteral("liveview_liveview_layout")));
    m_pGotoPanel->SetTitle(GetTextByKey(QStringLiteral("liveview_liveview_search")));
    m_pCalendar->Retranslate();
    m_pLayoutEditorButton->setText(GetTextByKey(QStringLiteral("event_event_management")));
    m_pSyncButton->SetElidedText(GetTextByKey(QStringLiteral("event_sync_mode")));
    UpdateToggleTips();
    m_pGoButton->setText(GetTextByKey(QStringLiteral("liveview_seek")));
    m_pSmartSearchButton->setText(GetTextByKey(QStringLiteral("liveview_liveview_smartsearch")));
    for (TimelineView* view : m_Views)
        view->RetranslateUnsupportHint();
    RetranslateTooltips();
    UlvoAppWindow::Retranslate();
}

// Collapses panels until the rest fit the window height. A given panel is the one being expanded
// and is never collapsed here; with null, the method also reopens panels that fit again.
void TimelineWidget::FitSidePanels(UlvoPanel* panel)
{
    // Opening a panel below could otherwise emit SigBeforeExpand and re-enter through
    // SlotHandlePanelExpand, which reorders this list while it is being walked.
    for (UlvoPanel* p : m_Panels)
        p->blockSignals(true);
    // Starts from the layout panel's top because that panel is the upper one on screen whatever
    // the list order. Example: height 700, top 400 and two panels give 700 - 20 - 400 = 280;
    // headers of 30 each leave 220, and open contents of 130 and 150 bring it to -60.
    int room = GetContentWidget()->height() - 10 * m_Panels.size() - m_pLayoutPanel->y();
    for (UlvoPanel* p : m_Panels) {
        room -= p->GetHeaderHeight();
        if (!p->IsCollapsed())
            room -= p->GetContentHeight();
    }
    // Walks from the end of the list, so the latest expanded panel goes first, and stops once
    // nothing overflows. In the example, collapsing a last panel of 150 lifts -60 to 90 and the
    // other stays open. If no other panel can be collapsed, room stays negative.
    for (int i = m_Panels.size() - 1; i >= 0 && room < 0; --i) {
        UlvoPanel* p = m_Panels[i];
        if (p == panel || p->IsCollapsed() || !p->IsCollapsible())
            continue;
        p->SetCollapsed(true);
        // Only the content height is regained, since a collapsed panel keeps its header.
        room += p->GetContentHeight();
    }
    if (!panel) {
        for (UlvoPanel* p : m_Panels) {
            if (room <= 0)
                break;
            // A panel too tall for the remaining room is passed over, and a shorter one later in
            // the list may still open. With 90 left, a content of 150 stays collapsed and one of
            // 80 opens, leaving 10.
            if (p->IsCollapsed() && p->GetContentHeight() <= room) {
                p->SetCollapsed(false);
                room -= p->GetContentHeight();
            }
        }
    }
    for (UlvoPanel* p : m_Panels)
        p->blockSignals(false);
    m_pSideContent->adjustSize();
}

void TimelineWidget::SlotHandlePanelExpand()
{
    // sender() is set only while a signal is being delivered, so a direct call finds no panel and
    // returns without doing anything.
    auto* panel = qobject_cast<UlvoPanel*>(sender());
    if (!panel)
        return;
    // Removing before appending moves the panel to the end without a duplicate, which would make
    // FitSidePanels count its height twice.
    m_Panels.removeAll(panel);
    m_Panels.append(panel);
    FitSidePanels(panel);
}
