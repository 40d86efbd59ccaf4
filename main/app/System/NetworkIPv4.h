#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "main/app/System/NetInterfaceInfo.h"

#include <QWidget>

class UlvoCheckBox;
class UlvoElideLabel;
class UlvoInfoIcon;
class UlvoLineEdit;
class UlvoRadioButton;

// The IPv4 page of the interface editor: DHCP or a manual address with mask, gateway and
// DNS, the default-gateway flag and a VLAN tag. Fields that are switched off neither count
// as changes nor get checked. Widget owned by the editor's tab widget; GUI thread.
class NetworkIPv4 : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static const int kMaxVlanId = 4094;

    NetworkIPv4(QWidget* parent, const NetInterfaceData& data);

    NetInterfaceData GetData() const;
    bool IsInputValid();

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    UlvoRadioButton* GetDhcpButton() const { return m_pDhcp; }
    UlvoRadioButton* GetManualButton() const { return m_pManual; }
    UlvoLineEdit* GetIpEdit() const { return m_pIp; }
    UlvoLineEdit* GetMaskEdit() const { return m_pMask; }
    UlvoLineEdit* GetGatewayEdit() const { return m_pGateway; }
    UlvoLineEdit* GetDnsEdit() const { return m_pDns; }
    UlvoCheckBox* GetDefaultGatewayBox() const { return m_pDefaultGateway; }
    UlvoCheckBox* GetVlanBox() const { return m_pVlan; }
    UlvoLineEdit* GetVlanIdEdit() const { return m_pVlanId; }

public slots:
    void SlotRdoManualChecked(bool blChecked);
    void SlotChkVlanChecked(bool blChecked);

private:
    void CreateWidgets();
    void CreateLayout();
    void LoadData();
    QList<UlvoLineEdit*> AddressEdits() const;

    NetInterfaceData m_data;
    UlvoRadioButton* m_pDhcp = nullptr;
    UlvoRadioButton* m_pManual = nullptr;
    UlvoElideLabel* m_pIpLabel = nullptr;
    UlvoLineEdit* m_pIp = nullptr;
    UlvoElideLabel* m_pMaskLabel = nullptr;
    UlvoLineEdit* m_pMask = nullptr;
    UlvoElideLabel* m_pGatewayLabel = nullptr;
    UlvoLineEdit* m_pGateway = nullptr;
    UlvoInfoIcon* m_pGatewayHint = nullptr;
    UlvoElideLabel* m_pDnsLabel = nullptr;
    UlvoLineEdit* m_pDns = nullptr;
    UlvoCheckBox* m_pDefaultGateway = nullptr;
    UlvoCheckBox* m_pVlan = nullptr;
    UlvoInfoIcon* m_pVlanHint = nullptr;
    UlvoElideLabel* m_pVlanIdLabel = nullptr;
    UlvoLineEdit* m_pVlanId = nullptr;
    UlvoRevertableGroup m_choices;
    UlvoRevertableGroup m_addresses;
};
