#pragma once
#include "gui/Widget/UlvoTileWidgets.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QVector>

// The 0-100 slider of the on-screen text's background transparency: image handles over a
// scale of eleven ticks and a grey bar, with revert and commit like the page's other fields.
// GUI thread.
class TransparentSlider : public UlvoSlider, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit TransparentSlider(QWidget* parent);

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override { return value() != m_committed; }
    bool IsDefault() override { return value() == minimum(); }
    void Commit() override { m_committed = value(); }

    // The x of the eleven ticks for a widget width and a handle width, and the bar's width.
    static QVector<int> TickPositions(int widgetWidth, int handleWidth);
    static int BarWidth(int widgetWidth, int handleWidth);

public slots:
    void SlotShowTooltip();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

public:
    // Where the style draws the handle, in the slider's coordinates.
    QRect HandleRect() const;

private:
    int m_committed = 0;
};
