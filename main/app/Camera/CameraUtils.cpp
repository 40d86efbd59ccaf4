/*
 * Builds the icon path in two steps: arg() fills only %1 with the state's name, which leaves %x
 * for ScalePath.
 */
#include "main/app/Camera/CameraUtils.h"

#include "gui/Window/UlvoScaleInfo.h"

QString GetCancelIconPath(int state)
{
    static const char* const names[] = {"normal", "hover", "pressed"};
    if (state < 0 || state > 2)
        return QString();
    return ScalePath(QStringLiteral(":/Camera/images/%x/Common/icon_btn_cancel_xxs_%1.png").arg(QLatin1String(names[state])));
}
