#include "main/app/System/StorageCapacityWidget.h"

#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QConicalGradient>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace {
struct StatusWord
{
    const char* word;
    int type;
    const char* textKey;
};

const StatusWord kStatusWords[] = {
    {"normal", STORAGE_STATUS_NORMAL, "tq_common_status_normal"},
    {"sys_partition_normal", STORAGE_STATUS_NORMAL, "system_volume_disksysuse"},
    {"crashed", STORAGE_STATUS_FAILURE, "system_volume_diskfailed"},
    {"system_crashed", STORAGE_STATUS_FAILURE, "system_volume_diskfailedsys"},
    {"not_use", STORAGE_STATUS_NORMAL, "system_volume_disknotuse"},
    {"hotspare", STORAGE_STATUS_NORMAL, "system_volume_hot_spare"},
    {"unc_warning", STORAGE_STATUS_WARNING, "system_disk_bad_sector_thr_warn"},
    {"life_warning", STORAGE_STATUS_WARNING, "system_disk_remain_life_thr_warn"},
    {"repairing", STORAGE_STATUS_REPAIRING, "system_volume_status_repair"},
    {"degrade", STORAGE_STATUS_FAILURE, "sysinfo_status_degraded"},
};

const StatusWord* FindStatusWord(const QString& word)
{
    for (const StatusWord& entry : kStatusWords)
        if (word == QLatin1String(entry.word))
            return &entry;
    return nullptr;
}

using UsageRow = std::array<const char*, 4>;

const std::array<UsageRow, 3>& UsageColors()
{
    static const std::array<UsageRow, 3> table{{
        {{"#FA4B4B", "#FF737E", "#F25056", "#E52E2E"}},
        {{"#FF7F00", "#FFAA00", "#F99100", "#F27900"}},
        {{"#0079BC", "#00AAFF", "#1792F2", "#2E7AE5"}},
    }};
    return table;
}

double ReadNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

const int kPieSize = 120;
const int kCardWidth = 180;
const int kCardHeight = 198;
const int kLabelHeight = 24;
} // namespace

QString GetStatusText(const QString& word)
{
    if (const StatusWord* entry = FindStatusWord(word))
        return TranslateTextKey(entry->textKey);
    ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Invalid HDD status [%s]", qUtf8Printable(word));
    return QString();
}

int GetStatusType(const QString& word)
{
    if (const StatusWord* entry = FindStatusWord(word))
        return entry->type;
    ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Invalid HDD status [%s]", qUtf8Printable(word));
    return STORAGE_STATUS_UNKNOWN;
}

QString GetStatusColor(const QString& word)
{
    switch (GetStatusType(word)) {
    case STORAGE_STATUS_NORMAL:
        return QStringLiteral("#1CA600");
    case STORAGE_STATUS_WARNING:
        return QStringLiteral("#FF7F00");
    case STORAGE_STATUS_FAILURE:
        return QStringLiteral("#FA4B4B");
    case STORAGE_STATUS_REPAIRING:
        return QStringLiteral("#0079BC");
    default:
        return QString();
    }
}

QString GetStatusHtml(const QString& word)
{
    return QStringLiteral("<span style='color: %1;'>%2</span>")
        .arg(GetStatusColor(word), GetStatusText(word).toHtmlEscaped());
}

QString GetUsageColor(int percent, int index)
{
    const int row = percent >= 90 ? 0 : percent >= 80 ? 1 : 2;
    return QLatin1String(UsageColors()[row][qBound(0, index, 3)]);
}

QString FormatSize(const QString& bytes, int decimals)
{
    static const char* const kUnits[] = {"tq_common_size_byte", "tq_common_size_kb", "tq_common_size_mb",
                                         "tq_common_size_gb", "tq_common_size_tb"};
    double value = ReadNumber(bytes);
    int unit = 0;
    // The list ends at TB: a larger size stays in TB rather than naming a unit it does not have.
    while (unit < 4 && std::trunc(value / 1024) != 0) {
        value /= 1024;
        ++unit;
    }
    value = std::round(value * 100) / 100;
    return QString::number(value, 'f', qBound(0, decimals, 6)) + QLatin1Char(' ') + TranslateTextKey(kUnits[unit]);
}

QString GetDiskName(int number)
{
    return QStringLiteral("%1 %2").arg(TranslateTextKey("system_volume_disk")).arg(number);
}

QString FormatTemperature(int celsius)
{
    return QStringLiteral("%1 °C / %2 °F").arg(celsius).arg(std::lround(celsius * 1.8 + 32));
}

QString GetVolumeDisplayName(const QString& id)
{
    if (id == QLatin1String("hotspare"))
        return TranslateTextKey("system_volume_hot_spare");
    if (!id.contains(QLatin1Char('_')))
        return QString();
    const QStringList parts = id.split(QLatin1Char('_'));
    const char* key = parts.at(0) == QLatin1String("pool") ? "system_volume_group" : "localdisplay_volume";
    return TranslateTextKey(key) + QLatin1Char(' ') + parts.at(1);
}

int UsedPercent(const QString& usedSize, const QString& totalSize)
{
    const double used = ReadNumber(usedSize);
    const double total = ReadNumber(totalSize);
    if (total <= 0)
        return 0;
    const double percent = std::ceil(used / total * 100);
    if (!std::isfinite(percent))
        return 0;
    return int(qBound(0.0, percent, 100.0));
}

StorageCapacityWidget::StorageCapacityWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kCardWidth, kCardHeight);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pPie = new QWidget(this);
    m_pPie->setFixedSize(kPieSize, kPieSize);
    m_pPieLayout = new QHBoxLayout(m_pPie);
    m_pPieLayout->setContentsMargins(0, 0, 0, 0);
    m_pPieLayout->setAlignment(Qt::AlignCenter);
    auto makeLabel = [this](const char* style) {
        auto* label = new QLabel(this);
        label->setFixedSize(kCardWidth, kLabelHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::RichText);
        label->setStyleSheet(QLatin1String(style));
        return label;
    };
    m_pTitle = makeLabel("QLabel{color:#36434D; font-size:12px; font-weight:bold;}");
    m_pDescription = makeLabel("QLabel{color:#36434D; font-size:12px;}");
    m_pCapacity = makeLabel("QLabel{color:#36434D; font-size:12px;}");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pPie, 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pDescription);
    layout->addWidget(m_pCapacity);
    layout->addStretch();
}

StorageCapacityWidget::~StorageCapacityWidget() = default;

void StorageCapacityWidget::SetTitle(const QString& name, const QString& status)
{
    m_pTitle->setText(GetVolumeDisplayName(name).toHtmlEscaped() + QLatin1Char(' ') +
                      QStringLiteral("(%1)").arg(GetStatusHtml(status)));
}

void StorageCapacityWidget::SetDescription(const QString& text)
{
    m_pDescription->setToolTip(text);
    const QString elided =
        QFontMetrics(m_pDescription->font()).elidedText(text, Qt::ElideRight, m_pDescription->width());
    m_pDescription->setText(elided.toHtmlEscaped());
}

void StorageCapacityWidget::SetCapacity(const QString& usedSize, const QString& totalSize)
{
    UpdatePercent(usedSize, totalSize);
    m_pCapacity->setText(QStringLiteral("<span style='color: %1;'>%2</span>")
                             .arg(GetUsageColor(m_nPercent, 0), FormatSize(usedSize, 1)) +
                         QStringLiteral(" / ") + QStringLiteral("%1").arg(FormatSize(totalSize, 1)));
}

void StorageCapacityWidget::UpdatePercent(const QString& usedSize, const QString& totalSize)
{
    m_nPercent = UsedPercent(usedSize, totalSize);
    const QString style = QStringLiteral("QLabel{font-size:%1px; color:%2;}");
    const QString number = QString::number(m_nPercent);
    auto* value = new QLabel(number, m_pPie);
    value->setFixedSize(20 * number.size(), 64);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setStyleSheet(style.arg(32).arg(GetUsageColor(m_nPercent, 0)));
    auto* sign = new QLabel(QStringLiteral("%"), m_pPie);
    sign->setFixedSize(20, 50);
    sign->setAlignment(Qt::AlignBottom);
    sign->setStyleSheet(style.arg(16).arg(GetUsageColor(m_nPercent, 0)));
    auto* pair = new QHBoxLayout;
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(0);
    pair->setAlignment(Qt::AlignBottom);
    pair->addWidget(value);
    pair->addWidget(sign);
    m_pPieLayout->addLayout(pair);
}

void StorageCapacityWidget::paintEvent(QPaintEvent*)
{
    const QString key = QStringLiteral("pie_chart_%0").arg(m_nPercent);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const qreal ratio = devicePixelRatioF();
        const int side = qRound(kPieSize * ratio);
        pixmap = QPixmap(side, side);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF rect(0, 0, kPieSize, kPieSize);
        painter.setBrush(QColor(QStringLiteral("#CDD7E1")));
        painter.drawEllipse(rect);
        QConicalGradient gradient(rect.center(), 90);
        gradient.setColorAt(1.0, QColor(GetUsageColor(m_nPercent, 1)));
        gradient.setColorAt(0.5, QColor(GetUsageColor(m_nPercent, 2)));
        gradient.setColorAt(0.0, QColor(GetUsageColor(m_nPercent, 3)));
        painter.setBrush(gradient);
        const int degrees = int(std::ceil(m_nPercent * 360.0 / 100));
        painter.drawPie(rect, 90 * 16, -16 * degrees);
        painter.setBrush(QColor(QStringLiteral("#EEEEEE")));
        painter.drawEllipse(rect.adjusted(20, 20, -20, -20));
        painter.end();
        QPixmapCache::insert(key, pixmap);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(m_pPie->geometry(), pixmap);
}
