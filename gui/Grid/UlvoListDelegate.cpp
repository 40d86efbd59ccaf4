#include "gui/Grid/UlvoListDelegate.h"
#include "lib/Tools/UlvoHookRegistry.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoListToolTips.h"
#include "gui/Grid/UlvoScheduleDelegate.h"
#include "gui/Window/UlvoScaleInfo.h"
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
const QColor kThumbFrame(0xB1, 0xBF, 0xC1);

UlvoListTimeFormatter& TimeFormatter()
{
    static UlvoListTimeFormatter formatter;
    return formatter;
}

// The text as elidedText(text, Qt::ElideRight, width) gives it, from its advance already
// measured: a text narrower than the room comes back whole without a second layout. (Texts
// with length variants, '\x9c', go to elidedText, which picks the variant.)
QString ElideRightMeasured(const QFontMetrics& metrics, const QString& text, int advance, int width)
{
    if (advance < width && !text.contains(QChar(0x9c)))
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

// Short texts drawn on row after row in one font (a status, a link): each measurement and
// each drawText is a new text layout. The font and the device's resolution fix both the
// width and the shaped glyphs, so each text keeps its width and, once drawn, its laid-out
// line. Kept per thread, emptied when it outgrows its bounds.
struct ShortText
{
    int width = 0;
    std::shared_ptr<QTextLayout> layout;
};

ShortText& RememberedText(const QFont& font, int dpi, const QString& text)
{
    struct FontTexts
    {
        QFont font;
        int dpi;
        QHash<QString, ShortText> texts;
    };
    constexpr int kFonts = 16;
    constexpr int kTextsPerFont = 256;
    thread_local std::vector<FontTexts> remembered;
    auto entry = std::find_if(remembered.begin(), remembered.end(),
                              [&](const FontTexts& e) { return e.dpi == dpi && e.font == font; });
    if (entry == remembered.end()) {
        if (int(remembered.size()) >= kFonts)
            remembered.clear();
        remembered.push_back({font, dpi, {}});
        entry = remembered.end() - 1;
    }
    const auto known = entry->texts.find(text);
    if (known != entry->texts.end())
        return known.value();
    if (entry->texts.size() >= kTextsPerFont)
        entry->texts.clear();
    ShortText& added = entry->texts[text];
    added.width = QFontMetrics(font).horizontalAdvance(text);
    return added;
}

int RememberedAdvance(const QFont& font, int dpi, const QString& text)
{
    return RememberedText(font, dpi, text).width;
}

// A single line laid out as drawText lays it out, for drawing it again at another place.
std::shared_ptr<QTextLayout> LayOutLine(const QString& text, const QFont& font)
{
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

// Draws a laid-out line where drawText(rect, alignment | Qt::AlignVCenter) puts the same text:
// its line box centred in the rectangle's height, at the left or right edge. False, with
// nothing drawn, where drawText would do more than that: a text wider or taller than the
// rectangle (which drawText clips), other alignments, length variants.
bool DrawLaidOutLine(QPainter* painter, const QRect& rect, int alignment, const QTextLayout& layout)
{
    if (layout.lineCount() != 1 || layout.text().contains(QChar(0x9c)))
        return false;
    const int horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight)
        return false;
    const QTextLine line = layout.lineAt(0);
    const qreal width = line.naturalTextWidth();
    const qreal height = line.height();
    if (width > rect.width() || height > rect.height() || line.horizontalAdvance() > rect.width())
        return false;
    const qreal x = horizontal == Qt::AlignRight ? rect.x() + rect.width() - width : rect.x();
    layout.draw(painter, QPointF(x, rect.y() + (rect.height() - height) / 2));
    return true;
}

int DeviceDpi(const QPainter* painter)
{
    return painter->device() ? painter->device()->logicalDpiY() : 0;
}

// One painter for the weekly schedules of every list, made on first use.
UlvoScheduleDelegate& SharedSchedule()
{
    static UlvoScheduleDelegate* schedule = new UlvoScheduleDelegate;
    return *schedule;
}

} // namespace

ULVO_REGISTER_HOOK("SetListTimeFormatter", [] { return bool(TimeFormatter()); });

void SetListTimeFormatter(UlvoListTimeFormatter formatter)
{
    TimeFormatter() = std::move(formatter);
}

UlvoListDelegate::UlvoListDelegate(QObject* parent, int styleFlags)
    : QStyledItemDelegate(parent), m_nStyleFlags(styleFlags), m_buttonStates(BUTTON_COUNT, STATE_NORMAL),
      m_pressedIndexes(BUTTON_COUNT), m_pressedFlags(BUTTON_COUNT, false), m_enabledFlags(BUTTON_COUNT, false)
{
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

QRect UlvoListDelegate::GetThumbnailRect(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QRect(option.rect.topLeft() + QPoint(10, 10), QSize(64, 48));
}

QSize UlvoListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(ITEM_HEIGHT);
    return size;
}

QRect UlvoListDelegate::LeftTopRect(int width) const
{
    const int margin = (m_nStyleFlags & STYLE_NARROW_RIGHT_MARGIN) ? 28
                       : (m_nStyleFlags & STYLE_WIDE_LEFT_COLUMN)  ? 10
                                                                   : 48;
    const double left = (m_nStyleFlags & STYLE_WIDE_LEFT_COLUMN) ? 0.9 : 0.7;
    const int avail = width - 84 - margin;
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
    return QRect(LeftTopRect(width).width() + 94, 12, int(avail * right), 22);
}

QRect UlvoListDelegate::RightBottomRect(int width) const
{
    return RightTopRect(width).translated(0, 22);
}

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
    if (IsShowPlayButton(index) &&
        (hovered || ((m_nStyleFlags & STYLE_PLAY_ON_SELECTION) && m_blMouseOverSelection && selected)))
        DrawPlayBtnByState(painter, thumb, index);
    if (IsShowLoading(index))
        DrawLoadingIcon(painter, thumb, index);

    const QPoint origin = option.rect.topLeft();
    const int width = option.rect.width();
    painter->setPen(GridColor::Text);
    DrawLeftTopText(painter, LeftTopRect(width).translated(origin), index);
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
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, GridColor::Selected);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, GridColor::Hover);
    else
        painter->fillRect(option.rect, GridColor::Card);
}

void UlvoListDelegate::DrawPlayBtn(QPainter* painter, const QRect& rect, const QString& state) const
{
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
    if (m_pressedFlags.value(BTN_PLAY) && m_pressedIndexes.value(BTN_PLAY) == index)
        state = QStringLiteral("pressed");
    else if (index.row() == m_nHoverRow)
        state = QStringLiteral("hover");
    DrawPlayBtn(painter, rect, state);
}

void UlvoListDelegate::DrawLoadingIcon(QPainter* painter, const QRect& rect, const QModelIndex&) const
{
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
        const int s = m_buttonStates.value(BTN_EXPAND);
        state = s == STATE_PRESSED ? QStringLiteral("pressed") : s == STATE_HOVER ? QStringLiteral("hover") : state;
    }
    const QPixmap image =
        LoadGridImage(QStringLiteral(":/gui/images/%x/FieldSet/fieldset_expand_%1_%2.png").arg(direction, state));
    if (image.isNull()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load exp list icon.");
        return;
    }
    const QRect button(option.rect.width() - 40, option.rect.top() + 10, 36, 48);
    painter->drawPixmap(QRect(button.center() - QPoint(11, 11), QSize(24, 24)), image);
}

void UlvoListDelegate::DrawDelItemBtn(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                      bool playing) const
{
    QString state = playing ? QStringLiteral("playing") : QStringLiteral("normal");
    const int s = m_buttonStates.value(BTN_DELETE);
    if (m_pressedFlags.value(BTN_DELETE) && m_pressedIndexes.value(BTN_DELETE) == index)
        state = QStringLiteral("pressed");
    else if ((option.state & QStyle::State_MouseOver) && (s == STATE_PRESSED || s == STATE_HOVER))
        state = s == STATE_PRESSED ? QStringLiteral("pressed") : QStringLiteral("hover");
    const QPixmap image = LoadGridImage(QStringLiteral(":/gui/images/%x/List/icon_btn_cancel_xs_%1.png").arg(state));
    if (image.isNull()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load delete item icon.");
        return;
    }
    painter->drawPixmap(QRect(QPoint(option.rect.width() - 23, option.rect.top() + 23), GridImageSize(image)), image);
}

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

void UlvoListDelegate::DrawPageBar(QPainter* painter, const QMap<int, QRect>& parts, const QModelIndex& index) const
{
    const int current = GetCurrentPage(index);
    const int count = GetPageCount(index);
    for (int part : {1, 2, 4, 5}) {
        const bool disabled = part < 3 ? current == 1 : current == count;
        const QPixmap image = LoadGridImage(GetPageBtnIconPath(part, disabled));
        painter->drawPixmap(QRect(parts.value(part).topLeft(), GridImageSize(image)), image);
    }
    painter->drawText(parts.value(3), Qt::AlignCenter, QStringLiteral("%1/%2").arg(current).arg(count));
}

void UlvoListDelegate::CalcButtonRects(QVector<QRect>& rects, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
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

void UlvoListDelegate::UpdateButtonEnabled(const QModelIndex& index)
{
    const int current = GetCurrentPage(index);
    const int count = GetPageCount(index);
    for (int button = 0; button < BUTTON_COUNT && button < m_enabledFlags.size(); ++button)
        m_enabledFlags[button] = true;
    const auto set = [this](int button, bool on) {
        if (button < m_enabledFlags.size())
            m_enabledFlags[button] = on;
    };
    set(BTN_FIRST_PAGE, current > 1);
    set(BTN_PREV_PAGE, current > 1);
    set(BTN_NEXT_PAGE, count > current);
    set(BTN_LAST_PAGE, count > current);
}

bool UlvoListDelegate::IsShowButton(int button, const QModelIndex& index) const
{
    switch (button) {
    case BTN_PLAY:
        return IsShowPlayButton(index);
    case BTN_EXPAND:
        return IsShowExpandButton();
    case BTN_DELETE:
        return m_blShowDeleteButton;
    case BTN_FIRST_PAGE:
    case BTN_PREV_PAGE:
    case BTN_NEXT_PAGE:
    case BTN_LAST_PAGE:
        return IsShowPageBar(button, index);
    default:
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "UlvoListDelegate::IsTrackingButton: Invalid Argument %d",
                 button);
        return false;
    }
}

void UlvoListDelegate::OnButtonClicked(int button, const QModelIndex& index)
{
    switch (button) {
    case BTN_EXPAND:
        emit SigToggleExpList(index);
        break;
    case BTN_DELETE:
        m_buttonStates[BTN_DELETE] = STATE_NORMAL;
        emit SigDelItemClicked(index);
        break;
    case BTN_FIRST_PAGE:
    case BTN_PREV_PAGE:
    case BTN_NEXT_PAGE:
    case BTN_LAST_PAGE:
        emit SigPageBarBtnClicked(index, LIST_DELEGATE_TRACKED_BUTTONS(button));
        break;
    default:
        break;
    }
}

bool UlvoListDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    QMouseEvent* mouse = TrackedMouseEvent(event);
    if (!mouse)
        return false;
    const int count = qMax(0, GetTrackedButtonCount(index));
    QVector<QRect> rects(qMax(count, int(BUTTON_COUNT)));
    const QVector<int> old = m_buttonStates;
    m_buttonStates.resize(count);
    m_pressedIndexes.resize(count);
    m_pressedFlags.resize(count);
    m_enabledFlags.resize(count);
    for (int i = old.size(); i < count; ++i)
        m_buttonStates[i] = STATE_NORMAL;
    UpdateButtonEnabled(index);
    if (m_lastEventIndex != index)
        m_buttonStates.fill(STATE_NORMAL);
    m_lastEventIndex = index;
    CalcButtonRects(rects, option, index);
    const QPoint pos = mouse->pos();
    for (int i = 0; i < count; ++i) {
        if (!IsShowButton(i, index))
            continue;
        const bool inside = rects.at(i).contains(pos) && m_enabledFlags.at(i);
        int& state = m_buttonStates[i];
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (inside) {
                state = STATE_PRESSED;
                m_pressedIndexes[i] = index;
                m_pressedFlags[i] = true;
            } else if (state != STATE_PRESSED) {
                state = STATE_NORMAL;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (inside) {
                state = STATE_HOVER;
                if (m_pressedIndexes.at(i) == index)
                    OnButtonClicked(i, index);
            } else {
                state = STATE_NORMAL;
            }
            break;
        default:
            if (state != STATE_PRESSED)
                state = inside ? STATE_HOVER : STATE_NORMAL;
            break;
        }
    }
    bool active = false;
    for (int state : qAsConst(m_buttonStates))
        active = active || state == STATE_HOVER || state == STATE_PRESSED;
    emit SigCursorStyle(active ? CURSOR_POINTING_HAND : CURSOR_ARROW);
    if (IsTrackMouseMove())
        OnMouseMove(event->type(), index, pos);
    if (m_buttonStates != old)
        emit SigUpdate(index);
    return false;
}

void UlvoListDelegate::ResetButtonStates()
{
    m_buttonStates.fill(STATE_NORMAL);
    m_pressedFlags.fill(false, m_buttonStates.size());
}

void UlvoListDelegate::ClearPressedFlags()
{
    m_pressedFlags.fill(false);
}

bool UlvoListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QVector<QRect> rects(BUTTON_COUNT);
    CalcButtonRects(rects, option, index);
    const QPoint p = event->pos();
    QString text;
    const QRect deleteRect(option.rect.width() - 23, option.rect.top() + 23, 8, 22);
    static const char* const pageKeys[] = {"extlang_firstpage", "extlang_prevpage", "extlang_nextpage",
                                           "extlang_lastpage"};
    bool found = false;
    if (m_blShowDeleteButton && deleteRect.contains(p)) {
        text = GetTextByKey(QStringLiteral("tq_common_common_delete"));
        found = true;
    } else if (HasToolTipAt(index, p)) {
        text = GetToolTipText(index, p);
        found = true;
    }
    for (int button = BTN_FIRST_PAGE; !found && button <= BTN_LAST_PAGE; ++button) {
        if (rects.at(button).contains(p)) {
            text = GetTextByKey(QString::fromLatin1(pageKeys[button - BTN_FIRST_PAGE]));
            found = true;
        }
    }
    UlvoListToolTips* tables = UlvoListToolTips::Instance();
    if (!found && tables->Find(2, index, p, &text)) {
        text.replace(QStringLiteral(", "), QStringLiteral("\n"));
        found = true;
    }
    for (int table : {0, 1, int(UlvoListToolTips::TABLE_AREAS)})
        found = found || tables->Find(table, index, p, &text);
    if (found && !text.isEmpty())
        QToolTip::showText(event->globalPos(), text, view);
    else
        QToolTip::hideText();
    return true;
}

void UlvoListDelegate::RegisterElidedText(int kind, const QRect& rect, const QModelIndex& index,
                                          const QString& fullText, const QString& shownText, bool always) const
{
    if (kind < 0 || kind > 2)
        return;
    if (shownText == fullText && !always)
        UlvoListToolTips::Instance()->Remove(kind, index);
    else
        UlvoListToolTips::Instance()->Set(kind, index,
                                          {rect, CutDisplayText(fullText, kDisplayDescriptionChars, nullptr)});
}

void UlvoListDelegate::RegisterToolTipArea(const QModelIndex& index, const QRect& rect, const QString& text) const
{
    if (text.isEmpty())
        UlvoListToolTips::Instance()->Remove(UlvoListToolTips::TABLE_AREAS, index);
    else
        UlvoListToolTips::Instance()->Set(UlvoListToolTips::TABLE_AREAS, index, {rect, text});
}

void UlvoListDelegate::SetTimeOnlyByCategoryState(const QString& categoryKey, const Json::Value& selectedEntries)
{
    m_blTimeOnly =
        categoryKey == QLatin1String("date") && GetJsonString(selectedEntries, "entry", "-1") != std::string("-1");
}

void UlvoListDelegate::CreateLoadingMovie(bool large)
{
    const QString path = large ? QStringLiteral(":/gui/images/%x/Loading/loading_spinner_l.gif")
                               : QStringLiteral(":/gui/images/%x/Loading/loading_spinner_s.gif");
    delete m_pLoadingMovie;
    m_pLoadingMovie = new QMovie(ScalePath(path), QByteArray(), this);
    connect(m_pLoadingMovie, &QMovie::frameChanged, this, &UlvoListDelegate::UpdateLoadingAnimation);
    m_pLoadingMovie->start();
}

void UlvoListDelegate::UpdateLoadingAnimation()
{
    if (!RepaintMatchingCells(m_pView, [this](const QModelIndex& index) { return IsShowLoading(index); }))
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Cannot update loading gif if either view or model is null.");
}

QPair<int, QString> UlvoListDelegate::DrawElidedText(QPainter* painter, const QRect& rect, const QString& fullText,
                                                     int alignment) const
{
    const QFontMetrics metrics = painter->fontMetrics();
    const QString text = TextForWidth(fullText, rect.width());
    const int advance = metrics.horizontalAdvance(text);
    const QString shown = ElideRightMeasured(metrics, text, advance, rect.width());
    painter->drawText(rect, alignment | Qt::AlignVCenter, shown);
    return qMakePair(shown.size() == text.size() ? advance : metrics.horizontalAdvance(shown), shown);
}

QPair<int, QString> UlvoListDelegate::DrawElidedTimeText(QPainter* painter, const QRect& rect, time_t time,
                                                         int alignment) const
{
    const QString text = TimeFormatter() ? TimeFormatter()(time, m_blTimeOnly) : QString();
    return DrawElidedText(painter, rect, text, alignment);
}

void UlvoListDelegate::DrawTextLines(QPainter* painter, QRect rect, const QStringList& lines, int spacing,
                                     int alignment) const
{
    for (const QString& line : lines) {
        DrawElidedText(painter, rect, line, alignment);
        rect.translate(0, rect.height() + spacing);
    }
}

QString UlvoListDelegate::DrawStaticTextLine(QPainter* painter, const QRect& rect, const QString& fullText,
                                             int alignment) const
{
    const QString text = TextForWidth(fullText, rect.width());
    QStaticText line(text);
    QTextOption option;
    option.setAlignment(Qt::Alignment(alignment));
    option.setWrapMode(QTextOption::NoWrap);
    line.setTextOption(option);
    line.setTextWidth(rect.width());
    painter->drawStaticText(rect.topLeft() + QPoint(0, 7), line);
    return painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
}

void UlvoListDelegate::DrawStaticTextLines(QPainter* painter, QRect rect, const QStringList& lines, int spacing,
                                           int alignment) const
{
    for (const QString& line : lines) {
        DrawStaticTextLine(painter, rect, line, alignment);
        rect.translate(0, rect.height() + spacing);
    }
}

int UlvoListDelegate::DrawHtmlText(QPainter* painter, const QPoint& topLeft, int width, const QString& html) const
{
    QStaticText text(QStringLiteral("<div style=\"line-height:28px\">") + html + QStringLiteral("</div>"));
    text.setTextFormat(Qt::RichText);
    text.setTextWidth(width);
    painter->drawStaticText(topLeft + QPoint(0, 2), text);
    const QFontMetrics metrics = painter->fontMetrics();
    const QString plain = QTextDocumentFragment::fromHtml(html).toPlainText();
    const int height = metrics
                           .boundingRect(QRect(0, 0, width, 1 << 24),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere, plain)
                           .height();
    const int lines = (height + metrics.leading()) / (metrics.height() + metrics.leading());
    return lines * 28;
}

void UlvoListDelegate::DrawSchedule(QPainter* painter, const QPoint& topLeft, const QString& schedule,
                                    bool customize) const
{
    UlvoScheduleDelegate& shared = SharedSchedule();
    shared.SetCustomizeMode(customize);
    shared.Paint(painter, topLeft, schedule);
}

void UlvoListDelegate::DrawTextWithSuffix(QPainter* painter, const QRect& rect, const QMap<int, TextPart>& parts,
                                          bool suffixBold, bool* elided, int* endX, int* mainWidth) const
{
    if (!parts.contains(0)) {
        if (elided)
            *elided = false;
        return;
    }
    PainterStyleGuard guard(painter, QFont::Normal, 12, QColor());
    const TextPart main = parts.value(0);
    TextPart suffix;
    int suffixWidth = 0;
    QFont suffixFont = painter->font();
    if (parts.contains(1)) {
        suffixFont.setWeight(suffixBold ? QFont::Bold : QFont::Normal);
        suffixFont.setPixelSize(12);
        suffix = parts.value(1);
        suffix.text = TextForWidth(suffix.text, rect.width());
        suffixWidth = RememberedAdvance(suffixFont, DeviceDpi(painter), QStringLiteral(" - ") + suffix.text);
    }
    SetPainterFont(painter, QFont::Bold, 12);
    painter->setPen(main.color);
    if (parts.contains(2))
        SetPainterFontUnderline(painter, true);
    const QRect mainRect = rect.adjusted(0, 0, -suffixWidth, 0);
    // The main text is laid out once, for its width and for drawing it when it fits; a
    // measuring layout and a drawing one only when it has to be elided.
    const QFontMetrics metrics = painter->fontMetrics();
    const QString text = TextForWidth(main.text, mainRect.width());
    const bool variants = text.contains(QChar(0x9c));
    std::shared_ptr<QTextLayout> layout;
    int fullWidth = 0;
    if (variants) {
        fullWidth = metrics.horizontalAdvance(text);
    } else {
        layout = LayOutLine(text, painter->font());
        fullWidth = layout->lineCount() == 1 ? qRound(layout->lineAt(0).horizontalAdvance()) : 0;
    }
    const QString shown = ElideRightMeasured(metrics, text, fullWidth, mainRect.width());
    if (!layout || shown.size() != text.size() || !DrawLaidOutLine(painter, mainRect, Qt::AlignLeft, *layout))
        painter->drawText(mainRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    SetPainterFontUnderline(painter, false);
    const int drawnWidth = qMin(fullWidth, mainRect.width());
    QRect suffixRect = rect;
    if (suffixWidth > 0) {
        suffixRect.setLeft(rect.left() + drawnWidth);
        painter->setFont(suffixFont);
        painter->setPen(GridColor::Text);
        DrawShortText(painter, suffixRect, Qt::AlignLeft, QStringLiteral(" - "));
        painter->setPen(suffix.color);
        DrawShortText(painter, suffixRect, Qt::AlignLeft, QStringLiteral("   ") + suffix.text);
    }
    if (elided)
        *elided = shown != main.text;
    if (endX)
        *endX = suffixRect.left() + suffixWidth;
    // The main text's width as drawn (bold), whatever the suffix's weight.
    if (mainWidth)
        *mainWidth = drawnWidth;
}

int UlvoListDelegate::ShortTextAdvance(QPainter* painter, const QString& text) const
{
    return RememberedAdvance(painter->font(), DeviceDpi(painter), text);
}

void UlvoListDelegate::DrawShortText(QPainter* painter, const QRect& rect, int alignment, const QString& text) const
{
    ShortText& known = RememberedText(painter->font(), DeviceDpi(painter), text);
    if (!known.layout)
        known.layout = LayOutLine(text, painter->font());
    if (!DrawLaidOutLine(painter, rect, alignment, *known.layout))
        painter->drawText(rect, alignment | Qt::AlignVCenter, text);
}

void UlvoListDelegate::DrawThumbnailFrame(QPainter* painter, const QRect& rect) const
{
    DrawGridFrame(painter, rect, kThumbFrame);
}

void UlvoListDelegate::DrawBottomLine(QPainter* painter, const QPoint& a, const QPoint& b) const
{
    DrawGridLine(painter, a, b, GridColor::RowLine);
}

QRect UlvoListDelegate::GetStatusIconRect(const QRect& rect, const QModelIndex&, bool large) const
{
    const int bottom = rect.top() + rect.height();
    return large ? QRect(rect.left() + 3, bottom - 23, 20, 20) : QRect(rect.left() + 2, bottom - 18, 16, 16);
}
