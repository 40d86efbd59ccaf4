#include "gui/Panel/PanelHeaderButton.h"

#include "gui/Window/Host/UlvoScaleInfo.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

PanelHeaderButton::PanelHeaderButton(QWidget* parent) : QPushButton(parent) {}

QString PanelHeaderButton::GetArrowImagePath() const
{
    QString state;
    if (!isEnabled())
        state = QStringLiteral("disabled");
    else if (isDown())
        state = QStringLiteral("pressed");
    else if (underMouse())
        state = QStringLiteral("hover");
    else
        state = QStringLiteral("normal");
    const QString direction = isChecked() ? QStringLiteral("down") : QStringLiteral("up");
    return ScalePath(QStringLiteral(":/gui/images/%x/FieldSet/fieldset_expand_%1_%2.png").arg(direction, state));
}

void PanelHeaderButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    const QPixmap arrow(GetArrowImagePath());
    if (arrow.isNull())
        return;
    const int scale = qMax(1, GetImageScale());
    const int w = static_cast<int>(std::lround(double(arrow.width()) / scale));
    const int h = static_cast<int>(std::lround(double(arrow.height()) / scale));
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(4, (height() - h) / 2, w, h), arrow);
}
