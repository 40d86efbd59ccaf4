#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Escape closes an open drop-down: a menu, a list of choices, a picker or a filter pop-up.
// A drop-down takes no keyboard focus, so its keys go to a field or the window under it,
// where Escape would cancel the editor or leave full screen. While the drop-down is shown
// this watches the application's keys; on Escape it closes the drop-down the way a click
// elsewhere closes it and keeps the key from everyone else. Of several open drop-downs the
// one opened last closes first (a sub-menu before its menu). A child of the drop-down, so
// it goes with it; GUI thread only.
class UlvoPopupEscape : public QObject
{
    Q_OBJECT
public:
    // close: what closes the drop-down; its hide() when empty. A second call replaces it.
    static void Install(QWidget* popup, std::function<void()> close = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UlvoPopupEscape(QWidget* popup, std::function<void()> close);
    void Watch(bool on);

    QPointer<QWidget> m_pPopup;
    std::function<void()> m_close;
    bool m_blWatching = false;
};
