#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>

class QAbstractSlider;
class QWidget;

// Two 6 px fading edges over a scrolling view: the top one while content lies above,
// the bottom one while content lies below. Owned by the watched widget.
class UlvoFadingMask : public QObject
{
    Q_OBJECT
public:
    UlvoFadingMask(QWidget* widget, QAbstractSlider* scrollBar);
    // Edge 0 top, 1 bottom; takes effect at the next adjustment.
    void SetOffset(int edge, const QPoint& offset);
    QWidget* GetTopEdge() const { return m_pTopEdge; }
    QWidget* GetBottomEdge() const { return m_pBottomEdge; }

public slots:
    void SlotAdjustFadingMask();
    void SlotUpdateFadingMask(int Value);

private:
    QPointer<QWidget> m_pWidget;
    QPointer<QAbstractSlider> m_pScrollBar;
    QPointer<QWidget> m_pTopEdge;
    QPointer<QWidget> m_pBottomEdge;
    QPoint m_topOffset;
    QPoint m_bottomOffset;
};
