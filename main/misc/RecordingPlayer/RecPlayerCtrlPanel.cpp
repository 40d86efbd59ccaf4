/*
 * Builds the player's bottom bar and turns clicks and volume moves into signals. A transport or
 * tool button goes through the signal mapper to SlotEmitBtnClicked, which emits the signal for its
 * number. Dragging, muting and SetVolume all move the one slider, so its valueChanged keeps the
 * icons and SigVolumeChanged in step. The slider slides open when the mouse moves over the volume
 * box and closes on relayed mouse events outside the left group. Both directions share one time
 * line and the width noted when the slide begins.
 */
#include "main/misc/RecordingPlayer/RecPlayerCtrlPanel.h"
#include "main/misc/RecordingPlayer/RecPlayerImages.h"
#include "gui/Button/UlvoBaseButton.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalMapper>
#include <QSlider>
#include <QStyleOption>

namespace {
struct ButtonSpec
{
    const char* objectName;
    int toolTipText;
};
// Rows stand in BtnType order, because the constructor uses the row number as the button's type. A
// BtnType added without a row gets a zeroed one: no object name and text id 0.
constexpr ButtonSpec kButtons[RecPlayerCtrlPanel::BTN_COUNT] = {
    {"BtnPrevRec", 1645}, {"BtnPrevFrame", 1602}, {"BtnSlow", 1656},      {"BtnPlay", 1599},
    {"BtnPause", 1598},   {"BtnFast", 1629},      {"BtnNextFrame", 1596}, {"BtnNextRec", 1631},
    {"BtnLoop", 1650},    {"BtnDownload", 3876},  {"BtnSetting", 3655},   {"BtnShowList", 1644},
};
constexpr int kRepeatAllText = 1650;
constexpr int kRepeatOneText = 1651;
constexpr int kVolumeOpenWidth = 80;
const char* const kResetTimeText = "<span style=\"font-size: 12px; color:#36434D;\">--:--:-- / --:--:--</span>";
} // namespace

RecPlayerCtrlPanel::RecPlayerCtrlPanel(QWidget* parent) : QWidget(parent)
{
    InitRecPlayerImages();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(46);
    setMouseTracking(true);
    setObjectName(QStringLiteral("RecPlayerCtrlPanel"));

    m_pButtonMapper = new QSignalMapper(this);
    // Buttons are appended in type order, so m_Buttons[type] is the button for that BtnType;
    // GetButton and the layout loops below rely on it.
    for (int type = 0; type < BTN_COUNT; ++type) {
        auto* button = new UlvoBaseButton(this);
        button->setObjectName(QLatin1String(kButtons[type].objectName));
        button->setToolTip(GetText(kButtons[type].toolTipText));
        const int side = type == BTN_PLAY || type == BTN_PAUSE ? 32 : 24;
        button->setFixedSize(side, side);
        if (type == BTN_SETTING || type == BTN_SHOW_LIST)
            button->setCheckable(true);
        // clicked carries a bool, so the overload of map without arguments is picked; the mapper
        // finds the type by the sending button.
        connect(button, &QAbstractButton::clicked, m_pButtonMapper, qOverload<>(&QSignalMapper::map));
        m_pButtonMapper->setMapping(button, type);
        m_Buttons.append(button);
    }
    m_Buttons[BTN_LOOP]->setProperty("PropertyLoop", 0);
    connect(m_pButtonMapper, &QSignalMapper::mappedInt, this, &RecPlayerCtrlPanel::SlotEmitBtnClicked);
    // The loop mode advances before any receiver the window connects later.
    connect(this, &RecPlayerCtrlPanel::SigLoopClicked, this, &RecPlayerCtrlPanel::SlotToggleLoop);

    m_pVolumeBox = new QWidget(this);
    // Tracking makes moves without a pressed button arrive here; the box ignores them, so Qt
    // passes them on to the panel's mouseMoveEvent.
    m_pVolumeBox->setMouseTracking(true);
    m_pVolumeOnBtn = new UlvoBaseButton(m_pVolumeBox);
    m_pVolumeOnBtn->setObjectName(QStringLiteral("BtnVolumeOn"));
    m_pVolumeOnBtn->setFixedSize(24, 24);
    m_pVolumeOnBtn->setToolTip(GetText(2302));
    m_pVolumeOffBtn = new UlvoBaseButton(m_pVolumeBox);
    m_pVolumeOffBtn->setObjectName(QStringLiteral("BtnVolumeOff"));
    m_pVolumeOffBtn->setFixedSize(24, 24);
    m_pVolumeOffBtn->setToolTip(GetText(2303));
    m_pVolumeOffBtn->hide();
    m_pVolumeSlider = new QSlider(Qt::Horizontal, m_pVolumeBox);
    m_pVolumeSlider->setObjectName(QStringLiteral("SliderVolume"));
    m_pVolumeSlider->setRange(0, 100);
    m_pVolumeSlider->setSingleStep(1);
    m_pVolumeSlider->setPageStep(10);
    // Starts collapsed, with width 0 and hidden; the animation later changes the width, up to
    // kVolumeOpenWidth.
    m_pVolumeSlider->setFixedSize(0, 46);
    m_pVolumeSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pVolumeSlider->setCursor(GetAppCursor(3));
    m_pVolumeSlider->hide();
    auto* volumeLayout = new QHBoxLayout(m_pVolumeBox);
    volumeLayout->setContentsMargins(0, 0, 0, 0);
    volumeLayout->setSpacing(4);
    volumeLayout->setAlignment(Qt::AlignLeft);
    volumeLayout->addWidget(m_pVolumeOnBtn);
    volumeLayout->addWidget(m_pVolumeOffBtn);
    volumeLayout->addWidget(m_pVolumeSlider);
    connect(m_pVolumeOnBtn, &QAbstractButton::clicked, this, &RecPlayerCtrlPanel::SlotHandleVolumeBtnClicked);
    connect(m_pVolumeOffBtn, &QAbstractButton::clicked, this, &RecPlayerCtrlPanel::SlotHandleVolumeBtnClicked);
    connect(m_pVolumeSlider, &QSlider::valueChanged, this, &RecPlayerCtrlPanel::SlotHandleVolumeChanged);
    connect(m_pVolumeSlider, &QSlider::sliderReleased, this, &RecPlayerCtrlPanel::SigVolumeSliderReleased);
    // Queued, so that the step is seen after the value has changed.
    connect(m_pVolumeSlider, &QSlider::actionTriggered, this, &RecPlayerCtrlPanel::SlotDetectVolumeSliderStep,
            Qt::QueuedConnection);
    // Keeps the level that unmuting returns to. Zero is skipped: if 60 was stored and the slider
    // is dragged to 0, a click on the off icon brings 60 back.
    connect(this, &RecPlayerCtrlPanel::SigVolumeSliderReleased, this, [this] {
        if (m_pVolumeSlider->value() > 0)
            m_nLastVolume = m_pVolumeSlider->value();
    });

    // The time line has two ways to go: the deleter only posts a deletion, and m_pVolumeBox as
    // parent may delete it first, which also discards the posted event.
    m_pVolumeAnimation = QSharedPointer<QTimeLine>(new QTimeLine(200, m_pVolumeBox), &QObject::deleteLater);
    m_pVolumeAnimation->setEasingCurve(QEasingCurve::InOutSine);
    connect(m_pVolumeAnimation.data(), &QTimeLine::valueChanged, this, &RecPlayerCtrlPanel::SlotResizeVolumeSlider);

    m_pTimeLabel = new QLabel(this);
    // Fixed to rich text because the reset text is HTML; text given to SetTimeText is read as
    // markup too.
    m_pTimeLabel->setTextFormat(Qt::RichText);
    ResetTimeText();

    m_pLeftLayout = new QHBoxLayout;
    m_pLeftLayout->setSpacing(6);
    m_pLeftLayout->setContentsMargins(0, 0, 0, 0);
    // Runs over the enum values, so a type inserted between BTN_PREV_REC and BTN_NEXT_REC lands in
    // this left group.
    for (int type = BTN_PREV_REC; type <= BTN_NEXT_REC; ++type)
        m_pLeftLayout->addWidget(m_Buttons[type]);
    m_pLeftLayout->addWidget(m_pVolumeBox);
    m_pLeftLayout->addSpacing(8);
    m_pLeftLayout->addWidget(m_pTimeLabel);

    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(12, 0, 12, 0);
    outer->addLayout(m_pLeftLayout);
    outer->addStretch(1);
    for (int type : {BTN_DOWNLOAD, BTN_SETTING, BTN_LOOP, BTN_SHOW_LIST})
        outer->addWidget(m_Buttons[type]);

    // Connected last, since the handler uses the slider and the left layout without checking that
    // they exist.
    m_eventConnection.Connect(this, &RecPlayerCtrlPanel::SlotHandleQEvent);
}

// Returns null for a type out of range, which turns SetBtnEnabled and SetBtnVisible into no-ops
// for it.
QAbstractButton* RecPlayerCtrlPanel::GetButton(int type) const
{
    return type >= 0 && type < m_Buttons.size() ? m_Buttons[type] : nullptr;
}

void RecPlayerCtrlPanel::SetBtnEnabled(int type, bool enabled)
{
    if (QAbstractButton* b = GetButton(type))
        b->setEnabled(enabled);
}

void RecPlayerCtrlPanel::SetBtnVisible(int type, bool visible)
{
    if (QAbstractButton* b = GetButton(type))
        b->setVisible(visible);
}

void RecPlayerCtrlPanel::SetTimeText(const QString& text)
{
    m_pTimeLabel->setText(text);
}

void RecPlayerCtrlPanel::ResetTimeText()
{
    m_pTimeLabel->setText(QLatin1String(kResetTimeText));
}

// Returns the label's raw text, so after ResetTimeText it includes the span markup and not just
// the dashes.
QString RecPlayerCtrlPanel::GetTimeText() const
{
    return m_pTimeLabel->text();
}

// A number that is no button, BTN_COUNT included, emits nothing.
void RecPlayerCtrlPanel::SlotEmitBtnClicked(int BtnType)
{
    switch (BtnType) {
    case BTN_PREV_REC:
        emit SigPrevRecClicked();
        break;
    case BTN_PREV_FRAME:
        emit SigPrevFrameClicked();
        break;
    case BTN_SLOW:
        emit SigSlowClicked();
        break;
    case BTN_PLAY:
        emit SigPlayClicked();
        break;
    case BTN_PAUSE:
        emit SigPauseClicked();
        break;
    case BTN_FAST:
        emit SigFastClicked();
        break;
    case BTN_NEXT_FRAME:
        emit SigNextFrameClicked();
        break;
    case BTN_NEXT_REC:
        emit SigNextRecClicked();
        break;
    case BTN_LOOP:
        emit SigLoopClicked();
        break;
    case BTN_DOWNLOAD:
        emit SigDownloadClicked();
        break;
    case BTN_SETTING:
        emit SigSettingClicked();
        break;
    case BTN_SHOW_LIST:
        emit SigShowListClicked();
        break;
    default:
        break;
    }
}

// Steps through the modes 0, 1, 2 and back to 0, as (2 + 1) % 3 = 0. Modes 0 and 1 share a tool
// tip, mode 2 has its own.
void RecPlayerCtrlPanel::SlotToggleLoop()
{
    QAbstractButton* loop = m_Buttons[BTN_LOOP];
    m_nLoopMode = (m_nLoopMode + 1) % 3;
    loop->setToolTip(GetText(m_nLoopMode == 2 ? kRepeatOneText : kRepeatAllText));
    loop->setProperty("PropertyLoop", m_nLoopMode);
    // Qt does not re-evaluate style sheet property selectors when a property changes, so the new
    // mode would not show without this.
    RepolishWidget(loop);
}

// Runs for user moves and for setValue alike, but only when the value really differs. The icons
// are switched before the signal, so a receiver that asks IsMuted() gets the new state.
void RecPlayerCtrlPanel::SlotHandleVolumeChanged(int Value)
{
    ULVO_LOG(DebugLogger::REC, DebugLogger::LOG_DEBUG, "Value: %d", Value);
    m_pVolumeOnBtn->setVisible(Value > 0);
    m_pVolumeOffBtn->setVisible(Value <= 0);
    emit SigVolumeChanged(Value);
}

// Key steps and clicks on the groove do not end in sliderReleased, so they are reported as a
// release here. A drag arrives as SliderMove, outside this range, and reports its own release.
void RecPlayerCtrlPanel::SlotDetectVolumeSliderStep(int Action)
{
    if (Action >= QAbstractSlider::SliderSingleStepAdd && Action <= QAbstractSlider::SliderPageStepSub)
        emit SigVolumeSliderReleased();
}

// The clicked icon, read from sender(), decides the direction; called directly instead of by a
// signal, this would unmute. The slider moves before SigMuteChanged goes out, so receivers that
// read GetVolume() see the new level.
void RecPlayerCtrlPanel::SlotHandleVolumeBtnClicked()
{
    const bool muted = sender() == m_pVolumeOnBtn;
    SetVolumeMute(muted);
    emit SigMuteChanged(muted);
}

// Muting moves the slider to 0 but leaves m_nLastVolume alone, so unmuting can restore it: 60,
// then 0, then 60 again.
void RecPlayerCtrlPanel::SetVolumeMute(bool mute)
{
    ULVO_LOG(DebugLogger::REC, DebugLogger::LOG_DEBUG, "Set Mute: %s", mute ? "true" : "false");
    // The icons are set here as well, since setValue emits nothing when the slider already has
    // that value.
    m_pVolumeOnBtn->setVisible(!mute);
    m_pVolumeOffBtn->setVisible(mute);
    m_pVolumeSlider->setValue(mute ? 0 : m_nLastVolume);
}

// The level is stored first, so that a later unmute returns to it. The slider clamps to 0..100,
// while the stored number is kept as given.
void RecPlayerCtrlPanel::SetVolume(int volume)
{
    m_nLastVolume = volume;
    m_pVolumeSlider->setValue(volume);
}

int RecPlayerCtrlPanel::GetVolume() const
{
    return m_pVolumeSlider->value();
}

// Uses isHidden(), the icon's own flag; isVisible() would also be false while the whole panel is
// not shown.
bool RecPlayerCtrlPanel::IsMuted() const
{
    return !m_pVolumeOffBtn->isHidden();
}

// Closes an open slider whether enabled is true or false, and drops the pressed state with it.
void RecPlayerCtrlPanel::SetVolumeBtnEnabled(bool enabled)
{
    m_pVolumeBox->setEnabled(enabled);
    m_blSliderPressed = false;
    if (m_pVolumeSlider->isVisible() || m_pVolumeSlider->width() > 0)
        AnimateVolumeSlider(QTimeLine::Backward);
}

int RecPlayerCtrlPanel::GetVolumeSliderWidth() const
{
    return m_pVolumeSlider->isHidden() ? 0 : m_pVolumeSlider->width();
}

// A call in the direction already running is ignored, so a stream of mouse moves does not restart
// the slide. The opposite direction stops it and turns round.
void RecPlayerCtrlPanel::AnimateVolumeSlider(QTimeLine::Direction direction)
{
    if (m_pVolumeAnimation->state() == QTimeLine::Running) {
        if (m_pVolumeAnimation->direction() == direction)
            return;
        m_pVolumeAnimation->stop();
    }
    // Taking the current width avoids a jump: turned back at 40, closing runs from 40 to 0 and
    // opening from 40 to 80.
    m_nAnimationStartWidth = m_pVolumeSlider->isHidden() ? 0 : m_pVolumeSlider->width();
    m_pVolumeAnimation->setDirection(direction);
    m_pVolumeAnimation->start();
}

// Factor runs from 0 to 1 forward and from 1 to 0 backward. At 0.5, opening from 20 gives 20 + 60
// * 0.5 = 50, and closing from 80 gives 40.
void RecPlayerCtrlPanel::SlotResizeVolumeSlider(double Factor)
{
    const double width = m_pVolumeAnimation->direction() == QTimeLine::Forward
                             ? m_nAnimationStartWidth + (kVolumeOpenWidth - m_nAnimationStartWidth) * Factor
                             : m_nAnimationStartWidth * Factor;
    const int w = int(width);
    m_pVolumeSlider->setFixedWidth(w);
    // Width 0 also hides the slider, which the isVisible() checks elsewhere take as closed.
    m_pVolumeSlider->setVisible(w > 0);
}

bool RecPlayerCtrlPanel::IsOutsideLeftGroup(QPoint panelPos) const
{
    return !m_pLeftLayout->geometry().contains(panelPos);
}

// Opens the slider. The icon that is not hidden stands for the control, and both it and the box
// must be enabled. The event position and the box's geometry are both in panel coordinates.
void RecPlayerCtrlPanel::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton* icon = m_pVolumeOnBtn->isHidden() ? m_pVolumeOffBtn : m_pVolumeOnBtn;
    if (m_pVolumeBox->geometry().contains(event->pos()) && icon->isEnabled() && m_pVolumeBox->isEnabled()) {
        m_pVolumeSlider->show();
        AnimateVolumeSlider(QTimeLine::Forward);
    }
    QWidget::mouseMoveEvent(event);
}

// Closes the slider when the mouse goes elsewhere. It works from global positions, so it does not
// matter which widget an event was meant for.
void RecPlayerCtrlPanel::SlotHandleQEvent(QObject* pTarget, QEvent* pEvent)
{
    Q_UNUSED(pTarget)
    if (!pEvent)
        return;
    if (pEvent->type() == QEvent::MouseMove) {
        const QPoint pos = mapFromGlobal(static_cast<QMouseEvent*>(pEvent)->globalPos());
        if (IsOutsideLeftGroup(pos) && m_pVolumeSlider->isVisible() && !m_blSliderPressed)
            AnimateVolumeSlider(QTimeLine::Backward);
    } else if (pEvent->type() == QEvent::MouseButtonPress) {
        const QPoint global = static_cast<QMouseEvent*>(pEvent)->globalPos();
        const QRect sliderRect(m_pVolumeSlider->mapToGlobal(QPoint(0, 0)), m_pVolumeSlider->size());
        if (m_pVolumeSlider->isVisible() && sliderRect.contains(global)) {
            // Holds the slider open while the mouse leaves the group. Releasing the button does
            // not clear this; a press elsewhere or SetVolumeBtnEnabled does.
            m_blSliderPressed = true;
        } else {
            if (m_pVolumeSlider->isVisible() && IsOutsideLeftGroup(mapFromGlobal(global)))
                AnimateVolumeSlider(QTimeLine::Backward);
            m_blSliderPressed = false;
        }
    }
}

// A QWidget subclass does not draw its style sheet background by itself; drawing PE_Widget makes
// it appear.
void RecPlayerCtrlPanel::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
