/*
 * Sets up the slider once; zero steps leave its own step actions nothing to move by.
 */
#include "main/app/SmartSearch/SmartSearchTlSlider.h"

SmartSearchTlSlider::SmartSearchTlSlider(QWidget* parent) : UlvoTlSlider(parent)
{
    setOrientation(Qt::Vertical);
    setRange(0, 86400);
    setSingleStep(0);
    setPageStep(0);
    setInvertedAppearance(true);
    setMouseTracking(true);
}
