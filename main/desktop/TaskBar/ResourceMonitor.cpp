/*
 * Draws a server's load as two bars and two rates made of digit pictures, and runs the polling
 * behind them. A timer on the GUI thread triggers the worker's slot on its own thread; the
 * worker's signal comes back to SlotResourceUsageUpdated, which passes the values to their
 * read-outs. The read-outs check their own input and keep their last picture when they refuse it.
 * The worker and its thread belong to ResourceMonitor, which must stop the thread before either is
 * destroyed.
 */
#include "main/desktop/TaskBar/ResourceMonitor.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVariant>
#include <QVBoxLayout>
#include <cmath>

namespace {
// %x is no numbered place marker, so arg() leaves it in the text that ScalePath receives.
const QString kImageFolder = QStringLiteral(":/TaskBar/images/%x/ResourceMonitor");
// Picture names and text keys are both indexed by the unit from ConvertToDisplayRange, so the two
// tables must keep the same order and length.
const char* const kUnitNames[] = {"kbps", "mbps", "gbps", "tbps"};
const char* const kUnitTextKeys[] = {"tq_common_size_kb", "tq_common_size_mb", "tq_common_size_gb",
                                     "tq_common_size_tb"};

QWidget* FixedWidget(QWidget* parent, const char* name, int width, int height)
{
    auto* widget = new QWidget(parent);
    if (name)
        widget->setObjectName(QString::fromLatin1(name));
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setFixedSize(width, height);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

QBoxLayout* BareLayout(QBoxLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}
} // namespace

// ---- ProgressBarWidget ----

ProgressBarWidget::ProgressBarWidget(QWidget* parent, const QString& label, const QString& iconName)
    : QWidget(parent), m_strLabel(label)
{
    m_pIcon = FixedWidget(this, nullptr, 30, 12);
    m_pIcon->setObjectName(iconName);
    m_pBar = FixedWidget(this, nullptr, 30, 12);
    m_pBack = FixedWidget(m_pBar, "ProgressBack", 30, 12);
    // The front stays out of any layout because SetProgress resizes it by hand within the bar.
    m_pFront = new QWidget(m_pBar);
    m_pFront->setObjectName(QStringLiteral("ProgressFront"));
    m_pFront->setAttribute(Qt::WA_StyledBackground);
    m_pFront->setGeometry(0, 0, 15, 12);
    m_pFront->setProperty("color", QStringLiteral("blue"));
    m_pBack->lower();
    auto* layout = BareLayout(new QHBoxLayout(this));
    layout->addWidget(m_pIcon);
    layout->addSpacing(4);
    layout->addWidget(m_pBar);
}

ProgressBarWidget::~ProgressBarWidget() = default;

// Fills the bar in proportion to the 30 pixels of its back: 80 gives a front 24 pixels wide, in
// yellow. A value outside 0 to 100 leaves width, colour and tool tip as they were.
void ProgressBarWidget::SetProgress(int percent)
{
    if (percent < 0 || percent > 100) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Invalid argument current value [%d]", percent);
        return;
    }
    m_pFront->resize(qRound(m_pBack->width() * (percent / 100.0)), m_pFront->height());
    const char* color = percent < 70 ? "blue" : percent < 90 ? "yellow" : "red";
    m_pFront->setProperty("color", QString::fromLatin1(color));
    // A style sheet rule that selects on a property is not evaluated again when the property
    // changes; unpolish and polish force it.
    m_pFront->style()->unpolish(m_pFront);
    m_pFront->style()->polish(m_pFront);
    m_pBar->setToolTip(QStringLiteral("%1%2 %3%").arg(m_strLabel, QStringLiteral(":")).arg(percent));
}

CpuProgressBarWidget::CpuProgressBarWidget(QWidget* parent)
    : ProgressBarWidget(parent, QStringLiteral("CPU"), QStringLiteral("CpuIcon"))
{
}

CpuProgressBarWidget::~CpuProgressBarWidget() = default;

RamProgressBarWidget::RamProgressBarWidget(QWidget* parent)
    : ProgressBarWidget(parent, QStringLiteral("RAM"), QStringLiteral("RamIcon"))
{
}

RamProgressBarWidget::~RamProgressBarWidget() = default;

// ---- NetworkSpeedDigitWidget ----

NetworkSpeedDigitWidget::NetworkSpeedDigitWidget(QWidget* parent, int labelTextId, const QString& direction,
                                                 const QString& dotName)
    : QWidget(parent), m_nLabelTextId(labelTextId), m_strLabel(GetText(labelTextId)), m_strDirection(direction)
{
    m_pHundreds = FixedWidget(this, nullptr, 9, 12);
    m_pTens = FixedWidget(this, nullptr, 9, 12);
    m_pOnes = FixedWidget(this, nullptr, 9, 12);
    m_pPoint = FixedWidget(this, nullptr, 3, 12);
    m_pPoint->setObjectName(dotName);
    m_pTenths = FixedWidget(this, nullptr, 9, 12);
    m_pUnit = FixedWidget(this, nullptr, 32, 12);
    auto* layout = BareLayout(new QHBoxLayout(this));
    // The stretch pushes the digits right, so hiding the leading ones does not move the point and
    // the unit.
    layout->addStretch(1);
    layout->addWidget(m_pHundreds);
    layout->addSpacing(1);
    layout->addWidget(m_pTens);
    layout->addSpacing(1);
    layout->addWidget(m_pOnes);
    layout->addSpacing(1);
    layout->addWidget(m_pPoint);
    layout->addWidget(m_pTenths);
    layout->addSpacing(2);
    layout->addWidget(m_pUnit);
    m_pHundreds->hide();
    m_pTens->hide();
}

NetworkSpeedDigitWidget::~NetworkSpeedDigitWidget() = default;

// Positions match those of GetDigit for a rate held in tenths, so SetSpeed can use one index for
// both.
QWidget* NetworkSpeedDigitWidget::GetDigitWidget(int position) const
{
    switch (position) {
    case 1:
        return m_pTenths;
    case 2:
        return m_pOnes;
    case 3:
        return m_pTens;
    case 4:
        return m_pHundreds;
    default:
        return nullptr;
    }
}

// Divides by 1024 until the value is at most 1000, because the read-out has three integer digits:
// 1572864 becomes 1536, then 1.5 with unit 1. A negative rate returns before unit is written, so
// the caller must initialise it.
float NetworkSpeedDigitWidget::ConvertToDisplayRange(float bytesPerSecond, int& unit)
{
    if (bytesPerSecond < 0) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Invalid argument speed");
        return 0;
    }
    float x = bytesPerSecond / 1024;
    int step = 1;
    // Dividing infinity leaves it infinite, so the loop would not end; it is shown as 0 instead.
    if (std::isinf(x)) {
        x = 0;
    } else {
        while (x > 1000) {
            x /= 1024;
            ++step;
        }
    }
    if (step >= 5) {
        unit = 3;
        return 999.9f;
    }
    unit = step - 1;
    return x;
}

int NetworkSpeedDigitWidget::GetDigit(int number, int position)
{
    // Position 7 reads kPowers[7], hence eight entries. For 2345 at position 2, 2345 % 100 is 45
    // and 45 / 10 gives 4.
    static const int kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    if (position < 1 || position > 7) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Invalid argument digit");
        return 0;
    }
    if (number < 0) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Invalid argument number");
        return 0;
    }
    return (number % kPowers[position]) / kPowers[position - 1];
}

void NetworkSpeedDigitWidget::SetSpeed(float bytesPerSecond)
{
    // NaN does not compare as below 0, so it needs a test of its own.
    if (bytesPerSecond < 0 || std::isnan(bytesPerSecond)) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Invalid argument speed");
        return;
    }
    int unit = 0;
    const float value = ConvertToDisplayRange(bytesPerSecond, unit);
    if (value < 0 || value > 1000) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "ConvertToDisplayRange implementation error");
        return;
    }
    if (unit > 3) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_INFO, "Invalid unit type");
        return;
    }
    // Four digits hold at most 999.9: a value that rounds to 1000.0 is held there.
    const int n = qMin(qRound(value * 10), 9999);
    const QString digitStyle = QStringLiteral("border-image: url(%1/network_%2_digit_%3.png);");
    for (int position = 1; position <= 4; ++position)
        GetDigitWidget(position)->setStyleSheet(
            ScalePath(digitStyle.arg(kImageFolder, m_strDirection).arg(GetDigit(n, position))));
    m_pUnit->setStyleSheet(ScalePath(QStringLiteral("border-image: url(%1/network_%2_unit_%3.png);")
                                         .arg(kImageFolder, m_strDirection, QLatin1String(kUnitNames[unit]))));
    // A zero is shown in the tens place when there are hundreds: 105.0 is n = 1050 and keeps its
    // middle zero, while 1.5 is n = 15 and hides both leading places.
    const bool hundreds = GetDigit(n, 4) != 0;
    m_pHundreds->setVisible(hundreds);
    m_pTens->setVisible(hundreds || GetDigit(n, 3) != 0);
    m_pOnes->show();
    m_pPoint->show();
    m_pTenths->show();
    m_pUnit->show();
    setToolTip(QStringLiteral("%1%2 %3%4")
                   .arg(m_strLabel, QStringLiteral(":"), QString::number(n / 10.0, 'f', 1),
                        GetTextByKey(QLatin1String(kUnitTextKeys[unit])) + QStringLiteral("/s")));
}

// Swaps the text before the first colon of the tool tip and leaves number and unit as SetSpeed
// wrote them. Before the first speed there is no tool tip, thus no colon and nothing to swap.
void NetworkSpeedDigitWidget::Retranslate()
{
    m_strLabel = GetText(m_nLabelTextId);
    QString tip = toolTip();
    const int colon = tip.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        setToolTip(tip.replace(0, colon, m_strLabel));
}

UploadSpeedDigitWidget::UploadSpeedDigitWidget(QWidget* parent)
    : NetworkSpeedDigitWidget(parent, GetTextIdByKey(QStringLiteral("tq_common_common_upload")),
                              QStringLiteral("upload"), QStringLiteral("NetworkUploadDot"))
{
}

UploadSpeedDigitWidget::~UploadSpeedDigitWidget() = default;

DownloadSpeedDigitWidget::DownloadSpeedDigitWidget(QWidget* parent)
    : NetworkSpeedDigitWidget(parent, GetTextIdByKey(QStringLiteral("tq_common_common_download")),
                              QStringLiteral("download"), QStringLiteral("NetworkDownloadDot"))
{
}

DownloadSpeedDigitWidget::~DownloadSpeedDigitWidget() = default;

// ---- ResourceMonitor ----

ResourceMonitor::ResourceMonitor(QWidget* parent)
    : QWidget(parent), m_pWorker(new ResourceUsageWorker), m_pThread(new QThread)
{
    // The values cross threads in a queued signal, which needs the type registered with Qt.
    qRegisterMetaType<ResourceUsageInfo>("ResourceUsageInfo");
    m_pCpu = new CpuProgressBarWidget(this);
    m_pRam = new RamProgressBarWidget(this);
    m_pUpload = new UploadSpeedDigitWidget(this);
    m_pDownload = new DownloadSpeedDigitWidget(this);
    QWidget* uploadIcon = FixedWidget(this, "UploadIcon", 12, 12);
    QWidget* downloadIcon = FixedWidget(this, "DownloadIcon", 12, 12);

    auto* bars = BareLayout(new QVBoxLayout);
    bars->addSpacing(1);
    bars->addWidget(m_pCpu);
    bars->addWidget(m_pRam);
    bars->addStretch(1);
    auto* icons = BareLayout(new QVBoxLayout);
    icons->addWidget(uploadIcon);
    icons->addSpacing(1);
    icons->addWidget(downloadIcon);
    icons->addStretch(1);
    auto* readouts = BareLayout(new QVBoxLayout);
    readouts->addSpacing(1);
    readouts->addWidget(m_pUpload);
    readouts->addWidget(m_pDownload);
    readouts->addStretch(1);
    auto* rates = BareLayout(new QHBoxLayout);
    rates->addLayout(icons);
    rates->addSpacing(5);
    rates->addLayout(readouts);
    auto* layout = BareLayout(new QHBoxLayout(this));
    layout->setContentsMargins(0, 7, 0, 0);
    layout->addStretch(1);
    layout->addLayout(bars);
    layout->addSpacing(10);
    layout->addLayout(rates);

    m_timer.setInterval(5000);
    // Both connections choose direct or queued delivery when the signal is emitted, so making them
    // before moveToThread still runs the slot on the worker's thread.
    connect(&m_timer, &QTimer::timeout, m_pWorker.get(), &ResourceUsageWorker::SlotUpdateUsage);
    connect(m_pWorker.get(), &ResourceUsageWorker::SigResourceUsageUpdated, this,
            &ResourceMonitor::SlotResourceUsageUpdated);
    // An object with a parent cannot be moved to another thread, so the worker has none and the
    // unique_ptr owns it.
    m_pWorker->moveToThread(m_pThread.get());
    m_pThread->start();
}

// quit() ends the event loop once the slot in progress returns, and wait() blocks until then.
// Destroying a QThread that still runs aborts the program, and the worker must not be deleted
// while its thread may use it.
ResourceMonitor::~ResourceMonitor()
{
    m_timer.stop();
    m_pThread->quit();
    m_pThread->wait();
}

void ResourceMonitor::SetMonitorEnabled(bool enable)
{
    // A new widget is enabled though it has not been switched on: the first call always applies.
    if (m_blApplied && enable == isEnabled())
        return;
    m_blApplied = true;
    setEnabled(enable);
    setVisible(enable);
    if (enable) {
        m_timer.start();
        return;
    }
    m_timer.stop();
    // The zeros reach the display only; the worker keeps its last values and would report them
    // again if the next poll failed.
    SlotResourceUsageUpdated(ResourceUsageInfo());
}

void ResourceMonitor::Retranslate()
{
    m_pUpload->Retranslate();
    m_pDownload->Retranslate();
}

void ResourceMonitor::SlotResourceUsageUpdated(const ResourceUsageInfo& info)
{
    m_pCpu->SetProgress(info.cpuLoad);
    m_pRam->SetProgress(info.memoryUsage);
    m_pUpload->SetSpeed(info.uploadRate);
    m_pDownload->SetSpeed(info.downloadRate);
}
