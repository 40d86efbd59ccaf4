#pragma once

class QAbstractSlider;
class QProgressBar;
class QWidget;
class UlvoBaseButton;
class UlvoTreeComboBox;

// The live-view app's audio panel, handed to the talk-back output it binds: the source
// box (microphone or a server pattern), the talk/play button, the microphone level bar
// and the pattern progress slider. The panel owns the widgets.
struct LiveViewAudioUIInfo
{
    UlvoTreeComboBox* sourceBox = nullptr;
    UlvoBaseButton* button = nullptr;
    QProgressBar* levelBar = nullptr;
    QAbstractSlider* progressSlider = nullptr;
};

// The camera audio app's level indicator: a round widget that grows with the level
// around its centre at (x, y) from its base size, in pixels.
struct CamAppAudioUIInfo
{
    QWidget* indicator = nullptr;
    int x = 0;
    int y = 0;
    int baseSize = 0;
};
