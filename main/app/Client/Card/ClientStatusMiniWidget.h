#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/desktop/Widgets/DesktopMiniWidget.h"

#include <QDateTime>
#include <QList>

class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class UlvoButton;

// One connected session of the client-status card: account, client kind, time since
// login (kept up to date by the card while it is shown) and a button that ends the session.
class ClientStatusRow : public QWidget
{
    Q_OBJECT
public:
    ClientStatusRow(QWidget* parent, int id, const QString& user, const QString& ip, const QString& clientKind,
                    const QDateTime& loginTime, const QDateTime& now = QDateTime::currentDateTimeUtc());

    // "hh:mm:ss" of a duration in seconds (hours may take more digits); 0 for a negative one.
    static QString DurationText(qint64 seconds);
    QLabel* GetUserLabel() const { return m_pUser; }
    QLabel* GetKindLabel() const { return m_pKind; }
    QLabel* GetTimeLabel() const { return m_pTime; }
    UlvoButton* GetKillButton() const { return m_pKill; }
    // The time since login as it reads at now.
    void UpdateTime(const QDateTime& now);

signals:
    void SigRemove(int Id, QString strUser);

public slots:
    void SlotRemove();

private:
    int m_nId;
    QString m_strUser;
    QDateTime m_loginTime;
    QLabel* m_pUser;
    QLabel* m_pKind;
    QLabel* m_pTime;
    UlvoButton* m_pKill;
};

// The card of the sessions connected to the logged-in server: four at a time with arrows
// to page, a button per session to end it (asking first for the operator's own account),
// and the client app on a click on the icon. Every load of the shared store rebuilds the
// rows and returns to the first page. GUI thread.
class ClientStatusMiniWidget : public DesktopMiniWidget
{
    Q_OBJECT
public:
    static constexpr int kRowsShown = 4;

    explicit ClientStatusMiniWidget(QWidget* parent);

    MINI_WIDGET_INDEX GetWidgetIndex() const override { return MINI_WIDGET_CLIENT_STATUS; }
    void RefreshData() override;
    QSize sizeHint() const override { return QSize(340, 165); }

    const QList<ClientStatusRow*>& GetRows() const { return m_rows; }
    int GetViewRowStart() const { return m_nViewRowStart; }
    QPushButton* GetUpArrow() const { return m_pUp; }
    QPushButton* GetDownArrow() const { return m_pDown; }
    bool IsKillPending() const { return m_nKillRequestId != 0; }

public slots:
    void SlotClientStoreLoaded(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotShowListUpward();
    void SlotShowListDownward();
    void SlotConfirmKillSession(int Id, QString strUser);
    void SlotKillSession(int Id = -1);
    void SlotCreateMainApp() override;

private:
    void AddRow(int id, const QString& user, const QString& ip, const QString& clientKind, const QDateTime& loginTime);
    void UpdateControlEnable();
    void UpdateRowVisibility();
    void ClearRows();
    void KillBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    int m_nViewRowStart = 0;
    QList<ClientStatusRow*> m_rows;
    int m_nKillRequestId = 0;
    QTimer* m_pClock; // moves the rows' times since login on while the card is shown
    QWidget* m_pRowsColumn;
    QVBoxLayout* m_pRowsLayout;
    QPushButton* m_pUp;
    QPushButton* m_pDown;
};
