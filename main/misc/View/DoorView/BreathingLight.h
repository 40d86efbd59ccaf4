#pragma once
#include <QLabel>

// The door's state light: its colour comes from the style sheet through the property
// "Status" ("Normal", "Disabled", "Alarm", "Block", "Error"), its tooltip names the bits
// that decided it.
class BreathingLight : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kErrorMask = 0x2C000;
    static constexpr int kAlarmMask = 0x3C00;

    explicit BreathingLight(QWidget* parent = nullptr);
    // Returns whether door commands may be sent in this state.
    bool SetStatus(int doorStatus);

private:
    void ApplyStatus(const QString& status, const QString& toolTip);
};
