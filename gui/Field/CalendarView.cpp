#include "gui/Field/CalendarView.h"

#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoStoreAccess.h"

#include <QAbstractTableModel>
#include <QCursor>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QToolTip>
#include <QWheelEvent>

namespace {
const int kCells = 42;
const int kTodayTipId = 5220;
const int kRefusedTipId = 1635;

QDate ServerToday()
{
    return GetStoreAccess()->GetServerNow().date();
}
} // namespace

CalendarView::CalendarView(QWidget* parent) : QCalendarWidget(parent)
{
    // The grid arithmetic (first shown date, cell offsets) counts weeks from Sunday, so the
    // calendar must too, whatever the locale says.
    setFirstDayOfWeek(Qt::Sunday);
    setNavigationBarVisible(false);
    setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setMouseTracking(true);
    m_pGridView = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (m_pGridView) {
        m_pGridView->setMouseTracking(true);
        m_pGridView->viewport()->setMouseTracking(true);
        m_pGridView->verticalHeader()->setMinimumSectionSize(20);
        // Seven days share the grid's 175 px: no column may claim more than its share.
        m_pGridView->horizontalHeader()->setMinimumSectionSize(20);
        m_pGridView->viewport()->installEventFilter(this);
        m_pCellModel = qobject_cast<QAbstractTableModel*>(m_pGridView->model());
    }
    SlotUpdateAllTooltip();
    connect(this, &QCalendarWidget::currentPageChanged, this, &CalendarView::SlotUpdateAllTooltip);
}

void CalendarView::SetMarkedOnly(bool on)
{
    m_blMarkedOnly = on;
    SlotUpdateAllTooltip();
    RepaintCells();
}

void CalendarView::AddMarkedDate(const QDate& date)
{
    m_markedDates.append(date);
    UpdateDateToolTip(date);
    RepaintCells();
}

void CalendarView::ClearMarkedDates()
{
    m_markedDates.clear();
    SlotUpdateAllTooltip();
    RepaintCells();
}

bool CalendarView::IsSelectable(const QDate& date) const
{
    if (m_blMarkedOnly)
        return m_markedDates.contains(date);
    return date.isValid() && date >= minimumDate() && date <= maximumDate();
}

QDate CalendarView::GetFirstShownDate() const
{
    const QDate first(yearShown(), monthShown(), 1);
    return first.addDays(-first.dayOfWeek());
}

QDate CalendarView::DateAt(const QPoint& pos) const
{
    if (!m_pGridView)
        return QDate();
    const QWidget* viewport = m_pGridView->viewport();
    const int rowHeight = viewport->height() / 6;
    const int columnWidth = viewport->width() / 7;
    if (rowHeight <= 0 || columnWidth <= 0 || pos.x() < 0 || pos.y() < 0)
        return QDate();
    const int row = qMin(pos.y() / rowHeight, 5);
    const int column = qMin(pos.x() / columnWidth, 6);
    return GetFirstShownDate().addDays(column + 7 * row);
}

QString CalendarView::GetCellToolTip(const QDate& date) const
{
    return m_cellToolTips.value(int(GetFirstShownDate().daysTo(date)));
}

void CalendarView::UpdateDateToolTip(const QDate& date)
{
    const qint64 offset = GetFirstShownDate().daysTo(date);
    if (offset < 0 || offset >= kCells)
        return;
    QString tip;
    if (!IsSelectable(date))
        tip = GetText(kRefusedTipId);
    else if (date == ServerToday())
        tip = GetText(kTodayTipId);
    m_cellToolTips[int(offset)] = tip;
}

void CalendarView::SlotUpdateAllTooltip()
{
    const QDate first = GetFirstShownDate();
    for (int i = 0; i < kCells; ++i)
        UpdateDateToolTip(first.addDays(i));
}

void CalendarView::RepaintCells()
{
    if (m_pGridView)
        m_pGridView->viewport()->update();
    update();
}

void CalendarView::UpdateCursor(const QPoint& viewportPos)
{
    const bool selectable = IsSelectable(DateAt(viewportPos));
    if (m_pGridView)
        m_pGridView->viewport()->setCursor(GetAppCursor(selectable ? CURSOR_POINTING_HAND : CURSOR_ARROW));
}

bool CalendarView::event(QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave)
        RepaintCells();
    const bool handled = QCalendarWidget::event(event);
    // A locale change puts the locale's first day of the week back: weeks stay Sunday-first.
    if (event->type() == QEvent::LocaleChange && firstDayOfWeek() != Qt::Sunday)
        setFirstDayOfWeek(Qt::Sunday);
    return handled;
}

bool CalendarView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pGridView && watched == m_pGridView->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            UpdateCursor(static_cast<QMouseEvent*>(event)->pos());
            RepaintCells();
            break;
        case QEvent::Leave:
            RepaintCells();
            break;
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            const QString tip = GetCellToolTip(DateAt(help->pos()));
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, m_pGridView->viewport());
            return true;
        }
        default:
            break;
        }
    }
    return QCalendarWidget::eventFilter(watched, event);
}

void CalendarView::mouseMoveEvent(QMouseEvent* event)
{
    QCalendarWidget::mouseMoveEvent(event);
    if (m_pGridView)
        UpdateCursor(m_pGridView->viewport()->mapFrom(this, event->pos()));
}

void CalendarView::wheelEvent(QWheelEvent* event)
{
    QCalendarWidget::wheelEvent(event);
    event->accept();
}

void CalendarView::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    QPoint cursor = QCursor::pos();
    if (m_pGridView)
        cursor = m_pGridView->viewport()->mapFromGlobal(cursor);
    bool hovered = rect.contains(cursor);
    const bool today = date == ServerToday();
    bool selected = date == selectedDate();
    bool emphasised;
    if (m_blMarkedOnly) {
        const bool marked = m_markedDates.contains(date);
        hovered = hovered && marked;
        selected = selected && marked;
        emphasised = marked;
    } else {
        emphasised = date >= minimumDate() && date <= maximumDate() && date.month() == monthShown() &&
                     date.year() == yearShown();
    }

    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    if (selected) {
        painter->fillRect(rect, QColor(QStringLiteral("#489FED")));
        font.setBold(true);
        painter->setPen(QColor(QStringLiteral("#FFFFFF")));
    } else {
        painter->fillRect(rect, QColor(hovered ? QStringLiteral("#BFE4F8") : QStringLiteral("#FFFFFF")));
        font.setBold(emphasised);
        painter->setPen(QColor(emphasised ? QStringLiteral("#0079BC") : QStringLiteral("#676C70")));
    }
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignCenter, date.toString(QStringLiteral("d")));
    if (today && isEnabled()) {
        painter->setPen(QColor(QStringLiteral("#0079BC")));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter->restore();
}
