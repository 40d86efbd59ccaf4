/*
 * Holds small display parts: a hint label whose text follows a type number, a slider that jumps to
 * the click and reports mouse movement, two slider helpers and a tiled dash line. The label keeps
 * its type so that its text can be built again after a language change. The helpers work on any
 * QSlider and ask its style for the handle size, which decides how many pixels the handle can
 * travel.
 */
#include "gui/Widget/UlvoTileWidgets.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPlayerBackground.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

UlvoUnsupportLabel::UlvoUnsupportLabel(QWidget* parent, const QRect& geometry) : QLabel(parent)
{
    setGeometry(geometry);
    setObjectName(QStringLiteral("ViewHintLabel"));
    // Clicks pass through to the widget underneath. The label starts hidden, and SetType does not
    // show it.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    BindPlayerBackgroundColor(this);
    hide();
}

QString UlvoUnsupportLabel::TypeText(int type)
{
    switch (type) {
    case 1:
        return GetTextByKey(QStringLiteral("viewdeck_unsupport_video"));
    case 2:
        return GetTextByKey(QStringLiteral("localdisplay_liveview_unsupported_itemtype"));
    case 3:
        return GetTextByKey(QStringLiteral("liveview_layout_not_support"))
            .replace(QLatin1String("{0}"), GetTextByKey(QStringLiteral("tq_client_app_name")));
    case 4:
        return GetTextByKey(QStringLiteral("tq_privilege_liveview_no_accessible_layout"));
    case 5:
        return GetTextByKey(QStringLiteral("tq_privilege_timeline_no_accessible_layout"));
    case 6:
        return GetTextByKey(QStringLiteral("camera_camera_deleted"));
    case 7:
        return GetTextByKey(QStringLiteral("axis_access_controller_no_paired_camera"));
    case 8:
        return GetTextByKey(QStringLiteral("liveview_unplayable_setting"));
    case 9:
        return GetTextByKey(QStringLiteral("tq_common_error_system"));
    case 10:
        return GetTextByKey(QStringLiteral("tq_common_common_list_too_long"));
    default:
        // An unknown type gives an empty text, which also blanks the label through SetType.
        return QString();
    }
}

void UlvoUnsupportLabel::SetType(int type)
{
    m_nType = type;
    setText(TypeText(type));
}

void UlvoUnsupportLabel::Retranslate()
{
    setText(TypeText(m_nType));
}

int UlvoSliderStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const
{
    // Makes a left click on the groove move the handle straight there instead of by a page step.
    if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
        return Qt::LeftButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

UlvoSlider::UlvoSlider(QWidget* parent, Qt::Orientation orientation) : QSlider(orientation, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    // Built from the style's name so that the proxy gets a base style of its own; a proxy given
    // the shared style object would take ownership of it. setStyle does not take ownership either,
    // hence the parent.
    auto* sliderStyle = new UlvoSliderStyle(style()->objectName());
    sliderStyle->setParent(this);
    setStyle(sliderStyle);
}

void UlvoSlider::mousePressEvent(QMouseEvent* event)
{
    // Returns without ignoring the event, so a blocked press does not travel on to the parent.
    if (m_blMouseBlocked)
        return;
    QSlider::mousePressEvent(event);
}

void UlvoSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_blMouseBlocked)
        return;
    QSlider::mouseMoveEvent(event);
    emit SigMouseMove();
}

void UlvoSlider::leaveEvent(QEvent* event)
{
    QSlider::leaveEvent(event);
    emit SigMouseLeave();
}

int GetSliderHandleWidth(QSlider* slider)
{
    if (!slider)
        return 0;
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).width();
}

void SetSliderValueIfMoved(QSlider* slider, int value)
{
    if (!slider)
        return;
    // Skips changes too small to see. With a span of 100 pixels and a range of 0 to 1000, 500 and
    // 504 both fall on pixel 50 and nothing is set, while 510 falls on 51 and is. The slider's
    // value may therefore lag slightly behind the one passed in. Width is used, so this suits
    // horizontal sliders.
    const int span = slider->width() - GetSliderHandleWidth(slider);
    const int now = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), slider->value(), span, false);
    const int then = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span, false);
    if (now != then && value != slider->value())
        slider->setValue(value);
}

UlvoDashLine::UlvoDashLine(QWidget* parent, int type) : QWidget(parent), m_nType(type)
{
    // Other types get no fixed height and no image, and paint nothing.
    if (m_nType == 1) {
        setFixedHeight(2);
        m_image = QImage(ScalePath(QStringLiteral(":/gui/images/%x/TimelinePanel/tooltips_dashline.png")));
    }
}

void UlvoDashLine::paintEvent(QPaintEvent*)
{
    // A null image has width 0, and the loop below would then never advance.
    if (m_nType != 1 || m_image.isNull())
        return;
    QPainter painter(this);
    // Copies are laid from the left edge, and the last one is cut off by the widget's border when
    // the width is not a multiple.
    for (int x = 0; x < width(); x += m_image.width())
        painter.drawImage(QRect(QPoint(x, 0), m_image.size()), m_image);
}
