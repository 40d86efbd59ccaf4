/*
 * Keeps one ArchLayoutInfo per task id: the first load creates and connects it, later ones refresh
 * it, and its done signal fills the layout list and applies the default layout.
 */
#include "main/app/Timeline/TimelineWidget.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/View/Fetcher/ArchLayoutInfo.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "main/app/Timeline/TimelineLayoutList.h"

// A timeline opened for an archive task shows the task's own layouts, fetched for its id,
// and names the task in its title.
void TimelineWidget::LoadArchiveLayouts()
{
    if (m_nArchId <= 0)
        return;
    const UlvoArchivingInfo* tasks = GlobalStore::GetArchivingInfo();
    const QString name = tasks ? tasks->GetTaskName(m_nArchId) : QString();
    SetTitle(GetTextByKey(QStringLiteral("event_timeline_layout_win_title")) + QStringLiteral(" - ") + name);
    // A fetcher is bound to the id it was built with, so another task needs a new one.
    if (m_pArchLayouts && m_pArchLayouts->GetArchId() != m_nArchId) {
        m_pArchLayouts->deleteLater();
        m_pArchLayouts = nullptr;
    }
    if (!m_pArchLayouts) {
        m_pArchLayouts = new ArchLayoutInfo(this, m_nArchId);
        connect(m_pArchLayouts, &ArchLayoutInfo::SigLoadArchLayoutDone, this, [this]() {
            // ResetState may have set the id to 0 meanwhile; a late reply must not replace the
            // plain timeline's list.
            if (!m_pArchLayouts || m_nArchId <= 0)
                return;
            m_LayoutList = m_pArchLayouts->GetLayoutList();
            const int id = GetDefLayoutId();
            m_pLayoutCombo->SetLayoutList(m_LayoutList, id);
            ChangeLayout(id);
            UpdateLoadingUI(false);
        });
    } else {
        // The connection made at creation still holds; connecting again would handle each reply
        // twice.
        m_pArchLayouts->Refresh();
    }
}
