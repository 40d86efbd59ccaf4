#pragma once
#include "lib/Joystick/JoystickTypes.h"

#include <QWidget>
#include <functional>

class QLabel;
class UlvoBaseButton;

// The drop-down of the task bar's joystick button when several joystick models are
// plugged in: a title and one button per supported model; a click hides the menu and
// opens (or raises) the settings window of that model. Sits at the top right of its
// parent. GUI thread.
class JoystickMenu : public QWidget
{
    Q_OBJECT
public:
    explicit JoystickMenu(QWidget* parent);

    // What a model's entry opens; the settings window of that model unless the main
    // window installs its own opener (which also tracks the task bar's button).
    void SetOpenSetting(std::function<void(JOYSTICK_TYPE)> open) { m_openSetting = std::move(open); }

    UlvoBaseButton* GetModelButton(int type) const { return type == 1 ? m_pModel1 : type == 2 ? m_pModel2 : nullptr; }
    QLabel* GetTitle() const { return m_pTitle; }

public slots:
    void SlotItemChecked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_pTitle;
    UlvoBaseButton* m_pModel1;
    UlvoBaseButton* m_pModel2;
    std::function<void(JOYSTICK_TYPE)> m_openSetting;
};
