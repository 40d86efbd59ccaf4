#pragma once
#include <QSlider>
#include <QWidget>

class UlvoButton;

// A slider of one image setting, -5 to 5 with 0 neutral: a scale of ticks with a dot over
// zero under the handle, and the value in a tool tip above the handle while it changes.
class ImageEnhanceSlider : public QSlider
{
    Q_OBJECT
public:
    explicit ImageEnhanceSlider(QWidget* parent);

    // Where the value tool tip stands, in slider coordinates, for a handle rectangle.
    static QPoint ToolTipPos(const QRect& handle, int value);
    // The x of the tick of a value for a handle width and a slider width.
    static int TickX(int value, int minimum, int maximum, int handleWidth, int width);
    QRect HandleRect() const;

public slots:
    void SlotShowTooltip();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Brightness, contrast, saturation and sharpness sliders with a reset button. The panel
// only reports the values; the players apply them.
class ImageEnhancePanel : public QWidget
{
    Q_OBJECT
public:
    explicit ImageEnhancePanel(QWidget* parent);

    void SetBrightness(int value);
    void SetContrast(int value);
    void SetSaturation(int value);
    void SetSharpness(int value);
    ImageEnhanceSlider* GetSlider(int index) const { return m_sliders[index]; }
    UlvoButton* GetResetButton() const { return m_pResetButton; }

signals:
    void SigBrightnessChanged(int Value);
    void SigContrastChanged(int Value);
    void SigSaturationChanged(int Value);
    void SigSharpnessChanged(int Value);

public slots:
    void SlotReset();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageEnhanceSlider* m_sliders[4] = {};
    UlvoButton* m_pResetButton = nullptr;
};
