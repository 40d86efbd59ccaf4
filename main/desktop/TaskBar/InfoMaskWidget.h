#pragma once
#include <QSet>
#include <QWidget>

class QLabel;

// The box in the middle of the desktop, shown over the screen mask while the logged-in
// server cannot be used directly: reason 1, a recording server managed by a CMS host;
// reason 3, a server that has been failed over. The lower active reason decides the text.
// It offers a link to the CMS app (administrators, reason 1) and a logout link. Visible
// exactly while a reason is active. GUI thread.
class InfoMaskWidget : public QWidget
{
    Q_OBJECT
public:
    enum { REASON_REC_SERVER = 1, REASON_FAILOVER = 3 };

    explicit InfoMaskWidget(QWidget* parent);

    void SetReason(int reason, bool on);
    bool HasReason(int reason) const { return m_reasons.contains(reason); }
    QLabel* GetTitleLabel() const { return m_pTitle; }
    QLabel* GetContentLabel() const { return m_pContent; }
    QLabel* GetLogoutLabel() const { return m_pLogout; }

signals:
    void SigCMSClicked();
    void SigMaskHidden();
    void SigLogoutClicked();

public slots:
    void SlotLinkActivated(QString strLink);
    void SlotLinkHovered(QString strLink);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyTexts(int reason);

    QLabel* m_pTitle;
    QLabel* m_pContent;
    QLabel* m_pLogout;
    QSet<int> m_reasons;
};
