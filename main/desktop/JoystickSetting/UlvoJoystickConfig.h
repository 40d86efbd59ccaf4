#pragma once
#include "lib/Joystick/JoystickTypes.h"
#include <QWidget>

class QGridLayout;
class UlvoComboBox;
class UlvoElideLabel;
class UlvoInfoIcon;

// One row of the joystick settings window: the action of one button and, for actions
// that take one, its value (preset, patrol, start/stop, output, audio source), with hint
// icons. The row that takes the PTZ-control action reports the choice it gives up, so
// the window can hand it to the row that held that action. GUI thread.
class UlvoJoystickConfig : public QWidget
{
    Q_OBJECT
public:
    UlvoJoystickConfig(QWidget* parent, int buttonIndex, JOYSTICK_TYPE type);

    // "Button L:", "Button R:", "Button 1:" ... in the current language.
    static QString GetButtonLabel(JOYSTICK_TYPE type, int buttonIndex);

    void FillValueList(JS_SETTING_ITEM_PAIR pair);
    void UpdateHints(int action);
    // The row's current choice: the action and its stored value.
    JS_SETTING_ITEM_PAIR GetOption() const;
    int GetButtonIndex() const { return m_nButtonIndex; }
    JOYSTICK_TYPE GetType() const { return m_Type; }
    UlvoComboBox* GetActionCombo() const { return m_pActionCombo; }
    UlvoComboBox* GetValueCombo() const { return m_pValueCombo; }
    UlvoInfoIcon* GetHintA() const { return m_pHintA; }
    UlvoInfoIcon* GetHintB() const { return m_pHintB; }

signals:
    void SigSelChannelChanged(JS_SETTING_ITEM_PAIR LastOption);

public slots:
    void SlotChangeOption(int Idx);

private:
    int m_nButtonIndex;
    JOYSTICK_TYPE m_Type;
    int m_nLastAction = 0;
    QGridLayout* m_pLayout;
    UlvoElideLabel* m_pLabel;
    UlvoComboBox* m_pActionCombo;
    UlvoComboBox* m_pValueCombo;
    UlvoInfoIcon* m_pHintA;
    UlvoInfoIcon* m_pHintB;
};
