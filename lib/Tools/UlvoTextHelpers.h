#pragma once
#include <QString>

// The text with every "&" doubled, so that a button or menu shows it literally instead
// of taking it as a shortcut marker.
QString EscapeMenuAmpersands(const QString& text);
