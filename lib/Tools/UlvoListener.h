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
#include <QWheelEvent>

class QWidget;

// Relays events of the widgets it is installed on as signals, so that helpers
// (shadows, masks) can follow a widget without subclassing it. One listener may watch
// several widgets; the first argument tells them apart (null when the watched object is
// no widget). Every event passes on unless a receiver connected directly calls
// SetEventFiltered(true) while it handles the signal. GUI thread only.
class UlvoListener : public QObject
{
    Q_OBJECT
public:
    explicit UlvoListener(QObject* parent = nullptr);

    // Called by a receiver during a relayed signal: true keeps that event from the widget.
    void SetEventFiltered(bool filtered);

signals:
    void SigResizeListened(QWidget* watched, QResizeEvent* event);
    void SigShowListened(QWidget* watched, QShowEvent* event);
    void SigShowToParentListened(QWidget* watched, QEvent* event);
    void SigMoveListened(QWidget* watched, QMoveEvent* event);
    void SigHideListened(QWidget* watched, QHideEvent* event);
    void SigHideToParentListened(QWidget* watched, QEvent* event);
    void SigParentChangedListened(QWidget* watched, QEvent* event);
    void SigFocusInListened(QWidget* watched, QFocusEvent* event);
    void SigFocusOutListened(QWidget* watched, QFocusEvent* event);
    void SigZOrderChangedListened(QWidget* watched, QEvent* event);
    void SigLeaveListened(QWidget* watched, QEvent* event);
    // Button signals come for the left button only.
    void SigMouseLeftClicked(QWidget* watched, QMouseEvent* event);
    void SigMouseLeftDoubleClicked(QWidget* watched, QMouseEvent* event);
    void SigMouseLeftReleased(QWidget* watched, QMouseEvent* event);
    // Any buttons held.
    void SigMouseMoveListened(QWidget* watched, QMouseEvent* event);
    void SigPaintListened(QWidget* watched, QPaintEvent* event);
    void SigWheelListened(QWidget* watched, QWheelEvent* event);
    void SigEnableChangedListened(QWidget* watched, QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_blFiltered = false;
};
