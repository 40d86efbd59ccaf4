#pragma once
#include "gui/Widget/UlvoLineEdit.h"

#include <QPushButton>

class QLineEdit;

// The checkable button that opens a filter pop-up; its checked state is the pop-up's open
// state. 200 x 28 with the search icon at its left. Widget owned by its Qt parent.
class UlvoFilterButton : public QPushButton
{
    Q_OBJECT
public:
    explicit UlvoFilterButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The search box list windows put beside the filter button: a free-text line edit with a
// clear button, the search placeholder and the search icon. Widget owned by its Qt parent.
class UlvoFilterTextBar : public UlvoLineEdit
{
    Q_OBJECT
public:
    UlvoFilterTextBar(QWidget* parent, bool fixedWidth = true, bool shadow = false);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Paints the search icon at (3, 2) of the widget, at the image scale; nothing for null.
void PaintSearchIcon(QWidget* widget);
// Puts the search placeholder (text 3449) on any line edit; again after a language change.
void SetSearchPlaceholder(QLineEdit* edit);
