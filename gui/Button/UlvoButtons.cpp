/*
 * Builds the push button classes, which differ here in shadow, minimum width and checkability and
 * leave painting and clicks to their bases.
 */
#include "gui/Button/UlvoButtons.h"

#include "gui/Widget/Paint/UlvoShadow.h"

UlvoShadowButton::UlvoShadowButton(QWidget* parent) : UlvoShadowButton(QString(), parent) {}

// Both constructors end here, so the shadow is applied once for each derived button, whichever
// constructor it picks.
UlvoShadowButton::UlvoShadowButton(const QString& text, QWidget* parent) : UlvoBaseButton(text, parent)
{
    UlvoDropShadowEffect::ApplyEffect(this, 1, true);
}

UlvoButton::UlvoButton(QWidget* parent) : UlvoShadowButton(parent) {}
UlvoButton::UlvoButton(const QString& text, QWidget* parent) : UlvoShadowButton(text, parent) {}

UlvoBlackButton::UlvoBlackButton(QWidget* parent) : UlvoShadowButton(parent)
{
    setMinimumWidth(80);
}
UlvoBlueButton::UlvoBlueButton(QWidget* parent) : UlvoShadowButton(parent)
{
    setMinimumWidth(80);
}
UlvoRedButton::UlvoRedButton(QWidget* parent) : UlvoShadowButton(parent)
{
    setMinimumWidth(80);
}
UlvoYellowButton::UlvoYellowButton(QWidget* parent) : UlvoShadowButton(parent)
{
    setMinimumWidth(80);
}

UlvoToggleButton::UlvoToggleButton(QWidget* parent) : UlvoShadowButton(parent)
{
    setCheckable(true);
}

// Derived from the base directly, these two get no shadow from this code.
UlvoFlatButton::UlvoFlatButton(QWidget* parent) : UlvoBaseButton(parent) {}
UlvoIconButton::UlvoIconButton(QWidget* parent) : UlvoBaseButton(parent) {}
