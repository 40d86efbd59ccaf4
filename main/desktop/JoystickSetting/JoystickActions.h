#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The catalogue of button actions of the joystick settings: the 17 action texts in combo
// order (the action index is the position), the value texts an action offers and the
// value a row stores for a value combo position.
QStringList GetJoystickActionTexts();
// The texts of an action's value combo, without the separator the combo adds; empty for
// actions without values. Action 16 lists the audio sources of the installed provider.
QStringList GetJoystickValueTexts(int action);
// The stored value of `action` whose value combo stands at `comboIndex` (-1: none): the
// separators of actions 11 and 16 take a combo position but are never stored.
int GetJoystickStoredValue(int action, int comboIndex);
// The combo position of a stored value before the separator is inserted; -1 when none.
int GetJoystickValueIndex(int action, int storedValue, int count);

// The names of the audio sources a button can play (microphone first, then the server's
// default patterns by id); the main window installs the joystick controller's list.
void SetJoystickAudioSourceNames(std::function<QStringList()> provider);
