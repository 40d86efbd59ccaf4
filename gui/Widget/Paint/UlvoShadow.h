#pragma once
#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPoint>
#include <QWidget>

// A nine-patch shadow painted by a sibling widget placed just under its target. It follows
// the target's size, position, visibility, parent and stacking order (through a listener
// installed on the target) and deletes itself with the target. Used wherever graphics
// effects cannot be (fractional display scales) and always for base windows.
class UlvoShadow : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoShadow(QWidget* target);
    ~UlvoShadow() override;

    QWidget* GetTarget() const { return m_pTarget; }
    // Toggles the visibility six times at 80 ms steps and ends as it started.
    void Blink();
    bool IsBlinking() const { return m_nBlinkTimerId != 0; }

    virtual void SyncWithTarget();
    virtual void GetNinePatchRects(int width, int height, QRect out[9]);

public slots:
    void SlotWidgetResized(QWidget* pWidget);
    void SlotWidgetShown(QWidget* pWidget);
    void SlotWidgetMoved(QWidget* pWidget);
    void SlotWidgetHidden(QWidget* pWidget);
    void SlotWidgetParentChanged(QWidget* pWidget);
    void SlotWidgetZOrderChanged(QWidget* pWidget);

protected:
    // Sets the geometry values (already multiplied by the image scale), loads the image
    // and computes the source rectangles.
    void LoadShadowImage(const QString& path, int left, int top, int bottom, int corner, int topBorder,
                         int bottomBorder);
    void SetGeometryValues(int left, int top, int bottom, int corner, int topBorder, int bottomBorder);
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool CheckSensed(QWidget* pWidget) const;
    void StackUnderTarget();

    int m_nLeftOffset = 0;
    int m_nTopOffset = 0;
    int m_nBottomExtent = 0;
    int m_nCornerWidth = 0;
    int m_nTopBorder = 0;
    int m_nBottomBorder = 0;
    int m_nBlinkTimerId = 0;
    QImage m_image;
    QWidget* m_pTarget;
    QRect m_sourceRects[9];
    QRect m_destRects[9];
};

class UlvoButtonShadow : public UlvoShadow
{
    Q_OBJECT
public:
    explicit UlvoButtonShadow(QWidget* target);
};

class UlvoWidgetShadow : public UlvoShadow
{
    Q_OBJECT
public:
    explicit UlvoWidgetShadow(QWidget* target);
};

class UlvoWindowShadow : public UlvoShadow
{
    Q_OBJECT
public:
    explicit UlvoWindowShadow(QWidget* target);
};

// A flat strip under combo boxes and their pop-ups.
class UlvoCMBShadow : public UlvoShadow
{
    Q_OBJECT
public:
    explicit UlvoCMBShadow(QWidget* target);
    void GetNinePatchRects(int width, int height, QRect out[9]) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct DropShadowParams
{
    int blurRadius;
    QPoint offset;
    QColor colour;
};

// A drop-shadow graphics effect with one of the fixed presets (0 pop-ups, 1 buttons, 2 line edits).
class UlvoDropShadowEffect : public QGraphicsDropShadowEffect
{
    Q_OBJECT
public:
    explicit UlvoDropShadowEffect(const DropShadowParams& params);
    // At a whole scale factor sets the preset's effect; otherwise, with fallback, creates
    // a shadow widget (button shadow for presets 1 and 2, panel shadow for the others).
    static void ApplyEffect(QWidget* widget, int preset, bool fallback);
    static bool GetPreset(int preset, DropShadowParams* out);
    // For a widget whose outline stays as long as its size does (a box opaque inside its
    // border): its shadow is made once for each size and drawn from that image, and the widget
    // itself is drawn directly, so that a repaint inside it (a spinner's next frame) does not
    // render the whole widget offscreen and blur it again. Off by default: a widget whose
    // outline its children draw needs the shadow of each repaint. Each call makes the shadow
    // afresh at the next paint.
    void SetFixedShape(bool fixed);
    bool IsFixedShape() const { return m_blFixedShape; }

protected:
    void draw(QPainter* painter) override;

private:
    bool m_blFixedShape = false;
    // The shadow alone, as the plain effect draws it under its source, for a source of this
    // logical size drawn at this pixel ratio, and where it lies from the source's corner.
    QImage m_shadow;
    QSizeF m_shadowSourceSize;
    qreal m_shadowPixelRatio = 0;
    QPointF m_shadowShift;
};

void SetDropShadowEffect(QWidget* widget, const DropShadowParams& params);
void RemoveDropShadowEffect(QWidget* widget);
