#pragma once
#include <QLabel>

// The title bar of a door log panel: the door's name centred between a left and a right
// group of widgets, elided to the room between them.
class DoorViewLogInfoBar : public QLabel
{
public:
    explicit DoorViewLogInfoBar(QWidget* parent = nullptr);

    void AddWidget(QWidget* widget, bool right);
    // An empty tooltip becomes the text.
    void SetText(const QString& text, const QString& toolTip);
    void SetTextVisible(bool visible);
    const QString& GetText() const { return m_Text; }
    QSize minimumSizeHint() const override { return QSize(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowText();

    QString m_Text;
    QString m_ToolTip;
    bool m_blShowText = true;
    QWidget* m_pLeft;
    QWidget* m_pRight;
};
