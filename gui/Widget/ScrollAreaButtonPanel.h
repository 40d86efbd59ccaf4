#pragma once
#include "gui/Widget/Paint/UlvoScrollArea.h"

class UlvoBottomBar;

// A settings page shown inside a window: the scrolling column above a bottom bar with
// Save and Close (rightmost) and a status line. It saves and closes nothing itself.
class ScrollAreaButtonPanel : public ScrollAreaPanel
{
    Q_OBJECT
public:
    // The left margin of a settings page that fills its app window's tab: its sections keep
    // it from the window's edge, as the app windows' settings pages do.
    static constexpr int kPageLeftMargin = 12;

    ScrollAreaButtonPanel(QWidget* parent, int nLeftMargin);

    void ShowStatusByCode(int code);
    // 0 or less clears at once.
    void ClearStatusAfter(int ms);
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }

signals:
    void SigSaveClicked();
    void SigCloseClicked();

private:
    UlvoBottomBar* m_pBottomBar;
};
