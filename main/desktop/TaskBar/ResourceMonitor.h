#pragma once
#include "main/desktop/TaskBar/ResourceUsageWorker.h"

#include <QString>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <memory>

// One labelled load bar of 30 x 12: blue below 70 %, yellow below 90 %, red from there.
class ProgressBarWidget : public QWidget
{
    Q_OBJECT
public:
    ProgressBarWidget(QWidget* parent, const QString& label, const QString& iconName);
    ~ProgressBarWidget() override;

    void SetProgress(int percent);
    QWidget* GetFront() const { return m_pFront; }
    QWidget* GetBar() const { return m_pBar; }

private:
    QString m_strLabel;
    QWidget* m_pIcon;
    QWidget* m_pBar;
    QWidget* m_pBack;
    QWidget* m_pFront;
};

class CpuProgressBarWidget : public ProgressBarWidget
{
    Q_OBJECT
public:
    explicit CpuProgressBarWidget(QWidget* parent);
    ~CpuProgressBarWidget() override;
};

class RamProgressBarWidget : public ProgressBarWidget
{
    Q_OBJECT
public:
    explicit RamProgressBarWidget(QWidget* parent);
    ~RamProgressBarWidget() override;
};

// A rate read-out drawn from digit pictures: up to three integer digits, a point, one
// decimal and the unit (KB/s to TB/s per second).
class NetworkSpeedDigitWidget : public QWidget
{
    Q_OBJECT
public:
    NetworkSpeedDigitWidget(QWidget* parent, int labelTextId, const QString& direction, const QString& dotName);
    ~NetworkSpeedDigitWidget() override;

    void SetSpeed(float bytesPerSecond);
    // The rate in the largest unit that keeps it at most 1000; the unit 0..3 (KB..TB).
    static float ConvertToDisplayRange(float bytesPerSecond, int& unit);
    // The decimal digit of `number` at `position` (1 the ones).
    static int GetDigit(int number, int position);
    void Retranslate();
    QWidget* GetDigitWidget(int position) const; // 1 tenths .. 4 hundreds
    QWidget* GetUnitWidget() const { return m_pUnit; }

private:
    int m_nLabelTextId;
    QString m_strLabel;
    QString m_strDirection;
    QWidget* m_pHundreds;
    QWidget* m_pTens;
    QWidget* m_pOnes;
    QWidget* m_pPoint;
    QWidget* m_pTenths;
    QWidget* m_pUnit;
};

class UploadSpeedDigitWidget : public NetworkSpeedDigitWidget
{
    Q_OBJECT
public:
    explicit UploadSpeedDigitWidget(QWidget* parent);
    ~UploadSpeedDigitWidget() override;
};

class DownloadSpeedDigitWidget : public NetworkSpeedDigitWidget
{
    Q_OBJECT
public:
    explicit DownloadSpeedDigitWidget(QWidget* parent);
    ~DownloadSpeedDigitWidget() override;
};

// The task bar's monitor of the logged-in server: CPU and RAM bars and the upload and
// download rates, polled every 5000 ms while enabled by a worker on a thread of its own.
// Starts hidden and disabled. GUI thread; the destructor waits for the worker's thread.
class ResourceMonitor : public QWidget
{
    Q_OBJECT
public:
    explicit ResourceMonitor(QWidget* parent);
    ~ResourceMonitor() override;

    void SetMonitorEnabled(bool enable);
    void Retranslate();
    bool IsPolling() const { return m_timer.isActive(); }
    ProgressBarWidget* GetCpuBar() const { return m_pCpu; }
    ProgressBarWidget* GetRamBar() const { return m_pRam; }
    NetworkSpeedDigitWidget* GetUpload() const { return m_pUpload; }
    NetworkSpeedDigitWidget* GetDownload() const { return m_pDownload; }

public slots:
    void SlotResourceUsageUpdated(const ResourceUsageInfo& info);

private:
    std::unique_ptr<ResourceUsageWorker> m_pWorker;
    std::unique_ptr<QThread> m_pThread;
    QTimer m_timer;
    bool m_blApplied = false;
    ProgressBarWidget* m_pCpu;
    ProgressBarWidget* m_pRam;
    NetworkSpeedDigitWidget* m_pUpload;
    NetworkSpeedDigitWidget* m_pDownload;
};
