#pragma once
#include "main/desktop/JoystickSetting/JoystickBasePanel.h"
#include <QMap>
#include <QPoint>

class QLabel;

// One key of a model panel: its image name, size and centre in the panel.
struct JoystickPanelKey
{
    const char* name;
    int width;
    int height;
    QPoint centre;
};

// What both model panels share: the drawing of the device (base, knob, twist arrows and
// one label per button, each placed by its centre on a 428 x 328 panel) and the updates
// from the worker's signals. The subclasses give the model, its keys and the stacking.
class JoystickModelPanel : public JoystickBasePanel
{
    Q_OBJECT
public:
    static constexpr int PANEL_WIDTH = 428;
    static constexpr int PANEL_HEIGHT = 328;
    static const QPoint KNOB_REST;

    QWidget* GetKnob() const { return m_pKnob; }
    QLabel* GetLeftArrow() const { return m_pLeftArrow; }
    QLabel* GetRightArrow() const { return m_pRightArrow; }
    QLabel* GetButton(int index) const { return m_Buttons.value(index); }
    QPoint GetButtonCentre(int index) const { return m_Centres.value(index); }
    bool IsPressedShown(int index) const;
    JOYSTICK_TYPE GetType() const { return m_Type; }

    // The image of a key in a state ("normal", "pressed"), before the scale folder.
    static QString KeyImagePath(const QString& name, bool pressed);
    // Geometry of a w x h child centred at (x, y); halves truncated toward zero.
    static QRect CentredRect(QPoint centre, int w, int h);

public slots:
    void SlotUpdateButton(QList<int> Buttons, JOYSTICK_TYPE Type, int Idx) override;
    void SlotUpdateAxisBar(QList<int> Axes, JOYSTICK_TYPE Type) override;

protected:
    JoystickModelPanel(QWidget* parent, JOYSTICK_TYPE type, const QList<JoystickPanelKey>& keys);
    void MakeBackground();
    void MakeKnob();
    void MakeArrows();
    void MakeKeys(int from, int to);

private:
    void SetKeyImage(int index, bool pressed);

    JOYSTICK_TYPE m_Type;
    QList<JoystickPanelKey> m_Keys;
    QWidget* m_pBackground = nullptr;
    QWidget* m_pKnob = nullptr;
    QLabel* m_pLeftArrow = nullptr;
    QLabel* m_pRightArrow = nullptr;
    QMap<int, QLabel*> m_Buttons;
    QMap<int, QPoint> m_Centres;
};

// The AXIS T8311: four wide keys and L, R.
class JoystickAT8311Panel : public JoystickModelPanel
{
    Q_OBJECT
public:
    explicit JoystickAT8311Panel(QWidget* parent);
};

// The CH Products IP Desktop Controller: ten keys in two rows and L, R.
class JoystickCHProductsIPDPanel : public JoystickModelPanel
{
    Q_OBJECT
public:
    explicit JoystickCHProductsIPDPanel(QWidget* parent);
};
