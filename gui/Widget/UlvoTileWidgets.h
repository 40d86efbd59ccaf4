#pragma once
#include <QImage>
#include <QLabel>
#include <QProxyStyle>
#include <QSlider>

// The centred red hint on a video tile that says why it cannot play.
class UlvoUnsupportLabel : public QLabel
{
    Q_OBJECT
public:
    UlvoUnsupportLabel(QWidget* parent, const QRect& geometry);
    void SetType(int type);
    int GetType() const { return m_nType; }
    void Retranslate();
    static QString TypeText(int type);

private:
    int m_nType = 0;
};

// A horizontal slider that jumps to the clicked position and reports mouse moves.
class UlvoSlider : public QSlider
{
    Q_OBJECT
public:
    UlvoSlider(QWidget* parent, Qt::Orientation orientation);
    void SetMouseBlocked(bool blocked) { m_blMouseBlocked = blocked; }

signals:
    void SigMouseMove();
    void SigMouseLeave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_blMouseBlocked = false;
};

class UlvoSliderStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

int GetSliderHandleWidth(QSlider* slider);
// Sets the value only when the handle would move by at least one pixel.
void SetSliderValueIfMoved(QSlider* slider, int value);

// A dashed line under timeline tool tips (type 1).
class UlvoDashLine : public QWidget
{
    Q_OBJECT
public:
    UlvoDashLine(QWidget* parent, int type);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nType;
    QImage m_image;
};
