#pragma once
#include <QPoint>
#include <QRect>
#include <QWidget>

// A thin strip (mode 0) or small handle (mode 1) on an edge or corner of a target widget
// that turns a drag into a wanted new geometry of the target. Types are edge bits:
// 1 left, 2 top, 4 right, 8 bottom, corners as their sums.
class UlvoResizeRegion : public QWidget
{
    Q_OBJECT
public:
    enum { LEFT = 1, TOP = 2, RIGHT = 4, BOTTOM = 8 };

    UlvoResizeRegion(QWidget* parent, QWidget* target, int type);
    UlvoResizeRegion(QWidget* window, int type);

    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    int GetType() const { return m_nType; }
    void UpdateGeometry();
    // The rectangle a drag by delta gives from the start geometry (minimum size kept).
    static QRect DragRect(const QRect& start, const QPoint& delta, int type, const QSize& minimum);

signals:
    void SigDragForResize(QRect NewRect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pTarget;
    int m_nType;
    int m_nMode = 0;
    QPoint m_pressPos;
    QRect m_startGeometry;
};
