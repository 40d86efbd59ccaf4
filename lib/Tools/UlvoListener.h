#pragma once
#include <QObject>

// Connecting to a signal needs its argument types complete, so every user of these
// signals gets the event classes from here.
#include <QEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QShowEvent>

class QWidget;

// Relays events of the widgets it is installed on as signals, so that helpers
// (shadows, masks) can follow a widget without subclassing it. Every event passes on
// unless a slot connected to a mouse signal marks it consumed. GUI thread only.
class UlvoListener : public QObject
{
    Q_OBJECT
public:
    explicit UlvoListener(QObject* parent);

    // A slot connected to a mouse signal calls this with true to keep the event from the widget.
    void SetEventConsumed(bool consumed);

signals:
    void SigMouseLeftClicked(QWidget* watched, QMouseEvent* event);
    void SigMouseLeftDoubleClicked(QWidget* watched, QMouseEvent* event);
    void SigMouseLeftReleased(QWidget* watched, QMouseEvent* event);
    void SigMouseMoveListened(QWidget* watched, QMouseEvent* event);
    // Before the widget paints.
    void SigPaintListened(QWidget* watched, QPaintEvent* event);
    void SigResizeListened(QWidget* watched, QResizeEvent* event);
    void SigShowListened(QWidget* watched, QShowEvent* event);
    void SigMoveListened(QWidget* watched, QMoveEvent* event);
    void SigHideListened(QWidget* watched, QHideEvent* event);
    void SigHideToParentListened(QWidget* watched, QEvent* event);
    void SigParentChangedListened(QWidget* watched, QEvent* event);
    void SigZOrderChangedListened(QWidget* watched, QEvent* event);
    void SigEnableChangedListened(QWidget* watched, QEvent* event);
    void SigFocusInListened(QWidget* watched, QFocusEvent* event);
    void SigFocusOutListened(QWidget* watched, QFocusEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_blConsumed = false;
};
