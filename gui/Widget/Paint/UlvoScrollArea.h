#pragma once
#include <QScrollArea>
#include <QWidget>

class QVBoxLayout;

// A scroll area without native scroll bars: its vertical bar floats over the right edge of
// the content (UlvoFloatScrollBar) and shows only while there is something to scroll.
// With blFadingMask, 6 px fading edges mark content above and below the visible part.
// The float bar and the mask are children found through Qt parenthood. GUI thread only.
class UlvoScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit UlvoScrollArea(QWidget* parent = nullptr, bool blFadingMask = false);
};

// A ready page: a scroll area whose content is a plain widget with a vertical layout
// (spacing 8). Pages give GetContentWidget() as the parent of what they add.
class ScrollAreaPanel : public QWidget
{
    Q_OBJECT
public:
    ScrollAreaPanel(QWidget* parent, int nLeftMargin, bool blFadingMask);

    // Appends to the content column; null is ignored.
    void AddWidget(QWidget* widget);
    void AddStretch(int stretch);
    QWidget* GetContentWidget() const { return m_pContent; }
    int GetViewportWidth() const;
    UlvoScrollArea* GetScrollArea() const { return m_pScrollArea; }

protected:
    UlvoScrollArea* m_pScrollArea;
    QWidget* m_pContent;
    QVBoxLayout* m_pContentLayout;
};
