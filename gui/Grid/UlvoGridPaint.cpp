#include "gui/Grid/UlvoGridPaint.h"

#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Utils/DisplayText.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

QString TextForWidth(const QString& text, int width)
{
    // Narrow glyphs of the list fonts are 2 or 3 pixels wide: with a pixel per character
    // and a margin, every text that fits is drawn whole and every one that does not is
    // still elided where it would be.
    constexpr int kMargin = 64;
    // Not logged: a paint bounds its own work on every repaint; the reader logged the cut.
    return CutDisplayText(text, qMax(0, width) + kMargin, nullptr);
}

QPixmap LoadGridImage(const QString& path)
{
    // Delegates ask for their buttons and icons on every paint. A plain QPixmap(path) reads the
    // file's modification time for its cache key each time, which costs a file-system look-up
    // and a time-zone conversion; the built-in resources never change, so they are kept by
    // path alone.
    const QString scaled = ScalePath(path);
    if (!scaled.startsWith(QLatin1Char(':')))
        return QPixmap(scaled);
    QPixmap pixmap;
    if (!QPixmapCache::find(scaled, &pixmap) && pixmap.load(scaled))
        QPixmapCache::insert(scaled, pixmap);
    return pixmap;
}

namespace {
// Whether a one-pixel stroke of this opaque colour covers exactly the whole pixels its line
// runs through, each drawn once: then a filled rectangle leaves the same pixels. The
// cosmetic stroker behind a stroke sends one span per pixel, about forty times the work of
// a fill for a row-wide line. A brush would fill a rectangle's inside too.
bool StrokeFillsWholePixels(const QPainter* painter, const QColor& colour)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || colour.alpha() != 255 ||
        painter->testRenderHint(QPainter::Antialiasing) || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->brush().style() != Qt::NoBrush)
        return false;
    const QTransform transform = painter->deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == qRound(transform.dx()) &&
           transform.dy() == qRound(transform.dy());
}
} // namespace

void DrawGridLine(QPainter* painter, const QPoint& a, const QPoint& b, const QColor& colour)
{
    if (a.y() == b.y() && StrokeFillsWholePixels(painter, colour)) {
        painter->fillRect(QRect(QPoint(qMin(a.x(), b.x()), a.y()), QPoint(qMax(a.x(), b.x()), a.y())), colour);
        return;
    }
    const QPen pen = painter->pen();
    painter->setPen(QPen(colour, 1));
    painter->drawLine(a, b);
    painter->setPen(pen);
}

void DrawGridFrame(QPainter* painter, const QRect& rect, const QColor& colour)
{
    // Narrower frames, whose sides meet or overlap, keep the stroke.
    if (rect.width() >= 3 && rect.height() >= 3 && StrokeFillsWholePixels(painter, colour)) {
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
        painter->fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
        painter->fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
        return;
    }
    const QPen pen = painter->pen();
    painter->setPen(QPen(colour, 1));
    painter->drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->setPen(pen);
}

QSize GridImageSize(const QPixmap& pixmap)
{
    const double scale = GetImageScale();
    return QSize(qRound(pixmap.width() / scale), qRound(pixmap.height() / scale));
}

void DrawGridImageCentred(QPainter* painter, const QRect& rect, const QPixmap& pixmap)
{
    if (!painter || pixmap.isNull())
        return;
    const QSize size = GridImageSize(pixmap);
    const QRect target(rect.x() + (rect.width() - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2,
                       size.width(), size.height());
    painter->drawPixmap(target, pixmap);
}

QStandardItemModel* SourceItemModel(QModelIndex* index)
{
    const QAbstractItemModel* model = index->model();
    while (model) {
        if (auto* items = qobject_cast<QStandardItemModel*>(const_cast<QAbstractItemModel*>(model)))
            return items;
        auto* proxy = qobject_cast<const QSortFilterProxyModel*>(model);
        if (!proxy)
            break;
        *index = proxy->mapToSource(*index);
        model = proxy->sourceModel();
    }
    *index = QModelIndex();
    return nullptr;
}

QModelIndex MapToInnermostSource(const QModelIndex& index)
{
    QModelIndex current = index;
    while (auto* proxy = qobject_cast<const QAbstractProxyModel*>(current.model()))
        current = proxy->mapToSource(current);
    return current;
}

void RefreshGridCell(QAbstractItemModel* model, const QModelIndex& index)
{
    if (!model || !index.isValid())
        return;
    model->setData(index, !index.data(ROLE_REPAINT).toBool(), ROLE_REPAINT);
}

QMouseEvent* TrackedMouseEvent(QEvent* event)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return nullptr;
    switch (event->type()) {
    case QEvent::MouseMove:
        return mouse;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return mouse->button() == Qt::LeftButton ? mouse : nullptr;
    default:
        return nullptr;
    }
}

bool RepaintMatchingCells(QAbstractItemView* view, const std::function<bool(const QModelIndex&)>& test)
{
    if (!view || !view->model())
        return false;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (test(index))
                view->update(index);
        }
    return true;
}
