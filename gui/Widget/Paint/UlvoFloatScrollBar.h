#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>

class QScrollBar;
class QWidget;

// Lays a view's vertical scroll bar over the right edge of its content instead of beside
// it: the bar is taken into the host, made 10 px wide and transparent, and shown only
// while there is something to scroll. A child of the bar it manages, deleted with it; its
// slots do nothing once the bar or the viewport is gone. GUI thread only.
class UlvoFloatScrollBar : public QObject
{
    Q_OBJECT
public:
    // offset.x shifts the bar from the host's right edge, offset.y is its top. With
    // blReserveWidth the viewport is narrowed by the bar's width so it never covers content.
    UlvoFloatScrollBar(QScrollBar* bar, QWidget* host, QWidget* viewport, QPoint offset, bool blReserveWidth);

    static const int kBarWidth = 10;

public slots:
    void SlotCheckShow();
    void SlotHide();
    void SlotResize();

private:
    QPointer<QScrollBar> m_pBar;
    QPointer<QWidget> m_pViewport;
    QPoint m_offset;
    bool m_blReserveWidth;
};
