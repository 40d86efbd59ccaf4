#pragma once
#include <QColor>
#include <QPointer>
#include <QWidget>

// A frame drawn around a tile: four pixels, the outermost in the edge colour. Style 0
// yellow (focus), 1 red (alert), 2 green (focus, alternative mode). It lies in the
// tile's parent, 3 pixels beyond the tile on every side, and takes no input.
class ViewFocusWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MARGIN = 3;

    ViewFocusWidget(QWidget* parent, int style);
    void SetFocusStyle(int style);
    int GetFocusStyle() const { return m_nStyle; }
    QColor GetMainColor() const { return m_MainColor; }
    QColor GetEdgeColor() const { return m_EdgeColor; }
    void AttachTo(QWidget* target);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_MainColor;
    QColor m_EdgeColor;
    int m_nStyle = -1;
    QPointer<QWidget> m_Target;
};
