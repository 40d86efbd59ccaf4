#pragma once
#include <QList>
#include <QSize>

// Placement of a video view's overlay (the on-screen controls drawn over the video):
// its kind, its size and its margins from the view's edges. The presets are built before
// main and only read afterwards, from any thread.
class JXLayoutSetting
{
public:
    JXLayoutSetting(int kind, int width, int height, int marginX, int marginY);
    virtual ~JXLayoutSetting();

    int GetKind() const { return m_Kind; }
    int GetMarginX() const { return m_MarginX; }
    int GetMarginY() const { return m_MarginY; }
    // The overlay's size in a view of that height; an invalid size when the layout
    // gives none.
    virtual QSize GetSize(int viewHeight) const;

private:
    int m_Kind;
    QSize m_Size;
    int m_MarginX;
    int m_MarginY;
};

// Only an animation is shown: no overlay size.
class JXOnlyAnimation : public JXLayoutSetting
{
public:
    JXOnlyAnimation();
    QSize GetSize(int viewHeight) const override;
};

// Buttons hidden: the overlay spans the view's height with the small preset's shape.
class JXHideBtnLayout : public JXLayoutSetting
{
public:
    JXHideBtnLayout();
    QSize GetSize(int viewHeight) const override;
};

// The four presets in order: only animation, hidden buttons, kind 0 (90 x 68, margins
// 4 and 4), kind 1 (157 x 121, margins 8 and 8).
const QList<const JXLayoutSetting*>& GetVideoLayoutPresets();
