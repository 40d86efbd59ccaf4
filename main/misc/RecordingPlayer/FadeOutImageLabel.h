#pragma once
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;

// Shown over the recording player's video after a stop: the last frame, darkened within
// half a second, under the camera name, with a large play button. GUI thread.
class FadeOutImageLabel : public QWidget
{
    Q_OBJECT
public:
    explicit FadeOutImageLabel(QWidget* parent = nullptr);

    void SetImage(const QPixmap& pixmap);
    void SetText(const QString& text);
    void StartFadeOut();
    double GetShadeOpacity() const;
    QWidget* GetPlayButton() const { return m_pPlayButton; }
    QLabel* GetImageLabel() const { return m_pImageLabel; }

signals:
    void SigPlayClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetPressed(bool pressed);

    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pImageLabel = nullptr;
    QWidget* m_pShade = nullptr;
    QGraphicsOpacityEffect* m_pShadeEffect = nullptr;
    QWidget* m_pPlayButton = nullptr;
};
