#pragma once
#include <QAbstractButton>

// A painted 64 x 24 on/off switch: "ON" or "OFF" beside a knob. A mouse press flips
// its own state (not the checked state of the button, which is not checkable) and
// reports the new one; SetOn sets it without a signal. GUI thread.
class SwitchButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SwitchButton(QWidget* parent = nullptr);

    void SetOn(bool on);
    bool IsOn() const { return m_on; }
    bool IsHovered() const { return m_hovered; }

signals:
    void SigToggleBtn(bool blOn);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_on = false;
    bool m_hovered = false;
};
