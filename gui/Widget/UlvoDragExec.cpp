#include "gui/Widget/UlvoDragExec.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include <QDrag>

namespace {
UlvoDragExecHook& Hook()
{
    static UlvoDragExecHook hook;
    return hook;
}
} // namespace

ULVO_REGISTER_SEAM("SetDragExecHook");

void SetDragExecHook(UlvoDragExecHook hook)
{
    Hook() = std::move(hook);
}

Qt::DropAction ExecDrag(QDrag* drag, Qt::DropActions supported, Qt::DropAction defaultAction)
{
    if (!drag)
        return Qt::IgnoreAction;
    if (!Hook())
        return drag->exec(supported, defaultAction);
    // A copy, so that a hook which replaces itself keeps running to its end.
    const UlvoDragExecHook hook = Hook();
    const Qt::DropAction action = hook(drag, supported, defaultAction);
    // The drag machinery deletes a finished drag later; the stand-in does the same.
    drag->deleteLater();
    return action;
}
