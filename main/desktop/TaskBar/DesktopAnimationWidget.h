#pragma once
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QTimeLine;
class UlvoBaseWindow;

// The picture of an app window flying into its task-bar button when it is minimised
// (direction 0) or out of it when it is restored (direction 1), for 300 ms; then it
// reports the window and deletes itself. Each widget animates once. GUI thread.
class DesktopAnimationWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDurationMs = 300;
    static constexpr int kMaxTravel = 900;

    explicit DesktopAnimationWidget(QWidget* parent);
    ~DesktopAnimationWidget() override;

    void Start(UlvoBaseWindow* window, const QRect& from, const QRect& to, int direction);
    QRect GetEndRect() const { return m_endRect; }
    double GetOpacity() const { return m_opacity; }

    // The end rectangle moved towards the start so that no corner travels further than
    // kMaxTravel pixels.
    static QRect LimitTravel(const QRect& from, const QRect& to);

signals:
    void SigFinished(UlvoBaseWindow* pWin);

public slots:
    void SlotUpdate(qreal Value);
    void SlotEmitFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_startRect;
    QRect m_endRect;
    double m_opacity = 1.0;
    QPixmap m_picture;
    QTimeLine* m_pTimeLine = nullptr;
    QPointer<UlvoBaseWindow> m_pWindow;
};
