/*
 * Builds the memory page's controls and runs the sampling behind them. Checking the box, or
 * changing the interval while it is checked, leads to Start, which empties m_samples, sets the
 * timer and takes a first sample; each timer event adds another. AddSample may log the value, then
 * stores it, asks the chart to repaint and refreshes the statistics. The chart reads the same
 * m_samples by reference and asks this widget for its window and time settings.
 */
#include "main/misc/Debug/Window/MemoryMonitor.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Debug/Window/DebugOptions.h"
#include "platform/ProcessMemory.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The order is tied to the row numbers UpdateStatistics writes to.
const char* const kStatCaptions[] = {"Elpased Time", "Current Usage", "Maxium Usage", "Average Usage", "Usage Diff"};

QGridLayout* SettingsGrid(QGroupBox* box)
{
    auto* grid = new QGridLayout(box);
    grid->setColumnMinimumWidth(0, 250);
    grid->setColumnStretch(1, 1);
    return grid;
}

} // namespace

MemoryMonitor::MemoryMonitor(QWidget* parent) : QWidget(parent)
{
    m_pEnable = new UlvoCheckBox(QStringLiteral("Enable Memory Monitor"), this);
    // The chart keeps a reference to m_samples, so appended samples need no copying, only a
    // repaint request.
    m_pChart = new MemoryUsageChart(this, m_samples, this);
    m_pChart->setFixedHeight(300);

    auto* settings = new QGroupBox(QStringLiteral("Settings"), this);
    QGridLayout* settingsGrid = SettingsGrid(settings);
    m_pSaveInLog = new UlvoCheckBox(QStringLiteral("Save in Log (Log Must Be Enabled)"), settings);
    m_pDisplayTime = new UlvoCheckBox(QStringLiteral("Display Time"), settings);
    m_pTimeMode = new UlvoComboBox(settings);
    m_pTimeMode->setFixedWidth(200);
    for (const QString& mode : MemoryTimeModes)
        m_pTimeMode->AddItem(mode);
    m_pTimeMode->setCurrentIndex(0);
    m_pSliding = new UlvoCheckBox(QStringLiteral("Enable Sliding Window"), settings);
    m_pWindow = NewIntervalCombo(settings, MemoryWindowOptions);
    m_pInterval = NewIntervalCombo(settings, MemorySampleIntervalOptions);
    settingsGrid->addWidget(m_pSaveInLog, 0, 0);
    settingsGrid->addWidget(m_pDisplayTime, 1, 0);
    settingsGrid->addWidget(m_pTimeMode, 1, 1);
    settingsGrid->addWidget(m_pSliding, 2, 0);
    settingsGrid->addWidget(m_pWindow, 2, 1);
    settingsGrid->addWidget(new UlvoLabel(QStringLiteral("Calculation Interval"), settings), 3, 0);
    settingsGrid->addWidget(m_pInterval, 3, 1);

    auto* usage = new QGroupBox(QStringLiteral("Memory Usage (MB)"), this);
    QGridLayout* usageGrid = SettingsGrid(usage);
    for (int row = 0; row < 5; ++row) {
        usageGrid->addWidget(new UlvoLabel(QString::fromLatin1(kStatCaptions[row]), usage), row, 0);
        m_values[row] = new UlvoLabel(QStringLiteral("--"), usage);
        usageGrid->addWidget(m_values[row], row, 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->addWidget(m_pEnable);
    layout->addWidget(m_pChart);
    layout->addWidget(settings);
    layout->addWidget(usage);

    // These connections come after the combos have their default index, so building the page
    // cannot trigger a restart.
    connect(m_pEnable, &QCheckBox::toggled, this, &MemoryMonitor::SlotEnableMonitor);
    connect(m_pInterval, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MemoryMonitor::SlotRestartCalculation);
    // The chart's window and read-out follow their controls at once.
    connect(m_pSliding, &QCheckBox::toggled, m_pChart, QOverload<>::of(&QWidget::update));
    connect(m_pDisplayTime, &QCheckBox::toggled, m_pChart, QOverload<>::of(&QWidget::update));
}

void MemoryMonitor::SlotEnableMonitor(bool blEnable)
{
    if (blEnable) {
        Start();
        return;
    }
    // Stopping leaves m_samples alone, so the last curve and figures stay on view until the next
    // start clears them.
    if (m_nTimerId) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

void MemoryMonitor::SlotRestartCalculation()
{
    // A new interval discards the old samples: the average weighs samples equally, so mixing two
    // spacings would favour the denser stretch.
    if (m_pEnable->isChecked())
        Start();
}

void MemoryMonitor::Start()
{
    m_samples.clear();
    // A restart can arrive with the timer still running; without this the old timer would go on
    // adding samples beside the new one.
    if (m_nTimerId)
        killTimer(m_nTimerId);
    m_nTimerId = startTimer(m_pInterval->currentData(Qt::UserRole).toInt() * 1000, Qt::CoarseTimer);
    // Sampling at once gives the difference and elapsed time their baseline, instead of leaving
    // the page blank for up to ten minutes.
    AddSample(ProcessMemory::GetWorkingSetSize());
}

void MemoryMonitor::timerEvent(QTimerEvent* event)
{
    Q_UNUSED(event);
    AddSample(ProcessMemory::GetWorkingSetSize());
}

void MemoryMonitor::AddSample(qint64 bytes, const QDateTime& time)
{
    if (m_pSaveInLog->isChecked()) {
        DebugLogger* logger = DebugLogger::Instance();
        if (logger->IsInitialized() && logger->IsEnabled())
            logger->Log(-1, -1, __FILE__, __LINE__, "timerEvent",
                        QStringLiteral("Memory Usage: [%1]").arg(FormatMemorySize(bytes)));
    }
    MemorySample sample;
    sample.time = time;
    // A negative size counts as 0, and the division is done in double before narrowing to float.
    sample.mb = float(double(qMax<qint64>(bytes, 0)) / 1048576.0);
    m_samples.append(sample);
    m_pChart->update();
    UpdateStatistics();
}

void MemoryMonitor::UpdateStatistics()
{
    if (m_samples.isEmpty())
        return;
    const MemorySample& first = m_samples.first();
    const MemorySample& last = m_samples.last();
    float maximum = first.mb;
    double sum = 0;
    for (const MemorySample& sample : m_samples) {
        maximum = std::max(maximum, sample.mb);
        sum += sample.mb;
    }
    // Capacity, not size, is used because spare slots of the vector are allocated too. At 16 bytes
    // per entry, for instance, a capacity of 65536 counts as 1 MB.
    const double storeMb = double(m_samples.capacity()) * sizeof(MemorySample) / 1048576.0;
    const double diff = double(last.mb) - double(first.mb);
    m_values[0]->setText(FormatElapsedTime(first.time.secsTo(last.time)));
    m_values[1]->setText(FormatShortNumber(last.mb));
    m_values[2]->setText(FormatShortNumber(maximum));
    m_values[3]->setText(FormatShortNumber(sum / m_samples.size()));
    // The first figure leaves out the sample store. With a first sample of 100 MB, a last of 103
    // and a store of 1, it reads 2.000000, and 3.000000 in the brackets.
    m_values[4]->setText(QString::asprintf("%.6f (Include memory monitor: %.6f)", diff - storeMb, diff));
}
