#pragma once
#include <QPushButton>

class QTimeLine;

// The task-bar button of one open app window or pinned app: checkable and exclusive
// among the window buttons, it shows the app's icon, keeps a pinned button as a
// launcher after its window closes, and fades and shrinks away when removed.
// Dynamic property "alive": the button has an open window. GUI thread.
class TaskbarIcon : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kWidth = 62;
    static constexpr int kHeight = 40;

    explicit TaskbarIcon(QWidget* parent = nullptr);
    ~TaskbarIcon() override;

    void SetIcon(const QString& toolTip, const QString& imageStyleSheet);
    void RefreshToolTip();
    void SetToolTipText(const QString& toolTip);
    QString GetToolTipText() const { return m_strToolTip; }
    void SetAppType(int type) { m_nAppType = type; }
    int GetAppType() const { return m_nAppType; }
    void SetPinned(bool pinned) { m_blPinned = pinned; }
    bool IsPinned() const { return m_blPinned; }
    void SetAlive(bool alive);
    QWidget* GetImageWidget() const { return m_pImage; }
    // Takes the button out of the task bar: with `animate`, marked not alive and (unless
    // pinned) faded out, shrunk and deleted; without, hidden and deleted later.
    void Remove(bool animate);

signals:
    void SigRightClicked(TaskbarIcon* pIcon);

public slots:
    void SlotFadeOut();
    void SlotResize(qreal Factor);

protected:
    virtual void InitUi();
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_blPinned = false;
    int m_nAppType = 0;
    QWidget* m_pImage = nullptr;
    QString m_strToolTip;
};
