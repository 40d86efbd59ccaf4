#pragma once
#include <QRect>
#include <QSlider>

// The timeline's vertical time slider. It reports where its handle is whenever the pointer
// is over the handle or the handle is dragged, so the window can show the time tip there.
// Its look comes from the application style sheet. GUI thread.
class UlvoTlSlider : public QSlider
{
    Q_OBJECT
public:
    explicit UlvoTlSlider(QWidget* parent = nullptr);

    // Moves the handle to value; a value outside the range hides the slider. The value
    // changes only when the handle moves by at least a pixel.
    void PlaceHandle(int value);
    // Whether the handle lies within half its length of the position of value; false while hidden.
    bool IsHandleAt(int value) const;
    // The pixel row of a value along the groove.
    int PixelPosOf(int value) const;
    // The y of the handle's centre in the parent's coordinates.
    int HandleCentre() const;
    QRect GetHandleRect() const { return m_handleRect; }
    bool IsDragging() const { return m_dragging; }

    static constexpr int kHandleLength = 14;

signals:
    void SigSliderHitAtPoint(int PosY);
    void SigSliderLeaveHit();

public slots:
    void SlotSliderMoved(int Value);
    void SlotSliderPressed();
    void SlotSliderReleased();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ReportHandleUnder(const QPoint& pointer);

    int m_handleLength = kHandleLength;
    QRect m_handleRect;
    bool m_dragging = false;
};
