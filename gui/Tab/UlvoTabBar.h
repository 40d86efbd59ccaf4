#pragma once
#include <QTabBar>

// The tab bar of UlvoTabWidget: reports its moves, resizes and scroll-button clicks, and
// shows the pointing hand over the tabs that can be chosen. Widget owned by its Qt parent.
class UlvoTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit UlvoTabBar(QWidget* parent);

signals:
    void SigMoved();
    void SigResized();
    void SigScrollBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateCursor(const QPoint& pos);
};
