#pragma once
#include <QWidget>

class QLabel;

// A short message in a light rounded box centred in an area that has nothing else to
// show, with an optional information (1) or question (2) icon; links are reported.
class UlvoHintPanel : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoHintPanel(QWidget* parent);
    void SetHint(const QString& text, int iconType);
    void SetIcon(int iconType);
    void UpdateTextWidth();
    void SetBackgroundColor(const QString& color);
    QLabel* GetTextLabel() const { return m_pText; }
    QLabel* GetIconLabel() const { return m_pIcon; }

signals:
    void SigLinkActivated(QString strLink);

public slots:
    void SlotLinkHovered(QString link);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_pText;
    QLabel* m_pIcon;
    QWidget* m_pBox;
};
