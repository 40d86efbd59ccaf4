#pragma once
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QEvent;
class QMouseEvent;
class QModelIndex;
class QPainter;
class QStandardItemModel;

// Shared colours of the item views.
namespace GridColor {
const QColor Selected(0xD5, 0xE5, 0xEE);   // "#D5E5EE"
const QColor Hover(0xDF, 0xEB, 0xF2);      // "#DFEBF2"
const QColor Card(0xEE, 0xEE, 0xEE);       // "#EEEEEE"
const QColor RowLine(0xD4, 0xD4, 0xD4);    // "#D4D4D4"
const QColor HeaderLine(0xC7, 0xC7, 0xC7); // "#C7C7C7"
const QColor Text(0x36, 0x43, 0x4D);       // "#36434D"
const QColor SubText(0x57, 0x5D, 0x61);    // "#575D61"
const QColor ThumbFill(0xCA, 0xCE, 0xD3);  // "#CACED3"
} // namespace GridColor

// An image of the widget library at the current scale ("%x" resolved); null when missing.
QPixmap LoadGridImage(const QString& path);
// The size an image is drawn at: its pixel size divided by the image scale, rounded.
QSize GridImageSize(const QPixmap& pixmap);
// Draws the image at its logical size centred in the rectangle.
void DrawGridImageCentred(QPainter* painter, const QRect& rect, const QPixmap& pixmap);

// What a row hands to measurement and elision of a text drawn in `width` pixels: the text
// when it has no more characters than the width has pixels (and a margin), else its start cut
// to that many, ending in "…". A character is at least about a pixel wide, so whatever is
// shown stays the same, while a name of megabytes costs no more than one that fills the row.
QString TextForWidth(const QString& text, int width);

// A one-pixel line from a to b, or the one-pixel frame just inside rect, in an opaque colour:
// the pixels drawLine / drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5)) leave with
// QPen(colour, 1). Where that stroke covers whole pixels (raster device, no antialiasing,
// full opacity, a shift by whole pixels at most) they are filled as rectangles, which costs
// a fraction of the stroke; elsewhere the stroke is drawn. The painter's pen is kept.
void DrawGridLine(QPainter* painter, const QPoint& a, const QPoint& b, const QColor& colour);
void DrawGridFrame(QPainter* painter, const QRect& rect, const QColor& colour);

// The item model behind any chain of sort/filter proxies; index is mapped along. Null
// (index invalid) when the chain ends in something else.
QStandardItemModel* SourceItemModel(QModelIndex* index);
// The innermost source model and index behind a chain of QAbstractProxyModels.
QModelIndex MapToInnermostSource(const QModelIndex& index);

// Makes the model report a change of the cell by flipping its repaint role.
void RefreshGridCell(QAbstractItemModel* model, const QModelIndex& index);

// The mouse events the delegates track: every move, and presses and releases of the left
// button. The event as a mouse event, or null for any other.
QMouseEvent* TrackedMouseEvent(QEvent* event);
// Repaints every cell of the view's model for which the test holds; false without a view
// or a model (nothing repainted).
bool RepaintMatchingCells(QAbstractItemView* view, const std::function<bool(const QModelIndex&)>& test);
