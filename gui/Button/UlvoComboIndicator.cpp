/*
 * Loads the arrow image for a state at the current scale and paints it, flush right and from the
 * top edge, over a widget.
 */
#include "gui/Button/UlvoComboIndicator.h"

#include "gui/Window/Host/UlvoScaleInfo.h"

#include <QPainter>
#include <QWidget>

void DrawComboIndicator(QWidget* widget, int state)
{
    if (!widget)
        return;
    static const char* const names[] = {"normal", "hover", "pressed", "disabled"};
    // A state outside 0 to 3 is drawn as normal.
    const char* name = (state >= 0 && state < 4) ? names[state] : names[0];
    const int scale = GetImageScale();
    const QPixmap pixmap(
        ScalePath(QStringLiteral(":/gui/images/%x/ComboBox/cmb_indicator_%1.png"), scale).arg(QLatin1String(name)));
    if (pixmap.isNull())
        return;
    // At scale 2 an image of 40 by 56 pixels takes 20 by 28 units of the widget.
    const QSize logical(qRound(double(pixmap.width()) / scale), qRound(double(pixmap.height()) / scale));
    QPainter painter(widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(QPoint(widget->width() - logical.width(), 0), logical), pixmap);
}
