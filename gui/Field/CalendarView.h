#pragma once
#include <QCalendarWidget>
#include <QList>
#include <QMap>

class QAbstractTableModel;
class QTableView;

// The month grid of the date picker: 6 weeks of 7 days starting on Sunday, painted by the
// client (selected, hovered, emphasised and today's cells), with a pointing hand over the
// days that can be chosen. In marked-only mode only the marked dates are emphasised and
// can be chosen. Widget owned by its Qt parent; GUI thread.
class CalendarView : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit CalendarView(QWidget* parent);

    void SetMarkedOnly(bool on);
    bool IsMarkedOnly() const { return m_blMarkedOnly; }
    void AddMarkedDate(const QDate& date);
    void ClearMarkedDates();
    QList<QDate> GetMarkedDates() const { return m_markedDates; }
    // A date can be chosen: marked in marked-only mode, else within the minimum and maximum.
    bool IsSelectable(const QDate& date) const;
    // The 1st of the shown month minus its day of the week (Monday 1 ... Sunday 7).
    QDate GetFirstShownDate() const;
    // The date in the cell under a point of the grid's viewport.
    QDate DateAt(const QPoint& viewportPos) const;
    QString GetCellToolTip(const QDate& date) const;
    QTableView* GetGridView() const { return m_pGridView; }
    void UpdateDateToolTip(const QDate& date);

public slots:
    void SlotUpdateAllTooltip();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    void RepaintCells();
    void UpdateCursor(const QPoint& viewportPos);

    bool m_blMarkedOnly = false;
    QAbstractTableModel* m_pCellModel = nullptr;
    QTableView* m_pGridView = nullptr;
    QList<QDate> m_markedDates;
    // Tool tips by cell offset 0..41 of the shown page.
    QMap<int, QString> m_cellToolTips;
};
