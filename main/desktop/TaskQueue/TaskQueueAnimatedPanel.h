#pragma once
#include <QFont>
#include <QString>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QTimeLine;

// A pop-up notice in the top right corner of the main window: it slides down while
// fading in (300 ms), stays until its display time has passed since its creation,
// then slides right while fading out (500 ms) and deletes itself; its close button
// deletes it at once. There is no call to show it. GUI thread; parent: the main widget.
class TaskQueueAnimatedPanel : public QWidget
{
    Q_OBJECT
public:
    // fileNameMode 1: the text is a file path, shown with its extension always visible.
    TaskQueueAnimatedPanel(const QString& title, const QString& text, int fileNameMode);

    int GetDisplayTime() const { return m_displayTime; }
    QPushButton* GetCloseButton() const { return m_closeButton; }
    QLabel* GetTextLabel() const { return m_textLabel; }

public slots:
    void SlotFadeIn(qreal Factor);
    void SlotFadeOut(qreal Factor);

protected:
    explicit TaskQueueAnimatedPanel(QWidget* parent);
    void StartAnimation();
    void paintEvent(QPaintEvent* event) override;
    void SetDisplayTime(int ms) { m_displayTime = ms; }

    QGraphicsOpacityEffect* m_opacity = nullptr;
    QTimeLine* m_fadeOut = nullptr;
    QPushButton* m_closeButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    int m_displayTime = 5000;

private:
    void Setup();
};

// A file path as the notice shows it: the base name in at most two lines of `width`
// pixels, and the extension (all after the first dot of the name) always visible at
// the end, the second line elided before it when both do not fit.
QString ElideFileName(const QString& path, const QFont& font, int width = 296);
