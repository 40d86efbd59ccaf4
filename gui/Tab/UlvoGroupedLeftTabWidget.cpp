/*
 * Guards page changes by group rather than by page. A tab click reaches HandleChangePage, which
 * lets it through inside a group or from a clean one, and otherwise holds it back, remembers the
 * target index and the group, and asks. SlotMsgBoxAccept then completes the change from those two
 * members.
 */
#include "gui/Tab/UlvoGroupedLeftTabWidget.h"

#include "gui/Tab/UlvoGroupable.h"
#include "gui/Tab/UlvoLostChangeBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStackedWidget>

UlvoGroupedLeftTabWidget::UlvoGroupedLeftTabWidget(UlvoGroupable* pGroupable, QWidget* parent)
    : UlvoLeftTabWidget(parent), m_pGroupable(pGroupable)
{
    if (!m_pGroupable)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "grouped left tab widget get null groupable");
    // The index is -1 once the stack is empty; the signal then carries a null page.
    connect(m_pStack, &QStackedWidget::currentChanged, this,
            [this](int index) { emit SigPageChanged(m_pStack->widget(index)); });
}

bool UlvoGroupedLeftTabWidget::IsCurrentGroupDirty()
{
    // Also stores the group in m_pLeftGroup, the member SlotMsgBoxAccept reverts.
    m_pLeftGroup = m_pGroupable ? m_pGroupable->GetGroupRevertable(GetCurrentPage()) : nullptr;
    return m_pLeftGroup && m_pLeftGroup->IsDirty();
}

bool UlvoGroupedLeftTabWidget::HandleChangePage(int PageIdx)
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "NextPageIdx = '%d'", PageIdx);
    // True holds the click back; a locked page refuses without a question.
    if (IsCurrentPageLocked())
        return true;
    // Without a groupable there are no groups to guard.
    if (!m_pGroupable)
        return false;
    const int current = m_pStack->currentIndex();
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Change page [%d] to [%d]", current, PageIdx);
    if (m_pGroupable->IsSameGroup(GetCurrentPage(), m_pStack->widget(PageIdx))) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Page [%d] [%d] is same group", current, PageIdx);
        return false;
    }
    m_pLeftGroup = m_pGroupable->GetGroupRevertable(GetCurrentPage());
    if (!m_pLeftGroup) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Group revertable gotten is null");
        return false;
    }
    if (!m_pLeftGroup->IsDirty()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Group is not dirty");
        return false;
    }
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Group is dirty");
    m_nTargetIdx = PageIdx;
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &UlvoGroupedLeftTabWidget::SlotMsgBoxAccept);
    return true;
}

void UlvoGroupedLeftTabWidget::SlotMsgBoxAccept()
{
    // Checking a button does not switch the page, so both calls are needed. m_pLeftGroup was
    // fetched before the switch and therefore still names the group being left.
    CheckPageButton(m_nTargetIdx);
    SlotChangePage(m_nTargetIdx);
    if (m_pLeftGroup)
        m_pLeftGroup->Revert();
}
