#pragma once
#include <QList>

// Keeps a per-class list of the open windows of that class, for classes whose
// open operation has to find or count the windows already open.
//
// A window class derives from UlvoOpenWindowList<Window>: constructing a window
// appends it, destroying it removes it. GUI thread only, like the windows.
template <typename Window>
class UlvoOpenWindowList
{
public:
    static const QList<Window*>& OpenWindows() { return List(); }

protected:
    UlvoOpenWindowList() { List().append(static_cast<Window*>(this)); }
    ~UlvoOpenWindowList() { List().removeAll(static_cast<Window*>(this)); }
    UlvoOpenWindowList(const UlvoOpenWindowList&) = delete;
    UlvoOpenWindowList& operator=(const UlvoOpenWindowList&) = delete;

private:
    static QList<Window*>& List()
    {
        static QList<Window*> windows;
        return windows;
    }
};
