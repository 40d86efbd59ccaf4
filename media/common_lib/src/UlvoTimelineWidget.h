#pragma once
#include <QColor>
#include <QRegion>
#include <QWidget>

// A narrow bar showing which parts of a time range hold recordings and events: four
// regions of rectangles in widget pixels, filled by the owner. Region 3 collects the
// overlap of regions 1 and 2 and is painted half in each of their colours. GUI thread.
class UlvoTimelineWidget : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoTimelineWidget(QWidget* parent = nullptr);

    void ClearRegions();
    void AddRegion(int index, const QRegion& region);
    QRegion GetRegion(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintRegion(QPainter* painter, const QRegion& region, const QColor& colour);

    QColor m_Background{255, 255, 255};
    QColor m_Colours[4] = {QColor(168, 171, 173, 255), QColor(132, 215, 0, 255), QColor(255, 171, 73, 255), QColor()};
    QRegion m_Regions[4];
};
