#pragma once
#include <QList>
#include <QPixmap>
#include <QVector>

class QPainter;
class QPoint;
class QString;

// A read-only picture of a weekly schedule, 618 x 201 px: a header row of hours, one row
// per weekday and one tile per half hour. A plain painter object, not an item delegate.
class UlvoScheduleDelegate
{
public:
    UlvoScheduleDelegate();
    virtual ~UlvoScheduleDelegate();

    // Customize mode draws value 1 with the customized tile instead of the continuous one.
    void SetCustomizeMode(bool customize);
    // Paints the picture with its top-left corner at the origin.
    void Paint(QPainter* painter, const QPoint& origin, const QString& schedule) const;

    const QList<int>& GetColumnEdges() const { return m_columnEdges; }
    const QList<int>& GetRowEdges() const { return m_rowEdges; }

private:
    void LoadImages();

    QList<int> m_columnEdges;
    QList<int> m_rowEdges;
    QList<QPixmap> m_tiles;
    bool m_blCustomize = false;
};

// The tile values of a schedule string: 7 days of 48 half hours, one digit each (a
// non-digit reads 0). Empty unless the text has exactly 336 characters.
QVector<int> ScheduleTileValues(const QString& schedule);
