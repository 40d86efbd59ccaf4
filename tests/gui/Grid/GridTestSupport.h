#pragma once
// Fixtures shared by the item-view tests: small item models, mouse events sent straight
// to a widget, and pixel samples of what a widget painted.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QStringList>

class QAbstractItemModel;
class QAbstractItemView;
class QStandardItemModel;
class QWidget;
class QObject;

namespace GridTest {
// Resources, text table and translation, as the client sets them up.
void Init();
// Rows whose column 0 shows the given texts; further columns show "<text>-<column>".
QStandardItemModel* MakeModel(const QStringList& texts, int columns, QObject* parent = nullptr);
// Grouped rows: "#Name" starts a group row (918 = 662, 920 = name, 919 expanded, 921 search
// text); other texts are items of the group above (922), with search text 923 = the text.
QStandardItemModel* MakeGroupModel(const QStringList& rows, int columns, QObject* parent = nullptr);
// Display texts of column 0 of a model, in row order.
QStringList Column0(const QAbstractItemModel* model);
// Sends one mouse event to the widget (its viewport for a view).
void Mouse(QWidget* target, int type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Click(QWidget* target, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// What the widget shows, at its own pixel size.
QImage Grab(QWidget* widget);
bool Near(QRgb pixel, const QColor& colour, int tolerance = 6);
// First column (from the left) with a dark pixel in the band of rows top..bottom; -1 for none.
int FirstInkColumn(const QImage& image, int left, int right, int top, int bottom);
int LastInkColumn(const QImage& image, int left, int right, int top, int bottom);
} // namespace GridTest
