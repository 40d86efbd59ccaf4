#pragma once
#include <QList>
#include <QWidget>

class UlvoBaseButton;

// The timeline's row of play controls. Only the buttons of the current play state show:
// previous frame, play and next frame while paused or stopped; slow, pause and fast while
// playing. The section steps sit at both ends. GUI thread.
class PlaybackWidget : public QWidget
{
    Q_OBJECT
public:
    enum Button { PrevFrame = 0, Play, NextFrame, PrevEvent, SlowRate, Pause, FastRate, NextEvent, ButtonCount };

    explicit PlaybackWidget(QWidget* parent);

    // Null for an index outside 0..7.
    UlvoBaseButton* GetButton(int index) const;
    // Stored only: takes effect at the next SetMode.
    void SetEventNavEnabled(bool enabled) { m_eventNavEnabled = enabled; }
    // 0 playing, 1 paused, 2 stopped; any other value changes nothing.
    void SetMode(int mode);
    void RetranslateTooltips();

private:
    QList<UlvoBaseButton*> m_buttons;
    bool m_eventNavEnabled = true;
};
