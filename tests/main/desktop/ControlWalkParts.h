#pragma once
// What the files of the control walk share: its pacing and sampling figures, and the small
// readings of a widget it makes before a press (where a click lands, whether it is shown).
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QPushButton;
class QWidget;
class UlvoMsgWidget;

namespace ControlWalkParts {

// The event loop turns this long after each press, and at most this long more while the
// press's answers and windows are still coming.
constexpr int kSettleMs = 40;
constexpr int kSettleMoreMs = 3000;
// A list's rows are all pressed up to this many; a longer one has its first and last row
// and the first row of each other kind pressed, up to the second figure.
constexpr int kAllRows = 8;
constexpr int kSampledRows = 12;
// The rows of a list read to find its kinds of row.
constexpr int kScannedRows = 2000;
// The entries of a combo box pressed: all up to this many, else this many spread from the
// first to the last.
constexpr int kComboEntries = 16;
// A control is pressed again for the entries of the menu it opens up to this many times.
constexpr int kMenuEntries = 40;
// A window's presses at most in one round: a list that grows with each press stops there.
constexpr int kWindowPresses = 3000;
// Windows opened from windows opened from ... the app window, as deep as this.
constexpr int kDepth = 6;

QString PlainText(const QString& text);
QString BoxText(UlvoMsgWidget* box);
// Shown where the operator sees it: visible, enabled, and what a click on its middle reaches
// (nothing laid over it).
bool Shown(QWidget* widget);
// Whether a click at the point of the widget reaches it (a part of a list, a header).
bool ShownAt(QWidget* widget, const QPoint& at);
QList<QPushButton*> BoxButtons(UlvoMsgWidget* box);
// Where a click presses the button: the indicator of a check box or radio button, else the
// middle.
QPoint ButtonPoint(QAbstractButton* button);
// The check indicator of a cell as the style draws it.
QRect CheckRect(QAbstractItemView* view, const QModelIndex& index);
// The check value of a cell: its check state, or the value of a column whose delegate draws
// the box (a grid's check-box column); -1 for a cell without a box.
int CheckValue(const QModelIndex& index);
// Whether the cell has a box of either kind.
bool HasCheck(const QModelIndex& index);
// The widgets of the window that take a drop, in the order of its widgets: the targets of
// the walk's drags.
QList<QWidget*> DropTargets(QWidget* window);
// "r2/r0": the rows from the top of the model to the index.
QString RowPath(const QModelIndex& index);

} // namespace ControlWalkParts
