#pragma once
#include <QPoint>

class QObject;
class QWidget;

// The desktop's drag label as the widgets drive it during their internal drags: a counted
// label that follows the pointer over the main window and shows whether the place under
// it accepts the drop. The desktop installs its manager at start-up (SetDragLabels); until
// then, and after null, a label on the host's main widget serves. GUI thread only.
class UlvoDragLabels
{
public:
    virtual ~UlvoDragLabels() = default;
    virtual void StartDragLabel(int count) = 0;
    // 1 accepted, anything else refused.
    virtual void SetDragItemState(int state) = 0;
    // pos in the coordinates of `over`.
    virtual void MoveDragItem(QWidget* over, const QPoint& pos) = 0;
    virtual void DeleteDragItem() = 0;
    // The desktop's notice of file drags from outside the client: an object with the
    // signals SigExternDragStarted() and SigExternDragEnded() and the slots
    // SlotSetExternDragStarted() and SlotSetExternDragEnded(); null when there is none.
    virtual QObject* GetExternDragNotifier() { return nullptr; }
};

void SetDragLabels(UlvoDragLabels* labels);
UlvoDragLabels* GetDragLabels();
