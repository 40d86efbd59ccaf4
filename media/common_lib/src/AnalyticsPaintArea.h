#pragma once
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QWidget>

class UlvoOSDButton;

// A transparent widget over a video view on which the analytics draws what must stay
// sharp at widget resolution: alarm boxes, a zone quadrilateral with its four handles,
// or a ready pixmap. It only stores what its owner sets; the owner repaints it. GUI thread.
class AnalyticsPaintArea : public QWidget
{
    Q_OBJECT
public:
    explicit AnalyticsPaintArea(QWidget* parent);

    // Both are needed before anything is painted; the handles are an array of 4.
    void SetHandles(UlvoOSDButton* handles, const void* result);
    void SetPolygonLook(bool highlight, QSize handleSize);
    void SetScale(double sx, double sy);
    void ShowBoxes(bool on, QList<QRect> boxes);
    void ShowPolygon(bool on);
    void HideAll();
    void SetPixmap(const QPixmap& pixmap);
    void ClearPixmap();
    // The rectangle a box in frame pixels is drawn as.
    QRect BoxToWidget(const QRect& box) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_BoxesShown = false;
    bool m_PolygonShown = false;
    bool m_Highlight = false;
    bool m_PixmapMode = false;
    double m_ScaleX = 1.0;
    double m_ScaleY = 1.0;
    QSize m_HandleSize;
    UlvoOSDButton* m_pHandles = nullptr;
    const void* m_pResult = nullptr;
    QList<QRect> m_Boxes;
    QPixmap m_Pixmap;
};
