#pragma once
#include "gui/Widget/UlvoTileWidgets.h"
#include <QTimer>
#include <QWidget>

// The small blue dot that grows at the progress slider's handle while the mouse is over
// the slider and shrinks when it leaves. Its owner drives it. GUI thread.
class AnimationCircle : public QWidget
{
    Q_OBJECT
public:
    explicit AnimationCircle(QWidget* parent = nullptr);

    int m_nDiameter = 0;
    int m_nPeriod = 150; // ms for the whole growth
    bool m_blGrowing = false;
    QTimer* m_pTimer = nullptr;

signals:
    void SigSizeChanged(int Diameter);

public slots:
    void SlotPaintNextFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

// The recording player's progress slider: thickens while hovered, with a dot at the
// handle and a shaded band between the handle and the mouse. A playing position never
// moves the handle back unless forced. GUI thread.
class RecPlayerSlider : public UlvoSlider
{
    Q_OBJECT
public:
    RecPlayerSlider(int height, QWidget* parent = nullptr);

    void SetPosition(int value);
    void UpdatePosition(int value, bool force);
    AnimationCircle* GetCircle() const { return m_pCircle; }
    bool IsThick() const { return m_nThick != 0; }

public slots:
    void SlotUpdateHoverStyle(int Diameter);
    void SlotUpdateHandlePos();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateHover();
    bool IsMouseOver() const;
    void SetThick(bool thick);

    AnimationCircle* m_pCircle = nullptr;
    int m_nThick = 0;
};
