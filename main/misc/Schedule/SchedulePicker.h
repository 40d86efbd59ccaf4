#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <array>

class UlvoDisableMask;

// A week of 7 day rows (row 0 Sunday) by 48 half-hour cells of schedule types 0 to 5.
using ScheduleGrid = QList<QList<int>>;

// The weekly schedule editor every app with a weekly schedule uses: 618 x 201 px, a header
// row of hours, one row per day and one cell per half hour. The user paints the legend's type
// into cells by clicking a cell, a day, an hour (all days) or the corner, or by dragging a
// rectangle. Type 5 marks a locked cell that painting never changes.
//
// The picker edits two schedules, the general one (mode 0) and the camera's edge-storage
// download schedule (mode 1). Each has a stored grid and a working grid: switching modes shows
// the other working grid and keeps the unsaved painting of the one left, so both strings,
// IsDirty, Revert and Commit always cover both. GUI thread only; emits nothing when cells
// change (owners ask IsDirty).
class SchedulePicker : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    enum { DAYS = 7, HALF_HOURS = 48, CELLS = DAYS * HALF_HOURS, TYPE_LOCKED = 5, TYPE_COUNT = 6 };
    enum MODE { MODE_GENERAL = 0, MODE_EDGE = 1 };

    explicit SchedulePicker(QWidget* parent);
    ~SchedulePicker() override;

    // Type 1 drawn with the customized image and a blue preview.
    void SetCustomized(bool customized);
    bool IsCustomized() const { return blCustomized; }

    // Mode 0; the general schedule becomes the grid, both schedules back to their stored grids.
    void SetSchedule(const ScheduleGrid& grid);
    // Character i is the digit of cell i, day-major from Sunday; a non-digit or a missing
    // character reads 0.
    void SetScheduleString(const QString& text);
    // Stores both schedules and shows the one of the current mode.
    void SetSchedules(const ScheduleGrid& general, const ScheduleGrid& edge);
    // Shows the schedule of the mode; the paint type goes back to 1.
    void SetMode(int mode);
    int GetMode() const { return mode; }

    // Appends the 7 rows of a 336-digit string to out; any other text appends nothing.
    static bool ScheduleStringToList(const QString& text, ScheduleGrid& out);
    // The grid as 336 digits, day-major from Sunday.
    static QString GridToString(const ScheduleGrid& grid);

    // The grid shown.
    ScheduleGrid GetSchedule() const;
    QString GetScheduleString() const;
    QString GetEdgeScheduleString() const;
    int GetPaintType() const { return paintType; }

    // Geometry of the cells and labels in widget pixels.
    static QRect CellRect(int day, int halfHour);
    static QRect HourLabelRect(int hour);
    static QRect DayLabelRect(int day);
    static QRect CornerRect() { return QRect(0, 0, 41, 25); }

    // The preview overlay of a type (tests and owners' screenshots look at it).
    QWidget* GetOverlay(int type) const;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void SlotSelectorChange(int type);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadImages();
    void BuildOverlays();
    QRect HoverItemAt(const QPoint& pos) const;
    void HandleMove(QMouseEvent* event);
    void StoreSelection();
    // A copy with exactly 7 x 48 cells of 0 to 5 (anything else reads 0, logged).
    static ScheduleGrid Sanitized(const ScheduleGrid& grid, const char* what);

    QList<int> columnEdges;
    QList<int> rowEdges;
    QPixmap selectAll;
    QPixmap selectAllHover;
    std::array<ScheduleGrid, 2> working;
    std::array<ScheduleGrid, 2> stored;
    QList<QPixmap> cellImages;
    QRect hoverRect;
    QRect pressRect;
    QRect selectionRect;
    QList<QWidget*> overlays;
    int paintType = 1;
    int mode = MODE_GENERAL;
    bool blPressed = false;
    bool blCustomized = false;
    UlvoDisableMask* disableMask = nullptr;
};
