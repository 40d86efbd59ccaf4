#pragma once
#include <QMap>
#include <QPushButton>
#include <QWidget>

class QSignalMapper;

// A zoom button of the PTZ pad: while its sibling is held it shows as pressed with it,
// so the two read as one rocker.
class PtzZoomButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool SiblingPressed READ IsSiblingPressed)
public:
    explicit PtzZoomButton(QWidget* parent);
    bool IsSiblingPressed() const { return m_blSiblingPressed; }

public slots:
    void SlotSiblingPressed();
    void SlotSiblingReleased();

private:
    void SetSiblingPressed(bool pressed);
    bool m_blSiblingPressed = false;
};

// The PTZ pad of the live-view window: eight direction buttons, zoom in and out and home
// on 170 x 170 pixels. A press reports the button's PTZ command code, a release only that
// the held button came up. GUI thread.
class PtzControllerPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PtzControllerPanel(QWidget* parent);
    // By suffix: Up, UpRight, Right, DownRight, Down, DownLeft, Left, Upleft, ZoomOut,
    // ZoomIn, Home.
    QPushButton* GetButton(const QString& suffix) const { return m_Buttons.value(suffix); }
    // Lets go of a control held down as its release would (SigReleased), for a pad whose
    // release will not reach it (its window closing); a later release of the pointer is then
    // nobody's. False when none was held.
    bool ReleaseHeldButton();

signals:
    void SigPressed(int Btn);
    void SigReleased();
    void SigHome();

private:
    QPushButton* AddButton(const QString& suffix, const QString& image, QPushButton* button);
    QMap<QString, QPushButton*> m_Buttons;
    QSignalMapper* m_pMapper;
};
