#pragma once
#include "lib/Joystick/JoystickTypes.h"
#include <QList>
#include <QWidget>

// Registers the joystick image bundle (once; the library is static).
void InitJoystickResources();

// The live picture of a joystick model in the settings window: a passive widget the
// window connects to the polling worker's button and axis signals. GUI thread.
class JoystickBasePanel : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

public slots:
    virtual void SlotUpdateButton(QList<int> Buttons, JOYSTICK_TYPE Type, int Idx) = 0;
    virtual void SlotUpdateAxisBar(QList<int> Axes, JOYSTICK_TYPE Type) = 0;
};
