#include "lib/Tools/UlvoPlayerBackground.h"

#include "lib/Tools/AppSignaler.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace {
VideoBgColorSource& ColorSource()
{
    static VideoBgColorSource source;
    return source;
}

void ApplyColor(QWidget* widget, int color)
{
    widget->setProperty("PlayerBackgroundColor", color);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
} // namespace

void SetVideoBgColorSource(VideoBgColorSource source)
{
    ColorSource() = std::move(source);
}

int GetVideoBgColor()
{
    return ColorSource() ? ColorSource()() : 0;
}

void BindPlayerBackgroundColor(QWidget* widget)
{
    if (!widget)
        return;
    ApplyColor(widget, GetVideoBgColor());
    QObject::connect(AppSignaler::Instance(), &AppSignaler::SigPlayerBgColorChange, widget,
                     [widget](int color) { ApplyColor(widget, color); });
}
