/*
 * Supplies the drag label that widgets drive through GetDragLabels: an installed manager if there
 * is one, otherwise a built-in label on the host's main widget. A drag calls StartDragLabel first;
 * without a label the state and move calls do nothing.
 */
#include "gui/Widget/UlvoDragLabels.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "gui/Widget/UlvoDragItems.h"
#include "gui/Window/Host/UlvoDesktopHost.h"

#include <QPointer>

namespace {
// One counted label on the main widget, for one drag at a time.
class HostDragLabels : public UlvoDragLabels
{
public:
    void StartDragLabel(int count) override
    {
        DeleteDragItem();
        QWidget* main = GetHostMainWidget();
        if (!main)
            return;
        m_pLabel = new UlvoDragLabel(main);
        m_pLabel->SetItemCount(count);
        // Starts as refused, and this call also writes the counted text.
        m_pLabel->SetAccepted(false);
    }
    void SetDragItemState(int state) override
    {
        if (m_pLabel)
            m_pLabel->SetAccepted(state == 1);
    }
    void MoveDragItem(QWidget* over, const QPoint& pos) override
    {
        if (!m_pLabel || !over)
            return;
        // Goes through global coordinates because `over` and the label's parent may be different
        // widgets.
        m_pLabel->MoveToCursor(m_pLabel->parentWidget()->mapFromGlobal(over->mapToGlobal(pos)));
        m_pLabel->raise();
        m_pLabel->show();
    }
    // The QPointer clears itself, here and when the main widget deletes its child, so a repeated
    // call deletes null.
    void DeleteDragItem() override { delete m_pLabel.data(); }

private:
    QPointer<UlvoDragLabel> m_pLabel;
};

// Not owned: an installed manager must stay alive until it is replaced.
UlvoDragLabels* g_labels = nullptr;
} // namespace

ULVO_REGISTER_HOOK("SetDragLabels", [] { return g_labels != nullptr; });

void SetDragLabels(UlvoDragLabels* labels)
{
    g_labels = labels;
}

UlvoDragLabels* GetDragLabels()
{
    static HostDragLabels fallback;
    return g_labels ? g_labels : &fallback;
}
