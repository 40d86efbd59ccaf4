#pragma once
#include <QWidget>

// A tab of the door app window: it loads its own content on Refresh (each time it becomes
// current) and asks the window to cover or uncover itself around its requests.
class DoorAppTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DoorAppTabWidget(QWidget* parent) : QWidget(parent) {}
    virtual void Refresh() = 0;

signals:
    void SigMask();
    void SigUnmask();
};
