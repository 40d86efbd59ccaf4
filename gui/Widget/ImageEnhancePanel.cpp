/*
 * Paints a tick scale behind each of four sliders and passes their values on as panel signals. A
 * change of value goes two ways: to the slider's own tool tip slot and to the panel's signal for
 * that setting. Drags, the setters and the reset button all end in the slider's value, so the
 * panel's signals report them alike. The index in m_sliders ties caption, setter and signal
 * together: 0 brightness, 1 contrast, 2 saturation, 3 sharpness.
 */
#include "gui/Widget/ImageEnhancePanel.h"

#include "gui/Button/UlvoButtons.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int TextReset = 3446; // tq_common_common_reset
// enhancement_brightness, _contrast, _saturation, _sharpness
constexpr int CaptionTextIds[4] = {1412, 1413, 1414, 1415};
const QColor ScaleColour(0xB9, 0xB9, 0xB9);
constexpr int ToolTipHeight = 27;

// Nearest integer, halves going up.
int Nearest(double value)
{
    // Floor keeps halves going up below zero too: 14.5 gives 15 and -2.5 gives -2, where
    // std::round would give -3.
    return static_cast<int>(std::floor(value + 0.5));
}
} // namespace

ImageEnhanceSlider::ImageEnhanceSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(-5, 5);
    setSingleStep(1);
    setPageStep(1);
    setValue(0);
    connect(this, &QSlider::valueChanged, this, &ImageEnhanceSlider::SlotShowTooltip);
}

// Asks the current style for the handle, so the painted scale and the tool tip follow a handle
// sized by a style sheet.
QRect ImageEnhanceSlider::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

// Centres the tip on the handle using an assumed tip width, wider for negative values because of
// the minus sign. A 14 px wide handle at (100, 20) gives (89, -33) for 3 and (87, -33) for -3.
QPoint ImageEnhanceSlider::ToolTipPos(const QRect& handle, int value)
{
    const int width = value < 0 ? 34 : 29;
    const int x = handle.x() - 1 + Nearest(handle.width() / 2.0) - Nearest(width / 2.0) - 2;
    const int y = handle.y() - ToolTipHeight - 10 - 16;
    return QPoint(x, y);
}

// The handle's centre travels only from half a handle width to the slider width less that half, so
// ticks are spread over that span. With -5 to 5, a handle of 14 and a width of 214, the values -5,
// 0 and 5 land on 6, 106 and 206. An empty range gives the left end instead of dividing by zero.
int ImageEnhanceSlider::TickX(int value, int minimum, int maximum, int handleWidth, int width)
{
    const int range = maximum - minimum;
    const double share = range > 0 ? double(value - minimum) / range : 0.0;
    return Nearest(handleWidth * 0.5 + share * (width - handleWidth)) - 1;
}

void ImageEnhanceSlider::SlotShowTooltip()
{
    const int position = sliderPosition();
    QToolTip::showText(mapToGlobal(ToolTipPos(HandleRect(), position)), QString::number(position));
}

void ImageEnhanceSlider::mousePressEvent(QMouseEvent* event)
{
    // A press that leaves the value unchanged emits no valueChanged, so the tip is raised here as
    // well.
    SlotShowTooltip();
    QSlider::mousePressEvent(event);
}

void ImageEnhanceSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QToolTip::hideText();
    QSlider::mouseReleaseEvent(event);
}

void ImageEnhanceSlider::paintEvent(QPaintEvent* event)
{
    const QRect handle = HandleRect();
    const int hw = handle.width();
    const int hy = handle.y();
    {
        // The enclosing block ends this painter before QSlider::paintEvent opens its own on the
        // same widget. Painting the scale first leaves the handle on top of it.
        QPainter painter(this);
        painter.setPen(ScaleColour);
        for (int v = minimum(); v <= maximum(); ++v) {
            const int x = TickX(v, minimum(), maximum(), hw, width());
            painter.drawLine(x, hy - 4, x, hy);
        }
        {
            PainterStyleGuard guard(&painter, 50, 12, QColor());
            const int x0 = TickX(0, minimum(), maximum(), hw, width());
            painter.setPen(Qt::NoPen);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setBrush(ScaleColour);
            // Three pixels wide around the zero tick, with two clear rows between the dot and the
            // tick's top.
            painter.drawEllipse(QRect(x0 - 1, hy - 9, 3, 3));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(ScaleColour);
        const int first = TickX(minimum(), minimum(), maximum(), hw, width());
        const int last = TickX(maximum(), minimum(), maximum(), hw, width());
        // The extra pixel takes in the last tick's column: ticks at 6 and 206 need a width of 201.
        painter.drawRect(QRect(first, hy, last - first + 1, 4));
    }
    QSlider::paintEvent(event);
}

ImageEnhancePanel::ImageEnhancePanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 8, 15, 14);
    layout->setSpacing(0);
    for (auto& slider : m_sliders)
        slider = new ImageEnhanceSlider(this);
    m_pResetButton = new UlvoButton(this);
    m_pResetButton->SetElidedText(GetText(TextReset));
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QHBoxLayout;
        caption->setContentsMargins(0, 0, 0, 0);
        caption->setSpacing(0);
        caption->addSpacing(5);
        auto* label = new QLabel(GetText(CaptionTextIds[i]), this);
        label->setFixedHeight(30);
        caption->addWidget(label);
        layout->addLayout(caption);
        layout->addWidget(m_sliders[i]);
    }
    layout->addSpacing(12);
    layout->addWidget(m_pResetButton, 0, Qt::AlignRight);
    adjustSize();
    connect(m_sliders[0], &QSlider::valueChanged, this, &ImageEnhancePanel::SigBrightnessChanged);
    connect(m_sliders[1], &QSlider::valueChanged, this, &ImageEnhancePanel::SigContrastChanged);
    connect(m_sliders[2], &QSlider::valueChanged, this, &ImageEnhancePanel::SigSaturationChanged);
    connect(m_sliders[3], &QSlider::valueChanged, this, &ImageEnhancePanel::SigSharpnessChanged);
    connect(m_pResetButton, &QPushButton::clicked, this, &ImageEnhancePanel::SlotReset);
}

// Values outside -5 to 5 are clamped by the slider, so 9 becomes 5. The signal follows only if the
// value really changes; the other setters work the same way.
void ImageEnhancePanel::SetBrightness(int value)
{
    m_sliders[0]->setValue(value);
}

void ImageEnhancePanel::SetContrast(int value)
{
    m_sliders[1]->setValue(value);
}

void ImageEnhancePanel::SetSaturation(int value)
{
    m_sliders[2]->setValue(value);
}

void ImageEnhancePanel::SetSharpness(int value)
{
    m_sliders[3]->setValue(value);
}

// A slider already at 0 emits nothing, so only the settings that were moved are reported.
void ImageEnhancePanel::SlotReset()
{
    for (ImageEnhanceSlider* slider : m_sliders)
        slider->setValue(0);
}

void ImageEnhancePanel::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}
