#pragma once
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>

class QPainter;
class QWidget;
class VideoPic;

// An on-screen button or draggable handle drawn by its owner over video: five state
// images, a rectangle, an optional tool-tip label, check and drag states and an optional
// group of children it opens and closes. Not a widget: the owner passes its mouse
// events and paints it on the GUI thread.
class UlvoOSDButton
{
public:
    enum State { NORMAL = 0, HOVER = 1, PRESSED = 2 };

    UlvoOSDButton();
    virtual ~UlvoOSDButton();

    void SetImages(const QString& normal, const QString& hover, const QString& pressed, const QString& checked,
                   const QString& disabled);
    void SetCenter(int x, int y) { SetCenter(QPoint(x, y)); }
    void SetCenter(const QPoint& center);
    QPoint GetCenter() const { return m_Center; }
    void SetBounds(int width, int height);
    void SetDraggable(bool draggable) { m_Draggable = draggable; }
    bool IsDragging() const { return m_Dragging; }
    void SetChecked(bool checked);
    bool IsChecked() const { return m_Checked; }
    virtual void SetVisible(bool visible);
    bool IsVisible() const { return m_Visible; }
    void SetSwapRGB(bool swap);
    int GetState() const { return m_State; }
    QRect GetRect() const { return m_Rect; }
    QRect GetTipRect() const { return m_TipRect; }
    int GetMarginX() const { return m_MarginX; }
    int GetMarginY() const { return m_MarginY; }
    QLabel* GetTipLabel() const { return m_pTipLabel.get(); }

    bool OnMouseMove(const QPoint& pos);
    bool OnMousePress(const QPoint& pos);
    bool OnMouseRelease(const QPoint& pos);
    void ClampDrag(QPoint& delta) const;
    void Draw(QPainter* painter, int width, int height);
    // Blends the image into a 4-byte picture; the centre is in 1/10000 of the frame when
    // the frame size is given. Everything outside the picture is left out.
    void DrawOnPicture(VideoPic* picture, int frameWidth, int frameHeight, const QPoint& offset);
    void UpdateRect();
    void UpdateTipRect();
    void UpdateTipText();
    void HideTip();

    // Set directly by the owner.
    bool m_Checkable = false;
    bool m_Enabled = true;
    bool m_GroupOpen = false;
    bool m_HoverTip = true;
    bool m_TipByCheck = false;
    QPoint m_TipOffset{0, 0};
    QWidget* m_pTipParent = nullptr;
    QString m_TipTexts[2];
    QList<UlvoOSDButton*> m_Children;

private:
    QImage* ChosenImage();

    int m_BoundWidth = 0;
    int m_BoundHeight = 0;
    int m_ImageWidth = 0;
    int m_ImageHeight = 0;
    int m_MarginX = 5;
    int m_MarginY = 5;
    bool m_SwapRGB = true;
    bool m_Dragging = false;
    bool m_Visible = true;
    bool m_Checked = false;
    bool m_Draggable = false;
    QPoint m_LastPos;
    int m_State = NORMAL;
    QRect m_Rect;
    QRect m_TipRect;
    QPoint m_Center{0, 0};
    QImage m_Images[5]; // normal, hover, pressed, checked, disabled
    std::unique_ptr<QLabel> m_pTipLabel;
};
