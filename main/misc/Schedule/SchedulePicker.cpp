#include "main/misc/Schedule/SchedulePicker.h"

#include "gui/Widget/UlvoDisableMask.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kLabelFill(QStringLiteral("#A8ABAF"));
// Sunday first: "event_cal_week7", then "event_cal_week1" to "event_cal_week6".
const int kDayTextIds[SchedulePicker::DAYS] = {1521, 1515, 1516, 1517, 1518, 1519, 1520};
const QRect kHourArea(41, 0, 576, 25);
const QRect kDayArea(0, 25, 41, 175);

QString ImagePath(const QString& name)
{
    return ScalePath(QStringLiteral(":/Camera/images/%x/Schedule/") + name);
}

ScheduleGrid FilledGrid(int type)
{
    QList<int> row;
    for (int h = 0; h < SchedulePicker::HALF_HOURS; ++h)
        row.append(type);
    ScheduleGrid grid;
    for (int d = 0; d < SchedulePicker::DAYS; ++d)
        grid.append(row);
    return grid;
}

int Clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

int ColumnAt(int x)
{
    return Clamp((x - 41) / 12, 0, SchedulePicker::HALF_HOURS - 1);
}

int RowAt(int y)
{
    return Clamp((y - 25) / 25, 0, SchedulePicker::DAYS - 1);
}

bool InHeader(const QRect& rect)
{
    return kHourArea.contains(rect) || kDayArea.contains(rect) || SchedulePicker::CornerRect().contains(rect);
}
} // namespace

SchedulePicker::SchedulePicker(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(618, 201);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    selectAll = QPixmap(ImagePath(QStringLiteral("slot_all_normal.png")));
    selectAllHover = QPixmap(ImagePath(QStringLiteral("slot_all_hover.png")));
    hoverRect = QRect(0, 0, 0, 0);
    pressRect = QRect(0, 0, 0, 0);
    selectionRect = QRect(0, 0, 0, 0);
    disableMask = new UlvoDisableMask(this);
    LoadImages();
    BuildOverlays();
    rowEdges << 0 << 25;
    for (int d = 0; d < DAYS; ++d)
        rowEdges << 50 + 25 * d;
    columnEdges << 0 << 41;
    for (int h = 0; h < HALF_HOURS; ++h)
        columnEdges << 53 + 12 * h;
    for (int m = 0; m < 2; ++m) {
        working[m] = FilledGrid(1);
        stored[m] = FilledGrid(1);
    }
}

SchedulePicker::~SchedulePicker() = default;

QRect SchedulePicker::CellRect(int day, int halfHour)
{
    day = Clamp(day, 0, DAYS - 1);
    halfHour = Clamp(halfHour, 0, HALF_HOURS - 1);
    return QRect(42 + 12 * halfHour, 26 + 25 * day, 11, 24);
}

QRect SchedulePicker::HourLabelRect(int hour)
{
    return QRect(42 + 24 * hour, 1, 23, 24);
}

QRect SchedulePicker::DayLabelRect(int day)
{
    return QRect(1, 26 + 25 * day, 40, 24);
}

QSize SchedulePicker::sizeHint() const
{
    return QSize(618, 201);
}

QSize SchedulePicker::minimumSizeHint() const
{
    return QSize(618, 201);
}

void SchedulePicker::LoadImages()
{
    cellImages = {
        QPixmap(ImagePath(QStringLiteral("slot_delete.png"))),
        QPixmap(ImagePath(blCustomized ? QStringLiteral("slot_customize.png") : QStringLiteral("slot_continuous.png"))),
        QPixmap(ImagePath(QStringLiteral("slot_motion_detection.png"))),
        QPixmap(ImagePath(QStringLiteral("slot_digital_input.png"))),
        QPixmap(ImagePath(QStringLiteral("slot_customize.png"))),
        QPixmap(ImagePath(QStringLiteral("slot_disable.png")))};
}

void SchedulePicker::BuildOverlays()
{
    const char* const sheets[TYPE_COUNT] = {
        "QWidget{background: rgba(255, 255, 255, 128);}", "QWidget{background: rgba(168, 171, 173, 128);}",
        "QWidget{background: rgba(132, 215, 0, 128);}",   "QWidget{background: rgba(255, 171, 73, 128);}",
        "QWidget{background: rgba(77, 143, 202, 128);}",  "QWidget{background: rgba(255, 255, 255, 128);}"};
    const char* const customizedOne = "QWidget{background: rgba(77, 143, 202, 128);}";
    qDeleteAll(overlays);
    overlays.clear();
    for (int type = 0; type < TYPE_COUNT; ++type) {
        auto* overlay = new QWidget(this);
        overlay->setAttribute(Qt::WA_StyledBackground, true);
        overlay->setStyleSheet(QLatin1String(type == 1 && blCustomized ? customizedOne : sheets[type]));
        overlay->installEventFilter(this);
        overlay->hide();
        overlays.append(overlay);
    }
}

QWidget* SchedulePicker::GetOverlay(int type) const
{
    return type >= 0 && type < overlays.size() ? overlays.at(type) : nullptr;
}

void SchedulePicker::SetCustomized(bool customized)
{
    if (customized == blCustomized)
        return;
    blCustomized = customized;
    LoadImages();
    BuildOverlays();
}

void SchedulePicker::SlotSelectorChange(int type)
{
    if (type < 0 || type >= TYPE_COUNT) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Schedule type '%d' is not paintable", type);
        return;
    }
    if (QWidget* old = GetOverlay(paintType))
        old->hide();
    paintType = type;
}

ScheduleGrid SchedulePicker::Sanitized(const ScheduleGrid& grid, const char* what)
{
    ScheduleGrid out = FilledGrid(0);
    bool blOdd = grid.size() != DAYS;
    for (int d = 0; d < DAYS && d < grid.size(); ++d) {
        const QList<int>& row = grid.at(d);
        blOdd = blOdd || row.size() != HALF_HOURS;
        for (int h = 0; h < HALF_HOURS && h < row.size(); ++h) {
            const int type = row.at(h);
            if (type >= 0 && type < TYPE_COUNT)
                out[d][h] = type;
            else
                blOdd = true;
        }
    }
    if (blOdd)
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN,
                 "%s is not 7 x 48 cells of 0 to 5: missing and other cells read 0", what);
    return out;
}

void SchedulePicker::SetSchedule(const ScheduleGrid& grid)
{
    mode = MODE_GENERAL;
    stored[MODE_GENERAL] = Sanitized(grid, "Schedule");
    Revert();
}

void SchedulePicker::SetScheduleString(const QString& text)
{
    if (text.size() != CELLS)
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Schedule string of %d characters, not %d",
                 int(text.size()), int(CELLS));
    ScheduleGrid grid = FilledGrid(0);
    for (int i = 0; i < CELLS && i < text.size(); ++i) {
        const int digit = text.at(i).digitValue();
        grid[i / HALF_HOURS][i % HALF_HOURS] = digit < 0 ? 0 : digit;
    }
    SetSchedule(grid);
}

bool SchedulePicker::ScheduleStringToList(const QString& text, ScheduleGrid& out)
{
    bool blDigits = text.size() == CELLS;
    for (int i = 0; blDigits && i < CELLS; ++i)
        blDigits = text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    if (!blDigits) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR,
                 "Schedule string is not %d digits (%d characters): nothing read", int(CELLS), int(text.size()));
        return false;
    }
    for (int d = 0; d < DAYS; ++d) {
        QList<int> row;
        row.reserve(HALF_HOURS);
        for (int h = 0; h < HALF_HOURS; ++h)
            row.append(text.at(d * HALF_HOURS + h).digitValue());
        out.append(row);
    }
    return true;
}

QString SchedulePicker::GridToString(const ScheduleGrid& grid)
{
    QString text;
    text.reserve(CELLS);
    for (const QList<int>& row : grid)
        for (int type : row)
            text += QString::number(type);
    return text;
}

void SchedulePicker::SetSchedules(const ScheduleGrid& general, const ScheduleGrid& edge)
{
    stored[MODE_GENERAL] = Sanitized(general, "General schedule");
    stored[MODE_EDGE] = Sanitized(edge, "Edge schedule");
    working = stored;
}

void SchedulePicker::SetMode(int newMode)
{
    if (newMode != MODE_GENERAL && newMode != MODE_EDGE) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Schedule mode '%d' unknown", newMode);
        return;
    }
    if (QWidget* old = GetOverlay(paintType))
        old->hide();
    mode = newMode;
    paintType = 1;
}

ScheduleGrid SchedulePicker::GetSchedule() const
{
    return working[mode];
}

QString SchedulePicker::GetScheduleString() const
{
    return GridToString(working[MODE_GENERAL]);
}

QString SchedulePicker::GetEdgeScheduleString() const
{
    return GridToString(working[MODE_EDGE]);
}

void SchedulePicker::ResetToDefault()
{
    Revert();
}

void SchedulePicker::Revert()
{
    working = stored;
}

bool SchedulePicker::IsDirty()
{
    return working != stored;
}

void SchedulePicker::Commit()
{
    stored = working;
}

void SchedulePicker::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect corner(1, 1, 40, 24);
    painter.fillRect(corner, kLabelFill);
    const bool blCornerHover = corner.contains(mapFromGlobal(QCursor::pos()));
    painter.drawPixmap(corner, blCornerHover ? selectAllHover : selectAll);

    painter.setPen(palette().color(QPalette::WindowText));
    auto drawLabel = [&painter](const QRect& rect, const QString& text) {
        painter.fillRect(rect, kLabelFill);
        painter.drawText(rect, Qt::AlignCenter, painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
    };
    for (int hour = 0; hour < 24; ++hour)
        drawLabel(HourLabelRect(hour), QString::number(hour));
    for (int day = 0; day < DAYS; ++day)
        drawLabel(DayLabelRect(day), GetText(kDayTextIds[day]));

    const ScheduleGrid& grid = working[mode];
    for (int d = 0; d < DAYS; ++d) {
        for (int h = 0; h < HALF_HOURS; ++h) {
            const QRect cell = CellRect(d, h);
            painter.drawPixmap(cell, cellImages.at(0));
            painter.drawPixmap(cell, cellImages.at(grid.at(d).at(h)));
        }
    }
}

QRect SchedulePicker::HoverItemAt(const QPoint& pos) const
{
    const int row = pos.y() - 25 < 0 ? -1 : qMin((pos.y() - 25) / 25, DAYS - 1);
    const int column = pos.x() - 41 < 0 ? -1 : qMin((pos.x() - 41) / 12, HALF_HOURS - 1);
    if (row < 0 && column < 0)
        return CornerRect();
    if (row < 0)
        return HourLabelRect(column / 2);
    if (column < 0)
        return DayLabelRect(row);
    return CellRect(row, column);
}

void SchedulePicker::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    blPressed = true;
    pressRect = HoverItemAt(event->pos());
}

void SchedulePicker::mouseMoveEvent(QMouseEvent* event)
{
    HandleMove(event);
}

void SchedulePicker::HandleMove(QMouseEvent* event)
{
    const QRect hover = HoverItemAt(event->pos());
    if (hover == hoverRect && event->type() != QEvent::MouseButtonRelease)
        return;
    if (hoverRect == CornerRect() || hover == CornerRect())
        update(CornerRect());
    hoverRect = hover;
    const bool blCorner = CornerRect().contains(hover);
    const bool blHour = kHourArea.contains(hover);
    const bool blDay = kDayArea.contains(hover);
    if (blPressed && !InHeader(pressRect)) {
        QRect target;
        if (blCorner)
            target = CellRect(0, 0);
        else if (blHour)
            target = CellRect(0, ColumnAt(event->pos().x()));
        else if (blDay)
            target = CellRect(RowAt(event->pos().y()), 0);
        else
            target = hover;
        selectionRect =
            QRect(QPoint(qMin(target.left(), pressRect.left()), qMin(target.top(), pressRect.top())),
                  QPoint(qMax(target.right(), pressRect.right()), qMax(target.bottom(), pressRect.bottom())));
    } else if (blCorner) {
        selectionRect = CellRect(0, 0).united(CellRect(DAYS - 1, HALF_HOURS - 1));
    } else if (blHour) {
        const int hour = (hover.left() - 42) / 24;
        selectionRect = CellRect(0, 2 * hour).united(CellRect(DAYS - 1, 2 * hour + 1));
    } else if (blDay) {
        const int day = (hover.top() - 26) / 25;
        selectionRect = CellRect(day, 0).united(CellRect(day, HALF_HOURS - 1));
    } else {
        selectionRect = hover;
    }
    QWidget* overlay = GetOverlay(paintType);
    if (!overlay)
        return;
    // Hover feedback is this one child moved and resized: no cell is repainted.
    if (overlay->size() != selectionRect.size())
        overlay->setFixedSize(selectionRect.size());
    overlay->move(selectionRect.topLeft());
    const QPoint centre = hover.center();
    const int centreType = working[mode].at(RowAt(centre.y())).at(ColumnAt(centre.x()));
    if (blHour || blDay || centreType != TYPE_LOCKED || blPressed) {
        if (overlay->isHidden()) {
            overlay->show();
            overlay->raise();
        }
    } else {
        overlay->hide();
    }
}

void SchedulePicker::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    blPressed = false;
    StoreSelection();
    if (rect().contains(event->pos())) {
        HandleMove(event);
    } else if (QWidget* overlay = GetOverlay(paintType)) {
        overlay->hide();
    }
}

void SchedulePicker::StoreSelection()
{
    const QRect sel = selectionRect;
    const int firstRow = (sel.top() - 25) / 25;
    const int firstColumn = (sel.left() - 41) / 12;
    const int lastRow = (sel.bottom() - 25) / 25;
    const int lastColumn = (sel.right() - 41) / 12;
    if (firstRow < 0 || firstColumn < 0 || lastRow < 0 || lastColumn < 0) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Selected starting point or ending point is invalid.");
        return;
    }
    ScheduleGrid& grid = working[mode];
    for (int d = firstRow; d <= qMin(lastRow, DAYS - 1); ++d) {
        for (int h = firstColumn; h <= qMin(lastColumn, HALF_HOURS - 1); ++h) {
            if (grid.at(d).at(h) != TYPE_LOCKED)
                grid[d][h] = paintType;
        }
    }
    update(sel);
}

void SchedulePicker::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hoverRect = QRect(0, 0, 0, 0);
    if (QWidget* overlay = GetOverlay(paintType))
        overlay->hide();
    update(CornerRect());
}

bool SchedulePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        auto* overlay = qobject_cast<QWidget*>(watched);
        // A preview wider than one cell hides once the pointer is on it, so that the cells
        // below take the pointer again.
        if (overlay && overlays.contains(overlay) && overlay->size() != QSize(11, 24))
            overlay->hide();
    }
    return QWidget::eventFilter(watched, event);
}
