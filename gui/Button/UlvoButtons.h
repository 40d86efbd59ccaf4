#pragma once
#include "gui/Button/UlvoBaseButton.h"

// The colour family of push buttons: the colour comes from the style sheet, which
// selects on the exact class name.

// A button with the soft drop shadow of preset 1 (a shadow widget at fractional scales).
class UlvoShadowButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    explicit UlvoShadowButton(QWidget* parent = nullptr);
    UlvoShadowButton(const QString& text, QWidget* parent);
};

class UlvoButton : public UlvoShadowButton
{
    Q_OBJECT
public:
    explicit UlvoButton(QWidget* parent = nullptr);
    UlvoButton(const QString& text, QWidget* parent);
};

class UlvoBlackButton : public UlvoShadowButton
{
    Q_OBJECT
public:
    explicit UlvoBlackButton(QWidget* parent = nullptr);
};

class UlvoBlueButton : public UlvoShadowButton
{
    Q_OBJECT
public:
    explicit UlvoBlueButton(QWidget* parent = nullptr);
};

class UlvoRedButton : public UlvoShadowButton
{
    Q_OBJECT
public:
    explicit UlvoRedButton(QWidget* parent = nullptr);
};

class UlvoYellowButton : public UlvoShadowButton
{
    Q_OBJECT
public:
    explicit UlvoYellowButton(QWidget* parent = nullptr);
};

class UlvoToggleButton : public UlvoShadowButton
{
    Q_OBJECT
public:
    explicit UlvoToggleButton(QWidget* parent = nullptr);
};

// The flat button of window headers and tool strips.
class UlvoFlatButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    explicit UlvoFlatButton(QWidget* parent = nullptr);
};

class UlvoIconButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    explicit UlvoIconButton(QWidget* parent = nullptr);
};
