#pragma once
#include <QPushButton>

class QGraphicsOpacityEffect;
class QLabel;

// One icon of the per-camera app bar: a 48 x 48 picture over a title of at most two lines,
// faded to 0.4 while disabled. New icons are hidden and disabled.
class CamAppIcon : public QPushButton
{
    Q_OBJECT
public:
    explicit CamAppIcon(QWidget* parent);

    void SetIconImage(const QString& path);
    void SetTitle(const QString& text);
    double GetOpacity() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* m_iconFrame;
    QWidget* m_iconImage;
    QLabel* m_title;
    QGraphicsOpacityEffect* m_opacity;
};
