/*
 * Builds a scroll area from helper objects that attach themselves to its scroll bar and viewport,
 * and a panel that puts a column of widgets inside it. The helpers work through events and
 * signals, so the area keeps no pointer to them.
 */
#include "gui/Widget/Paint/UlvoScrollArea.h"

#include "gui/Widget/Paint/UlvoFadingMask.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"

#include <QScrollBar>
#include <QVBoxLayout>

UlvoScrollArea::UlvoScrollArea(QWidget* parent, bool blFadingMask) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Switching the policy off keeps QScrollArea from showing the bar itself, yet it still updates
    // the bar's range, which the floating bar depends on.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setMinimumSize(0, 0);
    new UlvoFloatScrollBar(verticalScrollBar(), this, viewport(), QPoint(0, 0), false);
    if (blFadingMask)
        new UlvoFadingMask(this, verticalScrollBar());
}

ScrollAreaPanel::ScrollAreaPanel(QWidget* parent, int nLeftMargin, bool blFadingMask) : QWidget(parent)
{
    m_pScrollArea = new UlvoScrollArea(this, blFadingMask);
    m_pContent = new QWidget(m_pScrollArea);
    // The scroll area takes ownership and moves the content widget into its viewport.
    m_pScrollArea->setWidget(m_pContent);
    m_pContentLayout = new QVBoxLayout(m_pContent);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->setSpacing(8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(nLeftMargin, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pScrollArea);
}

void ScrollAreaPanel::AddWidget(QWidget* widget)
{
    if (widget)
        m_pContentLayout->addWidget(widget);
}

void ScrollAreaPanel::AddStretch(int stretch)
{
    m_pContentLayout->addStretch(stretch);
}

// The floating bar reserves no width here, so the result includes the strip the bar may cover.
int ScrollAreaPanel::GetViewportWidth() const
{
    return m_pScrollArea->viewport()->width();
}
