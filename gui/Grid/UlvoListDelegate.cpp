/*
 * Paints one list row as a fixed sequence of layers and leaves the content to virtual methods that
 * subclasses fill in. paint works out the thumbnail and text rectangles, asks the IsShow queries
 * which extras apply, and hands each area to a Draw method. Button images are picked from pressed
 * and hover state kept per button, which the drawing code reads but does not change.
 * CalcButtonRects gives the areas of the same buttons, so its numbers have to move together with
 * those in the drawing methods. Time texts go through one formatter shared by all delegates, which
 * has to be installed before they show anything.
 */
#include "gui/Grid/UlvoListDelegate.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoListToolTips.h"
#include "gui/Grid/UlvoScheduleDelegate.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/DisplayText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QPaintDevice>
#include <QPainter>
#include <QStaticText>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <vector>

namespace {
UlvoListTimeFormatter& TimeFormatter()
{
    // Being local to the function, the formatter is built on first use, so code running during
    // static initialisation can already reach it. It starts empty, and an empty std::function must
    // be tested before it is called.
    static UlvoListTimeFormatter formatter;
    return formatter;
}
} // namespace

// The lambda reports true once a non-empty formatter is installed.
ULVO_REGISTER_HOOK("SetListTimeFormatter", [] { return bool(TimeFormatter()); });

void SetListTimeFormatter(UlvoListTimeFormatter formatter)
{
    // Replaces the formatter for every delegate at once; installing an empty function makes time
    // texts blank again. There is no locking, so this belongs on the thread that paints.
    TimeFormatter() = std::move(formatter);
}

// The four vectors are indexed by LIST_DELEGATE_TRACKED_BUTTONS and start with one slot per
// button, so a new button needs BUTTON_COUNT raised as well. Pressed indexes are persistent, so
// they follow their item when rows are inserted or removed.
UlvoListDelegate::UlvoListDelegate(QObject* parent, int styleFlags)
    : QStyledItemDelegate(parent), m_nStyleFlags(styleFlags), m_buttonStates(BUTTON_COUNT, STATE_NORMAL),
      m_pressedIndexes(BUTTON_COUNT), m_pressedFlags(BUTTON_COUNT, false), m_enabledFlags(BUTTON_COUNT, false)
{
    // Signals carry these two types, and Qt needs them registered by name to pass them through a
    // queued connection.
    qRegisterMetaType<LIST_DELEGATE_TRACKED_BUTTONS>("LIST_DELEGATE_TRACKED_BUTTONS");
    qRegisterMetaType<CURSOR_TYPE>("CURSOR_TYPE");
}

UlvoListDelegate::~UlvoListDelegate() = default;

int UlvoListDelegate::GetCurrentPage(const QModelIndex&) const
{
    return 0;
}

int UlvoListDelegate::GetPageCount(const QModelIndex&) const
{
    return 0;
}

bool UlvoListDelegate::IsShowPlayButton(const QModelIndex&) const
{
    return false;
}

bool UlvoListDelegate::IsShowExpandButton() const
{
    return false;
}

bool UlvoListDelegate::IsExpanded(const QModelIndex&) const
{
    return false;
}

bool UlvoListDelegate::IsShowLoading(const QModelIndex&) const
{
    return false;
}

bool UlvoListDelegate::IsShowPageBar(int, const QModelIndex&) const
{
    return false;
}

// Governs both the fill beneath the thumbnail and the frame above it, so returning false leaves
// just the picture from DrawThumbnail.
bool UlvoListDelegate::IsShowThumbnailFrame() const
{
    return true;
}

bool UlvoListDelegate::HasToolTipAt(const QModelIndex&, const QPoint&) const
{
    return false;
}

int UlvoListDelegate::GetTrackedButtonCount(const QModelIndex&) const
{
    return BUTTON_COUNT;
}

QString UlvoListDelegate::GetToolTipText(const QModelIndex&, const QPoint&) const
{
    return QString();
}

// A null rectangle contains no point, so the page buttons have no area in CalcButtonRects until a
// subclass overrides this.
QRect UlvoListDelegate::GetPageBarPartRect(const QModelIndex&, int, int) const
{
    return QRect();
}

bool UlvoListDelegate::IsTrackMouseMove() const
{
    return false;
}

void UlvoListDelegate::OnMouseMove(int, const QModelIndex&, const QPoint&) {}

void UlvoListDelegate::DrawThumbnailOverlay(QPainter*, const QRect&, const QModelIndex&) const {}

// The numbers tie in with the rest of the row: 10 + 48 + 10 gives the item height of 68, and 10 +
// 64 + 10 gives 84, where the left text column starts. The rectangle is also the play button's
// area in CalcButtonRects.
QRect UlvoListDelegate::GetThumbnailRect(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QRect(option.rect.topLeft() + QPoint(10, 10), QSize(64, 48));
}

QSize UlvoListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the width of the base hint survives; the height is fixed whatever the font or content.
    size.setHeight(ITEM_HEIGHT);
    return size;
}

QRect UlvoListDelegate::LeftTopRect(int width) const
{
    // The narrow-margin flag wins when both flags are set, yet the wide-column flag still decides
    // the split below. RightTopRect repeats this choice, and the two must agree or the columns
    // overlap or drift apart.
    const int margin = (m_nStyleFlags & STYLE_NARROW_RIGHT_MARGIN) ? 28
                       : (m_nStyleFlags & STYLE_WIDE_LEFT_COLUMN)  ? 10
                                                                   : 48;
    const double left = (m_nStyleFlags & STYLE_WIDE_LEFT_COLUMN) ? 0.9 : 0.7;
    const int avail = width - 84 - margin;
    // The 10 taken off is the gap between the columns. With no flags and a width of 800, avail is
    // 800 - 84 - 48 = 668 and leftW is int(467.6 - 10) = 457, so the column covers x 84 up to 541.
    // A single column takes all 668.
    const int leftW = (m_nStyleFlags & STYLE_SINGLE_COLUMN) ? avail : int(avail * left - 10);
    return QRect(84, 12, leftW, 22);
}

QRect UlvoListDelegate::LeftBottomRect(int width) const
{
    return LeftTopRect(width).translated(0, 22);
}

QRect UlvoListDelegate::RightTopRect(int width) const
{
    const int margin = (m_nStyleFlags & STYLE_NARROW_RIGHT_MARGIN) ? 28
                       : (m_nStyleFlags & STYLE_WIDE_LEFT_COLUMN)  ? 10
                                                                   : 48;
    const double right = (m_nStyleFlags & STYLE_WIDE_LEFT_COLUMN) ? 0.1 : 0.3;
    const int avail = width - 84 - margin;
    // 94 is the left start of 84 plus the gap of 10. For a width of 800 with no flags this gives x
    // = 457 + 94 = 551 and a width of int(200.4) = 200, ending just inside the right margin of 48.
    // With a single column the result lies past the text area, which is why paint skips it.
    return QRect(LeftTopRect(width).width() + 94, 12, int(avail * right), 22);
}

QRect UlvoListDelegate::RightBottomRect(int width) const
{
    return RightTopRect(width).translated(0, 22);
}

// The order of calls is the stacking order: background, thumbnail fill, picture, frame, overlay,
// play button, spinner, then texts and the remaining buttons. Helpers that lack an image return on
// their own, so the final restore still balances the save.
void UlvoListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    DrawBackground(painter, option, index);
    const QRect thumb = GetThumbnailRect(option, index);
    if (IsShowThumbnailFrame())
        painter->fillRect(thumb, GridColor::ThumbFill);
    DrawThumbnail(painter, thumb, index);
    if (IsShowThumbnailFrame())
        DrawThumbnailFrame(painter, thumb);
    DrawThumbnailOverlay(painter, thumb, index);
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool selected = option.state & QStyle::State_Selected;
    // Hovering shows the button on that row. With STYLE_PLAY_ON_SELECTION, every selected row
    // shows it too while m_blMouseOverSelection is set.
    if (IsShowPlayButton(index) &&
        (hovered || ((m_nStyleFlags & STYLE_PLAY_ON_SELECTION) && m_blMouseOverSelection && selected)))
        DrawPlayBtnByState(painter, thumb, index);
    if (IsShowLoading(index))
        DrawLoadingIcon(painter, thumb, index);

    // The text rectangles are relative to the item, so they are shifted to its place in the view
    // before drawing.
    const QPoint origin = option.rect.topLeft();
    const int width = option.rect.width();
    painter->setPen(GridColor::Text);
    DrawLeftTopText(painter, LeftTopRect(width).translated(origin), index);
    // Set again here so that a pen changed by DrawLeftTopText does not carry over. The right-hand
    // texts get no reset and inherit whatever pen DrawLeftBottomText leaves.
    painter->setPen(GridColor::SubText);
    DrawLeftBottomText(painter, LeftBottomRect(width).translated(origin), index);
    if (!(m_nStyleFlags & STYLE_SINGLE_COLUMN)) {
        DrawRightTopText(painter, RightTopRect(width).translated(origin), index);
        DrawRightBottomText(painter, RightBottomRect(width).translated(origin), index);
    }
    if (IsShowExpandButton()) {
        DrawExpListBtn(painter, option, index);
        if (IsExpanded(index))
            DrawExpandedContent(painter, option.rect, index);
    }
    if (m_blShowDeleteButton)
        DrawDelItemBtn(painter, option, index, false);
    painter->setPen(GridColor::RowLine);
    DrawBottomLine(painter, option.rect.bottomRight(), option.rect.bottomLeft());
    painter->restore();
}

void UlvoListDelegate::DrawBackground(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Selection is tested first, so a selected row under the mouse keeps the selected colour.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, GridColor::Selected);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, GridColor::Hover);
    else
        painter->fillRect(option.rect, GridColor::Card);
}

void UlvoListDelegate::DrawPlayBtn(QPainter* painter, const QRect& rect, const QString& state) const
{
    // arg fills in numbered markers only, so %x is still in the path when LoadGridImage receives
    // it.
    const QPixmap image =
        LoadGridImage(QStringLiteral(":/gui/images/%x/List/icon_btn_on_screen_dark_play_%1.png").arg(state));
    if (image.isNull()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load play icon from file.");
        return;
    }
    DrawGridImageCentred(painter, rect, image);
}

void UlvoListDelegate::DrawPlayBtnByState(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QString state = QStringLiteral("normal");
    // The flag says the button is held and the index says on which item; both are needed, or every
    // row would look pressed. No style option reaches this method, so hover comes from
    // m_nHoverRow.
    if (m_pressedFlags.value(BTN_PLAY) && m_pressedIndexes.value(BTN_PLAY) == index)
        state = QStringLiteral("pressed");
    else if (index.row() == m_nHoverRow)
        state = QStringLiteral("hover");
    DrawPlayBtn(painter, rect, state);
}

void UlvoListDelegate::DrawLoadingIcon(QPainter* painter, const QRect& rect, const QModelIndex&) const
{
    // The pointer is null until a loading movie has been created, and the spinner is then skipped
    // silently.
    if (!m_pLoadingMovie)
        return;
    const QPixmap frame = m_pLoadingMovie->currentPixmap();
    if (frame.isNull()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load play icon from file.");
        return;
    }
    DrawGridImageCentred(painter, rect, frame);
}

void UlvoListDelegate::DrawExpListBtn(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const QString direction = IsExpanded(index) ? QStringLiteral("up") : QStringLiteral("down");
    QString state = QStringLiteral("normal");
    if (m_pressedFlags.value(BTN_EXPAND) && m_pressedIndexes.value(BTN_EXPAND) == index) {
        state = QStringLiteral("pressed");
    } else if (option.state & QStyle::State_MouseOver) {
        // There is one state per button, not per row, so it counts only for the row under the
        // mouse; without that test all rows would light up together.
        const int s = m_buttonStates.value(BTN_EXPAND);
        state = s == STATE_PRESSED ? QStringLiteral("pressed") : s == STATE_HOVER ? QStringLiteral("hover") : state;
    }
    const QPixmap image =
        LoadGridImage(QStringLiteral(":/gui/images/%x/FieldSet/fieldset_expand_%1_%2.png").arg(direction, state));
    if (image.isNull()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load exp list icon.");
        return;
    }
    // Must match the BTN_EXPAND rectangle in CalcButtonRects. For a width of 800 and top 0 it
    // starts at (760, 10), its centre rounds down to (777, 33), and the 24 px icon is drawn from
    // (766, 22).
    const QRect button(option.rect.width() - 40, option.rect.top() + 10, 36, 48);
    painter->drawPixmap(QRect(button.center() - QPoint(11, 11), QSize(24, 24)), image);
}

void UlvoListDelegate::DrawDelItemBtn(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                      bool playing) const
{
    QString state = playing ? QStringLiteral("playing") : QStringLiteral("normal");
    const int s = m_buttonStates.value(BTN_DELETE);
    // A press on this item wins, then the shared button state if the mouse is over the row; either
    // one replaces the "playing" look.
    if (m_pressedFlags.value(BTN_DELETE) && m_pressedIndexes.value(BTN_DELETE) == index)
        state = QStringLiteral("pressed");
    else if ((option.state & QStyle::State_MouseOver) && (s == STATE_PRESSED || s == STATE_HOVER))
        state = s == STATE_PRESSED ? QStringLiteral("pressed") : QStringLiteral("hover");
    const QPixmap image = LoadGridImage(QStringLiteral(":/gui/images/%x/List/icon_btn_cancel_xs_%1.png").arg(state));
    if (image.isNull()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load delete item icon.");
        return;
    }
    // The icon keeps its own size, while the BTN_DELETE area in CalcButtonRects starts at the same
    // corner with a fixed 8x22.
    painter->drawPixmap(QRect(QPoint(option.rect.width() - 23, option.rect.top() + 23), GridImageSize(image)), image);
}

// Maps a paging bar part to its button and image. Part 3 is the page number text, so it and
// unknown parts give an empty path. Disabled outranks pressed, which outranks hover: part 4,
// enabled and held down, ends in bt_next_pressed.png.
QString UlvoListDelegate::GetPageBtnIconPath(int part, bool disabled) const
{
    QString name;
    int button = BTN_FIRST_PAGE;
    switch (part) {
    case 1:
        name = QStringLiteral("first");
        button = BTN_FIRST_PAGE;
        break;
    case 2:
        name = QStringLiteral("previous");
        button = BTN_PREV_PAGE;
        break;
    case 4:
        name = QStringLiteral("next");
        button = BTN_NEXT_PAGE;
        break;
    case 5:
        name = QStringLiteral("last");
        button = BTN_LAST_PAGE;
        break;
    default:
        return QString();
    }
    QString state = QStringLiteral("normal");
    if (disabled)
        state = QStringLiteral("disabled");
    else if (m_pressedFlags.value(button))
        state = QStringLiteral("pressed");
    else if (m_buttonStates.value(button) == STATE_HOVER)
        state = QStringLiteral("hover");
    return QStringLiteral(":/gui/images/%x/PagingBar/bt_%1_%2.png").arg(name, state);
}

// Not called by paint; a subclass draws the bar where it wants it. The map needs keys 1 to 5,
// since a missing one yields a null rectangle and puts its image at the painter's origin.
void UlvoListDelegate::DrawPageBar(QPainter* painter, const QMap<int, QRect>& parts, const QModelIndex& index) const
{
    const int current = GetCurrentPage(index);
    const int count = GetPageCount(index);
    for (int part : {1, 2, 4, 5}) {
        // Pages count from one. On page 1 of 5 the first and previous buttons are disabled; on
        // page 5 the next and last ones are.
        const bool disabled = part < 3 ? current == 1 : current == count;
        const QPixmap image = LoadGridImage(GetPageBtnIconPath(part, disabled));
        painter->drawPixmap(QRect(parts.value(part).topLeft(), GridImageSize(image)), image);
    }
    painter->drawText(parts.value(3), Qt::AlignCenter, QStringLiteral("%1/%2").arg(current).arg(count));
}

void UlvoListDelegate::CalcButtonRects(QVector<QRect>& rects, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    // Only ever grows the vector, so a caller tracking extra buttons keeps its further entries.
    if (rects.size() < BUTTON_COUNT)
        rects.resize(BUTTON_COUNT);
    const int top = option.rect.top();
    const int width = option.rect.width();
    rects[BTN_PLAY] = GetThumbnailRect(option, index);
    rects[BTN_EXPAND] = QRect(width - 40, top + 10, 36, 48);
    rects[BTN_DELETE] = QRect(width - 23, top + 23, 8, 22);
    rects[BTN_FIRST_PAGE] = GetPageBarPartRect(index, 1, top);
    rects[BTN_PREV_PAGE] = GetPageBarPartRect(index, 2, top);
    rects[BTN_NEXT_PAGE] = GetPageBarPartRect(index, 4, top);
    rects[BTN_LAST_PAGE] = GetPageBarPartRect(index, 5, top);
}

QPair<int, QString> UlvoListDelegate::DrawElidedTimeText(QPainter* painter, const QRect& rect, time_t time,
                                                         int alignment) const
{
    // Without a formatter the text is empty, yet it is still passed on, so the caller gets a valid
    // pair of drawn width and shown text.
    const QString text = TimeFormatter() ? TimeFormatter()(time, m_blTimeOnly) : QString();
    return DrawElidedText(painter, rect, text, alignment);
}
