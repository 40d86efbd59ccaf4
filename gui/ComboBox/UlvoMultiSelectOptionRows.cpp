/*
 * Stands for one unbroken run of options in the menu's layout, taking up the height of its shown
 * rows while buttons are made just for those in the viewport. The menu grows it option by option,
 * marks rows hidden and asks for buttons after scrolling or resizing. Indexes passed in count over
 * the whole menu, so m_nFirst is subtracted to reach the run's own flags.
 */
#include "gui/ComboBox/UlvoMultiSelectOptionRows.h"

#include "gui/ComboBox/UlvoMultiSelectField.h"

#include <QShowEvent>
#include <algorithm>

UlvoMultiSelectOptionRows::UlvoMultiSelectOptionRows(MultiSelectMenu* menu, QWidget* parent, int first)
    : QWidget(parent), m_pMenu(menu), m_nFirst(first)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(kRowWidth, 0);
}

void UlvoMultiSelectOptionRows::Grow()
{
    m_hidden.push_back(0);
    // m_shown is filled only while some row is hidden. The new index is the highest, so the list
    // stays sorted.
    if (m_nHiddenCount > 0)
        m_shown.push_back(m_nFirst + GetCount() - 1);
    Resize();
}

void UlvoMultiSelectOptionRows::SetHidden(int index, bool hidden)
{
    char& flag = m_hidden[size_t(index - m_nFirst)];
    // An unchanged flag must not alter the hidden count.
    if ((flag != 0) == hidden)
        return;
    flag = hidden ? 1 : 0;
    m_nHiddenCount += hidden ? 1 : -1;
    m_shown.clear();
    if (m_nHiddenCount > 0)
        for (int i = 0; i < GetCount(); ++i)
            if (!m_hidden[size_t(i)])
                m_shown.push_back(m_nFirst + i);
    Resize();
}

void UlvoMultiSelectOptionRows::SetAllHidden()
{
    std::fill(m_hidden.begin(), m_hidden.end(), 1);
    m_nHiddenCount = GetCount();
    m_shown.clear();
    Resize();
}

QRect UlvoMultiSelectOptionRows::RowRect(int index) const
{
    if (IsHidden(index))
        return QRect();
    int row = index - m_nFirst;
    // With first index 10 and option 11 hidden, m_shown starts 10, 12, so option 12 is in row 1 at
    // y = 28.
    if (m_nHiddenCount > 0)
        row = int(std::lower_bound(m_shown.begin(), m_shown.end(), index) - m_shown.begin());
    return QRect(0, row * kRowHeight, kRowWidth, kRowHeight);
}

int UlvoMultiSelectOptionRows::IndexAtRow(int row) const
{
    return m_nHiddenCount > 0 ? m_shown[size_t(row)] : m_nFirst + row;
}

void UlvoMultiSelectOptionRows::Resize()
{
    setFixedSize(kRowWidth, GetShownCount() * kRowHeight);
}

void UlvoMultiSelectOptionRows::MakeShownButtons()
{
    const QWidget* viewport = m_pMenu->viewport();
    if (!viewport || GetShownCount() == 0 || !isVisible())
        return;
    // The run's top in the viewport: above it (negative) once the menu has scrolled past it.
    const int top = mapTo(viewport, QPoint(0, 0)).y();
    // With top = -70 and a viewport 100 px high, rows 70 / 28 = 2 to 169 / 28 = 6 are made,
    // including those partly in view.
    const int firstRow = qMax(0, -top / kRowHeight);
    const int lastRow = qMin(GetShownCount() - 1, (viewport->height() - 1 - top) / kRowHeight);
    for (int row = firstRow; row <= lastRow; ++row)
        m_pMenu->ButtonAt(IndexAtRow(row));
}

void UlvoMultiSelectOptionRows::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    MakeShownButtons();
}
