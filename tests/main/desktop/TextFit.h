#pragma once
#include <QStringList>

class QWidget;

// The shown buttons and labels under the widget whose text does not fit them: a text cut at
// either end because it is wider than the room its widget leaves it, or a text shortened with
// an ellipsis although the whole text (its tool tip) fits. Labels that wrap, rich text,
// pictures and the widgets made to elide as they paint or resize are left out. One line per
// finding: the widget's class and name, its text and the pixels needed beside those there are.
QStringList UnfitTexts(QWidget* root);
