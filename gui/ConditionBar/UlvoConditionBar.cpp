#include "gui/ConditionBar/UlvoConditionBar.h"

#include "gui/ConditionBar/UlvoConditionButton.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

UlvoConditionBar::UlvoConditionBar(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(34);
    m_pResultLabel = new QLabel(this);
    m_pButtonArea = new QWidget(this);
    m_pButtonArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pButtonLayout = new QHBoxLayout(m_pButtonArea);
    m_pButtonLayout->setContentsMargins(0, 0, 0, 0);
    m_pButtonLayout->setSpacing(4);
    m_pButtonLayout->setDirection(QBoxLayout::LeftToRight);
    m_pCloseButton = new QPushButton(this);
    m_pCloseButton->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    m_pCloseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pCloseButton->setFixedSize(24, 24);
    m_pCloseButton->setToolTip(GetText(3379));
    m_pCloseButton->raise();
    connect(m_pCloseButton, &QPushButton::clicked, this, &UlvoConditionBar::OnCloseButtonPressed);
    m_pResultLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setContentsMargins(13, 0, 1, 0);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->addWidget(m_pResultLabel);
    m_pMainLayout->addSpacing(8);
    m_pMainLayout->addWidget(m_pButtonArea);
    m_pMainLayout->addStretch(1);
    m_pMainLayout->addWidget(m_pCloseButton);
}

void UlvoConditionBar::AddConditionButton(UlvoConditionButton* button)
{
    if (!button) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: invalid argument pAddingButton");
        return;
    }
    if (!m_pButtonLayout) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: layout of ulvo filter bar is null");
        return;
    }
    HandleOverflow(button);
    m_pButtonLayout->addWidget(button);
    connect(button, &UlvoConditionButton::SigConditionButtonClosed, this, &UlvoConditionBar::OnConditionButtonClosed,
            Qt::UniqueConnection);
    // Explicitly, so a button hidden earlier (a bar refilled with its old buttons) shows again.
    button->setVisible(!m_blOverflowed);
}

void UlvoConditionBar::ClearConditionButtons()
{
    m_blOverflowed = false;
    const int count = m_pButtonLayout->count();
    if (count < 0) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "invalid button array count = %d", count);
        return;
    }
    if (count == 0)
        return;
    while (QLayoutItem* item = m_pButtonLayout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->hide();
        delete item;
    }
    if (m_pButtonLayout->count() > 0)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3,
                 "ERROR: wrong layout item count after clearing filter buttons");
}

void UlvoConditionBar::RemoveConditionButton(UlvoConditionButton* button)
{
    if (!button) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: invalid argument pRemovingButton");
        return;
    }
    const int at = m_pButtonLayout->indexOf(button);
    if (at < 0) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "WARNING: filter button to remove not found");
        return;
    }
    delete m_pButtonLayout->takeAt(at);
    if (m_pButtonLayout->count() == 0) {
        ClearConditionButtons();
        hide();
        emit SigConditionBarClosed();
    }
}

QList<UlvoConditionButton*> UlvoConditionBar::GetConditionButtons() const
{
    QList<UlvoConditionButton*> buttons;
    for (int i = 0; i < m_pButtonLayout->count(); ++i)
        if (auto* button = qobject_cast<UlvoConditionButton*>(m_pButtonLayout->itemAt(i)->widget()))
            buttons.append(button);
    return buttons;
}

bool UlvoConditionBar::IsEmpty() const
{
    return m_pButtonLayout->count() == 0;
}

void UlvoConditionBar::Clear()
{
    ClearConditionButtons();
    m_pResultLabel->clear();
}

void UlvoConditionBar::SetResultCount(int count)
{
    m_nResultCount = count;
    QString text = GetText(1013) + QLatin1Char('.');
    text.replace(QStringLiteral("{0}"), QStringLiteral("<font color=#0079BC><b>%1<b></font>").arg(count),
                 Qt::CaseSensitive);
    m_pResultLabel->setText(text);
    m_pResultLabel->adjustSize();
}

void UlvoConditionBar::OnCloseButtonPressed()
{
    ClearConditionButtons();
    hide();
    emit SigConditionBarClosed();
}

void UlvoConditionBar::OnConditionButtonClosed(UlvoConditionButton* button)
{
    emit SigButtonClosed(button);
    RemoveConditionButton(button);
}

void UlvoConditionBar::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}

bool UlvoConditionBar::Fits(const UlvoConditionButton* button)
{
    // The layouts are brought up to date directly; running the event loop here would let
    // other callbacks (and deferred deletions) run in the middle of a rebuild.
    m_pButtonLayout->invalidate();
    m_pButtonLayout->activate();
    m_pButtonArea->updateGeometry();
    m_pMainLayout->invalidate();
    m_pMainLayout->activate();
    return m_pCloseButton->x() >= button->GetFullWidth() + m_pButtonArea->width() + m_pButtonArea->x();
}

void UlvoConditionBar::HandleOverflow(UlvoConditionButton* button)
{
    if (!button) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "invalid argument pAddingButton");
        return;
    }
    if (m_blOverflowed)
        return;
    if (Fits(button)) {
        m_blOverflowed = false;
        return;
    }
    while (!Fits(button) && button->CanElide())
        button->Elide();
    for (int i = m_pButtonLayout->count() - 1; i >= 0 && !Fits(button); --i) {
        auto* existing = qobject_cast<UlvoConditionButton*>(m_pButtonLayout->itemAt(i)->widget());
        if (!existing) {
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3,
                     "ERROR: widget index = %d in layout is null, overflow is not proper handled", i);
            continue;
        }
        while (!Fits(button) && existing->CanElide())
            existing->Elide();
    }
    m_blOverflowed = !Fits(button);
}
