/*
 * Shows one task-queue message as three labels and keeps the message's data, which the constructor
 * completes when the time or key is missing. The time label is filled by one slot, which runs at
 * construction, at each show and on the manager's date change.
 */
#include "main/desktop/TaskQueue/TaskBasePanel.h"

#include "lib/GlobalStore/TimeInfo.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/desktop/TaskQueue/TaskQueueText.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

TaskBasePanel::TaskBasePanel(const TaskQueueMsgInfo& info, QWidget* parent) : QWidget(parent), m_info(info)
{
    setStyleSheet(QStringLiteral(
        "TaskBasePanel {background-color: #EEEEEE; border-bottom: 1px; border-color: #D4D4D4; border-style: solid;}"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_titleLabel = new QLabel(GetGrpTypeText(m_info.grpType), this);
    m_titleLabel->setStyleSheet(
        QStringLiteral("QLabel {font-size: 15px; color: #0079BC; background-color: transparent; border: 0px;}"));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_textLabel = new QLabel(m_info.text, this);
    m_textLabel->setStyleSheet(
        QStringLiteral("QLabel {font-size: 12px; color: #36434D; background-color: transparent; border: 0px;}"));
    m_textLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_textLabel->setFixedWidth(290);
    m_textLabel->setWordWrap(true);
    m_textLabel->adjustSize();

    m_timeLabel = new QLabel(this);
    m_timeLabel->setStyleSheet(
        QStringLiteral("QLabel {font-size: 11px; color: #575D61; background-color: transparent; border: 0px;}"));
    m_timeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A negative time stands for "now". It is replaced before the first time text is made below,
    // so the label has a real second to format.
    if (m_info.time < 0)
        m_info.time = int(QDateTime::currentSecsSinceEpoch());

    auto* first = new QHBoxLayout;
    first->setContentsMargins(0, 0, 4, 0);
    first->addWidget(m_titleLabel);
    first->addStretch();
    auto* second = new QHBoxLayout;
    second->setContentsMargins(0, 2, 0, 3);
    second->addWidget(m_textLabel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 11, 0, 10);
    layout->setSpacing(6);
    layout->addLayout(first);
    layout->addLayout(second);
    layout->addWidget(m_timeLabel);

    // The parts are joined without a separator: second 1700000000, group type 2 and camera 5 give
    // "170000000025".
    if (m_info.key.isEmpty())
        m_info.key = QString::number(QDateTime::currentSecsSinceEpoch()) + QString::number(m_info.grpType) +
                     QString::number(m_info.camId);
    SlotUpateTimeText();
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigDateChanged, this, &TaskBasePanel::SlotUpateTimeText);
}

QString TaskBasePanel::GetTimeText() const
{
    return m_timeLabel->text();
}

void TaskBasePanel::SlotUpateTimeText()
{
    // The clamp keeps a negative time from wrapping in the conversion to uint, where -1 would
    // become 4294967295.
    m_timeLabel->setText(FormatServerTimeOfDay(uint(qMax(0, m_info.time)), false));
}

void TaskBasePanel::showEvent(QShowEvent* event)
{
    SlotUpateTimeText();
    QWidget::showEvent(event);
}

// A QWidget subclass does not paint the background and border of its style sheet by itself, so the
// style is asked to draw them here. Without this the grey background and the bottom line would be
// missing.
void TaskBasePanel::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
