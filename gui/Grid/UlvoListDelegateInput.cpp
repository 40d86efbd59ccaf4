// The list delegate's buttons and events: which buttons show and are enabled, clicks and
// presses, tool tips over elided texts, and the loading animation.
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

// Page numbers count from 1: on page 1 of 3 the first and previous buttons are off and the next
// and last buttons on, and on page 3 of 3 it is the other way round. The remaining buttons stay
// enabled.
void UlvoListDelegate::UpdateButtonEnabled(const QModelIndex& index)
{
    const int current = GetCurrentPage(index);
    const int count = GetPageCount(index);
    for (int button = 0; button < BUTTON_COUNT && button < m_enabledFlags.size(); ++button)
        m_enabledFlags[button] = true;
    // editorEvent resizes the flags to the item's tracked-button count, so a page button may have
    // no flag here and is then passed over.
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
        // A number without a case counts as hidden, so editorEvent skips it: no hover, no press,
        // no click.
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "UlvoListDelegate::IsTrackingButton: Invalid Argument %d",
                 button);
        return false;
    }
}

// Called by editorEvent when a release completes a click. The play button has no case:
// UlvoListView emits SigPlay from its own release handling.
void UlvoListDelegate::OnButtonClicked(int button, const QModelIndex& index)
{
    switch (button) {
    case BTN_EXPAND:
        emit SigToggleExpList(index);
        break;
    case BTN_DELETE:
        // editorEvent has just set this button to hover; it goes back to normal before the signal,
        // since the receiver may take the item away.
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
    // The loop below reads up to count, while CalcButtonRects gets room for at least BUTTON_COUNT
    // rectangles, as in helpEvent.
    QVector<QRect> rects(qMax(count, int(BUTTON_COUNT)));
    // Copied before the resize, so that the comparison at the end also notices entries added,
    // dropped or reset on the way.
    const QVector<int> old = m_buttonStates;
    m_buttonStates.resize(count);
    m_pressedIndexes.resize(count);
    m_pressedFlags.resize(count);
    m_enabledFlags.resize(count);
    for (int i = old.size(); i < count; ++i)
        m_buttonStates[i] = STATE_NORMAL;
    UpdateButtonEnabled(index);
    // One set of states serves all items, so what the previous item left is cleared.
    // m_pressedIndexes is kept, because the release needs it to know where the press was.
    if (m_lastEventIndex != index)
        m_buttonStates.fill(STATE_NORMAL);
    m_lastEventIndex = index;
    CalcButtonRects(rects, option, index);
    const QPoint pos = mouse->pos();
    for (int i = 0; i < count; ++i) {
        if (!IsShowButton(i, index))
            continue;
        // A disabled button never counts as under the pointer, so it neither hovers nor clicks.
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
                // A press on row 2 released over the same button of row 5 is no click, because the
                // index stored at the press differs.
                if (m_pressedIndexes.at(i) == index)
                    OnButtonClicked(i, index);
            } else {
                state = STATE_NORMAL;
            }
            break;
        default:
            // A pressed button stays pressed while the pointer moves off it within the item; the
            // release settles its state.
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
    // False lets the view go on with its own handling of the event.
    return false;
}

// Passing the size also brings m_pressedFlags to the length of m_buttonStates. The view calls this
// when the pointer leaves it.
void UlvoListDelegate::ResetButtonStates()
{
    m_buttonStates.fill(STATE_NORMAL);
    m_pressedFlags.fill(false, m_buttonStates.size());
}

// Leaves the hover states alone. The view calls this after each release, including those that
// never reach editorEvent.
void UlvoListDelegate::ClearPressedFlags()
{
    m_pressedFlags.fill(false);
}

// The first match wins: delete button, HasToolTipAt, page buttons, the right-hand column's table,
// then the other tables.
bool UlvoListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QVector<QRect> rects(BUTTON_COUNT);
    CalcButtonRects(rects, option, index);
    const QPoint p = event->pos();
    QString text;
    // For a row 300 wide starting at x 0 with its top at 100, this covers x 277 to 284 and y 123
    // to 144.
    const QRect deleteRect(option.rect.width() - 23, option.rect.top() + 23, 8, 22);
    // Indexed by button minus BTN_FIRST_PAGE, so the order must follow the numbering of the four
    // page buttons, which must have no gaps.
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
        // A list such as "A, B" is shown with one entry per line.
        text.replace(QStringLiteral(", "), QStringLiteral("\n"));
        found = true;
    }
    for (int table : {0, 1, int(UlvoListToolTips::TABLE_AREAS)})
        found = found || tables->Find(table, index, p, &text);
    if (found && !text.isEmpty())
        QToolTip::showText(event->globalPos(), text, view);
    else
        QToolTip::hideText();
    // Reported as handled even when nothing was found, so the base class's tool tip is not used.
    return true;
}

// Text shown in full removes the item's entry, so a tip from an earlier, narrower layout does not
// linger; always keeps a tip even then. Kinds stop at 2 because table 3 holds the free areas.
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

// An item has one free area at a time: a second call replaces the first, and an empty text removes
// it.
void UlvoListDelegate::RegisterToolTipArea(const QModelIndex& index, const QRect& rect, const QString& text) const
{
    if (text.isEmpty())
        UlvoListToolTips::Instance()->Remove(UlvoListToolTips::TABLE_AREAS, index);
    else
        UlvoListToolTips::Instance()->Set(UlvoListToolTips::TABLE_AREAS, index, {rect, text});
}

// "date" with entry "5" gives true; "date" with entry "-1", or with no entry and so the fallback,
// gives false, as does another category.
void UlvoListDelegate::SetTimeOnlyByCategoryState(const QString& categoryKey, const Json::Value& selectedEntries)
{
    m_blTimeOnly =
        categoryKey == QLatin1String("date") && GetJsonString(selectedEntries, "entry", "-1") != std::string("-1");
}

void UlvoListDelegate::CreateLoadingMovie(bool large)
{
    const QString path = large ? QStringLiteral(":/gui/images/%x/Loading/loading_spinner_l.gif")
                               : QStringLiteral(":/gui/images/%x/Loading/loading_spinner_s.gif");
    // Deleting the old movie also ends its frameChanged connection, so a single movie drives the
    // repainting.
    delete m_pLoadingMovie;
    m_pLoadingMovie = new QMovie(ScalePath(path), QByteArray(), this);
    connect(m_pLoadingMovie, &QMovie::frameChanged, this, &UlvoListDelegate::UpdateLoadingAnimation);
    m_pLoadingMovie->start();
}

// Runs once per movie frame and asks for a repaint of the cells that show the loading state. A
// false result is logged again with each frame while the view or model is missing.
void UlvoListDelegate::UpdateLoadingAnimation()
{
    if (!RepaintMatchingCells(m_pView, [this](const QModelIndex& index) { return IsShowLoading(index); }))
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Cannot update loading gif if either view or model is null.");
}
