#include "main/misc/RecordingPlayer/ClipDisplayWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "main/misc/RecordingPlayer/DisplayTime.h"
#include "main/misc/RecordingPlayer/RecPlayerImages.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
const int kTicks = 60;
const int kTextClipLength = 1569;
const char kGreyLabel[] = "QLabel{color: #6B7580; font-size: 12px;}";

} // namespace

ClipIntervalWidget::ClipIntervalWidget(QWidget* parent) : QWidget(parent)
{
    InitRecPlayerImages();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ClipIntervalWidget::SetClip(int rangeStart, int rangeEnd, int offset, int length)
{
    m_hasClip = true;
    const double secondsPerTick = (rangeEnd - rangeStart) / double(kTicks);
    // An empty range has no place for a clip (and would divide by zero).
    if (offset < 0 || length < 0 || secondsPerTick <= 0) {
        m_hasClip = false;
    } else {
        m_clipStartTick = qRound(offset / secondsPerTick);
        m_clipEndTick = qRound((offset + length) / secondsPerTick);
    }
    update();
}

void ClipIntervalWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    const QColor colour(QStringLiteral("#818d9a"));
    auto pen = [&colour](int penWidth) { return QPen(colour, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); };
    painter.setPen(pen(3));
    painter.drawLine(10, h - 2, w - 11, h - 2);
    painter.setPen(pen(2));
    painter.drawLine(10, 0, 10, h);
    painter.drawLine(w - 10, 0, w - 10, h);
    m_tickSpacing = (w - 20) / double(kTicks);
    for (int i = 0; i < kTicks; ++i) {
        const int x = int(i * m_tickSpacing + 10);
        painter.drawLine(x, i % 10 == 0 ? 8 : 18, x, h);
    }
    if (!m_hasClip)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(196, 216, 230, 192));
    painter.drawRect(int(m_clipStartTick * m_tickSpacing + 10 - 1), 0,
                     int((m_clipEndTick - m_clipStartTick) * m_tickSpacing), h - 3);
    const QSize handle(6, h - 3);
    painter.drawPixmap(
        QRect(QPoint(int(m_clipStartTick * m_tickSpacing + 9), 0), handle),
        LoadScaledPixmap(QStringLiteral(":/RecordingPlayer/images/%x/ClipsDownload/clip_left_normal.png"), handle));
    painter.drawPixmap(
        QRect(QPoint(int(m_clipEndTick * m_tickSpacing + 9), 0), handle),
        LoadScaledPixmap(QStringLiteral(":/RecordingPlayer/images/%x/ClipsDownload/clip_right_normal.png"), handle));
}

ClipDisplayWidget::ClipDisplayWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ClipDisplayWidget"));
    setStyleSheet(QStringLiteral(
        "QWidget#ClipDisplayWidget{border-radius : 3px; border: 1px solid #CCCCCC; background-color: #E2E2E2;}"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(110);
    m_pLengthCaption = new QLabel(GetTextWithColon(kTextClipLength), this);
    m_pLengthLabel = new QLabel(this);
    m_pFirstTimeLabel = new QLabel(this);
    m_pLastTimeLabel = new QLabel(this);
    for (QLabel* label : {m_pLengthCaption, m_pLengthLabel, m_pFirstTimeLabel})
        label->setStyleSheet(QLatin1String(kGreyLabel));
    m_pLastTimeLabel->setStyleSheet(QStringLiteral("QLabel{color: #0079BC; font-size: 12px;}"));
    m_pBar = new ClipIntervalWidget(this);
    m_pBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pBar->setFixedHeight(25);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 10);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(18);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->setAlignment(Qt::AlignCenter);
    lengthRow->addWidget(m_pLengthCaption, 0, Qt::AlignRight);
    lengthRow->addSpacing(3);
    lengthRow->addWidget(m_pLengthLabel, 0, Qt::AlignLeft);
    layout->addLayout(lengthRow);
    layout->addWidget(m_pBar, 1);
    auto* timeRow = new QHBoxLayout;
    timeRow->addSpacing(10);
    timeRow->addWidget(m_pFirstTimeLabel);
    timeRow->addStretch();
    timeRow->addWidget(m_pLastTimeLabel);
    timeRow->addSpacing(10);
    layout->addLayout(timeRow);
}

QString ClipDisplayWidget::GetLengthText() const
{
    return m_pLengthLabel->text();
}

void ClipDisplayWidget::Refresh()
{
    const QString timeFormat = QStringLiteral("hh:mm:ss");
    m_pFirstTimeLabel->setText(FormatDisplayTime(rangeStart, timeFormat));
    m_pLastTimeLabel->setText(FormatDisplayTime(rangeEnd, timeFormat));
    const int length = clipEnd - clipStart;
    if (length > 0) {
        // A length of a day or more wraps, as a time of day does.
        m_pLengthLabel->setText(QDateTime::fromSecsSinceEpoch(length, Qt::UTC).toString(timeFormat));
    } else {
        clipStart = clipEnd = -1;
        m_pLengthLabel->setText(QStringLiteral("--:--:--"));
    }
    if (clipStart > -1 && clipEnd > -1)
        m_pBar->SetClip(rangeStart, rangeEnd, clipStart - rangeStart, clipEnd - clipStart);
    else
        m_pBar->SetClip(rangeStart, rangeEnd, -1, -1);
}

void ClipDisplayWidget::paintEvent(QPaintEvent*)
{
    // Lets the style sheet's border and background show on a plain QWidget subclass.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
