#pragma once
#include "main/misc/Debug/Window/MemoryUsageChart.h"

#include <QWidget>

class QLabel;
class UlvoCheckBox;
class UlvoComboBox;

// Watches this process's own memory while its box is checked: one sample of the
// resident set per interval, kept since the last start, with statistics, an optional
// log line per sample and the chart. GUI thread only.
class MemoryMonitor : public QWidget
{
    Q_OBJECT
public:
    explicit MemoryMonitor(QWidget* parent);

    // Takes one sample of the given size; the timer passes the process's own.
    void AddSample(qint64 bytes, const QDateTime& time = QDateTime::currentDateTime());

    const QVector<MemorySample>& GetSamples() const { return m_samples; }
    MemoryUsageChart* GetChart() const { return m_pChart; }
    UlvoCheckBox* GetEnableBox() const { return m_pEnable; }
    UlvoCheckBox* GetSaveInLog() const { return m_pSaveInLog; }
    UlvoCheckBox* GetDisplayTime() const { return m_pDisplayTime; }
    UlvoCheckBox* GetSlidingWindow() const { return m_pSliding; }
    UlvoComboBox* GetTimeMode() const { return m_pTimeMode; }
    UlvoComboBox* GetWindowCombo() const { return m_pWindow; }
    UlvoComboBox* GetIntervalCombo() const { return m_pInterval; }
    // The five statistics: elapsed time, current, maximum, average, difference.
    QLabel* GetValueLabel(int row) const { return m_values[row]; }
    bool IsRunning() const { return m_nTimerId != 0; }

public slots:
    void SlotEnableMonitor(bool blEnable);
    void SlotRestartCalculation();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Start();
    void UpdateStatistics();

    UlvoCheckBox* m_pEnable;
    MemoryUsageChart* m_pChart;
    UlvoCheckBox* m_pSaveInLog;
    UlvoCheckBox* m_pDisplayTime;
    UlvoComboBox* m_pTimeMode;
    UlvoCheckBox* m_pSliding;
    UlvoComboBox* m_pWindow;
    UlvoComboBox* m_pInterval;
    QLabel* m_values[5] = {};
    QVector<MemorySample> m_samples;
    int m_nTimerId = 0;
};
