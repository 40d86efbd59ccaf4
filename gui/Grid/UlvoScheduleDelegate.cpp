#include "gui/Grid/UlvoScheduleDelegate.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "lib/Text/TextLookup.h"

#include <QPainter>

namespace {
const int kDays = 7;
const int kSlots = 48;
const QColor kLabelFill(0xA8, 0xAB, 0xAF);
// Sunday first: "event_cal_week7", then "event_cal_week1" to "event_cal_week6".
const int kWeekTextIds[kDays] = {1521, 1515, 1516, 1517, 1518, 1519, 1520};

void DrawLabel(QPainter* painter, const QRect& cell, const QString& text)
{
    painter->fillRect(cell, kLabelFill);
    painter->setPen(Qt::white);
    const QString shown = painter->fontMetrics().elidedText(text, Qt::ElideRight, cell.width());
    painter->drawText(cell.translated(0, 1), Qt::AlignCenter, shown);
}
} // namespace

QVector<int> ScheduleTileValues(const QString& schedule)
{
    QVector<int> values;
    if (schedule.size() != kDays * kSlots)
        return values;
    values.reserve(schedule.size());
    for (const QChar c : schedule)
        values.append(c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0);
    return values;
}

UlvoScheduleDelegate::UlvoScheduleDelegate()
{
    m_columnEdges << 0 << 41;
    for (int i = 0; i < kSlots; ++i)
        m_columnEdges << 53 + 12 * i;
    m_rowEdges << 0 << 25;
    for (int i = 0; i < kDays; ++i)
        m_rowEdges << 50 + 25 * i;
    LoadImages();
}

UlvoScheduleDelegate::~UlvoScheduleDelegate() = default;

void UlvoScheduleDelegate::SetCustomizeMode(bool customize)
{
    if (customize == m_blCustomize)
        return;
    m_blCustomize = customize;
    LoadImages();
}

void UlvoScheduleDelegate::LoadImages()
{
    const QString dir = QStringLiteral(":/Camera/images/%x/Schedule/");
    m_tiles = {LoadGridImage(dir + QStringLiteral("slot_delete.png")),
               LoadGridImage(dir + (m_blCustomize ? QStringLiteral("slot_customize.png")
                                                  : QStringLiteral("slot_continuous.png"))),
               LoadGridImage(dir + QStringLiteral("slot_motion_detection.png")),
               LoadGridImage(dir + QStringLiteral("slot_digital_input.png")),
               LoadGridImage(dir + QStringLiteral("slot_customize.png"))};
}

void UlvoScheduleDelegate::Paint(QPainter* painter, const QPoint& origin, const QString& schedule) const
{
    if (!painter)
        return;
    painter->save();
    painter->translate(origin);
    painter->fillRect(QRect(0, 0, 618, 201), GridColor::Card);
    painter->save();
    QFont bold = painter->font();
    bold.setWeight(QFont::Bold);
    painter->setFont(bold);
    painter->fillRect(QRect(1, 1, 41, 25), kLabelFill);
    for (int hour = 0; hour < 24; ++hour)
        DrawLabel(painter, QRect(m_columnEdges.at(2 * hour + 1) + 1, 1, 23, 24), QString::number(hour));
    for (int day = 1; day <= kDays; ++day)
        DrawLabel(painter, QRect(1, m_rowEdges.at(day) + 1, 40, 24), GetText(kWeekTextIds[day - 1]));
    painter->restore();

    const QVector<int> values = ScheduleTileValues(schedule);
    if (!values.isEmpty()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        for (int day = 0; day < kDays; ++day) {
            for (int slot = 0; slot < kSlots; ++slot) {
                const int value = values.at(day * kSlots + slot);
                if (value >= m_tiles.size())
                    continue;
                const QRect tile(42 + 12 * slot, 26 + 25 * day, 11, 24);
                painter->drawPixmap(tile, m_tiles.at(0));
                painter->drawPixmap(tile, m_tiles.at(value));
            }
        }
    }
    painter->restore();
}
