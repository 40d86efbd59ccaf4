/*
 * Draws thumbnail cells and turns mouse events on them into play, expand and cursor signals. The
 * same rectangle helpers serve painting and hit testing, so what is drawn and what reacts stay
 * together. editorEvent records the hovered index, part and state; paint, ClearHover and helpEvent
 * read them. A click on the play button is held back by a timer, so that a double click can cancel
 * it. Texts and selection frames are worked out once and kept for later repaints, which makes the
 * caches part of the state that painting shares.
 */
#include "gui/Grid/UlvoThumbnailDelegate.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoThumbnailView.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QMovie>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>

namespace {
const QColor kSelectedFrame(0x00, 0x9E, 0xF6);
const QColor kFrame(0xB1, 0xBF, 0xC1);
const QColor kHoverTitle(0x00, 0x92, 0xE3);
} // namespace

UlvoThumbnailDelegate::UlvoThumbnailDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    // Registering the enum by name lets it travel as a signal argument over queued connections.
    qRegisterMetaType<CURSOR_TYPE>("CURSOR_TYPE");
}

void UlvoThumbnailDelegate::SetView(UlvoThumbnailView* view)
{
    m_pView = view;
}

UlvoThumbnailView* UlvoThumbnailDelegate::GetView() const
{
    return m_pView.data();
}

// The 16 pixel margins cancel out, so the picture is simply centred: a cell 220 wide puts it 30
// from the left. The other rectangles in the cell are derived from this one, so a change here
// moves them too.
QRect UlvoThumbnailDelegate::GetThumbnailRect(const QRect& cell) const
{
    return QRect(cell.left() + (cell.width() - 160 - 32) / 2 + 16, cell.top() + 16, 160, 120);
}

QRect UlvoThumbnailDelegate::GetTitleRect(const QRect& cell) const
{
    const QRect thumb = GetThumbnailRect(cell);
    // QRect::bottom() is the last row inside the rect. In a cell at y = 0 the thumbnail covers
    // rows 16 to 135, so the title starts at 155.
    return QRect(thumb.left(), thumb.bottom() + 20, 160, 20);
}

QRect UlvoThumbnailDelegate::GetStatusIconRect(const QRect& cell, bool large) const
{
    const QRect thumb = GetThumbnailRect(cell);
    // Both sizes sit in the lower left corner with an equal inset on the two sides: 3 for the
    // large icon (97 + 20 = 117 of 120), 2 for the small one (102 + 16 = 118).
    return large ? QRect(thumb.left() + 3, thumb.top() + 97, 20, 20)
                 : QRect(thumb.left() + 2, thumb.top() + 102, 16, 16);
}

QRect UlvoThumbnailDelegate::GetCloseButtonRect(const QRect& cell) const
{
    // The button is placed from the viewport's right edge, not the cell's, because the expanded
    // panel spans the whole viewport: at width 800 it covers x 768 to 791. Its top lies 8 pixels
    // below the panel's top, which is at cell.bottom() + 12.
    const int width = m_pView ? m_pView->viewport()->width() : 0;
    return QRect(width - 24 - 8, cell.bottom() + 20, 24, 24);
}

bool UlvoThumbnailDelegate::HasToolTipAt(const QModelIndex&, const QPoint&) const
{
    // With this answer helpEvent asks for no cell tool tip; it still asks GetPartToolTip while a
    // part is hovered.
    return false;
}

QString UlvoThumbnailDelegate::GetToolTipText(const QModelIndex&, const QPoint&) const
{
    return QString();
}

QString UlvoThumbnailDelegate::GetPartToolTip(const QModelIndex&, int) const
{
    return QString();
}

bool UlvoThumbnailDelegate::IsExpanded(const QModelIndex& index) const
{
    return index.data(ROLE_THUMB_EXPANDED).toBool();
}

bool UlvoThumbnailDelegate::IsShowLoading(const QModelIndex&) const
{
    // With this answer UpdateLoadingAnimation finds no cell to repaint.
    return false;
}

void UlvoThumbnailDelegate::DrawExpandedExtra(QPainter*, const QRect&, const QModelIndex&) const {}

// The order is the stacking order: picture, frame, play button, overlay, expand button, texts, and
// the expanded panel last. The panel and its pointer lie below option.rect, so the view has to
// leave the painter unclipped there for them to show.
void UlvoThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    const QRect& cell = option.rect;
    const QRect thumb = GetThumbnailRect(cell);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->fillRect(thumb, GridColor::ThumbFill);
    DrawThumbnail(painter, thumb, index);

    const bool selected = option.state & QStyle::State_Selected;
    const QColor frame = selected ? kSelectedFrame : kFrame;
    // FramePixels returns rectangles for a thumbnail at 0, 0, so each is moved to this cell before
    // it is filled.
    for (const QRect& line : FramePixels(selected ? 2 : 1))
        painter->fillRect(line.translated(thumb.topLeft()), frame);

    // The index alone is not enough to show hover: ClearHover resets the part and leaves the
    // index, so each use below tests the part as well.
    const bool hovered = m_hoveredIndex.isValid() && m_hoveredIndex == index;
    if (hovered && m_nHoveredPart == PART_THUMBNAIL && IsShowPlayButton(index)) {
        const QPixmap play =
            LoadGridImage(QStringLiteral(":/gui/images/%x/List/icon_btn_on_screen_dark_play_l_%1.png")
                              .arg(m_nHoverState == HOVER_BUTTON ? QStringLiteral("hover") : QStringLiteral("normal")));
        if (play.isNull())
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load play icon from file.");
        else
            painter->drawPixmap(QRect(thumb.center() - QPoint(23, 23), QSize(48, 48)), play);
    }
    DrawOverlay(painter, cell, index, int(option.state));
    QColor title = GridColor::Text;
    if (hovered && m_nHoveredPart == PART_EXPAND) {
        title = kHoverTitle;
        const QPixmap expand =
            LoadGridImage(QStringLiteral(":/gui/images/%x/FieldSet/fieldset_expand_%1_%2.png")
                              .arg(IsExpanded(index) ? QStringLiteral("up") : QStringLiteral("down"),
                                   m_nHoverState == HOVER_BUTTON ? QStringLiteral("hover") : QStringLiteral("normal")));
        if (expand.isNull())
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load exp list icon.");
        else
            painter->drawPixmap(QRect(thumb.right() - 24, thumb.bottom(), 24, 24), expand);
    }
    DrawTitle(painter, cell, index, title);
    DrawSubText(painter, cell, index);

    if (IsExpanded(index) && m_pView) {
        const QRect pointer(cell.left() + (cell.width() - 24) / 2, cell.bottom(), 24, 12);
        QPainterPath triangle;
        triangle.moveTo(pointer.center().x() + 0.5, pointer.top());
        triangle.lineTo(pointer.left(), pointer.bottom() + 1);
        triangle.lineTo(pointer.right() + 1, pointer.bottom() + 1);
        triangle.closeSubpath();
        painter->fillPath(triangle, GridColor::Selected);
        // The height covers pointer and panel together, so the pointer's 12 rows are taken off: a
        // height of 200 leaves a panel of 188.
        const int height = m_pView->ExpansionHeight(index);
        const QRect panel(0, pointer.bottom() + 1, m_pView->viewport()->width(), height - 12);
        painter->fillRect(panel, GridColor::Selected);
        const QPixmap close = LoadGridImage(
            QStringLiteral(":/gui/images/%x/WindowHeader/bt_close_%1.png")
                .arg(hovered && m_nHoveredPart == PART_CLOSE ? QStringLiteral("hover") : QStringLiteral("normal")));
        painter->drawPixmap(GetCloseButtonRect(cell), close);
        DrawExpandedContent(painter, panel, index);
        DrawExpandedExtra(painter, panel, index);
    }
    painter->restore();
}

void UlvoThumbnailDelegate::ClearHover()
{
    // Nothing hovered means nothing to repaint, so repeated calls cost nothing. The arrow cursor
    // is announced only when the hand was showing.
    if (m_nHoveredPart == PART_NONE && m_nHoverState == HOVER_NONE)
        return;
    const bool wasButton = m_nHoverState == HOVER_BUTTON;
    m_nHoveredPart = PART_NONE;
    m_nHoverState = HOVER_NONE;
    if (wasButton)
        emit SigCursorStyle(CURSOR_ARROW);
    if (m_pView)
        m_pView->viewport()->update();
}

// Playing waits for the double click interval, because a single click can't be told from the first
// half of a double click before that. A further click replaces the pending index and restarts the
// timer.
void UlvoThumbnailDelegate::SchedulePlay(const QModelIndex& index)
{
    if (!m_pPlayTimer) {
        m_pPlayTimer = new QTimer(this);
        m_pPlayTimer->setSingleShot(true);
        connect(m_pPlayTimer, &QTimer::timeout, this, [this]() {
            const QModelIndex index = m_pendingPlay;
            // The pending index is cleared before the signal goes out, so a receiver that
            // schedules another play doesn't have it wiped. It is persistent: if the row is
            // removed during the wait it turns invalid and nothing is played.
            m_pendingPlay = QPersistentModelIndex();
            if (index.isValid())
                emit SigPlay(index);
        });
    }
    m_pendingPlay = index;
    m_pPlayTimer->start(QApplication::doubleClickInterval());
}

void UlvoThumbnailDelegate::CancelPlay()
{
    m_pendingPlay = QPersistentModelIndex();
    if (m_pPlayTimer)
        m_pPlayTimer->stop();
}

// Returns false on every path, so the view never takes the event as consumed by the delegate.
bool UlvoThumbnailDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The item is being opened: the first click of the pair plays nothing.
        CancelPlay();
        // Qt sends press, release, double click, release. This flag marks the last release, so
        // that it doesn't schedule the play that was just cancelled.
        m_blDoubleClickRelease = true;
        return false;
    }
    QMouseEvent* mouse = TrackedMouseEvent(event);
    if (!mouse)
        return false;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // A release with Ctrl or Shift held is not a click here, so extending a selection neither
    // plays nor expands anything.
    const bool click = release && mouse->modifiers() == Qt::NoModifier;
    const int oldState = m_nHoverState;
    const QPoint pos = mouse->pos();
    const QRect thumb = GetThumbnailRect(option.rect);
    const QRect play(thumb.center() - QPoint(23, 23), QSize(48, 48));
    const bool onPlay = IsShowPlayButton(index) && play.contains(pos);
    if (event->type() == QEvent::MouseButtonPress) {
        // Every press starts a click of its own; the view may keep the release that ended a
        // double click to itself.
        m_blDoubleClickRelease = false;
        m_playPressed = onPlay ? QPersistentModelIndex(index) : QPersistentModelIndex();
    }
    // The play button lies inside the thumbnail, so it has to be tested first, or the thumbnail
    // branch would take its events.
    if (onPlay) {
        m_nHoveredPart = PART_THUMBNAIL;
        m_nHoverState = HOVER_BUTTON;
        // A button's click: pressed and released on it, and not the end of a double click.
        if (click && !m_blDoubleClickRelease && m_playPressed == index)
            SchedulePlay(index);
    } else if (thumb.contains(pos)) {
        m_nHoveredPart = PART_THUMBNAIL;
        m_nHoverState = HOVER_THUMBNAIL;
    } else if (QRect(thumb.left(), thumb.bottom() + 1 + 4, thumb.width(), 20).contains(pos)) {
        m_nHoveredPart = PART_EXPAND;
        m_nHoverState = HOVER_BUTTON;
        if (click)
            emit SigToggleExpList(index);
    } else if (IsExpanded(index) && GetCloseButtonRect(option.rect).contains(pos)) {
        m_nHoveredPart = PART_CLOSE;
        m_nHoverState = HOVER_BUTTON;
        if (click)
            emit SigToggleExpList(index);
    } else {
        m_nHoveredPart = PART_NONE;
        m_nHoverState = HOVER_NONE;
    }
    // Reset after the branches above, since the play button's click test reads both values on this
    // very release.
    if (release) {
        m_blDoubleClickRelease = false;
        m_playPressed = QPersistentModelIndex();
    }
    emit SigCursorStyle(m_nHoverState == HOVER_BUTTON ? CURSOR_POINTING_HAND : CURSOR_ARROW);
    if (m_nHoverState != oldState && m_pView)
        m_pView->viewport()->update();
    m_hoveredIndex = index;
    return false;
}

// The part found by the last mouse event takes precedence over the cell's own tool tip. An old tip
// is hidden first, so moving to a place without text doesn't leave it standing. A tool tip event
// counts as handled even when there is nothing to show.
bool UlvoThumbnailDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem&,
                                      const QModelIndex& index)
{
    QToolTip::hideText();
    if (!event || event->type() != QEvent::ToolTip)
        return false;
    QString text;
    if (m_nHoveredPart != PART_NONE)
        text = GetPartToolTip(index, m_nHoveredPart);
    else if (HasToolTipAt(index, event->pos()))
        text = GetToolTipText(index, event->pos());
    if (!text.isEmpty())
        QToolTip::showText(event->globalPos(), text, view);
    return true;
}

void UlvoThumbnailDelegate::CreateLoadingMovie(bool large)
{
    const QString path = large ? QStringLiteral(":/gui/images/%x/Loading/loading_spinner_xl.gif")
                               : QStringLiteral(":/gui/images/%x/Loading/loading_spinner_s.gif");
    // Deleting the old movie also ends its connection, so its frames no longer trigger repaints.
    // The new one is owned by this delegate.
    delete m_pLoadingMovie;
    m_pLoadingMovie = new QMovie(ScalePath(path), QByteArray(), this);
    connect(m_pLoadingMovie, &QMovie::frameChanged, this, &UlvoThumbnailDelegate::UpdateLoadingAnimation);
    m_pLoadingMovie->start();
}

void UlvoThumbnailDelegate::UpdateLoadingAnimation()
{
    // Runs for each frame of the movie and repaints the cells for which IsShowLoading is true.
    if (!RepaintMatchingCells(m_pView, [this](const QModelIndex& index) { return IsShowLoading(index); }))
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Cannot update loading gif if either view or model is null.");
}

namespace {
// Texts kept for repaints: a long list scrolled through lays out anew what it shows again.
constexpr int kKeptTexts = 4096;
} // namespace

// The caller must have set the final font on the painter first, as it is used for measuring and
// preparing. Colour is not in the key, because the pen is applied when the text is drawn. The
// reference points into m_texts and lasts until the next call that inserts or clears.
const UlvoThumbnailDelegate::LaidOutText& UlvoThumbnailDelegate::LayOut(QPainter* painter, const TextKey& key) const
{
    auto found = m_texts.constFind(key);
    if (found != m_texts.constEnd())
        return *found;
    // At the limit the whole cache is dropped rather than single entries; what is still visible is
    // laid out again at the next repaint.
    if (m_texts.size() >= kKeptTexts)
        m_texts.clear();
    const QFontMetricsF metrics(painter->font());
    LaidOutText laidOut;
    laidOut.width = metrics.horizontalAdvance(key.text);
    QString shown = key.text;
    // A negative width means no elision. Otherwise a text of 200 in a width of 160 is cut and
    // measured again, so DrawText aligns what is really shown.
    if (key.width >= 0 && laidOut.width > key.width) {
        shown = metrics.elidedText(key.text, Qt::ElideRight, key.width);
        laidOut.width = metrics.horizontalAdvance(shown);
    }
    laidOut.height = metrics.height();
    laidOut.text.setText(shown);
    // Without this QStaticText would guess the format, and a name containing tags could be laid
    // out as rich text.
    laidOut.text.setTextFormat(Qt::PlainText);
    laidOut.text.setPerformanceHint(QStaticText::AggressiveCaching);
    // Preparing with the transform and font used for drawing spares drawStaticText from doing the
    // layout again.
    laidOut.text.prepare(painter->transform(), painter->font());
    return *m_texts.insert(key, laidOut);
}

const QVector<QRect>& UlvoThumbnailDelegate::FramePixels(int width) const
{
    // There are two slots, one for width 1 and one for anything wider, so all widths above 1 would
    // share the first result computed. paint asks for 1 and 2.
    QVector<QRect>& pixels = m_frames[width > 1 ? 1 : 0];
    if (!pixels.isEmpty())
        return pixels;
    // The frame as a pen of that width strokes it (its edges set half a pixel in for the
    // odd width), found once on a mask of the thumbnail's size and kept as the few
    // rectangles that cover it: rows with the same runs of pixels make one rectangle each.
    const QRect thumb(0, 0, 160, 120);
    QImage mask(thumb.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setPen(QPen(Qt::black, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(thumb).adjusted(0.5, width / 2.0, -width / 2.0, -width / 2.0));
    painter.end();
    QVector<QPair<int, int>> runs;
    QVector<QPair<int, int>> bandRuns;
    int bandTop = 0;
    // The loop runs one row past the end, where runs stays empty, so that the last band is written
    // out too.
    for (int y = 0; y <= mask.height(); ++y) {
        runs.clear();
        if (y < mask.height()) {
            const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < mask.width();) {
                if (qAlpha(line[x]) == 0) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < mask.width() && qAlpha(line[x]) != 0)
                    ++x;
                runs.append({start, x - start});
            }
        }
        // If the first and last rows are full and the 118 between have one pixel at each end, four
        // rectangles result: 160 x 1 at the top, two of 1 x 118 at the sides, and 160 x 1 at the
        // bottom.
        if (runs == bandRuns && y < mask.height())
            continue;
        for (const auto& run : bandRuns)
            pixels.append(QRect(run.first, bandTop, run.second, y - bandTop));
        bandRuns = runs;
        bandTop = y;
    }
    return pixels;
}

int UlvoThumbnailDelegate::DrawText(QPainter* painter, const QRect& rect, const QString& text, int alignment,
                                    const QColor& color, int pixelSize, bool bold, bool elide) const
{
    // Laying a text out is most of a repaint's work: each is laid out once and kept, for as
    // long as the view's font stays the one they were laid out in.
    if (painter->font() != m_textFont) {
        m_texts.clear();
        m_textFont = painter->font();
    }
    PainterStyleGuard guard(painter, bold ? QFont::Bold : QFont::Normal, pixelSize, color);
    const LaidOutText& laidOut = LayOut(painter, TextKey{text, pixelSize, elide ? rect.width() : -1, bold});
    // In a rect 160 wide, a text of 100 starts at 0, 30 or 60 for left, centre and right. Unelided
    // text may exceed the rect: centred at width 200, it starts 20 to the left of it. Vertically
    // the text is always centred, whatever the flags say.
    qreal x = rect.left();
    if (alignment & Qt::AlignRight)
        x = rect.left() + rect.width() - laidOut.width;
    else if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - laidOut.width) / 2;
    painter->drawStaticText(QPointF(x, rect.top() + (rect.height() - laidOut.height) / 2), laidOut.text);
    // The width actually drawn is returned, so a caller can place something next to the text.
    return qRound(laidOut.width);
}

void UlvoThumbnailDelegate::DrawTextLines(QPainter* painter, QRect rect, const QStringList& texts, int spacing,
                                          int alignment, const QColor& color, int pixelSize, bool bold) const
{
    // rect is a copy that moves down line by line: with height 20 and spacing 4 the lines start at
    // 0, 24 and 48. An empty string draws nothing but still takes its line.
    for (const QString& text : texts) {
        DrawText(painter, rect, text, alignment, color, pixelSize, bold, true);
        rect.translate(0, rect.height() + spacing);
    }
}
