#pragma once
#include "lib/Joystick/JoystickTypes.h"
#include <QList>
#include <QWidget>

class QLabel;

// The three axes X, Y and Z of one joystick model as bars growing left or right of a
// centre line. The left half uncovers a full fill as a cover shrinks; the right half
// widens its fill. Only widths and visibility change per update. GUI thread.
class JoystickLevelBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BAR_WIDTH = 199;
    static constexpr int BAR_HEIGHT = 24;

    JoystickLevelBar(QWidget* parent, JOYSTICK_TYPE type);

    // -511..511 as a percentage, truncated toward zero.
    static int AxisPercent(int raw);
    // Width of a bar label showing `percent` (0..100).
    static int BarWidth(int percent) { return percent * BAR_WIDTH / 100; }

    QLabel* GetAxisLabel(int axis) const { return m_Rows[axis].label; }
    QLabel* GetLeftCover(int axis) const { return m_Rows[axis].cover; }
    QLabel* GetLeftFill(int axis) const { return m_Rows[axis].leftFill; }
    QLabel* GetRightFill(int axis) const { return m_Rows[axis].rightFill; }

public slots:
    void SlotUpdateAxisBar(QList<int> Axes, JOYSTICK_TYPE Type);

private:
    struct Row
    {
        QLabel* label = nullptr;
        QLabel* leftBase = nullptr;
        QLabel* leftFill = nullptr;
        QLabel* cover = nullptr;
        QLabel* rightBase = nullptr;
        QLabel* rightFill = nullptr;
    };
    static void SetBar(QLabel* bar, int percent);

    JOYSTICK_TYPE m_Type;
    Row m_Rows[3];
};
