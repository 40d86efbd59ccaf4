#pragma once
#include <QPushButton>

// The header line of a collapsible panel: a push button that paints the fold arrow at
// its left end (down while folded, up while open). Checked means folded.
class PanelHeaderButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PanelHeaderButton(QWidget* parent);
    // The arrow image for the current state, with the scale folder resolved.
    QString GetArrowImagePath() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
