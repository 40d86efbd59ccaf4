#pragma once
#include <QChar>
#include <QString>

// POS text with its control characters in a visible form: a control character (codes 0 to
// 31 and 127) as its ASCII name in angle brackets, and typed names back to characters.

// The name of a control character ("<CR>"), else the character itself.
QString ToVisibleChar(QChar c);
QString ToVisibleText(const QString& text);
// Typed names ("<CR>") become their characters; any other bracketed word stays as typed.
QString FromVisibleText(const QString& text);
// Rich text of one character: a control character's escaped name in the colour, any other
// character escaped for rich text ("<", ">" and "&"), so device text never becomes markup.
QString ColourControlChar(QChar c, const QString& colour);
