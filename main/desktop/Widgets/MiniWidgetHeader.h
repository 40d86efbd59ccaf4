#pragma once
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class UlvoFlatButton;

// The header of a desktop mini widget: its icon (a click opens the widget's app), its
// title and a close button that reports on the press. 32 px high. GUI thread.
class MiniWidgetHeader : public QWidget
{
    Q_OBJECT
public:
    MiniWidgetHeader(QWidget* parent, const QString& iconPath);
    virtual void Retranslate() {}

    void SetTitle(const QString& title);
    QPushButton* GetIconButton() const { return m_pIcon; }
    QLabel* GetTitleLabel() const { return m_pTitle; }
    UlvoFlatButton* GetCloseButton() const { return m_pClose; }

signals:
    void SigBtnClosed();
    void SigCreateMainApp();

private:
    QString m_strIconPath;
    QPushButton* m_pIcon;
    QLabel* m_pTitle;
    UlvoFlatButton* m_pClose;
};
