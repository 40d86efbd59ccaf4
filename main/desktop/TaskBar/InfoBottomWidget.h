#pragma once
#include "lib/Tools/PinnableWindow.h"

#include <QString>
#include <QWidget>

class QLabel;
class UlvoBaseButton;

// The notice bar along the bottom of the desktop: a bold text with links ("CMS" opens the
// CMS app) and a small close button. One line high while the text fits, two lines
// otherwise. Hidden until its owner shows it. GUI thread.
class InfoBottomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit InfoBottomWidget(QWidget* parent);

    void SetText(const QString& text);
    void SetCloseBtnVisible(bool visible);
    QLabel* GetLabel() const { return m_pLabel; }
    UlvoBaseButton* GetCloseButton() const { return m_pCloseBtn; }

signals:
    void SigCreateApp(PINNABLE_WINDOW Type);
    void SigCloseBtnClicked();

public slots:
    void SlotLinkActivated(QString strLink);
    void SlotLinkHovered(QString strLink);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateHeight();

    QLabel* m_pLabel;
    QString m_strPlainText;
    UlvoBaseButton* m_pCloseBtn;
};

// The text without its markup ("<...>" removed), as it is measured and shown in plain form.
QString StripHtmlTags(const QString& text);
