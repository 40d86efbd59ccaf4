#pragma once
// How a push button shows its text, for the tests of pages laid out under the application's
// style sheet (tests/gui/UlvoTestAppStyle.h).
#include <QAbstractButton>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QWidget>

namespace ButtonFit {
// Empty when the button is shown whole inside its parent, at least as high as it asks to be,
// with room on each side of its text as the client's buttons have; else what is wrong.
inline QString Fault(const QAbstractButton* button, int sideRoom = 10)
{
    const QString text = button->text();
    if (button->parentWidget() && !button->parentWidget()->rect().contains(button->geometry()))
        return QStringLiteral("\"%1\" is cut by its parent").arg(text);
    if (button->height() < button->minimumSizeHint().height())
        return QStringLiteral("\"%1\" is %2 px high of the %3 it needs")
            .arg(text)
            .arg(button->height())
            .arg(button->minimumSizeHint().height());
    const int room = button->width() - QFontMetrics(button->font()).horizontalAdvance(text);
    if (room < 2 * sideRoom)
        return QStringLiteral("\"%1\" leaves %2 px beside its text").arg(text).arg(room);
    return QString();
}
} // namespace ButtonFit
