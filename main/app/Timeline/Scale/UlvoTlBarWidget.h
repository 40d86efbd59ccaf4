#pragma once
#include <QWidget>

// One tick mark of the timeline's time scale: a large tick (3 x 1) on labelled hours, a
// small one (2 x 1) between them. Its colours come from the style sheet only. GUI thread.
class UlvoTlBarWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool LargeScale READ IsLargeScale WRITE SetLargeScale)
public:
    explicit UlvoTlBarWidget(bool largeScale, QWidget* parent = nullptr);

    bool IsLargeScale() const { return m_largeScale; }
    void SetLargeScale(bool largeScale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_largeScale = false;
};
