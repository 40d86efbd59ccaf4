#pragma once
#include "gui/Window/UlvoWindow.h"
#include "main/app/System/NetInterfaceInfo.h"

class NetSettingHelper;
class QStandardItemModel;
class UlvoButtonBar;
class UlvoComboBox;
class UlvoShadowButton;
class UlvoTable;

// The order in which the server's interfaces serve outgoing traffic through their gateways:
// loaded through the settings helper, rearranged with Up and Down, written back with
// ULVO.Core.Network.Router.Gateway.List "set". Deletes itself when closed; GUI thread.
class NetworkServiceOrder : public UlvoWindow
{
    Q_OBJECT
public:
    enum { COL_NAME = 0, COL_GATEWAY, COL_PRIORITY, COL_IFNAME, COL_COUNT };

    NetworkServiceOrder(int interfaceCount, NetSettingHelper* helper);

    // True when a row's priority differs from its place in the table.
    bool IsOrderChanged() const;

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoTable* GetTable() const { return m_pTable; }
    UlvoShadowButton* GetUpButton() const { return m_pUp; }
    UlvoShadowButton* GetDownButton() const { return m_pDown; }

public slots:
    void SlotLoad();
    void SlotLoadDone(QList<NetOrderData> OrderList, QString strErrorMsg);
    void SlotSave();
    void SlotMoveUp();
    void SlotMoveDown();
    void SlotCheckBeforeClose();
    void SlotUpdateBtnStatus();

private:
    void CreateButtonBar();
    void CreateTable();
    void CreateLayout();
    void CreateButtons();
    void FillOrderTable(const QList<NetOrderData>& list);
    void MoveSelectedRow(bool down);
    void SaveCallBack(bool ok, const Json::Value& data);

    int m_nInterfaceCount;
    NetSettingHelper* m_pHelper;
    UlvoButtonBar* m_pButtonBar = nullptr;
    UlvoShadowButton* m_pUp = nullptr;
    UlvoShadowButton* m_pDown = nullptr;
    UlvoComboBox* m_pIpType = nullptr;
    UlvoTable* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
};

// "LAN" on a server with one interface, else "LAN n" from the number after "eth" (eth2.5 is LAN 3);
// a name without "eth" is read from its third character on, so a bond (bond0: "nd0", no number)
// is "LAN 1".
QString MakeOrderInterfaceName(const QString& ifname, int interfaceCount);
