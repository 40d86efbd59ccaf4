/*
 * Loads a package's picture for a widget of fixed size and paints it on demand.
 */
#include "main/app/AddOns/AddOnsPackageIcon.h"

#include "gui/Window/Host/UlvoScaleInfo.h"

#include <QPainter>

AddOnsPackageIcon::AddOnsPackageIcon(QWidget* parent) : QWidget(parent)
{
    setFixedSize(120, 120);
}

void AddOnsPackageIcon::SetImage(const QString& serviceName)
{
    // arg() fills %1 alone; "%x" is no place marker to it and reaches LoadScaledPixmap unchanged.
    const QString path = QStringLiteral(":/AddOns/images/%x/Modules/%1.png").arg(serviceName);
    m_image = LoadScaledPixmap(path, size()).toImage();
    update();
}

void AddOnsPackageIcon::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_image);
}
