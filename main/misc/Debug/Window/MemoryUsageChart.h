#pragma once
#include <QDateTime>
#include <QPoint>
#include <QVector>
#include <QWidget>

struct MemorySample
{
    QDateTime time;
    float mb = 0;
};

class MemoryMonitor;

// The monitor's samples as a curve over a 10-MB grid (every 100 MB darker and labelled),
// optionally only the last window of time, with the nearest sample read out under the mouse.
class MemoryUsageChart : public QWidget
{
    Q_OBJECT
public:
    MemoryUsageChart(MemoryMonitor* monitor, const QVector<MemorySample>& samples, QWidget* parent);

    int GetGridRows() const { return m_nGridRows; }
    int GetFirstVisible() const { return m_nFirstVisible; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateScale();

    MemoryMonitor* m_pMonitor;
    const QVector<MemorySample>& m_samples;
    int m_nFirstVisible = 0;
    // With no sample yet the grid shows 0 to 20 MB.
    int m_nGridRows = 2;
    float m_fStep = 0;
    QPoint m_hover;
};
