/*
 * Builds the row of eight play buttons from one table and switches them by play state. The Button
 * value is the shared index into both the table and m_buttons, while the order on screen comes
 * from a separate list. Construction hides nothing, so SetMode has to run before the row shows a
 * single state's buttons.
 */
#include "main/app/Timeline/PlaybackWidget.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "resources/Timeline/UlvoTimelineResources.h"

#include <QHBoxLayout>

namespace {
struct ButtonLook
{
    const char* tooltipKey;
    const char* icon;
    int size;
};

// Entries must follow the Button enum: kLooks[Pause], index 5, has to be the "pause" entry.
const ButtonLook kLooks[PlaybackWidget::ButtonCount] = {
    {"event_event_pre_frame", "prev_frame_xs", 22},
    {"event_event_play", "play", 32},
    {"event_event_next_frame", "next_frame_xs", 22},
    {"event_previous_event", "prev_xs", 22},
    {"event_slow_down", "slow_xs", 22},
    {"event_event_pause", "pause", 32},
    {"event_fast_forward", "fast_xs", 22},
    {"event_next_event", "next_xs", 22},
};

QString ButtonStyle(const char* icon)
{
    const QString sheet = QStringLiteral(
        "QPushButton{border-image:url(:/Timeline/images/%x/Playback/icon_btn_panel_%1_normal.png); background: none}"
        "QPushButton:hover:!pressed{border-image:url(:/Timeline/images/%x/Playback/icon_btn_panel_%1_hover.png);}"
        "QPushButton:pressed{border-image:url(:/Timeline/images/%x/Playback/icon_btn_panel_%1_pressed.png);}"
        "QPushButton:disabled{border-image:url(:/Timeline/images/%x/Playback/icon_btn_panel_%1_disabled.png);}");
    // arg fills every %1 at once but leaves %x, which is not a numbered marker, for ScalePath.
    return ScalePath(sheet.arg(QLatin1String(icon)));
}
} // namespace

PlaybackWidget::PlaybackWidget(QWidget* parent) : QWidget(parent)
{
    // The buttons' own style sheets and the window's action buttons draw from this bundle.
    InitTimelineResources();
    for (const ButtonLook& look : kLooks) {
        auto* button = new UlvoBaseButton(this);
        button->setFixedSize(look.size, look.size);
        button->setStyleSheet(ButtonStyle(look.icon));
        m_buttons.append(button);
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft);
    // Each stretch separates a group; within a group only the current mode's buttons show.
    const int order[] = {PrevEvent, -1, PrevFrame, SlowRate, -1, Play, Pause, -1, NextFrame, FastRate, -1, NextEvent};
    // Hidden widgets take no room in the layout, so SlowRate appears where PrevFrame stood once
    // playing starts.
    for (int index : order) {
        if (index < 0)
            row->addStretch(1);
        else
            row->addWidget(m_buttons[index]);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    RetranslateTooltips();
}

UlvoBaseButton* PlaybackWidget::GetButton(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void PlaybackWidget::RetranslateTooltips()
{
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setToolTip(GetTextByKey(QLatin1String(kLooks[i].tooltipKey)));
}

// Visibility depends on playing alone; paused and stopped show the same buttons and differ in what
// is enabled.
void PlaybackWidget::SetMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    const bool playing = mode == 0;
    for (int index : {PrevFrame, Play, NextFrame})
        m_buttons[index]->setVisible(!playing);
    for (int index : {SlowRate, Pause, FastRate})
        m_buttons[index]->setVisible(playing);
    if (playing) {
        m_buttons[SlowRate]->setEnabled(true);
        m_buttons[FastRate]->setEnabled(true);
        return;
    }
    // Stopped (2) disables frame and event steps alike. Paused (1) enables the frame steps, but
    // the event steps also need m_eventNavEnabled.
    const bool paused = mode == 1;
    m_buttons[PrevFrame]->setEnabled(paused);
    m_buttons[NextFrame]->setEnabled(paused);
    m_buttons[PrevEvent]->setEnabled(paused && m_eventNavEnabled);
    m_buttons[NextEvent]->setEnabled(paused && m_eventNavEnabled);
}
