#pragma once
#include <QPushButton>

class QLabel;

// A related-app button of the task list: a 48 x 48 icon above a two-line caption, with an
// overlay that takes the clicks and the pointer shape. Starts disabled.
class ArchivingAppIcon : public QPushButton
{
    Q_OBJECT
public:
    ArchivingAppIcon(QWidget* parent, const QString& iconPath, const QString& text);

    QString GetText() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_pIcon;
    QLabel* m_pLabel;
    QWidget* m_pOverlay;
};
