#pragma once
#include <QString>

// The text with every "&" doubled, so that a button or menu shows it literally instead
// of taking it as a shortcut marker.
QString EscapeMenuAmpersands(const QString& text);

// The UI text of the id followed by ":".
QString GetTextWithColon(int textId);

// The text of a server log level: 1 information, 2 warning, 3 error; empty otherwise.
QString GetLogLevelText(int level);
