#pragma once
#include <Qt>
#include <functional>

class QDrag;

// Every internal drag of the widgets starts here instead of calling QDrag::exec itself.
// A real drag runs a platform event loop that an offscreen test cannot drive; a test
// installs a stand-in that reads the drag's MIME data and answers with the drop result.
using UlvoDragExecHook =
    std::function<Qt::DropAction(QDrag* drag, Qt::DropActions supported, Qt::DropAction defaultAction)>;

// An empty hook restores the real drag. GUI thread only.
void SetDragExecHook(UlvoDragExecHook hook);

// Runs the drag and returns the action the target accepted (Qt::IgnoreAction when none).
// As with QDrag::exec, the drag object is deleted later by the drag machinery.
Qt::DropAction ExecDrag(QDrag* drag, Qt::DropActions supported, Qt::DropAction defaultAction = Qt::IgnoreAction);
