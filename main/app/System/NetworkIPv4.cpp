/*
 * Shows and collects the IPv4 settings of one interface: DHCP or manual addresses, default gateway
 * and VLAN. The constructor builds the inputs, connects the toggles and loads the record last.
 * Changes are tracked in three groups: the choices, the address fields and the VLAN id. The
 * addresses count only while Manual is chosen and the id only while VLAN is ticked, both for
 * changes and for validity.
 */
#include "main/app/System/NetworkIPv4.h"

#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Text/TextLookup.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {
const int kInputIpv4Host = 3;
const int kInputSubnetMask = 4;
const int kInputNumber = 7;

QString FieldLabel(const char* key)
{
    return TranslateTextKey(key) + QStringLiteral(" :");
}

// The tag makes Qt treat the tooltip as rich text, which it wraps; plain text would stay on one
// line.
QString LinkToolTip(const char* key)
{
    return QStringLiteral("<a>%1</a>").arg(TranslateTextKey(key));
}
} // namespace

NetworkIPv4::NetworkIPv4(QWidget* parent, const NetInterfaceData& data) : QWidget(parent), m_data(data)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    CreateWidgets();
    CreateLayout();
    // Connected before LoadData, because ticking Manual or VLAN there is what enables their
    // fields.
    connect(m_pManual, &QAbstractButton::toggled, this, &NetworkIPv4::SlotRdoManualChecked);
    connect(m_pVlan, &QAbstractButton::toggled, this, &NetworkIPv4::SlotChkVlanChecked);
    LoadData();
}

void NetworkIPv4::CreateWidgets()
{
    m_pDhcp = new UlvoRadioButton(TranslateTextKey("viewdeck_tcpip_dhcp"), this);
    m_pManual = new UlvoRadioButton(TranslateTextKey("viewdeck_tcpip_manual"), this);
    m_pIpLabel = new UlvoElideLabel(FieldLabel("viewdeck_tcpip_ipaddr"), this);
    m_pIp = new UlvoLineEdit(this, kInputIpv4Host, false, -1, true);
    m_pMaskLabel = new UlvoElideLabel(FieldLabel("viewdeck_tcpip_mask"), this);
    m_pMask = new UlvoLineEdit(this, kInputSubnetMask, false, -1, true);
    m_pGatewayLabel = new UlvoElideLabel(FieldLabel("system_route_gateway"), this);
    m_pGateway = new UlvoLineEdit(this, kInputIpv4Host, true, -1, true);
    m_pGatewayHint = new UlvoInfoIcon(this);
    m_pGatewayHint->setToolTip(LinkToolTip("system_route_gateway_warning"));
    m_pDnsLabel = new UlvoElideLabel(FieldLabel("localdisplay_DNS_server"), this);
    m_pDns = new UlvoLineEdit(this, kInputIpv4Host, true, -1, true);
    m_pDefaultGateway = new UlvoCheckBox(TranslateTextKey("system_usbmodem_set_as_default_gw"), this);
    m_pVlan = new UlvoCheckBox(TranslateTextKey("system_enable_vlan"), this);
    m_pVlanHint = new UlvoInfoIcon(this);
    m_pVlanHint->setToolTip(LinkToolTip("system_vlan_notify"));
    m_pVlanIdLabel = new UlvoElideLabel(FieldLabel("system_vlan_id"), this);
    m_pVlanId = new UlvoLineEdit(this, kInputNumber, false, -1, true);
    m_pVlanId->SetRange(1, kMaxVlanId, true);

    // Whether an address is a broadcast address depends on the mask, so the validator gets both
    // fields: a last octet of 255 is one under a 24-bit mask but can be a host under a 16-bit
    // mask.
    auto* broadcast = new BroadcastAddrValidator(m_pIp);
    broadcast->SetNetmaskField(m_pMask);
    m_pIp->AddValidator(broadcast);
    // A gateway left empty is the operator's choice (an interface without a route out); only
    // a given one has to lie in the address's subnet.
    auto* subnet = new GatewayAddrValidator(m_pGateway);
    subnet->SetReferenceFields(m_pIp, m_pMask);
    // The subnet validator is not added directly but asked through this lambda, which lets empty
    // input pass first. Both have the gateway field as parent, so the captured pointer lives as
    // long as the field.
    m_pGateway->AddValidator(new UlvoLineEditLambdaValidator(
        [subnet](const QString& input, QString& errorText) {
            return input.isEmpty() || subnet->Validate(input, errorText);
        },
        m_pGateway));

    // The fields have to start disabled: a button that stays unticked on load emits no toggled
    // signal, so nothing else would disable them.
    QList<UlvoLineEdit*> edits = AddressEdits();
    edits << m_pVlanId;
    for (UlvoLineEdit* edit : edits)
        edit->setEnabled(false);
    // The VLAN id joins neither group, since it counts under a condition of its own; IsDirty,
    // Revert and Commit handle it separately.
    m_choices.AddRevertable(m_pDhcp);
    m_choices.AddRevertable(m_pManual);
    m_choices.AddRevertable(m_pDefaultGateway);
    m_choices.AddRevertable(m_pVlan);
    for (UlvoLineEdit* edit : AddressEdits())
        m_addresses.AddRevertable(edit);
}

void NetworkIPv4::CreateLayout()
{
    auto* container = new QWidget(this);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(container);
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    // Choices start in column 1 and labels in column 2, so the fields sit 28 pixels further in
    // than the choice they belong to.
    const int widths[] = {8, 28, 220, 301, 24};
    for (int column = 0; column < 5; ++column)
        grid->setColumnMinimumWidth(column, widths[column]);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_pDhcp, 0, 1, 1, 4);
    grid->addWidget(m_pManual, 1, 1, 1, 4);
    grid->addWidget(m_pIpLabel, 2, 2);
    grid->addWidget(m_pIp, 2, 3);
    grid->addWidget(m_pMaskLabel, 3, 2);
    grid->addWidget(m_pMask, 3, 3);
    grid->addWidget(m_pGatewayLabel, 4, 2);
    grid->addWidget(m_pGateway, 4, 3);
    grid->addWidget(m_pGatewayHint, 4, 4);
    grid->addWidget(m_pDnsLabel, 5, 2);
    grid->addWidget(m_pDns, 5, 3);
    grid->addWidget(m_pDefaultGateway, 6, 1, 1, 4);
    auto* vlanRow = new QHBoxLayout;
    vlanRow->setSpacing(0);
    vlanRow->addWidget(m_pVlan);
    vlanRow->addWidget(m_pVlanHint);
    vlanRow->addStretch();
    grid->addLayout(vlanRow, 7, 1, 1, 4);
    grid->addWidget(m_pVlanIdLabel, 8, 2);
    grid->addWidget(m_pVlanId, 8, 3);
    // Row 9 and column 5 are empty and take up the spare room, which keeps the form at the top
    // left.
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(5, 1);
}

void NetworkIPv4::LoadData()
{
    (m_data.use_dhcp ? m_pDhcp : m_pManual)->setChecked(true);
    // Must keep the order of AddressEdits (address, mask, gateway, DNS), because one index walks
    // both lists.
    const QString texts[] = {m_data.ip, m_data.mask, m_data.gateway, m_data.dns};
    const QList<UlvoLineEdit*> edits = AddressEdits();
    for (int i = 0; i < edits.size(); ++i) {
        edits[i]->setText(texts[i]);
        // setText leaves the cursor at the end; position 0 shows a long text from its beginning.
        edits[i]->setCursorPosition(0);
    }
    m_pDefaultGateway->setChecked(m_data.is_default_gateway);
    m_pVlan->setChecked(m_data.enable_vlan);
    // An id of 0 means none and shows as an empty field, which GetData turns back into 0; 12 shows
    // as "12" and returns as 12.
    m_pVlanId->setText(m_data.vlan_id == 0 ? QString() : QString::number(m_data.vlan_id));
    // Makes the loaded values the baseline, so that a page just opened does not count as changed.
    Commit();
}

QList<UlvoLineEdit*> NetworkIPv4::AddressEdits() const
{
    return {m_pIp, m_pMask, m_pGateway, m_pDns};
}

// Following Manual alone is enough, as the two radio buttons exclude each other. Under DHCP the
// fields keep their text and lose only their error marks, because they are no longer validated.
void NetworkIPv4::SlotRdoManualChecked(bool blChecked)
{
    for (UlvoLineEdit* edit : AddressEdits()) {
        edit->setEnabled(blChecked);
        if (!blChecked)
            edit->SetLegalWithToolTip(true, QString(), false);
    }
}

void NetworkIPv4::SlotChkVlanChecked(bool blChecked)
{
    m_pVlanId->setEnabled(blChecked);
    if (!blChecked)
        m_pVlanId->SetLegalWithToolTip(true, QString(), false);
}

// Edits behind an inactive choice do not count: on a page loaded with DHCP, choosing Manual,
// typing an address and going back to DHCP leaves nothing to save.
bool NetworkIPv4::IsDirty()
{
    return m_choices.IsDirty() || (m_pManual->isChecked() && m_addresses.IsDirty()) ||
           (m_pVlan->isChecked() && m_pVlanId->IsDirty());
}

bool NetworkIPv4::IsInputValid()
{
    bool valid = true;
    if (m_pVlan->isChecked()) {
        m_pVlanId->Validate();
        valid = m_pVlanId->IsLegal();
    }
    if (m_pManual->isChecked()) {
        bool allLegal = true;
        // The loop goes on after an illegal field, so one attempt validates all four.
        for (UlvoLineEdit* edit : AddressEdits()) {
            edit->Validate();
            allLegal = edit->IsLegal() && allLegal;
        }
        valid = valid && allLegal;
    }
    return valid;
}

NetInterfaceData NetworkIPv4::GetData() const
{
    // Starting from the loaded record carries along what has no input here, such as ifname, kind
    // and the MTU with its read flag, which the save needs. Disabled fields are read as well, so
    // the addresses stay in the record under DHCP.
    NetInterfaceData data = m_data;
    data.is_default_gateway = m_pDefaultGateway->isChecked();
    data.use_dhcp = m_pDhcp->isChecked();
    data.ip = m_pIp->text();
    data.mask = m_pMask->text();
    data.gateway = m_pGateway->text();
    data.dns = m_pDns->text();
    data.enable_vlan = m_pVlan->isChecked();
    bool ok = false;
    const int vlan = m_pVlanId->text().toInt(&ok, 10);
    data.vlan_id = ok ? vlan : 0;
    return data;
}

// The default here is the last committed state, not a set of factory values.
void NetworkIPv4::ResetToDefault()
{
    Revert();
}

void NetworkIPv4::Revert()
{
    m_choices.Revert();
    m_addresses.Revert();
    m_pVlanId->Revert();
}

// Commit, Revert and IsDirty must cover the same inputs. One missing here would still count as
// changed after a save.
void NetworkIPv4::Commit()
{
    m_choices.Commit();
    m_addresses.Commit();
    m_pVlanId->Commit();
}
