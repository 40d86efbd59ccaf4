#pragma once
#include <QProcessEnvironment>
#include <QString>

class QLineEdit;
class QWidget;

// What the program tests share beside the login: the demo site's password, the deletions a
// closed window leaves run to their end, the texts of the message boxes shown, and the field
// an operator types into first.
extern const char kProgramDemoPassword[];
// The client's password in its protected form, sealed with the per-user key file of the
// given environment's home (for --password); empty when it could not be sealed.
QString SealedPassword(const QProcessEnvironment& environment, const char* password);

void FlushDeletes();
// The texts of the message boxes shown, for a walk that stopped; "no box" when none is.
QString ShownBoxTexts();
// The field the operator sees first in the widget: the topmost (then leftmost) shown text
// field that takes input, outside lists and their search fields; null when there is none.
QLineEdit* FirstField(QWidget* window);
// Clicks the first field of the area as the operator puts the cursor there, or the fallback
// where the area has none; the field clicked, or null.
QLineEdit* ClickFirstField(QWidget* area, QWidget* fallback);
