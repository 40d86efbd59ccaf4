#pragma once
#include "gui/Window/UlvoWindow.h"

class QSortFilterProxyModel;
class QStandardItemModel;
class QTimer;
class UlvoFilterTextBar;
class UlvoTable;

// The door controllers the server finds on its network: starts a search, polls its results
// while the search is alive (appending only the rows after those shown), filters them by a
// typed text and hands the chosen controller's address and port back. Deleted when closed,
// which also ends the polling. GUI thread.
class DoorDiscoverWidget : public UlvoWindow
{
    Q_OBJECT
public:
    enum { COL_VENDOR = 0, COL_MODEL, COL_IP, COL_PORT, COL_MAC, COL_COUNT };

    DoorDiscoverWidget();

    // The pause between two result polls (1000 ms).
    void SetPollInterval(int ms);
    int GetTaskId() const { return m_nTaskId; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    QSortFilterProxyModel* GetProxy() const { return m_pProxy; }
    UlvoTable* GetTable() const { return m_pTable; }
    UlvoFilterTextBar* GetFilterBox() const { return m_pFilter; }
    bool IsPolling() const;

    void StartCallback(bool ok, const Json::Value& data);
    void GetCallback(bool ok, const Json::Value& data);

signals:
    void SigSelectedController(QString strIp, int Port);

public slots:
    void SlotSearch();
    void SlotEnableOkButton();
    void SlotSendControllerInfo();
    void SlotFilterText(QString strKeyword);

private:
    void RequestSearchInfo();
    void EndSearch();

    int m_nTaskId = 0;
    UlvoFilterTextBar* m_pFilter;
    UlvoTable* m_pTable;
    QStandardItemModel* m_pModel;
    QSortFilterProxyModel* m_pProxy;
    QTimer* m_pPoll;
};
