#pragma once
#include "gui/Button/UlvoBaseButton.h"

// The buttons of the date picker. They behave as plain buttons; their class names let
// the style sheet draw each of them.
class PrevMonthButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    using UlvoBaseButton::UlvoBaseButton;
};

class NextMonthButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    using UlvoBaseButton::UlvoBaseButton;
};

class PrevYearButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    using UlvoBaseButton::UlvoBaseButton;
};

class NextYearButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    using UlvoBaseButton::UlvoBaseButton;
};

class MonthPickerButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    using UlvoBaseButton::UlvoBaseButton;
};

class PageYearMonthButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    using UlvoBaseButton::UlvoBaseButton;
};
