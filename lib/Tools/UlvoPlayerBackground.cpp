#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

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

void ApplyColor(QWidget* widget, const char* property, int color)
{
    widget->setProperty(property, color);
    // A widget not polished yet takes the property with its first polish, when it is first
    // shown or measured; polishing it here would be thrown away then (tiles make many such
    // widgets, most of them never shown).
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
} // namespace

ULVO_REGISTER_HOOK("SetVideoBgColorSource", [] { return bool(ColorSource()); });

void SetVideoBgColorSource(VideoBgColorSource source)
{
    ColorSource() = std::move(source);
}

int GetVideoBgColor()
{
    return ColorSource() ? ColorSource()() : 0;
}

void BindPlayerBackgroundColor(QWidget* widget, const char* property)
{
    if (!widget)
        return;
    ApplyColor(widget, property, GetVideoBgColor());
    QObject::connect(AppSignaler::Instance(), &AppSignaler::SigPlayerBgColorChange, widget,
                     [widget, property](int color) { ApplyColor(widget, property, color); });
}

void ConnectPlayerBgColorRepaint(QObject* object)
{
    if (!object)
        return;
    QObject::connect(AppSignaler::Instance(), &AppSignaler::SigPlayerBgColorChange, object,
                     [object](int) { QMetaObject::invokeMethod(object, "update"); });
}
