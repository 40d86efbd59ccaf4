#pragma once
#include "lib/WebApiStore/WebApiRecord.h"

#include <QWidget>

class QStackedLayout;
class QStandardItemModel;
class UlvoButton;
class UlvoCategoryPageBar;
class UlvoHintPanel;
class UlvoTable;
class UlvoWebApiStore;

// The Client app's "Connected Clients" tab: the server's client sessions from the shared
// store, reloaded on every show and every 60 s, with Kill Connection for administrators
// (the own account asks first). Widget owned by its Qt parent; GUI thread.
class ClientListWidget : public QWidget
{
    Q_OBJECT
public:
    enum { ROLE_SESSION_ID = 257, ROLE_USER_NAME = 258 };

    explicit ClientListWidget(QWidget* parent);

    UlvoTable* GetTable() const { return m_pTable; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoButton* GetKillButton() const { return m_pKill; }
    UlvoHintPanel* GetHintPanel() const { return m_pHint; }
    bool IsListShown() const;

public slots:
    void SlotGetInfoDone(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotRefreshData();
    void SlotConfirmKillSession();
    void SlotKillSession();
    void SlotUpdateButtonEnabledStatus();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<int> SelectedRows() const;
    void KillSessionDone(bool ok);

    QStackedLayout* m_pStack;
    QWidget* m_pListPage;
    UlvoButton* m_pKill;
    UlvoTable* m_pTable;
    QStandardItemModel* m_pModel;
    UlvoCategoryPageBar* m_pPageBar;
    UlvoHintPanel* m_pHint;
};

// "yyyy/MM/dd hh:mm:ss" of a login time in microseconds since 1970 (whole seconds, rounded down),
// in the display time zone as every list shows its times.
QString FormatLoginTime(qint64 microseconds);
